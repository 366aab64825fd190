// The report selection dialog.
#include "reports/frmRepBut.h"

#include "core/Names.h"
#include "data/Defaults.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "platform/TypeAhead.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "reports/DateCells.h"
#include "reports/frmJReport.h"
#include "reports/frmSched.h"
#include "reports/frmSelInv.h"
#include "shell/Shell.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
// Shows a window modally when it is a dialog, otherwise as a window; nothing
// when nobody registered it. A dialog kept loaded stays, hidden, after it
// ends (a modal run would otherwise delete a window that unloads on closing).
void showModal(Shell& shell, const QString& name, bool keepLoaded = false)
{
    // The registry may return no window when the name is unknown; the function then does nothing.
    QWidget* window = shell.registry().load(name);
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog) {
        if (window)
            shell.registry().show(name);
        return;
    }
    if (!keepLoaded) {
        dialog->exec();
        return;
    }
    // The dialog's own delete-on-close setting is saved so it can be put back after the run; for
    // example, a dialog that had it on gets it off during exec and on again afterwards.
    const bool unloadsOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // The guard turns null if the dialog is destroyed during the run, so the attribute is restored
    // only on a dialog that still exists.
    const QPointer<QDialog> guard(dialog);
    dialog->exec();
    if (guard)
        guard->setAttribute(Qt::WA_DeleteOnClose, unloadsOnClose);
}
} // namespace

frmRepBut::frmRepBut(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    namespace ui = controls::frmRepBut;
    setObjectName(windows::frmRepBut);
    setWindowTitle(u"Report Selection"_s);
    setHelpContext(HelpContext);

    m_ui.Label1 = named<QLabel>(this, ui::Label1, u" &Select a Report Group:"_s);
    auto* groupFrame = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(groupFrame);
    m_groups = new QButtonGroup(this);
    // Each option's id in the group is its index, so idClicked hands groupClicked the report group
    // number itself.
    for (int g = 0; g < ReportGroupCount; ++g) {
        // The option array: cmdReports0 to cmdReports8.
        auto* option = new QRadioButton(reportGroupCaption(g), groupFrame);
        option->setObjectName(QString(ui::cmdReports) + QString::number(g));
        m_ui.cmdReports[static_cast<size_t>(g)] = option;
        m_groups->addButton(option, g);
        groupLayout->addWidget(option);
    }
    groupLayout->addStretch();
    // The label names the ticked group, so that its letter goes there.
    m_ui.Label1->setBuddy(m_ui.cmdReports[0]);
    // Every toggle that turns an option on moves the label's mnemonic to it, keeping the label's
    // letter on the ticked group.
    for (QRadioButton* option : m_ui.cmdReports)
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            if (on)
                m_ui.Label1->setBuddy(option);
        });

    m_ui.lblReports = named<QLabel>(this, ui::lblReports, u" Choose a Report to Displa&y:"_s);
    m_ui.LstReport = named<QListWidget>(this, ui::LstReport);
    enableTypeAhead(m_ui.LstReport);
    m_ui.lblReports->setBuddy(m_ui.LstReport);
    m_ui.LstReport->setMinimumWidth(fontMetrics().averageCharWidth() * 34);

    m_ui.lblRunDate = named<QLabel>(this, ui::lblRunDate, u" R&un Date:"_s);
    m_ui.grdDate = makeDateCell(this, ui::grdDate, m_shell.run().DateSeparator);
    m_ui.lblRunDate->setBuddy(m_ui.grdDate);
    m_ui.cmdCalendar = named<QToolButton>(this, ui::cmdCalendar);
    m_ui.cmdCalendar->setToolTip(u"Calendar"_s);
    m_ui.cmdCalendar->setIcon(calendarIcon(m_ui.cmdCalendar->fontMetrics().height() + 4));
    // With no focus policy, tabbing and clicking never move the focus to the calendar button, so
    // the date cell keeps it.
    m_ui.cmdCalendar->setFocusPolicy(Qt::NoFocus);

    m_ui.cmdOk = named<QPushButton>(this, ui::cmdOk, u"&OK"_s);
    m_ui.cmdCancel = named<QPushButton>(this, ui::cmdCancel, u"&Close"_s);
    m_ui.cmdHelp = named<QPushButton>(this, ui::cmdHelp, u"&Help"_s);
    m_ui.cmdOk->setDefault(true);
    setDefaultButton(m_ui.cmdOk);
    setCancelButton(m_ui.cmdCancel);

    m_ui.frameFilter = named<QGroupBox>(this, ui::frameFilter);
    m_ui.cmbFrom = named<QComboBox>(m_ui.frameFilter, ui::cmbFrom);
    m_ui.cmbTo = named<QComboBox>(m_ui.frameFilter, ui::cmbTo);
    for (QComboBox* list : { m_ui.cmbFrom, m_ui.cmbTo }) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Both range lists are at least 31 characters wide and grow to fit their longest item.
        list->setMinimumContentsLength(31);
    }
    auto* fromLabel = new QLabel(u" Fro&m:"_s, m_ui.frameFilter);
    fromLabel->setBuddy(m_ui.cmbFrom);
    m_ui.cmdaparOK = named<QPushButton>(m_ui.frameFilter, ui::cmdaparOK, u"&OK"_s);
    m_ui.cmdarapCancel = named<QPushButton>(m_ui.frameFilter, ui::cmdarapCancel, u"&Cancel"_s);
    m_ui.cmdaparHelp = named<QPushButton>(m_ui.frameFilter, ui::cmdaparHelp, u"&Help"_s);
    auto* rangeLists = new QFormLayout;
    rangeLists->addRow(fromLabel, m_ui.cmbFrom);
    rangeLists->addRow(u" To:"_s, m_ui.cmbTo);
    auto* rangeButtons = new QHBoxLayout;
    rangeButtons->addStretch();
    rangeButtons->addWidget(m_ui.cmdaparOK);
    rangeButtons->addWidget(m_ui.cmdarapCancel);
    rangeButtons->addWidget(m_ui.cmdaparHelp);
    auto* rangeLayout = new QVBoxLayout(m_ui.frameFilter);
    rangeLayout->addLayout(rangeLists);
    rangeLayout->addLayout(rangeButtons);
    // The range frame stays hidden until a range report is chosen; openRangeFrame shows it and
    // closeRangeFrame hides it again.
    m_ui.frameFilter->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(m_ui.Label1);
    left->addWidget(groupFrame, 1);
    auto* runDate = new QHBoxLayout;
    runDate->addWidget(m_ui.lblRunDate);
    runDate->addWidget(m_ui.grdDate);
    runDate->addWidget(m_ui.cmdCalendar);
    runDate->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(m_ui.lblReports);
    middle->addWidget(m_ui.LstReport, 1);
    middle->addLayout(runDate);
    auto* buttons = new QVBoxLayout;
    // The spacing equals the list label's height, so the button column starts level with the top
    // of the report list.
    buttons->addSpacing(m_ui.lblReports->sizeHint().height());
    buttons->addWidget(m_ui.cmdOk);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(middle, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_ui.frameFilter);

    connect(m_groups, &QButtonGroup::idClicked, this, &frmRepBut::groupClicked);
    // A double-click on a report acts as the OK button.
    connect(m_ui.LstReport, &QListWidget::itemDoubleClicked, this, [this] { cmdOk_Click(); });
    connect(m_ui.grdDate, &SpreadGrid::change, this, [this] { runDateChanged(); });
    connect(m_ui.cmdCalendar, &QToolButton::clicked, this, &frmRepBut::cmdCalendar_Click);
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmRepBut::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmRepBut::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmRepBut::cmdHelp_Click);
    connect(m_ui.cmdaparOK, &QPushButton::clicked, this, &frmRepBut::cmdaparOK_Click);
    connect(m_ui.cmdarapCancel, &QPushButton::clicked, this, &frmRepBut::cmdarapCancel_Click);
    connect(m_ui.cmdaparHelp, &QPushButton::clicked, this, &frmRepBut::cmdaparHelp_Click);

    // Loading: the documents group of a payroll-only company is hidden, and
    // the run date moves forward to the last date used in the company.
    CompanyData& company = m_shell.company();
    // The documents group is hidden only when PayrollOnly is exactly 1.
    m_ui.cmdReports[GroupDocuments]->setVisible(company.Setup.PayrollOnly != 1);
    company.RunDate = proposeRunDate(company, m_shell.run().DateSeparator);
    // The date grid holds a single cell at row 1, column 1; every read and write of the run date
    // uses that cell.
    m_ui.grdDate->setActiveCell(1, 1);
    // Form_Activate runs on each activation of the window, not only once after loading.
    new WindowActivation(this, [this] { Form_Activate(); });
}

void frmRepBut::firstShown()
{
    // A fixed border without a maximise button, near the top of the work area.
    if (QMdiSubWindow* frame = useDialogFrame(DialogButtons::MinimizeAndClose))
        frame->move(frame->x(), twipsToPixels(10));
}

void frmRepBut::Form_Activate()
{
    // Journal Report Selection goes as the student closing it would: a date
    // its cell refuses goes with it, unsaid.
    if (!m_shell.registry().unload(windows::frmJReport))
        return;
    // Each activation refreshes the invoice word, the class ranges, the group options and the
    // report list from the company's current data.
    CompanyData& company = m_shell.company();
    RunState& run = m_shell.run();
    m_invoiceWord = invoiceWord(company);
    // A run date still being typed (one its cell refused as the window was
    // left) stays as typed; the run date shows otherwise.
    if (!m_ui.grdDate->typedEdit().changed)
        m_ui.grdDate->setCellText(1, 1, company.RunDate);
    SetDefaultClassRanges(company);
    const ReportGroupStates groups = evaluateReportGroups(company, run.ReportGroup, m_reportRow);
    for (int g = 0; g < ReportGroupCount; ++g) {
        QRadioButton* option = m_ui.cmdReports[static_cast<size_t>(g)];
        option->setVisible(groups.shown[static_cast<size_t>(g)]);
        option->setEnabled(groups.enabled[static_cast<size_t>(g)]);
    }
    // An out-of-range group number is clamped, so the tick falls on the first or last option; it
    // is set only when that option is enabled.
    const int group = std::clamp(run.ReportGroup, 0, ReportGroupCount - 1);
    if (m_ui.cmdReports[static_cast<size_t>(group)]->isEnabled())
        m_ui.cmdReports[static_cast<size_t>(group)]->setChecked(true);
    // The row is saved first because FillReportList selects row 0; for example, a saved row 5 is
    // restored in a list of 8 reports, while a list of 3 leaves row 0 selected.
    const int row = m_reportRow;
    FillReportList();
    if (row >= 0 && row < m_ui.LstReport->count())
        m_ui.LstReport->setCurrentRow(row);
}

void frmRepBut::focusTickedGroup()
{
    // checkedButton is null when no option is ticked, and a hidden or disabled option is not given
    // the focus.
    QAbstractButton* ticked = m_groups->checkedButton();
    if (ticked && ticked->isEnabled() && ticked->isVisibleTo(this))
        ticked->setFocus(Qt::OtherFocusReason);
}

void frmRepBut::FillReportList()
{
    m_ui.LstReport->clear();
    m_ui.LstReport->addItems(fillReportList(m_shell.company(), m_shell.run().ReportGroup));
    // Selecting the first row whenever the list has items gives OK a report to act on.
    if (m_ui.LstReport->count() > 0)
        m_ui.LstReport->setCurrentRow(0);
}

void frmRepBut::groupClicked(int group)
{
    // The group is stored in the run state, which the list fill, later activations and
    // chooseReport all read.
    m_shell.run().ReportGroup = group;
    FillReportList();
}

void frmRepBut::runDateChanged()
{
    // A date the cell refuses, kept as typed as the dialog closes, is no run date.
    if (!m_ui.grdDate->holdsRefusedText(1, 1))
        m_shell.company().RunDate = m_ui.grdDate->cellText(1, 1);
}

void frmRepBut::readReportOptions(ReportOptions& options) const
{
    // The range bounds are read as the texts shown in the two lists.
    options.RangeFromItem = m_ui.cmbFrom->currentText();
    options.RangeToItem = m_ui.cmbTo->currentText();
}

void frmRepBut::cmdOk_Click()
{
    // The run date being typed is the report's: one its cell refuses is said there, and kept.
    if (!m_ui.grdDate->commitEdit())
        return;
    RunState& run = m_shell.run();
    // A list with nothing selected gives -1, which becomes row 0; an empty list has no item at row
    // 0, so the row text is empty.
    const int row = std::max(0, m_ui.LstReport->currentRow());
    const QString rowText = m_ui.LstReport->item(row) ? m_ui.LstReport->item(row)->text() : QString();
    // The chosen row is remembered for the range frame's OK and for restoring the selection on the
    // next activation.
    m_reportRow = row;
    const ReportChoice choice = chooseReport(m_shell.company(), run.ReportGroup, row, rowText);
    switch (choice.step) {
    case ReportStep::Refuse:
        if (!choice.message.isEmpty())
            m_shell.message(choice.message, choice.icon);
        return;
    case ReportStep::ShowReport:
        showReportWindow(choice);
        return;
    case ReportStep::JournalSelection: {
        const WaitCursor wait;
        if (auto* journal = qobject_cast<frmJReport*>(m_shell.registry().load(windows::frmJReport))) {
            journal->prepare(choice.journalKind, choice.caption);
            // ReportCode is 0 while the journal window is being opened and takes the chosen code
            // only once openWindow returns.
            run.ReportCode = 0;
            m_shell.openWindow(windows::frmJReport);
            run.ReportCode = choice.code;
        }
        return;
    }
    case ReportStep::RangeFrame:
        openRangeFrame(choice);
        return;
    case ReportStep::StatementsOfAccount:
        showModal(m_shell, windows::frmState);
        return;
    case ReportStep::RatioDialog:
        run.ReportFamily = choice.family;
        // The ratio dialog is kept loaded, so its shares and price texts stay for every later
        // build of the report.
        showModal(m_shell, windows::frmRatio, true);
        // RatioCancelled is 0 only after the dialog's OK, so Cancel, Escape or the close box
        // leaves without a report.
        if (run.RatioCancelled == 0)
            showReportWindow(choice);
        return;
    case ReportStep::ScheduleDialog: {
        const WaitCursor wait;
        if (auto* schedules = qobject_cast<frmSched*>(m_shell.registry().load(windows::frmSched))) {
            schedules->fill(choice.items);
            // The schedule window is opened with ReportCode cleared.
            run.ReportCode = 0;
            m_shell.openWindow(windows::frmSched);
        }
        return;
    }
    case ReportStep::W2Statements:
        run.ReportCode = choice.code;
        showModal(m_shell, windows::frmW2);
        // After the modal W-2 dialog ends, the focus goes back to the report list.
        m_ui.LstReport->setFocus();
        return;
    case ReportStep::DocumentRange: {
        run.ReportCode = choice.code;
        QWidget* dialog = m_shell.openWindow(windows::frmSelInv);
        // Already open and active, it is not activated again: its help and dates follow the new report all the same.
        if (auto* dates = qobject_cast<frmSelInv*>(dialog))
            dates->Form_Activate();
        if (dialog && !choice.caption.isEmpty())
            dialog->setWindowTitle(choice.caption);
        return;
    }
    }
}

void frmRepBut::showReportWindow(const ReportChoice& choice)
{
    const WaitCursor wait;
    RunState& run = m_shell.run();
    // The choice's family wins when it is nonzero; otherwise the family already stored in the run
    // is used.
    m_shell.requestReport(choice.code, choice.family != 0 ? choice.family : run.ReportFamily);
}

void frmRepBut::openRangeFrame(const ReportChoice& choice)
{
    // ReportCode is cleared while the frame is open; the frame's OK works out the code again from
    // the remembered row.
    m_shell.run().ReportCode = 0;
    for (QComboBox* list : { m_ui.cmbFrom, m_ui.cmbTo }) {
        list->clear();
        list->addItems(choice.items);
    }
    m_ui.cmbFrom->setCurrentIndex(0);
    // By default the range covers every item: with 10 items, From is at index 0 and To at index 9.
    m_ui.cmbTo->setCurrentIndex(m_ui.cmbTo->count() - 1);
    m_ui.frameFilter->setTitle(choice.caption);
    m_rangeHelp = choice.helpTopic;
    m_ui.frameFilter->show();
    // While the frame is open, Enter triggers the frame's OK rather than the dialog's OK;
    // closeRangeFrame swaps the defaults back.
    m_ui.cmdOk->setDefault(false);
    m_ui.cmdaparOK->setDefault(true);
    setDefaultButton(m_ui.cmdaparOK);
    // The MDI frame around the window is resized to make room for the range frame now shown.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->adjustSize();
    m_ui.cmbFrom->setFocus();
}

void frmRepBut::closeRangeFrame()
{
    m_ui.frameFilter->hide();
    m_ui.cmdaparOK->setDefault(false);
    m_ui.cmdOk->setDefault(true);
    setDefaultButton(m_ui.cmdOk);
}

void frmRepBut::cmdaparOK_Click()
{
    ReportChoice choice;
    // Only the code is filled in, so showReportWindow takes the family from the run state.
    choice.code = rangeFrameReportCode(m_reportRow);
    // The frame is closed before the request, so the dialog's defaults are back whatever the
    // report window does next.
    closeRangeFrame();
    showReportWindow(choice);
}

void frmRepBut::cmdarapCancel_Click()
{
    closeRangeFrame();
    m_ui.LstReport->setFocus();
}

void frmRepBut::cmdaparHelp_Click()
{
    // The help topic is the one stored from the choice that opened the frame.
    ShowHelp(m_rangeHelp);
}

void frmRepBut::cmdCancel_Click()
{
    unload();
}

void frmRepBut::cmdHelp_Click()
{
    showHelp();
}

void frmRepBut::cmdCalendar_Click()
{
    dropDownCalendar(m_ui.grdDate);
}

} // namespace corvana
