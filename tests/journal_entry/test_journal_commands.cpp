// The Journal Entries window's commands and editing rules driven with real
// keys and clicks in the main window: the proof and total figures, Delete and
// Insert, insert-mode chaining, the changed-entry question with both answers,
// account completion, exclusive amounts, the special-column guard, the party
// list, the date keys, the later lines of a new entry, the find box, the
// Transaction Summary, the question on closing and the document pick.
//
// With CORVANA_SHOTS set to a folder, the test also saves pictures there.
#include "JournalWindowTesting.h"
#include "data/Dates.h"
#include "journal/frmPOlist.h"
#include "journal/frmTrSum.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

class TestJournalCommands : public JournalWindowFixture
{
    Q_OBJECT

private:
    // The opening balance (rows 1 and 2 of the general journal) and a sale.
    void makeBooks(CompanyKind kind = CompanyKind::Service)
    {
        makeCompany(company(), run(), kind);
        store(JournalOpeningBalance, u"06/01/08"_s, u"OB"_s, { dr(u"1100"_s, 5000), cr(u"3100"_s, 5000) });
        store(JournalSales, u"06/04/08"_s, u"S1"_s, { dr(u"1200"_s, 300, u"Carla Diaz"_s), cr(u"4100"_s, 300) });
        run().DataChanged = 0;
    }

private slots:
    void init() { openMainForm(); }
    void cleanup() { closeMainForm(); }

    void proofAndTotalFollowEveryEdit()
    {
        makeBooks(CompanyKind::Merchandising);
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        QLabel* proof = w->ui().lblProof;
        keyCell(w, 3, row, u"6200"_s);
        key(Qt::Key_Tab);
        type(u"125"_s);
        key(Qt::Key_Tab);
        QCOMPARE(proof->text(), u"      125.00"_s);
        keyCell(w, 5, row + 1, u"200"_s);
        key(Qt::Key_Tab);
        QCOMPARE(proof->text(), u"      -75.00"_s);
        keyCell(w, 5, row + 1, u"125"_s);
        key(Qt::Key_Tab);
        QCOMPARE(proof->text(), u".00"_s);
        // 0 keyed into an amount cell leaves it empty.
        keyCell(w, 4, row + 2, u"0"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(4, row + 2), QString());
        shoot(m_form.get(), u"proof"_s);

        // The sales journal's total column, from its special column, and empty again at 0
        // (the general journal's entry, not posted, left at the question).
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        showPage(w, SalesIndex);
        const JournalLayout L = w->layout();
        const int first = run().FindGridRows + 1;
        keyCell(w, L.specialColumn(1), first, u"200"_s);
        key(Qt::Key_Down);
        type(u"50"_s);
        key(Qt::Key_Down);
        QCOMPARE(g->cellText(L.totalColumn(), first), u"250.00"_s);
        keyCell(w, L.specialColumn(1), first, u"0"_s);
        key(Qt::Key_Down);
        keyCell(w, L.specialColumn(1), first + 1, u"0"_s);
        key(Qt::Key_Down);
        QCOMPARE(g->cellText(L.totalColumn(), first), QString());
    }

    void deleteRefusesAsksAndRemovesTheEntry()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        const frmTrans::Page& page = w->ui().pages[GeneralIndex];
        const int newRow = run().FindGridRows + 1;
        // On a new-entry row: refused, and the buttons go off.
        clickCell(w, 3, newRow);
        QVERIFY(!page.cmdDelete->isEnabled());
        page.cmdDelete->setEnabled(true);
        page.cmdInsert->setEnabled(true);
        page.cmdDelete->click();
        QCOMPARE(
            m_services->messages.texts(), QStringList { u"You must first select the journal entry to be deleted."_s });
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::None);
        QVERIFY(!page.cmdDelete->isEnabled() && !page.cmdInsert->isEnabled());

        // On a posted row the buttons are on; No changes nothing.
        m_services->messages.shown.clear();
        clickCell(w, 3, 2);
        QVERIFY(page.cmdDelete->isEnabled() && page.cmdInsert->isEnabled());
        const int lines = company().JournalLineCount();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(page.cmdDelete, Qt::LeftButton);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Delete journal entry?"_s });
        QCOMPARE(m_services->messages.shown.first().buttons, MsgButtons::YesNo);
        QCOMPARE(company().JournalLineCount(), lines);
        QCOMPARE(run().DataChanged, 0);

        // Yes removes the opening balance with its postings.
        clickCell(w, 3, 2);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        page.cmdDelete->click();
        QCOMPARE(company().JournalLineCount(), lines - 2);
        QCOMPARE(units(balance(u"1100"_s)), 0);
        QCOMPARE(units(balance(u"3100"_s)), 0);
        QCOMPARE(run().DataChanged, -1);
        QCOMPARE(run().FindGridRows, 0);
        QCOMPARE(grid(w)->activeColumn(), 2);
        QCOMPARE(grid(w)->activeRow(), 1);
        QCOMPARE(w->ui().lblProof->text(), u".00"_s);
    }

    void insertChainsLinesAndRepostsTheEntry()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const frmTrans::Page& page = w->ui().pages[GeneralIndex];
        // Insert on the second row of the two-row opening balance.
        clickCell(w, 3, 2);
        QTest::mouseClick(page.cmdInsert, Qt::LeftButton);
        QCOMPARE(w->vars().InsertMode, -1);
        QCOMPARE(run().FindGridRows, 3);
        QCOMPARE(g->maxRows(), 3 + 10);
        QVERIFY(g->isCellLocked(1, 3) && g->isCellLocked(2, 3));
        QCOMPARE(w->vars().RowEntryNumbers[3], w->vars().RowEntryNumbers[2]);
        QCOMPARE(g->backColor(4, 3), g->backColor(4, 2));
        // The new entry's rows moved down by one.
        QCOMPARE(w->vars().RowEntryNumbers[4], w->vars().NewEntryNumber);
        QCOMPARE(g->backColor(1, 4), QColor(255, 255, 128));

        // Keying the inserted line and moving down inserts the next one, no question.
        clickCell(w, 3, 3);
        type(u"6200"_s);
        key(Qt::Key_Tab);
        type(u"100"_s);
        key(Qt::Key_Down);
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'\n')));
        QCOMPARE(run().FindGridRows, 4);
        QCOMPARE(g->activeColumn(), 3);
        QCOMPARE(g->activeRow(), 4);
        type(u"1100"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(u"100"_s);
        key(Qt::Key_Down);
        QCOMPARE(run().FindGridRows, 5);
        // A blank line after a keyed one still inserts; a blank after a blank asks.
        key(Qt::Key_Down);
        QCOMPARE(run().FindGridRows, 6);
        QVERIFY(m_services->messages.shown.isEmpty());
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        key(Qt::Key_Down);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Journal entry has been modified.  Post changes?"_s });
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Question);
        QTRY_COMPARE(w->vars().EditedEntryNumber, 0);
        QCOMPARE(w->vars().InsertMode, 0);
        QCOMPARE(g->activeColumn(), 2);
        QCOMPARE(g->activeRow(), w->vars().PostedRowCount + 1);

        // The same balances as the edited entry posted once.
        const std::unique_ptr<AppState> state = makeAppState();
        AppState& once = *state;
        makeCompany(once.company, once.run, CompanyKind::Service);
        storeEntry(once.company, once.run, JournalOpeningBalance, u"06/01/08"_s, u"OB"_s,
            { debitLine(u"1100"_s, 5000), creditLine(u"3100"_s, 5000), debitLine(u"6200"_s, 100),
                creditLine(u"1100"_s, 100) });
        storeEntry(once.company, once.run, JournalSales, u"06/04/08"_s, u"S1"_s,
            { debitLine(u"1200"_s, 300, u"Carla Diaz"_s), creditLine(u"4100"_s, 300) });
        for (const Account& a : once.company.Accounts)
            QCOMPARE(units(balance(a.Number.trimmed())), units(a.Balance));
        QCOMPARE(units(company().Customers[1].Balance), units(once.company.Customers[1].Balance));
        QCOMPARE(GetNextEntryNumber(company()), 3);
    }

    void insertRefusesPastTheJournalsRows()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        clickCell(w, 3, 2);
        // A grid as long as the journal can be: no row is added.
        grid(w)->setMaxRows(JournalGridRows);
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdInsert, Qt::LeftButton);
        QCOMPARE(m_services->messages.texts(), QStringList { u"The journal file is full."_s });
        QCOMPARE(grid(w)->maxRows(), JournalGridRows);
        QCOMPARE(run().FindGridRows, 2);
        QCOMPARE(w->vars().InsertMode, 0);
    }

    void changedEntryQuestionNoShowsTheStoredEntry()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        clickCell(w, 4, 1);
        type(u"6000"_s);
        key(Qt::Key_Tab);
        QCOMPARE(w->vars().EditedEntryNumber, 1);
        QCOMPARE(w->ui().lblProof->text(), u"     1000.00"_s);
        // Moving within the entry asks nothing; a click on the new entry's row asks.
        key(Qt::Key_Down);
        QVERIFY(m_services->messages.shown.isEmpty());
        m_services->messages.answers.enqueue(MsgAnswer::No);
        clickCell(w, 4, run().FindGridRows + 1);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Journal entry has been modified.  Post changes?"_s });
        QTRY_COMPARE(w->vars().EditedEntryNumber, 0);
        QCOMPARE(g->cellText(4, 1), u"5000.00"_s);
        QCOMPARE(units(balance(u"1100"_s)), 5000);
        QCOMPARE(g->activeColumn(), 2);
        QCOMPARE(g->activeRow(), run().FindGridRows + 1);
        QCOMPARE(w->ui().lblProof->text(), u".00"_s);
        QCOMPARE(run().DataChanged, 0);
    }

    void dateKeysStepAndAChangedDateAsksToPost()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        // A posted date stepped: leaving the entry asks, Yes re-posts it under the new date.
        clickCell(w, 1, 1);
        QVERIFY(w->ui().cmdCalendar->isVisible());
        // The calendar button covers no cell and no heading: it stands in the
        // corner above the row numbers, against the date column.
        const QRect button(g->cellArea()->mapFrom(w, w->ui().cmdCalendar->pos()), w->ui().cmdCalendar->size());
        QVERIFY(button.bottom() < 0);
        QCOMPARE(button.right() + 1, g->cellRect(1, 1).left());
        QVERIFY(w->ui().cmdCalendar->geometry().left() >= g->mapTo(w, QPoint(0, 0)).x());
        key(Qt::Key_Plus);
        QCOMPARE(g->cellText(1, 1), u"06/02/08"_s);
        QCOMPARE(w->vars().EditedEntryNumber, 1);
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        clickCell(w, 3, row);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Journal entry has been modified.  Post changes?"_s });
        QTRY_COMPARE(w->vars().EditedEntryNumber, 0);
        for (const JournalLine& line : company().JournalLines) {
            if (line.EntryNumber == 1)
                QCOMPARE(line.Date.str(), u"20080602"_s);
        }
        QCOMPARE(units(balance(u"1100"_s)), 5000);
        QCOMPARE(run().DataChanged, -1);

        // On the new entry's date: + and = forward, - back; the key is not typed.
        clickCell(w, 1, row);
        const QString start = g->cellText(1, row);
        key(Qt::Key_Plus);
        key(Qt::Key_Equal);
        key(Qt::Key_Minus);
        key(Qt::Key_Tab);
        QVERIFY(!w->ui().cmdCalendar->isVisible());
        QString expected = start;
        IncrementDate(expected, u"/"_s);
        QCOMPARE(g->cellText(1, row), expected);
    }

    void accountCellCompletesAndAmountsStayExclusive()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        keyCell(w, 3, row, u"rent ex"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(3, row), u"6200    Rent Expense             "_s);
        QCOMPARE(run().PickedAccount, FindAccount(company(), u"6200"_s));
        type(u"75"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(3, row), u"6200 Rent Expense             "_s);
        // A credit keyed on a line with a debit: the debit goes when the credit cell is left.
        type(u"20"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(4, row), QString());
        QCOMPARE(g->cellText(5, row), u"20.00"_s);
        QCOMPARE(w->ui().lblProof->text(), u"      -20.00"_s);
        // An unknown text stays as keyed.
        keyCell(w, 3, row + 1, u"Nothing like it"_s);
        key(Qt::Key_Tab);
        QCOMPARE(g->cellText(3, row + 1), u"Nothing like it"_s);
        QVERIFY(!w->ui().pages[GeneralIndex].lblTitle->isVisible());
    }

    void partyCellOffersTheLinesParties()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        const int party = run().FindGridCols;
        keyCell(w, 3, row, u"2100"_s);
        key(Qt::Key_Tab);
        QVERIFY(!g->isCellLocked(party, row));
        QCOMPARE(w->vars().PartyRow, row);
        clickCell(w, party, row);
        QCOMPARE(g->cellType(party, row), CellType::List);
        const CellFormat list = g->cellFormat(party, row);
        QCOMPARE(list.items.size(), 3);
        QCOMPARE(list.items[0], u"  "_s);
        QCOMPARE(list.items[1], u"Ace Supply"_s.leftJustified(35));
        QCOMPARE(g->backColor(party, row), QColor(255, 255, 255));
        shoot(m_form.get(), u"party-list"_s);
        // Leaving it makes it a plain cell again.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(g->cellType(party, row), CellType::Text);
        // Another account: the party cell is emptied and locked.
        keyCell(w, 3, row + 1, u"1100"_s);
        key(Qt::Key_Tab);
        QVERIFY(g->isCellLocked(party, row + 1));
    }

    void specialColumnAccountIsRefusedInTheAccountColumn()
    {
        makeBooks(CompanyKind::Merchandising);
        frmTrans* w = openJournal();
        QVERIFY(w);
        showPage(w, CashPaymentsIndex);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        keyCell(w, 3, row, company().Setup.SpecialJournals[CashPaymentsIndex].OffsetAccount.trimmed());
        key(Qt::Key_Tab);
        QCOMPARE(m_services->messages.texts(), QStringList { u"The journal has a special column for this account."_s });
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QCOMPARE(g->cellText(3, row), QString());
        QCOMPARE(g->activeColumn(), 3);
        QCOMPARE(g->activeRow(), row);
        QVERIFY(w->ui().pages[CashPaymentsIndex].cmdChart->isEnabled());
    }

    void laterLinesOfANewEntryStartAtTheAccount()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        clickCell(w, 2, row);
        key(Qt::Key_Down);
        QCOMPARE(g->activeColumn(), 3);
        QCOMPARE(g->activeRow(), row + 1);
        QVERIFY(g->isCellLocked(1, row + 1) && g->isCellLocked(2, row + 1));
        QVERIFY(w->ui().pages[GeneralIndex].cmdChart->isEnabled());
        QCOMPARE(g->backColor(1, row + 1), QColor(255, 255, 128));
    }

    void hintsOpensThePageAndTheGridTakesTheUserBack()
    {
        makeBooks();
        company().InstructionPageHasHints = -1;
        company().InstructionPage = u"prob6.htm"_s;
        run().TempFolder = u"/tmp/corvana-hints/"_s;
        frmTrans* w = openJournal();
        QVERIFY(w);
        // Opening the window activated it: the hints button is up.
        QPushButton* hints = w->ui().pages[GeneralIndex].cmdHints;
        QVERIFY(hints->isVisible());
        QTest::mouseClick(hints, Qt::LeftButton);
        QCOMPARE(m_services->launcher.opened, QStringList { u"/tmp/corvana-hints/prob6.htm"_s });
        company().InstructionPage = u"../prob6.htm"_s;
        run().ProgramFolder = u"/opt/corvana"_s;
        hints->click();
        QCOMPARE(m_services->launcher.opened.last(), u"/opt/corvana/qzhome.htm"_s);

        // The user coming back to the grid on the account cell of the general
        // journal goes on to the debit; on the reference, to the date.
        SpreadGrid* g = grid(w);
        const int row = run().FindGridRows + 1;
        clickCell(w, 3, row);
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdHelp, Qt::LeftButton);
        QCOMPARE(m_services->help.contexts.last(), 510);
        g->setFocus();
        QApplication::processEvents();
        QCOMPARE(g->activeColumn(), 4);
        clickCell(w, 2, row);
        hints->setFocus();
        g->setFocus();
        QApplication::processEvents();
        QCOMPARE(g->activeColumn(), 1);
    }

    void findBoxSearchesAndFindNextContinues()
    {
        makeBooks();
        store(JournalGeneral, u"06/10/08"_s, u"G7"_s, { dr(u"6200"_s, 40), cr(u"1100"_s, 40) });
        store(JournalGeneral, u"06/11/08"_s, u"G8"_s, { dr(u"6200"_s, 45), cr(u"1100"_s, 45) });
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        QAction* find = m_form->action(controls::MainForm::itmFind);
        QAction* findNext = m_form->action(controls::MainForm::itmFindNext);
        QVERIFY(find->isEnabled());
        find->trigger();
        QVERIFY(w->ui().frFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->ui().txtFind);
        QCOMPARE(w->defaultButton(), w->ui().cmdOk);
        shoot(m_form.get(), u"find"_s);
        // Blank: refused, Find Next off.
        QTest::keyClick(w->ui().txtFind, Qt::Key_Return);
        QCOMPARE(m_services->messages.texts(), QStringList { u"A blank search argument is not allowed."_s });
        QVERIFY(!findNext->isEnabled());
        QVERIFY(w->ui().frFind->isVisible());
        // From the top: the first amount of 40 is on row 3.
        clickCell(w, 2, 1);
        find->trigger();
        QTest::keyClicks(w->ui().txtFind, u"40"_s);
        QTest::keyClick(w->ui().txtFind, Qt::Key_Return);
        QVERIFY(!w->ui().frFind->isVisible());
        QCOMPARE(run().SearchText, u"40"_s);
        QCOMPARE(g->activeRow(), 3);
        QVERIFY(findNext->isEnabled());
        QCOMPARE(w->defaultButton(), w->ui().pages[GeneralIndex].cmdPost);
        findNext->trigger();
        QCOMPARE(g->activeRow(), 4);
        // Cancel hides the box and ends insert mode.
        find->trigger();
        QCOMPARE(w->ui().txtFind->selectedText(), u"40"_s);
        w->vars().InsertMode = -1;
        QTest::keyClick(w->ui().txtFind, Qt::Key_Escape);
        QVERIFY(!w->ui().frFind->isVisible());
        QCOMPARE(w->vars().InsertMode, 0);
        QCOMPARE(w->cancelButton(), w->ui().pages[GeneralIndex].cmdClose);
    }

    // Find and Find Next take the cursor to what they find as the student's
    // own move would, from the journal or from a window beside it: what is
    // being typed ends first (a text the cell refuses stops them), and
    // leaving a changed entry asks about that entry, the cursor still in it.
    // After the answer the cursor is on the match, and nothing more is asked
    // there: Down stays in the found entry, Delete asks only its own question.
    void findMovesAsTheStudentsOwnMove_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("post");
        const struct {
            const char* from;
            const char* typed;
            const char* command;
            bool post;
        } cases[] = {
            { "journal", "new entry", "find", false },
            { "journal", "new entry", "find next", true },
            { "journal", "changed posted entry", "find", true },
            { "journal", "changed posted entry", "find next", false },
            { "journal", "amount being typed", "find", false },
            { "journal", "refused date", "find next", false },
            { "account maintenance", "new entry", "find", false },
            { "account maintenance", "amount being typed", "find next", true },
            { "account maintenance", "refused date", "find", false },
            { "account maintenance", "refused date", "find next", false },
            { "other activities", "changed posted entry", "find", false },
            { "other activities", "new entry", "find next", true },
        };
        for (const auto& c : cases)
            QTest::addRow("%s, %s, %s, %s", c.from, c.typed, c.command, c.post ? "Yes" : "No") << QString::fromLatin1(
                c.from) << QString::fromLatin1(c.typed) << QString::fromLatin1(c.command) << c.post;
    }

    void findMovesAsTheStudentsOwnMove()
    {
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        QFETCH(bool, post);
        makeBooks();
        // The general journal: the opening balance on rows 1-2, J1 on 3-4, DM7 on 5-6, J3 on 7-8.
        store(JournalGeneral, u"06/05/08"_s, u"J1"_s, { dr(u"6200"_s, 40), cr(u"1100"_s, 40) });
        store(JournalGeneral, u"06/07/08"_s, u"DM7"_s, { dr(u"6100"_s, 70), cr(u"1100"_s, 70) });
        store(JournalGeneral, u"06/09/08"_s, u"J3"_s, { dr(u"6200"_s, 90), cr(u"1100"_s, 90) });
        run().DataChanged = 0;
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int newRow = run().FindGridRows + 1;
        QCOMPARE(newRow, 9);
        const int lines = company().JournalLineCount();
        const auto findText = [&](const QString& text) {
            key(Qt::Key_F, Qt::ControlModifier);
            if (!w->ui().frFind->isVisible())
                return;
            QCOMPARE(QApplication::focusWidget(), w->ui().txtFind);
            type(text);
            key(Qt::Key_Return);
        };
        if (command == u"find next"_s) {
            findText(u"DM7"_s);
            QCOMPARE(g->activeRow(), 5);
        }

        // The work, and the entry it changes.
        int entry = w->vars().NewEntryNumber;
        if (typed == u"new entry"_s) {
            keyCell(w, 3, newRow, u"6200"_s);
            key(Qt::Key_Tab);
            type(u"50"_s);
            keyCell(w, 3, newRow + 1, u"1100"_s);
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            type(u"50"_s);
            key(Qt::Key_Tab);
        } else if (typed == u"amount being typed"_s) {
            keyCell(w, 3, newRow, u"1100"_s);
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            type(u"50"_s);
            keyCell(w, 3, newRow + 1, u"6200"_s);
            key(Qt::Key_Tab);
            type(u"50"_s); // still being typed
        } else if (typed == u"changed posted entry"_s) {
            entry = w->vars().RowEntryNumbers[3];
            keyCell(w, 4, 3, u"45"_s);
            key(Qt::Key_Tab);
            keyCell(w, 5, 4, u"45"_s);
            key(Qt::Key_Tab, Qt::ShiftModifier);
        } else {
            keyCell(w, 1, newRow, u"02/30/24"_s);
        }
        const GridCell left { g->activeColumn(), g->activeRow() };

        QString elsewhere;
        if (from == u"account maintenance"_s)
            elsewhere = windows::frmAcctMaint;
        else if (from == u"other activities"_s)
            elsewhere = windows::frmOTrans;
        if (!elsewhere.isEmpty()) {
            m_form->openByCommand(elsewhere);
            QApplication::processEvents();
            QCOMPARE(m_form->registry().frameOf(elsewhere), m_form->findChild<QMdiArea*>()->activeSubWindow());
        }

        // The entry the question is about, and the entry of the row the cursor is on then.
        QList<QPair<int, int>> asked;
        QCOMPARE(m_services->messages.texts(), QStringList());
        m_services->messages.whenShown = [&](const fakes::ShownMessage&) {
            asked.append({ w->vars().EditedEntryNumber, w->vars().RowEntryNumbers.value(g->activeRow()) });
        };
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(post ? MsgAnswer::Yes : MsgAnswer::No);
        m_services->beep.count = 0;
        if (command == u"find"_s)
            findText(u"DM7"_s);
        else
            key(Qt::Key_G, Qt::ControlModifier);
        // The journal has come forward, whatever happens next.
        QCOMPARE(m_form->findChild<QMdiArea*>()->activeSubWindow(), m_form->registry().frameOf(windows::frmTrans));

        if (typed == u"refused date"_s) {
            // Refused once, and the command went no further: no box, no move.
            QCOMPARE(m_services->messages.texts(),
                QStringList { u"The date must be valid and must be in the format mm/dd/yy"_s });
            QCOMPARE(m_services->beep.count, 0);
            QVERIFY(!w->ui().frFind->isVisible());
            QCOMPARE(GridCell(g->activeColumn(), g->activeRow()), left);
            QVERIFY(g->isEditing());
            auto* editor = qobject_cast<QLineEdit*>(g->editorWidget());
            QVERIFY(editor);
            QCOMPARE(editor->text(), u"02/30/24"_s);
            QCOMPARE(editor->selectedText(), u"02/30/24"_s);
            QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
            m_services->messages.whenShown = nullptr;
            return;
        }

        // Asked once, about the entry being left, with the cursor still in it.
        QCOMPARE(m_services->messages.texts(), QStringList { u"Journal entry has been modified.  Post changes?"_s });
        QCOMPARE(asked, (QList<QPair<int, int>> { { entry, entry } }));
        // Then the cursor on the match, and the answer carried out.
        QCOMPARE(g->activeRow(), 5);
        QCOMPARE(g->activeColumn(), 2);
        QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(g->cellText(2, 5), u"DM7"_s);
        if (typed == u"changed posted entry"_s) {
            QCOMPARE(company().JournalLineCount(), lines);
            QCOMPARE(units(balance(u"6200"_s)), post ? 135 : 130);
            QCOMPARE(g->cellText(4, 3).trimmed(), post ? u"45.00"_s : u"40.00"_s);
        } else {
            QCOMPARE(company().JournalLineCount(), post ? lines + 2 : lines);
            QCOMPARE(units(balance(u"6200"_s)), post ? 180 : 130);
        }
        QCOMPARE(w->vars().EditedEntryNumber, 0);

        // Nothing is left to ask about where the cursor now stands.
        m_services->messages.shown.clear();
        key(Qt::Key_Down);
        QCOMPARE(g->activeRow(), 6);
        QCOMPARE(m_services->messages.texts(), QStringList());
        m_services->messages.answers.clear();
        m_services->messages.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdDelete, Qt::LeftButton);
        QCOMPARE(m_services->messages.texts(), QStringList { u"Delete journal entry?"_s });
        QCOMPARE(company().JournalLineCount(), post ? lines + (typed == u"changed posted entry"_s ? 0 : 2) : lines);
        m_services->messages.whenShown = nullptr;
    }

    void transactionSummaryFollowsEachPost()
    {
        makeBooks();
        company().TransactionSummary = true;
        frmTrans* w = openJournal();
        QVERIFY(w);
        const int row = run().FindGridRows + 1;
        keyCell(w, 3, row, u"1200"_s);
        key(Qt::Key_Tab);
        type(u"80"_s);
        keyCell(w, run().FindGridCols, row, u"Carla Diaz"_s);
        keyCell(w, 3, row + 1, u"4100"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(u"80"_s);
        QStringList journal;
        QStringList ledger;
        QString caption;
        whenModal([&](QWidget* modal) {
            auto* summary = qobject_cast<frmTrSum*>(modal);
            QVERIFY(summary);
            caption = summary->windowTitle();
            for (SpreadGrid* g : { summary->ui().grdJourSum, summary->ui().grdLedSum }) {
                QStringList& out = g == summary->ui().grdJourSum ? journal : ledger;
                for (int r = 0; r <= g->maxRows(); ++r)
                    out.append(g->cellText(1, r).trimmed() + u'|' + g->cellText(2, r) + u'|' + g->cellText(3, r));
            }
            QCOMPARE(summary->ui().grdLedSum->backColor(1, 1), QColor(255, 255, 128));
            QVERIFY(summary->ui().grdJourSum->isCellLocked(2, 1));
            shoot(summary, u"summary"_s);
            QTest::keyClick(summary, Qt::Key_Escape);
        });
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdPost, Qt::LeftButton);
        QCOMPARE(caption, u"Transaction Summary"_s);
        QCOMPARE(journal,
            (QStringList { u"Account Title|Debit|Credit"_s, u"Accounts Receivable|80.00|"_s, u"Fees Revenue||80.00"_s,
                u"|--------------|--------------"_s, u"Totals|80.00|80.00"_s }));
        QCOMPARE(ledger.size(), 16);
        QCOMPARE(ledger.mid(1, 4),
            (QStringList { u"1200-Accounts Receivable||"_s, u"Previous Balance|300.00|"_s, u"Journal Entry|80.00|"_s,
                u"New Balance|380.00|"_s }));
        QCOMPARE(ledger.mid(11, 4),
            (QStringList { u"Carla Diaz||"_s, u"Previous Balance|300.00|"_s, u"Journal Entry|80.00|"_s,
                u"New Balance|380.00|"_s }));
        // Unloaded once closed.
        QVERIFY(!m_form->registry().isLoaded(windows::frmTrSum));
        QCOMPARE(units(balance(u"1200"_s)), 380);
    }

    void closingWithAChangedEntryAsksToPost()
    {
        makeBooks();
        frmTrans* w = openJournal();
        QVERIFY(w);
        clickCell(w, 4, 1);
        type(u"5500"_s);
        key(Qt::Key_Down);
        key(Qt::Key_Tab);
        type(u"5500"_s);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(m_services->messages.shown.isEmpty());
        // File > Close: the entry is posted first, so the file's question follows it.
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_services->messages.answers.enqueue(MsgAnswer::Cancel);
        m_form->action(controls::MainForm::itmClose)->trigger();
        QApplication::processEvents();
        const QStringList asked = m_services->messages.texts();
        QVERIFY2(asked.size() >= 2, qPrintable(asked.join(u'\n')));
        QCOMPARE(asked[0], u"Journal entry has been modified.  Post changes?"_s);
        QCOMPARE(asked[1], u"Save current file first?"_s);
        QCOMPARE(units(balance(u"1100"_s)), 5500);
        QCOMPARE(run().DataChanged, -1);
        QVERIFY(m_form->registry().spec(windows::frmTrans)->asksOnClose);
    }

    void documentPickReturnsTheChosenIndex()
    {
        makeBooks(CompanyKind::Merchandising);
        auto add = [](DocumentTable& table, const QString& number, const QString& party, bool sale) {
            Document* d = table.append();
            d->Number = number;
            (sale ? d->Customer : d->Vendor) = party;
        };
        add(company().SalesInvoices, u"21"_s, u"Dunn Hardware"_s, true);
        add(company().SalesInvoices, u"17"_s, u"Carla Diaz"_s, true);
        add(company().PurchaseOrders, u"PO1"_s, u"Ace Supply"_s, false);
        QStringList items;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Sales Invoice List"_s);
            QListWidget* list = dialog->ui().lstPO;
            for (int i = 0; i < list->count(); ++i)
                items.append(list->item(i)->text());
            shoot(dialog, u"document-pick"_s);
            list->setCurrentRow(0);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
        QCOMPARE(PickDocument(*m_form, DocSalesInvoice), 1);
        QCOMPARE(items, (QStringList { u"17     Carla Diaz"_s, u"21     Dunn Hardware"_s }));
        QCOMPARE(run().ReportCode, int(DocSalesInvoice));

        // Next: purchase orders. The first line is drawn chosen and Enter takes it.
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Select Purchase Order"_s);
            QCOMPARE(dialog->ui().lstPO->count(), 1);
            QCOMPARE(dialog->ui().lstPO->currentRow(), 0);
            QCOMPARE(QApplication::focusWidget(), dialog->ui().lstPO);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(PickDocument(*m_form, DocPurchaseOrder), 0);
        // OK without a choice answers -1, and so does Close.
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPOlist*>(modal);
            QVERIFY(dialog);
            dialog->ui().lstPO->clearSelection();
            QTest::mouseClick(dialog->ui().cmdPOlstHelp, Qt::LeftButton);
            QTest::mouseClick(dialog->ui().cmdPOlstOK, Qt::LeftButton);
        });
        QCOMPARE(PickDocument(*m_form, DocPurchaseOrder), -1);
        QCOMPARE(m_services->help.contexts, QList<int> { 1250 });
        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(PickDocument(*m_form, DocPurchaseInvoice), -1);
        QVERIFY(!m_form->registry().isLoaded(windows::frmPOlist));
    }
};

QTEST_MAIN(TestJournalCommands)
#include "test_journal_commands.moc"
