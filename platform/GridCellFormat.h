// Cell types and formats of the spreadsheet grid, the rectangle that block
// operations work on, and the input rules of the typed cells. The rules are
// plain functions so that the numeric edit boxes share them with the grid.
#pragma once

#include "data/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QValidator>
#include <optional>

namespace corvana
{

enum class CellType { Text, Date, Decimal, Integer, Masked, List, CheckBox, Button };

// What a cell accepts and how it shows its text. Cells share formats, so a
// format is a value: change it by setting a new one on a block of cells.
struct CellFormat {
    CellType type = CellType::Text;
    Qt::Alignment alignment = Qt::AlignLeft; // the horizontal part only
    int maxLength = 0; // Text: characters the user may type; 0 = no limit
    int decimals = 2; // Decimal: places shown and accepted, 0 to 4
    Money minimum = Money::fromCents(-999999999999);
    Money maximum = Money::fromCents(999999999999);
    QString mask; // Masked: "9" stands for a digit, every other character for itself
    QStringList items; // List: the entries of the drop-down list
    bool listEditable = false; // List: the cell also takes typed text
    QString caption; // Button: the button's text (the cell's own text when empty)
    // Date, Masked: what the cell says when it refuses a text its type does
    // not take (empty: its type's own words).
    QString refusal;
    // Date: a text that is no date is kept as typed, for the window to read
    // as no date, instead of being refused.
    bool keepsAnyText = false;

    static CellFormat text(int maxLength = 0, Qt::Alignment alignment = Qt::AlignLeft);
    static CellFormat date(Qt::Alignment alignment = Qt::AlignLeft);
    static CellFormat decimal(int decimals, Money minimum, Money maximum, Qt::Alignment alignment = Qt::AlignRight);
    static CellFormat integer(qint64 minimum, qint64 maximum, Qt::Alignment alignment = Qt::AlignRight);
    static CellFormat masked(const QString& mask, Qt::Alignment alignment = Qt::AlignLeft);
    static CellFormat list(const QStringList& items, bool editable = false);
    // The items given as one text separated by tab characters.
    static CellFormat listFromTabs(const QString& items, bool editable = false);
    static CellFormat checkBox();
    static CellFormat button(const QString& caption = {});

    bool operator==(const CellFormat&) const = default;
};

// A rectangle of cells; -1 in a column or row bound means every column or row.
// Row 0 and column 0 are the headings, which block operations leave alone.
struct GridRange {
    int col1 = -1;
    int row1 = -1;
    int col2 = -1;
    int row2 = -1;

    static GridRange cell(int column, int row) { return { column, row, column, row }; }
    static GridRange block(int col1, int row1, int col2, int row2) { return { col1, row1, col2, row2 }; }
    static GridRange rows(int row1, int row2) { return { -1, row1, -1, row2 }; }
    static GridRange columns(int col1, int col2) { return { col1, -1, col2, -1 }; }
    static GridRange all() { return {}; }
    bool operator==(const GridRange&) const = default;
};

// Numbers: decimals 0 makes a whole number.
struct NumberRule {
    int decimals = 2;
    Money minimum = Money::fromCents(-999999999999);
    Money maximum = Money::fromCents(999999999999);
};

// Whether a text being typed can still become a number of the rule: Invalid
// for a character that no number takes, a sign the range forbids, too many
// places, or a value already past the bound on its side.
QValidator::State checkNumberTyping(QStringView text, const NumberRule& rule);
// The committed text of a typed number: blank stays blank, and so does a
// sign or point with no digit ("-", ".", "-."); a number in range becomes its
// text in the rule's places ("392.50"); nothing when refused (a value out of
// the rule's range, a text that is no number).
std::optional<QString> normalizeNumber(QStringView text, const NumberRule& rule);
// A program's write into a number cell: a text that reads as a number is shown
// in the cell's places; any other text is kept as given (a program's data is
// never dropped by a cell).
QString formatProgramNumber(const QString& text, int decimals);

// Dates typed as month, day and year: digits and the separator only.
QValidator::State checkDateTyping(QStringView text, const QString& separator);
// "1/5/08", "01/05/2008", "010508" and "01052008" all become "01/05/08";
// blank stays blank. Refused (nothing): a date that does not exist, a year of
// one or three digits, and a four-digit year that its two digits would not
// give back (outside FirstTwoDigitYear to LastTwoDigitYear).
std::optional<QString> normalizeDate(QStringView text, const QString& separator);
// The text is refused for its four-digit year alone: the year lies outside
// the years the program keeps.
bool dateYearOutOfRange(QStringView text, const QString& separator);
// What a date cell says when it refuses a year.
QString yearRefusedMessage();
// What a date cell says when it refuses a date that cannot be or is not
// whole, unless its format gives its own words.
QString invalidDateMessage();
// What a masked cell says when it refuses a text that does not fill its
// mask, unless its format gives its own words.
QString maskRefusedMessage(const QString& mask);
// What a number cell says when it refuses what was typed or pasted there.
QString numberRefusedMessage(const NumberRule& rule);
// What a paste (the Edit menu's Paste or Ctrl+V, which take one road)
// offers a number cell or box: the clipboard's text without the white space
// around it, which a figure copied from a page or a spreadsheet brings along.
// The cell or box then takes it as typed, or says why in its own words.
QString pastedNumber(const QString& clipboardText);
// Whether a character refused in a number cell or box is said with the
// number's words (a digit, a sign or a point, which a number could hold);
// any other character only beeps.
bool refusedNumberKeySaysWhy(QChar typed);
// The caption of the message boxes in which the typed cells and the number
// boxes say why they refuse (the program's title).
void setRefusalCaption(const QString& caption);
QString refusalCaption();
// The calendar date a display date stands for (a two-digit year below 50 is
// 20yy, else 19yy); an invalid QDate when it is none.
QDate dateOfDisplay(QStringView text, const QString& separator);

// The input mask for QLineEdit of a cell mask ("999-99-9999").
QString qtInputMask(const QString& mask);

} // namespace corvana
