// The payroll tax tables page of the Customize Accounting System window.
#include "setup/SetupTaxPage.h"

#include "core/Names.h"
#include "data/Defaults.h"
#include "data/PrintFontHelp.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace setupui = controls::frmSysSetup;

// The upper bound of every tax cell's decimal format in showTaxValue; its lower bound is a
// default-built Money.
constexpr int64_t TaxMaximum = 9999999;

} // namespace

// Shapes one bracket grid, federal or state. It gets four value columns and a two-line head row,
// and shows all TaxBracketRows rows with no scroll bars. Each grid is shaped once, from the
// constructor. fillTaxPage later clears and refills the values and refits the columns.
void SetupTaxPage::setupTaxGrid(SpreadGrid* grid)
{
    grid->setMaxColumns(4);
    grid->setMaxRows(TaxBracketRows);
    grid->setRowHeadersVisible(false);
    static const char16_t* const heads[]
        = { u"Single\nAmount", u"Single\nPercent", u"Married\nAmount", u"Married\nPercent" };
    // As wide as an amount of seven digits, or a percent with its three
    // places, and the heads; a value wider widens its column as it is shown.
    for (int c = 1; c <= 4; ++c) {
        grid->setCellText(c, 0, QString::fromUtf16(heads[c - 1]));
        // Odd columns (1 and 3) get width 8 and even columns (2 and 4) width 7. fitColumnToText
        // then widens any column whose head needs more room.
        grid->setColumnWidth(c, c % 2 == 1 ? 8 : 7);
        grid->fitColumnToText(c);
    }
    // The head row is two text lines plus 6, turned into points by 72 per inch of logical dpi.
    // Example: line spacing 16 at 96 dpi gives 38 × 72 / 96 = 28.5, which beats the 19.6 floor.
    // max(1, …) keeps a zero dpi from dividing.
    const double needed = 2.0 * fontMetrics().lineSpacing() + 6;
    grid->setRowHeight(0, std::max(19.6, needed * 72.0 / std::max(1, logicalDpiY())));
    grid->setScrollBars(false, false);
    grid->setVisibleRows(TaxBracketRows);
    grid->autoSize();
    // As in every grid the student keys into, Tab goes only where typing goes.
    grid->setMovesPastLocked(true);
    // Every change in a bracket grid goes through taxValueTyped. The row argument is dropped
    // because only the column is refitted.
    connect(grid, &SpreadGrid::change, this, [this, grid](int column, int) { taxValueTyped(grid, column); });
}

void SetupTaxPage::taxValueTyped(SpreadGrid* grid, int column)
{
    // Any nonzero value is a pending change. Only recordTaxPage and closing set it back to 0, and
    // closing asks its question only while it is nonzero.
    state().TaxChanged = -1;
    // A value wider than its column widens it, so that it shows whole.
    grid->fitColumnToText(column);
    grid->autoSize();
}

// Finds the three grids and four buttons by object name and shapes them. It lays the grids side by
// side under their captions, with the buttons in a right-aligned row at the foot. No values are
// loaded here; entering() fills them.
SetupTaxPage::SetupTaxPage(SetupHost& host, QWidget* parent)
    : SetupWindowPage(host, PageTax, parent)
{
    QWidget* page = this;
    m_ui.grdFedTax = named<SpreadGrid>(page, setupui::grdFedTax);
    m_ui.grdStateTax = named<SpreadGrid>(page, setupui::grdStateTax);
    m_ui.grdTaxRates = named<SpreadGrid>(page, setupui::grdTaxRates);
    setupTaxGrid(m_ui.grdFedTax);
    setupTaxGrid(m_ui.grdStateTax);
    // The rates grid holds captions in column 1 and values in column 2, with no row or column
    // heads.
    SpreadGrid* rates = m_ui.grdTaxRates;
    rates->setMaxColumns(2);
    rates->setMaxRows(TaxRateRows);
    rates->setRowHeadersVisible(false);
    rates->setColumnHeadersVisible(false);
    rates->setColumnWidth(1, 15);
    rates->setColumnWidth(2, 10);
    rates->setScrollBars(false, false);
    // Visible rows start at PayrollRateCount while the rows stop at TaxRateRows. fillTaxPage adds
    // the last row only when the company has the employee SUTA account, then makes the visible
    // rows match.
    rates->setVisibleRows(PayrollRateCount);
    rates->autoSize();
    // Tab runs down the values, past the locked labels.
    rates->setMovesPastLocked(true);
    // Typing a rate marks the page changed and refits the typed column, as in the bracket grids.
    connect(rates, &SpreadGrid::change, this, [this, rates](int column, int) { taxValueTyped(rates, column); });

    m_ui.cmdDefault = setupButton(page, setupui::cmdDefault, QStringLiteral("Defaults"));
    m_ui.cmdTaxHelp = setupButton(page, setupui::cmdTaxHelp, QStringLiteral("&Help"));
    m_ui.cmdTaxClose = setupButton(page, setupui::cmdTaxClose, QStringLiteral("&Close"));
    m_ui.cmdTaxOk = setupButton(page, setupui::cmdTaxOk, QStringLiteral("&OK"));

    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(QStringLiteral("Federal Tax Brackets:"), page), 0, 0);
    grids->addWidget(m_ui.grdFedTax, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    grids->addWidget(new QLabel(QStringLiteral("State Tax Brackets:"), page), 0, 1);
    grids->addWidget(m_ui.grdStateTax, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    grids->addWidget(new QLabel(QStringLiteral("Rates and Limits:"), page), 0, 2);
    grids->addWidget(rates, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    // The empty fourth column takes all spare width, so the three grids stay packed to the left.
    grids->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grids);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdDefault, m_ui.cmdTaxOk, m_ui.cmdTaxClose, m_ui.cmdTaxHelp }));
    connect(m_ui.cmdDefault, &QPushButton::clicked, this, &SetupTaxPage::cmdDefault_Click);
    connect(m_ui.cmdTaxOk, &QPushButton::clicked, this, &SetupTaxPage::cmdTaxOk_Click);
    connect(m_ui.cmdTaxClose, &QPushButton::clicked, this, &SetupTaxPage::cmdTaxClose_Click);
    connect(m_ui.cmdTaxHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageTax)); });
}

void SetupTaxPage::entering()
{
    fillTaxPage();
}

void SetupTaxPage::shown()
{
    // The grids are shown again because hideWithholdingGrids may have hidden them. The first
    // federal cell then takes the focus.
    m_ui.grdFedTax->show();
    m_ui.grdStateTax->show();
    focusGridCell(m_ui.grdFedTax, 1, 1, true);
    // OK and Close become the window's default and cancel buttons while this page is shown.
    host().useDefaultButton(m_ui.cmdTaxOk);
    host().useCancelButton(m_ui.cmdTaxClose);
}

void SetupTaxPage::hideWithholdingGrids()
{
    m_ui.grdFedTax->hide();
    m_ui.grdStateTax->hide();
}

// taxCellPlaces picks the places shown from the value and the minimum given. The same count sets
// the cell's format and the text written. A zero is written as an empty cell unless zeroShown is
// set. Example: 12.5 with 3 places shown becomes "12.500".
void SetupTaxPage::showTaxValue(SpreadGrid* grid, int column, int row, double value, int places, bool zeroShown)
{
    const int shown = taxCellPlaces(value, places);
    grid->setCellFormat(GridRange::cell(column, row),
        CellFormat::decimal(shown, Money(), Money::fromUnits(TaxMaximum), Qt::AlignRight));
    grid->setCellText(column, row, value == 0 && !zeroShown ? QString() : QString::number(value, 'f', shown));
}

// Redraw stays off while the cells are written, so the grids repaint once at the end. Rows and
// columns are indexed from 1 into the set-up arrays, so element 0 of each dimension is never read
// here.
void SetupTaxPage::fillTaxPage()
{
    const WaitCursor wait;
    CompanyData& c = shell().company();
    const CompanySetup& s = c.Setup;
    for (SpreadGrid* grid : { m_ui.grdFedTax, m_ui.grdStateTax }) {
        grid->setRedraw(false);
        grid->setMaxRows(TaxBracketRows);
        // Resetting the rows and clearing the text drops whatever a previous visit showed before
        // the set-up values are written.
        grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
    }
    for (int col = 1; col <= 4; ++col) {
        // Amount columns (1, 3) show at least 0 places and percent columns (2, 4) at least 3,
        // matching the widths set in setupTaxGrid.
        const int places = col % 2 == 1 ? 0 : 3;
        for (int row = 1; row <= TaxBracketRows; ++row) {
            showTaxValue(m_ui.grdFedTax, col, row,
                s.FederalWithholding[static_cast<size_t>(row)][static_cast<size_t>(col)], places);
            showTaxValue(m_ui.grdStateTax, col, row,
                s.StateWithholding[static_cast<size_t>(row)][static_cast<size_t>(col)], places);
        }
    }
    for (SpreadGrid* grid : { m_ui.grdFedTax, m_ui.grdStateTax }) {
        for (int col = 1; col <= 4; ++col)
            grid->fitColumnToText(col);
        grid->setVisibleRows(TaxBracketRows);
        grid->autoSize();
        grid->setRedraw(true);
    }

    SpreadGrid* rates = m_ui.grdTaxRates;
    rates->setRedraw(false);
    // Back to TaxRateRows, which removes a SUTA row a previous fill may have added. It comes back
    // below only when the account is found.
    rates->setMaxRows(TaxRateRows);
    rates->clearRange(GridRange::all(), SpreadGrid::ClearText);
    // Captions are read as labels[row - 1], so taxRateLabels must hold at least TaxRateRows
    // entries.
    const QStringList& labels = taxRateLabels();
    const auto label = [rates](int row, const QString& text) {
        rates->setCellText(1, row, text);
        rates->setForeColor(GridRange::cell(1, row), SetupGreyText);
        // Locked caption cells are passed over by Tab because setMovesPastLocked is on.
        rates->setLocked(GridRange::cell(1, row), true);
    };
    // Rates show four places, limits and allowances two, each more when the
    // value holds more.
    const auto places = [](int row) { return row == 1 || row == 3 || row == 7 || row == 9 || row >= 11 ? 4 : 2; };
    for (int row = 1; row <= TaxRateRows; ++row) {
        showTaxValue(rates, 2, row, s.PayrollRates[static_cast<size_t>(row)], places(row));
        label(row, labels[row - 1]);
    }
    if (findEmployeeSutaAccount(c)) {
        rates->setMaxRows(PayrollRateCount);
        label(PayrollRateCount, QString(SutaRateLabel));
        // The SUTA rate is the one value whose zero is still written as text instead of a blank
        // cell.
        showTaxValue(rates, 2, PayrollRateCount, s.PayrollRates[PayrollRateCount], places(PayrollRateCount), true);
    }
    rates->fitColumnToText(1);
    rates->fitColumnToText(2);
    // Visible rows follow the row count, so the grid grows by one row when the SUTA row is
    // present.
    rates->setVisibleRows(rates->maxRows());
    rates->autoSize();
    // Tab into the grid lands on the first value, not on its label.
    rates->setActiveCell(2, 1);
    rates->setRedraw(true);
    // The grids changed size, so the page's layout is asked to recompute.
    updateGeometry();
}

// Collects the cells' texts exactly as shown, not as numbers. Rates are read only for rows that
// exist, so without the SUTA row its entry keeps TaxPage's default.
TaxPage SetupTaxPage::readTaxPage() const
{
    TaxPage page;
    for (int row = 1; row <= TaxBracketRows; ++row) {
        for (int col = 1; col <= 4; ++col) {
            page.federal[static_cast<size_t>(row)][static_cast<size_t>(col)] = m_ui.grdFedTax->cellText(col, row);
            page.state[static_cast<size_t>(row)][static_cast<size_t>(col)] = m_ui.grdStateTax->cellText(col, row);
        }
    }
    for (int row = 1; row <= std::min(PayrollRateCount, m_ui.grdTaxRates->maxRows()); ++row)
        page.rates[static_cast<size_t>(row)] = m_ui.grdTaxRates->cellText(2, row);
    return page;
}

void SetupTaxPage::cmdDefault_Click()
{
    // The default tables go straight into the company, and the data is marked changed. The page
    // switch to PageTax then refills the grids from them. TaxChanged is left as it was.
    SetDefaultTaxTables(shell().company());
    shell().setDataChanged();
    host().switchPage(PageTax);
    focusGridCell(m_ui.grdFedTax, 1, 1, true);
}

// Each grid's pending edit is committed in turn. The first refusal returns false before anything
// is stored, so no grid is half-recorded. TaxChanged is cleared only after storeTaxPage.
bool SetupTaxPage::recordTaxPage()
{
    // What is being typed is what is stored: a text its cell refuses stops here.
    for (SpreadGrid* grid : { m_ui.grdFedTax, m_ui.grdStateTax, m_ui.grdTaxRates }) {
        if (!grid->commitEdit())
            return false;
    }
    storeTaxPage(shell().company(), shell().run(), readTaxPage());
    state().TaxChanged = 0;
    return true;
}

void SetupTaxPage::cmdTaxOk_Click()
{
    // The window closes only when the record succeeds. On a refusal it stays open with the typed
    // text.
    if (recordTaxPage())
        host().closeWindow();
}

// The question is asked only while TaxChanged is nonzero, and any answer but No records. After No,
// or after a record that succeeds, the mark is cleared and true lets the window close.
bool SetupTaxPage::closing()
{
    // Yes with a text a cell refuses: the cell says so and keeps it, and the
    // page's Close leaves the window open (a command closes it all the same).
    if (state().TaxChanged != 0
        && shell().message(QString(TaxQuestion), MsgIcon::Question, MsgButtons::YesNoMustAnswer) != MsgAnswer::No
        && !recordTaxPage())
        return false;
    state().TaxChanged = 0;
    return true;
}

void SetupTaxPage::cmdTaxClose_Click()
{
    // closeWindow ends any edit being typed and calls closing(), so the question is asked there,
    // not here.
    host().closeWindow();
}

} // namespace corvana
