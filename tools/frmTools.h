// The Planning Tools window: five financial planners on the pages of one tab
// strip (college savings, savings, loan, retirement, notes and interest), each
// a PlannerToolsPage built from its table. Each page recalculates as its boxes
// change and asks the report window for a printable schedule of its figures.
// The calculations are plain code (tools/PlannerCalc.h); the window reads the
// pages' boxes, writes the results and stores the report parameters.
#pragma once

#include "platform/ChildWindow.h"
#include "tools/PlannerCalc.h"

#include <QLatin1String>
#include <QPointer>
#include <array>
#include <optional>

class QLabel;
class QRadioButton;

namespace corvana
{

class NumericEdit;
class PlannerToolsPage;
class Shell;
class TabStrip;

class frmTools : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        TabStrip* TabTools = nullptr;
    };

    explicit frmTools(Shell& shell, QWidget* parent = nullptr);
    ~frmTools() override;

    const Controls& ui() const { return m_ui; }
    // The page of a tab (0 to 4, in the order of PlannerPage).
    PlannerToolsPage* page(int index) const;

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
    void buildTabOrder();
    void tabChanged(int tab);
    void choiceChanged(int page);
    void calculate(int page);
    void timeBasisChanged();
    // The checks of what the student leaves in a box: false when the value
    // is refused (refuseBox).
    bool checkCollegeYears();
    bool checkWithdrawAge();
    // Every box keeps between its limits (its minimum and maximum).
    bool boxWithinLimits(NumericEdit* box);
    // A refused value: the message, the value put into the box (when one is
    // given), then the focus back in the box with its text selected, so that
    // what is typed next replaces it.
    void refuseBox(NumericEdit* box, const PlannerMessage& message, std::optional<Money> put = std::nullopt);
    // The checks of a box of the pages (its limits first); true for any
    // other widget, and while the window closes.
    bool checkBox(QWidget* box);
    // The box of the pages a widget is, or null.
    NumericEdit* plannerBox(QObject* widget) const;
    // Before a command that reads the page (its Report, a choice of what it
    // calculates, a tab change the student asks for): the check of the box
    // the command leaves, the one the focus has just left or the one still
    // holding it, unless it has run already. False: refused, and the
    // command stops.
    bool boxLeftPasses();
    // The check queued as the focus left a box: once the press that moved
    // the focus is over, unless a command has run it or closed the window.
    void checkBoxLeftBehind();
    // An access key of a tab or of the visible page's Report button: true
    // when the key is one; press carries it out.
    bool accessKey(const QKeyEvent* key, bool press);
    // A box of a page by its name.
    NumericEdit* box(PlannerPage page, QLatin1String name) const;
    QLabel* resultLabel(QLatin1String name) const;
    // Writes a computed value into its box without starting the page's calculation again.
    void writeBox(NumericEdit* box, Money value);
    void writeBox(NumericEdit* box, int value);
    MsgAnswer showPlannerMessage(const PlannerMessage& message);
    // What a page's last calculation came to.
    enum class Outcome { Made, Stopped, Failed };
    // A calculation that stops or whose figures cannot be made: the box it
    // computes is emptied and its report values with it. A failure says its
    // message when no failure has been said since the page's last
    // calculation that was made, not again while each key typed into the
    // same boxes fails as well.
    void madeNothing(PlannerPage page, const ReportParameters& emptied, Outcome outcome);
    void calculationMade(PlannerPage page);
    Outcome lastOutcome(PlannerPage page) const { return m_outcome[static_cast<std::size_t>(page)]; }
    bool failureSaid(PlannerPage page) const { return m_failureSaid[static_cast<std::size_t>(page)]; }

    Shell& m_shell;
    Controls m_ui;
    std::array<PlannerToolsPage*, PlannerPageCount> m_pages {};
    CollegeKept m_college;
    std::array<Outcome, PlannerPageCount> m_outcome {};
    std::array<bool, PlannerPageCount> m_failureSaid {};
    Money m_noteMaturityValue;
    bool m_writing = false; // a computed value is being written into its box
    bool m_closing = false;
    QPointer<QWidget> m_boxLeft; // left by the focus, its check not yet run
};

} // namespace corvana
