// The Explore Accounting System window, and the install function of the folder.
#include "explorer/frmExplore.h"

#include "core/Names.h"
#include "explorer/ExplorerListModel.h"
#include "platform/FixedPitchFont.h"
#include "platform/NamedControl.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

// Designed size of the window's inside, and the tree's width, in twips.
constexpr int DesignWidth = 8625;
constexpr int DesignHeight = 4425;
constexpr int TreeWidth = 2775;

// The fixed-pitch font the blank-padded values of the lists line up in.
QFont explorerFont()
{
    QFont font = fixedPitchFont(8.25);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

frmExplore::frmExplore(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    namespace ui = controls::frmExplore;
    setObjectName(windows::frmExplore);
    setWindowTitle(QStringLiteral("Explore Accounting System"));

    const QFont font = explorerFont();
    QTreeWidget* tree = m_ui.treeExplore = named<QTreeWidget>(this, ui::treeExplore);
    tree->setFont(font);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long title scrolls sideways rather than being cut short.
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->setTextElideMode(Qt::ElideNone);

    QTreeView* view = m_ui.lstExplore = named<QTreeView>(this, ui::lstExplore);
    m_list = new ExplorerListModel(this);
    view->setModel(m_list);
    view->setFont(font);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setSortingEnabled(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->header()->setMinimumSectionSize(0);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionsMovable(false);
    view->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_ui.statusbar = named<QStatusBar>(this, ui::statusbar);
    m_ui.statusbar->setSizeGripEnabled(false);
    m_ui.statusText = new QLabel(m_ui.statusbar);
    // A long status text is cut at the window's edge; it never widens the window.
    m_ui.statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_ui.statusbar->addWidget(m_ui.statusText, 1);

    // At its designed size and below the tree keeps its width and the list
    // takes what the window loses; a wider window widens the tree first, as
    // far as its longest node needs (resizeEvent).
    auto* panes = new QHBoxLayout;
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    panes->addWidget(tree);
    panes->addWidget(view, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(panes, 1);
    layout->addWidget(m_ui.statusbar);
    // Never narrower than the tree and a strip of the list.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    tree->setFixedWidth(twipsToPixels(TreeWidth));
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));

    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { treeExplore_NodeClick(node); });
    // A node chosen with the keys answers as a click does; a mouse click answers once, at its release.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node && QGuiApplication::mouseButtons() == Qt::NoButton)
            treeExplore_NodeClick(node);
    });
    loadTree();
}

frmExplore::~frmExplore()
{
    // The tree goes after this window's own parts: its last signals find no one.
    m_ui.treeExplore->disconnect(this);
}

const ExplorerList& frmExplore::list() const
{
    return m_list->list();
}

void frmExplore::loadTree()
{
    const CompanyData& company = m_shell.company();
    m_tables = makeExplorerTables(company.Setup.AccountingSystemCode);
    QTreeWidget* tree = m_ui.treeExplore;
    tree->clear();
    const QList<ExplorerNode> nodes = buildExplorerTree(company, m_tables);
    QList<QTreeWidgetItem*> items;
    items.reserve(nodes.size());
    for (const ExplorerNode& node : nodes) {
        QTreeWidgetItem* item = node.parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items[node.parent]);
        item->setText(0, node.text);
        item->setData(0, Qt::UserRole, node.key);
        items.append(item);
    }
    for (qsizetype i = 0; i < nodes.size(); ++i)
        items[i]->setExpanded(nodes[i].expanded);
    m_longestNode = longestNodeWidth();
}

int frmExplore::longestNodeWidth() const
{
    const QTreeWidget* tree = m_ui.treeExplore;
    const QFontMetrics metrics(tree->font());
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    int longest = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        longest = std::max(longest, depth * tree->indentation() + metrics.horizontalAdvance((*it)->text(0)) + margin);
    }
    return longest + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
}

QSize frmExplore::sizeHint() const
{
    // The work area's frame opens at the window's designed size.
    return ChildWindow::sizeHint().expandedTo(QSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight)));
}

void frmExplore::resizeEvent(QResizeEvent* event)
{
    m_ui.treeExplore->setFixedWidth(
        explorerTreeWidth(width(), twipsToPixels(DesignWidth), twipsToPixels(TreeWidth), m_longestNode));
    ChildWindow::resizeEvent(event);
}

void frmExplore::treeExplore_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    const WaitCursor wait;
    const QString parentText = node->parent() ? node->parent()->text(0) : QString();
    showList(explorerNodeClick(m_shell.company(), m_tables, node->text(0), parentText, m_shell.run().DateSeparator));
}

void frmExplore::showList(ExplorerList list)
{
    m_ui.statusText->setText(list.status);
    QHeaderView* header = m_ui.lstExplore->header();
    const QList<ExplorerColumn> columns = list.columns;
    m_list->setList(std::move(list));
    for (qsizetype c = 0; c < columns.size(); ++c)
        header->resizeSection(static_cast<int>(c), twipsToPixels(columns[c].width));
}

void installExplorer(Shell& shell)
{
    WindowSpec spec;
    spec.name = windows::frmExplore;
    spec.factory = [&shell](QWidget* parent) { return new frmExplore(shell, parent); };
    spec.commands.menuItem = { .name = controls::MainForm::itmExplore,
        .caption = QStringLiteral("&Explore Accounting System"),
        .menu = controls::MainForm::mnuReports,
        .after = controls::MainForm::itmGraph };

    spec.commands.openedBy = { controls::MainForm::toolbarExplore };
    spec.commands.fileOpen = WindowCommands::FileOpen::Closes;
    shell.registerWindow(std::move(spec));
}

} // namespace corvana
