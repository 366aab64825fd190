// Notes and interest: simple interest on a promissory note over days of a
// 360- or 365-day year or over months, its maturity date and maturity value.
#include "data/Dates.h"
#include "tools/PlannerCalc.h"

namespace corvana
{

namespace
{

bool noteAllDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString noteAmountText(Money value)
{
    return formatMoneyWhole(value, 11).trimmed();
}

} // namespace

std::optional<QDate> readNoteDate(const QString& text, const QString& separator)
{
    const QString sep = separator.isEmpty() ? QStringLiteral("/") : separator;
    const QStringList parts = text.trimmed().split(sep);
    if (parts.size() != 3)
        return std::nullopt;
    const QString& month = parts[0];
    const QString& day = parts[1];
    const QString& year = parts[2];
    if (!noteAllDigits(month) || !noteAllDigits(day) || !noteAllDigits(year) || month.size() > 2 || day.size() > 2)
        return std::nullopt;
    int y = year.toInt();
    if (year.size() == 2)
        y += y < 50 ? 2000 : 1900; // the journal store's century rule
    else if (year.size() != 4)
        return std::nullopt;
    const QDate date(y, month.toInt(), day.toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

NoteResult CalcNoteInterest(const NoteInputs& in)
{
    NoteResult result;
    const TimeBasis basis = in.basis.value_or(TimeBasis::Months);
    const double divisor = basis == TimeBasis::Days360 ? 360.0 : basis == TimeBasis::Days365 ? 365.0 : 12.0;
    const int time = in.time;
    const Money principal = in.principal;
    const double rate = in.rate.toDouble() / 100.0;

    // No date can be given without a date and a time: the one an earlier
    // calculation gave would belong to figures the page no longer shows.
    if (const auto date = readNoteDate(in.noteDate, in.separator); date && time > 0) {
        // Adding months keeps the day, or takes the month's last day where it does not exist.
        const QDate due = basis == TimeBasis::Months ? date->addMonths(time) : date->addDays(time);
        if (due.isValid())
            result.maturityDate = displayDate(due.year(), due.month(), due.day(), in.separator);
    }

    result.interest = Round4(principal.toDouble() * rate * time / divisor);
    const Money interest = Money::fromDouble(result.interest).value_or(Money());
    result.interestText = noteAmountText(interest);
    result.maturityValue = interest + principal;
    result.maturityValueText = noteAmountText(result.maturityValue);
    return result;
}

ReportParameters noteReportParameters(const NoteShown& shown)
{
    ReportParameters report;
    report.values[1] = shown.principal;
    report.values[2] = shown.rate;
    report.values[3] = Money::fromUnits(shown.time);
    report.values[4] = MoneyFromText(shown.interestText);
    report.texts[1] = shown.noteDate;
    report.texts[2] = shown.maturityDate;
    report.texts[3] = shown.maturityValue;
    report.values[5] = Money::fromUnits(static_cast<int>(shown.basis));
    return report;
}

} // namespace corvana
