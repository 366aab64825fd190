// The system explorer's plain logic: the tree of the accounting system built
// from the company when the window loads, the tables the window keeps from
// that moment (journal names, the word for purchase invoices), and what a
// click on a node answers: the list's columns and rows and the status text.
// Everything here only reads the company.
#pragma once

#include "data/CompanyData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

// Texts of the tree's fixed nodes, which the node click recognises.
namespace ExplorerText
{
inline const QString Root = QStringLiteral("Accounting System");
inline const QString ChartOfAccounts = QStringLiteral("Chart of Accounts");
inline const QString Vendors = QStringLiteral("Vendors");
inline const QString Customers = QStringLiteral("Customers");
inline const QString FixedAssets = QStringLiteral("Fixed Assets");
inline const QString Employees = QStringLiteral("Employees");
inline const QString InventoryItems = QStringLiteral("Inventory Items");
inline const QString PurchaseOrders = QStringLiteral("Purchase Orders");
inline const QString SalesInvoices = QStringLiteral("Sales Invoices");
} // namespace ExplorerText

// What the window fills when it loads and keeps until it is loaded again.
struct ExplorerTables {
    // Indexed by journal code 0 to 8.
    std::array<QString, 9> JournalNames {};
    // "Vouchers" under a voucher system, else "Purchase Invoices".
    QString PurchaseInvoiceWord;
};
ExplorerTables makeExplorerTables(int accountingSystemCode);

// The name a journal line's code shows under; a code without a name in the
// table shows as its number.
QString journalName(const ExplorerTables& tables, int journalCode);

// One node of the tree. Keys attach children to their parents; they are not
// unique when two records give the same key, and nothing relies on them being so.
struct ExplorerNode {
    QString key;
    QString text;
    int parent = -1; // position of the parent in the node list; -1 for the root
    bool expanded = false;
};

// The whole tree, parents before their children and children in the order
// they are shown; the root comes first.
QList<ExplorerNode> buildExplorerTree(const CompanyData& company, const ExplorerTables& tables);

// One column of the list: its heading and its width in twips.
struct ExplorerColumn {
    QString heading;
    int width = 0;
    friend bool operator==(const ExplorerColumn&, const ExplorerColumn&) = default;
};

// One row of the list: its own text, shown in column 1, and its sub-items,
// sub-item n showing in column n + 1.
struct ExplorerRow {
    QString text;
    QStringList subItems;
};

// What a node click shows: the list's columns and rows and the status text.
struct ExplorerList {
    QList<ExplorerColumn> columns;
    QList<ExplorerRow> rows;
    QString status;
};

// The answer to a click on the node with that text, whose parent node has
// parentText (the stock item of a document node). The lists read the company
// as it is now; the tables are those of the window's loading.
ExplorerList explorerNodeClick(const CompanyData& company, const ExplorerTables& tables, const QString& nodeText,
    const QString& parentText, const QString& dateSeparator);

// The tree's width in a window of that width (all in pixels): the designed
// width at the designed size and below; in a wider window the tree takes what
// the window gains, up to what its longest node needs, and the list the rest.
int explorerTreeWidth(int window, int designedWindow, int designedTree, int longestNode);

// Right-justifies a short text in width characters: the last width
// characters of twelve blanks followed by the text.
void Pack_Right(QString& text, int width);

// A readable form of a list, every text quoted so that its blanks show.
QString explorerListText(const ExplorerList& list);

} // namespace corvana
