// The Accounting Drills window.
#include "tools/frmDrills.h"

#include "core/Names.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"
#include "shell/Subsystems.h"
#include "shell/WorkWindowFocus.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace corvana
{

namespace
{

namespace drillui = controls::frmDrills;

// These values match the order in which the constructor adds the two tabs.
enum DrillTabIndex : int { DrillTabClassify = 0, DrillTabEquation = 1 };
constexpr int DrillClassifyHelp = 110;
constexpr int DrillEquationHelp = 120;
constexpr int DrillEquationReport = 67;
// A box's text at its widest: a sum of many columns, each at most 9999999.99.
const QString DrillWidestBoxText = QStringLiteral("-9999999999.00 ");
// On the report grid a graded column shows black when right and red when wrong.
const QColor DrillRightColour(0, 0, 0);
const QColor DrillWrongColour(255, 0, 0);

// Builds an indexed object name; for example "lblData" with 3 gives "lblData_3".
QString drillIndexedName(QLatin1String name, int index)
{
    return QString(name) + u'_' + QString::number(index);
}

// The extra arguments come first and the parent last, which fits constructors such as
// QRadioButton(text, parent). The control is then named as drillIndexedName gives.
template <typename Control, typename... Args>
Control* drillNamedAt(QWidget* parent, QLatin1String name, int index, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(drillIndexedName(name, index));
    return control;
}

QLabel* drillBorderedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Box);
    // The minimum width is three quarters of the width of 25 'W' characters, so long account
    // titles show without resizing.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString(25, u'W')) * 3 / 4);
    return label;
}

QLabel* drillQuestionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Makes the heading row at least `points` high, and higher where a heading
// needs more lines to show whole in its column.
void fitDrillHeadingRow(SpreadGrid* grid, double points)
{
    const QFontMetricsF metrics(grid->font());
    double needed = 0;
    for (int c = 1; c <= grid->maxColumns(); ++c) {
        // Column widths count widths of the '0' character, so a width of 12 is twelve zeros. 8 px
        // is taken off for padding, and the width is kept at 8 px or more.
        const double width = grid->columnWidth(c) * metrics.horizontalAdvance(u'0') - 8;
        // The 10000 px height lets a heading wrap freely, so the bounding rectangle reports its
        // full height.
        const QRectF bounds(0, 0, std::max(8.0, width), 10000);
        needed = std::max(needed, metrics.boundingRect(bounds, Qt::TextWordWrap, grid->cellText(c, 0)).height());
    }
    // The tallest wrapped heading plus 6 px is converted from pixels to points at 72 / dpi. For
    // example, 30 px at 96 dpi gives 36 × 72 / 96 = 27 points, which is above 19.6, so the row
    // becomes 27 points high.
    grid->setRowHeight(0, std::max(points, (needed + 6) * 72.0 / grid->logicalDpiY()));
}

} // namespace

// ---- The equation boxes

DrillEquationBoxes::DrillEquationBoxes(QWidget* parent)
    : QWidget(parent)
{
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(9.75);
    // Each caption is recorded with its place in the drawing's units. income marks the parts shown
    // only while revenue and expenses apply.
    const auto caption = [&](const QString& text, int left, int top, int width, bool income) {
        auto* label = new QLabel(text, this);
        label->setFont(captionFont);
        m_firstShown.append({ label, left, top, width, income });
        return label;
    };
    // A box is a framed, right-aligned label on the Base background, stored in boxes by its index.
    // Every box is 1095 units wide.
    const auto box = [&](int index, int left, int top, bool income) {
        auto* label = drillNamedAt<QLabel>(this, drillui::lblData, index);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Base);
        label->setForegroundRole(QPalette::Text);
        boxes[static_cast<std::size_t>(index)] = label;
        m_firstShown.append({ label, left, top, 1095, income });
    };
    // Captions sit on the row at 2880 and the first line of boxes at 3120. The second equation
    // line is at 3600, and the revenue and expenses column on the right is marked income.
    caption(QStringLiteral("Assets"), 120, 2880, 855, false);
    caption(QStringLiteral("Liabilities"), 1680, 2880, 1095, false);
    caption(QStringLiteral("Owner's Equity"), 3120, 2880, 1695, false);
    caption(QStringLiteral("+"), 5040, 2880, 135, true);
    caption(QStringLiteral("Revenue"), 5400, 2880, 975, true);
    box(BoxAssets, 0, 3120, false);
    caption(QStringLiteral("="), 1320, 3120, 135, false);
    box(BoxLiabilities, 1680, 3120, false);
    caption(QStringLiteral("+"), 3000, 3120, 135, false);
    box(BoxEquity, 3360, 3120, false);
    box(BoxRevenue, 5280, 3120, true);
    caption(QStringLiteral("-"), 5040, 3360, 135, true);
    caption(QStringLiteral("Expenses"), 5280, 3360, 1215, true);
    box(BoxAssetsAgain, 0, 3600, false);
    caption(QStringLiteral("="), 1320, 3600, 135, false);
    box(BoxRightSide, 1680, 3600, false);
    box(BoxExpenses, 5280, 3600, true);

    // Sized so that every box holds its widest text and every caption its
    // text, in proportion to the drawing.
    const QFontMetrics boxMetrics(font());
    const QFontMetrics captionMetrics(captionFont);
    // m_sx is pixels per drawing unit. It is raised until the widest box text plus 8 px fits into
    // 1095 units; for example, a text 112 px wide gives 120 / 1095 ≈ 0.11. The value only ever
    // grows.
    m_sx = std::max(m_sx, (boxMetrics.horizontalAdvance(DrillWidestBoxText) + 8) / 1095.0);
    for (const Placed& p : m_firstShown) {
        // Captions are told apart from boxes by their bold caption font; boxes keep the widget's
        // own font.
        if (p.label->font() == captionFont)
            m_sx = std::max(m_sx, (captionMetrics.horizontalAdvance(p.label->text()) + 4) / double(p.width));
    }
    // A row is 255 units high, so m_sy lets the taller of the two fonts plus 4 px fit. For
    // example, 16 px gives 20 / 255 ≈ 0.078.
    m_sy = std::max(m_sy, (std::max(boxMetrics.height(), captionMetrics.height()) + 4) / 255.0);
    // The income parts are hidden before the first placement, so a fresh widget shows only the
    // basic equation.
    setIncomeShown(false);
    place();
}

QPoint DrillEquationBoxes::at(int left, int top) const
{
    // Drawing units become pixels, with the caption row at 2880 taken as y 0. For example, (1680,
    // 3120) at scales 0.11 and 0.08 gives (184, 19).
    return QPoint(static_cast<int>(left * m_sx), static_cast<int>((top - 2880) * m_sy));
}

void DrillEquationBoxes::place()
{
    for (const Placed& p : m_firstShown) {
        const QPoint corner = at(p.left, p.top);
        // The extra pixel of width keeps truncation from cutting off a label's right frame line.
        p.label->setGeometry(
            corner.x(), corner.y(), static_cast<int>(p.width * m_sx) + 1, static_cast<int>(255 * m_sy));
    }
}

QSize DrillEquationBoxes::sizeHint() const
{
    // The far corner is the right edge of the expenses box (5280 + 1095) and the bottom of the
    // last row (3600 + 255), plus 2 px.
    const QPoint corner = at(6375, 3855);
    return QSize(corner.x() + 2, corner.y() + 2);
}

void DrillEquationBoxes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Placement depends only on the two scales, not on the widget's size, so a resize puts every
    // label back where the drawing sets it.
    place();
}

void DrillEquationBoxes::setIncomeShown(bool shown)
{
    // Only parts marked income are shown or hidden. update() repaints the connecting lines, which
    // paintEvent draws only while m_income is set.
    m_income = shown;
    for (const Placed& p : m_firstShown) {
        if (p.income)
            p.label->setVisible(shown);
    }
    update();
}

void DrillEquationBoxes::showValues(const EquationBoxes& values)
{
    for (int b = 0; b < EquationBoxCount; ++b)
        boxes[static_cast<std::size_t>(b)]->setText(values.text(b));
    // Values can show the income parts but never hide them; tabSetup hides them when the equation
    // tab is set up.
    if (values.ShowIncome)
        setIncomeShown(true);
}

void DrillEquationBoxes::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const auto line = [&](int x1, int y1, int x2, int y2) { painter.drawLine(at(x1, y1), at(x2, y2)); };
    // This line is drawn whether or not the income parts show.
    line(4800, 3480, 4800, 3720); // always shown
    if (!m_income)
        return;
    // A bracket runs from under the equity box to x 4800 and joins the revenue row at 3240 and the
    // expenses row at 3720.
    line(3960, 3360, 3960, 3480);
    line(3960, 3480, 4800, 3480);
    line(4800, 3240, 4800, 3480);
    line(4800, 3240, 5280, 3240);
    line(4800, 3720, 5280, 3720);
}

// ---- The window

frmDrills::frmDrills(Shell& shell, RandomSide randomSide, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
    , m_randomSide(std::move(randomSide))
    , m_engine(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()))
{
    setObjectName(windows::frmDrills);
    setWindowTitle(QStringLiteral("Accounting Drills"));
    if (!m_randomSide)
        m_randomSide = [this] { return static_cast<int>(m_engine() % 2); };

    TabStrip* tabs = m_ui.tabDrills = named<TabStrip>(this, drillui::tabDrills);
    tabs->addTab(QStringLiteral("&Classify Accounts"));
    tabs->addTab(QStringLiteral("&Accounting Equation"));
    buildClassificationPage(tabs->page(DrillTabClassify));
    buildEquationPage(tabs->page(DrillTabEquation));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);

    setDefaultButton(m_ui.cmdAeOk);
    setCancelButton(m_ui.cmdClose);
    // The window starts at 9000 by 4900 twips, or larger where the layout needs more.
    resize(QSize(twipsToPixels(9000), twipsToPixels(4900)).expandedTo(sizeHint()));

    // Form_Load.
    const int saved = shell.company().DrillTab;
    // Any saved value other than the equation tab opens the classification tab.
    const int tab = saved == DrillTabEquation ? DrillTabEquation : DrillTabClassify;
    tabs->setActiveTab(tab);
    // tabShown is connected only after this call, so the first tab is set up once, from here.
    tabSetup(tab);
    connect(tabs, &TabStrip::tabShown, this, &frmDrills::tabSetup);
    m_ui.cmbClassify->clear();
    m_ui.cmdBack->setEnabled(false);
    // Report stays disabled until Finish grades a first answer.
    m_ui.cmdReport->setEnabled(false);
    // One normal-balance option is preset at random.
    pickNormalBalance();
    buildAnswerKey();
}

QWidget* frmDrills::buildClassificationPage(QWidget* page)
{
    // The step frames stand side by side; a frame that is hidden takes no room.
    auto* frames = new QWidget(page);
    auto* row = new QHBoxLayout(frames);
    row->setContentsMargins(0, 0, 0, 0);

    m_ui.frSelectAccount = named<QGroupBox>(frames, drillui::frSelectAccount, QStringLiteral("Select an Account"));
    m_ui.cmbSelectAccount = named<QComboBox>(m_ui.frSelectAccount, drillui::cmbSelectAccount);
    m_ui.cmbSelectAccount->setMinimumContentsLength(25);
    auto* selectLayout = new QVBoxLayout(m_ui.frSelectAccount);
    selectLayout->addWidget(m_ui.cmbSelectAccount);
    selectLayout->addStretch();

    // Adds a caption and a bordered title label named lblActTitle_index; when a class label is
    // given, it adds the classification caption and that label too. The three frames use indexes
    // 0, 1 and 2, and step 1 of Next writes the chosen title into all three.
    const auto titleLines = [this](QGroupBox* frame, int index, QLabel* classLabel, QVBoxLayout* into) {
        into->addWidget(new QLabel(QStringLiteral("Account Title:"), frame));
        m_ui.lblActTitle[static_cast<std::size_t>(index)] = drillBorderedLabel(frame);
        m_ui.lblActTitle[static_cast<std::size_t>(index)]->setObjectName(drillIndexedName(drillui::lblActTitle, index));
        into->addWidget(m_ui.lblActTitle[static_cast<std::size_t>(index)]);
        if (classLabel) {
            into->addWidget(new QLabel(QStringLiteral("Account Classification:"), frame));
            into->addWidget(classLabel);
        }
    };

    m_ui.frClassify = named<QGroupBox>(frames, drillui::frClassify, QStringLiteral("Select Classification"));
    auto* classifyLayout = new QVBoxLayout(m_ui.frClassify);
    titleLines(m_ui.frClassify, 0, nullptr, classifyLayout);
    classifyLayout->addWidget(
        drillQuestionLabel(QStringLiteral("Select the account classifiation for the above account."), m_ui.frClassify));
    m_ui.cmbClassify = named<QComboBox>(m_ui.frClassify, drillui::cmbClassify);
    classifyLayout->addWidget(m_ui.cmbClassify);
    classifyLayout->addStretch();

    m_ui.frNormal = named<QGroupBox>(frames, drillui::frNormal, QStringLiteral("Select Normal Balance"));
    auto* normalLayout = new QVBoxLayout(m_ui.frNormal);
    m_ui.lblClass1 = drillBorderedLabel(m_ui.frNormal);
    m_ui.lblClass1->setObjectName(drillIndexedName(drillui::lblClass1, 2));
    titleLines(m_ui.frNormal, 1, m_ui.lblClass1, normalLayout);
    normalLayout->addWidget(
        drillQuestionLabel(QStringLiteral("What is the normal balance for this account?"), m_ui.frNormal));
    m_ui.optNormBal[0]
        = drillNamedAt<QRadioButton>(m_ui.frNormal, drillui::optNormBal, 0, QStringLiteral("Debit Balance"));
    m_ui.optNormBal[1]
        = drillNamedAt<QRadioButton>(m_ui.frNormal, drillui::optNormBal, 1, QStringLiteral("Credit Balance"));
    normalLayout->addWidget(m_ui.optNormBal[0]);
    normalLayout->addWidget(m_ui.optNormBal[1]);
    normalLayout->addStretch();

    m_ui.frIncrease = named<QGroupBox>(frames, drillui::frIncrease, QStringLiteral("How  Balance is Increased"));
    auto* increaseLayout = new QVBoxLayout(m_ui.frIncrease);
    m_ui.lblClass2 = drillBorderedLabel(m_ui.frIncrease);
    m_ui.lblClass2->setObjectName(drillIndexedName(drillui::lblClass2, 0));
    titleLines(m_ui.frIncrease, 2, m_ui.lblClass2, increaseLayout);
    increaseLayout->addWidget(
        drillQuestionLabel(QStringLiteral("Is this account increased by a debit or a credit?"), m_ui.frIncrease));
    m_ui.optIncrease[0]
        = drillNamedAt<QRadioButton>(m_ui.frIncrease, drillui::optIncrease, 0, QStringLiteral("Debit Increases"));
    m_ui.optIncrease[1]
        = drillNamedAt<QRadioButton>(m_ui.frIncrease, drillui::optIncrease, 1, QStringLiteral("Credit Increases"));
    increaseLayout->addWidget(m_ui.optIncrease[0]);
    increaseLayout->addWidget(m_ui.optIncrease[1]);
    increaseLayout->addStretch();

    for (QGroupBox* frame : { m_ui.frSelectAccount, m_ui.frClassify, m_ui.frNormal, m_ui.frIncrease })
        row->addWidget(frame, 0, Qt::AlignTop);
    row->addStretch();

    // The answers table lies over the frames while the report shows.
    m_ui.grdClassify = named<SpreadGrid>(page, drillui::grdClassify);
    m_ui.grdClassify->setMaxColumns(4);
    m_ui.grdClassify->setMaxRows(0);
    m_ui.grdClassify->setRowHeadersVisible(false);
    m_ui.grdClassify->hide();
    auto* area = new QGridLayout;
    area->addWidget(frames, 0, 0);
    // The grid and the frames share one cell of the layout, so the grid lies over the frames when
    // shown and raised.
    area->addWidget(m_ui.grdClassify, 0, 0);

    m_ui.cmdBack = named<QPushButton>(page, drillui::cmdBack, QStringLiteral("&Back"));
    m_ui.cmdNext = named<QPushButton>(page, drillui::cmdNext, QStringLiteral("&Next"));
    m_ui.cmdCancel = named<QPushButton>(page, drillui::cmdCancel, QStringLiteral("Cl&ose"));
    m_ui.cmdHelp[1] = drillNamedAt<QPushButton>(page, drillui::cmdHelp, 1, QStringLiteral("&Help"));
    m_ui.cmdReport = named<QPushButton>(page, drillui::cmdReport, QStringLiteral("&Report"));
    m_ui.cmdClsReport = named<QPushButton>(page, drillui::cmdClsReport, QStringLiteral("Clo&se Report"));
    // Close Report shows only while the report grid does.
    m_ui.cmdClsReport->hide();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
        { m_ui.cmdBack, m_ui.cmdNext, m_ui.cmdCancel, m_ui.cmdHelp[1], m_ui.cmdReport, m_ui.cmdClsReport })
        buttons->addWidget(b);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(area, 1);
    layout->addLayout(buttons);

    connect(m_ui.cmdNext, &QPushButton::clicked, this, &frmDrills::cmdNext_Click);
    connect(m_ui.cmdBack, &QPushButton::clicked, this, &frmDrills::cmdBack_Click);
    connect(m_ui.cmdReport, &QPushButton::clicked, this, &frmDrills::cmdReport_Click);
    connect(m_ui.cmdClsReport, &QPushButton::clicked, this, &frmDrills::cmdClsReport_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
    connect(m_ui.cmdHelp[1], &QPushButton::clicked, this, [] { ShowHelp(DrillClassifyHelp); });
    return page;
}

QWidget* frmDrills::buildEquationPage(QWidget* page)
{
    SpreadGrid* grid = m_ui.grdEquation = named<SpreadGrid>(page, drillui::grdEquation);
    // The grid starts with no columns and one row; loadEquationGrid sizes it from the books when
    // the tab is set up.
    grid->setMaxColumns(0);
    grid->setMaxRows(1);
    grid->setRowHeadersVisible(false);
    // Enter stores the row (the default button).
    grid->setEnterAction(SpreadGrid::EnterAction::None);
    // Every cell change sets the current row and recomputes the equation boxes from that row; the
    // column is not used.
    connect(grid, &SpreadGrid::change, this, [this](int, int row) {
        m_currentRow = row;
        doBoxes(row);
    });

    m_ui.boxes = new DrillEquationBoxes(page);
    m_ui.cmdAeOk = named<QPushButton>(page, drillui::cmdAeOk, QStringLiteral("&OK"));
    m_ui.cmdHelp[0] = drillNamedAt<QPushButton>(page, drillui::cmdHelp, 0, QStringLiteral("&Help"));
    m_ui.cmdClose = named<QPushButton>(page, drillui::cmdClose, QStringLiteral("C&lose"));
    m_ui.cmdAEDelete = named<QPushButton>(page, drillui::cmdAEDelete, QStringLiteral("&Delete"));
    m_ui.cmdRepEq = named<QPushButton>(page, drillui::cmdRepEq, QStringLiteral("&Report"));
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_ui.cmdAeOk, 0, 0);
    buttons->addWidget(m_ui.cmdHelp[0], 0, 1);
    buttons->addWidget(m_ui.cmdClose, 0, 2);
    // OK, Help and Close fill the first row of buttons, and Delete and Report the second.
    buttons->addWidget(m_ui.cmdAEDelete, 1, 0, 1, 1);
    buttons->addWidget(m_ui.cmdRepEq, 1, 1, 1, 1);

    auto* below = new QHBoxLayout;
    below->addWidget(m_ui.boxes, 0, Qt::AlignTop);
    below->addStretch();
    below->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(grid, 1);
    layout->addLayout(below);

    connect(m_ui.cmdAeOk, &QPushButton::clicked, this, &frmDrills::cmdAeOk_Click);
    connect(m_ui.cmdAEDelete, &QPushButton::clicked, this, &frmDrills::cmdAEDelete_Click);
    connect(m_ui.cmdRepEq, &QPushButton::clicked, this, &frmDrills::cmdRepEq_Click);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, [this] { unload(); });
    connect(m_ui.cmdHelp[0], &QPushButton::clicked, this, [] { ShowHelp(DrillEquationHelp); });
    return page;
}

void frmDrills::firstShown()
{
    // The MDI frame moves to (270, 300) twips and grows to its size hint; outside a QMdiSubWindow
    // nothing moves.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->move(twipsToPixels(270), twipsToPixels(300));
        frame->resize(frame->size().expandedTo(frame->sizeHint()));
    }
}

void frmDrills::keyPressEvent(QKeyEvent* event)
{
    // F1 alone opens help for the current context; F1 with a modifier, and any other key, goes on
    // to ChildWindow.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showHelp();
        return;
    }
    ChildWindow::keyPressEvent(event);
}

void frmDrills::buildAnswerKey()
{
    // The key is rebuilt from the company's books. The classification list is refilled with no
    // entry chosen, so the student must pick one.
    m_key = BuildDrillAnswerKey(m_shell.company());
    m_ui.cmbClassify->clear();
    m_ui.cmbClassify->addItems(m_key.ClassNames);
    m_ui.cmbClassify->setCurrentIndex(-1);
}

void frmDrills::pickNormalBalance()
{
    // DrillCredit checks the second option; any other value checks the first.
    m_ui.optNormBal[m_randomSide() == DrillCredit ? 1 : 0]->setChecked(true);
}

void frmDrills::tabSetup(int tab)
{
    CompanyData& company = m_shell.company();
    company.DrillTab = tab; // the tab shown is no change to the books
    if (tab == DrillTabClassify) {
        setHelpContext(DrillClassifyHelp);
        // A chart changed elsewhere gets a new key, so that no answer is graded
        // against another account's entry.
        if (!DrillKeyFitsChart(m_key, company))
            buildAnswerKey();
        // The walk restarts at step 1 with only the account frame shown, whatever step was left
        // when the tab was changed.
        m_step = 1;
        m_ui.frNormal->hide();
        m_ui.frIncrease->hide();
        m_ui.frClassify->hide();
        m_ui.grdClassify->hide();
        m_ui.frSelectAccount->show();
        for (QPushButton* b : { m_ui.cmdCancel, m_ui.cmdHelp[1], m_ui.cmdReport, m_ui.cmdNext, m_ui.cmdBack })
            b->show();
        m_ui.cmdClsReport->hide();
        // Escape is the page's Cl&ose from every control of the page.
        setCancelButton(m_ui.cmdCancel);
        // The account list is reloaded each time the tab shows, so it follows any change to the
        // chart.
        m_ui.cmbSelectAccount->clear();
        m_ui.cmbSelectAccount->addItems(DrillAccountTitles(company));
        m_ui.cmbSelectAccount->setCurrentIndex(-1);
        m_ui.cmbSelectAccount->setFocus();
        return;
    }
    // The count comes from the grid as last loaded, before loadEquationGrid replaces it. The
    // cursor goes to the row after those entries and is clamped to the new row count; for example,
    // 5 entries before and 3 now gives row 6, clamped to row 4.
    const int cursorRow = m_grid.entryCount() + 1;
    setHelpContext(DrillEquationHelp);
    setCancelButton(m_ui.cmdClose);
    // The income parts are hidden here; loadEquationGrid shows them again when the books call for
    // them.
    m_ui.boxes->setIncomeShown(false);
    loadEquationGrid();
    focusGridCell(m_ui.grdEquation, 1, std::min(cursorRow, m_ui.grdEquation->maxRows()), true);
}

void frmDrills::cmdNext_Click()
{
    // m_step runs from 1 to 4, one step for each frame. Next either checks the current step and
    // moves on, or, at step 4, grades the answer.
    switch (m_step) {
    case 1: {
        m_chosenAccount = m_ui.cmbSelectAccount->currentIndex();
        // An index of -1 means nothing is chosen, so the walk stays on this step.
        if (m_chosenAccount < 0) {
            m_shell.message(QStringLiteral("You must select an account before proceeding."), MsgIcon::Warning);
            m_ui.cmbSelectAccount->setFocus();
            return;
        }
        m_ui.frSelectAccount->hide();
        m_ui.frClassify->show();
        m_ui.cmdBack->setEnabled(true);
        const QString title = m_ui.cmbSelectAccount->currentText();
        // Each of the three frames shows the title in its own label.
        for (QLabel* label : m_ui.lblActTitle)
            label->setText(title);
        m_ui.cmbClassify->setFocus();
        m_step = 2;
        return;
    }
    case 2: {
        m_chosenClass = m_ui.cmbClassify->currentIndex();
        if (m_chosenClass < 0) {
            m_shell.message(QStringLiteral("You must select a classification before proceeding."), MsgIcon::Warning);
            m_ui.cmbClassify->setFocus();
            return;
        }
        m_ui.frClassify->hide();
        m_ui.frNormal->show();
        (m_ui.optNormBal[0]->isChecked() ? m_ui.optNormBal[0] : m_ui.optNormBal[1])->setFocus();
        m_ui.lblClass1->setText(m_ui.cmbClassify->currentText());
        m_ui.lblClass2->setText(m_ui.cmbClassify->currentText());
        m_step = 3;
        return;
    }
    case 3:
        m_ui.frNormal->hide();
        m_ui.frIncrease->show();
        (m_ui.optIncrease[0]->isChecked() ? m_ui.optIncrease[0] : m_ui.optIncrease[1])->setFocus();
        m_step = 4;
        // On the last step Next reads Finish, and the next press falls through to the grading
        // below.
        m_ui.cmdNext->setText(QStringLiteral("Fi&nish"));
        return;
    // Step 4 reaches the grading code after the switch.
    default:
        break;
    }
    // Finish: grade, then the next question.
    m_ui.cmdReport->setEnabled(true);
    const int normal = m_ui.optNormBal[0]->isChecked() ? DrillDebit : DrillCredit;
    // When neither increase option is checked, the answer counts as Credit.
    const int increase = m_ui.optIncrease[0]->isChecked() ? DrillDebit : DrillCredit;
    // Answers are appended in the order graded, and the report lists them in that order.
    m_answers.append(
        GradeDrillAnswer(m_key, m_ui.lblActTitle[0]->text(), m_chosenAccount, m_chosenClass, normal, increase));
    m_ui.cmdNext->setText(QStringLiteral("&Next"));
    m_ui.frIncrease->hide();
    m_ui.frSelectAccount->show();
    m_ui.cmbSelectAccount->setFocus();
    m_ui.cmbSelectAccount->setCurrentIndex(-1);
    m_ui.cmbClassify->setCurrentIndex(-1);
    m_step = 1;
    for (QLabel* label : m_ui.lblActTitle)
        label->clear();
    m_ui.lblClass1->clear();
    m_ui.lblClass2->clear();
    // The engine is reseeded from clock() before the next random preset; this affects only the
    // built-in randomSide.
    m_engine.seed(static_cast<std::mt19937::result_type>(clock().now().toMSecsSinceEpoch()));
    pickNormalBalance();
}

void frmDrills::cmdBack_Click()
{
    switch (m_step) {
    // At step 1 nothing is done. Back from step 2 disables Back again, since step 1 has nothing
    // before it.
    case 2:
        m_step = 1;
        m_ui.frClassify->hide();
        m_ui.frSelectAccount->show();
        m_ui.cmbSelectAccount->setFocus();
        m_ui.cmdBack->setEnabled(false);
        break;
    case 3:
        m_ui.frNormal->hide();
        m_ui.frClassify->show();
        m_step = 2;
        m_ui.cmbClassify->setFocus();
        break;
    case 4:
        m_ui.frIncrease->hide();
        m_ui.frNormal->show();
        m_step = 3;
        (m_ui.optNormBal[0]->isChecked() ? m_ui.optNormBal[0] : m_ui.optNormBal[1])->setFocus();
        // Leaving step 4 turns Finish back into Next.
        m_ui.cmdNext->setText(QStringLiteral("&Next"));
        break;
    default:
        break;
    }
}

void frmDrills::cmdReport_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*> { m_ui.cmdCancel, m_ui.frSelectAccount, m_ui.frIncrease,
             m_ui.cmdHelp[1], m_ui.cmdReport, m_ui.cmdNext, m_ui.cmdBack })
        w->hide();
    // Escape and Enter both go to Close Report while the report shows.
    setCancelButton(m_ui.cmdClsReport);
    setDefaultButton(m_ui.cmdClsReport);

    SpreadGrid* grid = m_ui.grdClassify;
    const int rows = m_shell.company().AccountCount();
    grid->setRedraw(false);
    grid->setMaxRows(0);
    grid->setMaxRows(rows);
    // Widths are in character widths, as fitDrillHeadingRow reads them. The "\n" in two headings
    // breaks them onto two lines.
    const std::array<double, 4> widths { 25, 16, 9, 9 };
    const QStringList headings { QStringLiteral("Account Title"), QStringLiteral("Classification"),
        QStringLiteral("Normal\nBalance"), QStringLiteral("Increased\nBy") };
    for (int c = 1; c <= 4; ++c) {
        grid->setColumnWidth(c, widths[static_cast<std::size_t>(c - 1)]);
        grid->setCellText(c, 0, headings[c - 1]);
    }
    fitDrillHeadingRow(grid, 19.6);
    // Rows are filled up to the smaller of the account count and the number of answers. For
    // example, with 40 accounts and 3 answers, rows 1 to 3 are filled and the rest stay blank.
    for (int r = 1; r <= rows && r <= m_answers.size(); ++r) {
        const DrillAnswer& answer = m_answers[r - 1];
        for (int c = 1; c <= 4; ++c) {
            // Texts and Right are indexed by grid column, 1 to 4.
            grid->setCellText(c, r, answer.Texts[static_cast<std::size_t>(c)]);
            // Only the classification, normal balance and increase columns are coloured; the title
            // column keeps its default colour.
            if (c >= 2)
                grid->setForeColor(GridRange::cell(c, r),
                    answer.Right[static_cast<std::size_t>(c)] ? DrillRightColour : DrillWrongColour);
        }
    }
    // With no accounts there are no rows to lock or align, so both calls are skipped.
    if (rows > 0) {
        // The answer rows are locked against editing, and the two balance columns are centred.
        grid->setLocked(GridRange::rows(1, rows), true);
        grid->setAlignment(GridRange::block(3, 1, 4, rows), Qt::AlignHCenter);
    }
    grid->setRedraw(true);
    grid->show();
    grid->raise();
    m_ui.cmdClsReport->show();
    m_ui.cmdClsReport->setFocus();
}

void frmDrills::cmdClsReport_Click()
{
    m_ui.cmdReport->show();
    m_ui.cmdClsReport->hide();
    m_ui.cmdCancel->show();
    m_ui.cmdHelp[1]->show();
    setCancelButton(m_ui.cmdCancel);
    setDefaultButton(m_ui.cmdNext);
    m_ui.cmdBack->show();
    m_ui.cmdNext->show();
    m_ui.grdClassify->hide();
    m_ui.frSelectAccount->show();
    m_ui.cmbSelectAccount->setFocus();
}

// ---- The equation page

void frmDrills::loadEquationGrid()
{
    const WaitCursor wait;
    // m_grid is replaced from the books. The grid gets one row for each entry plus a last blank
    // row for a new entry.
    m_grid = LoadEquationGrid(m_shell.company());
    SpreadGrid* grid = m_ui.grdEquation;
    const int columns = static_cast<int>(m_grid.Columns.size());
    const int rows = m_grid.entryCount() + 1;
    grid->setRedraw(false);
    grid->setMaxRows(0);
    grid->setMaxColumns(columns);
    grid->setMaxRows(rows);
    for (int c = 1; c <= columns; ++c) {
        grid->setColumnWidth(c, 12.0);
        grid->setCellText(c, 0, m_grid.Columns[c - 1].Title);
    }
    fitDrillHeadingRow(grid, 19.6);
    // Every cell, including the blank row, takes two decimals and stays between -9999999 and
    // 9999999 units.
    if (columns > 0)
        grid->setCellFormat(GridRange::block(1, 1, columns, rows),
            CellFormat::decimal(2, Money::fromUnits(-9999999), Money::fromUnits(9999999)));
    for (int r = 1; r < rows; ++r) {
        const EquationRow& amounts = m_grid.Rows[r - 1];
        // A row shorter than the column count fills only its own columns, and an empty amount
        // leaves its cell blank.
        for (int c = 1; c <= columns && c <= amounts.size(); ++c) {
            if (amounts[c - 1])
                grid->setCellText(c, r, amounts[c - 1]->toString(2));
        }
    }
    grid->setRedraw(true);
    if (m_grid.ShowIncome)
        m_ui.boxes->setIncomeShown(true);
}

EquationRow frmDrills::gridRow(int row) const
{
    // The row has one slot for each column. A blank cell stays empty, and any other cell is parsed
    // as money after trimming.
    EquationRow amounts(m_grid.Columns.size());
    for (int c = 1; c <= amounts.size(); ++c) {
        const QString text = m_ui.grdEquation->cellText(c, row).trimmed();
        if (!text.isEmpty())
            amounts[c - 1] = Money::parse(text);
    }
    return amounts;
}

void frmDrills::doBoxes(int row)
{
    m_ui.boxes->showValues(Do_Boxes(m_shell.company(), m_grid.Columns, gridRow(row)));
}

void frmDrills::placeEquationCursor(int row)
{
    focusGridCell(m_ui.grdEquation, 1, row, true);
}

void frmDrills::cmdAeOk_Click()
{
    SpreadGrid* grid = m_ui.grdEquation;
    // What is being typed is what is stored: an amount its cell refuses stops here.
    if (!grid->commitEdit())
        return;
    // The active row and column are kept at 1 or more, so the heading row or no selection counts
    // as the first row and column.
    m_currentRow = std::max(grid->activeRow(), 1);
    const int column = std::max(grid->activeColumn(), 1);
    const EquationStoreResult stored
        = StoreEquationRow(m_shell.company(), m_shell.run(), m_grid, m_currentRow, gridRow(m_currentRow));
    switch (stored.Outcome) {
    case EquationStoreOutcome::JournalFull:
        m_shell.message(QStringLiteral("The journal file is full."), MsgIcon::Warning);
        return;
    case EquationStoreOutcome::MissingAccount:
        m_shell.message(
            QStringLiteral("Account %1 is no longer in the chart of accounts.  The transaction cannot be stored.")
                .arg(stored.MissingAccount),
            MsgIcon::Warning);
        return;
    default:
        break;
    }
    // The grid is reloaded from the books after storing, and the equation boxes are then computed
    // from the reloaded row.
    loadEquationGrid();
    const EquationBoxes boxes = Do_Boxes(m_shell.company(), m_grid.Columns, gridRow(m_currentRow));
    m_ui.boxes->showValues(boxes);
    if (!boxes.balanced()) {
        m_shell.message(QStringLiteral("Transaction is out of balance."), MsgIcon::Warning);
        // Out of balance, the cursor goes back to the column the student was in, on the same row,
        // clamped to the grid's rows.
        focusGridCell(grid, column, std::min(m_currentRow, grid->maxRows()), true);
        return;
    }
    // In balance, the cursor goes to the blank row after the last entry.
    placeEquationCursor(m_grid.entryCount() + 1);
}

void frmDrills::cmdAEDelete_Click()
{
    const int row = m_ui.grdEquation->activeRow();
    // A row past the last entry, such as the blank row for a new entry, cannot be deleted.
    if (m_grid.entryCount() <= 0 || row > m_grid.entryCount()) {
        m_shell.message(QStringLiteral("You must first select the transaction to be deleted."));
        return;
    }
    // Kept, the row is where the student was: the keys go back to his cell,
    // so that Enter does not press Delete again.
    if (m_shell.message(QStringLiteral("Delete journal entry?"), MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes) {
        giveKeysBackIn(this);
        return;
    }
    const WaitCursor wait;
    // Once the row is deleted, the grid is reloaded, the cursor goes to the blank row, and the
    // shell is told the data changed.
    DeleteEquationRow(m_shell.company(), m_shell.run(), m_grid, row);
    loadEquationGrid();
    placeEquationCursor(m_grid.entryCount() + 1);
    m_shell.setDataChanged();
}

void frmDrills::cmdRepEq_Click()
{
    const WaitCursor wait;
    m_shell.requestReport(DrillEquationReport);
}

// ---- Registration

WindowSpec drillsWindowSpec(Shell& shell, frmDrills::RandomSide randomSide)
{
    WindowSpec spec;
    spec.name = windows::frmDrills;
    // The factory captures randomSide by value, so each window it makes gets its own copy.
    spec.factory = [&shell, randomSide](QWidget*) { return new frmDrills(shell, randomSide); };
    spec.focus = [&shell](QWidget* window) {
        auto* drills = qobject_cast<frmDrills*>(window);
        if (!drills)
            return;
        // drillFocus decides where focus lands when the window opens; Unchanged leaves it where it
        // is.
        switch (drillFocus(shell.company())) {
        case DrillFocus::AccountBox:
            drills->ui().cmbSelectAccount->setFocus();
            break;
        case DrillFocus::EquationGrid:
            focusGridCell(drills->ui().grdEquation, 1, 1, true);
            break;
        case DrillFocus::Unchanged:
            break;
        }
    };
    spec.commands.menuItem = { .name = controls::MainForm::itmDrills,
        .caption = QStringLiteral("Accounting &Drills"),
        .menu = controls::MainForm::mnuData };

    spec.commands.openedBy = { controls::MainForm::ToolBarDrill };
    spec.commands.closeFirst = { windows::frmSysSetup, windows::frmPrint };
    spec.commands.disablesPrint = true;
    spec.commands.closeAllAfter = windows::frmAbout;
    spec.commands.customizeAfter = windows::frmCheck;
    return spec;
}

void installDrills(Shell& shell)
{
    // Called with the shell alone, so randomSide takes its default.
    shell.registerWindow(drillsWindowSpec(shell));
}

} // namespace corvana
