// GridDemo: every cell type, the tab states and the numeric boxes in one window.
#include "platform/demo/GridDemo.h"

#include "platform/NumericEdit.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace corvana
{

// Builds the tab strip, then the pages, then fills the grid, and connects the grid's and tabs'
// signals only after fill(), so everything fill() sets is done before any handler is attached.
GridDemo::GridDemo(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Grid Demonstration"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new TabStrip(this);
    layout->addWidget(m_tabs);

    // Each tab's index comes back from addTab and is kept for setTabState and page(); "&&" in a
    // caption shows one literal ampersand under Qt's mnemonic rules.
    const int gridTab = m_tabs->addTab(QStringLiteral("&General Journal"));
    const int boxTab = m_tabs->addTab(QStringLiteral("&Numbers && Boxes"));
    const int hiddenTab = m_tabs->addTab(QStringLiteral("&Hidden"));
    const int disabledTab = m_tabs->addTab(QStringLiteral("&Unavailable"));
    // The third and fourth tabs exist only to show the Hidden and Disabled states; no content is
    // put on their pages.
    m_tabs->setTabState(hiddenTab, TabStrip::TabState::Hidden);
    m_tabs->setTabState(disabledTab, TabStrip::TabState::Disabled);

    auto* gridPage = new QVBoxLayout(m_tabs->page(gridTab));
    m_grid = new SpreadGrid(m_tabs->page(gridTab));
    gridPage->addWidget(m_grid, 1);
    m_logView = new QPlainTextEdit(m_tabs->page(gridTab));
    m_logView->setReadOnly(true);
    // The view keeps only the last 200 lines, while m_log keeps every line until clearLog().
    m_logView->setMaximumBlockCount(200);
    // Four text lines plus 12 pixels for frame and margins.
    m_logView->setFixedHeight(m_logView->fontMetrics().height() * 4 + 12);
    // ClickFocus keeps Tab from moving into the log, so keyboard focus stays among the grid and
    // the boxes.
    m_logView->setFocusPolicy(Qt::ClickFocus);
    gridPage->addWidget(m_logView);

    auto* boxes = new QFormLayout(m_tabs->page(boxTab));
    m_amount = new NumericEdit(NumericEdit::Kind::Decimal, m_tabs->page(boxTab));
    // The range runs from -9,000,000 to 99,000,000 whole units, and 39250 cents starts the box at
    // 392.50.
    m_amount->setRange(Money::fromUnits(-9000000), Money::fromUnits(99000000));
    m_amount->setValue(Money::fromCents(39250));
    m_count = new NumericEdit(NumericEdit::Kind::Whole, m_tabs->page(boxTab));
    // A default Money is the lower bound, so this whole-number box takes 0 to 99 and starts at 18.
    m_count->setRange(Money {}, Money::fromUnits(99));
    m_count->setValue(Money::fromUnits(18));
    boxes->addRow(QStringLiteral("Checkbook &Balance:"), m_amount);
    boxes->addRow(QStringLiteral("&Years Until College:"), m_count);

    fill();

    // Only Debit and Credit feed the Total, but an edit in Quantity also recomputes the row.
    connect(m_grid, &SpreadGrid::change, this, [this](int c, int r) {
        note(QStringLiteral("Change %1,%2").arg(c).arg(r));
        if (c == Debit || c == Credit || c == Quantity)
            recomputeTotal(r);
    });
    connect(m_grid, &SpreadGrid::editMode, this, [this](int c, int r, int mode, bool changed) {
        note(QStringLiteral("EditMode %1,%2 mode %3%4").arg(c).arg(r).arg(mode).arg(changed ? " changed" : ""));
    });
    // The bool& lets a handler refuse the move; it is left untouched here, so every move is
    // allowed and only logged.
    connect(m_grid, &SpreadGrid::leaveCell, this, [this](int c, int r, int nc, int nr, bool&) {
        note(QStringLiteral("LeaveCell %1,%2 -> %3,%4").arg(c).arg(r).arg(nc).arg(nr));
    });
    connect(m_grid, &SpreadGrid::enterRow, this,
        [this](int r, bool last) { note(QStringLiteral("EnterRow %1%2").arg(r).arg(last ? " last" : "")); });
    connect(m_grid, &SpreadGrid::advance, this,
        [this](bool next) { note(QStringLiteral("Advance %1").arg(next ? "next" : "previous")); });
    connect(m_grid, &SpreadGrid::buttonClicked, this, [this](int c, int r, bool down) {
        note(QStringLiteral("ButtonClicked %1,%2 %3").arg(c).arg(r).arg(down ? 1 : 0));
    });
    connect(m_tabs, &TabStrip::tabActivate, this, [this](int t) { note(QStringLiteral("TabActivate %1").arg(t)); });
    connect(m_tabs, &TabStrip::tabShown, this, [this](int t) { note(QStringLiteral("TabShown %1").arg(t)); });
    resize(900, 420);
}

void GridDemo::fill()
{
    SpreadGrid& g = *m_grid;
    // Redraw stays off while every heading, format and text is set, and is turned back on before
    // the active cell is chosen.
    g.setRedraw(false);
    // Total is the last Column value, 11, so the grid has one column per enum value; headings and
    // widths are read at column minus one and must hold 11 entries each.
    g.setMaxColumns(Total);
    g.setMaxRows(12);
    const QStringList headings { QStringLiteral("Date"), QStringLiteral("Refer."), QStringLiteral("Acct.\nNo."),
        QStringLiteral("Debit"), QStringLiteral("Credit"), QStringLiteral("Qty"), QStringLiteral("Soc. Sec. Number"),
        QStringLiteral("Vendor/Customer"), QStringLiteral("Paid"), QStringLiteral("Action"), QStringLiteral("Total") };
    const double widths[] = { 8, 7, 6, 10, 10, 5, 11, 16, 4, 7, 10 };
    for (int c = 1; c <= Total; ++c) {
        g.setCellText(c, 0, headings[c - 1]);
        g.setColumnWidth(c, widths[c - 1]);
    }
    // Row 0 is the heading row; its height leaves room for the two-line "Acct. No." heading.
    g.setRowHeight(0, 19.6);

    const Money amountMax = Money::fromUnits(999999999);
    g.setCellFormat(GridRange::columns(Date, Date), CellFormat::date());
    g.setCellFormat(GridRange::columns(Reference, Reference), CellFormat::text(8));
    g.setCellFormat(GridRange::columns(Account, Account), CellFormat::text(6));
    // Debit and Credit share one two-place format from 0 to 999,999,999; the Total takes the same
    // span on both sides of zero, since a credit row totals negative.
    g.setCellFormat(GridRange::columns(Debit, Credit), CellFormat::decimal(2, Money {}, amountMax));
    g.setCellFormat(GridRange::columns(Quantity, Quantity), CellFormat::integer(-999, 9999, Qt::AlignHCenter));
    g.setCellFormat(
        GridRange::columns(SocialSecurity, SocialSecurity), CellFormat::masked(QStringLiteral("999-99-9999")));
    g.setCellFormat(GridRange::columns(Party, Party),
        CellFormat::list({ QStringLiteral("  "), QStringLiteral("Alpine Supply"),
            QStringLiteral("Birch Office Products"), QStringLiteral("Cobalt Freight") }));
    g.setCellFormat(GridRange::columns(Paid, Paid), CellFormat::checkBox());
    g.setCellFormat(GridRange::columns(Action, Action), CellFormat::button(QStringLiteral("Post")));
    g.setCellFormat(GridRange::columns(Total, Total), CellFormat::decimal(2, -amountMax, amountMax));
    // Total is locked and grey because only recomputeTotal writes it.
    g.setLocked(GridRange::columns(Total, Total), true);
    g.setForeColor(GridRange::columns(Total, Total), QColor(95, 95, 95));

    struct Line {
        const char* date;
        const char* reference;
        const char* account;
        const char* debit;
        const char* credit;
        const char* quantity;
        const char* ssn;
        const char* party;
        const char* paid;
    };
    // Five sample rows, loaded into grid rows 1 to 5 in this order; the last field is the Paid
    // column's text.
    const Line lines[] = {
        { "01/02/08", "M101", "1100", "1500", "", "", "", "", "1" },
        { "", "", "3110", "", "1500", "", "", "", "0" },
        { "01/05/08", "P22", "5410", "392.5", "", "3", "", "Alpine Supply", "1" },
        { "", "", "2110", "", "392.50", "", "", "Alpine Supply", "0" },
        { "01/09/08", "PR7", "6110", "820", "", "", "123-45-6789", "", "0" },
    };
    int row = 1;
    for (const Line& l : lines) {
        g.setCellText(Date, row, QString::fromLatin1(l.date));
        g.setCellText(Reference, row, QString::fromLatin1(l.reference));
        g.setCellText(Account, row, QString::fromLatin1(l.account));
        g.setCellText(Debit, row, QString::fromLatin1(l.debit));
        g.setCellText(Credit, row, QString::fromLatin1(l.credit));
        g.setCellText(Quantity, row, QString::fromLatin1(l.quantity));
        g.setCellText(SocialSecurity, row, QString::fromLatin1(l.ssn));
        g.setCellText(Party, row, QString::fromLatin1(l.party));
        g.setCellText(Paid, row, QString::fromLatin1(l.paid));
        // Each row's Total is filled as the row is loaded, so a row with a credit of 1500 and no
        // debit shows -1500.
        recomputeTotal(row);
        ++row;
    }
    // Posted entries in alternating bands, the new entry's first row yellow.
    g.setBackColor(GridRange::rows(1, 2), QColor(128, 255, 255));
    g.setBackColor(GridRange::rows(5, 5), QColor(128, 255, 255));
    g.setBackColor(GridRange::rows(6, 6), QColor(255, 255, 128));
    // Rows 2 and 4 are the second lines of their entries, so their blank Date and Reference cells
    // are locked.
    g.setLocked(GridRange::block(Date, 2, Reference, 2), true);
    g.setLocked(GridRange::block(Date, 4, Reference, 4), true);
    // Row 6 starts a new entry with only a date and reference, and it is where the cursor is
    // placed.
    g.setCellText(Date, 6, QStringLiteral("01/09/08"));
    g.setCellText(Reference, 6, QStringLiteral("M102"));
    g.setRedraw(true);
    g.setActiveCell(Date, 6);
}

void GridDemo::recomputeTotal(int row)
{
    const Money debit = MoneyFromText(m_grid->cellText(Debit, row));
    const Money credit = MoneyFromText(m_grid->cellText(Credit, row));
    const Money total = debit - credit;
    m_grid->setCellText(Total, row, total.isZero() ? QString() : total.toPlainString());
}

// Each event goes both to m_log, which eventLog() answers, and to the on-screen view.
void GridDemo::note(const QString& line)
{
    m_log << line;
    m_logView->appendPlainText(line);
}

} // namespace corvana
