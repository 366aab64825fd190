// The typed cells of SpreadGrid: the editor each type gets (the typing rules
// of the date and amount cells, the mask, the list), what an edit commits by
// its type, the date keys and the drop-down calendar and list, and the check
// box and button cells.
#include "platform/SpreadGrid.h"

#include "core/Services.h"
#include "data/Dates.h"
#include "platform/BoxPastes.h"
#include "platform/GridInternals.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace corvana
{

using gridinternal::GridCell;
using gridinternal::lineEditOf;

namespace
{

bool isDigitCode(int c)
{
    return c >= '0' && c <= '9';
}

bool isNumberCell(const CellFormat& f)
{
    return f.type == CellType::Decimal || f.type == CellType::Integer;
}

NumberRule numberRuleOf(const CellFormat& f)
{
    // An integer cell takes no decimals, whatever the format's decimals say.
    return NumberRule { f.type == CellType::Integer ? 0 : f.decimals, f.minimum, f.maximum };
}

} // namespace

void SpreadGrid::setMessageCaption(const QString& caption)
{
    setRefusalCaption(caption);
}

QString SpreadGrid::refusalMessage() const
{
    // With no editor open there is nothing typed to explain.
    if (!m_session.open || !m_session.editor || !validCell(m_session.col, m_session.row))
        return {};
    const CellFormat& f = m_model->formatOf(m_session.col, m_session.row);
    // Whatever a typed cell refuses it says why: a beep alone, which a
    // muted laptop does not even give, leaves the student typing on in a
    // cell that will not let him go.
    if (committedText(editorText()))
        return {};
    switch (f.type) {
    case CellType::Date:
        // An out-of-range year gets its own message ahead of the format's refusal text.
        if (dateYearOutOfRange(editorText(), m_dateSeparator))
            return yearRefusedMessage();
        return f.refusal.isEmpty() ? invalidDateMessage() : f.refusal;
    case CellType::Masked:
        return f.refusal.isEmpty() ? maskRefusedMessage(f.mask) : f.refusal;
    case CellType::Decimal:
    case CellType::Integer:
        return numberRefusedMessage(numberRuleOf(f));
    default:
        return {};
    }
}

void SpreadGrid::sayRefused()
{
    const QString message = refusalMessage();
    if (message.isEmpty()) {
        beeper().beep();
        return;
    }
    // While a message is already up, a second refusal says nothing more; without this check,
    // events reaching the grid during the message could stack one message box on another.
    if (m_sayingRefusal)
        return;
    // Back in the cell with what was typed, from its first character on.
    if (sayInCell(message))
        selectKeptText();
}

bool SpreadGrid::sayInCell(const QString& message)
{
    // The grid can be destroyed while the message is up, and then none of its members may be
    // touched. In that case m_sayingRefusal is left set and the call returns false.
    QPointer<SpreadGrid> self(this);
    m_sayingRefusal = true;
    showMessage(refusalCaption(), message, MsgIcon::Warning, MsgButtons::Ok);
    if (!self)
        return false;
    m_sayingRefusal = false;
    if (!m_session.open || !m_session.editor)
        return false;
    // The message box has taken the focus, so it is handed back to the editor if the session is
    // still open.
    if (!m_session.editor->hasFocus())
        focusEditor(Qt::OtherFocusReason);
    return true;
}

void SpreadGrid::refuseKey(int keyAscii)
{
    const CellFormat f = cellFormat(m_session.col, m_session.row);
    // A digit, sign or point a number cell cannot take would change the
    // number typed (a minus dropped, digits lost past its bound): it says
    // why, and the text typed so far stays with its caret.
    if (!isNumberCell(f) || !refusedNumberKeySaysWhy(QChar(keyAscii)) || m_sayingRefusal) {
        beeper().beep();
        return;
    }
    // The caret is saved before the message because the message box takes the focus. The text box
    // is looked up again afterwards, since the session's editor may have changed while the message
    // was up.
    QLineEdit* line = lineEditOf(m_session.editor);
    const CaretPlace place = line ? caretPlaceOf(line) : CaretPlace {};
    if (!sayInCell(numberRefusedMessage(numberRuleOf(f))))
        return;
    if (QLineEdit* kept = lineEditOf(m_session.editor)) {
        placeCaret(kept, place);
        // Records where the caret stands and clears reselect, so that the caret put back is kept
        // and nothing selects the whole text again.
        m_session.left = place;
        m_session.reselect = false;
    }
}

void SpreadGrid::selectKeptText()
{
    if (QLineEdit* line = lineEditOf(m_session.editor)) {
        // A mask's blanks are part of what is shown and selected.
        const int length = static_cast<int>(line->displayText().size());
        // The selection runs from the end back to the start, which leaves the caret on the first
        // character.
        line->setSelection(length, -length);
        m_session.left = caretPlaceOf(line);
        m_session.reselect = false;
    }
}

void SpreadGrid::setDateSeparator(const QString& separator)
{
    m_dateSeparator = separator;
}

std::optional<QString> SpreadGrid::committedText(const QString& typed) const
{
    return committedTextOf(m_session.col, m_session.row, typed);
}

// Returns the text to store, or nullopt when the typed text is refused; an empty string empties
// the cell. A date is stored in its normal form, or as typed when the format keeps any text.
// Numbers go through normalizeNumber with the cell's rule.
std::optional<QString> SpreadGrid::committedTextOf(int column, int row, const QString& typed) const
{
    if (!validCell(column, row))
        return std::nullopt;
    const CellFormat& f = m_model->formatOf(column, row);
    switch (f.type) {
    case CellType::Date:
        if (const auto date = normalizeDate(typed, m_dateSeparator))
            return date;
        if (f.keepsAnyText)
            return typed;
        return std::nullopt;
    case CellType::Decimal:
    case CellType::Integer:
        return normalizeNumber(typed, numberRuleOf(f));
    case CellType::Masked: {
        // A mask is all or nothing: every "9" a digit, or no digit at all.
        bool anyDigit = false;
        // For example, with mask "99-99": "12-34" is stored, "1_-__" has a digit but is incomplete
        // and is refused, and "__-__" has no digit and empties the cell. A text longer or shorter
        // than the mask never counts as complete.
        bool complete = typed.size() == f.mask.size();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const bool digit = typed[i].isDigit();
            anyDigit = anyDigit || digit;
            if (i < f.mask.size() && f.mask[i] == u'9' && !digit)
                complete = false;
        }
        if (!anyDigit)
            return QString();
        if (!complete)
            return std::nullopt;
        return typed;
    }
    default:
        return typed;
    }
}

bool SpreadGrid::refusesTyping(int keyAscii) const
{
    // Code 8 is Backspace, which is never refused.
    if (keyAscii == 8)
        return false;
    QLineEdit* line = lineEditOf(m_session.editor);
    // A list that takes no typing has no text box, so nothing is refused here.
    if (!line)
        return false;
    if (!line->inputMask().isEmpty()) {
        const CellFormat f = cellFormat(m_session.col, m_session.row);
        // In a masked cell only digits and the mask's own characters pass.
        return !isDigitCode(keyAscii) && !f.mask.contains(QChar(keyAscii));
    }
    // Builds the text as it would read with the key typed over the selection, or at the caret. For
    // example, "12" with the caret at 2 and key '3' gives "123".
    QString candidate = line->text();
    int pos = line->cursorPosition();
    if (line->hasSelectedText()) {
        pos = line->selectionStart();
        candidate.remove(pos, line->selectedText().size());
    }
    candidate.insert(pos, QChar(keyAscii));
    if (candidate.size() > line->maxLength())
        return true;
    if (const QValidator* v = line->validator()) {
        int p = pos + 1;
        // Only Invalid refuses the key; Intermediate lets an incomplete text be typed on.
        return v->validate(candidate, p) == QValidator::Invalid;
    }
    return false;
}

bool SpreadGrid::stepDate(int keyAscii)
{
    // Returns false only when the active cell cannot be edited.
    if (!editActiveCell())
        return false;
    const QString before = editorText();
    QString date = before;
    // A text that normalizes to a date is stepped in its full form. A text that normalizes to
    // empty is stepped as typed.
    if (const auto normal = normalizeDate(date, m_dateSeparator); normal && !normal->isEmpty())
        date = *normal;
    // '-' steps back a day; any other key steps forward.
    if (keyAscii == '-')
        DecrementDate(date, m_dateSeparator);
    else
        IncrementDate(date, m_dateSeparator);
    // userChanged is set only when the step really changed the text.
    if (date != before) {
        setEditorText(date);
        m_session.userChanged = true;
    }
    return true;
}

void SpreadGrid::popupTab(bool forward)
{
    // The open calendar or list has handed its choice to the editor; the Tab
    // then does what it does in the cell.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
        forward ? Qt::NoModifier : Qt::ShiftModifier, QStringLiteral("\t"));
    handleKeyPress(&tab, nullptr);
}

void SpreadGrid::toggleCheckBox()
{
    const int c = m_activeCol;
    const int r = m_activeRow;
    if (!validCell(c, r))
        return;
    GridCell& cell = m_model->cell(c, r);
    const bool checked = gridinternal::checkedText(cell.text);
    // The cell holds "1" when ticked and "0" when not, whatever text it held before.
    cell.text = checked ? QStringLiteral("0") : QStringLiteral("1");
    repaintCells();
    QPointer<SpreadGrid> self(this);
    emit change(c, r);
    // A change handler may destroy the grid, and then buttonClicked is not sent.
    if (!self)
        return;
    // Sends the new ticked state.
    emit buttonClicked(c, r, !checked);
}

void SpreadGrid::clickButtonCell()
{
    emit buttonClicked(m_activeCol, m_activeRow, false);
}

bool SpreadGrid::dropDown()
{
    return openDropDown();
}

bool SpreadGrid::openDropDown()
{
    const CellType type = cellType(m_activeCol, m_activeRow);
    // Only editable date and list cells drop anything down.
    if ((type != CellType::Date && type != CellType::List) || !editableCell(m_activeCol, m_activeRow))
        return false;
    if (!editActiveCell())
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(m_session.editor.data())) {
        combo->showPopup();
        return true;
    }
    QDate date = dateOfDisplay(editorText(), m_dateSeparator);
    // An empty or unreadable date opens the calendar on today.
    if (!date.isValid())
        date = clock().today();
    const QRect r = m_view->visualRect(m_view->cellIndex(m_activeCol, m_activeRow));
    // The calendar opens just below the cell's bottom-left corner.
    m_datePopup->popUp(m_view->viewport()->mapToGlobal(r.bottomLeft()), date);
    return true;
}

void SpreadGrid::datePicked(const QDate& date)
{
    // The calendar can outlive the edit it was opened for; a date picked after that edit has
    // closed, or in a cell that is no longer a date cell, is dropped.
    if (!m_session.open || !m_session.editor || cellType(m_session.col, m_session.row) != CellType::Date)
        return;
    setEditorText(displayDate(date.year(), date.month(), date.day(), m_dateSeparator));
    m_session.userChanged = true;
    m_session.editor->setFocus(Qt::PopupFocusReason);
    emit textPut(m_session.col, m_session.row);
}
} // namespace corvana

namespace corvana::gridinternal
{

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (!m_grid)
        return nullptr;
    const CellFormat f = m_grid->cellFormat(index.column() + 1, index.row() + 1);
    QWidget* editor = nullptr;
    // The right-click menu's Paste and a drop take a text as Ctrl+V does in the cell.
    const auto pasteIntoCell = [grid = QPointer<SpreadGrid>(m_grid)](const QString& text) {
        if (grid)
            grid->pasteIntoActiveCell(text);
    };
    if (f.type == CellType::List) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(f.listEditable);
        combo->addItems(f.items);
        combo->setFrame(false);
        combo->setMaxVisibleItems(12);
        // Typing in an editable list never adds a new entry.
        combo->setInsertPolicy(QComboBox::NoInsert);
        if (combo->lineEdit())
            takePastesBy(combo->lineEdit(), pasteIntoCell);
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setAlignment(f.alignment | Qt::AlignVCenter);
        switch (f.type) {
        case CellType::Text:
            if (const int limit = m_grid->textLimit(index.column() + 1, index.row() + 1); limit > 0)
                line->setMaxLength(limit);
            break;
        case CellType::Date: {
            const QString sep = m_grid->dateSeparator();
            line->setValidator(new RuleValidator([sep](QStringView t) { return checkDateTyping(t, sep); }, line));
            // Eight digits plus two separators: with "/" the limit is 10.
            line->setMaxLength(8 + 2 * static_cast<int>(sep.size()));
            break;
        }
        case CellType::Decimal:
        case CellType::Integer: {
            const NumberRule rule { f.type == CellType::Integer ? 0 : f.decimals, f.minimum, f.maximum };
            line->setValidator(new RuleValidator([rule](QStringView t) { return checkNumberTyping(t, rule); }, line));
            break;
        }
        case CellType::Masked:
            line->setInputMask(qtInputMask(f.mask));
            break;
        default:
            break;
        }
        takePastesBy(line, pasteIntoCell);
        editor = line;
    }
    // Fills the editor's background so that the text drawn in the cell does not show through it.
    editor->setAutoFillBackground(true);
    // Kept for takeLastEditor, which the grid calls to get the editor just made.
    m_lastEditor = editor;
    return editor;
}

// ---------------------------------------------------------------------------

DatePopup::DatePopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The cell keeps two digits of the year: a day picked outside these years
    // would come back a century away.
    m_calendar->setDateRange(QDate(FirstTwoDigitYear, 1, 1), QDate(LastTwoDigitYear, 12, 31));
    layout->addWidget(m_calendar);
    // Hiding before emitting makes the second of two signals for one pick (clicked, then
    // activated) find the calendar hidden and do nothing.
    auto pick = [this](QDate date) {
        if (!isVisible())
            return;
        hide();
        emit picked(date);
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, pick);
    connect(m_calendar, &QCalendarWidget::activated, this, pick);
    // The day grid has the keys while the calendar is open.
    if (auto* days = m_calendar->findChild<QAbstractItemView*>())
        days->installEventFilter(this);
}

bool DatePopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab without Ctrl or Alt takes the selected date, as a click would.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            hide();
            emit picked(m_calendar->selectedDate());
            // Only a plain Tab goes forward; Backtab, or Tab with Shift, goes back.
            emit tabbed(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void DatePopup::popUp(const QPoint& globalTopLeft, const QDate& date)
{
    m_calendar->setSelectedDate(date);
    // Sized first, so that width() and height() below are the size it will show at.
    adjustSize();
    QPoint at = globalTopLeft;
    if (const QScreen* screen = QGuiApplication::screenAt(globalTopLeft)) {
        const QRect avail = screen->availableGeometry();
        // Keeps the whole calendar on the available area of the screen under the point. For
        // example, with the right edge at 1919 and a width of 250, x = 1800 becomes 1669. qMax
        // pins the left edge when the calendar is wider than the screen. With no screen at that
        // point, the point is used as given.
        at.setX(qBound(avail.left(), at.x(), qMax(avail.left(), avail.right() - width())));
        at.setY(qBound(avail.top(), at.y(), qMax(avail.top(), avail.bottom() - height())));
    }
    move(at);
    show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}
} // namespace corvana::gridinternal
