// The Planning Tools window.
#include "tools/frmTools.h"

#include "core/Names.h"
#include "platform/FocusLoan.h"
#include "platform/NumericEdit.h"
#include "platform/TabStrip.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"
#include "tools/PlannerToolsPage.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace corvana
{

namespace ui = controls::frmTools;

namespace
{

int plannerWholeValue(const NumericEdit* box)
{
    return static_cast<int>(qBound(qint64(-32768), box->wholeValue(), qint64(32767)));
}

// How often a check waits for the press that took the focus to be over.
constexpr int PressRetryMs = 20;

constexpr PlannerPage College = PlannerPage::College;
constexpr PlannerPage Savings = PlannerPage::Savings;
constexpr PlannerPage Loan = PlannerPage::Loan;
constexpr PlannerPage Retirement = PlannerPage::Retirement;
constexpr PlannerPage Notes = PlannerPage::Notes;

} // namespace

frmTools::frmTools(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    const WaitCursor wait;
    setObjectName(windows::frmTools);
    setWindowTitle(QStringLiteral("Planning Tools"));

    m_ui.TabTools = new TabStrip(this);
    m_ui.TabTools->setObjectName(ui::TabTools);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.TabTools);
    for (int index = 0; index < PlannerPageCount; ++index) {
        const int tab = m_ui.TabTools->addTab(QString::fromUtf16(plannerPageInfo(index).caption));
        auto* pane = new QVBoxLayout(m_ui.TabTools->page(tab));
        pane->setContentsMargins(0, 0, 0, 0);
        auto* p = new PlannerToolsPage(index, m_shell.run().DateSeparator);
        pane->addWidget(p);
        m_pages[static_cast<std::size_t>(index)] = p;
        connect(p, &PlannerToolsPage::inputChanged, this, [this, index] { calculate(index); });
        connect(p, &PlannerToolsPage::optionChosen, this, [this, index] { choiceChanged(index); });
        connect(p, &PlannerToolsPage::reportRequested, this, [this, index] { requestReport(index); });
        connect(p, &PlannerToolsPage::closeRequested, this, [this] { unload(); });
        connect(p, &PlannerToolsPage::dateStepped, this, &frmTools::calcNoteInterest);
    }
    buildTabOrder();

    // Tab 0 is shown. Until the first tab change the captions of the layout
    // apply; the college page's buttons take Enter and Esc and its topic F1.
    m_ui.TabTools->setActiveTab(0);
    m_ui.TabTools->setHelpContextId(plannerPageInfo(0).helpContext);
    setDefaultButton(page(0)->defaultButton());
    setCancelButton(page(0)->cancelButton());
    connect(m_ui.TabTools, &TabStrip::tabShown, this, &frmTools::tabChanged);
    // Leaving the page leaves the box being typed in: its check comes first.
    m_ui.TabTools->setSwitchGuard([this](int) { return boxLeftPasses(); });

    // A picture or icon that cannot be loaded leaves its place empty, without a message.
    const QString folder = m_shell.run().ProgramFolder;
    const QIcon icon(folder + QStringLiteral("/Tools.ico"));
    if (!icon.isNull())
        setWindowIcon(icon);
    for (PlannerToolsPage* p : m_pages)
        p->loadPicture(folder);
    // The Insert key is swallowed wherever the focus is in the window,
    // including the editors the date cell makes while it is edited.
    qApp->installEventFilter(this);
}

frmTools::~frmTools()
{
    qApp->removeEventFilter(this);
}

void frmTools::buildTabOrder()
{
    // The pages in the order college, notes, savings, loan, retirement; within
    // a page the options, the boxes from top to bottom, Report, Close, Help.
    QList<QWidget*> order { m_ui.TabTools };
    for (PlannerPage p : { College, Notes, Savings, Loan, Retirement })
        order.append(page(static_cast<int>(p))->focusChain());
    // Controls used with the mouse come last.
    for (PlannerToolsPage* p : m_pages)
        order.append(p->mouseOnlyControls());
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// ---- Pages, captions and focus ----------------------------------------------

PlannerToolsPage* frmTools::page(int index) const
{
    return m_pages[static_cast<std::size_t>(qBound(0, index, PlannerPageCount - 1))];
}

NumericEdit* frmTools::box(PlannerPage p, QLatin1String name) const
{
    return page(static_cast<int>(p))->box(name);
}

QLabel* frmTools::resultLabel(QLatin1String name) const
{
    for (PlannerToolsPage* p : m_pages) {
        if (QLabel* label = p->result(name))
            return label;
    }
    return nullptr;
}

int frmTools::currentPage() const
{
    return qMax(0, m_ui.TabTools->activeTab());
}

QRadioButton* frmTools::selectedOption(int index) const
{
    return page(index)->selectedOption();
}

void frmTools::tabChanged(int tab)
{
    const int t = tab < 0 || tab >= PlannerPageCount ? 0 : tab;
    // No hidden page keeps an access key.
    for (PlannerToolsPage* p : m_pages)
        p->showAccessKeys(p->index() == t);
    m_ui.TabTools->setHelpContextId(plannerPageInfo(t).helpContext);
    setCancelButton(page(t)->cancelButton());
    setDefaultButton(page(t)->defaultButton());
    page(t)->proposeDate(m_shell.company().RunDate);
    page(t)->shown();
}

void frmTools::choiceChanged(int index)
{
    if (index == static_cast<int>(Notes)) {
        timeBasisChanged();
        return;
    }
    page(index)->enableFields();
    if (page(index)->spec().calculatesOnChoice)
        calculate(index);
}

void frmTools::calculate(int index)
{
    switch (static_cast<PlannerPage>(index)) {
    case College:
        calcCollegePlan();
        break;
    case Savings:
        calcSavingsPlan();
        break;
    case Loan:
        calcLoanPlan();
        break;
    case Retirement:
        calcRetirementPlan();
        break;
    case Notes:
        calcNoteInterest();
        break;
    }
}

void frmTools::focusOnOpen()
{
    if (currentPage() == 0)
        page(0)->focusOption(0);
    else
        selectedOption(currentPage())->setFocus(Qt::OtherFocusReason);
}

bool frmTools::focusNextPrevChild(bool next)
{
    // Tab after the visible page's Help button returns to its selected option:
    // Tab cycles within the page shown.
    if (next && page(currentPage())->endsTabRound(focusWidget())) {
        selectedOption(currentPage())->setFocus(Qt::TabFocusReason);
        return true;
    }
    return ChildWindow::focusNextPrevChild(next);
}

void frmTools::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp(m_ui.TabTools->helpContextId());
        return;
    }
    ChildWindow::keyPressEvent(event);
}

bool frmTools::accessKey(const QKeyEvent* key, bool press)
{
    if (key->modifiers() != Qt::AltModifier)
        return false;
    const QKeySequence typed(key->key() | Qt::AltModifier);
    for (int tab = 0; tab < PlannerPageCount; ++tab) {
        if (QKeySequence::mnemonic(m_ui.TabTools->tabCaption(tab)) != typed)
            continue;
        // Another tab is chosen as by the student's click: the focus goes to
        // the strip and the switch is put to the window's guard.
        if (press && tab == m_ui.TabTools->activeTab())
            m_ui.TabTools->tabBar()->setFocus(Qt::ShortcutFocusReason);
        else if (press)
            m_ui.TabTools->chooseByKey(tab);
        return true;
    }
    return page(currentPage())->reportAccessKey(typed, press);
}

bool frmTools::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget))) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (type == QEvent::KeyPress && key->key() == Qt::Key_Insert)
                return true;
            // The tab captions' and the Report button's access keys are the
            // window's, ahead of the main menu's titles of the same letter
            // ("&Edit", "He&lp", "&Reports").
            if (accessKey(key, type == QEvent::KeyPress)) {
                event->accept();
                return true;
            }
        }
    }
    // Leaving a box for another control of the window (not for a message
    // box, a pop-up, the menu bar or the window minimised) runs its checks
    // once the focus has moved, or before, when what the focus went to
    // starts a command that reads the page.
    if (type == QEvent::FocusOut && !m_closing && plannerBox(watched) && !focusOnlyLent(watched, event)) {
        m_boxLeft = static_cast<QWidget*>(watched);
        QMetaObject::invokeMethod(this, &frmTools::checkBoxLeftBehind, Qt::QueuedConnection);
    }
    // A click on an option chooses what the page calculates: the box it
    // leaves is checked first, and a refusal leaves the choice as it was.
    if (type == QEvent::MouseButtonPress && m_boxLeft && qobject_cast<QRadioButton*>(watched)
        && isAncestorOf(static_cast<QWidget*>(watched)) && !boxLeftPasses())
        return true;
    return ChildWindow::eventFilter(watched, event);
}

NumericEdit* frmTools::plannerBox(QObject* widget) const
{
    auto* edit = qobject_cast<NumericEdit*>(widget);
    return edit && isAncestorOf(edit) ? edit : nullptr;
}

bool frmTools::checkBox(QWidget* checked)
{
    NumericEdit* edit = plannerBox(checked);
    if (m_closing || !edit)
        return true;
    if (!boxWithinLimits(edit))
        return false;
    if (edit == box(College, ui::txtColNumYr))
        return checkCollegeYears();
    if (edit == box(Retirement, ui::txtRetUntil))
        return checkWithdrawAge();
    return true;
}

bool frmTools::boxWithinLimits(NumericEdit* checked)
{
    // Named as its caption reads now (the notes page relabels its time box).
    QString caption;
    for (const PlannerToolsPage* p : m_pages) {
        if (const QLabel* label = p->captionOf(checked))
            caption = label->text();
    }
    const auto refusal = plannerLimitRefusal(caption, checked->value(), checked->minimum(), checked->maximum());
    if (!refusal)
        return true;
    refuseBox(checked, refusal->message, refusal->limit);
    return false;
}

void frmTools::refuseBox(NumericEdit* refused, const PlannerMessage& message, std::optional<Money> put)
{
    showPlannerMessage(message);
    if (put)
        refused->setValue(*put); // which recalculates
    refused->setFocus(Qt::OtherFocusReason);
    refused->selectAll();
}

bool frmTools::boxLeftPasses()
{
    const QPointer<QWidget> left = m_boxLeft;
    m_boxLeft = nullptr;
    if (left && !checkBox(left))
        return false;
    // Enter and the access keys press a button while the box keeps the focus.
    QWidget* holding = QApplication::focusWidget();
    return holding == left || checkBox(holding);
}

void frmTools::checkBoxLeftBehind()
{
    if (!m_boxLeft)
        return;
    // The press that took the focus may start a command that runs the check
    // itself (Report, a tab) or skips it (Close): the check waits until the
    // press is over, so its message takes no release from the button.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        QTimer::singleShot(PressRetryMs, this, &frmTools::checkBoxLeftBehind);
        return;
    }
    QWidget* left = m_boxLeft;
    m_boxLeft = nullptr;
    checkBox(left);
}

bool frmTools::queryUnload()
{
    m_closing = true;
    return true;
}

// ---- Writing results --------------------------------------------------------

void frmTools::writeBox(NumericEdit* box, Money value)
{
    const QScopedValueRollback<bool> guard(m_writing, true);
    box->setValue(value);
}

void frmTools::writeBox(NumericEdit* box, int value)
{
    writeBox(box, Money::fromUnits(value));
}

MsgAnswer frmTools::showPlannerMessage(const PlannerMessage& message)
{
    // Titled like every other box of the program.
    return showMessage(m_shell.run().AppTitle, message.text, message.icon, message.buttons);
}

void frmTools::madeNothing(PlannerPage plannerPage, const ReportParameters& emptied, Outcome outcome)
{
    const PlannerToolsPage* p = page(static_cast<int>(plannerPage));
    const std::vector<QLatin1String>& computes = p->spec().computes;
    const std::size_t chosen = static_cast<std::size_t>(qMax(0, p->choice()));
    if (NumericEdit* computed = chosen < computes.size() ? p->box(computes[chosen]) : nullptr) {
        const QScopedValueRollback<bool> guard(m_writing, true);
        computed->setValueText(QString());
    }
    emptied.storeInto(m_shell.run());
    const auto index = static_cast<std::size_t>(plannerPage);
    m_outcome[index] = outcome;
    if (outcome != Outcome::Failed || m_failureSaid[index])
        return;
    m_failureSaid[index] = true;
    showPlannerMessage(plannerCalculationFailedMessage());
}

void frmTools::calculationMade(PlannerPage plannerPage)
{
    const auto index = static_cast<std::size_t>(plannerPage);
    m_outcome[index] = Outcome::Made;
    m_failureSaid[index] = false;
}

// ---- College savings ----------------------------------------------------------

void frmTools::calcCollegePlan()
{
    if (m_writing)
        return;
    CollegeInputs in;
    in.beginning = box(College, ui::txtColBegBal)->value();
    in.yield = box(College, ui::txtColYield)->value();
    in.yearsUntil = plannerWholeValue(box(College, ui::txtColYears));
    in.yearsOfCollege = plannerWholeValue(box(College, ui::txtColNumYr));
    in.contribution = box(College, ui::txtColContrib)->value();
    in.costs = box(College, ui::txtColCosts)->value();
    in.choice = page(0)->choice() == 1 ? CollegeChoice::Costs : CollegeChoice::Contribution;
    const CollegeResult result = CalcCollegePlan(in, m_college);
    if (result.failed || result.stopped) {
        madeNothing(College, *result.report, result.failed ? Outcome::Failed : Outcome::Stopped);
        return;
    }
    calculationMade(College);
    if (result.contribution)
        writeBox(box(College, ui::txtColContrib), *result.contribution);
    if (result.costs)
        writeBox(box(College, ui::txtColCosts), *result.costs);
    if (result.report)
        result.report->storeInto(m_shell.run());
}

bool frmTools::checkCollegeYears()
{
    NumericEdit* years = box(College, ui::txtColNumYr);
    if (plannerWholeValue(years) >= CollegeMinimumYears)
        return true;
    // Whichever button is chosen, the box holds 1 and has the focus again.
    refuseBox(years, collegeYearsMessage(), Money::fromUnits(CollegeMinimumYears));
    return false;
}

// ---- Savings --------------------------------------------------------------------

void frmTools::calcSavingsPlan()
{
    if (m_writing)
        return;
    SavingsInputs in;
    in.beginning = box(Savings, ui::txtSavBeg)->value();
    in.yield = box(Savings, ui::txtSavRate)->value();
    in.months = plannerWholeValue(box(Savings, ui::txtSavMonths));
    in.contribution = box(Savings, ui::txtSavContrib)->value();
    in.ending = box(Savings, ui::txtSavEndBal)->value();
    in.choice = static_cast<SavingsChoice>(qMax(0, page(1)->choice()));
    const SavingsResult result = CalcSavingsPlan(in);
    if (result.failed || result.stopped) {
        madeNothing(Savings, *result.report, result.failed ? Outcome::Failed : Outcome::Stopped);
        return;
    }
    calculationMade(Savings);
    if (result.contribution)
        writeBox(box(Savings, ui::txtSavContrib), *result.contribution);
    if (result.ending)
        writeBox(box(Savings, ui::txtSavEndBal), *result.ending);
    if (result.months)
        writeBox(box(Savings, ui::txtSavMonths), *result.months);
    if (result.report)
        result.report->storeInto(m_shell.run());
}

// ---- Loan -----------------------------------------------------------------------

void frmTools::calcLoanPlan()
{
    if (m_writing)
        return;
    LoanInputs in;
    in.amount = box(Loan, ui::txtLoanAmt)->value();
    in.rate = box(Loan, ui::txtLoanRate)->value();
    in.payments = plannerWholeValue(box(Loan, ui::txtLoanNoPay));
    in.payment = box(Loan, ui::txtLoanPayment)->value();
    in.choice = static_cast<LoanChoice>(qMax(0, page(2)->choice()));
    const LoanResult result = CalcLoanPlan(in);
    if (result.amount)
        writeBox(box(Loan, ui::txtLoanAmt), *result.amount);
    if (result.payment)
        writeBox(box(Loan, ui::txtLoanPayment), *result.payment);
    if (result.payments)
        writeBox(box(Loan, ui::txtLoanNoPay), *result.payments);
    result.report.storeInto(m_shell.run());
    resultLabel(ui::lblTotPay)->setText(result.totalPaidText);
    resultLabel(ui::lblTotInt)->setText(result.totalInterestText);
}

// ---- Retirement -------------------------------------------------------------------

void frmTools::calcRetirementPlan()
{
    if (m_writing)
        return;
    RetirementInputs in;
    in.beginning = box(Retirement, ui::txtRetBeg)->value();
    in.yield = box(Retirement, ui::txtRetRate)->value();
    in.currentAge = plannerWholeValue(box(Retirement, ui::txtRetCurrAge));
    in.retirementAge = plannerWholeValue(box(Retirement, ui::txtRetAge));
    in.untilAge = plannerWholeValue(box(Retirement, ui::txtRetUntil));
    in.contribution = box(Retirement, ui::txtRetContrib)->value();
    in.income = box(Retirement, ui::txtRetIncome)->value();
    in.choice = page(3)->choice() == 1 ? RetirementChoice::Income : RetirementChoice::Contribution;
    const RetirementResult result = CalcRetirementPlan(in);
    for (const PlannerMessage& message : result.messages)
        showPlannerMessage(message);
    if (result.failed) {
        madeNothing(Retirement, *result.report, Outcome::Failed);
        return;
    }
    calculationMade(Retirement);
    if (result.contribution)
        writeBox(box(Retirement, ui::txtRetContrib), *result.contribution);
    if (result.income)
        writeBox(box(Retirement, ui::txtRetIncome), *result.income);
    if (result.report)
        result.report->storeInto(m_shell.run());
}

bool frmTools::checkWithdrawAge()
{
    const auto warning = retirementAgeCheck(
        plannerWholeValue(box(Retirement, ui::txtRetAge)), plannerWholeValue(box(Retirement, ui::txtRetUntil)));
    if (!warning)
        return true;
    refuseBox(box(Retirement, ui::txtRetUntil), *warning);
    return false;
}

// ---- Notes and interest -------------------------------------------------------------

void frmTools::timeBasisChanged()
{
    page(4)
        ->caption(ui::txtNumPer)
        ->setText(page(4)->choice() == static_cast<int>(TimeBasis::Months) ? QStringLiteral("&Number of Months")
                                                                           : QStringLiteral("&Number of Days"));
    calcNoteInterest();
}

void frmTools::calcNoteInterest()
{
    if (m_writing)
        return;
    NoteInputs in;
    const int basis = page(4)->choice();
    if (basis >= 0)
        in.basis = static_cast<TimeBasis>(basis);
    in.time = plannerWholeValue(box(Notes, ui::txtNumPer));
    in.principal = box(Notes, ui::txtAmount)->value();
    in.rate = box(Notes, ui::txtRate)->value();
    in.noteDate = page(4)->commitDate();
    in.separator = m_shell.run().DateSeparator;
    const NoteResult result = CalcNoteInterest(in);
    resultLabel(ui::lblMatDate)->setText(result.maturityDate);
    resultLabel(ui::lblInterest)->setText(result.interestText);
    m_noteMaturityValue = result.maturityValue;
    resultLabel(ui::lblMatValue)->setText(result.maturityValueText);
}

// ---- Reports --------------------------------------------------------------------------

void frmTools::requestReport(int index)
{
    // The box the Report leaves is checked first, then every box the page
    // reads (a count the page computed may stand below its minimum once the
    // choice has changed); a refusal requests nothing.
    if (!boxLeftPasses())
        return;
    const PlannerPage p = static_cast<PlannerPage>(qBound(0, index, PlannerPageCount - 1));
    for (NumericEdit* read : page(index)->boxes()) {
        if (read->isEnabled() && !boxWithinLimits(read))
            return;
    }
    RunState& run = m_shell.run();
    std::optional<WaitCursor> wait;
    if (p != PlannerPage::Notes)
        wait.emplace();
    const Money checked[] = { box(College, ui::txtColCosts)->value(), box(Savings, ui::txtSavEndBal)->value(),
        box(Loan, ui::txtLoanPayment)->value(), box(Retirement, ui::txtRetIncome)->value(), m_noteMaturityValue };
    if (const auto refusal = plannerReportRefusal(p, checked[static_cast<int>(p)])) {
        wait.reset();
        showPlannerMessage(*refusal);
        return;
    }
    // A calculation that makes nothing requests nothing: a page whose figures
    // were already emptied, or that stops, says there is nothing to report;
    // one that fails only now has said why.
    const bool failureSaidBefore = failureSaid(p);
    switch (p) {
    case PlannerPage::College:
        calcCollegePlan();
        break;
    case PlannerPage::Savings:
        calcSavingsPlan();
        break;
    case PlannerPage::Loan:
        calcLoanPlan();
        break;
    case PlannerPage::Retirement:
        calcRetirementPlan();
        break;
    case PlannerPage::Notes: {
        NoteShown shown;
        shown.principal = box(Notes, ui::txtAmount)->value();
        shown.rate = box(Notes, ui::txtRate)->value();
        shown.time = plannerWholeValue(box(Notes, ui::txtNumPer));
        shown.interestText = resultLabel(ui::lblInterest)->text();
        shown.noteDate = page(4)->dateText();
        shown.maturityDate = resultLabel(ui::lblMatDate)->text();
        shown.maturityValue = resultLabel(ui::lblMatValue)->text();
        shown.basis = static_cast<TimeBasis>(qMax(0, page(4)->choice()));
        noteReportParameters(shown).storeInto(run);
        break;
    }
    }
    if (lastOutcome(p) != Outcome::Made) {
        wait.reset();
        if (lastOutcome(p) == Outcome::Stopped || failureSaidBefore)
            showPlannerMessage(*plannerReportRefusal(p, Money()));
        return;
    }
    m_shell.requestReport(plannerPageInfo(index).reportCode);
}

} // namespace corvana
