// The order of the File Selection Wizard's windows.
#include "checker/WizardFlow.h"

#include "checker/CheckerShell.h"
#include "checker/FileWizard.h"
#include "checker/fileForm.h"
#include "checker/frmFolder.h"
#include "checker/frmMDI.h"
#include "checker/frmPrint.h"
#include "checker/frmSelect.h"
#include "core/Services.h"
#include "platform/ChildWindow.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>

namespace corvana::dorvel
{

namespace
{
// A wizard window in the frame: a fixed border without minimize or maximize boxes.
void showFixedChild(frmMDI& mdi, QWidget* window)
{
    // Changing a shown widget's flags hides it in Qt, so the sub-window is sized to the new frame
    // and shown again afterwards.
    QMdiSubWindow* sub = mdi.showChild(window);
    sub->setWindowFlags(dialogFrameFlags(DialogButtons::Close));
    sub->adjustSize();
    sub->show();
    mdi.area()->setActiveSubWindow(sub);
    mdi.centreActiveChild();
}
} // namespace

// As a direct child of the frame, the flow lives as long as the frame does, and wizardFlowOf can
// find it.
WizardFlow::WizardFlow(frmMDI& mdi)
    : QObject(&mdi)
    , m_mdi(mdi)
{
    setObjectName(QStringLiteral("wizardFlow"));
}

CheckerRunState& WizardFlow::run()
{
    return m_mdi.runState();
}

fileForm* WizardFlow::wizard() const
{
    return m_wizard;
}

frmFolder* WizardFlow::folderWindow() const
{
    return m_folder;
}

frmSelect* WizardFlow::selectWindow() const
{
    return m_select;
}

frmRepType* WizardFlow::reportTypeDialog() const
{
    return m_repType;
}

bool WizardFlow::start()
{
    // Set before the window loads, because Do_Wiz reads the step to choose the page.
    run().WizardStep = KeyPageStep;
    m_wizard = new fileForm(*this);
    // Form_Load fails only when the folder holds no key file at all. The checker has then been
    // ended, and the window is deleted without being shown.
    if (!m_wizard->Form_Load()) {
        delete m_wizard;
        return false;
    }
    showFixedChild(m_mdi, m_wizard);
    m_wizard->Do_Wiz();
    return true;
}

void WizardFlow::showFolderWindow()
{
    // Any earlier folder window is unloaded first, so at most one is loaded at a time.
    unloadFolderWindow();
    m_folder = new frmFolder(*this, &m_mdi);
    m_folder->Form_Load();
    // Centred over the frame.
    const QRect frame = m_mdi.geometry();
    m_folder->move(frame.center() - QPoint(m_folder->width() / 2, m_folder->height() / 2));
    m_folder->show();
    m_folder->raise();
    m_folder->activateWindow();
}

void WizardFlow::unloadFolderWindow()
{
    if (m_folder)
        m_folder->unloadWindow();
    m_folder = nullptr;
}

void WizardFlow::hideFolderWindow()
{
    if (m_folder)
        m_folder->hide();
}

void WizardFlow::folderBack()
{
    unloadFolderWindow();
    // Back from the folder window returns the wizard to its mode page.
    run().WizardStep = ModePageStep;
    if (m_wizard)
        m_wizard->Do_Wiz();
}

void WizardFlow::singleFileChosen()
{
    unloadFolderWindow();
    // A single file is always checked with a detailed report.
    run().request.detailWanted = true;
    m_mdi.showReportWindow(false);
}

void WizardFlow::groupSearched(const QStringList& unopenedFolders)
{
    // Both the folder window and any earlier check list go, so the new list is the only one.
    unloadFolderWindow();
    if (m_select)
        m_select->unloadWindow();
    m_select = new frmSelect(*this);
    showFixedChild(m_mdi, m_select);
    m_select->Form_Activate();
    m_select->ui().grdSelect->setFocus();
    // Shown over the list that lacks their files, so that the list has the keys once it is answered.
    if (!unopenedFolders.isEmpty())
        showDetailedMessage(QString::fromUtf16(AppTitle), unopenedFoldersMessage(unopenedFolders),
            unopenedFoldersDetail(unopenedFolders), MsgIcon::Warning);
}

void WizardFlow::selectBack()
{
    // The found files are cleared, and the report type and the check list are unloaded, so the
    // folder window starts a fresh search.
    run().WizardStep = ModePageStep;
    run().found.clear();
    if (m_repType)
        m_repType->unloadWindow();
    m_repType = nullptr;
    if (m_select)
        m_select->unloadWindow();
    m_select = nullptr;
    showFolderWindow();
}

void WizardFlow::selectNext()
{
    // An already loaded report type dialog is shown again rather than created a second time.
    if (!m_repType)
        m_repType = new frmRepType(*this, &m_mdi);
    m_repType->show();
    m_repType->raise();
    m_repType->activateWindow();
}

void WizardFlow::reportTypeChosen(bool detail)
{
    CheckerRunState& state = run();
    state.request.detailWanted = detail;
    state.request.singleFileMode = false;
    // The found files are paired with the list's ticks; with no list loaded, an empty set of ticks
    // is passed.
    state.request.files = groupCheckFiles(state.found, m_select ? m_select->ticks() : std::vector<bool>());
    if (m_repType)
        m_repType->unloadWindow();
    m_repType = nullptr;
    // The check list stays loaded, out of sight, while the report window works.
    if (m_select) {
        if (QWidget* frame = m_select->parentWidget())
            frame->hide();
    }
    // Lets pending events, such as the hiding of the list's frame, be handled before the report
    // window is built.
    QCoreApplication::processEvents();
    frmPrint* report = m_mdi.showReportWindow(false);
    if (report)
        report->setFocus();
}

void startFileWizard(frmMDI& mdi)
{
    auto* flow = new WizardFlow(mdi);
    flow->start();
}

WizardFlow* wizardFlowOf(const frmMDI& mdi)
{
    // Only the frame's direct children are searched; the result is null when the wizard has not
    // started.
    return mdi.findChild<WizardFlow*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace corvana::dorvel
