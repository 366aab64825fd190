// The payroll page's work behind its controls, shared by the page's files
// and used by nothing else: the grid's keys and cells
// (PayrollPageCells.cpp), the Voluntary Deductions frame
// (PayrollPageDeductions.cpp), and recording and refills
// (PayrollPageRecording.cpp); the page builds it and connects it to its
// controls (PayrollPage.cpp).
#pragma once

#include "payroll/PayWithholding.h"
#include "payroll/PayrollPage.h"
#include "payroll/PayrollRows.h"
#include "shell/Shell.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

namespace corvana
{

inline constexpr int PayEmployeeColumn = 2;
inline constexpr int PayCheckColumn = 3;
inline constexpr int PayFirstAmountColumn = 4;
inline constexpr int PayLastAmountColumn = 16;

class PayrollPage::Work : public QObject
{
public:
    Work(OtherActivitiesHost& window, Shell& shell, const PayrollPage::Controls& ui);

    void refill() { FillPayrollGrid(); }

    // The employees changed in another window since the grid was filled
    // (EmployeesChanged): the grid follows the table, while the rows the
    // student is keying stay as they stand, with the cursor and the edit
    // being typed, a renamed employee shown by the new name.
    void followEmployeeChanges();

    // False when Yes met a row that could not be recorded (it said why).
    bool closing() { return askToRecord() != Asked::Refused; }

    // Leaving the page by a tab: the row is recorded or dropped now, and
    // the page then shows what is recorded.
    bool mayLeave();

    // The page change asked by a tab went through (the page is left), or
    // was refused (the page stays as it was): the frame a Date left for the
    // tabs waits for comes up, or is dropped.
    void pageLeft();
    void pageKept();

private:
    enum class Asked { Nothing, Recorded, Refused, Dropped };

    CompanyData& company() { return m_shell.company(); }
    int count() { return company().PayrollTransactionCount(); }

    // ---- The grid's keys and cells (PayrollPageCells.cpp)

    void SetPayrollCellTypes(int first, int last);

    // The gross pay box and Calculate Taxes for the row the cursor entered.
    void showRowFigures(int row);

    int employeeOfText(const QString& text);

    void FillEmployeeList(int row);

    void restoreEmployeeCell(int row);

    PayRowAmounts rowAmounts(int row) const;

    void CalcGrossPay(int row);

    void gridEditMode(int col, int row, int mode, bool);

    void gridChange(int col, int row);

    // Escape put back the value before one that OK refused: the row is a
    // change only while another value the student typed stands in it, or
    // the program wrote work in for the student there.
    void refusedValueWithdrawn(int, int row);

    // What the page holds of the row being edited beside its cells (the
    // row marked changed, the employee chosen on it, the gross pay and
    // whether its taxes may be worked out), and what puts it back: for an
    // edit a command ended and gave back (SpreadGrid::setLineStateKeeper).
    std::function<void()> keptLineState();

    // While the Voluntary Deductions frame is up it answers the keys: Enter
    // presses its OK (the grid keeps its cell and takes the keys back in
    // edit mode; no row is left, so nothing is asked), any other key is
    // dropped with a beep and sends the keys to the OK.
    void gridKeyPress(int& key);

    void gridLeaveCell(int col, int row, int newCol, int newRow, bool&);

    void leaveEmployeeCell(int row, int newRow);

    // ---- The Voluntary Deductions frame (PayrollPageDeductions.cpp)

    void showDeductionsFrame();

    // The frame belongs to the page, so that it shows only while the page
    // does; it stands where the window places it (from the window's corner),
    // inside the page.
    void placeDeductionsFrame();

    void showDeductionsForNewDate();

    // A new pay date's Date left (gridLeft: for no other cell). Left for the
    // window's tabs (a tab clicked or chosen by its letter), the keys there
    // only while the page change is asked, the frame waits: it comes up as
    // the page is left, and a refused change, which gives the keys back to
    // the Date, drops it. The tabs reached with no page change asked
    // (Shift+Tab) left the Date: the frame comes up then.
    void newPayDateLeft(bool gridLeft);
    bool keysOnTheTabs() const;

    void chooseDeductions();

    void deductionsChosen();

    // ---- Recording and refills (PayrollPageRecording.cpp)

    // "Record changes?" about a changed row, and Yes's OK.
    Asked askToRecord();

    void FillPayrollGrid() { fillGrid(payrollGridRows(company()), true); }

    // The grid filled with rows (the stored transactions and the entry row),
    // the cursor on the entry row; the boxes below it show that row, and the
    // deductions frame's boxes what is chosen unless showChosen is false.
    void fillGrid(const PayrollGridRows& rows, bool showChosen);

    void calculateTaxes();

    // True when the row was stored.
    bool ok(int row);

    void finishOk();

    void showCheck(const PayrollTransaction& pay, const Employee& employee, Money netPay);

    void deleteRow();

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

    enum class FrameWaits { No, ForTheTabs, ForThePageChange };
    FrameWaits m_frameWaits = FrameWaits::No;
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

} // namespace corvana
