// Input rules of the typed grid cells and the numeric edit boxes.
#include "platform/GridCellFormat.h"

#include "data/Dates.h"

#include <QDate>

namespace corvana
{

CellFormat CellFormat::text(int maxLength, Qt::Alignment alignment)
{
    CellFormat f;
    // Only the length and alignment are set; the type and every other field keep the struct's
    // defaults.
    f.maxLength = maxLength;
    f.alignment = alignment;
    return f;
}

CellFormat CellFormat::date(Qt::Alignment alignment)
{
    CellFormat f;
    f.type = CellType::Date;
    f.alignment = alignment;
    return f;
}

CellFormat CellFormat::decimal(int decimals, Money minimum, Money maximum, Qt::Alignment alignment)
{
    CellFormat f;
    f.type = CellType::Decimal;
    // Places are clamped to 0..4: 6 becomes 4, and -1 becomes 0.
    f.decimals = qBound(0, decimals, 4);
    f.minimum = minimum;
    f.maximum = maximum;
    f.alignment = alignment;
    return f;
}

CellFormat CellFormat::integer(qint64 minimum, qint64 maximum, Qt::Alignment alignment)
{
    CellFormat f;
    f.type = CellType::Integer;
    f.decimals = 0;
    // The whole-number bounds are stored as Money so that range checks compare Money with Money,
    // and with decimals at 0 any "." typed is refused.
    f.minimum = Money::fromUnits(minimum);
    f.maximum = Money::fromUnits(maximum);
    f.alignment = alignment;
    return f;
}

CellFormat CellFormat::masked(const QString& mask, Qt::Alignment alignment)
{
    CellFormat f;
    f.type = CellType::Masked;
    f.mask = mask;
    f.alignment = alignment;
    return f;
}

CellFormat CellFormat::list(const QStringList& items, bool editable)
{
    CellFormat f;
    f.type = CellType::List;
    f.items = items;
    f.listEditable = editable;
    return f;
}

CellFormat CellFormat::listFromTabs(const QString& items, bool editable)
{
    // "a\tb" gives items "a" and "b". An empty string gives one empty item, since split keeps
    // empty parts.
    return list(items.split(u'\t'), editable);
}

CellFormat CellFormat::checkBox()
{
    CellFormat f;
    f.type = CellType::CheckBox;
    f.alignment = Qt::AlignHCenter;
    return f;
}

CellFormat CellFormat::button(const QString& caption)
{
    CellFormat f;
    f.type = CellType::Button;
    f.caption = caption;
    f.alignment = Qt::AlignHCenter;
    return f;
}

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The value of a typed number that may still end in "." or be a bare sign.
std::optional<Money> partialValue(QStringView text)
{
    QString t = text.toString();
    // A trailing point is dropped before parsing: "12." reads as 12. "", "-", "." and "-." all
    // read as zero Money.
    if (t.endsWith(u'.'))
        t.chop(1);
    if (t.isEmpty() || t == u"-")
        return Money {};
    return Money::parse(t);
}

} // namespace

QValidator::State checkNumberTyping(QStringView text, const NumberRule& rule)
{
    // Empty is Intermediate, so the student can clear the cell.
    if (text.isEmpty())
        return QValidator::Intermediate;
    qsizetype i = 0;
    if (text[0] == u'-') {
        // A leading minus is refused outright when the minimum is zero or above.
        if (rule.minimum >= Money {})
            return QValidator::Invalid;
        i = 1;
    }
    int places = -1; // -1 until the point is seen
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            if (places >= 0 || rule.decimals == 0)
                return QValidator::Invalid;
            places = 0;
        } else if (isDigit(c)) {
            // With decimals 2, "3.456" counts places 1, 2 and then 3 > 2, giving Invalid at the
            // third digit.
            if (places >= 0 && ++places > rule.decimals)
                return QValidator::Invalid;
        } else {
            // Any other character, "+", a blank or a comma included, is refused.
            return QValidator::Invalid;
        }
    }
    const auto value = partialValue(text);
    if (!value)
        return QValidator::Invalid;
    // More digits only move a value away from zero, on the side of its sign
    // ("0" may still become 0.75, "-0" -0.75), so a value past the bound on
    // that side can never come back into range.
    const bool negative = text[0] == u'-';
    if (!negative && *value > rule.maximum)
        return QValidator::Invalid;
    if (negative && *value < rule.minimum)
        return QValidator::Invalid;
    // With rule 10..100, "5" is below the minimum but not negative, so it stays Intermediate
    // because more digits can reach 50. "150" is Invalid at once, and "50." is Intermediate until
    // the point is followed or removed.
    const bool complete = text != u"-" && text != u"." && text != u"-." && !text.endsWith(u'.');
    if (complete && *value >= rule.minimum && *value <= rule.maximum)
        return QValidator::Acceptable;
    return QValidator::Intermediate;
}

std::optional<QString> normalizeNumber(QStringView text, const NumberRule& rule)
{
    const QString t = text.trimmed().toString();
    // Blank or all-whitespace text stands for an empty cell and is accepted as an empty string.
    if (t.isEmpty())
        return QString();
    if (checkNumberTyping(t, rule) == QValidator::Invalid)
        return std::nullopt;
    // A sign or a point with no digit is no value at all: read as the
    // program reads a cell's number (no digits give 0), it stands for
    // nothing, as a blank cell does.
    if (t == u"-" || t == u"." || t == u"-.")
        return QString();
    const auto value = partialValue(t);
    // This catches the Intermediate values that passed the typing check: with minimum 10, a
    // finished "5" gives nullopt here.
    if (!value || *value < rule.minimum || *value > rule.maximum)
        return std::nullopt;
    return value->toString(qBound(0, rule.decimals, 4));
}

QString pastedNumber(const QString& clipboardText)
{
    // Only surrounding whitespace is removed. The pasted text is checked later, like typed text.
    return clipboardText.trimmed();
}

QString formatProgramNumber(const QString& text, int decimals)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    QString plain = t;
    if (plain.startsWith(u'+'))
        plain.remove(0, 1);
    const auto value = Money::parse(plain);
    if (!value)
        return text;
    // For whole-number columns a value with a fraction is returned as given rather than rounded.
    if (decimals == 0 && value->raw() % Money::Scale != 0)
        return text;
    return value->toString(qBound(0, decimals, 4));
}

QValidator::State checkDateTyping(QStringView text, const QString& separator)
{
    // Eight digits plus two separators: "mm/dd/yyyy" is 10 characters with "/".
    const qsizetype longest = 8 + 2 * separator.size();
    if (text.size() > longest)
        return QValidator::Invalid;
    for (const QChar c : text) {
        // Any character of the separator string is let through, anywhere in the text.
        if (!isDigit(c) && !separator.contains(c))
            return QValidator::Invalid;
    }
    if (text.isEmpty())
        return QValidator::Intermediate;
    // Acceptable only once the text already makes a valid date; a date part-way typed stays
    // Intermediate.
    return normalizeDate(text, separator) ? QValidator::Acceptable : QValidator::Intermediate;
}

namespace
{

bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

int fullYear(QStringView yearText)
{
    const int y = yearText.toInt();
    if (yearText.size() > 2)
        return y;
    // Two digits or fewer: under 50 goes to the 2000s, so "49" gives 2049 and "50" gives 1950.
    // Longer year text is taken as written.
    return y < 50 ? 2000 + y : 1900 + y;
}

} // namespace

namespace
{

// Month, day and year of a typed date, as typed; false when the text is no
// date's shape.
struct DateParts {
    QStringView m, d, y;
};
std::optional<DateParts> dateParts(QStringView t, const QString& separator)
{
    DateParts p;
    if (!separator.isEmpty() && t.contains(separator)) {
        const auto parts = t.split(separator);
        // Exactly three parts are needed, so "1/2" or "1/2/3/4" is no date.
        if (parts.size() != 3)
            return std::nullopt;
        p = { parts[0], parts[1], parts[2] };
        // A year of one or three digits is a year cut short or run on, not a
        // year the student meant.
        if (p.m.size() > 2 || p.d.size() > 2 || (p.y.size() != 2 && p.y.size() != 4))
            return std::nullopt;
    } else if (t.size() == 6 || t.size() == 8) {
        // Without separators, 6 characters read as mmddyy and 8 as mmddyyyy. mid(4) takes the
        // remaining 2 or 4 digits as the year.
        p = { t.mid(0, 2), t.mid(2, 2), t.mid(4) };
    } else {
        return std::nullopt;
    }
    // Each part must be non-empty digits, so "1//24", with no day, is refused.
    if (!allDigits(p.m) || !allDigits(p.d) || !allDigits(p.y))
        return std::nullopt;
    return p;
}

bool yearKept(const DateParts& p)
{
    const int year = fullYear(p.y);
    // The cell keeps two digits of the year: a year they would not give back
    // (1901 kept as 01 reads as 2001) is refused rather than changed.
    return p.y.size() != 4 || (year >= FirstTwoDigitYear && year <= LastTwoDigitYear);
}

} // namespace

std::optional<QString> normalizeDate(QStringView text, const QString& separator)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return QString();
    const auto p = dateParts(t, separator);
    if (!p || !yearKept(*p))
        return std::nullopt;
    const int year = fullYear(p->y);
    // QDate rejects an out-of-range month or a day past the month's end, leap years included, so a
    // thirtieth of the second month is refused.
    const QDate date(year, p->m.toInt(), p->d.toInt());
    if (!date.isValid())
        return std::nullopt;
    return displayDate(year, date.month(), date.day(), separator);
}

bool dateYearOutOfRange(QStringView text, const QString& separator)
{
    const auto p = dateParts(text.trimmed(), separator);
    // True only for text with a date's shape whose four-digit year falls outside the kept range.
    // Text that is no date at all gives false, which separates the year message from the general
    // one.
    return p && !yearKept(*p);
}

QString yearRefusedMessage()
{
    return QStringLiteral("Dates must fall in the years %1 to %2.").arg(FirstTwoDigitYear).arg(LastTwoDigitYear);
}

QString invalidDateMessage()
{
    return QStringLiteral("The date must be valid and must be in the format mm/dd/yy");
}

QString maskRefusedMessage(const QString& mask)
{
    QString form = mask;
    // Every "9" becomes "x" in the message: "999-9999" shows as "xxx-xxxx".
    form.replace(u'9', u'x');
    return QStringLiteral("The entry must be keyed in the format %1.").arg(form);
}

QString numberRefusedMessage(const NumberRule& rule)
{
    // The bounds are written with the same clamped places the rule uses.
    const int places = qBound(0, rule.decimals, 4);
    return (places == 0 ? QStringLiteral("Whole numbers must fall between %1 and %2.")
                        : QStringLiteral("Numbers must fall between %1 and %2."))
        .arg(rule.minimum.toString(places), rule.maximum.toString(places));
}

bool refusedNumberKeySaysWhy(QChar typed)
{
    // Only digits, "-" and "." are keys whose refusal this reports as worth a reason.
    return isDigit(typed) || typed == u'-' || typed == u'.';
}

namespace
{

QString& captionOfRefusals()
{
    // One caption shared by every caller, empty until setRefusalCaption() sets it.
    static QString caption;
    return caption;
}

} // namespace

void setRefusalCaption(const QString& caption)
{
    captionOfRefusals() = caption;
}

QString refusalCaption()
{
    return captionOfRefusals();
}

QDate dateOfDisplay(QStringView text, const QString& separator)
{
    // An invalid QDate is returned for blank or refused text.
    const auto normal = normalizeDate(text, separator);
    if (!normal || normal->isEmpty())
        return {};
    const QString& n = *normal;
    const qsizetype s = separator.size();
    // The normalized text is read by position: month at 0, day after one separator, and a
    // two-digit year after the second, widened again by fullYear.
    return QDate(fullYear(QStringView(n).mid(4 + 2 * s, 2)), QStringView(n).mid(0, 2).toInt(),
        QStringView(n).mid(2 + s, 2).toInt());
}

QString qtInputMask(const QString& mask)
{
    QString out;
    out.reserve(mask.size() * 2 + 2);
    for (const QChar c : mask) {
        if (c == u'9') {
            // A "9" stays Qt's required-digit mask character. Every other character is escaped so
            // that it shows as itself: "999-9999" becomes "999\-9999;_".
            out += u'9';
        } else {
            out += u'\\';
            out += c;
        }
    }
    // ";_" makes "_" the character shown in unfilled places.
    out += u";_";
    return out;
}

} // namespace corvana
