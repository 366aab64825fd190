// The payroll page's grid, its keys and its cells: the cell settings, the
// employee list of the Employee Name cell, the gross and net pay of the row
// worked on, and the grid's events (a cell entered in edit mode, a cell
// changed, a key typed, a cell left).
#include "payroll/PayrollPageWork.h"

#include "core/Services.h"
#include "data/FixedText.h"
#include "platform/CommandStart.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace corvana
{

namespace
{

// The text colour of the locked Net Pay column.
const QColor PayrollNetGrey(192, 192, 192);

} // namespace

// Sets the formats of rows first to last; an empty range does nothing.
void PayrollPage::Work::SetPayrollCellTypes(int first, int last)
{
    if (last < first)
        return;
    m_grid->setCellFormat(GridRange::block(1, first, 1, last), CellFormat::date());
    m_grid->setCellFormat(GridRange::block(2, first, 2, last), CellFormat::text(25));
    // At most the four digits a check number keeps.
    m_grid->setCellFormat(GridRange::block(3, first, 3, last), CellFormat::integer(0, 9999, Qt::AlignHCenter));
    // The amount columns take up to 999999. The next call narrows columns 9 to 13 to 9999, so it
    // must come after this one.
    m_grid->setCellFormat(GridRange::block(4, first, 17, last),
        CellFormat::decimal(2, Money(), Money::fromUnits(999999), Qt::AlignRight));
    m_grid->setCellFormat(
        GridRange::block(9, first, 13, last), CellFormat::decimal(2, Money(), Money::fromUnits(9999), Qt::AlignRight));
    // Net Pay is locked because CalcGrossPay writes it.
    m_grid->setLocked(GridRange::block(PayNetPayColumn, first, PayNetPayColumn, last), true);
    m_grid->setForeColor(GridRange::block(PayNetPayColumn, first, PayNetPayColumn, last), PayrollNetGrey);
}

void PayrollPage::Work::showRowFigures(int row)
{
    if (row < 1 || row > m_grid->maxRows())
        return;
    // A name matching no employee is stored as -1 rather than 0.
    m_shell.run().PayrollEmployee = employeeOfText(m_grid->cellText(PayEmployeeColumn, row));
    if (m_shell.run().PayrollEmployee == 0)
        m_shell.run().PayrollEmployee = -1;
    CalcGrossPay(row);
    // Calculate Taxes is offered only when the row's net pay is not zero.
    m_ui.cmdTaxes->setEnabled(!MoneyFromText(m_grid->cellText(PayNetPayColumn, row)).isZero());
}

int PayrollPage::Work::employeeOfText(const QString& text)
{
    const QString name = trimBlanks(text);
    // Blank text gives 0 without searching; otherwise names are compared with their blanks
    // trimmed.
    return name.isEmpty() ? 0 : company().Employees.find([&](const Employee& e) { return e.Name.trimmed() == name; });
}

void PayrollPage::Work::FillEmployeeList(int row)
{
    const QString text = m_grid->cellText(PayEmployeeColumn, row);
    // The background is kept so restoreEmployeeCell can put it back when the list closes.
    m_savedBack = m_grid->backColor(PayEmployeeColumn, row);
    m_grid->setBackColor(GridRange::cell(PayEmployeeColumn, row), Qt::white);
    // The leading blank entry lines list index i up with employee i.
    QStringList names { QString() };
    for (const Employee& e : company().Employees)
        names.append(e.Name.trimmed());
    if (const int match = employeeOfText(text))
        m_shell.run().PayrollEmployee = match;
    m_grid->setListItems(PayEmployeeColumn, row, names);
    const int chosen = m_shell.run().PayrollEmployee;
    // The employee is preselected only if the cell's text still names that same employee.
    if (chosen >= 1 && chosen < names.size() && employeeOfText(text) == chosen)
        m_grid->setListIndex(PayEmployeeColumn, row, chosen);
}

void PayrollPage::Work::restoreEmployeeCell(int row)
{
    // The text is read before the format change and written back after, so it survives the list
    // being replaced by a plain text cell.
    const QString text = m_grid->cellText(PayEmployeeColumn, row);
    m_grid->setCellFormat(GridRange::cell(PayEmployeeColumn, row), CellFormat::text(25));
    m_grid->setCellText(PayEmployeeColumn, row, text);
    m_grid->setBackColor(GridRange::cell(PayEmployeeColumn, row), m_savedBack);
}

PayRowAmounts PayrollPage::Work::rowAmounts(int row) const
{
    // Columns 4 to 7 give salary and hours, and columns 8 to 16 fill Withheld[0] to Withheld[8].
    const auto value = [&](int col) { return MoneyFromText(m_grid->cellText(col, row)); };
    PayRowAmounts a;
    a.Salary = value(4);
    a.RegularHours = value(5);
    a.OvertimeHours = value(6);
    a.DoubleTimeHours = value(7);
    for (int i = 0; i < 9; ++i)
        a.Withheld[static_cast<std::size_t>(i)] = value(8 + i);
    return a;
}

void PayrollPage::Work::CalcGrossPay(int row)
{
    const int employee = m_shell.run().PayrollEmployee;
    // An employee index out of range passes null, which gives a blank label and leaves Net Pay
    // untouched.
    const GrossPay pay = corvana::CalcGrossPay(
        employee >= 1 && employee <= company().EmployeeCount() ? &company().Employees[employee] : nullptr,
        rowAmounts(row));
    m_gross = pay.Shown;
    m_ui.lblGross->setText(pay.Text);
    if (pay.HasEmployee && row >= 1 && row <= m_grid->maxRows())
        m_grid->setCellText(PayNetPayColumn, row, pay.NetPay.toPlainString());
}

void PayrollPage::Work::gridEditMode(int col, int row, int mode, bool)
{
    // Edit-mode events raised while the grid is being refilled are ignored.
    if (m_filling)
        return;
    if (col == PayEmployeeColumn && mode == 1)
        FillEmployeeList(row);
    m_currentCol = col;
    m_currentRow = row;
    m_ui.cmdPayCal->setVisible(col == 1);
    // The last row is the spare row: the cursor is sent back to column 1 of the entry row above
    // it.
    if (row == m_grid->maxRows()) {
        if (col == PayEmployeeColumn)
            restoreEmployeeCell(row);
        m_ui.cmdPayOk->setEnabled(true);
        focusGridCell(m_grid, 1, row - 1, true);
        return;
    }
    if (mode == 1)
        showRowFigures(row);
}

void PayrollPage::Work::gridChange(int col, int row)
{
    const QString active = m_grid->cellText(m_grid->activeColumn(), m_grid->activeRow());
    // Clearing the name cell on the entry or spare row does not mark the row changed; the test
    // reads the active cell's text, not (col, row).
    if (trimBlanks(active).isEmpty() && row >= count() + 1 && col == PayEmployeeColumn)
        return;
    m_changedRow = row;
}

void PayrollPage::Work::refusedValueWithdrawn(int, int row)
{
    // Withdrawing a refused value clears the changed mark only when the row holds no other edit
    // and is not the row the work itself wrote.
    if (row == m_changedRow && row != m_workWrittenRow && !m_grid->rowHoldsEdits(row))
        m_changedRow = 0;
}

std::function<void()> PayrollPage::Work::keptLineState()
{
    // Takes a snapshot now; the returned closure, run later by the grid, puts these values and the
    // two controls back.
    const int changed = m_changedRow;
    const int workWritten = m_workWrittenRow;
    const Choice chosen = m_lastChosen;
    const FilledSalary filled = m_filledSalary;
    const int employee = m_shell.run().PayrollEmployee;
    const Money gross = m_gross;
    const QString grossText = m_ui.lblGross->text();
    const bool taxes = m_ui.cmdTaxes->isEnabled();
    return [=, this] {
        m_changedRow = changed;
        m_workWrittenRow = workWritten;
        m_lastChosen = chosen;
        m_filledSalary = filled;
        m_shell.run().PayrollEmployee = employee;
        m_gross = gross;
        m_ui.lblGross->setText(grossText);
        m_ui.cmdTaxes->setEnabled(taxes);
    };
}

void PayrollPage::Work::gridKeyPress(int& key)
{
    // While the Voluntary Deductions frame is up, every key is swallowed: Enter (13) presses its
    // OK, and any other key beeps and moves focus to that OK.
    if (!m_ui.frameded->isVisible())
        return;
    if (key != 13) {
        key = 0;
        beeper().beep();
        m_ui.cmdVolOk->setFocus();
        return;
    }
    key = 0;
    pressButton(m_ui.cmdVolOk);
    // A press stopped by a text the grid refuses (said there) leaves the
    // cursor where it stands: the Enter moves nothing.
    if (m_ui.frameded->isVisible())
        m_grid->setActiveCell(m_grid->activeColumn(), m_grid->activeRow());
}

void PayrollPage::Work::gridLeaveCell(int col, int row, int newCol, int newRow, bool&)
{
    if (newCol == 1)
        m_ui.cmdPayCal->show();
    bool ranOk = false;
    // Moving from a changed row to another row asks first. Yes records it through ok and No calls
    // FillPayrollGrid; either way the rest is skipped.
    if (row == m_changedRow && newRow != row && newRow != -1) {
        ranOk = true;
        if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNoMustAnswer)
            == MsgAnswer::Yes)
            ok(row);
        else
            FillPayrollGrid();
        return;
    }
    if (newRow != -1 && !ranOk)
        m_ui.cmdPayDelete->setEnabled(newRow <= count());
    if (newRow != row)
        m_lastChosen = {};
    if (col == 1 && newCol != 1) {
        const QString date = trimBlanks(m_grid->cellText(1, row));
        // The pay-date step runs only when the date left differs from the row above, or on row 1.
        if (row == 1 || date != trimBlanks(m_grid->cellText(1, row - 1)))
            newPayDateLeft(newRow == -1);
    }
    if (col == PayEmployeeColumn)
        leaveEmployeeCell(row, newRow);
}

void PayrollPage::Work::leaveEmployeeCell(int row, int newRow)
{
    restoreEmployeeCell(row);
    const QString text = trimBlanks(m_grid->cellText(PayEmployeeColumn, row));
    const int match = employeeOfText(text);
    const CompanyData& c = company();
    const QString number = match > 0 ? c.Employees[match].Number.trimmed() : QString();
    // Choosing a different employee than the one last chosen in this row blanks the amount
    // columns.
    if (match > 0 && m_lastChosen.made && m_lastChosen.number != number) {
        for (int col = PayFirstAmountColumn; col <= PayLastAmountColumn; ++col)
            m_grid->setCellText(col, row, QString());
    }
    // The choice is remembered only while the cursor stays in the row.
    if (newRow == row)
        m_lastChosen = match > 0 || !text.isEmpty() ? Choice { true, number } : Choice {};
    if (match <= 0)
        return;
    const Employee& employee = c.Employees[match];
    // A salary as it was filled for this employee follows the record:
    // the employee chosen again after a change of salary brings the new one.
    const QString salary = m_grid->cellText(4, row);
    // The salary is filled when the cell is zero and the employee has one, or when the cell still
    // holds what was filled for this employee here. A salary typed by hand matches neither and is
    // kept.
    const bool asFilled = m_filledSalary.row == row && m_filledSalary.number == number && m_filledSalary.text == salary;
    if ((MoneyFromText(salary).isZero() && employee.Salary > Money()) || asFilled) {
        const QString now = employee.Salary > Money() ? employee.Salary.toPlainString() : QString();
        if (now != salary)
            m_grid->setCellText(4, row, now);
        m_filledSalary = now.isEmpty() ? FilledSalary {} : FilledSalary { row, number, m_grid->cellText(4, row) };
    }
    auto& withheld = m_shell.run().WithheldDeductions;
    // For each deduction chosen this period whose cell is zero, the employee's newest nonzero
    // amount in that deduction fills columns 14 to 16; the search stops at the first nonzero
    // amount found.
    for (int k = 1; k <= 3; ++k) {
        for (int t = c.PayrollTransactionCount(); t >= 1; --t) {
            const PayrollTransaction& pay = c.PayrollTransactions[t];
            if (pay.EmployeeNumber.trimmed() != employee.Number.trimmed())
                continue;
            const Money amount = k == 1 ? pay.Deduction1 : k == 2 ? pay.Deduction2 : pay.Deduction3;
            if (amount.isZero())
                continue;
            if (withheld[static_cast<std::size_t>(k - 1)] == 1 && MoneyFromText(m_grid->cellText(13 + k, row)).isZero())
                m_grid->setCellText(13 + k, row, amount.toPlainString());
            break;
        }
    }
}
} // namespace corvana
