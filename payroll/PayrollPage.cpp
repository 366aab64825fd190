// The payroll page of the Other Activities window: one grid row per payroll
// transaction, an entry row for the next one and a spare row; OK stores the
// row (and shows its check when the company prints payroll checks), Delete
// removes one, Calculate Taxes fills in the withholdings, the Voluntary
// Deductions frame chooses the deductions withheld this pay period. This
// file builds the page and lays out its grid, connects the page's work
// (PayrollPageWork.h) to its controls and runs the page's steps.
#include "payroll/PayrollPage.h"
#include "core/Names.h"
#include "data/FixedText.h"
#include "data/PrintFontHelp.h"
#include "documents/OtherActivities.h"
#include "payroll/PayrollPageWork.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace corvana
{

namespace
{

namespace otui = controls::frmOTrans;

// A text box wide enough for chars characters of its font.
void payWidthForChars(QWidget* w, int chars)
{
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12);
}

QToolButton* payPictureButton(QWidget* parent, QLatin1String name, const QString& text, const QString& tip)
{
    auto* b = named<QToolButton>(parent, name);
    b->setText(text);
    b->setToolTip(tip);
    return b;
}

// The heading row high enough for its two-line headings.
void payFitHeadingRow(SpreadGrid* grid, double points)
{
    const QFontMetricsF metrics(grid->font());
    double needed = 0;
    for (int c = 1; c <= grid->maxColumns(); ++c) {
        const int lines = static_cast<int>(grid->cellText(c, 0).count(u'\n')) + 1;
        needed = std::max(needed, lines * metrics.height());
    }
    grid->setRowHeight(0, std::max(points, (needed + 6) * 72.0 / grid->logicalDpiY()));
}

} // namespace

PayrollPage::Work::Work(OtherActivitiesHost& window, Shell& shell, const PayrollPage::Controls& ui)
    : m_window(window)
    , m_shell(shell)
    , m_ui(ui)
    , m_grid(ui.grdPayTrans)
{
    connect(m_grid, &SpreadGrid::editMode, this, &Work::gridEditMode);
    connect(m_grid, &SpreadGrid::change, this, &Work::gridChange);
    connect(m_grid, &SpreadGrid::keyPress, this, &Work::gridKeyPress);
    connect(m_grid, &SpreadGrid::leaveCell, this, &Work::gridLeaveCell);
    connect(m_grid, &SpreadGrid::committedTextWithdrawn, this, &Work::refusedValueWithdrawn);
    m_grid->setLineStateKeeper([this](int) { return keptLineState(); });
    connect(m_ui.cmdPayOk, &QPushButton::clicked, this, [this] { ok(m_currentRow); });
    connect(m_ui.cmdPayDelete, &QPushButton::clicked, this, &Work::deleteRow);
    connect(m_ui.cmdTaxes, &QPushButton::clicked, this, &Work::calculateTaxes);
    connect(m_ui.cmdDoDeduct, &QPushButton::clicked, this, &Work::chooseDeductions);
    connect(m_ui.cmdVolOk, &QPushButton::clicked, this, &Work::deductionsChosen);
    connect(m_ui.cmdPayCal, &QToolButton::clicked, this, [this] {
        m_grid->setFocus();
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QApplication::sendEvent(m_grid, &f4);
    });
}

PayrollPage::PayrollPage(OtherActivitiesHost& window, Shell& shell)
    : m_window(window)
    , m_shell(shell)
{
    build();
    buildDeductionsFrame();
    m_work = std::make_unique<Work>(window, shell, m_ui);
}

PayrollPage::~PayrollPage() = default;

void PayrollPage::build()
{
    QWidget* page = this;
    m_ui.grdPayTrans = named<SpreadGrid>(page, otui::grdPayTrans);
    // Tab goes past Net Pay, which the program works out, to the next row.
    m_ui.grdPayTrans->setMovesPastLocked(true);
    m_ui.grdPayTrans->setMaxColumns(0);
    m_ui.grdPayTrans->setMaxRows(0);
    m_ui.cmdPayOk = named<QPushButton>(page, otui::cmdPayOk, QStringLiteral("&OK"));
    m_ui.cmdPayDelete = named<QPushButton>(page, otui::cmdPayDelete, QStringLiteral("&Delete"));
    m_ui.cmdPayHelp = named<QPushButton>(page, otui::cmdPayHelp, QStringLiteral("&Help"));
    m_ui.cmdPayClose = named<QPushButton>(page, otui::cmdPayClose, QStringLiteral("&Close"));
    m_ui.cmdTaxes = named<QPushButton>(page, otui::cmdTaxes, QStringLiteral("Calculate Ta&xes"));
    m_ui.cmdDoDeduct = named<QPushButton>(page, otui::cmdDoDeduct, QStringLiteral("Deductions"));
    m_ui.cmdDoDeduct->setToolTip(QStringLiteral("Choose voluntary deductions to be withheld this period "));
    m_ui.cmdPayCal = payPictureButton(page, otui::cmdPayCal, QStringLiteral("..."), QStringLiteral("Calendar"));
    m_ui.lblGross = named<QLabel>(page, otui::lblGross);
    m_ui.lblGross->setFrameShape(QFrame::Box);
    m_ui.lblGross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    payWidthForChars(m_ui.lblGross, 12);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*> { m_ui.cmdPayOk, m_ui.cmdPayDelete, m_ui.cmdPayHelp,
             m_ui.cmdPayClose, m_ui.cmdTaxes, m_ui.cmdDoDeduct, m_ui.cmdPayCal })
        buttons->addWidget(w);
    buttons->addWidget(new QLabel(QStringLiteral("Gross:"), page));
    buttons->addWidget(m_ui.lblGross);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_ui.grdPayTrans, 1);
    layout->addLayout(buttons);

    connect(
        m_ui.cmdPayHelp, &QPushButton::clicked, this, [] { ShowHelp(otherActivitiesHelpContext(PayrollPageIndex)); });
    connect(m_ui.cmdPayClose, &QPushButton::clicked, this, [this] { m_window.unload(); });
}

void PayrollPage::layOutGrid()
{
    SpreadGrid* grid = m_ui.grdPayTrans;
    const CompanyData& c = m_shell.company();
    const auto& deductions = c.Setup.DeductionNames;
    QStringList headings { QStringLiteral("Date"), QStringLiteral("Employee Name"), QStringLiteral("Check\nNo."),
        QStringLiteral("Salary"), QStringLiteral("Reg.\nHours"), QStringLiteral("O.T.\n1 1/2"),
        QStringLiteral("O.T.\nDouble"), QStringLiteral("SUTA\nTax"), QStringLiteral("FIT"), QStringLiteral("SIT"),
        QStringLiteral("CIT"), QStringLiteral("Soc. Sec.\n(OASDI)"), QStringLiteral("Medicare\n(HI)"), deductions[1],
        deductions[2], deductions[3], QStringLiteral("Net\nPay") };
    // Every column is as wide as the widest value its cells take or its
    // heading, whichever is wider, so that no amount is ever cut; the name
    // alone keeps its fixed width.
    const QString amount = QStringLiteral("999999.00");
    const QString withholding = QStringLiteral("9999.00");
    const std::array<QString, 17> widest { QStringLiteral("00/00/00"), QString(), QStringLiteral("9999"), amount,
        amount, amount, amount, amount, withholding, withholding, withholding, withholding, withholding, amount, amount,
        amount, amount };
    const QFontMetrics metrics(grid->font());
    // The grid's unit of column width: a digit of its font.
    const double digit = std::max(1.0, QFontMetricsF(grid->font()).horizontalAdvance(u'0'));
    const auto widestLine = [&](const QString& text) {
        int most = 0;
        for (const QString& line : text.split(u'\n'))
            most = std::max(most, metrics.horizontalAdvance(line));
        return most;
    };
    grid->setRedraw(false);
    grid->setScrollBars(true, true);
    grid->setMaxColumns(17);
    grid->setMaxRows(c.PayrollTransactionCount() + 2);
    for (int col = 1; col <= 17; ++col) {
        const std::size_t k = static_cast<std::size_t>(col - 1);
        QString& heading = headings[col - 1];
        if (col == PayEmployeeColumn) {
            grid->setCellText(col, 0, heading);
            grid->setColumnWidth(col, 19);
            continue;
        }
        // A deduction's name wider than its amounts wraps at the blank nearest its middle.
        const int value = metrics.horizontalAdvance(widest[k]);
        if (col >= 14 && col <= 16 && metrics.horizontalAdvance(heading) > value) {
            const QString name = trimBlanks(heading);
            int best = -1;
            const int middle = static_cast<int>(name.size()) / 2;
            for (int i = 0; i < static_cast<int>(name.size()); ++i) {
                if (name[i] == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
                    best = i;
            }
            if (best > 0)
                heading = name.left(best) + u'\n' + name.mid(best + 1);
        }
        grid->setCellText(col, 0, heading);
        // The cell's text margins and its grid line.
        const int pixels = std::max(value, widestLine(heading)) + 7;
        grid->setColumnWidth(col, (pixels - 6) / digit);
    }
    grid->setColumnHidden(16, trimBlanks(deductions[3]).isEmpty());
    payFitHeadingRow(grid, 19.6);
    grid->setRedraw(true);
    grid->setMinimumWidth(twipsToPixels(8895));
    // The window opens wide enough for every column, the Net Pay column too:
    // a column hidden behind the scroll bar at the opening size goes unseen.
    grid->autoSize();
}

void PayrollPage::load()
{
    layOutGrid();
    m_work->refill();
}

void PayrollPage::activated()
{
    // The grid keeps its least width; the layouts give it and the strip the rest.
    m_ui.grdPayTrans->setMinimumWidth(twipsToPixels(8895));
    pageChanged();
    m_work->followEmployeeChanges();
}

void PayrollPage::pageChanged()
{
    if (m_shell.company().PayrollTransactionCount() == 0)
        m_ui.frameded->hide();
}

void PayrollPage::entering()
{
    m_window.setDefaultButton(m_ui.cmdPayOk);
    m_window.setCancelButton(m_ui.cmdPayClose);
}

void PayrollPage::shown()
{
    const CompanyData& c = m_shell.company();
    if (c.Setup.FeaturePayroll != 1)
        return;
    m_window.setPageHelp(PayrollPageIndex);
    SpreadGrid* grid = m_ui.grdPayTrans;
    grid->update();
    const int count = c.PayrollTransactionCount();
    if (count > 9)
        grid->showCell(1, count - 9);
    // Coming back to the page, the cursor leaves the row it was left in as a
    // click on the new-entry row would: a changed row is offered first.
    if (count + 1 <= grid->maxRows())
        moveCursorAsUser(grid, 1, count + 1);
}

bool PayrollPage::closing()
{
    return m_work->closing();
}

bool PayrollPage::mayLeave()
{
    return m_work->mayLeave();
}

void PayrollPage::kept()
{
    m_work->pageKept();
}

void PayrollPage::left()
{
    m_work->pageLeft();
}

QAbstractButton* PayrollPage::defaultButton() const
{
    return m_ui.cmdPayOk;
}

QAbstractButton* PayrollPage::cancelButton() const
{
    return m_ui.cmdPayClose;
}

void PayrollPage::placeCursor()
{
    SpreadGrid* grid = m_ui.grdPayTrans;
    const int row = m_shell.company().PayrollTransactionCount() + 1;
    if (row > grid->maxRows() || grid->maxColumns() < 3)
        return;
    // The student may have changed a row while the check was open: it is
    // left as a click on the new-entry row leaves it, offered first.
    if (moveCursorAsUser(grid, 3, row, false, false))
        grid->setActiveCell(1, row);
}

} // namespace corvana
