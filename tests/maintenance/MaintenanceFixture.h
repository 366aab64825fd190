// A small company for the maintenance tests and helpers that build grid rows.
#pragma once

#include "data/AppState.h"
#include "data/Lookups.h"
#include "maintenance/RecordingRules.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

// A grid row from its cell texts (column 1 first).
inline MaintenanceRow gridRow(int row, std::initializer_list<QString> cells, int listIndex = -1)
{
    // Every field a grid row needs is filled here: row and activeRow both take the given row, and
    // listIndex is -1 unless the caller passes one.
    MaintenanceRow r;
    r.row = row;
    r.activeRow = row;
    // Cells are numbered from 1 in the order given, so gridRow(2, {"1110", "Cash"}) puts "1110" in
    // column 1 and "Cash" in column 2.
    int column = 1;
    for (const QString& text : cells)
        r.setCell(column++, text);
    r.listIndex = listIndex;
    return r;
}

// Each test builds its own AppState. The references c and run point into it, so they must be
// declared after state and are valid only while state lives.
struct MaintenanceFixture : ::testing::Test {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;
    MaintenanceWindowState window;

    void addAccount(const QString& number, const QString& title)
    {
        Account* account = c.Accounts.append();
        account->Number = number;
        account->Title = title;
    }
    void addVendor(const QString& name) { c.Vendors.append()->Name = name; }
    void addCustomer(const QString& name) { c.Customers.append()->Name = name; }
    // Every line goes into the general journal as entry 1, dated 20080601; only the account, the
    // name and the amount vary. The amount is in cents, so -500 is -5.00.
    void addJournalLine(const QString& account, const QString& name, int64_t cents)
    {
        JournalLine& line = *c.JournalLines.append();
        line.Journal = JournalGeneral;
        line.EntryNumber = 1;
        line.Date = u"20080601"_s;
        line.AccountNumber = account;
        line.Name = name;
        line.Amount = Money::fromCents(cents);
    }
    QStringList accountNumbers() const
    {
        QStringList numbers;
        // Numbers are trimmed, so blanks stored around an account number do not show in the list.
        for (const Account& account : c.Accounts)
            numbers << account.Number.trimmed();
        return numbers;
    }

    RecordOutcome record(int tab, const MaintenanceRow& row)
    {
        // recordMaintenanceRow reads the tab from the window, so the tab is set on the window
        // before the row is recorded.
        window.CurrentTab = tab;
        return recordMaintenanceRow(c, run, window, row);
    }
};

// One refusal: the message and the cell the cursor goes back to.
struct Refusal {
    const char* name;
    MaintenanceRow row;
    const char* message;
    int column;
    int cursorRow;
};

// Only the case name is printed, so gtest labels a parameterised Refusal by its name rather than
// by its fields.
inline std::ostream& operator<<(std::ostream& os, const Refusal& r)
{
    return os << r.name;
}

} // namespace corvana::testing
