// The required-account detection over small charts: the search table in its
// order, the class test on the range's length, the title matches and the
// not-needed marks.
#include "data/AppState.h"
#include "data/Defaults.h"
#include "setup/RoleDetection.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;
using State = RoleSlot::State;

namespace
{

struct Chart {
    CompanyData c;
    RoleAccounts roles;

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
        return QString();
    }
};

TEST(RoleDetection, ServiceProprietorship)
{
    Chart k(SoleProprietorship, 1);
    k.add(u"1110"_s, u"Cash"_s)
        .add(u"1120"_s, u"Cash in Bank"_s)
        .add(u"1999"_s, u"accounts receivable"_s)
        .add(u"2110"_s, u"Accounts Payable"_s)
        .add(u"3110"_s, u"J. Ray, Capital"_s)
        .add(u"3120"_s, u"J. Ray, Drawing"_s)
        .add(u"3130"_s, u"Income Summary"_s)
        .detect();
    EXPECT_EQ(k.role(1), u"1110"_s); // the first match in chart order
    EXPECT_EQ(k.role(2), u"1999"_s); // the upper bound belongs, case ignored
    EXPECT_EQ(k.role(6), u"2110"_s);
    EXPECT_EQ(k.role(7), u"3110"_s);
    EXPECT_EQ(k.role(8), u"3120"_s);
    EXPECT_EQ(k.role(10), u"3130"_s);
    for (int r : { 3, 4, 5, 9, 11, 12, 13, 20, 24 })
        EXPECT_EQ(k.role(r), u"-"_s) << r;
    // The slot keeps the number as the chart stores it.
    EXPECT_EQ(k.roles[1].account, u"1110  "_s);
}

TEST(RoleDetection, ClassTestOnTheRangeLength)
{
    Chart k(SoleProprietorship, 1);
    k.add(u"19990"_s, u"Cash Reserve"_s).add(u"11100"_s, u"Cash"_s).add(u"2100"_s, u"Cash Owed"_s).detect();
    EXPECT_EQ(k.role(1), u"11100"_s);
    // A title outside its class does not count.
    EXPECT_EQ(k.role(6), u"?"_s);
}

TEST(RoleDetection, OrganisationMarks)
{
    Chart partnership(2, 1);
    partnership.add(u"3100"_s, u"A. Capital"_s).detect();
    for (int r : { 7, 8, 9 })
        EXPECT_EQ(partnership.role(r), u"-"_s) << r;

    Chart corporation(Corporation, 1);
    corporation.add(u"3100"_s, u"Capital Stock"_s)
        .add(u"3200"_s, u"Retained Earnings"_s)
        .add(u"3300"_s, u"Cash Dividends"_s)
        .add(u"3400"_s, u"Stock Dividends"_s)
        .detect();
    EXPECT_EQ(corporation.role(7), u"3200"_s);
    EXPECT_EQ(corporation.role(8), u"3300"_s);
    EXPECT_EQ(corporation.role(9), u"3400"_s);
    EXPECT_EQ(buildRoleCaptions(corporation.c.Setup)[8], u"Cash Dividends"_s);
}

TEST(RoleDetection, Departments)
{
    Chart k(Corporation, 2, 3);
    k.add(u"1300"_s, u"Merchandise Inventory-A"_s)
        .add(u"1310"_s, u"Merchandise Inventory-B"_s)
        .add(u"1320"_s, u"Merchandise Inventory-C"_s)
        .add(u"3500"_s, u"Income Summary-A"_s)
        .add(u"3510"_s, u"Income Summary-B"_s)
        .add(u"3520"_s, u"Income Summary-C"_s)
        .detect();
    EXPECT_EQ(k.role(3), u"1300"_s);
    EXPECT_EQ(k.role(4), u"1310"_s);
    EXPECT_EQ(k.role(5), u"1320"_s);
    EXPECT_EQ(k.role(10), u"3500"_s);
    EXPECT_EQ(k.role(11), u"3510"_s);
    EXPECT_EQ(k.role(12), u"3520"_s);

    Chart two(Corporation, 3, 2);
    two.add(u"1300"_s, u"Merchandise Inventory"_s).add(u"3500"_s, u"Income Summary"_s).detect();
    EXPECT_EQ(two.role(4), u"?"_s);
    EXPECT_EQ(two.role(11), u"?"_s);
    EXPECT_EQ(two.role(5), u"-"_s);
    EXPECT_EQ(two.role(12), u"-"_s);

    Chart one(Corporation, 2, 1);
    one.add(u"1300"_s, u"Merchandise Inventory"_s).detect();
    for (int r : { 4, 5, 11, 12 })
        EXPECT_EQ(one.role(r), u"-"_s) << r;
}

TEST(RoleDetection, PayrollRoles)
{
    Chart k(SoleProprietorship, 1, 1, 1);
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
    EXPECT_EQ(k.role(13), u"2100"_s); // the second search, Emp Inc Pay
    EXPECT_EQ(k.role(14), u"2110"_s);
    EXPECT_EQ(k.role(15), u"2120"_s); // FICA
    EXPECT_EQ(k.role(16), u"2120"_s); // no Medicare account: social security's
    EXPECT_EQ(k.role(17), u"2140"_s); // "Union " with its blank
    EXPECT_EQ(k.role(18), u"2150"_s);
    EXPECT_EQ(k.role(19), u"-"_s);
    EXPECT_EQ(k.role(20), u"6100"_s);
    EXPECT_EQ(k.role(21), u"2160"_s);
    EXPECT_EQ(k.role(22), u"2170"_s);
    EXPECT_EQ(k.role(23), u"2180"_s);
    EXPECT_EQ(k.role(24), u"2190"_s);
    EXPECT_EQ(buildRoleCaptions(k.c.Setup)[17], u"Union Dues Payable"_s);

    Chart none(SoleProprietorship, 1, 1, 1);
    none.add(u"1100"_s, u"Cash"_s).detect();
    EXPECT_EQ(none.role(15), u"?"_s);
    EXPECT_EQ(none.role(16), u"?"_s);
}

TEST(RoleDetection, DeductionKeyword)
{
    EXPECT_EQ(deductionKeyword(u"Union Dues"_s), u"Union "_s);
    EXPECT_EQ(deductionKeyword(u"Savings"_s), u"Savings"_s);
    EXPECT_EQ(deductionKeyword(u" Bonds"_s), u"Bonds"_s);
    EXPECT_EQ(deductionKeyword(QString()), QString());
}

TEST(RoleDetection, AnEmptyChartLeavesTheSlots)
{
    Chart k(SoleProprietorship, 1);
    k.roles[1] = { State::Account, u"1100  "_s };
    k.detect();
    EXPECT_EQ(k.role(1), u"1100"_s);
    EXPECT_EQ(k.role(2), QString());
}

} // namespace
