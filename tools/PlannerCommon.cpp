// What the planners share: the page table, storing report parameters, the
// boxes' limits and the report checks.
#include "tools/PlannerCalc.h"

namespace corvana
{

namespace
{

// One row per planner page, in page order and indexed the same way as the specs in
// PlannerToolsPage.cpp. Each row holds the caption with its access-key mark ("&&" is a literal
// ampersand), two numbers and the picture file.
const PlannerPageInfo PlannerPages[PlannerPageCount] = {
    { u"C&ollege Planner", 310, 601, u"marwick_college_planner.gif" },
    { u"&Savings Planner", 320, 602, u"marwick_savings_planner.gif" },
    { u"&Loan Planner", 330, 603, u"marwick_loan_planner.gif" },
    { u"R&etirement Plan", 340, 604, u"marwick_retirement_plan.gif" },
    { u"&Notes && Interest", 350, 605, u"marwick_notes_Interest.gif" },
};

} // namespace

const PlannerPageInfo& plannerPageInfo(int page)
{
    // qBound keeps any index in range: -1 gives the first row and 9 gives the last.
    return PlannerPages[qBound(0, page, PlannerPageCount - 1)];
}

void ReportParameters::storeInto(RunState& run) const
{
    // Slots run from 1 to ReportSlots and slot 0 is unused. An absent slot leaves the run state's
    // earlier entry as it was.
    for (int i = 1; i <= ReportSlots; ++i) {
        if (values[i])
            run.ReportValues[i] = *values[i];
        if (texts[i])
            run.ReportText[i] = *texts[i];
    }
}

std::array<Money, ReportSlots + 1> ReportParameters::valuesOverZeros() const
{
    // Zero-initialised, so slot 0 and every absent slot read as zero Money.
    std::array<Money, ReportSlots + 1> over {};
    for (int i = 1; i <= ReportSlots; ++i)
        over[i] = values[i].value_or(Money());
    return over;
}

ReportParameters ReportParameters::emptied(std::initializer_list<int> elements)
{
    ReportParameters report;
    // Each listed slot gets an explicit zero, so storeInto overwrites it. For example, emptied({1,
    // 3}) zeros ReportValues[1] and [3] and touches no other entry.
    for (int i : elements)
        report.values[i] = Money();
    return report;
}

PlannerMessage plannerCalculationFailedMessage()
{
    return { QStringLiteral("Unable to make calculation.  Check input values."), MsgIcon::Warning, MsgButtons::Ok };
}

QString plannerLimitText(const QString& caption, Money minimum, Money maximum)
{
    // The caption as the student reads it: no access-key mark, no colon.
    QString name = caption;
    // For example, "Annual Colle&ge Costs:" becomes "Annual College Costs". The second trim drops
    // a blank that stood before the colon.
    name.remove(u'&');
    name = name.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return QStringLiteral("%1 must be from %2 to %3.")
        .arg(name.trimmed(), minimum.toPlainString(), maximum.toPlainString());
}

std::optional<PlannerLimitRefusal> plannerLimitRefusal(
    const QString& caption, Money value, Money minimum, Money maximum)
{
    if (value >= minimum && value <= maximum)
        return std::nullopt;
    // The second member is the nearer limit: 30 against 0 to 25 gives 25.
    return PlannerLimitRefusal { { plannerLimitText(caption, minimum, maximum), MsgIcon::Warning, MsgButtons::Ok },
        value < minimum ? minimum : maximum };
}

std::optional<PlannerMessage> plannerReportRefusal(PlannerPage page, Money value)
{
    // A plain box: OK only, no icon.
    if (page == PlannerPage::Notes) {
        // The notes page refuses only an exact zero, so a negative value passes there. The other
        // pages refuse zero and anything below it.
        if (!value.isZero())
            return std::nullopt;
        return PlannerMessage { QStringLiteral("Insufficient Data."), MsgIcon::None, MsgButtons::Ok };
    }
    if (value > Money())
        return std::nullopt;
    return PlannerMessage { QStringLiteral("Insufficient data."), MsgIcon::None, MsgButtons::Ok };
}

} // namespace corvana
