// The explorer's tree, its load-time tables and the lists of its node clicks.
#include "explorer/ExplorerModel.h"

#include "data/Dates.h"
#include "data/Lookups.h"

#include <QHash>
#include <algorithm>

namespace corvana
{

namespace
{

// Codes 3 and up count as voucher systems, which changes the purchases journal's name and the
// purchase-invoice word in makeExplorerTables.
bool isVoucherSystem(int accountingSystemCode)
{
    return accountingSystemCode > 2;
}

// A whole number as the lists write it: a minus sign or one blank, then the digits.
QString signedText(int value)
{
    // 5 gives " 5" and -5 gives "-5", so positive and negative values of the same digit count take
    // the same width.
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

// An amount without its sign; the most negative amount saturates rather than overflowing.
Money unsigned_(Money amount)
{
    return amount.isNegative() ? -amount : amount;
}

QString packed(int value, int width)
{
    // 42 with width 6 becomes "    42" through Pack_Right.
    QString text = QString::number(value);
    Pack_Right(text, width);
    return text;
}

// The list being filled by one click: every builder adds its columns and
// rows after those of the builders before it.
class ListBuilder
{
public:
    // Only a reference is kept, so the list must outlive the builder; explorerNodeClick declares
    // the list before the builder.
    explicit ListBuilder(ExplorerList& list)
        : m_list(list)
    {
    }
    // Columns are appended, never replaced, so a list's column order follows the order of the
    // builder calls.
    void columns(const QList<ExplorerColumn>& columns) { m_list.columns.append(columns); }
    void column(const QString& heading, int width) { m_list.columns.append({ heading, width }); }
    // A row with a blank own text and the given sub-items.
    ExplorerRow& row(QStringList subItems = {}, const QString& text = QStringLiteral(" "))
    {
        // The returned reference points into the list and is used before the next row is appended,
        // because an append may move the rows.
        m_list.rows.append({ text, std::move(subItems) });
        return m_list.rows.last();
    }
    // Status is replaced, so when several builders run for one click the last one's status is
    // shown.
    void status(const QString& text) { m_list.status = text; }

private:
    ExplorerList& m_list;
};

// Puts a value at sub-item n (1-based), leaving any sub-items before it empty.
void setSubItem(ExplorerRow& row, int n, const QString& value)
{
    // Empty strings are appended until index n − 1 exists: n = 5 on a row with two sub-items adds
    // indexes 2, 3 and 4, then sets index 4; n must be at least 1.
    while (row.subItems.size() < n)
        row.subItems.append(QString());
    row.subItems[n - 1] = value;
}

// An amount in the debit column when it is above 0, else in the credit column.
void setDebitCredit(ExplorerRow& row, int debitItem, Money amount, int width)
{
    const QString text = FormatMoney(unsigned_(amount), width);
    // Only an amount above zero goes to the debit item; a zero or negative amount goes to the next
    // item, so -250 shows as 250 under Credit and 0 shows under Credit.
    setSubItem(row, amount.sign() > 0 ? debitItem : debitItem + 1, text);
}

// ---- Master-file lists

void chartOfAccountsList(ListBuilder& out, const CompanyData& c)
{
    const int count = c.AccountCount();
    out.status(QString::number(count) + QStringLiteral(" General Ledger Accounts ") + QStringLiteral("    ")
        + QString::number(c.JournalLineCount()) + QStringLiteral(" Journal Entries"));
    out.columns(
        { { QStringLiteral(" "), 0 }, { QStringLiteral("Number"), 900 }, { QStringLiteral("Account Title"), 3000 },
            { QStringLiteral("       Debit"), 1500 }, { QStringLiteral("      Credit"), 1500 },
            { QStringLiteral("Dep"), 500 }, { QStringLiteral("     Budget"), 1500 } });
    for (const Account& a : c.Accounts) {
        // The row's own text stays blank under the zero-width first column; sub-items 1 to 6
        // follow the six visible headings, with the balance split by sign over 3 and 4.
        ExplorerRow& row = out.row({ a.Number.str(), a.Title.str() });
        setDebitCredit(row, 3, a.Balance, 12);
        setSubItem(row, 5, a.Department.str());
        setSubItem(row, 6, FormatMoney(unsigned_(a.Budget), 12));
    }
}

// Journal lines posted to a required account (receivables or payables); none
// when the company has not set that account up.
int linesPostedTo(const CompanyData& c, const QString& requiredAccount)
{
    // Fixed-width fields are padded with blanks, so both sides are trimmed before comparing; an
    // all-blank required account returns 0 at once instead of matching blank lines.
    const QStringView account = blanksTrimmed(requiredAccount);
    if (account.isEmpty())
        return 0;
    int n = 0;
    for (const JournalLine& line : c.JournalLines)
        n += blanksTrimmed(line.AccountNumber.view()) == account;
    return n;
}

void vendorsList(ListBuilder& out, const CompanyData& c)
{
    const int count = c.VendorCount();
    const int lines = linesPostedTo(c, c.Setup.RequiredAccounts[RaAccountsPayable]);
    out.status(QString::number(count) + QStringLiteral("  Vendor Accounts ") + QStringLiteral("      ")
        + QString::number(lines) + QStringLiteral("  Journal Entries"));
    out.columns({ { QStringLiteral(" "), 0 }, { QStringLiteral("Vendor Name"), 3500 },
        { QStringLiteral("   Balance"), 1500 } });
    for (const Vendor& v : c.Vendors) {
        // A vendor balance is shown with its sign reversed, while the customer list shows balances
        // as stored.
        out.row({ v.Name.str(), FormatMoney(-v.Balance, 12) });
    }
}

void customersList(ListBuilder& out, const CompanyData& c)
{
    const int count = c.CustomerCount();
    const int lines = linesPostedTo(c, c.Setup.RequiredAccounts[RaAccountsReceivable]);
    out.status(QString::number(count) + QStringLiteral("  Customer Accounts ") + QStringLiteral("      ")
        + QString::number(lines) + QStringLiteral("  Journal Entries"));
    out.columns({ { QStringLiteral(" "), 0 }, { QStringLiteral("Customer Name"), 3500 },
        { QStringLiteral("   Balance"), 1500 } });
    for (const Customer& cu : c.Customers) {
        out.row({ cu.Name.str(), FormatMoney(cu.Balance, 12) });
    }
}

QString methodText(int method)
{
    // Any other method code leaves the cell empty; each name starts with one blank.
    switch (method) {
    case StraightLine:
        return QStringLiteral(" SL");
    case DoubleDecliningBalance:
        return QStringLiteral(" DDB");
    case SumOfYearsDigits:
        return QStringLiteral(" SYD");
    case Macrs:
        return QStringLiteral(" MACRS");
    default:
        return QString();
    }
}

void fixedAssetsList(ListBuilder& out, const CompanyData& c)
{
    const int count = c.FixedAssetCount();
    out.status(QString::number(count) + QStringLiteral("  Assets"));
    out.columns(
        { { QStringLiteral(" "), 0 }, { QStringLiteral("Asset #"), 1000 }, { QStringLiteral("Description"), 3400 },
            { QStringLiteral("Acquired"), 1200 }, { QStringLiteral("Method"), 900 }, { QStringLiteral("Life"), 690 },
            { QStringLiteral("   Cost Price"), 1600 }, { QStringLiteral("Salvage Value"), 1600 },
            { QStringLiteral("Accum. Depr."), 1500 }, { QStringLiteral(" Depr. Exp."), 1500 } });
    for (const FixedAsset& a : c.FixedAssets) {
        // The useful life gets one blank of its own plus signedText's, so a positive life starts
        // with two blanks; the two account numbers fill the last two columns.
        out.row({ a.Number.str(), a.Name.str(), a.DateAcquired.str(), methodText(a.Method),
            QLatin1Char(' ') + signedText(a.UsefulLife), FormatMoney(a.OriginalCost, 11),
            FormatMoney(a.SalvageValue, 11), a.AccumDeprAccount.str(), a.DeprExpenseAccount.str() });
    }
}

QString maritalText(int status)
{
    // Any other status code leaves the cell empty.
    switch (status) {
    case Single:
        return QStringLiteral("Single");
    case Married:
        return QStringLiteral("Married");
    default:
        return QString();
    }
}

void employeesList(ListBuilder& out, const CompanyData& c)
{
    const int count = c.EmployeeCount();
    out.status(QString::number(count) + QStringLiteral("  Employees      ")
        + QString::number(c.PayrollTransactionCount()) + QStringLiteral("  Payroll Transactions"));
    // This list has no zero-width blank column: the employee number is passed as the row's own
    // text, so it fills the first column and the ten sub-items fill the rest.
    out.columns({ { QStringLiteral("Emp. #"), 900 }, { QStringLiteral("Name"), 2800 },
        { QStringLiteral("Address"), 2800 }, { QStringLiteral("City/State/Zip"), 2800 },
        { QStringLiteral("Soc. Sec. #"), 1400 }, { QStringLiteral("  M/S"), 1000 },
        { QStringLiteral("Pay Per."), 1100 }, { QStringLiteral("W/H"), 600 }, { QStringLiteral("GL Acct."), 1100 },
        { QStringLiteral("     Salary"), 1500 }, { QStringLiteral("Hourly Rate"), 1400 } });
    for (const Employee& e : c.Employees) {
        out.row({ e.Name.trimmed(), e.Address.trimmed(), e.CityStateZip.trimmed(), e.SocialSecurityNumber.str(),
                    maritalText(e.MaritalStatus), QLatin1Char(' ') + signedText(e.PayPeriods),
                    QLatin1Char(' ') + signedText(e.Allowances), QLatin1Char(' ') + e.AccountNumber.str(),
                    FormatMoney(e.Salary, 11), FormatMoney(e.HourlyRate, 9) },
            e.Number.str());
    }
}

void inventoryItemsList(ListBuilder& out, const CompanyData& c, const ExplorerTables& tables)
{
    const int count = c.InventoryItemCount();
    out.status(QString::number(count) + QStringLiteral("  Inventory Items      ")
        + QString::number(c.PurchaseOrderCount()) + QStringLiteral("  Purchase Orders     ")
        + QString::number(c.PurchaseInvoiceCount()) + QStringLiteral("  ") + tables.PurchaseInvoiceWord
        + QStringLiteral("    ") + QString::number(c.SalesInvoiceCount()) + QStringLiteral("  Sales Invoices"));
    out.columns({ { QStringLiteral(" "), 0 }, { QStringLiteral("Stock #"), 1000 },
        { QStringLiteral("Description"), 3400 }, { QStringLiteral("UM"), 500 }, { QStringLiteral("Reorder"), 1000 },
        { QStringLiteral("     Retail"), 1500 }, { QStringLiteral("On Hand"), 1000 },
        { QStringLiteral("On Order"), 1050 }, { QStringLiteral("Yrly Qty"), 1050 },
        { QStringLiteral("Yrly Dollars"), 1500 }, { QStringLiteral("   Last Cost"), 1500 } });
    for (const InventoryItem& it : c.InventoryItems) {
        // Quantities are right-aligned to 6 characters with packed; retail price uses width 11 and
        // the two yearly or last-cost amounts width 12.
        out.row({ it.StockNumber.str(), it.Description.trimmed(), it.Unit.str(), packed(it.ReorderPoint, 6),
            FormatMoney(it.RetailPrice, 11), packed(it.OnHand, 6), packed(it.OnOrder, 6), packed(it.QuantitySold, 6),
            FormatMoney(it.SalesAmount, 12), FormatMoney(it.LastCost, 12) });
    }
}

// ---- Journal-line lists

void journalRow(ExplorerRow& row, const JournalLine& line, const ExplorerTables& tables, const QString& separator)
{
    // Sub-items 1 to 3 fill the journal, date and reference columns; the stored date is rewritten
    // with the given separator.
    setSubItem(row, 1, QStringLiteral("   ") + journalName(tables, line.Journal));
    setSubItem(row, 2, storedToDisplay(line.Date.str(), separator));
    setSubItem(row, 3, line.Reference.str());
}

// The journal lines of one account, with the party of each line's entry when
// the account's lines have parties near them.
void accountLinesList(ListBuilder& out, const CompanyData& c, const Account& account, const ExplorerTables& tables,
    const QString& separator)
{
    const int lineCount = c.JournalLineCount();
    const QStringView number = blanksTrimmed(account.Number.view());
    QList<int> lines;
    int parties = 0;
    // Journal lines are read at positions 1 through JournalLineCount. This first pass records the
    // matching positions and counts named lines in their entries, only to decide whether the party
    // column appears.
    for (int j = 1; j <= lineCount; ++j) {
        const JournalLine& line = c.JournalLines[j];
        if (blanksTrimmed(line.AccountNumber.view()) != number)
            continue;
        lines.append(j);
        // Parties of the entry: from the line just before this one, forward to
        // the end of the entry.
        for (int k = std::max(1, j - 1); k <= lineCount; ++k) {
            const JournalLine& other = c.JournalLines[k];
            if (k > j && other.EntryNumber != line.EntryNumber)
                break;
            if (other.EntryNumber == line.EntryNumber && !blanksTrimmed(other.Name.view()).isEmpty())
                ++parties;
        }
    }
    out.status(QString::number(lines.size()) + QStringLiteral("  Journal Entries"));
    out.columns({ { QStringLiteral(" "), 0 }, { QStringLiteral("Account/Journal"), 3400 },
        { QStringLiteral("  Date"), 1200 }, { QStringLiteral("Refer."), 1200 } });
    const bool partyColumn = parties > 0;
    if (partyColumn)
        out.column(QStringLiteral("Vendor/Customer"), 3400);
    // Debit and Credit land at sub-items 4 and 5 without the party column and at 5 and 6 with it,
    // which debitItem below follows.
    out.column(QStringLiteral("   Debit"), 1500);
    out.column(QStringLiteral("   Credit"), 1500);
    // The first row carries "number-title" as its first sub-item and no amounts, heading the
    // account's lines.
    out.row({ number.toString() + QLatin1Char('-') + account.Title.str() });

    // The first named line of each entry, from the start of the journal.
    QHash<int, QString> entryParty;
    // Each entry maps to its first non-blank name in journal order; the contains check keeps the
    // earliest one.
    if (partyColumn) {
        for (int k = 1; k <= lineCount; ++k) {
            const JournalLine& line = c.JournalLines[k];
            const QStringView name = blanksTrimmed(line.Name.view());
            if (!name.isEmpty() && !entryParty.contains(line.EntryNumber))
                entryParty.insert(line.EntryNumber, name.toString());
        }
    }
    const int debitItem = partyColumn ? 5 : 4;
    for (const int j : lines) {
        const JournalLine& line = c.JournalLines[j];
        ExplorerRow& row = out.row();
        journalRow(row, line, tables, separator);
        if (partyColumn) {
            const QStringView name = blanksTrimmed(line.Name.view());
            // The line's own name wins; otherwise the entry's first name is used, and an entry
            // without any name gives an empty cell.
            setSubItem(row, 4, name.isEmpty() ? entryParty.value(line.EntryNumber) : name.toString());
        }
        setDebitCredit(row, debitItem, line.Amount, 11);
    }
}

// The journal lines that carry a party's name, each after a row of its account.
void partyLinesList(ListBuilder& out, const CompanyData& c, QStringView name, int nameCount,
    const QString& accountHeading, const QString& partyHeading, const ExplorerTables& tables, const QString& separator)
{
    // nameCount comes from the caller, which counts every journal line carrying the trimmed node
    // text.
    out.status(QString::number(nameCount) + QStringLiteral("  Journal Entries "));
    out.columns({ { QStringLiteral(" "), 0 }, { accountHeading, 3400 }, { QStringLiteral("  Date"), 1200 },
        { QStringLiteral("Refer."), 1200 }, { partyHeading, 3400 }, { QStringLiteral("   Debit"), 1500 },
        { QStringLiteral("   Credit"), 1500 } });
    // This title is used when FindAccount gives no positive position for the line's account
    // number.
    static const FixedText<25> noTitle;
    for (const JournalLine& line : c.JournalLines) {
        if (blanksTrimmed(line.Name.view()) != name)
            continue;
        const int account = FindAccount(c, line.AccountNumber.str());
        // Each matching line gives two rows: its account as "number-title", then the line itself.
        out.row({ line.AccountNumber.trimmed() + QLatin1Char('-')
            + (account > 0 ? c.Accounts[account].Title.str() : noTitle.str()) });
        ExplorerRow& row = out.row();
        journalRow(row, line, tables, separator);
        setSubItem(row, 4, line.Name.str());
        setDebitCredit(row, 5, line.Amount, 11);
    }
}

// ---- Document lists of a stock item

// The first item, in table order, whose trimmed description is the text; 0 when none.
int itemDescribedAs(const CompanyData& c, QStringView text)
{
    return c.InventoryItems.find(
        [text](const InventoryItem& it) { return blanksTrimmed(it.Description.view()) == text; });
}

template <typename Visit> void forEachLineHolding(const CompanyData& c, DocumentKind kind, int item, Visit visit)
{
    if (item == 0)
        return;
    // The stock number and each line's item are both trimmed before comparing; documents are
    // visited in table order and lines in document order.
    const QString stockNumber = c.InventoryItems[item].StockNumber.trimmed();
    const auto& documents = c.documents(kind);
    for (const Document& document : documents) {
        for (const DocumentLine& line : document.Lines) {
            if (blanksTrimmed(line.Item) == stockNumber)
                visit(document, line);
        }
    }
}

int linesHolding(const CompanyData& c, DocumentKind kind, int item)
{
    int n = 0;
    // Counting uses the same walk that documentList uses to add rows, so the status count equals
    // the rows shown.
    forEachLineHolding(c, kind, item, [&n](const Document&, const DocumentLine&) { ++n; });
    return n;
}

// A document line's quantity: three blanks, then a minus sign or a blank, then the digits.
QString quantityText(int quantity)
{
    // 7 gives "    7" and -7 gives "   -7".
    return QStringLiteral("   ") + signedText(quantity);
}

void documentList(
    ListBuilder& out, const CompanyData& c, DocumentKind kind, const QString& parentText, const ExplorerTables& tables)
{
    // A document node's parent is its stock item, whose node text is the item's description, so
    // the item is found by description; of two items with the same description the first is used.
    const int item = itemDescribedAs(c, blanksTrimmed(parentText));
    // Purchase invoices take the word from the tables, so a voucher system shows "Vouchers".
    const QString label = kind == DocPurchaseOrder ? QStringLiteral("  Purchase Orders")
        : kind == DocPurchaseInvoice               ? QStringLiteral("  ") + tables.PurchaseInvoiceWord
                                                   : QStringLiteral("  Sales Invoices");
    out.status(QString::number(linesHolding(c, kind, item)) + label);
    const ExplorerColumn blank { QStringLiteral(" "), 0 };
    const ExplorerColumn date { QStringLiteral("  Date"), 1100 };
    const ExplorerColumn description { QStringLiteral("Description"), 3000 };
    // Each kind adds its own leading columns; the Acct. #, Quantity and Price columns shared by
    // all three follow.
    switch (kind) {
    case DocPurchaseOrder:
        out.columns(
            { blank, { QStringLiteral("P.O. #"), 850 }, date, { QStringLiteral("Vendor"), 3000 }, description });
        break;
    case DocPurchaseInvoice:
        out.columns({ blank, { QStringLiteral("P.I. #"), 850 }, { QStringLiteral("P.O. #"), 850 }, date,
            { QStringLiteral("Vendor"), 2700 }, description });
        break;
    case DocSalesInvoice:
        out.columns({ blank, { QStringLiteral("Inv. #"), 850 }, date, { QStringLiteral("Customer"), 2700 },
            { QStringLiteral("Tax %"), 850 }, { QStringLiteral("Terms"), 1500 }, description });
        break;
    }
    out.columns({ { QStringLiteral("Acct. #"), 1000 }, { QStringLiteral("Quantity"), 1200 },
        { QStringLiteral("      Price"), 1350 } });
    forEachLineHolding(c, kind, item, [&](const Document& d, const DocumentLine& line) {
        const InventoryItem& it = c.InventoryItems[item];
        QStringList values;
        switch (kind) {
        case DocPurchaseOrder:
            values = { d.Number, d.Date.str(), trimBlanks(d.Vendor), it.Description.trimmed() };
            break;
        case DocPurchaseInvoice:
            values = { d.Number, d.PONumber, d.Date.str(), d.Vendor, it.Description.str() };
            break;
        case DocSalesInvoice:
            values = { d.Number, d.Date.str(), trimBlanks(d.Customer), FormatMoney(d.TaxPercent, 6), d.Terms,
                it.Description.str() };
            break;
        }
        // The last three values line up with the three shared columns; the blank row text fills
        // the zero-width first column.
        values << line.AccountNumber.str() << quantityText(line.Quantity) << FormatMoney(line.Price, 11);
        out.row(values);
    });
}

// ---- Payroll transactions of an employee and the stock-item summary

void payrollList(ListBuilder& out, const CompanyData& c, const Employee& employee)
{
    const QStringView number = blanksTrimmed(employee.Number.view());
    // A first pass counts the employee's transactions for the status; the second pass below adds
    // their rows.
    int n = 0;
    for (const PayrollTransaction& t : c.PayrollTransactions)
        n += blanksTrimmed(t.EmployeeNumber.view()) == number;
    out.status(QString::number(n) + QStringLiteral("  Payroll Transactions "));
    out.columns({ { QStringLiteral(" "), 0 }, { QStringLiteral("Employee"), 3400 }, { QStringLiteral("Date"), 1100 },
        { QStringLiteral("Check #"), 1100 } });
    // Four columns plus these fourteen make eighteen, matching a blank row text and seventeen
    // sub-items per row.
    for (const char* heading : { "Salary", "Reg. Hrs.", "O.T. 1 1/2", "Double", "SUTA", "Gross", "FIT", "SIT", "CIT",
             "OASDI", "HI", "Ded. 1", "Ded. 2", "Ded. 3." })
        out.column(QString::fromLatin1(heading), 1400);
    const QString name = employee.Name.trimmed();
    for (const PayrollTransaction& t : c.PayrollTransactions) {
        if (blanksTrimmed(t.EmployeeNumber.view()) != number)
            continue;
        out.row({ name, t.Date.str(), t.CheckNumber.str(), FormatMoney(t.Salary, 9), FormatMoney(t.RegularHours, 9),
            FormatMoney(t.OvertimeHours, 9), FormatMoney(t.DoubleTimeHours, 9), FormatMoney(t.EmployeeSutaTax, 9),
            FormatMoney(t.GrossPay, 9), FormatMoney(t.FederalTax, 9), FormatMoney(t.StateTax, 9),
            FormatMoney(t.CityTax, 10), FormatMoney(t.SocialSecurityTax, 9), FormatMoney(t.MedicareTax, 9),
            FormatMoney(t.Deduction1, 9), FormatMoney(t.Deduction2, 9), FormatMoney(t.Deduction3, 9) });
    }
}

void stockItemList(ListBuilder& out, const CompanyData& c, int item, const ExplorerTables& tables)
{
    // The status totals the item's lines over all three document kinds.
    const int documentLines = linesHolding(c, DocPurchaseOrder, item) + linesHolding(c, DocPurchaseInvoice, item)
        + linesHolding(c, DocSalesInvoice, item);
    out.status(QString::number(documentLines) + QStringLiteral(" Trans"));
    out.columns({ { QStringLiteral(" "), 0 }, { QStringLiteral("Inventory Transactions"), 2500 } });
    // The three rows carry the same texts as the item's three child nodes in the tree.
    out.row({ ExplorerText::PurchaseOrders });
    out.row({ tables.PurchaseInvoiceWord });
    out.row({ ExplorerText::SalesInvoices });
}

} // namespace

ExplorerTables makeExplorerTables(int accountingSystemCode)
{
    ExplorerTables tables;
    const bool voucher = isVoucherSystem(accountingSystemCode);
    // Names are indexed by journal code: code 0 is blank, codes 1 and 2 share a name, 5 and 8 both
    // read "Cash Payments", and only code 4 depends on the system.
    tables.JournalNames = { QString(), QStringLiteral("General Journal"), QStringLiteral("General Journal"),
        QStringLiteral("Accounting Equation"), voucher ? QStringLiteral("Voucher") : QStringLiteral("Purchases"),
        QStringLiteral("Cash Payments"), QStringLiteral("Sales"), QStringLiteral("Cash Receipts"),
        QStringLiteral("Cash Payments") };
    tables.PurchaseInvoiceWord = voucher ? QStringLiteral("Vouchers") : QStringLiteral("Purchase Invoices");
    return tables;
}

QString journalName(const ExplorerTables& tables, int journalCode)
{
    // A code outside the table is shown as its number, so 12 gives "12".
    if (journalCode < 0 || journalCode >= static_cast<int>(tables.JournalNames.size()))
        return QString::number(journalCode);
    return tables.JournalNames[static_cast<size_t>(journalCode)];
}

QList<ExplorerNode> buildExplorerTree(const CompanyData& c, const ExplorerTables& tables)
{
    QList<ExplorerNode> nodes;
    // Nodes are kept flat, each holding its parent's position (-1 for the root); add returns the
    // new position, so a parent always comes before its children.
    const auto add = [&nodes](int parent, const QString& key, const QString& text) {
        nodes.append({ key, text, parent, false });
        return static_cast<int>(nodes.size() - 1);
    };
    const int root = add(-1, QStringLiteral("AcctSys"), ExplorerText::Root);
    // Only the root starts expanded.
    nodes[root].expanded = true;
    const int chart = add(root, QStringLiteral("COA"), ExplorerText::ChartOfAccounts);
    const int vendors = add(root, QStringLiteral("AP"), ExplorerText::Vendors);
    const int customers = add(root, QStringLiteral("AR"), ExplorerText::Customers);
    add(root, QStringLiteral("FA"), ExplorerText::FixedAssets);
    const int employees = add(root, QStringLiteral("PR"), ExplorerText::Employees);
    const int items = add(root, QStringLiteral("IN"), ExplorerText::InventoryItems);

    for (const Account& a : c.Accounts) {
        // Account keys use the trimmed number, vendor and customer keys the upper-cased name after
        // a prefix, and employee keys the upper-cased name alone.
        add(chart, QStringLiteral("COA") + a.Number.trimmed(), a.Title.trimmed());
    }
    for (const auto& record : c.Vendors) {
        const QString name = record.Name.trimmed();
        add(vendors, QStringLiteral("VN") + name.toUpper(), name);
    }
    for (const auto& record : c.Customers) {
        const QString name = record.Name.trimmed();
        add(customers, QStringLiteral("CS") + name.toUpper(), name);
    }
    for (const auto& record : c.Employees) {
        const QString name = record.Name.trimmed();
        add(employees, name.toUpper(), name);
    }
    for (const InventoryItem& it : c.InventoryItems) {
        const QString& stockNumber = it.StockNumber.str();
        // Each item node gets three children whose texts are the ones explorerNodeClick compares
        // against, so a click on one finds its kind by text and its item through the parent's
        // text.
        const int node = add(items, QStringLiteral("Stock") + stockNumber, it.Description.trimmed());
        add(node, QStringLiteral("PO") + stockNumber, ExplorerText::PurchaseOrders);
        add(node, QStringLiteral("PI") + stockNumber, tables.PurchaseInvoiceWord);
        add(node, QStringLiteral("SI") + stockNumber, ExplorerText::SalesInvoices);
    }
    return nodes;
}

ExplorerList explorerNodeClick(const CompanyData& c, const ExplorerTables& tables, const QString& nodeText,
    const QString& parentText, const QString& separator)
{
    ExplorerList list;
    ListBuilder out(list);
    const QStringView trimmedText = blanksTrimmed(nodeText);

    // The checks are not exclusive: every builder whose condition holds appends its columns and
    // rows to the same list, so a text that is both an account title and a vendor name shows both
    // lists in one.
    if (nodeText == ExplorerText::ChartOfAccounts)
        chartOfAccountsList(out, c);
    else if (nodeText == ExplorerText::Vendors)
        vendorsList(out, c);
    else if (nodeText == ExplorerText::Customers)
        customersList(out, c);
    else if (nodeText == ExplorerText::FixedAssets)
        fixedAssetsList(out, c);
    else if (nodeText == ExplorerText::Employees)
        employeesList(out, c);
    else if (nodeText == ExplorerText::InventoryItems)
        inventoryItemsList(out, c, tables);

    // Here the trimmed title is compared with the node text as given, while the party and item
    // checks below use the trimmed node text.
    for (const auto& record : c.Accounts) {
        if (blanksTrimmed(record.Title.view()) == nodeText)
            accountLinesList(out, c, record, tables, separator);
    }

    // The count is taken once and shared by the vendor and customer lists.
    int nameCount = 0;
    for (const JournalLine& line : c.JournalLines)
        nameCount += blanksTrimmed(line.Name.view()) == trimmedText;
    for (const auto& record : c.Vendors) {
        if (blanksTrimmed(record.Name.view()) == trimmedText)
            partyLinesList(out, c, trimmedText, nameCount, QStringLiteral("Account/Journal"), QStringLiteral("Vendor"),
                tables, separator);
    }

    if (nodeText == ExplorerText::PurchaseOrders)
        documentList(out, c, DocPurchaseOrder, parentText, tables);
    else if (nodeText == tables.PurchaseInvoiceWord)
        documentList(out, c, DocPurchaseInvoice, parentText, tables);

    for (const auto& record : c.Customers) {
        if (blanksTrimmed(record.Name.view()) == trimmedText)
            partyLinesList(out, c, trimmedText, nameCount, QStringLiteral("Account/Joural"),
                QStringLiteral("Vendor/Customer"), tables, separator);
    }

    if (nodeText == ExplorerText::SalesInvoices)
        documentList(out, c, DocSalesInvoice, parentText, tables);

    for (const auto& record : c.Employees) {
        if (blanksTrimmed(record.Name.view()) == trimmedText)
            payrollList(out, c, record);
    }

    // Items sharing a description show their summary once.
    if (const int item = itemDescribedAs(c, trimmedText))
        stockItemList(out, c, item, tables);
    return list;
}

int explorerTreeWidth(int window, int designedWindow, int designedTree, int longestNode)
{
    // The tree grows only by what the window gained over its designed width, and no further than
    // the longest node needs. Window 12000, designed 10000, tree 3000, longest node 4200: gained
    // 2000, needed 1200, width 4200. A narrower window keeps the designed tree width.
    const int gained = std::max(0, window - designedWindow);
    return designedTree + std::min(gained, std::max(0, longestNode - designedTree));
}

void Pack_Right(QString& text, int width)
{
    // Twelve blanks go in front and the rightmost width characters are kept: "42" with width 6
    // gives "    42", and a negative width gives an empty string.
    text = (QString(12, u' ') + text).right(std::max(width, 0));
}

QString explorerListText(const ExplorerList& list)
{
    const auto quoted = [](const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
    // The dump has one line for the status, one per column numbered from 1 with its width, and one
    // per row with its text and sub-items, every value in double quotes.
    QString out = QStringLiteral("status ") + quoted(list.status) + QLatin1Char('\n');
    for (qsizetype i = 0; i < list.columns.size(); ++i)
        out += QStringLiteral("column ") + QString::number(i + 1) + QLatin1Char(' ') + quoted(list.columns[i].heading)
            + QLatin1Char(' ') + QString::number(list.columns[i].width) + QLatin1Char('\n');
    for (const ExplorerRow& row : list.rows) {
        out += QStringLiteral("row ") + quoted(row.text);
        for (const QString& item : row.subItems)
            out += QLatin1Char(' ') + quoted(item);
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace corvana
