// The print font choice, the print set-up and the journal grid search.
#include "data/PrintFontHelp.h"

#include "core/GridAccess.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

using namespace corvana;

namespace
{

// A grid of texts, rows and columns from 1.
class TextGrid : public GridAccess
{
public:
    // Each inner list is one grid row, indexed one below the grid's 1-based row and column
    // numbers. A row may be shorter than the others, and cellText then gives empty text past its
    // end.
    QList<QStringList> rows; // rows[r - 1][c - 1]
    // Both start at 0, meaning no active cell. The no-lines test relies on the row staying 0 when
    // a search finds nothing.
    int activeCol = 0;
    int activeRowNo = 0;

    int activeColumn() const override { return activeCol; }
    int activeRow() const override { return activeRowNo; }
    void setActiveCell(int column, int row) override
    {
        activeCol = column;
        activeRowNo = row;
    }
    // Fixed at 10, however many texts a row holds, while maxRows follows the number of rows.
    int maxColumns() const override { return 10; }
    int maxRows() const override { return int(rows.size()); }
    QString cellText(int column, int row) const override
    {
        // A row or column out of range gives empty text rather than an index failure, so reads
        // beyond the six filled columns see blank cells.
        if (row < 1 || row > rows.size())
            return {};
        const QStringList& r = rows[row - 1];
        return column >= 1 && column <= r.size() ? r[column - 1] : QString();
    }
    void setCellText(int column, int row, const QString& text) override { rows[row - 1][column - 1] = text; }
    bool isCellLocked(int, int) const override { return false; }
    bool hasSelection() const override { return false; }
    // With hasSelection always false, the selected text is just the active cell's text.
    QString selectedText() const override { return cellText(activeCol, activeRowNo); }
};

} // namespace

TEST(PrinterFont, CandidatesInTheListsOrder)
{
    struct Case {
        QStringList fonts;
        QString name;
        double size;
    };
    // An empty list gives an empty name at size 12. When nothing matches, as with Arial and
    // Verdana, the last family is taken. Only the MS Sans Serif picks, in either letter case,
    // expect 9.75; every other pick expects 12.
    const QList<Case> cases = {
        { { "Arial", "Courier New" }, "Courier New", 12 },
        { { "Arial", "MS Sans Serif", "Courier" }, "MS Sans Serif", 9.75 },
        { { "ms sans serif" }, "ms sans serif", 9.75 },
        { { "17CPI Condensed", "Times New Roman" }, "Times New Roman", 12 },
        { { "Draft 17 cpi", "Draft 12CPI" }, "Draft 17 cpi", 12 },
        { { "Arial", "Verdana" }, "Verdana", 12 }, // nothing matches: the last font
        { {}, "", 12 },
        // A desktop's fonts: a serif, else a fixed-pitch face, rather than the last (decorative) one.
        { { "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Z003" }, "DejaVu Serif", 12 },
        { { "DejaVu Serif", "Liberation Serif", "URW Chancery L" }, "Liberation Serif", 12 },
        { { "DejaVu Sans", "dejavu sans mono", "Zapf Dingbats" }, "dejavu sans mono", 12 },
        { { "Liberation Serif", "Courier 10 Pitch" }, "Courier 10 Pitch", 12 }, // the list's own candidate first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const PrintFont f = choosePrinterFont(c.fonts);
        // The family list, joined with commas, is printed on failure to show which case went
        // wrong.
        EXPECT_EQ(f.name, c.name) << qPrintable(c.fonts.join(u','));
        EXPECT_EQ(f.size, c.size) << qPrintable(c.fonts.join(u','));
    }
}

// A cancelled set-up still counts as shown but leaves the font as it was. An accepted one chooses
// again from the printer's families, replacing the name and the size.
TEST(PrinterFont, PrintSetupChoosesAgainUnlessCancelled)
{
    fakes::FakeServices services;
    services.printer.families = { QStringLiteral("Courier 10 Pitch") };
    // Size 8 is chosen so the change to 12 after the accepted set-up is visible.
    PrintFont font { QStringLiteral("Mine"), 8 };
    services.printer.setupResult = false;
    ShowPrintSetup(font);
    EXPECT_EQ(services.printer.setupShown, 1);
    EXPECT_EQ(font.name, QStringLiteral("Mine"));
    services.printer.setupResult = true;
    ShowPrintSetup(font);
    EXPECT_EQ(font.name, QStringLiteral("Courier 10 Pitch"));
    EXPECT_EQ(font.size, 12);
}

TEST(Help, ContextGoesToTheHelpService)
{
    fakes::FakeServices services;
    ShowHelp(900);
    EXPECT_EQ(services.help.contexts, QList<int> { 900 });
}

// The fixture holds the fake services that shown messages are read from, a company with two
// accounts, the run state and a four-line journal grid.
class JournalSearch : public ::testing::Test
{
protected:
    fakes::FakeServices services;
    std::unique_ptr<CompanyData> company = std::make_unique<CompanyData>();
    RunState run;
    TextGrid grid;

    void SetUp() override
    {
        company->Accounts.setCount(2);
        company->Accounts[1].Number = QStringLiteral("1110");
        company->Accounts[1].Title = QStringLiteral("Cash in Bank");
        company->Accounts[2].Number = QStringLiteral("4110");
        company->Accounts[2].Title = QStringLiteral("Sales");
        // date, reference, account, debit, credit, name
        grid.rows = {
            { "01/05/24", "M1", "1110", "500.00", "", "" },
            { "", "", "4110", "", "-500.00", "" },
            { "03/15/24", "R7", "4110", "", "75.25", "Castle Supply" },
            { "03/15/25", "S12", "1110", "12.00", "", "Acme" },
        };
        // These bounds match the four rows and six columns filled above. The search takes its
        // extent from them, since setting FindGridRows to 0 finds nothing though the grid still
        // holds rows.
        run.FindGridRows = 4;
        run.FindGridCols = 6;
        // The title is expected as the caption of the not-found message.
        run.AppTitle = QStringLiteral("Corvana Accounting");
    }

    // The text goes through run.SearchText because FindInJournalGrid reads it there and
    // upper-cases it in place.
    FindResult find(const QString& text, int start)
    {
        run.SearchText = text;
        return FindInJournalGrid(*company, run, grid, start);
    }
};

TEST_F(JournalSearch, WhatEachColumnMatches)
{
    struct Case {
        const char* text;
        int start;
        int row;
        int column;
    };
    // Trace: "500" from row 1 stops at the debit "500.00" in column 4. From row 2 it reaches the
    // credit "-500.00" in column 5, so the minus sign does not block a match. "CAS" reaches column
    // 3 of row 1 through account 1110's title.
    const Case cases[] = {
        { "500", 1, 1, 4 }, // an amount by its number
        { "500", 2, 2, 5 }, // a credit shown negative
        { "r7", 1, 3, 2 }, // the reference, any case
        { "CAS", 1, 1, 3 }, // an account by the first three letters of its title
        { "sal", 1, 2, 3 }, // Sales
        { "ACM", 1, 4, 6 }, // the vendor or customer column by its first three letters
        { "03/15/99", 1, 3, 1 }, // a date by month and day, any year
        { "03/15/99", 4, 4, 1 }, // the next one from row 4
        { "12", 1, 4, 4 }, // 12.00
    };
    // Each case is a separate search from its own start row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FindResult r = find(QString::fromLatin1(c.text), c.start);
        EXPECT_TRUE(r.found) << c.text;
        EXPECT_EQ(r.row, c.row) << c.text;
        EXPECT_EQ(r.column, c.column) << c.text;
    }
    EXPECT_TRUE(services.messages.shown.isEmpty());
    EXPECT_EQ(run.SearchText, QStringLiteral("12")); // turned to upper case in place
}

// "0.00" does not match the blank amount cells, and "03" is too short to match a date. Each
// failure shows the same warning.
TEST_F(JournalSearch, ZeroMatchesOnlyEqualTextAndShortDatesNever)
{
    EXPECT_FALSE(find(QStringLiteral("0.00"), 1).found);
    EXPECT_FALSE(find(QStringLiteral("03"), 1).found);
    EXPECT_EQ(services.messages.texts(),
        QStringList({ "Search argument could not be found.", "Search argument could not be found." }));
    EXPECT_EQ(services.messages.shown.first().icon, MsgIcon::Warning);
    EXPECT_EQ(services.messages.shown.first().caption, QStringLiteral("Corvana Accounting"));
}

// Starting at row 3, nothing matches in rows 3 and 4, so the search wraps round and finds M1 in
// row 1.
TEST_F(JournalSearch, WrapsRoundToAnEarlierRow)
{
    const FindResult r = find(QStringLiteral("M1"), 3);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.row, 1);
}

// A start past FindGridRows, 5 against 4, begins at row 1 and finds M1 with no message.
TEST_F(JournalSearch, StartPastTheLinesStartsAtRowOne)
{
    const FindResult r = find(QStringLiteral("M1"), 5);
    EXPECT_EQ(r.row, 1);
    EXPECT_TRUE(services.messages.shown.isEmpty());
}

// With no lines, the not-found message is shown once, straight away, and the active row stays at
// 0.
TEST_F(JournalSearch, NoLinesGivesTheMessageAtOnce)
{
    run.FindGridRows = 0;
    EXPECT_FALSE(find(QStringLiteral("M1"), 1).found);
    EXPECT_EQ(services.messages.shown.size(), 1);
    EXPECT_EQ(grid.activeRow(), 0);
}
