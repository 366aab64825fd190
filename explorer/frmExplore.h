// The Explore Accounting System window: the company's accounting system as a
// tree, and beside it the list of the clicked node with its counts in the
// status bar. It reads the company and changes nothing.
#pragma once

#include "explorer/ExplorerModel.h"
#include "platform/ChildWindow.h"

class QLabel;
class QStatusBar;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvana
{

class ExplorerListModel;
class Shell;

class frmExplore : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QTreeWidget* treeExplore = nullptr;
        QTreeView* lstExplore = nullptr; // shows the list model
        QStatusBar* statusbar = nullptr;
        QLabel* statusText = nullptr; // the status bar's one text
    };

    explicit frmExplore(Shell& shell, QWidget* parent = nullptr);
    ~frmExplore() override;

    const Controls& ui() const { return m_ui; }
    // What the list shows: columns, rows and status.
    const ExplorerList& list() const;

public slots:
    // Fills the list and the status bar for the node, from the company as it is now.
    void treeExplore_NodeClick(QTreeWidgetItem* node);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tables and the tree, from the company as it is when the window loads.
    void loadTree();
    // The width the tree needs to show its longest node whole, expanded or not.
    int longestNodeWidth() const;
    void showList(ExplorerList list);

    Shell& m_shell;
    Controls m_ui;
    ExplorerTables m_tables;
    ExplorerListModel* m_list = nullptr;
    int m_longestNode = 0;
};

} // namespace corvana
