// The Journal Entries window: a tab strip with one page per journal (the
// general journal and the four special journals) and one grid that every page
// shows, laid out afresh from that journal's definition whenever a page is
// shown, filled with the journal's posted entries and followed by the rows of
// the next entry. Post checks the keyed rows and stores the entry.
//
// The plain code it calls lies beside it: journal/JournalGrid.h (layout and
// rows), journal/Posting.h (the Post command and storing), journal/JournalPages.h
// (captions, states, help topics, set-up check). The window's own code is in
// four files: frmTrans.cpp (controls, opening, closing, the find box),
// frmTransPages.cpp (laying out a journal, page changes, proof and totals),
// frmTransPosting.cpp (posting, changed entries, Delete and Insert) and
// frmTransKeying.cpp (the grid's events while the user keys).
#pragma once

#include "graphs/CheckReturn.h"
#include "journal/JournalEditing.h"
#include "journal/JournalGrid.h"
#include "journal/JournalPages.h"
#include "journal/Posting.h"
#include "platform/ChildWindow.h"
#include "shell/Shell.h"

#include <QColor>
#include <QVector>
#include <array>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace corvana
{

class SpreadGrid;
class TabStrip;

class frmTrans : public ChildWindow, public FindAccess, public CheckReturnTarget
{
    Q_OBJECT
public:
    // The controls of one page (the control arrays indexed by the page).
    struct Page {
        QWidget* page = nullptr;
        QVBoxLayout* gridSlot = nullptr; // where the grid stands while the page is shown
        QPushButton* cmdPost = nullptr;
        QPushButton* cmdDelete = nullptr;
        QPushButton* cmdClose = nullptr;
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdInsert = nullptr;
        QPushButton* cmdChart = nullptr;
        QPushButton* cmdHints = nullptr;
        QLabel* lblTitle = nullptr;
        QLabel* lblMess = nullptr; // pages 2 to 4
    };
    struct Controls {
        TabStrip* tabTrans = nullptr;
        SpreadGrid* grdSpecial = nullptr;
        std::array<Page, JournalPageCount> pages;
        QLabel* lblProof = nullptr; // page 0
        QFrame* frFind = nullptr;
        QLabel* lblFind = nullptr;
        QLineEdit* txtFind = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdFndHelp = nullptr;
        QToolButton* cmdCalendar = nullptr;
        QLabel* lblUp_Check = nullptr; // hidden
    };

    // The window's variables, kept while it is loaded.
    struct Variables {
        int CurrentJournal = 0;
        QVector<int> RowEntryNumbers; // [row], row 0 reads 0
        int NewEntryNumber = 0;
        int EditedEntryNumber = 0;
        int PostedRowCount = 0;
        int CurrentRow = 1;
        int CurrentCol = 1;
        int InsertMode = 0; // -1 while Insert is adding lines to a posted entry
        int GeneralPostedRows = 0;
        int CursorRow = 0;
        int PartyRow = 0;
        QColor SavedPartyColour; // the party cell's colour before it became a list
    };

    explicit frmTrans(Shell& shell, QWidget* parent = nullptr);
    ~frmTrans() override;

    const Controls& ui() const { return m_ui; }
    Variables& vars() { return m_vars; }
    const JournalLayout& layout() const { return m_layout; }

    // Lays out the journal (an index above 4 becomes 0) and fills it with its
    // posted entries and the rows of the next entry; the tab strip is not
    // switched. The handler of the strip's page change, also run on opening,
    // on activation, after a post and by the grid's editing.
    void BuildJournalGrid(int& index);
    // The cell types of rows first to last of the journal laid out.
    void SetRowCellTypes(int firstRow, int lastRow);
    // Paints columns 1 to FindGridCols of a row.
    void ColourGridRow(int row, int red, int green, int blue);
    // Find is enabled while the journal holds more than 3 lines.
    void EnableFindMenu();
    // PlaceGridCursor: makes (column, CursorRow) the active cell, in edit mode, with the focus.
    void PlaceGridCursor(int column);
    // The grid as Post reads it.
    PostingInput postingInput() const;
    // The proof figure of the general journal, from the grid as it stands.
    void UpdateProof();
    // The total cell of the entry on the grid's active row (special journals).
    void UpdateTotalColumn();

    // FindAccess (Edit > Find and Find Next).
    void showFindBox(const QPoint& place) override;
    QString findBoxText() const override;
    void findNext() override;

    // CheckReturnTarget: "return to CheckReturnRow".
    void returnFromCheck(CheckFormExit exit) override;

public slots:
    void cmdPost_Click();
    void cmdChart_Click();
    void cmdHelp_Click();
    void cmdClose_Click();
    void cmdCalendar_Click();
    void cmdDelete_Click();
    void cmdInsert_Click();
    void cmdHints_Click();
    // The find box's OK and Cancel.
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    void firstShown() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A changed posted entry is offered for posting before the window closes.
    bool queryUnload() override;

private:
    void buildControls();
    Page makePage(int k);
    // The page-shown steps of page k.
    void pageShown(int k);
    void widenForJournal();
    // RefreshOnActivate.
    void activated();
    // A rebuild another window asked for (a post of generated entries, a
    // vendor or customer renamed): the journal is laid out again with what
    // the student has typed and not posted kept as it was, after the posted
    // entries: the new entry, a changed posted entry, the edit being typed
    // and the cursor. Typed work stays on the journal it was typed in.
    struct TypedWork;
    void rebuildAskedFor(int journal);
    TypedWork typedWork() const;
    // The party cells of the typed work name a vendor or customer renamed
    // since as it is named now, so that the entry posts to its ledger.
    void followPartyRenames(TypedWork& work) const;
    void putBack(const TypedWork& work);
    // The grid rows of an entry, in order.
    QList<int> rowsOfEntry(int entry) const;
    // A row for another line of the entry on row after (Insert); false when
    // the grid holds as many rows as the journal holds lines.
    bool insertLineRow(int after);
    // Lays out a journal and switches the strip to its page.
    void showJournal(int journal);
    void setTabState(int page, JournalPageState state);
    // The closing steps of a post and the steps before them.
    void storeAccepted(PostedEntry entry);
    void FillCheckForm(const PostedEntry& entry);
    void ShowLedgerProof();
    void PlaceCursorAfterPost();
    void showTransactionSummary(const QList<CollectedLine>& lines);

    // The grid's events while the user keys.
    void grdSpecial_Change(int column, int row);
    // Escape put back the value before one Post refused: the entry is a
    // change only while another value the student typed stands in it.
    void refusedValueWithdrawn(int column, int row);
    void grdSpecial_EditMode(int column, int row, int mode);
    void grdSpecial_LeaveCell(int column, int row, int newColumn, int newRow, bool& cancel);
    void grdSpecial_KeyPress(int& keyAscii);
    void grdSpecial_GotFocus();
    // The cursor reached another row, a locked cell included (no edit mode).
    void grdSpecial_EnterRow(int row);
    // Delete and Insert act on a posted line: enabled while the active cell is on one.
    void showRowCommands();
    // The party cell of a row opened as a list when it is edited.
    void openPartyList(int row);
    // What the window holds of the line being edited beside its cells (the
    // entry marked changed, the party row, the account's title and the
    // Chart of Accounts button, the proof), and what puts it back, with the
    // entry's total figured again from the line put back: for an edit a
    // command ended and gave back.
    std::function<void()> keptLineState();
    // The answer to "Post changes?" once the grid's event is over: the entry
    // posted, or the stored entry shown again; the cursor then on the first
    // row of the new entry. False when the post refused the entry (the
    // refusal has placed the cursor).
    bool answerPostChanges(bool post);
    // Find and Find Next: searches the grid from startRow and moves the
    // cursor to what it finds as the student's own move would. Leaving a
    // changed entry asks about it first, the cursor still in it; once the
    // answer is carried out the search runs again on the grid as it then
    // stands.
    void findFrom(int startRow);
    // Posts the changed entry (the cursor on one of its rows); false when the
    // Post command refused it.
    bool postEditedEntry();
    // The entry on the new-entry rows has been keyed and not posted.
    bool newEntryKeyed() const;
    // Before the student's change of page: an entry keyed and not posted
    // goes only on a Yes to "Close anyway?" (No puts the cursor back in its
    // cell); a changed posted entry is offered for posting as on closing.
    // False keeps the page.
    bool keyedWorkMayGo();
    // A changed posted entry: "Post changes?"; Yes posts it (false when the
    // post refused it), No lets it go.
    bool postChangesMayGo();
    // A question answered so that the student stays, asked while the find
    // box had the keys: they go back to it as it was left, and the edit Find
    // ended waits for its Cancel. False when the box is not shown or the
    // student had gone back to the grid.
    bool keysBackToFindBox();
    int entryOfRow(int row) const;
    // The cursor placed by the program: the cell active, in edit mode, the grid with the focus.
    void activateCell(int column, int row);

    Shell& m_shell;
    Controls m_ui;
    Variables m_vars;
    JournalLayout m_layout;
    int m_shownColumns = 0; // grid columns before a build
    bool m_opening = true;
    // How many of the run's party renames the journal's rows have followed.
    qsizetype m_renamesSeen = 0;
    bool m_building = false; // the grid is being laid out: its events are the program's
    PartyList m_partyList = PartyList::None; // the list the party cell offers on the row edited
    GridCell m_partyListCell; // the party cell turned into a list, or (0, 0)
    GridCell m_placedCell; // where the program last placed the cursor, until the user moves it
    // The answer to "Post changes?" given as the cursor left a changed entry,
    // until it is carried out (once that event is over, or by the command
    // whose move asked it).
    std::optional<bool> m_postChangesAnswer;
    bool m_findHadKeys = false; // the find box, not the grid, had the keys last
};

} // namespace corvana
