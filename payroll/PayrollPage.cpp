// The payroll page of the Other Activities window: one grid row per payroll
// transaction, an entry row for the next one and a spare row; OK stores the
// row (and shows its check when the company prints payroll checks), Delete
// removes one, Calculate Taxes fills in the withholdings, the Voluntary
// Deductions frame chooses the deductions withheld this pay period.
#include "core/Names.h"
#include "data/FixedText.h"
#include "data/PrintFontHelp.h"
#include "documents/frmOTrans.h"
#include "graphs/CheckFormText.h"
#include "graphs/frmCheck.h"
#include "payroll/PayWithholding.h"
#include "payroll/PayrollRows.h"
#include "platform/GridFocus.h"
#include "platform/SpreadGrid.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace corvana
{

namespace
{

const QColor PayrollYellow(255, 255, 128);
const QColor PayrollNetGrey(192, 192, 192);
constexpr int PayEmployeeColumn = 2;
constexpr int PayCheckColumn = 3;
constexpr int PayFirstAmountColumn = 4;
constexpr int PayLastAmountColumn = 16;

class PayrollPage : public QObject, public OtherActivitiesPage
{
public:
    PayrollPage(frmOTrans& window, Shell& shell)
        : m_window(window)
        , m_shell(shell)
        , m_ui(window.ui())
        , m_grid(window.ui().grdPayTrans)
    {
        connect(m_grid, &SpreadGrid::editMode, this, &PayrollPage::gridEditMode);
        connect(m_grid, &SpreadGrid::change, this, &PayrollPage::gridChange);
        connect(m_grid, &SpreadGrid::keyPress, this, &PayrollPage::gridKeyPress);
        connect(m_grid, &SpreadGrid::leaveCell, this, &PayrollPage::gridLeaveCell);
        connect(m_ui.cmdPayOk, &QPushButton::clicked, this, [this] { ok(m_currentRow); });
        connect(m_ui.cmdPayDelete, &QPushButton::clicked, this, &PayrollPage::deleteRow);
        connect(m_ui.cmdTaxes, &QPushButton::clicked, this, &PayrollPage::calculateTaxes);
        connect(m_ui.cmdDoDeduct, &QPushButton::clicked, this, &PayrollPage::chooseDeductions);
        connect(m_ui.cmdVolOk, &QPushButton::clicked, this, &PayrollPage::deductionsChosen);
        connect(m_ui.cmdPayCal, &QToolButton::clicked, this, [this] {
            m_grid->setFocus();
            QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
            QApplication::sendEvent(m_grid, &f4);
        });
    }

    void refill() override { FillPayrollGrid(); }

    void closing() override
    {
        if (m_changedRow == 0)
            return;
        if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes)
            ok(m_changedRow);
    }

private:
    CompanyData& company() { return m_shell.company(); }
    int count() { return company().PayrollTransactionCount(); }

    void SetPayrollCellTypes(int first, int last)
    {
        if (last < first)
            return;
        m_grid->setCellFormat(GridRange::block(1, first, 1, last), CellFormat::date());
        m_grid->setCellFormat(GridRange::block(2, first, 2, last), CellFormat::text(25));
        // At most the four digits a check number keeps.
        m_grid->setCellFormat(GridRange::block(3, first, 3, last), CellFormat::integer(0, 9999, Qt::AlignHCenter));
        m_grid->setCellFormat(GridRange::block(4, first, 17, last),
            CellFormat::decimal(2, Money(), Money::fromUnits(999999), Qt::AlignRight));
        m_grid->setCellFormat(GridRange::block(9, first, 13, last),
            CellFormat::decimal(2, Money(), Money::fromUnits(9999), Qt::AlignRight));
        m_grid->setLocked(GridRange::block(PayNetPayColumn, first, PayNetPayColumn, last), true);
        m_grid->setForeColor(GridRange::block(PayNetPayColumn, first, PayNetPayColumn, last), PayrollNetGrey);
    }

    void FillPayrollGrid()
    {
        const WaitCursor wait;
        m_filling = true;
        m_changedRow = 0;
        const int n = count();
        m_grid->setRedraw(false);
        m_grid->setMaxRows(n + 2);
        m_grid->clearRange(GridRange::block(1, 1, PayrollGridColumns, n + 2));
        SetPayrollCellTypes(1, n + 1);
        const PayrollGridRows rows = payrollGridRows(company());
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
    }

    int employeeOfText(const QString& text)
    {
        const QString name = trimBlanks(text);
        return name.isEmpty() ? 0
                              : company().Employees.find([&](const Employee& e) { return e.Name.trimmed() == name; });
    }

    void FillEmployeeList(int row)
    {
        const QString text = m_grid->cellText(PayEmployeeColumn, row);
        m_savedBack = m_grid->backColor(PayEmployeeColumn, row);
        m_grid->setBackColor(GridRange::cell(PayEmployeeColumn, row), Qt::white);
        QStringList names { QString() };
        for (const Employee& e : company().Employees)
            names.append(e.Name.trimmed());
        if (const int match = employeeOfText(text))
            m_shell.run().PayrollEmployee = match;
        m_grid->setListItems(PayEmployeeColumn, row, names);
        const int chosen = m_shell.run().PayrollEmployee;
        if (chosen >= 1 && chosen < names.size() && employeeOfText(text) == chosen)
            m_grid->setListIndex(PayEmployeeColumn, row, chosen);
    }

    void restoreEmployeeCell(int row)
    {
        const QString text = m_grid->cellText(PayEmployeeColumn, row);
        m_grid->setCellFormat(GridRange::cell(PayEmployeeColumn, row), CellFormat::text(25));
        m_grid->setCellText(PayEmployeeColumn, row, text);
        m_grid->setBackColor(GridRange::cell(PayEmployeeColumn, row), m_savedBack);
    }

    PayRowAmounts rowAmounts(int row) const
    {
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

    void CalcGrossPay(int row)
    {
        const int employee = m_shell.run().PayrollEmployee;
        const GrossPay pay = corvana::CalcGrossPay(
            employee >= 1 && employee <= company().EmployeeCount() ? &company().Employees[employee] : nullptr,
            rowAmounts(row));
        m_gross = pay.Shown;
        m_ui.lblGross->setText(pay.Text);
        if (pay.HasEmployee && row >= 1 && row <= m_grid->maxRows())
            m_grid->setCellText(PayNetPayColumn, row, pay.NetPay.toPlainString());
    }

    void gridEditMode(int col, int row, int mode, bool)
    {
        if (m_filling)
            return;
        if (col == PayEmployeeColumn && mode == 1)
            FillEmployeeList(row);
        m_currentCol = col;
        m_currentRow = row;
        m_ui.cmdPayCal->setVisible(col == 1);
        if (row == m_grid->maxRows()) {
            if (col == PayEmployeeColumn)
                restoreEmployeeCell(row);
            m_ui.cmdPayOk->setEnabled(true);
            focusGridCell(m_grid, 1, row - 1, true);
            return;
        }
        if (mode == 1) {
            m_shell.run().PayrollEmployee = employeeOfText(m_grid->cellText(PayEmployeeColumn, row));
            if (m_shell.run().PayrollEmployee == 0)
                m_shell.run().PayrollEmployee = -1;
            CalcGrossPay(row);
            m_ui.cmdTaxes->setEnabled(!MoneyFromText(m_grid->cellText(PayNetPayColumn, row)).isZero());
        }
    }

    void gridChange(int col, int row)
    {
        const QString active = m_grid->cellText(m_grid->activeColumn(), m_grid->activeRow());
        if (trimBlanks(active).isEmpty() && row >= count() + 1 && col == PayEmployeeColumn)
            return;
        m_changedRow = row;
    }

    void gridKeyPress(int& key)
    {
        if (m_ui.frameded->isVisible() && key != 13) {
            key = 0;
            beeper().beep();
            m_ui.cmdVolOk->setFocus();
        }
    }

    void gridLeaveCell(int col, int row, int newCol, int newRow, bool&)
    {
        if (newCol == 1)
            m_ui.cmdPayCal->show();
        bool ranOk = false;
        if (row == m_changedRow && newRow != row && newRow != -1) {
            ranOk = true;
            if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNo)
                == MsgAnswer::Yes)
                ok(row);
            else
                FillPayrollGrid();
            return;
        }
        if (newRow != -1 && !ranOk)
            m_ui.cmdPayDelete->setEnabled(newRow <= count());
        if (newRow != row)
            m_lastChosen = 0;
        if (col == 1 && newCol != 1) {
            const QString date = trimBlanks(m_grid->cellText(1, row));
            if (row == 1 || date != trimBlanks(m_grid->cellText(1, row - 1)))
                showDeductionsForNewDate();
        }
        if (col == PayEmployeeColumn)
            leaveEmployeeCell(row, newRow);
    }

    void leaveEmployeeCell(int row, int newRow)
    {
        restoreEmployeeCell(row);
        const QString text = trimBlanks(m_grid->cellText(PayEmployeeColumn, row));
        const int match = employeeOfText(text);
        if (match > 0 && m_lastChosen != 0 && m_lastChosen != match) {
            for (int c = PayFirstAmountColumn; c <= PayLastAmountColumn; ++c)
                m_grid->setCellText(c, row, QString());
        }
        if (newRow == row)
            m_lastChosen = match > 0 ? match : (text.isEmpty() ? 0 : -1);
        if (match <= 0)
            return;
        const CompanyData& c = company();
        const Employee& employee = c.Employees[match];
        if (MoneyFromText(m_grid->cellText(4, row)).isZero() && employee.Salary > Money())
            m_grid->setCellText(4, row, employee.Salary.toPlainString());
        auto& withheld = m_shell.run().WithheldDeductions;
        for (int k = 1; k <= 3; ++k) {
            for (int t = c.PayrollTransactionCount(); t >= 1; --t) {
                const PayrollTransaction& pay = c.PayrollTransactions[t];
                if (pay.EmployeeNumber.trimmed() != employee.Number.trimmed())
                    continue;
                const Money amount = k == 1 ? pay.Deduction1 : k == 2 ? pay.Deduction2 : pay.Deduction3;
                if (amount.isZero())
                    continue;
                if (withheld[static_cast<std::size_t>(k - 1)] == 1
                    && MoneyFromText(m_grid->cellText(13 + k, row)).isZero())
                    m_grid->setCellText(13 + k, row, amount.toPlainString());
                break;
            }
        }
    }

    void showDeductionsFrame()
    {
        const auto& names = company().Setup.DeductionNames;
        const auto& withheld = m_shell.run().WithheldDeductions;
        for (int i = 0; i < 3; ++i) {
            m_ui.chkVol[static_cast<std::size_t>(i)]->setText(names[static_cast<std::size_t>(i + 1)]);
            m_ui.chkVol[static_cast<std::size_t>(i)]->setChecked(withheld[static_cast<std::size_t>(i)] == 1);
        }
        m_ui.chkVol[2]->setVisible(!trimBlanks(names[3]).isEmpty());
        m_ui.frameded->show();
        m_ui.frameded->raise();
        m_window.setDefaultButton(m_ui.cmdVolOk);
    }

    void showDeductionsForNewDate()
    {
        CompanyData& c = company();
        auto& names = c.Setup.DeductionNames;
        auto& withheld = m_shell.run().WithheldDeductions;
        const bool payrollOnly = c.Setup.PayrollOnly != 0;
        for (int i = 1; i <= 3; ++i) {
            QString& name = names[static_cast<std::size_t>(i)];
            if (trimBlanks(name).isEmpty() && !payrollOnly)
                name = QStringLiteral("Other Ded.");
            if (name.toUpper().startsWith(QLatin1String("OTHER")))
                withheld[static_cast<std::size_t>(i - 1)] = 0;
            else if (!payrollOnly)
                withheld[static_cast<std::size_t>(i - 1)] = 1;
        }
        showDeductionsFrame();
    }

    void chooseDeductions()
    {
        showDeductionsFrame();
        m_ui.chkVol[0]->setFocus();
    }

    void deductionsChosen()
    {
        auto& withheld = m_shell.run().WithheldDeductions;
        for (int k = 0; k < 3; ++k)
            withheld[static_cast<std::size_t>(k)] = m_ui.chkVol[static_cast<std::size_t>(k)]->isChecked() ? 1 : 0;
        m_window.setDefaultButton(m_ui.cmdPayOk);
        m_ui.frameded->hide();
        focusGridCell(m_grid, std::max(m_grid->activeColumn(), 1), std::max(m_grid->activeRow(), 1), true);
    }

    void calculateTaxes()
    {
        const int row = m_grid->activeRow();
        CalcGrossPay(row);
        const int employee = m_shell.run().PayrollEmployee;
        if (employee >= 1 && employee <= company().EmployeeCount()) {
            const bool stored = row <= count();
            const Money ytd = yearToDateGross(company(), m_shell.run(), employee);
            const Withholding w = CalcWithholding(
                company().Setup, company().Employees[employee], m_gross, ytd, stored, rowAmounts(row));
            const std::array<std::pair<int, Money>, 6> cells { { { 9, w.Federal }, { 10, w.State }, { 11, w.City },
                { 12, w.SocialSecurity }, { 13, w.Medicare }, { 8, w.EmployeeSuta } } };
            for (const auto& [col, amount] : cells)
                m_grid->setCellText(col, row, amount.toPlainString());
            m_changedRow = row;
        }
        focusGridCell(m_grid, std::max(m_grid->activeColumn(), 1), row, true);
        CalcGrossPay(row);
        m_window.setDefaultButton(m_ui.cmdPayOk);
    }

    void ok(int row)
    {
        if (row < 1) {
            m_grid->setFocus();
            return;
        }
        CompanyData& c = company();
        RunState& run = m_shell.run();
        m_grid->setEditMode(false);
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
        if (checked.Outcome == PayrollOkOutcome::AskTaxes) {
            if (m_shell.message(checked.Message, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
                finishOk();
                return;
            }
            checked = checkPayrollRow(c, snapshot, true);
        }
        if (checked.Outcome != PayrollOkOutcome::Store) {
            m_shell.message(checked.Message, MsgIcon::Warning);
            if (checked.FocusColumn == PayEmployeeColumn && checked.Message.startsWith(u"An employee")) {
                m_grid->setCellText(PayEmployeeColumn, row, QString());
                FillEmployeeList(row);
                m_grid->setListIndex(PayEmployeeColumn, row, 0);
            }
            if (checked.FocusColumn > 0)
                focusGridCell(m_grid, checked.FocusColumn, row, true);
            finishOk();
            return;
        }
        storePayrollRow(c, checked);
        m_shell.setDataChanged();
        const PayrollTransaction stored = checked.Transaction;
        FillPayrollGrid();
        if (c.Setup.PrintPayrollChecks != 0)
            showCheck(stored, c.Employees[checked.Employee], checked.NetPay);
        const int entry = count() + 1;
        m_grid->setActiveCell(PayCheckColumn, entry);
        m_grid->setActiveCell(1, entry);
        m_currentRow = 0;
        finishOk();
    }

    void finishOk()
    {
        if (m_grid->activeColumn() == 1)
            m_ui.cmdPayCal->show();
        m_ui.lblGross->clear();
        m_grid->setFocus();
    }

    void showCheck(const PayrollTransaction& pay, const Employee& employee, Money netPay)
    {
        m_shell.closeWindow(windows::frmCheck);
        auto* form = qobject_cast<frmCheck*>(m_shell.registry().load(windows::frmCheck));
        if (!form)
            return;
        form->fill(payrollCheckTexts(
            m_shell.company().CompanyName, pay.CheckNumber.trimmed(), pay.Date.str(), employee.Name.str(), netPay));
        m_shell.run().CheckOrigin = CheckFromPayroll;
        m_shell.registry().show(windows::frmCheck);
    }

    void deleteRow()
    {
        const int row = m_grid->activeRow();
        if (row < 1 || row > count())
            return;
        if (m_shell.message(QStringLiteral("Delete payroll transaction?"), MsgIcon::None, MsgButtons::YesNo)
            == MsgAnswer::Yes)
            company().PayrollTransactions.remove(row);
        m_shell.setDataChanged();
        FillPayrollGrid();
    }

    frmOTrans& m_window;
    Shell& m_shell;
    const frmOTrans::Controls& m_ui;
    SpreadGrid* m_grid;
    bool m_filling = false;
    int m_changedRow = 0;
    int m_currentRow = 0;
    int m_currentCol = 0;
    int m_lastChosen = 0; // -1: a text that matches no employee
    QColor m_savedBack;
    Money m_gross;
};

} // namespace

void installPayroll(Shell& shell)
{
    setOtherActivitiesPage(
        shell, PayrollPageIndex, [](frmOTrans& window, Shell& s) { return std::make_unique<PayrollPage>(window, s); });
}

} // namespace corvana
