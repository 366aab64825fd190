// The items of a data file: Windows-1252 bytes to text and back, the item
// reader (quoted and unquoted items, line ends as item ends) and the item
// writer (one group per CRLF line), number forms that ignore the locale, and
// the scrambling of the user's name. The program and the checker share them.
#pragma once

#include "data/CompanyData.h"
#include "data/FixedText.h"
#include "data/Money.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvana
{

// Each character of the stored user name is the name's character plus this
// addend, one byte each. The reader, the writer and the checker use this one
// value: a plain printable name taken back by it gives codes below 20, which
// is how a name typed into the file by hand is recognised.
inline constexpr int UserNameAddend = 128;

// The longest user name the user-name prompt takes.
inline constexpr int MaxUserNameLength = 21;

// What a stored name becomes when its decoding meets a code below 20.
inline constexpr char16_t AlteredUserName[] = u"Altered Name";

// Windows-1252: every byte maps to one character; the five bytes the code page
// leaves undefined (81, 8D, 8F, 90, 9D) map to the control characters of the
// same value, so every byte read is written back unchanged.
QChar windows1252ToChar(unsigned char byte);
// The byte of a character, or -1 when Windows-1252 has none for it.
int windows1252Byte(QChar ch);
QString decodeWindows1252(const QByteArray& bytes);
// Characters without a byte become "?" (counted in *replaced when given).
QByteArray encodeWindows1252(QStringView text, int* replaced = nullptr);

// The stored form of a (trimmed) user name: each character's byte plus the
// addend. Nothing when a character has no byte or its byte plus the addend
// does not fit in one byte.
std::optional<QString> encodeUserName(const QString& name);
// The name back from its stored form; "Altered Name" when a code below 20 appears.
QString decodeUserName(const QString& stored);
// Whether a name typed by the user can be stored: printable ASCII only
// (codes 32 to 126), so that it encodes and decodes back to itself.
bool isEncodableUserName(const QString& name);
// Why a typed user name is refused (blank, or a character the file cannot
// store); empty when it is accepted.
QString userNameRefusal(const QString& typed);

// Plain decimal numbers ("-12.5", ".25", "3", "1.5E-05"); no locale, no
// group separators, no infinities. Nothing for anything else.
std::optional<double> parsePlainNumber(QStringView text);
// A real as the file writes it: plain decimal, at most 15 significant digits, no exponent.
QString formatReal(double value);

// A data file that cannot be read as far as its layout requires.
class DataFileDamaged : public std::runtime_error
{
public:
    explicit DataFileDamaged(const char* what)
        : std::runtime_error(what)
    {
    }
    explicit DataFileDamaged(const std::string& what)
        : std::runtime_error(what)
    {
    }
};

// The longest item of a field that has no width of its own (a number, a date,
// a flag, a name, a class range): more than any window lets a user type. A
// longer one is damage, found before the rest of it is looked at, so that an
// absurd item costs no more than a normal one and is never kept.
inline constexpr qsizetype LongestPlainItem = 255;
// A path the program wrote itself (the last save's) may be longer than
// anything typed, but no longer than a path can be.
inline constexpr qsizetype LongestPathItem = 4096;

// Reads items one after another. A line end ends an item like a comma; an
// empty line is one empty item; a quoted item runs to the next double quote,
// commas and line ends included. CRLF, LF alone and CR alone end lines.
// It works on the file's bytes (every delimiter is a byte below 80, which is
// itself in Windows-1252): one pass over them, numbers and amounts read from
// the bytes themselves, and only the characters kept are decoded, straight
// into the field that keeps them (of a text(n) item its first n).
// Every read past the end, every number that is not one and every item of a
// field without a width that is longer than LongestPlainItem throws
// DataFileDamaged; name, where given, is the item's name in that damage text.
class ItemReader
{
public:
    explicit ItemReader(QByteArray bytes)
        : m_bytes(std::move(bytes))
        , m_data(m_bytes.constData())
        , m_size(m_bytes.size())
    {
    }
    // Text as the file would hold it (characters without a byte become "?").
    explicit ItemReader(QStringView text)
        : ItemReader(encodeWindows1252(text))
    {
    }

    // True once every byte has been consumed.
    bool atEnd() const { return m_pos >= m_size; }

    // A text of a field without a width, at most `longest` characters.
    QString text(const char* name = nullptr, qsizetype longest = LongestPlainItem);
    // The same written into a field that keeps its room from file to file.
    void text(QString& into, const char* name = nullptr, qsizetype longest = LongestPlainItem);
    // The next item, valid until the next read; any length (the problem
    // text, bounded only by the file's size).
    QStringView textView();
    // A text(n) item: cut to N characters, whatever its length. Its end is
    // found without copying or decoding what is cut off.
    template <int N> FixedText<N> fixed()
    {
        FixedText<N> field;
        fixed(field);
        return field;
    }
    // The same item written straight into the field's own characters.
    template <int N> void fixed(FixedText<N>& field)
    {
        const Span item = next();
        const char* bytes = m_data + item.start;
        field.assignWith(std::min<qsizetype>(item.length, N),
            [bytes](QChar* out, qsizetype n) { decodeWindows1252Into(out, bytes, n); });
    }
    // A 16-bit whole number ("#TRUE#" reads -1, "#FALSE#" 0); empty gives 0.
    int integer(const char* name = nullptr);
    // A 32-bit whole number; empty gives 0.
    Long longInteger(const char* name = nullptr);
    Money money(const char* name = nullptr);
    double real(const char* name = nullptr);
    // "#TRUE#", "#FALSE#", a number (true when not 0) or empty (false).
    bool truth(const char* name = nullptr);
    // The leading numeric part of the text, to the nearest whole number of
    // the type; anything not numeric gives 0.
    int integerThroughText(const char* name = nullptr);
    Long longThroughText(const char* name = nullptr);
    // Items whose content is dropped: any length, nothing copied.
    void skip(int items);
    // The next item's length in characters, of any length; nothing decoded.
    qsizetype itemLength() { return next().length; }

    qsizetype position() const { return m_pos; }

    // Windows-1252 bytes into as many characters.
    static void decodeWindows1252Into(QChar* out, const char* bytes, qsizetype n);

private:
    // Where an item's content lies in the bytes.
    struct Span {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    // The next item, of any length.
    Span next();
    // The next item, refused as damage when longer than `longest`: the scan
    // stops there rather than running on to the item's end.
    Span bounded(const char* name, qsizetype longest = LongestPlainItem);
    // The next bounded item with its blanks trimmed.
    Span trimmed(const char* name);
    // An item's characters, valid until the next read.
    QStringView decoded(Span item);
    // A whole-number item within the range; empty gives 0, the truth words -1 and 0.
    qint64 wholeItem(const char* name, qint64 lowest, qint64 highest);
    QByteArray m_bytes;
    const char* m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    // The last item decoded whole; it only grows, so that reading a file makes
    // no string for each of its items.
    std::vector<char16_t> m_item;
};

// Writes items, a comma between items of one line, CRLF after each line.
class ItemWriter
{
public:
    void text(QStringView value);
    template <int N> void fixed(const FixedText<N>& value) { text(value.view()); }
    void integer(int value);
    void longInteger(qint64 value);
    void money(Money value);
    void real(double value);
    void truth(bool value);
    // An item with nothing in it.
    void empty();
    void endLine();

    // Room for that many bytes before the file's bytes must grow.
    void reserve(qsizetype bytes) { room(bytes); }
    // What was written, as text.
    QString content() const { return decodeWindows1252(bytes()); }
    // What was written, in Windows-1252 (characters without a byte are "?").
    QByteArray bytes() const { return m_buffer.first(m_used); }
    // The same without a copy; the writer is empty afterwards.
    QByteArray takeBytes();

private:
    void separate()
    {
        if (m_lineHasItem)
            put(",", 1);
        m_lineHasItem = true;
    }
    // Where n more bytes go; the caller adds what it wrote to m_used.
    char* room(qsizetype n)
    {
        if (n > m_buffer.size() - m_used)
            enlarge(n);
        // The buffer is never shared while it is written, so no copy is made here.
        return m_buffer.data() + m_used;
    }
    void enlarge(qsizetype n);
    void put(const char* bytes, qsizetype n)
    {
        std::memcpy(room(n), bytes, n);
        m_used += n;
    }
    QByteArray m_buffer;
    qsizetype m_used = 0;
    bool m_lineHasItem = false;
};

} // namespace corvana
