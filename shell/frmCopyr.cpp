// The about-text window and the reading of the about text.
#include "shell/frmCopyr.h"

#include "core/Names.h"
#include "data/FixedText.h"
#include "data/RunState.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QVBoxLayout>

namespace corvana
{

QStringList readAboutLines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    QString last;
    const bool open = file.open(QIODevice::ReadOnly | QIODevice::Text);
    // The stream is built even when opening failed; the open check in the loop keeps it from ever
    // being read.
    QTextStream in(&file);
    // The loop always appends exactly 19 entries: once the file ends, or if it never opened, the
    // last text is appended again unchanged.
    for (int i = 0; i < 19; ++i) {
        if (open && !in.atEnd())
            last = in.readLine();
        lines.append(last);
    }
    return lines;
}

frmCopyr::frmCopyr(RunState& run, QWidget* parent)
    : DialogWindow(
        parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_run(run)
{
    setObjectName(windows::frmCopyr);
    setWindowTitle(run.AppTitle);
    setModal(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 160));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    // There is one label for each about line, 0 to 18, to match the 19 lines that readAboutLines
    // gives.
    for (int i = 0; i < 19; ++i) {
        auto* label = new QLabel(this);
        // Each label's name is the shared lblLine name, an underscore, and the label's index.
        label->setObjectName(QString(controls::frmCopyr::lblLine) + u'_' + QString::number(i));
        label->setAlignment(Qt::AlignCenter);
        QFont font = label->font();
        font.setBold(true);
        if (i == 1)
            font.setPointSizeF(font.pointSizeF() * 1.8);
        label->setFont(font);
        // The filter lets a click on any line hide the window, just like a click on the window
        // itself.
        label->installEventFilter(this);
        if (i == 0)
            label->hide(); // line 0 of the text is never shown
        layout->addWidget(label);
        m_ui.lblLine.append(label);
    }
    m_ui.Command1 = new QPushButton(QStringLiteral("&Close"), this);
    m_ui.Command1->setObjectName(controls::frmCopyr::Command1);
    m_ui.Command1->setDefault(true);
    m_ui.Command1->setAutoDefault(true);
    setDefaultButton(m_ui.Command1);
    layout->addSpacing(8);
    layout->addWidget(m_ui.Command1, 0, Qt::AlignCenter);
    // Close hides the window rather than closing it, so the window and its labels stay for the
    // next showing.
    connect(m_ui.Command1, &QPushButton::clicked, this, &QWidget::hide);
    // The window is at least 520 by 460, and larger if the layout needs more room.
    resize(QSize(520, 460).expandedTo(sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The window is centred on the primary screen, then moved 7 pixels below centre.
        move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2 + 7);
    }
}

QString frmCopyr::lineText(int i) const
{
    // An index outside the labels gives an empty string instead of failing.
    return i >= 0 && i < m_ui.lblLine.size() ? m_ui.lblLine[i]->text() : QString();
}

void frmCopyr::fillLines()
{
    QStringList& about = m_run.AboutLines;
    // AboutLines in RunState is padded to 19 entries in place, so indexes up to 18 stay valid when
    // fewer lines were read.
    while (about.size() < 19)
        about.append(QString());
    // A last line that holds only blanks is replaced with the program file's date, in the shared
    // list as well.
    if (trimBlanks(about[18]).isEmpty())
        about[18] = QStringLiteral("Last Modified ") + trimBlanks(m_run.ProgramFileDate);
    for (int i = 1; i <= 18; ++i)
        m_ui.lblLine[i]->setText(about[i]);
}

void frmCopyr::showEvent(QShowEvent* event)
{
    // The lines are filled on every showing, so any change to AboutLines or ProgramFileDate since
    // the last showing appears.
    fillLines();
    DialogWindow::showEvent(event);
}

void frmCopyr::mousePressEvent(QMouseEvent*)
{
    hide();
}

bool frmCopyr::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses on the line labels are taken; returning true keeps the press from reaching the
    // label itself.
    if (event->type() == QEvent::MouseButtonPress && m_ui.lblLine.contains(static_cast<QLabel*>(watched))) {
        hide();
        return true;
    }
    return DialogWindow::eventFilter(watched, event);
}

} // namespace corvana
