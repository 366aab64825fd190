// The Problem Instructions window.
#include "shell/frmQcard.h"

#include "data/CompanyData.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <cmath>

namespace corvana
{

frmQcard::frmQcard(CompanyData& company, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_company(company)
    , m_chkProb(new QCheckBox(this))
    , m_txtProb(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmQcard"));
    setWindowTitle(QStringLiteral("Problem Instructions"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    m_chkProb->setObjectName(QStringLiteral("chkProb"));
    m_chkProb->setText(QStringLiteral("Keep this Window Always on Top"));
    QFont bold = m_chkProb->font();
    bold.setBold(true);
    m_chkProb->setFont(bold);
    QPalette blue = m_chkProb->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    m_chkProb->setPalette(blue);
    m_chkProb->setGeometry(0, 0, twipsToPixels(8655), twipsToPixels(255) + 2);
    m_chkProb->setChecked(true);

    m_txtProb->setObjectName(QStringLiteral("txtProb"));
    m_txtProb->setFrameShape(QFrame::NoFrame);
    m_txtProb->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(8.25);
    courier.setBold(true);
    m_txtProb->setFont(courier);
    m_txtProb->setPlainText(company.ProblemText);
    m_txtProb->move(twipsToPixels(30), twipsToPixels(240));

    setGeometry(twipsToPixels(2970), twipsToPixels(1185), twipsToPixels(6015), twipsToPixels(1725));
    if (company.InstructionsTop > 0 && company.InstructionsLeft > 0)
        setGeometry(twipsToPixels(company.InstructionsLeft), twipsToPixels(company.InstructionsTop),
            twipsToPixels(company.InstructionsWidth), twipsToPixels(company.InstructionsHeight));
    setStaysOnTop(true);

    connect(m_chkProb, &QCheckBox::toggled, this, [this](bool on) {
        if (m_company.ProblemText.isEmpty())
            return;
        setStaysOnTop(on);
    });
}

bool frmQcard::staysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void frmQcard::setStaysOnTop(bool on)
{
    if (staysOnTop() == on)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown)
        show();
}

void frmQcard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = pixelsToTwips(width());
    const int h = pixelsToTwips(height());
    if (w > 130)
        m_txtProb->resize(twipsToPixels(w - 130), m_txtProb->height());
    if (h > 650)
        m_txtProb->resize(m_txtProb->width(), twipsToPixels(h - 270)); // below the check box
    rememberPlace();
}

void frmQcard::rememberPlace()
{
    const QRect frame = geometry();
    if (frame.top() > 0 && frame.left() > 0) {
        m_company.InstructionsTop = static_cast<Long>(pixelsToTwips(frame.top()));
        m_company.InstructionsHeight = static_cast<Long>(pixelsToTwips(frame.height()));
        m_company.InstructionsLeft = static_cast<Long>(pixelsToTwips(frame.left()));
        m_company.InstructionsWidth = static_cast<Long>(pixelsToTwips(frame.width()));
    }
}

} // namespace corvana
