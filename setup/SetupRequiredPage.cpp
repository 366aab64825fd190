// The required accounts page of the Customize Accounting System window.
#include "setup/SetupRequiredPage.h"

#include "core/Names.h"
#include "data/FixedText.h"
#include "data/Lookups.h"
#include "data/PrintFontHelp.h"
#include "journal/CoaList.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvana
{

namespace setupui = controls::frmSysSetup;

SetupRequiredPage::SetupRequiredPage(SetupHost& host, QWidget* parent)
    : SetupWindowPage(host, PageRequired, parent)
{
    QWidget* page = this;
    SpreadGrid* grid = named<SpreadGrid>(page, setupui::grdReqAcct);
    m_ui.grdReqAcct = grid;
    grid->setMaxColumns(3);
    grid->setMaxRows(1);
    grid->setRowHeadersVisible(false);
    grid->setCellText(1, 0, QStringLiteral("Acct. #"));
    grid->setCellText(2, 0, QStringLiteral("Account Title"));
    grid->setCellText(3, 0, QStringLiteral("Required Account"));
    grid->setColumnWidth(1, 8);
    grid->setColumnWidth(2, 25);
    grid->setColumnWidth(3, 25);
    grid->setVisibleRows(11);
    grid->autoSize();
    grid->setMovesPastLocked(true); // Tab goes from number to number, past the titles
    // Made in the order Tab takes them: the grid's last row leads to OK, and
    // from there Tab goes along the row of buttons and round to its start.
    m_ui.cmdReqOk = setupButton(page, setupui::cmdReqOk, QStringLiteral("&OK"));
    m_ui.cmdReqClose = setupButton(page, setupui::cmdReqClose, QStringLiteral("&Close"));
    m_ui.cmdReqHelp = setupButton(page, setupui::cmdReqHelp, QStringLiteral("&Help"));
    m_ui.cmdReqAuto = setupButton(page, setupui::cmdReqAuto, QStringLiteral("Auto Setup "));
    m_ui.cmdReqCoa = setupButton(page, setupui::cmdReqCoa, QStringLiteral("Chart of Accounts"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid, 0, Qt::AlignLeft);
    layout->addStretch(1);
    layout->addLayout(
        setupButtonRow({ m_ui.cmdReqAuto, m_ui.cmdReqCoa, m_ui.cmdReqOk, m_ui.cmdReqClose, m_ui.cmdReqHelp }));
    connect(grid, &SpreadGrid::change, this, &SetupRequiredPage::requiredChanged);
    connect(grid, &SpreadGrid::committedTextWithdrawn, this,
        [this] { state().RequiredAccountsChanged = m_markBeforeRefusal; });
    connect(grid, &SpreadGrid::editMode, this, [this](int, int row, int, bool) {
        // The empty last row only lets the cursor leave the listed rows.
        SpreadGrid* g = m_ui.grdReqAcct;
        if (row == g->maxRows() && row > 1)
            QTimer::singleShot(0, this, [this, row] { focusGridCell(m_ui.grdReqAcct, 1, row - 1, true); });
    });
    connect(grid, &SpreadGrid::leaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        // A move over a number the chart refused refuses it again.
        if (newRow > 0 && holdsRefusedNumber(row)) {
            cancel = true;
            refuseAgain(row);
            return;
        }
        if (newRow == m_ui.grdReqAcct->maxRows() && newRow == row + 1) {
            cancel = true;
            m_ui.cmdReqOk->setFocus();
        }
    });
    // Shift+Tab out of the first row is such a move too.
    connect(grid, &SpreadGrid::advance, this, [this](bool) {
        const SpreadGrid* g = m_ui.grdReqAcct;
        if (!g->typedEdit().changed && holdsRefusedNumber(g->activeRow()))
            refuseAgain(g->activeRow());
    });
    connect(m_ui.cmdReqOk, &QPushButton::clicked, this, &SetupRequiredPage::cmdReqOk_Click);
    connect(m_ui.cmdReqClose, &QPushButton::clicked, this, &SetupRequiredPage::cmdReqClose_Click);
    connect(m_ui.cmdReqAuto, &QPushButton::clicked, this, &SetupRequiredPage::cmdReqAuto_Click);
    connect(m_ui.cmdReqCoa, &QPushButton::clicked, this, &SetupRequiredPage::cmdReqCoa_Click);
    connect(m_ui.cmdReqHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageRequired)); });
}

void SetupRequiredPage::entering()
{
    fillRequired();
}

void SetupRequiredPage::shown()
{
    const bool chart = shell().company().AccountCount() >= 1;
    m_ui.cmdReqCoa->setEnabled(chart);
    m_ui.cmdReqAuto->setEnabled(chart);
    m_ui.grdReqAcct->show();
    focusGridCell(m_ui.grdReqAcct, 1, 1, true);
    host().useDefaultButton(m_ui.cmdReqOk);
    host().useCancelButton(m_ui.cmdReqClose);
}

void SetupRequiredPage::fillRequired()
{
    const WaitCursor wait;
    host().useDefaultButton(m_ui.cmdReqOk);
    host().useCancelButton(m_ui.cmdReqClose);
    m_requiredRows = fillRequiredRows(shell().company(), host().roleCaptions(), host().roleAccounts());
    m_refusedRow = 0;
    m_ui.grdReqAcct->setMaxRows(static_cast<int>(m_requiredRows.size()) + 1);
    showRequiredRows();
}

void SetupRequiredPage::showRequiredRows()
{
    SpreadGrid* grid = m_ui.grdReqAcct;
    grid->setRedraw(false);
    grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
    for (int i = 0; i < m_requiredRows.size(); ++i) {
        const RequiredRow& row = m_requiredRows[i];
        grid->setCellText(1, i + 1, row.account);
        grid->setCellText(2, i + 1, row.title);
        grid->setCellText(3, i + 1, host().roleCaptions()[static_cast<size_t>(row.role)]);
    }
    grid->setLocked(GridRange::columns(2, 3), true);
    // Long captions (a department's or a deduction's) widen their column.
    grid->setColumnWidth(2, 25);
    grid->setColumnWidth(3, 25);
    grid->fitColumnToText(2);
    grid->fitColumnToText(3);
    grid->autoSize();
    grid->setRedraw(true);
}

void SetupRequiredPage::requiredChanged(int column, int row)
{
    if (column != 1 || row < 1 || row > m_requiredRows.size())
        return;
    SpreadGrid* grid = m_ui.grdReqAcct;
    const int markBefore = state().RequiredAccountsChanged;
    state().RequiredAccountsChanged = -1;
    const bool refusedBefore = m_refusedRow == row;
    if (refusedBefore)
        m_refusedRow = 0;
    const QString number = trimBlanks(grid->cellText(1, row));
    if (number.isEmpty())
        return;
    const int index = FindAccount(shell().company(), number);
    // A number the chart does not have shows no title, as a stored one does.
    grid->setCellText(2, row, index != 0 ? trimBlanks(shell().company().Accounts[index].Title.view()) : QString());
    // Found, or the number the row held (Escape brought it back): the key
    // that ended the edit (Down, Up, Enter, Tab) moves on.
    RequiredRow& shown = m_requiredRows[row - 1];
    if (index != 0) {
        shown.account = number;
        shown.title = shell().company().Accounts[index].Title.str();
        return;
    }
    if (number == trimBlanks(shown.account))
        return;
    // Whatever ended the edit (OK, Close, a command) stops at the number,
    // the cursor back in its cell (the message waits for the press that took
    // the focus to be over); Escape puts back the number before it, and the
    // page's mark with it.
    grid->refuseText(1, row, [this] { sayNotInChart(); });
    if (!refusedBefore)
        m_markBeforeRefusal = markBefore;
    m_refusedRow = row;
}

bool SetupRequiredPage::holdsRefusedNumber(int row) const
{
    return row >= 1 && row == m_refusedRow && row <= m_requiredRows.size();
}

void SetupRequiredPage::sayNotInChart()
{
    // Said in the window, restored first when the road that ended the edit
    // came while it was minimised; the cursor then goes back to the cell.
    host().bringBackToSay();
    shell().message(QString(AccountNotInChart), MsgIcon::Warning);
}

void SetupRequiredPage::refuseAgain(int row)
{
    sayNotInChart();
    focusGridCell(m_ui.grdReqAcct, 1, row, true);
}

bool SetupRequiredPage::cmdReqOk_Click()
{
    SpreadGrid* grid = m_ui.grdReqAcct;
    // The number being typed is the one recorded: one the grid or the chart
    // refuses stops here.
    if (!grid->commitEdit())
        return false;
    QList<RequiredRow> rows = m_requiredRows;
    for (int i = 0; i < rows.size(); ++i)
        rows[i].account = grid->cellText(1, i + 1);
    const RequiredRecord record
        = recordRequiredRows(shell().company(), shell().run(), host().roleCaptions(), rows, shell().run().AppTitle);
    // The rows recorded hold what they recorded; the row that stopped keeps
    // the number it held before.
    const int last = record.stoppedAt < 0 ? static_cast<int>(rows.size()) : record.stoppedAt;
    for (int i = 0; i < last; ++i) {
        m_requiredRows[i] = rows[i];
        m_requiredRows[i].account = trimBlanks(rows[i].account);
        grid->setCellText(2, i + 1, rows[i].title);
    }
    if (record.missingAnswered)
        state().RequiredAccountsChanged = 0;
    if (record.stoppedAt >= 0) {
        focusGridCell(grid, 1, record.stoppedAt + 1, true);
        return false;
    }
    state().RequiredAccountsChanged = 0;
    host().switchPage(PageSubtotals);
    host().selectPage(PageSubtotals);
    shell().updateMenus();
    return true;
}

bool SetupRequiredPage::closing()
{
    if (!host().closeQuestion(PageRequired))
        return false;
    bool complete = true;
    for (int i = 0; i < m_requiredRows.size(); ++i)
        complete = complete && !trimBlanks(m_ui.grdReqAcct->cellText(1, i + 1)).isEmpty();
    if (complete)
        cmdReqOk_Click();
    return true;
}

void SetupRequiredPage::cmdReqClose_Click()
{
    host().closeWindow();
}

void SetupRequiredPage::cmdReqAuto_Click()
{
    state().RequiredAccountsChanged = -1;
    const int first
        = autoSetupRequiredRows(shell().company(), host().roleCaptions(), host().roleAccounts(), m_requiredRows);
    m_refusedRow = 0;
    showRequiredRows();
    focusGridCell(m_ui.grdReqAcct, 1, first + 1, true);
}

void SetupRequiredPage::cmdReqCoa_Click()
{
    SpreadGrid* grid = m_ui.grdReqAcct;
    const int row = grid->activeRow();
    const int picked = PickAccount(shell());
    if (picked >= 0 && picked < shell().company().AccountCount() && row >= 1 && row <= m_requiredRows.size()) {
        const Account& account = shell().company().Accounts[picked + 1];
        const QString number = trimBlanks(account.Number.view());
        // A picked account is a change as a typed one is.
        if (number != trimBlanks(grid->cellText(1, row)))
            state().RequiredAccountsChanged = -1;
        grid->setCellText(1, row, number);
        grid->setCellText(2, row, trimBlanks(account.Title.view()));
        m_requiredRows[row - 1].account = number;
        m_requiredRows[row - 1].title = account.Title.str();
        if (m_refusedRow == row)
            m_refusedRow = 0;
    }
    focusGridCell(grid, 1, row, true);
}

} // namespace corvana
