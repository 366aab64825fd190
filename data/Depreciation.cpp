// Depreciation schedules and run-date figures of plant assets. The mixture of
// rounding to four decimals on the rate path and to cents on the money path is
// deliberate: the figures must agree to the cent with the books students are
// graded against.
#include "data/Depreciation.h"

#include "data/Dates.h"
#include "data/Money.h"

#include <cmath>

namespace corvana
{

namespace
{

// A double turned into currency, to the nearest ten-thousandth; a value out of
// range (or a division by zero from a damaged date) counts as 0.
Money cur(double value)
{
    return Money::fromDouble(value).value_or(Money());
}

QString scheduleAmount(Money value)
{
    return value.isZero() ? QStringLiteral("      0.00") : FormatMoney(value, 10);
}

struct YearMonth {
    int month = 0;
    int year = 0;
};

YearMonth splitDisplayDate(const QString& date)
{
    QString month;
    QString day;
    QString year;
    SplitDate(date, month, day, year);
    return { static_cast<int>(ValText(month)), year.toInt() };
}

} // namespace

void LoadMacrsRates(RunState& run)
{
    static constexpr int64_t fiveYear[9] = { 0, 2000, 3200, 1920, 1152, 1152, 576, 0, 0 };
    static constexpr int64_t sevenYear[9] = { 0, 1429, 2449, 1749, 1249, 893, 892, 893, 446 };
    for (int row = 0; row <= 8; ++row) {
        run.MacrsRates[row][0] = Money::fromRaw(fiveYear[row]);
        run.MacrsRates[row][1] = Money::fromRaw(sevenYear[row]);
    }
}

void CalcDepreciation(const CompanyData& company, RunState& run, int asset, int allYears, Money& period,
    Money& accumulated, Money& bookValue, int mode, DepreciationSchedule& schedule)
{
    schedule.clear();
    if (asset < 1 || asset > MaxFixedAssets)
        return;
    CalcAssetDepreciation(
        company.FixedAssets[asset], company.RunDate, run, allYears, period, accumulated, bookValue, mode, schedule);
}

void CalcAssetDepreciation(const FixedAsset& fa, const QString& runDateText, RunState& run, int allYears, Money& period,
    Money& accumulated, Money& bookValue, int mode, DepreciationSchedule& schedule)
{
    schedule.clear();
    const YearMonth acquired = splitDisplayDate(fa.DateAcquired.str());
    const YearMonth runDate = splitDisplayDate(runDateText);
    const int m = acquired.month;
    const int y0 = acquired.year;
    const int r = runDate.month;
    const int runYear = runDate.year;
    const int life = fa.UsefulLife;
    const int method = fa.Method;
    const Money cost = fa.OriginalCost;
    Money salvage = fa.SalvageValue;

    Money accum;
    Money book = cost;
    double d = 0;
    accumulated = accum;
    bookValue = book;
    // A life of 0 would divide by zero; a file can carry one.
    if (life < 1)
        return;

    const Money base = cost - salvage;
    const int lastYear = y0 + life;
    for (int y = y0; y <= lastYear; ++y) {
        const Money accum0 = accum;
        const Money book0 = book;

        switch (method) {
        case StraightLine:
            d = Round4(base.toDouble() / life);
            break;
        case DoubleDecliningBalance: {
            const double rate = Round4(100.0 / life * 2 / 100);
            d = Round4(book.toDouble() * rate);
            break;
        }
        case SumOfYearsDigits: {
            const double n = RoundMoney(cur(life * (life + 1) / 2.0)).toDouble();
            const int k = life - (y - y0);
            if (y == y0) {
                d = Round4(k / n * base.toDouble());
            } else {
                // The fiscal year spans the end of one life-year and the start of the next.
                const double p = Round4((k + 1) / n * base.toDouble());
                d = (RoundMoney(cur(p * (m - 1) / 12)) + RoundMoney(cur(k / n * base.toDouble() * (13 - m) / 12)))
                        .toDouble();
            }
            break;
        }
        case Macrs: {
            const int column = life == 7 ? 1 : 0;
            LoadMacrsRates(run);
            const int row = y - y0 + 1;
            // The table stops at the eighth year of recovery; later years take nothing.
            const Money rate = row <= 8 ? run.MacrsRates[row][column] : Money();
            d = Round4(cost.times(rate).toDouble());
            salvage = Money();
            break;
        }
        default:
            break; // an unknown method never depreciates
        }
        if (d == 0)
            continue;

        bool closed = false;
        if (method != Macrs) {
            if ((method == StraightLine || method == DoubleDecliningBalance) && y == lastYear)
                d = Round4((m - 1) / 12.0 * d);
            if (y == y0)
                d = Round4((13 - m) / 12.0 * d);
            const Money x = book - cur(d) - salvage;
            if (x.isNegative() || x.abs() < Money::fromCents(50)) {
                // Salvage value reached this year.
                book = salvage;
                d = (cost - salvage - accum).toDouble();
                accum = cost - salvage;
                closed = true;
            }
        }
        if (!closed) {
            const Money a = RoundMoney(cur(d));
            accum += a;
            book -= a;
            if (book < Money::fromRaw(210)) {
                // A remainder of a few cents goes into this year.
                d = (book + cur(d)).toDouble();
                accum += book;
                book = Money();
            }
        }

        if (mode == DepreciationMonthMode || mode == DepreciationYearMode) {
            if (y0 > runYear) {
                period = Money();
                accumulated = Money();
                bookValue = Money();
                return;
            }
            if (y != runYear)
                continue;
            if (mode == DepreciationYearMode) {
                period = cur(d);
            } else {
                Money month;
                if (y == y0) {
                    month = RoundMoney(cur(d / (13 - m)));
                    if (r < m) {
                        month = Money();
                        accum = Money();
                        book = cost;
                    } else {
                        accum = RoundMoney(month.times(static_cast<int64_t>(r - m + 1)));
                        book = cost - accum;
                    }
                } else if (y == lastYear) {
                    month = m == 1 ? Money() : RoundMoney(cur(d / (m - 1)));
                    if (r < m) {
                        const Money t = RoundMoney(month.times(static_cast<int64_t>(r)));
                        accum = accum0 + t;
                        book = book0 - t;
                    } else {
                        month = Money(); // fully depreciated by the run month
                    }
                } else {
                    month = RoundMoney(cur(d / 12));
                    const Money t = RoundMoney(month.times(static_cast<int64_t>(r)));
                    accum = accum0 + t;
                    book = book0 - t;
                }
                period = month;
            }
            accumulated = accum;
            bookValue = book;
            return;
        }

        if (mode == DepreciationScheduleMode && std::fabs(d) >= 0.01) {
            schedule.append({ QString::number(y), scheduleAmount(cur(d)), scheduleAmount(accum), scheduleAmount(book),
                RoundMoney(cur(d)) });
            if (allYears != -1)
                break;
        }
    }
    accumulated = accum;
    bookValue = book;
}

} // namespace corvana
