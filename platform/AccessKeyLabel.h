// Texts drawn as an access-key label draws them: a lone "&" marks the next
// character (drawn underlined) and is not shown, "&&" shows one "&". Such a
// label takes its key only when it names a box (setBuddy): the key then puts
// the focus there. Fillers that put a
// name on a form write its first "&" twice to have it shown once.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QPainter;

namespace corvana
{

// The text as it shows: "&&" becomes "&", a lone "&" is dropped.
QString accessKeyShownText(const QString& text);

// Draws the text into the rectangle with the painter's font and pen; for
// forms and printed documents painted straight onto a page.
void drawAccessKeyText(
    QPainter& painter, const QRect& rect, Qt::Alignment alignment, bool wordWrap, const QString& text);

// A label widget that draws its text that way; with a frame shape it draws a border.
class AccessKeyLabel : public QFrame
{
    Q_OBJECT
public:
    explicit AccessKeyLabel(const QString& text = QString(), QWidget* parent = nullptr);
    explicit AccessKeyLabel(QWidget* parent)
        : AccessKeyLabel(QString(), parent)
    {
    }

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString shownText() const { return accessKeyShownText(m_text); }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // The box the label names; its access key goes there.
    void setBuddy(QWidget* buddy) { m_buddy = buddy; }
    QWidget* buddy() const { return m_buddy; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_wordWrap; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textFlags() const;
    QSize frameExtra() const;

    QString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_wordWrap = false;
    QPointer<QWidget> m_buddy;
};

} // namespace corvana
