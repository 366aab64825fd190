// Depreciation adjusting entries.
#include "shell/periodend/DepreciationEntries.h"

#include "data/Depreciation.h"
#include "data/Lookups.h"

#include <array>

namespace corvana
{

bool depreciatesMonthly(const CompanyData& company)
{
    const int system = company.Setup.AccountingSystemCode;
    return system == StandardMonthYear || system == VoucherMonthYear;
}

// The question names the period that depreciatesMonthly chooses. It offers to run again when a
// journal line already carries the depreciation reference on the run date.
QString depreciationQuestion(const CompanyData& company, const RunState& run)
{
    const QString period = depreciatesMonthly(company) ? QStringLiteral("monthly") : QStringLiteral("yearly");
    if (alreadyGenerated(company, run, DepreciationReference, company.RunDate))
        return QStringLiteral("Journal entries to record the %1 depreciation adjusting entries have already been "
                              "generated.  Do again?")
            .arg(period);
    return QStringLiteral("Generate the %1 depreciation adjusting entries?").arg(period);
}

namespace
{

// Why an asset's depreciation has nowhere to go, or an empty text.
QString missingAccount(const CompanyData& company, const FixedAsset& asset)
{
    // The asset is named in messages by its number alone when it has no name, and otherwise as the
    // number followed by the name in parentheses.
    const QString name = asset.Name.trimmed().isEmpty()
        ? asset.Number.trimmed()
        : asset.Number.trimmed() + QStringLiteral(" (") + asset.Name.trimmed() + u')';
    // A blank account is reported before a lookup is tried. FindAccount returning 0 means the
    // number is not in the chart.
    auto check = [&](const FixedText<6>& account, const QString& what) -> QString {
        if (account.isBlank())
            return QStringLiteral("Plant asset %1 has no %2 account.").arg(name, what);
        if (FindAccount(company, account.trimmed()) == 0)
            return QStringLiteral("The %1 account %2 of plant asset %3 is not in the chart of accounts.")
                .arg(what, account.trimmed(), name);
        return QString();
    };
    // The expense account is checked first, and only the first problem found is reported.
    QString message = check(asset.DeprExpenseAccount, QStringLiteral("depreciation expense"));
    if (message.isEmpty())
        message = check(asset.AccumDeprAccount, QStringLiteral("accumulated depreciation"));
    return message;
}

// Adds each asset's amount to its two accounts' totals.
std::array<Money, MaxAccounts + 1> accountTotals(const CompanyData& company, const QList<Money>& amounts)
{
    // The totals are indexed like company.Accounts, from 1 to AccountCount, so slot 0 stays zero.
    std::array<Money, MaxAccounts + 1> totals {};
    for (int f = 1; f <= company.FixedAssetCount(); ++f) {
        const FixedAsset& asset = company.FixedAssets[f];
        // amounts holds one entry per asset in asset order, so asset f sits at f-1.
        const Money d = amounts[f - 1];
        // Every account is compared with both of the asset's accounts. The expense account gains
        // +d as a debit and the accumulated depreciation account gains -d as a credit, so each
        // asset adds zero to the grand total.
        for (int a = 1; a <= company.AccountCount(); ++a) {
            const QString number = company.Accounts[a].Number.trimmed();
            if (number == asset.DeprExpenseAccount.trimmed())
                totals[a] += d;
            if (number == asset.AccumDeprAccount.trimmed())
                totals[a] -= d;
        }
    }
    return totals;
}

} // namespace

PeriodEndResult generateDepreciationEntries(const CompanyData& company, RunState& run)
{
    LoadMacrsRates(run);
    const int mode = depreciatesMonthly(company) ? DepreciationMonthMode : DepreciationYearMode;

    QList<Money> amounts;
    for (int f = 1; f <= company.FixedAssetCount(); ++f) {
        Money period, accumulated, bookValue;
        DepreciationSchedule schedule;
        // Only the period's depreciation is used. The accumulated amount, the book value and the
        // schedule are discarded.
        CalcDepreciation(company, run, f, -1, period, accumulated, bookValue, mode, schedule);
        amounts.append(period);
        // The accounts are checked only for assets that depreciate in this period. One bad asset
        // refuses the whole entry before anything is built.
        if (!period.isZero()) {
            const QString missing = missingAccount(company, company.FixedAssets[f]);
            if (!missing.isEmpty())
                return refusal(missing + QStringLiteral("  No depreciation entries were generated."));
        }
    }

    // The entry shows amounts in cents. Rounding each account's total keeps the
    // figures of an answer key; when that would leave the entry a cent out of
    // balance (several assets sharing an account in a yearly run), each asset's
    // amount is rounded before it is added, which always balances.
    std::array<Money, MaxAccounts + 1> totals = accountTotals(company, amounts);
    // Net sums the rounded account totals. For example, two assets of 10.004 sharing an expense
    // account give 20.008, which rounds to 20.01, while their separate accumulated accounts each
    // round to -10.00, leaving net at 0.01.
    Money net;
    for (int a = 1; a <= company.AccountCount(); ++a) {
        totals[a] = RoundMoney(totals[a]);
        net += totals[a];
    }
    // Rounding each amount first means every asset adds a cent-exact +r and -r, so the totals net
    // to zero.
    if (!net.isZero()) {
        QList<Money> rounded;
        for (const Money& d : amounts)
            rounded.append(RoundMoney(d));
        totals = accountTotals(company, rounded);
    }

    PeriodEndResult result;
    result.ShowSummary = true;
    PostingSummary& summary = result.Summary;
    summary.Date = company.RunDate;
    summary.Reference = DepreciationReference;
    summary.Caption = DepreciationCaption;
    // Debits are listed first, as accounts with positive totals. Credits follow as the negated
    // negative totals. Accounts whose total is zero give no row.
    for (int a = 1; a <= company.AccountCount(); ++a) {
        if (totals[a] > Money())
            summary.Rows.append(
                { company.Accounts[a].Number.trimmed(), company.Accounts[a].Title.str(), totals[a], std::nullopt });
    }
    for (int a = 1; a <= company.AccountCount(); ++a) {
        if (totals[a].isNegative())
            summary.Rows.append(
                { company.Accounts[a].Number.trimmed(), company.Accounts[a].Title.str(), std::nullopt, -totals[a] });
    }
    // The summary has no rows when every total rounds to zero, for instance when no asset
    // depreciates under this run date.
    if (summary.Rows.isEmpty()) {
        result.Message
            = QStringLiteral("No depreciation entries generated based on current run date ") + company.RunDate;
        result.Icon = MsgIcon::Warning;
    }
    return result;
}

} // namespace corvana
