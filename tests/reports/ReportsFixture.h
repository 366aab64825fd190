// Companies for the report tests: the Harbor Light Outfitters problem (a
// merchandising company's month of March in all five journals, read from its
// data file) and small charts built in code for the edge cases.
#pragma once

#include "data/AppState.h"
#include "reports/ReportBuilders.h"
#include "tests/support/GoldenText.h"
#include "tests/support/ReportTesting.h"
#include "tests/support/TextPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

inline std::unique_ptr<AppState> harborCompany()
{
    auto state = companyFromFile(QStringLiteral(CORVANA_REPORT_FIXTURES "/harbor.qz4"));
    EXPECT_GT(state->company.Accounts.count(), 0);
    return state;
}

// Compares a report's text with tests/reports/golden/<name>.txt.
#define EXPECT_GOLDEN(name, text)                                                                                      \
    do {                                                                                                               \
        const QString mismatch_ = goldenMismatch(QStringLiteral(CORVANA_REPORT_GOLDEN "/" name ".txt"), (text));       \
        EXPECT_TRUE(mismatch_.isEmpty()) << qPrintable(mismatch_);                                                     \
    } while (false)

// A small company built in code: a chart, parties and raw journal lines.
struct SmallBooks {
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;

    SmallBooks()
    {
        c.CompanyName = u"Small Books Co."_s;
        c.UserName = u"Pat Student"_s;
        c.RunDate = u"03/31/24"_s;
        c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
        c.Setup.RequiredAccounts[RaAccountsReceivable] = u"1200"_s;
        c.Setup.RequiredAccounts[RaAccountsPayable] = u"2100"_s;
    }
    int account(const QString& number, const QString& title, int64_t beginningCents = 0)
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
        a.BeginningBalance = Money::fromCents(beginningCents);
        a.Balance = a.BeginningBalance;
        return c.Accounts.count();
    }
    void vendor(const QString& name, int64_t beginningCents = 0)
    {
        Vendor& v = *c.Vendors.append();
        v.Name = name;
        v.BeginningBalance = v.Balance = Money::fromCents(beginningCents);
    }
    void customer(const QString& name, int64_t beginningCents = 0)
    {
        Customer& v = *c.Customers.append();
        v.Name = name;
        v.BeginningBalance = v.Balance = Money::fromCents(beginningCents);
    }
    // A raw journal line, as a data file holds it; the account's balance follows.
    void line(int journal, int entry, const QString& date, const QString& reference, const QString& account,
        int64_t cents, const QString& name = QString())
    {
        JournalLine& l = *c.JournalLines.append();
        l.Journal = static_cast<Integer>(journal);
        l.EntryNumber = static_cast<Integer>(entry);
        l.Date = date;
        l.Reference = reference;
        l.AccountNumber = account;
        l.Name = name;
        l.Amount = Money::fromCents(cents);
        for (Account& a : c.Accounts) {
            if (a.Number == account)
                a.Balance += l.Amount;
        }
    }
};

// The texts of the data rows (below the heading block) of a table: the
// cells of report columns 1 to GridColumnCount joined by "|", trailing
// blanks of each cell removed.
inline QStringList dataRows(const ReportTable& t, int from = 6)
{
    QStringList rows;
    for (int r = from; r < t.rowCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < std::min(t.GridColumnCount, 10); ++col)
            cells << t.cellText(r, col).trimmed();
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace corvana::testing
