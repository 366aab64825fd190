// An entry the student keys after the closing entries, under the reference
// the journal proposes then, counts in the equity statement as it does in
// the balance sheet: the proposal never hands it the closing entries' mark.
#include "tests/statements/StatementsFixture.h"

#include "data/JournalStore.h"
#include "shell/periodend/ClosingEntries.h"

namespace corvana::testing
{
namespace
{

// The amount cells (trimmed, joined by "|") of the first row whose label is given.
QString amountsOf(const ReportTable& t, const QString& label)
{
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.cellText(r, 0).trimmed() != label)
            continue;
        QStringList cells;
        for (int col = 1; col < t.GridColumnCount; ++col) {
            if (!t.cellText(r, col).trimmed().isEmpty())
                cells << t.cellText(r, col).trimmed();
        }
        return cells.join(u'|');
    }
    return u"<no row "_s + label + u'>';
}

TEST(EntriesAfterClosing, ADividendKeyedAfterClosingCountsInBothStatements)
{
    StatementBooks k;
    k.c.RunDate = u"12/31/24"_s;
    k.c.Setup.OrganizationCode = Corporation;
    k.c.Setup.RequiredAccounts[RaCash] = u"1100"_s;
    k.c.Setup.RequiredAccounts[RaCapital] = u"3200"_s;
    k.c.Setup.RequiredAccounts[RaDrawing] = u"3400"_s;
    k.c.Setup.RequiredAccounts[RaIncomeSummary] = u"3500"_s;
    k.account(u"1100"_s, u"Cash"_s, 800000);
    k.account(u"3100"_s, u"Capital Stock"_s, -500000);
    k.account(u"3200"_s, u"Retained Earnings"_s, -300000);
    k.account(u"3400"_s, u"Cash Dividends"_s);
    k.account(u"3500"_s, u"Income Summary"_s);
    k.account(u"4100"_s, u"Sales"_s);
    k.account(u"6100"_s, u"Expenses"_s);
    k.entryOf(JournalGeneral, u"20241205"_s, { { u"1100", 800000 }, { u"4100", -800000 } });
    k.entryOf(JournalGeneral, u"20241210"_s, { { u"6100", 350000 }, { u"1100", -350000 } });
    RunState& run = k.state->run;

    ASSERT_TRUE(closingRefusal(k.c).isEmpty());
    const PeriodEndResult closing = generateClosingEntries(k.c, run);
    ASSERT_TRUE(postSummary(k.c, run, closing.Summary).Stored);
    ASSERT_TRUE(isClosingEntryReference(k.c.JournalLines[k.c.JournalLineCount()].Reference.str()));

    // The next general entry keeps the closing date and proposes no reference.
    QString date, reference;
    ProposeNextReference(k.c, run, JournalGeneral, date, reference);
    EXPECT_EQ(date, u"12/31/24"_s);
    EXPECT_EQ(reference, QString());

    // A dividend of 600.00 keyed under it.
    k.entryOf(JournalGeneral, JournalDateOf(date), { { u"3400", 60000 }, { u"1100", -60000 } }, reference);

    ReportHarness h(*k.state);
    addStatementBuilders(h.registry);
    run.ReportFamily = 4;
    ASSERT_EQ(h.request(44)->end, ReportEnd::Shown);
    // Beginning 3,000.00 + net income 4,500.00 - dividends 600.00.
    EXPECT_EQ(amountsOf(h.context, u"Cash Dividends"_s), u"-600.00"_s);
    EXPECT_EQ(amountsOf(h.context, u"Retained Earnings (End of Period)"_s), u"6900.00"_s);
    ASSERT_EQ(h.request(43)->end, ReportEnd::Shown);
    QStringList sheet;
    for (int r = 0; r < h.context.rowCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < h.context.GridColumnCount; ++col)
            cells << h.context.cellText(r, col).trimmed();
        sheet << cells.join(u'|');
    }
    // The balance sheet counts the same dividend: capital stock 5,000.00 and
    // retained earnings 6,900.00 (7,500.00 closed less the 600.00 since).
    EXPECT_TRUE(sheet.contains(u"Cash Dividends|-600.00|"_s)) << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(sheet.contains(u"Total Stockholders' Equity||11900.00"_s)) << sheet.join(u'\n').toStdString();
}

TEST(EntriesAfterClosing, OnlyTheClosingReferenceIsDropped)
{
    StatementBooks b;
    RunState& run = b.state->run;
    b.c.RunDate = u"12/31/24"_s;
    b.account(u"1100"_s, u"Cash"_s);
    b.account(u"3100"_s, u"Capital"_s);
    const struct {
        const char16_t* last;
        const char16_t* proposed;
    } cases[] = {
        { u"Clo.Ent.", u"" },
        { u"clo.ent.", u"" },
        { u"CLO.ENT.", u"" },
        { u"Clo.Ent", u"Clo.Ent" }, // not the closing entries' reference
        { u"J12", u"J13" },
        { u"Adj.Ent.", u"Adj.Ent." },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(QString::fromUtf16(k.last).toStdString());
        b.entryOf(JournalGeneral, u"20241231"_s, { { u"1100", 100 }, { u"3100", -100 } }, QString::fromUtf16(k.last));
        QString date, reference;
        ProposeNextReference(b.c, run, JournalGeneral, date, reference);
        EXPECT_EQ(reference, QString::fromUtf16(k.proposed));
        EXPECT_EQ(date, u"12/31/24"_s);
    }
    // The special journals keep their own proposal.
    b.entryOf(JournalCashPayments, u"20241231"_s, { { u"1100", -100 }, { u"3100", 100 } }, u"CK9"_s);
    QString date, reference;
    ProposeNextReference(b.c, run, JournalCashPayments, date, reference);
    EXPECT_EQ(reference, u"CK10"_s);
}

} // namespace
} // namespace corvana::testing
