// SpreadGrid's active cell and editing: the program's moves, edit mode, the
// edit of one cell from its editor opening to its text committed, and the
// user's move from cell to cell with the events it raises.
#include "platform/SpreadGrid.h"

#include "core/Services.h"
#include "platform/GridInternals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>
#include <utility>

namespace corvana
{

using gridinternal::DepthGuard;
using gridinternal::GridCell;
using gridinternal::lineEditOf;

// ---------------------------------------------------------------------------
// The active cell and editing

void SpreadGrid::setActiveInternal(int column, int row)
{
    if (!m_refusedCommit.at(column, row))
        m_refusedCommit = {};
    m_activeCol = column;
    m_activeRow = row;
    m_view->selectionModel()->clearSelection();
    const QModelIndex index = m_view->cellIndex(column, row);
    if (index.isValid()) {
        m_view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        m_view->scrollTo(index);
    }
    repaintCells();
}

bool SpreadGrid::wantsEditing() const
{
    return m_editModeOn || (m_editModePermanent && m_hasFocus);
}

void SpreadGrid::setActiveCell(int column, int row)
{
    ++m_generation;
    if (!validCell(column, row))
        return;
    if (column == m_activeCol && row == m_activeRow) {
        showCell(column, row);
        if (!m_session.open && wantsEditing())
            startSession(false);
        return;
    }
    const quint64 generation = m_generation;
    QPointer<SpreadGrid> self(this);
    if (m_session.open) {
        endSession(EndReason::Program);
        // A handler of the end of that edit moved on, started editing again
        // or rebuilt the grid without this cell.
        if (!self || generation != m_generation || m_session.open || !validCell(column, row))
            return;
    }
    setActiveInternal(column, row);
    if (wantsEditing())
        startSession(false);
}

void SpreadGrid::setEditMode(bool on)
{
    if (on) {
        m_editModeOn = true;
        if (!m_session.open)
            startSession(false);
        return;
    }
    m_editModeOn = false;
    if (m_session.open)
        endSession(EndReason::Program);
}

bool SpreadGrid::isEditing() const
{
    return m_session.open;
}

SpreadGrid::TypedEdit SpreadGrid::typedEdit() const
{
    TypedEdit edit;
    if (!m_session.open)
        return edit;
    edit.open = true;
    edit.column = m_session.col;
    edit.row = m_session.row;
    edit.text = editorText();
    edit.listIndex = listIndex(m_session.col, m_session.row);
    edit.changed = m_session.userChanged;
    if (const QLineEdit* line = lineEditOf(m_session.editor)) {
        // An editor without the focus has dropped its selection: where it stood when the focus left.
        CaretPlace place = line->hasFocus() ? caretPlaceOf(line) : m_session.left;
        if (!line->hasFocus() && m_session.reselect)
            place = { 0, 0, static_cast<int>(line->text().size()) };
        edit.caret = place.caret;
        edit.selectionStart = place.selectionStart;
        edit.selectionLength = place.selectionLength;
    }
    edit.caretMode = m_session.caretMode;
    return edit;
}

bool SpreadGrid::resumeTypedEdit(const TypedEdit& edit)
{
    if (!m_session.open || !m_session.editor)
        return false;
    if (edit.changed) {
        setEditorText(edit.text, edit.listIndex);
        m_session.userChanged = true;
    }
    if (QLineEdit* line = lineEditOf(m_session.editor)) {
        const CaretPlace place { edit.caret, edit.selectionStart, edit.selectionLength };
        placeCaret(line, place);
        m_session.left = place;
        m_session.reselect = false;
    }
    m_session.caretMode = edit.caretMode;
    return true;
}

SpreadGrid::EarlierValue SpreadGrid::valueBeforeTyping() const
{
    if (!m_session.open || !validCell(m_session.col, m_session.row))
        return {};
    if (m_session.before.held)
        return m_session.before;
    // Over a refused text the cell kept, Escape puts back the value before it.
    if (m_refusedCommit.at(m_session.col, m_session.row))
        return m_refusedCommit;
    const GridCell& cell = m_model->cell(m_session.col, m_session.row);
    return { true, m_session.col, m_session.row, cell.text, cell.listIndex };
}

void SpreadGrid::keepEndedEdit(
    const TypedEdit& typed, const EarlierValue& before, const LineBefore& line, const QWidget* takenBy)
{
    if (typed.open && !m_session.open && validCell(typed.column, typed.row))
        m_endedEdit = { typed, m_model->cell(typed.column, typed.row).text, takenBy, before,
            line.row == typed.row ? line : LineBefore {} };
}

const QWidget* SpreadGrid::keysInItsWindow() const
{
    // The window's own focus: a question just answered may not have given
    // the window its activation back yet.
    const QWidget* keys = window()->focusWidget();
    if (!keys)
        return nullptr;
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w) || w->isWindow())
            return w->isAncestorOf(keys) ? keys : nullptr;
    }
    return nullptr;
}

const QWidget* SpreadGrid::commandWithTheKeys() const
{
    const QWidget* keys = keysInItsWindow();
    return keys && (qobject_cast<const QAbstractButton*>(keys) || qobject_cast<const QTabBar*>(keys)) ? keys : nullptr;
}

bool SpreadGrid::reopenEndedEdit()
{
    const EndedEdit ended = std::exchange(m_endedEdit, {});
    const TypedEdit& edit = ended.edit;
    // The grid holds the keys in its window (the window's activation may
    // not be back yet, the question just answered), they are being given
    // back to it, or the button or tab whose press ended the edit has them.
    const QWidget* keys = window()->focusWidget();
    const bool keysHere = m_hasFocus || m_keysGivenBack || (keys && (keys == this || isAncestorOf(keys)));
    const bool pressed = !keysHere && ended.takenBy && keys == ended.takenBy;
    // Another box of its window has the keys back (the journal's find box,
    // opened by the command that ended the edit): the edit waits for the
    // grid to take them back from it (takeKeysBack).
    if (!keysHere && !pressed && !ended.takenBy && keysInItsWindow()) {
        m_endedEdit = ended;
        return false;
    }
    if (!edit.open || m_session.open || !(keysHere || pressed) || edit.column != m_activeCol || edit.row != m_activeRow
        || m_model->cell(edit.column, edit.row).text != ended.committed)
        return false;
    QPointer<SpreadGrid> self(this);
    // The line as it stood before the command: what the commit and the
    // leaving did to it, and to the window's state of it, goes.
    const bool lineBack = putLineBack(ended.line);
    if (!self || m_session.open || edit.column != m_activeCol || edit.row != m_activeRow)
        return false;
    m_editModeOn = true;
    if (!startSession(false) || !self || !m_session.editor)
        return false;
    // The editor takes the keys the grid holds in its window (now, or as the
    // window is active again); a minimised window hands them back as it comes
    // back, and another window the student went to keeps them. The student
    // never left the grid: that is no entry into it.
    if ((pressed || m_keysGivenBack || (keys && (keys == this || isAncestorOf(keys))))
        && !m_session.editor->hasFocus()) {
        m_keysGivenBack = true;
        focusEditor(Qt::OtherFocusReason);
        if (!self)
            return false;
    }
    // Given now, or once the window is active again.
    if (m_hasFocus)
        m_keysGivenBack = false;
    resumeTypedEdit(edit);
    // Escape puts back what the cell held before the student began typing,
    // not what the command committed on his behalf (the line put back holds
    // it already).
    if (!lineBack && ended.before.at(edit.column, edit.row) && ended.before.text != ended.committed)
        m_session.before = ended.before;
    if (m_frameChange.held) {
        m_frameChange.editing = true;
        m_frameChange.editor = m_session.editor;
        m_frameChange.place = m_session.left;
    }
    return true;
}

void SpreadGrid::takeKeysBack()
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus))) {
        if (!m_session.open)
            reopenEndedEdit();
        return;
    }
    // The entry would start a fresh edit of the cell, replacing its text,
    // and run the window's rules for the student coming to the grid.
    m_keysGivenBack = true;
    if (m_session.open || !reopenEndedEdit())
        setFocus(Qt::OtherFocusReason);
    // An inactive window gives the grid the keys as it is active again.
    if (m_hasFocus)
        m_keysGivenBack = false;
}

void SpreadGrid::scheduleResume()
{
    if (m_session.open || !wantsEditing())
        return;
    QTimer::singleShot(0, this, &SpreadGrid::resumeEditing);
}

void SpreadGrid::resumeEditing()
{
    if (!m_session.open && wantsEditing() && m_eventDepth == 0)
        startSession(false);
}

bool SpreadGrid::startSession(bool replace)
{
    if (m_session.open)
        return m_session.col == m_activeCol && m_session.row == m_activeRow;
    const int c = m_activeCol;
    const int r = m_activeRow;
    if (!editableCell(c, r))
        return false;
    DepthGuard depth(this, m_eventDepth);
    if (depth.tooDeep())
        return false;
    QPointer<SpreadGrid> self(this);
    m_session = Session {};
    m_endedEdit = {};
    m_session.open = true;
    m_session.col = c;
    m_session.row = r;
    emit editMode(c, r, 1, false);
    if (!self)
        return false;
    if (!m_session.open || m_session.col != c || m_session.row != r || m_session.editor)
        return m_session.open && m_session.col == m_activeCol && m_session.row == m_activeRow;
    if (!editableCell(c, r) || c != m_activeCol || r != m_activeRow) {
        // The handler locked the cell or made it a check box or button.
        m_session = Session {};
        emit editMode(c, r, 0, false);
        return false;
    }

    const QModelIndex index = m_view->cellIndex(c, r);
    m_view->openPersistentEditor(index);
    QWidget* editor = m_delegate->takeLastEditor();
    if (!editor)
        return false;
    m_session.editor = editor;
    const GridCell& cell = m_model->cell(c, r);
    m_session.baseline = cell.text;
    // A text a closing kept, though the cell refuses it, is still the
    // student's typing: leaving the cell judges it again, and Escape puts
    // back the value before it.
    if (holdsRefusedText(c, r)) {
        m_session.userChanged = true;
        refuseCommittedText(c, r);
    }
    // Editors stay out of the Tab chain: Tab is the grid's. A list's own text
    // box sees the keys first, so it is watched too, and so is its drop-down
    // list, for Tab alone: other keys there choose an entry.
    editor->setFocusPolicy(Qt::ClickFocus);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->lineEdit()) {
            combo->lineEdit()->setFocusPolicy(Qt::ClickFocus);
            combo->lineEdit()->installEventFilter(m_delegate);
        }
        m_session.list = combo->view();
        m_session.list->installEventFilter(m_delegate);
    }
    if (qAlpha(cell.back) != 0) {
        QPalette pal = editor->palette();
        pal.setColor(QPalette::Base, QColor::fromRgb(cell.back));
        editor->setPalette(pal);
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const CellFormat& f = m_model->format(cell.format);
        int i = cell.listIndex;
        if (i < 0 || i >= combo->count() || f.items.value(i) != cell.text)
            i = combo->findText(cell.text, Qt::MatchExactly);
        combo->setCurrentIndex(i);
        if (combo->isEditable())
            combo->setEditText(replace ? QString() : cell.text);
        connect(combo, &QComboBox::activated, this, &SpreadGrid::editorTextEdited);
        if (combo->lineEdit())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, &SpreadGrid::editorTextEdited);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(replace ? QString() : cell.text);
        line->selectAll();
        connect(line, &QLineEdit::textEdited, this, &SpreadGrid::editorTextEdited);
    }
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void SpreadGrid::editorTextEdited()
{
    if (m_session.open)
        m_session.userChanged = true;
}

QString SpreadGrid::editorText() const
{
    QWidget* editor = m_session.editor;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->inputMask().isEmpty() ? line->text() : line->displayText();
    return validCell(m_session.col, m_session.row) ? m_model->cell(m_session.col, m_session.row).text : QString();
}

void SpreadGrid::setEditorText(const QString& text, int listIndex)
{
    QWidget* editor = m_session.editor;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const bool given = listIndex >= 0 && listIndex < combo->count() && combo->itemText(listIndex) == text;
        combo->setCurrentIndex(given ? listIndex : combo->findText(text, Qt::MatchExactly));
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->selectAll();
    }
}

bool SpreadGrid::endSession(EndReason reason)
{
    m_lastCommit = {};
    if (!m_session.open)
        return true;
    const int c = m_session.col;
    const int r = m_session.row;
    const EarlierValue before = m_session.before;
    bool changed = false;
    bool keptRefused = false;
    QString newText;
    int newListIndex = -1;
    if (m_session.editor && m_session.userChanged && reason != EndReason::Cancel && validCell(c, r)) {
        const auto committed = committedText(editorText());
        if (!committed) {
            if (reason == EndReason::UserMove) {
                // The edit stays open with its text; the cell says why once.
                sayRefused();
                return false;
            }
            if (reason == EndReason::FocusLeft)
                beeper().beep();
            if (reason == EndReason::Closing) {
                // Typed work for the window's question, not a value it may store.
                keptRefused = true;
                newText = editorText();
                changed = newText != m_model->cell(c, r).text;
            }
        } else {
            newText = *committed;
            const GridCell& cell = m_model->cell(c, r);
            // Another entry of the list chosen (the second of two items of
            // one description) is a change, though the cell reads as before.
            bool otherEntry = false;
            if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data())) {
                const int i = combo->currentIndex();
                newListIndex = (i >= 0 && combo->itemText(i) == newText) ? i : -1;
                otherEntry = newListIndex >= 0 && newListIndex != cell.listIndex;
            } else if (m_model->formatOf(c, r).type == CellType::List) {
                newListIndex = static_cast<int>(m_model->formatOf(c, r).items.indexOf(newText));
            }
            changed = newText != cell.text || otherEntry;
        }
    }
    QWidget* editor = m_session.editor;
    m_session = Session {};
    if (editor) {
        const QWidget* focus = QApplication::focusWidget();
        const bool editorHadFocus = focus && (focus == editor || editor->isAncestorOf(focus));
        if (editorHadFocus && reason != EndReason::FocusLeft)
            m_view->setFocus(Qt::OtherFocusReason);
        closeEditor(c, r, editor);
    }
    if (changed) {
        GridCell& cell = m_model->cell(c, r);
        // The value before: before a refused text still in the cell, the one the cell kept.
        cell.studentCommits();
        m_lastCommit = { true, c, r, cell.beforeLastEdit, cell.beforeLastEditListIndex };
        m_refusedCommit = {};
        cell.text = newText;
        cell.listIndex = static_cast<qint16>(newListIndex);
        if (keptRefused) {
            cell.refused = true;
            m_refusedCommit = m_lastCommit;
        } else if (m_keptLine.at(c, r)) {
            m_keptLine = {};
        }
        repaintCells();
    }
    DepthGuard depth(this, m_eventDepth);
    const gridinternal::ReportedCell reported(this, m_reportedCell, c, r);
    QPointer<SpreadGrid> self(this);
    if (changed) {
        emit change(c, r);
        if (!self)
            return false;
    }
    // An edit given back stands over the value before the student's typing.
    if (reason == EndReason::Cancel && !m_refusedCommit.at(c, r) && before.at(c, r))
        m_refusedCommit = before;
    if (reason == EndReason::Cancel && m_refusedCommit.at(c, r)) {
        withdrawRefusedCommit(c, r);
        if (!self)
            return false;
    }
    // A handler of change that started editing elsewhere has moved on; the
    // end of this edit would now be reported out of order.
    if (!m_session.open) {
        emit editMode(c, r, 0, changed);
        if (!self)
            return false;
    }
    return true;
}

void SpreadGrid::discardSession()
{
    if (!m_session.open)
        return;
    const int c = m_session.col;
    const int r = m_session.row;
    QWidget* editor = m_session.editor;
    m_session = Session {};
    if (!editor)
        return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == editor || editor->isAncestorOf(focus)))
        m_view->setFocus(Qt::OtherFocusReason);
    closeEditor(c, r, editor);
}

void SpreadGrid::closeEditor(int column, int row, QWidget* editor)
{
    const QModelIndex index = m_view->cellIndex(column, row);
    if (index.isValid() && m_view->indexWidget(index) == editor) {
        m_view->closePersistentEditor(index);
    } else {
        editor->hide();
        editor->deleteLater();
    }
}

bool SpreadGrid::rowHoldsEdits(int row) const
{
    for (int column = 1; column <= maxColumns() && row >= 1 && row <= maxRows(); ++column) {
        if (m_model->cell(column, row).holdsEdit())
            return true;
    }
    return false;
}

bool SpreadGrid::commitEdit()
{
    // A refusal held as the focus left for this command is the command's to give.
    if (sayHeldRefusal())
        return false;
    QPointer<SpreadGrid> self(this);
    if (m_session.open && !endEditFor(EndReason::UserMove))
        return !self;
    return !self || !sayKeptRefusal();
}

bool SpreadGrid::commitEditForClosing()
{
    if (sayHeldRefusal())
        return false;
    return !m_session.open || endEditFor(EndReason::Closing);
}

bool SpreadGrid::endEditFor(EndReason reason)
{
    // The refusal is the command's to give, now, not once the press is over.
    m_refusalPending = false;
    m_committedRefused = false;
    QPointer<SpreadGrid> self(this);
    const TypedEdit typed = typedEdit();
    const EarlierValue before = valueBeforeTyping();
    const LineBefore line = typed.open ? lineBefore(typed.row) : LineBefore {};
    // A text an earlier closing kept there: its line is the one before that closing.
    const bool keptAlready = typed.open && holdsRefusedText(typed.column, typed.row);
    if (endSession(reason)) {
        if (!self || m_committedRefused)
            return !self;
        keepEndedEdit(typed, before, line);
        if (typed.open && line.held() && holdsRefusedText(typed.column, typed.row)
            && !(keptAlready && m_keptLine.at(typed.column, typed.row)))
            m_keptLine = { typed.column, line };
        return true;
    }
    if (self && m_session.open)
        lineBackBesideRefusedText(m_session.col, m_session.row);
    if (self && m_session.open && m_session.editor) {
        if (!m_session.editor->hasFocus())
            focusEditor(Qt::OtherFocusReason);
        selectKeptText();
    }
    return false;
}

bool SpreadGrid::editActiveCell()
{
    if (!m_session.open) {
        m_editModeOn = true;
        if (!startSession(false))
            return false;
    }
    return m_session.editor;
}

bool SpreadGrid::moveAsUser(int column, int row)
{
    QPointer<SpreadGrid> self(this);
    userMove(column, row);
    return self && m_activeCol == column && m_activeRow == row;
}

bool SpreadGrid::userMove(int column, int row)
{
    if (!validCell(column, row))
        return false;
    if (column == m_activeCol && row == m_activeRow) {
        if (!m_session.open && wantsEditing())
            startSession(false);
        return true;
    }
    DepthGuard depth(this, m_eventDepth);
    if (depth.tooDeep())
        return false;
    QPointer<SpreadGrid> self(this);
    const quint64 generation = m_generation;
    // A handler that placed the cursor or started editing has made the
    // program's choice; one that only wrote or rebuilt the grid (a refill
    // after "Record changes?") leaves the user's move to go on.
    const auto handlerTookOver = [&] { return !self || generation != m_generation || m_session.open; };
    // After a rebuild the cursor may have nowhere to go; editing resumes
    // where the grid put it.
    const auto stayPut = [&] {
        if (wantsEditing())
            startSession(false);
        return false;
    };
    if (m_session.open) {
        if (!endSession(EndReason::UserMove))
            return false;
        if (handlerTookOver())
            return false;
    }
    if (!validCell(column, row) || !validCell(m_activeCol, m_activeRow))
        return stayPut();
    const int c = m_activeCol;
    const int r = m_activeRow;
    if (column == c && row == r) {
        stayPut();
        return true;
    }
    bool cancel = false;
    {
        const gridinternal::ReportedCell reported(this, m_reportedCell, c, r);
        emit leaveCell(c, r, column, row, cancel);
    }
    if (handlerTookOver())
        return false;
    if (cancel || !validCell(column, row))
        return stayPut();
    setActiveInternal(column, row);
    if (row != r) {
        emit enterRow(row, row == maxRows());
        if (handlerTookOver())
            return false;
        if (!validCell(m_activeCol, m_activeRow))
            return false;
    }
    if (wantsEditing())
        startSession(false);
    return true;
}
} // namespace corvana
