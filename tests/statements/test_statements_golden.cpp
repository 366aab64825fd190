// Every statement and analysis of the fixture companies against its expected
// text: title, headings, date line, every cell with its blanks, drill tags
// and frozen rows.
#include "tests/statements/StatementsFixture.h"

using namespace corvana;
using namespace corvana::testing;

namespace
{

// One golden case: the name of its expected-text file, the factory that makes its books, and the
// report code it requests.
struct Case {
    const char* name; // golden/<name>.txt
    std::unique_ptr<StatementBooks> (*company)();
    int code;
};

// The service company under StandardFiscal, so its codes 42 and 43 can be compared with the
// default system's text.
std::unique_ptr<StatementBooks> serviceFiscal()
{
    auto b = serviceCompany();
    b->c.Setup.AccountingSystemCode = StandardFiscal;
    return b;
}

std::unique_ptr<StatementBooks> corporationFiscal()
{
    auto b = merchandisingCorporation();
    b->c.Setup.AccountingSystemCode = VoucherFiscal;
    return b;
}

// The partnership under StandardMonthYear with DepartmentCount set to 2, used only for the code 41
// gross-profit case.
std::unique_ptr<StatementBooks> partnershipMonthYear()
{
    auto b = partnershipWithBudgets();
    b->c.Setup.AccountingSystemCode = StandardMonthYear;
    b->c.Setup.DepartmentCount = 2;
    return b;
}

// Each name is both the golden file name and the gtest parameter name, so it must stay unique and
// made only of letters, digits and underscores.
const Case cases[] = {
    { "service_42_income_statement", serviceCompany, 42 },
    { "service_43_balance_sheet", serviceCompany, 43 },
    { "service_44_owners_equity", serviceCompany, 44 },
    { "service_52_income_horizontal", serviceCompany, 52 },
    { "service_53_income_vertical", serviceCompany, 53 },
    { "service_54_balance_horizontal", serviceCompany, 54 },
    { "service_55_balance_vertical", serviceCompany, 55 },
    { "service_56_ratio_analysis", serviceCompany, 56 },
    { "service_57_cash_flows", serviceCompany, 57 },
    { "service_fiscal_42_income_statement", serviceFiscal, 42 },
    { "service_fiscal_43_balance_sheet", serviceFiscal, 43 },
    { "corporation_41_gross_profit", merchandisingCorporation, 41 },
    { "corporation_42_income_statement", merchandisingCorporation, 42 },
    { "corporation_43_balance_sheet", merchandisingCorporation, 43 },
    { "corporation_44_retained_earnings", merchandisingCorporation, 44 },
    { "corporation_53_income_vertical", merchandisingCorporation, 53 },
    { "corporation_56_ratio_analysis", merchandisingCorporation, 56 },
    { "corporation_57_cash_flows", merchandisingCorporation, 57 },
    { "corporation_fiscal_41_gross_profit", corporationFiscal, 41 },
    { "corporation_fiscal_42_income_statement", corporationFiscal, 42 },
    { "partnership_42_income_statement", partnershipWithBudgets, 42 },
    { "partnership_44_budget_report", partnershipWithBudgets, 44 },
    { "partnership_45_budget_report", partnershipWithBudgets, 45 },
    { "partnership_41_gross_profit_cost_account", partnershipMonthYear, 41 },
};

class StatementGolden : public ::testing::TestWithParam<Case>
{
};

TEST_P(StatementGolden, MatchesExpectedText)
{
    const Case& c = GetParam();
    auto books = c.company();
    ReportHarness h(*books->state);
    addStatementBuilders(h.registry);
    // The same shares and price as build() in the rule tests, so the ratio analyses match their
    // golden text. Codes above 50 are requested as family 5.
    h.context.options.frmRatio.txtShares = u"1000"_s;
    h.context.options.frmRatio.txtPrice = u"30"_s;
    books->state->run.ReportFamily = c.code > 50 ? 5 : 4;
    const auto result = h.request(c.code);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->end, ReportEnd::Shown);
    EXPECT_TRUE(result->message.isEmpty()) << qPrintable(result->message);
    // The whole text of the built report is compared with the file named after the case; an empty
    // result means they agree.
    const QString mismatch = goldenMismatch(
        QStringLiteral(CORVANA_STATEMENTS_GOLDEN "/") + QString::fromLatin1(c.name) + u".txt"_s, h.context.toText());
    EXPECT_TRUE(mismatch.isEmpty()) << qPrintable(mismatch);
}

// Uses each case's name for its test instead of a numeric index, so a failure names its golden
// file.
INSTANTIATE_TEST_SUITE_P(Statements, StatementGolden, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
