// The account pick dialog.
#include "journal/CoaList.h"

#include "core/Names.h"
#include "journal/ChartList.h"
#include "platform/FixedPitchFont.h"
#include "platform/NamedControl.h"
#include "platform/PickList.h"
#include "platform/TypeAhead.h"
#include "shell/Shell.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvana
{

namespace
{
namespace coaUi = controls::CoaList;
constexpr int CoaHelpContext = 880;
// The list's minimum height is this many line spacings plus its two frame edges, so 14 accounts
// show without scrolling.
constexpr int CoaVisibleLines = 14;
} // namespace

CoaList::CoaList(Shell& shell, QWidget* parent)
    : DialogWindow(
        parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_shell(shell)
{
    setObjectName(windows::CoaList);
    setWindowTitle(QStringLiteral("Chart of Accounts List"));
    setHelpContext(CoaHelpContext);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    m_ui.lstCoa = named<QListWidget>(this, coaUi::lstCoa);
    enableTypeAhead(m_ui.lstCoa);
    // The lines are numbers and titles padded to their widths: a fixed-pitch
    // face keeps them in columns.
    QFont fixed = fixedPitchFont();
    fixed.setBold(true);
    m_ui.lstCoa->setFont(fixed);
    const QFontMetrics metrics(fixed);
    // 32 is the length of each line: a 6-character number, one blank and a 25-character title. Two
    // more characters of room, the vertical scroll bar's width and both frame edges are added so
    // that no line is cut.
    m_ui.lstCoa->setMinimumSize(metrics.horizontalAdvance(QString(32 + 2, u'0'))
            + m_ui.lstCoa->verticalScrollBar()->sizeHint().width() + 2 * m_ui.lstCoa->frameWidth(),
        metrics.lineSpacing() * CoaVisibleLines + 2 * m_ui.lstCoa->frameWidth());
    m_ui.cmdOkCoa = named<QPushButton>(this, coaUi::cmdOkCoa, QStringLiteral("&OK"));
    m_ui.cmdHelp = named<QPushButton>(this, coaUi::cmdHelp, QStringLiteral("&Help"));
    m_ui.cmdCancelCoa = named<QPushButton>(this, coaUi::cmdCancelCoa, QStringLiteral("&Cancel"));
    // OK is the default button and Cancel the cancel button. The modal loop therefore ends only
    // through cmdOkCoa_Click or cmdCancelCoa_Click, or through the window's own close.
    m_ui.cmdOkCoa->setDefault(true);
    m_ui.cmdOkCoa->setAutoDefault(true);
    setDefaultButton(m_ui.cmdOkCoa);
    setCancelButton(m_ui.cmdCancelCoa);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ui.cmdOkCoa);
    buttons->addWidget(m_ui.cmdHelp);
    buttons->addWidget(m_ui.cmdCancelCoa);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.lstCoa, 1);
    layout->addLayout(buttons);
    // With a fixed size constraint the dialog takes its layout's size and cannot be resized, which
    // agrees with the fixed-size window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ui.cmdOkCoa, &QPushButton::clicked, this, &CoaList::cmdOkCoa_Click);
    connect(m_ui.cmdCancelCoa, &QPushButton::clicked, this, &CoaList::cmdCancelCoa_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &CoaList::cmdHelp_Click);
    // A double-click goes down the same path as OK: it stores the selected row and accepts.
    connect(m_ui.lstCoa, &QListWidget::itemDoubleClicked, this, &CoaList::cmdOkCoa_Click);
}

void CoaList::showEvent(QShowEvent* event)
{
    // Each showing lists the chart as it stands, its first line chosen.
    fillPickList(m_ui.lstCoa, chartListLines(m_shell.company()));
    // The list gets the focus so that arrow keys and type-ahead work without a click.
    m_ui.lstCoa->setFocus();
    DialogWindow::showEvent(event);
}

void CoaList::cmdOkCoa_Click()
{
    const QList<QListWidgetItem*> selected = m_ui.lstCoa->selectedItems();
    // The row of the first selected item is the 0-based line. With nothing selected, OK still
    // accepts but stores -1, which PickAccount reports as nothing picked.
    m_shell.run().PickedAccount = selected.isEmpty() ? -1 : m_ui.lstCoa->row(selected.first());
    accept();
}

void CoaList::cmdCancelCoa_Click()
{
    // PickedAccount is left as PickAccount set it, -1.
    reject();
}

void CoaList::cmdHelp_Click()
{
    showHelp();
}

int PickAccount(Shell& shell)
{
    // It is reset before the dialog runs, so a cancel, or a dialog the registry cannot load,
    // answers -1 rather than the previous pick.
    shell.run().PickedAccount = -1;
    // qobject_cast yields null when the registry returns nothing or a window of another class;
    // exec is then skipped.
    if (auto* dialog = qobject_cast<CoaList*>(shell.registry().load(windows::CoaList)))
        dialog->exec();
    return shell.run().PickedAccount;
}

} // namespace corvana
