// The opening-balance author tool window.
#include "shell/frmMakeOb.h"

#include "core/Services.h"
#include "data/PrintFontHelp.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

// This is the help context that the Help button passes to ShowHelp.
constexpr int HelpContext = 1240;

// This creates a line edit that starts with the given text and carries the given object name.
QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

frmMakeOb::frmMakeOb(AppState& state, std::function<void(const QString&)> closeWindow, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_closeWindow(std::move(closeWindow))
{
    setObjectName(QStringLiteral("frmMakeOb"));
    setWindowTitle(QStringLiteral("Make Opening Balance File"));
    // The text fields start from the company's current options; Purge, Payroll Only and the date
    // box start unchecked, and only Hints is set from the company.
    const OpeningBalanceOptions shown = openingBalanceOptions(state.company);

    chkPurge = checkBox(this, "chkPurge", QStringLiteral("Purge Journal Entries"));
    Payonly = checkBox(this, "Payonly", QStringLiteral("Payroll Only"));
    chkDateDash = checkBox(this, "chkDateDash", QStringLiteral("Change Year to Dashes"));
    chkHints = checkBox(this, "chkHints", QStringLiteral("URL is a file containing transaction hints "));
    txtHelpFileName = lineEdit(this, "txtHelpFileName", shown.HelpFileName);
    txtHelpTopic = lineEdit(this, "txtHelpTopic", shown.HelpTopic);
    txtURL = lineEdit(this, "txtURL", shown.Url);
    txtKeyFile = lineEdit(this, "txtKeyFile", shown.KeyFile);
    txtKeyFileAC = lineEdit(this, "txtKeyFileAC", shown.ClosingKeyFile);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));

    auto* helpGroup = new QGroupBox(QStringLiteral("Help file and topic containing problem instructions"), this);
    auto* helpGrid = new QGridLayout(helpGroup);
    helpGrid->addWidget(new QLabel(QStringLiteral("Help File Name:"), helpGroup), 0, 0);
    helpGrid->addWidget(txtHelpFileName, 0, 1);
    helpGrid->addWidget(new QLabel(QStringLiteral("Help File Topic:"), helpGroup), 1, 0);
    helpGrid->addWidget(txtHelpTopic, 1, 1);
    // The group's caption is the program's own, spelling included.
    auto* urlGroup = new QGroupBox(QStringLiteral("Name of HTML file containing problem instuctions"), this);
    auto* urlGrid = new QGridLayout(urlGroup);
    urlGrid->addWidget(new QLabel(QStringLiteral("URL Address:"), urlGroup), 0, 0);
    urlGrid->addWidget(txtURL, 0, 1);
    // The hints box sits in column 1, under the URL field it refers to.
    urlGrid->addWidget(chkHints, 1, 1);

    auto* keys = new QHBoxLayout;
    keys->addWidget(new QLabel(QStringLiteral("Key Files:"), this));
    keys->addWidget(txtKeyFile);
    keys->addWidget(txtKeyFileAC);
    auto* checks = new QHBoxLayout;
    checks->addWidget(chkPurge);
    checks->addWidget(Payonly);
    checks->addWidget(chkDateDash);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(checks);
    layout->addWidget(helpGroup);
    layout->addWidget(urlGroup);
    layout->addLayout(keys);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmMakeOb::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMakeOb::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmMakeOb::cmdHelp_Click);
    // Hints is set here at first; event() sets it again from the company on each activation.
    chkHints->setChecked(shown.Hints);
    resize(491, 289);
}

OpeningBalanceOptions frmMakeOb::options() const
{
    // Every control is read afresh on each call, so the result always matches what is on screen.
    OpeningBalanceOptions options;
    options.Purge = chkPurge->isChecked();
    options.PayrollOnly = Payonly->isChecked();
    options.DateDash = chkDateDash->isChecked();
    options.Hints = chkHints->isChecked();
    options.HelpFileName = txtHelpFileName->text();
    options.HelpTopic = txtHelpTopic->text();
    options.Url = txtURL->text();
    options.KeyFile = txtKeyFile->text();
    options.ClosingKeyFile = txtKeyFileAC->text();
    return options;
}

void frmMakeOb::cmdOK_Click()
{
    // The company is converted with the options as shown, and the window closes before the done
    // message appears.
    convertToOpeningBalance(m_state.company, options());
    unload();
    showMessage(QCoreApplication::applicationName(), OpeningBalanceDoneMessage);
    // Last, the owner is asked through the callback to close frmSysSetup.
    closeCustomisation();
}

void frmMakeOb::cmdCancel_Click()
{
    // Cancel leaves the company untouched but closes the same windows that Ok does.
    unload();
    closeCustomisation();
}

void frmMakeOb::cmdHelp_Click()
{
    ShowHelp(HelpContext);
}

bool frmMakeOb::event(QEvent* event)
{
    // Each activation shows the company's hints setting again.
    if (event->type() == QEvent::WindowActivate)
        chkHints->setChecked(m_state.company.InstructionPageHasHints != 0);
    return QWidget::event(event);
}

void frmMakeOb::keyPressEvent(QKeyEvent* event)
{
    // Escape and Enter that reach the window act as Cancel and Ok.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMakeOb::unload()
{
    // Inside an MDI area, the subwindow frame is closed with the form in it; a free-standing form
    // closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void frmMakeOb::closeCustomisation()
{
    // When no callback was given, no other window is closed.
    if (m_closeWindow)
        m_closeWindow(QStringLiteral("frmSysSetup"));
}

} // namespace corvana
