// The W-2 statements.
#include "graphs/frmW2.h"

#include "core/Names.h"
#include "graphs/PrintedFormLayout.h"
#include "platform/NamedControl.h"
#include "platform/WaitCursor.h"
#include "platform/WindowPrinting.h"
#include "shell/Shell.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace corvana
{

namespace
{

namespace w2Ui = controls::frmW2;
using namespace printedform;

// One box's design place, in the same design units FormPlaces converts.
struct W2Box {
    long left, top, width, height;
};
// lblAmt(0) to lblAmt(13), in twips.
constexpr std::array<W2Box, W2Boxes> W2BoxPlaces { {
    { 4200, 720, 1935, 615 },
    { 6120, 720, 1815, 615 },
    { 4200, 1320, 1935, 615 },
    { 6120, 1320, 1815, 615 },
    { 4200, 1920, 1935, 615 },
    { 6120, 1920, 1815, 615 },
    { 4200, 2520, 1935, 615 },
    { 6120, 2520, 1815, 615 },
    { 120, 720, 4095, 615 },
    { 120, 1320, 4095, 1215 },
    { 120, 2520, 4095, 615 },
    { 120, 3120, 4095, 615 },
    { 4200, 3120, 1935, 615 },
    { 6120, 3120, 1815, 615 },
} };
// Only this box keeps the form's proportional face. Every other box gets the fixed face so that
// amounts line up by digit.
constexpr int W2TitleBox = 8;

} // namespace

frmW2::frmW2(Shell& shell, QWidget* parent)
    : DialogWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_shell(shell)
{
    setObjectName(windows::frmW2);
    // The normal pointer over the hourglass the report selection left.
    new ArrowCursorWhileShown(this);
    setWindowTitle(QStringLiteral("W-2 Wage and Tax Statements"));
    setFont(formFace(font(), QString(), 8.25, true));
    setAutoFillBackground(true);
    const FormPlaces at(font());
    const QFont fixed = fixedFace(9);
    const QFontMetrics fixedMetrics(fixed);

    m_ui.lblHeader = named<QLabel>(this, w2Ui::lblHeader);
    m_ui.lblHeader->setTextFormat(Qt::PlainText);
    m_ui.lblHeader->setWordWrap(true);
    m_ui.lblHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.lblHeader->setGeometry(at.rect(120, 0, 3015, 615));

    // Each box is as large as its place, and as its lines need in the face in use.
    int right = 0;
    int bottom = 0;
    // Creates the fourteen boxes at their design places. The loop below replaces each geometry
    // with one sized for the fixed face.
    for (int i = 0; i < W2Boxes; ++i) {
        const W2Box& b = W2BoxPlaces[size_t(i)];
        AccessKeyLabel* box = formLabel(this, indexedName(w2Ui::lblAmt, i), at.rect(b.left, b.top, b.width, b.height),
            Qt::AlignLeft | Qt::AlignTop);
        box->setFrameShape(QFrame::Box);
        setBackground(box, palette().color(QPalette::Base));
        if (i != W2TitleBox)
            box->setFont(fixed);
        m_ui.lblAmt[size_t(i)] = box;
    }
    // The widest texts: 30 characters after four blanks, 15 before an amount.
    const int wideBox = fixedMetrics.horizontalAdvance(QString(36, u'0'));
    // Column 2 starts far enough right for a 36-character line in the left column, and column 3
    // after a 16-character amount. Rows are at least two fixed-face lines tall.
    const int amountBox = fixedMetrics.horizontalAdvance(QString(16, u'0'));
    const int line = fixedMetrics.lineSpacing();
    const int column2 = std::max(at.px(4200), at.px(120) + wideBox);
    const int column3 = std::max(at.px(6120), column2 + amountBox);
    const int row = std::max(at.px(600), 2 * line + 6);
    const int top = at.px(720);
    for (int i = 0; i < W2Boxes; ++i) {
        const W2Box& b = W2BoxPlaces[size_t(i)];
        // Design tops 720, 1320, 1920, 2520 and 3120 give rows 0 to 4. Box 9, 1215 units tall from
        // 1320, spans rows 1 and 2, which is why its height is worked out separately.
        const int rowIndex = int((b.top - 720) / 600);
        // A box's design left chooses its column: 120 the left, 4200 the middle, anything else the
        // right, which is one amount plus a 6-pixel margin wide.
        const int x = b.left == 120 ? at.px(120) : b.left == 4200 ? column2 : column3;
        const int width = b.left == 120 ? column2 - x : b.left == 4200 ? column3 - column2 : amountBox + 6;
        // The one tall box holds at least four fixed-face lines; every other box is one row tall.
        const int height = b.height > 615 ? std::max(at.px(b.height), 4 * line + 6) : row;
        // The extra pixel of width and height makes a box's right and bottom frame lines fall on
        // its neighbours' left and top ones, so shared borders are single lines.
        m_ui.lblAmt[size_t(i)]->setGeometry(x, top + rowIndex * row, width + 1, height + 1);
        right = std::max(right, x + width);
        bottom = std::max(bottom, top + rowIndex * row + height);
    }

    m_ui.cmdPrint = named<QPushButton>(this, w2Ui::cmdPrint, QStringLiteral("&Print"));
    m_ui.cmdCancel = named<QPushButton>(this, w2Ui::cmdCancel, QStringLiteral("&Close"));
    m_ui.cmdHelp = named<QPushButton>(this, w2Ui::cmdHelp, QStringLiteral("&Help"));
    m_ui.cmdBack = named<QPushButton>(this, w2Ui::cmdBack, QStringLiteral("&<<"));
    m_ui.cmdForward = named<QPushButton>(this, w2Ui::cmdForward, QStringLiteral("&>>"));
    // Buttons go below the lowest box, wherever the fitted sizes put it.
    const int buttonTop = bottom + at.px(120);
    int x = at.px(120);
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdCancel, m_ui.cmdHelp, m_ui.cmdBack, m_ui.cmdForward }) {
        b->setGeometry(x, buttonTop, at.px(855), at.px(375));
        fitButtons({ b });
        x = b->geometry().right() + 1 + at.px(105);
    }
    setDefaultButton(m_ui.cmdCancel);
    setCancelButton(m_ui.cmdCancel);
    m_ui.cmdCancel->setDefault(true);
    setHelpContext(965);
    setFixedSize(std::max(right, x) + at.px(120), m_ui.cmdPrint->geometry().bottom() + at.px(165));
    // Same header band as the statements: the form is moved up by it now and moved down only while
    // printing.
    m_headerBand = top - at.px(120);
    shiftBelowHeader(this, m_ui.lblHeader, -m_headerBand);
    move(at.px(1410), at.px(2490));

    connect(m_ui.cmdBack, &QPushButton::clicked, this, &frmW2::cmdBack_Click);
    connect(m_ui.cmdForward, &QPushButton::clicked, this, &frmW2::cmdForward_Click);
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmW2::cmdPrint_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmW2::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmW2::cmdHelp_Click);
}

void frmW2::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void frmW2::activate()
{
    const int count = m_shell.company().EmployeeCount();
    m_step = w2Activate(count);
    // The focus is set after applyStep, so Print, or Close when nobody is on file, ends up with
    // the focus whatever the step asked.
    applyStep(m_step);
    ShowW2(m_step.current);
    // With no employee on file there is nothing to print.
    m_ui.cmdPrint->setEnabled(count > 0);
    m_ui.cmdPrint->setFocus();
    if (count == 0)
        m_ui.cmdCancel->setFocus();
}

void frmW2::ShowW2(int employee)
{
    const W2Statement w = w2Statement(m_shell.company(), m_shell.run(), employee);
    // Box i shows the statement's text i, in lblAmt order.
    for (size_t i = 0; i < size_t(W2Boxes); ++i)
        m_ui.lblAmt[i]->setText(w.boxes[i]);
}

void frmW2::applyStep(const StepState& step)
{
    m_ui.cmdBack->setEnabled(step.backEnabled);
    m_ui.cmdForward->setEnabled(step.forwardEnabled);
    if (step.focus == StepFocus::Back)
        m_ui.cmdBack->setFocus();
    else if (step.focus == StepFocus::Forward)
        m_ui.cmdForward->setFocus();
}

void frmW2::cmdBack_Click()
{
    m_step = w2Back(m_step, m_shell.company().EmployeeCount());
    if (m_step.shown)
        ShowW2(m_step.current);
    applyStep(m_step);
}

void frmW2::cmdForward_Click()
{
    m_step = w2Forward(m_step, m_shell.company().EmployeeCount());
    if (m_step.shown)
        ShowW2(m_step.current);
    applyStep(m_step);
}

void frmW2::cmdPrint_Click()
{
    const CompanyData& company = m_shell.company();
    // The statement is built once to test gross pay. It is then shown again so the printed image
    // matches the current data.
    const W2Statement w = w2Statement(company, m_shell.run(), m_step.current);
    // A statement without pay in the year is not printed.
    if (w.grossPay.isZero())
        return;
    ShowW2(m_step.current);
    const std::initializer_list<QAbstractButton*> buttons { m_ui.cmdPrint, m_ui.cmdCancel, m_ui.cmdHelp, m_ui.cmdBack,
        m_ui.cmdForward };
    printWindowWithDialog(this, this, [&](bool printing) {
        showButtons(buttons, !printing);
        // The print header's number is the current employee's position, not a running page count.
        m_ui.lblHeader->setText(printing
                ? pagedPrintHeader(company.UserName, m_step.current, company.ProblemName, clock().today())
                : QString());
        shiftBelowHeader(this, m_ui.lblHeader, printing ? m_headerBand : -m_headerBand);
    });
}

void frmW2::cmdCancel_Click()
{
    // Hidden, not unloaded: the report selection's modal call returns.
    hide();
}

void frmW2::cmdHelp_Click()
{
    showHelp();
}

} // namespace corvana
