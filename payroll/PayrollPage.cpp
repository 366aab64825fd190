// The payroll page of the Other Activities window: one grid row per payroll
// transaction, an entry row for the next one and a spare row; OK stores the
// row (and shows its check when the company prints payroll checks), Delete
// removes one, Calculate Taxes fills in the withholdings, the Voluntary
// Deductions frame chooses the deductions withheld this pay period.
#include "payroll/PayrollPage.h"
#include "core/Names.h"
#include "data/FixedText.h"
#include "data/PrintFontHelp.h"
#include "documents/OtherActivities.h"
#include "graphs/CheckFormText.h"
#include "graphs/frmCheck.h"
#include "payroll/PayWithholding.h"
#include "payroll/PayrollRows.h"
#include "platform/CommandStart.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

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

namespace otui = controls::frmOTrans;

// A text box wide enough for chars characters of its font.
void payWidthForChars(QWidget* w, int chars)
{
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12);
}

template <typename Control, typename... Args>
Control* payNamedAt(QWidget* parent, QLatin1String name, int index, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString(name) + u'_' + QString::number(index));
    return control;
}

QToolButton* payPictureButton(QWidget* parent, QLatin1String name, const QString& text, const QString& tip)
{
    auto* b = named<QToolButton>(parent, name);
    b->setText(text);
    b->setToolTip(tip);
    return b;
}

// The heading row high enough for its two-line headings.
void payFitHeadingRow(SpreadGrid* grid, double points)
{
    const QFontMetricsF metrics(grid->font());
    double needed = 0;
    for (int c = 1; c <= grid->maxColumns(); ++c) {
        const int lines = static_cast<int>(grid->cellText(c, 0).count(u'\n')) + 1;
        needed = std::max(needed, lines * metrics.height());
    }
    grid->setRowHeight(0, std::max(points, (needed + 6) * 72.0 / grid->logicalDpiY()));
}

} // namespace

class PayrollPage::Work : public QObject
{
public:
    Work(OtherActivitiesHost& window, Shell& shell, const PayrollPage::Controls& ui)
        : m_window(window)
        , m_shell(shell)
        , m_ui(ui)
        , m_grid(ui.grdPayTrans)
    {
        connect(m_grid, &SpreadGrid::editMode, this, &Work::gridEditMode);
        connect(m_grid, &SpreadGrid::change, this, &Work::gridChange);
        connect(m_grid, &SpreadGrid::keyPress, this, &Work::gridKeyPress);
        connect(m_grid, &SpreadGrid::leaveCell, this, &Work::gridLeaveCell);
        connect(m_grid, &SpreadGrid::committedTextWithdrawn, this, &Work::refusedValueWithdrawn);
        connect(m_ui.cmdPayOk, &QPushButton::clicked, this, [this] { ok(m_currentRow); });
        connect(m_ui.cmdPayDelete, &QPushButton::clicked, this, &Work::deleteRow);
        connect(m_ui.cmdTaxes, &QPushButton::clicked, this, &Work::calculateTaxes);
        connect(m_ui.cmdDoDeduct, &QPushButton::clicked, this, &Work::chooseDeductions);
        connect(m_ui.cmdVolOk, &QPushButton::clicked, this, &Work::deductionsChosen);
        connect(m_ui.cmdPayCal, &QToolButton::clicked, this, [this] {
            m_grid->setFocus();
            QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
            QApplication::sendEvent(m_grid, &f4);
        });
    }

    void refill() { FillPayrollGrid(); }

    // The employees changed in another window since the grid was filled
    // (EmployeesChanged): the grid follows the table, while the rows the
    // student is keying stay as they stand, with the cursor and the edit
    // being typed, a renamed employee shown by the new name.
    void followEmployeeChanges()
    {
        if (m_shell.run().EmployeesChanged != -1)
            return;
        const SpreadGrid::TypedEdit edit = m_grid->typedEdit();
        QList<KeyedPayrollRow> keyed;
        const auto keep = [&](int row) {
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
            fillGrid(payrollGridRows(company()), showChosen);
            return;
        }
        const int column = m_grid->activeColumn();
        const int row = m_grid->activeRow();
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
        if (edit.open && m_grid->isEditing() && m_grid->activeColumn() == edit.column
            && m_grid->activeRow() == edit.row) {
            SpreadGrid::TypedEdit typed = edit;
            if (edit.column == PayEmployeeColumn)
                typed.text = followedEmployeeName(edit.text, named, company());
            m_grid->resumeTypedEdit(typed);
        }
        showRowFigures(m_grid->activeRow());
        m_ui.cmdPayDelete->setEnabled(m_grid->activeRow() >= 1 && m_grid->activeRow() <= count());
    }

    // False when Yes met a row that could not be recorded (it said why).
    bool closing() { return askToRecord() != Asked::Refused; }

    // Leaving the page by a tab: the row is recorded or dropped now, and
    // the page then shows what is recorded.
    bool mayLeave()
    {
        const Asked answer = askToRecord();
        if (answer == Asked::Dropped)
            FillPayrollGrid();
        return answer != Asked::Refused;
    }

private:
    enum class Asked { Nothing, Recorded, Refused, Dropped };

    // "Record changes?" about a changed row, and Yes's OK.
    Asked askToRecord()
    {
        if (m_changedRow == 0)
            return Asked::Nothing;
        // The question stands over its row: the page shown, the cursor in
        // the cell left on that row (or its first).
        m_window.showForQuestion(PayrollPageIndex);
        // An employee changed on a command's way here, the window's
        // activation held: the row asked about names the employee as now on
        // file, so that Yes records it.
        followEmployeeChanges();
        if (m_grid->activeRow() != m_changedRow)
            m_grid->setActiveCell(1, m_changedRow);
        m_grid->setFocus();
        if (m_shell.message(QStringLiteral("Record changes?"), MsgIcon::Question, MsgButtons::YesNoMustAnswer)
            != MsgAnswer::Yes)
            return Asked::Dropped;
        return ok(m_changedRow) ? Asked::Recorded : Asked::Refused;
    }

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

    void FillPayrollGrid() { fillGrid(payrollGridRows(company()), true); }

    // The grid filled with rows (the stored transactions and the entry row),
    // the cursor on the entry row; the boxes below it show that row, and the
    // deductions frame's boxes what is chosen unless showChosen is false.
    void fillGrid(const PayrollGridRows& rows, bool showChosen)
    {
        const WaitCursor wait;
        m_filling = true;
        m_changedRow = 0;
        m_workWrittenRow = 0;
        m_lastChosen = {};
        m_filledSalary = {};
        m_named = payrollEmployeeNames(company());
        const int n = count();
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
        if (showChosen) {
            const auto& withheld = m_shell.run().WithheldDeductions;
            for (std::size_t k = 0; k < m_ui.chkVol.size(); ++k)
                m_ui.chkVol[k]->setChecked(withheld[k] == 1);
        }
    }

    // The gross pay box and Calculate Taxes for the row the cursor entered.
    void showRowFigures(int row)
    {
        if (row < 1 || row > m_grid->maxRows())
            return;
        m_shell.run().PayrollEmployee = employeeOfText(m_grid->cellText(PayEmployeeColumn, row));
        if (m_shell.run().PayrollEmployee == 0)
            m_shell.run().PayrollEmployee = -1;
        CalcGrossPay(row);
        m_ui.cmdTaxes->setEnabled(!MoneyFromText(m_grid->cellText(PayNetPayColumn, row)).isZero());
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
        if (mode == 1)
            showRowFigures(row);
    }

    void gridChange(int col, int row)
    {
        const QString active = m_grid->cellText(m_grid->activeColumn(), m_grid->activeRow());
        if (trimBlanks(active).isEmpty() && row >= count() + 1 && col == PayEmployeeColumn)
            return;
        m_changedRow = row;
    }

    // Escape put back the value before one that OK refused: the row is a
    // change only while another value the student typed stands in it, or
    // the program wrote work in for the student there.
    void refusedValueWithdrawn(int, int row)
    {
        if (row == m_changedRow && row != m_workWrittenRow && !m_grid->rowHoldsEdits(row))
            m_changedRow = 0;
    }

    // While the Voluntary Deductions frame is up it answers the keys: Enter
    // presses its OK (the grid keeps its cell and takes the keys back in
    // edit mode; no row is left, so nothing is asked), any other key is
    // dropped with a beep and sends the keys to the OK.
    void gridKeyPress(int& key)
    {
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

    void gridLeaveCell(int col, int row, int newCol, int newRow, bool&)
    {
        if (newCol == 1)
            m_ui.cmdPayCal->show();
        bool ranOk = false;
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
        const CompanyData& c = company();
        const QString number = match > 0 ? c.Employees[match].Number.trimmed() : QString();
        if (match > 0 && m_lastChosen.made && m_lastChosen.number != number) {
            for (int col = PayFirstAmountColumn; col <= PayLastAmountColumn; ++col)
                m_grid->setCellText(col, row, QString());
        }
        if (newRow == row)
            m_lastChosen = match > 0 || !text.isEmpty() ? Choice { true, number } : Choice {};
        if (match <= 0)
            return;
        const Employee& employee = c.Employees[match];
        // A salary as it was filled for this employee follows the record:
        // the employee chosen again after a change of salary brings the new one.
        const QString salary = m_grid->cellText(4, row);
        const bool asFilled
            = m_filledSalary.row == row && m_filledSalary.number == number && m_filledSalary.text == salary;
        if ((MoneyFromText(salary).isZero() && employee.Salary > Money()) || asFilled) {
            const QString now = employee.Salary > Money() ? employee.Salary.toPlainString() : QString();
            if (now != salary)
                m_grid->setCellText(4, row, now);
            m_filledSalary = now.isEmpty() ? FilledSalary {} : FilledSalary { row, number, m_grid->cellText(4, row) };
        }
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
        placeDeductionsFrame();
        m_ui.frameded->show();
        m_ui.frameded->raise();
        m_window.setDefaultButton(m_ui.cmdVolOk);
    }

    // The frame belongs to the page, so that it shows only while the page
    // does; it stands where the window places it (from the window's corner),
    // inside the page.
    void placeDeductionsFrame()
    {
        QWidget* frame = m_ui.frameded;
        QWidget* page = frame->parentWidget();
        QPoint at = page->mapFrom(m_window.widget(), QPoint(twipsToPixels(5400), twipsToPixels(1560)));
        at.setX(std::clamp(at.x(), 0, std::max(0, page->width() - frame->width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, page->height() - frame->height())));
        frame->move(at);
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
            m_workWrittenRow = row;
        }
        focusGridCell(m_grid, std::max(m_grid->activeColumn(), 1), row, true);
        CalcGrossPay(row);
        m_window.setDefaultButton(m_ui.cmdPayOk);
    }

    // True when the row was stored.
    bool ok(int row)
    {
        // What is being typed is what is recorded: a text its cell refuses stops here.
        if (!m_grid->commitEdit())
            return false;
        if (row < 1) {
            m_grid->setFocus();
            return false;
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
                return false;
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
        const int entry = count() + 1;
        m_grid->setActiveCell(PayCheckColumn, entry);
        m_grid->setActiveCell(1, entry);
        m_currentRow = 0;
        finishOk();
        return true;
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
        // Kept, the row is left as a click on the new-entry row leaves it, so
        // that a change typed there is offered before the grid is filled again.
        else if (!moveCursorAsUser(m_grid, 1, count() + 1))
            return;
        m_shell.setDataChanged();
        FillPayrollGrid();
    }

    OtherActivitiesHost& m_window;
    Shell& m_shell;
    const PayrollPage::Controls& m_ui;
    SpreadGrid* m_grid;
    // The employee last chosen on the current row, by number, since a
    // refill may move the employees: made with no number for a text that
    // matches nobody.
    struct Choice {
        bool made = false;
        QString number;
    };
    // The salary the choice of an employee filled in, while the cell holds it.
    struct FilledSalary {
        int row = 0;
        QString number;
        QString text;
    };

    bool m_filling = false;
    int m_changedRow = 0;
    // The row whose work the program wrote in for the student (the taxes
    // worked out, or its texts kept over a refill): a change whatever
    // Escape puts back.
    int m_workWrittenRow = 0;
    int m_currentRow = 0;
    int m_currentCol = 0;
    Choice m_lastChosen;
    FilledSalary m_filledSalary;
    // What the employees' names in the grid stood for when it was filled.
    QList<PayrollEmployeeName> m_named;
    QColor m_savedBack;
    Money m_gross;
};

PayrollPage::PayrollPage(OtherActivitiesHost& window, Shell& shell)
    : m_window(window)
    , m_shell(shell)
{
    build();
    buildDeductionsFrame();
    m_work = std::make_unique<Work>(window, shell, m_ui);
}

PayrollPage::~PayrollPage() = default;

void PayrollPage::buildDeductionsFrame()
{
    m_ui.frameded = named<QGroupBox>(this, otui::frameded, QStringLiteral("Voluntary Deductions"));
    auto* box = new QVBoxLayout(m_ui.frameded);
    auto* label = named<QLabel>(
        m_ui.frameded, otui::lblVol, QStringLiteral("Voluntary deductions to be withheld this pay period:"));
    label->setWordWrap(true);
    box->addWidget(label);
    const auto& names = m_shell.company().Setup.DeductionNames;
    for (int i = 0; i < 3; ++i) {
        auto* check
            = payNamedAt<QCheckBox>(m_ui.frameded, otui::chkVol, i, trimBlanks(names[static_cast<std::size_t>(i + 1)]));
        check->setChecked(true);
        m_ui.chkVol[static_cast<std::size_t>(i)] = check;
        box->addWidget(check);
    }
    m_ui.cmdVolOk = named<QPushButton>(m_ui.frameded, otui::cmdVolOk, QStringLiteral("O&K"));
    box->addWidget(m_ui.cmdVolOk, 0, Qt::AlignHCenter);
    m_ui.frameded->setAutoFillBackground(true);
    m_ui.frameded->resize(QSize(twipsToPixels(2775), twipsToPixels(2295)).expandedTo(m_ui.frameded->sizeHint()));
    m_ui.frameded->hide();
}

void PayrollPage::build()
{
    QWidget* page = this;
    m_ui.grdPayTrans = named<SpreadGrid>(page, otui::grdPayTrans);
    // Tab goes past Net Pay, which the program works out, to the next row.
    m_ui.grdPayTrans->setMovesPastLocked(true);
    m_ui.grdPayTrans->setMaxColumns(0);
    m_ui.grdPayTrans->setMaxRows(0);
    m_ui.cmdPayOk = named<QPushButton>(page, otui::cmdPayOk, QStringLiteral("&OK"));
    m_ui.cmdPayDelete = named<QPushButton>(page, otui::cmdPayDelete, QStringLiteral("&Delete"));
    m_ui.cmdPayHelp = named<QPushButton>(page, otui::cmdPayHelp, QStringLiteral("&Help"));
    m_ui.cmdPayClose = named<QPushButton>(page, otui::cmdPayClose, QStringLiteral("&Close"));
    m_ui.cmdTaxes = named<QPushButton>(page, otui::cmdTaxes, QStringLiteral("Calculate Ta&xes"));
    m_ui.cmdDoDeduct = named<QPushButton>(page, otui::cmdDoDeduct, QStringLiteral("Deductions"));
    m_ui.cmdDoDeduct->setToolTip(QStringLiteral("Choose voluntary deductions to be withheld this period "));
    m_ui.cmdPayCal = payPictureButton(page, otui::cmdPayCal, QStringLiteral("..."), QStringLiteral("Calendar"));
    m_ui.lblGross = named<QLabel>(page, otui::lblGross);
    m_ui.lblGross->setFrameShape(QFrame::Box);
    m_ui.lblGross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    payWidthForChars(m_ui.lblGross, 12);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> { m_ui.cmdPayOk, m_ui.cmdPayDelete, m_ui.cmdPayHelp,
             m_ui.cmdPayClose, m_ui.cmdTaxes, m_ui.cmdDoDeduct, m_ui.cmdPayCal })
        buttons->addWidget(w);
    buttons->addWidget(new QLabel(QStringLiteral("Gross:"), page));
    buttons->addWidget(m_ui.lblGross);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_ui.grdPayTrans, 1);
    layout->addLayout(buttons);

    connect(
        m_ui.cmdPayHelp, &QPushButton::clicked, this, [] { ShowHelp(otherActivitiesHelpContext(PayrollPageIndex)); });
    connect(m_ui.cmdPayClose, &QPushButton::clicked, this, [this] { m_window.unload(); });
}

void PayrollPage::layOutGrid()
{
    SpreadGrid* grid = m_ui.grdPayTrans;
    const CompanyData& c = m_shell.company();
    const auto& deductions = c.Setup.DeductionNames;
    QStringList headings { QStringLiteral("Date"), QStringLiteral("Employee Name"), QStringLiteral("Check\nNo."),
        QStringLiteral("Salary"), QStringLiteral("Reg.\nHours"), QStringLiteral("O.T.\n1 1/2"),
        QStringLiteral("O.T.\nDouble"), QStringLiteral("SUTA\nTax"), QStringLiteral("FIT"), QStringLiteral("SIT"),
        QStringLiteral("CIT"), QStringLiteral("Soc. Sec.\n(OASDI)"), QStringLiteral("Medicare\n(HI)"), deductions[1],
        deductions[2], deductions[3], QStringLiteral("Net\nPay") };
    // Every column is as wide as the widest value its cells take or its
    // heading, whichever is wider, so that no amount is ever cut; the name
    // alone keeps its fixed width.
    const QString amount = QStringLiteral("999999.00");
    const QString withholding = QStringLiteral("9999.00");
    const std::array<QString, 17> widest { QStringLiteral("00/00/00"), QString(), QStringLiteral("9999"), amount,
        amount, amount, amount, amount, withholding, withholding, withholding, withholding, withholding, amount, amount,
        amount, amount };
    const QFontMetrics metrics(grid->font());
    // The grid's unit of column width: a digit of its font.
    const double digit = std::max(1.0, QFontMetricsF(grid->font()).horizontalAdvance(u'0'));
    const auto widestLine = [&](const QString& text) {
        int most = 0;
        for (const QString& line : text.split(u'\n'))
            most = std::max(most, metrics.horizontalAdvance(line));
        return most;
    };
    grid->setRedraw(false);
    grid->setScrollBars(true, true);
    grid->setMaxColumns(17);
    grid->setMaxRows(c.PayrollTransactionCount() + 2);
    for (int col = 1; col <= 17; ++col) {
        const std::size_t k = static_cast<std::size_t>(col - 1);
        QString& heading = headings[col - 1];
        if (col == PayEmployeeColumn) {
            grid->setCellText(col, 0, heading);
            grid->setColumnWidth(col, 19);
            continue;
        }
        // A deduction's name wider than its amounts wraps at the blank nearest its middle.
        const int value = metrics.horizontalAdvance(widest[k]);
        if (col >= 14 && col <= 16 && metrics.horizontalAdvance(heading) > value) {
            const QString name = trimBlanks(heading);
            int best = -1;
            const int middle = static_cast<int>(name.size()) / 2;
            for (int i = 0; i < static_cast<int>(name.size()); ++i) {
                if (name[i] == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
                    best = i;
            }
            if (best > 0)
                heading = name.left(best) + u'\n' + name.mid(best + 1);
        }
        grid->setCellText(col, 0, heading);
        // The cell's text margins and its grid line.
        const int pixels = std::max(value, widestLine(heading)) + 7;
        grid->setColumnWidth(col, (pixels - 6) / digit);
    }
    grid->setColumnHidden(16, trimBlanks(deductions[3]).isEmpty());
    payFitHeadingRow(grid, 19.6);
    grid->setRedraw(true);
    grid->setMinimumWidth(twipsToPixels(8895));
    // The window opens wide enough for every column, the Net Pay column too:
    // a column hidden behind the scroll bar at the opening size goes unseen.
    grid->autoSize();
}

void PayrollPage::load()
{
    layOutGrid();
    m_work->refill();
}

void PayrollPage::activated()
{
    // The grid keeps its least width; the layouts give it and the strip the rest.
    m_ui.grdPayTrans->setMinimumWidth(twipsToPixels(8895));
    pageChanged();
    m_work->followEmployeeChanges();
}

void PayrollPage::pageChanged()
{
    if (m_shell.company().PayrollTransactionCount() == 0)
        m_ui.frameded->hide();
}

void PayrollPage::entering()
{
    m_window.setDefaultButton(m_ui.cmdPayOk);
    m_window.setCancelButton(m_ui.cmdPayClose);
}

void PayrollPage::shown()
{
    const CompanyData& c = m_shell.company();
    if (c.Setup.FeaturePayroll != 1)
        return;
    m_window.setPageHelp(PayrollPageIndex);
    SpreadGrid* grid = m_ui.grdPayTrans;
    grid->update();
    const int count = c.PayrollTransactionCount();
    if (count > 9)
        grid->showCell(1, count - 9);
    // Coming back to the page, the cursor leaves the row it was left in as a
    // click on the new-entry row would: a changed row is offered first.
    if (count + 1 <= grid->maxRows())
        moveCursorAsUser(grid, 1, count + 1);
}

bool PayrollPage::closing()
{
    return m_work->closing();
}

bool PayrollPage::mayLeave()
{
    return m_work->mayLeave();
}

QAbstractButton* PayrollPage::defaultButton() const
{
    return m_ui.cmdPayOk;
}

QAbstractButton* PayrollPage::cancelButton() const
{
    return m_ui.cmdPayClose;
}

void PayrollPage::placeCursor()
{
    SpreadGrid* grid = m_ui.grdPayTrans;
    const int row = m_shell.company().PayrollTransactionCount() + 1;
    if (row > grid->maxRows() || grid->maxColumns() < 3)
        return;
    // The student may have changed a row while the check was open: it is
    // left as a click on the new-entry row leaves it, offered first.
    if (moveCursorAsUser(grid, 3, row, false, false))
        grid->setActiveCell(1, row);
}

} // namespace corvana
