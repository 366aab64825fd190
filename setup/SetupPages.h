// The rules of the customisation pages as plain code: what each page shows
// when it is filled from the set-up, what its edits do at once, and what its
// OK checks and stores. The window mirrors these page values in its controls.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "documents/DocumentPlan.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

// ---- Company information

// The controls of the company page as values. Option groups hold the code of
// the selected option, 0 when none is selected.
struct CompanyPage {
    QString companyName;
    QString problemName;
    QString departments = QStringLiteral("(None)"); // "(None)", "2" or "3"
    int organization = 0; // OrganizationCode of the selected option
    int businessType = 0; // BusinessTypeCode of the selected option
    int statementOption = 0; // 1 month and year, 2 fiscal period
    int systemOption = 0; // 1 "Standard", 2 "Voucher"
    std::array<int, 2> checks {}; // Accounts Payable, Payroll
    int costing = 0; // 1 FIFO, 2 LIFO, 3 Average Cost
    std::array<int, 4> features {}; // Fixed Assets, Payroll, Inventory, Budgeting
    int drills = 0;
    std::array<QString, 3> deductions;
    bool costingShown = false;
    bool deductionsShown = false; // the voluntary deductions frame
    bool payrollChecksShown = false;
    // The window's variables behind the two option groups.
    int SystemKind = 1;
    int StatementBasis = 0;
};

// The characters a name box of the page takes: 25, or the name it is filled
// with when that is longer (a file made elsewhere), so that the box shows the
// stored name whole and a page recorded with it untouched keeps it whole.
inline constexpr int NameBoxLength = 25;
int nameBoxLength(const QString& shownName);

inline constexpr int FeatureFixedAssetsBox = 0;
inline constexpr int FeaturePayrollBox = 1;
inline constexpr int FeatureInventoryBox = 2;
inline constexpr int FeatureBudgetsBox = 3;

inline constexpr QLatin1String DepartmentsNone { "(None)" };
inline constexpr QLatin1String CgsDepartmentsWarning {
    "Department must be (NONE) for Cost of Merchandise Sold Business Type."
};
inline constexpr QLatin1String DepartmentsWarning { "Department must be (none), 2, or 3." };

// AccountingSystemCode from the accounting-system kind (1 standard, 2
// voucher) and the statement basis (1 month and year, 2 fiscal period); 0
// when the basis is neither.
int accountingSystemCode(int systemKind, int statementBasis);

// Fills the page from the set-up; raises a DepartmentCount below 1 to 1 and
// turns negative check options positive. Sets DataChanged when it changed a
// stored value.
void fillCompanyPage(CompanyData& company, RunState& run, CompanyPage& page);

// The user chose a business type (1 to 3): BusinessTypeCode is written at
// once (DataChanged when it changes) and the page follows.
void chooseBusinessType(CompanyData& company, RunState& run, CompanyPage& page, int type);

// A feature box was clicked (its new state is already in page.features):
// the frames follow; answers the warning to show, or an empty text.
QString featureClicked(CompanyPage& page, int box);

// Leaving the departments box: DepartmentCount follows the box (DataChanged
// when it changes). Answers the warnings in the order shown; refocus when
// the focus goes back to the box.
struct DepartmentsLeft {
    QStringList warnings;
    bool refocus = false;
};
DepartmentsLeft leaveDepartments(CompanyData& company, RunState& run, CompanyPage& page);

// The company OK's storing steps (all but the move to the next page). The
// costing method is stored last, through ChangeCostingMethod, so that a new
// method re-costs the cost of sales under the set-up the OK leaves: when
// that re-costing cannot be stored, nothing of the page is stored and the
// plan answered is refused with the message to show. Its warnings (no cost
// account) are shown either way.
DocumentPlan storeCompanyPage(CompanyData& company, RunState& run, const CompanyPage& page);

// ---- Account classification

inline constexpr int ClassBoxCount = 22; // eleven From/To pairs
inline constexpr QLatin1String ClassRangeMessage { "Account ranges must be in ascending order and cannot be blank." };
inline constexpr QLatin1String ClassOverlapMessage { "Account ranges cannot overlap." };

struct ClassificationPage {
    std::array<QString, ClassBoxCount> boxes;
    std::array<bool, ClassBoxCount> available;
    QString equityLabel = QStringLiteral(" Capital"); // the class-3 label
    bool taxLabelGrey = false; // " Corporate Income Tax"
    bool costLabelGrey = false; // " Cost"
    ClassificationPage() { available.fill(true); }
};

// Fills the page (the default ranges first when class 1 has none). Answers
// true when a box that held a range was emptied because its class is not
// available: the page then counts as changed.
bool fillClassificationPage(CompanyData& company, ClassificationPage& page);

// The outcome of a page's OK test: the message to show and the box that
// takes the focus (-1: the focus stays), or ok.
struct PageCheck {
    bool ok = true;
    QString message;
    int focusBox = -1;
};
PageCheck checkClassificationPage(const ClassificationPage& page);
// Stores the boxes as typed; DataChanged.
void storeClassificationPage(CompanyData& company, RunState& run, const ClassificationPage& page);

// ---- Account subtotals

inline constexpr int SubtotalBoxCount = 30; // ten rows of From, To, Title
inline constexpr QLatin1String SubtotalRangeMessage { "Account number range incorrectly specified." };
inline constexpr QLatin1String SubtotalOverlapMessage { "Account number ranges cannot overlap." };

using SubtotalsPage = std::array<QString, SubtotalBoxCount>;
// A title box (the third of its row) takes no account number.
inline bool isSubtotalTitleBox(int box)
{
    return (box + 1) % 3 == 0;
}
SubtotalsPage fillSubtotalsPage(const CompanyData& company);
PageCheck checkSubtotalsPage(const SubtotalsPage& page);
// Stores the rows with a From, packed from row 1; DataChanged.
void storeSubtotalsPage(CompanyData& company, RunState& run, const SubtotalsPage& page);

// ---- Payroll tax tables

inline constexpr int TaxRateRows = 11; // 12 with the employees' SUTA row
inline constexpr QLatin1String SutaTitleWords { "EMPLOYEES SUTA PAY" };
inline constexpr QLatin1String SutaRateLabel { "SUTA %" };

// The labels of the rates grid, rows 1 to 11.
const QStringList& taxRateLabels();
// Finds the employees' SUTA payable account: its number is stored in
// EmployeeSutaAccount at once. True when the rates grid shows the SUTA row.
bool findEmployeeSutaAccount(CompanyData& company);

// A value of the tax grids as shown: the whole value, never rounded to the
// cell's usual places (a rate of 0.0145 shows four places). Zero shows
// blank unless shown is forced. places: the usual places of the cell.
QString taxCellText(double value, int places);
// The value a cell's text stands for (blank reads 0).
double taxCellValue(const QString& text);
// The places the text needs, at least places, at most four.
int taxCellPlaces(double value, int places);

// The texts of the three grids (rows 1 to 9 by columns 1 to 4; rates 1 to 12).
struct TaxPage {
    std::array<std::array<QString, 5>, TaxBracketRows + 1> federal;
    std::array<std::array<QString, 5>, TaxBracketRows + 1> state;
    std::array<QString, PayrollRateCount + 1> rates;
};
// The tax OK's storing: the grids' values (blank cells give 0); rate 12 is 0
// when no employees' SUTA account is set.
void storeTaxPage(CompanyData& company, RunState& run, const TaxPage& page);

} // namespace corvana
