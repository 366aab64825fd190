// The journal report selection dialog.
#include "reports/frmJReport.h"

#include "core/Names.h"
#include "platform/GridCellFormat.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "reports/DateCells.h"
#include "reports/JournalReports.h"
#include "shell/Shell.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvana
{

using namespace Qt::StringLiterals;

// Builds the dialog and its controls; the customising frame starts hidden because Include All
// starts checked, and each activation of the window runs Form_Activate.
frmJReport::frmJReport(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    namespace ui = controls::frmJReport;
    setObjectName(windows::frmJReport);
    setWindowTitle(u"Journal Report Selection"_s);
    setHelpContext(HelpContext);

    m_ui.frSelect = named<QGroupBox>(this, ui::frSelect, u"&Selection Criteria"_s);
    m_ui.optIncludeAll = named<QRadioButton>(m_ui.frSelect, ui::optIncludeAll, u"Include All Journal Entries"_s);
    m_ui.optIncludeAll->setToolTip(u"All journal entries will be included on the report "_s);
    m_ui.optFilter = named<QRadioButton>(m_ui.frSelect, ui::optFilter, u"Customize Journal Report"_s);
    m_ui.optFilter->setToolTip(u"Select journal entries to be included on the report "_s);
    m_ui.optIncludeAll->setChecked(true);
    auto* options = new QVBoxLayout(m_ui.frSelect);
    options->addWidget(m_ui.optIncludeAll);
    options->addWidget(m_ui.optFilter);

    m_ui.frCustomize = named<QGroupBox>(this, ui::frCustomize, u"Customize Journal Report"_s);
    m_ui.mskStartDate = makeDateBox(ui::mskStartDate);
    m_ui.mskEndDate = makeDateBox(ui::mskEndDate);
    m_ui.cmdCalendar = named<QToolButton>(m_ui.frCustomize, ui::cmdCalendar);
    m_ui.cmdCalendar->setToolTip(u"Calendar"_s);
    // The calendar icon is sized to the button's text line height plus 4 pixels.
    m_ui.cmdCalendar->setIcon(calendarIcon(m_ui.cmdCalendar->fontMetrics().height() + 4));
    // The calendar button never takes the focus, so the date box that last had it is still the one
    // recorded in m_calendarTarget when the button is clicked.
    m_ui.cmdCalendar->setFocusPolicy(Qt::NoFocus);
    m_ui.cmbReference = named<QComboBox>(m_ui.frCustomize, ui::cmbReference);
    m_ui.cmbReference->setToolTip(u"Restrict to entries containing this reference "_s);
    m_ui.cmbReference->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_ui.cmbReference->setMinimumContentsLength(8);
    // Filtered so that Space picks the blank reference (see eventFilter).
    m_ui.cmbReference->installEventFilter(this);
    m_ui.txtAccountNumber = named<QLineEdit>(m_ui.frCustomize, ui::txtAccountNumber);
    m_ui.txtAccountNumber->setToolTip(u"Restrict to entries for this account "_s);
    // Filtered so that the account text is selected whenever it gets the focus.
    m_ui.txtAccountNumber->installEventFilter(this);
    m_ui.cmdList = named<QPushButton>(m_ui.frCustomize, ui::cmdList, u"&List"_s);

    auto* startLabel = new QLabel(u"&Start Date:"_s, m_ui.frCustomize);
    startLabel->setBuddy(m_ui.mskStartDate);
    auto* dates = new QHBoxLayout;
    dates->addWidget(m_ui.mskStartDate);
    dates->addSpacing(fontMetrics().averageCharWidth() * 2);
    dates->addWidget(new QLabel(u"End Date:"_s, m_ui.frCustomize));
    dates->addWidget(m_ui.mskEndDate);
    dates->addWidget(m_ui.cmdCalendar);
    dates->addStretch();
    auto* account = new QHBoxLayout;
    account->addWidget(m_ui.txtAccountNumber);
    account->addWidget(m_ui.cmdList);
    account->addStretch();
    m_ui.txtAccountNumber->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
    auto* customize = new QFormLayout(m_ui.frCustomize);
    customize->addRow(startLabel, dates);
    customize->addRow(u"Reference:"_s, m_ui.cmbReference);
    customize->addRow(u"Account:"_s, account);

    m_ui.cmdOk = named<QPushButton>(this, ui::cmdOk, u"&OK"_s);
    m_ui.cmdCancel = named<QPushButton>(this, ui::cmdCancel, u"&Close"_s);
    m_ui.cmdHelp = named<QPushButton>(this, ui::cmdHelp, u"&Help"_s);
    m_ui.cmdOk->setDefault(true);
    setDefaultButton(m_ui.cmdOk);
    setCancelButton(m_ui.cmdCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdOk);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);

    auto* layout = new QVBoxLayout(this);
    // With a fixed-size layout the dialog shrinks and grows as frCustomize hides and shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_ui.frSelect);
    layout->addWidget(m_ui.frCustomize);
    layout->addLayout(buttons);

    connect(m_ui.optIncludeAll, &QRadioButton::clicked, this, [this] { showCustomizing(); });
    connect(m_ui.optFilter, &QRadioButton::clicked, this, [this] { showCustomizing(); });
    // These two connections record which date box had the focus last: 1 is the start date and 2 is
    // the end date.
    connect(m_ui.mskStartDate, &SpreadGrid::gotFocus, this, [this] { m_calendarTarget = 1; });
    connect(m_ui.mskEndDate, &SpreadGrid::gotFocus, this, [this] { m_calendarTarget = 2; });
    connect(m_ui.cmdCalendar, &QToolButton::clicked, this, &frmJReport::cmdCalendar_Click);
    connect(m_ui.cmdList, &QPushButton::clicked, this, &frmJReport::cmdList_Click);
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmJReport::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmJReport::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmJReport::cmdHelp_Click);

    m_ui.frCustomize->hide();
    new WindowActivation(this, [this] { Form_Activate(); });
}

SpreadGrid* frmJReport::makeDateBox(QLatin1String name)
{
    // Each date cell uses the run's date separator.
    return makeDateCell(m_ui.frCustomize, name, m_shell.run().DateSeparator);
}

void frmJReport::firstShown()
{
    // The frame is placed once, when the dialog is first shown.
    placeDialogFrame(3000, 100, DialogButtons::MinimizeAndClose);
}

void frmJReport::prepare(int kind, const QString& reportName)
{
    // The list is rebuilt on every prepare, so references left over from a different journal kind
    // do not stay in it. Item 0 is the blank entry that Space and reportBuilt go back to.
    m_ui.cmbReference->clear();
    m_ui.cmbReference->addItems(journalReportReferences(m_shell.company(), kind));
    m_ui.frSelect->setTitle(reportName);
    // The report window reads this code when it builds the report.
    m_shell.run().ReportCode = journalReportCode(kind);
}

// Every activation puts the dates back to their defaults, which replaces dates the user typed
// before switching windows. It also clears the calendar target, so the calendar button does
// nothing until a date box gets the focus.
void frmJReport::Form_Activate()
{
    showCustomizing();
    const JournalReportDates dates = journalReportDefaultDates(m_shell.company(), m_shell.run());
    m_ui.mskStartDate->setCellText(1, 1, dates.start);
    m_ui.mskEndDate->setCellText(1, 1, dates.end);
    m_calendarTarget = 0;
    // isVisibleTo is used rather than isVisible because the dialog itself may not be on screen yet
    // during activation.
    if (m_ui.frCustomize->isVisibleTo(this))
        m_ui.mskStartDate->setFocus();
}

void frmJReport::showCustomizing()
{
    // The frame shows only when Customize is chosen.
    m_ui.frCustomize->setVisible(!m_ui.optIncludeAll->isChecked());
    // The window's frame follows the dialog's size as the frame shows or hides.
    layout()->activate();
    // The window's frame is resized only when the dialog sits in a work-area subwindow.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->adjustSize();
}

QString frmJReport::startDate() const
{
    return m_ui.mskStartDate->cellText(1, 1);
}

QString frmJReport::endDate() const
{
    return m_ui.mskEndDate->cellText(1, 1);
}

void frmJReport::readReportOptions(ReportOptions& options) const
{
    JournalReportOptions& journal = options.Journal;
    // The report window calls this while it builds. IncludeAll is stored next to the filters, and
    // the filters are read even when IncludeAll is checked.
    journal.IncludeAll = m_ui.optIncludeAll->isChecked();
    journal.StartDate = startDate();
    journal.EndDate = endDate();
    journal.AccountNumber = m_ui.txtAccountNumber->text();
    journal.Reference = m_ui.cmbReference->currentText();
    // The flag always starts false; a builder may set it, and reportBuilt then acts on it.
    journal.ResetFilters = false;
}

void frmJReport::reportBuilt(const ReportOptions& options)
{
    // When ResetFilters is set, the reference goes back to the blank item and the account is
    // cleared. The dates are kept.
    if (!options.Journal.ResetFilters)
        return;
    m_ui.cmbReference->setCurrentIndex(0);
    m_ui.txtAccountNumber->clear();
}

void frmJReport::cmdOk_Click()
{
    // With an invalid date range nothing is requested and the dialog stays as it is.
    if (!dateRangeIsValid(m_shell, m_ui.mskStartDate, m_ui.mskEndDate))
        return;
    const WaitCursor wait;
    // The request leads the report window to pull these options through readReportOptions.
    m_shell.requestReport();
}

void frmJReport::cmdCancel_Click()
{
    unload();
}

bool frmJReport::queryUnload()
{
    // ReportCode becomes -1 whenever the dialog unloads, and the unload always goes ahead.
    m_shell.run().ReportCode = -1;
    return true;
}

void frmJReport::cmdHelp_Click()
{
    showHelp();
}

void frmJReport::cmdList_Click()
{
    RunState& run = m_shell.run();
    // PickedAccount is reset first, so a list that closes without a pick leaves the account text
    // unchanged.
    run.PickedAccount = -1;
    if (QWidget* pick = m_shell.registry().load(windows::CoaList)) {
        // The list waits here only when it is a modal dialog. When it is a plain window,
        // PickedAccount is still -1 when the check below runs.
        if (auto* dialog = qobject_cast<QDialog*>(pick))
            dialog->exec();
        else
            m_shell.registry().show(windows::CoaList);
    }
    m_ui.txtAccountNumber->setFocus();
    // PickedAccount is 0-based and Accounts is read at one position higher: a pick of 0 reads
    // Accounts[1].
    if (run.PickedAccount >= 0 && run.PickedAccount < m_shell.company().Accounts.count())
        m_ui.txtAccountNumber->setText(m_shell.company().Accounts[run.PickedAccount + 1].Number.str());
}

void frmJReport::cmdCalendar_Click()
{
    // When no date box has had the focus, the calendar gets nullptr.
    SpreadGrid* box = m_calendarTarget == 1 ? m_ui.mskStartDate : m_calendarTarget == 2 ? m_ui.mskEndDate : nullptr;
    dropDownCalendar(box);
}

bool frmJReport::eventFilter(QObject* watched, QEvent* event)
{
    // Space on the reference list selects item 0, and the key is consumed there.
    if (watched == m_ui.cmbReference && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        // Space chooses the blank item: no reference restriction.
        m_ui.cmbReference->setCurrentIndex(0);
        return true;
    }
    // selectAll is deferred through the event loop, so it runs after the focus-in has been
    // handled.
    if (watched == m_ui.txtAccountNumber && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_ui.txtAccountNumber, &QLineEdit::selectAll);
    // Focus events are never consumed here; they continue to the base filter.
    return ChildWindow::eventFilter(watched, event);
}

} // namespace corvana
