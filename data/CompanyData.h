// The open company: every table, set-up value and header value that a data
// file holds. Each record table is a FixedTable: rows from 1, as the books
// number their records, with a count that never passes the capacity. The
// counts keep their names (AccountCount(), ...) as read-only shorthands; they
// change through the tables (Accounts.setCount(n), Accounts.append(), ...).
#pragma once

#include "data/FixedTable.h"
#include "data/FixedText.h"
#include "data/Money.h"
#include "data/ProblemText.h"

#include <QString>
#include <array>
#include <cstdint>

namespace corvana
{

// Capacities. Nothing may write past one of these.
inline constexpr int MaxAccounts = 120;
inline constexpr int MaxVendors = 125;
inline constexpr int MaxCustomers = 125;
inline constexpr int MaxJournalLines = 616;
inline constexpr int MaxFixedAssets = 50;
inline constexpr int MaxInventoryItems = 390;
inline constexpr int MaxInventoryTransactions = 400;
inline constexpr int MaxDocuments = 50;
inline constexpr int MaxDocumentLines = 10;
inline constexpr int MaxEmployees = 50;
inline constexpr int MaxPayrollTransactions = 600;
inline constexpr int MaxSpecialColumns = 20;
inline constexpr int SpecialJournalCount = 5; // indices 0 to 4
inline constexpr int MaxCheckLines = 616;
inline constexpr int BankRecAmountSlots = 26; // 0 to 25; 0 to 15 used
inline constexpr int BankRecAmountsUsed = 16;
inline constexpr int MaxSubtotals = 20;
inline constexpr int SubtotalsShown = 10;
inline constexpr int ClassRangeRows = 12;
inline constexpr int ClassesUsed = 9;
inline constexpr int RequiredAccountCount = 12;
inline constexpr int PayrollAccountCount = 12;
inline constexpr int PayrollRateCount = 12;
inline constexpr int TaxBracketRows = 9; // rows 1 to 9; row 0 reads 0

using Integer = int16_t; // the books' 16-bit whole numbers
using Long = int32_t;

// Yes/no values of most switches: -1 yes, 0 no.
inline constexpr int Yes = -1;
inline constexpr int No = 0;

enum BusinessOrganization : int {
    SoleProprietorship = 1,
    PartnershipEqual = 2,
    Corporation = 3,
    PartnershipUnequal = 4
};
enum BusinessType : int { Service = 1, Merchandising = 2, MerchandisingWithCostAccount = 3 };
enum AccountingSystem : int { StandardMonthYear = 1, StandardFiscal = 2, VoucherMonthYear = 3, VoucherFiscal = 4 };
enum CostingMethod : int { Fifo = 1, Lifo = 2, AverageCost = 3 };
enum JournalCode : int {
    JournalOpeningBalance = 1,
    JournalGeneral = 2,
    JournalAccountingEquation = 3,
    JournalPurchases = 4,
    JournalCashPayments = 5,
    JournalSales = 6,
    JournalCashReceipts = 7
};
enum JournalIndex : int {
    GeneralIndex = 0,
    PurchasesIndex = 1,
    CashPaymentsIndex = 2,
    SalesIndex = 3,
    CashReceiptsIndex = 4
};
enum AccountClass : int {
    ClassAssets = 1,
    ClassLiabilities = 2,
    ClassCapital = 3,
    ClassRevenue = 4,
    ClassCost = 5,
    ClassExpenses = 6,
    ClassOtherRevenue = 7,
    ClassOtherExpenses = 8,
    ClassIncomeTax = 9
};
enum RequiredAccount : int {
    RaCash = 1,
    RaAccountsReceivable = 2,
    RaMerchandiseInventory = 3,
    RaMerchandiseInventory2 = 4,
    RaMerchandiseInventory3 = 5,
    RaAccountsPayable = 6,
    RaCapital = 7,
    RaDrawing = 8,
    RaStockDividends = 9,
    RaIncomeSummary = 10,
    RaIncomeSummary2 = 11,
    RaIncomeSummary3 = 12
};
enum PayrollAccount : int {
    PaFederalTaxPayable = 1,
    PaStateTaxPayable = 2,
    PaSocialSecurityPayable = 3,
    PaMedicarePayable = 4,
    PaDeduction1Payable = 5,
    PaDeduction2Payable = 6,
    PaDeduction3Payable = 7,
    PaPayrollTaxExpense = 8,
    PaStateUnemploymentPayable = 9,
    PaFederalUnemploymentPayable = 10,
    PaSalariesPayable = 11,
    PaCityTaxPayable = 12
};
enum PayrollRate : int {
    RateSocialSecurity = 1,
    RateSocialSecurityLimit = 2,
    RateMedicare = 3,
    RateMedicareLimit = 4,
    RateStateAllowance = 5,
    RateFederalAllowance = 6,
    RateStateUnemployment = 7,
    RateStateUnemploymentLimit = 8,
    RateFederalUnemployment = 9,
    RateFederalUnemploymentLimit = 10,
    RateCityTax = 11,
    RateEmployeeSuta = 12
};
enum TaxBracketColumn : int { SingleLimit = 1, SinglePercent = 2, MarriedLimit = 3, MarriedPercent = 4 };
enum DepreciationMethod : int { StraightLine = 0, DoubleDecliningBalance = 1, SumOfYearsDigits = 2, Macrs = 3 };
enum MaritalStatus : int { Single = 1, Married = 2 };
enum DocumentKind : int { DocSalesInvoice = 0, DocPurchaseOrder = 1, DocPurchaseInvoice = 2 };
enum BankRecAmount : int {
    BrCheckbookBalance = 0,
    BrBankCredit1 = 1,
    BrBankCredit2 = 2,
    BrBankCharge1 = 3,
    BrBankCharge4 = 6,
    BrOutstandingDeposit1 = 7,
    BrOutstandingDeposit8 = 14,
    BrBankBalance = 15
};

// JournalIndex of a JournalCode and back (general is code 2, index 0; the
// special journals are code minus 3).
inline int journalIndexOfCode(int code)
{
    return code == JournalGeneral ? 0 : code - 3;
}
inline int journalCodeOfIndex(int index)
{
    return index == 0 ? JournalGeneral : index + 3;
}

struct Account {
    FixedText<6> Number;
    FixedText<25> Title;
    FixedText<1> Department;
    Money BeginningBalance;
    Money Balance;
    Money PreClosingBalance;
    Money Budget;
};

struct Vendor {
    FixedText<3> Code;
    FixedText<31> Name;
    Money BeginningBalance;
    Money Balance;
};

struct Customer {
    FixedText<3> Code;
    FixedText<30> Name;
    Money BeginningBalance;
    Money Balance;
};

struct JournalLine {
    Integer Journal = 0;
    Integer EntryNumber = 0;
    FixedText<8> Date; // yyyymmdd
    FixedText<8> Reference;
    FixedText<30> Name;
    FixedText<6> AccountNumber;
    Money Amount;
};

struct FixedAsset {
    FixedText<3> Number;
    FixedText<25> Name;
    FixedText<8> DateAcquired; // mm/dd/yy
    Integer Method = 0;
    Integer UsefulLife = 0;
    Money OriginalCost;
    Money SalvageValue;
    FixedText<6> AccumDeprAccount;
    FixedText<6> DeprExpenseAccount;
};

struct InventoryItem {
    FixedText<5> StockNumber;
    FixedText<25> Description;
    FixedText<2> Unit;
    Integer ReorderPoint = 0;
    Money RetailPrice;
    Integer OnHand = 0;
    Integer OnOrder = 0;
    Integer QuantitySold = 0;
    Money SalesAmount;
    Money OpeningUnitCost;
    Money LastCost;
    Money OpeningQuantity;
};

struct InventoryTransaction {
    FixedText<5> StockNumber;
    QString Reference;
    FixedText<8> Date; // yyyymmdd
    Integer QuantitySold = 0;
    Money UnitPrice;
    Integer QuantityOrdered = 0;
    Integer QuantityReceived = 0;
    Money UnitCost;
    // True for the transactions that came with the data file (and are written
    // back); false for the ones rebuilt from the documents.
    bool FromFile = false;
};

struct DocumentLine {
    FixedText<6> AccountNumber;
    QString Item; // stock number or a free description
    Integer Quantity = 0;
    Money Price;
};

// One business document. Sales invoices use Customer and TaxPercent; purchase
// orders use Vendor; purchase invoices (vouchers) use Vendor, PONumber and Freight.
// Its members, and those of DocumentLine and InventoryTransaction, are reset
// one by one in resetToStart: a member added is added there too.
struct Document {
    QString Number;
    QString PONumber;
    FixedText<8> Date; // mm/dd/yy
    Money TaxPercent;
    QString Customer;
    QString Vendor;
    QString Terms;
    Money Freight;
    FixedTable<DocumentLine, MaxDocumentLines> Lines;

    int LineCount() const { return Lines.count(); }
};

using DocumentTable = FixedTable<Document, MaxDocuments>;

struct Employee {
    FixedText<3> Number;
    FixedText<25> Name;
    FixedText<11> SocialSecurityNumber;
    Integer MaritalStatus = 0;
    Integer PayPeriods = 0;
    Integer Allowances = 0;
    FixedText<6> AccountNumber;
    FixedText<25> Address;
    FixedText<30> CityStateZip;
    Money Salary;
    Money HourlyRate;
    Money PieceRate;
    Money CommissionPercent;
};

struct PayrollTransaction {
    FixedText<3> EmployeeNumber;
    FixedText<4> CheckNumber;
    FixedText<8> Date; // mm/dd/yy
    Money GrossPay;
    Money FederalTax;
    Money StateTax;
    Money SocialSecurityTax;
    Money MedicareTax;
    Money Deduction1;
    Money Deduction2;
    Money Deduction3;
    Money Salary;
    Money RegularHours;
    Money OvertimeHours;
    Money DoubleTimeHours;
    Money EmployeeSutaTax;
    Money CityTax;
};

struct SpecialColumn {
    QString Heading1;
    QString Heading2;
    QString AccountNumber;
    int Side = 0; // 1 debit, -1 credit
};

struct SpecialJournal {
    int IncludeGeneralColumns = 0; // -1 shown
    QString OffsetAccount;
    QString OffsetHeading1;
    QString OffsetHeading2;
    int OffsetSide = 0;
    FixedTable<SpecialColumn, MaxSpecialColumns> Columns;

    int ColumnCount() const { return Columns.count(); }
};

struct CompanySetup {
    int OrganizationCode = 1;
    int BusinessTypeCode = 1;
    int DepartmentCount = 1;
    int AccountingSystemCode = 1;
    int CostingMethodCode = 3;
    int PrintAPChecks = 0; // 1 yes
    int PrintPayrollChecks = 0; // 1 yes
    int FeaturePayroll = 0; // 1 yes
    int FeatureFixedAssets = 0;
    int FeatureInventory = 0;
    int FeatureBudgets = 0;
    int FeatureDrills = 0;
    int PayrollOnly = 0; // 1 yes
    // ClassRanges[class][1 = From, 2 = To], classes 1 to 12 (1 to 9 used).
    std::array<std::array<QString, 3>, ClassRangeRows + 1> ClassRanges {};
    // ExtendedRanges[1 long-term assets, 2 long-term liabilities][1 From, 2 To].
    std::array<std::array<QString, 3>, 3> ExtendedRanges {};
    // Subtotals[row 1 to 20][1 From, 2 To, 3 Title].
    std::array<std::array<QString, 4>, MaxSubtotals + 1> Subtotals {};
    std::array<QString, RequiredAccountCount + 1> RequiredAccounts {};
    std::array<QString, 4> AppropriationAccounts {}; // 1 to 3
    std::array<SpecialJournal, SpecialJournalCount> SpecialJournals {};

    // Payroll set-up.
    std::array<QString, PayrollAccountCount + 1> PayrollAccounts {}; // 1 to 12
    std::array<double, PayrollRateCount + 1> PayrollRates {}; // 1 to 12
    // [row 0 to 9][column 1 to 4]; row 0 always reads 0.
    std::array<std::array<double, 5>, TaxBracketRows + 1> FederalWithholding {};
    std::array<std::array<double, 5>, TaxBracketRows + 1> StateWithholding {};
    std::array<QString, 4> DeductionNames {}; // 1 to 3
    QString EmployeeSutaAccount;
};

struct BankRecData {
    std::array<QString, BankRecAmountSlots> BankRecAmounts {}; // 0 to 25
    std::array<QString, MaxCheckLines + 1> OutstandingChecks {}; // 1 to 616; ends at the first blank
    FixedTable<QString, MaxCheckLines> JournalChecks;
    // Results of the last reconciliation, for its report; not stored.
    QString AdjustedCheckbookBalance;
    QString AdjustedBankBalance;

    int JournalCheckCount() const { return JournalChecks.count(); }
};

// A company made with new lives on the heap, or on large pages when it is
// written all over at once, as a company being read is:
// new (onLargePages) CompanyData(...). delete gives back either.
struct OnLargePages {
};
inline constexpr OnLargePages onLargePages {};

// Everything that is saved with a company. A member added here is reset in
// resetToStart too.
struct CompanyData {
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, OnLargePages);
    static void operator delete(void* company) noexcept;
    static void operator delete(void* company, OnLargePages) noexcept;

    // Record tables.
    FixedTable<Account, MaxAccounts> Accounts;
    FixedTable<Vendor, MaxVendors> Vendors;
    FixedTable<Customer, MaxCustomers> Customers;
    FixedTable<JournalLine, MaxJournalLines> JournalLines;
    FixedTable<FixedAsset, MaxFixedAssets> FixedAssets;
    FixedTable<InventoryItem, MaxInventoryItems> InventoryItems;
    FixedTable<InventoryTransaction, MaxInventoryTransactions> InventoryTransactions;
    // How many of the stock transactions came with the data file (rows 1 to this).
    int SavedInventoryTransactionCount = 0;
    DocumentTable SalesInvoices;
    DocumentTable PurchaseOrders;
    DocumentTable PurchaseInvoices;
    FixedTable<Employee, MaxEmployees> Employees;
    FixedTable<PayrollTransaction, MaxPayrollTransactions> PayrollTransactions;

    CompanySetup Setup;
    BankRecData BankRec;

    // Header and other stored values.
    QString RunDate; // mm/dd/yy with the date separator
    QString ClosingDate = QStringLiteral("  /  /  ");
    QString UserName;
    QString CompanyName = QStringLiteral(" ");
    QString ProblemName = QStringLiteral(" ");
    int ProblemCode = 0;
    QString ProblemHelpRef;
    Money TotalRevenueBudget;
    Money CostOfSalesBudget;
    int JournalTab = 0;
    int OtherActivitiesTab = 0;
    int MaintenanceTab = 0;
    int DrillTab = 0;
    bool TransactionSummary = false; // the Transaction Summary menu option
    QString KeyFile;
    QString ClosingKeyFile;
    QString SavedFilePath;
    QString InstructionPage;
    int InstructionPageHasHints = 0;
    corvana::ProblemText ProblemText;
    Long InstructionsTop = 0;
    Long InstructionsHeight = 0;
    Long InstructionsLeft = 0;
    Long InstructionsWidth = 0;
    int GeneralJournalOnly = 0; // -1 yes
    Long MinutesWorked = 0;

    // The counts by their names.
    int AccountCount() const { return Accounts.count(); }
    int VendorCount() const { return Vendors.count(); }
    int CustomerCount() const { return Customers.count(); }
    int JournalLineCount() const { return JournalLines.count(); }
    int FixedAssetCount() const { return FixedAssets.count(); }
    int InventoryItemCount() const { return InventoryItems.count(); }
    int InventoryTransactionCount() const { return InventoryTransactions.count(); }
    int SalesInvoiceCount() const { return SalesInvoices.count(); }
    int PurchaseOrderCount() const { return PurchaseOrders.count(); }
    int PurchaseInvoiceCount() const { return PurchaseInvoices.count(); }
    int EmployeeCount() const { return Employees.count(); }
    int PayrollTransactionCount() const { return PayrollTransactions.count(); }

    // The document table of a kind.
    DocumentTable& documents(DocumentKind kind);
    const DocumentTable& documents(DocumentKind kind) const;
};

// Makes record what start holds, copying back only the rows of each table up
// to its count in record: the rows past it must still hold start's (as after
// a reading into a record reset by this). A reused record then costs the rows
// its last file used, not the whole capacity of every table.
void resetToStart(CompanyData& record, const CompanyData& start);

} // namespace corvana
