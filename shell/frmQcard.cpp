// The Problem Instructions window.
#include "shell/frmQcard.h"

#include "data/CompanyData.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace corvana
{

namespace
{
// The design place inside the work area and the design size, in twips.
constexpr int DesignLeft = 2970;
constexpr int DesignTop = 1185;
constexpr int DesignWidth = 6015;
constexpr int DesignHeight = 1725;
} // namespace

QString frmQcard::cutNotice()
{
    return QStringLiteral("Only the first 64 KB of the instructions are shown here; the rest is not shown.");
}

frmQcard::frmQcard(CompanyData& company, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_company(company)
    , m_chkProb(new QCheckBox(this))
    , m_txtProb(new QPlainTextEdit(this))
    , m_lblCut(new QLabel(cutNotice(), this))
    , m_cmdClose(new QPushButton(QStringLiteral("&Close"), this))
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
    m_chkProb->setChecked(true);

    m_txtProb->setObjectName(QStringLiteral("txtProb"));
    m_txtProb->setFrameShape(QFrame::NoFrame);
    m_txtProb->setReadOnly(true);
    // The lines wrap at the window's width, so the text reads without scrolling sideways.
    m_txtProb->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtProb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSizeF(8.25);
    courier.setBold(true);
    m_txtProb->setFont(courier);
    // A text of millions of lines would take the text box many seconds and
    // much memory; it shows the beginning and says that there is more.
    const bool cut = company.ProblemText.size() > ShownTextLimit;
    m_txtProb->setPlainText(cut ? company.ProblemText.left(ShownTextLimit) : company.ProblemText);

    m_lblCut->setObjectName(QStringLiteral("lblCut"));
    m_lblCut->setWordWrap(true);
    m_lblCut->setVisible(cut);

    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setAutoDefault(false);
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 4);
    layout->setSpacing(2);
    layout->addWidget(m_chkProb);
    layout->addWidget(m_txtProb, 1);
    layout->addWidget(m_lblCut);
    layout->addLayout(buttons);

    resize(QSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight)).expandedTo(sizeHint()));
    // A remembered place counts when it lies on a screen of this computer
    // (the file may come from another one); otherwise the main window places
    // the window inside its work area.
    m_placedByCompany = hasUsableRememberedPlace();
    if (m_placedByCompany)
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

bool frmQcard::hasUsableRememberedPlace() const
{
    if (m_company.InstructionsTop <= 0 || m_company.InstructionsLeft <= 0)
        return false;
    const QRect remembered(twipsToPixels(m_company.InstructionsLeft), twipsToPixels(m_company.InstructionsTop),
        twipsToPixels(m_company.InstructionsWidth), twipsToPixels(m_company.InstructionsHeight));
    return QGuiApplication::screenAt(remembered.center()) != nullptr;
}

void frmQcard::placeIn(const QRect& workArea)
{
    if (m_placedByCompany || workArea.isEmpty())
        return;
    const QSize size = QSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight))
                           .expandedTo(minimumSizeHint())
                           .expandedTo(sizeHint())
                           .boundedTo(workArea.size());
    const QRect place(workArea.topLeft() + QPoint(twipsToPixels(DesignLeft), twipsToPixels(DesignTop)), size);
    setGeometry(keptInside(place, workArea));
}

void frmQcard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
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
