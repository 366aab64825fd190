// NumericEdit: a one-line box for one number, decimal (with places) or whole,
// kept between a minimum and a maximum: the bank-reconciliation amounts and
// the planners' inputs.
//
// Typing is checked key by key: a key no number of the box can take is
// dropped, a digit, sign or point saying why (the box's range), any other
// key with a beep; when the user leaves the box for another control of its window
// its text is shown in its places and a value outside the range is brought to
// the nearer bound with a beep, unless the window checks the range itself
// (setRangeKeptOnLeave(false)), and lostFocus() follows. The focus only lent
// (a message box, a menu, the window minimised: platform/FocusLoan.h) leaves
// the text as typed.
// A blank box stays blank when blanks are allowed (the default) and reads as 0.
// changed() follows every change of the text, the user's and the program's.
// A text wider than the box's own width (a figure the program wrote) widens
// the box so that it shows whole, never without its leading digits or its
// sign; a text that fits leaves the box as wide as it is made.
#pragma once

#include "data/Money.h"

#include <QLineEdit>
#include <functional>

namespace corvana
{

struct NumberRule;

class NumericEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum class Kind { Decimal, Whole };

    explicit NumericEdit(QWidget* parent = nullptr);
    explicit NumericEdit(Kind kind, QWidget* parent = nullptr);

    void setKind(Kind kind);
    Kind kind() const { return m_kind; }
    // Places of a decimal box, 0 to 4 (2 by default).
    void setDecimals(int places);
    int decimals() const { return m_kind == Kind::Whole ? 0 : m_decimals; }
    void setRange(Money minimum, Money maximum);
    void setMinimum(Money minimum) { setRange(minimum, m_maximum); }
    void setMaximum(Money maximum) { setRange(m_minimum, maximum); }
    Money minimum() const { return m_minimum; }
    Money maximum() const { return m_maximum; }
    void setAllowBlank(bool allow) { m_allowBlank = allow; }
    bool allowBlank() const { return m_allowBlank; }
    // Whether leaving the box brings a value outside the range to the nearer
    // bound (the default). Off, the value stays as typed for the window's own
    // check, which says which limits it breaks before a command reads it.
    void setRangeKeptOnLeave(bool keep) { m_rangeKeptOnLeave = keep; }
    bool rangeKeptOnLeave() const { return m_rangeKeptOnLeave; }
    // What a key the box cannot take says, where the window words its
    // limits itself (by default the range, as a number cell words it).
    void setRefusalWords(std::function<QString()> words) { m_refusalWords = std::move(words); }

    // The value; a blank box gives 0. A program's value is shown in the box's
    // places as it is (the range binds the user's typing).
    Money value() const;
    void setValue(Money value);
    qint64 wholeValue() const;
    // The text as the program reads and writes it ("" for a blank box); a
    // written number is shown in the box's places.
    QString valueText() const { return text(); }
    void setValueText(const QString& text);
    // The Edit menu's Paste and Ctrl+V (and the right-click menu's Paste and
    // a drop, which take a text as they do): the clipboard's text, the white
    // space around it trimmed, in place of the box's whole text as the
    // user's edit when a number of the box takes it; otherwise the box says
    // why in its words and keeps its text. False when refused.
    bool pasteText(const QString& text);
    void setTextColor(const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void changed();
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyRule();
    NumberRule rule() const;
    // Says why the box refuses a key or a paste, its text and caret kept.
    void sayRefused();
    void finishEditing();
    // The width that shows the whole text, or 0 when the box's own width does.
    int wholeTextWidth() const;

    Kind m_kind = Kind::Decimal;
    int m_decimals = 2;
    Money m_minimum = Money::fromCents(-999999999999);
    Money m_maximum = Money::fromCents(999999999999);
    bool m_allowBlank = true;
    bool m_rangeKeptOnLeave = true;
    std::function<QString()> m_refusalWords;
};

} // namespace corvana
