// The Customize Accounting System window.
#include "setup/frmSysSetup.h"

#include "core/Names.h"
#include "data/Defaults.h"
#include "data/FixedText.h"
#include "data/Lookups.h"
#include "data/PrintFontHelp.h"
#include "journal/CoaList.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace setupui = controls::frmSysSetup;

constexpr int SetupLeftTwips = 70;
constexpr int SetupTopTwips = 50;
constexpr int ClassBoxLength = 6;
constexpr int NameBoxLength = 25;
constexpr int64_t TaxMaximum = 9999999;
const QColor SetupGreyText(128, 128, 128);

QString setupIndexedName(QLatin1String name, int index)
{
    return QString(name) + u'_' + QString::number(index);
}

template <typename Control, typename... Args>
Control* setupNamedAt(QWidget* parent, QLatin1String name, int index, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(setupIndexedName(name, index));
    return control;
}

QPushButton* setupButton(QWidget* parent, QLatin1String name, const QString& caption)
{
    auto* button = named<QPushButton>(parent, name, caption);
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* setupButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

void setGrey(QLabel* label, bool grey)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, grey ? SetupGreyText : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

bool focusIfPossible(QWidget* widget)
{
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    widget->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace

frmSysSetup::frmSysSetup(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    setObjectName(windows::frmSysSetup);
    setWindowTitle(QStringLiteral("Customize Accounting System"));
    setAttribute(Qt::WA_DeleteOnClose);
    const WaitCursor wait;

    m_ui.tabSetup = named<TabStrip>(this, setupui::tabSetup);
    static const char16_t* const captions[] = { u"Compan&y Info.", u"Cla&ssify Accts.", u"Re&quired Accts.",
        u"Acct. S&ubtotals", u"Journal Wi&zard", u"Ta&x Tables" };
    for (const char16_t* caption : captions)
        m_ui.tabSetup->addTab(QString::fromUtf16(caption));
    buildCompanyPage(m_ui.tabSetup->page(PageCompany));
    buildClassificationPage(m_ui.tabSetup->page(PageClassify));
    buildRequiredPage(m_ui.tabSetup->page(PageRequired));
    buildSubtotalsPage(m_ui.tabSetup->page(PageSubtotals));
    buildWizardPage(m_ui.tabSetup->page(PageWizard));
    buildTaxPage(m_ui.tabSetup->page(PageTax));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.tabSetup);

    connect(m_ui.tabSetup, &TabStrip::tabActivate, this, &frmSysSetup::tabActivate);
    connect(m_ui.tabSetup, &TabStrip::tabShown, this, &frmSysSetup::tabShown);

    // Loading: the first page, the Tax Tables tab, the departments entries.
    switchPage(PageCompany);
    enableTaxTablesTab();
    m_ui.tabSetup->setHelpContextId(setupPageHelp(PageCompany));
    setHelpContext(setupPageHelp(PageCompany));
    m_roleCaptions = buildRoleCaptions(m_shell.company().Setup);

    // Every key passes the window before the focused control.
    qApp->installEventFilter(this);
}

frmSysSetup::~frmSysSetup()
{
    qApp->removeEventFilter(this);
}

// ---- Building the pages

QWidget* frmSysSetup::buildCompanyPage(QWidget* page)
{
    auto* frame = named<QWidget>(page, setupui::fraCompany);
    m_ui.fraCompany = frame;

    auto* nameLabel = new QLabel(QStringLiteral(" Compa&ny Name"), frame);
    m_ui.txtCompanyName = named<QLineEdit>(frame, setupui::txtCompanyName);
    m_ui.txtCompanyName->setMaxLength(NameBoxLength);
    nameLabel->setBuddy(m_ui.txtCompanyName);
    auto* problemLabel = new QLabel(QStringLiteral(" Problem Name"), frame);
    m_ui.txtProblemName = named<QLineEdit>(frame, setupui::txtProblemName);
    m_ui.txtProblemName->setMaxLength(NameBoxLength);
    auto* departmentsLabel = new QLabel(QStringLiteral(" Departments"), frame);
    m_ui.cmboDepartments = named<QComboBox>(frame, setupui::cmboDepartments);
    m_ui.cmboDepartments->addItems({ QString(DepartmentsNone), QStringLiteral("2"), QStringLiteral("3") });

    const auto group = [frame](const QString& title, std::initializer_list<QWidget*> members) {
        auto* box = new QGroupBox(title, frame);
        auto* column = new QVBoxLayout(box);
        for (QWidget* member : members) {
            member->setParent(box);
            column->addWidget(member);
        }
        return box;
    };
    m_ui.optSoleProprietor
        = named<QRadioButton>(frame, setupui::optSoleProprietor, QStringLiteral("Sole Proprietorship"));
    m_ui.optPartnership
        = named<QRadioButton>(frame, setupui::optPartnership, QStringLiteral("Partnership Equal Distribution"));
    m_ui.optPart2 = named<QRadioButton>(frame, setupui::optPart2, QStringLiteral("Partnership Unequal Distribution"));
    m_ui.optCorporation = named<QRadioButton>(frame, setupui::optCorporation, QStringLiteral("Corporation"));
    auto* organisation = group(QStringLiteral("&Business Organization"),
        { m_ui.optSoleProprietor, m_ui.optPartnership, m_ui.optPart2, m_ui.optCorporation });
    m_ui.optServiceBusiness
        = named<QRadioButton>(frame, setupui::optServiceBusiness, QStringLiteral("Service Business"));
    m_ui.optMerchandiseBusiness
        = named<QRadioButton>(frame, setupui::optMerchandiseBusiness, QStringLiteral("Merchandising Business"));
    m_ui.optCGS = named<QRadioButton>(frame, setupui::optCGS, QStringLiteral("Merchandising Bus. with CGS Account"));
    auto* businessType = group(
        QStringLiteral("&Type of Business"), { m_ui.optServiceBusiness, m_ui.optMerchandiseBusiness, m_ui.optCGS });
    m_ui.optMonthYear = named<QRadioButton>(frame, setupui::optMonthYear, QStringLiteral("Report by Month and Year"));
    m_ui.optFiscalPeriod
        = named<QRadioButton>(frame, setupui::optFiscalPeriod, QStringLiteral("Report by Fiscal Period"));
    auto* statement = group(QStringLiteral("&Income Statement"), { m_ui.optMonthYear, m_ui.optFiscalPeriod });
    m_ui.optActSys[0] = setupNamedAt<QRadioButton>(frame, setupui::optActSys, 0, QStringLiteral("Standard"));
    m_ui.optActSys[1] = setupNamedAt<QRadioButton>(frame, setupui::optActSys, 1, QStringLiteral("Voucher"));
    auto* system = group(QStringLiteral("&Accounting System"), { m_ui.optActSys[0], m_ui.optActSys[1] });
    m_ui.chkChecks[0]
        = setupNamedAt<QCheckBox>(frame, setupui::chkChecks, 0, QStringLiteral("Accounts Payable Checks"));
    m_ui.chkChecks[1] = setupNamedAt<QCheckBox>(frame, setupui::chkChecks, 1, QStringLiteral("Payroll Checks"));
    auto* checks = group(QStringLiteral("Com&puter Checks"), { m_ui.chkChecks[0], m_ui.chkChecks[1] });
    m_ui.invCostFifo = named<QRadioButton>(frame, setupui::invCostFifo, QStringLiteral("FIFO"));
    m_ui.invCostLifo = named<QRadioButton>(frame, setupui::invCostLifo, QStringLiteral("LIFO"));
    m_ui.invCostAverage = named<QRadioButton>(frame, setupui::invCostAverage, QStringLiteral("Average Cost"));
    m_ui.frmInvCost
        = group(QStringLiteral("Inventory Costing"), { m_ui.invCostFifo, m_ui.invCostLifo, m_ui.invCostAverage });
    m_ui.frmInvCost->setObjectName(setupui::frmInvCost);
    m_ui.frmInvCost->hide();

    // The features, with the drills box and the voluntary deductions inside.
    auto* features = new QGroupBox(QStringLiteral("&Features"), frame);
    auto* featureColumn = new QVBoxLayout(features);
    static const char16_t* const featureCaptions[] = { u" Fixed Assets", u" Payroll", u" Inventory", u" Budgeting" };
    for (int i = 0; i < 4; ++i) {
        m_ui.chkFeatures[static_cast<size_t>(i)]
            = setupNamedAt<QCheckBox>(features, setupui::chkFeatures, i, QString::fromUtf16(featureCaptions[i]));
        featureColumn->addWidget(m_ui.chkFeatures[static_cast<size_t>(i)]);
    }
    m_ui.chkDrills = named<QCheckBox>(features, setupui::chkDrills, QStringLiteral(" Accounting Drills"));
    featureColumn->addWidget(m_ui.chkDrills);
    m_ui.frVoluntary = named<QGroupBox>(features, setupui::frVoluntary, QStringLiteral("&Voluntary Deductions"));
    auto* deductions = new QVBoxLayout(m_ui.frVoluntary);
    for (int i = 0; i < 3; ++i) {
        m_ui.txtVolDed[static_cast<size_t>(i)] = setupNamedAt<QLineEdit>(m_ui.frVoluntary, setupui::txtVolDed, i);
        deductions->addWidget(m_ui.txtVolDed[static_cast<size_t>(i)]);
    }
    featureColumn->addWidget(m_ui.frVoluntary);
    featureColumn->addStretch(1);

    m_ui.cmdOk = setupButton(frame, setupui::cmdOk, QStringLiteral("&OK"));
    m_ui.cmdInfoCancel = setupButton(frame, setupui::cmdInfoCancel, QStringLiteral("&Close"));
    m_ui.cmdHelp = setupButton(frame, setupui::cmdHelp, QStringLiteral("&Help"));
    m_ui.cmdHelp->setObjectName(setupIndexedName(setupui::cmdHelp, 0));

    auto* names = new QGridLayout;
    names->addWidget(nameLabel, 0, 0);
    names->addWidget(m_ui.txtCompanyName, 0, 1);
    names->addWidget(problemLabel, 1, 0);
    names->addWidget(m_ui.txtProblemName, 1, 1);
    names->addWidget(departmentsLabel, 2, 0);
    names->addWidget(m_ui.cmboDepartments, 2, 1, Qt::AlignLeft);
    m_ui.txtCompanyName->setMinimumWidth(fontMetrics().horizontalAdvance(QString(NameBoxLength + 2, u'W')) * 2 / 3);

    auto* left = new QVBoxLayout;
    left->addLayout(names);
    left->addWidget(organisation);
    left->addWidget(businessType);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(statement);
    middle->addWidget(system);
    middle->addWidget(checks);
    middle->addWidget(m_ui.frmInvCost);
    middle->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addWidget(features);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addLayout(columns);
    frameLayout->addLayout(setupButtonRow({ m_ui.cmdOk, m_ui.cmdInfoCancel, m_ui.cmdHelp }));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);

    // Edits.
    for (QLineEdit* box : { m_ui.txtCompanyName, m_ui.txtProblemName })
        connect(box, &QLineEdit::textEdited, this, [this] { m_state.CompanyChanged = -1; });
    for (QRadioButton* option : { m_ui.optSoleProprietor, m_ui.optPartnership, m_ui.optPart2, m_ui.optCorporation })
        connect(option, &QRadioButton::clicked, this, [this] { m_state.CompanyChanged = -1; });
    const std::array<QRadioButton*, 3> types { m_ui.optServiceBusiness, m_ui.optMerchandiseBusiness, m_ui.optCGS };
    for (int i = 0; i < 3; ++i)
        connect(types[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { businessTypeClicked(i + 1); });
    connect(m_ui.optMonthYear, &QRadioButton::clicked, this, [this] { m_company.StatementBasis = 1; });
    connect(m_ui.optFiscalPeriod, &QRadioButton::clicked, this, [this] { m_company.StatementBasis = 2; });
    for (QCheckBox* box : m_ui.chkChecks)
        connect(box, &QCheckBox::clicked, this, [this] { m_state.CompanyChanged = -1; });
    for (int i = 0; i < 4; ++i)
        connect(m_ui.chkFeatures[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i] { featureClicked(i); });
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmSysSetup::cmdOk_Click);
    connect(m_ui.cmdInfoCancel, &QPushButton::clicked, this, &frmSysSetup::cmdInfoCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageCompany)); });
    return frame;
}

QWidget* frmSysSetup::buildClassificationPage(QWidget* page)
{
    static const char16_t* const labels[]
        = { u" Assets", u" Liabilities", u" Capital", u" Revenue", u" Cost", u" Expenses", u" Other Revenue",
              u" Other Expenses", u" Corporate Income Tax", u" Long-Term Assets", u" Long-Term Liabilities" };
    auto* grid = new QGridLayout;
    const auto heads = [&](int row, const QString& title) {
        grid->addWidget(new QLabel(QStringLiteral("From"), page), row, 0, Qt::AlignCenter);
        grid->addWidget(new QLabel(QStringLiteral("To"), page), row, 1, Qt::AlignCenter);
        grid->addWidget(new QLabel(title, page), row, 2);
    };
    heads(0, QStringLiteral("Account Classification"));
    const int boxWidth = fontMetrics().horizontalAdvance(QString(ClassBoxLength + 3, u'0'));
    int row = 1;
    for (int pair = 0; pair < 11; ++pair) {
        if (pair == 9) {
            grid->setRowMinimumHeight(row++, fontMetrics().height() / 2);
            heads(row++, QStringLiteral("Extended Classification"));
        }
        for (int side = 0; side < 2; ++side) {
            const int index = 2 * pair + side;
            auto* box = setupNamedAt<QLineEdit>(page, setupui::txtFrom, index);
            box->setMaxLength(ClassBoxLength);
            box->setFixedWidth(boxWidth);
            m_ui.txtFrom[static_cast<size_t>(index)] = box;
            grid->addWidget(box, row, side);
            connect(box, &QLineEdit::textEdited, this, [this] { m_state.ClassifyChanged = -1; });
        }
        auto* label = setupNamedAt<QLabel>(page, setupui::lblTitle, pair, QString::fromUtf16(labels[pair]));
        m_ui.lblTitle[static_cast<size_t>(pair)] = label;
        grid->addWidget(label, row++, 2);
    }
    grid->setColumnStretch(3, 1);
    m_ui.cmdclsOK = setupButton(page, setupui::cmdclsOK, QStringLiteral("&OK"));
    m_ui.cmdClsClose = setupButton(page, setupui::cmdClsClose, QStringLiteral("&Close"));
    m_ui.cmdClsHelp = setupButton(page, setupui::cmdClsHelp, QStringLiteral("&Help"));
    m_ui.cmdList = setupButton(page, setupui::cmdList, QStringLiteral("Chart of Accou&nts"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdList, m_ui.cmdclsOK, m_ui.cmdClsClose, m_ui.cmdClsHelp }));
    connect(m_ui.cmdclsOK, &QPushButton::clicked, this, &frmSysSetup::cmdclsOK_Click);
    connect(m_ui.cmdClsClose, &QPushButton::clicked, this, &frmSysSetup::cmdClsClose_Click);
    connect(m_ui.cmdClsHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageClassify)); });
    connect(m_ui.cmdList, &QPushButton::clicked, this, &frmSysSetup::cmdList_Click);
    return page;
}

QWidget* frmSysSetup::buildRequiredPage(QWidget* page)
{
    SpreadGrid* grid = named<SpreadGrid>(page, setupui::grdReqAcct);
    m_ui.grdReqAcct = grid;
    grid->setMaxColumns(3);
    grid->setMaxRows(1);
    grid->setRowHeadersVisible(false);
    grid->setCellText(1, 0, QStringLiteral("Acct. #"));
    grid->setCellText(2, 0, QStringLiteral("Account Title"));
    grid->setCellText(3, 0, QStringLiteral("Required Account"));
    grid->setColumnWidth(1, 8);
    grid->setColumnWidth(2, 25);
    grid->setColumnWidth(3, 25);
    grid->setVisibleRows(11);
    grid->autoSize();
    m_ui.cmdReqAuto = setupButton(page, setupui::cmdReqAuto, QStringLiteral("Auto Setup "));
    m_ui.cmdReqCoa = setupButton(page, setupui::cmdReqCoa, QStringLiteral("Chart of Accounts"));
    m_ui.cmdReqHelp = setupButton(page, setupui::cmdReqHelp, QStringLiteral("&Help"));
    m_ui.cmdReqClose = setupButton(page, setupui::cmdReqClose, QStringLiteral("&Close"));
    m_ui.cmdReqOk = setupButton(page, setupui::cmdReqOk, QStringLiteral("&OK"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid, 0, Qt::AlignLeft);
    layout->addStretch(1);
    layout->addLayout(
        setupButtonRow({ m_ui.cmdReqAuto, m_ui.cmdReqCoa, m_ui.cmdReqOk, m_ui.cmdReqClose, m_ui.cmdReqHelp }));
    connect(grid, &SpreadGrid::change, this, &frmSysSetup::requiredChanged);
    connect(grid, &SpreadGrid::editMode, this, [this](int, int row, int, bool) {
        // The empty last row only lets the cursor leave the listed rows.
        SpreadGrid* g = m_ui.grdReqAcct;
        if (row == g->maxRows() && row > 1)
            QTimer::singleShot(0, this, [this, row] { focusGridCell(m_ui.grdReqAcct, 1, row - 1, true); });
    });
    connect(grid, &SpreadGrid::leaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        if (newRow == m_ui.grdReqAcct->maxRows() && newRow == row + 1) {
            cancel = true;
            m_ui.cmdReqOk->setFocus();
        }
    });
    connect(m_ui.cmdReqOk, &QPushButton::clicked, this, &frmSysSetup::cmdReqOk_Click);
    connect(m_ui.cmdReqClose, &QPushButton::clicked, this, &frmSysSetup::cmdReqClose_Click);
    connect(m_ui.cmdReqAuto, &QPushButton::clicked, this, &frmSysSetup::cmdReqAuto_Click);
    connect(m_ui.cmdReqCoa, &QPushButton::clicked, this, &frmSysSetup::cmdReqCoa_Click);
    connect(m_ui.cmdReqHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageRequired)); });
    return page;
}

QWidget* frmSysSetup::buildSubtotalsPage(QWidget* page)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Account Range"), page), 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("From"), page), 1, 0, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("To"), page), 1, 1, Qt::AlignCenter);
    // The title's head stands on the second line, beside From and To.
    grid->addWidget(new QLabel(QStringLiteral("Subtotal Title"), page), 1, 2);
    const int rangeWidth = fontMetrics().horizontalAdvance(QString(9, u'0'));
    for (int box = 0; box < SubtotalBoxCount; ++box) {
        auto* edit = setupNamedAt<QLineEdit>(page, setupui::txtFrom_To, box);
        if (!isSubtotalTitleBox(box))
            edit->setFixedWidth(rangeWidth);
        m_ui.txtFrom_To[static_cast<size_t>(box)] = edit;
        grid->addWidget(edit, 2 + box / 3, box % 3);
        connect(edit, &QLineEdit::textEdited, this, [this] { m_state.SubtotalsChanged = -1; });
    }
    grid->setColumnStretch(2, 1);
    m_ui.cmdSubOk = setupButton(page, setupui::cmdSubOk, QStringLiteral("&OK"));
    m_ui.cmdSubClose = setupButton(page, setupui::cmdSubClose, QStringLiteral("&Close"));
    m_ui.cmdSubHelp = setupButton(page, setupui::cmdSubHelp, QStringLiteral("&Help"));
    m_ui.cmdSubCoa = setupButton(page, setupui::cmdSubCoa, QStringLiteral("Chart of Accou&nts"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdSubCoa, m_ui.cmdSubOk, m_ui.cmdSubClose, m_ui.cmdSubHelp }));
    connect(m_ui.cmdSubOk, &QPushButton::clicked, this, &frmSysSetup::cmdSubOk_Click);
    connect(m_ui.cmdSubClose, &QPushButton::clicked, this, &frmSysSetup::cmdSubClose_Click);
    connect(m_ui.cmdSubHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageSubtotals)); });
    connect(m_ui.cmdSubCoa, &QPushButton::clicked, this, &frmSysSetup::cmdSubCoa_Click);
    return page;
}

QWidget* frmSysSetup::buildWizardPage(QWidget* page)
{
    // The steps' frames share one area; only the current step's is shown.
    auto* area = new QWidget(page);

    m_ui.frSelJour = named<QGroupBox>(area, setupui::frSelJour, QStringLiteral("Select Journal"));
    auto* journals = new QVBoxLayout(m_ui.frSelJour);
    journals->addWidget(new QLabel(QStringLiteral("Special Journal you wish to establish:"), m_ui.frSelJour));
    static const char16_t* const journalCaptions[] = { u"General Journal", u"Purchases Journal",
        u"Cash Payments Journal", u"Sales Journal", u"Cash Receipts Journal" };
    for (int j = 0; j < SpecialJournalCount; ++j) {
        auto* option = setupNamedAt<QRadioButton>(
            m_ui.frSelJour, setupui::optSpecial, j, QString::fromUtf16(journalCaptions[j]));
        m_ui.optSpecial[static_cast<size_t>(j)] = option;
        journals->addWidget(option);
    }
    journals->addStretch(1);

    m_ui.frOffSet = named<QGroupBox>(area, setupui::frOffSet, QStringLiteral("Establish Offsetting Account"));
    m_ui.cmbChart = named<QComboBox>(m_ui.frOffSet, setupui::cmbChart);
    m_ui.cmbChart->setMinimumContentsLength(WizardTitleLength);
    auto* chartLabel = new QLabel(QStringLiteral("&Offsetting Account:"), m_ui.frOffSet);
    chartLabel->setBuddy(m_ui.cmbChart);
    auto* type = new QGroupBox(QStringLiteral("Column &Type"), m_ui.frOffSet);
    auto* typeColumn = new QVBoxLayout(type);
    m_ui.optDebCred[0] = setupNamedAt<QRadioButton>(type, setupui::optDebCred, 0, QStringLiteral("Debit Column"));
    m_ui.optDebCred[1] = setupNamedAt<QRadioButton>(type, setupui::optDebCred, 1, QStringLiteral("Credit Column "));
    typeColumn->addWidget(m_ui.optDebCred[0]);
    typeColumn->addWidget(m_ui.optDebCred[1]);
    auto* heading = new QGroupBox(QStringLiteral("Col&umn Heading"), m_ui.frOffSet);
    auto* headingGrid = new QGridLayout(heading);
    static const char16_t* const headingCaptions[] = { u"1st Heading Line:", u"2nd Heading Line:" };
    for (int i = 0; i < 2; ++i) {
        auto* box = setupNamedAt<QLineEdit>(heading, setupui::txtHead, i);
        m_ui.txtHead[static_cast<size_t>(i)] = box;
        headingGrid->addWidget(new QLabel(QString::fromUtf16(headingCaptions[i]), heading), i, 0);
        headingGrid->addWidget(box, i, 1);
    }
    auto* offsetLayout = new QGridLayout(m_ui.frOffSet);
    offsetLayout->addWidget(chartLabel, 0, 0);
    offsetLayout->addWidget(m_ui.cmbChart, 0, 1);
    offsetLayout->addWidget(type, 1, 0);
    offsetLayout->addWidget(heading, 1, 1);

    m_ui.frGenDebCred = named<QGroupBox>(area, setupui::frGenDebCred, QStringLiteral("General Debit and Credit"));
    auto* general = new QVBoxLayout(m_ui.frGenDebCred);
    general->addWidget(new QLabel(QStringLiteral("Include General Debit and Credit Columns?"), m_ui.frGenDebCred));
    m_ui.optGenDebCred[0]
        = setupNamedAt<QRadioButton>(m_ui.frGenDebCred, setupui::optGenDebCred, 0, QStringLiteral("Include"));
    m_ui.optGenDebCred[1]
        = setupNamedAt<QRadioButton>(m_ui.frGenDebCred, setupui::optGenDebCred, 1, QStringLiteral("Do Not Include"));
    general->addWidget(m_ui.optGenDebCred[0]);
    general->addWidget(m_ui.optGenDebCred[1]);

    m_ui.frmSpecCols = named<QGroupBox>(area, setupui::frmSpecCols, QStringLiteral("Special Journal Columns"));
    m_ui.grdSpecWiz = named<SpreadGrid>(m_ui.frmSpecCols, setupui::grdSpecWiz);
    auto* columns = new QVBoxLayout(m_ui.frmSpecCols);
    columns->addWidget(new QLabel(QStringLiteral("Specify each additional special journal column:"), m_ui.frmSpecCols));
    columns->addWidget(m_ui.grdSpecWiz, 0, Qt::AlignLeft);
    columns->addStretch(1);
    layoutWizardGrid();

    m_wizardArea = area;
    placeWizardFrames();

    m_ui.cmdBack = setupButton(page, setupui::cmdBack, QStringLiteral("&Back"));
    m_ui.cmdNext = setupButton(page, setupui::cmdNext, QStringLiteral("&Next"));
    m_ui.cmdCancel = setupButton(page, setupui::cmdCancel, QStringLiteral("&Close"));
    m_ui.cmdWizHelp = setupButton(page, setupui::cmdHelp, QStringLiteral("&Help"));
    m_ui.cmdWizHelp->setObjectName(setupIndexedName(setupui::cmdHelp, 1));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(area);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdBack, m_ui.cmdNext, m_ui.cmdCancel, m_ui.cmdWizHelp }));
    showWizardStep(1);

    connect(m_ui.cmdNext, &QPushButton::clicked, this, &frmSysSetup::cmdNext_Click);
    connect(m_ui.cmdBack, &QPushButton::clicked, this, &frmSysSetup::cmdBack_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmSysSetup::cmdCancel_Click);
    connect(m_ui.cmdWizHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageWizard)); });
    connect(m_ui.grdSpecWiz, &SpreadGrid::editMode, this,
        [this](int column, int row, int mode, bool) { wizardEditMode(column, row, mode); });
    connect(m_ui.grdSpecWiz, &SpreadGrid::change, this, &frmSysSetup::wizardChanged);
    connect(m_ui.grdSpecWiz, &SpreadGrid::leaveCell, this, [this](int column, int row, int, int, bool&) {
        if (column == 1)
            m_ui.grdSpecWiz->setCellFormat(GridRange::cell(1, row), CellFormat::text(WizardTitleLength));
    });
    return page;
}

void frmSysSetup::setupTaxGrid(SpreadGrid* grid)
{
    grid->setMaxColumns(4);
    grid->setMaxRows(TaxBracketRows);
    grid->setRowHeadersVisible(false);
    static const char16_t* const heads[]
        = { u"Single\nAmount", u"Single\nPercent", u"Married\nAmount", u"Married\nPercent" };
    for (int c = 1; c <= 4; ++c) {
        grid->setCellText(c, 0, QString::fromUtf16(heads[c - 1]));
        grid->setColumnWidth(c, 11);
    }
    const double needed = 2.0 * fontMetrics().lineSpacing() + 6;
    grid->setRowHeight(0, std::max(19.6, needed * 72.0 / std::max(1, logicalDpiY())));
    grid->setScrollBars(false, false);
    grid->setVisibleRows(TaxBracketRows);
    grid->autoSize();
    connect(grid, &SpreadGrid::change, this, [this](int, int) { m_state.TaxChanged = -1; });
}

QWidget* frmSysSetup::buildTaxPage(QWidget* page)
{
    m_ui.grdFedTax = named<SpreadGrid>(page, setupui::grdFedTax);
    m_ui.grdStateTax = named<SpreadGrid>(page, setupui::grdStateTax);
    m_ui.grdTaxRates = named<SpreadGrid>(page, setupui::grdTaxRates);
    setupTaxGrid(m_ui.grdFedTax);
    setupTaxGrid(m_ui.grdStateTax);
    SpreadGrid* rates = m_ui.grdTaxRates;
    rates->setMaxColumns(2);
    rates->setMaxRows(TaxRateRows);
    rates->setRowHeadersVisible(false);
    rates->setColumnHeadersVisible(false);
    rates->setColumnWidth(1, 15);
    rates->setColumnWidth(2, 11);
    rates->setScrollBars(false, false);
    rates->setVisibleRows(PayrollRateCount);
    rates->autoSize();
    connect(rates, &SpreadGrid::change, this, [this](int, int) { m_state.TaxChanged = -1; });

    m_ui.cmdDefault = setupButton(page, setupui::cmdDefault, QStringLiteral("Defaults"));
    m_ui.cmdTaxHelp = setupButton(page, setupui::cmdTaxHelp, QStringLiteral("&Help"));
    m_ui.cmdTaxClose = setupButton(page, setupui::cmdTaxClose, QStringLiteral("&Close"));
    m_ui.cmdTaxOk = setupButton(page, setupui::cmdTaxOk, QStringLiteral("&OK"));

    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(QStringLiteral("Federal Tax Brackets:"), page), 0, 0);
    grids->addWidget(m_ui.grdFedTax, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    grids->addWidget(new QLabel(QStringLiteral("State Tax Brackets:"), page), 0, 1);
    grids->addWidget(m_ui.grdStateTax, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    grids->addWidget(new QLabel(QStringLiteral("Rates and Limits:"), page), 0, 2);
    grids->addWidget(rates, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    grids->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grids);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdDefault, m_ui.cmdTaxOk, m_ui.cmdTaxClose, m_ui.cmdTaxHelp }));
    connect(m_ui.cmdDefault, &QPushButton::clicked, this, &frmSysSetup::cmdDefault_Click);
    connect(m_ui.cmdTaxOk, &QPushButton::clicked, this, &frmSysSetup::cmdTaxOk_Click);
    connect(m_ui.cmdTaxClose, &QPushButton::clicked, this, &frmSysSetup::cmdTaxClose_Click);
    connect(m_ui.cmdTaxHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageTax)); });
    return page;
}

// ---- The shell

SetupHooks frmSysSetup::hooks()
{
    SetupHooks h;
    h.companyOk = [this] { cmdOk_Click(); };
    h.classifyOk = [this] { cmdclsOK_Click(); };
    h.subtotalsOk = [this] { cmdSubOk_Click(); };
    h.requiredAccountsOk = [this] { cmdReqOk_Click(); };
    h.preparePage = [this](int page) { preparePage(page); };
    return h;
}

void frmSysSetup::switchPage(int page)
{
    switchSetupPage(page, m_state, m_shell.company(), m_shell.run().AppTitle, hooks());
}

void frmSysSetup::tabActivate(int tabToActivate)
{
    // A page the program selects has had its switch run by the caller.
    if (!m_selecting)
        switchPage(tabToActivate);
}

void frmSysSetup::selectPage(int page, bool raiseSwitch)
{
    const bool selecting = m_selecting;
    m_selecting = !raiseSwitch;
    m_ui.tabSetup->setActiveTab(page);
    m_selecting = selecting;
}

void frmSysSetup::preparePage(int page)
{
    switch (page) {
    case PageCompany:
        setDefaultButton(m_ui.cmdOk);
        break;
    case PageClassify:
        fillClassification();
        break;
    case PageRequired:
        fillRequired();
        break;
    case PageSubtotals:
        fillSubtotals();
        break;
    case PageWizard:
        prepareWizardJournals(m_shell.company(), m_shell.run());
        break;
    case PageTax:
        fillTaxPage();
        break;
    default:
        break;
    }
}

void frmSysSetup::tabShown(int page)
{
    m_ui.tabSetup->setHelpContextId(setupPageHelp(page));
    setHelpContext(setupPageHelp(page));
    switch (page) {
    case PageCompany:
        m_ui.fraCompany->show();
        focusIfPossible(m_ui.txtCompanyName);
        setCancelButton(m_ui.cmdInfoCancel);
        break;
    case PageClassify:
        m_ui.cmdList->setEnabled(m_shell.company().AccountCount() >= 1);
        focusIfPossible(m_ui.txtFrom[0]);
        setDefaultButton(m_ui.cmdclsOK);
        setCancelButton(m_ui.cmdClsClose);
        break;
    case PageRequired: {
        m_ui.fraCompany->hide();
        const bool chart = m_shell.company().AccountCount() >= 1;
        m_ui.cmdReqCoa->setEnabled(chart);
        m_ui.cmdReqAuto->setEnabled(chart);
        m_ui.grdReqAcct->show();
        focusGridCell(m_ui.grdReqAcct, 1, 1, true);
        setDefaultButton(m_ui.cmdReqOk);
        setCancelButton(m_ui.cmdReqClose);
        break;
    }
    case PageSubtotals:
        m_ui.cmdSubCoa->setEnabled(m_shell.company().AccountCount() >= 1);
        if (!focusIfPossible(m_ui.txtFrom_To[0]))
            break;
        setDefaultButton(m_ui.cmdSubOk);
        setCancelButton(m_ui.cmdSubClose);
        break;
    case PageWizard:
        showWizard();
        break;
    case PageTax:
        m_ui.grdFedTax->show();
        m_ui.grdStateTax->show();
        focusGridCell(m_ui.grdFedTax, 1, 1, true);
        setDefaultButton(m_ui.cmdTaxOk);
        setCancelButton(m_ui.cmdTaxClose);
        break;
    default:
        break;
    }
}

void frmSysSetup::enableTaxTablesTab()
{
    m_ui.tabSetup->setTabState(PageTax,
        m_shell.company().Setup.FeaturePayroll == 1 ? TabStrip::TabState::Normal : TabStrip::TabState::Disabled);
}

void frmSysSetup::activated()
{
    CompanyData& c = m_shell.company();
    m_ui.frmInvCost->setVisible(c.Setup.BusinessTypeCode == 3);
    m_state.snapshot = SetupSnapshot::take(c);
    fillCompany();
    m_state.CompanyChanged = 0;
}

void frmSysSetup::deactivated()
{
    if (m_state.CurrentPage <= PageSubtotals)
        confirmPage(m_state.CurrentPage, m_state, m_shell.company(), m_shell.run().AppTitle, hooks());
}

void frmSysSetup::subWindowActivated(QMdiSubWindow* window)
{
    // A message box or a dialog takes the activation from the whole
    // workspace (no window): that is no change of the active child window.
    if (!window)
        return;
    const bool mine = window == parentWidget();
    if (mine && !m_active) {
        m_active = true;
        activated();
    } else if (!mine && m_active) {
        m_active = false;
        deactivated();
    }
}

void frmSysSetup::showEvent(QShowEvent* event)
{
    if (!m_connected && !event->spontaneous()) {
        m_connected = true;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            frame->move(twipsToPixels(SetupLeftTwips), twipsToPixels(SetupTopTwips));
            frame->adjustSize();
            if (QMdiArea* area = frame->mdiArea()) {
                connect(area, &QMdiArea::subWindowActivated, this, &frmSysSetup::subWindowActivated);
                if (area->activeSubWindow() == frame)
                    subWindowActivated(frame);
            }
        } else {
            adjustSize();
        }
    }
    ChildWindow::showEvent(event);
}

bool frmSysSetup::event(QEvent* event)
{
    // A window of its own (not in a workspace) follows its own activation.
    if (!qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (event->type() == QEvent::WindowActivate && !m_active) {
            m_active = true;
            activated();
        } else if (event->type() == QEvent::WindowDeactivate && m_active && QApplication::activeWindow()
            && !QApplication::activeModalWidget()) {
            m_active = false;
            deactivated();
        }
    }
    return ChildWindow::event(event);
}

bool frmSysSetup::queryUnload()
{
    m_state.CompanyChanged = 0;
    m_state.ClassifyChanged = 0;
    m_state.SubtotalsChanged = 0;
    return true;
}

void frmSysSetup::closeWithQuestion(int page)
{
    confirmPage(page, m_state, m_shell.company(), m_shell.run().AppTitle, hooks());
    m_state.CompanyChanged = 0;
    m_state.ClassifyChanged = 0;
    m_state.SubtotalsChanged = 0;
    unload();
}

bool frmSysSetup::openingBalanceKey(QEvent::Type type, const QKeyEvent* key)
{
    if (key->key() != Qt::Key_Slash || key->isAutoRepeat())
        return false;
    // Ctrl alone held as "/" goes down; the tool opens as "/" comes up, even
    // when Ctrl was let go a moment before (the release then carries no Ctrl).
    if (type == QEvent::KeyPress) {
        m_slashWithControl = key->modifiers() == Qt::ControlModifier;
        return false;
    }
    const bool open = m_slashWithControl || key->modifiers() == Qt::ControlModifier;
    m_slashWithControl = false;
    return open;
}

bool frmSysSetup::isActiveChild() const
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    return frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() == frame && window()->isActiveWindow();
}

bool frmSysSetup::eventFilter(QObject* watched, QEvent* event)
{
    // The window sees the events of its own controls only.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const bool mine = widget == this || isAncestorOf(widget);
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Opened from the tool bar, the window is the active one while the
        // focus may still stand on the tool bar: the author tool's key counts then too.
        bool inChildWindow = false;
        for (QWidget* w = widget; w && !inChildWindow; w = w->parentWidget())
            inChildWindow = qobject_cast<QMdiSubWindow*>(w) != nullptr;
        const bool barOfMine = !mine && !inChildWindow && widget->window() == window() && isActiveChild();
        if (!mine && !barOfMine)
            return false;
        if (openingBalanceKey(type, key)) {
            m_shell.registry().show(windows::frmMakeOb);
            return true;
        }
        return mine && type == QEvent::KeyPress && key->key() == Qt::Key_Insert;
    }
    if (!mine)
        return false;
    if (type == QEvent::FocusIn) {
        for (int i = 0; i < ClassBoxCount; ++i) {
            if (watched == m_ui.txtFrom[static_cast<size_t>(i)])
                m_lastRangeBox = i;
        }
        for (int i = 0; i < SubtotalBoxCount; ++i) {
            if (watched == m_ui.txtFrom_To[static_cast<size_t>(i)])
                m_lastRangeBox = i;
        }
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
        return false;
    }
    if (type == QEvent::FocusOut && watched == m_ui.cmboDepartments) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            departmentsLeft();
    }
    return false;
}

// ---- Company information

void frmSysSetup::fillCompany()
{
    CompanyPage page = readCompany();
    fillCompanyPage(m_shell.company(), m_shell.run(), page);
    showCompany(page);
}

CompanyPage frmSysSetup::readCompany() const
{
    CompanyPage p = m_company;
    p.companyName = m_ui.txtCompanyName->text();
    p.problemName = m_ui.txtProblemName->text();
    p.departments = m_ui.cmboDepartments->currentText();
    p.organization = m_ui.optSoleProprietor->isChecked() ? 1
        : m_ui.optPartnership->isChecked()               ? 2
        : m_ui.optCorporation->isChecked()               ? 3
        : m_ui.optPart2->isChecked()                     ? 4
                                                         : 0;
    p.businessType = m_ui.optServiceBusiness->isChecked() ? 1
        : m_ui.optMerchandiseBusiness->isChecked()        ? 2
        : m_ui.optCGS->isChecked()                        ? 3
                                                          : 0;
    p.statementOption = m_ui.optMonthYear->isChecked() ? 1 : m_ui.optFiscalPeriod->isChecked() ? 2 : 0;
    p.systemOption = m_ui.optActSys[0]->isChecked() ? 1 : m_ui.optActSys[1]->isChecked() ? 2 : 0;
    for (size_t i = 0; i < 2; ++i)
        p.checks[i] = m_ui.chkChecks[i]->isChecked() ? 1 : 0;
    p.costing = m_ui.invCostFifo->isChecked() ? 1
        : m_ui.invCostLifo->isChecked()       ? 2
        : m_ui.invCostAverage->isChecked()    ? 3
                                              : 0;
    for (size_t i = 0; i < 4; ++i)
        p.features[i] = m_ui.chkFeatures[i]->isChecked() ? 1 : 0;
    p.drills = m_ui.chkDrills->isChecked() ? 1 : 0;
    for (size_t i = 0; i < 3; ++i)
        p.deductions[i] = m_ui.txtVolDed[i]->text();
    return p;
}

namespace
{

// Selects the option of a group (none: every option cleared).
void selectOption(std::initializer_list<QRadioButton*> options, int chosen)
{
    int code = 1;
    for (QRadioButton* option : options) {
        if (code == chosen) {
            option->setChecked(true);
            return;
        }
        ++code;
    }
    for (QRadioButton* option : options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

} // namespace

void frmSysSetup::showCompany(const CompanyPage& p)
{
    m_company = p;
    m_ui.txtCompanyName->setText(p.companyName);
    m_ui.txtProblemName->setText(p.problemName);
    m_ui.cmboDepartments->setCurrentIndex(std::max(0, m_ui.cmboDepartments->findText(p.departments)));
    // The organisation options in the order of their codes (1, 2, 3, 4).
    selectOption({ m_ui.optSoleProprietor, m_ui.optPartnership, m_ui.optCorporation, m_ui.optPart2 }, p.organization);
    selectOption({ m_ui.optServiceBusiness, m_ui.optMerchandiseBusiness, m_ui.optCGS }, p.businessType);
    selectOption({ m_ui.optMonthYear, m_ui.optFiscalPeriod }, p.statementOption);
    selectOption({ m_ui.optActSys[0], m_ui.optActSys[1] }, p.systemOption);
    selectOption({ m_ui.invCostFifo, m_ui.invCostLifo, m_ui.invCostAverage }, p.costing);
    for (size_t i = 0; i < 2; ++i)
        m_ui.chkChecks[i]->setChecked(p.checks[i] != 0);
    for (size_t i = 0; i < 4; ++i)
        m_ui.chkFeatures[i]->setChecked(p.features[i] != 0);
    m_ui.chkDrills->setChecked(p.drills != 0);
    for (size_t i = 0; i < 3; ++i)
        m_ui.txtVolDed[i]->setText(p.deductions[i]);
    m_ui.frmInvCost->setVisible(p.costingShown);
    m_ui.frVoluntary->setVisible(p.deductionsShown);
    m_ui.chkChecks[1]->setVisible(p.payrollChecksShown);
}

void frmSysSetup::businessTypeClicked(int type)
{
    CompanyPage page = readCompany();
    chooseBusinessType(m_shell.company(), m_shell.run(), page, type);
    m_state.CompanyChanged = -1;
    showCompany(page);
}

void frmSysSetup::featureClicked(int box)
{
    CompanyPage page = readCompany();
    const QString warning = corvana::featureClicked(page, box);
    showCompany(page);
    if (!warning.isEmpty()) {
        m_shell.message(warning, MsgIcon::Warning);
        m_ui.cmboDepartments->setCurrentIndex(0);
    }
    m_state.CompanyChanged = -1;
}

void frmSysSetup::departmentsLeft()
{
    if (m_leavingDepartments)
        return;
    m_leavingDepartments = true;
    CompanyPage page = readCompany();
    const DepartmentsLeft left = leaveDepartments(m_shell.company(), m_shell.run(), page);
    for (int i = 0; i < left.warnings.size(); ++i) {
        m_shell.message(left.warnings[i], MsgIcon::Warning);
        if (i == 0 && left.refocus)
            m_ui.cmboDepartments->setFocus();
    }
    m_ui.cmboDepartments->setCurrentIndex(std::max(0, m_ui.cmboDepartments->findText(page.departments)));
    m_company.departments = page.departments;
    m_leavingDepartments = false;
}

void frmSysSetup::cmdOk_Click()
{
    CompanyData& company = m_shell.company();
    const DocumentPlan costing = storeCompanyPage(company, m_shell.run(), readCompany());
    for (const QString& warning : costing.Warnings)
        m_shell.message(warning, MsgIcon::Warning);
    if (!costing.ready()) {
        // The method stays: the page shows it again.
        m_shell.message(costing.Message, MsgIcon::Warning);
        CompanyPage page = readCompany();
        page.costing = company.Setup.CostingMethodCode;
        showCompany(page);
    }
    // A method recorded here has re-costed the books: the company question's
    // No, which brings back the values of the activation, must not set the
    // code back without the books following.
    m_state.snapshot.CostingMethodCode = company.Setup.CostingMethodCode;
    m_state.CompanyChanged = 0;
    if (m_state.StoringFromPrompt)
        return;
    switchPage(PageClassify);
    selectPage(PageClassify);
    m_shell.updateMenus();
    enableTaxTablesTab();
}

void frmSysSetup::cmdInfoCancel_Click()
{
    closeWithQuestion(PageCompany);
}

// ---- Account classification

void frmSysSetup::fillClassification()
{
    const WaitCursor wait;
    setDefaultButton(m_ui.cmdclsOK);
    setCancelButton(m_ui.cmdClsClose);
    const bool emptied = fillClassificationPage(m_shell.company(), m_classify);
    for (int i = 0; i < ClassBoxCount; ++i) {
        QLineEdit* box = m_ui.txtFrom[static_cast<size_t>(i)];
        box->setText(m_classify.boxes[static_cast<size_t>(i)]);
        box->setEnabled(m_classify.available[static_cast<size_t>(i)]);
    }
    m_ui.lblTitle[2]->setText(m_classify.equityLabel);
    setGrey(m_ui.lblTitle[4], m_classify.costLabelGrey);
    setGrey(m_ui.lblTitle[8], m_classify.taxLabelGrey);
    m_state.ClassifyChanged = emptied ? -1 : 0;
}

ClassificationPage frmSysSetup::readClassification() const
{
    ClassificationPage page = m_classify;
    for (int i = 0; i < ClassBoxCount; ++i) {
        const QLineEdit* box = m_ui.txtFrom[static_cast<size_t>(i)];
        page.boxes[static_cast<size_t>(i)] = box->text();
        page.available[static_cast<size_t>(i)] = box->isEnabled();
    }
    return page;
}

void frmSysSetup::cmdclsOK_Click()
{
    const ClassificationPage page = readClassification();
    const PageCheck check = checkClassificationPage(page);
    if (!check.ok) {
        m_shell.message(check.message, MsgIcon::Warning);
        if (check.focusBox >= 0)
            focusIfPossible(m_ui.txtFrom[static_cast<size_t>(check.focusBox)]);
        return;
    }
    storeClassificationPage(m_shell.company(), m_shell.run(), page);
    m_state.ClassifyChanged = 0;
    switchPage(PageRequired);
    selectPage(PageRequired);
    m_shell.updateMenus();
}

void frmSysSetup::cmdClsClose_Click()
{
    closeWithQuestion(PageClassify);
}

void frmSysSetup::cmdList_Click()
{
    const int picked = PickAccount(m_shell);
    const int box = std::clamp(m_lastRangeBox, 0, ClassBoxCount - 1);
    QLineEdit* edit = m_ui.txtFrom[static_cast<size_t>(box)];
    focusIfPossible(edit);
    if (picked < 0 || picked >= m_shell.company().AccountCount())
        return;
    const QString number = trimBlanks(m_shell.company().Accounts[picked + 1].Number.str());
    if (edit->text() != number) {
        edit->setText(number);
        m_state.ClassifyChanged = -1;
    }
}

// ---- Required accounts

void frmSysSetup::fillRequired()
{
    const WaitCursor wait;
    setDefaultButton(m_ui.cmdReqOk);
    setCancelButton(m_ui.cmdReqClose);
    m_requiredRows = fillRequiredRows(m_shell.company(), m_roleCaptions, m_roleAccounts);
    m_ui.grdReqAcct->setMaxRows(static_cast<int>(m_requiredRows.size()) + 1);
    showRequiredRows();
}

void frmSysSetup::showRequiredRows()
{
    SpreadGrid* grid = m_ui.grdReqAcct;
    grid->setRedraw(false);
    grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
    for (int i = 0; i < m_requiredRows.size(); ++i) {
        const RequiredRow& row = m_requiredRows[i];
        grid->setCellText(1, i + 1, row.account);
        grid->setCellText(2, i + 1, row.title);
        grid->setCellText(3, i + 1, m_roleCaptions[static_cast<size_t>(row.role)]);
    }
    grid->setLocked(GridRange::columns(2, 3), true);
    // Long captions (a department's or a deduction's) widen their column.
    grid->setColumnWidth(2, 25);
    grid->setColumnWidth(3, 25);
    grid->fitColumnToText(2);
    grid->fitColumnToText(3);
    grid->autoSize();
    grid->setRedraw(true);
}

void frmSysSetup::requiredChanged(int column, int row)
{
    if (column != 1 || row < 1 || row > m_requiredRows.size())
        return;
    SpreadGrid* grid = m_ui.grdReqAcct;
    m_state.RequiredAccountsChanged = -1;
    const QString number = trimBlanks(grid->cellText(1, row));
    if (number.isEmpty())
        return;
    const int index = FindAccount(m_shell.company(), number);
    if (index == 0)
        m_shell.message(QString(AccountNotInChart), MsgIcon::Warning);
    else
        grid->setCellText(2, row, trimBlanks(m_shell.company().Accounts[index].Title.str()));
    focusGridCell(grid, 1, row, true);
}

void frmSysSetup::cmdReqOk_Click()
{
    SpreadGrid* grid = m_ui.grdReqAcct;
    for (int i = 0; i < m_requiredRows.size(); ++i)
        m_requiredRows[i].account = grid->cellText(1, i + 1);
    const RequiredRecord record
        = recordRequiredRows(m_shell.company(), m_shell.run(), m_roleCaptions, m_requiredRows, m_shell.run().AppTitle);
    const int last = record.stoppedAt < 0 ? static_cast<int>(m_requiredRows.size()) : record.stoppedAt;
    for (int i = 0; i < last; ++i)
        grid->setCellText(2, i + 1, m_requiredRows[i].title);
    if (record.missingAnswered)
        m_state.RequiredAccountsChanged = 0;
    if (record.stoppedAt >= 0) {
        focusGridCell(grid, 1, record.stoppedAt + 1, true);
        return;
    }
    m_state.RequiredAccountsChanged = 0;
    switchPage(PageSubtotals);
    selectPage(PageSubtotals);
    m_shell.updateMenus();
}

void frmSysSetup::cmdReqClose_Click()
{
    confirmPage(PageRequired, m_state, m_shell.company(), m_shell.run().AppTitle, hooks());
    m_state.CompanyChanged = 0;
    m_state.ClassifyChanged = 0;
    m_state.SubtotalsChanged = 0;
    bool complete = true;
    for (int i = 0; i < m_requiredRows.size(); ++i)
        complete = complete && !trimBlanks(m_ui.grdReqAcct->cellText(1, i + 1)).isEmpty();
    if (complete)
        cmdReqOk_Click();
    unload();
}

void frmSysSetup::cmdReqAuto_Click()
{
    m_state.RequiredAccountsChanged = -1;
    const int first = autoSetupRequiredRows(m_shell.company(), m_roleCaptions, m_roleAccounts, m_requiredRows);
    showRequiredRows();
    focusGridCell(m_ui.grdReqAcct, 1, first + 1, true);
}

void frmSysSetup::cmdReqCoa_Click()
{
    const int row = m_ui.grdReqAcct->activeRow();
    const int picked = PickAccount(m_shell);
    if (picked >= 0 && picked < m_shell.company().AccountCount()) {
        const Account& account = m_shell.company().Accounts[picked + 1];
        m_ui.grdReqAcct->setCellText(1, row, trimBlanks(account.Number.str()));
        m_ui.grdReqAcct->setCellText(2, row, trimBlanks(account.Title.str()));
    }
    focusGridCell(m_ui.grdReqAcct, 1, row, true);
}

// ---- Account subtotals

void frmSysSetup::fillSubtotals()
{
    const WaitCursor wait;
    setDefaultButton(m_ui.cmdSubOk);
    setCancelButton(m_ui.cmdSubClose);
    const SubtotalsPage page = fillSubtotalsPage(m_shell.company());
    for (int i = 0; i < SubtotalBoxCount; ++i)
        m_ui.txtFrom_To[static_cast<size_t>(i)]->setText(page[static_cast<size_t>(i)]);
    m_state.SubtotalsChanged = 0;
}

SubtotalsPage frmSysSetup::readSubtotals() const
{
    SubtotalsPage page;
    for (int i = 0; i < SubtotalBoxCount; ++i)
        page[static_cast<size_t>(i)] = m_ui.txtFrom_To[static_cast<size_t>(i)]->text();
    return page;
}

void frmSysSetup::cmdSubOk_Click()
{
    const SubtotalsPage page = readSubtotals();
    const PageCheck check = checkSubtotalsPage(page);
    if (!check.ok) {
        m_shell.message(check.message, MsgIcon::Warning);
        focusIfPossible(m_ui.txtFrom_To[static_cast<size_t>(check.focusBox)]);
        return;
    }
    storeSubtotalsPage(m_shell.company(), m_shell.run(), page);
    m_state.SubtotalsChanged = 0;
    selectPage(PageWizard, true);
    m_shell.updateMenus();
}

void frmSysSetup::cmdSubClose_Click()
{
    closeWithQuestion(PageSubtotals);
}

void frmSysSetup::cmdSubCoa_Click()
{
    const int picked = PickAccount(m_shell);
    const int box = std::clamp(m_lastRangeBox, 0, SubtotalBoxCount - 1);
    QLineEdit* edit = m_ui.txtFrom_To[static_cast<size_t>(box)];
    focusIfPossible(edit);
    if (picked < 0 || picked >= m_shell.company().AccountCount() || isSubtotalTitleBox(box))
        return;
    const QString number = m_shell.company().Accounts[picked + 1].Number.str();
    if (edit->text() != number) {
        edit->setText(number);
        m_state.SubtotalsChanged = -1;
    }
}

// ---- Journal wizard

void frmSysSetup::placeWizardFrames()
{
    // Each frame at its place, at least as large as its contents need.
    struct Place {
        QGroupBox* frame;
        int left, top, width, height;
    };
    const Place places[] = { { m_ui.frSelJour, 240, 440, 3495, 3135 }, { m_ui.frOffSet, 240, 600, 0, 0 },
        { m_ui.frGenDebCred, 720, 600, 0, 0 }, { m_ui.frmSpecCols, 120, 400, 7500, 3675 } };
    // The places count from the top of the tab strip; the page starts below its tabs.
    const int tabs = twipsToPixels(400);
    QRect used;
    for (const Place& p : places) {
        const QSize hint = p.frame->sizeHint();
        const QRect r(twipsToPixels(p.left), std::max(0, twipsToPixels(p.top) - tabs),
            std::max(hint.width(), twipsToPixels(p.width)), std::max(hint.height(), twipsToPixels(p.height)));
        p.frame->setGeometry(r);
        used = used.united(r);
    }
    m_wizardArea->setMinimumSize(used.right() + twipsToPixels(120), used.bottom() + twipsToPixels(120));
}

void frmSysSetup::layoutWizardGrid()
{
    SpreadGrid* grid = m_ui.grdSpecWiz;
    grid->setRedraw(false);
    grid->setMaxColumns(5);
    grid->setMaxRows(WizardRowCount);
    grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
    static const char16_t* const heads[] = { u"Account", u"Header 1", u"Header 2", u"Debit", u"Credit" };
    static const int widths[] = { WizardTitleLength, 9, 9, 7, 7 };
    for (int c = 1; c <= 5; ++c) {
        grid->setCellText(c, 0, QString::fromUtf16(heads[c - 1]));
        grid->setColumnWidth(c, widths[c - 1]);
    }
    grid->setCellFormat(GridRange::columns(1, 1), CellFormat::text(WizardTitleLength));
    grid->setCellFormat(GridRange::columns(2, 3), CellFormat::text(9));
    grid->setCellFormat(GridRange::columns(4, 5), CellFormat::checkBox());
    grid->setAlignment(GridRange::columns(4, 5), Qt::AlignHCenter);
    grid->setVisibleRows(8);
    grid->autoSize();
    grid->setRedraw(true);
    m_wizardAccounts.fill(QString());
}

void frmSysSetup::showWizardStep(int step)
{
    m_ui.frSelJour->setVisible(step == 1);
    m_ui.frOffSet->setVisible(step == 2);
    m_ui.frGenDebCred->setVisible(step == 3);
    m_ui.frmSpecCols->setVisible(step == 4);
    m_ui.frmSpecCols->setEnabled(step == 4);
    m_ui.cmdBack->setEnabled(step > 1);
    m_ui.cmdNext->setText(step == 4 ? QStringLiteral("&Finish") : QStringLiteral("&Next"));
}

void frmSysSetup::focusJournalOption()
{
    for (QRadioButton* option : m_ui.optSpecial) {
        if (option->isChecked()) {
            option->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    m_ui.optSpecial[0]->setFocus(Qt::OtherFocusReason);
}

void frmSysSetup::showWizard()
{
    CompanyData& c = m_shell.company();
    fillBlankRequiredAccounts(c, m_roleCaptions, m_roleAccounts);
    m_ui.tabSetup->setHelpContextId(setupPageHelp(PageWizard));
    setHelpContext(setupPageHelp(PageWizard));
    m_ui.grdFedTax->hide();
    m_ui.grdStateTax->hide();
    const WaitCursor wait;
    m_wizard.restart();
    m_ui.optSpecial[PurchasesIndex]->setText(purchasesJournalCaption(c.Setup.AccountingSystemCode));
    setCancelButton(m_ui.cmdCancel);
    showWizardStep(1);
    layoutWizardGrid();
    placeWizardFrames();
    m_ui.cmbChart->clear();
    m_ui.cmbChart->addItems(wizardAccountTitles(c));
    findOffsetDefaults(c, m_offsetDefaults);
    setDefaultButton(m_ui.cmdNext);
    focusJournalOption();
}

WizardInputs frmSysSetup::readWizard() const
{
    WizardInputs in;
    for (int j = 0; j < SpecialJournalCount; ++j) {
        if (m_ui.optSpecial[static_cast<size_t>(j)]->isChecked())
            in.selectedJournal = j;
    }
    in.offsetPosition = m_ui.cmbChart->currentIndex() + 1;
    in.heading1 = m_ui.txtHead[0]->text();
    in.heading2 = m_ui.txtHead[1]->text();
    in.offsetDebit = m_ui.optDebCred[0]->isChecked();
    in.includeGeneral = !m_ui.optGenDebCred[1]->isChecked();
    const SpreadGrid* grid = m_ui.grdSpecWiz;
    for (int r = 1; r <= WizardRowCount; ++r) {
        WizardRow& row = in.rows[static_cast<size_t>(r - 1)];
        row.title = grid->cellText(1, r);
        row.heading1 = grid->cellText(2, r);
        row.heading2 = grid->cellText(3, r);
        row.debit = grid->cellText(4, r) == u"1";
        row.credit = grid->cellText(5, r) == u"1";
        row.account = m_wizardAccounts[static_cast<size_t>(r)];
    }
    return in;
}

void frmSysSetup::applyWizard(const WizardOutcome& out)
{
    if (!out.warning.isEmpty())
        m_shell.message(out.warning, MsgIcon::Warning);
    if (!out.notice.isEmpty())
        m_shell.message(out.notice, MsgIcon::Warning);
    const int journal = m_wizard.journal();
    if (out.offsetDefaultsShown) {
        m_ui.txtHead[0]->setText(out.offset.heading1);
        m_ui.txtHead[1]->setText(out.offset.heading2);
        m_ui.optDebCred[out.offset.debit ? 0 : 1]->setChecked(true);
        m_ui.cmbChart->setCurrentIndex(m_offsetDefaults[static_cast<size_t>(journal)] - 1);
    }
    if (out.generalShown)
        m_ui.optGenDebCred[out.generalChosen ? 0 : 1]->setChecked(true);
    if (out.columnsShown) {
        SpreadGrid* grid = m_ui.grdSpecWiz;
        grid->setRedraw(false);
        grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
        grid->setCellFormat(GridRange::columns(1, 1), CellFormat::text(WizardTitleLength));
        for (int r = 1; r <= WizardRowCount; ++r) {
            const WizardRow& row = out.rows[static_cast<size_t>(r - 1)];
            grid->setCellText(1, r, row.title);
            grid->setCellText(2, r, row.heading1);
            grid->setCellText(3, r, row.heading2);
            grid->setCellText(4, r, row.debit ? QStringLiteral("1") : QStringLiteral("0"));
            grid->setCellText(5, r, row.credit ? QStringLiteral("1") : QStringLiteral("0"));
            m_wizardAccounts[static_cast<size_t>(r)] = row.account;
        }
        grid->setRedraw(true);
    }
    showWizardStep(out.step);
    if (out.columnsShown) {
        // The grid's row labels are measured once it is shown.
        m_ui.grdSpecWiz->autoSize();
        placeWizardFrames();
    }
    switch (out.focus) {
    case WizardFocus::JournalOption:
        focusJournalOption();
        break;
    case WizardFocus::OffsetList:
        m_ui.cmbChart->setFocus(Qt::OtherFocusReason);
        break;
    case WizardFocus::Heading1:
        m_ui.txtHead[0]->setFocus(Qt::OtherFocusReason);
        break;
    case WizardFocus::GeneralOption:
        for (QRadioButton* option : m_ui.optGenDebCred) {
            if (option->isChecked())
                option->setFocus(Qt::OtherFocusReason);
        }
        break;
    case WizardFocus::GridCell:
        focusGridCell(m_ui.grdSpecWiz, out.column, out.row, true);
        break;
    case WizardFocus::None:
        break;
    }
}

void frmSysSetup::cmdNext_Click()
{
    applyWizard(m_wizard.next(m_shell.company(), m_shell.run(), readWizard()));
}

void frmSysSetup::cmdBack_Click()
{
    applyWizard(m_wizard.back());
}

void frmSysSetup::cmdCancel_Click()
{
    unload();
}

void frmSysSetup::wizardEditMode(int column, int row, int mode)
{
    if (column != 1 || mode != 1)
        return;
    SpreadGrid* grid = m_ui.grdSpecWiz;
    if (grid->cellType(1, row) == CellType::List)
        return;
    const CompanyData& c = m_shell.company();
    QStringList items { QStringLiteral("  ") };
    items.append(wizardAccountTitles(c));
    grid->setListItems(1, row, items);
    const QString& account = m_wizardAccounts[static_cast<size_t>(row)];
    const int found = trimBlanks(account).isEmpty() ? 0 : FindAccount(c, account);
    if (found > 0)
        grid->setListIndex(1, row, found);
}

void frmSysSetup::wizardChanged(int column, int row)
{
    SpreadGrid* grid = m_ui.grdSpecWiz;
    if (column == 1) {
        // The entry chosen: its position is the account's place in the chart.
        const int index = grid->listIndex(1, row);
        const CompanyData& c = m_shell.company();
        m_wizardAccounts[static_cast<size_t>(row)]
            = index >= 1 && index <= c.AccountCount() ? c.Accounts[index].Number.str() : QString();
        return;
    }
    if ((column == 4 || column == 5) && grid->cellText(column, row) == u"1")
        grid->setCellText(column == 4 ? 5 : 4, row, QStringLiteral("0"));
}

// ---- Payroll tax tables

void frmSysSetup::showTaxValue(SpreadGrid* grid, int column, int row, double value, int places, bool zeroShown)
{
    const int shown = taxCellPlaces(value, places);
    grid->setCellFormat(GridRange::cell(column, row),
        CellFormat::decimal(shown, Money(), Money::fromUnits(TaxMaximum), Qt::AlignRight));
    grid->setCellText(column, row, value == 0 && !zeroShown ? QString() : QString::number(value, 'f', shown));
}

void frmSysSetup::fillTaxPage()
{
    const WaitCursor wait;
    CompanyData& c = m_shell.company();
    const CompanySetup& s = c.Setup;
    for (SpreadGrid* grid : { m_ui.grdFedTax, m_ui.grdStateTax }) {
        grid->setRedraw(false);
        grid->setMaxRows(TaxBracketRows);
        grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
    }
    for (int col = 1; col <= 4; ++col) {
        const int places = col % 2 == 1 ? 0 : 3;
        for (int row = 1; row <= TaxBracketRows; ++row) {
            showTaxValue(m_ui.grdFedTax, col, row,
                s.FederalWithholding[static_cast<size_t>(row)][static_cast<size_t>(col)], places);
            showTaxValue(m_ui.grdStateTax, col, row,
                s.StateWithholding[static_cast<size_t>(row)][static_cast<size_t>(col)], places);
        }
    }
    for (SpreadGrid* grid : { m_ui.grdFedTax, m_ui.grdStateTax }) {
        grid->setVisibleRows(TaxBracketRows);
        grid->autoSize();
        grid->setRedraw(true);
    }

    SpreadGrid* rates = m_ui.grdTaxRates;
    rates->setRedraw(false);
    rates->setMaxRows(TaxRateRows);
    rates->clearRange(GridRange::all(), SpreadGrid::ClearText);
    const QStringList& labels = taxRateLabels();
    const auto label = [rates](int row, const QString& text) {
        rates->setCellText(1, row, text);
        rates->setForeColor(GridRange::cell(1, row), SetupGreyText);
        rates->setLocked(GridRange::cell(1, row), true);
    };
    // Rates show four places, limits and allowances two, each more when the
    // value holds more.
    const auto places = [](int row) { return row == 1 || row == 3 || row == 7 || row == 9 || row >= 11 ? 4 : 2; };
    for (int row = 1; row <= TaxRateRows; ++row) {
        showTaxValue(rates, 2, row, s.PayrollRates[static_cast<size_t>(row)], places(row));
        label(row, labels[row - 1]);
    }
    if (findEmployeeSutaAccount(c)) {
        rates->setMaxRows(PayrollRateCount);
        label(PayrollRateCount, QString(SutaRateLabel));
        showTaxValue(rates, 2, PayrollRateCount, s.PayrollRates[PayrollRateCount], places(PayrollRateCount), true);
    }
    rates->fitColumnToText(1);
    rates->fitColumnToText(2);
    rates->setVisibleRows(rates->maxRows());
    rates->autoSize();
    rates->setRedraw(true);
    updateGeometry();
}

TaxPage frmSysSetup::readTaxPage() const
{
    TaxPage page;
    for (int row = 1; row <= TaxBracketRows; ++row) {
        for (int col = 1; col <= 4; ++col) {
            page.federal[static_cast<size_t>(row)][static_cast<size_t>(col)] = m_ui.grdFedTax->cellText(col, row);
            page.state[static_cast<size_t>(row)][static_cast<size_t>(col)] = m_ui.grdStateTax->cellText(col, row);
        }
    }
    for (int row = 1; row <= std::min(PayrollRateCount, m_ui.grdTaxRates->maxRows()); ++row)
        page.rates[static_cast<size_t>(row)] = m_ui.grdTaxRates->cellText(2, row);
    return page;
}

void frmSysSetup::cmdDefault_Click()
{
    SetDefaultTaxTables(m_shell.company());
    m_shell.setDataChanged();
    switchPage(PageTax);
    focusGridCell(m_ui.grdFedTax, 1, 1, true);
}

void frmSysSetup::cmdTaxOk_Click()
{
    storeTaxPage(m_shell.company(), m_shell.run(), readTaxPage());
    m_state.TaxChanged = 0;
    unload();
}

void frmSysSetup::cmdTaxClose_Click()
{
    if (m_state.TaxChanged != 0
        && m_shell.message(QString(TaxQuestion), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::No) {
        cmdTaxOk_Click();
        return;
    }
    m_state.TaxChanged = 0;
    unload();
}

WindowSpec sysSetupWindowSpec(Shell& shell)
{
    WindowSpec spec;
    spec.name = windows::frmSysSetup;
    spec.factory = [&shell](QWidget*) { return new frmSysSetup(shell); };
    // Customize closes every work window that has a place in its list.
    spec.commands.openedBy = { controls::MainForm::itmSystemSetup, controls::MainForm::ToolBarCustom };
    spec.commands.closesCustomizeList = true;
    spec.commands.disablesPrint = true;
    spec.commands.wait = WindowCommands::Wait::AfterClosing;
    spec.commands.closeAllPlace = CloseAllPrintOff + 14;
    return spec;
}

void installSetup(Shell& shell)
{
    shell.registerWindow(sysSetupWindowSpec(shell));
}

} // namespace corvana
