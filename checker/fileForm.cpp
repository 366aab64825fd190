// The File Selection Wizard's window and its step machine.
#include "checker/fileForm.h"

#include "checker/CheckerFiles.h"
#include "checker/CheckerShell.h"
#include "checker/FileWizard.h"
#include "checker/WizardFlow.h"
#include "core/Names.h"
#include "core/Services.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace corvana::dorvel
{

namespace fileFormNames = controls::fileForm;

// Builds both wizard pages in one stacked layout above a shared row of buttons. The pages are only
// switched, never rebuilt, as the steps change.
fileForm::fileForm(WizardFlow& flow, QWidget* parent)
    : ChildWindow(parent)
    , m_flow(flow)
{
    setObjectName(windows::fileForm);
    setWindowTitle(QStringLiteral("File Selection Wizard"));

    m_ui.frame1 = new QGroupBox(QStringLiteral("Select the Answer Key"), this);
    m_ui.frame1->setObjectName(fileFormNames::frame1);
    auto* keyLabel = new QLabel(QStringLiteral("Select the name of the key file from the list below:"), m_ui.frame1);
    m_ui.cmbKeyfiles = new QComboBox(m_ui.frame1);
    m_ui.cmbKeyfiles->setObjectName(fileFormNames::cmbKeyfiles);
    m_ui.cmbKeyfiles->setEditable(false);
    keyLabel->setBuddy(m_ui.cmbKeyfiles);
    auto* keyLayout = new QVBoxLayout(m_ui.frame1);
    keyLayout->addWidget(keyLabel);
    keyLayout->addWidget(m_ui.cmbKeyfiles);
    keyLayout->addStretch();

    m_ui.Frame2 = new QGroupBox(QStringLiteral("Select Files to Check"), this);
    m_ui.Frame2->setObjectName(fileFormNames::Frame2);
    m_ui.optSpecific = new QRadioButton(QStringLiteral("Check one Student File"), m_ui.Frame2);
    m_ui.optSpecific->setObjectName(fileFormNames::optSpecific);
    // The single-file option starts ticked, so exactly one mode is always chosen.
    m_ui.optSpecific->setChecked(true);
    m_ui.optGroup = new QRadioButton(QStringLiteral("Check a Group of Student Files"), m_ui.Frame2);
    m_ui.optGroup->setObjectName(fileFormNames::optGroup);
    auto* modeLayout = new QVBoxLayout(m_ui.Frame2);
    modeLayout->addWidget(m_ui.optSpecific);
    modeLayout->addWidget(m_ui.optGroup);
    modeLayout->addStretch();

    m_ui.cmdBack = new QPushButton(QStringLiteral("< &Back"), this);
    m_ui.cmdBack->setObjectName(fileFormNames::cmdBack);
    // Back is off on the key page, which is the first step; Do_Wiz sets it for each later step.
    m_ui.cmdBack->setEnabled(false);
    m_ui.cmdNext = new QPushButton(QStringLiteral("&Next >"), this);
    m_ui.cmdNext->setObjectName(fileFormNames::cmdNext);
    m_ui.cmdCancel = new QPushButton(QStringLiteral("&Exit"), this);
    m_ui.cmdCancel->setObjectName(fileFormNames::cmdCancel);
    m_ui.cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    m_ui.cmdHelp->setObjectName(fileFormNames::cmdHelp);
    // With auto-default off on every button, Enter triggers Next rather than whichever button has
    // focus.
    for (QPushButton* b : { m_ui.cmdBack, m_ui.cmdNext, m_ui.cmdCancel, m_ui.cmdHelp })
        b->setAutoDefault(false);
    m_ui.cmdNext->setDefault(true);
    setDefaultButton(m_ui.cmdNext);
    setCancelButton(m_ui.cmdCancel);

    // The two pages lie in the same place.
    // The two pages lie in the same place; the layout gives the page in front its size.
    m_pages = new QStackedLayout;
    // Only the page in front is shown; the other stays hidden in the same place.
    m_pages->setStackingMode(QStackedLayout::StackOne);
    m_pages->addWidget(m_ui.frame1);
    m_pages->addWidget(m_ui.Frame2);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdBack);
    buttons->addWidget(m_ui.cmdNext);
    // A gap of two average character widths sets Exit and Help apart from Back and Next.
    buttons->addSpacing(fontMetrics().averageCharWidth() * 2);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_pages, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);
    m_pages->setCurrentWidget(m_ui.frame1);
    setHelpContext(KeyPageHelp);
    // The window keeps one size, large enough for the larger page's texts.
    setFixedSize(sizeHint().expandedTo(QSize(twipsToPixels(7440), twipsToPixels(4320) - 40)));

    connect(m_ui.cmdNext, &QPushButton::clicked, this, &fileForm::cmdNext_Click);
    connect(m_ui.cmdBack, &QPushButton::clicked, this, &fileForm::cmdBack_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &fileForm::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &fileForm::cmdHelp_Click);
}

// Two empty outcomes are treated differently. No key file at all ends the checker and returns
// false. Key files that the command-line filter all leaves out only bring a warning, and the
// window stays up with an empty list.
bool fileForm::Form_Load()
{
    CheckerRunState& run = m_flow.run();
    setHelpContext(KeyPageHelp);
    // Cleared first, so a repeated load does not list the keys twice.
    m_ui.cmbKeyfiles->clear();
    m_keys = listAnswerKeys(run.KeyFolder, run.commandLine);
    if (m_keys.noKeyFiles) {
        showMessage(QString::fromUtf16(AppTitle), noKeyFilesMessage(run.KeyFolder), MsgIcon::Warning);
        endChecker();
        return false;
    }
    for (const KeyFileEntry& entry : m_keys.entries)
        m_ui.cmbKeyfiles->addItem(entry.label);
    if (m_keys.entries.empty())
        showMessage(QString::fromUtf16(AppTitle), noKeyFilesMessage(run.KeyFolder), MsgIcon::Warning);
    else
        m_ui.cmbKeyfiles->setCurrentIndex(0);
    return true;
}

void fileForm::Do_Wiz()
{
    CheckerRunState& run = m_flow.run();
    // The step decides the page in front, the Back button, the help topic, what happens to the
    // folder window and whether the wizard is left.
    const WizardStepView view = dorvel::Do_Wiz(run.WizardStep);
    if (view.modePage)
        m_pages->setCurrentWidget(m_ui.Frame2);
    else if (view.keyPage)
        m_pages->setCurrentWidget(m_ui.frame1);
    m_ui.cmdBack->setEnabled(view.backEnabled);
    setHelpContext(view.helpContext);
    switch (view.folder) {
    case WizardStepView::Folder::Hide:
        m_flow.hideFolderWindow();
        break;
    case WizardStepView::Folder::Unload:
        m_flow.unloadFolderWindow();
        break;
    case WizardStepView::Folder::Show:
        break;
    }
    // When the window sits in an MDI sub-window, hiding or showing that frame hides or shows the
    // whole child window.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    if (view.leaveWizard) {
        // If the key cannot be read, the step is set back to the mode page and the view is redrawn
        // for it, so the user can choose again.
        if (!readChosenKey()) {
            run.WizardStep = ModePageStep;
            Do_Wiz();
            return;
        }
        frame->hide();
        m_flow.showFolderWindow();
    } else {
        frame->show();
        show();
        // The key list, or on the mode page the option ticked, so that the
        // arrows change the choice and Enter goes on with it.
        if (view.focus == WizardStepView::Focus::KeyList)
            m_ui.cmbKeyfiles->setFocus(Qt::OtherFocusReason);
        else
            (m_ui.optGroup->isChecked() ? m_ui.optGroup : m_ui.optSpecific)->setFocus(Qt::OtherFocusReason);
    }
    QApplication::restoreOverrideCursor();
}

bool fileForm::readChosenKey()
{
    CheckerRunState& run = m_flow.run();
    // An index outside the list, such as -1 for an empty list, gives an empty entry instead of
    // reading past m_keys.
    const int index = m_ui.cmbKeyfiles->currentIndex();
    const KeyFileEntry entry = index >= 0 && index < static_cast<int>(m_keys.entries.size())
        ? m_keys.entries[static_cast<size_t>(index)]
        : KeyFileEntry();
    run.key = LoadAnswerKey(answerKeyPathOf(run.KeyFolder, entry), run.KeyFolder, clock().today());
    if (!run.key.usable()) {
        const bool incompatible = run.key.outcome == AnswerKey::Outcome::Incompatible;
        showMessage(
            QString::fromUtf16(AppTitle), run.key.message(), incompatible ? MsgIcon::Information : MsgIcon::Warning);
        return false;
    }
    // The request is reset so that no choice from an earlier pass carries over; only the mode is
    // taken from the options.
    run.request = CheckRequest();
    run.request.singleFileMode = !m_ui.optGroup->isChecked();
    return true;
}

void fileForm::cmdNext_Click()
{
    CheckerRunState& run = m_flow.run();
    // wizardNext only works out the next step; Do_Wiz then carries it out.
    run.WizardStep = wizardNext(run.WizardStep);
    Do_Wiz();
}

void fileForm::cmdBack_Click()
{
    CheckerRunState& run = m_flow.run();
    run.WizardStep = wizardBack(run.WizardStep);
    Do_Wiz();
}

void fileForm::cmdCancel_Click()
{
    endChecker();
}

void fileForm::cmdHelp_Click()
{
    ShowHelpTopic(helpContext());
    // Focus goes back to Next, so Enter continues the wizard after the help is closed.
    m_ui.cmdNext->setFocus();
}

void fileForm::closeEvent(QCloseEvent* event)
{
    ChildWindow::closeEvent(event);
    // Closing the window ends the checker, just as Exit does.
    endChecker();
}

void fileForm::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the help of the page or mode in front.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelpTopic(helpContext());
        return;
    }
    ChildWindow::keyPressEvent(event);
}

} // namespace corvana::dorvel
