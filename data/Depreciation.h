// Depreciation of one plant asset year by year: straight line, double
// declining balance, sum of the years' digits and MACRS, answered as a
// schedule or as the figures of the run date's month or year.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QList>

namespace corvana
{

// One year of a schedule, each amount already formatted in width 10.
struct DepreciationRow {
    QString Year;
    QString Depreciation;
    QString Accumulated;
    QString BookValue;
    Money Amount; // the year's depreciation to the cent, also when it is too wide for its text
};
using DepreciationSchedule = QList<DepreciationRow>;

enum DepreciationMode : int {
    DepreciationScheduleMode = 0, // the schedule, one row per year
    DepreciationMonthMode = 1, // this month's figures as of the run date
    DepreciationYearMode = 2, // the run year's figures
};

// Fills run.MacrsRates: the 5-year and 7-year half-year-convention columns.
void LoadMacrsRates(RunState& run);

// Computes the asset at `asset` (1 to 50). In month and year mode, period
// receives the run month's or run year's depreciation (left as it was when no
// year matches), accumulated and bookValue the figures at the end of that month
// or year; in schedule mode schedule receives the rows (stopping after the
// first unless allYears is -1) and accumulated and bookValue the figures after
// the last year. schedule is emptied in every mode. A useful life below 1 or
// a method outside 0 to 3 gives no depreciation.
void CalcDepreciation(const CompanyData& company, RunState& run, int asset, int allYears, Money& period,
    Money& accumulated, Money& bookValue, int mode, DepreciationSchedule& schedule);
// The same for an asset record that need not be in the company (a copy with
// another method, say), as of runDate.
void CalcAssetDepreciation(const FixedAsset& fa, const QString& runDate, RunState& run, int allYears, Money& period,
    Money& accumulated, Money& bookValue, int mode, DepreciationSchedule& schedule);

} // namespace corvana
