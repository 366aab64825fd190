// The depreciation schedules options.
#include "reports/frmSched.h"

#include "core/Names.h"
#include "platform/NamedControl.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"
#include "shell/Shell.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

using namespace Qt::StringLiterals;

frmSched::frmSched(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    namespace ui = controls::frmSched;
    setObjectName(windows::frmSched);
    setWindowTitle(u"Depreciation Schedules"_s);
    setHelpContext(HelpContext);

    m_ui.frmAssets = named<QGroupBox>(this, ui::frmAssets, u"&Asset Range"_s);
    m_ui.cmbFrom = named<QComboBox>(m_ui.frmAssets, ui::cmbFrom);
    m_ui.cmbTo = named<QComboBox>(m_ui.frmAssets, ui::cmbTo);
    for (QComboBox* list : { m_ui.cmbFrom, m_ui.cmbTo }) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The lists grow to fit their longest item, but each stays at least 29 characters wide
        // even when it is empty.
        list->setMinimumContentsLength(29);
    }
    auto* range = new QFormLayout(m_ui.frmAssets);
    range->addRow(u" From:"_s, m_ui.cmbFrom);
    range->addRow(u" To:"_s, m_ui.cmbTo);

    m_ui.cmdOk = named<QPushButton>(this, ui::cmdOk, u"&OK"_s);
    m_ui.cmdCancel = named<QPushButton>(this, ui::cmdCancel, u"&Cancel"_s);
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
    // The fixed size constraint makes the window take its layout's size hint, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_ui.frmAssets);
    layout->addLayout(buttons);

    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmSched::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmSched::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmSched::cmdHelp_Click);
    // The WindowActivation object is owned by this window and is not kept in a field; its callback
    // is the only place Form_Activate is wired here.
    new WindowActivation(this, [this] { Form_Activate(); });
}

void frmSched::firstShown()
{
    placeDialogFrame(3000, 100, DialogButtons::Close);
}

void frmSched::fill(const QStringList& items)
{
    for (QComboBox* list : { m_ui.cmbFrom, m_ui.cmbTo }) {
        list->clear();
        list->addItems(items);
    }
    // With three items, From gets index 0 and To gets index 2; with no items, both get -1, so
    // neither list has a current item and readReportOptions passes on two empty texts.
    m_ui.cmbFrom->setCurrentIndex(items.isEmpty() ? -1 : 0);
    m_ui.cmbTo->setCurrentIndex(static_cast<int>(items.size()) - 1);
}

void frmSched::Form_Activate()
{
    // Each time the window is activated, the focus goes back to From, whatever control had it
    // before.
    m_ui.cmbFrom->setFocus();
}

void frmSched::readReportOptions(ReportOptions& options) const
{
    // The visible texts are passed on, not indexes, so the schedules builder takes the asset
    // number out of each text with scheduleRangeNumber.
    options.frmSched.cmbFrom = m_ui.cmbFrom->currentText();
    options.frmSched.cmbTo = m_ui.cmbTo->currentText();
}

void frmSched::cmdOk_Click()
{
    // The busy cursor is scoped, so it stays up while requestReport runs and is restored when it
    // returns.
    const WaitCursor wait;
    // A new range is a new request, also when the report window already shows the schedules.
    m_shell.run().ReportCode = 62;
    m_shell.requestReport();
}

void frmSched::cmdCancel_Click()
{
    // A report code of -1 means no report is wanted; queryUnload sets the same value when the
    // window is closed another way.
    m_shell.run().ReportCode = -1;
    hide();
    // The window sits inside an MDI frame, so the frame is hidden too, and no empty frame is left
    // behind. If the parent is not a QMdiSubWindow, only the widget is hidden. Hiding rather than
    // closing keeps the filled lists for the next show.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->hide();
}

bool frmSched::queryUnload()
{
    // Returning true lets the close go ahead once the report has been cancelled.
    m_shell.run().ReportCode = -1;
    return true;
}

void frmSched::cmdHelp_Click()
{
    showHelp();
}

} // namespace corvana
