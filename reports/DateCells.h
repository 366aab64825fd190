// The small pieces the report option dialogs share: a one-cell date editor
// (month/day/two-digit year, "+" and "-" step the date, F4 or the calendar
// button drops down a calendar) and the calendar button's picture.
#pragma once

#include <QIcon>
#include <QLatin1String>
#include <QString>

class QWidget;

namespace corvana
{

class Shell;
class SpreadGrid;

// A one-cell grid holding a date cell at (1, 1), sized to the cell.
SpreadGrid* makeDateCell(QWidget* parent, QLatin1String name, const QString& dateSeparator);
// A small calendar page: a coloured head and a grid of days.
QIcon calendarIcon(int size);
// Gives the date cell the focus and drops down its calendar.
void dropDownCalendar(SpreadGrid* cell);
// OK's check of a dialog's start and end date cells: the first that holds no
// valid date gets "The date must be valid ..." and the focus. True when both
// hold dates.
bool dateRangeIsValid(Shell& shell, SpreadGrid* start, SpreadGrid* end);

} // namespace corvana
