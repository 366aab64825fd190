// The figures of the ten graphs of the company, as plain data: each builder
// reads the company and the user's choice and answers the points to draw (a
// GraphSpec), or nothing when there is too little to draw. The graph window
// only draws what these answer.
#pragma once

#include "data/CompanyData.h"
#include "data/Money.h"
#include "data/RunState.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace corvana
{

// ReportCode values of the graphs.
enum GraphCode : int {
    OptionGraph = 0, // the data kind chooses: income statement ... sales
    TopCustomersGraph = 5,
    LaborDistributionGraph = 6,
    DepreciationCompareGraph = 7,
    MostProfitableGraph = 8,
    LeastProfitableGraph = 9,
};

// The data kinds of the option graphs (the selection window's optGraph).
enum GraphDataKindCode : int {
    IncomeStatementKind = 0,
    ExpenseDistributionKind = 1,
    ActualVsBudgetKind = 2,
    BalanceSheetKind = 3,
    SalesKind = 4,
};

// The graph types (the selection window's optTypeGraph) and their type numbers.
enum GraphTypeChoice : int { Pie2D = 0, Pie3D = 1, Bar2D = 2, Bar3D = 3, LineGraph = 4 };
enum GraphTypeNumber : int { Pie2DType = 1, Pie3DType = 2, Bar2DType = 3, Bar3DType = 4, LineType = 6 };

// The type number of a type choice (0 to 4); a choice outside gives the 2D pie.
int graphTypeNumber(int typeChoice);
bool isPieType(int typeNumber);

// The message of a graph with fewer than two values.
QString insufficientDataText();

// One point of a graph: its category label, its legend text (for a graph of
// several sets, the legend texts of points 1, 2, ... name the sets) and its
// value in each set.
struct GraphPoint {
    QString label;
    QString legend;
    QList<Money> values;
};

struct GraphSpec {
    int type = Bar2DType; // 1, 2, 3, 4 or 6
    int sets = 1;
    QString title;
    QString bottomTitle;
    QList<GraphPoint> points;
    // Sizes in percent of the four font uses: the main title, the bottom
    // title, the point labels and the legend.
    std::array<int, 4> fontPercent { 200, 150, 100, 100 };
};

// What the user chose in the Graph Selection window.
struct GraphChoice {
    int reportCode = OptionGraph;
    int dataKind = IncomeStatementKind;
    int typeChoice = Bar2D;
    int assetIndex = -1; // zero-based position of the asset (the depreciation comparison)
};

// The account class totals of one statement graph: actual (column 1) and
// budget (column 2) of the statement lines 1 to 9, already turned by the sign
// factors for the lines shown.
struct ClassTotals {
    std::array<Money, 10> actual {};
    std::array<Money, 10> budget {};
    std::array<QString, 10> captions {};
    int firstClass = 0;
    int lastClass = 0;
    int points = 0; // lines of the range with an actual amount
};

// "Owner's Equity" for a sole proprietorship, "Owners' Equity" otherwise.
QString equityCaption(const CompanyData& company);

ClassTotals BuildClassTotals(const CompanyData& company, int dataKind);

// The builders; nothing when the data is insufficient.
std::optional<GraphSpec> BuildStatementGraph(const CompanyData& company, int dataKind, int typeChoice);
std::optional<GraphSpec> BuildBalanceSheetGraph(const CompanyData& company);
std::optional<GraphSpec> BuildExpenseDistributionGraph(const CompanyData& company, int typeChoice);
std::optional<GraphSpec> BuildSalesGraph(const CompanyData& company, int typeChoice);
std::optional<GraphSpec> BuildTopCustomersGraph(const CompanyData& company);
// The gross pay of the current payroll month by salary account.
std::optional<GraphSpec> BuildLaborDistributionGraph(const CompanyData& company);
// Works on a copy of the asset: the stored asset is never changed.
std::optional<GraphSpec> BuildDepreciationCompareGraph(const CompanyData& company, RunState& run, int assetIndex);
std::optional<GraphSpec> BuildProfitableItemsGraph(const CompanyData& company, int reportCode);

enum class GraphOutcome {
    Drawn,
    InsufficientData, // "Insufficient data to graph."
    NotBuilt, // a report code that names no graph: nothing is drawn
};

struct GraphResult {
    GraphOutcome outcome = GraphOutcome::NotBuilt;
    GraphSpec spec;
};

// The dispatch of the graph window on the choice.
GraphResult BuildGraph(const CompanyData& company, RunState& run, const GraphChoice& choice);

} // namespace corvana
