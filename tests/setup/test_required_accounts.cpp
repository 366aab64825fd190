// The required accounts page's rules: the rows listed, stored accounts over
// detected ones, Auto Setup, and OK's checks, questions and partial storing.
#include "data/AppState.h"
#include "data/Defaults.h"
#include "setup/RequiredAccountsPage.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

// Fixture for the required accounts page: fill() builds the role captions from the setup, then the
// rows from the chart and the stored numbers. listed() prints each row as caption=account for
// whole-list comparisons.
struct Page {
    fakes::FakeServices services;
    CompanyData c;
    RunState run;
    RoleCaptions captions;
    RoleAccounts roles;
    QList<RequiredRow> rows;

    // Only the organisation and payroll flags vary between tests. The six accounts are those the
    // sole-proprietorship rows detect by title.
    Page(int organization, int payroll = 0)
    {
        c.Setup.OrganizationCode = organization;
        c.Setup.BusinessTypeCode = 1;
        c.Setup.FeaturePayroll = payroll;
        add(u"1100"_s, u"Cash"_s);
        add(u"1200"_s, u"Accounts Receivable"_s);
        add(u"2100"_s, u"Accounts Payable"_s);
        add(u"3100"_s, u"J. Ray, Capital"_s);
        add(u"3200"_s, u"J. Ray, Drawing"_s);
        add(u"3300"_s, u"Income Summary"_s);
    }
    void add(const QString& number, const QString& title)
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
    }
    void fill()
    {
        captions = buildRoleCaptions(c.Setup);
        rows = fillRequiredRows(c, captions, roles);
    }
    QStringList listed() const
    {
        QStringList out;
        for (const RequiredRow& r : rows)
            out.append(captions[static_cast<size_t>(r.role)] + u'=' + r.account);
        return out;
    }
};

TEST(RequiredAccountsPage, RowsByOrganisationAndPayroll)
{
    Page sole(SoleProprietorship);
    // The stored " 1200 " is shown trimmed on the Cash row. The row's title is that of 1200, not
    // of the detected 1100.
    sole.c.Setup.RequiredAccounts[1] = u" 1200 "_s; // stored wins over detected
    sole.fill();
    EXPECT_EQ(sole.listed(),
        (QStringList { u"Cash=1200"_s, u"Accounts Receivable=1200"_s, u"Accounts Payable=2100"_s, u"Capital=3100"_s,
            u"Drawing=3200"_s, u"Income Summary=3300"_s }));
    EXPECT_EQ(sole.rows[0].title.trimmed(), u"Accounts Receivable"_s);

    Page partnership(2);
    partnership.fill();
    EXPECT_EQ(partnership.rows.size(), 4);

    Page payroll(SoleProprietorship, 1);
    payroll.c.Setup.DeductionNames[1] = u"Union Dues"_s;
    payroll.fill();
    // Payroll adds ten rows after the six organisation rows. Row 8 is Social Security Tax Payable.
    EXPECT_EQ(payroll.rows.size(), 6 + 10);
    EXPECT_EQ(payroll.captions[static_cast<size_t>(payroll.rows[8].role)], u"Social Security Tax Payable"_s);

    // A stored account not in the chart shows with an empty title.
    Page stale(SoleProprietorship);
    // Stored index 6 is the third row (accounts payable). A number off the chart is still shown,
    // with a blank title.
    stale.c.Setup.RequiredAccounts[6] = u"2999"_s;
    stale.fill();
    EXPECT_EQ(stale.rows[2].account, u"2999"_s);
    EXPECT_TRUE(stale.rows[2].title.isEmpty());
}

TEST(RequiredAccountsPage, AutoSetupShowsTheDetectionAlone)
{
    Page p(SoleProprietorship);
    // Removing chart position 4 drops 3100, so detection finds no capital account.
    p.c.Accounts.remove(4); // no capital account
    p.c.Setup.RequiredAccounts[1] = u"1200"_s;
    p.fill();
    // Auto Setup ignores the stored 1200 and puts back the detected 1100. The capital row is left
    // empty.
    EXPECT_EQ(autoSetupRequiredRows(p.c, p.captions, p.roles, p.rows), 3);
    EXPECT_EQ(p.rows[0].account, u"1100"_s);
    EXPECT_TRUE(p.rows[3].account.isEmpty());
    EXPECT_EQ(p.rows[4].account, u"3200"_s);
}

TEST(RequiredAccountsPage, OkAsksOnceAndStoresTheRowsAboveAStop)
{
    Page p(SoleProprietorship);
    p.fill();
    p.rows[1].account.clear(); // accounts receivable: never asks
    p.rows[3].account.clear(); // capital: asks
    p.rows[4].account.clear(); // drawing: asked already
    p.services.messages.answers.enqueue(MsgAnswer::Yes);
    // Of the three cleared rows only one question is shown. Yes lets every row be stored,
    // including the blanks, and a warning follows.
    RequiredRecord r = recordRequiredRows(p.c, p.run, p.captions, p.rows, u"Corvana"_s);
    EXPECT_EQ(r.stoppedAt, -1);
    EXPECT_TRUE(r.missingAnswered);
    EXPECT_EQ(p.services.messages.texts(),
        (QStringList { QString(RequiredMissingQuestion), QString(RequiredMissingWarning) }));
    EXPECT_EQ(p.c.Setup.RequiredAccounts[1], u"1100"_s);
    EXPECT_TRUE(p.c.Setup.RequiredAccounts[7].isEmpty());
    EXPECT_EQ(p.run.DataChanged, -1);

    // No stops at the row that asked; the rows above it are stored.
    Page q(SoleProprietorship);
    q.fill();
    // The trailing blank is trimmed when stored.
    q.rows[0].account = u"1200 "_s;
    q.rows[3].account.clear();
    q.services.messages.answers.enqueue(MsgAnswer::No);
    // No stops at row 3. Indexes 1 and 6, from rows 0 and 2, are stored; indexes 7 and 10 stay
    // empty.
    r = recordRequiredRows(q.c, q.run, q.captions, q.rows, u"Corvana"_s);
    EXPECT_EQ(r.stoppedAt, 3);
    EXPECT_EQ(q.c.Setup.RequiredAccounts[1], u"1200"_s);
    EXPECT_EQ(q.c.Setup.RequiredAccounts[6], u"2100"_s);
    EXPECT_TRUE(q.c.Setup.RequiredAccounts[7].isEmpty());
    EXPECT_TRUE(q.c.Setup.RequiredAccounts[10].isEmpty());

    // An account not in the chart stops the OK at its row.
    Page s(SoleProprietorship);
    s.fill();
    // The off-chart number stops at row 2 with a message naming it. Row 1's account is stored
    // under index 2, while row 2's index 6 is not written.
    s.rows[2].account = u"2999"_s;
    r = recordRequiredRows(s.c, s.run, s.captions, s.rows, u"Corvana"_s);
    EXPECT_EQ(r.stoppedAt, 2);
    EXPECT_EQ(
        s.services.messages.texts(), QStringList { u"Account Number \"2999\" is not in the chart of accounts."_s });
    EXPECT_EQ(s.c.Setup.RequiredAccounts[2], u"1200"_s);
    EXPECT_TRUE(s.c.Setup.RequiredAccounts[6].isEmpty());
}

} // namespace
