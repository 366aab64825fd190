// The Problem Instructions window.
#include "shell/frmQcard.h"

#include "core/Names.h"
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
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace corvana
{

QString frmQcard::cutNotice()
{
    return QStringLiteral("Only the first 64 KB of the instructions are shown here; the rest is not shown.");
}

frmQcard::frmQcard(CompanyData& company, QWidget* parent)
    : ChildWindow(parent, Qt::Window)
    , m_company(company)
{
    namespace ui = controls::frmQcard;
    m_ui.chkProb = new QCheckBox(this);
    m_ui.txtProb = new QPlainTextEdit(this);
    m_ui.lblCut = new QLabel(cutNotice(), this);
    m_ui.cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    QCheckBox* const chkProb = m_ui.chkProb;
    QPlainTextEdit* const txtProb = m_ui.txtProb;
    QLabel* const lblCut = m_ui.lblCut;
    QPushButton* const cmdClose = m_ui.cmdClose;
    setObjectName(windows::frmQcard);
    setWindowTitle(QStringLiteral("Problem Instructions"));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);

    chkProb->setObjectName(ui::chkProb);
    chkProb->setText(QStringLiteral("Keep this Window Always on Top"));
    QFont bold = chkProb->font();
    bold.setBold(true);
    chkProb->setFont(bold);
    QPalette blue = chkProb->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
    chkProb->setPalette(blue);
    chkProb->setChecked(true);

    txtProb->setObjectName(ui::txtProb);
    txtProb->setFrameShape(QFrame::NoFrame);
    txtProb->setReadOnly(true);
    // The lines wrap at the window's width, so the text reads without scrolling sideways.
    txtProb->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtProb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSizeF(8.25);
    courier.setBold(true);
    txtProb->setFont(courier);
    // A text of millions of lines would take the text box many seconds and
    // much memory; it shows the beginning and says that there is more. Only
    // the lines of the parts put into the box are decoded.
    const bool cut = company.ProblemText.longerThan(ShownTextLimit);
    showNextPart();
    QScrollBar* const bar = txtProb->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &frmQcard::showNextPartNearTheEnd);
    connect(bar, &QScrollBar::rangeChanged, this, &frmQcard::showNextPartNearTheEnd);
    // Select All (its key or the box's menu) takes the whole text, not only
    // the parts the reader has scrolled to, so that Copy copies it all.
    connect(txtProb, &QPlainTextEdit::selectionChanged, this, &frmQcard::selectTheRestWithAll);

    lblCut->setObjectName(ui::lblCut);
    lblCut->setWordWrap(true);
    lblCut->setVisible(cut);

    cmdClose->setObjectName(ui::cmdClose);
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 4);
    layout->setSpacing(2);
    layout->addWidget(chkProb);
    layout->addWidget(txtProb, 1);
    layout->addWidget(lblCut);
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

    connect(chkProb, &QCheckBox::toggled, this, [this](bool on) {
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
    ChildWindow::resizeEvent(event);
    rememberPlace();
    showNextPartNearTheEnd();
}

void frmQcard::showNextPartNearTheEnd()
{
    const QScrollBar* bar = m_ui.txtProb->verticalScrollBar();
    if (bar->value() >= bar->maximum() - bar->pageStep())
        showNextPart();
}

void frmQcard::selectTheRestWithAll()
{
    if (m_shownWhole && m_partsEnd >= m_shown.size())
        return;
    QPlainTextEdit* const box = m_ui.txtProb;
    const QTextCursor cursor = box->textCursor();
    const int end = box->document()->characterCount() - 1;
    if (!cursor.hasSelection() || cursor.selectionStart() != 0 || cursor.selectionEnd() != end)
        return;
    {
        const QSignalBlocker quietBox(box);
        const QSignalBlocker quietBar(box->verticalScrollBar());
        while (!(m_shownWhole && m_partsEnd >= m_shown.size()))
            showNextPart();
    }
    box->selectAll();
}

void frmQcard::showNextPart()
{
    if (m_shownWhole && m_partsEnd >= m_shown.size())
        return;
    qsizetype end = m_partsEnd + (m_partsEnd == 0 ? FirstPart : NextPart);
    // Decoded as far as the part and the character after it (which says
    // whether a line end is split), at most as far as the box shows.
    if (!m_shownWhole && m_shown.size() <= end) {
        const qsizetype wanted = std::min<qsizetype>(end + 1, ShownTextLimit);
        m_shown = m_company.ProblemText.head(wanted);
        m_shownWhole = m_shown.size() < wanted || wanted == ShownTextLimit;
    }
    end = std::min(m_shown.size(), end);
    // A part ends with a line: a CR and its LF in two parts would make two line ends.
    if (end < m_shown.size()) {
        const qsizetype lineEnd = m_shown.lastIndexOf(u'\n', end - 1);
        if (lineEnd >= m_partsEnd)
            end = lineEnd + 1;
        else if (m_shown.at(end - 1) == u'\r' && m_shown.at(end) == u'\n')
            ++end;
    }
    const QString part = m_shown.mid(m_partsEnd, end - m_partsEnd);
    const bool first = m_partsEnd == 0;
    m_partsEnd = end;
    if (first) {
        m_ui.txtProb->setPlainText(part);
    } else {
        QTextCursor cursor(m_ui.txtProb->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(part);
    }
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
