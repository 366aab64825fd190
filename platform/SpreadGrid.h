// SpreadGrid: the editable spreadsheet grid with typed cells that the work
// windows key their data into (journal, maintenance, documents, payroll,
// customisation, planners, drills, the Posting Summary).
//
// Columns and rows count from 1; row 0 holds the column headings and column 0
// the row labels. Cells are typed (CellFormat): text, date, decimal, integer,
// masked, drop-down list, check box and button.
//
// Events (Qt signals; connect them directly, never queued, because some
// carry an in/out argument):
//   change(col, row)                       a user's edit of the cell was committed with a new text.
//                                          Never raised by a program's write (setCellText, formats,
//                                          clearing). A check box raises it as soon as it is toggled.
//   textPut(col, row)                      a text came into the cell being edited by another road
//                                          than the keys (the calendar's day, a paste): the edit is
//                                          still open; a window that figures from the cell at once
//                                          commits it (commitEdit), which raises change.
//   editMode(col, row, mode, changeMade)   mode 1 when the cell starts being edited, 0 when editing
//                                          ends; changeMade tells whether the edit changed the text.
//   leaveCell(col, row, newCol, newRow, cancel)
//                                          before the cursor moves to another cell; setting cancel
//                                          keeps it where it is (and in edit mode). newCol and newRow
//                                          are -1 when the focus leaves the grid (cancel is then
//                                          ignored: the focus has already gone; a handler that
//                                          refuses the cell then calls refuseText).
//   enterRow(row, isLastRow)               after the cursor moved to another row.
//   keyPress(keyAscii)                     a character key (printable, Backspace 8, Tab 9 while the
//                                          grid processes Tab, Enter 13, Esc 27); set it to 0 to
//                                          swallow the key or to another character to replace it.
//                                          Tab, Enter and Esc are reported but move, commit or cancel
//                                          whatever the handler answers (a handler that discards every
//                                          key typed into a cell cannot trap the cursor in it), unless
//                                          the handler set the active cell or took the focus away.
//   keyUp(key, modifiers)                  a key (Qt::Key) was released.
//   advance(next)                          Tab (or Enter moving to the next cell) past the last cell,
//                                          Shift+Tab before the first one.
//   buttonClicked(col, row, buttonDown)    a button cell was clicked, or a check box toggled
//                                          (buttonDown is then its new state).
//   gotFocus(), lostFocus()                the focus entered or left the grid as a whole (keys
//                                          given back by a command that took them are no entry:
//                                          takeKeysBack).
//
// Order of a user's move from cell A to cell B (Tab, Shift+Tab, arrows, Enter,
// a click):
//   1. when A is being edited: its text is checked by its type; a refused text
//      is said once in a message box (a date that cannot be or is not whole,
//      a year out of range, a mask not filled, a number out of range) and
//      the cursor stays with what was typed, selected (nothing is raised; a
//      number cell takes a sign or point with no digit as blank; a date
//      cell that keeps any text takes one that is no date as typed);
//      otherwise change(A) when the text changed, then editMode(A, 0, changed);
//   2. leaveCell(A, B, cancel); cancel keeps A (edit mode resumes on A);
//   3. the cursor moves to B; enterRow(B.row) when the row differs;
//   4. editMode(B, 1) when the grid is in edit mode and B is editable (not
//      locked, not a check box or button).
// The focus leaving the grid for a control of its window (a click on a
// button, its access key, Ctrl+Tab) keeps a refused text in the cell while
// that press lasts: a command it starts ends the edit itself (commitEdit),
// and otherwise, once the press is over, the cell gives its refusal and
// takes the keys back, the text kept. A command that closes the window
// commits a refused text as typed instead (commitEditForClosing).
// A handler of change, editMode 0 or leaveCell that refuses what the cell
// holds as the focus leaves (refuseText) waits the same way.
// Leaving never puts the earlier value back over a refused text; Escape in
// the cell and the program's own moves and rebuilds do. The focus going to
// another window leaves the edit waiting in the cell until it comes back.
// A handler may write cells, change types, set the active cell or rebuild the
// whole grid. When it sets the active cell or starts editing, the move stops
// where the handler left the grid (the program's choice wins); when it only
// writes or rebuilds, the move goes on to B as long as B is still a cell of
// the grid (the left cell being the active cell as the handler left it).
// Typing a character first raises keyPress; when the key is not swallowed it
// starts editing (editMode 1) with the cell emptied, so typing replaces the
// text. A key the cell cannot take is dropped: a digit, sign or point in a
// number cell says why (the number's range), any other key beeps. "+",
// "=" and "-" in a date cell step the date (IncrementDate, DecrementDate
// with dateSeparator()) and are swallowed unless a keyPress handler
// swallowed them first. F4 or Alt+Down drops down a date cell's
// calendar or a list cell's list; in the open calendar or list, Enter takes
// the day or entry and Tab or Shift+Tab takes it and moves on as Tab does.
// A key a window sends to the grid widget itself (the F4 of a Calendar
// button) is handled as if typed.
#pragma once

#include "core/GridAccess.h"
#include "platform/CaretPlace.h"
#include "platform/GridCellFormat.h"

#include <QAbstractItemView>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QLineEdit;

namespace corvana
{

namespace gridinternal
{
class GridModel;
class GridView;
class GridDelegate;
class DatePopup;
struct SavedRow;
} // namespace gridinternal

class SpreadGrid : public QWidget, public GridAccess
{
    Q_OBJECT
public:
    // Where Enter moves the cursor. None ends editing and passes the key on
    // (a dialog's default button then takes it); Same ends editing and stays.
    enum class EnterAction { None, Same, Up, Down, Left, Right, Next, Previous, NextRow };

    enum ClearPart { ClearText = 1, ClearFormat = 2, ClearLock = 4, ClearColors = 8, ClearAll = 15 };
    Q_DECLARE_FLAGS(ClearParts, ClearPart)

    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    // The grid that a widget belongs to (a cell editor inside it, or the grid
    // itself), for the Edit commands that start from the focus widget.
    static SpreadGrid* gridOf(QWidget* widget);

    // Size. Existing cells keep their contents; new cells are default text cells.
    void setMaxRows(int rows);
    void setMaxColumns(int columns);
    // The width of the stored field behind a column: a text cell of the
    // column, on every row now and later, takes no more characters whatever
    // its format says (a pasted text is cut to it), so that what the user sees
    // is what is stored. Typing past it is refused without a beep; a cell
    // format's own shorter limit beeps as before. 0: no limit.
    void setColumnMaxLength(int column, int characters);
    int columnMaxLength(int column) const;
    // The characters a text cell takes: its format's limit and its column's,
    // whichever is less; 0 for no limit.
    int textLimit(int column, int row) const;
    int maxRows() const override;
    int maxColumns() const override;
    // Inserts count empty rows before row (the rows below move down and the grid
    // grows by count); deleteRows removes them (the grid shrinks).
    void insertRows(int row, int count = 1);
    void deleteRows(int row, int count = 1);

    // Texts. Row 0 is the heading row, column 0 the row labels. A program's
    // write raises no change event; a number cell shows a written number in its
    // places; text limits bind the user's typing only.
    QString cellText(int column, int row) const override;
    void setCellText(int column, int row, const QString& text) override;

    // Formats and block operations (every bound may be -1 for "all").
    void setCellFormat(const GridRange& range, const CellFormat& format);
    CellFormat cellFormat(int column, int row) const;
    CellType cellType(int column, int row) const;
    void setAlignment(const GridRange& range, Qt::Alignment horizontal);
    // Replaces the entries of a list cell (the cell becomes a list cell).
    void setListItems(int column, int row, const QStringList& items, bool editable = false);
    // Position of the chosen entry of a list cell (0 = first), -1 for none.
    int listIndex(int column, int row) const;
    void setListIndex(int column, int row, int index);
    void setLocked(const GridRange& range, bool locked);
    bool isCellLocked(int column, int row) const override;
    // An invalid colour puts back the grid's default; the getters answer an
    // invalid colour for a cell that has the default.
    void setBackColor(const GridRange& range, const QColor& color);
    void setForeColor(const GridRange& range, const QColor& color);
    QColor backColor(int column, int row) const;
    QColor foreColor(int column, int row) const;
    void clearRange(const GridRange& range, ClearParts parts = ClearAll);

    // Layout. Column widths count characters of the grid's font; row heights
    // are in points (row 0 is the heading row, whose text wraps).
    // The character they count: a digit, or, when text is given, the share of
    // text's width that one of characters takes, whichever is wider (so that
    // a column of that many characters shows text whole). Set it before the
    // widths.
    void setCharacterUnit(const QString& text, double characters);
    void setColumnWidth(int column, double characters);
    double columnWidth(int column) const;
    void setColumnHidden(int column, bool hidden);
    bool isColumnHidden(int column) const;
    void setRowHeight(int row, double points);
    double rowHeight(int row) const;
    void setRowHeadersVisible(bool visible);
    void setColumnHeadersVisible(bool visible);
    void setScrollBars(bool horizontal, bool vertical);
    // Makes the grid as high as rows rows need (heading and scroll bar included).
    void setVisibleRows(int rows);
    // Rows shown whole in the grid as it stands.
    int visibleRowCount() const;
    int topRow() const;
    // A top row set before the grid is first shown is kept until it shows.
    void setTopRow(int row);
    void showCell(int column, int row);
    // Widens the column where its heading or a cell's text would not show
    // whole (never narrows it).
    void fitColumnToText(int column);
    // Makes the grid as wide as its visible columns need (and, past the rows
    // setVisibleRows asked for, its vertical scroll bar).
    void autoSize();
    // The size setVisibleRows and autoSize asked for, for layouts.
    QSize sizeHint() const override;
    // The grid of a resizable window: it opens at the size asked for above
    // and then grows and shrinks with its window, more rows and columns
    // coming into view. Otherwise it keeps the height of its visible rows.
    void setGrowsWithWindow(bool grows);
    // Suspends repainting while a program fills the grid.
    void setRedraw(bool on);
    bool redraw() const { return m_redraw; }

    // The active cell (GridAccess). Setting it is a program's move: it raises
    // no leaveCell or enterRow, ends a running edit (change and editMode 0 as
    // for a user's move, a refused text being put back) and starts editing the
    // new cell when the grid is in edit mode.
    int activeColumn() const override { return m_activeCol; }
    int activeRow() const override { return m_activeRow; }
    void setActiveCell(int column, int row) override;
    // A move the program makes for the user (a search going to what it
    // found): the steps of the user's own move to the cell, as a click would
    // make it. The edit ends (a text the cell refuses stays, and so does the
    // cursor), then leaveCell, whose handler may keep the cursor or place it
    // elsewhere. True when the cursor reached the cell.
    bool moveAsUser(int column, int row);
    // For a command about to read the grid (Post, OK, Record): ends the edit in
    // progress as leaving the cell would. A text the cell takes is committed
    // (change, editMode 0); a text it refuses is refused as a move refuses it,
    // once, saying why, and stays in the cell with the keys in it: the answer
    // is then false, and the command reads nothing and records nothing. So is
    // a text a closing kept in a cell that refuses it (commitEditForClosing):
    // the cursor goes back to it, its refusal said.
    bool commitEdit();
    // For a command that closes the window or drops what it holds (its Close
    // or Cancel, the close box, Close All Windows, Exit): ends the edit in
    // progress as commitEdit does, but a text the cell refuses stops nothing
    // and says nothing. It is committed as typed, a change like any other,
    // so that the window's own question sees the typed work; Escape there
    // puts back the value before it (as after refuseText), and a command
    // that reads the grid refuses it until then (commitEdit). False only
    // when a handler's refusal stops the closing.
    bool commitEditForClosing();
    // Whether the cell holds a text its type refuses, kept as typed by a
    // closing (commitEditForClosing): no value a window may store.
    bool holdsRefusedText(int column, int row) const;
    // Before a question about such a text (the window's question as it
    // closes): the cursor goes back to its cell in edit mode, the text
    // selected and the keys there when the grid is shown, nothing said, so
    // that the student sees what he is asked about. False when the grid
    // holds none.
    bool showKeptRefusal();
    // For a handler of the student's commit of a cell (change, editMode 0)
    // or of his move from it (leaveCell) whose own check refuses what the
    // cell holds: sayWhy gives the warning, then the cursor goes back to the
    // cell in edit mode with its text selected, the grid taking the keys
    // (when shown), and a commitEdit under way answers false, so that the
    // command that ended the edit goes no further. Until a text the cell
    // keeps is committed there, or the cursor or the program's writing moves
    // on, Escape in the cell puts back the value it held before the
    // student's edit (change, then committedTextWithdrawn). While the focus
    // is leaving the grid for a control of its window (a click on a button,
    // its access key, a tab), nothing is said as long as the press lasts:
    // the command the press or key starts gives the one refusal as it ends
    // the edits (commitEdit answers false, and the command stops there);
    // when it starts none, the grid gives it once the press is over. The
    // grid is not left meanwhile (no leaveCell to nowhere after a refused
    // commit, no lostFocus).
    void refuseText(int column, int row, std::function<void()> sayWhy);
    // For a command that reads the grid once its edits are committed (a
    // record button) and refuses the value it finds in a cell (it has said
    // why and put the cursor there): Escape in that cell puts back
    // `earlier`, the value the cell held before the student's edits, as the
    // program writes it (setCellText), as after refuseText.
    void refuseCommittedText(int column, int row, const QString& earlier);
    // The same, the earlier value being the one the cell held before the
    // student's last edit of it (before the first of the texts refused
    // there one after another); over a value the program wrote, Escape has
    // nothing to put back.
    void refuseCommittedText(int column, int row);
    // Whether a cell of the row holds a value the student typed over the
    // one the program gave it (a write of another value by the program
    // ends that; the rewrite of a cell by the handlers of the student's own
    // commit or move from it, such as a number shown with its title, does not).
    bool rowHoldsEdits(int row) const;
    // Edit mode: on starts editing the active cell (editMode 1) and keeps
    // editing on as the cursor moves; off ends it (editMode 0).
    void setEditMode(bool on);
    bool isEditing() const;
    // The edit being typed, as a rebuild of the grid by the program would
    // drop it: its cell, the editor's text, whether the user changed it,
    // where the caret and selection stood, and whether the arrows moved the
    // caret (F2, a click in the text) rather than the cursor; of a list, the
    // entry chosen (two entries may read alike), -1 for none.
    struct TypedEdit {
        bool open = false;
        int column = 0;
        int row = 0;
        QString text;
        int listIndex = -1;
        bool changed = false;
        int caret = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool caretMode = false;
    };
    TypedEdit typedEdit() const;
    // Puts a kept edit back into the cell being edited (the program has put
    // the cursor there in edit mode): its text, as the user's typing, its
    // caret and selection, and its mode. False when no cell is being edited.
    bool resumeTypedEdit(const TypedEdit& edit);
    // The window did not go on with what ended the edit (commitEdit) for it:
    // the student answered a closing's question so that the window stays.
    // The cell opens its edit again with the text, caret and mode the
    // student left, so that typing goes on there, as long as the grid still
    // has the keys (or the button or tab whose press ended the edit as it
    // took them), its cursor in that cell, and nothing has been written
    // there since but by the window's own steps as the focus left it. False
    // when there is no such edit to open; while another box of its window
    // that the command opened has the keys (the find box), the edit waits
    // for takeKeysBack. The keys coming back so are no entry into the grid:
    // gotFocus is not raised. The edit keeps its undo: Escape there puts
    // back what the cell held before the student began typing, as in an
    // edit never ended. In a window that keeps its lines' state
    // (setLineStateKeeper) the line comes back first as it stood before
    // the command ended the edit: every cell of its row, whatever the
    // commit and the leaving did to them, then the window's own state of
    // it; the cell holds its value from before the typing, so that Escape
    // changes nothing else. Elsewhere the cell holds what the commit left,
    // and Escape puts back the value before it (change, then
    // committedTextWithdrawn).
    bool reopenEndedEdit();
    // A window's own state of a line beside its cells (the item the line
    // chose, the marks of a change, the figures it shows of the line or of
    // the whole beside the grid): asked for the row as a command (or the
    // focus leaving for a button or tab of the window) ends the edit there,
    // before its commit runs, the keeper answers what puts that state back.
    // That is run when the edit is given back (reopenEndedEdit), and when
    // Escape takes back a text a closing kept in a cell that refuses it
    // (commitEditForClosing: a Yes the window's question met refused), each
    // time after the row's cells are back as they stood before the command.
    // A grid without a keeper puts back no line.
    using LineStateKeeper = std::function<std::function<void()>(int row)>;
    void setLineStateKeeper(LineStateKeeper keeper) { m_lineKeeper = std::move(keeper); }
    // The grid takes the keys back from a control of its own window that a
    // command took them with and did not go on (a button or tab whose
    // question was answered so that the student stays, the journal's find
    // box cancelled): the edit the command ended opens again as
    // reopenEndedEdit opens it; with none, the grid has the keys on its
    // cell as left, no edit started. Either way the student never left the
    // grid: gotFocus is not raised.
    void takeKeysBack();
    // With a permanent edit mode (the default) every cell the cursor enters
    // while the grid has the focus is in edit mode.
    void setEditModePermanent(bool on) { m_editModePermanent = on; }
    bool editModePermanent() const { return m_editModePermanent; }
    void setEnterAction(EnterAction action) { m_enterAction = action; }
    EnterAction enterAction() const { return m_enterAction; }
    // Tab and Shift+Tab move inside the grid (the default) or to the next
    // control; Ctrl+Tab and Ctrl+Shift+Tab always leave it (platform/AccessKeys.h).
    void setProcessTab(bool on) { m_processTab = on; }
    bool processTab() const { return m_processTab; }
    // After advance, the focus goes to the next or previous control.
    void setAutoAdvance(bool on) { m_autoAdvance = on; }
    bool autoAdvance() const { return m_autoAdvance; }
    // Tab, Shift+Tab and the moves of Enter go past locked cells (a column
    // the program fills), so that what is typed next lands in a cell that
    // takes it. Arrows and clicks still reach them; a key typed on one beeps.
    void setMovesPastLocked(bool on) { m_movesPastLocked = on; }
    bool movesPastLocked() const { return m_movesPastLocked; }
    // Cells those moves pass over as well, though not locked: cells a window
    // keeps from typing by its own keys (the key of a stored record).
    void setPassedCells(std::function<bool(int column, int row)> passed) { m_passedCells = std::move(passed); }
    // The caption of the message a typed cell gives when it refuses a text
    // (the program's title), for every grid and number box.
    static void setMessageCaption(const QString& caption);
    // The separator of date cells; a new grid takes the locale's (the same
    // one start-up reads into DateSeparator).
    void setDateSeparator(const QString& separator);
    QString dateSeparator() const { return m_dateSeparator; }
    // Drops down the calendar of a date cell or the list of a list cell at the
    // active cell, starting to edit it; false when the cell has none.
    bool dropDown();
    // The Edit menu's Paste and Cut, and Ctrl+V, the right-click menu's
    // Paste and a drop in a cell being edited (one road): writes the text
    // into the active cell as the user's edit, a number without the blanks
    // around it (textPut, then change when the edit is committed; a text the
    // cell refuses is refused in its words as the edit ends); false for a
    // locked cell or one that is not edited as text.
    bool pasteIntoActiveCell(const QString& text);

    // Selection: one block of cells at most.
    bool hasSelection() const override;
    QString selectedText() const override;
    // The selected block, or the active cell when there is no block.
    GridRange selectedBlock() const;
    void setSelectedBlock(const GridRange& range);
    void clearSelection();

    // For windows that place things beside a cell and for the tests: the cell's
    // rectangle in cellArea() coordinates, the widget that shows the cells, and
    // the editor of the cell being edited.
    QRect cellRect(int column, int row) const;
    QWidget* cellArea() const;
    QWidget* editorWidget() const;

signals:
    void change(int column, int row);
    void textPut(int column, int row);
    void editMode(int column, int row, int mode, bool changeMade);
    void leaveCell(int column, int row, int newColumn, int newRow, bool& cancel);
    void enterRow(int row, bool isLastRow);
    void keyPress(int& keyAscii);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);
    void advance(bool next);
    void buttonClicked(int column, int row, bool buttonDown);
    void gotFocus();
    void lostFocus();
    // Escape put back the value a cell held before a text a handler or a
    // command refused (refuseText, refuseCommittedText): the window puts
    // back what it marked with that change.
    void committedTextWithdrawn(int column, int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class gridinternal::GridView;
    friend class gridinternal::GridDelegate;

    // Closing: a text the cell refuses is committed as typed (commitEditForClosing).
    enum class EndReason { UserMove, Program, FocusLeft, Cancel, Closing };
    enum class KeyResult { Consumed, ToEditor, PassOn };
    // A cell's value as it stood before an edit.
    struct EarlierValue {
        bool held = false;
        int col = 0;
        int row = 0;
        QString text;
        int listIndex = -1;
        bool at(int column, int row_) const { return held && col == column && row == row_; }
    };
    struct Session {
        bool open = false;
        int col = 0;
        int row = 0;
        QString baseline; // the cell's text when the editor opened
        bool userChanged = false;
        bool caretMode = false; // arrows move the caret instead of the cursor
        bool reselect = false; // the whole text was selected when the editor lost the focus
        CaretPlace left; // the editor's caret and selection when it last lost the focus
        QPointer<QWidget> editor;
        QPointer<QAbstractItemView> list; // a list cell's drop-down list
        // An edit a command ended and gave back (reopenEndedEdit): what the
        // cell held before the student began typing, which Escape puts back
        // over what the command committed.
        EarlierValue before;
    };

    bool validCell(int column, int row) const;
    bool editableCell(int column, int row) const;
    void repaintCells();
    // A range cut to the grid's cells: -1 means every row or column.
    struct CellBlock {
        int c1, c2, r1, r2;
        bool contains(int column, int row) const { return column >= c1 && column <= c2 && row >= r1 && row <= r2; }
    };
    CellBlock cellsOf(const GridRange& range) const;
    // Sets the back (or the text) colour of every cell in the range.
    void setColor(const GridRange& range, const QColor& color, bool back);
    void scheduleResume();
    void resumeEditing();
    void onFocusEntered();
    void focusEditor(Qt::FocusReason reason);
    void onFocusLeft();
    // The rest of the focus leaving once the edit has ended: edit mode off,
    // leaveCell to nowhere and lostFocus.
    void leftGrid();
    // A text the cell refuses is being edited.
    bool editRefused() const;
    // The refusal of a text kept as the focus left, once the press is over.
    void refusalAfterFocusLeft();
    // A handler's refusal held as the focus left, given once the press is
    // over (when no command has given it).
    void refusalHeldAfterPress();
    // Gives a refusal held as the focus left and puts the cursor back in its
    // cell; false when none was held.
    bool sayHeldRefusal();
    // The cursor back in a cell whose text was refused, in edit mode, the
    // text selected, the grid taking the keys when shown.
    void backInRefusedCell(int column, int row);
    // True when waiting still holds and the press that took the focus (or a
    // question it brought up) is over; otherwise again runs a little later
    // while waiting holds.
    bool pressOverWith(const bool& waiting, void (SpreadGrid::*again)());
    void watchFrame();
    void frameStateChanging();
    void frameComingBack();
    void frameStateChanged();
    void frameGaveKeysBack();
    void giveEditorBack(const CaretPlace& place);
    bool refusesTyping(int keyAscii) const;
    bool pastColumnWidth(int keyAscii) const;
    bool reportCommandKey(int keyAscii);
    void setActiveInternal(int column, int row);
    void syncActive();
    bool wantsEditing() const;

    // The event machinery; each returns false when the grid's state was taken
    // over by a handler (or the grid is gone) and the caller must stop.
    bool userMove(int column, int row);
    bool startSession(bool replace);
    bool endSession(EndReason reason);
    void discardSession();
    // Takes down the editor of a cell whose edit has ended.
    void closeEditor(int column, int row, QWidget* editor);
    // Starts editing the active cell (edit mode on) unless it is being
    // edited; false when it has no editor then.
    bool editActiveCell();
    QString editorText() const;
    // A list takes the entry given when it reads as the text (two entries
    // may), else the first entry of the text.
    void setEditorText(const QString& text, int listIndex = -1);
    // What the cell being edited, or the cell given, takes of a typed text;
    // nothing when it refuses it.
    std::optional<QString> committedText(const QString& typed) const;
    std::optional<QString> committedTextOf(int column, int row, const QString& typed) const;
    // Ends the edit being typed for a command (commitEdit, commitEditForClosing).
    bool endEditFor(EndReason reason);
    // A text a closing kept in a cell that refuses it, met by a command
    // that reads the grid: the cursor goes back there and the refusal is
    // said. False when the grid holds none.
    bool sayKeptRefusal();
    // The first editable cell holding such a text (column, row), if any.
    std::optional<std::pair<int, int>> keptRefusalCell() const;

    // Called by the view and the editors.
    // fromEditor is the editor the key went to, or nullptr when it went to the view.
    KeyResult handleKeyPress(QKeyEvent* event, QWidget* fromEditor);
    void handleKeyRelease(QKeyEvent* event);
    void handleMousePress(QMouseEvent* event);
    void handleMouseMove(QMouseEvent* event);
    void handleDoubleClick(QMouseEvent* event);
    void handleFocusChanged(QWidget* old, QWidget* now);
    void editorTextEdited();
    bool routeEditorEvent(QWidget* editor, QEvent* event);

    bool moveBy(int key, Qt::KeyboardModifiers modifiers);
    bool tabMove(bool forward);
    void popupTab(bool forward);
    bool enterMove();
    bool stepDate(int keyAscii);
    void toggleCheckBox();
    void clickButtonCell();
    bool deliverToEditor(QKeyEvent* event);
    bool openDropDown();
    void datePicked(const QDate& date);
    int nextVisibleColumn(int column, int step) const;
    // The cell Tab (forward) or Shift+Tab reaches from a cell, past locked
    // cells when the grid moves past them; may lie outside the grid.
    QPoint tabTarget(int column, int row, bool forward) const;
    bool passedByMoves(int column, int row) const;
    // What the cell being edited says when it refuses its text: a date that
    // cannot be, is not whole or has its year out of range, a mask not
    // filled, anything a number cell refuses; empty when nothing is refused.
    QString refusalMessage() const;
    // The refusal of the text being edited: its message, once, the typed
    // text kept, or the beep.
    void sayRefused();
    // A key the cell being edited cannot take: a digit, sign or point in a
    // number cell says why, anything else beeps.
    void refuseKey(int keyAscii);
    // Says why in a message box, the edit kept; true when the cell being
    // edited then has the keys again.
    bool sayInCell(const QString& message);
    // A refused text kept in its cell stands selected, so that what is typed next replaces it.
    void selectKeptText();
    // Escape in a cell whose committed text a handler refused: the value before it comes back.
    void withdrawRefusedCommit(int column, int row);
    int firstVisibleColumn() const;
    int lastVisibleColumn() const;
    double charWidth() const;
    double pointsToPixels(double points) const;

    gridinternal::GridModel* m_model = nullptr;
    gridinternal::GridView* m_view = nullptr;
    gridinternal::GridDelegate* m_delegate = nullptr;
    gridinternal::DatePopup* m_datePopup = nullptr;

    int m_activeCol = 1;
    int m_activeRow = 1;
    Session m_session;
    bool m_editModeOn = false; // edit mode stays on across cells
    bool m_editModePermanent = true;
    EnterAction m_enterAction = EnterAction::Down;
    bool m_processTab = true;
    bool m_autoAdvance = true;
    bool m_movesPastLocked = false;
    std::function<bool(int, int)> m_passedCells;
    bool m_sayingRefusal = false; // a refusal's message is up: the edit stays
    bool m_refusalPending = false; // a refused text kept as the focus left waits for the press to end
    bool m_committedRefused = false; // a handler refused the text commitEdit committed
    bool m_leavingByFocus = false; // the edit ends and the cell is left as the focus leaves
    // A handler refused the cell as the focus left: the refusal waits for the
    // command the same press or key starts, or for the press to be over.
    struct HeldRefusal {
        bool held = false;
        int col = 0;
        int row = 0;
        std::function<void()> sayWhy;
    };
    HeldRefusal m_heldRefusal;
    // A cell's value before the text the edit ending now committed, and
    // before a text a handler refused there (held until Escape, a commit the
    // cell keeps, or the cursor or the program's writing moving on).
    EarlierValue m_lastCommit;
    // A row as it stood before a command ended the edit on it: its cells
    // whole, the value Escape would put back there, and what puts the
    // window's own state of it back (LineStateKeeper). Not held without a
    // keeper.
    struct LineBefore {
        int row = 0;
        quint64 shape = 0;
        std::shared_ptr<const gridinternal::SavedRow> cells;
        EarlierValue refusedCommit;
        std::function<void()> putBack;
        bool held() const { return cells != nullptr; }
    };
    LineBefore lineBefore(int row) const;
    // A command stopped at the refusal of a text a closing kept in the cell:
    // the rest of its line back as it stood before that closing.
    void lineBackBesideRefusedText(int column, int row);
    // The row's cells back as they stood, then the window's state of it;
    // false (nothing put back) when the grid has changed its rows or
    // columns since.
    bool putLineBack(const LineBefore& line);
    LineStateKeeper m_lineKeeper;
    // Bumped whenever rows or columns come or go.
    quint64 m_shape = 0;
    // The line before the closing that kept a text its cell refuses
    // (commitEditForClosing), while that text stands there: Escape over it
    // puts the line back.
    struct KeptLine {
        int col = 0;
        LineBefore line;
        bool at(int column, int row) const { return line.held() && col == column && line.row == row; }
    };
    KeptLine m_keptLine;
    // The edit commitEdit ended last, as typed, and what its cell then held
    // (or what the window's steps left there as the focus left it); when it
    // ended as a button or tab of the grid's window took the keys, that
    // control (the edit is for its command only); its line as it stood.
    struct EndedEdit {
        TypedEdit edit;
        QString committed;
        QPointer<const QWidget> takenBy;
        EarlierValue before;
        LineBefore line;
    };
    EndedEdit m_endedEdit;
    // What the cell being edited held before the student began typing there
    // (taken before the edit ends): its value, or the one an edit given back
    // stands over. Not held when no cell is being edited.
    EarlierValue valueBeforeTyping() const;
    // Keeps an edit just ended (by a command, or the focus leaving for the
    // button or tab takenBy) for reopenEndedEdit, with the value before it
    // and its line as it stood.
    void keepEndedEdit(
        const TypedEdit& typed, const EarlierValue& before, const LineBefore& line, const QWidget* takenBy = nullptr);
    // The control of the grid's own window that has its keys; nullptr when
    // they are in another window.
    const QWidget* keysInItsWindow() const;
    // The button or tab of the grid's own window that has its keys; nullptr
    // for any other control.
    const QWidget* commandWithTheKeys() const;
    EarlierValue m_refusedCommit;
    // The cell whose commit or whose leaving by the student is being reported.
    QPoint m_reportedCell;
    // A program's write of text into a cell: another value than it holds
    // ends the student's edits there (but not from the handlers reporting it).
    void programWriting(int column, int row, const QString& value);
    // What a program's write of text puts in a cell: a number in the cell's
    // places, the entry of a list.
    EarlierValue writtenValue(int column, int row, const QString& text) const;
    bool m_redraw = true;
    bool m_hasFocus = false;
    bool m_focusByMouse = false;
    bool m_forwarding = false; // a key being handed to an editor by the grid itself
    bool m_passingFocus = false; // Tab is taking the focus out on purpose
    bool m_keysGivenBack = false; // the focus coming in is the keys given back (takeKeysBack)
    // The work-window frame the grid lives in. Maximising or restoring it hides
    // and shows the frame, which would pass the keys to the next control; the
    // grid holds the keys off meanwhile and gives them back to the same cell,
    // editor text, caret and selection afterwards. A click on the frame's
    // title bar gives the frame itself the keys for a while, and so does a
    // minimised frame: the grid keeps its cell and edit until they come back
    // or go on to another control.
    QPointer<QWidget> m_frame;
    struct FrameChange {
        bool pending = false;
        bool held = false; // the frame itself has the keys
        bool editing = false;
        const QWidget* editor = nullptr; // the editor the place belongs to
        CaretPlace place;
    };
    FrameChange m_frameChange;
    int m_visibleRows = 0;
    int m_hintWidth = 0;
    QList<int> m_columnMaxLength; // by column - 1
    QString m_unitText; // the character unit's text and its count of characters
    double m_unitCharacters = 0;
    int m_hintHeight = 0;
    bool m_grows = false;
    QString m_dateSeparator = QStringLiteral("/");
    int m_pendingTopRow = 0; // set before the grid was shown
    const QKeyEvent* m_passedOn = nullptr; // a key the view handed on to the grid's parents
    quint64 m_generation = 0; // bumped by every program move of the active cell
    int m_eventDepth = 0;
    QPoint m_dragAnchor { -1, -1 };
    bool m_dragging = false;
};

} // namespace corvana

Q_DECLARE_OPERATORS_FOR_FLAGS(corvana::SpreadGrid::ClearParts)
