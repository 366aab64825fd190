// The current payroll entry and the employer's payroll taxes: which pay is
// current, the merging of lines by account, the payable positions, the
// wage-base limits and the rounding once per tax.
#include "PeriodEndFixture.h"

#include "shell/periodend/PayrollEntries.h"
#include "shell/periodend/PayrollTaxes.h"

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

namespace
{

// Amounts of one payroll transaction, in the order addPay copies them. Every field but gross
// defaults to "0", so {"900", "90"} is gross 900 with federal tax 90.
struct Pay {
    const char* gross;
    const char* federal = "0";
    const char* state = "0";
    const char* social = "0";
    const char* medicare = "0";
    const char* city = "0";
    const char* deduction1 = "0";
    const char* deduction2 = "0";
    const char* deduction3 = "0";
    const char* employeeSuta = "0";
};

// Payroll is switched on, each payable role has its own chart account, and the employer tax rates
// come with their wage-base limits.
struct PeriodEndPayroll : CompanyFixture {
    void SetUp() override
    {
        c.RunDate = u"12/31/08"_s;
        c.Setup.FeaturePayroll = 1;
        const QList<std::pair<int, QString>> payables {
            { PaFederalTaxPayable, u"2110"_s },
            { PaStateTaxPayable, u"2120"_s },
            { PaSocialSecurityPayable, u"2130"_s },
            { PaMedicarePayable, u"2140"_s },
            { PaCityTaxPayable, u"2150"_s },
            { PaDeduction1Payable, u"2160"_s },
            { PaDeduction2Payable, u"2170"_s },
            { PaDeduction3Payable, u"2180"_s },
            { PaStateUnemploymentPayable, u"2190"_s },
            { PaFederalUnemploymentPayable, u"2195"_s },
            { PaSalariesPayable, u"2200"_s },
            { PaPayrollTaxExpense, u"6110"_s },
        };
        for (const auto& [which, number] : payables)
            c.Setup.PayrollAccounts[which] = number;
        addAccount(u"2110"_s, u"Employee Inc. Tax Pay."_s);
        addAccount(u"2120"_s, u"State Inc. Tax Payable"_s);
        addAccount(u"2130"_s, u"Soc. Sec. Tax Payable"_s);
        addAccount(u"2140"_s, u"Medicare Tax Payable"_s);
        addAccount(u"2150"_s, u"City Inc. Tax Payable"_s);
        addAccount(u"2160"_s, u"Health Ins. Premiums Pay."_s);
        addAccount(u"2170"_s, u"Union Dues Payable"_s);
        addAccount(u"2180"_s, u"Savings Bonds Payable"_s);
        addAccount(u"2190"_s, u"Unemploy. Tax Pay.--State"_s);
        addAccount(u"2195"_s, u"Unemploy. Tax Pay.--Fed."_s);
        addAccount(u"2200"_s, u"Salaries Payable"_s);
        addAccount(u"6110"_s, u"Payroll Taxes Expense"_s);
        addAccount(u"6120"_s, u"Salary Expense--Office"_s);
        addAccount(u"6130"_s, u"Salary Expense--Sales"_s);
        // Rates are fractions (0.062 is 6.2%). The Medicare limit 999999 lies above any pay used
        // here.
        auto& r = c.Setup.PayrollRates;
        r[RateSocialSecurity] = 0.062;
        r[RateSocialSecurityLimit] = 102000;
        r[RateMedicare] = 0.0145;
        r[RateMedicareLimit] = 999999;
        r[RateStateUnemployment] = 0.054;
        r[RateStateUnemploymentLimit] = 7000;
        r[RateFederalUnemployment] = 0.008;
        r[RateFederalUnemploymentLimit] = 7000;
    }
    void addEmployee(const QString& number, const QString& name, const QString& account)
    {
        Employee& e = *c.Employees.append();
        e.Number = number;
        e.Name = name;
        e.AccountNumber = account;
    }
    // Appends one transaction. The employee number is given without leading zeros ("1") yet
    // reaches employee "001", so pays are not matched by plain text equality.
    void addPay(const QString& employee, const QString& date, const Pay& p)
    {
        PayrollTransaction& t = *c.PayrollTransactions.append();
        t.EmployeeNumber = employee;
        t.Date = date;
        t.GrossPay = money(p.gross);
        t.FederalTax = money(p.federal);
        t.StateTax = money(p.state);
        t.SocialSecurityTax = money(p.social);
        t.MedicareTax = money(p.medicare);
        t.CityTax = money(p.city);
        t.Deduction1 = money(p.deduction1);
        t.Deduction2 = money(p.deduction2);
        t.Deduction3 = money(p.deduction3);
        t.EmployeeSutaTax = money(p.employeeSuta);
    }
    // Three employees, two sharing the office salary account; Clark is not
    // paid on the current date, Baker twice.
    void usualPayroll()
    {
        // Adams and Baker share the office salary account 6120.
        addEmployee(u"001"_s, u"Adams, Ann"_s, u"6120"_s);
        addEmployee(u"002"_s, u"Baker, Bob"_s, u"6120"_s);
        addEmployee(u"003"_s, u"Clark, Cy"_s, u"6130"_s);
        // Clark's pay on 01/15/08 is older than the latest pay date, 01/31/08, so it stays out of
        // the current payroll.
        addPay(u"3"_s, u"01/15/08"_s, { "900", "90" });
        addPay(u"1"_s, u"01/31/08"_s, { "1000", "100", "20", "62", "14.5", "0", "10", "0", "0", "3" });
        addPay(u"2"_s, u"01/31/08"_s, { "2000", "200", "40", "124", "29", "0", "20", "0", "0", "6" });
        addPay(u"2"_s, u"01/31/08"_s, { "100", "10", "2", "6.2", "1.45", "0", "0", "0", "0", "0.3" });
    }
};

} // namespace

// Office salaries 1000 + 2000 + 100 = 3100 form one debit. Each payable sums the three current
// pays, and the employees' 9.3 of unemployment tax goes to the state unemployment payable. Net pay
// is 3100 less 648.45 withheld, 2451.55. The entry is dated by the latest pay, not the run date.
TEST_F(PeriodEndPayroll, CurrentPayrollEntry)
{
    usualPayroll();
    EXPECT_EQ(payrollEntryQuestion(c, run), u"Generate the journal entry to record the current payroll?"_s);
    const PeriodEndResult result = generatePayrollEntry(c, run);
    ASSERT_TRUE(result.ShowSummary);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_EQ(result.Summary.Caption, u"Current Payroll Journal Entries"_s);
    EXPECT_EQ(result.Summary.Date, u"01/31/08"_s);
    EXPECT_EQ(result.Summary.Reference, u"Payroll"_s);
    // City tax and deductions 2 and 3 are zero: no lines.
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"6120"_s, title25(u"Salary Expense--Office"_s), "3100"),
        creditRow(u"2110"_s, credit25(u"Employee Inc. Tax Pay."_s), "310"),
        creditRow(u"2120"_s, credit25(u"State Inc. Tax Payable"_s), "62"),
        creditRow(u"2130"_s, credit25(u"Soc. Sec. Tax Payable"_s), "192.2"),
        creditRow(u"2140"_s, credit25(u"Medicare Tax Payable"_s), "44.95"),
        creditRow(u"2160"_s, credit25(u"Health Ins. Premiums Pay."_s), "30"),
        creditRow(u"2190"_s, credit25(u"Unemploy. Tax Pay.--State"_s), "9.3"),
        creditRow(u"2200"_s, credit25(u"Salaries Payable"_s), "2451.55"));

    EXPECT_EQ(post(result.Summary).EntriesStored, 1);
    EXPECT_EQ(balance(u"2200"_s), money("-2451.55"));
    EXPECT_EQ(payrollEntryQuestion(c, run),
        u"Journal entry to record the current payroll has already been generated.  Do again?"_s);
}

// With EmployeeSutaAccount set, the employees' 9.3 moves from 2190 to 2170. Transaction 2 is
// Adams' pay: the city tax of 7 appears, and deduction 1 falls by 7 to 23 (3 + 20), so net pay
// stays 2451.55.
TEST_F(PeriodEndPayroll, EmployeeSutaAccountAndCityTax)
{
    usualPayroll();
    c.Setup.EmployeeSutaAccount = u"2170"_s;
    c.PayrollTransactions[2].CityTax = money("7");
    c.PayrollTransactions[2].Deduction1 = money("3");
    const PeriodEndResult result = generatePayrollEntry(c, run);
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"6120"_s, title25(u"Salary Expense--Office"_s), "3100"),
        creditRow(u"2110"_s, credit25(u"Employee Inc. Tax Pay."_s), "310"),
        creditRow(u"2120"_s, credit25(u"State Inc. Tax Payable"_s), "62"),
        creditRow(u"2130"_s, credit25(u"Soc. Sec. Tax Payable"_s), "192.2"),
        creditRow(u"2140"_s, credit25(u"Medicare Tax Payable"_s), "44.95"),
        creditRow(u"2150"_s, credit25(u"City Inc. Tax Payable"_s), "7"),
        creditRow(u"2160"_s, credit25(u"Health Ins. Premiums Pay."_s), "23"),
        creditRow(u"2170"_s, credit25(u"Union Dues Payable"_s), "9.3"),
        creditRow(u"2200"_s, credit25(u"Salaries Payable"_s), "2451.55"));
}

TEST_F(PeriodEndPayroll, GrossPayInTenthsOfACentPostsExactly)
{
    // Overtime at a rate with more than two decimals leaves gross pay in
    // ten-thousandths. Rounded line by line the entry would be a cent out
    // (500.01 + 500.01 against 1000.01) and nothing could be posted.
    addEmployee(u"001"_s, u"Adams, Ann"_s, u"6120"_s);
    addEmployee(u"002"_s, u"Baker, Bob"_s, u"6130"_s);
    addPay(u"1"_s, u"02/28/08"_s, { "500.005" });
    addPay(u"2"_s, u"02/28/08"_s, { "500.005" });
    const PeriodEndResult result = generatePayrollEntry(c, run);
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"6120"_s, title25(u"Salary Expense--Office"_s), "500.005"),
        debitRow(u"6130"_s, title25(u"Salary Expense--Sales"_s), "500.005"),
        creditRow(u"2200"_s, credit25(u"Salaries Payable"_s), "1000.01"));
    // The two debits sum to exactly 1000.01, so the entry balances and posts as one.
    const PostOutcome outcome = post(result.Summary);
    EXPECT_EQ(outcome.EntriesStored, 1);
    EXPECT_EQ(outcome.LinesLeftOver, 0);
    EXPECT_EQ(balance(u"6120"_s), money("500.005"));
    EXPECT_EQ(balance(u"2200"_s), money("-1000.01"));
}

// Adams' salary account is also the deduction 1 payable, so the 10 debit and 10 credit merge into
// one credit row of 0, placed first because Adams comes first. Baker nets 500 - 50 = 450.
TEST_F(PeriodEndPayroll, PayableThatIsAlsoASalaryAccountMerges)
{
    addEmployee(u"001"_s, u"Adams, Ann"_s, u"2160"_s);
    addEmployee(u"002"_s, u"Baker, Bob"_s, u"6120"_s);
    addPay(u"1"_s, u"02/28/08"_s, { "10", "0", "0", "0", "0", "0", "10" });
    addPay(u"2"_s, u"02/28/08"_s, { "500", "50" });
    const PeriodEndResult result = generatePayrollEntry(c, run);
    EXPECT_ROWS(result.Summary.Rows, creditRow(u"2160"_s, credit25(u"Health Ins. Premiums Pay."_s), "0"),
        debitRow(u"6120"_s, title25(u"Salary Expense--Office"_s), "500"),
        creditRow(u"2110"_s, credit25(u"Employee Inc. Tax Pay."_s), "50"),
        creditRow(u"2200"_s, credit25(u"Salaries Payable"_s), "450"));
}

TEST_F(PeriodEndPayroll, SixteenAccountsFitTheSeventeenthIsRefused)
{
    // 10 payables in use + 6 salary accounts = 16.
    for (int e = 1; e <= 7; ++e) {
        const QString account = QString::number(6200 + e);
        addAccount(account, u"Salaries %1"_s.arg(e));
        addEmployee(QString::number(e), u"Employee %1"_s.arg(e), account);
        // The seventh employee is paid 0 at first, so that salary account adds no row.
        addPay(QString::number(e), u"03/31/08"_s,
            e == 7 ? Pay { "0" } : Pay { "100", "10", "2", "6.2", "1.45", "1", "1", "1", "1", "0.5" });
    }
    PeriodEndResult result = generatePayrollEntry(c, run);
    EXPECT_EQ(result.Summary.Rows.size(), 16);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_EQ(post(result.Summary).EntriesStored, 1);

    // A seventh salary account leaves no slot for salaries payable.
    c.PayrollTransactions[7].GrossPay = money("100");
    c.PayrollTransactions[7].FederalTax = money("100");
    result = generatePayrollEntry(c, run);
    EXPECT_FALSE(result.ShowSummary);
    EXPECT_EQ(result.Message,
        u"The entry needs more than 16 accounts: account 2200 for the net pay does not fit.  "
        "No payroll entry was generated."_s);
    EXPECT_EQ(result.Icon, MsgIcon::Warning);
}

TEST_F(PeriodEndPayroll, AmountsWithoutAnAccountAreRefused)
{
    struct Case {
        const char* name;
        std::function<void()> change;
        QString message;
    };
    // Each lambda changes the fixture's c by reference after the company has been rebuilt.
    const QList<Case> cases {
        { "employee without an account", [&] { c.Employees[1].AccountNumber = u""_s; },
            u"The gross pay of employee 001 Adams, Ann has no account number.  No payroll entry was generated."_s },
        { "employee account not in the chart",
            [&] {
                // Clark's pay is not current, so only Baker's account is reported.
                c.Employees[3].AccountNumber = u"6999"_s;
                c.Employees[2].AccountNumber = u"6999"_s;
            },
            u"Account 6999 for the gross pay of employee 002 Baker, Bob is not in the chart of accounts.  No payroll "
            "entry was generated."_s },
        { "city tax without a city account",
            [&] {
                // A blank city account matters only once a current pay carries city tax.
                c.Setup.PayrollAccounts[PaCityTaxPayable] = u""_s;
                c.PayrollTransactions[2].CityTax = money("5");
            },
            u"The city tax has no account number.  No payroll entry was generated."_s },
        { "employees' unemployment tax account not in the chart", [&] { c.Setup.EmployeeSutaAccount = u"2999"_s; },
            u"Account 2999 for the state unemployment tax is not in the chart of accounts.  No payroll entry was "
            "generated."_s },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Rebuilding the company keeps each case's change from reaching the next.
        c = CompanyData();
        SetUp();
        usualPayroll();
        k.change();
        const PeriodEndResult result = generatePayrollEntry(c, run);
        EXPECT_FALSE(result.ShowSummary);
        EXPECT_EQ(result.Message, k.message);
    }
}

TEST_F(PeriodEndPayroll, PayrollAccountsAreCheckedFirst)
{
    const QString entryMessage = u"Required Accounts window contains missing or invalid account numbers."_s;
    const QString taxMessage = u"Required Accounts contains missing or invalid account numbers."_s;
    usualPayroll();

    // A blank city account stops neither; the taxes never look at it.
    c.Setup.PayrollAccounts[PaCityTaxPayable] = u""_s;
    EXPECT_TRUE(generatePayrollEntry(c, run).ShowSummary);
    c.Setup.PayrollAccounts[PaCityTaxPayable] = u"2999"_s;
    // A city account not in the chart refuses the entry, but the taxes never look at it.
    EXPECT_EQ(generatePayrollEntry(c, run).Message, entryMessage);
    EXPECT_TRUE(generatePayrollTaxes(c, run).ShowSummary);
    c.Setup.PayrollAccounts[PaCityTaxPayable] = u"2150"_s;

    // Deduction 3 only matters outside payroll-only problems.
    c.Setup.PayrollAccounts[PaDeduction3Payable] = u""_s;
    EXPECT_EQ(generatePayrollEntry(c, run).Message, entryMessage);
    EXPECT_EQ(generatePayrollTaxes(c, run).Message, taxMessage);
    // With PayrollOnly set, the blank deduction 3 account no longer refuses either run.
    c.Setup.PayrollOnly = 1;
    EXPECT_TRUE(generatePayrollEntry(c, run).ShowSummary);
    EXPECT_TRUE(generatePayrollTaxes(c, run).ShowSummary);

    // An unknown federal unemployment account refuses both runs even with PayrollOnly, with each
    // run's own wording.
    c.Setup.PayrollAccounts[PaFederalUnemploymentPayable] = u"2999"_s;
    const PeriodEndResult refused = generatePayrollEntry(c, run);
    EXPECT_FALSE(refused.ShowSummary);
    EXPECT_EQ(refused.Message, entryMessage);
    EXPECT_EQ(refused.Icon, MsgIcon::Warning);
    EXPECT_EQ(generatePayrollTaxes(c, run).Message, taxMessage);
}

// The only pay belongs to employee "9", who is not on file. No rows are made, yet the summary
// shows under the general caption with a plain message and no icon.
TEST_F(PeriodEndPayroll, NoPayOnTheCurrentDate)
{
    addEmployee(u"001"_s, u"Adams, Ann"_s, u"6120"_s);
    addPay(u"9"_s, u"04/30/08"_s, { "100", "10" }); // an employee no longer on file
    const PeriodEndResult result = generatePayrollEntry(c, run);
    EXPECT_TRUE(result.ShowSummary);
    EXPECT_TRUE(result.Summary.Rows.isEmpty());
    EXPECT_EQ(result.Summary.Caption, u"Posting Summary"_s);
    EXPECT_EQ(result.Message, u"No payroll entries found!"_s);
    EXPECT_EQ(result.Icon, MsgIcon::None);
    // Without payroll transactions the run date is the entry's date.
    c.PayrollTransactions.setCount(0);
    EXPECT_EQ(currentPayDate(c), u"12/31/08"_s);
}

TEST_F(PeriodEndPayroll, EmployerTaxesWithTheWageBaseLimits)
{
    // Federal and state limit 7000: prior 6500 + 1000 adds 500; prior exactly
    // 7000 adds nothing; prior 2000 adds the whole 1000; a year reaching
    // the limit exactly adds limit - prior, which is the current pay.
    addEmployee(u"001"_s, u"Adams"_s, u"6120"_s);
    addEmployee(u"002"_s, u"Baker"_s, u"6120"_s);
    addEmployee(u"003"_s, u"Clark"_s, u"6120"_s);
    addEmployee(u"004"_s, u"Dunn"_s, u"6120"_s);
    addPay(u"1"_s, u"05/15/08"_s, { "6500" });
    addPay(u"2"_s, u"05/15/08"_s, { "7000" });
    addPay(u"3"_s, u"05/15/08"_s, { "2000" });
    addPay(u"4"_s, u"05/15/08"_s, { "6000" });
    for (const char* id : { "1", "2", "3", "4" })
        addPay(QString::fromLatin1(id), u"05/31/08"_s, { "1000" });
    EXPECT_EQ(payrollTaxQuestion(c, run), u"Generate the journal entry to record the employer's payroll taxes?"_s);
    const PeriodEndResult result = generatePayrollTaxes(c, run);
    ASSERT_TRUE(result.ShowSummary);
    EXPECT_EQ(result.Summary.Caption, u"Payroll Taxes Journal Entries"_s);
    EXPECT_EQ(result.Summary.Date, u"05/31/08"_s);
    EXPECT_EQ(result.Summary.Reference, u"Pay. Tax"_s);
    // Unemployment wages 500 + 0 + 1000 + 1000 = 2500: state 135.00, federal 20.00;
    // social security 4000 x 0.062 = 248.00, Medicare 4000 x 0.0145 = 58.00.
    EXPECT_ROWS(result.Summary.Rows, debitRow(u"6110"_s, title25(u"Payroll Taxes Expense"_s), "461"),
        creditRow(u"2130"_s, title25(u"Soc. Sec. Tax Payable"_s), "248"),
        creditRow(u"2140"_s, title25(u"Medicare Tax Payable"_s), "58"),
        creditRow(u"2190"_s, title25(u"Unemploy. Tax Pay.--State"_s), "135"),
        creditRow(u"2195"_s, title25(u"Unemploy. Tax Pay.--Fed."_s), "20"));
    EXPECT_EQ(post(result.Summary).EntriesStored, 1);
    EXPECT_EQ(payrollTaxQuestion(c, run),
        u"Journal entry to record the employer's payroll taxes has already been "
        "generated.  Do again?"_s);
}

// 1234.56 at 6.25% is exactly 77.16 of social security; at 0.8% federal unemployment is 9.87648,
// shown as 9.88.
TEST_F(PeriodEndPayroll, EmployerTaxRowsByAccountsAndZeroTaxes)
{
    addEmployee(u"001"_s, u"Adams"_s, u"6120"_s);
    addPay(u"1"_s, u"06/30/08"_s, { "1234.56" });
    auto& rates = c.Setup.PayrollRates;
    rates[RateSocialSecurity] = 0.0625;
    rates[RateMedicare] = 0.0145;
    const PostingRow expense = debitRow(u"6110"_s, title25(u"Payroll Taxes Expense"_s), "0");
    auto expenseOf = [&](const char* amount) {
        PostingRow row = expense;
        row.Debit = money(amount);
        return row;
    };
    const PostingRow federal = creditRow(u"2195"_s, title25(u"Unemploy. Tax Pay.--Fed."_s), "9.88"); // 9.87648

    // Social security and Medicare in one account: one row with the rounded sum
    // (77.16 + 17.90112 = 95.06112, not 77.16 + 17.90).
    c.Setup.PayrollAccounts[PaMedicarePayable] = u"2130"_s;
    rates[RateStateUnemployment] = 0;
    // With the state rate 0 there is no state row; the expense is 95.06 + 9.88 = 104.94.
    EXPECT_ROWS(generatePayrollTaxes(c, run).Summary.Rows, expenseOf("104.94"),
        creditRow(u"2130"_s, title25(u"Soc. Sec. Tax Payable"_s), "95.06"), federal);

    rates[RateStateUnemployment] = 0.054; // 66.66624
    // 1234.56 x 0.054 = 66.66624 shows as 66.67; the expense becomes 104.94 + 66.67 = 171.61.
    EXPECT_ROWS(generatePayrollTaxes(c, run).Summary.Rows, expenseOf("171.61"),
        creditRow(u"2130"_s, title25(u"Soc. Sec. Tax Payable"_s), "95.06"),
        creditRow(u"2190"_s, title25(u"Unemploy. Tax Pay.--State"_s), "66.67"), federal);

    // Nobody paid within the limits: the expense and the social security and
    // Medicare rows stand with blank amounts.
    c.Setup.PayrollAccounts[PaMedicarePayable] = u"2140"_s;
    // With gross 0 both unemployment rows drop out entirely.
    c.PayrollTransactions[1].GrossPay = Money();
    PostingRow blankExpense = expense;
    blankExpense.Debit.reset();
    EXPECT_ROWS(generatePayrollTaxes(c, run).Summary.Rows, blankExpense,
        PostingRow { u"2130"_s, title25(u"Soc. Sec. Tax Payable"_s), std::nullopt, std::nullopt },
        PostingRow { u"2140"_s, title25(u"Medicare Tax Payable"_s), std::nullopt, std::nullopt });
}
