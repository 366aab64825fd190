// Keying a journal entry the student can trust: a menu opened and left by
// Escape gives the date cell back as it was, the row being keyed stays in
// sight after every post, delete and Tab, and maximising or restoring the
// window, or a click on its title bar, leaves the student in the cell they
// were keying.
#include "JournalWindowTesting.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

class TestJournalTrust : public JournalWindowFixture
{
    Q_OBJECT

    QMdiSubWindow* frame() const { return m_form->registry().frameOf(windows::frmTrans); }

    // The journal of a service company with no entries, nothing changed yet.
    frmTrans* openEmptyServiceJournal()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        run().DataChanged = 0;
        return openJournal();
    }

    QLineEdit* editor(frmTrans* w) { return qobject_cast<QLineEdit*>(grid(w)->editorWidget()); }

    // The active cell lies wholly inside the grid's viewport.
    static bool activeCellInSight(SpreadGrid* g)
    {
        const QRect cell = g->cellRect(g->activeColumn(), g->activeRow());
        return cell.isValid() && g->cellArea()->rect().contains(cell);
    }
    static QString where(SpreadGrid* g)
    {
        return u"cell %1,%2 at %3,%4 %5x%6 in %7x%8"_s.arg(g->activeColumn())
            .arg(g->activeRow())
            .arg(g->cellRect(g->activeColumn(), g->activeRow()).x())
            .arg(g->cellRect(g->activeColumn(), g->activeRow()).y())
            .arg(g->cellRect(g->activeColumn(), g->activeRow()).width())
            .arg(g->cellRect(g->activeColumn(), g->activeRow()).height())
            .arg(g->cellArea()->width())
            .arg(g->cellArea()->height());
    }

private slots:
    void init()
    {
        openMainForm();
        m_form->resize(1100, 800);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    void escapeOutOfAMenuGivesTheDateCellBackAsItWas_data()
    {
        QTest::addColumn<int>("escapes");
        QTest::newRow("once") << 1;
        QTest::newRow("twice") << 2;
    }

    void escapeOutOfAMenuGivesTheDateCellBackAsItWas()
    {
        QFETCH(int, escapes);
        makeTwelveEntries();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        activateMainForm();
        g->setActiveCell(1, row);
        g->setFocus();
        g->setEditMode(true);
        QApplication::processEvents();
        QLineEdit* cell = editor(w);
        QVERIFY(cell);
        const QString proposed = g->cellText(1, row);
        QCOMPARE(proposed, u"06/12/08"_s);
        cell->selectAll();

        // Alt+R opens the main window's Reports menu (the journal has no R of its own).
        key(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QVERIFY(!cell->hasFocus());
        // The open menu has the keys; then whatever has the focus.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), cell);
        if (escapes == 2) {
            key(Qt::Key_Escape);
            QCOMPARE(QApplication::focusWidget(), cell);
        }
        QVERIFY(g->isEditing());
        QCOMPARE(cell->text(), proposed);
        QCOMPARE(cell->selectedText(), proposed);

        // What is typed next replaces the date.
        type(u"06/15/08"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(1, row), u"06/15/08"_s);
        QCOMPARE(g->activeColumn(), 2);

        // Part of the text selected, or none: as it was, too.
        g->setActiveCell(1, row);
        cell = editor(w);
        QVERIFY(cell);
        cell->setSelection(3, 2);
        key(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), cell);
        QCOMPARE(cell->selectedText(), u"15"_s);
        cell->deselect();
        cell->setCursorPosition(5);
        key(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!cell->hasSelectedText());
        QCOMPARE(cell->cursorPosition(), 5);
    }

    void theRowBeingKeyedStaysInSight_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal size") << false;
        QTest::newRow("maximised") << true;
    }

    void theRowBeingKeyedStaysInSight()
    {
        QFETCH(bool, maximised);
        makeTwelveEntries();
        frmTrans* w = openJournal();
        QVERIFY(w);
        if (maximised)
            frame()->showMaximized();
        QApplication::processEvents();
        SpreadGrid* g = grid(w);
        // Ten rows shown whole at the least, the heading and the scroll bar besides.
        QVERIFY2(g->visibleRowCount() >= 10, qPrintable(QString::number(g->visibleRowCount())));
        const int first = run().FindGridRows + 1;
        QCOMPARE(g->activeRow(), first);
        QVERIFY2(activeCellInSight(g), qPrintable(where(g)));

        // Key and post an entry by keys: after the post the next entry's row is in sight.
        keyCell(w, 1, first, u"06/20/08"_s);
        key(Qt::Key_Tab);
        QVERIFY2(activeCellInSight(g), qPrintable(where(g)));
        type(u"J20"_s);
        key(Qt::Key_Tab);
        type(u"6200"_s);
        key(Qt::Key_Tab);
        QVERIFY2(activeCellInSight(g), qPrintable(where(g)));
        type(u"40"_s);
        key(Qt::Key_Tab);
        QVERIFY2(activeCellInSight(g), qPrintable(where(g)));
        // Past the party cell, locked on this line, to the next line's account.
        key(Qt::Key_Tab);
        QCOMPARE(g->activeColumn(), 3);
        type(u"1100"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(u"40"_s);
        key(Qt::Key_Tab);
        QVERIFY2(activeCellInSight(g), qPrintable(where(g)));
        m_services->messages.shown.clear();
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'\n')));
        QCOMPARE(g->activeRow(), run().FindGridRows + 1);
        QTRY_VERIFY2(activeCellInSight(g), qPrintable(where(g)));

        // Tab through the new entry's rows: each cell in sight, the date column whole when it is entered.
        for (int k = 0; k < 24; ++k) {
            key(Qt::Key_Tab);
            QVERIFY2(activeCellInSight(g), qPrintable(u"Tab %1: "_s.arg(k) + where(g)));
            if (g->activeColumn() <= 3)
                QVERIFY2(g->cellRect(1, g->activeRow()).x() >= 0, qPrintable(where(g)));
        }

        // After a delete the next entry's row is in sight again.
        clickCell(w, 3, 3);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdDelete, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(g->activeRow(), run().FindGridRows + 1);
        QTRY_VERIFY2(activeCellInSight(g), qPrintable(where(g)));
    }

    void maximisingOrRestoringKeepsTheCellBeingKeyed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("frame buttons") << u"buttons"_s;
        QTest::newRow("journal command") << u"command"_s;
    }

    // The student keys the first line and Tabs on to the second line's
    // account, where "110" is typed so far.
    void keyToTheSecondAccount(frmTrans* w)
    {
        SpreadGrid* g = grid(w);
        keyCell(w, 1, 1, u"06/20/08"_s);
        key(Qt::Key_Tab);
        type(u"J1"_s);
        key(Qt::Key_Tab);
        type(u"6200"_s);
        key(Qt::Key_Tab);
        type(u"40"_s);
        while (!(g->activeColumn() == 3 && g->activeRow() == 2) && g->activeRow() <= 2)
            key(Qt::Key_Tab);
        QCOMPARE(g->activeColumn(), 3);
        QCOMPARE(g->activeRow(), 2);
        type(u"110"_s);
        QVERIFY(editor(w));
        QCOMPARE(QApplication::focusWidget(), editor(w));
    }

    void maximisingOrRestoringKeepsTheCellBeingKeyed()
    {
        QFETCH(QString, how);
        frmTrans* w = openEmptyServiceJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QMdiSubWindow* f = frame();
        QVERIFY(f);
        QPushButton* post = w->ui().pages[GeneralIndex].cmdPost;

        keyToTheSecondAccount(w);
        if (QTest::currentTestFailed())
            return;
        QLineEdit* cell = editor(w);
        cell->setCursorPosition(2);

        const auto stillThere = [&](const char* step) {
            QApplication::processEvents();
            QVERIFY2(g->activeColumn() == 3 && g->activeRow() == 2, qPrintable(u"%1: "_s.arg(step) + where(g)));
            QVERIFY2(QApplication::focusWidget() == cell,
                qPrintable(u"%1: the focus is on %2"_s.arg(step).arg(
                    QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing")));
            QVERIFY(g->isEditing());
            QCOMPARE(cell->text(), u"110"_s);
            QVERIFY(!cell->hasSelectedText());
            QCOMPARE(cell->cursorPosition(), 2);
            QVERIFY(!post->hasFocus());
        };

        f->showMaximized();
        QTRY_VERIFY(f->isMaximized());
        stillThere("maximised");
        if (how == u"command"_s)
            m_form->registry().show(windows::frmTrans);
        else
            f->showNormal();
        QTRY_VERIFY(!f->isMaximized());
        stillThere("restored");

        // Typing goes on in the same cell, where the caret was.
        type(u"0"_s);
        QCOMPARE(cell->text(), u"1100"_s);
        key(Qt::Key_Tab);
        QVERIFY2(g->cellText(3, 2).startsWith(u"1100 "_s), qPrintable(g->cellText(3, 2)));

        // The whole text selected stays selected: what is typed next replaces it.
        g->setActiveCell(3, 2);
        cell = editor(w);
        QVERIFY(cell);
        cell->selectAll();
        f->showMaximized();
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), cell);
        QVERIFY(cell->hasSelectedText() && cell->selectedText() == cell->text());
        f->showNormal();
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), cell);
        QVERIFY(cell->hasSelectedText() && cell->selectedText() == cell->text());
    }

    // A click on the frame's title bar gives the frame itself the keys, and
    // the frame hands them straight back to the control it last had; a
    // double click is two of those, then the frame maximised or restored.
    // The student is then in the cell they were keying, with its text, caret
    // and selection, not moved on by the journal's coming-back rule.
    void theKeysComingBackFromTheFrameLeaveTheCellAsItWas_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::newRow("one click, caret") << u"one"_s << 2 << 0;
        QTest::newRow("one click, part selected") << u"one"_s << 1 << 1;
        QTest::newRow("double click, caret") << u"double"_s << 2 << 0;
        QTest::newRow("double click, part selected") << u"double"_s << 1 << 2;
        QTest::newRow("double click, whole text") << u"double"_s << 0 << 3;
        QTest::newRow("double click on the maximised frame") << u"double on maximised"_s << 1 << 0;
    }

    void theKeysComingBackFromTheFrameLeaveTheCellAsItWas()
    {
        QFETCH(QString, clicks);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        frmTrans* w = openEmptyServiceJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QMdiSubWindow* f = frame();
        QVERIFY(f);
        const bool maximised = clicks == u"double on maximised"_s;
        if (maximised) {
            f->showMaximized();
            QTRY_VERIFY(f->isMaximized());
        }
        keyToTheSecondAccount(w);
        if (QTest::currentTestFailed())
            return;
        QLineEdit* cell = editor(w);
        if (selectionLength > 0)
            cell->setSelection(selectionStart, selectionLength);
        else
            cell->setCursorPosition(selectionStart);
        const QString selected = cell->selectedText();

        const auto clickTitle = [&] {
            f->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
        };
        clickTitle();
        if (clicks != u"one"_s) {
            clickTitle();
            if (maximised)
                f->showNormal();
            else
                f->showMaximized();
        }
        QTest::qWait(150);
        QCOMPARE(f->isMaximized(), clicks == u"double"_s);

        QVERIFY2(g->activeColumn() == 3 && g->activeRow() == 2, qPrintable(where(g)));
        QCOMPARE(editor(w), cell);
        QCOMPARE(QApplication::focusWidget(), cell);
        QCOMPARE(cell->text(), u"110"_s);
        QCOMPARE(cell->selectedText(), selected);
        if (selectionLength == 0)
            QCOMPARE(cell->cursorPosition(), selectionStart);

        // Typing goes on where it was.
        type(u"0"_s);
        QCOMPARE(cell->text(), u"110"_s.replace(selectionStart, selectionLength, u"0"_s));
    }

    // Ctrl+Tab takes the keys out of the grid: the cell that was being keyed
    // then looks as any other, with no frame of the cell being keyed.
    void theCellLeftByCtrlTabShowsAsNotBeingKeyed()
    {
        makeCompany(company(), run(), CompanyKind::Service);
        run().DataChanged = 0;
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        keyCell(w, 1, 1, u"06/20/08"_s);
        const auto framePixels = [&] {
            const QRect cell = g->cellRect(g->activeColumn(), g->activeRow());
            const QImage shown = g->cellArea()->grab().toImage();
            const QRgb frame = g->cellArea()->palette().color(QPalette::Highlight).rgb();
            const qreal ratio = shown.devicePixelRatio();
            int count = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    count += shown.pixel(QPoint(x, y) * ratio) == frame ? 1 : 0;
            return count;
        };
        QVERIFY(g->isEditing());
        QVERIFY2(framePixels() > 0, "the cell being keyed shows its frame");
        key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), w->ui().pages[GeneralIndex].cmdPost);
        QVERIFY(!g->isEditing());
        QCOMPARE(framePixels(), 0);
        // Back in the grid, the frame shows again.
        g->setFocus(Qt::BacktabFocusReason);
        QApplication::processEvents();
        QVERIFY(g->isEditing());
        QVERIFY(framePixels() > 0);
    }
};

QTEST_MAIN(TestJournalTrust)
#include "test_journal_trust.moc"
