// SpreadGrid's navigation: the keys (moving the cursor, Tab, Enter and Esc,
// characters typed into a cell) and the mouse (clicks, drags and double
// clicks on the cells).
#include "platform/SpreadGrid.h"

#include "core/Services.h"
#include "platform/GridInternals.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace corvana
{

using gridinternal::DepthGuard;
using gridinternal::lineEditOf;

// ---------------------------------------------------------------------------
// Keys

int SpreadGrid::nextVisibleColumn(int column, int step) const
{
    // Columns are numbered from 1 while the view counts from 0. The walk starts one step past
    // column, in the direction of step, and returns the first column that is not hidden. For
    // example, with column 3 and step -1, if column 2 is hidden it returns 1.
    for (int c = column + step; c >= 1 && c <= maxColumns(); c += step) {
        if (!m_view->isColumnHidden(c - 1))
            return c;
    }
    // A 0 means no visible column lies that way, and callers read it as running off the edge of
    // the row.
    return 0;
}

int SpreadGrid::firstVisibleColumn() const
{
    // Starting from 0 with step 1, the first column tested is column 1.
    return nextVisibleColumn(0, 1);
}

int SpreadGrid::lastVisibleColumn() const
{
    // Starting one past the last column and stepping back, the first column tested is
    // maxColumns().
    return nextVisibleColumn(maxColumns() + 1, -1);
}

void SpreadGrid::keyPressEvent(QKeyEvent* event)
{
    // A key the view handed on goes further up. Any other key was sent to the
    // grid widget itself, as a window's Calendar button sends F4: it is taken
    // as typed into the grid.
    if (event == m_passedOn) {
        // Cleared so that a later event is never mistaken for this one.
        m_passedOn = nullptr;
        event->ignore();
        return;
    }
    // A null editor means the key was sent to the grid, not to an editor.
    switch (handleKeyPress(event, nullptr)) {
    case KeyResult::Consumed:
        event->accept();
        return;
    case KeyResult::ToEditor:
        // A character typed into the grid goes to the session editor as a copy, and the grid
        // accepts the original.
        deliverToEditor(event);
        event->accept();
        return;
    case KeyResult::PassOn:
        event->ignore();
        return;
    }
}

SpreadGrid::KeyResult SpreadGrid::handleKeyPress(QKeyEvent* event, QWidget* fromEditor)
{
    // While deliverToEditor sends its copy, any key that comes back here goes straight to the
    // editor, so the forwarding cannot loop.
    if (m_forwarding)
        return KeyResult::ToEditor;
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // The signals emitted below may destroy the grid, and self goes null when that happens.
    QPointer<SpreadGrid> self(this);
    // DepthGuard counts nested key handling in m_eventDepth. Past its limit, the key is swallowed.
    DepthGuard depth(this, m_eventDepth);
    if (depth.tooDeep())
        return KeyResult::Consumed;
    // A key for an editor the grid has since replaced is dropped.
    const auto forEditor = [&]() {
        // Only the current editor, or a widget inside it, may keep its key. A key from a replaced
        // editor gets Consumed.
        if (fromEditor && m_session.editor
            && (fromEditor == m_session.editor || m_session.editor->isAncestorOf(fromEditor)))
            return KeyResult::ToEditor;
        return KeyResult::Consumed;
    };

    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Ctrl+Tab leaves the grid (platform/AccessKeys.h).
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return KeyResult::PassOn;
        // Only a plain Tab moves forward, while Shift+Tab and Backtab move back.
        const bool forward = key == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
        // With m_processTab off, Tab moves the focus out of the grid like an ordinary widget, and
        // no handler hears it.
        if (!m_processTab) {
            m_view->passFocus(forward);
            return KeyResult::Consumed;
        }
        // A false answer means the handler moved the cursor, took the focus or destroyed the grid,
        // so Tab does nothing more.
        if (!reportCommandKey(9))
            return KeyResult::Consumed;
        tabMove(forward);
        return KeyResult::Consumed;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!reportCommandKey(13))
            return KeyResult::Consumed;
        // Enter is passed on only when enterMove returns false, which leaves it to the window.
        return enterMove() ? KeyResult::Consumed : KeyResult::PassOn;
    }
    if (key == Qt::Key_Escape) {
        if (!reportCommandKey(27))
            return KeyResult::Consumed;
        // With a session open, Esc cancels it and leaves edit mode. With no session, Esc goes to
        // the window.
        if (m_session.open) {
            m_editModeOn = false;
            endSession(EndReason::Cancel);
            return KeyResult::Consumed;
        }
        return KeyResult::PassOn;
    }
    if (key == Qt::Key_F4 || (key == Qt::Key_Down && (mods & Qt::AltModifier))) {
        // If no drop-down opens, the key goes to the window.
        if (openDropDown())
            return KeyResult::Consumed;
        return KeyResult::PassOn;
    }
    if (key == Qt::Key_F2) {
        // F2 opens a session if none is open and then puts it in caret mode. A failed start
        // swallows the key.
        if (!m_session.open) {
            m_editModeOn = true;
            if (!startSession(false))
                return KeyResult::Consumed;
        }
        m_session.caretMode = true;
        if (QLineEdit* line = lineEditOf(m_session.editor)) {
            line->deselect();
            // The caret goes to the end of the text with nothing selected.
            line->end(false);
        }
        return KeyResult::Consumed;
    }
    // In caret mode, Left and Right move the caret inside the editor. Up, Down, PageUp and
    // PageDown always move the cell.
    const bool caret = m_session.open && m_session.caretMode;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveBy(key, mods);
        return KeyResult::Consumed;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (caret)
            return forEditor();
        moveBy(key, mods);
        return KeyResult::Consumed;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Home and End move the cell when Ctrl is held or no session is open. Otherwise they go to
        // the editor.
        if ((mods & Qt::ControlModifier) || !m_session.open) {
            moveBy(key, mods);
            return KeyResult::Consumed;
        }
        return forEditor();
    default:
        break;
    }

    const QString text = event->text();
    // A character has text, no Ctrl, and is either printable or Backspace. Backspace is reported
    // as 8.
    const bool character
        = !text.isEmpty() && !(mods & Qt::ControlModifier) && (text[0].isPrint() || key == Qt::Key_Backspace);
    if (character) {
        const int typed = key == Qt::Key_Backspace ? 8 : text[0].unicode();
        int ascii = typed;
        emit keyPress(ascii);
        // After the handler, a 0 refuses the key. Any value other than the typed one is delivered
        // in place of the typed character.
        if (!self || ascii == 0)
            return KeyResult::Consumed;
        if (!validCell(m_activeCol, m_activeRow))
            return KeyResult::Consumed;
        const CellType type = cellType(m_activeCol, m_activeRow);
        const bool locked = isCellLocked(m_activeCol, m_activeRow);
        // Where the student types, a key on a locked cell (an arrow or a
        // click reaches them) is refused aloud, not lost without a word.
        if (locked && m_movesPastLocked) {
            beeper().beep();
            return KeyResult::Consumed;
        }
        // On an unlocked date cell, '+', '=' and '-' step the date and never reach an editor.
        if (type == CellType::Date && !locked && (ascii == '+' || ascii == '=' || ascii == '-')) {
            stepDate(ascii);
            return KeyResult::Consumed;
        }
        // Check box and button cells take only Space. Every other character on them is swallowed.
        if (type == CellType::CheckBox) {
            if (ascii == ' ' && !locked)
                toggleCheckBox();
            return KeyResult::Consumed;
        }
        if (type == CellType::Button) {
            if (ascii == ' ' && !locked)
                clickButtonCell();
            return KeyResult::Consumed;
        }
        if (locked)
            return KeyResult::Consumed;
        bool started = false;
        if (!m_session.open) {
            m_editModeOn = true;
            // Backspace starts the session with false and every other character with true. A grid
            // destroyed during the start swallows the key.
            if (!startSession(ascii != 8) || !self)
                return KeyResult::Consumed;
            started = true;
        }
        if (!m_session.editor)
            return KeyResult::Consumed;
        // A character that would pass the column's stored length is dropped.
        if (pastColumnWidth(ascii))
            return KeyResult::Consumed;
        if (refusesTyping(ascii)) {
            refuseKey(ascii);
            return KeyResult::Consumed;
        }
        // When an open editor sent its own unchanged key, it keeps it, and a stale editor's key is
        // dropped. A key sent to the grid itself falls through and is delivered.
        if (!started && ascii == typed) {
            const KeyResult r = forEditor();
            if (r == KeyResult::ToEditor)
                return r;
            if (fromEditor)
                return KeyResult::Consumed;
        }
        if (ascii == typed) {
            deliverToEditor(event);
        } else {
            // The replacement carries key 0 and only the new text. For example, a handler that
            // turns 'a' into 'A' makes the editor receive 'A'.
            QKeyEvent replaced(QEvent::KeyPress, 0, mods, QString(QChar(ascii)));
            deliverToEditor(&replaced);
        }
        return KeyResult::Consumed;
    }
    // Ctrl+V in a cell is the Edit menu's Paste: the two take a text the
    // same way. Other editing keys (Delete, Ctrl+A, Ctrl+C, ...) belong to
    // the editor; other keys (F1, shortcuts) to the window.
    if (m_session.open && fromEditor && event->matches(QKeySequence::Paste)) {
        // Paste from the current editor takes the clipboard text through pasteIntoActiveCell
        // rather than the editor's own paste.
        if (forEditor() == KeyResult::ToEditor)
            pasteIntoActiveCell(clipboard().text());
        return KeyResult::Consumed;
    }
    // Other keys from an editor stay with it if it is current. Keys sent to the grid itself go on
    // to the window.
    if (m_session.open && fromEditor)
        return forEditor();
    return KeyResult::PassOn;
}

bool SpreadGrid::reportCommandKey(int keyAscii)
{
    // Tab, Enter and Esc are reported but do their work whatever the handler
    // answers: a window that discards every key typed into a locked key cell
    // must not trap the cursor there or keep Esc from its Cancel button. A
    // handler that moved the cursor or took the focus away has the last word.
    QPointer<SpreadGrid> self(this);
    const quint64 generation = m_generation;
    const bool hadFocus = m_hasFocus;
    int ascii = keyAscii;
    emit keyPress(ascii);
    // A change of m_generation during the emit counts as the handler having moved the cursor.
    // Losing the focus also returns false, but a grid that lacked focus beforehand is not stopped
    // by lacking it now.
    return self && generation == m_generation && (m_hasFocus || !hadFocus);
}

bool SpreadGrid::pastColumnWidth(int keyAscii) const
{
    const int stored = columnMaxLength(m_session.col);
    // Backspace, a column with no stored limit (0 or less) and any cell that is not text are never
    // blocked here.
    if (keyAscii == 8 || stored <= 0 || cellType(m_session.col, m_session.row) != CellType::Text)
        return false;
    const int own = cellFormat(m_session.col, m_session.row).maxLength;
    // When the cell format's own limit is at least as tight, the format enforces it with its beep.
    if (own > 0 && own <= stored)
        return false; // the format's limit speaks, with its beep
    const QLineEdit* line = lineEditOf(m_session.editor);
    if (!line)
        return false;
    const qsizetype selected = line->hasSelectedText() ? line->selectedText().size() : 0;
    // Typed text replaces the selection. With a limit of 5 and "abcde" with "cd" selected, 5 - 2 +
    // 1 = 4 fits. With nothing selected, 6 > 5, so the key is blocked.
    return line->text().size() - selected + 1 > stored;
}

bool SpreadGrid::deliverToEditor(QKeyEvent* event)
{
    QWidget* target = m_session.editor;
    if (!target)
        return false;
    // An editor with a focus proxy takes its keys through that child.
    if (QWidget* proxy = target->focusProxy())
        target = proxy;
    // The flag marks the forwarding so handleKeyPress hands a returning key straight to the editor
    // and handleKeyRelease stays silent.
    m_forwarding = true;
    // The copy keeps the key, modifiers, text, auto-repeat flag and count. The original stays with
    // the caller.
    QKeyEvent copy(QEvent::KeyPress, event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
        static_cast<quint16>(event->count()));
    QCoreApplication::sendEvent(target, &copy);
    m_forwarding = false;
    return true;
}

void SpreadGrid::handleKeyRelease(QKeyEvent* event)
{
    // Only one keyUp is emitted per real release. Auto-repeat releases and releases during
    // forwarding are skipped.
    if (event->isAutoRepeat() || m_forwarding)
        return;
    emit keyUp(event->key(), event->modifiers());
}

QPoint SpreadGrid::tabTarget(int column, int row, bool forward) const
{
    do {
        // Past the last visible column the move wraps to the next row's first visible column, and
        // before the first it wraps to the previous row's last. The walk goes on while the cell is
        // passed by. With 5 visible columns, (5, 2) forward gives (1, 3).
        column = nextVisibleColumn(column, forward ? 1 : -1);
        if (column == 0) {
            row += forward ? 1 : -1;
            column = forward ? firstVisibleColumn() : lastVisibleColumn();
        }
    } while (passedByMoves(column, row));
    return QPoint(column, row);
}

bool SpreadGrid::passedByMoves(int column, int row) const
{
    // Cells are passed by only when m_movesPastLocked is on, and then only valid cells that are
    // locked or that m_passedCells reports. An invalid cell ends the tabTarget loop.
    return m_movesPastLocked && validCell(column, row)
        && (isCellLocked(column, row) || (m_passedCells && m_passedCells(column, row)));
}

bool SpreadGrid::tabMove(bool forward)
{
    const QPoint target = tabTarget(m_activeCol, m_activeRow, forward);
    const int column = target.x();
    const int row = target.y();
    // Past the last cell, before the first, or a grid without rows.
    if (!validCell(column, row)) {
        QPointer<SpreadGrid> self(this);
        const quint64 generation = m_generation;
        emit advance(forward);
        if (!self || generation != m_generation)
            return false;
        if (m_autoAdvance)
            m_view->passFocus(forward);
        return false;
    }
    return userMove(column, row);
}

bool SpreadGrid::enterMove()
{
    QPointer<SpreadGrid> self(this);
    // A session the cell refuses to end stays open where it is. With resume set, editing restarts
    // if wantsEditing() asks for it.
    const auto commitAndStay = [&](bool resume) {
        if (m_session.open && !endSession(EndReason::UserMove))
            return;
        if (!self)
            return;
        if (resume && wantsEditing())
            startSession(false);
    };
    int column = m_activeCol;
    int row = m_activeRow;
    switch (m_enterAction) {
    case EnterAction::None:
        // Enter is the window's then (its default button): a text the cell
        // refuses stays selected, as under any command.
        if (m_session.open && !endSession(EndReason::UserMove)) {
            if (self)
                selectKeptText();
            return true;
        }
        if (self)
            m_editModeOn = false;
        return false;
    case EnterAction::Same:
        m_editModeOn = false;
        // Same commits the edit and leaves edit mode without moving.
        commitAndStay(false);
        return true;
    case EnterAction::Next:
        // Next and Previous move like Tab and Shift+Tab. Enter is swallowed whatever tabMove
        // returns.
        tabMove(true);
        return true;
    case EnterAction::Previous:
        tabMove(false);
        return true;
    case EnterAction::Up:
        --row;
        break;
    case EnterAction::Down:
        ++row;
        break;
    case EnterAction::Left:
        // Left or Right at the edge gives column 0, which fails validCell below.
        column = nextVisibleColumn(column, -1);
        break;
    case EnterAction::Right:
        column = nextVisibleColumn(column, 1);
        break;
    case EnterAction::NextRow:
        ++row;
        column = firstVisibleColumn();
        break;
    }
    if (passedByMoves(column, row)) {
        // On as Tab goes on from there, in the direction of the move.
        const bool forward = m_enterAction != EnterAction::Up && m_enterAction != EnterAction::Left;
        const QPoint past = tabTarget(column, row, forward);
        column = past.x();
        row = past.y();
    }
    // A target off the grid keeps the cursor in place, commits the edit and resumes editing.
    if (validCell(column, row))
        userMove(column, row);
    else
        commitAndStay(true);
    return true;
}

bool SpreadGrid::moveBy(int key, Qt::KeyboardModifiers mods)
{
    // An empty grid has no cell to move to.
    if (maxRows() == 0 || maxColumns() == 0)
        return false;
    const bool extend = mods & Qt::ShiftModifier;
    // With Shift the far corner of the block moves and the active cell stays.
    int column = m_activeCol;
    int row = m_activeRow;
    if (extend) {
        // The moving corner is the one opposite the active cell. For a block spanning columns 2–4
        // and rows 3–6 with the active cell at (2, 3), the corner is (4, 6).
        const GridRange b = selectedBlock();
        column = b.col1 == m_activeCol ? b.col2 : b.col1;
        row = b.row1 == m_activeRow ? b.row2 : b.row1;
    }
    // A page is the rows in view minus one, and never less than 1. For example, 10 rows in view
    // give a page of 9.
    const int page = qMax(1, visibleRowCount() - 1);
    switch (key) {
    case Qt::Key_Up:
        // Rows are clamped to the range 1 through maxRows().
        row = qMax(1, row - 1);
        break;
    case Qt::Key_Down:
        row = qMin(maxRows(), row + 1);
        break;
    case Qt::Key_PageUp:
        row = qMax(1, row - page);
        break;
    case Qt::Key_PageDown:
        row = qMin(maxRows(), row + page);
        break;
    case Qt::Key_Left:
        // At the edge, Left and Right leave the column unchanged.
        if (const int c = nextVisibleColumn(column, -1))
            column = c;
        break;
    case Qt::Key_Right:
        if (const int c = nextVisibleColumn(column, 1))
            column = c;
        break;
    case Qt::Key_Home:
        column = firstVisibleColumn();
        if (mods & Qt::ControlModifier)
            row = 1;
        break;
    case Qt::Key_End:
        column = lastVisibleColumn();
        if (mods & Qt::ControlModifier)
            row = maxRows();
        break;
    default:
        return false;
    }
    // Home or End finds no visible column and yields 0.
    if (column < 1)
        return false;
    if (extend) {
        // Shift resizes the block and scrolls its moving corner into view, while the active cell
        // stays put.
        setSelectedBlock(GridRange::block(m_activeCol, m_activeRow, column, row));
        m_view->scrollTo(m_view->cellIndex(column, row));
        return true;
    }
    // A move onto the same cell returns false without calling userMove.
    if (column == m_activeCol && row == m_activeRow)
        return false;
    return userMove(column, row);
}

// ---------------------------------------------------------------------------
// Mouse and focus

void SpreadGrid::handleMousePress(QMouseEvent* event)
{
    const QModelIndex index = m_view->indexAt(event->position().toPoint());
    // Only left clicks on a cell count.
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    const int column = index.column() + 1;
    const int row = index.row() + 1;
    // Shift+click spans a block from the active cell to the clicked cell.
    if (event->modifiers() & Qt::ShiftModifier) {
        setSelectedBlock(GridRange::block(m_activeCol, m_activeRow, column, row));
        return;
    }
    // If the move is refused, or the cursor ends elsewhere, the press starts no drag and acts on
    // no cell.
    if (!userMove(column, row) || m_activeCol != column || m_activeRow != row)
        return;
    // The anchor is where handleMouseMove spans the block from.
    m_dragAnchor = QPoint(column, row);
    m_dragging = true;
    // A locked cell can still begin a drag but cannot be toggled, clicked or opened.
    if (isCellLocked(column, row))
        return;
    const CellType type = cellType(column, row);
    if (type == CellType::CheckBox) {
        toggleCheckBox();
    } else if (type == CellType::Button) {
        clickButtonCell();
    } else if (type == CellType::List) {
        const QRect r = m_view->visualRect(index);
        // Only a press in the 14-pixel strip at a list cell's right edge opens its drop-down.
        if (event->position().x() >= r.right() - 14)
            openDropDown();
    }
}

void SpreadGrid::handleMouseMove(QMouseEvent* event)
{
    // A drag runs only after a press that set m_dragging, and only while the left button is held.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    const QModelIndex index = m_view->indexAt(event->position().toPoint());
    // A pointer that is off the cells leaves the block as it was.
    if (!index.isValid())
        return;
    setSelectedBlock(GridRange::block(m_dragAnchor.x(), m_dragAnchor.y(), index.column() + 1, index.row() + 1));
}

void SpreadGrid::handleDoubleClick(QMouseEvent* event)
{
    const QModelIndex index = m_view->indexAt(event->position().toPoint());
    // A double click acts only on the active cell, and it starts caret-mode editing as F2 does.
    if (!index.isValid() || index.column() + 1 != m_activeCol || index.row() + 1 != m_activeRow)
        return;
    if (!m_session.open) {
        m_editModeOn = true;
        if (!startSession(false))
            return;
    }
    m_session.caretMode = true;
    if (QLineEdit* line = lineEditOf(m_session.editor)) {
        line->deselect();
        line->end(false);
    }
}
} // namespace corvana
