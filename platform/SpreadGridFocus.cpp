// SpreadGrid's focus: the events of the cell editors, the focus entering and
// leaving the grid, and the keys kept while the work-window frame is
// maximised, minimised or restored.
#include "platform/SpreadGrid.h"

#include "platform/GridFocus.h"
#include "platform/GridInternals.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTimer>
#include <memory>
#include <utility>

namespace corvana
{

using gridinternal::DepthGuard;
using gridinternal::lineEditOf;

namespace
{

// How often a refusal kept as the focus left looks again for the press to be over.
constexpr int RefusalRetryMs = 20;

// The window or work window a widget lives in: the focus moving to another of
// these (a message box, a popup, another child window) is not the focus
// leaving the grid.
QWidget* focusScope(QWidget* w)
{
    while (w && !w->isWindow()) {
        if (qobject_cast<QMdiSubWindow*>(w))
            return w;
        w = w->parentWidget();
    }
    return w;
}

} // namespace

bool SpreadGrid::routeEditorEvent(QWidget* editor, QEvent* event)
{
    if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data()); combo && editor == m_session.list) {
        // Tab in the dropped-down list takes the highlighted entry, as Enter
        // does, and moves on; every other key chooses in the list.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QModelIndex highlighted = combo->view()->currentIndex();
        if (highlighted.isValid() && highlighted.row() != combo->currentIndex()) {
            combo->setCurrentIndex(highlighted.row());
            m_session.userChanged = true;
        }
        combo->hidePopup();
        popupTab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (handleKeyPress(key, editor)) {
        case KeyResult::ToEditor:
            return false;
        case KeyResult::Consumed:
            return true;
        case KeyResult::PassOn:
            if (QWidget* p = parentWidget()) {
                std::unique_ptr<QEvent> copy(key->clone());
                QCoreApplication::sendEvent(p, copy.get());
            }
            return true;
        }
        return true;
    }
    case QEvent::KeyRelease:
        handleKeyRelease(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_session.open)
            m_session.caretMode = true;
        return false;
    case QEvent::FocusIn:
        m_focusByMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        return false;
    case QEvent::FocusOut:
        // The editor drops its selection as it loses the focus; when the
        // focus only passes through the view (a window giving the grid the
        // focus it already has), focusEditor selects the text again.
        if (QLineEdit* line = lineEditOf(m_session.editor); line && (editor == line || editor == m_session.editor)) {
            m_session.reselect = !line->text().isEmpty() && line->selectedText() == line->text();
            m_session.left = caretPlaceOf(line);
        }
        return false;
    default:
        return false;
    }
}

void SpreadGrid::handleFocusChanged(QWidget*, QWidget* now)
{
    // A change another receiver has moved on from (the keys sent back to a
    // minimised window's frame) has been told already in its newer form.
    if (!m_view || now != QApplication::focusWidget())
        return;
    const bool inside = now && (now == this || isAncestorOf(now));
    if (inside) {
        if (!m_hasFocus) {
            m_hasFocus = true;
            m_view->viewport()->update();
            onFocusEntered();
        } else if (m_frameChange.held && !m_frameChange.pending) {
            frameGaveKeysBack();
        }
        return;
    }
    // Keys given back while the window was inactive go to another control
    // after all (not the frame, which hands them on as it is active again).
    if (now && now != m_frame && focusScope(now) == focusScope(this))
        m_keysGivenBack = false;
    if (!m_hasFocus || !now)
        return;
    // A message box, a popup or another work window took the focus for a while:
    // the grid keeps its cell and its edit.
    if (focusScope(now) != focusScope(this))
        return;
    // The frame being maximised or restored moves the keys about on its own.
    if (m_frameChange.pending)
        return;
    // A click on the frame's title bar (the first of a double click that
    // maximises it, say) gives the frame the keys, and the frame hands them
    // back to its last control: the grid is held, not left, meanwhile.
    if (now == m_frame) {
        if (!m_frameChange.held && QApplication::focusWidget() == now) {
            m_frameChange = {};
            m_frameChange.held = true;
            m_frameChange.editing = m_session.open && m_session.editor;
            m_frameChange.editor = m_session.editor;
            m_frameChange.place = m_session.left;
            m_focusByMouse = false;
        }
        return;
    }
    m_frameChange = {};
    m_hasFocus = false;
    m_view->viewport()->update();
    onFocusLeft();
}

void SpreadGrid::focusEditor(Qt::FocusReason reason)
{
    QWidget* editor = m_session.editor;
    if (!editor)
        return;
    editor->setFocus(reason);
    // A cell whose whole text was selected still has typing replace it.
    if (m_session.reselect) {
        m_session.reselect = false;
        if (QLineEdit* line = lineEditOf(editor))
            line->selectAll();
    }
}

void SpreadGrid::onFocusEntered()
{
    watchFrame();
    QPointer<SpreadGrid> self(this);
    const bool byMouse = m_focusByMouse;
    m_focusByMouse = false;
    // The keys given back by a command that took them and did not go on
    // (takeKeysBack): the student never left the grid, and finds its cell
    // as he left it, its edit open or not.
    const bool givenBack = std::exchange(m_keysGivenBack, false) && !byMouse;
    if (!givenBack)
        emit gotFocus();
    if (!self || !m_hasFocus)
        return;
    if (m_session.open) {
        if (m_session.editor && !m_session.editor->hasFocus())
            focusEditor(Qt::OtherFocusReason);
        return;
    }
    // A click places the cursor itself; the edit starts on the clicked cell.
    if (m_editModePermanent && !byMouse && !givenBack) {
        m_editModeOn = true;
        startSession(false);
    }
}

void SpreadGrid::watchFrame()
{
    QWidget* scope = focusScope(this);
    auto* frame = qobject_cast<QMdiSubWindow*>(scope);
    if (frame == m_frame.data())
        return;
    if (m_frame) {
        m_frame->removeEventFilter(this);
        disconnect(m_frame, nullptr, this, nullptr);
    }
    m_frame = frame;
    if (!frame)
        return;
    frame->installEventFilter(this);
    // Its activation coming or going is no change of its state.
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if ((before ^ now) & ~Qt::WindowStates(Qt::WindowActive))
            frameStateChanged();
    });
}

bool SpreadGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame && event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const Qt::WindowStates before = change->oldState();
        const Qt::WindowStates now = m_frame->windowState();
        // Going down, the frame lends its keys as to another window and then
        // holds them itself (the window registry sees to that).
        if (!change->isOverride() && ((before ^ now) & Qt::WindowMaximized) && !((before | now) & Qt::WindowMinimized))
            frameStateChanging();
        else if (!change->isOverride() && (before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
            frameComingBack();
    }
    return QWidget::eventFilter(watched, event);
}

void SpreadGrid::frameComingBack()
{
    // The minimised frame held the keys of this grid's cell. Shown again, it
    // hands them about inside the window before the control the student left
    // takes them back: nobody leaves the cell meanwhile, and the edit comes
    // back with its caret.
    if (!m_hasFocus || !m_frameChange.held || m_frameChange.pending)
        return;
    m_frameChange.held = false;
    m_frameChange.pending = true;
    QTimer::singleShot(0, this, [this] { frameStateChanged(); });
}

void SpreadGrid::frameStateChanging()
{
    QWidget* focus = QApplication::focusWidget();
    const bool held = m_frameChange.held && focus && focus == m_frame;
    if (!m_hasFocus || m_frameChange.pending || !focus || !(held || focus == this || isAncestorOf(focus)))
        return;
    if (!held) {
        m_frameChange = {};
        m_frameChange.editing = m_session.open && m_session.editor;
        if (QLineEdit* line = m_frameChange.editing ? lineEditOf(m_session.editor) : nullptr)
            m_frameChange.place = caretPlaceOf(line);
    }
    m_frameChange.held = false;
    m_frameChange.pending = true;
    // The frame hides itself while it changes size, and Qt would hand the keys
    // of a hidden control to the next one (Post); nobody holds them meanwhile.
    focus->clearFocus();
    // The frame tells when it has changed; this catches a change it does not tell of.
    QTimer::singleShot(0, this, [this] { frameStateChanged(); });
}

void SpreadGrid::frameStateChanged()
{
    if (!m_frameChange.pending)
        return;
    const FrameChange change = m_frameChange;
    m_frameChange = {};
    QWidget* focus = QApplication::focusWidget();
    // Another window or a box took the keys meanwhile: they come back as from any other window.
    if (!m_hasFocus || !isVisible() || (focus && focusScope(focus) != focusScope(this)))
        return;
    if (!change.editing || !m_session.open || !m_session.editor) {
        m_view->setFocus(Qt::OtherFocusReason);
        return;
    }
    giveEditorBack(change.place);
}

void SpreadGrid::frameGaveKeysBack()
{
    const FrameChange change = m_frameChange;
    m_frameChange = {};
    // A click in the grid places the cursor and the caret itself.
    if (m_focusByMouse || !change.editing || !m_session.open || m_session.editor != change.editor)
        return;
    giveEditorBack(change.place);
}

void SpreadGrid::giveEditorBack(const CaretPlace& place)
{
    if (!m_session.editor->hasFocus())
        focusEditor(Qt::OtherFocusReason);
    if (QLineEdit* line = lineEditOf(m_session.editor))
        placeCaret(line, place);
}

void SpreadGrid::onFocusLeft()
{
    m_dragging = false;
    if (editRefused()) {
        // The press that took the focus may start a command that ends the
        // edit itself (Post, OK); a message now would take that press's
        // release from its button. The text stays until the press is over.
        m_refusalPending = true;
        QTimer::singleShot(0, this, &SpreadGrid::refusalAfterFocusLeft);
        return;
    }
    DepthGuard depth(this, m_eventDepth);
    QPointer<SpreadGrid> self(this);
    // A handler that refuses the commit or the leaving says so once the press
    // is over, or through the command it starts (refuseText).
    const bool wasLeaving = std::exchange(m_leavingByFocus, true);
    const TypedEdit typed = typedEdit();
    const EarlierValue before = valueBeforeTyping();
    const LineBefore line = typed.open ? lineBefore(typed.row) : LineBefore {};
    const bool ended = !m_session.open || endSession(EndReason::FocusLeft);
    if (!self)
        return;
    // The press that took the focus (Close, a tab) may ask a question the
    // student answers by staying: the edit can then open again, for that
    // press only (not once the keys have gone on to a box of the window).
    if (const QWidget* command = ended ? commandWithTheKeys() : nullptr)
        keepEndedEdit(typed, before, line, command);
    // A refused commit keeps the cell: the grid is not left.
    if (ended && !m_heldRefusal.held)
        leftGrid();
    if (self)
        m_leavingByFocus = wasLeaving;
}

bool SpreadGrid::pressOverWith(const bool& waiting, void (SpreadGrid::*again)())
{
    if (!waiting)
        return false;
    // Not while a button is held down, nor over a question another command
    // is asking (a box of the grid's own dialog aside).
    const QWidget* modal = QApplication::activeModalWidget();
    if (QGuiApplication::mouseButtons() != Qt::NoButton || (modal && modal != window())) {
        QTimer::singleShot(RefusalRetryMs, this, again);
        return false;
    }
    return true;
}

void SpreadGrid::refusalHeldAfterPress()
{
    if (pressOverWith(m_heldRefusal.held, &SpreadGrid::refusalHeldAfterPress))
        sayHeldRefusal();
}

bool SpreadGrid::sayHeldRefusal()
{
    if (!m_heldRefusal.held)
        return false;
    const HeldRefusal held = std::exchange(m_heldRefusal, {});
    // A grid the program has hidden meanwhile (its page or window put away)
    // has nobody to say it to; a minimised window's still holds the text.
    if (!shownInItsWindow(this))
        return true;
    QPointer<SpreadGrid> self(this);
    if (held.sayWhy)
        held.sayWhy();
    if (self)
        backInRefusedCell(held.col, held.row);
    return true;
}

void SpreadGrid::refusalAfterFocusLeft()
{
    if (!pressOverWith(m_refusalPending, &SpreadGrid::refusalAfterFocusLeft))
        return;
    m_refusalPending = false;
    // The edit has gone another way, or the student is back in it (a new edit
    // starts unchanged, so only the one left can still hold a refused text).
    if (!m_session.open || m_hasFocus || !editRefused())
        return;
    // A grid the program has hidden meanwhile (its page or window put
    // away after a question the student answered) lets the text go; a
    // minimised window's keeps it, as a shown one's does.
    if (!shownInItsWindow(this)) {
        DepthGuard depth(this, m_eventDepth);
        if (endSession(EndReason::FocusLeft))
            leftGrid();
        return;
    }
    // The cell keeps what was typed and takes the keys back with its refusal:
    // the earlier value never comes back unasked over a text the student sees.
    QPointer<SpreadGrid> self(this);
    sayRefused();
    if (!self || !m_session.open || !m_session.editor)
        return;
    focusEditor(Qt::OtherFocusReason);
    selectKeptText();
}

void SpreadGrid::leftGrid()
{
    QPointer<SpreadGrid> self(this);
    m_editModeOn = false;
    if (m_hasFocus)
        return; // a handler gave the focus back
    bool cancel = false;
    {
        const gridinternal::ReportedCell reported(this, m_reportedCell, m_activeCol, m_activeRow);
        emit leaveCell(m_activeCol, m_activeRow, -1, -1, cancel);
    }
    if (!self)
        return;
    // What the window's steps left in the cell of an edit a command ended
    // (an account shown with its title) is that edit's commit.
    if (m_endedEdit.edit.open && !m_session.open && m_endedEdit.edit.column == m_activeCol
        && m_endedEdit.edit.row == m_activeRow && validCell(m_activeCol, m_activeRow))
        m_endedEdit.committed = m_model->cell(m_activeCol, m_activeRow).text;
    // A handler that refused the leaving keeps the cell (refuseText).
    if (m_hasFocus || m_heldRefusal.held)
        return;
    emit lostFocus();
}
} // namespace corvana
