// The Planning Tools window: five financial planners on the pages of one tab
// strip (college savings, savings, loan, retirement, notes and interest). Each
// page recalculates as its boxes change and asks the report window for a
// printable schedule of its figures. The calculations are plain code
// (tools/PlannerCalc.h); the window reads its boxes, writes the results and
// stores the report parameters.
#pragma once

#include "platform/ChildWindow.h"
#include "tools/PlannerCalc.h"

#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace corvana
{

class NumericEdit;
class Shell;
class SpreadGrid;
class TabStrip;

class frmTools : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        TabStrip* TabTools = nullptr;
        // College savings (tab 0).
        QGroupBox* frmCalc = nullptr;
        QList<QRadioButton*> optColCalc; // 0 "Annual Contribution", 1 "Annual College Costs"
        NumericEdit* txtColBegBal = nullptr;
        NumericEdit* txtColYield = nullptr;
        NumericEdit* txtColYears = nullptr;
        NumericEdit* txtColNumYr = nullptr;
        NumericEdit* txtColContrib = nullptr;
        NumericEdit* txtColCosts = nullptr;
        QPushButton* cmdColReport = nullptr;
        QPushButton* cmdColClose = nullptr;
        // Savings (tab 1).
        QGroupBox* frSav = nullptr;
        QList<QRadioButton*> optSavings; // 0 contribution, 1 ending balance, 2 months
        NumericEdit* txtSavBeg = nullptr;
        NumericEdit* txtSavRate = nullptr;
        NumericEdit* txtSavMonths = nullptr;
        NumericEdit* txtSavContrib = nullptr;
        NumericEdit* txtSavEndBal = nullptr;
        QPushButton* cmdSavReport = nullptr;
        QPushButton* cmdSavClose = nullptr;
        // Loan (tab 2).
        QGroupBox* frLoan = nullptr;
        QList<QRadioButton*> optLoan; // 0 amount, 1 payment amount, 2 number of payments
        NumericEdit* txtLoanAmt = nullptr;
        NumericEdit* txtLoanRate = nullptr;
        NumericEdit* txtLoanNoPay = nullptr;
        NumericEdit* txtLoanPayment = nullptr;
        QLabel* lblTotPay = nullptr;
        QLabel* lblTotInt = nullptr;
        QPushButton* cmdLoanReport = nullptr;
        QPushButton* cmdLoanClose = nullptr;
        // Retirement (tab 3).
        QGroupBox* frRetire = nullptr;
        QList<QRadioButton*> optRetire; // 0 "Annual Contribution", 1 "Annual Retirement Income"
        NumericEdit* txtRetBeg = nullptr;
        NumericEdit* txtRetRate = nullptr;
        NumericEdit* txtRetCurrAge = nullptr;
        NumericEdit* txtRetAge = nullptr;
        NumericEdit* txtRetUntil = nullptr;
        NumericEdit* txtRetContrib = nullptr;
        NumericEdit* txtRetIncome = nullptr;
        QPushButton* cmdRetReport = nullptr;
        QPushButton* cmdRetClose = nullptr;
        // Notes and interest (tab 4).
        QGroupBox* frmTime = nullptr; // "&Time Basis"
        QList<QRadioButton*> optTime; // 0 days of 360, 1 days of 365, 2 months
        SpreadGrid* grdDate = nullptr;
        QToolButton* cmdCalendar = nullptr;
        NumericEdit* txtAmount = nullptr;
        NumericEdit* txtRate = nullptr;
        NumericEdit* txtNumPer = nullptr;
        QLabel* lblTimeUnit = nullptr; // lblDesc(2): "Number of Days:", then "&Number of Days" or "&Number of Months"
        QLabel* lblMatDate = nullptr;
        QLabel* lblInterest = nullptr;
        QLabel* lblMatValue = nullptr;
        QPushButton* cmdNoteOk = nullptr;
        QPushButton* cmdNoteClose = nullptr;
        // Every page.
        QList<QPushButton*> cmdHelp; // 0 to 4
        QList<QLabel*> imgTool; // 0 to 4
    };

    explicit frmTools(Shell& shell, QWidget* parent = nullptr);
    ~frmTools() override;

    const Controls& ui() const { return m_ui; }

    // The page shown (0 to 4).
    int currentPage() const;
    // The selected option of a page, which Tab after Help and a tab change focus.
    QRadioButton* selectedOption(int page) const;
    // The maturity value the notes page last computed (its report needs one).
    Money noteMaturityValue() const { return m_noteMaturityValue; }

    // Where the main window's Planning Tools command puts the focus: the college
    // option "Annual Contribution" while the college page is shown, else the
    // selected option of the page shown.
    void focusOnOpen();

    // The calculations of the pages, run by each change of their inputs.
    void calcCollegePlan();
    void calcSavingsPlan();
    void calcLoanPlan();
    void calcRetirementPlan();
    void calcNoteInterest();
    // The Report buttons: the page's check, its figures stored, the report window shown.
    void requestReport(int page);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool queryUnload() override;

private:
    void buildCollegePage(QWidget* page);
    void buildSavingsPage(QWidget* page);
    void buildLoanPage(QWidget* page);
    void buildRetirementPage(QWidget* page);
    void buildNotesPage(QWidget* page);
    // The page's Help button and picture, and its buttons at the bottom right.
    void finishPage(int page, QVBoxLayout* right);
    void buildTabOrder();
    void loadPictures();
    void tabChanged(int tab);
    void enableCollegeFields();
    void enableSavingsFields();
    void enableLoanFields();
    void enableRetirementFields();
    void timeBasisChanged();
    void checkCollegeYears();
    void checkWithdrawAge();
    void stepNoteDate(int& keyAscii);
    // An access key of a tab or of the visible page's Report button: true
    // when the key is one; press carries it out.
    bool accessKey(const QKeyEvent* key, bool press);
    void openCalendar();
    // Writes a computed value into its box without starting the page's calculation again.
    void writeBox(NumericEdit* box, Money value);
    void writeBox(NumericEdit* box, int value);
    MsgAnswer showPlannerMessage(const PlannerMessage& message);
    QPushButton* reportButton(int page) const;
    QPushButton* closeButton(int page) const;
    QGroupBox* choiceFrame(int page) const;

    Shell& m_shell;
    Controls m_ui;
    CollegeKept m_college;
    Money m_noteMaturityValue;
    bool m_writing = false; // a computed value is being written into its box
    bool m_closing = false;
};

} // namespace corvana
