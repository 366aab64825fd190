// The classification-range test shared by reports, graphs and drills.
#include "data/ClassRanges.h"

#include "data/FixedText.h"

namespace corvana
{

bool numberInRange(QStringView number, QStringView from, QStringView to)
{
    const QStringView n = blanksTrimmed(number);
    // QStringView::compare goes code unit by code unit. "950" against "9000" finds '5' > '0', so
    // the number is above the lower bound. Against "9999" it finds '5' < '9', so it is below the
    // upper bound and inside the range.
    return n.compare(blanksTrimmed(from)) >= 0 && n.compare(blanksTrimmed(to)) <= 0;
}

bool inClassRange(const CompanySetup& setup, QStringView number, int accountClass)
{
    // A row outside 1 to ClassRangeRows answers false before the table is indexed.
    if (accountClass < 1 || accountClass > ClassRangeRows)
        return false;
    // Columns 1 and 2 of the row are the from and to bounds.
    const auto& range = setup.ClassRanges[accountClass];
    return numberInRange(number, range[1], range[2]);
}

int classOf(const CompanySetup& setup, QStringView number, ClassOverlap rule)
{
    // Highest scans from ClassesUsed down, so the first hit is the highest class. For a number in
    // classes 2 and 5 it answers 5.
    if (rule == ClassOverlap::Highest) {
        for (int c = ClassesUsed; c >= 1; --c) {
            if (inClassRange(setup, number, c))
                return c;
        }
        return 0;
    }
    // First, and Every too, scan upward; for classes 2 and 5 this answers 2.
    for (int c = 1; c <= ClassesUsed; ++c) {
        if (inClassRange(setup, number, c))
            return c;
    }
    return 0;
}

QList<int> classesOf(const CompanySetup& setup, QStringView number, ClassOverlap rule)
{
    // Only Every collects each matching class, for example {2, 5}. The other rules give at most
    // one class, from classOf.
    if (rule != ClassOverlap::Every) {
        const int c = classOf(setup, number, rule);
        return c > 0 ? QList<int> { c } : QList<int> {};
    }
    QList<int> classes;
    for (int c = 1; c <= ClassesUsed; ++c) {
        if (inClassRange(setup, number, c))
            classes.append(c);
    }
    return classes;
}

} // namespace corvana
