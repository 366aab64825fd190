// The classification-range helper: text comparison of trimmed numbers and
// bounds, both bounds included, and the three overlap rules.
#include "data/AppState.h"
#include "data/ClassRanges.h"
#include "tests/support/CaseTrace.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// One row of the numberInRange table: the number, the two bounds and the expected result, with
// name labelling any failure.
struct RangeCase {
    const char* name;
    QString number;
    QString from;
    QString to;
    bool inRange;
};

TEST(ClassRanges, NumberInRangeComparesTrimmedText)
{
    // Bounds compare as text, so "950" lies in 9000–9999: '9' matches, then '5' sorts after '0'
    // and before '9'. Both bounds are included. A prefix sorts before its longer text. Only
    // ordinary blanks are trimmed: U+00A0 stays, and its code sits above every digit, so that
    // number lands above "1999". A fully blank number trims to the same empty text as blank
    // bounds, so it counts as in range.
    const RangeCase cases[] = {
        { "lower bound included", u"1000"_s, u"1000"_s, u"1999"_s, true },
        { "upper bound included", u"1999"_s, u"1000"_s, u"1999"_s, true },
        { "inside", u"1500"_s, u"1000"_s, u"1999"_s, true },
        { "below", u"0999"_s, u"1000"_s, u"1999"_s, false },
        { "above", u"2000"_s, u"1000"_s, u"1999"_s, false },
        { "shorter number in a longer range (text order)", u"950"_s, u"9000"_s, u"9999"_s, true },
        { "longer number in a shorter range (text order)", u"10000"_s, u"1000"_s, u"1999"_s, true },
        { "a prefix sorts before the longer text", u"1"_s, u"1000"_s, u"1999"_s, false },
        { "the longer text sorts after its prefix", u"19990"_s, u"1000"_s, u"1999"_s, false },
        { "blanks trimmed on every side", u"  1100 "_s, u" 1000  "_s, u"1999   "_s, true },
        { "blank bounds hold no number", u"1100"_s, u""_s, u"  "_s, false },
        { "blank bounds hold a blank number", u"   "_s, u""_s, u""_s, true },
        { "a blank upper bound holds nothing above blank", u"1100"_s, u"1000"_s, u""_s, false },
        { "letters compare by character code", u"10A0"_s, u"1000"_s, u"1999"_s, true },
        { "a non-breaking space is data, not a blank", u"\u00A01100"_s, u"1000"_s, u"1999"_s, false },
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberInRange(c.number, c.from, c.to), c.inRange) << c.name;
    }
}

// Expected results of the three rules for one number: every lists each matching class, while first
// and highest hold one class, or 0 when none matches.
struct OverlapCase {
    const char* name;
    QString number;
    QList<int> every;
    int first;
    int highest;
};

TEST(ClassRanges, TheCallerChoosesTheOverlapRule)
{
    CompanySetup setup;
    // Default ranges, with liabilities widened to overlap the long-term assets
    // and a tenth row that classes 1 to 9 never read.
    for (int c = 1; c <= ClassesUsed; ++c) {
        // Row c becomes c000 to c999, e.g. class 3 spans "3000" to "3999"; index 1 is the lower
        // bound and index 2 the upper.
        setup.ClassRanges[c][1] = QString::number(c) + u"000"_s;
        setup.ClassRanges[c][2] = QString::number(c) + u"999"_s;
    }
    // Class 2 now starts at "1500", so "1600" matches class 1 (1000–1999) and class 2 (1500–2999).
    // First picks 1, Highest picks 2.
    setup.ClassRanges[2][1] = u"1500"_s;
    // Row 10 covers "0500", but the "no class" case still expects nothing, because the class scan
    // never reads this row.
    setup.ClassRanges[10][1] = u"0000"_s;
    setup.ClassRanges[10][2] = u"0999"_s;

    // "950" misses class 1 because '9' sorts after '1' in "1999". "10000" fits class 1 because its
    // prefix "1000" sorts first and '0' sorts before '9'.
    const OverlapCase cases[] = {
        { "one class", u"3100"_s, { 3 }, 3, 3 },
        { "two overlapping classes", u"1600"_s, { 1, 2 }, 1, 2 },
        { "no class", u"0500"_s, {}, 0, 0 },
        { "text order puts 950 in class 9", u"950"_s, { 9 }, 9, 9 },
        { "text order puts 10000 in class 1", u"10000"_s, { 1 }, 1, 1 },
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classesOf(setup, c.number, ClassOverlap::Every), c.every) << c.name;
        EXPECT_EQ(classOf(setup, c.number, ClassOverlap::First), c.first) << c.name;
        EXPECT_EQ(classOf(setup, c.number, ClassOverlap::Highest), c.highest) << c.name;
        // A single-class rule given to classesOf is expected to give a one-element list, or an
        // empty list when classOf returns 0.
        const QList<int> first = c.first ? QList<int> { c.first } : QList<int> {};
        const QList<int> highest = c.highest ? QList<int> { c.highest } : QList<int> {};
        EXPECT_EQ(classesOf(setup, c.number, ClassOverlap::First), first) << c.name;
        EXPECT_EQ(classesOf(setup, c.number, ClassOverlap::Highest), highest) << c.name;
    }

    // Rows past 9 are read only when asked for by number.
    EXPECT_TRUE(inClassRange(setup, u"0500"_s, 10));
    // Index 0 and one past ClassRangeRows name no row, so the test expects false even though row
    // 10 holds "0500".
    EXPECT_FALSE(inClassRange(setup, u"0500"_s, 0));
    EXPECT_FALSE(inClassRange(setup, u"0500"_s, ClassRangeRows + 1));
}

TEST(ClassRanges, UnsetRangesClassifyNothing)
{
    // A new company's bounds trim to empty text. Any non-blank number sorts above an empty upper
    // bound, so nothing matches and classOf returns 0.
    CompanySetup setup; // a new company's blank ranges
    EXPECT_TRUE(classesOf(setup, u"1100"_s, ClassOverlap::Every).isEmpty());
    EXPECT_EQ(classOf(setup, u"1100"_s, ClassOverlap::First), 0);
}

} // namespace
