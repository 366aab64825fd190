// The employer's payroll taxes entry.
#include "shell/periodend/PayrollTaxes.h"

#include "data/Lookups.h"
#include "data/PayrollTotals.h"

namespace corvana
{

QString payrollTaxQuestion(const CompanyData& company, const RunState& run)
{
    if (alreadyGenerated(company, run, PayrollTaxReference, currentPayDate(company)))
        return QStringLiteral(
            "Journal entry to record the employer's payroll taxes has already been generated.  Do again?");
    return QStringLiteral("Generate the journal entry to record the employer's payroll taxes?");
}

namespace
{

Money toMoney(double value)
{
    // An amount fromDouble cannot represent becomes zero.
    return Money::fromDouble(value).value_or(Money());
}

// A tax on its wages, rounded to cents once for the whole company.
Money tax(Money wages, double rate)
{
    // The rate is applied in double to the company-wide wages and rounded to cents once. For
    // example, 1000.00 at 0.062 gives 62.00.
    return RoundMoney(toMoney(wages.toDouble() * rate));
}

// A zero amount leaves its cell blank.
std::optional<Money> cell(Money amount)
{
    return amount.isZero() ? std::nullopt : std::optional<Money>(amount);
}

} // namespace

PeriodEndResult generatePayrollTaxes(const CompanyData& company, RunState& run)
{
    const CompanySetup& setup = company.Setup;
    const auto& accounts = setup.PayrollAccounts;
    const auto& rates = setup.PayrollRates;
    // Positions 1 to 11 are checked by their Pa numbers, and deduction 3 is skipped when
    // PayrollOnly is 1.
    for (int p = 1; p <= 11; ++p) {
        if (p == PaDeduction3Payable && setup.PayrollOnly == 1)
            continue;
        if (FindAccount(company, accounts[p]) == 0)
            return refusal(QStringLiteral("Required Accounts contains missing or invalid account numbers."));
    }

    // Taxable wages: only the part of each employee's wages under the limit.
    enum { Futa, Suta, SocialSecurity, Medicare };
    // The limits follow the Futa, Suta, SocialSecurity, Medicare order that indexes wages.
    const std::array<double, 4> limits { rates[RateFederalUnemploymentLimit], rates[RateStateUnemploymentLimit],
        rates[RateSocialSecurityLimit], rates[RateMedicareLimit] };
    std::array<Money, 4> wages {};
    // Every employee's transactions are keyed once, not sought again for each employee.
    const PayrollTransactionIndex transactions(company);
    for (int e = 1; e <= company.EmployeeCount(); ++e) {
        CalcPayrollTotals(company, run, e, true, transactions);
        const Money current = run.PayrollTotals[PayGross].Month;
        const Money year = run.PayrollTotals[PayGross].Year;
        // prior is the year-to-date gross before the current pay.
        const Money prior = year - current;
        for (int t = Futa; t <= Medicare; ++t) {
            const Money limit = toMoney(limits[t]);
            // Only wages below the limit are taxed. With a limit of 7000, prior of 6500 and
            // current of 1000, the year reaches 7500, so 500 is taxable. With prior at 7200
            // nothing is taxable. With prior at 2000 the whole 1000 is taxable.
            if (prior >= limit)
                continue;
            wages[t] += year >= limit ? limit - prior : current;
        }
    }
    const Money futa = tax(wages[Futa], rates[RateFederalUnemployment]);
    const Money suta = tax(wages[Suta], rates[RateStateUnemployment]);

    auto row = [&](int account, std::optional<Money> debit, std::optional<Money> credit) {
        return PostingRow { accounts[account], accountTitle(company, accounts[account]), debit, credit };
    };
    QList<PostingRow> credits;
    Money socialAndMedicare;
    // Separate accounts are rounded separately and get two rows. A shared account combines both
    // taxes in double and rounds once into one row, which can differ by a cent from the sum of two
    // rounded figures.
    if (trimBlanks(accounts[PaSocialSecurityPayable]) != trimBlanks(accounts[PaMedicarePayable])) {
        const Money social = tax(wages[SocialSecurity], rates[RateSocialSecurity]);
        const Money medicare = tax(wages[Medicare], rates[RateMedicare]);
        credits.append(row(PaSocialSecurityPayable, std::nullopt, cell(social)));
        credits.append(row(PaMedicarePayable, std::nullopt, cell(medicare)));
        socialAndMedicare = social + medicare;
    } else {
        socialAndMedicare = RoundMoney(toMoney(wages[SocialSecurity].toDouble() * rates[RateSocialSecurity]
            + wages[Medicare].toDouble() * rates[RateMedicare]));
        credits.append(row(PaSocialSecurityPayable, std::nullopt, cell(socialAndMedicare)));
    }
    // The unemployment rows appear only when their tax is not zero. The social security and
    // Medicare rows always appear, with a blank cell for zero.
    if (!suta.isZero())
        credits.append(row(PaStateUnemploymentPayable, std::nullopt, suta));
    if (!futa.isZero())
        credits.append(row(PaFederalUnemploymentPayable, std::nullopt, futa));

    PeriodEndResult result;
    result.ShowSummary = true;
    PostingSummary& summary = result.Summary;
    summary.Date = currentPayDate(company);
    summary.Reference = PayrollTaxReference;
    summary.Caption = PayrollTaxCaption;
    // The expense debit is the sum of every credit, so the entry balances. It is listed first.
    summary.Rows.append(row(PaPayrollTaxExpense, cell(socialAndMedicare + suta + futa), std::nullopt));
    summary.Rows.append(credits);
    return result;
}

} // namespace corvana
