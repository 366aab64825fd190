// The user-name dialog.
#include "shell/frmUser.h"

#include "core/Names.h"
#include "core/Services.h"
#include "data/AppState.h"
#include "data/DataFileCodec.h"
#include "data/FixedText.h"
#include "data/PrintFontHelp.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

frmUser::frmUser(AppState& state, QWidget* parent)
    : DialogWindow(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , m_state(state)
{
    namespace ui = controls::frmUser;
    m_ui.lblUser = new QLabel(QStringLiteral("User Name:"), this);
    m_ui.txtUser = new QLineEdit(this);
    m_ui.cmdOk = new QPushButton(QStringLiteral("OK"), this);
    m_ui.cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_ui.cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    setObjectName(windows::frmUser);
    setHelpContext(UserNameHelpContext);
    setWindowTitle(QStringLiteral("User Name"));
    setModal(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    m_ui.lblUser->setObjectName(ui::lblUser);
    m_ui.lblUser->setFrameShape(QFrame::Box);
    m_ui.lblUser->setMargin(2);
    m_ui.lblUser->setAutoFillBackground(true);
    QPalette yellow = m_ui.lblUser->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    m_ui.lblUser->setPalette(yellow);
    m_ui.lblUser->setMinimumWidth(twipsToPixels(1095));

    m_ui.txtUser->setObjectName(ui::txtUser);
    m_ui.txtUser->setMaxLength(MaxUserNameLength);
    // Room for a full name of the longest length in the dialog's font.
    m_ui.txtUser->setMinimumWidth(
        qMax(twipsToPixels(3300), m_ui.txtUser->fontMetrics().averageCharWidth() * (MaxUserNameLength + 2)));

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_ui.cmdOk->setObjectName(ui::cmdOk);
    m_ui.cmdCancel->setObjectName(ui::cmdCancel);
    m_ui.cmdHelp->setObjectName(ui::cmdHelp);
    m_ui.cmdOk->setDefault(true);
    m_ui.cmdOk->setAutoDefault(true);
    m_ui.cmdCancel->setAutoDefault(false);
    m_ui.cmdHelp->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : { m_ui.cmdOk, m_ui.cmdCancel, m_ui.cmdHelp })
        buttons->addWidget(b);
    setDefaultButton(m_ui.cmdOk);
    setCancelButton(m_ui.cmdCancel);
    buttons->addStretch();

    // The label and the box stand at the design's left and top; the line and
    // the buttons run along the bottom, nearly to the dialog's edges.
    constexpr int edge = 8;
    auto* name = new QVBoxLayout;
    name->setContentsMargins(twipsToPixels(360) - edge, twipsToPixels(600) - edge, twipsToPixels(360) - edge, 0);
    name->setSpacing(2);
    name->addWidget(m_ui.lblUser, 0, Qt::AlignLeft);
    name->addWidget(m_ui.txtUser);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(edge, edge, edge, edge);
    layout->setSpacing(edge);
    layout->addLayout(name);
    layout->addStretch(1);
    layout->addSpacing(edge);
    layout->addWidget(line);
    layout->addLayout(buttons);
    layout->activate();
    setFixedSize(QSize(twipsToPixels(4260), twipsToPixels(3390)).expandedTo(sizeHint()));

    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmUser::ok);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmUser::cancel);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmUser::help);
}

QString frmUser::refusalOf(const QString& typed)
{
    return userNameRefusal(typed);
}

void frmUser::showEvent(QShowEvent* event)
{
    // Each activation starts from the name in memory.
    m_ui.txtUser->setText(m_state.company.UserName);
    m_ui.txtUser->setFocus();
    DialogWindow::showEvent(event);
}

void frmUser::ok()
{
    const QString typed = m_ui.txtUser->text();
    const QString refusal = refusalOf(typed);
    if (!refusal.isEmpty()) {
        showMessage(m_state.run.AppTitle, refusal, MsgIcon::Warning, MsgButtons::Ok);
        m_ui.txtUser->setFocus();
        return;
    }
    m_state.company.UserName = typed;
    m_state.run.ReportCode = 0;
    // A confirmed name starts the minutes of the next file read afresh (and,
    // for the first prompt of the dialog, the minutes in memory).
    m_state.run.ResetMinutes = -1;
    if (m_loadResetPending) {
        m_state.company.MinutesWorked = 0;
        m_loadResetPending = false;
    }
    QDialog::done(QDialog::Accepted);
}

void frmUser::cancel()
{
    m_state.run.ReportCode = -1;
    QDialog::done(QDialog::Rejected);
}

void frmUser::reject()
{
    // Escape is Cancel.
    cancel();
}

void frmUser::help()
{
    showHelp();
    m_ui.txtUser->setFocus();
}

void frmUser::closeEvent(QCloseEvent* event)
{
    // Closed from its frame: unloaded, and the caller's ReportCode stays as it set it.
    event->accept();
    QDialog::done(QDialog::Rejected);
    deleteLater();
}

} // namespace corvana
