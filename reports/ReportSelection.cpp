// The rules of the report selection dialog.
#include "reports/ReportSelection.h"

#include "data/Dates.h"

#include <algorithm>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
// Only the group in use is touched: the selection falls back to the account lists and their first
// row, and any other current group is left as it is.
void resetGroup(int group, int& reportGroup, int& reportRow)
{
    if (reportGroup == group) {
        reportGroup = GroupAccountLists;
        reportRow = 0;
    }
}

// False for a chart with no accounts as well as for one whose balances are all zero.
bool anyAccountBalance(const CompanyData& company)
{
    return std::any_of(
        company.Accounts.begin(), company.Accounts.end(), [](const Account& a) { return !a.Balance.isZero(); });
}

bool anyAccountBudget(const CompanyData& company)
{
    return std::any_of(
        company.Accounts.begin(), company.Accounts.end(), [](const Account& a) { return !a.Budget.isZero(); });
}

// Only the message and the icon are set; step and code keep ReportChoice's defaults.
ReportChoice refuse(const QString& message, MsgIcon icon = MsgIcon::Warning)
{
    ReportChoice choice;
    choice.message = message;
    choice.icon = icon;
    return choice;
}

ReportChoice show(int code, int family = 0)
{
    ReportChoice choice;
    choice.step = ReportStep::ShowReport;
    choice.code = code;
    choice.family = family;
    return choice;
}

ReportChoice withStep(ReportStep step, int code)
{
    ReportChoice choice;
    choice.step = step;
    choice.code = code;
    return choice;
}

QString padded(const QString& text, int width)
{
    // Cut or padded with blanks to exactly width characters: "Cash" at 6 becomes "Cash  ", and a
    // 30-character title at 25 loses its last five.
    return text.leftJustified(width, u' ', true);
}

// A date as eight digits, year first: mm/dd/yy read by SplitDate.
QString sortableDisplayDate(const QString& date)
{
    QString month;
    QString day;
    QString year;
    SplitDate(date, month, day, year);
    // Year first, so that comparing these strings as text orders them by date.
    return year + month + day;
}

void keepLatest(QString& latest, const QString& candidate)
{
    if (candidate > latest)
        latest = candidate;
}

void keepLatestOfDocuments(QString& latest, const DocumentTable& documents)
{
    for (const Document& d : documents)
        keepLatest(latest, sortableDisplayDate(d.Date.str()));
}

const QString NoVendors = u"No vendor data available."_s;
const QString NoCustomers = u"No customer data available."_s;
} // namespace

QString reportGroupCaption(int group)
{
    static const std::array<QString, ReportGroupCount> captions { u"Account Lists"_s, u"Journals"_s,
        u"Ledger Reports"_s, u"Financial Statements"_s, u"Financial Analysis"_s, u"Fi&xed Assets"_s,
        u"Payroll Reports"_s, u"Inventory Reports"_s, u"Purchase Orders && Invoices"_s };
    // Any group outside 0 to ReportGroupCount - 1 gives an empty caption; in Qt captions "&&"
    // shows one ampersand and "&x" marks the access key.
    return group >= 0 && group < ReportGroupCount ? captions[static_cast<size_t>(group)] : QString();
}

ReportGroupStates evaluateReportGroups(const CompanyData& company, int& reportGroup, int& reportRow)
{
    const CompanySetup& s = company.Setup;
    ReportGroupStates g;
    // Every group starts shown and enabled and the steps below only narrow that; the steps for
    // payroll, fixed assets, inventory and journals also move the selection off a group they turn
    // off.
    g.shown.fill(true);
    g.enabled.fill(true);
    // Hidden only for a payroll-only company, and no reset follows.
    g.shown[GroupDocuments] = s.PayrollOnly != 1;

    g.shown[GroupPayroll] = s.FeaturePayroll != 0;
    g.enabled[GroupPayroll] = g.shown[GroupPayroll] && company.EmployeeCount() >= 1;
    if (!g.enabled[GroupPayroll])
        resetGroup(GroupPayroll, reportGroup, reportRow);

    g.shown[GroupFixedAssets] = s.FeatureFixedAssets != 0;
    if (!g.shown[GroupFixedAssets])
        resetGroup(GroupFixedAssets, reportGroup, reportRow);

    g.shown[GroupInventory] = s.FeatureInventory != 0;
    g.enabled[GroupInventory] = g.shown[GroupInventory] && company.InventoryItemCount() >= 1;
    if (!g.enabled[GroupInventory])
        resetGroup(GroupInventory, reportGroup, reportRow);

    // Enabled by the asset count alone, apart from whether the group is shown; a failure of either
    // test resets the selection.
    g.enabled[GroupFixedAssets] = company.FixedAssetCount() >= 1;
    if (!g.enabled[GroupFixedAssets])
        resetGroup(GroupFixedAssets, reportGroup, reportRow);

    g.enabled[GroupJournals] = company.JournalLineCount() >= 1;
    if (!g.enabled[GroupJournals])
        resetGroup(GroupJournals, reportGroup, reportRow);

    // Never reset: the account lists are where the others fall back to, and a
    // statement group chosen before the balances went to zero stays chosen.
    g.enabled[GroupAccountLists] = company.VendorCount() != 0 || company.CustomerCount() != 0
        || company.AccountCount() != 0 || company.FixedAssetCount() != 0 || company.EmployeeCount() != 0;
    // Statements need at least one account with a non-zero balance.
    g.enabled[GroupStatements] = anyAccountBalance(company);
    return g;
}

QStringList fillReportList(CompanyData& company, int group)
{
    const CompanySetup& s = company.Setup;
    const bool payrollOnly = s.PayrollOnly == 1;
    QStringList rows;
    // The order of each list matters: chooseReport turns a row number into a report code by its
    // position.
    switch (group) {
    case GroupAccountLists:
        rows << u"Chart of Accounts"_s;
        if (!payrollOnly)
            rows << u"Vendor List"_s << u"Customer List"_s;
        break;
    case GroupJournals: {
        // Writes to the company: a payroll-only company is forced to the general journal alone, so
        // its list has only that row.
        if (payrollOnly)
            company.GeneralJournalOnly = -1;
        rows << u"General Journal"_s;
        if (company.GeneralJournalOnly == 0) {
            const bool voucher = s.AccountingSystemCode == VoucherMonthYear || s.AccountingSystemCode == VoucherFiscal;
            rows << (voucher ? u"Vouchers Journal"_s : u"Purchases Journal"_s) << u"Cash Payments Journal"_s
                 << u"Sales Journal"_s << u"Cash Receipts Journal"_s << u"All Journals"_s;
        }
        break;
    }
    case GroupLedgers:
        rows << u"Trial Balance"_s << u"General Ledger"_s;
        if (!payrollOnly)
            rows << u"Schedule of Accounts Payable"_s << u"Accounts Payable Ledger"_s
                 << u"Schedule of Accounts Receivable"_s << u"Accounts Receivable Ledger"_s
                 << u"Statements of Account"_s;
        break;
    case GroupStatements:
        // The gross profit row comes first only with more than one department; chooseReport shifts
        // the codes by one when it is missing.
        if (s.DepartmentCount > 1)
            rows << u"Gross Profit Statements"_s;
        rows << u"Income Statement"_s << u"Balance Sheet"_s;
        if (s.OrganizationCode == Corporation)
            rows << u"Retained Earnings Statement"_s;
        if (s.OrganizationCode == SoleProprietorship)
            rows << u"Statement of Owner's Equity"_s;
        if (s.FeatureBudgets != 0)
            rows << u"Budget Report"_s;
        break;
    case GroupAnalysis:
        rows << u"Income Statement (Horizontal)"_s << u"Income Statement (Vertical)"_s
             << u"Balance Sheet (Horizontal)"_s << u"Balance Sheet (Vertical)"_s << u"Ratio Analysis"_s
             << u"Statement of Cash Flows"_s;
        break;
    case GroupFixedAssets:
        rows << u"Fixed Assets List"_s << u"Depreciation Schedules"_s;
        break;
    case GroupPayroll:
        rows << u"Employee List"_s << u"Payroll Report"_s << u"Quarterly Report"_s << u"W-2 Statements"_s;
        break;
    case GroupInventory:
        rows << u"Inventory List"_s << u"Inventory Transactions"_s << u"Inventory Exceptions"_s << u"Yearly Sales"_s;
        // The valuation rows are left out for MerchandisingWithCostAccount, so an inventory list
        // has four or seven rows.
        if (s.BusinessTypeCode != MerchandisingWithCostAccount)
            rows << u"Valuation (Average Cost)"_s << u"Valuation (LIFO)"_s << u"Valuation (FIFO)"_s;
        break;
    case GroupDocuments:
        rows << u"Purchase Orders"_s << invoiceWord(company) + u"s"_s << u"Sales Invoices"_s;
        break;
    default:
        break;
    }
    return rows;
}

ReportChoice chooseReport(const CompanyData& company, int group, int row, const QString& rowText)
{
    switch (group) {
    case GroupAccountLists:
        // Row 0 gives 11, row 1 (Vendor List) gives 13, and any other row gives 12.
        return show(row == 0 ? 11 : row == 1 ? 13 : 12);
    case GroupJournals: {
        if (company.JournalLineCount() < 1)
            return refuse(u"No journal entries on file."_s, MsgIcon::Information);
        // Journal rows 0 to 5 become codes 33 to 38 and kinds 1 to 6: row 2, the Cash Payments
        // Journal, gives code 35 and kind 3.
        ReportChoice choice = withStep(ReportStep::JournalSelection, row + 33);
        choice.journalKind = row + 1;
        choice.caption = rowText;
        return choice;
    }
    case GroupLedgers:
        switch (row) {
        case 0:
            return show(21);
        case 1: {
            if (company.AccountCount() == 0)
                return refuse(u"No account data available."_s);
            ReportChoice choice = withStep(ReportStep::RangeFrame, 22);
            choice.caption = u"Account Range"_s;
            choice.helpTopic = 850;
            // Each item is the trimmed account number, a blank and the title padded or cut to 25
            // characters.
            for (const Account& a : company.Accounts)
                choice.items << a.Number.trimmed() + u' ' + padded(a.Title.str(), 25);
            return choice;
        }
        case 2:
            // The schedules go straight to the report, while each ledger first asks for a range of
            // names.
            return company.VendorCount() < 1 ? refuse(NoVendors) : show(23);
        case 3: {
            if (company.VendorCount() == 0)
                return refuse(NoVendors);
            ReportChoice choice = withStep(ReportStep::RangeFrame, 24);
            choice.caption = u"Vendor Range"_s;
            choice.helpTopic = 860;
            for (const Vendor& v : company.Vendors)
                choice.items << padded(v.Name.str(), 31);
            return choice;
        }
        case 4:
            return company.CustomerCount() < 1 ? refuse(NoCustomers) : show(25);
        case 5: {
            if (company.CustomerCount() == 0)
                return refuse(NoCustomers);
            ReportChoice choice = withStep(ReportStep::RangeFrame, 26);
            choice.caption = u"Customer Range"_s;
            choice.helpTopic = 870;
            for (const Customer& c : company.Customers)
                choice.items << padded(c.Name.str(), 30);
            return choice;
        }
        case 6: {
            // Statements of account need a customer with a non-zero balance; without one, the same
            // no-customer message is shown.
            const bool anyBalance = std::any_of(company.Customers.begin(), company.Customers.end(),
                [](const Customer& c) { return !c.Balance.isZero(); });
            if (!anyBalance)
                return refuse(NoCustomers);
            return withStep(ReportStep::StatementsOfAccount, 0);
        }
        default:
            return refuse(QString());
        }
    case GroupStatements: {
        // Tested by the row's text, since the position of the budget row depends on the
        // departments and the organization.
        if (rowText.trimmed() == u"Budget Report"_s && !anyAccountBudget(company))
            return refuse(u"Insufficient data.  Performance report requires budget data."_s);
        int code = row + 41;
        // Without the gross profit row the rows start one code later.
        if (company.Setup.DepartmentCount < 2)
            ++code;
        // With one department, row 0 (the Income Statement) gives 41 + 1 = 42, the same code it
        // has as row 1 below a gross profit row.
        return show(code, 4);
    }
    case GroupAnalysis: {
        // Row 4 opens the ratio dialog for code 56; rows 0 to 3 and 5 give 52 to 55 and 57.
        if (row == 4) {
            ReportChoice choice = withStep(ReportStep::RatioDialog, 56);
            choice.family = 5;
            return choice;
        }
        return show(row + 52, 5);
    }
    case GroupFixedAssets: {
        // The list needs no check; the schedules need at least one asset, listed as the number
        // padded to 3, "-", and the name padded to 25.
        if (row == 0)
            return show(20);
        if (company.FixedAssetCount() < 1)
            return refuse(u"No fixed assets on file."_s);
        ReportChoice choice = withStep(ReportStep::ScheduleDialog, 62);
        for (const FixedAsset& a : company.FixedAssets)
            choice.items << padded(a.Number.str(), 3) + u'-' + padded(a.Name.str(), 25);
        return choice;
    }
    case GroupPayroll:
        // Only the employee list, row 0, is allowed without payroll transactions; rows 1, 2 and 3
        // give 61, 68 and the W-2 step for 69.
        if (row >= 1 && company.PayrollTransactionCount() < 1)
            return refuse(u"No data to report."_s);
        if (row == 3)
            return withStep(ReportStep::W2Statements, 69);
        return show(row == 0 ? 19 : row == 1 ? 61 : 68);
    case GroupInventory:
        if (row == 1)
            return withStep(ReportStep::DocumentRange, 72);
        // Row 1 asks for a date range first; row 0 gives 71 and rows from 2 upward give row + 71,
        // so row 6 gives 77.
        return show(row == 0 ? 71 : row + 71);
    case GroupDocuments: {
        // Rows 0 to 2 give 701 to 703, which documentRangeHelpTopic maps to help topics.
        ReportChoice choice = withStep(ReportStep::DocumentRange, row + 701);
        choice.caption = row == 0 ? u"Purchase Order Selection"_s : u"Invoice Selection"_s;
        return choice;
    }
    default:
        return refuse(QString());
    }
}

int rangeFrameReportCode(int reportRow)
{
    // The reverse of chooseReport's range-frame ledgers: rows 1, 3 and 5 give 22, 24 and 26, and
    // any other row gives 0.
    return reportRow == 1 ? 22 : reportRow == 3 ? 24 : reportRow == 5 ? 26 : 0;
}

QString proposeRunDate(const CompanyData& company, const QString& separator)
{
    const QString runDate = sortableDisplayDate(company.RunDate);
    QString latest = runDate;
    keepLatestOfDocuments(latest, company.PurchaseOrders);
    keepLatestOfDocuments(latest, company.PurchaseInvoices);
    keepLatestOfDocuments(latest, company.SalesInvoices);
    // Journal line dates are compared as stored, without sortableDisplayDate, unlike the other
    // dates.
    for (const JournalLine& line : company.JournalLines)
        keepLatest(latest, line.Date.str());
    for (const PayrollTransaction& p : company.PayrollTransactions)
        keepLatest(latest, sortableDisplayDate(p.Date.str()));
    // When nothing is later than the run date, the run date comes back in its own form; otherwise
    // the latest date is converted with the separator.
    if (latest == runDate)
        return company.RunDate;
    ConvertStoredDate(latest, separator);
    return latest;
}

DocumentRangeDates documentRangeDefaultDates(const CompanyData& company, const QString& separator)
{
    // Only the three document tables count here, not journals or payroll; when none of them gives
    // a date, the run date is used.
    QString latest;
    keepLatestOfDocuments(latest, company.SalesInvoices);
    keepLatestOfDocuments(latest, company.PurchaseOrders);
    keepLatestOfDocuments(latest, company.PurchaseInvoices);
    QString date;
    if (latest.isEmpty()) {
        date = company.RunDate;
    } else {
        date = latest;
        ConvertStoredDate(date, separator);
    }
    // The start keeps the month and year and puts the first day between them: "03/15/24" gives
    // "03/01/24" to "03/15/24".
    return { date.left(3) + u"01"_s + date.right(3), date };
}

int documentRangeHelpTopic(int reportCode)
{
    switch (reportCode) {
    case 72:
        return 955;
    case 701:
        return 956;
    case 702:
        return 957;
    case 703:
        return 958;
    default:
        return 0;
    }
}

} // namespace corvana
