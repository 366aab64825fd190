// The explorer window in the real main window, offscreen: opened by the
// Explore command, nodes clicked with the mouse, the tree kept over New and
// Close, closed by opening a file, and hidden for a payroll-only problem.
#include "ExplorerFixture.h"

#include "explorer/ExplorerListModel.h"
#include "explorer/frmExplore.h"
#include "platform/Twips.h"
#include "shell/DataFileCommands.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "shell/frmUser.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"

#include <QAction>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

// Each private slot is run by QtTest as one test case, with init before it and cleanup after it.
// MainWindowHarness supplies m_form, m_state and m_services, so every case starts with a new main
// window, app state and temporary folder.
class TestExplorerWindow : public QObject, MainWindowHarness
{
    Q_OBJECT

private:
    // The folder is created fresh in init and passed to startUp. Files saved by saveCompany go
    // into it. cleanup drops it after the main form has closed.
    std::unique_ptr<QTemporaryDir> m_folder;

    MainForm& form() { return *m_form; }
    // Returns null when no explorer is registered. Later cases use that null to prove that opening
    // a file closed the window.
    frmExplore* explorer() { return qobject_cast<frmExplore*>(form().registry().find(windows::frmExplore)); }

    // Opens the explorer as the user does, from the Reports menu.
    frmExplore* openExplorer()
    {
        // Menus are refreshed before the action is read, so isEnabled and isVisible match the
        // company now loaded rather than an earlier state.
        form().updateMenus();
        QAction* item = form().action(controls::MainForm::itmExplore);
        // A missing or disabled command yields null instead of a failed check. Callers then decide
        // with QVERIFY, or compare the result with an existing window.
        if (!item || !item->isEnabled())
            return nullptr;
        // This runs the same handler as the menu item. When the explorer is already open, the
        // registry lookup that follows returns that same window, which the first case checks.
        item->trigger();
        return explorer();
    }

    // The tree node reached by following texts from the root.
    static QTreeWidgetItem* node(QTreeWidget* tree, const QStringList& path)
    {
        // The path starts below the root, so an empty path returns the root itself. For example,
        // {"Vendors", "Acme Supply"} goes from the root to the Vendors category and then to that
        // vendor.
        QTreeWidgetItem* item = tree->topLevelItem(0);
        for (const QString& text : path) {
            QTreeWidgetItem* next = nullptr;
            // The first child with matching text wins. If a step finds no match, item becomes null
            // and stays null for the rest of the path, so the caller gets null rather than a wrong
            // node.
            for (int i = 0; item && i < item->childCount() && !next; ++i) {
                if (item->child(i)->text(0) == text)
                    next = item->child(i);
            }
            item = next;
        }
        return item;
    }

    // A mouse click on the node, opening its parents first so that it shows.
    static void click(frmExplore* window, QTreeWidgetItem* item)
    {
        QTreeWidget* tree = window->ui().treeExplore;
        // Collapsed ancestors hide the item, and visualItemRect would then return an empty
        // rectangle and fail the check below.
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(item);
        const QRect place = tree->visualItemRect(item);
        // A failed check here returns only from this helper. Callers that must stop test
        // QTest::currentTestFailed themselves.
        QVERIFY(place.isValid());
        // visualItemRect gives viewport coordinates, so the click goes to the viewport rather than
        // to the tree widget.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The list view shows the list: headings, widths, every cell, and the status text.
    static void verifyShows(frmExplore* window, const ExplorerList& expected)
    {
        const QAbstractItemModel* model = window->ui().lstExplore->model();
        const QHeaderView* header = window->ui().lstExplore->header();
        QCOMPARE(window->ui().statusText->text(), expected.status);
        QCOMPARE(model->columnCount(), expected.columns.size());
        for (int c = 0; c < model->columnCount(); ++c) {
            QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), expected.columns[c].heading);
            // Expected widths are in twips and are converted with the same twipsToPixels the
            // window uses. A width of zero stays zero, as the purchase-order list's first column
            // shows below.
            QCOMPARE(header->sectionSize(c), twipsToPixels(expected.columns[c].width));
        }
        QCOMPARE(model->rowCount(), expected.rows.size());
        for (int r = 0; r < model->rowCount(); ++r) {
            const ExplorerRow& row = expected.rows[r];
            // Column 0 holds the row text, and column c holds subItems[c - 1]. QList::value
            // returns an empty string past the end, so a short row is compared against blank
            // cells.
            QCOMPARE(model->index(r, 0).data().toString(), row.text);
            for (int c = 1; c < model->columnCount(); ++c)
                QCOMPARE(model->index(r, c).data().toString(), row.subItems.value(c - 1));
        }
    }

    QString saveCompany(const QString& name)
    {
        QString path = m_folder->path() + u'/' + name;
        // An empty path means the save failed. The caller checks for that before using either
        // file.
        if (!SaveDataFile(m_state->company, m_state->run, path))
            return {};
        return path;
    }

private slots:
    void init()
    {
        // Fakes go in before the state and form are built so that the form uses them. The company
        // is filled after startUp and then marked with CompanyLoaded -1 and DataChanged 0. That is
        // the same CompanyLoaded value that fileNew is later checked to leave.
        installFakes();
        m_state = makeAppState();
        m_folder = std::make_unique<QTemporaryDir>();
        makeMainForm();
        m_form->startUp(QString(), m_folder->path());
        fillExplorerCompany(*m_state, StandardMonthYear);
        m_state->company.UserName = u"Ann"_s;
        m_state->run.CompanyLoaded = -1;
        m_state->run.DataChanged = 0;
        QVERIFY(showMainForm());
    }
    void cleanup()
    {
        // The form closes before the folder is reset, so the folder outlives the window that was
        // started with it.
        closeMainForm();
        m_folder.reset();
    }

    void exploreCommandOpensTheTreeAndClicksFillTheList()
    {
        frmExplore* window = openExplorer();
        QVERIFY(window);
        QVERIFY(form().action(controls::MainForm::toolbarExplore)->isEnabled());
        QVERIFY(form().registry().isShown(windows::frmExplore));
        QCOMPARE(window->windowTitle(), u"Explore Accounting System"_s);
        const QFontInfo font(window->ui().lstExplore->font());
        QVERIFY(font.fixedPitch());
        QCOMPARE(window->ui().treeExplore->font().pointSizeF(), 8.25);

        QTreeWidget* tree = window->ui().treeExplore;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QCOMPARE(root->text(0), u"Accounting System"_s);
        QVERIFY(root->isExpanded());
        QStringList categories;
        for (int i = 0; i < root->childCount(); ++i) {
            categories.append(root->child(i)->text(0));
            QVERIFY(!root->child(i)->isExpanded());
        }
        QCOMPARE(categories,
            (QStringList { u"Chart of Accounts"_s, u"Vendors"_s, u"Customers"_s, u"Fixed Assets"_s, u"Employees"_s,
                u"Inventory Items"_s }));
        // The fixture company's chart gives twelve account nodes.
        QCOMPARE(root->child(0)->childCount(), 12);
        QVERIFY(root->icon(0).isNull());

        // Each click shows the list the model gives for the node, columns at
        // their widths, and its status text.
        const CompanyData& c = m_state->company;
        // Expected lists come from the model's own explorerNodeClick, using the tables for this
        // setup's accounting system code. The case therefore checks that the window shows what the
        // model answers, not fixed text.
        const ExplorerTables tables = makeExplorerTables(c.Setup.AccountingSystemCode);
        const QList<QStringList> paths { { u"Chart of Accounts"_s }, { u"Chart of Accounts"_s, u"Cash"_s },
            { u"Vendors"_s, u"Acme Supply"_s }, { u"Employees"_s }, { u"Inventory Items"_s },
            { u"Inventory Items"_s, u"Copy Paper"_s, u"Purchase Orders"_s } };
        for (const QStringList& path : paths) {
            const corvana::testing::CaseTrace traced(path.join(u" > "_s));
            QTreeWidgetItem* item = node(tree, path);
            QVERIFY2(item, qPrintable(path.join(u'/')));
            click(window, item);
            // The parent passed is the second-to-last path entry, or the root's text for a
            // category. For example, {"Chart of Accounts", "Cash"} passes "Chart of Accounts",
            // while {"Employees"} passes "Accounting System".
            const QString parent = path.size() > 1 ? path[path.size() - 2] : u"Accounting System"_s;
            const ExplorerList expected = explorerNodeClick(c, tables, path.last(), parent, u"/"_s);
            // A non-empty expectation makes sure each path really compares rows, not two empty
            // lists.
            QVERIFY(!expected.rows.isEmpty());
            verifyShows(window, expected);
            // Checks inside verifyShows return only from that helper, so the loop stops here at
            // the first failing path.
            if (QTest::currentTestFailed())
                return;
        }
        // The last path clicked was Copy Paper's purchase orders. Its list has a hidden first
        // column of width 0, and its first order number sits in column 1.
        QCOMPARE(window->ui().statusText->text(), u"3  Purchase Orders"_s);
        QCOMPARE(window->ui().lstExplore->header()->sectionSize(0), 0);
        QCOMPARE(window->ui().lstExplore->model()->index(0, 1).data().toString(), u"PO1"_s);

        // The root answers nothing: no columns, no rows, no status.
        click(window, root);
        QCOMPARE(window->ui().lstExplore->model()->columnCount(), 0);
        QCOMPARE(window->ui().lstExplore->model()->rowCount(), 0);
        QVERIFY(window->ui().statusText->text().isEmpty());

        // A second Explore only brings the window up: the tree is not rebuilt.
        m_state->company.Vendors.append(Vendor { u"9"_s, u"New Vendor"_s, Money(), Money() });
        QCOMPARE(openExplorer(), window);
        QCOMPARE(node(tree, { u"Vendors"_s })->childCount(), 3);
        click(window, node(tree, { u"Vendors"_s }));
        QCOMPARE(window->ui().lstExplore->model()->rowCount(), 4);
    }

    void theListKeepsBesideTheTreeAsTheWindowChangesSize()
    {
        frmExplore* window = openExplorer();
        QVERIFY(window);
        // The explorer lives in an MDI frame, so the frame is resized and the inner window follows
        // it.
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QVERIFY(frame);
        const int treeWidth = window->ui().treeExplore->width();
        QCOMPARE(treeWidth, twipsToPixels(2775));
        // The second size is much smaller than the first. It checks that the tree keeps its
        // designed width while the list still keeps a positive width.
        for (const QSize size : { QSize(300, 200), QSize(120, 60) }) {
            const corvana::testing::CaseTrace traced(u"%1x%2"_s.arg(size.width()).arg(size.height()));
            frame->resize(size);
            // Pending resize and layout events are processed before any geometry is read.
            QApplication::processEvents();
            const QRect tree = window->ui().treeExplore->geometry();
            const QRect list = window->ui().lstExplore->geometry();
            const QRect status = window->ui().statusbar->geometry();
            QCOMPARE(tree.width(), treeWidth);
            QVERIFY(list.width() > 0);
            QCOMPARE(list.left(), tree.right() + 1);
            // The list takes the rest of the window's width and height.
            QCOMPARE(list.right(), window->width() - 1);
            QCOMPARE(list.bottom() + 1, status.top());
            QVERIFY(status.top() >= list.bottom());
            QCOMPARE(status.bottom(), window->height() - 1);
        }
    }

    // Wider than designed, the tree widens until its longest node shows whole
    // and the list takes the rest; back at the designed size the tree has
    // its designed width again.
    void theTreeWidensToItsLongestNodeWhenMaximised()
    {
        frmExplore* window = openExplorer();
        QVERIFY(window);
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QTreeWidget* tree = window->ui().treeExplore;
        const int designed = twipsToPixels(2775);
        // It opens at its designed size.
        QCOMPARE(window->size(), QSize(twipsToPixels(8625), twipsToPixels(4425)));
        node(tree, { u"Chart of Accounts"_s })->setExpanded(true); // "Accum. Depr.--Delivery Eq."
        // The difference is the frame's title bar and borders. Adding it back makes the inner
        // window exactly its designed size.
        const QSize edges = frame->size() - window->size();
        frame->resize(QSize(twipsToPixels(8625), twipsToPixels(4425)) + edges);
        QApplication::processEvents();
        QCOMPARE(window->width(), twipsToPixels(8625));
        QCOMPARE(tree->width(), designed);
        // A positive scroll range shows that the longest account title is cut at the designed
        // width, so any widening is measurable.
        QVERIFY(tree->horizontalScrollBar()->maximum() > 0); // the longest title is cut

        frame->showMaximized();
        QApplication::processEvents();
        // The window grows by more than the tree's extra width, so the list must grow as well.
        QVERIFY(window->width() > twipsToPixels(8625) + tree->width() - designed);
        QVERIFY(tree->width() > designed);
        // A scroll range of 0 means that even the longest node now shows whole.
        QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
        const QRect list = window->ui().lstExplore->geometry();
        QCOMPARE(list.left(), tree->geometry().right() + 1);
        QCOMPARE(list.right(), window->width() - 1);
        // The list keeps at least its designed share, which is the window's 8625 twips less the
        // tree's 2775.
        QVERIFY(list.width() >= twipsToPixels(8625 - 2775));

        frame->showNormal();
        QApplication::processEvents();
        QCOMPARE(window->width(), twipsToPixels(8625));
        QCOMPARE(tree->width(), designed);
    }

    void newAndCloseKeepTheWindowAndItsOldTree()
    {
        frmExplore* window = openExplorer();
        QVERIFY(window);
        QTreeWidget* tree = window->ui().treeExplore;
        // Closing all windows leaves the explorer registered, and it is still the same window.
        form().closeAllWindows();
        QCOMPARE(explorer(), window);

        // Closing the file empties the company, but the tree keeps its old twelve account nodes.
        form().fileClose();
        QCOMPARE(m_state->company.AccountCount(), 0);
        QCOMPARE(explorer(), window);
        QCOMPARE(node(tree, { u"Chart of Accounts"_s })->childCount(), 12);
        // An old account node finds no account of that title now.
        click(window, node(tree, { u"Chart of Accounts"_s, u"Cash"_s }));
        QCOMPARE(window->ui().lstExplore->model()->columnCount(), 0);
        QVERIFY(window->ui().statusText->text().isEmpty());
        // A category lists the current, empty company.
        click(window, node(tree, { u"Vendors"_s }));
        QCOMPARE(window->ui().lstExplore->model()->rowCount(), 0);
        // The category still reports its counts, which are both zero for the empty company.
        QCOMPARE(window->ui().statusText->text(), u"0  Vendor Accounts       0  Journal Entries"_s);

        // The timer is queued before fileNew, so it fires once fileNew runs an event loop, such as
        // the user-name dialog's. It enters the name and presses OK. When no dialog is open it
        // does nothing.
        QTimer::singleShot(0, &form(), [this] {
            if (frmUser* dialog = form().userDialog()) {
                dialog->ui().txtUser->setText(u"Ann"_s);
                dialog->ui().cmdOk->click();
            }
        });
        form().fileNew();
        QCOMPARE(m_state->run.CompanyLoaded, -1);
        QCOMPARE(explorer(), window);
        // The tree still shows the three old stock items. The old Copy Paper node matches nothing,
        // so the status is blank.
        QCOMPARE(node(tree, { u"Inventory Items"_s })->childCount(), 3);
        click(window, node(tree, { u"Inventory Items"_s, u"Copy Paper"_s }));
        QCOMPARE(window->ui().statusText->text(), QString());
    }

    void openingAFileClosesTheExplorerAndPayrollOnlyHidesIt()
    {
        // Two files are saved: one plain and one with PayrollOnly set. The flag is then cleared
        // again, so the company in memory is plain.
        const QString plain = saveCompany(u"plain.qz4"_s);
        m_state->company.Setup.PayrollOnly = 1;
        const QString payroll = saveCompany(u"payroll.qz4"_s);
        QVERIFY(!plain.isEmpty() && !payroll.isEmpty());
        m_state->company.Setup.PayrollOnly = 0;

        QVERIFY(openExplorer());
        // The fake file service answers the next open dialog with this path.
        m_services->files.answers.enqueue(payroll);
        form().fileOpen();
        QCOMPARE(m_state->run.DataFilePath, payroll);
        // Opening any file closes the explorer. A payroll-only file also hides both Explore
        // commands.
        QVERIFY(!explorer());
        for (QLatin1String name : { controls::MainForm::itmExplore, controls::MainForm::toolbarExplore }) {
            const corvana::testing::CaseTrace traced { QString(name) };
            QVERIFY2(!form().action(name)->isVisible(), name.data());
        }

        m_services->files.answers.enqueue(plain);
        form().fileOpen();
        QCOMPARE(m_state->run.DataFilePath, plain);
        for (QLatin1String name : { controls::MainForm::itmExplore, controls::MainForm::toolbarExplore }) {
            const corvana::testing::CaseTrace traced { QString(name) };
            QVERIFY2(form().action(name)->isVisible(), name.data());
        }
        // Opening the plain file shows the commands again. Opening that same file once more still
        // closes the explorer.
        QVERIFY(openExplorer());
        m_services->files.answers.enqueue(plain);
        form().fileOpen();
        QVERIFY(!explorer());
    }
};

// QTEST_MAIN builds the application and runs the slots in turn. The moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestExplorerWindow)
#include "test_explorer_window.moc"
