// The Planning Tools window.
#include "tools/frmTools.h"

#include "core/Names.h"
#include "data/Dates.h"
#include "platform/NamedControl.h"
#include "platform/NumericEdit.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace corvana
{

namespace ui = controls::frmTools;

namespace
{

constexpr int PlannerPictureTopTwips = 600;
constexpr int PlannerPictureHeightTwips = 3210;

QString plannerIndexed(QLatin1String name, int index)
{
    return QString(name) + u'_' + QString::number(index);
}

NumericEdit* plannerAmountBox(QWidget* parent, QLatin1String name, const char* initial, qint64 minimum, qint64 maximum)
{
    auto* box = new NumericEdit(NumericEdit::Kind::Decimal, parent);
    box->setObjectName(name);
    box->setDecimals(2);
    box->setRange(Money::fromUnits(minimum), Money::fromUnits(maximum));
    box->setAllowBlank(false);
    box->setValueText(QString::fromLatin1(initial));
    return box;
}

NumericEdit* plannerWholeBox(QWidget* parent, QLatin1String name, int initial, qint64 minimum, qint64 maximum)
{
    auto* box = new NumericEdit(NumericEdit::Kind::Whole, parent);
    box->setObjectName(name);
    box->setRange(Money::fromUnits(minimum), Money::fromUnits(maximum));
    box->setAllowBlank(false);
    box->setValue(Money::fromUnits(initial));
    return box;
}

QLabel* plannerResultLabel(QWidget* parent, QLatin1String name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    // As high as the boxes above it, also while it is blank.
    label->setMinimumHeight(QLineEdit().sizeHint().height());
    return label;
}

int plannerWholeValue(const NumericEdit* box)
{
    return static_cast<int>(qBound(qint64(-32768), box->wholeValue(), qint64(32767)));
}

// The calendar button's picture: a small page of a calendar.
QIcon plannerCalendarIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(80, 80, 96));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(190, 60, 60));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.fillRect(3 + c * 3, 7 + r * 2, 2, 1, QColor(80, 80, 96));
    return QIcon(pixmap);
}

// A page's layout: on the left a framed column with the choice frame above
// the rows of captions and boxes; on the right the picture; at the bottom
// right the buttons Report, Close and Help.
struct PlannerPageLayout {
    QGridLayout* rows = nullptr; // caption, box (and, for the date, its button)
    QVBoxLayout* right = nullptr; // the picture, then the buttons
};

PlannerPageLayout plannerPageLayout(QWidget* page, QGroupBox* choice)
{
    PlannerPageLayout layout;
    auto* outer = new QHBoxLayout(page);
    auto* frame = new QFrame(page);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(choice);
    layout.rows = new QGridLayout;
    layout.rows->setColumnStretch(0, 1);
    column->addLayout(layout.rows);
    column->addStretch(1);
    outer->addWidget(frame, 1);
    layout.right = new QVBoxLayout;
    outer->addLayout(layout.right);
    return layout;
}

QLabel* plannerAddRow(QGridLayout* rows, QWidget* parent, const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    const int row = rows->rowCount();
    rows->addWidget(label, row, 0);
    rows->addWidget(field, row, 1);
    return label;
}

QGroupBox* plannerChoiceFrame(QWidget* parent, QLatin1String name, const QString& caption, QLatin1String optionName,
    const QStringList& options, int selected, QList<QRadioButton*>& buttons)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    for (int i = 0; i < options.size(); ++i) {
        auto* option = new QRadioButton(options[i], frame);
        option->setObjectName(plannerIndexed(optionName, i));
        option->setChecked(i == selected);
        layout->addWidget(option);
        buttons.append(option);
    }
    return frame;
}

int plannerFirstChecked(const QList<QRadioButton*>& options)
{
    for (int i = 0; i < options.size(); ++i) {
        if (options[i]->isChecked())
            return i;
    }
    return -1;
}

} // namespace

frmTools::frmTools(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    const WaitCursor wait;
    setObjectName(windows::frmTools);
    setWindowTitle(QStringLiteral("Planning Tools"));

    m_ui.TabTools = new TabStrip(this);
    m_ui.TabTools->setObjectName(ui::TabTools);
    for (int page = 0; page < PlannerPageCount; ++page)
        m_ui.TabTools->addTab(QString::fromUtf16(plannerPageInfo(page).caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.TabTools);

    buildCollegePage(m_ui.TabTools->page(0));
    buildSavingsPage(m_ui.TabTools->page(1));
    buildLoanPage(m_ui.TabTools->page(2));
    buildRetirementPage(m_ui.TabTools->page(3));
    buildNotesPage(m_ui.TabTools->page(4));
    buildTabOrder();

    // Tab 0 is shown. Until the first tab change the captions of the layout
    // apply; the college page's buttons take Enter and Esc and its topic F1.
    m_ui.TabTools->setActiveTab(0);
    m_ui.TabTools->setHelpContextId(plannerPageInfo(0).helpContext);
    setDefaultButton(m_ui.cmdColReport);
    setCancelButton(m_ui.cmdColClose);
    connect(m_ui.TabTools, &TabStrip::tabShown, this, &frmTools::tabChanged);

    loadPictures();
    // The Insert key is swallowed wherever the focus is in the window,
    // including the editors the date cell makes while it is edited.
    qApp->installEventFilter(this);
}

frmTools::~frmTools()
{
    qApp->removeEventFilter(this);
}

// ---- Layout -----------------------------------------------------------------

void frmTools::buildCollegePage(QWidget* page)
{
    m_ui.frmCalc = plannerChoiceFrame(page, ui::frmCalc, QStringLiteral("Calc&ulate"), ui::optColCalc,
        { QStringLiteral("Annual Contribution"), QStringLiteral("Annual College Costs") }, 0, m_ui.optColCalc);
    const PlannerPageLayout l = plannerPageLayout(page, m_ui.frmCalc);
    m_ui.txtColBegBal = plannerAmountBox(page, ui::txtColBegBal, "0.00", -9000000, 99000000);
    m_ui.txtColYield = plannerAmountBox(page, ui::txtColYield, "8.00", 0, 25);
    m_ui.txtColYears = plannerWholeBox(page, ui::txtColYears, 18, 0, 99);
    m_ui.txtColNumYr = plannerWholeBox(page, ui::txtColNumYr, 4, 0, 20);
    m_ui.txtColContrib = plannerAmountBox(page, ui::txtColContrib, "0.00", -9000000, 99000000);
    m_ui.txtColCosts = plannerAmountBox(page, ui::txtColCosts, "0.00", -9000000, 99000000);
    plannerAddRow(l.rows, page, QStringLiteral("Beginning College Savings:"), m_ui.txtColBegBal);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Yield (Percent):"), m_ui.txtColYield);
    plannerAddRow(l.rows, page, QStringLiteral("Years Until College:"), m_ui.txtColYears);
    plannerAddRow(l.rows, page, QStringLiteral("Number of Years of College:"), m_ui.txtColNumYr);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Contribution:"), m_ui.txtColContrib);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Colle&ge Costs:"), m_ui.txtColCosts);
    m_ui.txtColContrib->setEnabled(false);
    m_ui.cmdColReport = named<QPushButton>(page, ui::cmdColReport, QStringLiteral("&Report"));
    m_ui.cmdColClose = named<QPushButton>(page, ui::cmdColClose, QStringLiteral("&Close"));
    finishPage(0, l.right);

    for (NumericEdit* box : { m_ui.txtColBegBal, m_ui.txtColYield, m_ui.txtColYears, m_ui.txtColNumYr,
             m_ui.txtColContrib, m_ui.txtColCosts })
        connect(box, &NumericEdit::changed, this, &frmTools::calcCollegePlan);
    for (QRadioButton* option : m_ui.optColCalc) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            enableCollegeFields();
            calcCollegePlan();
        });
    }
}

void frmTools::buildSavingsPage(QWidget* page)
{
    m_ui.frSav = plannerChoiceFrame(page, ui::frSav, QStringLiteral("Calc&ulate"), ui::optSavings,
        { QStringLiteral("Monthly Contribution"), QStringLiteral("Ending Savings Balance"),
            QStringLiteral("Number of Months") },
        1, m_ui.optSavings);
    const PlannerPageLayout l = plannerPageLayout(page, m_ui.frSav);
    m_ui.txtSavBeg = plannerAmountBox(page, ui::txtSavBeg, "0.00", -9000000, 99000000);
    m_ui.txtSavRate = plannerAmountBox(page, ui::txtSavRate, "8.00", 0, 99);
    m_ui.txtSavMonths = plannerWholeBox(page, ui::txtSavMonths, 1, 1, SavingsMaxMonths);
    m_ui.txtSavContrib = plannerAmountBox(page, ui::txtSavContrib, "0.00", -9000000, 99000000);
    m_ui.txtSavEndBal = plannerAmountBox(page, ui::txtSavEndBal, "0.00", -9000000, 99000000);
    plannerAddRow(l.rows, page, QStringLiteral("Beginning Savings:"), m_ui.txtSavBeg);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Yield (Percent):"), m_ui.txtSavRate);
    plannerAddRow(l.rows, page, QStringLiteral("Number of Months:"), m_ui.txtSavMonths);
    plannerAddRow(l.rows, page, QStringLiteral("Monthly Contribution:"), m_ui.txtSavContrib);
    plannerAddRow(l.rows, page, QStringLiteral("Ending Savings Balance:"), m_ui.txtSavEndBal);
    m_ui.txtSavEndBal->setEnabled(false);
    m_ui.cmdSavReport = named<QPushButton>(page, ui::cmdSavReport, QStringLiteral("&Report"));
    m_ui.cmdSavClose = named<QPushButton>(page, ui::cmdSavClose, QStringLiteral("&Close"));
    finishPage(1, l.right);

    for (NumericEdit* box :
        { m_ui.txtSavBeg, m_ui.txtSavRate, m_ui.txtSavMonths, m_ui.txtSavContrib, m_ui.txtSavEndBal })
        connect(box, &NumericEdit::changed, this, &frmTools::calcSavingsPlan);
    // Choosing only enables and disables; the next change of a box recalculates.
    for (QRadioButton* option : m_ui.optSavings)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                enableSavingsFields();
        });
}

void frmTools::buildLoanPage(QWidget* page)
{
    m_ui.frLoan = plannerChoiceFrame(page, ui::frLoan, QStringLiteral("Calc&ulate"), ui::optLoan,
        { QStringLiteral("Loan Amount"), QStringLiteral("Loan Payment Amount"), QStringLiteral("Number of Payments") },
        1, m_ui.optLoan);
    const PlannerPageLayout l = plannerPageLayout(page, m_ui.frLoan);
    m_ui.txtLoanAmt = plannerAmountBox(page, ui::txtLoanAmt, "0.00", -9000000, 99000000);
    m_ui.txtLoanRate = plannerAmountBox(page, ui::txtLoanRate, "8.00", 0, 25);
    m_ui.txtLoanNoPay = plannerWholeBox(page, ui::txtLoanNoPay, 1, 1, 999);
    m_ui.txtLoanPayment = plannerAmountBox(page, ui::txtLoanPayment, "0.00", -9000000, 99000000);
    m_ui.lblTotPay = plannerResultLabel(page, ui::lblTotPay);
    m_ui.lblTotInt = plannerResultLabel(page, ui::lblTotInt);
    plannerAddRow(l.rows, page, QStringLiteral("Loan Amount:"), m_ui.txtLoanAmt);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Interest Percent:"), m_ui.txtLoanRate);
    plannerAddRow(l.rows, page, QStringLiteral("Number of Payments:"), m_ui.txtLoanNoPay);
    plannerAddRow(l.rows, page, QStringLiteral("Payment Amount:"), m_ui.txtLoanPayment);
    plannerAddRow(l.rows, page, QStringLiteral("Sum of all Payments:"), m_ui.lblTotPay);
    plannerAddRow(l.rows, page, QStringLiteral("Total Interest on Loan:"), m_ui.lblTotInt);
    m_ui.txtLoanPayment->setEnabled(false);
    m_ui.cmdLoanReport = named<QPushButton>(page, ui::cmdLoanReport, QStringLiteral("&Report"));
    m_ui.cmdLoanClose = named<QPushButton>(page, ui::cmdLoanClose, QStringLiteral("&Close"));
    finishPage(2, l.right);

    for (NumericEdit* box : { m_ui.txtLoanAmt, m_ui.txtLoanRate, m_ui.txtLoanNoPay, m_ui.txtLoanPayment })
        connect(box, &NumericEdit::changed, this, &frmTools::calcLoanPlan);
    for (QRadioButton* option : m_ui.optLoan)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                enableLoanFields();
        });
}

void frmTools::buildRetirementPage(QWidget* page)
{
    m_ui.frRetire = plannerChoiceFrame(page, ui::frRetire, QStringLiteral("Calc&ulate"), ui::optRetire,
        { QStringLiteral("Annual Contribution"), QStringLiteral("Annual Retirement Income") }, 0, m_ui.optRetire);
    const PlannerPageLayout l = plannerPageLayout(page, m_ui.frRetire);
    m_ui.txtRetBeg = plannerAmountBox(page, ui::txtRetBeg, "0.00", -9000000, 99000000);
    m_ui.txtRetRate = plannerAmountBox(page, ui::txtRetRate, "8.00", 0, 25);
    m_ui.txtRetCurrAge = plannerWholeBox(page, ui::txtRetCurrAge, 21, 0, 99);
    m_ui.txtRetAge = plannerWholeBox(page, ui::txtRetAge, 65, 0, 99);
    m_ui.txtRetUntil = plannerWholeBox(page, ui::txtRetUntil, 85, 0, 125);
    m_ui.txtRetContrib = plannerAmountBox(page, ui::txtRetContrib, "0.00", -9000000, 99000000);
    m_ui.txtRetIncome = plannerAmountBox(page, ui::txtRetIncome, "0.00", -9000000, 99000000);
    plannerAddRow(l.rows, page, QStringLiteral("Beginning Retirement Savings:"), m_ui.txtRetBeg);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Yield (Percent):"), m_ui.txtRetRate);
    plannerAddRow(l.rows, page, QStringLiteral("Current Age:"), m_ui.txtRetCurrAge);
    plannerAddRow(l.rows, page, QStringLiteral("Retirement Age:"), m_ui.txtRetAge);
    plannerAddRow(l.rows, page, QStringLiteral("Withdraw Until Age:"), m_ui.txtRetUntil);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Contribution:"), m_ui.txtRetContrib);
    plannerAddRow(l.rows, page, QStringLiteral("Annual Retirement Income:"), m_ui.txtRetIncome);
    m_ui.txtRetContrib->setEnabled(false);
    m_ui.cmdRetReport = named<QPushButton>(page, ui::cmdRetReport, QStringLiteral("&Report"));
    m_ui.cmdRetClose = named<QPushButton>(page, ui::cmdRetClose, QStringLiteral("&Close"));
    finishPage(3, l.right);

    for (NumericEdit* box : { m_ui.txtRetBeg, m_ui.txtRetRate, m_ui.txtRetCurrAge, m_ui.txtRetAge, m_ui.txtRetUntil,
             m_ui.txtRetContrib, m_ui.txtRetIncome })
        connect(box, &NumericEdit::changed, this, &frmTools::calcRetirementPlan);
    for (QRadioButton* option : m_ui.optRetire)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            enableRetirementFields();
            calcRetirementPlan();
        });
}

void frmTools::buildNotesPage(QWidget* page)
{
    // The option captions end in two blanks.
    m_ui.frmTime = plannerChoiceFrame(page, ui::frmTime, QStringLiteral("&Time Basis"), ui::optTime,
        { QStringLiteral("Number of Days (based on 360 days)  "),
            QStringLiteral("Number of Days (based on 365 days)  "), QStringLiteral("Number of Months  ") },
        0, m_ui.optTime);
    const PlannerPageLayout l = plannerPageLayout(page, m_ui.frmTime);

    m_ui.grdDate = named<SpreadGrid>(page, ui::grdDate);
    SpreadGrid* grid = m_ui.grdDate;
    grid->setMaxColumns(1);
    grid->setMaxRows(1);
    grid->setRowHeadersVisible(false);
    grid->setColumnHeadersVisible(false);
    grid->setScrollBars(false, false);
    grid->setProcessTab(false);
    grid->setEnterAction(SpreadGrid::EnterAction::None);
    grid->setDateSeparator(m_shell.run().DateSeparator);
    grid->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
    grid->setColumnWidth(1, 10);
    grid->setVisibleRows(1);
    grid->autoSize();
    grid->setFixedSize(grid->sizeHint()); // one cell, never stretched by the rows beside it
    grid->setActiveCell(1, 1);
    m_ui.cmdCalendar = named<QToolButton>(page, ui::cmdCalendar);
    m_ui.cmdCalendar->setIcon(plannerCalendarIcon());
    m_ui.cmdCalendar->setToolTip(QStringLiteral("Calendar"));
    auto* dateField = new QWidget(page);
    auto* dateLayout = new QHBoxLayout(dateField);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    dateLayout->addWidget(grid, 1);
    dateLayout->addWidget(m_ui.cmdCalendar);

    m_ui.txtAmount = plannerAmountBox(page, ui::txtAmount, "0.00", -9000000, 99000000);
    m_ui.txtRate = plannerAmountBox(page, ui::txtRate, "0.00", 0, 99);
    m_ui.txtNumPer = plannerWholeBox(page, ui::txtNumPer, 0, 0, 365);
    m_ui.lblMatDate = plannerResultLabel(page, ui::lblMatDate);
    m_ui.lblInterest = plannerResultLabel(page, ui::lblInterest);
    m_ui.lblMatValue = plannerResultLabel(page, ui::lblMatValue);
    plannerAddRow(l.rows, page, QStringLiteral("Date of the Note:"), dateField)->setBuddy(grid);
    plannerAddRow(l.rows, page, QStringLiteral("Principal Amount of Note:"), m_ui.txtAmount);
    plannerAddRow(l.rows, page, QStringLiteral("Interest Rate:"), m_ui.txtRate);
    m_ui.lblTimeUnit = plannerAddRow(l.rows, page, QStringLiteral("Number of Days:"), m_ui.txtNumPer);
    m_ui.lblTimeUnit->setObjectName(plannerIndexed(ui::lblDesc, 2));
    plannerAddRow(l.rows, page, QStringLiteral("Maturity Date of Note:"), m_ui.lblMatDate);
    plannerAddRow(l.rows, page, QStringLiteral("Amount of Interest:"), m_ui.lblInterest);
    plannerAddRow(l.rows, page, QStringLiteral("Maturity Value:"), m_ui.lblMatValue);
    m_ui.cmdNoteOk = named<QPushButton>(page, ui::cmdNoteOk, QStringLiteral("&Report"));
    m_ui.cmdNoteClose = named<QPushButton>(page, ui::cmdNoteClose, QStringLiteral("&Close"));
    finishPage(4, l.right);

    for (NumericEdit* box : { m_ui.txtAmount, m_ui.txtRate, m_ui.txtNumPer })
        connect(box, &NumericEdit::changed, this, &frmTools::calcNoteInterest);
    connect(grid, &SpreadGrid::change, this, &frmTools::calcNoteInterest);
    connect(grid, &SpreadGrid::keyPress, this, &frmTools::stepNoteDate);
    connect(m_ui.cmdCalendar, &QToolButton::clicked, this, &frmTools::openCalendar);
    for (QRadioButton* option : m_ui.optTime)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                timeBasisChanged();
        });
}

void frmTools::finishPage(int page, QVBoxLayout* right)
{
    QWidget* parent = m_ui.TabTools->page(page);
    auto* picture = new QLabel(parent);
    picture->setObjectName(plannerIndexed(ui::imgTool, page));
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ui.imgTool.append(picture);
    auto* help = named<QPushButton>(parent, QLatin1String(), QStringLiteral("&Help"));
    help->setObjectName(plannerIndexed(ui::cmdHelp, page));
    m_ui.cmdHelp.append(help);
    connect(help, &QPushButton::clicked, this, [page] { ShowHelp(plannerPageInfo(page).helpContext); });

    QPushButton* report = reportButton(page);
    QPushButton* close = closeButton(page);
    connect(report, &QPushButton::clicked, this, [this, page] { requestReport(page); });
    connect(close, &QPushButton::clicked, this, [this] { unload(); });
    for (QPushButton* button : { report, close, help })
        button->setAutoDefault(false);

    right->addSpacing(twipsToPixels(PlannerPictureTopTwips) / 2);
    right->addWidget(picture, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(report);
    buttons->addWidget(close);
    buttons->addWidget(help);
    right->addLayout(buttons);
}

void frmTools::buildTabOrder()
{
    // The pages in the order college, notes, savings, loan, retirement; within
    // a page the options, the boxes from top to bottom, Report, Close, Help.
    QList<QWidget*> order { m_ui.TabTools };
    auto page = [&order](const QList<QRadioButton*>& options, std::initializer_list<QWidget*> boxes,
                    QPushButton* report, QPushButton* close, QPushButton* help) {
        for (QRadioButton* option : options)
            order.append(option);
        order.append(boxes);
        order.append({ report, close, help });
    };
    page(m_ui.optColCalc,
        { m_ui.txtColBegBal, m_ui.txtColYield, m_ui.txtColYears, m_ui.txtColNumYr, m_ui.txtColContrib,
            m_ui.txtColCosts },
        m_ui.cmdColReport, m_ui.cmdColClose, m_ui.cmdHelp[0]);
    page(m_ui.optTime, { m_ui.grdDate, m_ui.txtAmount, m_ui.txtRate, m_ui.txtNumPer }, m_ui.cmdNoteOk,
        m_ui.cmdNoteClose, m_ui.cmdHelp[4]);
    page(m_ui.optSavings, { m_ui.txtSavBeg, m_ui.txtSavRate, m_ui.txtSavMonths, m_ui.txtSavContrib, m_ui.txtSavEndBal },
        m_ui.cmdSavReport, m_ui.cmdSavClose, m_ui.cmdHelp[1]);
    page(m_ui.optLoan, { m_ui.txtLoanAmt, m_ui.txtLoanRate, m_ui.txtLoanNoPay, m_ui.txtLoanPayment },
        m_ui.cmdLoanReport, m_ui.cmdLoanClose, m_ui.cmdHelp[2]);
    page(m_ui.optRetire,
        { m_ui.txtRetBeg, m_ui.txtRetRate, m_ui.txtRetCurrAge, m_ui.txtRetAge, m_ui.txtRetUntil, m_ui.txtRetContrib,
            m_ui.txtRetIncome },
        m_ui.cmdRetReport, m_ui.cmdRetClose, m_ui.cmdHelp[3]);
    // The calendar button is used with the mouse.
    order.append(m_ui.cmdCalendar);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmTools::loadPictures()
{
    // A picture or icon that cannot be loaded leaves its place empty, without a message.
    const QString folder = m_shell.run().ProgramFolder;
    const QIcon icon(folder + QStringLiteral("/Tools.ico"));
    if (!icon.isNull())
        setWindowIcon(icon);
    const int height = twipsToPixels(PlannerPictureHeightTwips);
    for (int page = 0; page < PlannerPageCount; ++page) {
        const QPixmap picture(folder + u'/' + QString::fromUtf16(plannerPageInfo(page).picture));
        QLabel* image = m_ui.imgTool[page];
        image->setFixedHeight(height);
        if (!picture.isNull())
            image->setPixmap(picture.scaledToHeight(height, Qt::SmoothTransformation));
        else
            image->setMinimumWidth(height * 9 / 10);
    }
}

// ---- Pages, captions and focus ----------------------------------------------

int frmTools::currentPage() const
{
    return qMax(0, m_ui.TabTools->activeTab());
}

QRadioButton* frmTools::selectedOption(int page) const
{
    const QList<QRadioButton*>* options[]
        = { &m_ui.optColCalc, &m_ui.optSavings, &m_ui.optLoan, &m_ui.optRetire, &m_ui.optTime };
    const QList<QRadioButton*>& list = *options[qBound(0, page, PlannerPageCount - 1)];
    const int checked = plannerFirstChecked(list);
    return list.value(checked < 0 ? 0 : checked);
}

QPushButton* frmTools::reportButton(int page) const
{
    QPushButton* const buttons[]
        = { m_ui.cmdColReport, m_ui.cmdSavReport, m_ui.cmdLoanReport, m_ui.cmdRetReport, m_ui.cmdNoteOk };
    return buttons[qBound(0, page, PlannerPageCount - 1)];
}

QPushButton* frmTools::closeButton(int page) const
{
    QPushButton* const buttons[]
        = { m_ui.cmdColClose, m_ui.cmdSavClose, m_ui.cmdLoanClose, m_ui.cmdRetClose, m_ui.cmdNoteClose };
    return buttons[qBound(0, page, PlannerPageCount - 1)];
}

QGroupBox* frmTools::choiceFrame(int page) const
{
    QGroupBox* const frames[] = { m_ui.frmCalc, m_ui.frSav, m_ui.frLoan, m_ui.frRetire, m_ui.frmTime };
    return frames[qBound(0, page, PlannerPageCount - 1)];
}

void frmTools::tabChanged(int tab)
{
    const int t = tab < 0 || tab >= PlannerPageCount ? 0 : tab;
    // No hidden page keeps an access key.
    for (int page = 0; page < PlannerPageCount; ++page) {
        if (page < 4)
            choiceFrame(page)->setTitle(QStringLiteral("Calculate"));
        reportButton(page)->setText(QStringLiteral("Report"));
        closeButton(page)->setText(QStringLiteral("Close"));
        m_ui.cmdHelp[page]->setText(QStringLiteral("Help"));
    }
    m_ui.cmdHelp[t]->setText(QStringLiteral("&Help"));
    if (t < 4)
        choiceFrame(t)->setTitle(QStringLiteral("Calc&ulate"));
    closeButton(t)->setText(QStringLiteral("&Close"));
    reportButton(t)->setText(QStringLiteral("&Report"));
    m_ui.TabTools->setHelpContextId(plannerPageInfo(t).helpContext);
    setCancelButton(closeButton(t));
    setDefaultButton(reportButton(t));
    if (t == 4) {
        m_ui.grdDate->setActiveCell(1, 1);
        if (m_ui.grdDate->cellText(1, 1).trimmed().isEmpty())
            m_ui.grdDate->setCellText(1, 1, m_shell.company().RunDate);
        m_ui.optTime[0]->setFocus(Qt::OtherFocusReason);
    } else {
        selectedOption(t)->setFocus(Qt::OtherFocusReason);
    }
}

void frmTools::focusOnOpen()
{
    QRadioButton* target = currentPage() == 0 ? m_ui.optColCalc[0] : selectedOption(currentPage());
    target->setFocus(Qt::OtherFocusReason);
}

bool frmTools::focusNextPrevChild(bool next)
{
    // Tab after the visible page's Help button returns to its selected option:
    // Tab cycles within the page shown.
    if (next && focusWidget() == m_ui.cmdHelp[currentPage()]) {
        selectedOption(currentPage())->setFocus(Qt::TabFocusReason);
        return true;
    }
    return ChildWindow::focusNextPrevChild(next);
}

void frmTools::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp(m_ui.TabTools->helpContextId());
        return;
    }
    ChildWindow::keyPressEvent(event);
}

bool frmTools::accessKey(const QKeyEvent* key, bool press)
{
    if (key->modifiers() != Qt::AltModifier)
        return false;
    const QKeySequence typed(key->key() | Qt::AltModifier);
    for (int tab = 0; tab < PlannerPageCount; ++tab) {
        if (QKeySequence::mnemonic(m_ui.TabTools->tabCaption(tab)) != typed)
            continue;
        if (press) {
            m_ui.TabTools->tabBar()->setFocus(Qt::ShortcutFocusReason);
            m_ui.TabTools->setActiveTab(tab);
        }
        return true;
    }
    QPushButton* report = reportButton(currentPage());
    if (QKeySequence::mnemonic(report->text()) != typed)
        return false;
    if (press)
        report->click();
    return true;
}

bool frmTools::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget))) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (type == QEvent::KeyPress && key->key() == Qt::Key_Insert)
                return true;
            // The tab captions' and the Report button's access keys are the
            // window's, ahead of the main menu's titles of the same letter
            // ("&Edit", "He&lp", "&Reports").
            if (accessKey(key, type == QEvent::KeyPress)) {
                event->accept();
                return true;
            }
        }
    }
    // Leaving a box for another control of the window (not for a message box
    // or a pop-up) runs the box's check.
    if (event->type() == QEvent::FocusOut && !m_closing) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_ui.txtColNumYr)
                QMetaObject::invokeMethod(this, &frmTools::checkCollegeYears, Qt::QueuedConnection);
            else if (watched == m_ui.txtRetUntil)
                QMetaObject::invokeMethod(this, &frmTools::checkWithdrawAge, Qt::QueuedConnection);
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

bool frmTools::queryUnload()
{
    m_closing = true;
    return true;
}

// ---- Writing results --------------------------------------------------------

void frmTools::writeBox(NumericEdit* box, Money value)
{
    const QScopedValueRollback<bool> guard(m_writing, true);
    box->setValue(value);
}

void frmTools::writeBox(NumericEdit* box, int value)
{
    writeBox(box, Money::fromUnits(value));
}

MsgAnswer frmTools::showPlannerMessage(const PlannerMessage& message)
{
    const QString caption
        = message.captionedWithAppTitle ? m_shell.run().AppTitle : QCoreApplication::applicationName();
    return showMessage(caption, message.text, message.icon, message.buttons);
}

// ---- College savings ----------------------------------------------------------

void frmTools::enableCollegeFields()
{
    const bool contribution = m_ui.optColCalc[0]->isChecked();
    m_ui.txtColContrib->setEnabled(!contribution);
    m_ui.txtColCosts->setEnabled(contribution);
}

void frmTools::calcCollegePlan()
{
    if (m_writing)
        return;
    CollegeInputs in;
    in.beginning = m_ui.txtColBegBal->value();
    in.yield = m_ui.txtColYield->value();
    in.yearsUntil = plannerWholeValue(m_ui.txtColYears);
    in.yearsOfCollege = plannerWholeValue(m_ui.txtColNumYr);
    in.contribution = m_ui.txtColContrib->value();
    in.costs = m_ui.txtColCosts->value();
    in.choice = plannerFirstChecked(m_ui.optColCalc) == 1 ? CollegeChoice::Costs : CollegeChoice::Contribution;
    const CollegeResult result = CalcCollegePlan(in, m_college);
    if (result.contribution)
        writeBox(m_ui.txtColContrib, *result.contribution);
    if (result.costs)
        writeBox(m_ui.txtColCosts, *result.costs);
    if (result.report)
        result.report->storeInto(m_shell.run());
}

void frmTools::checkCollegeYears()
{
    if (m_closing || plannerWholeValue(m_ui.txtColNumYr) >= CollegeMinimumYears)
        return;
    // Whichever button is chosen, the box holds 1 and has the focus again.
    showPlannerMessage(collegeYearsMessage());
    m_ui.txtColNumYr->setValue(Money::fromUnits(CollegeMinimumYears));
    m_ui.txtColNumYr->setFocus(Qt::OtherFocusReason);
}

// ---- Savings --------------------------------------------------------------------

void frmTools::enableSavingsFields()
{
    const int choice = plannerFirstChecked(m_ui.optSavings);
    m_ui.txtSavContrib->setEnabled(choice != 0);
    m_ui.txtSavEndBal->setEnabled(choice != 1);
    m_ui.txtSavMonths->setEnabled(choice != 2);
}

void frmTools::calcSavingsPlan()
{
    if (m_writing)
        return;
    SavingsInputs in;
    in.beginning = m_ui.txtSavBeg->value();
    in.yield = m_ui.txtSavRate->value();
    in.months = plannerWholeValue(m_ui.txtSavMonths);
    in.contribution = m_ui.txtSavContrib->value();
    in.ending = m_ui.txtSavEndBal->value();
    in.choice = static_cast<SavingsChoice>(qMax(0, plannerFirstChecked(m_ui.optSavings)));
    const SavingsResult result = CalcSavingsPlan(in);
    if (result.contributionEmptied) {
        const QScopedValueRollback<bool> guard(m_writing, true);
        m_ui.txtSavContrib->setValueText(QString());
    }
    if (result.contribution)
        writeBox(m_ui.txtSavContrib, *result.contribution);
    if (result.ending)
        writeBox(m_ui.txtSavEndBal, *result.ending);
    if (result.months)
        writeBox(m_ui.txtSavMonths, *result.months);
    if (result.report)
        result.report->storeInto(m_shell.run());
}

// ---- Loan -----------------------------------------------------------------------

void frmTools::enableLoanFields()
{
    const int choice = plannerFirstChecked(m_ui.optLoan);
    m_ui.txtLoanAmt->setEnabled(choice != 0);
    m_ui.txtLoanPayment->setEnabled(choice != 1);
    m_ui.txtLoanNoPay->setEnabled(choice != 2);
}

void frmTools::calcLoanPlan()
{
    if (m_writing)
        return;
    LoanInputs in;
    in.amount = m_ui.txtLoanAmt->value();
    in.rate = m_ui.txtLoanRate->value();
    in.payments = plannerWholeValue(m_ui.txtLoanNoPay);
    in.payment = m_ui.txtLoanPayment->value();
    in.choice = static_cast<LoanChoice>(qMax(0, plannerFirstChecked(m_ui.optLoan)));
    const LoanResult result = CalcLoanPlan(in);
    if (result.amount)
        writeBox(m_ui.txtLoanAmt, *result.amount);
    if (result.payment)
        writeBox(m_ui.txtLoanPayment, *result.payment);
    if (result.payments)
        writeBox(m_ui.txtLoanNoPay, *result.payments);
    result.report.storeInto(m_shell.run());
    m_ui.lblTotPay->setText(result.totalPaidText);
    m_ui.lblTotInt->setText(result.totalInterestText);
}

// ---- Retirement -------------------------------------------------------------------

void frmTools::enableRetirementFields()
{
    const bool contribution = m_ui.optRetire[0]->isChecked();
    m_ui.txtRetContrib->setEnabled(!contribution);
    m_ui.txtRetIncome->setEnabled(contribution);
}

void frmTools::calcRetirementPlan()
{
    if (m_writing)
        return;
    RetirementInputs in;
    in.beginning = m_ui.txtRetBeg->value();
    in.yield = m_ui.txtRetRate->value();
    in.currentAge = plannerWholeValue(m_ui.txtRetCurrAge);
    in.retirementAge = plannerWholeValue(m_ui.txtRetAge);
    in.untilAge = plannerWholeValue(m_ui.txtRetUntil);
    in.contribution = m_ui.txtRetContrib->value();
    in.income = m_ui.txtRetIncome->value();
    in.choice = plannerFirstChecked(m_ui.optRetire) == 1 ? RetirementChoice::Income : RetirementChoice::Contribution;
    const RetirementResult result = CalcRetirementPlan(in);
    for (const PlannerMessage& message : result.messages)
        showPlannerMessage(message);
    if (result.contribution)
        writeBox(m_ui.txtRetContrib, *result.contribution);
    if (result.income)
        writeBox(m_ui.txtRetIncome, *result.income);
    if (result.report)
        result.report->storeInto(m_shell.run());
}

void frmTools::checkWithdrawAge()
{
    if (m_closing)
        return;
    if (const auto warning
        = retirementAgeCheck(plannerWholeValue(m_ui.txtRetAge), plannerWholeValue(m_ui.txtRetUntil))) {
        showPlannerMessage(*warning);
        m_ui.txtRetUntil->setFocus(Qt::OtherFocusReason);
    }
}

// ---- Notes and interest -------------------------------------------------------------

void frmTools::timeBasisChanged()
{
    m_ui.lblTimeUnit->setText(
        m_ui.optTime[2]->isChecked() ? QStringLiteral("&Number of Months") : QStringLiteral("&Number of Days"));
    calcNoteInterest();
}

void frmTools::calcNoteInterest()
{
    if (m_writing)
        return;
    NoteInputs in;
    const int basis = plannerFirstChecked(m_ui.optTime);
    if (basis >= 0)
        in.basis = static_cast<TimeBasis>(basis);
    in.time = plannerWholeValue(m_ui.txtNumPer);
    in.principal = m_ui.txtAmount->value();
    in.rate = m_ui.txtRate->value();
    m_ui.grdDate->setActiveCell(1, 1);
    in.noteDate = m_ui.grdDate->cellText(1, 1);
    in.maturityDateShown = m_ui.lblMatDate->text();
    in.separator = m_shell.run().DateSeparator;
    const NoteResult result = CalcNoteInterest(in);
    m_ui.lblMatDate->setText(result.maturityDate);
    m_ui.lblInterest->setText(result.interestText);
    m_noteMaturityValue = result.maturityValue;
    m_ui.lblMatValue->setText(result.maturityValueText);
}

void frmTools::stepNoteDate(int& keyAscii)
{
    if (keyAscii != '+' && keyAscii != '=' && keyAscii != '-')
        return;
    // Only the note's date steps, inside its year; RunDate stays as it is.
    SpreadGrid* grid = m_ui.grdDate;
    grid->setActiveCell(1, 1);
    QString date = grid->cellText(1, 1);
    if (keyAscii == '-')
        DecrementDate(date, m_shell.run().DateSeparator);
    else
        IncrementDate(date, m_shell.run().DateSeparator);
    grid->setCellText(1, 1, date);
    keyAscii = 0;
    calcNoteInterest();
}

void frmTools::openCalendar()
{
    SpreadGrid* grid = m_ui.grdDate;
    grid->setFocus(Qt::OtherFocusReason);
    grid->setActiveCell(1, 1);
    grid->dropDown();
}

// ---- Reports --------------------------------------------------------------------------

void frmTools::requestReport(int page)
{
    const PlannerPage p = static_cast<PlannerPage>(qBound(0, page, PlannerPageCount - 1));
    RunState& run = m_shell.run();
    run.ReportBuilt = 0;
    std::optional<WaitCursor> wait;
    if (p != PlannerPage::Notes)
        wait.emplace();
    const Money checked[] = { m_ui.txtColCosts->value(), m_ui.txtSavEndBal->value(), m_ui.txtLoanPayment->value(),
        m_ui.txtRetIncome->value(), m_noteMaturityValue };
    if (const auto refusal = plannerReportRefusal(p, checked[static_cast<int>(p)])) {
        wait.reset();
        showPlannerMessage(*refusal);
        return;
    }
    switch (p) {
    case PlannerPage::College:
        calcCollegePlan();
        break;
    case PlannerPage::Savings:
        calcSavingsPlan();
        break;
    case PlannerPage::Loan:
        calcLoanPlan();
        break;
    case PlannerPage::Retirement:
        calcRetirementPlan();
        break;
    case PlannerPage::Notes: {
        NoteShown shown;
        shown.principal = m_ui.txtAmount->value();
        shown.rate = m_ui.txtRate->value();
        shown.time = plannerWholeValue(m_ui.txtNumPer);
        shown.interestText = m_ui.lblInterest->text();
        shown.noteDate = m_ui.grdDate->cellText(1, 1);
        shown.maturityDate = m_ui.lblMatDate->text();
        shown.maturityValue = m_ui.lblMatValue->text();
        shown.basis = static_cast<TimeBasis>(qMax(0, plannerFirstChecked(m_ui.optTime)));
        noteReportParameters(shown).storeInto(run);
        break;
    }
    }
    m_shell.requestReport(plannerPageInfo(page).reportCode);
}

} // namespace corvana
