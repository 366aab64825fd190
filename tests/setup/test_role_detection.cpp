// The required-account detection over small charts: the search table in its
// order, the class test on the range's length, the title matches and the
// not-needed marks.
#include "data/AppState.h"
#include "data/Defaults.h"
#include "setup/RoleDetection.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;
using State = RoleSlot::State;

namespace
{

// Roles 1 to 12 are the required accounts; the payroll accounts follow them.
constexpr int payrollRole(PayrollAccount account)
{
    // Adds the PayrollAccount value to RaIncomeSummary3's index, so each payroll account's slot is
    // fixed by its enum value; the tests index roles through this and never by a raw number.
    return int(RaIncomeSummary3) + int(account);
}
// Breaks the build if either enum changes so that the last payroll account no longer lands on
// RoleCount, which would shift every payrollRole index used below.
static_assert(payrollRole(PaCityTaxPayable) == RoleCount);

// Builds a one-company chart for a test, runs detection once and reads the slots back; add() calls
// chain and end in detect().
struct Chart {
    CompanyData c;
    RoleAccounts roles;

    // Default class ranges are set first because detection tests each account number against its
    // class; departments default to one and payroll to off, which the simpler tests rely on for
    // their not-needed marks.
    Chart(int organization, int businessType, int departments = 1, int payroll = 0)
    {
        SetDefaultClassRanges(c);
        c.Setup.OrganizationCode = organization;
        c.Setup.BusinessTypeCode = businessType;
        c.Setup.DepartmentCount = departments;
        c.Setup.FeaturePayroll = payroll;
    }
    Chart& add(const QString& number, const QString& title)
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
        return *this;
    }
    // Captions are built from Setup at the moment of the call, so Setup edits such as
    // DeductionNames must be made before detect().
    void detect() { AutoDetectRequiredAccounts(c, buildRoleCaptions(c.Setup), roles); }
    // The account number found for a role, trimmed; "-" not needed, "?" not found, "" open.
    QString role(int r) const
    {
        const RoleSlot& s = roles[static_cast<size_t>(r)];
        switch (s.state) {
        case State::Account:
            return trimBlanks(s.account);
        case State::NotNeeded:
            return u"-"_s;
        case State::NotFound:
            return u"?"_s;
        case State::Open:
            break;
        }
        // Open slots, the ones detection left alone, read as the empty string.
        return QString();
    }
};

TEST(RoleDetection, ServiceProprietorship)
{
    Chart k(SoleProprietorship, Service);
    k.add(u"1110"_s, u"Cash"_s)
        .add(u"1120"_s, u"Cash in Bank"_s)
        .add(u"1999"_s, u"accounts receivable"_s)
        .add(u"2110"_s, u"Accounts Payable"_s)
        .add(u"3110"_s, u"J. Ray, Capital"_s)
        .add(u"3120"_s, u"J. Ray, Drawing"_s)
        .add(u"3130"_s, u"Income Summary"_s)
        .detect();
    EXPECT_EQ(k.role(RaCash), u"1110"_s); // the first match in chart order
    EXPECT_EQ(k.role(RaAccountsReceivable), u"1999"_s); // the upper bound belongs, case ignored
    EXPECT_EQ(k.role(RaAccountsPayable), u"2110"_s);
    EXPECT_EQ(k.role(RaCapital), u"3110"_s);
    EXPECT_EQ(k.role(RaDrawing), u"3120"_s);
    EXPECT_EQ(k.role(RaIncomeSummary), u"3130"_s);
    // With a service sole proprietorship, one department and payroll off, each of these slots
    // reads '-', not '?': the absent accounts are marked not needed rather than not found.
    for (int r : std::initializer_list<int> { RaMerchandiseInventory, RaMerchandiseInventory2, RaMerchandiseInventory3,
             RaStockDividends, RaIncomeSummary2, RaIncomeSummary3, payrollRole(PaFederalTaxPayable),
             payrollRole(PaPayrollTaxExpense), payrollRole(PaCityTaxPayable) }) {
        SCOPED_TRACE(r);
        EXPECT_EQ(k.role(r), u"-"_s) << r;
    }
    // The slot keeps the number as the chart stores it.
    EXPECT_EQ(k.roles[RaCash].account, u"1110  "_s);
}

TEST(RoleDetection, ClassTestOnTheRangeLength)
{
    Chart k(SoleProprietorship, Service);
    // Cash Reserve comes first in the chart yet 11100 wins, so 19990 fails the asset class's range
    // test while 11100 passes; both numbers are a digit longer than the default four-digit bounds.
    k.add(u"19990"_s, u"Cash Reserve"_s).add(u"11100"_s, u"Cash"_s).add(u"2100"_s, u"Cash Owed"_s).detect();
    EXPECT_EQ(k.role(RaCash), u"11100"_s);
    // A title outside its class does not count.
    EXPECT_EQ(k.role(RaAccountsPayable), u"?"_s);
}

TEST(RoleDetection, OrganisationMarks)
{
    Chart partnership(PartnershipEqual, Service);
    partnership.add(u"3100"_s, u"A. Capital"_s).detect();
    // For an equal partnership the capital, drawing and stock-dividend slots are all marked not
    // needed, even with an A. Capital account in the chart.
    for (int r : { RaCapital, RaDrawing, RaStockDividends }) {
        SCOPED_TRACE(r);
        EXPECT_EQ(partnership.role(r), u"-"_s) << r;
    }

    Chart corporation(Corporation, Service);
    corporation.add(u"3100"_s, u"Capital Stock"_s)
        .add(u"3200"_s, u"Retained Earnings"_s)
        .add(u"3300"_s, u"Cash Dividends"_s)
        .add(u"3400"_s, u"Stock Dividends"_s)
        .detect();
    // A corporation's capital slot takes Retained Earnings, not Capital Stock, and its drawing
    // slot takes Cash Dividends.
    EXPECT_EQ(corporation.role(RaCapital), u"3200"_s);
    EXPECT_EQ(corporation.role(RaDrawing), u"3300"_s);
    EXPECT_EQ(corporation.role(RaStockDividends), u"3400"_s);
    // For a corporation the drawing slot's caption is Cash Dividends, the title matched above.
    EXPECT_EQ(buildRoleCaptions(corporation.c.Setup)[RaDrawing], u"Cash Dividends"_s);
}

TEST(RoleDetection, Departments)
{
    Chart k(Corporation, Merchandising, 3);
    k.add(u"1300"_s, u"Merchandise Inventory-A"_s)
        .add(u"1310"_s, u"Merchandise Inventory-B"_s)
        .add(u"1320"_s, u"Merchandise Inventory-C"_s)
        .add(u"3500"_s, u"Income Summary-A"_s)
        .add(u"3510"_s, u"Income Summary-B"_s)
        .add(u"3520"_s, u"Income Summary-C"_s)
        .detect();
    // With three departments each suffixed account fills its own slot, in chart order A, B, C.
    EXPECT_EQ(k.role(RaMerchandiseInventory), u"1300"_s);
    EXPECT_EQ(k.role(RaMerchandiseInventory2), u"1310"_s);
    EXPECT_EQ(k.role(RaMerchandiseInventory3), u"1320"_s);
    EXPECT_EQ(k.role(RaIncomeSummary), u"3500"_s);
    EXPECT_EQ(k.role(RaIncomeSummary2), u"3510"_s);
    EXPECT_EQ(k.role(RaIncomeSummary3), u"3520"_s);

    Chart two(Corporation, MerchandisingWithCostAccount, 2);
    two.add(u"1300"_s, u"Merchandise Inventory"_s).add(u"3500"_s, u"Income Summary"_s).detect();
    // With two departments the second slots are needed but the chart holds no second account, so
    // they read '?'; the third slots lie beyond the department count and read '-'.
    EXPECT_EQ(two.role(RaMerchandiseInventory2), u"?"_s);
    EXPECT_EQ(two.role(RaIncomeSummary2), u"?"_s);
    EXPECT_EQ(two.role(RaMerchandiseInventory3), u"-"_s);
    EXPECT_EQ(two.role(RaIncomeSummary3), u"-"_s);

    Chart one(Corporation, Merchandising, 1);
    one.add(u"1300"_s, u"Merchandise Inventory"_s).detect();
    // One department marks every second and third slot not needed.
    for (int r : { RaMerchandiseInventory2, RaMerchandiseInventory3, RaIncomeSummary2, RaIncomeSummary3 }) {
        SCOPED_TRACE(r);
        EXPECT_EQ(one.role(r), u"-"_s) << r;
    }
}

TEST(RoleDetection, PayrollRoles)
{
    Chart k(SoleProprietorship, Service, 1, 1);
    // Entries 1 and 2 name deductions and entry 3 is empty, which is what marks deduction 3's slot
    // '-' below.
    k.c.Setup.DeductionNames = { QString(), u"Union Dues"_s, u"Savings"_s, QString() };
    k.add(u"2100"_s, u"Employee Income Tax Pay."_s)
        .add(u"2110"_s, u"Employee State Inc. Tax"_s)
        .add(u"2120"_s, u"FICA Tax Payable"_s)
        .add(u"2130"_s, u"Unionized Fund"_s)
        .add(u"2140"_s, u"Union Dues Payable"_s)
        .add(u"2150"_s, u"Savings Bonds Payable"_s)
        .add(u"2160"_s, u"Unemploy. Tax Pay.-State"_s)
        .add(u"2170"_s, u"Unemploy. Tax Pay.-Fed."_s)
        .add(u"2180"_s, u"Salaries Payable"_s)
        .add(u"2190"_s, u"City Income Tax Payable"_s)
        .add(u"6100"_s, u"Payroll Taxes Expense"_s)
        .detect();
    EXPECT_EQ(k.role(payrollRole(PaFederalTaxPayable)), u"2100"_s); // the second search, Emp Inc Pay
    EXPECT_EQ(k.role(payrollRole(PaStateTaxPayable)), u"2110"_s);
    EXPECT_EQ(k.role(payrollRole(PaSocialSecurityPayable)), u"2120"_s); // FICA
    EXPECT_EQ(k.role(payrollRole(PaMedicarePayable)), u"2120"_s); // no Medicare account: social security's
    // 2130 Unionized Fund comes earlier but has no blank after Union, so 2140 is the one chosen.
    EXPECT_EQ(k.role(payrollRole(PaDeduction1Payable)), u"2140"_s); // "Union " with its blank
    EXPECT_EQ(k.role(payrollRole(PaDeduction2Payable)), u"2150"_s);
    EXPECT_EQ(k.role(payrollRole(PaDeduction3Payable)), u"-"_s);
    EXPECT_EQ(k.role(payrollRole(PaPayrollTaxExpense)), u"6100"_s);
    EXPECT_EQ(k.role(payrollRole(PaStateUnemploymentPayable)), u"2160"_s);
    EXPECT_EQ(k.role(payrollRole(PaFederalUnemploymentPayable)), u"2170"_s);
    EXPECT_EQ(k.role(payrollRole(PaSalariesPayable)), u"2180"_s);
    EXPECT_EQ(k.role(payrollRole(PaCityTaxPayable)), u"2190"_s);
    // A deduction's caption is its name followed by Payable.
    EXPECT_EQ(buildRoleCaptions(k.c.Setup)[payrollRole(PaDeduction1Payable)], u"Union Dues Payable"_s);

    Chart none(SoleProprietorship, Service, 1, 1);
    none.add(u"1100"_s, u"Cash"_s).detect();
    // Without a social-security account the Medicare slot has nothing to fall back on and also
    // reads '?'.
    EXPECT_EQ(none.role(payrollRole(PaSocialSecurityPayable)), u"?"_s);
    EXPECT_EQ(none.role(payrollRole(PaMedicarePayable)), u"?"_s);
}

TEST(RoleDetection, DeductionKeyword)
{
    // The keyword is the name's first word, keeping its trailing blank when more words follow; a
    // single word comes back whole, a leading blank is dropped and an empty name gives an empty
    // keyword.
    EXPECT_EQ(deductionKeyword(u"Union Dues"_s), u"Union "_s);
    EXPECT_EQ(deductionKeyword(u"Savings"_s), u"Savings"_s);
    EXPECT_EQ(deductionKeyword(u" Bonds"_s), u"Bonds"_s);
    EXPECT_EQ(deductionKeyword(QString()), QString());
}

TEST(RoleDetection, AnEmptyChartLeavesTheSlots)
{
    Chart k(SoleProprietorship, Service);
    // A slot set before detection survives a chart with no accounts, and an untouched slot stays
    // Open ('') instead of becoming '?'.
    k.roles[RaCash] = { State::Account, u"1100  "_s };
    k.detect();
    EXPECT_EQ(k.role(RaCash), u"1100"_s);
    EXPECT_EQ(k.role(RaAccountsReceivable), QString());
}

} // namespace
