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

class SpreadGrid;

// A one-cell grid holding a date cell at (1, 1), sized to the cell.
SpreadGrid* makeDateCell(QWidget* parent, QLatin1String name, const QString& dateSeparator);
// A small calendar page: a coloured head and a grid of days.
QIcon calendarIcon(int size);
// Gives the date cell the focus and drops down its calendar.
void dropDownCalendar(SpreadGrid* cell);

} // namespace corvana
