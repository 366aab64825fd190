// The opening-balance author tool window.
#include "shell/periodend/frmMakeOb.h"

#include "core/Names.h"
#include "core/Services.h"
#include "platform/NamedControl.h"
#include "platform/WindowActivation.h"
#include "shell/Shell.h"
#include "shell/periodend/Purges.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace corvana
{

frmMakeOb::frmMakeOb(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    namespace ui = controls::frmMakeOb;
    setObjectName(windows::frmMakeOb);
    setWindowTitle(QStringLiteral("Make Opening Balance File"));
    setHelpContext(HelpContext);
    const OpeningBalanceOptions shown = openingBalanceOptions(shell.company());

    Controls& c = m_ui;
    c.chkPurge = named<QCheckBox>(this, ui::chkPurge, QStringLiteral("Purge Journal Entries"));
    c.Payonly = named<QCheckBox>(this, ui::Payonly, QStringLiteral("Payroll Only"));
    c.chkDateDash = named<QCheckBox>(this, ui::chkDateDash, QStringLiteral("Change Year to Dashes"));
    c.chkHints = named<QCheckBox>(this, ui::chkHints, QStringLiteral("URL is a file containing transaction hints "));
    c.txtHelpFileName = named<QLineEdit>(this, ui::txtHelpFileName, shown.HelpFileName);
    c.txtHelpTopic = named<QLineEdit>(this, ui::txtHelpTopic, shown.HelpTopic);
    c.txtURL = named<QLineEdit>(this, ui::txtURL, shown.Url);
    c.txtKeyFile = named<QLineEdit>(this, ui::txtKeyFile, shown.KeyFile);
    c.txtKeyFileAC = named<QLineEdit>(this, ui::txtKeyFileAC, shown.ClosingKeyFile);
    c.cmdOK = named<QPushButton>(this, ui::cmdOK, QStringLiteral("&Ok"));
    c.cmdOK->setDefault(true);
    c.cmdCancel = named<QPushButton>(this, ui::cmdCancel, QStringLiteral("&Cancel"));
    c.cmdHelp = named<QPushButton>(this, ui::cmdHelp, QStringLiteral("Help"));
    setDefaultButton(c.cmdOK);
    setCancelButton(c.cmdCancel);

    auto* helpGroup = new QGroupBox(QStringLiteral("Help file and topic containing problem instructions"), this);
    auto* helpGrid = new QGridLayout(helpGroup);
    helpGrid->addWidget(new QLabel(QStringLiteral("Help File Name:"), helpGroup), 0, 0);
    helpGrid->addWidget(c.txtHelpFileName, 0, 1);
    helpGrid->addWidget(new QLabel(QStringLiteral("Help File Topic:"), helpGroup), 1, 0);
    helpGrid->addWidget(c.txtHelpTopic, 1, 1);
    // The group's caption is the program's own, spelling included.
    auto* urlGroup = new QGroupBox(QStringLiteral("Name of HTML file containing problem instuctions"), this);
    auto* urlGrid = new QGridLayout(urlGroup);
    urlGrid->addWidget(new QLabel(QStringLiteral("URL Address:"), urlGroup), 0, 0);
    urlGrid->addWidget(c.txtURL, 0, 1);
    urlGrid->addWidget(c.chkHints, 1, 1);

    auto* keys = new QHBoxLayout;
    keys->addWidget(new QLabel(QStringLiteral("Key Files:"), this));
    keys->addWidget(c.txtKeyFile);
    keys->addWidget(c.txtKeyFileAC);
    auto* checks = new QHBoxLayout;
    checks->addWidget(c.chkPurge);
    checks->addWidget(c.Payonly);
    checks->addWidget(c.chkDateDash);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(c.cmdOK);
    buttons->addWidget(c.cmdCancel);
    buttons->addWidget(c.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(checks);
    layout->addWidget(helpGroup);
    layout->addWidget(urlGroup);
    layout->addLayout(keys);
    layout->addLayout(buttons);

    // Tab goes as the boxes stand, top to bottom and left to right.
    const std::array<QWidget*, 12> order { c.chkPurge, c.Payonly, c.chkDateDash, c.txtHelpFileName, c.txtHelpTopic,
        c.txtURL, c.chkHints, c.txtKeyFile, c.txtKeyFileAC, c.cmdOK, c.cmdCancel, c.cmdHelp };
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(c.cmdOK, &QPushButton::clicked, this, &frmMakeOb::cmdOK_Click);
    connect(c.cmdCancel, &QPushButton::clicked, this, &frmMakeOb::cmdCancel_Click);
    connect(c.cmdHelp, &QPushButton::clicked, this, &frmMakeOb::cmdHelp_Click);
    c.chkHints->setChecked(shown.Hints);
    resize(491, 289);
    // Not each time the main window is activated: a message box closing
    // would undo the author's tick while the tool stands behind another window.
    new WindowActivation(this, [this] { Form_Activate(); });
}

OpeningBalanceOptions frmMakeOb::options() const
{
    OpeningBalanceOptions options;
    options.Purge = m_ui.chkPurge->isChecked();
    options.PayrollOnly = m_ui.Payonly->isChecked();
    options.DateDash = m_ui.chkDateDash->isChecked();
    options.Hints = m_ui.chkHints->isChecked();
    options.HelpFileName = m_ui.txtHelpFileName->text();
    options.HelpTopic = m_ui.txtHelpTopic->text();
    options.Url = m_ui.txtURL->text();
    options.KeyFile = m_ui.txtKeyFile->text();
    options.ClosingKeyFile = m_ui.txtKeyFileAC->text();
    return options;
}

void frmMakeOb::cmdOK_Click()
{
    // Emptying the journal cannot be undone: the author is asked first, in the
    // words of the year-end purge; No leaves everything, the window included, as it was.
    if (m_ui.chkPurge->isChecked() && !m_shell.company().JournalLines.isEmpty()
        && m_shell.message(PurgeJournalQuestion, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // The customisation window goes first, its question asked, so that what
    // its page records is part of the file made; a Yes it cannot record
    // keeps it open and the file is not made.
    if (!closeCustomisation())
        return;
    convertToOpeningBalance(m_shell.company(), options());
    unload();
    m_shell.message(OpeningBalanceDoneMessage);
}

void frmMakeOb::cmdCancel_Click()
{
    unload();
    closeCustomisation();
}

void frmMakeOb::cmdHelp_Click()
{
    showHelp();
}

void frmMakeOb::Form_Activate()
{
    // Each activation shows the company's hints setting again.
    m_ui.chkHints->setChecked(m_shell.company().InstructionPageHasHints != 0);
}

bool frmMakeOb::closeCustomisation()
{
    return m_shell.registry().unload(windows::frmSysSetup);
}

} // namespace corvana
