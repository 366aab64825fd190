// The Other Activities window.
#include "documents/frmOTrans.h"

#include "core/Names.h"
#include "data/BankRecLists.h"
#include "data/FixedText.h"
#include "documents/BankReconciliation.h"
#include "documents/PurchaseDocumentPage.h"
#include "platform/FixedPitchFont.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/NumericEdit.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "reports/WindowActivation.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace corvana
{

namespace
{

namespace otui = controls::frmOTrans;

constexpr int BankReconciliationReport = 66;
const QColor BudgetTitleColour(128, 128, 128);

QString otIndexedName(QLatin1String name, int index)
{
    return QString(name) + u'_' + QString::number(index);
}

template <typename Control, typename... Args>
Control* otNamedAt(QWidget* parent, QLatin1String name, int index, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(otIndexedName(name, index));
    return control;
}

QFont otFixedFont()
{
    return fixedPitchFont();
}

// A text box wide enough for chars characters of its font.
void otWidthForChars(QWidget* w, int chars)
{
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12);
}

QToolButton* otPictureButton(QWidget* parent, QLatin1String name, const QString& text, const QString& tip)
{
    auto* b = named<QToolButton>(parent, name);
    b->setText(text);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

// A one-cell date grid, month, day and year with a two-digit year.
SpreadGrid* otDateGrid(QWidget* parent, QLatin1String name)
{
    auto* grid = named<SpreadGrid>(parent, name);
    grid->setMaxColumns(1);
    grid->setMaxRows(1);
    grid->setRowHeadersVisible(false);
    grid->setColumnHeadersVisible(false);
    grid->setScrollBars(false, false);
    grid->setColumnWidth(1, 9);
    grid->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
    grid->setVisibleRows(1);
    grid->autoSize();
    // One cell and its border: as high as a text box.
    grid->setFixedSize(grid->sizeHint().width(), grid->fontMetrics().height() + 12);
    return grid;
}

// The heading row high enough for its two-line headings.
void otFitHeadingRow(SpreadGrid* grid, double points)
{
    const QFontMetricsF metrics(grid->font());
    double needed = 0;
    for (int c = 1; c <= grid->maxColumns(); ++c) {
        const int lines = static_cast<int>(grid->cellText(c, 0).count(u'\n')) + 1;
        needed = std::max(needed, lines * metrics.height());
    }
    grid->setRowHeight(0, std::max(points, (needed + 6) * 72.0 / grid->logicalDpiY()));
}

// The last entry whose trimmed text is the remembered text; -1 for none.
int otLastMatching(const QComboBox* list, const QString& remembered)
{
    for (int i = list->count() - 1; i >= 0; --i) {
        if (trimBlanks(list->itemText(i)) == remembered)
            return i;
    }
    return -1;
}

} // namespace

void setOtherActivitiesPage(Shell& shell, int page, OtherActivitiesPageFactory factory)
{
    if (page >= 0 && page < OtherActivitiesPageCount)
        shell.installed<OtherActivitiesPageFactories>().pages[static_cast<std::size_t>(page)] = std::move(factory);
}

// ---- Loading

frmOTrans::frmOTrans(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
    , m_run(shell.run())
{
    const WaitCursor wait;
    setObjectName(windows::frmOTrans);
    setWindowTitle(QStringLiteral("Other Activities"));
    CompanyData& c = shell.company();
    RunState& run = shell.run();
    run.InventoryChanged = 0;
    run.EmployeesChanged = 0;
    run.BankPage = BankRecPage {};
    run.BankPage.Loaded = true;

    TabStrip* tabs = m_ui.tabReconcile = named<TabStrip>(this, otui::tabReconcile);
    for (const QString& caption :
        { QStringLiteral("Reconcilia&tion"), QStringLiteral("Pa&yroll "), QStringLiteral("Purch. Ord&er"),
            QStringLiteral("P&urch. Invoice"), QStringLiteral("Sales In&voice"), QStringLiteral("Bud&gets") })
        tabs->addTab(caption);
    buildBankPage(tabs->page(BankPageIndex));
    buildPayrollPage(tabs->page(PayrollPageIndex));
    for (int p = PurchaseOrderPageIndex; p <= SalesInvoicePageIndex; ++p)
        buildDocumentPage(tabs->page(p), p);
    buildBudgetPage(tabs->page(BudgetPageIndex));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    buildDeductionsFrame();

    resize(QSize(twipsToPixels(9330), twipsToPixels(4990)).expandedTo(sizeHint()));

    // The pages by their features; each enabled page's grid laid out and its work made.
    for (int p = PayrollPageIndex; p < OtherActivitiesPageCount; ++p) {
        if (!otherActivitiesPageAvailable(c, p)) {
            tabs->setTabState(p, TabStrip::TabState::Disabled);
            continue;
        }
        if (p == PayrollPageIndex)
            layOutPayrollGrid();
        else if (p <= SalesInvoicePageIndex)
            layOutDocumentGrid(documentPage(p).lines);
        else
            m_ui.grdBudget->show();
        if (p == PurchaseInvoicePageIndex && c.ProblemCode == 15) {
            m_ui.lblFrt->show();
            m_ui.txtFrt->show();
        }
        if (const auto& factory = shell.installed<OtherActivitiesPageFactories>().pages[static_cast<std::size_t>(p)])
            m_pages[static_cast<std::size_t>(p)] = factory(*this, shell);
        if (auto& page = m_pages[static_cast<std::size_t>(p)])
            page->refill();
    }
    m_ui.tabReconcile->setTabCaption(PurchaseInvoicePageIndex, purchaseInvoicePageCaption(c));

    connect(tabs, &TabStrip::tabActivate, this, &frmOTrans::pageActivate);
    connect(tabs, &TabStrip::tabShown, this, &frmOTrans::pageShown);

    // The stored page's activation step, then the opening page.
    pageActivate(c.OtherActivitiesTab);
    const int opening = otherActivitiesOpeningPage(c);
    if (tabs->activeTab() == opening) {
        pageActivate(opening);
        pageShown(opening);
    } else {
        tabs->setActiveTab(opening);
    }
    if (bankPageDisabled(c))
        tabs->setTabState(BankPageIndex, TabStrip::TabState::Disabled);
    m_loading = false;

    // The window sees every key before its controls.
    qApp->installEventFilter(this);
    new WindowActivation(this, [this] { activated(); });
}

frmOTrans::~frmOTrans()
{
    m_run.BankPage.Loaded = false;
}

void frmOTrans::buildDeductionsFrame()
{
    m_ui.frameded = named<QGroupBox>(this, otui::frameded, QStringLiteral("Voluntary Deductions"));
    auto* box = new QVBoxLayout(m_ui.frameded);
    auto* label = named<QLabel>(
        m_ui.frameded, otui::lblVol, QStringLiteral("Voluntary deductions to be withheld this pay period:"));
    label->setWordWrap(true);
    box->addWidget(label);
    const auto& names = m_shell.company().Setup.DeductionNames;
    for (int i = 0; i < 3; ++i) {
        auto* check
            = otNamedAt<QCheckBox>(m_ui.frameded, otui::chkVol, i, trimBlanks(names[static_cast<std::size_t>(i + 1)]));
        check->setChecked(true);
        m_ui.chkVol[static_cast<std::size_t>(i)] = check;
        box->addWidget(check);
    }
    m_ui.cmdVolOk = named<QPushButton>(m_ui.frameded, otui::cmdVolOk, QStringLiteral("O&K"));
    box->addWidget(m_ui.cmdVolOk, 0, Qt::AlignHCenter);
    m_ui.frameded->setAutoFillBackground(true);
    m_ui.frameded->setGeometry(QRect(QPoint(twipsToPixels(5400), twipsToPixels(1560)),
        QSize(twipsToPixels(2775), twipsToPixels(2295)).expandedTo(m_ui.frameded->sizeHint())));
    m_ui.frameded->hide();
}

void frmOTrans::buildBankPage(QWidget* page)
{
    const auto label = [&](int index, const QString& text) {
        auto* l = otNamedAt<QLabel>(page, otui::lblBank, index, text);
        l->setWordWrap(true);
        m_ui.lblBank[static_cast<std::size_t>(index)] = l;
        return l;
    };
    const auto result = [&](int index) {
        auto* l = label(index, QString());
        l->setWordWrap(false);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(otFixedFont());
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(AdjustedBalanceWidth + 1, u'0')) + 6);
        return l;
    };
    for (int i = 0; i < BankRecAmountsUsed; ++i) {
        auto* box = otNamedAt<NumericEdit>(page, otui::txtAmount, i);
        otWidthForChars(box, 12);
        m_ui.txtAmount[static_cast<std::size_t>(i)] = box;
        connect(box, &NumericEdit::changed, this, [this, i] { amountChanged(i); });
        connect(box, &NumericEdit::gotFocus, this,
            [box] { box->setTextColor(box->palette().color(QPalette::WindowText)); });
        connect(box, &NumericEdit::lostFocus, this, [this, i] { amountLostFocus(i); });
    }
    const auto amount = [&](int i) { return m_ui.txtAmount[static_cast<std::size_t>(i)]; };

    auto* checkbook = new QVBoxLayout;
    checkbook->setSpacing(2);
    QLabel* first = label(1, QStringLiteral("Chec&kbook Balance:"));
    first->setBuddy(amount(BrCheckbookBalance));
    checkbook->addWidget(first);
    checkbook->addWidget(amount(BrCheckbookBalance));
    checkbook->addWidget(label(2, QStringLiteral("Bank Credits:")));
    checkbook->addWidget(amount(BrBankCredit1));
    checkbook->addWidget(amount(BrBankCredit2));
    checkbook->addWidget(label(11, QStringLiteral("Bank Charges:")));
    for (int i = BrBankCharge1; i <= BrBankCharge4; ++i)
        checkbook->addWidget(amount(i));
    checkbook->addStretch();
    checkbook->addWidget(label(8, QStringLiteral("Adj. Checkbook Balance:")));
    checkbook->addWidget(result(9));

    auto* bankSide = new QVBoxLayout;
    bankSide->setSpacing(2);
    bankSide->addWidget(label(0, QStringLiteral("Bank Balance:")));
    bankSide->addWidget(amount(BrBankBalance));
    bankSide->addWidget(label(3, QStringLiteral("Outstanding Deposits:")));
    for (int i = BrOutstandingDeposit1; i <= BrOutstandingDeposit8; ++i)
        bankSide->addWidget(amount(i));
    bankSide->addStretch();
    bankSide->addWidget(label(7, QStringLiteral("Adjusted Bank Balance")));
    bankSide->addWidget(result(10));

    const auto checkList = [&](QLatin1String name) {
        auto* list = named<QListWidget>(page, name);
        list->setFont(otFixedFont());
        list->setBackgroundRole(QPalette::Button);
        QPalette pal = list->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        list->setPalette(pal);
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(CheckLineWidth + 1, u'0')) + 30);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    };
    m_ui.lblJournal = named<QLabel>(page, otui::lblJournal, QStringLiteral("Checks from the Journals:"));
    m_ui.lstPayments = checkList(otui::lstPayments);
    m_ui.cmdSelect = named<QPushButton>(page, otui::cmdSelect, QStringLiteral("&Select"));
    m_ui.lstOutstanding = checkList(otui::lstOutstanding);
    m_ui.cmdRemove = named<QPushButton>(page, otui::cmdRemove, QStringLiteral("Re&move"));
    m_ui.cmdOk = named<QPushButton>(page, otui::cmdOk, QStringLiteral("&OK"));
    m_ui.cmdCancel = named<QPushButton>(page, otui::cmdCancel, QStringLiteral("&Close"));
    m_ui.cmdPrint = named<QPushButton>(page, otui::cmdPrint, QStringLiteral("&Report"));
    m_ui.cmdClear = named<QPushButton>(page, otui::cmdClear, QStringLiteral("Clear"));
    m_ui.cmdHelp = named<QPushButton>(page, otui::cmdHelp, QStringLiteral("&Help"));

    auto* lists = new QGridLayout;
    lists->setVerticalSpacing(2);
    lists->addWidget(m_ui.lblJournal, 0, 0);
    lists->addWidget(m_ui.lstPayments, 1, 0);
    lists->addWidget(m_ui.cmdSelect, 1, 1, Qt::AlignBottom);
    lists->addWidget(label(4, QStringLiteral("Outstanding Checks:")), 2, 0);
    lists->addWidget(m_ui.lstOutstanding, 3, 0);
    lists->addWidget(m_ui.cmdRemove, 3, 1, Qt::AlignBottom);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { m_ui.cmdOk, m_ui.cmdCancel, m_ui.cmdPrint, m_ui.cmdClear, m_ui.cmdHelp })
        buttons->addWidget(b);
    buttons->addStretch();
    lists->addLayout(buttons, 4, 0, 1, 2);
    lists->setRowStretch(1, 1);
    lists->setRowStretch(3, 1);

    auto* row = new QHBoxLayout(page);
    row->addLayout(checkbook);
    row->addLayout(bankSide);
    row->addLayout(lists, 1);

    // Tab order: the checkbook side, the bank balance, the deposits, the lists, the buttons.
    QList<QWidget*> order;
    for (int i = BrCheckbookBalance; i <= BrBankCharge4; ++i)
        order.append(amount(i));
    order.append(amount(BrBankBalance));
    for (int i = BrOutstandingDeposit1; i <= BrOutstandingDeposit8; ++i)
        order.append(amount(i));
    order << m_ui.lstPayments << m_ui.cmdSelect << m_ui.lstOutstanding << m_ui.cmdRemove << m_ui.cmdOk << m_ui.cmdCancel
          << m_ui.cmdPrint << m_ui.cmdClear << m_ui.cmdHelp;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_ui.cmdSelect, &QPushButton::clicked, this, &frmOTrans::cmdSelect_Click);
    connect(m_ui.cmdRemove, &QPushButton::clicked, this, &frmOTrans::cmdRemove_Click);
    connect(m_ui.lstPayments, &QListWidget::itemDoubleClicked, this, &frmOTrans::cmdSelect_Click);
    connect(m_ui.lstOutstanding, &QListWidget::itemDoubleClicked, this, &frmOTrans::cmdRemove_Click);
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmOTrans::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmOTrans::cmdCancel_Click);
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmOTrans::cmdPrint_Click);
    connect(m_ui.cmdClear, &QPushButton::clicked, this, &frmOTrans::cmdClear_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(otherActivitiesHelpContext(BankPageIndex)); });
}

void frmOTrans::buildPayrollPage(QWidget* page)
{
    m_ui.grdPayTrans = named<SpreadGrid>(page, otui::grdPayTrans);
    m_ui.grdPayTrans->setMaxColumns(0);
    m_ui.grdPayTrans->setMaxRows(0);
    m_ui.cmdPayOk = named<QPushButton>(page, otui::cmdPayOk, QStringLiteral("&OK"));
    m_ui.cmdPayDelete = named<QPushButton>(page, otui::cmdPayDelete, QStringLiteral("&Delete"));
    m_ui.cmdPayHelp = named<QPushButton>(page, otui::cmdPayHelp, QStringLiteral("&Help"));
    m_ui.cmdPayClose = named<QPushButton>(page, otui::cmdPayClose, QStringLiteral("&Close"));
    m_ui.cmdTaxes = named<QPushButton>(page, otui::cmdTaxes, QStringLiteral("Calculate Ta&xes"));
    m_ui.cmdDoDeduct = named<QPushButton>(page, otui::cmdDoDeduct, QStringLiteral("Deductions"));
    m_ui.cmdDoDeduct->setToolTip(QStringLiteral("Choose voluntary deductions to be withheld this period "));
    m_ui.cmdPayCal = otPictureButton(page, otui::cmdPayCal, QStringLiteral("..."), QStringLiteral("Calendar"));
    m_ui.lblGross = named<QLabel>(page, otui::lblGross);
    m_ui.lblGross->setFrameShape(QFrame::Box);
    m_ui.lblGross->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    otWidthForChars(m_ui.lblGross, 12);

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
    connect(m_ui.cmdPayClose, &QPushButton::clicked, this, [this] { unload(); });
}

void frmOTrans::layOutPayrollGrid()
{
    SpreadGrid* grid = m_ui.grdPayTrans;
    const CompanyData& c = m_shell.company();
    const auto& deductions = c.Setup.DeductionNames;
    const QStringList headings { QStringLiteral("Date"), QStringLiteral("Employee Name"), QStringLiteral("Check\nNo."),
        QStringLiteral("Salary"), QStringLiteral("Reg.\nHours"), QStringLiteral("O.T.\n1 1/2"),
        QStringLiteral("O.T.\nDouble"), QStringLiteral("SUTA\nTax"), QStringLiteral("FIT"), QStringLiteral("SIT"),
        QStringLiteral("CIT"), QStringLiteral("Soc. Sec.\n(OASDI)"), QStringLiteral("Medicare\n(HI)"), deductions[1],
        deductions[2], deductions[3], QStringLiteral("Net\nPay") };
    const std::array<double, 17> widths { 8, 19, 6, 8, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8 };
    grid->setRedraw(false);
    grid->setScrollBars(true, true);
    grid->setMaxColumns(17);
    grid->setMaxRows(c.PayrollTransactionCount() + 2);
    for (int col = 1; col <= 17; ++col) {
        grid->setCellText(col, 0, headings[col - 1]);
        grid->setColumnWidth(col, widths[static_cast<std::size_t>(col - 1)]);
    }
    grid->setColumnHidden(16, trimBlanks(deductions[3]).isEmpty());
    otFitHeadingRow(grid, 19.6);
    grid->setRedraw(true);
    grid->setMinimumWidth(twipsToPixels(8895));
    // The window opens wide enough for every column, the Net Pay column too:
    // a column hidden behind the scroll bar at the opening size goes unseen.
    grid->autoSize();
}

void frmOTrans::buildDocumentPage(QWidget* page, int index)
{
    DocumentControls& d = m_ui.docs[static_cast<std::size_t>(index - 2)];
    static constexpr std::array<QLatin1String, 3> frames { otui::framePO, otui::Frame1, otui::frminv };
    static constexpr std::array<QLatin1String, 3> numbers { otui::txtPONum, otui::txtPIPI, otui::txtInvNo };
    static constexpr std::array<QLatin1String, 3> lists { otui::cmdPOList, otui::cmdPIPIlst, otui::cmdInvLst };
    static constexpr std::array<QLatin1String, 3> dates { otui::grdDatePO, otui::grdDatePI, otui::grdDate };
    static constexpr std::array<QLatin1String, 3> calendars { otui::cmdCalPO, otui::cmdCalPI, otui::cmdCalendar };
    static constexpr std::array<QLatin1String, 3> parties { otui::cmbVendor, otui::cmbVendorPI, otui::cmbCustomer };
    static constexpr std::array<QLatin1String, 3> terms { otui::txtPOTerms, otui::txtPITerms, otui::txtTerms };
    static constexpr std::array<QLatin1String, 3> grids { otui::grdPO, otui::grdPI, otui::grdInvoice };
    static constexpr std::array<std::array<QLatin1String, 6>, 3> buttonNames { {
        { otui::cmdPOOk, otui::cmdPODelete, otui::cmdPOHelp, otui::cmdPOClose, otui::cmdPOCancel, otui::cmdcoa },
        { otui::cmdPIOk, otui::cmdPIDelete, otui::cmdPIHelp, otui::cmdPIClose, otui::cmdPIcancel, otui::cmdPIcoa },
        { otui::cmdInvoOk, otui::cmdInvoDelete, otui::cmdInvoHelp, otui::cmdInvoClose, otui::cmdInvoCancel,
            otui::cmdCoaInv },
    } };
    const std::size_t k = static_cast<std::size_t>(index - 2);
    const bool sales = index == SalesInvoicePageIndex;
    const bool purchaseInvoice = index == PurchaseInvoicePageIndex;

    d.frame = named<QGroupBox>(page, frames[k]);
    d.number = named<QLineEdit>(d.frame, numbers[k]);
    otWidthForChars(d.number, 9);
    if (!sales)
        d.number->setMaxLength(6);
    d.list = otPictureButton(d.frame, lists[k], QStringLiteral("&List"), QString());
    d.date = otDateGrid(d.frame, dates[k]);
    d.calendar = otPictureButton(d.frame, calendars[k], QStringLiteral("..."), QStringLiteral("Calendar"));
    d.party = named<QComboBox>(d.frame, parties[k]);
    d.party->setMinimumContentsLength(31);
    d.terms = named<QLineEdit>(d.frame, terms[k]);
    otWidthForChars(d.terms, 15);
    if (purchaseInvoice)
        d.terms->setMaxLength(15);

    QLabel* numberLabel = nullptr;
    if (index == PurchaseOrderPageIndex)
        numberLabel = new QLabel(QStringLiteral("&Purch. Ord. #:"), d.frame);
    else if (purchaseInvoice)
        numberLabel = m_ui.lblPi = named<QLabel>(d.frame, otui::lblPi, QStringLiteral("Purc&h. Inv. #:"));
    else
        numberLabel = new QLabel(QStringLiteral("&Invoice #:"), d.frame);
    numberLabel->setBuddy(d.number);

    auto* header = new QGridLayout;
    header->addWidget(numberLabel, 0, 0);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(d.number);
    numberRow->addWidget(d.list);
    numberRow->addStretch();
    header->addLayout(numberRow, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("Date:"), d.frame), 0, 2);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(d.date);
    dateRow->addWidget(d.calendar);
    dateRow->addStretch();
    header->addLayout(dateRow, 0, 3);
    header->addWidget(new QLabel(sales ? QStringLiteral("Customer:") : QStringLiteral("Vendor:"), d.frame), 1, 0);
    header->addWidget(d.party, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Terms:"), d.frame), 1, 2);
    header->addWidget(d.terms, 1, 3);
    if (sales) {
        m_ui.txtTaxPer = named<QLineEdit>(d.frame, otui::txtTaxPer);
        m_ui.txtTaxPer->setAlignment(Qt::AlignRight);
        otWidthForChars(m_ui.txtTaxPer, 6);
        header->addWidget(new QLabel(QStringLiteral("Sales Tax %:"), d.frame), 0, 4);
        header->addWidget(m_ui.txtTaxPer, 0, 5);
        m_ui.lblHead = named<QLabel>(d.frame, otui::lblHead);
        m_ui.lblHead->setAutoFillBackground(true);
        QPalette pal = m_ui.lblHead->palette();
        pal.setColor(QPalette::Window, Qt::red);
        pal.setColor(QPalette::WindowText, Qt::white);
        m_ui.lblHead->setPalette(pal);
        m_ui.lblHead->hide();
        header->addWidget(m_ui.lblHead, 1, 4, 1, 2);
    }
    if (purchaseInvoice) {
        m_ui.lblPOPI = named<QLabel>(d.frame, otui::lblPOPI, QStringLiteral("Purch. Ord. #:"));
        m_ui.cmbPOPI = named<QComboBox>(d.frame, otui::cmbPOPI);
        m_ui.cmbPOPI->setMinimumContentsLength(8);
        m_ui.lblPOPI->hide();
        m_ui.cmbPOPI->hide();
        header->addWidget(m_ui.lblPOPI, 0, 4);
        header->addWidget(m_ui.cmbPOPI, 0, 5);
    }
    header->setColumnStretch(6, 1);

    auto* rule = new QFrame(d.frame);
    rule->setFrameShape(QFrame::HLine);
    d.lines = named<SpreadGrid>(d.frame, grids[k]);
    d.lines->setMaxColumns(0);
    d.lines->setMaxRows(0);
    auto* frameLayout = new QVBoxLayout(d.frame);
    frameLayout->addLayout(header);
    frameLayout->addWidget(rule);
    frameLayout->addWidget(d.lines, 1);

    const auto& names = buttonNames[k];
    d.ok = named<QPushButton>(page, names[0], QStringLiteral("&OK"));
    d.del = named<QPushButton>(page, names[1], sales ? QStringLiteral("D&elete") : QStringLiteral("&Delete"));
    d.help = named<QPushButton>(page, names[2], QStringLiteral("&Help"));
    d.close = named<QPushButton>(page, names[3], sales ? QStringLiteral("Clo&se") : QStringLiteral("&Close"));
    d.cancel = named<QPushButton>(page, names[4], QStringLiteral("Cancel"));
    d.chart = named<QPushButton>(
        page, names[5], sales ? QStringLiteral("Chart of Accounts") : QStringLiteral("Chart of &Accounts"));
    if (purchaseInvoice)
        d.chart->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { d.ok, d.del, d.help, d.close, d.cancel, d.chart })
        buttons->addWidget(b);
    buttons->addStretch();
    if (purchaseInvoice) {
        m_ui.lblFrt = named<QLabel>(page, otui::lblFrt, QStringLiteral("Freight Charge:"));
        m_ui.txtFrt = named<QLineEdit>(page, otui::txtFrt, QStringLiteral("0.00"));
        m_ui.txtFrt->setAlignment(Qt::AlignRight);
        m_ui.txtFrt->setMaxLength(10);
        otWidthForChars(m_ui.txtFrt, 10);
        m_ui.lblFrt->hide();
        m_ui.txtFrt->hide();
        buttons->addWidget(m_ui.lblFrt);
        buttons->addWidget(m_ui.txtFrt);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(d.frame, 1);
    layout->addLayout(buttons);

    // The calendar button drops down the date cell's calendar.
    connect(d.calendar, &QToolButton::clicked, this, [grid = d.date] {
        grid->setFocus();
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QApplication::sendEvent(grid, &f4);
    });
    d.terms->setMaxLength(15);

    const int help = otherActivitiesHelpContext(index);
    connect(d.help, &QPushButton::clicked, this, [help] { ShowHelp(help); });
    connect(d.close, &QPushButton::clicked, this, [this] { unload(); });
}

void frmOTrans::layOutDocumentGrid(SpreadGrid* grid)
{
    const QStringList headings { QStringLiteral("Quantity"), QStringLiteral("Inventory Item"), QStringLiteral("Price"),
        QStringLiteral("Item Total"), QStringLiteral("GL Account") };
    const std::array<double, 5> widths { 7, 28, 9, 10, 10 };
    grid->setRedraw(false);
    grid->setMaxColumns(5);
    grid->setMaxRows(MaxDocumentLines);
    for (int col = 1; col <= 5; ++col) {
        grid->setCellText(col, 0, headings[col - 1]);
        grid->setColumnWidth(col, widths[static_cast<std::size_t>(col - 1)]);
    }
    grid->setRedraw(true);
}

void frmOTrans::buildBudgetPage(QWidget* page)
{
    SpreadGrid* grid = m_ui.grdBudget = named<SpreadGrid>(page, otui::grdBudget);
    grid->setScrollBars(false, true);
    grid->setMaxColumns(2);
    grid->setMaxRows(0);
    grid->setRowHeadersVisible(false);
    grid->setCellText(1, 0, QStringLiteral("Account Title"));
    grid->setCellText(2, 0, QStringLiteral("Budget"));
    grid->setColumnWidth(1, 25);
    grid->setColumnWidth(2, 14);
    grid->setRowHeight(0, 12);
    grid->setEnterAction(SpreadGrid::EnterAction::Down);
    grid->setMinimumWidth(twipsToPixels(5450));
    grid->hide();
    m_ui.txtFirst = named<QLineEdit>(page, otui::txtFirst);
    m_ui.txtFirst->setFrame(false);
    m_ui.txtFirst->setFixedSize(2, 2);
    m_ui.txtFirst->setStyleSheet(QStringLiteral("background: palette(button); border: none;"));
    m_ui.cmdBudOk = named<QPushButton>(page, otui::cmdBudOk, QStringLiteral("&OK"));
    m_ui.cmdBudClose = named<QPushButton>(page, otui::cmdBudClose, QStringLiteral("&Close"));
    m_ui.cmdBudHelp = named<QPushButton>(page, otui::cmdBudHelp, QStringLiteral("&Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(grid);
    top->addWidget(m_ui.txtFirst, 0, Qt::AlignTop);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { m_ui.cmdBudOk, m_ui.cmdBudClose, m_ui.cmdBudHelp })
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    setTabOrder(grid, m_ui.txtFirst);
    setTabOrder(m_ui.txtFirst, m_ui.cmdBudOk);
    setTabOrder(m_ui.cmdBudOk, m_ui.cmdBudClose);
    setTabOrder(m_ui.cmdBudClose, m_ui.cmdBudHelp);

    // Tab moves inside the grid until the last budget is entered; the next
    // Tab leaves it for txtFirst, which sends the focus back to the top.
    connect(grid, &SpreadGrid::gotFocus, this, [grid] { grid->setProcessTab(true); });
    connect(grid, &SpreadGrid::leaveCell, this, [grid](int, int, int newColumn, int newRow, bool& cancel) {
        if (newColumn == -1 && newRow == -1) {
            cancel = true;
            grid->setProcessTab(true);
        } else if (newColumn == 2 && newRow == grid->maxRows()) {
            grid->setProcessTab(false);
        }
    });
    connect(m_ui.cmdBudOk, &QPushButton::clicked, this, &frmOTrans::cmdBudOk_Click);
    connect(m_ui.cmdBudClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(
        m_ui.cmdBudHelp, &QPushButton::clicked, this, [] { ShowHelp(otherActivitiesHelpContext(BudgetPageIndex)); });
}

void frmOTrans::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    if (m_placed || event->spontaneous())
        return;
    m_placed = true;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->move(twipsToPixels(270), twipsToPixels(300));
        QSize size = frame->size().expandedTo(frame->sizeHint());
        // Never past the work area's right edge: there the grid scrolls.
        if (QMdiArea* area = frame->mdiArea())
            size.setWidth(std::max(
                frame->minimumSizeHint().width(), std::min(size.width(), area->viewport()->width() - frame->x())));
        frame->resize(size);
    }
}

// ---- Activation and page changes

void frmOTrans::resizeStep()
{
    // The payroll grid keeps its least width; the layouts give it and the strip the rest.
    m_ui.grdPayTrans->setMinimumWidth(twipsToPixels(8895));
}

void frmOTrans::refillPartyLists()
{
    const CompanyData& c = m_shell.company();
    const DocumentControls& po = documentPage(PurchaseOrderPageIndex);
    const DocumentControls& pi = documentPage(PurchaseInvoicePageIndex);
    const DocumentControls& si = documentPage(SalesInvoicePageIndex);
    const QString vendorPI = trimBlanks(pi.party->currentText());
    const QString vendorPO = trimBlanks(po.party->currentText());
    const QString customer = trimBlanks(si.party->currentText());

    QStringList customers;
    for (const Customer& x : c.Customers)
        customers.append(x.Name.str());
    QStringList vendors;
    for (const Vendor& x : c.Vendors)
        vendors.append(x.Name.str());
    const auto refill = [](QComboBox* list, const QStringList& names, const QString& remembered) {
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(names);
        list->setCurrentIndex(remembered.isEmpty() ? -1 : otLastMatching(list, remembered));
    };
    refill(si.party, customers, customer);
    refill(pi.party, vendors, vendorPI);
    refill(po.party, vendors, vendorPO);
}

void frmOTrans::activated()
{
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    resizeStep();
    if (!findInventoryAccount(c))
        m_shell.message(QString::fromUtf16(InventoryAccountMissingText), MsgIcon::Warning);
    refillPartyLists();
    if (c.PayrollTransactionCount() == 0)
        m_ui.frameded->hide();
    m_shell.closeWindow(windows::frmRepBut);
    for (auto& page : m_pages) {
        if (page)
            page->activation();
    }
    if (m_ui.lblPi)
        m_ui.lblPi->setText(purchaseInvoiceNumberCaption(c));
    if (m_currentPage == BankPageIndex && run.JournalPosted == -1) {
        refreshBankLists(c, run, run.BankPage);
        showBankState();
    }
    if (run.EmployeesChanged == -1) {
        if (auto& payroll = m_pages[PayrollPageIndex])
            payroll->refill();
        run.EmployeesChanged = 0;
    }
}

void frmOTrans::pageActivate(int page)
{
    if (page < 0 || page >= OtherActivitiesPageCount)
        return;
    if (page == PayrollPageIndex) {
        setDefaultButton(m_ui.cmdPayOk);
        setCancelButton(m_ui.cmdPayClose);
    } else if (page >= PurchaseOrderPageIndex && page <= SalesInvoicePageIndex) {
        setDefaultButton(documentPage(page).ok);
        setCancelButton(documentPage(page).close);
    }
    if (auto& work = m_pages[static_cast<std::size_t>(page)])
        work->pageActivate();
}

void frmOTrans::setPageHelp(int page)
{
    const int context = otherActivitiesHelpContext(page);
    setHelpContext(context);
    m_ui.tabReconcile->setHelpContextId(context);
}

void frmOTrans::pageShown(int page)
{
    CompanyData& c = m_shell.company();
    if (c.PayrollTransactionCount() == 0)
        m_ui.frameded->hide();
    m_currentPage = page;
    c.OtherActivitiesTab = page; // the page shown is no change to the books
    m_ui.tabReconcile->setTabCaption(PurchaseInvoicePageIndex, purchaseInvoicePageCaption(c));
    auto& work = m_pages[static_cast<std::size_t>(page)];
    switch (page) {
    case BankPageIndex:
        showBankPage();
        break;
    case PayrollPageIndex:
        if (c.Setup.FeaturePayroll != 1)
            break;
        setPageHelp(page);
        m_ui.grdPayTrans->update();
        if (work)
            work->pageShown();
        {
            const int count = c.PayrollTransactionCount();
            SpreadGrid* grid = m_ui.grdPayTrans;
            if (count > 9)
                grid->showCell(1, count - 9);
            if (count + 1 <= grid->maxRows())
                focusGridCell(grid, 1, count + 1, true);
        }
        break;
    case PurchaseOrderPageIndex:
    case PurchaseInvoicePageIndex:
    case SalesInvoicePageIndex: {
        if (page != PurchaseOrderPageIndex)
            m_shell.closeWindow(windows::frmTrans);
        setPageHelp(page);
        if (work)
            work->pageShown();
        QLineEdit* number = documentPage(page).number;
        number->setEnabled(true);
        number->setFocus();
        break;
    }
    case BudgetPageIndex:
        buildBudgetGrid();
        break;
    default:
        break;
    }
}

void frmOTrans::focusNumberBox(int documentKind)
{
    int page = SalesInvoicePageIndex;
    if (documentKind == DocPurchaseOrder)
        page = PurchaseOrderPageIndex;
    else if (documentKind == DocPurchaseInvoice)
        page = PurchaseInvoicePageIndex;
    QLineEdit* number = documentPage(page).number;
    number->setEnabled(true);
    number->setFocus();
}

void frmOTrans::focusDocumentNumberBox(DocumentKind kind)
{
    const int page = kind == DocPurchaseOrder ? PurchaseOrderPageIndex
        : kind == DocPurchaseInvoice          ? PurchaseInvoicePageIndex
                                              : SalesInvoicePageIndex;
    if (m_currentPage == page && documentPage(page).number->isVisible())
        focusNumberBox(kind);
}

void frmOTrans::resetDocumentPage(int page)
{
    if (page < PurchaseOrderPageIndex || page > SalesInvoicePageIndex)
        return;
    const DocumentControls& d = documentPage(page);
    d.terms->setMaxLength(15);
    if (page == SalesInvoicePageIndex) {
        m_ui.txtTaxPer->setMaxLength(5);
    } else {
        d.number->setMaxLength(6);
    }
    if (page == PurchaseInvoicePageIndex) {
        m_ui.cmbPOPI->setCurrentIndex(m_ui.cmbPOPI->count() > 0 ? 0 : -1);
        m_ui.txtFrt->clear();
    }
    d.date->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
    SpreadGrid* grid = d.lines;
    if (grid->maxRows() < MaxDocumentLines || grid->maxColumns() < 5)
        return;
    const int last = MaxDocumentLines;
    grid->setRedraw(false);
    grid->clearRange(GridRange::block(1, 1, 5, last));
    grid->setCellFormat(GridRange::block(2, 1, 2, last), CellFormat::text(25));
    grid->setCellFormat(GridRange::block(1, 1, 1, last),
        CellFormat::integer(
            std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), Qt::AlignHCenter));
    grid->setCellFormat(
        GridRange::block(3, 1, 4, last), CellFormat::decimal(2, Money(), Money::fromUnits(999999), Qt::AlignRight));
    grid->setCellFormat(GridRange::block(5, 1, 5, last), CellFormat::text(0, Qt::AlignHCenter));
    grid->setLocked(GridRange::block(4, 1, 4, last), true);
    grid->setForeColor(GridRange::block(4, 1, 4, last), QColor(192, 192, 192));
    grid->setRedraw(true);
}

void frmOTrans::placePayrollCursor()
{
    SpreadGrid* grid = m_ui.grdPayTrans;
    const int row = m_shell.company().PayrollTransactionCount() + 1;
    if (row > grid->maxRows() || grid->maxColumns() < 3)
        return;
    grid->setActiveCell(3, row);
    grid->setActiveCell(1, row);
}

void frmOTrans::returnFromCheck(CheckFormExit exit)
{
    if (exit == CheckFormExit::Printed)
        placePayrollCursor();
}

bool frmOTrans::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.txtFirst && event->type() == QEvent::FocusIn) {
        // Once the move that brought the focus here is over.
        QTimer::singleShot(0, this, &frmOTrans::txtFirstGotFocus);
        return false;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The number, terms and tax boxes of the document pages select their
        // whole text on arrival; a number box leaves in upper case.
        for (const DocumentControls& d : m_ui.docs) {
            auto* box = qobject_cast<QLineEdit*>(watched);
            if (!box || (box != d.number && box != d.terms && box != m_ui.txtTaxPer))
                continue;
            if (event->type() == QEvent::FocusIn)
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            else if (box == d.number && box->text() != box->text().toUpper())
                box->setText(box->text().toUpper());
            break;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget))) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Insert)
                return true;
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                showHelp();
                return true;
            }
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---- Closing

bool frmOTrans::queryUnload()
{
    for (auto& page : m_pages) {
        if (page)
            page->closing();
    }
    bankCloseStep();
    return true;
}

void frmOTrans::bankCloseStep()
{
    RunState& run = m_shell.run();
    BankRecPage& page = run.BankPage;
    if (page.BankDataChanged == 0)
        return;
    if (m_shell.message(QString::fromUtf16(BankRecordChangesText), MsgIcon::Question, MsgButtons::YesNo)
        == MsgAnswer::Yes)
        recordBankPage(m_shell.company(), run, page);
    else
        dropBankChanges(m_shell.company().BankRec, page);
}

// ---- The bank page

void frmOTrans::showBankPage()
{
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    setPageHelp(BankPageIndex);
    corvana::showBankPage(c, run, run.BankPage);
    showBankState();
    // The boxes may show a recorded number in their own places: the page holds what they give.
    for (int i = 0; i < BankRecAmountsUsed; ++i)
        run.BankPage.Amounts[static_cast<std::size_t>(i)] = m_ui.txtAmount[static_cast<std::size_t>(i)]->valueText();
    CalcReconciliation(run.BankPage, c.BankRec);
    showBankState();
    showAmountColours();
    setDefaultButton(m_ui.cmdOk);
    setCancelButton(m_ui.cmdCancel);
    m_ui.txtAmount[BrCheckbookBalance]->setFocus();
}

void frmOTrans::showBankState()
{
    const BankRecPage& page = m_shell.run().BankPage;
    m_showingBank = true;
    for (int i = 0; i < BankRecAmountsUsed; ++i) {
        NumericEdit* box = m_ui.txtAmount[static_cast<std::size_t>(i)];
        const QString& text = page.Amounts[static_cast<std::size_t>(i)];
        if (box->valueText() != text)
            box->setValueText(text);
    }
    m_showingBank = false;
    const auto fill = [](QListWidget* list, const QStringList& lines, int highlighted) {
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(lines);
        if (highlighted >= 0 && highlighted < lines.size())
            list->setCurrentRow(highlighted);
        else
            list->setCurrentRow(-1);
    };
    fill(m_ui.lstPayments, page.Payments, page.PaymentsIndex);
    fill(m_ui.lstOutstanding, page.Outstanding, page.OutstandingIndex);
    m_ui.lblBank[9]->setText(page.AdjustedCheckbookBalance);
    m_ui.lblBank[10]->setText(page.AdjustedBankBalance);
    m_ui.cmdSelect->setEnabled(!page.Payments.isEmpty());
    m_ui.cmdRemove->setEnabled(!page.Outstanding.isEmpty());
}

void frmOTrans::showAmountColours()
{
    for (NumericEdit* box : m_ui.txtAmount) {
        const bool hidden = bankAmount(box->valueText()).isZero() && !box->hasFocus();
        box->setTextColor(box->palette().color(hidden ? QPalette::Base : QPalette::WindowText));
    }
}

void frmOTrans::amountChanged(int index)
{
    if (m_showingBank)
        return;
    BankRecPage& page = m_shell.run().BankPage;
    setBankAmount(page, m_shell.company().BankRec, index, m_ui.txtAmount[static_cast<std::size_t>(index)]->valueText());
}

void frmOTrans::amountLostFocus(int index)
{
    CalcReconciliation(m_shell.run().BankPage, m_shell.company().BankRec);
    const BankRecPage& page = m_shell.run().BankPage;
    m_ui.lblBank[9]->setText(page.AdjustedCheckbookBalance);
    m_ui.lblBank[10]->setText(page.AdjustedBankBalance);
    NumericEdit* box = m_ui.txtAmount[static_cast<std::size_t>(index)];
    const bool hidden = bankAmount(box->valueText()).isZero();
    box->setTextColor(box->palette().color(hidden ? QPalette::Base : QPalette::WindowText));
}

void frmOTrans::cmdSelect_Click()
{
    BankRecPage& page = m_shell.run().BankPage;
    const QListWidgetItem* item = m_ui.lstPayments->currentItem();
    page.PaymentsIndex = item && item->isSelected() ? m_ui.lstPayments->currentRow() : -1;
    if (!selectBankCheck(page, m_shell.company().BankRec))
        m_shell.message(QString::fromUtf16(BankSelectNothingText), MsgIcon::Warning);
    showBankState();
}

void frmOTrans::cmdRemove_Click()
{
    BankRecPage& page = m_shell.run().BankPage;
    const QListWidgetItem* item = m_ui.lstOutstanding->currentItem();
    page.OutstandingIndex = item && item->isSelected() ? m_ui.lstOutstanding->currentRow() : -1;
    if (!removeBankCheck(page, m_shell.company().BankRec))
        m_shell.message(QString::fromUtf16(BankRemoveNothingText), MsgIcon::Warning);
    showBankState();
}

void frmOTrans::cmdOk_Click()
{
    recordBankPage(m_shell.company(), m_shell.run(), m_shell.run().BankPage);
    unload();
}

void frmOTrans::cmdCancel_Click()
{
    unload();
}

void frmOTrans::cmdPrint_Click()
{
    const WaitCursor wait;
    recordBankAmounts(m_shell.company(), m_shell.run(), m_shell.run().BankPage);
    m_shell.requestReport(BankReconciliationReport);
}

void frmOTrans::cmdClear_Click()
{
    RunState& run = m_shell.run();
    clearBankPage(m_shell.company(), run, run.BankPage);
    showBankState();
    showAmountColours();
    m_ui.txtAmount[BrCheckbookBalance]->setFocus();
}

// ---- The budget page

void frmOTrans::buildBudgetGrid()
{
    const CompanyData& c = m_shell.company();
    SpreadGrid* grid = m_ui.grdBudget;
    m_budget = buildBudgetSheet(c);
    if (!m_budget.HasAccounts || m_budgetGridGone) {
        if (!m_budget.HasAccounts)
            m_shell.message(QString::fromUtf16(BudgetNoAccountsText), MsgIcon::Warning);
        m_budgetGridGone = true;
        grid->hide();
        m_budget = BudgetSheet {};
        setDefaultButton(m_ui.cmdBudOk);
        setCancelButton(m_ui.cmdBudClose);
        setPageHelp(BudgetPageIndex);
        return;
    }
    const int rows = static_cast<int>(m_budget.Rows.size());
    grid->setRedraw(false);
    grid->setMaxRows(0);
    grid->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r) {
        const BudgetRow& row = m_budget.Rows[r - 1];
        grid->setCellText(1, r, row.Title);
        grid->setCellFormat(
            GridRange::cell(2, r), CellFormat::decimal(2, Money(), Money::fromUnits(MaxBudgetUnits), Qt::AlignRight));
        grid->setCellText(2, r, row.Amount.toString(2));
    }
    grid->setForeColor(GridRange::block(1, 1, 1, rows), BudgetTitleColour);
    grid->setLocked(GridRange::block(1, 1, 1, rows), true);
    grid->setRedraw(true);
    setDefaultButton(m_ui.cmdBudOk);
    setCancelButton(m_ui.cmdBudClose);
    setPageHelp(BudgetPageIndex);
    focusGridCell(grid, 2, 1, true);
}

void frmOTrans::txtFirstGotFocus()
{
    SpreadGrid* grid = m_ui.grdBudget;
    const int row = m_txtFirstVisited ? 1 : 2;
    m_txtFirstVisited = true;
    if (grid->isHidden() || grid->maxRows() < row)
        return;
    focusGridCell(grid, 2, row, true);
}

void frmOTrans::cmdBudOk_Click()
{
    SpreadGrid* grid = m_ui.grdBudget;
    grid->setEditMode(false);
    QList<Money> amounts;
    for (int r = 1; r <= static_cast<int>(m_budget.Rows.size()) && r <= grid->maxRows(); ++r)
        amounts.append(MoneyFromText(grid->cellText(2, r)));
    recordBudgets(m_shell.company(), m_shell.run(), m_budget, amounts);
    unload();
}

// ---- Registration

WindowSpec otherActivitiesWindowSpec(Shell& shell)
{
    WindowSpec spec;
    spec.name = windows::frmOTrans;
    spec.factory = [&shell](QWidget*) { return new frmOTrans(shell); };
    spec.asksOnClose = true;
    // Its pages are laid out for one size; maximised they would float in an empty panel.
    spec.fixedSize = true;
    spec.commands.openedBy = { controls::MainForm::itmOTrans, controls::MainForm::toolBarTrans };
    spec.commands.wait = WindowCommands::Wait::BeforeClosing;
    spec.commands.closeFirst = { windows::frmPrint, windows::frmSysSetup };
    spec.commands.disablesPrint = true;
    spec.commands.closeAllPlace = CloseAllPrintOff + 15;
    spec.commands.customizePlace = 16;
    return spec;
}

void installDocuments(Shell& shell)
{
    shell.registerWindow(otherActivitiesWindowSpec(shell));
    installPurchaseDocumentPages(shell);
}

} // namespace corvana
