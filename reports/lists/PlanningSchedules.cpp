// The planning tools' schedules.
#include "reports/lists/PlanningSchedules.h"

#include "core/Services.h"
#include "data/FixedText.h"
#include "data/Money.h"

#include <algorithm>
#include <cmath>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{

// Width of the schedules' amount fields.
constexpr int PlanAmountWidth = 15;

// Puts the schedule's own heading in place of the company name for one build
// and puts the name back however the build ends.
class CompanyNameStandIn
{
public:
    explicit CompanyNameStandIn(CompanyData& company)
        : m_company(company)
        , m_saved(company.CompanyName)
    {
    }
    ~CompanyNameStandIn() { m_company.CompanyName = m_saved; }
    CompanyNameStandIn(const CompanyNameStandIn&) = delete;
    CompanyNameStandIn& operator=(const CompanyNameStandIn&) = delete;

    void put(const QString& text) { m_company.CompanyName = text; }

private:
    CompanyData& m_company;
    QString m_saved;
};

// A figure of a plan in its field, whole: one the field cannot hold widens it
// (and its column), so that a row figured from the one before reads it whole.
QString planMoney(Money amount, int width = PlanAmountWidth)
{
    return formatMoneyWhole(amount, width);
}

Money planCents(Money amount)
{
    RoundToCents(amount);
    return amount;
}

// A count or an age of a plan: the nearest whole number (halves to even),
// kept within what a schedule writes.
int planWhole(Money value)
{
    const double whole = std::nearbyint(value.toDouble());
    return static_cast<int>(std::clamp(whole, -1000000.0, 1000000.0));
}

int periodCount(int first, int last)
{
    return std::clamp(last - first + 1, 0, MaxSchedulePeriods);
}

// The plain decimal text of an amount: a leading blank unless it is negative.
QString planNumberText(Money value)
{
    return value.isNegative() ? value.toPlainString() : u" "_s + value.toPlainString();
}

void planRow(ReportContext& r, const QString& c1, const QString& c2 = {}, const QString& c3 = {},
    const QString& c4 = {}, const QString& c5 = {})
{
    r.WorkingTexts[1] = c1;
    r.WorkingTexts[2] = c2;
    r.WorkingTexts[3] = c3;
    r.WorkingTexts[4] = c4;
    r.WorkingTexts[5] = c5;
    r.AddTrimmedRow();
}

// The first column left, the others right.
void planAligns(ReportContext& r)
{
    for (int i = 1; i <= r.GridColumnCount; ++i)
        r.ColumnAligns[i] = i == 1 ? AlignLeft : AlignRight;
}

// The grid of a schedule: widths, then alignments.
void planGrid(ReportContext& r, std::initializer_list<int> widths)
{
    r.InitReportGrid(widths);
    planAligns(r);
}

template <typename Heads> void setPlanHeadsFrom(ReportContext& r, const Heads& heads)
{
    int c = 0;
    for (const QString& head : heads)
        r.ColumnHeads[++c] = head;
    planAligns(r);
}

void setPlanHeads(ReportContext& r, std::initializer_list<QString> heads)
{
    setPlanHeadsFrom(r, heads);
}

void setPlanHeads(ReportContext& r, const PlanRow& heads)
{
    setPlanHeadsFrom(r, heads);
}

// The schedules dated by the run date show today's date without one.
void planDateLine(ReportContext& r)
{
    if (trimBlanks(r.company.RunDate).isEmpty())
        r.ReportDateText = clock().today().toString(u"MM-dd-yyyy"_s);
}

// The heading of a schedule that shows its own heading as the section row
// above the column heads.
void planHeading(ReportContext& r, CompanyNameStandIn& name, const QString& title, const QString& section)
{
    r.CompanyAsSection = -1;
    r.ReportTitle = title;
    name.put(section);
    planDateLine(r);
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
}

// The second part of a two-part schedule: its section row and head row only.
void planSecondHeading(ReportContext& r, CompanyNameStandIn& name, const QString& section)
{
    name.put(section);
    r.AddReportHeading(QString(), r.ReportTitle, r.RowCounter);
    r.setFixedRows(0);
}

// A yield from its product in fixed point: the quotient in floating point,
// back to four decimals, then to cents.
Money yieldOfProduct(Money product, int divisor)
{
    return planCents(Money::fromDouble(product.toDouble() / divisor).value_or(Money()));
}

// The sums and products of a schedule's rows, kept exact; the first one
// beyond the range of money marks the whole schedule as one that cannot be made.
class PlanFigures
{
public:
    Money add(Money a, Money b) { return kept(Money::checkedAdd(a, b)); }
    Money subtract(Money a, Money b) { return kept(Money::checkedAdd(a, negated(b))); }
    Money abs(Money a) { return a.isNegative() ? negated(a) : a; }
    // A period's yield, as scheduleYield figures it.
    Money yield(Money balance, Money ratePercent, int divisor)
    {
        return yieldOfProduct(kept(Money::checkedTimes(balance, ratePercent)), divisor);
    }
    bool failed() const { return m_failed; }

private:
    Money negated(Money a)
    {
        if (a.raw() == Money::MinRaw)
            return kept(std::nullopt);
        return -a;
    }
    Money kept(std::optional<Money> value)
    {
        if (!value)
            m_failed = true;
        return value.value_or(Money());
    }
    bool m_failed = false;
};

void addOpeningRow(std::vector<PlanRow>& rows, const QString& label, Money amount, int width = PlanAmountWidth)
{
    if (!amount.isZero())
        rows.push_back({ label, {}, {}, planMoney(amount, width) });
}

std::optional<PlanSchedule> madeUnless(PlanSchedule schedule, const PlanFigures& figures)
{
    if (figures.failed())
        return std::nullopt;
    return schedule;
}

void writePlanRows(ReportContext& r, const std::vector<PlanRow>& rows)
{
    for (const PlanRow& row : rows)
        planRow(r, row[0], row[1], row[2], row[3]);
}

// A plan whose rows cannot be figured has nothing to show: its planner says
// so before it asks, so only values left by something else come here.
ReportResult planBeyondMoney()
{
    ReportResult result = ReportResult::close(u"Insufficient data."_s);
    result.icon = MsgIcon::None;
    return result;
}

// How a plan of two schedules shows: its title, each part's section row and
// column heads, and the rows left empty between the parts.
struct TwoPartPlan {
    QString title;
    QString firstSection;
    PlanRow firstHeads;
    int rowsBetween = 0;
    QString secondSection;
    PlanRow secondHeads;
    bool redrawAtEnd = false;
};

ReportResult showTwoPartPlan(ReportContext& r, const std::optional<PlanSchedule>& schedule, const TwoPartPlan& plan)
{
    if (!schedule)
        return planBeyondMoney();
    CompanyNameStandIn name(r.company);
    planGrid(r, { 19, 15, 15, 15 });
    setPlanHeads(r, plan.firstHeads);
    planHeading(r, name, plan.title, plan.firstSection);
    writePlanRows(r, schedule->first);

    r.RowCounter += plan.rowsBetween;
    setPlanHeads(r, plan.secondHeads);
    planSecondHeading(r, name, plan.secondSection);
    writePlanRows(r, schedule->second);
    if (plan.redrawAtEnd)
        r.redraw = true;
    r.FinishReportDisplay();
    return ReportResult::shown();
}

} // namespace

Money scheduleYield(Money balance, Money ratePercent, int divisor)
{
    return yieldOfProduct(balance.times(ratePercent), divisor);
}

std::optional<PlanSchedule> collegeSavingsSchedule(const PlanValues& v)
{
    PlanSchedule s;
    PlanFigures f;
    const Money yieldRate = v[4];
    addOpeningRow(s.first, u"(Beginning Balance)"_s, v[5], 11);
    Money balance = v[5];
    const Money contribution = planCents(v[3]);
    const int years = periodCount(1, planWhole(v[1]));
    for (int year = 1; year <= years; ++year) {
        const Money yield = f.yield(balance, yieldRate, 100);
        balance = f.add(f.add(balance, yield), contribution);
        s.first.push_back({ QString::number(year), planMoney(v[6]), planMoney(yield), planMoney(balance) });
    }

    const Money savings = f.abs(balance);
    QString previous = planMoney(savings);
    addOpeningRow(s.second, u"(College Savings)"_s, savings);
    const Money payment = v[8];
    const int collegeYears = periodCount(1, planWhole(v[2]));
    for (int year = 1; year <= collegeYears; ++year) {
        const Money paidOut = f.subtract(balance, payment);
        const Money yield = f.yield(paidOut, yieldRate, 100);
        balance = f.add(paidOut, yield);
        const QString balanceText = planMoney(balance);
        const bool last = year == collegeYears;
        s.second.push_back({ QString::number(year), last ? previous : planMoney(payment), planMoney(yield),
            last ? u".00"_s : balanceText });
        previous = balanceText;
    }
    return madeUnless(std::move(s), f);
}

ReportResult BuildCollegeSavingsPlan(ReportContext& r)
{
    const TwoPartPlan plan {
        .title = u"College Savings Plan"_s,
        .firstSection = u"Schedule of College Savings"_s,
        .firstHeads = { u"Year"_s, u"Annual\nContribution"_s, u"Annual\nYield"_s, u"College\nSavings"_s },
        .rowsBetween = 2,
        .secondSection = u"Schedule of College Payments"_s,
        .secondHeads = { u"College\nYear"_s, u"Annual \nPayments"_s, u"Annual\nYield"_s, u"Savings\nBalance"_s },
        .redrawAtEnd = false,
    };
    return showTwoPartPlan(r, collegeSavingsSchedule(r.run.ReportValues), plan);
}

std::optional<PlanSchedule> savingsSchedule(const PlanValues& v)
{
    PlanSchedule s;
    PlanFigures f;
    addOpeningRow(s.first, u"(Beginning Balance)"_s, v[5]);
    Money balance = v[5];
    Money contribution = v[3];
    const Money wanted = v[7];
    QString previous = planMoney(balance);
    const int months = periodCount(1, planWhole(v[1]));
    for (int month = 1; month <= months; ++month) {
        Money yield = f.yield(balance, v[4], 1200);
        Money total = f.add(f.add(balance, yield), contribution);
        if (month == months) {
            // The last month reaches the ending balance wanted exactly.
            total = f.abs(wanted);
            const Money previousTotal = MoneyFromText(previous);
            yield = f.subtract(f.subtract(wanted, previousTotal), contribution);
            if (yield <= Money()) {
                yield = Money();
                contribution = f.subtract(wanted, previousTotal);
            }
        }
        s.first.push_back({ QString::number(month), planMoney(contribution), planMoney(yield), planMoney(total) });
        previous = planMoney(total);
        balance = f.add(f.add(balance, contribution), yield);
    }
    return madeUnless(std::move(s), f);
}

ReportResult BuildSavingsPlan(ReportContext& r)
{
    const std::optional<PlanSchedule> schedule = savingsSchedule(r.run.ReportValues);
    if (!schedule)
        return planBeyondMoney();
    CompanyNameStandIn name(r.company);
    planGrid(r, { 19, 15, 15, 15 });
    setPlanHeads(r, { u"Month\nNumber"_s, u"Monthly\nContribution"_s, u"Monthly\nYield"_s, u"Cumulative\nTotal"_s });
    planHeading(r, name, u"Savings Plan"_s, u"Savings Planner Schedule"_s);
    if (r.rowCount() > 8)
        r.setFixedRows(8);
    else if (r.rowCount() > 1)
        r.setFixedRows(r.rowCount() - 1);
    writePlanRows(r, schedule->first);
    r.redraw = true;
    r.FinishReportDisplay();
    return ReportResult::shown();
}

ReportResult BuildLoanAmortizationSchedule(ReportContext& r)
{
    const auto& v = r.run.ReportValues;
    CompanyNameStandIn name(r.company);
    planGrid(r, { 18, 14, 14, 14, 14 });
    setPlanHeads(
        r, { u"Payment\nNumber"_s, u"Payment\nAmount"_s, u"Principal"_s, u"Interest"_s, u"Loan  \nBalance"_s });
    r.ReportTitle = u"Loan Amortization Schedule"_s;
    // The company name heads the schedule; without one, the user's name does.
    if (trimBlanks(r.company.CompanyName).isEmpty())
        name.put(r.company.UserName);
    planDateLine(r);
    r.redraw = false;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    r.keepHeadingInView();

    const Money loan = v[5];
    if (!loan.isZero())
        planRow(r, u"(Loan Amount)"_s, {}, {}, {}, planMoney(loan));
    Money balance = loan;
    QString previous = planMoney(balance);
    const Money payment = planCents(v[3]);
    const int payments = periodCount(1, planWhole(v[1]));
    for (int k = 1; k <= payments; ++k) {
        const Money interest = scheduleYield(balance, v[4], 1200);
        const Money principal = payment - interest;
        const QString balanceText = planMoney(balance - principal);
        if (k == payments) {
            // The last payment clears the loan: the balance left plus its interest.
            planRow(r, QString::number(k), planMoney(MoneyFromText(previous) + interest, 10), previous,
                planMoney(interest), u".00"_s);
        } else {
            planRow(r, QString::number(k), planMoney(payment), planMoney(principal), planMoney(interest), balanceText);
        }
        previous = balanceText;
        balance = balance - principal;
    }
    r.redraw = true;
    r.FinishReportDisplay();
    return ReportResult::shown();
}

std::optional<PlanSchedule> retirementSavingsSchedule(const PlanValues& v)
{
    PlanSchedule s;
    PlanFigures f;
    const Money yieldRate = v[1];
    addOpeningRow(s.first, u"(Beginning Balance)"_s, v[2]);
    Money balance = v[2];
    const Money contribution = planCents(v[6]);
    const int currentAge = planWhole(v[3]);
    const int retirementAge = planWhole(v[4]);
    const int untilAge = planWhole(v[5]);
    const int savingYears = periodCount(currentAge, retirementAge - 1);
    for (int k = 0; k < savingYears; ++k) {
        const Money yield = f.yield(balance, yieldRate, 100);
        balance = f.add(f.add(planCents(balance), yield), contribution);
        s.first.push_back(
            { QString::number(currentAge + k), planMoney(contribution), planMoney(yield), planMoney(balance) });
    }

    balance = planCents(balance);
    const Money savings = f.abs(balance);
    addOpeningRow(s.second, u"(Retirement Savings)"_s, savings);
    QString previous = planMoney(savings);
    const Money income = planCents(v[7]);
    const int incomeYears = periodCount(retirementAge, untilAge - 1);
    for (int k = 0; k < incomeYears; ++k) {
        const Money paidOut = f.subtract(balance, income);
        const Money yield = f.yield(paidOut, yieldRate, 100);
        balance = f.add(paidOut, yield);
        const QString balanceText = planMoney(balance);
        const QString age = QString::number(retirementAge + k);
        if (k == incomeYears - 1)
            s.second.push_back({ age, previous, u".00"_s, u".00"_s });
        else
            s.second.push_back({ age, planMoney(income), planMoney(yield), balanceText });
        previous = balanceText;
    }
    return madeUnless(std::move(s), f);
}

ReportResult BuildRetirementSavingsPlan(ReportContext& r)
{
    const TwoPartPlan plan {
        .title = u"Retirement Savings Plan"_s,
        .firstSection = u"Schedule of Contributions"_s,
        .firstHeads = { u"Age"_s, u"Annual   \nContribution"_s, u"Annual\nYield"_s, u"Retirement\nSavings  "_s },
        .rowsBetween = 1,
        .secondSection = u"Schedule of Retirement Income"_s,
        .secondHeads = { u"Age"_s, u"Annual \nIncome"_s, u"Annual\nYield"_s, u"Savings\nBalance"_s },
        .redrawAtEnd = true,
    };
    return showTwoPartPlan(r, retirementSavingsSchedule(r.run.ReportValues), plan);
}

ReportResult BuildNoteAnalysis(ReportContext& r)
{
    const auto& v = r.run.ReportValues;
    const auto& t = r.run.ReportText;
    planGrid(r, { 30, 15 });
    r.ReportTitle = u"Note Analysis"_s;
    const QString unit = v[5] > Money::fromUnits(1) ? u" Months"_s : u" Days"_s;
    r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
    planRow(r, u"Date of the Note"_s, t[1]);
    planRow(r, u"Time of the Note"_s, planNumberText(v[3]) + unit);
    planRow(r, u"Principal of the Note"_s, planMoney(v[1], 13));
    planRow(r, u"Interest Rate of the Note"_s, planMoney(v[2], 11));
    planRow(r, u"Amount of Interest"_s, planMoney(v[4], 11));
    planRow(r, u"Maturity Date of the Note"_s, t[2]);
    planRow(r, u"Maturity Value of the Note"_s, t[3]);
    r.FinishReportDisplay();
    return ReportResult::shown();
}

void addPlanningScheduleBuilders(ReportBuilderRegistry& registry)
{
    registry.add(ReportCollegeSavingsPlan, BuildCollegeSavingsPlan);
    registry.add(ReportSavingsPlan, BuildSavingsPlan);
    registry.add(ReportLoanAmortization, BuildLoanAmortizationSchedule);
    registry.add(ReportRetirementSavingsPlan, BuildRetirementSavingsPlan);
    registry.add(ReportNoteAnalysis, BuildNoteAnalysis);
}

} // namespace corvana
