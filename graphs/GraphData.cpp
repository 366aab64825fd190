// The graph builders: class totals and the statement graphs, the expense
// distribution, the daily sales, the top customers, the labor distribution,
// the depreciation comparison and the most and least profitable items.
#include "graphs/GraphData.h"

#include "data/ClassRanges.h"
#include "data/Depreciation.h"
#include "data/FixedText.h"
#include "data/Lookups.h"

#include <QHash>
#include <QMultiHash>
#include <cmath>

namespace corvana
{

namespace
{

// Every builder answers nothing when fewer than this many values would be drawn, so a graph never
// shows a single bar or slice.
constexpr int MinimumGraphValues = 2;
// The length of the top and bottom lists; the customer and inventory graphs also need at least
// this many entries before they rank anything.
constexpr int TopPositions = 5;
constexpr int MaxExpenseSlices = 10;
// Applied to fontPercent[3], the legend, in the graphs whose names appear only as legend texts.
constexpr int LargerLegendPercent = 110;

// Index 0 is empty so that a month number from 1 to 12 indexes its name directly.
const std::array<const char*, 13> GraphMonthNames { "", "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December" };
// Indexed by position 1 to 3 so that the first three points' legends name the three depreciation
// sets in the order the methods are computed.
const std::array<const char*, 4> GraphMethodNames { "", "Straight-Line", "Double_Declining", "Sum_Years_Digits" };

// A point of one set; pies pass the name as legend, bars as label.
GraphPoint graphPoint(const QString& label, const QString& legend, Money value)
{
    return GraphPoint { label, legend, { value } };
}

// The sort the graphs have always used: for each position, every later entry
// that is smaller changes places with it. Equal values never change places
// directly, so ties land where this order puts them.
template <typename Entry, typename Value> void exchangeSortAscending(QList<Entry>& entries, Value value)
{
    // Example: 3, 1, 2 becomes 1, 3, 2 at i = 0, then 1, 2, 3 at i = 1; the work grows with the
    // square of the count.
    const qsizetype n = entries.size();
    for (qsizetype i = 0; i + 1 < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            if (value(entries[j]) < value(entries[i]))
                std::swap(entries[i], entries[j]);
}

// A name to show as label or legend, with the amount it is ranked by.
struct NamedAmount {
    QString name;
    Money amount;
};

// The positive amounts among the five largest (largest first) or the five
// smallest (smallest first) of a list sorted ascending; nothing when fewer
// than two are positive.
std::optional<QList<GraphPoint>> positiveOfFive(const QList<NamedAmount>& sorted, bool largest)
{
    QList<GraphPoint> points;
    const qsizetype n = sorted.size();
    for (int p = 0; p < TopPositions && p < n; ++p) {
        // For largest with n = 7, p = 0 reads index 6, p = 1 index 5, and so on down; otherwise
        // indexes 0, 1, ... are read.
        const NamedAmount& e = sorted[largest ? n - 1 - p : p];
        // A zero or negative amount still uses up one of the five positions, so fewer than five
        // points can result.
        if (e.amount > Money())
            points.append(graphPoint(QString(), e.name, e.amount));
    }
    if (points.size() < MinimumGraphValues)
        return std::nullopt;
    return points;
}

// Each employee's gross pay in the current payroll month (the month of the
// last pay on file, in any year), as CalcPayrollTotals totals it employee by
// employee, in one pass over the pay. Indexed by employee, 1 to EmployeeCount.
QList<Money> monthGrossPay(const CompanyData& company)
{
    // One slot more than the employees, so that employee e sits at index e; index 0 stays zero.
    QList<Money> gross(company.EmployeeCount() + 1);
    if (company.PayrollTransactions.isEmpty())
        return gross;
    // The month is the first two characters of the last pay's date; the year is not compared, so
    // pay of the same month in other years is summed too.
    const QString month = company.PayrollTransactions.last().Date.str().left(2);
    // Keyed by the numeric value of the employee number; a multi-hash, so employees sharing a
    // number are all found.
    QMultiHash<double, int> byNumber;
    for (int e = 1; e <= company.EmployeeCount(); ++e)
        byNumber.insert(ValText(company.Employees[e].Number.view()), e);
    for (const PayrollTransaction& t : company.PayrollTransactions) {
        if (t.Date.view().left(2) != month)
            continue;
        // The pay's employee number is rounded to the nearest whole value, and each employee with
        // that key gets the gross pay added.
        const auto employees = byNumber.equal_range(std::nearbyint(ValText(t.EmployeeNumber.str())));
        for (auto it = employees.first; it != employees.second; ++it)
            gross[it.value()] += t.GrossPay;
    }
    return gross;
}

// The points carry their names as legends, hence the larger legend font.
GraphSpec legendBarGraph(const QString& title, QList<GraphPoint> points)
{
    GraphSpec spec;
    spec.type = Bar3DType;
    spec.title = title;
    spec.points = std::move(points);
    spec.fontPercent[3] = LargerLegendPercent;
    return spec;
}

} // namespace

QString insufficientDataText()
{
    return QStringLiteral("Insufficient data to graph.");
}

int graphTypeNumber(int typeChoice)
{
    // Example: choice 4 gives LineType (6); -1 or 5 falls back to Pie2DType.
    static constexpr std::array<int, 5> numbers { Pie2DType, Pie3DType, Bar2DType, Bar3DType, LineType };
    return typeChoice >= 0 && typeChoice < 5 ? numbers[typeChoice] : Pie2DType;
}

bool isPieType(int typeNumber)
{
    return typeNumber == Pie2DType || typeNumber == Pie3DType;
}

QString equityCaption(const CompanyData& company)
{
    // Organization code 1 gets the singular caption; every other code gets the plural.
    return company.Setup.OrganizationCode == 1 ? QStringLiteral("Owner's Equity") : QStringLiteral("Owners' Equity");
}

ClassTotals BuildClassTotals(const CompanyData& company, int dataKind)
{
    ClassTotals t;
    t.captions[1] = QStringLiteral("Assets");
    t.captions[2] = QStringLiteral("Liabilities");
    t.captions[3] = equityCaption(company);
    t.captions[4] = QStringLiteral("Revenue");
    t.captions[5] = QStringLiteral("Cost of Merchandise Sold");
    t.captions[6] = QStringLiteral("Operating Expenses");
    t.captions[7] = QStringLiteral("Net Income");

    const CompanySetup& setup = company.Setup;
    QStringList incomeSummaries;
    // The required accounts at positions 10 to 12, blanks trimmed, are matched against each
    // account number below.
    for (int r = 10; r <= 12; ++r)
        incomeSummaries.append(trimBlanks(setup.RequiredAccounts[r]));
    for (const Account& a : company.Accounts) {
        const QString number = a.Number.trimmed();
        // With ClassOverlap::Every, an account inside several class ranges adds its balance and
        // budget to each of them.
        for (int k : classesOf(setup, number, ClassOverlap::Every)) {
            t.actual[k] += a.Balance;
            t.budget[k] += a.Budget;
        }
        // The income summary's balance is the closing of merchandise: cost, not equity.
        for (const QString& summary : incomeSummaries) {
            // The balance is added to class 5 and taken from class 3 whichever classes the account
            // was counted in above.
            if (summary == number) {
                t.actual[5] += a.Balance;
                t.actual[3] -= a.Balance;
            }
        }
    }
    // These company figures replace the budget totals of classes 5 and 4; the revenue budget is
    // negated to take the sign the revenue line is turned from below.
    t.budget[5] = company.CostOfSalesBudget;
    t.budget[4] = -company.TotalRevenueBudget;
    // Both columns, in this order: 8 and 9 folded into 6 and cleared, 7 added into 4, then 7
    // becomes net income; e.g. revenue -1000, cost 400, expenses 300 give 7 = -300, shown as 300
    // after the sign turn.
    for (auto* column : { &t.actual, &t.budget }) {
        auto& c = *column;
        c[6] = c[6] + c[8] + c[9];
        c[8] = c[9] = Money();
        c[4] += c[7];
        c[7] = c[4] + c[5] + c[6];
    }
    if (dataKind == BalanceSheetKind) {
        t.firstClass = 1;
        t.lastClass = 3;
        // Net income, still with its credit sign, joins equity so the bars keep Assets =
        // Liabilities + Equity.
        t.actual[3] += t.actual[7];
    } else {
        t.firstClass = 4;
        t.lastClass = 9;
    }
    for (int k = t.firstClass; k <= t.lastClass; ++k) {
        if (t.actual[k].isZero())
            continue;
        // Liabilities, equity, revenue and net income are credit balances; negating them shows
        // them as positive amounts.
        if (k == 2 || k == 3 || k == 4 || k == 7) {
            t.actual[k] = -t.actual[k];
            t.budget[k] = -t.budget[k];
        }
        ++t.points;
    }
    return t;
}

std::optional<GraphSpec> BuildStatementGraph(const CompanyData& company, int dataKind, int typeChoice)
{
    const ClassTotals t = BuildClassTotals(company, dataKind);
    if (t.points < MinimumGraphValues)
        return std::nullopt;
    const bool budget = dataKind == ActualVsBudgetKind;
    GraphSpec spec;
    spec.type = graphTypeNumber(typeChoice);
    spec.sets = budget ? 2 : 1;
    spec.title = budget ? QStringLiteral("Actual vs. Budget") : QStringLiteral("Income Statement");
    // Only lines with an actual amount become points; in the budget graph each gets its budget as
    // a second value.
    for (int k = 4; k <= 9; ++k) {
        if (t.actual[k].isZero())
            continue;
        GraphPoint p { t.captions[k], QString(), { t.actual[k] } };
        if (budget)
            p.values.append(t.budget[k]);
        spec.points.append(p);
    }
    // At least two points exist here, because t.points counted the same nonzero lines.
    if (budget) {
        // The legend names the two sets.
        spec.points[0].legend = QStringLiteral("Actual");
        spec.points[1].legend = QStringLiteral("Budget");
    }
    return spec;
}

std::optional<GraphSpec> BuildBalanceSheetGraph(const CompanyData& company)
{
    const ClassTotals t = BuildClassTotals(company, BalanceSheetKind);
    if (t.points < MinimumGraphValues)
        return std::nullopt;
    GraphSpec spec;
    spec.type = Bar3DType;
    // The chart wraps this title after "=" and "+" as well as at blanks.
    spec.title = QStringLiteral("Balance Sheet (Assets=Liabilities+") + t.captions[3] + QStringLiteral(")");
    for (int k = 1; k <= 3; ++k)
        if (!t.actual[k].isZero())
            spec.points.append(graphPoint(t.captions[k], QString(), t.actual[k]));
    return spec;
}

std::optional<GraphSpec> BuildExpenseDistributionGraph(const CompanyData& company, int typeChoice)
{
    QList<NamedAmount> collected;
    for (const Account& a : company.Accounts)
        if (!a.Balance.isZero() && inClassRange(company.Setup, a.Number.trimmed(), 6))
            collected.append({ a.Title.str(), a.Balance });
    if (collected.size() < MinimumGraphValues)
        return std::nullopt;

    GraphSpec spec;
    spec.type = graphTypeNumber(typeChoice);
    spec.title = QStringLiteral("Expense Distribution");
    const bool pie = isPieType(spec.type);
    const qsizetype count = collected.size();
    // n is the count of points to show, capped at ten.
    const qsizetype n = std::min<qsizetype>(count, MaxExpenseSlices);
    // Exactly ten accounts fit as ten slices; with more, nine are shown and the rest go to
    // "Other". Example: 12 accounts give 9 slices plus "Other" summing the 3 smallest; 5 accounts
    // give 5 slices.
    const qsizetype sliceLimit = count == MaxExpenseSlices ? MaxExpenseSlices : MaxExpenseSlices - 1;
    exchangeSortAscending(collected, [](const NamedAmount& e) { return e.amount; });
    Money remainder;
    for (qsizetype j = 1; j <= count; ++j) {
        // Walks the ascending list from its end, so the largest balances come first.
        const NamedAmount& e = collected[count - j];
        if (j > sliceLimit)
            remainder += e.amount;
        else
            spec.points.append(pie ? graphPoint(QString(), e.name, e.amount) : graphPoint(e.name, QString(), e.amount));
    }
    // "Other" is added only when the summed remainder is not zero.
    if (!remainder.isZero()) {
        const QString other = QStringLiteral("Other");
        spec.points.append(pie ? graphPoint(QString(), other, remainder) : graphPoint(other, QString(), remainder));
    }
    // With more than ten accounts whose smaller balances cancel out, the
    // tenth point stays, empty.
    while (spec.points.size() < n)
        spec.points.append(graphPoint(QString(), QString(), Money()));
    return spec;
}

std::optional<GraphSpec> BuildSalesGraph(const CompanyData& company, int typeChoice)
{
    // Indexed by day of the month, 1 to 31; index 0 is unused.
    std::array<Money, 32> daily {};
    const QString runMonth = company.RunDate.left(2);
    const QString receivable = trimBlanks(company.Setup.RequiredAccounts[2]);
    for (const JournalLine& line : company.JournalLines) {
        const QString& date = line.Date.str();
        // Only sales journal lines posted to the receivable (required account 2) in the run date's
        // month count; the journal date holds its month at characters 4 and 5 and its day at 6 and
        // 7.
        if (line.Journal != JournalSales || date.mid(4, 2) != runMonth || line.AccountNumber.trimmed() != receivable)
            continue;
        const double day = ValText(QStringView(date).mid(6, 2));
        // A damaged date names no day of the month.
        if (day < 1 || day > 31)
            continue;
        // The checked day, e.g. "07" read as 7, selects its slot.
        daily[static_cast<int>(day)] += line.Amount;
    }
    GraphSpec spec;
    for (int day = 1; day <= 31; ++day)
        if (!daily[day].isZero())
            spec.points.append(graphPoint(QString::number(day), QString(), daily[day]));
    if (spec.points.size() < MinimumGraphValues)
        return std::nullopt;
    spec.type = graphTypeNumber(typeChoice);
    const double month = ValText(runMonth);
    // A run month outside 1 to 12 leaves the name empty, giving the title " Sales".
    const QString monthName = month >= 1 && month <= 12 ? QString::fromLatin1(GraphMonthNames[int(month)]) : QString();
    spec.title = monthName + QStringLiteral(" Sales");
    spec.bottomTitle = QStringLiteral("Days of Month");
    return spec;
}

std::optional<GraphSpec> BuildTopCustomersGraph(const CompanyData& company)
{
    const int n = company.CustomerCount();
    // Fewer than five customers on file give no graph at all.
    if (n < TopPositions)
        return std::nullopt;
    QList<NamedAmount> customers;
    // Customers with the same trimmed name each receive every matching amount.
    QHash<QString, QList<int>> byName; // trimmed name -> positions
    for (const Customer& c : company.Customers) {
        byName[c.Name.trimmed()].append(int(customers.size()));
        customers.append({ c.Name.str(), Money() });
    }
    const QString receivable = trimBlanks(company.Setup.RequiredAccounts[2]);
    for (const JournalLine& line : company.JournalLines) {
        // Every sales journal line counts whatever its account; a general journal line counts only
        // when positive and posted to the receivable.
        const bool counts = line.Journal == JournalSales
            || (line.Journal == JournalGeneral && line.Amount > Money() && line.AccountNumber.trimmed() == receivable);
        if (!counts)
            continue;
        const QString name = line.Name.trimmed();
        // Lines without a name match no customer.
        if (name.isEmpty())
            continue;
        for (int k : byName.value(name))
            customers[k].amount += line.Amount;
    }
    exchangeSortAscending(customers, [](const NamedAmount& e) { return e.amount; });
    auto points = positiveOfFive(customers, true);
    if (!points)
        return std::nullopt;
    return legendBarGraph(QStringLiteral("Customer Sales (Top Five)"), std::move(*points));
}

std::optional<GraphSpec> BuildLaborDistributionGraph(const CompanyData& company)
{
    struct LaborAccount {
        QString number;
        Money gross;
    };
    const QList<Money> monthGross = monthGrossPay(company);
    QList<LaborAccount> accounts;
    for (int e = 1; e <= company.EmployeeCount(); ++e) {
        const Money gross = monthGross[e];
        // Employees without positive pay this month add nothing and create no account group.
        if (gross <= Money())
            continue;
        // Pay is grouped by the employee's salary account number, in the order the accounts are
        // first met.
        const QString number = company.Employees[e].AccountNumber.trimmed();
        auto it
            = std::find_if(accounts.begin(), accounts.end(), [&](const LaborAccount& a) { return a.number == number; });
        if (it == accounts.end())
            accounts.append({ number, gross });
        else
            it->gross += gross;
    }
    if (accounts.size() < MinimumGraphValues)
        return std::nullopt;
    GraphSpec spec;
    spec.type = Pie3DType;
    spec.title = QStringLiteral("Labor Distribution");
    for (const LaborAccount& a : accounts) {
        // An account number not found leaves the slice without a legend.
        const int found = FindAccount(company, a.number);
        const QString legend = found > 0 ? company.Accounts[found].Title.str() : QString();
        // Whole currency units, cents dropped.
        const Money whole = Money::fromUnits(a.gross.raw() / Money::Scale);
        spec.points.append(graphPoint(QString(), legend, whole));
    }
    return spec;
}

std::optional<GraphSpec> BuildDepreciationCompareGraph(const CompanyData& company, RunState& run, int assetIndex)
{
    // The choice is zero-based; the assets are indexed from 1.
    const int asset = assetIndex + 1;
    if (asset < 1 || asset > company.FixedAssetCount())
        return std::nullopt;
    // The three methods are computed on a copy dated January 1 of the
    // acquisition year, so that each starts with a whole year.
    FixedAsset copy = company.FixedAssets[asset];
    // Only the last two characters of the acquisition date are kept as the year.
    copy.DateAcquired = QStringLiteral("01/01/") + copy.DateAcquired.str().right(2);
    // A negative life counts as zero, which yields a graph with no points.
    const int life = std::max(0, int(copy.UsefulLife));

    GraphSpec spec;
    spec.type = LineType;
    spec.sets = 3;
    spec.title = copy.Name.str();
    for (int i = 1; i <= life; ++i)
        spec.points.append(GraphPoint { QStringLiteral(" ") + QString::number(i),
            i <= 3 ? QString::fromLatin1(GraphMethodNames[i]) : QString(), {} });
    DepreciationSchedule schedule;
    Money period;
    Money accumulated;
    Money bookValue;
    // Each pass appends one value to every point, so the sets follow the method order.
    for (int method = StraightLine; method <= SumOfYearsDigits; ++method) {
        copy.Method = method;
        // In schedule mode the yearly amounts come back in schedule; period, accumulated and
        // bookValue are not read here.
        CalcAssetDepreciation(
            copy, company.RunDate, run, -1, period, accumulated, bookValue, DepreciationScheduleMode, schedule);
        for (int i = 1; i <= life; ++i)
            spec.points[i - 1].values.append(i <= schedule.size() ? schedule[i - 1].Amount : Money());
    }
    return spec;
}

std::optional<GraphSpec> BuildProfitableItemsGraph(const CompanyData& company, int reportCode)
{
    QList<NamedAmount> items;
    for (const InventoryItem& item : company.InventoryItems) {
        // Profit is sales less the opening unit cost times the quantity sold, the quantity
        // converted to a whole number.
        const Money profit = item.SalesAmount - item.OpeningUnitCost.times(int64_t(item.QuantitySold));
        if (!profit.isZero())
            items.append({ item.Description.str(), profit });
    }
    // At least five items with a nonzero profit are required.
    if (items.size() < TopPositions)
        return std::nullopt;
    exchangeSortAscending(items, [](const NamedAmount& e) { return e.amount; });
    const bool most = reportCode == MostProfitableGraph;
    // For least, only positives among the five smallest are kept: profits -50, -10, 20, 30, 40, 90
    // give 20, 30, 40.
    auto points = positiveOfFive(items, most);
    if (!points)
        return std::nullopt;
    const QString prefix = most ? QStringLiteral("Most ") : QStringLiteral("Least ");
    return legendBarGraph(prefix + QStringLiteral("Profitable Inventory Items"), std::move(*points));
}

GraphResult BuildGraph(const CompanyData& company, RunState& run, const GraphChoice& choice)
{
    std::optional<GraphSpec> spec;
    switch (choice.reportCode) {
    case OptionGraph:
        switch (choice.dataKind) {
        case IncomeStatementKind:
        case ActualVsBudgetKind:
            spec = BuildStatementGraph(company, choice.dataKind, choice.typeChoice);
            break;
        case ExpenseDistributionKind:
            spec = BuildExpenseDistributionGraph(company, choice.typeChoice);
            break;
        case BalanceSheetKind:
            spec = BuildBalanceSheetGraph(company);
            break;
        case SalesKind:
            spec = BuildSalesGraph(company, choice.typeChoice);
            break;
        default:
            // An unknown data kind returns the default result, NotBuilt.
            return {};
        }
        break;
    case TopCustomersGraph:
        spec = BuildTopCustomersGraph(company);
        break;
    case LaborDistributionGraph:
        spec = BuildLaborDistributionGraph(company);
        break;
    case DepreciationCompareGraph:
        spec = BuildDepreciationCompareGraph(company, run, choice.assetIndex);
        break;
    case MostProfitableGraph:
    case LeastProfitableGraph:
        spec = BuildProfitableItemsGraph(company, choice.reportCode);
        break;
    default:
        return {};
    }
    // Every builder signals too little data by answering nothing.
    if (!spec)
        return { GraphOutcome::InsufficientData, {} };
    return { GraphOutcome::Drawn, std::move(*spec) };
}

} // namespace corvana
