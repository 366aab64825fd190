// Which account classes an account number belongs to, by the set-up's
// classification ranges. Numbers and bounds are compared as text: blanks
// trimmed, character codes from the left, a shorter text before a longer one
// that begins with it. So 950 lies in 9000 to 9999 and 10000 in 1000 to 1999,
// as the books have always classified them.
//
// Ranges may overlap. Each caller says which classes it takes then:
//  - Every:   every class whose range holds the number (the chart of accounts,
//             the class totals of the graphs);
//  - First:   the lowest class that holds it (the accounting equation);
//  - Highest: the highest class that holds it (the classification drill's key).
#pragma once

#include "data/CompanyData.h"

#include <QList>
#include <QStringView>

namespace corvana
{

enum class ClassOverlap { Every, First, Highest };

// True when the trimmed number lies between the trimmed bounds, both included,
// compared as text. Blank bounds hold only a blank number.
bool numberInRange(QStringView number, QStringView from, QStringView to);

// True when the number lies in the range of class row accountClass (1 to 12)
// of the set-up's ClassRanges; false for a row outside the table.
bool inClassRange(const CompanySetup& setup, QStringView number, int accountClass);

// The classes 1 to 9 whose ranges hold the number, in class order, as the rule
// picks them: all of them (Every), or only the first or the highest. Empty
// when no range holds the number.
QList<int> classesOf(const CompanySetup& setup, QStringView number, ClassOverlap rule);

// The one class the rule picks (First or Highest; Every answers the first),
// or 0 when no range holds the number.
int classOf(const CompanySetup& setup, QStringView number, ClassOverlap rule);

} // namespace corvana
