// The document date range.
#include "reports/frmSelInv.h"

#include "core/Names.h"
#include "platform/GridCellFormat.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "reports/DateCells.h"
#include "reports/ReportSelection.h"
#include "shell/Shell.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvana
{

using namespace Qt::StringLiterals;

frmSelInv::frmSelInv(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    namespace ui = controls::frmSelInv;
    setObjectName(windows::frmSelInv);
    setWindowTitle(u"Select Inventory Transactions"_s);

    // The date separator is read from the run's state once, here, and each date cell is built with
    // it.
    const QString& separator = m_shell.run().DateSeparator;
    m_ui.mskStartDate = makeDateCell(this, ui::mskStartDate, separator);
    m_ui.mskEndDate = makeDateCell(this, ui::mskEndDate, separator);
    m_ui.cmdCalendar = named<QToolButton>(this, ui::cmdCalendar);
    m_ui.cmdCalendar->setToolTip(u"Calendar"_s);
    // The icon's size follows the button's font height plus 4 pixels, so it scales with the font.
    m_ui.cmdCalendar->setIcon(calendarIcon(m_ui.cmdCalendar->fontMetrics().height() + 4));
    // The calendar button takes no focus, so clicking it leaves the focus, and m_calendarTarget,
    // on the date cell the user was in.
    m_ui.cmdCalendar->setFocusPolicy(Qt::NoFocus);
    m_ui.cmdOk = named<QPushButton>(this, ui::cmdOk, u"&OK"_s);
    m_ui.cmdCancel = named<QPushButton>(this, ui::cmdCancel, u"&Cancel"_s);
    m_ui.cmdHelp = named<QPushButton>(this, ui::cmdHelp, u"&Help"_s);
    m_ui.cmdOk->setDefault(true);
    setDefaultButton(m_ui.cmdOk);
    setCancelButton(m_ui.cmdCancel);

    auto* startLabel = new QLabel(u"&Start Date:"_s, this);
    startLabel->setBuddy(m_ui.mskStartDate);
    auto* dates = new QHBoxLayout;
    dates->addWidget(startLabel);
    dates->addWidget(m_ui.mskStartDate);
    dates->addSpacing(fontMetrics().averageCharWidth() * 2);
    dates->addWidget(new QLabel(u"End Date:"_s, this));
    dates->addWidget(m_ui.mskEndDate);
    dates->addWidget(m_ui.cmdCalendar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdOk);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(dates);
    layout->addLayout(buttons);

    // Each date cell records itself as the calendar's target when it gets the focus;
    // cmdCalendar_Click opens the calendar on whichever cell had the focus last.
    connect(m_ui.mskStartDate, &SpreadGrid::gotFocus, this, [this] { m_calendarTarget = 1; });
    connect(m_ui.mskEndDate, &SpreadGrid::gotFocus, this, [this] { m_calendarTarget = 2; });
    // Escape in a date being keyed is the dialog's Cancel, as in its other controls.
    for (SpreadGrid* date : { m_ui.mskStartDate, m_ui.mskEndDate }) {
        connect(date, &SpreadGrid::keyPress, this, [this](int& keyAscii) {
            // keyAscii 27 is Escape. The visibility check keeps a hidden dialog from running
            // Cancel again.
            if (keyAscii == 27 && isVisible())
                cmdCancel_Click();
        });
    }
    connect(m_ui.cmdCalendar, &QToolButton::clicked, this, &frmSelInv::cmdCalendar_Click);
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmSelInv::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmSelInv::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmSelInv::cmdHelp_Click);
    new WindowActivation(this, [this] { Form_Activate(); });
}

void frmSelInv::firstShown()
{
    placeDialogFrame(3000, 100, DialogButtons::Close);
}

void frmSelInv::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    // Shown again after Cancel, the window may still be the work area's
    // active one and so not be activated: showing it counts as activation.
    Form_Activate();
}

void frmSelInv::Form_Activate()
{
    const int code = m_shell.run().ReportCode;
    // The help topic follows the report code, which is chosen before this dialog is shown. Only
    // code 72 resets the title here; for any other code, the title stays as it was last set.
    setHelpContext(documentRangeHelpTopic(code));
    if (code == 72)
        setWindowTitle(u"Select Inventory Transactions"_s);
    // Every activation overwrites both cells with the default range, so dates typed before the
    // window lost its activation are replaced. Because showEvent also calls this method, a show
    // that also activates the window sets the dates twice.
    const DocumentRangeDates dates = documentRangeDefaultDates(m_shell.company(), m_shell.run().DateSeparator);
    m_ui.mskStartDate->setCellText(1, 1, dates.start);
    m_ui.mskEndDate->setCellText(1, 1, dates.end);
    // Giving the start cell the focus also sets m_calendarTarget to 1 through its gotFocus
    // connection.
    m_ui.mskStartDate->setFocus();
}

void frmSelInv::readReportOptions(ReportOptions& options) const
{
    options.frmSelInv.mskStartDate = m_ui.mskStartDate->cellText(1, 1);
    options.frmSelInv.mskEndDate = m_ui.mskEndDate->cellText(1, 1);
}

void frmSelInv::cmdOk_Click()
{
    // If the range fails the check, the method returns and no report is requested.
    if (!dateRangeIsValid(m_shell, m_ui.mskStartDate, m_ui.mskEndDate))
        return;
    const WaitCursor wait;
    // Unlike the schedules dialog, this dialog leaves ReportCode as the selection set it, so the
    // same report is asked for again with the new dates.
    m_shell.requestReport();
}

void frmSelInv::cmdCancel_Click()
{
    // The window and its MDI frame are hidden, not closed, so a later show runs showEvent and
    // proposes the default dates again.
    hide();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->hide();
}

void frmSelInv::cmdHelp_Click()
{
    showHelp();
}

void frmSelInv::cmdCalendar_Click()
{
    // If m_calendarTarget is still 0, meaning neither cell has had the focus, the button does
    // nothing.
    if (m_calendarTarget == 1)
        dropDownCalendar(m_ui.mskStartDate);
    else if (m_calendarTarget == 2)
        dropDownCalendar(m_ui.mskEndDate);
}

} // namespace corvana
