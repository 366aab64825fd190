// The bytes of a version "8.0" data file: the 28 sections in their order,
// one group per line.
#include "data/DataFile.h"

#include "data/DataFileCodec.h"
#include "data/Dates.h"

#include <algorithm>

namespace corvana
{

namespace
{

// Builds the file's bytes section by section into one ItemWriter. Each section method only appends
// to out, so calling them in a different order than writeDataFileBytes does would change the file
// layout.
class Writer
{
public:
    // Only references are kept, and s is bound to c.Setup, so the company and run state passed in
    // must outlive the Writer.
    Writer(const CompanyData& c, const RunState& run)
        : c(c)
        , s(c.Setup)
        , run(run)
    {
    }

    // Collects every item and line end written by the section methods, in the order they are
    // written.
    ItemWriter out;
    const CompanyData& c;
    const CompanySetup& s;
    const RunState& run;

    // mm/dd/yy dates go out with "/" whatever the separator in memory.
    QString fileDate(const QString& date) const
    {
        // Works on a copy so the company's stored date is left as it is in memory; the run's
        // separator is handed to the normalizer along with the copy.
        QString d = date;
        NormalizeDateText(d, run.DateSeparator);
        return d;
    }
    // Each of these helpers writes one item followed by a line end, the form used for the file's
    // one-value lines.
    void textLine(const QString& value)
    {
        out.text(value);
        out.endLine();
    }
    void integerLine(int value)
    {
        out.integer(value);
        out.endLine();
    }
    void realLine(double value)
    {
        out.real(value);
        out.endLine();
    }
    void moneyLine(Money value)
    {
        out.money(value);
        out.endLine();
    }
    void header(const QString& storedUserName)
    {
        // The version goes out alone as the very first line, ahead of the dates, names and setup
        // codes.
        textLine(QStringLiteral("8.0"));
        out.text(fileDate(c.RunDate));
        out.text(fileDate(c.ClosingDate));
        out.text(storedUserName);
        out.text(c.CompanyName);
        out.text(c.ProblemName);
        out.endLine();
        out.integer(s.PrintAPChecks);
        out.integer(s.PrintPayrollChecks);
        out.endLine();
        out.integer(s.OrganizationCode);
        out.integer(s.BusinessTypeCode);
        out.integer(s.DepartmentCount);
        out.integer(s.AccountingSystemCode);
        out.integer(c.ProblemCode);
        out.endLine();
        out.text(c.ProblemHelpRef);
        out.integer(c.JournalTab);
        out.endLine();
        // The setup tables are indexed from 1 here, so index 0 of each is never written. Each
        // class row gives two lines; for example, a ClassesUsed of 5 gives 10 lines.
        for (int i = 1; i <= ClassesUsed; ++i) {
            textLine(s.ClassRanges[i][1]);
            textLine(s.ClassRanges[i][2]);
        }
        for (int i = 1; i <= 2; ++i) {
            textLine(s.ExtendedRanges[i][1]);
            textLine(s.ExtendedRanges[i][2]);
        }
        // Each subtotal row is three lines, so SubtotalsShown rows give three times that many
        // lines.
        for (int i = 1; i <= SubtotalsShown; ++i) {
            for (int k = 1; k <= 3; ++k)
                textLine(s.Subtotals[i][k]);
        }
        // Only the first RequiredAccountCount entries are written, each as a line of its own.
        for (int i = 1; i <= RequiredAccountCount; ++i)
            textLine(s.RequiredAccounts[i]);
        for (int i = 1; i <= 3; ++i)
            textLine(s.AppropriationAccounts[i]);
    }

    // Each list goes out as a count line followed by its records, so the count written must agree
    // with the number of records the loop writes.
    void accountsPartiesJournal()
    {
        integerLine(c.AccountCount());
        // An account takes two lines: its fields on one line and its budget alone on the next.
        for (const Account& a : c.Accounts) {
            out.fixed(a.Number);
            out.fixed(a.Title);
            out.fixed(a.Department);
            out.money(a.BeginningBalance);
            out.money(a.Balance);
            out.money(a.PreClosingBalance);
            out.endLine();
            moneyLine(a.Budget);
        }
        integerLine(c.VendorCount());
        for (const Vendor& v : c.Vendors) {
            out.fixed(v.Code);
            out.fixed(v.Name);
            out.money(v.BeginningBalance);
            out.money(v.Balance);
            out.endLine();
        }
        integerLine(c.CustomerCount());
        for (const Customer& p : c.Customers) {
            out.fixed(p.Code);
            out.fixed(p.Name);
            out.money(p.BeginningBalance);
            out.money(p.Balance);
            out.endLine();
        }
        integerLine(c.JournalLineCount());
        for (const JournalLine& l : c.JournalLines) {
            out.integer(l.Journal);
            out.integer(l.EntryNumber);
            out.fixed(l.Date);
            out.fixed(l.Reference);
            out.fixed(l.Name);
            out.fixed(l.AccountNumber);
            out.money(l.Amount);
            out.endLine();
        }
        // An empty item leads the line that carries the two company budgets.
        out.empty();
        out.money(c.TotalRevenueBudget);
        out.money(c.CostOfSalesBudget);
        out.endLine();
    }

    // Employees take two lines each; payroll accounts 1 to 11 come between employees and fixed
    // assets, and the twelfth is held back for the trailer.
    void payrollAndAssets()
    {
        integerLine(c.EmployeeCount());
        for (const Employee& e : c.Employees) {
            out.fixed(e.Number);
            out.fixed(e.Name);
            out.fixed(e.SocialSecurityNumber);
            out.integer(e.MaritalStatus);
            out.integer(e.PayPeriods);
            out.integer(e.Allowances);
            out.fixed(e.AccountNumber);
            out.endLine();
            out.fixed(e.Address);
            out.fixed(e.CityStateZip);
            out.money(e.Salary);
            out.money(e.HourlyRate);
            out.money(e.PieceRate);
            out.money(e.CommissionPercent);
            out.endLine();
        }
        for (int i = 1; i <= 11; ++i)
            textLine(s.PayrollAccounts[i]);
        integerLine(c.FixedAssetCount());
        for (const FixedAsset& a : c.FixedAssets) {
            out.fixed(a.Number);
            out.fixed(a.Name);
            // The acquisition date is normalized first and then held to a fixed width of 8, which
            // is exactly the length of mm/dd/yy.
            out.fixed(FixedText<8>(fileDate(a.DateAcquired.str())));
            out.integer(a.Method);
            out.integer(a.UsefulLife);
            out.money(a.OriginalCost);
            out.money(a.SalvageValue);
            out.fixed(a.AccumDeprAccount);
            out.fixed(a.DeprExpenseAccount);
            out.endLine();
        }
        integerLine(c.PayrollTransactionCount());
        for (const PayrollTransaction& t : c.PayrollTransactions) {
            out.fixed(t.EmployeeNumber);
            out.fixed(t.CheckNumber);
            out.fixed(FixedText<8>(fileDate(t.Date.str())));
            // A payroll transaction spans three lines: the eight pay and tax amounts, then the
            // five amounts beginning with salary, then city tax alone.
            for (Money m : { t.GrossPay, t.FederalTax, t.StateTax, t.SocialSecurityTax, t.MedicareTax, t.Deduction1,
                     t.Deduction2, t.Deduction3 })
                out.money(m);
            out.endLine();
            for (Money m : { t.Salary, t.RegularHours, t.OvertimeHours, t.DoubleTimeHours, t.EmployeeSutaTax })
                out.money(m);
            out.endLine();
            moneyLine(t.CityTax);
        }
    }

    void bankAndInventory()
    {
        // Unlike the setup tables, the bank reconciliation amounts are indexed from 0.
        for (int i = 0; i < BankRecAmountsUsed; ++i)
            textLine(c.BankRec.BankRecAmounts[i]);
        // The list ends at its first blank entry, and a reader takes n + 1
        // lines, so at most 615 entries go out before the closing blank one.
        int n = 0;
        // Counts filled entries from index 1 up to the first blank one. For example, with entries
        // 1 to 3 filled and entry 4 blank, n is 3, three check lines go out, and entry 4 closes
        // the list.
        while (n < MaxCheckLines - 1 && !trimBlanks(c.BankRec.OutstandingChecks[n + 1]).isEmpty())
            ++n;
        integerLine(n);
        for (int i = 1; i <= n; ++i)
            textLine(c.BankRec.OutstandingChecks[i]);
        // The closing line is the blank entry itself, kept as it stands, or an empty string when
        // entry n + 1 still holds text because the cap was reached; either way the list ends on a
        // blank line.
        textLine(n + 1 <= MaxCheckLines && trimBlanks(c.BankRec.OutstandingChecks[n + 1]).isEmpty()
                ? c.BankRec.OutstandingChecks[n + 1]
                : QString());

        // Inventory items take one line each, quantities as integers and prices and costs as
        // money.
        integerLine(c.InventoryItemCount());
        for (const InventoryItem& it : c.InventoryItems) {
            out.fixed(it.StockNumber);
            out.fixed(it.Description);
            out.fixed(it.Unit);
            out.integer(it.ReorderPoint);
            out.money(it.RetailPrice);
            out.integer(it.OnHand);
            out.integer(it.OnOrder);
            out.integer(it.QuantitySold);
            out.money(it.SalesAmount);
            out.money(it.OpeningUnitCost);
            out.money(it.LastCost);
            out.money(it.OpeningQuantity);
            out.endLine();
        }
        // Only the transactions that came with the file go back into it.
        const auto fromFile = [](const InventoryTransaction& t) { return t.FromFile; };
        // The count uses the same FromFile test as the skip in the loop below, so the number
        // written matches the records that follow.
        integerLine(
            static_cast<int>(std::count_if(c.InventoryTransactions.begin(), c.InventoryTransactions.end(), fromFile)));
        for (const InventoryTransaction& t : c.InventoryTransactions) {
            if (!t.FromFile)
                continue;
            out.fixed(t.StockNumber);
            out.text(t.Reference);
            out.fixed(t.Date);
            out.integer(t.QuantitySold);
            out.money(t.UnitPrice);
            out.integer(t.QuantityOrdered);
            out.integer(t.QuantityReceived);
            out.money(t.UnitCost);
            out.endLine();
        }
        // Checks from the journal go out as a count line and then one text line each, unchanged.
        integerLine(c.BankRec.JournalCheckCount());
        for (const QString& line : c.BankRec.JournalChecks)
            textLine(line);
    }

    void journalsAndTaxes()
    {
        // Special journals are indexed from 0. Each writes five setting lines and a column count,
        // then four lines per column.
        for (int j = 0; j < SpecialJournalCount; ++j) {
            const SpecialJournal& sj = s.SpecialJournals[j];
            integerLine(sj.IncludeGeneralColumns);
            textLine(sj.OffsetAccount);
            textLine(sj.OffsetHeading1);
            textLine(sj.OffsetHeading2);
            integerLine(sj.OffsetSide);
            integerLine(sj.ColumnCount());
            for (const SpecialColumn& col : sj.Columns) {
                textLine(col.Heading1);
                textLine(col.Heading2);
                textLine(col.AccountNumber);
                integerLine(col.Side);
            }
        }
        for (int i = 1; i <= 3; ++i)
            textLine(s.DeductionNames[i]);
        // This line holds a single empty item.
        out.empty();
        out.endLine();
        out.integer(s.FeatureFixedAssets);
        out.integer(s.FeaturePayroll);
        out.integer(s.FeatureInventory);
        out.integer(s.FeatureBudgets);
        out.endLine();
        // JournalTab is written again here after its first appearance in the header.
        out.integer(c.JournalTab);
        out.integer(c.OtherActivitiesTab);
        out.integer(c.MaintenanceTab);
        out.integer(c.DrillTab);
        out.endLine();
        // The withholding tables go out column by column: for each of the four columns, every row
        // gives a federal line and then a state line, so 8 × TaxBracketRows lines in all.
        for (int t = 1; t <= 4; ++t) {
            for (int k = 1; k <= TaxBracketRows; ++k) {
                realLine(s.FederalWithholding[k][t]);
                realLine(s.StateWithholding[k][t]);
            }
        }
        // Rates 1 to 11 are written here; rate 12 goes out in the trailer.
        for (int i = 1; i <= 11; ++i)
            realLine(s.PayrollRates[i]);
    }

    // accountLast decides where the account number sits on each line: last for sales invoices,
    // first for purchase orders and purchase invoices.
    void documentLines(const Document& doc, bool accountLast)
    {
        for (const DocumentLine& line : doc.Lines) {
            if (!accountLast)
                out.fixed(line.AccountNumber);
            out.text(line.Item);
            out.integer(line.Quantity);
            out.money(line.Price);
            if (accountLast)
                out.fixed(line.AccountNumber);
            out.endLine();
        }
    }

    // Each document writes a header line ending in its line count, then one line per document
    // line. Sales invoices carry a tax percent and customer, purchase orders a vendor, and
    // purchase invoices both a purchase order number and a vendor.
    void documents()
    {
        integerLine(c.SalesInvoiceCount());
        for (const Document& d : c.SalesInvoices) {
            out.text(d.Number);
            out.fixed(FixedText<8>(fileDate(d.Date.str())));
            out.money(d.TaxPercent);
            out.text(d.Customer);
            out.text(d.Terms);
            out.integer(d.LineCount());
            out.endLine();
            documentLines(d, true);
        }
        integerLine(c.PurchaseOrderCount());
        for (const Document& d : c.PurchaseOrders) {
            out.text(d.Number);
            out.fixed(FixedText<8>(fileDate(d.Date.str())));
            out.text(d.Vendor);
            out.text(d.Terms);
            out.integer(d.LineCount());
            out.endLine();
            documentLines(d, false);
        }
        integerLine(c.PurchaseInvoiceCount());
        for (const Document& d : c.PurchaseInvoices) {
            out.text(d.Number);
            out.text(d.PONumber);
            out.fixed(FixedText<8>(fileDate(d.Date.str())));
            out.text(d.Vendor);
            out.text(d.Terms);
            out.integer(d.LineCount());
            out.endLine();
            documentLines(d, false);
        }
    }

    // Holds the settings that follow the documents. Minutes worked come from the caller and not
    // from the company data.
    void trailer(Long minutesWorked)
    {
        // The twelfth payroll account and rate, kept out of the earlier tables, go out here.
        textLine(s.PayrollAccounts[12]);
        realLine(s.PayrollRates[12]);
        textLine(s.EmployeeSutaAccount);
        out.truth(c.TransactionSummary);
        out.endLine();
        integerLine(c.InstructionsTop);
        integerLine(c.InstructionsHeight);
        integerLine(c.InstructionsLeft);
        integerLine(c.InstructionsWidth);
        integerLine(c.GeneralJournalOnly);
        integerLine(minutesWorked);
        textLine(c.InstructionPage);
        integerLine(s.FeatureDrills);
        // A constant "1" is written in every file at this point.
        textLine(QStringLiteral("1"));
        out.truth(c.InstructionPageHasHints != 0);
        out.endLine();
        integerLine(s.PayrollOnly);
        integerLine(s.CostingMethodCode);
        textLine(c.KeyFile);
        textLine(c.SavedFilePath);
        textLine(c.ClosingKeyFile);
        // Two lines, each holding a single space, are written every time.
        textLine(QStringLiteral(" "));
        textLine(QStringLiteral(" "));
        // Freight amounts are written only for problem code 15, one line per purchase invoice in
        // the same order as the documents section.
        if (c.ProblemCode == 15) {
            for (const Document& d : c.PurchaseInvoices)
                moneyLine(d.Freight);
        }
        // A blank problem text writes nothing, so the file then ends at the freight lines or at
        // the two space lines.
        if (!c.ProblemText.isBlank()) {
            // The reader ends the text with a line end of its own; writing that
            // one back would make the text grow by a line end with every save.
            QString text = c.ProblemText.text();
            // Only one trailing CRLF is removed; any earlier line ends stay in the text.
            if (text.endsWith(QStringLiteral("\r\n")))
                text.chop(2);
            textLine(text);
        }
    }
};

} // namespace

// Runs the sections in file order on a single Writer and returns the accumulated bytes; the
// storedUserName goes into the header and minutesWorked into the trailer.
QByteArray writeDataFileBytes(
    const CompanyData& company, const RunState& run, Long minutesWorked, const QString& storedUserName)
{
    Writer w(company, run);
    // A company at every table's limit writes about 240,000 characters, plus its problem text.
    w.out.reserve(256 * 1024 + company.ProblemText.sizeHint());
    w.header(storedUserName);
    w.accountsPartiesJournal();
    w.payrollAndAssets();
    w.bankAndInventory();
    w.journalsAndTaxes();
    w.documents();
    w.trailer(minutesWorked);
    return w.out.takeBytes();
}

} // namespace corvana
