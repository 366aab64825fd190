// The schedules behind the planning tools: the college savings plan (601),
// the savings plan (602), the loan amortization schedule (603), the
// retirement savings plan (604) and the note analysis (605). Each recomputes
// its period rows from the figures the planner left in the run's
// ReportValues and ReportText; none reads the planner's window.
#pragma once

#include "data/RunState.h"
#include "reports/ReportBuilders.h"
#include "reports/ReportContext.h"

#include <array>
#include <optional>
#include <vector>

namespace corvana
{

inline constexpr int ReportCollegeSavingsPlan = 601;
inline constexpr int ReportSavingsPlan = 602;
inline constexpr int ReportLoanAmortization = 603;
inline constexpr int ReportRetirementSavingsPlan = 604;
inline constexpr int ReportNoteAnalysis = 605;

// A schedule writes at most this many rows per run of periods; a larger
// count from a damaged plan stops there.
inline constexpr int MaxSchedulePeriods = 9999;

// A period's yield or interest: balance times the percentage in fixed point
// (four decimals), divided by 100 (yearly) or 1200 (monthly) in floating
// point, back to four decimals, then to cents with halves away from zero.
Money scheduleYield(Money balance, Money ratePercent, int divisor);

// The rows of a college savings, savings or retirement schedule as its
// builder writes them (each row's four cells, the opening rows included),
// figured from the report values its planner stores. A planner asks for them
// before it stores its figures: nothing comes back when a figure of some row
// (a balance, a yield, the product behind a yield) lies beyond the range of
// money, and such a plan can be neither shown nor reported.
using PlanValues = std::array<Money, ReportSlots + 1>;
using PlanRow = std::array<QString, 4>;
struct PlanSchedule {
    std::vector<PlanRow> first; // under the first heading
    std::vector<PlanRow> second; // under the second (none for the savings plan)
};
std::optional<PlanSchedule> collegeSavingsSchedule(const PlanValues& v);
std::optional<PlanSchedule> savingsSchedule(const PlanValues& v);
std::optional<PlanSchedule> retirementSavingsSchedule(const PlanValues& v);

ReportResult BuildCollegeSavingsPlan(ReportContext& r);
ReportResult BuildSavingsPlan(ReportContext& r);
ReportResult BuildLoanAmortizationSchedule(ReportContext& r);
ReportResult BuildRetirementSavingsPlan(ReportContext& r);
ReportResult BuildNoteAnalysis(ReportContext& r);

// Registers the five schedules under 601 to 605.
void addPlanningScheduleBuilders(ReportBuilderRegistry& registry);

} // namespace corvana
