// Display dates ("mm/dd/yy" with the locale's separator) and stored dates
// (yyyymmdd): stepping, converting, splitting and swapping the separator.
// The parts of a display date are read by position, never by searching.
#pragma once

#include <QString>
#include <array>

namespace corvana
{

// Days of months 1 to 12; February always has 28 (entry 0 is 0).
inline constexpr std::array<int, 13> DefaultDaysInMonth { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

// One day earlier within the same year; January 1 wraps to January 31 with a beep.
// A part that is not a number beeps and leaves the date as it was.
void DecrementDate(QString& date, const QString& separator);
// One day later within the same year; December 31 wraps to December 1 with a beep.
void IncrementDate(QString& date, const QString& separator);
// yyyymmdd to mm/dd/yy with the separator; nothing is checked.
void ConvertStoredDate(QString& date, const QString& separator);
QString storedToDisplay(const QString& stored, const QString& separator);
// Month and day as their two characters, the year as four digits (below 80: 20yy, else 19yy).
void SplitDate(const QString& date, QString& month, QString& day, QString& year);
// Every "/" becomes the first character of the separator.
void LocalizeDateText(QString& text, const QString& separator);
// Every character equal to the separator becomes "/" (a separator of two characters matches nothing).
void NormalizeDateText(QString& text, const QString& separator);

// The four-digit years that a display date's two digits give back whoever
// reads them: the journal store reads 00 to 49 as 20yy and 50 to 99 as 19yy,
// SplitDate 00 to 79 as 20yy. A date of any other year, written with two
// digits, would be read as a date a century away.
inline constexpr int FirstTwoDigitYear = 1980;
inline constexpr int LastTwoDigitYear = 2049;

// The display date of a QDate: mm, separator, dd, separator, yy.
QString displayDate(int year, int month, int day, const QString& separator);

} // namespace corvana
