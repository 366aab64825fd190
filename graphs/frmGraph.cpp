// The Graph Selection window.
#include "graphs/frmGraph.h"

#include "core/Names.h"
#include "graphs/GraphData.h"
#include "platform/AccessKeys.h"
#include "platform/NamedControl.h"
#include "platform/PickList.h"
#include "platform/Twips.h"
#include "platform/TypeAhead.h"
#include "platform/WindowActivation.h"
#include "shell/Shell.h"
#include "shell/WindowRegistry.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace gsel = controls::frmGraph;

// Passed to setHelpContext in the constructor; the Help buttons of the window and of the asset
// frame both use it through showHelp.
constexpr int GraphSelectionHelp = 940;
// Where firstShown places the window, in twips, through placeDialogFrame.
constexpr long SelectionLeftTwips = 4875;
constexpr long SelectionTopTwips = 300;
// The asset list is at least 25 'W's wide plus its scroll bar and frame, and 4 lines tall plus its
// frame.
constexpr int AssetNameCharacters = 25;
constexpr int AssetListMinimumLines = 4;

// Indexed by button: the same index is the position in cmdData, in DataButtonPlaces and the
// argument of cmdData_Click. The first five captions are the five DataKindCaptions in the same
// order, so buttons 0 to 4 also name a data kind.
const std::array<const char*, 10> DataButtonCaptions { "&Income Statement", "&Expense Distribution",
    "&Actual vs. Budget", "Ba&lance Sheet", "&Sales", "&Top Customers", "La&bor Distribution", "&Depreciation Compare",
    "Most &Profitable Items", "Least P&rofitable Items" };
const std::array<const char*, 5> DataKindCaptions { "&Income Statement", "&Expense Distribution", "&Actual vs. Budget",
    "Ba&lance Sheet", "&Sales" };
// In the order of the columns of AllowedTypes and of optTypeGraph.
const std::array<const char*, 5> TypeCaptions { "&2D Pie Chart", "&3D Pie Chart", "2D &Bar", "3D Ba&r", "&Line Graph" };

// Where each button stands: row and column of the two columns of five.
struct ButtonPlace {
    int row;
    int column;
};
// For example, button 5 (Top Customers) stands at row 2, column 0, so the left column reads Income
// Statement, Expense Distribution, Top Customers, Balance Sheet, Sales, and the right one Actual
// vs. Budget, Labor Distribution, Depreciation Compare, Most and Least Profitable Items.
constexpr std::array<ButtonPlace, 10> DataButtonPlaces { { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 3, 0 }, { 4, 0 }, { 2, 0 },
    { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } } };

// The types each data kind admits (2D pie, 3D pie, 2D bar, 3D bar, line).
constexpr std::array<std::array<bool, 5>, 5> AllowedTypes { { { false, false, true, true, false },
    { true, true, true, true, false }, { false, false, true, true, false }, { false, false, true, true, false },
    { false, false, true, true, true } } };

// Writes the base followed by the decimal index into storage (index 3 gives the base then "3") and
// returns a view of storage, which stays valid only until the next call through the same storage
// replaces its text.
QLatin1String indexed(QLatin1String base, int index, QByteArray& storage)
{
    storage = QByteArray(base.data(), base.size()) + QByteArray::number(index);
    return QLatin1String(storage);
}

// Builds one of the window's two plain rules, vertical or horizontal by shape.
QFrame* plainLine(QWidget* parent, QLatin1String name, QFrame::Shape shape)
{
    auto* line = named<QFrame>(parent, name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// An auto-exclusive button refuses to be unchecked while it is the checked one, so exclusivity is
// switched off around setChecked(false); afterwards none of the five is checked.
void clearRadios(const std::array<QRadioButton*, 5>& radios)
{
    for (QRadioButton* r : radios) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

int checkedIndex(const std::array<QRadioButton*, 5>& radios)
{
    // The last selected one wins, as the graph window reads them.
    int found = -1;
    for (int i = 0; i < 5; ++i)
        if (radios[i]->isChecked())
            found = i;
    // -1 when none is checked; frmGRIt::buildGraph turns a -1 type into 0 and leaves a -1 data
    // kind as it is.
    return found;
}

} // namespace

frmGraph::frmGraph(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    setObjectName(windows::frmGraph);
    setWindowTitle(QStringLiteral("Graph Selection"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // The one buffer behind every indexed() name below; each name is handed to named() before the
    // next call overwrites it.
    QByteArray name;
    m_ui.frColl = named<QFrame>(this, gsel::frColl);
    m_ui.frColl->setFrameShape(QFrame::Box);
    auto* buttons = new QGridLayout(m_ui.frColl);
    for (int i = 0; i < 10; ++i) {
        auto* b = named<QPushButton>(
            m_ui.frColl, indexed(gsel::cmdData, i, name), QString::fromLatin1(DataButtonCaptions[i]));
        b->setAutoDefault(true);
        buttons->addWidget(b, DataButtonPlaces[i].row, DataButtonPlaces[i].column);
        // The index is captured by value, so each button reports its own position in cmdData.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdData_Click(i); });
        m_ui.cmdData[i] = b;
    }

    // Both option frames stay hidden; their radio buttons only carry the choice that cmdData_Click
    // records and frmGRIt reads back through selectedDataKind and selectedGraphType.
    m_ui.frameGr = named<QFrame>(this, gsel::frameGr);
    m_ui.frmtype = named<QFrame>(this, gsel::frmtype);
    auto* kinds = new QVBoxLayout(m_ui.frameGr);
    auto* types = new QVBoxLayout(m_ui.frmtype);
    m_ui.lblWhich[0] = named<QLabel>(m_ui.frameGr, indexed(gsel::lblWhich, 0, name), QStringLiteral(" Data to Graph:"));
    m_ui.lblWhich[1] = named<QLabel>(m_ui.frmtype, indexed(gsel::lblWhich, 1, name), QStringLiteral(" Type of Graph:"));
    kinds->addWidget(m_ui.lblWhich[0]);
    types->addWidget(m_ui.lblWhich[1]);
    for (int i = 0; i < 5; ++i) {
        m_ui.optGraph[i] = named<QRadioButton>(
            m_ui.frameGr, indexed(gsel::optGraph, i, name), QString::fromLatin1(DataKindCaptions[i]));
        kinds->addWidget(m_ui.optGraph[i]);
        connect(m_ui.optGraph[i], &QRadioButton::clicked, this, [this, i] { optGraph_Click(i); });
        m_ui.optTypeGraph[i] = named<QRadioButton>(
            m_ui.frmtype, indexed(gsel::optTypeGraph, i, name), QString::fromLatin1(TypeCaptions[i]));
        // The type options have no click handler: only optGraph_Click and selectType change them.
        types->addWidget(m_ui.optTypeGraph[i]);
    }
    m_ui.frameGr->hide();
    m_ui.frmtype->hide();

    // Never shown; cmdData_Click and cmdLstOk_Click call its slot directly.
    m_ui.cmdOk = named<QPushButton>(this, gsel::cmdOk, QStringLiteral("&OK"));
    m_ui.cmdOk->hide();
    m_ui.cmdClose = named<QPushButton>(this, gsel::cmdClose, QStringLiteral("&Close"));
    m_ui.cmdHelp = named<QPushButton>(this, gsel::cmdHelp, QStringLiteral("&Help"));
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmGraph::cmdOk_Click);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, &frmGraph::cmdClose_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    setCancelButton(m_ui.cmdClose);
    setHelpContext(GraphSelectionHelp);

    m_ui.frAssets = named<QGroupBox>(this, gsel::frAssets, QStringLiteral("Choose Asset to Graph"));
    m_ui.frAssets->setAutoFillBackground(true);
    m_ui.lstAsset = named<QListWidget>(m_ui.frAssets, gsel::lstAsset);
    enableTypeAhead(m_ui.lstAsset);
    m_ui.cmdLstOk = named<QPushButton>(m_ui.frAssets, gsel::cmdLstOk, QStringLiteral("&Ok"));
    m_ui.cmdLstClose = named<QPushButton>(m_ui.frAssets, gsel::cmdLstClose, QStringLiteral("&Close"));
    m_ui.cmdLstHelp = named<QPushButton>(m_ui.frAssets, gsel::cmdLstHelp, QStringLiteral("&Help"));
    // The frame takes the place of the button frame while it is shown: its
    // list has the room the ten buttons leave, never more than the window
    // has (a list's own preferred height would stand out below the window).
    const QFontMetrics listMetrics(m_ui.lstAsset->font());
    // Ignored vertical policy: the layout does not grow the window for the list's own height hint,
    // while the minimum keeps 25 wide characters and 4 lines visible.
    m_ui.lstAsset->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_ui.lstAsset->setMinimumSize(listMetrics.horizontalAdvance(QString(AssetNameCharacters, u'W'))
            + m_ui.lstAsset->verticalScrollBar()->sizeHint().width() + 2 * m_ui.lstAsset->frameWidth(),
        listMetrics.lineSpacing() * AssetListMinimumLines + 2 * m_ui.lstAsset->frameWidth());
    auto* assets = new QVBoxLayout(m_ui.frAssets);
    assets->addWidget(m_ui.lstAsset, 1);
    auto* assetButtons = new QHBoxLayout;
    for (QPushButton* b : { m_ui.cmdLstOk, m_ui.cmdLstClose, m_ui.cmdLstHelp })
        assetButtons->addWidget(b);
    assets->addLayout(assetButtons);
    // Hidden, it still counts in the window's size, so that it is whole when shown.
    QSizePolicy framePolicy = m_ui.frAssets->sizePolicy();
    framePolicy.setRetainSizeWhenHidden(true);
    m_ui.frAssets->setSizePolicy(framePolicy);
    m_ui.frAssets->hide();
    // While the frame is up its Close and Help take Alt+C and Alt+H, not the window's.
    giveLettersFirst(m_ui.frAssets);
    connect(m_ui.cmdLstOk, &QPushButton::clicked, this, &frmGraph::cmdLstOk_Click);
    connect(m_ui.cmdLstClose, &QPushButton::clicked, this, &frmGraph::cmdLstClose_Click);
    connect(m_ui.cmdLstHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(m_ui.lstAsset, &QListWidget::itemDoubleClicked, this, &frmGraph::cmdLstOk_Click);

    m_ui.Line1 = plainLine(this, gsel::Line1, QFrame::VLine);
    m_ui.Line2 = plainLine(this, gsel::Line2, QFrame::HLine);

    // frColl and frAssets share cell (0, 0); showAssetFrame decides which of them is in front and
    // usable.
    auto* grid = new QGridLayout;
    grid->addWidget(m_ui.frColl, 0, 0);
    // The asset frame lies over the buttons while it is shown.
    grid->addWidget(m_ui.frAssets, 0, 0);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_ui.cmdClose);
    bottom->addWidget(m_ui.cmdHelp);
    bottom->addStretch();
    bottom->addWidget(m_ui.cmdOk);
    grid->addLayout(bottom, 1, 0);
    grid->addWidget(m_ui.frameGr, 2, 0);
    grid->addWidget(m_ui.frmtype, 3, 0);
    // Line1 stands to the left of the content and Line2 runs along the bottom under both columns;
    // with no margins or spacing the rules touch the content.
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_ui.Line1, 0, 0);
    auto* inner = new QWidget(this);
    inner->setLayout(grid);
    outer->addWidget(inner, 0, 1);
    outer->addWidget(m_ui.Line2, 1, 0, 1, 2);
    // The window takes its layout's size and cannot be resized by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Load: income statement with the 2D bar, the line type disabled; the
    // buttons of the company's features.
    m_ui.optGraph[IncomeStatementKind]->setChecked(true);
    m_ui.optTypeGraph[Bar2D]->setChecked(true);
    m_ui.optTypeGraph[LineGraph]->setEnabled(false);
    const CompanySetup& setup = m_shell.company().Setup;
    // A button stays hidden when its company feature is 0.
    m_ui.cmdData[MostProfitableGraph]->setVisible(setup.FeatureInventory != 0);
    m_ui.cmdData[LeastProfitableGraph]->setVisible(setup.FeatureInventory != 0);
    m_ui.cmdData[DepreciationCompareGraph]->setVisible(setup.FeatureFixedAssets != 0);
    m_ui.cmdData[LaborDistributionGraph]->setVisible(setup.FeaturePayroll != 0);
    m_ui.cmdData[ActualVsBudgetKind]->setVisible(setup.FeatureBudgets != 0);

    new WindowActivation(this, [this] { Form_Activate(); });
}

void frmGraph::firstShown()
{
    placeDialogFrame(SelectionLeftTwips, SelectionTopTwips, DialogButtons::MinimizeAndClose);
}

int frmGraph::selectedDataKind() const
{
    return checkedIndex(m_ui.optGraph);
}

int frmGraph::selectedGraphType() const
{
    return checkedIndex(m_ui.optTypeGraph);
}

void frmGraph::Form_Activate()
{
    // Each activation starts from ReportCode 0; the next button click sets it again.
    m_shell.run().ReportCode = 0;
    // Only PayrollOnly equal to 1 hides the two buttons, and nothing here shows them again.
    if (m_shell.company().Setup.PayrollOnly == 1) {
        m_ui.cmdData[TopCustomersGraph]->hide();
        m_ui.cmdData[SalesKind]->hide();
    }
    // Journal Report Selection goes as the student closing it would: a date
    // its cell refuses goes with it, unsaid.
    if (!m_shell.registry().unload(windows::frmJReport))
        return;
    for (QRadioButton* r : m_ui.optTypeGraph)
        r->setEnabled(true);
    m_ui.frameGr->hide();
    m_ui.frmtype->hide();
    m_ui.cmdOk->hide();
    m_ui.frColl->show();
    // With the asset frame up, its OK keeps the default and the list keeps the focus.
    if (!m_ui.frAssets->isVisible()) {
        setDefaultButton(m_ui.cmdData[0]);
        m_ui.cmdData[0]->setFocus();
    }
}

// Out-of-range indexes are ignored. The types are all enabled and cleared, then enabled by the row
// of AllowedTypes, and the first allowed one is checked: kind 1 gets the 2D pie, kinds 0, 2 and 3
// the 2D bar, kind 4 the 2D bar with the line also enabled.
void frmGraph::optGraph_Click(int index)
{
    if (index < 0 || index >= 5)
        return;
    m_ui.optGraph[index]->setChecked(true);
    for (QRadioButton* r : m_ui.optTypeGraph)
        r->setEnabled(true);
    clearRadios(m_ui.optTypeGraph);
    for (int t = 0; t < 5; ++t)
        m_ui.optTypeGraph[t]->setEnabled(AllowedTypes[index][t]);
    for (int t = 0; t < 5; ++t) {
        if (AllowedTypes[index][t]) {
            m_ui.optTypeGraph[t]->setChecked(true);
            break;
        }
    }
}

// No range check: index must be 0 to 4. Clearing first leaves exactly this type checked.
void frmGraph::selectType(int index)
{
    clearRadios(m_ui.optTypeGraph);
    m_ui.optTypeGraph[index]->setChecked(true);
}

void frmGraph::cmdData_Click(int index)
{
    RunState& run = m_shell.run();
    run.ReportCode = 0;
    // Buttons below TopCustomersGraph leave ReportCode at 0; from there on the button's index is
    // the code.
    if (index >= TopCustomersGraph)
        run.ReportCode = index;
    if (index <= SalesKind) {
        optGraph_Click(index);
        // Overrides the first allowed type set by optGraph_Click: Expense Distribution gets the 3D
        // pie, Sales the line graph, any other data kind the 3D bar. For index 1, optGraph_Click
        // checks the 2D pie and this then moves it to the 3D pie.
        selectType(index == ExpenseDistributionKind ? Pie3D : index == SalesKind ? LineGraph : Bar3D);
    }
    // The depreciation comparison first needs an asset: the list is refilled with the names of the
    // company's fixed assets, in their order, and the graph opens only from cmdLstOk_Click.
    if (index == DepreciationCompareGraph) {
        QStringList names;
        for (const FixedAsset& a : m_shell.company().FixedAssets)
            names.append(a.Name.str());
        fillPickList(m_ui.lstAsset, names);
        showAssetFrame(true);
        return;
    }
    cmdOk_Click();
}

void frmGraph::cmdOk_Click()
{
    // Asks the shell to open the graph window; that window reads ReportCode, GraphAssetIndex and
    // the options here when it activates.
    m_shell.openWindow(windows::frmGRIt);
}

void frmGraph::cmdLstOk_Click()
{
    RunState& run = m_shell.run();
    const QList<QListWidgetItem*> chosen = m_ui.lstAsset->selectedItems();
    // The row of the first selected item is the asset's index in FixedAssets, since the list was
    // filled in that order; no selection gives -1.
    run.GraphAssetIndex = chosen.isEmpty() ? -1 : m_ui.lstAsset->row(chosen.first());
    if (run.GraphAssetIndex < 0) {
        // The frame stays up so the user can pick an asset or close it.
        m_shell.message(QStringLiteral("You must select an asset from the list."), MsgIcon::Warning);
        return;
    }
    showAssetFrame(false);
    // Set after the frame closes, as cmdData_Click already set it but Form_Activate may have
    // cleared it since.
    run.ReportCode = DepreciationCompareGraph;
    cmdOk_Click();
}

void frmGraph::cmdLstClose_Click()
{
    showAssetFrame(false);
    // Focus goes back to the button that opened the frame.
    m_ui.cmdData[DepreciationCompareGraph]->setFocus();
}

void frmGraph::showAssetFrame(bool shown)
{
    // While the frame is up, Enter takes the asset, and Tab goes round the
    // frame and the window's own Close and Help, never to the buttons it covers.
    m_ui.frColl->setEnabled(!shown);
    // Enter then takes the chosen asset; with the frame gone it goes back to the first data
    // button.
    setDefaultButton(shown ? m_ui.cmdLstOk : m_ui.cmdData[0]);
    m_ui.frAssets->setVisible(shown);
    if (shown) {
        // The frame shares its grid cell with the buttons, so it is raised to be drawn over them.
        m_ui.frAssets->raise();
        m_ui.lstAsset->setFocus();
    }
}

void frmGraph::cmdClose_Click()
{
    // Closes the window through ChildWindow's unload.
    unload();
}

} // namespace corvana
