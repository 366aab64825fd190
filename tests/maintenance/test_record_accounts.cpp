// Recording chart-of-accounts rows: checks in order, placement by text,
// changes of shown accounts, the required accounts taken from titles.
#include "MaintenanceFixture.h"
#include "tests/support/CaseTrace.h"

namespace corvana::testing
{
namespace
{

// Every accounts test starts from three accounts, 1000, 1100 and 200, and one department. The
// new-entry row is therefore row 4, and text order already shows 200 after 1100.
struct AccountsFixture : MaintenanceFixture {
    AccountsFixture()
    {
        addAccount(u"1000"_s, u"Cash"_s);
        addAccount(u"1100"_s, u"Supplies"_s);
        addAccount(u"200"_s, u"Notes Payable"_s);
        c.Setup.DepartmentCount = 1;
    }
    // Keys a row one past the current account count, so the record call treats it as a new account
    // rather than a change of a shown one. The department cell is empty unless a test passes one.
    RecordOutcome add(const QString& number, const QString& title, const QString& department = QString())
    {
        return record(TabAccounts, gridRow(c.AccountCount() + 1, { number, title, department }));
    }
};

// Each case holds a fault that an earlier check must catch first. For example, "X" with a blank
// title is reported as non-numeric, not as a blank title.
TEST_F(AccountsFixture, NewAccountRefusalsInOrder)
{
    // The bell rings only for the blank number. " 1100 " counts as in use, so surrounding blanks
    // are ignored when matching numbers.
    const struct {
        const char* name;
        QString number, title;
        const char* message;
        bool bell;
    } cases[] = {
        { "letter in number", u"1A"_s, u"Rent"_s, "Account number must be numeric.", false },
        { "letter before blank title", u"X"_s, QString(), "Account number must be numeric.", false },
        { "number in use", u" 1100 "_s, u"Other"_s, "Account number already exists.", false },
        { "blank number", u"   "_s, u"Rent"_s,
            "Enter the Account Number and Account Title of the account you wish to add at the end of the chart of "
            "accounts.",
            true },
        { "blank title", u"5000"_s, u"   "_s, "The account title cannot be blank.", false },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Resetting the flag per case shows that a refused row never marks the data as changed.
        run.DataChanged = 0;
        const RecordOutcome o = add(k.number, k.title);
        EXPECT_EQ(o.message, QString::fromLatin1(k.message));
        EXPECT_EQ(o.bell, k.bell);
        EXPECT_FALSE(o.recorded);
        // Every refusal sends the cursor back to the number cell of the new-entry row, and the
        // chart stays at three accounts.
        EXPECT_EQ(o.column, 1);
        EXPECT_EQ(o.row, 4); // the new-entry row
        EXPECT_EQ(c.AccountCount(), 3);
        EXPECT_EQ(run.DataChanged, 0);
    }
}

// The point and the inner blank both pass the numeric check. "10.5" sorts ahead of "1000" because
// the comparison is by characters, not by value.
TEST_F(AccountsFixture, NumbersWithPointsAndInnerBlanksAreNumeric)
{
    EXPECT_TRUE(add(u"10.5"_s, u"Petty Cash"_s).recorded);
    EXPECT_TRUE(add(u"30 1"_s, u"Capital"_s).recorded);
    // "." sorts before the digits.
    EXPECT_EQ(accountNumbers(), QStringList({ u"10.5"_s, u"1000"_s, u"1100"_s, u"200"_s, u"30 1"_s }));
}

// "150" lands between "1100" and "200" because the second characters compare '5' above '1', and
// '1' is below '2'. After the second add the cursor waits on row 6, one past the five accounts,
// and DataChanged is -1.
TEST_F(AccountsFixture, NewAccountsGoInTextOrder)
{
    RecordOutcome o = add(u"150"_s, u"Prepaid Rent"_s);
    EXPECT_TRUE(o.recorded && o.added && o.refill && o.updateMenus);
    o = add(u"2000"_s, u"Capital"_s);
    EXPECT_EQ(accountNumbers(), QStringList({ u"1000"_s, u"1100"_s, u"150"_s, u"200"_s, u"2000"_s }));
    EXPECT_EQ(o.column, 1);
    EXPECT_EQ(o.row, 6);
    EXPECT_EQ(run.DataChanged, -1);
}

// Accounts[4] is one past the count of three. "300" sorts after "200", so the new account takes
// that slot, and its stale number, balance and budget must be replaced. Accounts[3], the shown 200
// account, keeps its balance of 12.
TEST_F(AccountsFixture, NewAccountStartsWithZeroAmountsInAReusedSlot)
{
    // Rows past the count keep what they held.
    c.Accounts[4].Number = u"9999"_s;
    c.Accounts[4].Balance = Money::fromUnits(5);
    c.Accounts[4].Budget = Money::fromUnits(7);
    c.Accounts[3].Balance = Money::fromUnits(12);
    // The department "2" is keyed but ignored, because DepartmentCount is 1.
    ASSERT_TRUE(add(u"300"_s, u"Sales"_s, u"2"_s).recorded);
    const Account& a = c.Accounts[4];
    EXPECT_EQ(a.Number.trimmed(), u"300"_s);
    EXPECT_TRUE(a.Balance.isZero() && a.BeginningBalance.isZero() && a.PreClosingBalance.isZero() && a.Budget.isZero());
    EXPECT_TRUE(a.Department.isBlank()); // one department: the column is not read
    EXPECT_EQ(c.Accounts[3].Balance, Money::fromUnits(12));
}

// The title keeps its two leading blanks and is cut to its first 25 characters: the two blanks
// plus "Rent Expense for the st".
TEST_F(AccountsFixture, TitleIsStoredAsKeyedAndCut)
{
    ASSERT_TRUE(add(u"500"_s, u"  Rent Expense for the store and office"_s).recorded);
    EXPECT_EQ(c.Accounts[4].Title.str(), u"  Rent Expense for the st"_s);
}

TEST_F(AccountsFixture, ChartLimitAtTheBoundary)
{
    // Filler numbers are "9" plus the count in three digits, so the count of 3 gives "9003". They
    // sort after every number the test keys.
    while (c.AccountCount() < MaxAccounts - 1)
        addAccount(u"9"_s + QString::number(c.AccountCount()).rightJustified(3, u'0'), u"Filler"_s);
    EXPECT_TRUE(add(u"8000"_s, u"Last one"_s).recorded);
    EXPECT_EQ(c.AccountCount(), MaxAccounts);
    // At the limit, a blank title is still reported before the chart is found full. The full
    // message appears only once the row would otherwise pass, and the cursor then sits on row
    // MaxAccounts + 1.
    EXPECT_EQ(add(u"8001"_s, QString()).message, u"The account title cannot be blank."_s);
    const RecordOutcome full = add(u"8001"_s, u"One too many"_s);
    EXPECT_EQ(full.message, u"Chart of accounts is full."_s);
    EXPECT_EQ(full.row, MaxAccounts + 1);
    EXPECT_EQ(c.AccountCount(), MaxAccounts);
}

// The setup window closes only once the number has passed the numeric and blank checks. That holds
// even when the title then refuses the row.
TEST_F(AccountsFixture, FirstAddAttemptClosesTheSetupWindowOnce)
{
    EXPECT_FALSE(add(u"1A"_s, u"x"_s).closeSetupWindow); // refused before the number is taken
    EXPECT_FALSE(add(u""_s, u"x"_s).closeSetupWindow);
    const RecordOutcome first = add(u"5000"_s, QString()); // refused for its title
    EXPECT_TRUE(first.closeSetupWindow);
    // The window counter stays at 1, so a later valid add does not ask for the window to close
    // again.
    EXPECT_EQ(window.SetupWindowClosed, 1);
    EXPECT_FALSE(add(u"5000"_s, u"Rent"_s).closeSetupWindow);
}

// With two departments the department cell is read. On shown row 1 the number cell is ignored,
// while the title and department replace the stored ones.
TEST_F(AccountsFixture, ShownAccountTakesTitleAndDepartment)
{
    c.Setup.DepartmentCount = 2;
    run.DataChanged = 0;
    RecordOutcome o = record(TabAccounts, gridRow(1, { u"typed over"_s, u"Cash in Bank"_s, u"2"_s }));
    EXPECT_TRUE(o.recorded);
    EXPECT_FALSE(o.added);
    EXPECT_EQ(c.Accounts[1].Number.trimmed(), u"1000"_s); // never changed here
    EXPECT_EQ(c.Accounts[1].Title.trimmed(), u"Cash in Bank"_s);
    EXPECT_EQ(c.Accounts[1].Department.str(), u"2"_s);
    EXPECT_EQ(run.DataChanged, -1);
    // After a change, the cursor moves to the title cell of the row below. For the last shown
    // account, row 3, it moves instead to the number cell of new-entry row 4.
    EXPECT_EQ(o.column, 2); // the next row's title
    EXPECT_EQ(o.row, 2);

    // A shown account accepts a blank title and blank department, unlike a new account, which
    // refuses a blank title.
    o = record(TabAccounts, gridRow(3, { u"200"_s, u""_s, u""_s })); // the last account, title blanked
    EXPECT_TRUE(o.recorded);
    EXPECT_TRUE(c.Accounts[3].Title.isBlank());
    EXPECT_TRUE(c.Accounts[3].Department.isBlank());
    EXPECT_EQ(o.column, 1);
    EXPECT_EQ(o.row, 4);
}

// Department 3 is above DepartmentCount 2 and is refused both on shown row 2 and on new row 4. The
// cursor stays in the cell that was active.
TEST_F(AccountsFixture, DepartmentOutsideTheCompanysDepartmentsIsRefusedOnAnyRow)
{
    c.Setup.DepartmentCount = 2;
    for (int row : { 2, 4 }) {
        SCOPED_TRACE(row);
        MaintenanceRow r = gridRow(row, { u"5000"_s, u"Rent"_s, u"3"_s });
        r.activeColumn = 3;
        const RecordOutcome o = record(TabAccounts, r);
        EXPECT_EQ(o.message, u"Department number is incorrect."_s);
        EXPECT_EQ(o.column, 3); // the cell active when OK was pressed
        EXPECT_EQ(o.row, row);
    }
    // A non-numeric department is refused the same way. A blank one is accepted, and "2" is stored
    // as keyed.
    EXPECT_EQ(record(TabAccounts, gridRow(4, { u"5000"_s, u"Rent"_s, u"x"_s })).message,
        u"Department number is incorrect."_s);
    EXPECT_TRUE(add(u"5000"_s, u"Rent"_s, u""_s).recorded);
    EXPECT_TRUE(add(u"5100"_s, u"Wages"_s, u"2"_s).recorded);
    EXPECT_EQ(c.Accounts[FindAccount(c, u"5100"_s)].Department.str(), u"2"_s);
}

// Required accounts come from titles matched with case counted, so the lowercase "accounts
// payable" leaves the entry empty.
TEST_F(AccountsFixture, RequiredAccountsTakenFromExactTitles)
{
    ASSERT_TRUE(add(u"2100"_s, u"accounts payable"_s).recorded);
    EXPECT_TRUE(c.Setup.RequiredAccounts[RaAccountsPayable].isEmpty());
    ASSERT_TRUE(add(u"2110"_s, u"Accounts Payable"_s).recorded);
    EXPECT_EQ(c.Setup.RequiredAccounts[RaAccountsPayable], u"2110"_s);
    // Both entries are taken anew while one of them is blank.
    c.Setup.RequiredAccounts[RaAccountsPayable] = u"7777"_s;
    // Payable goes back from 7777 to 2110, the number of the account titled exactly "Accounts
    // Payable". This shows that the entries are looked up in the chart, not kept.
    ASSERT_TRUE(add(u"1200"_s, u"Accounts Receivable"_s).recorded);
    EXPECT_EQ(c.Setup.RequiredAccounts[RaAccountsReceivable], u"1200"_s);
    EXPECT_EQ(c.Setup.RequiredAccounts[RaAccountsPayable], u"2110"_s);
    // With both filled nothing changes.
    c.Setup.RequiredAccounts[RaAccountsPayable] = u"7777"_s;
    // With both entries filled, a second "Accounts Payable" account leaves the payable entry as it
    // was.
    ASSERT_TRUE(add(u"2120"_s, u"Accounts Payable"_s).recorded);
    EXPECT_EQ(c.Setup.RequiredAccounts[RaAccountsPayable], u"7777"_s);
}

} // namespace
} // namespace corvana::testing
