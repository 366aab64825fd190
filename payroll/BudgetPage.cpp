// The budget page.
#include "payroll/BudgetPage.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "documents/OtherActivities.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "shell/Shell.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace otui = controls::frmOTrans;

const QColor BudgetTitleColour(128, 128, 128);

} // namespace

BudgetPage::BudgetPage(OtherActivitiesHost& window, Shell& shell)
    : m_window(window)
    , m_shell(shell)
{
    build();
    m_ui.txtFirst->installEventFilter(this);
}

void BudgetPage::load()
{
    m_ui.grdBudget->show();
}

bool BudgetPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.txtFirst && event->type() == QEvent::FocusIn) {
        // Once the move that brought the focus here is over.
        QTimer::singleShot(0, this, &BudgetPage::txtFirstGotFocus);
    }
    return OtherActivitiesPage::eventFilter(watched, event);
}

void BudgetPage::build()
{
    QWidget* page = this;
    SpreadGrid* grid = m_ui.grdBudget = named<SpreadGrid>(page, otui::grdBudget);
    grid->setScrollBars(false, true);
    grid->setMaxColumns(2);
    grid->setMaxRows(0);
    grid->setRowHeadersVisible(false);
    grid->setCellText(1, 0, QStringLiteral("Account Title"));
    grid->setCellText(2, 0, QStringLiteral("Budget"));
    grid->setColumnWidth(1, 25);
    grid->setColumnWidth(2, 14);
    grid->setRowHeight(0, 12);
    grid->setEnterAction(SpreadGrid::EnterAction::Down);
    grid->setMinimumWidth(twipsToPixels(5450));
    grid->hide();
    m_ui.txtFirst = named<QLineEdit>(page, otui::txtFirst);
    m_ui.txtFirst->setFrame(false);
    m_ui.txtFirst->setFixedSize(2, 2);
    m_ui.txtFirst->setStyleSheet(QStringLiteral("background: palette(button); border: none;"));
    m_ui.cmdBudOk = named<QPushButton>(page, otui::cmdBudOk, QStringLiteral("&OK"));
    m_ui.cmdBudClose = named<QPushButton>(page, otui::cmdBudClose, QStringLiteral("&Close"));
    m_ui.cmdBudHelp = named<QPushButton>(page, otui::cmdBudHelp, QStringLiteral("&Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(grid);
    top->addWidget(m_ui.txtFirst, 0, Qt::AlignTop);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { m_ui.cmdBudOk, m_ui.cmdBudClose, m_ui.cmdBudHelp })
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    QWidget::setTabOrder(grid, m_ui.txtFirst);
    QWidget::setTabOrder(m_ui.txtFirst, m_ui.cmdBudOk);
    QWidget::setTabOrder(m_ui.cmdBudOk, m_ui.cmdBudClose);
    QWidget::setTabOrder(m_ui.cmdBudClose, m_ui.cmdBudHelp);

    // Tab and Shift+Tab go from budget to budget, past the locked titles.
    // Tab past the last budget leaves the grid for txtFirst, which sends the
    // focus back to the top of the column; Shift+Tab before the first leaves
    // the grid backwards.
    grid->setMovesPastLocked(true);
    connect(m_ui.cmdBudOk, &QPushButton::clicked, this, &BudgetPage::cmdBudOk_Click);
    connect(m_ui.cmdBudClose, &QPushButton::clicked, this, [this] { m_window.unload(); });
    connect(
        m_ui.cmdBudHelp, &QPushButton::clicked, this, [] { ShowHelp(otherActivitiesHelpContext(BudgetPageIndex)); });
}

void BudgetPage::buildBudgetGrid()
{
    const CompanyData& c = m_shell.company();
    SpreadGrid* grid = m_ui.grdBudget;
    m_budget = buildBudgetSheet(c);
    if (!m_budget.HasAccounts || m_budgetGridGone) {
        if (!m_budget.HasAccounts)
            m_shell.message(QString::fromUtf16(BudgetNoAccountsText), MsgIcon::Warning);
        m_budgetGridGone = true;
        grid->hide();
        m_budget = BudgetSheet {};
        m_window.setDefaultButton(m_ui.cmdBudOk);
        m_window.setCancelButton(m_ui.cmdBudClose);
        m_window.setPageHelp(BudgetPageIndex);
        return;
    }
    const int rows = static_cast<int>(m_budget.Rows.size());
    grid->setRedraw(false);
    grid->setMaxRows(0);
    grid->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
        const BudgetRow& row = m_budget.Rows[r - 1];
        grid->setCellText(1, r, row.Title);
        grid->setCellFormat(
            GridRange::cell(2, r), CellFormat::decimal(2, Money(), Money::fromUnits(MaxBudgetUnits), Qt::AlignRight));
        grid->setCellText(2, r, row.Amount.toString(2));
    }
    grid->setForeColor(GridRange::block(1, 1, 1, rows), BudgetTitleColour);
    grid->setLocked(GridRange::block(1, 1, 1, rows), true);
    grid->setRedraw(true);
    m_window.setDefaultButton(m_ui.cmdBudOk);
    m_window.setCancelButton(m_ui.cmdBudClose);
    m_window.setPageHelp(BudgetPageIndex);
    focusGridCell(grid, 2, 1, true);
}

void BudgetPage::txtFirstGotFocus()
{
    SpreadGrid* grid = m_ui.grdBudget;
    const int row = m_txtFirstVisited ? 1 : 2;
    m_txtFirstVisited = true;
    if (grid->isHidden() || grid->maxRows() < row)
        return;
    focusGridCell(grid, 2, row, true);
}

QList<Money> BudgetPage::shownAmounts() const
{
    const SpreadGrid* grid = m_ui.grdBudget;
    QList<Money> amounts;
    for (int r = 1; r <= static_cast<int>(m_budget.Rows.size()) && r <= grid->maxRows(); ++r)
        amounts.append(MoneyFromText(grid->cellText(2, r)));
    return amounts;
}

void BudgetPage::recordShownBudgets()
{
    const QList<Money> amounts = shownAmounts();
    recordBudgets(m_shell.company(), m_shell.run(), m_budget, amounts);
    // What the page shows is now what is recorded: leaving it asks nothing.
    for (qsizetype row = 0; row < m_budget.Rows.size(); ++row)
        m_budget.Rows[row].Amount = row < amounts.size() ? amounts[row] : Money();
}

void BudgetPage::cmdBudOk_Click()
{
    SpreadGrid* grid = m_ui.grdBudget;
    if (!grid->commitEdit())
        return; // the cell keeps the amount it refused, and nothing is recorded
    grid->setEditMode(false);
    recordShownBudgets();
    m_window.unload();
}

bool BudgetPage::askToRecord()
{
    // Only the page shown holds typed amounts: leaving it asked already.
    if (m_window.currentPage() != BudgetPageIndex || m_ui.grdBudget->isHidden()
        || !budgetsDiffer(m_budget, shownAmounts()))
        return true;
    m_window.showForQuestion(BudgetPageIndex);
    // No leaves them to go with the page: showing it again builds it afresh.
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNoMustAnswer)
        != MsgAnswer::Yes)
        return true;
    // An amount a cell refuses, kept there as typed as the window closes, is
    // no budget: it is said, and the page stays with it.
    if (!m_ui.grdBudget->commitEdit())
        return false;
    recordShownBudgets();
    return true;
}

bool BudgetPage::mayLeave()
{
    return askToRecord();
}

bool BudgetPage::closing()
{
    return askToRecord();
}

} // namespace corvana
