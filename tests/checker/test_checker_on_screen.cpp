// The check list and the summary on a school's screen (1280 x 1024, run at
// 100 and at 150 percent): a row longer than the list reads whole by keys
// and by the pointer, and the summary of a class with long names opens at
// its left edge with the names in view, goes back there by Home and
// Ctrl+Home, and shows its last column whole when the keys reach it.
#include "CheckerTestData.h"
#include "checker/CheckerShell.h"
#include "checker/WizardFlow.h"
#include "checker/frmMDI.h"
#include "checker/frmPrint.h"
#include "checker/frmSelect.h"
#include "platform/ReportGrid.h"
#include "tests/support/FakeServices.h"

#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvana;
using namespace corvana::dorvel;
using namespace Qt::StringLiterals;

class CheckerOnScreenTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    QString program() const { return m_dir.path() + u"/prog"_s; }
    QString classFolder() const { return m_dir.path() + u"/class"_s; }

    void student(const QString& relative, const QString& name)
    {
        CompanyData c = testing::sampleKey();
        c.UserName = name;
        const QString path = classFolder() + u'/' + relative;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(testing::writeBytes(path, testing::dataFileBytes(c, 12)));
    }

    // A checker frame over the screen, its check list filled from the class folder.
    static void toCheckList(frmMDI& frame, CheckerRunState& run, const QString& program, const QString& folder)
    {
        frame.Form_Load(program);
        run.key = LoadAnswerKey(u"p5-1.ky4"_s, program, QDate(2008, 3, 15));
        frame.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        auto* flow = new WizardFlow(frame);
        run.found = searchStudentFiles(folder, u"."_s, true).files;
        QCOMPARE(run.found.size(), size_t(5));
        flow->groupSearched();
        QVERIFY(flow->selectWindow());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(program()));
        QVERIFY(testing::writeBytes(program() + u"/p5-1.ky4"_s, testing::dataFileBytes(testing::sampleKey(), 0)));
        student(u"ann.qz4"_s, u"Ann Lee"_s);
        student(u"Maximiliana Josephina Featherstonehaugh-Worthington.qz4"_s,
            u"Maximiliana Josephina Featherstonehaugh-Worthington"_s);
        // A row longer than any screen's list.
        student(u"late hand-ins after the deadline/Group B of the second section of the morning class on Tuesdays/"
                u"extra credit attempts sent by mail/Alexandra Montgomery-Whitfield chapter 5 final version.qz4"_s,
            u"Alexandra Montgomery-Whitfield"_s);
        student(u"b/ch5.qz4"_s, u"Sam Student"_s);
        student(u"zed.qz4"_s, u"Zed Short"_s);
        setCheckerExit([] {});
    }

    void cleanupTestCase() { setCheckerExit(nullptr); }

    // Each row of the list is as wide as its text: a longer row than the list
    // scrolls sideways, by Right and Left from the keyboard or by the scroll
    // bar, and the pointer over a row shows its whole text.
    void longRowsOfTheCheckListReadWhole()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        toCheckList(frame, run, program(), classFolder());
        QTableWidget* list = wizardFlowOf(frame)->selectWindow()->ui().grdSelect;
        QScrollBar* sideways = list->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        for (int row = 0; row < list->rowCount(); ++row) {
            const QTableWidgetItem* item = list->item(row, 0);
            QCOMPARE(item->toolTip(), item->text());
            QVERIFY(list->fontMetrics().horizontalAdvance(item->text()) < list->columnWidth(0));
        }
        const QList<QTableWidgetItem*> deep = list->findItems(u"extra credit"_s, Qt::MatchContains);
        QCOMPARE(deep.size(), 1);
        list->setFocus();
        list->setCurrentItem(deep.first());
        QCOMPARE(sideways->value(), 0);
        for (int i = 0; i < 200 && sideways->value() < sideways->maximum(); ++i)
            QTest::keyClick(list, Qt::Key_Right);
        QCOMPARE(sideways->value(), sideways->maximum());
        // The row's end is in view, and the rows still go up and down by the arrows.
        QVERIFY(list->visualItemRect(deep.first()).right() <= list->viewport()->width());
        QCOMPARE(list->currentItem(), deep.first());
        for (int i = 0; i < 200 && sideways->value() > 0; ++i)
            QTest::keyClick(list, Qt::Key_Left);
        QCOMPARE(sideways->value(), 0);
        const int row = list->currentRow();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), row - 1);
    }

    // The summary, reached by the report-type dialog's keys, opens at its
    // left edge with the focus in its grid; the keys reach the last column
    // whole, and Home and Ctrl+Home go back to the first.
    void summaryOpensAtItsLeftEdge()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        toCheckList(frame, run, program(), classFolder());
        WizardFlow* flow = wizardFlowOf(frame);
        flow->selectWindow()->ui().cmdSelect->click();
        flow->selectNext();
        frmRepType* repType = flow->reportTypeDialog();
        QVERIFY(repType);
        QApplication::setActiveWindow(repType);
        QVERIFY(QTest::qWaitForWindowActive(repType));
        QTest::keyClick(repType->ui().optDisplay0, Qt::Key_Down);
        QVERIFY(repType->ui().optDisplay1->isChecked());
        QTest::keyClick(repType->ui().optDisplay1, Qt::Key_Return);
        QTRY_VERIFY(frame.reportWindow());
        frmPrint* report = frame.reportWindow();
        QCOMPARE(report->report().caption, u"Summary Report"_s);
        ReportGrid* grid = report->ui().vsFlex;
        QTableView* body = grid->view();
        QCoreApplication::processEvents();
        QCOMPARE(frame.focusWidget(), body);
        QCOMPARE(body->horizontalScrollBar()->value(), 0);
        QCOMPARE(body->columnViewportPosition(0), 0);
        const auto wholeInView = [body](int column) {
            const QRect cell = body->visualRect(body->model()->index(body->currentIndex().row(), column));
            return cell.left() >= 0 && cell.right() < body->viewport()->width();
        };
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(body, Qt::Key_Right);
        QCOMPARE(grid->currentColumn(), 5);
        QVERIFY(wholeInView(5));
        QTest::keyClick(body, Qt::Key_Home);
        QCOMPARE(grid->currentColumn(), 0);
        QCOMPARE(body->horizontalScrollBar()->value(), 0);
        QTest::keyClick(body, Qt::Key_End);
        QCOMPARE(grid->currentColumn(), 5);
        QVERIFY(wholeInView(5));
        QTest::keyClick(body, Qt::Key_Down);
        QTest::keyClick(body, Qt::Key_Home, Qt::ControlModifier);
        // Ctrl+Home: the report's top left, its title.
        QCOMPARE(grid->currentColumn(), 0);
        QCOMPARE(grid->currentRow(), 0);
        QCOMPARE(body->horizontalScrollBar()->value(), 0);
        QCOMPARE(body->verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(CheckerOnScreenTest)
#include "test_checker_on_screen.moc"
