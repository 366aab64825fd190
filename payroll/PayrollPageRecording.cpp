// The payroll page's recording and refills: the grid filled from the
// stored transactions (and again when the employees change elsewhere, the
// rows being keyed kept), "Record changes?" about a changed row, Calculate
// Taxes, OK storing the row and showing its check, and Delete.
#include "payroll/PayrollPageWork.h"

#include "core/Names.h"
#include "documents/OtherActivities.h"
#include "graphs/CheckFormText.h"
#include "graphs/frmCheck.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"
#include "platform/WaitCursor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace corvana
{

namespace
{

// Background of the rows that payrollGridRows lists in YellowRows.
const QColor PayrollYellow(255, 255, 128);

} // namespace

void PayrollPage::Work::followEmployeeChanges()
{
    // Nothing happens unless the run's EmployeesChanged is -1.
    if (m_shell.run().EmployeesChanged != -1)
        return;
    const SpreadGrid::TypedEdit edit = m_grid->typedEdit();
    QList<KeyedPayrollRow> keyed;
    const auto keep = [&](int row) {
        // A row is kept once even when the changed row and the open edit's row are the same.
        const bool kept = std::any_of(keyed.begin(), keyed.end(), [row](const auto& k) { return k.Row == row; });
        // The spare row below the entry row holds nothing of the student's.
        if (row < 1 || row >= m_grid->maxRows() || kept)
            return;
        KeyedPayrollRow k { row, {} };
        for (int col = 1; col <= PayrollGridColumns; ++col)
            k.Texts[static_cast<std::size_t>(col)] = m_grid->cellText(col, row);
        keyed.append(k);
    };
    keep(m_changedRow);
    if (edit.open && edit.changed)
        keep(edit.row);
    // Ticks in the Voluntary Deductions frame not yet confirmed are the
    // student's choice too.
    const bool showChosen = m_ui.frameded->isHidden();
    if (keyed.isEmpty()) {
        // With nothing keyed, a plain refill puts the cursor on the entry row; no cursor or row
        // state is restored.
        fillGrid(payrollGridRows(company()), showChosen);
        return;
    }
    const int column = m_grid->activeColumn();
    const int row = m_grid->activeRow();
    // These are saved because fillGrid clears them. m_workWrittenRow is set to the changed row, so
    // the kept texts count as a change whatever Escape puts back.
    const int changed = m_changedRow;
    const Choice chosen = m_lastChosen;
    const FilledSalary filled = m_filledSalary;
    const QList<PayrollEmployeeName> named = m_named;
    fillGrid(mergeKeyedPayrollRows(payrollGridRows(company()), keyed, named, company()), showChosen);
    m_changedRow = changed;
    m_workWrittenRow = changed;
    m_lastChosen = chosen;
    m_filledSalary = filled;
    if (m_grid->isVisible())
        focusGridCell(m_grid, column, row, true);
    else
        m_grid->setActiveCell(column, row);
    // The typed edit is resumed only if the grid is editing the same cell again. In the employee
    // column the text is traced by number: if named held number 7 as "Ann Lee" and the table now
    // names 7 "Ann Park", a typed "Ann Lee" resumes as "Ann Park".
    if (edit.open && m_grid->isEditing() && m_grid->activeColumn() == edit.column && m_grid->activeRow() == edit.row) {
        SpreadGrid::TypedEdit typed = edit;
        if (edit.column == PayEmployeeColumn)
            typed.text = followedEmployeeName(edit.text, named, company());
        m_grid->resumeTypedEdit(typed);
    }
    showRowFigures(m_grid->activeRow());
    // Delete is enabled only on a stored row, 1 through count.
    m_ui.cmdPayDelete->setEnabled(m_grid->activeRow() >= 1 && m_grid->activeRow() <= count());
}

bool PayrollPage::Work::mayLeave()
{
    // A Date left for the tabs: its frame waits for this change's outcome.
    if (m_frameWaits == FrameWaits::ForTheTabs)
        m_frameWaits = FrameWaits::ForThePageChange;
    // A dropped row refills the grid from stored data; only a refused record keeps the page.
    const Asked answer = askToRecord();
    if (answer == Asked::Dropped)
        FillPayrollGrid();
    return answer != Asked::Refused;
}

PayrollPage::Work::Asked PayrollPage::Work::askToRecord()
{
    // m_changedRow 0 means no row is marked changed, so nothing is asked.
    if (m_changedRow == 0)
        return Asked::Nothing;
    // The question stands over its row: the page shown, the cursor in
    // the cell left on that row (or its first).
    m_window.showForQuestion(PayrollPageIndex);
    // An employee changed on a command's way here, the window's
    // activation held: the row asked about names the employee as now on
    // file, so that Yes records it.
    followEmployeeChanges();
    // The cursor moves to column 1 of the changed row only when it stands on another row.
    if (m_grid->activeRow() != m_changedRow)
        m_grid->setActiveCell(1, m_changedRow);
    m_grid->setFocus();
    // Any answer but Yes drops the row. Yes records through ok, which may still refuse with its
    // own message.
    if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNoMustAnswer)
        != MsgAnswer::Yes)
        return Asked::Dropped;
    return ok(m_changedRow) ? Asked::Recorded : Asked::Refused;
}

// Every row's state is cleared first. maxRows becomes count + 2: the stored rows, the entry row
// count + 1 and a spare row. For 3 stored transactions that gives 5 rows, with the cursor on row
// 4. Only nonempty texts are written into the cleared block.
void PayrollPage::Work::fillGrid(const PayrollGridRows& rows, bool showChosen)
{
    const WaitCursor wait;
    m_filling = true;
    m_changedRow = 0;
    m_workWrittenRow = 0;
    m_lastChosen = {};
    m_filledSalary = {};
    m_named = payrollEmployeeNames(company());
    const int n = count();
    // Redraw stays off while the block is cleared and written, and is turned back on once all
    // texts and colours are in.
    m_grid->setRedraw(false);
    m_grid->setMaxRows(n + 2);
    m_grid->clearRange(GridRange::block(1, 1, PayrollGridColumns, n + 2));
    SetPayrollCellTypes(1, n + 1);
    for (int r = 1; r <= rows.Rows.size(); ++r) {
        for (int col = 1; col <= PayrollGridColumns; ++col) {
            const QString& text = rows.Rows[r - 1][static_cast<std::size_t>(col)];
            if (!text.isEmpty())
                m_grid->setCellText(col, r, text);
        }
    }
    for (int r : rows.YellowRows)
        m_grid->setBackColor(GridRange::block(1, r, PayrollGridColumns, r), PayrollYellow);
    m_grid->setRedraw(true);
    if (m_grid->isVisible())
        focusGridCell(m_grid, 1, n + 1, true);
    else
        m_grid->setActiveCell(1, n + 1);
    m_ui.cmdPayDelete->setEnabled(false);
    m_filling = false;
    showRowFigures(m_grid->activeRow());
    // Ticks are reset from the run's flags, where only 1 counts as ticked, unless showChosen is
    // false.
    if (showChosen) {
        const auto& withheld = m_shell.run().WithheldDeductions;
        for (std::size_t k = 0; k < m_ui.chkVol.size(); ++k)
            m_ui.chkVol[k]->setChecked(withheld[k] == 1);
    }
}

void PayrollPage::Work::calculateTaxes()
{
    const int row = m_grid->activeRow();
    // Gross pay is worked out before the taxes and again after they are written. Taxes are written
    // only when the run's employee number is within the table, 1 through EmployeeCount.
    CalcGrossPay(row);
    const int employee = m_shell.run().PayrollEmployee;
    if (employee >= 1 && employee <= company().EmployeeCount()) {
        const bool stored = row <= count();
        const Money ytd = yearToDateGross(company(), m_shell.run(), employee);
        const Withholding w
            = CalcWithholding(company().Setup, company().Employees[employee], m_gross, ytd, stored, rowAmounts(row));
        // Each amount goes to its column: 9 federal, 10 state, 11 city, 12 social security, 13
        // Medicare and 8 employee SUTA. The row is then marked changed and program-written.
        const std::array<std::pair<int, Money>, 6> cells { { { 9, w.Federal }, { 10, w.State }, { 11, w.City },
            { 12, w.SocialSecurity }, { 13, w.Medicare }, { 8, w.EmployeeSuta } } };
        for (const auto& [col, amount] : cells)
            m_grid->setCellText(col, row, amount.toPlainString());
        m_changedRow = row;
        m_workWrittenRow = row;
    }
    focusGridCell(m_grid, std::max(m_grid->activeColumn(), 1), row, true);
    CalcGrossPay(row);
    m_window.setDefaultButton(m_ui.cmdPayOk);
}

bool PayrollPage::Work::ok(int row)
{
    // What is being typed is what is recorded: a text its cell refuses stops here.
    if (!m_grid->commitEdit())
        return false;
    // Row below 1 means no row: focus goes back to the grid and nothing is stored.
    if (row < 1) {
        m_grid->setFocus();
        return false;
    }
    CompanyData& c = company();
    RunState& run = m_shell.run();
    m_grid->setEditMode(false);
    // A text that matches no employee gives 0 and leaves the run's employee as it was.
    if (const int match = employeeOfText(m_grid->cellText(PayEmployeeColumn, row)))
        run.PayrollEmployee = match;
    CalcGrossPay(row);
    PayrollRowSnapshot snapshot;
    snapshot.Row = row;
    snapshot.Date = m_grid->cellText(1, row);
    snapshot.EmployeeText = m_grid->cellText(PayEmployeeColumn, row);
    snapshot.CheckNumber = m_grid->cellText(PayCheckColumn, row);
    snapshot.Amounts = rowAmounts(row);
    snapshot.Gross = m_gross;
    snapshot.TaxesEnabled = m_ui.cmdTaxes->isEnabled();
    PayrollOkResult checked = checkPayrollRow(c, snapshot, false);
    // No ends OK without storing. Yes checks again with taxesConfirmed true, which passes the
    // taxes step and goes on to the later checks.
    if (checked.Outcome == PayrollOkOutcome::AskTaxes) {
        if (m_shell.message(checked.Message, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
            finishOk();
            return false;
        }
        checked = checkPayrollRow(c, snapshot, true);
    }
    if (checked.Outcome != PayrollOkOutcome::Store) {
        m_shell.message(checked.Message, MsgIcon::Warning);
        // Only for the "An employee..." refusal is the employee cell emptied, its list refilled
        // and its list index set to 0.
        if (checked.FocusColumn == PayEmployeeColumn && checked.Message.startsWith(u"An employee")) {
            m_grid->setCellText(PayEmployeeColumn, row, QString());
            FillEmployeeList(row);
            m_grid->setListIndex(PayEmployeeColumn, row, 0);
        }
        // ValueRefused picks focusRefusedCell. FocusColumn 0, as for "Pay is excessive.", leaves
        // the cursor where it stands.
        if (checked.FocusColumn > 0 && checked.ValueRefused)
            focusRefusedCell(m_grid, checked.FocusColumn, row);
        else if (checked.FocusColumn > 0)
            focusGridCell(m_grid, checked.FocusColumn, row, true);
        finishOk();
        return false;
    }
    storePayrollRow(c, checked);
    m_shell.setDataChanged();
    const PayrollTransaction stored = checked.Transaction;
    FillPayrollGrid();
    if (c.Setup.PrintPayrollChecks != 0)
        showCheck(stored, c.Employees[checked.Employee], checked.NetPay);
    // The refill has already counted the new transaction, so the entry row is the new count + 1.
    const int entry = count() + 1;
    m_grid->setActiveCell(PayCheckColumn, entry);
    m_grid->setActiveCell(1, entry);
    m_currentRow = 0;
    finishOk();
    return true;
}

void PayrollPage::Work::finishOk()
{
    // The calendar button shows only when the cursor ends in the Date column; the gross label is
    // cleared either way.
    if (m_grid->activeColumn() == 1)
        m_ui.cmdPayCal->show();
    m_ui.lblGross->clear();
    m_grid->setFocus();
}

void PayrollPage::Work::showCheck(const PayrollTransaction& pay, const Employee& employee, Money netPay)
{
    // Any open check window is closed first, so the form loaded next is filled for this payment.
    // If the load gives no frmCheck, nothing is shown.
    m_shell.closeWindow(windows::frmCheck);
    auto* form = qobject_cast<frmCheck*>(m_shell.registry().load(windows::frmCheck));
    if (!form)
        return;
    form->fill(payrollCheckTexts(
        m_shell.company().CompanyName, pay.CheckNumber.trimmed(), pay.Date.str(), employee.Name.str(), netPay));
    m_shell.run().CheckOrigin = CheckFromPayroll;
    m_shell.registry().show(windows::frmCheck);
}

void PayrollPage::Work::deleteRow()
{
    // Only a stored row, 1 through count, can be deleted.
    const int row = m_grid->activeRow();
    if (row < 1 || row > count())
        return;
    if (m_shell.message(QStringLiteral("Delete payroll transaction?"), MsgIcon::None, MsgButtons::YesNo)
        == MsgAnswer::Yes)
        company().PayrollTransactions.remove(row);
    // Kept, the row is left as a click on the new-entry row leaves it, so
    // that a change typed there is offered before the grid is filled again.
    else if (!moveCursorAsUser(m_grid, 1, count() + 1))
        return;
    // On Yes, and on No once the cursor moved, the data is marked changed and the grid refilled.
    m_shell.setDataChanged();
    FillPayrollGrid();
}
} // namespace corvana
