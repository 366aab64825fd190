// The customisation pages' fill, edit and OK rules.
#include "setup/SetupPages.h"

#include "data/Defaults.h"
#include "data/FixedText.h"
#include "documents/CostOfSales.h"

#include <algorithm>
#include <cmath>

namespace corvana
{

namespace
{

// Text order, character code by character code, as the pages compare
// account numbers.
bool textLess(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// Writes and flags DataChanged (-1) only when the value differs, so refilling a page with values
// already stored leaves DataChanged as it was.
void markIfChanged(RunState& run, int& field, int value)
{
    if (field != value) {
        field = value;
        run.DataChanged = -1;
    }
}

// Inventory ticked with business type 3 is the case where costing applies and departments must
// stay "(None)".
bool cgsNeedsNoDepartments(const CompanyPage& page)
{
    return page.features[FeatureInventoryBox] == 1 && page.businessType == 3;
}

} // namespace

// Odd codes are month and year, even codes fiscal period, and 3 and 4 are voucher. For example,
// kind 2 with basis 1 gives 3, and kind 1 with basis 2 gives 2; fillCompanyPage decodes them the
// same way.
int accountingSystemCode(int systemKind, int statementBasis)
{
    if (statementBasis != 1 && statementBasis != 2)
        return 0;
    return (systemKind == 2 ? 2 : 0) + statementBasis;
}

// A stored name of 10 characters gives 25; one of 30 characters gives 30.
int nameBoxLength(const QString& shownName)
{
    return std::max(NameBoxLength, static_cast<int>(shownName.size()));
}

void fillCompanyPage(CompanyData& company, RunState& run, CompanyPage& page)
{
    CompanySetup& s = company.Setup;
    // Features are read before chooseBusinessType below, which uses the inventory box to decide
    // whether costing shows.
    page.features = { s.FeatureFixedAssets, s.FeaturePayroll, s.FeatureInventory, s.FeatureBudgets };
    page.drills = s.FeatureDrills;
    for (int i = 0; i < 3; ++i)
        page.deductions[static_cast<size_t>(i)] = s.DeductionNames[static_cast<size_t>(i + 1)];

    page.deductionsShown = s.FeaturePayroll != 0;
    page.payrollChecksShown = s.FeaturePayroll != 0;
    if (s.FeaturePayroll == 0)
        page.checks[1] = 0;

    // A count of 1 and any count other than 2 or 3 show as "(None)".
    if (s.DepartmentCount < 1)
        markIfChanged(run, s.DepartmentCount, 1);
    page.departments = s.DepartmentCount == 2 ? QStringLiteral("2")
        : s.DepartmentCount == 3              ? QStringLiteral("3")
                                              : QString(DepartmentsNone);

    page.companyName = trimBlanks(company.CompanyName);
    page.problemName = trimBlanks(company.ProblemName);

    // A negative check option is made positive here, which counts as a change to the set-up.
    markIfChanged(run, s.PrintAPChecks, std::abs(s.PrintAPChecks));
    markIfChanged(run, s.PrintPayrollChecks, std::abs(s.PrintPayrollChecks));
    page.checks = { s.PrintAPChecks, s.PrintPayrollChecks };

    if (s.OrganizationCode >= 1 && s.OrganizationCode <= 4)
        page.organization = s.OrganizationCode;
    // This comes after departments is filled so that type 3 can override it to "(None)". It writes
    // the same BusinessTypeCode back, so DataChanged stays as it was.
    if (s.BusinessTypeCode >= 1 && s.BusinessTypeCode <= 3)
        chooseBusinessType(company, run, page, s.BusinessTypeCode);

    // When the stored code is outside 1 to 4, only SystemKind is reset; both option values keep
    // what the page already held.
    page.SystemKind = 1;
    const int code = s.AccountingSystemCode;
    if (code >= 1 && code <= 4) {
        page.StatementBasis = code % 2 == 1 ? 1 : 2;
        page.SystemKind = code >= 3 ? 2 : 1;
        page.statementOption = page.StatementBasis;
        page.systemOption = page.SystemKind;
    }
}

void chooseBusinessType(CompanyData& company, RunState& run, CompanyPage& page, int type)
{
    page.businessType = type;
    markIfChanged(run, company.Setup.BusinessTypeCode, type);
    if (type != 3) {
        page.costingShown = false;
        return;
    }
    page.costingShown = page.features[FeatureInventoryBox] == 1;
    const int method = company.Setup.CostingMethodCode;
    // Code 1 maps to 1 and 2 to 2. Code 0 (not yet chosen) or 3 selects average cost, and any
    // other code selects no costing option.
    page.costing = method == 1 ? 1 : method == 2 ? 2 : (method == 0 || method == 3) ? 3 : 0;
    page.departments = QString(DepartmentsNone);
}

QString featureClicked(CompanyPage& page, int box)
{
    if (box == FeaturePayrollBox) {
        const bool on = page.features[FeaturePayrollBox] == 1;
        page.deductionsShown = on;
        page.payrollChecksShown = on;
        if (!on)
            page.checks[1] = 0;
    }
    // Costing is shown only when the click was on the inventory box; a click on any other box
    // hides it.
    page.costingShown = box == FeatureInventoryBox && cgsNeedsNoDepartments(page);
    QString warning;
    // When the click turns costing on while departments are set, the box is forced back to
    // "(None)" and the warning explains why.
    if (cgsNeedsNoDepartments(page) && page.departments != DepartmentsNone) {
        warning = QString(CgsDepartmentsWarning);
        page.departments = QString(DepartmentsNone);
    }
    return warning;
}

DepartmentsLeft leaveDepartments(CompanyData& company, RunState& run, CompanyPage& page)
{
    DepartmentsLeft left;
    int count = 1;
    // "(none)" in any case means one department. Text that is not a number reads as 0, so it falls
    // into the invalid range below.
    if (page.departments.toUpper() != QLatin1String("(NONE)")) {
        bool ok = false;
        count = trimBlanks(page.departments).toInt(&ok);
        if (!ok)
            count = 0;
    }
    // For example, "4" or "x" gives a warning, a refocus and a stored count of 1. The box text
    // itself is left as typed.
    if (count < 1 || count > 3) {
        count = 1;
        left.warnings.append(QString(DepartmentsWarning));
        left.refocus = true;
    }
    markIfChanged(run, company.Setup.DepartmentCount, count);
    // This tests the stored count, not the box, so a count of 2 or 3 just written here is caught
    // and the box is reset.
    if (cgsNeedsNoDepartments(page) && company.Setup.DepartmentCount > 1) {
        left.warnings.append(QString(CgsDepartmentsWarning));
        page.departments = QString(DepartmentsNone);
    }
    return left;
}

DocumentPlan storeCompanyPage(CompanyData& company, RunState& run, const CompanyPage& page)
{
    CompanySetup& s = company.Setup;
    // A method the books cannot take refuses the whole page: what was stored
    // before it comes back.
    const CompanySetup setupBefore = s;
    const QString companyBefore = company.CompanyName;
    const QString problemBefore = company.ProblemName;
    const int dataChangedBefore = run.DataChanged;
    // DataChanged is set before anything is written, because the steps below assign directly
    // rather than through markIfChanged.
    run.DataChanged = -1;
    company.ProblemName = page.problemName;
    company.CompanyName = page.companyName;
    // Only the exact "(None)" text maps to 0. Other text that does not parse also gives 0, so both
    // end up as one department.
    const int departments = page.departments == DepartmentsNone ? 0 : trimBlanks(page.departments).toInt();
    s.DepartmentCount = departments == 0 ? 1 : departments;
    s.PrintAPChecks = page.checks[0];
    s.PrintPayrollChecks = page.checks[1];
    s.FeatureFixedAssets = page.features[FeatureFixedAssetsBox];
    s.FeaturePayroll = page.features[FeaturePayrollBox];
    s.FeatureInventory = page.features[FeatureInventoryBox];
    s.FeatureBudgets = page.features[FeatureBudgetsBox];
    s.FeatureDrills = page.drills;
    if (page.organization >= 1 && page.organization <= 4)
        s.OrganizationCode = page.organization;
    for (int i = 0; i < 3; ++i)
        s.DeductionNames[static_cast<size_t>(i + 1)] = page.deductions[static_cast<size_t>(i)];
    // Any systemOption other than 1, including 0 when nothing is selected, is stored as voucher.
    const int kind = page.systemOption == 1 ? 1 : 2;
    // This uses StatementBasis, the window's variable, not statementOption; a basis of 0 gives
    // code 0, and the stored code is kept.
    const int code = accountingSystemCode(kind, page.StatementBasis);
    if (code != 0)
        s.AccountingSystemCode = code;
    // A method that only changed the code would leave the ledgers, the
    // reports and the next recording disagreeing until some invoice happened
    // to be recorded: the new method takes effect on the books at once.
    if (page.costing < 1 || page.costing > 3)
        return DocumentPlan();
    // This is called after the rest of the set-up is written, so the re-costing sees the new
    // features and business type.
    DocumentPlan plan = ChangeCostingMethod(company, run, page.costing);
    if (!plan.ready()) {
        s = setupBefore;
        company.CompanyName = companyBefore;
        company.ProblemName = problemBefore;
        run.DataChanged = dataChangedBefore;
    }
    return plan;
}

// ---- Account classification

namespace
{

QString& rangeText(CompanySetup& s, int pair, int side)
{
    // Pairs below ClassesUsed index ClassRanges, and the rest index ExtendedRanges; both are
    // 1-based in the pair and in side (1 From, 2 To).
    if (pair < ClassesUsed)
        return s.ClassRanges[static_cast<size_t>(pair + 1)][static_cast<size_t>(side)];
    return s.ExtendedRanges[static_cast<size_t>(pair - ClassesUsed + 1)][static_cast<size_t>(side)];
}

// Makes a pair unavailable and empty; true when it held text.
bool closePair(ClassificationPage& page, int pair)
{
    bool emptied = false;
    for (int box = 2 * pair; box <= 2 * pair + 1; ++box) {
        auto& text = page.boxes[static_cast<size_t>(box)];
        // The box is tested before it is cleared, so a pair that held text in either box reports
        // true.
        emptied = emptied || !text.isEmpty();
        text.clear();
        page.available[static_cast<size_t>(box)] = false;
    }
    return emptied;
}

void openPair(ClassificationPage& page, int pair)
{
    page.available[static_cast<size_t>(2 * pair)] = true;
    page.available[static_cast<size_t>(2 * pair + 1)] = true;
}

constexpr int CostPair = 4;
constexpr int TaxPair = 8;

} // namespace

bool fillClassificationPage(CompanyData& company, ClassificationPage& page)
{
    // Defaults are applied before the boxes are read, so an empty class 1 shows the default
    // ranges.
    SetDefaultClassRanges(company);
    CompanySetup& s = company.Setup;
    for (int box = 0; box < ClassBoxCount; ++box)
        page.boxes[static_cast<size_t>(box)] = trimBlanks(rangeText(s, box / 2, box % 2 + 1));
    bool changed = false;
    switch (s.OrganizationCode) {
    case 3:
        page.equityLabel = QStringLiteral(" Equity");
        page.taxLabelGrey = false;
        openPair(page, TaxPair);
        break;
    case 1:
    case 2:
    case 4:
        page.equityLabel = QStringLiteral(" Capital");
        page.taxLabelGrey = true;
        // closePair comes first in the expression so that it always runs; with changed first, a
        // true changed would skip closing the pair.
        changed = closePair(page, TaxPair) || changed;
        break;
    default:
        break;
    }
    switch (s.BusinessTypeCode) {
    case 1:
        // A service business (type 1) has no cost class, so that pair is emptied and its label
        // greyed.
        changed = closePair(page, CostPair) || changed;
        page.costLabelGrey = true;
        break;
    case 2:
    case 3:
        openPair(page, CostPair);
        page.costLabelGrey = false;
        break;
    default:
        break;
    }
    return changed;
}

PageCheck checkClassificationPage(const ClassificationPage& page)
{
    const auto box = [&](int i) -> const QString& { return page.boxes[static_cast<size_t>(i)]; };
    const auto open = [&](int i) { return page.available[static_cast<size_t>(i)]; };
    for (int p = 0; p <= 9; ++p) {
        const int from = 2 * p;
        const int to = from + 1;
        // Comparison is by text, not by number. A From of "500" with a To of "499" fails here, and
        // the From box takes the focus if it is available.
        if ((open(from) && trimBlanks(box(from)).isEmpty()) || (open(to) && trimBlanks(box(to)).isEmpty())
            || (open(from) && textLess(box(to), box(from))))
            return { false, QString(ClassRangeMessage), open(from) ? from : -1 };
        // The tax pair is not compared with the pair after it, so its range may lie anywhere
        // relative to that pair.
        if (p == TaxPair)
            continue;
        const int next = from + 2;
        // The To of a pair must sort strictly before the next pair's From. For example, a To of
        // "299" and a From of "299" overlap. A blank next From skips the test.
        if (!trimBlanks(box(next)).isEmpty() && !textLess(box(to), box(next)))
            return { false, QString(ClassOverlapMessage), open(next) ? next : -1 };
    }
    return {};
}

void storeClassificationPage(CompanyData& company, RunState& run, const ClassificationPage& page)
{
    run.DataChanged = -1;
    for (int box = 0; box < ClassBoxCount; ++box)
        rangeText(company.Setup, box / 2, box % 2 + 1) = page.boxes[static_cast<size_t>(box)];
}

// ---- Account subtotals

SubtotalsPage fillSubtotalsPage(const CompanyData& company)
{
    SubtotalsPage page;
    // Box n maps to row n/3+1 and column n%3+1; for example, box 4 is row 2, column 2 (To).
    for (int box = 0; box < SubtotalBoxCount; ++box)
        page[static_cast<size_t>(box)]
            = trimBlanks(company.Setup.Subtotals[static_cast<size_t>(box / 3 + 1)][static_cast<size_t>(box % 3 + 1)]);
    return page;
}

PageCheck checkSubtotalsPage(const SubtotalsPage& page)
{
    for (int row = 0; row < SubtotalsShown; ++row) {
        const QString& from = page[static_cast<size_t>(3 * row)];
        const QString& to = page[static_cast<size_t>(3 * row + 1)];
        // A blank To with a From filled in sorts before it and is refused; a row blank in both
        // boxes passes.
        if (textLess(to, from))
            return { false, QString(SubtotalRangeMessage), 3 * row };
        // 3*row-2 is the previous row's To box. A row's From must not sort before it, so equal
        // values are accepted.
        if (row > 0 && !trimBlanks(from).isEmpty() && textLess(from, page[static_cast<size_t>(3 * row - 2)]))
            return { false, QString(SubtotalOverlapMessage), 3 * row };
    }
    return {};
}

void storeSubtotalsPage(CompanyData& company, RunState& run, const SubtotalsPage& page)
{
    auto& rows = company.Setup.Subtotals;
    // Every stored row is cleared first, so rows no longer on the page do not survive the packing
    // below.
    for (auto& row : rows)
        row = {};
    size_t next = 1;
    for (int row = 0; row < SubtotalsShown; ++row) {
        // A row whose From is blank is dropped even if it has a title. For example, page rows 1
        // and 3 filled are stored as rows 1 and 2.
        if (trimBlanks(page[static_cast<size_t>(3 * row)]).isEmpty())
            continue;
        for (int k = 0; k < 3; ++k)
            rows[next][static_cast<size_t>(k + 1)] = page[static_cast<size_t>(3 * row + k)];
        ++next;
    }
    run.DataChanged = -1;
}

// ---- Payroll tax tables

const QStringList& taxRateLabels()
{
    static const QStringList labels { QStringLiteral("Soc. Sec. Rate"), QStringLiteral("Soc. Sec. Limit"),
        QStringLiteral("Medicare Rate"), QStringLiteral("Medicare Limit"), QStringLiteral("State W/H Allow."),
        QStringLiteral("Federal W/H Allow."), QStringLiteral("State Unemp. Rate"), QStringLiteral("State Unemp. Limit"),
        QStringLiteral("Fed. Unemp. Rate"), QStringLiteral("Fed. Unemp. Limit"), QStringLiteral("City Tax %") };
    return labels;
}

bool findEmployeeSutaAccount(CompanyData& company)
{
    for (const Account& account : company.Accounts) {
        // The first account whose upper-cased title contains the words wins. When none matches,
        // EmployeeSutaAccount is left unchanged.
        if (account.Title.str().toUpper().contains(SutaTitleWords)) {
            company.Setup.EmployeeSutaAccount = account.Number.str();
            return true;
        }
    }
    return false;
}

int taxCellPlaces(double value, int places)
{
    // For a value of 0.0145 with 2 places, "0.01" and "0.015" do not read back equal, so the loop
    // ends and 4 places are used.
    for (int p = places; p < 4; ++p) {
        if (QString::number(value, 'f', p).toDouble() == value)
            return p;
    }
    return std::max(places, 4);
}

QString taxCellText(double value, int places)
{
    // Zero shows as blank; taxCellValue reads blank back as 0, so the two round-trip.
    if (value == 0)
        return {};
    return QString::number(value, 'f', taxCellPlaces(value, places));
}

double taxCellValue(const QString& text)
{
    bool ok = false;
    const double value = trimBlanks(text).toDouble(&ok);
    // Text that does not parse also stores as 0.
    return ok ? value : 0;
}

void storeTaxPage(CompanyData& company, RunState& run, const TaxPage& page)
{
    CompanySetup& s = company.Setup;
    // Both grids are 1-based; row and column 0 are never read or written.
    for (size_t row = 1; row <= TaxBracketRows; ++row) {
        for (size_t col = 1; col <= 4; ++col) {
            s.FederalWithholding[row][col] = taxCellValue(page.federal[row][col]);
            s.StateWithholding[row][col] = taxCellValue(page.state[row][col]);
        }
    }
    const bool suta = !trimBlanks(s.EmployeeSutaAccount).isEmpty();
    // Without a SUTA account, the last rate is zeroed and only the first TaxRateRows rates are
    // read from the page.
    if (!suta)
        s.PayrollRates[PayrollRateCount] = 0;
    const size_t rows = suta ? PayrollRateCount : TaxRateRows;
    for (size_t i = 1; i <= rows; ++i)
        s.PayrollRates[i] = taxCellValue(page.rates[i]);
    run.DataChanged = -1;
}

} // namespace corvana
