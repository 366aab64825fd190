// The document pick dialog.
#include "journal/frmPOlist.h"

#include "core/Names.h"
#include "journal/DocumentPick.h"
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
namespace poUi = controls::frmPOlist;
// Ten pick lines show before the list scrolls; the list's minimum height is ten line spacings.
constexpr int PickVisibleLines = 10;
// One pick line is 39 characters wide (7 + 1 + 31), and the list's minimum width is that many
// zeros in the fixed-pitch font.
constexpr int PickLineCharacters = 7 + 1 + 31;
} // namespace

frmPOlist::frmPOlist(Shell& shell, QWidget* parent)
    : DialogWindow(
        parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_shell(shell)
{
    setObjectName(windows::frmPOlist);
    setWindowTitle(QStringLiteral("Select Purchase Order"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    m_ui.lstPO = named<QListWidget>(this, poUi::lstPO);
    // The list sorts its items, so a row's position is not the document's table position; OK maps
    // the chosen text back through pickedDocumentIndex instead.
    enableTypeAhead(m_ui.lstPO);
    m_ui.lstPO->setSortingEnabled(true);
    // Numbers are padded to a width: a fixed-pitch face keeps the names in a column.
    QFont fixed = fixedPitchFont();
    fixed.setBold(true);
    m_ui.lstPO->setFont(fixed);
    const QFontMetrics metrics(fixed);
    // Width is the 39-character line, plus the vertical scroll bar, plus a frame edge on each
    // side; height is ten line spacings plus the two frame edges.
    m_ui.lstPO->setMinimumSize(metrics.horizontalAdvance(QString(PickLineCharacters, u'0'))
            + m_ui.lstPO->verticalScrollBar()->sizeHint().width() + 2 * m_ui.lstPO->frameWidth(),
        metrics.lineSpacing() * PickVisibleLines + 2 * m_ui.lstPO->frameWidth());
    m_ui.cmdPOlstOK = named<QPushButton>(this, poUi::cmdPOlstOK, QStringLiteral("O&K"));
    m_ui.cmdPOlstHelp = named<QPushButton>(this, poUi::cmdPOlstHelp, QStringLiteral("Hel&p"));
    m_ui.cmdPOlstClose = named<QPushButton>(this, poUi::cmdPOlstClose, QStringLiteral("Cl&ose"));
    m_ui.cmdPOlstOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ui.cmdPOlstOK);
    buttons->addWidget(m_ui.cmdPOlstHelp);
    buttons->addWidget(m_ui.cmdPOlstClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.lstPO, 1);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes exactly the layout's size, so the list's minimum size
    // above sets the dialog's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ui.cmdPOlstOK, &QPushButton::clicked, this, &frmPOlist::cmdPOlstOK_Click);
    connect(m_ui.cmdPOlstHelp, &QPushButton::clicked, this, &frmPOlist::cmdPOlstHelp_Click);
    connect(m_ui.cmdPOlstClose, &QPushButton::clicked, this, &frmPOlist::cmdPOlstClose_Click);
    connect(m_ui.lstPO, &QListWidget::itemDoubleClicked, this, &frmPOlist::cmdPOlstOK_Click);
}

// ReportCode must already hold the document kind, as PickDocument sets it. An empty caption
// returns early, leaving the title, help topic and list as they were.
void frmPOlist::activate()
{
    setDefaultButton(m_ui.cmdPOlstOK);
    setCancelButton(m_ui.cmdPOlstClose);
    const CompanyData& c = m_shell.company();
    const int kind = m_shell.run().ReportCode;
    const QString caption = documentPickCaption(c, kind);
    if (caption.isEmpty())
        return;
    setHelpContext(documentPickHelpContext(kind));
    setWindowTitle(caption);
    fillPickList(m_ui.lstPO, documentPickItems(c, kind));
}

void frmPOlist::showEvent(QShowEvent* event)
{
    // Runs on every show, because OK only hides the dialog: a later pick of another kind refills
    // the caption and list from the current ReportCode.
    activate();
    m_ui.lstPO->setFocus();
    DialogWindow::showEvent(event);
}

// Enter, OK and a double-click all arrive here. With no selection PickedDocument becomes -1, so OK
// on an empty list answers nothing chosen.
void frmPOlist::cmdPOlstOK_Click()
{
    const QList<QListWidgetItem*> selected = m_ui.lstPO->selectedItems();
    int picked = -1;
    if (!selected.isEmpty())
        picked = pickedDocumentIndex(m_shell.company(), m_shell.run().ReportCode, selected.first()->text());
    m_shell.run().PickedDocument = picked;
    accept();
}

void frmPOlist::cmdPOlstHelp_Click()
{
    ShowHelp(documentPickHelpContext(m_shell.run().ReportCode));
}

void frmPOlist::cmdPOlstClose_Click()
{
    reject();
}

// PickedDocument is reset to -1 before the dialog opens, so a Close or Escape answers -1. If the
// registry does not produce this dialog, -1 is answered without showing anything.
int PickDocument(Shell& shell, int kind)
{
    shell.run().ReportCode = kind;
    shell.run().PickedDocument = -1;
    auto* dialog = qobject_cast<frmPOlist*>(shell.registry().load(windows::frmPOlist));
    if (!dialog)
        return -1;
    // Close (and Escape) unloads the dialog; OK only hides it.
    if (dialog->exec() != QDialog::Accepted)
        shell.closeWindow(windows::frmPOlist);
    return shell.run().PickedDocument;
}

} // namespace corvana
