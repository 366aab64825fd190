// The user-name dialog.
#include "shell/frmUser.h"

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

namespace
{
constexpr int UserNameHelpContext = 900;
} // namespace

frmUser::frmUser(AppState& state, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_lblUser(new QLabel(QStringLiteral("User Name:"), this))
    , m_txtUser(new QLineEdit(this))
    , m_cmdOk(new QPushButton(QStringLiteral("OK"), this))
    , m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this))
    , m_cmdHelp(new QPushButton(QStringLiteral("&Help"), this))
{
    setObjectName(QStringLiteral("frmUser"));
    setWindowTitle(QStringLiteral("User Name"));
    setModal(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    m_lblUser->setObjectName(QStringLiteral("lblUser"));
    m_lblUser->setFrameShape(QFrame::Box);
    m_lblUser->setMargin(2);
    m_lblUser->setAutoFillBackground(true);
    QPalette yellow = m_lblUser->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 192));
    m_lblUser->setPalette(yellow);
    m_lblUser->setMinimumWidth(twipsToPixels(1095));

    m_txtUser->setObjectName(QStringLiteral("txtUser"));
    m_txtUser->setMaxLength(MaxUserNameLength);
    // Room for a full name of the longest length in the dialog's font.
    m_txtUser->setMinimumWidth(
        qMax(twipsToPixels(3300), m_txtUser->fontMetrics().averageCharWidth() * (MaxUserNameLength + 2)));

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    m_cmdOk->setDefault(true);
    m_cmdOk->setAutoDefault(true);
    m_cmdCancel->setAutoDefault(false);
    m_cmdHelp->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : { m_cmdOk, m_cmdCancel, m_cmdHelp })
        buttons->addWidget(b);
    buttons->addStretch();

    // The label and the box stand at the design's left and top; the line and
    // the buttons run along the bottom, nearly to the dialog's edges.
    constexpr int edge = 8;
    auto* name = new QVBoxLayout;
    name->setContentsMargins(twipsToPixels(360) - edge, twipsToPixels(600) - edge, twipsToPixels(360) - edge, 0);
    name->setSpacing(2);
    name->addWidget(m_lblUser, 0, Qt::AlignLeft);
    name->addWidget(m_txtUser);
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

    connect(m_cmdOk, &QPushButton::clicked, this, &frmUser::ok);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmUser::cancel);
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmUser::help);
}

QString frmUser::refusalOf(const QString& typed)
{
    return userNameRefusal(typed);
}

void frmUser::showEvent(QShowEvent* event)
{
    // Each activation starts from the name in memory.
    m_txtUser->setText(m_state.company.UserName);
    m_txtUser->setFocus();
    QDialog::showEvent(event);
}

void frmUser::ok()
{
    const QString typed = m_txtUser->text();
    const QString refusal = refusalOf(typed);
    if (!refusal.isEmpty()) {
        showMessage(m_state.run.AppTitle, refusal, MsgIcon::Warning, MsgButtons::Ok);
        m_txtUser->setFocus();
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
    ShowHelp(UserNameHelpContext);
    m_txtUser->setFocus();
}

void frmUser::closeEvent(QCloseEvent* event)
{
    // Closed from its frame: unloaded, and the caller's ReportCode stays as it set it.
    event->accept();
    QDialog::done(QDialog::Rejected);
    deleteLater();
}

} // namespace corvana
