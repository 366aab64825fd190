// NumericEdit: key-by-key checking and range keeping of a number box.
#include "platform/NumericEdit.h"

#include "core/Services.h"
#include "platform/BoxPastes.h"
#include "platform/CaretPlace.h"
#include "platform/FocusLoan.h"
#include "platform/GridCellFormat.h"

#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace corvana
{

namespace
{

class NumberValidator : public QValidator
{
public:
    explicit NumberValidator(QObject* parent)
        : QValidator(parent)
    {
    }
    NumberRule rule;
    State validate(QString& input, int&) const override { return checkNumberTyping(input, rule); }
};

} // namespace

NumericEdit::NumericEdit(QWidget* parent)
    : NumericEdit(Kind::Decimal, parent)
{
}

NumericEdit::NumericEdit(Kind kind, QWidget* parent)
    : QLineEdit(parent)
    , m_kind(kind)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumberValidator(this));
    applyRule();
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::changed);
    connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
    // The right-click menu's Paste and a drop take a text as Ctrl+V does.
    takePastesBy(this, [this](const QString& text) { pasteText(text); });
    followFocus();
}

int NumericEdit::wholeTextWidth() const
{
    // As the line edit measures its own width: the text, 2 pixels either
    // side, the margins and the frame.
    const QFontMetrics metrics(font());
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int width = metrics.horizontalAdvance(this->text()) + 1 + 2 * 2 + text.left() + text.right() + contents.left()
        + contents.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int whole = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height()), this).width();
    return whole > QLineEdit::sizeHint().width() ? whole : 0;
}

QSize NumericEdit::sizeHint() const
{
    QSize hint = QLineEdit::sizeHint();
    hint.setWidth(qMax(hint.width(), wholeTextWidth()));
    return hint;
}

QSize NumericEdit::minimumSizeHint() const
{
    QSize hint = QLineEdit::minimumSizeHint();
    hint.setWidth(qMax(hint.width(), wholeTextWidth()));
    return hint;
}

NumberRule NumericEdit::rule() const
{
    return NumberRule { decimals(), m_minimum, m_maximum };
}

void NumericEdit::applyRule()
{
    auto* v = static_cast<NumberValidator*>(const_cast<QValidator*>(validator()));
    v->rule = rule();
}

void NumericEdit::setKind(Kind kind)
{
    m_kind = kind;
    applyRule();
}

void NumericEdit::setDecimals(int places)
{
    m_decimals = qBound(0, places, 4);
    applyRule();
}

void NumericEdit::setRange(Money minimum, Money maximum)
{
    m_minimum = qMin(minimum, maximum);
    m_maximum = qMax(minimum, maximum);
    applyRule();
}

Money NumericEdit::value() const
{
    return MoneyFromText(text());
}

void NumericEdit::setValue(Money value)
{
    setText(value.toString(decimals()));
}

qint64 NumericEdit::wholeValue() const
{
    return value().raw() / Money::Scale;
}

void NumericEdit::setValueText(const QString& text)
{
    setText(formatProgramNumber(text, decimals()));
}

void NumericEdit::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

bool NumericEdit::pasteText(const QString& text)
{
    if (isReadOnly())
        return false;
    const QString pasted = pastedNumber(text);
    if (checkNumberTyping(pasted, rule()) == QValidator::Invalid) {
        sayRefused();
        return false;
    }
    // As typed over the whole text: the change is the user's, and undoable.
    selectAll();
    insert(pasted);
    return true;
}

void NumericEdit::sayRefused()
{
    const CaretPlace place = caretPlaceOf(this);
    const QPointer<NumericEdit> self(this);
    const QString words = m_refusalWords ? m_refusalWords() : numberRefusedMessage(rule());
    showMessage(refusalCaption(), words, MsgIcon::Warning, MsgButtons::Ok);
    if (!self)
        return;
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    placeCaret(this, place);
}

void NumericEdit::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+V is the Edit menu's Paste: the two take a text the same way.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteText(clipboard().text());
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & Qt::ControlModifier) && !isReadOnly()) {
        QString candidate = text();
        int pos = cursorPosition();
        if (hasSelectedText()) {
            pos = selectionStart();
            candidate.remove(pos, selectedText().size());
        }
        candidate.insert(pos, typed);
        if (checkNumberTyping(candidate, rule()) == QValidator::Invalid) {
            event->accept();
            // A digit, sign or point the box cannot take would change the
            // number typed (a minus dropped, digits lost past the bound):
            // it says why, the text typed so far kept as it stands.
            if (!refusedNumberKeySaysWhy(typed[0]))
                beeper().beep();
            else
                sayRefused();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void NumericEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A message box, a menu or the window minimised taking the focus for a
    // while is not the user leaving the box: what is typed stays as typed.
    if (focusLentAway(this))
        return;
    finishEditing();
    emit lostFocus();
}

void NumericEdit::finishEditing()
{
    const QString t = text().trimmed();
    const Money read = MoneyFromText(t);
    // A value the window checks itself stays as it is, blank included.
    if (!m_rangeKeptOnLeave && (read < m_minimum || read > m_maximum))
        return;
    if (t.isEmpty() || t == u"-" || t == u"." || t == u"-.") {
        if (!m_allowBlank || !t.isEmpty()) {
            const Money zero = qBound(m_minimum, Money {}, m_maximum);
            if (m_allowBlank)
                setText(QString());
            else
                setValue(zero);
        }
        return;
    }
    Money v = read;
    if (v < m_minimum || v > m_maximum) {
        beeper().beep();
        v = qBound(m_minimum, v, m_maximum);
    }
    const QString shown = v.toString(decimals());
    if (shown != text())
        setText(shown);
}

} // namespace corvana
