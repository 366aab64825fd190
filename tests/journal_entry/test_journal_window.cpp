// The Journal Entries window in the main window, for a service, a
// merchandising and a voucher-system company: each journal's grid as the
// set-up lays it out, entries keyed with real keys and posted, refusals, the
// account pick, the check form with its printing and focus return, and the
// refresh after the Posting Summary.
//
// With CORVANA_SHOTS set to a folder, the test also saves pictures of every
// page and of the check form there.
#include "JournalWindowTesting.h"
#include "PdfText.h"
#include "core/Names.h"
#include "data/Lookups.h"
#include "graphs/frmCheck.h"
#include "journal/CoaList.h"
#include "journal/frmTrans.h"
#include "platform/AccessKeyLabel.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/WindowPrinting.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace corvana;
using namespace corvana::testing;
using namespace Qt::StringLiterals;

// Registers CompanyKind with Qt's metatype system, so that QTest::addColumn<CompanyKind> and
// QFETCH can carry it as a column in the data-driven cases below.
Q_DECLARE_METATYPE(corvana::testing::CompanyKind)

class TestJournalWindow : public JournalWindowFixture
{
    Q_OBJECT

private:
    // The company with an entry posted in every journal.
    void makeBooks(CompanyKind kind)
    {
        // Each test starts from a company of the given kind. Every journal then gets one stored
        // entry, so that every page of the window opens with posted rows above the new entry's
        // rows.
        makeCompany(company(), run(), kind);
        // The purchase debit goes to 6100 for a service company and to 5100 otherwise. The last
        // test relies on this: it expects 6100 to hold 150 from this entry before its own 50 is
        // added.
        const QString purchases = kind == CompanyKind::Service ? u"6100"_s : u"5100"_s;
        const QString sales = u"4100"_s;
        // The opening balance is a two-line entry. The layout checks below expect it to fill rows
        // 1 and 2 of the general page, which is why that page counts two posted rows and every
        // other page counts one.
        store(JournalOpeningBalance, u"06/01/08"_s, u"OB"_s, { dr(u"1100"_s, 5000), cr(u"3100"_s, 5000) });
        store(JournalPurchases, u"06/02/08"_s, u"P1"_s, { dr(purchases, 150), cr(u"2100"_s, 150, u"Ace Supply"_s) });
        store(JournalCashPayments, u"06/03/08"_s, u"C101"_s, { dr(u"6200"_s, 500), cr(u"1100"_s, 500) });
        store(JournalSales, u"06/04/08"_s, u"S1"_s, { dr(u"1200"_s, 300, u"Carla Diaz"_s), cr(sales, 300) });
        store(JournalCashReceipts, u"06/05/08"_s, u"R1"_s, { dr(u"1100"_s, 200), cr(u"1200"_s, 200, u"Carla Diaz"_s) });
        // Cleared so that a later check that a post sets DataChanged to -1 sees only the test's
        // own post, not the entries stored here.
        run().DataChanged = 0;
    }

private slots:
    // The main window keeps its default size here, so no check in this class depends on a chosen
    // width.
    void init() { openMainForm(); }
    void cleanup() { closeMainForm(); }

    // One row per company kind; every page of the journal is checked inside each row.
    void journalsAreLaidOutFromTheSetUp_data()
    {
        QTest::addColumn<CompanyKind>("kind");
        QTest::newRow("service") << CompanyKind::Service;
        QTest::newRow("merchandising") << CompanyKind::Merchandising;
        QTest::newRow("voucher") << CompanyKind::Voucher;
    }
    // Compares each page's grid against journalLayout computed from the same set-up. The grid must
    // follow the set-up, not a fixed table.
    void journalsAreLaidOutFromTheSetUp()
    {
        QFETCH(CompanyKind, kind);
        makeBooks(kind);
        frmTrans* w = openJournal();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), u"Journal Entries"_s);
        // The purchases tab is captioned as a voucher tab only for a voucher-system company. The
        // ampersand marks the access key, so the letter differs between the two captions.
        QCOMPARE(w->ui().tabTrans->tabCaption(PurchasesIndex),
            kind == CompanyKind::Voucher ? u"&Voucher"_s : u"P&urchases"_s);
        QCOMPARE(w->ui().tabTrans->activeTab(), 0);
        // Opening the journal enables Find. The last test checks that closing the window disables
        // it again.
        QVERIFY(m_form->action(controls::MainForm::itmFind)->isEnabled());
        for (int page = 0; page < JournalPageCount; ++page) {
            // showPage switches the tab strip. The window lays out that page's grid again, so each
            // check below reads the grid of the page just shown.
            showPage(w, page);
            const JournalLayout expected = journalLayout(company(), page);
            SpreadGrid* g = grid(w);
            // Columns are numbered from 1 and row 0 holds the headings. Column 1 is the date,
            // column 2 the reference, and the last column is the party column.
            QCOMPARE(run().FindGridCols, expected.columnCount);
            QCOMPARE(g->maxColumns(), expected.columnCount);
            for (int col = 1; col <= expected.columnCount; ++col) {
                QCOMPARE(g->cellText(col, 0), expected.headingText(col));
                // Widths are compared within half a unit because both sides are floating values
                // derived from character counts.
                QVERIFY(qAbs(g->columnWidth(col) - expected.columns[col].width) < 0.5);
            }
            // The party column exists on every page but is hidden where the layout says no party
            // is shown.
            QCOMPARE(g->isColumnHidden(expected.columnCount), !expected.partyShown);
            QCOMPARE(g->cellType(1, 1), CellType::Date);
            QCOMPARE(g->cellType(2, 1), CellType::Text);
            QCOMPARE(g->cellType(expected.lastAmountColumn(), 1), CellType::Decimal);
            // One posted entry in every journal, then the next entry's rows.
            const int posted = page == GeneralIndex ? 2 : 1;
            QCOMPARE(run().FindGridRows, posted);
            // CheckReturnRow tracks the count of posted rows. The check form test uses it to
            // predict where the cursor returns.
            QCOMPARE(run().CheckReturnRow, posted);
            // Ten empty rows follow the posted ones for keying. For example, the general page has
            // 2 posted rows and 12 in all.
            QCOMPARE(g->maxRows(), posted + 10);
            QCOMPARE(g->backColor(1, 1), QColor(128, 255, 255));
            QCOMPARE(g->backColor(expected.shownColumns(), posted + 1), QColor(255, 255, 128));
            // Beyond the first new row no back colour is set, so backColor returns an invalid
            // QColor.
            QVERIFY(!g->backColor(1, posted + 2).isValid());
            if (page != GeneralIndex) {
                // On a special journal the total column of the new entry's row is locked, because
                // the program fills it. Posted totals are drawn in their own fore colour.
                QVERIFY(g->isCellLocked(expected.totalColumn(), posted + 1));
                QCOMPARE(g->foreColor(expected.totalColumn(), 1), QColor(95, 95, 95));
            }
            if (page == GeneralIndex) {
                // The opening balance's credit line is a continuation row.
                QVERIFY(g->isCellLocked(1, 2) && g->isCellLocked(2, 2));
                // The account cell shows the number, four blanks, then the title padded to 25
                // characters. Here "Capital" is 7 characters followed by 18 blanks.
                QCOMPARE(g->cellText(3, 2), u"3100    Capital                  "_s);
            }
            // The cursor waits on the next entry's date.
            QCOMPARE(g->activeColumn(), 1);
            QCOMPARE(g->activeRow(), posted + 1);
            // The grid opens in edit mode on the new entry's date, so the student can type at
            // once.
            QVERIFY(g->isEditing());
            // JournalTab follows the page shown. Reopening the window returns to the last page,
            // which other tests rely on by setting JournalTab before opening.
            QCOMPARE(company().JournalTab, page);
            // Picture names carry the data tag and the page index, one picture per company kind
            // and page.
            shoot(m_form.get(), u"journal-%1-%2"_s.arg(QTest::currentDataTag()).arg(page));
        }
        // Page help topics.
        // Every page's Help acts on the journal shown; F1 on the page has its own topic.
        w->ui().pages[CashReceiptsIndex].cmdHelp->click();
        // The page's Help button and the tab strip's F1 context carry different topic numbers. The
        // first is read from the fake help service's record of requests.
        QCOMPARE(m_services->help.contexts.last(), 550);
        QCOMPARE(w->ui().tabTrans->helpContextId(), 540);
    }

    // Tab states come from the set-up. GeneralJournalOnly hides the special pages, while a journal
    // marked unavailable stays visible but disabled.
    void pageStatesFollowTheSetUp()
    {
        makeBooks(CompanyKind::Merchandising);
        company().GeneralJournalOnly = -1;
        run().JournalUnavailable[SalesIndex] = -1;
        company().JournalTab = CashReceiptsIndex;
        frmTrans* w = openJournal();
        QVERIFY(w);
        TabStrip* tabs = w->ui().tabTrans;
        QCOMPARE(tabs->tabState(PurchasesIndex), TabStrip::TabState::Hidden);
        QCOMPARE(tabs->tabState(SalesIndex), TabStrip::TabState::Disabled);
        // The saved page's journal is laid out and its tab shows again.
        QCOMPARE(tabs->tabState(CashReceiptsIndex), TabStrip::TabState::Normal);
        QCOMPARE(tabs->activeTab(), CashReceiptsIndex);
        QCOMPARE(w->vars().CurrentJournal, CashReceiptsIndex);
    }

    // Three company kinds times JournalPageCount pages, tagged like "service-0", so each journal
    // of each kind gets its own case.
    void keysAndPostsAnEntryInEachJournal_data()
    {
        QTest::addColumn<CompanyKind>("kind");
        QTest::addColumn<int>("journal");
        for (const auto& [name, kind] :
            { std::pair { "service", CompanyKind::Service }, std::pair { "merchandising", CompanyKind::Merchandising },
                std::pair { "voucher", CompanyKind::Voucher } }) {
            for (int j = 0; j < JournalPageCount; ++j)
                QTest::addRow("%s-%d", name, j) << kind << j;
        }
    }
    // Keys a two-sided entry with real key presses on one page and posts it. The stored lines, the
    // control balances and the party balances must then match what was keyed.
    void keysAndPostsAnEntryInEachJournal()
    {
        QFETCH(CompanyKind, kind);
        QFETCH(int, journal);
        makeBooks(kind);
        frmTrans* w = openJournal();
        QVERIFY(w);
        showPage(w, journal);
        // The layout locates the special and party columns, whose numbers differ by page and
        // company kind.
        const JournalLayout& L = w->layout();
        const int row = run().FindGridRows + 1;
        const int linesBefore = company().JournalLineCount();
        // Balances are captured before the post, so the checks below compare only the change the
        // post makes.
        const Money cashBefore = balance(u"1100"_s);
        const Money payableBefore = balance(u"2100"_s);
        const Money receivableBefore = balance(u"1200"_s);
        const QString date = u"06/12/08"_s;
        keyCell(w, 1, row, date);
        key(Qt::Key_Tab);
        type(u"K9"_s);
        // Amounts are whole units; the name is empty for lines without a party. Each entry of
        // expected is one stored line, in posting order.
        QList<std::tuple<QString, int64_t, int64_t, QString>> expected; // account, debit, credit, name
        switch (journal) {
        case GeneralIndex:
            keyCell(w, 3, row, u"6200"_s);
            key(Qt::Key_Tab);
            type(u"75"_s);
            keyCell(w, 3, row + 1, u"1100"_s);
            // From the account cell, the first Tab reaches the debit column and the second reaches
            // the credit column.
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            type(u"75"_s);
            expected = { { u"6200"_s, 75, 0, {} }, { u"1100"_s, 0, 75, {} } };
            break;
        case PurchasesIndex:
            keyCell(w, L.specialColumn(1), row, u"150"_s);
            keyCell(w, L.partyColumn(), row, u"Ace Supply"_s);
            // The debit goes to whatever account the set-up gives special column 1 of special
            // journal 1, so the test reads it rather than fixing a number. The credit goes to 2100
            // with the vendor's name.
            expected = { { company().Setup.SpecialJournals[1].Columns[1].AccountNumber, 150, 0, {} },
                { u"2100"_s, 0, 150, u"Ace Supply"_s } };
            break;
        case CashPaymentsIndex:
            keyCell(w, L.specialColumn(1), row, u"40"_s);
            keyCell(w, L.partyColumn(), row, u"Baker & Co."_s);
            // On cash payments only the vendor's debit is keyed. The cash credit comes from the
            // total column the program fills.
            expected = { { u"2100"_s, 40, 0, u"Baker & Co."_s }, { u"1100"_s, 0, 40, {} } };
            break;
        case SalesIndex:
            keyCell(w, L.specialColumn(1), row, u"200"_s);
            keyCell(w, L.partyColumn(), row, u"Carla Diaz"_s);
            // The customer's debit to 1200 and the sales credit come from one keyed amount.
            expected = { { u"1200"_s, 200, 0, u"Carla Diaz"_s }, { u"4100"_s, 0, 200, {} } };
            break;
        case CashReceiptsIndex:
            keyCell(w, L.specialColumn(1), row, u"100"_s);
            keyCell(w, L.partyColumn(), row, u"Dunn Hardware"_s);
            // On cash receipts the cash debit is the program-filled total. The keyed amount
            // credits 1200 for the customer.
            expected = { { u"1100"_s, 100, 0, {} }, { u"1200"_s, 0, 100, u"Dunn Hardware"_s } };
            break;
        }
        QTest::mouseClick(w->ui().pages[journal].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        // A balanced entry with known accounts posts without any message. Any text shown is
        // printed if this fails.
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'\n')));

        const CompanyData& c = company();
        QCOMPARE(c.JournalLineCount(), linesBefore + int(expected.size()));
        // The post just used the last entry number, one below the next to be given.
        const int entry = GetNextEntryNumber(c) - 1;
        QList<std::tuple<QString, int64_t, int64_t, QString>> stored;
        for (const JournalLine& line : c.JournalLines) {
            if (line.EntryNumber != entry)
                continue;
            QCOMPARE(int(line.Journal), journalCodeOfIndex(journal));
            // Dates are stored as yyyymmdd, so 06/12/08 becomes 20080612.
            QCOMPARE(line.Date.str(), u"20080612"_s);
            QCOMPARE(line.Reference.trimmed(), u"K9"_s);
            // A stored amount is positive for a debit and negative for a credit. It is split into
            // two non-negative columns, so -75 becomes debit 0, credit 75.
            stored.append({ line.AccountNumber.trimmed(), std::max<int64_t>(0, units(line.Amount)),
                std::max<int64_t>(0, -units(line.Amount)), line.Name.trimmed() });
        }
        // The comparison includes order, so lines must be stored in the order they were keyed.
        QCOMPARE(stored, expected);
        QCOMPARE(run().DataChanged, -1);
        // A balanced entry shows the proof as ".00", with no leading zero or padding.
        QCOMPARE(w->ui().lblProof->text(), u".00"_s);
        // Balances and the parties' balances moved with the lines.
        for (const auto& [account, debit, credit, name] : expected) {
            // CaseTrace labels any failure in this loop with the account being checked.
            const corvana::testing::CaseTrace traced(account);
            if (account == u"1100"_s)
                QCOMPARE(units(balance(account) - cashBefore), debit - credit);
            if (account == u"2100"_s)
                QCOMPARE(units(balance(account) - payableBefore), debit - credit);
            if (account == u"1200"_s)
                QCOMPARE(units(balance(account) - receivableBefore), debit - credit);
        }
        if (journal == CashPaymentsIndex)
            QCOMPARE(units(c.Vendors[FindVendor(c, u"Baker & Co."_s)].Balance), 40);
        if (journal == CashReceiptsIndex)
            QCOMPARE(units(c.Customers[FindCustomer(c, u"Dunn Hardware"_s)].Balance), -100);
        // The grid shows the entry among the posted ones, the cursor on the next entry's date.
        SpreadGrid* g = grid(w);
        QCOMPARE(g->activeColumn(), 1);
        QCOMPARE(g->activeRow(), run().FindGridRows + 1);
        // The posted rows now reach past the row keyed, which holds the posted entry's reference.
        QVERIFY(run().FindGridRows > row - 1);
        QCOMPARE(g->cellText(2, row), u"K9"_s);
    }

    // Post refuses an unknown account and asks about an unbalanced entry. Whatever was keyed stays
    // on screen either way.
    void refusalsAndTheOutOfBalanceQuestion()
    {
        makeBooks(CompanyKind::Service);
        frmTrans* w = openJournal();
        QVERIFY(w);
        const int row = run().FindGridRows + 1;
        keyCell(w, 3, row, u"6200"_s);
        key(Qt::Key_Tab);
        type(u"10"_s);
        keyCell(w, 3, row + 1, u"1100"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        // Debits of 10 against credits of 7 leave the entry out of balance by 3.
        type(u"7"_s);
        const int lines = company().JournalLineCount();
        // No answer is queued, the question defaults to No, and nothing is stored.
        QTest::mouseClick(w->ui().pages[0].cmdPost, Qt::LeftButton);
        QCOMPARE(m_services->messages.texts(),
            QStringList {
                u"Joural entry is out of balance.  Total debits are 10.00.  Total credits are 7.00.  Post anyway?"_s });
        QCOMPARE(m_services->messages.shown.first().buttons, MsgButtons::YesNoDefaultNo);
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Question);
        QCOMPARE(company().JournalLineCount(), lines);
        // The keyed 10 is shown formatted with two decimals and stays in its cell after the
        // refusal.
        QCOMPARE(grid(w)->cellText(4, row), u"10.00"_s); // what was keyed stays

        // An account the chart does not have.
        m_services->messages.shown.clear();
        // An account missing from the chart is refused with a warning. The cursor is sent to that
        // account cell, in edit mode.
        keyCell(w, 3, row + 1, u"9999"_s);
        QTest::mouseClick(w->ui().pages[0].cmdPost, Qt::LeftButton);
        QCOMPARE(m_services->messages.texts(),
            QStringList { u"An account number from the chart of accounts is required."_s });
        QCOMPARE(m_services->messages.shown.first().icon, MsgIcon::Warning);
        QCOMPARE(m_services->messages.shown.first().caption, u"Corvana"_s);
        QCOMPARE(grid(w)->activeColumn(), 3);
        QCOMPARE(grid(w)->activeRow(), row + 1);
        QVERIFY(grid(w)->isEditing());
        // Chart is enabled because the cursor now stands in an account column.
        QVERIFY(w->ui().pages[0].cmdChart->isEnabled());

        // Yes to the question posts the entry as keyed; the proof shows the difference.
        m_services->messages.shown.clear();
        keyCell(w, 3, row + 1, u"1100"_s);
        // Yes posts the entry as keyed, unbalanced.
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(w->ui().pages[0].cmdPost, Qt::LeftButton);
        QCOMPARE(company().JournalLineCount(), lines + 2);
        // The proof shows debits minus credits, 10.00 - 7.00 = 3.00, right-aligned in twelve
        // characters (eight blanks and "3.00").
        QCOMPARE(w->ui().lblProof->text(), u"        3.00"_s);
    }

    void chartOfAccountsPickWritesTheNumber()
    {
        makeBooks(CompanyKind::Merchandising);
        frmTrans* w = openJournal();
        QVERIFY(w);
        const int row = run().FindGridRows + 1;
        QPushButton* chart = w->ui().pages[0].cmdChart;
        // The button is enabled by hand before the cell is chosen, so the click reaches the
        // dialog.
        chart->setEnabled(true);
        grid(w)->setActiveCell(3, row);
        // The click blocks while the dialog is modal. whenModal runs this callback once the dialog
        // is up, and the callback must close the dialog itself.
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<CoaList*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Chart of Accounts List"_s);
            QListWidget* list = dialog->ui().lstCoa;
            // The merchandising chart lists 11 accounts. Each item is the number, three blanks,
            // then the padded title.
            QCOMPARE(list->count(), 11);
            QCOMPARE(list->item(2)->text(), u"1300   Merchandise Inventory    "_s);
            // The row drawn as the current one is the one chosen.
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(list->selectedItems(), QList<QListWidgetItem*> { list->item(0) });
            QTRY_COMPARE(QApplication::focusWidget(), list);
            // Row 2 is chosen. PickedAccount gets that list index, and the number is written into
            // the account cell.
            list->setCurrentRow(2);
            QTest::mouseClick(dialog->ui().cmdOkCoa, Qt::LeftButton);
        });
        QTest::mouseClick(chart, Qt::LeftButton);
        QCOMPARE(run().PickedAccount, 2);
        QCOMPARE(grid(w)->cellText(3, row), u"1300"_s);
        QCOMPARE(grid(w)->activeColumn(), 3);

        // Cancel (Escape) leaves the cell as it was; the dialog was only hidden.
        whenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<CoaList*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->ui().lstCoa->currentRow(), 0);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // Cancel is tried from the debit cell, so it must write nothing there and leave the
        // earlier account pick alone.
        grid(w)->setActiveCell(4, row);
        QTest::mouseClick(chart, Qt::LeftButton);
        // PickedAccount -1 records that nothing was chosen.
        QCOMPARE(run().PickedAccount, -1);
        QCOMPARE(grid(w)->cellText(4, row), QString());
        QCOMPARE(grid(w)->cellText(3, row), u"1300"_s);
    }

    void checkFormShowsPrintsAndReturnsTheFocus()
    {
        makeBooks(CompanyKind::Merchandising);
        // With checks set to print, posting a cash payment opens the check form as a modal window.
        company().Setup.PrintAPChecks = 1;
        // The recording printer counts print dialogs, obeys its cancel flag and writes to pdfPath
        // when one is set.
        RecordingWindowPrinting printing;
        QTemporaryDir dir;
        frmTrans* w = openJournal();
        QVERIFY(w);
        showPage(w, CashPaymentsIndex);
        const JournalLayout L = w->layout();

        // Keys the reference, amount and vendor on the new entry's row. The date cell keeps what
        // the grid proposes.
        auto payment = [&](const QString& reference, const QString& amount) {
            const int row = run().FindGridRows + 1;
            keyCell(w, 2, row, reference);
            keyCell(w, L.specialColumn(1), row, amount);
            keyCell(w, L.partyColumn(), row, u"Baker & Co."_s);
        };
        // Where the journal grid's cursor stands just after the check form has gone.
        struct Cursor {
            int column = 0;
            int row = 0;
            bool editing = false;
            bool focus = false;
        };
        // The main window gets the focus back once the form's window has
        // gone: what counts is the widget it gives the focus to then.
        auto cursorNow = [&] {
            // gridOf maps an editor widget back to its grid. The focus test therefore holds
            // whether the grid or its cell editor has the focus.
            SpreadGrid* g = grid(w);
            const Cursor now { g->activeColumn(), g->activeRow(), g->isEditing(),
                SpreadGrid::gridOf(m_form->focusWidget()) == g };
            return now;
        };

        // Close (Escape): back to the date of the row after the journal's lines.
        payment(u"C201"_s, u"1250"_s);
        QStringList seen;
        Cursor afterClose;
        int returnRow = 0;
        whenModal([&](QWidget* modal) {
            auto* check = qobject_cast<frmCheck*>(modal);
            QVERIFY(check);
            // The label text carries "&&" so that a single "&" is shown rather than marking an
            // access key. shownText gives what the student sees.
            seen << check->windowTitle() << check->ui().lblCompany->text() << check->ui().lblCompany->shownText()
                 << check->ui().lblCheckNo->text() << check->ui().lblDate->text() << check->ui().lblVendor->shownText()
                 << check->ui().lblAmount->text();
            // CheckOrigin is 1 while a cash payment's check is shown. The payroll test uses 2, and
            // closing the form resets it to 0.
            QCOMPARE(run().CheckOrigin, 1);
            // The journal was laid out again first: the new entry counts.
            returnRow = run().CheckReturnRow + 1;
            shoot(check, u"check"_s);
            QTest::mouseClick(check->ui().cmdHelp, Qt::LeftButton);
            // Help is pressed first so its topic is recorded. Escape then closes the form, and the
            // cursor is read before the post's click returns.
            QTest::keyClick(check, Qt::Key_Escape);
            afterClose = cursorNow();
        });
        QTest::mouseClick(w->ui().pages[CashPaymentsIndex].cmdPost, Qt::LeftButton);
        QCOMPARE(seen,
            (QStringList { u"Check to Vendor"_s, u"Rivera && Sons"_s, u"Rivera & Sons"_s, u"C201"_s, u"06/03/08"_s,
                u"Baker & Co."_s, u"****1250.00"_s }));
        QCOMPARE(m_services->help.contexts, QList<int> { 985 });
        QCOMPARE(run().CheckOrigin, 0);
        // The return row read inside the callback equals the row after the posted lines. The grid
        // was therefore laid out again before the form appeared.
        QCOMPARE(returnRow, run().FindGridRows + 1);
        QCOMPARE(afterClose.column, 1);
        // After Close the cursor is on the date of the next entry's row.
        QCOMPARE(afterClose.row, returnRow);
        QVERIFY(afterClose.editing && afterClose.focus);
        // The main window, active again, gives the grid the focus (the offscreen
        // platform leaves the reactivation to the test).
        m_form->activateWindow();
        // QTRY waits, because the focus comes back through window activation, not at once.
        QTRY_VERIFY(SpreadGrid::gridOf(QApplication::focusWidget()) == grid(w));
        QVERIFY(printing.printed.isEmpty());

        // Print with the dialog cancelled: nothing printed, the cursor to column 3.
        printing.cancel = true;
        payment(u"C202"_s, u"20"_s);
        Cursor afterPrint;
        whenModal([&](QWidget* modal) {
            auto* check = qobject_cast<frmCheck*>(modal);
            QVERIFY(check);
            returnRow = run().CheckReturnRow + 1;
            QTest::mouseClick(check->ui().cmdPrint, Qt::LeftButton);
            afterPrint = cursorNow();
        });
        QTest::mouseClick(w->ui().pages[CashPaymentsIndex].cmdPost, Qt::LeftButton);
        QCOMPARE(printing.dialogsShown, 1);
        QVERIFY(printing.printed.isEmpty());
        // After Print the cursor returns to the account column of the return row instead of the
        // date.
        QCOMPARE(afterPrint.column, 3);
        QCOMPARE(afterPrint.row, returnRow);
        QVERIFY(afterPrint.editing && afterPrint.focus);
        QCOMPARE(run().CheckOrigin, 1); // Print leaves it

        // Print to a PDF: the image carries the three-line header, not the buttons.
        printing.cancel = false;
        // Setting a PDF path makes the recording printer write a real file whose text can be read
        // back.
        printing.pdfPath = dir.filePath(u"check.pdf"_s);
        payment(u"C203"_s, u"30"_s);
        whenModal([](QWidget* modal) {
            auto* check = qobject_cast<frmCheck*>(modal);
            QVERIFY(check);
            QTest::mouseClick(check->ui().cmdPrint, Qt::LeftButton);
        });
        QTest::mouseClick(w->ui().pages[CashPaymentsIndex].cmdPost, Qt::LeftButton);
        QCOMPARE(printing.printed.size(), 1);
        QVERIFY(QFileInfo::exists(printing.pdfPath));
        const QString text = pdfText(printing.pdfPath);
        // An empty extract means the text tool is missing, so the PDF checks are skipped rather
        // than failed.
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        const QStringList header { u"Student"_s, u"Problem 4-1"_s, u"03-15-2008"_s };
        qsizetype at = 0;
        // Each header line is searched from where the previous one was found, so the lines must
        // appear in this order.
        for (const QString& line : header) {
            const corvana::testing::CaseTrace traced(line);
            const qsizetype found = text.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(u"header line missing: "_s + line + u"\n"_s + text));
            at = found;
        }
        // Thirty is padded the same way as the first check: "30.00" has 5 characters, so 6
        // asterisks make eleven.
        QVERIFY2(text.contains(u"******30.00"_s), qPrintable(text));
        QVERIFY2(text.contains(u"Rivera & Sons"_s), qPrintable(text));
        // The printed image leaves out the form's buttons, so the Close caption is absent from the
        // text.
        QVERIFY(!text.contains(u"Close"_s));
    }

    void payrollCheckKeepsItsOwnHelpAndOrigin()
    {
        makeBooks(CompanyKind::Service);
        // The check form is loaded straight from the registry and filled with payroll texts,
        // without any journal post.
        auto* check = qobject_cast<frmCheck*>(m_form->registry().load(windows::frmCheck));
        QVERIFY(check);
        // FixedText<25> pads the name to 25 characters. The 10-character name shows followed by 15
        // blanks.
        FixedText<25> name(u"Lee & Park"_s);
        check->fill(
            payrollCheckTexts(company().CompanyName, u"512"_s, u"06/15/08"_s, name.str(), Money::fromCents(123456)));
        // The origin is set after filling and before showing. Closing must reset it, whatever it
        // was.
        run().CheckOrigin = 2;
        check->show();
        QVERIFY(QTest::qWaitForWindowExposed(check));
        QCOMPARE(check->windowTitle(), u"Payroll Check"_s);
        QCOMPARE(check->ui().lblVendor->shownText(), u"Lee & Park               "_s);
        QTest::mouseClick(check->ui().cmdHelp, Qt::LeftButton);
        // The payroll check's Help records a different topic from the vendor check's.
        QCOMPARE(m_services->help.contexts, QList<int> { 990 });
        QTest::mouseClick(check->ui().cmdCancel, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(run().CheckOrigin, 0);
    }

    // Changing a posted entry and posting it replaces its lines. No line is added and no new entry
    // number is given.
    void repostsAnEditedEntryInPlace()
    {
        makeBooks(CompanyKind::Service);
        frmTrans* w = openJournal();
        QVERIFY(w);
        const int lines = company().JournalLineCount();
        const int nextEntry = GetNextEntryNumber(company());
        // The opening balance, rows 1 and 2 of the general journal, keyed anew.
        keyCell(w, 4, 1, u"6000"_s);
        keyCell(w, 5, 2, u"6000"_s);
        QCOMPARE(grid(w)->activeRow(), 2);
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'\n')));
        QCOMPARE(company().JournalLineCount(), lines);
        QCOMPARE(GetNextEntryNumber(company()), nextEntry);
        // Cash is the new 6000 less the 500 payment plus the 200 receipt, 5700.
        QCOMPARE(units(balance(u"1100"_s)), 6000 - 500 + 200);
        QCOMPARE(units(balance(u"3100"_s)), -6000);
        QCOMPARE(w->ui().lblProof->text(), u".00"_s);
        // The entry keeps its number; posted from the general journal, its
        // lines are stored as general journal lines.
        int stored = 0;
        for (const JournalLine& line : company().JournalLines) {
            if (line.EntryNumber == 1) {
                ++stored;
                // Reposted from the general page, the lines take the general journal code instead
                // of the opening balance code.
                QCOMPARE(int(line.Journal), int(JournalGeneral));
                QCOMPARE(units(line.Amount), line.AccountNumber.trimmed() == u"1100"_s ? 6000 : -6000);
            }
        }
        QCOMPARE(stored, 2);
        QCOMPARE(grid(w)->cellText(4, 1), u"6000.00"_s);
        // After the repost the cursor moves on to the new entry's row.
        QCOMPARE(grid(w)->activeRow(), run().FindGridRows + 1);
    }

    // A journal opened on a narrower page widens its window when the general
    // journal is shown: its columns get the room they have when the window
    // opens on it.
    void aWiderJournalWidensTheWindow()
    {
        makeBooks(CompanyKind::Service);
        frmTrans* w = openJournal();
        QVERIFY(w);
        QCOMPARE(w->ui().tabTrans->activeTab(), GeneralIndex);
        QMdiSubWindow* frame = m_form->registry().frameOf(windows::frmTrans);
        QTRY_VERIFY(frame->isVisible());
        QApplication::processEvents();
        // The general page's cell area width is measured at full size, then the window is closed
        // so it can reopen on a narrower page.
        const int wholeWidth = grid(w)->cellArea()->width();
        QVERIFY(m_form->registry().close(windows::frmTrans));

        company().JournalTab = CashPaymentsIndex;
        w = openJournal();
        QVERIFY(w);
        QCOMPARE(w->ui().tabTrans->activeTab(), CashPaymentsIndex);
        frame = m_form->registry().frameOf(windows::frmTrans);
        // The frame's width when opened on cash payments, for comparison after switching pages.
        const int narrowFrame = frame->width();
        QVERIFY(w->ui().tabTrans->setActiveTab(GeneralIndex));
        // QTRY waits for the resize that follows the page switch. The general grid must get the
        // width it has when the window opens on it.
        QTRY_COMPARE(grid(w)->cellArea()->width(), wholeWidth);
        QVERIFY(frame->width() > narrowFrame);
        // Back to the narrower journal: the window keeps its size.
        const QSize wide = frame->size();
        QVERIFY(w->ui().tabTrans->setActiveTab(CashPaymentsIndex));
        // A short wait lets any deferred resize happen before the size is compared.
        QTest::qWait(20);
        QCOMPARE(frame->size(), wide);
    }

    void postingSummaryReloadShowsTheGeneralJournal()
    {
        makeBooks(CompanyKind::Service);
        company().JournalTab = CashPaymentsIndex;
        frmTrans* w = openJournal();
        QVERIFY(w);
        QCOMPARE(w->ui().tabTrans->activeTab(), CashPaymentsIndex);
        // What the Posting Summary does when it has posted.
        store(JournalGeneral, u"06/30/08"_s, u"Clo."_s, { dr(u"4100"_s, 300), cr(u"3100"_s, 300) });
        company().JournalTab = 0;
        run().JournalReload = -1;
        // The student comes back to the journal from another work window.
        QMdiSubWindow* frame = m_form->registry().frameOf(windows::frmTrans);
        // Deactivating and then reactivating the frame makes the journal see itself activated,
        // which is when it acts on JournalReload.
        frame->mdiArea()->setActiveSubWindow(nullptr);
        frame->mdiArea()->setActiveSubWindow(frame);
        // The flag is cleared once acted on, so the next activation does not reload again.
        QCOMPARE(run().JournalReload, 0);
        QCOMPARE(w->ui().tabTrans->activeTab(), GeneralIndex);
        QCOMPARE(w->vars().CurrentJournal, GeneralIndex);
        // Four posted rows: the opening balance's two and the new entry's two. Its reference is in
        // row 3, and the cursor waits on row 5.
        QCOMPARE(run().FindGridRows, 4);
        QCOMPARE(grid(w)->cellText(2, 3), u"Clo."_s);
        QCOMPARE(grid(w)->activeRow(), 5);
    }

    // Another window's post (the Posting Summary's) or a vendor renamed in
    // Account Maintenance asks the journal to be laid out again: what the
    // student has typed and not posted stays as it was, after the posted
    // entries, and posts as typed.
    void aRebuildAskedByAnotherWindowKeepsTypedWork_data()
    {
        // Four kinds of typed work times two askers make eight cases.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("asker");
        for (const char* typed :
            { "a new entry", "a new entry, its last amount still typed", "a changed posted entry", "a cash payment" }) {
            for (const char* asker : { "posting summary", "rename" })
                QTest::addRow("%s, %s", typed, asker) << QString::fromLatin1(typed) << QString::fromLatin1(asker);
        }
    }
    void aRebuildAskedByAnotherWindowKeepsTypedWork()
    {
        QFETCH(QString, typed);
        QFETCH(QString, asker);
        makeBooks(CompanyKind::Service);
        const bool cashPayment = typed == u"a cash payment"_s;
        const bool changedPosted = typed == u"a changed posted entry"_s;
        const bool stillTyped = typed.endsWith(u"still typed"_s);
        company().JournalTab = cashPayment ? CashPaymentsIndex : GeneralIndex;
        frmTrans* w = openJournal();
        QVERIFY(w);
        SpreadGrid* g = grid(w);
        const int journal = w->vars().CurrentJournal;
        int row = run().FindGridRows + 1;
        if (changedPosted) {
            // Row 1 is a posted line, so typing its reference turns that entry into one being
            // changed.
            row = 1; // the opening balance, given another reference
            clickCell(w, 2, row);
            type(u"OB2"_s);
            key(Qt::Key_Tab);
        } else {
            // On the cash payments page only this one line is keyed, because its credit is the
            // program-filled total.
            keyCell(w, 3, row, u"6100"_s);
            key(Qt::Key_Tab);
            type(u"50"_s);
            key(Qt::Key_Tab);
            if (!cashPayment) { // the cash payment's credit is its total column
                keyCell(w, 3, row + 1, u"1100"_s);
                key(Qt::Key_Tab);
                key(Qt::Key_Tab);
                // Without the final Tab the "5" stays in the open editor, so the rebuild happens
                // with an edit still in progress.
                type(stillTyped ? u"5"_s : u"50"_s);
                if (!stillTyped)
                    key(Qt::Key_Tab);
            }
        }
        // Where the cursor stands, as column and rows below the entry's first row, so its position
        // can be predicted after rows are added above.
        const int column = g->activeColumn();
        const int offset = g->activeRow() - row;
        const int posted = run().FindGridRows;

        // The other window's work: a general entry posted, or a vendor renamed.
        const bool summary = asker == u"posting summary"_s;
        if (summary) {
            // The summary posts two general lines and sets the page to general, yet the journal
            // must stay on the page it shows.
            store(JournalGeneral, u"06/30/08"_s, u"Adj."_s, { dr(u"6200"_s, 75), cr(u"1400"_s, 75) });
            company().JournalTab = GeneralIndex;
        } else {
            // A vendor rename changes no posted rows. It only asks for the journal to be laid out
            // again.
            company().Vendors[1].Name = u"Ace Supplies"_s;
        }
        run().JournalReload = -1;
        QMdiSubWindow* frame = m_form->registry().frameOf(windows::frmTrans);
        frame->mdiArea()->setActiveSubWindow(nullptr);
        frame->mdiArea()->setActiveSubWindow(frame);
        QApplication::processEvents();

        QCOMPARE(run().JournalReload, 0);
        QCOMPARE(w->vars().CurrentJournal, journal);
        QVERIFY(m_services->messages.shown.isEmpty());
        // Only a general entry posted while the general page shows adds rows. Two lines move the
        // typed entry down two rows, for example from row 3 to row 5.
        const int added = summary && !cashPayment ? 2 : 0;
        QCOMPARE(run().FindGridRows, posted + added);
        // A changed posted entry at row 1 stays put, because new posted lines come after it.
        const int now = changedPosted ? row : row + added;
        // The cursor where it was, the edit with its caret, the proof as the grid shows it.
        QCOMPARE(g->activeColumn(), column);
        QCOMPARE(g->activeRow(), now + offset);
        if (stillTyped) {
            QVERIFY(g->isEditing());
            // The "5" still in the editor becomes "50", so the entry balances before it is posted.
            type(u"0"_s);
            key(Qt::Key_Tab);
        }
        if (changedPosted) {
            QCOMPARE(g->cellText(2, now), u"OB2"_s);
            // The entry being changed keeps its own number. A new entry's number equals
            // NewEntryNumber.
            QCOMPARE(w->vars().EditedEntryNumber, 1);
        } else {
            QCOMPARE(g->cellText(3, now).left(4), u"6100"_s);
            QVERIFY(g->cellText(4, now).startsWith(u"50"_s));
            QCOMPARE(w->vars().EditedEntryNumber, w->vars().NewEntryNumber);
            if (!cashPayment) {
                QCOMPARE(g->cellText(3, now + 1).left(4), u"1100"_s);
                QVERIFY(g->cellText(5, now + 1).startsWith(u"50"_s));
                QCOMPARE(w->ui().lblProof->text(), u".00"_s);
            }
        }

        // Post stores what was typed.
        const Money cash = balance(u"1100"_s);
        const Money expense = balance(u"6100"_s);
        const int lines = company().JournalLineCount();
        QTest::mouseClick(w->ui().pages[journal].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY2(m_services->messages.shown.isEmpty(), qPrintable(m_services->messages.texts().join(u'|')));
        if (changedPosted) {
            QCOMPARE(company().JournalLineCount(), lines);
            // Index 1 is the opening balance's second line. It carries the new reference too, so
            // the reference belongs to the whole entry.
            QCOMPARE(company().JournalLines[1].Reference.trimmed(), u"OB2"_s);
        } else {
            QCOMPARE(company().JournalLineCount(), lines + 2);
            QCOMPARE(units(balance(u"6100"_s) - expense), 50);
            // The cash credit of 50 lowers 1100, so before minus after is 50.
            QCOMPARE(units(cash - balance(u"1100"_s)), 50);
        }
    }

    // The real thing: Depreciation Adjusting Entries shows the Posting
    // Summary, the journal is opened beside it and an entry keyed; the
    // summary's Post posts, and the journal, active again, still holds the
    // entry after the posted ones.
    void thePostingSummarysPostKeepsTheEntryBeingKeyed()
    {
        makeBooks(CompanyKind::Service);
        CompanyData& c = company();
        c.RunDate = u"06/30/08"_s;
        // Fixed assets are switched on and one asset is given, so the depreciation command has an
        // entry to put in the summary.
        c.Setup.FeatureFixedAssets = 1;
        FixedAsset& asset = *c.FixedAssets.append();
        asset.Number = u"001"_s;
        asset.Name = u"Equipment"_s;
        asset.DateAcquired = u"04/01/07"_s;
        asset.Method = StraightLine;
        asset.UsefulLife = 5;
        asset.OriginalCost = Money::fromUnits(10000);
        asset.SalvageValue = Money::fromUnits(1000);
        asset.DeprExpenseAccount = u"6200"_s;
        asset.AccumDeprAccount = u"1400"_s;
        m_form->setControlEnabled(controls::MainForm::itmDepAdj, true);
        // The queued Yes answers the question the depreciation command raises before it shows the
        // Posting Summary.
        m_services->messages.answers.enqueue(MsgAnswer::Yes);
        m_form->action(controls::MainForm::itmDepAdj)->trigger();
        QApplication::processEvents();
        QVERIFY(m_form->registry().isShown(u"frmPost"_s));

        frmTrans* w = openJournal();
        QVERIFY(w);
        // Opening the journal leaves the summary window loaded and shown beside it.
        QVERIFY(m_form->registry().isShown(u"frmPost"_s));
        const int row = run().FindGridRows + 1;
        keyCell(w, 3, row, u"6100"_s);
        key(Qt::Key_Tab);
        type(u"50"_s);
        key(Qt::Key_Tab);
        keyCell(w, 3, row + 1, u"1100"_s);
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type(u"50"_s);
        key(Qt::Key_Tab);
        QCOMPARE(w->ui().lblProof->text(), u".00"_s);

        QMdiSubWindow* summary = m_form->registry().frameOf(u"frmPost"_s);
        summary->mdiArea()->setActiveSubWindow(summary);
        // The summary's Post button is found by object name, because its form is reached only
        // through the frame.
        auto* post = summary->widget()->findChild<QPushButton*>(u"cmdPost"_s);
        QVERIFY(post);
        const int lines = c.JournalLineCount();
        m_services->messages.shown.clear();
        QTest::mouseClick(post, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(c.JournalLineCount(), lines + 2);
        // The summary's post stores its two lines and then unloads its window.
        QVERIFY(!m_form->registry().isLoaded(u"frmPost"_s));

        QMdiSubWindow* journal = m_form->registry().frameOf(windows::frmTrans);
        // Activating the journal again makes it lay out the new posted rows while keeping the
        // typed entry.
        journal->mdiArea()->setActiveSubWindow(journal);
        QApplication::processEvents();
        QVERIFY(m_services->messages.shown.isEmpty());
        const int now = run().FindGridRows + 1;
        // The summary's two lines come before the typed entry, moving it down two rows.
        QCOMPARE(now, row + 2);
        QCOMPARE(grid(w)->cellText(3, now).left(4), u"6100"_s);
        QCOMPARE(grid(w)->cellText(4, now), u"50.00"_s);
        QCOMPARE(grid(w)->cellText(3, now + 1).left(4), u"1100"_s);
        QCOMPARE(grid(w)->cellText(5, now + 1), u"50.00"_s);
        QCOMPARE(w->ui().lblProof->text(), u".00"_s);
        QTest::mouseClick(w->ui().pages[GeneralIndex].cmdPost, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(c.JournalLineCount(), lines + 4);
        // 6100 holds the 150 purchase stored at set-up plus this entry's 50, making 200.
        QCOMPARE(units(balance(u"6100"_s)), 150 + 50);
    }

    void aBrokenSetUpClosesTheWindow()
    {
        makeBooks(CompanyKind::Service);
        frmTrans* w = openJournal();
        QVERIFY(w);
        // The sales journal's total account leaves the chart, and the default journals cannot put it back.
        company().Setup.SpecialJournals[SalesIndex].OffsetAccount = u"1299"_s;
        company().Setup.RequiredAccounts[RaAccountsReceivable] = u"1299"_s;
        // QPointer becomes null once the window is destroyed, which is how the close is observed.
        QPointer<frmTrans> window = w;
        showPage(w, SalesIndex);
        QCOMPARE(m_services->messages.texts(), QStringList { JournalSetupProblem });
        // QTRY waits, because the window goes only after the message has been answered and control
        // returns to the event loop.
        QTRY_VERIFY(!window);
        QVERIFY(!m_form->registry().isLoaded(windows::frmTrans));
        QVERIFY(!m_form->action(controls::MainForm::itmFind)->isEnabled());
    }
};

// QTEST_MAIN builds the application and runs every private slot. The .moc include that follows is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestJournalWindow)
#include "test_journal_window.moc"
