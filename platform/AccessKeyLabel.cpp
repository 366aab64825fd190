// Access-key texts drawn with Qt::TextShowMnemonic.
#include "platform/AccessKeyLabel.h"

#include <QPainter>

namespace corvana
{

// Strips access-key markers to give the shown text, and draws text with Qt's mnemonic flag so a
// lone "&" underlines the next character. The label widget keeps text, alignment and word wrap,
// and builds its size hints, height-for-width and painting from one set of flags (textFlags) plus
// its contents margins. Each setter repaints; text and wrap changes also call updateGeometry so
// layouts ask for sizes again.
QString accessKeyShownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            shown += text[i];
            continue;
        }
        // Worked example: "a&&b&c" shows "a&bc". The second "&" of a pair is skipped by ++i; a
        // lone "&", even one at the end, adds nothing.
        if (i + 1 < text.size() && text[i + 1] == u'&') {
            shown += u'&';
            ++i;
        }
    }
    return shown;
}

void drawAccessKeyText(
    QPainter& painter, const QRect& rect, Qt::Alignment alignment, bool wordWrap, const QString& text)
{
    const int flags = int(alignment) | Qt::TextShowMnemonic | (wordWrap ? Qt::TextWordWrap : 0);
    painter.drawText(rect, flags, text);
}

AccessKeyLabel::AccessKeyLabel(const QString& text, QWidget* parent)
    : QFrame(parent)
    , m_text(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void AccessKeyLabel::setText(const QString& text)
{
    // Same text: no relayout and no repaint.
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void AccessKeyLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void AccessKeyLabel::setWordWrap(bool on)
{
    m_wordWrap = on;
    QSizePolicy policy = sizePolicy();
    // Only a wrapping label asks its layout for height-for-width.
    policy.setHeightForWidth(on);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

int AccessKeyLabel::textFlags() const
{
    return int(m_alignment) | Qt::TextShowMnemonic | (m_wordWrap ? Qt::TextWordWrap : 0);
}

QSize AccessKeyLabel::frameExtra() const
{
    const QMargins m = contentsMargins();
    return { m.left() + m.right(), m.top() + m.bottom() };
}

QSize AccessKeyLabel::sizeHint() const
{
    // Measured on one unwrapped line; empty text is measured as a space so the label keeps one
    // line's height.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::TextShowMnemonic,
        m_text.isEmpty() ? QStringLiteral(" ") : m_text);
    return text.size() + frameExtra();
}

QSize AccessKeyLabel::minimumSizeHint() const
{
    if (!m_wordWrap)
        return sizeHint();
    // A wrapping label may shrink to four average characters wide, one line high.
    return QSize(fontMetrics().averageCharWidth() * 4, fontMetrics().height()) + frameExtra();
}

int AccessKeyLabel::heightForWidth(int width) const
{
    const QSize extra = frameExtra();
    // Wraps within the width less the margins, never below 1 pixel.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - extra.width()), QWIDGETSIZE_MAX),
        textFlags(), m_text.isEmpty() ? QStringLiteral(" ") : m_text);
    return text.height() + extra.height();
}

void AccessKeyLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), textFlags(), m_text);
}

} // namespace corvana
