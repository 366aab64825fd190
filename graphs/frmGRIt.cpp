// The graph window.
#include "graphs/frmGRIt.h"

#include "core/Names.h"
#include "graphs/CheckFormText.h"
#include "graphs/GraphChart.h"
#include "graphs/frmGraph.h"
#include "platform/NamedControl.h"
#include "platform/Twips.h"
#include "platform/WindowActivation.h"
#include "platform/WindowPrinting.h"
#include "shell/Shell.h"

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace corvana
{

namespace
{

namespace gwin = controls::frmGRIt;

constexpr int GraphWindowHelp = 980;
// The window's design: the graph 9135 x 4335 twips, the buttons below it.
constexpr long GraphWidthTwips = 9135;
constexpr long GraphHeightTwips = 4335;
constexpr long HeaderWidthTwips = 2295;
constexpr long LeftTwips = 200;

} // namespace

frmGRIt::frmGRIt(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    setObjectName(windows::frmGRIt);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setAutoFillBackground(true);

    m_ui.Name_Prob = named<QLabel>(this, gwin::Name_Prob);
    m_ui.Name_Prob->setTextFormat(Qt::PlainText);
    m_ui.Name_Prob->setAutoFillBackground(true);
    m_ui.Name_Prob->setBackgroundRole(QPalette::Base);
    m_ui.Name_Prob->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.Name_Prob->hide();

    m_ui.Graph1 = named<QChartView>(this, gwin::Graph1);
    m_ui.Graph1->setRenderHint(QPainter::Antialiasing);
    // The chart's own white reaches its edges, on the screen and on the page:
    // no frame and no grey border around a rounded chart.
    m_ui.Graph1->setFrameShape(QFrame::NoFrame);
    m_ui.Graph1->chart()->setBackgroundRoundness(0);
    m_ui.Graph1->setBackgroundBrush(m_ui.Graph1->chart()->backgroundBrush());
    m_ui.Graph1->hide();

    m_ui.cmdPrint = named<QPushButton>(this, gwin::cmdPrint, QStringLiteral("&Print"));
    m_ui.cmdClose = named<QPushButton>(this, gwin::cmdClose, QStringLiteral("&Close"));
    m_ui.cmdHelp = named<QPushButton>(this, gwin::cmdHelp, QStringLiteral("&Help"));
    m_ui.tstLabel = named<QLabel>(this, gwin::tstLabel);
    m_ui.tstLabel->hide();
    m_ui.Line3 = named<QFrame>(this, gwin::Line3);
    m_ui.Line3->setFrameShape(QFrame::VLine);
    m_ui.Line3->setFrameShadow(QFrame::Plain);
    // The rule stands beyond the window's right edge in the form's design:
    // on the screen nothing is drawn beside the chart.
    m_ui.Line3->hide();
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmGRIt::cmdPrint_Click);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, &frmGRIt::cmdClose_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    m_ui.cmdClose->setDefault(true);
    setDefaultButton(m_ui.cmdClose);
    setCancelButton(m_ui.cmdClose);
    setHelpContext(GraphWindowHelp);

    placeChart(false);
    new WindowActivation(this, [this] { Form_Activate(); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &frmGRIt::otherWindowActivated);
}

frmGRIt::~frmGRIt()
{
    // No activation news for a window being taken apart.
    disconnect(qGuiApp, nullptr, this, nullptr);
    // The frame is this window's parent; asked through the typed pointer it
    // would be cast while the frame itself may be half taken apart.
    if (QObject* frame = parent())
        disconnect(frame, nullptr, this, nullptr);
}

QChart* frmGRIt::chart() const
{
    return m_ui.Graph1->chart();
}

void frmGRIt::placeChart(bool printing)
{
    const FontScaledTwips twips(font());
    const auto px = [&twips](long t) { return twips.px(t); };
    const int graphWidth = px(GraphWidthTwips);
    const int graphHeight = px(GraphHeightTwips);
    const int margin = px(120);
    const QFontMetrics metrics(font());
    // The header: three lines, as wide as its longest.
    int headerWidth = px(HeaderWidthTwips);
    for (const QString& line : m_ui.Name_Prob->text().split(u'\n'))
        headerWidth = std::max(headerWidth, metrics.horizontalAdvance(line) + margin);
    const int headerHeight = metrics.lineSpacing() * 3 + margin;
    m_ui.Name_Prob->setGeometry(0, 0, headerWidth, headerHeight);

    int buttonWidth = 0;
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdClose, m_ui.cmdHelp })
        buttonWidth = std::max({ buttonWidth, b->sizeHint().width(), px(855) });
    const int buttonHeight = std::max(m_ui.cmdPrint->sizeHint().height(), px(375));
    int x = px(480);
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdClose, m_ui.cmdHelp }) {
        b->setGeometry(x, graphHeight + margin, buttonWidth, buttonHeight);
        x += buttonWidth + px(105);
    }
    const int bottom = graphHeight + std::max(headerHeight, margin * 2 + buttonHeight);
    m_ui.Graph1->setGeometry(0, printing ? headerHeight : 0, graphWidth, graphHeight);
    m_ui.Line3->setGeometry(graphWidth + px(120), 0, 1, bottom);
    m_ui.Name_Prob->setVisible(printing);
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdClose, m_ui.cmdHelp })
        b->setVisible(!printing);
    // The page shows the header and the graph on white paper: not the
    // window's grey nor the room of its buttons.
    setBackgroundRole(printing ? QPalette::Base : QPalette::Window);
    if (printing)
        setFixedSize(graphWidth, headerHeight + graphHeight);
    else
        setFixedSize(graphWidth + px(240), bottom);
}

void frmGRIt::showEvent(QShowEvent* event)
{
    if (!m_frame) {
        m_frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (m_frame) {
            m_frame->move(twipsToPixels(LeftTwips), 0);
            m_frame->adjustSize();
            connect(m_frame, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // The work area names its new current child only after
                    // this one has lost the focus.
                    if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                        QTimer::singleShot(0, this, &frmGRIt::watchActivation);
                });
        }
    }
    ChildWindow::showEvent(event);
}

void frmGRIt::watchActivation()
{
    // Another child window became active (not the program losing the focus,
    // which leaves this one the current child).
    QMdiArea* area = m_frame ? m_frame->mdiArea() : nullptr;
    if (!area || m_busy > 0)
        return;
    QMdiSubWindow* current = area->currentSubWindow();
    if (current && current != m_frame)
        closeGraph();
}

void frmGRIt::otherWindowActivated(QWindow* window)
{
    // Another window of the program of its own: a top-level window or a dialog,
    // but not a menu, a tool tip, nor the window's own print dialog or message.
    if (!window || m_busy > 0 || !isVisible())
        return;
    if (window == this->window()->windowHandle())
        return;
    const Qt::WindowType type = window->type();
    if (type != Qt::Window && type != Qt::Dialog)
        return;
    closeGraph();
}

void frmGRIt::Form_Activate()
{
    if (m_closing)
        return;
    m_shell.setPrintTarget(PrintGraphWindow);
    setWindowTitle(m_shell.company().CompanyName);
    if (!m_built) {
        m_built = true;
        buildGraph();
    }
}

void frmGRIt::buildGraph()
{
    RunState& run = m_shell.run();
    auto* selection = qobject_cast<frmGraph*>(m_shell.findWindow(windows::frmGraph));
    m_graphType = selection ? std::max(0, selection->selectedGraphType()) : 0;
    GraphChoice choice;
    choice.reportCode = run.ReportCode;
    choice.typeChoice = m_graphType;
    choice.assetIndex = run.GraphAssetIndex;
    choice.dataKind = selection ? selection->selectedDataKind() : -1;
    if (choice.reportCode == OptionGraph && choice.dataKind >= 0)
        m_graphDataKind = choice.dataKind;
    const GraphResult result = BuildGraph(m_shell.company(), run, choice);
    switch (result.outcome) {
    case GraphOutcome::Drawn:
        m_spec = result.spec;
        m_drawn = true;
        drawGraphSpec(*m_ui.Graph1->chart(), m_spec, font());
        fitGraphTexts(*m_ui.Graph1->chart(), m_spec, m_ui.Graph1->size());
        m_ui.Graph1->show();
        break;
    case GraphOutcome::InsufficientData:
        insufficientData();
        break;
    case GraphOutcome::NotBuilt:
        break;
    }
}

void frmGRIt::insufficientData()
{
    ++m_busy;
    m_shell.message(insufficientDataText(), MsgIcon::Warning);
    --m_busy;
    closeGraph();
}

void frmGRIt::closeGraph()
{
    if (m_closing)
        return;
    m_closing = true;
    m_shell.setControlEnabled(controls::MainForm::itmPrint, false);
    // Not in the middle of the activation or the signal that asked for it.
    QTimer::singleShot(0, this, [this] { unload(); });
}

void frmGRIt::closeEvent(QCloseEvent* event)
{
    ChildWindow::closeEvent(event);
    if (event->isAccepted()) {
        m_closing = true;
        m_shell.setControlEnabled(controls::MainForm::itmPrint, false);
    }
}

void frmGRIt::cmdClose_Click()
{
    m_shell.setControlEnabled(controls::MainForm::itmPrint, false);
    unload();
}

void frmGRIt::cmdPrint_Click()
{
    ++m_busy;
    std::unique_ptr<QPrinter> printer = windowPrinting().choosePrinter(this);
    if (printer) {
        m_ui.cmdClose->setEnabled(false);
        m_ui.cmdPrint->setEnabled(false);
        const CompanyData& company = m_shell.company();
        m_ui.Name_Prob->setText(checkPrintHeader(company.UserName, company.ProblemName, clock().today()));
        placeChart(true);
        windowPrinting().printWindowImage(this, *printer);
        placeChart(false);
        m_ui.cmdClose->setEnabled(true);
        m_ui.cmdPrint->setEnabled(true);
    }
    --m_busy;
}

void frmGRIt::printFromMenu()
{
    m_ui.tstLabel->setText(QStringLiteral("1"));
    tstLabel_Change();
}

void frmGRIt::tstLabel_Change()
{
    if (m_ui.tstLabel->text() != QStringLiteral("1"))
        return;
    // Cleared at once, so that every File > Print prints.
    m_ui.tstLabel->clear();
    cmdPrint_Click();
}

} // namespace corvana
