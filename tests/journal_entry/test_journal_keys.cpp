// Keys and the cursor in the Journal Entries window as a student meets them:
// Delete and Insert follow the active cell however it is reached (a locked
// cell of a posted line included), Tab passes over the cells the program
// fills, the account column shows a 25-character title whole, a date cell
// says why it refuses a year, Enter presses the button that has the keys,
// and the next entry's row is in sight after the Transaction Summary. Run at 100% and at 150%.
#include "JournalWindowTesting.h"
#include "journal/JournalEditing.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

class TestJournalKeys : public JournalWindowFixture
{
    Q_OBJECT

    static bool rowCommandsOn(frmTrans* w)
    {
        const frmTrans::Page& page = w->ui().pages[w->vars().CurrentJournal];
        return page.cmdDelete->isEnabled() && page.cmdInsert->isEnabled();
    }
    static bool rowCommandsOff(frmTrans* w)
    {
        const frmTrans::Page& page = w->ui().pages[w->vars().CurrentJournal];
        return !page.cmdDelete->isEnabled() && !page.cmdInsert->isEnabled();
    }
    static QString cellOf(SpreadGrid* g) { return u"%1,%2"_s.arg(g->activeColumn()).arg(g->activeRow()); }

    // Keys a two-line entry on the new-entry rows of the general journal.
    void keyEntry(frmTrans* w, const QString& reference)
    {
        const int row = run().FindGridRows + 1;
        keyCell(w, 2, row, reference);
        keyCell(w, 3, row, u"6200"_s);
        key(Qt::Key_Tab);
        type(u"15"_s);
        keyCell(w, 3, row + 1, u"1100"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(u"15"_s);
    }

private slots:
    void init()
    {
        openMainForm();
        m_form->resize(1100, 800);
        QApplication::processEvents();
    }
    void cleanup() { closeMainForm(); }

    // Every way of reaching a line: Delete and Insert are on while the
    // active cell is on a posted line, locked cells included, and off on the
    // new entry's rows and while Post has the focus.
    void deleteAndInsertFollowTheActiveCell()
    {
        makeTwelveEntries();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const frmTrans::Page& page = w->ui().pages[GeneralIndex];
        const int first = run().FindGridRows + 1;
        QCOMPARE(g->activeRow(), first);
        QVERIFY(rowCommandsOff(w));

        // A click on a locked date cell of a posted line.
        clickCell(w, 1, 2);
        QCOMPARE(cellOf(g), u"1,2"_s);
        QVERIFY(g->isCellLocked(1, 2));
        QVERIFY(!g->isEditing());
        QVERIFY(rowCommandsOn(w));
        QCOMPARE(w->vars().CurrentRow, 2);
        clickCell(w, 3, first);
        QVERIFY(rowCommandsOff(w));

        // Up from the new entry's reference cell onto the locked reference
        // of the last posted line; Alt+D then asks to delete that entry.
        clickCell(w, 2, first);
        key(Qt::Key_Up);
        QCOMPARE(cellOf(g), u"2,%1"_s.arg(first - 1));
        QVERIFY(g->isCellLocked(2, first - 1));
        QVERIFY(rowCommandsOn(w));
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        key(Qt::Key_D, Qt::AltModifier);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Delete journal entry?"_s });

        // Page Up from the new entry's rows.
        clickCell(w, 4, first);
        QVERIFY(rowCommandsOff(w));
        key(Qt::Key_PageUp);
        QVERIFY2(g->activeRow() < first, qPrintable(cellOf(g)));
        QCOMPARE(w->vars().EditedEntryNumber, 0);
        QVERIFY(rowCommandsOn(w));

        // Post taking the focus puts both off; the grid taking it back, on.
        g->setFocus();
        QApplication::processEvents();
        page.cmdPost->setFocus();
        QApplication::processEvents();
        QVERIFY(rowCommandsOff(w));
        g->setFocus();
        QApplication::processEvents();
        QVERIFY(rowCommandsOn(w));
        QCOMPARE(w->vars().EditedEntryNumber, 0);

        // Insert on a posted line: the line inserted is posted too.
        m_services->messages.shown.clear();
        clickCell(w, 4, 3);
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'|')));
        QCOMPARE(cellOf(g), u"4,3"_s);
        QVERIFY(rowCommandsOn(w));
        QTest::mouseClick(page.cmdInsert, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(run().FindGridRows, first);
        QVERIFY(rowCommandsOn(w));
        key(Qt::Key_Down);
        QCOMPARE(g->activeRow(), 4);
        QVERIFY(g->isCellLocked(1, 4));
        QVERIFY(rowCommandsOn(w));
        clickCell(w, 3, run().FindGridRows + 1);
        QApplication::processEvents();
        QVERIFY(rowCommandsOff(w));

        // After a delete the cursor is on the new entry's reference; Up
        // reaches the posted line above and both come on again.
        clickCell(w, 4, 5);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        key(Qt::Key_D, Qt::AltModifier);
        QApplication::processEvents();
        const int next = run().FindGridRows + 1;
        QCOMPARE(next, first - 2);
        QCOMPARE(cellOf(g), u"2,%1"_s.arg(next));
        QVERIFY(rowCommandsOff(w));
        key(Qt::Key_Up);
        QCOMPARE(cellOf(g), u"2,%1"_s.arg(next - 1));
        QVERIFY(rowCommandsOn(w));

        // After a post the cursor is on the new entry's first cell: off.
        clickCell(w, 1, next);
        keyEntry(w, u"J30"_s);
        m_services->messages.shown.clear();
        QTest::mouseClick(page.cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'\n')));
        QCOMPARE(cellOf(g), u"1,%1"_s.arg(next + 2));
        QVERIFY(rowCommandsOff(w));
        key(Qt::Key_Up);
        QVERIFY(rowCommandsOn(w));
    }

    // A cash journal: Tab from the last special column passes over the
    // locked total column to the vendor, Shift+Tab comes back past it, and
    // the vendor's first letter lands in the vendor's cell.
    void tabPassesTheLockedTotalOfACashJournal()
    {
        makeCompany(company(), run(), CompanyKind::Merchandising);
        company().JournalTab = CashPaymentsIndex;
        frmTrans* w = openJournal();
        QVERIFY(w);
        QCOMPARE(w->vars().CurrentJournal, CashPaymentsIndex);
        SpreadGrid* g = grid(w);
        const int party = run().FindGridCols;
        const int total = party - 1;
        const int row = run().FindGridRows + 1;
        QVERIFY(g->isCellLocked(total, row));
        QVERIFY(!g->isColumnHidden(party));

        keyCell(w, total - 1, row, u"25"_s);
        key(Qt::Key_Tab);
        QCOMPARE(cellOf(g), u"%1,%2"_s.arg(party).arg(row));
        type(u"A"_s);
        QVERIFY(g->isEditing());
        auto* box = qobject_cast<QComboBox*>(g->editorWidget());
        QVERIFY(box);
        QVERIFY2(box->currentText().startsWith(u'A'), qPrintable(box->currentText()));
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(cellOf(g), u"%1,%2"_s.arg(total - 1).arg(row));
        QVERIFY(g->isEditing());
        // An arrow still reaches the locked cell.
        key(Qt::Key_Right);
        QCOMPARE(cellOf(g), u"%1,%2"_s.arg(total).arg(row));
        QVERIFY(!g->isEditing());
    }

    // A title of 25 characters with its number, on a credit line (four
    // blanks between), stands whole in the account column of the journal at
    // its normal size, and every column shows without sideways scrolling.
    void aTwentyFiveCharacterTitleShowsWhole()
    {
        m_form->setGeometry(m_form->screen()->availableGeometry());
        QApplication::processEvents();
        makeCompany(company(), run(), CompanyKind::Service);
        const QString title = u"Accounts Receivable-Trade"_s;
        QCOMPARE(title.size(), 25);
        addAccount(company(), u"1130"_s, title);
        store(JournalGeneral, u"06/02/08"_s, u"J1"_s, { dr(u"1100"_s, 50), cr(u"1130"_s, 50) });
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QCOMPARE(g->cellText(3, 2), u"1130    "_s + title);
        const QFontMetricsF fm(g->font());
        // The style draws the text inside a margin of three pixels a side.
        const double needed = fm.horizontalAdvance(g->cellText(3, 2)) + 6;
        QVERIFY2(
            g->cellRect(3, 2).width() >= needed, qPrintable(u"%1 < %2"_s.arg(g->cellRect(3, 2).width()).arg(needed)));
        // The other columns keep their counts of characters.
        QCOMPARE(qRound(g->columnWidth(1)), 8);
        QCOMPARE(qRound(g->columnWidth(3)), 25);
        // The window opened at its size shows every column of the general
        // journal on a screen 1366 wide.
        QMdiSubWindow* frame = m_form->registry().frameOf(windows::frmTrans);
        QVERIFY(frame);
        if (m_form->screen()->availableGeometry().width() >= 1366)
            QVERIFY2(frame->width() <= frame->mdiArea()->viewport()->width(),
                qPrintable(u"%1 > %2"_s.arg(frame->width()).arg(frame->mdiArea()->viewport()->width())));
        shoot(w, u"title-column"_s);
    }

    // A year the program does not keep: the date cell says so once, keeps
    // the cursor and the typed text, shown from its first character.
    void aRefusedYearSaysWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("1919") << u"06/05/1919"_s;
        QTest::newRow("2119") << u"06/05/2119"_s;
    }
    void aRefusedYearSaysWhy()
    {
        QFETCH(QString, typed);
        makeTwelveEntries();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        keyCell(w, 1, row, typed);
        m_services->messages.shown.clear();
        key(Qt::Key_Tab);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Dates must fall in the years 1980 to 2049."_s });
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QCOMPARE(cellOf(g), u"1,%1"_s.arg(row));
        QVERIFY(g->isEditing());
        auto* line = qobject_cast<QLineEdit*>(g->editorWidget());
        QVERIFY(line);
        QCOMPARE(line->text(), typed);
        QCOMPARE(line->cursorPosition(), 0);
        QTRY_VERIFY(line->hasFocus());
        // Enter too; a year kept is taken.
        key(Qt::Key_Return);
        QCOMPARE(m_services->messages.texts().size(), 2);
        QCOMPARE(line->text(), typed);
        type(u"06/05/08"_s);
        key(Qt::Key_Tab);
        QCOMPARE(m_services->messages.texts().size(), 2);
        QCOMPARE(g->cellText(1, row), u"06/05/08"_s);
        QCOMPARE(g->activeColumn(), 2);
    }

    // Enter on a button that has the keys presses that button, not Post:
    // Close over a keyed entry asks, and No posts nothing; Help opens help.
    void enterPressesTheButtonThatHasTheKeys()
    {
        makeTwelveEntries();
        frmTrans* w = openJournal();
        QVERIFY(w);
        keyEntry(w, u"J20"_s);
        const frmTrans::Page& page = w->ui().pages[GeneralIndex];
        const int lines = company().JournalLineCount();
        m_services->messages.shown.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        page.cmdClose->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page.cmdClose->hasFocus());
        QTest::keyClick(page.cmdClose, Qt::Key_Return);
        QCOMPARE(m_services->messages.texts(), QStringList { journaltext::CloseUnposted });
        QCOMPARE(company().JournalLineCount(), lines);
        QVERIFY(w->isVisible());

        // On Post itself, Enter posts.
        page.cmdPost->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page.cmdPost->hasFocus());
        QTest::keyClick(page.cmdPost, Qt::Key_Return);
        QCOMPARE(company().JournalLineCount(), lines + 2);
    }

    // With the Transaction Summary on: once it closes, the cursor is on the
    // first cell of the next entry, in edit mode, in sight, and the grid has the keys.
    void theNextEntryIsInSightAfterTheSummary()
    {
        makeTwelveEntries();
        company().TransactionSummary = true;
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        keyEntry(w, u"J20"_s);
        bool shown = false;
        whenModal([&](QWidget* modal) {
            shown = modal->windowTitle() == u"Transaction Summary"_s;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(shown);
        const int next = run().FindGridRows + 1;
        QCOMPARE(cellOf(g), u"1,%1"_s.arg(next));
        QVERIFY(g->isEditing());
        // The main window active again, as the window manager leaves it.
        activateMainForm();
        QTRY_VERIFY2(g->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + u' '
                        + QString::fromLatin1(QApplication::focusWidget()->metaObject()->className())
                                                   : u"none"_s));
        const QRect cell = g->cellRect(1, next);
        QVERIFY(g->cellArea()->rect().contains(cell));
        // The entry just posted stands above it.
        QVERIFY(g->cellArea()->rect().contains(g->cellRect(1, next - 2)));
        QCOMPARE(g->cellText(2, next - 2), u"J20"_s);
    }
};

QTEST_MAIN(TestJournalKeys)
#include "test_journal_keys.moc"
