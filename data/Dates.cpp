// Date stepping and conversion, by position within the date text.
#include "data/Dates.h"

#include "core/Services.h"
#include "data/Money.h"

#include <cmath>
#include <optional>

namespace corvana
{

namespace
{

// A whole number as a conversion to Integer accepts it: blanks around, an
// optional sign, digits only; nothing for anything else.
std::optional<int> wholeNumber(const QString& text)
{
    // Blanks are trimmed first, so " 5" and "05 " both read as 5, and an all-blank text gives
    // nothing.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    // Only one leading sign is skipped, and a lone sign leaves no digits, so it is refused.
    if (t[0] == u'-' || t[0] == u'+')
        i = 1;
    if (i >= t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] < u'0' || t[k] > u'9')
            return std::nullopt;
    }
    // At most six digits are accepted, which keeps the value well within the range of int.
    if (t.size() - i > 6)
        return std::nullopt;
    return t.toInt();
}

// The digits are padded to two after the sign: 5 gives "05", -5 gives "-05", and 123 stays "123".
QString twoDigits(int n)
{
    if (n < 0)
        return u'-' + QString::number(-n).rightJustified(2, u'0');
    return QString::number(n).rightJustified(2, u'0');
}

// The start is 1-based to match the date positions: mid("03/15/24", 4, 2) gives "15".
QString mid(const QString& s, int start1, int length)
{
    return s.mid(start1 - 1, length);
}

} // namespace

void DecrementDate(QString& date, const QString& separator)
{
    // The parts are read by position: the month is characters 1 to 2, the day is characters 4 to
    // 5, and the year is the last two characters, whatever separator the text holds.
    const QString monthText = date.left(2);
    const auto day = wholeNumber(mid(date, 4, 2));
    // A day that is not a whole number beeps and leaves the date as it was, before anything is
    // written.
    if (!day) {
        beeper().beep();
        return;
    }
    int d = *day - 1;
    QString monthOut = monthText;
    // Stepping back from day 1 moves to the last day of the previous month, taken from
    // DefaultDaysInMonth: "03/01/24" becomes month 2 and day 28.
    if (d == 0) {
        const auto month = wholeNumber(monthText);
        if (!month) {
            beeper().beep();
            return;
        }
        int m = *month - 1;
        bool wrapped = false;
        // January 1 cannot move into the previous year, so the month stays 1, the day becomes 31
        // and the user hears a beep.
        if (m == 0) {
            wrapped = true;
            m = 1;
        }
        // The month must index DefaultDaysInMonth, so anything outside 1 to 12 after stepping back
        // beeps and leaves the date as it was.
        if (m < 0 || m > 12) {
            beeper().beep();
            return;
        }
        if (wrapped)
            beeper().beep();
        d = DefaultDaysInMonth[m];
        monthOut = twoDigits(m);
    } else {
        // The month characters are written back as two digits when they are a number.
        if (const auto month = wholeNumber(monthText))
            monthOut = twoDigits(*month);
    }
    // The two year characters are copied from the input unchanged, while both separators come from
    // the argument.
    date = monthOut + separator + twoDigits(d) + separator + date.right(2);
}

void IncrementDate(QString& date, const QString& separator)
{
    const auto month = wholeNumber(date.left(2));
    const auto day = wholeNumber(mid(date, 4, 2));
    if (!month || !day) {
        beeper().beep();
        return;
    }
    int d = *day + 1;
    int m = *month;
    // A month outside 1 to 12 is taken as January before the day is checked, so "14/31/24" becomes
    // "02/01/24".
    if (m < 1 || m > 12)
        m = 1;
    if (d > DefaultDaysInMonth[m]) {
        ++m;
        // December 31 has nowhere to go within the year, so the month is held at 12 with a beep
        // while the day becomes 1.
        if (m == 13) {
            beeper().beep();
            m = 12;
        }
        d = 1;
    }
    date = twoDigits(m) + separator + twoDigits(d) + separator + date.right(2);
}

QString storedToDisplay(const QString& stored, const QString& separator)
{
    // Characters 5 to 6 of the stored text are the month, 7 to 8 the day, and 3 to 4 the last two
    // year digits, so "20240315" with "/" gives "03/15/24".
    return mid(stored, 5, 2) + separator + mid(stored, 7, 2) + separator + mid(stored, 3, 2);
}

void ConvertStoredDate(QString& date, const QString& separator)
{
    date = storedToDisplay(date, separator);
}

void SplitDate(const QString& date, QString& month, QString& day, QString& year)
{
    // Taken as an Integer, which rounds (halves to even) rather than cuts.
    const int yy = static_cast<int>(std::nearbyint(ValText(date.right(2))));
    // The century pivots at 80: "79" gives 2079, and "80" gives 1980.
    year = QString::number(yy < 80 ? yy + 2000 : yy + 1900);
    month = date.left(2);
    day = mid(date, 4, 2);
}

void LocalizeDateText(QString& text, const QString& separator)
{
    if (separator.isEmpty())
        return;
    // Only the first character of a longer separator is written.
    const QChar sep = separator.at(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'/')
            text[i] = sep;
    }
}

void NormalizeDateText(QString& text, const QString& separator)
{
    // An empty separator, or one longer than one character, leaves the text unchanged.
    if (separator.size() != 1)
        return;
    const QChar sep = separator.at(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == sep)
            text[i] = u'/';
    }
}

QString displayDate(int year, int month, int day, const QString& separator)
{
    // Adding 100 before the second modulo keeps the result in 0 to 99 even for a negative year:
    // 2024 gives 24, and -5 gives 95.
    return twoDigits(month) + separator + twoDigits(day) + separator + twoDigits(((year % 100) + 100) % 100);
}

} // namespace corvana
