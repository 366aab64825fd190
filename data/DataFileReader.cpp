// Reading a data file of any version from 1 to 8 into a company, in the
// order of its sections, with the conversions older versions need: the pure
// reader, and the reading of OpenDataFile around it (the windows it closes,
// the user-name prompt).
#include "data/DataFile.h"

#include "core/Services.h"
#include "data/DataFileCodec.h"
#include "data/Dates.h"
#include "data/Defaults.h"
#include "data/Lookups.h"
#include "data/OldVersions.h"
#include "data/SpecialJournals.h"

namespace corvana
{

namespace
{

// Reading n outstanding checks reads n + 1 lines (see readBankRec), so the count may be at most
// one less than the table's capacity. For example, a capacity of 10 allows a count of 9 and 10
// lines.
inline constexpr int MaxOutstandingChecksRead = MaxCheckLines - 1; // n + 1 lines must fit

// Pads to two digits for the "--" year fill-ins, so 5 gives "05" and 24 stays "24".
QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// Holds the running state of one parse. parseCompanyFile creates it, sets version, v and
// rowsFresh, and then calls the section readers in file order, because each one takes up the
// ItemReader where the previous one stopped.
class Reader
{
public:
    Reader(ItemReader& in, CompanyData& c, RunState& run, const QDate& today, ParsedCompany& out,
        CheckerReading checker = CheckerReading::None)
        : in(in)
        , c(c)
        , s(c.Setup)
        , run(run)
        , out(out)
        , checker(checker)
    {
        // Only the two-digit year is kept. For example, 2024 gives 24 and todayYear "24", which
        // fills every year a problem file left as "--".
        yearOfToday = today.year() % 100;
        todayYear = twoDigits(yearOfToday);
    }

    ItemReader& in;
    CompanyData& c;
    CompanySetup& s;
    // The reading's own run values: the date separator in, the journals the
    // default special journals could not build out.
    RunState& run;
    ParsedCompany& out;
    CheckerReading checker;
    // Every table row holds what a fresh record holds (a record reset
    // before the reading), so no row needs emptying before it is read.
    bool rowsFresh = false;
    QString version;
    QString v; // the version's first character
    int yearOfToday = 0;
    QString todayYear;

    // These version tests look at the first character only. For version "4.0", v is "4", so
    // vAtLeast('4') is true and vBelow('4') is false. An empty version fails every test except
    // vBelow.
    bool vAbove(char16_t ch) const { return !v.isEmpty() && v.at(0).unicode() > ch; }
    bool vAtLeast(char16_t ch) const { return !v.isEmpty() && v.at(0).unicode() >= ch; }
    bool vBelow(char16_t ch) const { return !vAtLeast(ch); }
    // vIs needs v to be exactly one character, and v always is, being version.left(1) or "8".
    bool vIs(char16_t ch) const { return v.size() == 1 && v.at(0).unicode() == ch; }

    // A count item that is negative or above the table's limit is treated as damage. Because
    // nothing is sized from the value before this check, a huge count never allocates rows.
    int count(int limit, const char* name)
    {
        const int n = in.integer(name);
        if (n < 0 || n > limit)
            throw DataFileDamaged("count outside its table");
        return n;
    }

    // The table emptied, then n new empty rows to read into (n checked
    // against the table's capacity). Rows that are still as a fresh record
    // holds them are not emptied again.
    template <typename Table> void startTable(Table& table, int n)
    {
        // Capacity is checked again here because count's limit and the table's capacity are given
        // separately.
        if (n > Table::Capacity)
            throw DataFileDamaged("count outside its table");
        // When rowsFresh is set, the rows already hold a fresh record and emptying them again
        // would only cost time. Only rows 1 to n are emptied, so tables are indexed from 1.
        if (!rowsFresh) {
            for (int row = 1; row <= n; ++row)
                table[row] = typename Table::value_type();
        }
        table.setCount(n);
    }

    // The same for a table whose rows are read whole, every field of them:
    // nothing is emptied first (a field a version does not store is emptied
    // where the row is read).
    template <typename Table> void startReadRows(Table& table, int n)
    {
        // No row is emptied because every field of each row is read or set below. This is why
        // readEmployees sets its version 4 fields explicitly for older files.
        if (n > Table::Capacity)
            throw DataFileDamaged("count outside its table");
        table.setCount(n);
    }

    // A date of the header, which has no width.
    QString date(const char* name)
    {
        QString d = in.text(name);
        // Header dates have no width, so the separator is adapted on the whole text before it is
        // stored.
        LocalizeDateText(d, run.DateSeparator);
        return d;
    }

    // A text(n) field, cut to its width.
    template <int N> void cut(FixedText<N>& field) { in.fixed(field); }

    // A date of a record: text(8), cut to its width like any text(n), read
    // straight into its field; only a separator other than "/" costs a copy.
    void date8(FixedText<8>& field)
    {
        cut(field);
        // The copy happens only when the run uses a separator other than "/" and the field
        // actually contains one. With "/" as separator the field is left as it was read.
        if (run.DateSeparator != u"/" && field.view().contains(u'/')) {
            QString d = field.str();
            LocalizeDateText(d, run.DateSeparator);
            field = d;
        }
    }

    // A document date whose year was left as "--" takes this year's.
    void documentDate(FixedText<8>& field, bool salesInvoice = false)
    {
        date8(field);
        // The program always fills "--" years. The answer-key checker fills them only for sales
        // invoices, and a student file is never changed.
        const bool dashYears
            = checker == CheckerReading::None || (checker == CheckerReading::AnswerKey && salesInvoice);
        // For example, "03/15/--" read in 2024 becomes "03/15/24", keeping the first six
        // characters.
        if (dashYears && field.view().endsWith(u"--"))
            field = field.str().left(6) + todayYear;
    }

    // The field order here is the file's item order: setup codes, class ranges, long-term ranges,
    // subtotal triples, required accounts, then three appropriation accounts. Any change shifts
    // every later item.
    void readSetupAndRanges()
    {
        s.OrganizationCode = in.integer("business organisation");
        s.BusinessTypeCode = in.integer("business type");
        s.DepartmentCount = in.integer("number of departments");
        s.AccountingSystemCode = in.integer("accounting system");
        c.ProblemCode = in.integer("problem code");
        // JournalTab is read here and then read again in readPayrollTaxes for version 5 and later
        // files, so the later value wins there.
        c.ProblemHelpRef = in.text("problem help reference");
        c.JournalTab = in.integer("journal tab");
        for (int i = 1; i <= ClassesUsed; ++i) {
            s.ClassRanges[i][1] = in.text("class range (from)");
            s.ClassRanges[i][2] = in.text("class range (to)");
        }
        for (int i = 1; i <= 2; ++i) {
            s.ExtendedRanges[i][1] = in.text("long-term range (from)");
            s.ExtendedRanges[i][2] = in.text("long-term range (to)");
        }
        for (int i = 1; i <= SubtotalsShown; ++i) {
            s.Subtotals[i][1] = in.text("subtotal (from)");
            s.Subtotals[i][2] = in.text("subtotal (to)");
            s.Subtotals[i][3] = in.text("subtotal (title)");
        }
        for (int i = 1; i <= RequiredAccountCount; ++i)
            s.RequiredAccounts[i] = in.text("required account");
        for (int i = 1; i <= 3; ++i)
            s.AppropriationAccounts[i] = in.text("appropriation account");
    }

    void readAccounts()
    {
        startReadRows(c.Accounts, count(MaxAccounts, "number of accounts"));
        // Budgets are stored by version 2 and by version 4 and later, not by versions 1 or 3.
        // Otherwise the budget is set to zero, because startReadRows empties nothing.
        const bool withBudget = vIs(u'2') || vAtLeast(u'4');
        for (Account& a : c.Accounts) {
            cut(a.Number);
            cut(a.Title);
            cut(a.Department);
            a.BeginningBalance = in.money("account beginning balance");
            a.Balance = in.money("account balance");
            a.PreClosingBalance = in.money("account pre-closing balance");
            a.Budget = withBudget ? in.money("account budget") : Money();
        }
    }

    // This serves both vendors and customers, whose rows have the same layout. The table's own
    // capacity is the count limit.
    template <typename Parties> void readParties(Parties& parties, const char* countName)
    {
        startReadRows(parties, count(Parties::Capacity, countName));
        for (auto& p : parties) {
            cut(p.Code);
            cut(p.Name);
            p.BeginningBalance = in.money("vendor or customer beginning balance");
            p.Balance = in.money("vendor or customer balance");
        }
    }

    void readJournal()
    {
        startReadRows(c.JournalLines, count(MaxJournalLines, "number of journal lines"));
        // For version 1 and 2 files, each opening-balance line gets its own entry number, counting
        // up from 501. Three such lines become entries 501, 502 and 503 of the general journal.
        int openingEntry = 501;
        // This is a two-digit century window: years below 60 belong to the 2000s. For example, a
        // yearOfToday of 24 gives "20".
        const QString century = yearOfToday < 60 ? QStringLiteral("20") : QStringLiteral("19");
        for (JournalLine& line : c.JournalLines) {
            line.Journal = in.integer("journal code");
            line.EntryNumber = in.integer("entry number");
            cut(line.Date);
            cut(line.Reference);
            cut(line.Name);
            cut(line.AccountNumber);
            line.Amount = in.money("journal amount");
            if (vBelow(u'3') && line.Journal == JournalOpeningBalance) {
                // Each opening-balance line of the old files becomes an entry of its own.
                line.EntryNumber = static_cast<Integer>(openingEntry++);
                line.Journal = JournalGeneral;
            }
            // A journal date whose characters 2 and 3 are "--" has its century and year rebuilt,
            // and only its last four characters are kept. "19--0315" read in 2024 becomes
            // "20240315". Student files in the checker keep the dashes.
            if (checker != CheckerReading::StudentFile && QStringView(line.Date.view()).mid(2, 2) == u"--")
                line.Date = century + todayYear + line.Date.str().right(4);
            // This runs per line after the line is read, because it takes the line's fields as
            // read.
            if (vBelow(u'3'))
                replacePartyCodeInJournalName(c, line);
        }
    }

    void readEmployees()
    {
        // A version 3 file has no second line; its fields start empty rather
        // than keep those of the company read before.
        startReadRows(c.Employees, count(MaxEmployees, "number of employees"));
        for (Employee& e : c.Employees) {
            cut(e.Number);
            cut(e.Name);
            cut(e.SocialSecurityNumber);
            e.MaritalStatus = in.integer("marital status");
            e.PayPeriods = in.integer("pay periods");
            e.Allowances = in.integer("allowances");
            cut(e.AccountNumber);
            // Address, pay rates and commission exist only from version 4. For version 3 files
            // they are emptied explicitly, since startReadRows leaves each row's previous
            // contents.
            if (vAtLeast(u'4')) {
                cut(e.Address);
                cut(e.CityStateZip);
                e.Salary = in.money("salary");
                e.HourlyRate = in.money("hourly rate");
                e.PieceRate = in.money("piece rate");
                e.CommissionPercent = in.money("commission percent");
            } else {
                e.Address.clear();
                e.CityStateZip.clear();
                e.Salary = Money();
                e.HourlyRate = Money();
                e.PieceRate = Money();
                e.CommissionPercent = Money();
            }
        }
    }

    void readFixedAssets()
    {
        startReadRows(c.FixedAssets, count(MaxFixedAssets, "number of plant assets"));
        for (FixedAsset& a : c.FixedAssets) {
            cut(a.Number);
            cut(a.Name);
            // The acquisition date is adapted to the separator but never year-filled, unlike
            // document and journal dates.
            date8(a.DateAcquired);
            a.Method = in.integer("depreciation method");
            a.UsefulLife = in.integer("useful life");
            a.OriginalCost = in.money("original cost");
            a.SalvageValue = in.money("salvage value");
            cut(a.AccumDeprAccount);
            cut(a.DeprExpenseAccount);
        }
    }

    void readPayroll()
    {
        startReadRows(c.PayrollTransactions, count(MaxPayrollTransactions, "number of payroll transactions"));
        for (PayrollTransaction& t : c.PayrollTransactions) {
            cut(t.EmployeeNumber);
            cut(t.CheckNumber);
            date8(t.Date);
            // A payroll date with a "--" year takes the run date's last two characters. The run
            // date's own "--" was resolved in the header before this point, so the result is
            // always a number from the header. Only the program makes this change.
            if (checker == CheckerReading::None && t.Date.view().endsWith(u"--"))
                t.Date = t.Date.str().left(6) + c.RunDate.right(2);
            t.GrossPay = in.money("payroll amount");
            t.FederalTax = in.money("payroll amount");
            t.StateTax = in.money("payroll amount");
            t.SocialSecurityTax = in.money("payroll amount");
            t.MedicareTax = in.money("payroll amount");
            t.Deduction1 = in.money("payroll amount");
            t.Deduction2 = in.money("payroll amount");
            t.Deduction3 = in.money("payroll amount");
            t.Salary = in.money("payroll amount");
            t.RegularHours = in.money("payroll amount");
            t.OvertimeHours = in.money("payroll amount");
            t.DoubleTimeHours = in.money("payroll amount");
            t.EmployeeSutaTax = in.money("payroll amount");
            // The city tax item exists from version 5 and is zero for earlier files.
            t.CityTax = vAtLeast(u'5') ? in.money("payroll amount") : Money();
        }
    }

    void readBankRec()
    {
        // The amount texts are indexed from 0 here, unlike the 1-based tables.
        for (int i = 0; i < BankRecAmountsUsed; ++i)
            c.BankRec.BankRecAmounts[i] = in.text("bank reconciliation amount");
        const int n = count(MaxOutstandingChecksRead, "number of outstanding checks");
        // n + 1 lines are read, so a count of 0 still reads one line. MaxOutstandingChecksRead
        // keeps index n + 1 within the table.
        for (int i = 1; i <= n + 1; ++i)
            in.text(c.BankRec.OutstandingChecks[i], "outstanding check");
    }

    // Empties the inventory tables for versions that do not store them, and for version 4 and
    // later before they are read. Rows beyond the count are also cleared field by field, because
    // startReadRows does not empty rows.
    void blankInventory()
    {
        // Fresh rows need no field clearing, so only the counts go back to zero.
        if (rowsFresh) {
            c.InventoryItems.clear();
            c.InventoryTransactions.clear();
            return;
        }
        for (InventoryItem& item : c.InventoryItems.allRows()) {
            item.StockNumber.clear();
            item.Description.clear();
            item.Unit.clear();
            item.RetailPrice = Money();
        }
        for (InventoryTransaction& t : c.InventoryTransactions.allRows()) {
            t.StockNumber.clear();
            t.Date.clear();
            // FromFile is reset so that no leftover row from the company read before is taken as
            // coming from this file.
            t.FromFile = false;
        }
        c.InventoryItems.clear();
        c.InventoryTransactions.clear();
    }

    void readInventory()
    {
        startReadRows(c.InventoryItems, count(MaxInventoryItems, "number of inventory items"));
        for (InventoryItem& item : c.InventoryItems) {
            cut(item.StockNumber);
            cut(item.Description);
            cut(item.Unit);
            item.ReorderPoint = in.integer("reorder point");
            item.RetailPrice = in.money("retail price");
            item.OnHand = in.integer("quantity on hand");
            item.OnOrder = in.integer("quantity on order");
            item.QuantitySold = in.integer("quantity sold");
            item.SalesAmount = in.money("sales amount");
            item.OpeningUnitCost = in.money("opening unit cost");
            item.LastCost = in.money("last cost");
            item.OpeningQuantity = in.money("opening quantity");
        }
        startReadRows(c.InventoryTransactions, count(MaxInventoryTransactions, "number of inventory transactions"));
        for (InventoryTransaction& t : c.InventoryTransactions) {
            cut(t.StockNumber);
            // The reference has no width, so it is bounded by LongestPlainItem rather than cut
            // like the fixed-width fields.
            in.text(t.Reference, "inventory transaction reference");
            cut(t.Date);
            t.QuantitySold = in.integer("quantity sold");
            t.UnitPrice = in.money("unit price");
            t.QuantityOrdered = in.integer("quantity ordered");
            t.QuantityReceived = in.integer("quantity received");
            t.UnitCost = in.money("unit cost");
            // The year becomes 1990, written over the field's own characters.
            char16_t date[8] = { u'1', u'9', u'9', u'0' };
            // The year becomes 1990 and the last four characters of the read date are kept. For
            // example, "20240315" becomes "19900315".
            std::copy_n(t.Date.view().utf16() + 4, 4, date + 4);
            t.Date.assign(QStringView(date, 8));
            // A reference is cut at its first "!", so "INV12!x" keeps "INV12". A reference without
            // "!" stays whole.
            const qsizetype bang = t.Reference.indexOf(u'!');
            if (bang >= 0)
                t.Reference.truncate(bang);
            // This marks the row as read from this file. parseCompanyFile then records the count
            // as SavedInventoryTransactionCount.
            t.FromFile = true;
        }
    }

    // Section 24 is there only when the file goes on. A version 4 file may end
    // anywhere in it (it is then taken as ending there); in later versions the
    // sections after it must follow, so a short one is damage.
    void readJournalChecks()
    {
        // At the end of the file the checks table keeps what startingCompany left, which is an
        // empty list.
        if (in.atEnd())
            return;
        // The count is read through text, so a non-numeric item gives 0 rather than damage. The
        // range check below still applies.
        const int n = in.integerThroughText("number of journal checks");
        if (n < 0 || n > MaxCheckLines)
            throw DataFileDamaged("count outside its table");
        FixedTable<QString, MaxCheckLines>& checks = c.BankRec.JournalChecks;
        checks.clear();
        for (int i = 1; i <= n; ++i) {
            // A file older than version 5 may stop partway through the checks; the checks read so
            // far are kept. From version 5 on, a read past the end throws inside in.text instead.
            if (in.atEnd() && vBelow(u'5'))
                return;
            in.text(checks[i], "journal check");
            // The count grows after each line, so a cut-off version 4 file keeps exactly the lines
            // it held.
            checks.setCount(i);
        }
    }

    // Each special journal has a fixed header of five items, then a column count checked against
    // MaxSpecialColumns, then four items per column.
    void readSpecialJournals()
    {
        for (int j = 0; j < SpecialJournalCount; ++j) {
            SpecialJournal& sj = s.SpecialJournals[j];
            sj.IncludeGeneralColumns = in.integer("special journal general columns");
            sj.OffsetAccount = in.text("special journal offset account");
            sj.OffsetHeading1 = in.text("special journal offset heading");
            sj.OffsetHeading2 = in.text("special journal offset heading");
            sj.OffsetSide = in.integer("special journal offset side");
            sj.Columns.setCount(count(MaxSpecialColumns, "number of special columns"));
            for (SpecialColumn& col : sj.Columns) {
                col.Heading1 = in.text("special column heading");
                col.Heading2 = in.text("special column heading");
                col.AccountNumber = in.text("special column account");
                col.Side = in.integer("special column side");
            }
        }
    }

    void readPayrollTaxes()
    {
        for (int i = 1; i <= 3; ++i)
            s.DeductionNames[i] = in.text("deduction name");
        // One item between the deduction names and the feature switches is not kept.
        in.skip(1);
        s.FeatureFixedAssets = in.integer("plant assets switch");
        s.FeaturePayroll = in.integer("payroll switch");
        s.FeatureInventory = in.integer("inventory switch");
        s.FeatureBudgets = in.integer("budgets switch");
        c.JournalTab = in.integer("journal tab");
        c.OtherActivitiesTab = in.integer("other activities tab");
        c.MaintenanceTab = in.integer("maintenance tab");
        c.DrillTab = in.integer("drills tab");
        // The withholding tables are read column by column: for each of the four columns, every
        // bracket row gives a federal value then a state value, alternating.
        for (int t = 1; t <= 4; ++t) {
            for (int k = 1; k <= TaxBracketRows; ++k) {
                s.FederalWithholding[k][t] = in.real("federal withholding table");
                s.StateWithholding[k][t] = in.real("state withholding table");
            }
        }
        // Rates 1 to 11 come from here. Rate 12 belongs to the employee SUTA account and is read
        // in readTrailer.
        for (int i = 1; i <= 11; ++i)
            s.PayrollRates[i] = in.real("payroll rate");
    }

    // Sales invoice lines store the account number last, and purchase lines store it first. The
    // caller sets the line count before this loop walks the lines.
    void readDocumentLines(Document& doc, bool accountLast)
    {
        for (DocumentLine& line : doc.Lines) {
            if (!accountLast)
                cut(line.AccountNumber);
            in.text(line.Item, "document line item");
            line.Quantity = in.integer("document line quantity");
            line.Price = in.money("document line price");
            if (accountLast)
                cut(line.AccountNumber);
        }
    }

    // Version 5 sales invoices have one account per invoice and always five lines. This reader
    // spreads that account over every line of the document and closes up the filled lines. Version
    // 5 has no purchase documents, so those tables are emptied.
    void readOldSalesInvoices()
    {
        startTable(c.SalesInvoices, count(MaxDocuments, "number of sales invoices"));
        for (Document& doc : c.SalesInvoices) {
            doc.Number = in.text("invoice number");
            documentDate(doc.Date);
            doc.TaxPercent = in.money("sales tax percent");
            doc.Customer = in.text("customer");
            doc.Terms = in.text("terms");
            const FixedText<6> account = in.fixed<6>();
            // Every line slot, not only the five read, gets the invoice's account. Lines added
            // later then start with it.
            for (int k = 1; k <= MaxDocumentLines; ++k)
                doc.Lines[k].AccountNumber = account;
            // The old invoice always had five lines, some of them blank. The
            // filled ones close up, so that the line count covers every one
            // of them: a filled line behind a blank one would otherwise lie
            // beyond the count, unseen and dropped by the next save.
            int filled = 0;
            for (int k = 1; k <= 5; ++k) {
                DocumentLine line;
                line.AccountNumber = account;
                line.Item = in.text("document line item");
                line.Quantity = in.integer("document line quantity");
                line.Price = in.money("document line price");
                if (!trimBlanks(line.Item).isEmpty())
                    doc.Lines[++filled] = line;
            }
            for (int k = filled + 1; k <= 5; ++k) {
                doc.Lines[k] = DocumentLine();
                doc.Lines[k].AccountNumber = account;
            }
            doc.Lines.setCount(filled);
        }
        c.PurchaseOrders.clear();
        c.PurchaseInvoices.clear();
    }

    void readDocuments()
    {
        startTable(c.SalesInvoices, count(MaxDocuments, "number of sales invoices"));
        for (Document& doc : c.SalesInvoices) {
            in.text(doc.Number, "invoice number");
            // Only sales invoice dates pass true, which lets the answer-key checker fill their
            // "--" years as well.
            documentDate(doc.Date, true);
            doc.TaxPercent = in.money("sales tax percent");
            in.text(doc.Customer, "customer");
            in.text(doc.Terms, "terms");
            // The line count of each document is checked against MaxDocumentLines before
            // readDocumentLines walks that many lines.
            doc.Lines.setCount(count(MaxDocumentLines, "number of document lines"));
            readDocumentLines(doc, true);
        }
        startTable(c.PurchaseOrders, count(MaxDocuments, "number of purchase orders"));
        for (Document& doc : c.PurchaseOrders) {
            in.text(doc.Number, "purchase order number");
            documentDate(doc.Date);
            in.text(doc.Vendor, "vendor");
            in.text(doc.Terms, "terms");
            doc.Lines.setCount(count(MaxDocumentLines, "number of document lines"));
            readDocumentLines(doc, false);
        }
        startTable(c.PurchaseInvoices, count(MaxDocuments, "number of purchase invoices"));
        for (Document& doc : c.PurchaseInvoices) {
            in.text(doc.Number, "purchase invoice number");
            in.text(doc.PONumber, "purchase order number");
            documentDate(doc.Date);
            in.text(doc.Vendor, "vendor");
            in.text(doc.Terms, "terms");
            doc.Lines.setCount(count(MaxDocumentLines, "number of document lines"));
            readDocumentLines(doc, false);
        }
    }

    // A name of two characters or fewer counts as no name and gives an empty result. Otherwise,
    // the first "qz4" is replaced by "ky4", so "abqz4c" gives "abky4c".
    static QString keyName(QString name)
    {
        if (name.size() <= 2)
            return QString();
        const qsizetype at = name.indexOf(QStringLiteral("qz4"));
        if (at >= 0)
            name.replace(at, 3, QStringLiteral("ky4"));
        return name;
    }

    void readTrailer(bool nameAsked, int nameCode)
    {
        s.PayrollAccounts[12] = in.text("payroll account");
        s.PayrollRates[12] = in.real("payroll rate");
        s.EmployeeSutaAccount = in.text("employee SUTA account");
        // A SUTA account that is blank or starts with a CR is treated as absent, and its rate is
        // set to zero with it.
        if (trimBlanks(s.EmployeeSutaAccount).isEmpty() || s.EmployeeSutaAccount.startsWith(u'\r')) {
            s.EmployeeSutaAccount.clear();
            s.PayrollRates[12] = 0.0;
        }
        c.TransactionSummary = in.truth("transaction summary option");
        c.InstructionsTop = in.longThroughText("instructions window place");
        c.InstructionsHeight = in.longThroughText("instructions window place");
        c.InstructionsLeft = in.longThroughText("instructions window place");
        c.InstructionsWidth = in.longThroughText("instructions window place");
        c.GeneralJournalOnly = in.integerThroughText("general journal only");
        // This compares the whole version text as strings. A "5.0" file ends its trailer here with
        // one skipped item, while later versions go on to the rest.
        if (QString::compare(version, QStringLiteral("5.0")) <= 0) {
            in.skip(1);
            return;
        }
        // The file's minutes are marked as read so the caller can tell them from a count that
        // starts at zero.
        c.MinutesWorked = in.longInteger("minutes worked");
        out.minutesFromFile = true;
        c.InstructionPage = in.text("instruction page");
        s.FeatureDrills = in.integer("drills switch");
        // The marker is passed on in out whatever it holds. Only a marker of exactly "1" leads to
        // the stored name being decoded. nameCode rules out a lone "?", stored either plain or
        // with the addend.
        const QString marker = in.text("user name marker");
        out.userNameMarker = marker;
        // A name typed during this reading is plain; a "?" is never decoded.
        if (checker == CheckerReading::None && marker == u"1" && !nameAsked && nameCode != u'?'
            && nameCode != u'?' + UserNameAddend)
            c.UserName = decodeUserName(c.UserName);
        c.InstructionPageHasHints = in.truth("instruction page hints") ? Yes : No;
        s.PayrollOnly = in.integer("payroll only");
        s.CostingMethodCode = in.integer("costing method");
        // A costing method of 0 means none was stored, and the average cost method is used.
        if (s.CostingMethodCode == 0)
            s.CostingMethodCode = AverageCost;
        c.KeyFile = keyName(in.text("answer key name"));
        // The saved path may run to LongestPathItem, and anything of two characters or fewer is
        // dropped as no path.
        c.SavedFilePath = in.text("saved file path", LongestPathItem);
        if (c.SavedFilePath.size() <= 2)
            c.SavedFilePath.clear();
        c.ClosingKeyFile = keyName(in.text("closing answer key name"));
        // The last two trailer items are not kept.
        in.skip(2);
    }

    void readTail(const QByteArray& bytes, bool skipText)
    {
        // Freight values are read only for problem code 15, and only when the file goes on past
        // the trailer. Each purchase invoice takes one amount, in table order.
        if (!in.atEnd() && c.ProblemCode == 15) {
            for (Document& doc : c.PurchaseInvoices)
                doc.Freight = in.money("freight");
        }
        // Each item of the rest of the file is a line of the text. The rest
        // stays as the file's bytes (one character per byte) until the text
        // is asked for: a tail of millions of lines is not read at the opening.
        if (!skipText)
            c.ProblemText = ProblemText::fromFileTail(bytes, in.position());
    }
};

} // namespace

namespace
{

// The company a reading starts from: the base (or an empty company) cleared as
// for a new company, without the lists and texts of the company it replaces.
std::unique_ptr<CompanyData> startingCompany(const ParseOptions& options, const QDate& today)
{
    // The program reads one company at a time, written all over as it is read:
    // on large pages. The checker keeps several and reads into one it reuses.
    const bool large = options.checker == CheckerReading::None;
    // The program's single company is placed on large pages. The checker, which reuses its
    // companies, uses ordinary allocation.
    std::unique_ptr<CompanyData> c;
    if (options.base)
        c.reset(large ? new (onLargePages) CompanyData(*options.base) : new CompanyData(*options.base));
    else
        c.reset(large ? new (onLargePages) CompanyData() : new CompanyData());
    // These fields are cleared before ClearCompany, so they do not carry over from a copied base.
    c->InstructionPage.clear();
    c->Setup.PrintAPChecks = 0;
    c->Setup.PrintPayrollChecks = 0;
    c->ProblemText.clear();
    // The run date given to ClearCompany is today's date, written with the reading's separator.
    ClearCompany(*c, displayDate(today.year(), today.month(), today.day(), options.dateSeparator));
    for (int i = 1; i < BankRecAmountsUsed; ++i)
        c->BankRec.BankRecAmounts[i].clear();
    for (QString& line : c->BankRec.JournalChecks.allRows())
        line.clear();
    for (QString& line : c->BankRec.OutstandingChecks)
        line.clear();
    // The lists describe the company that was open; this file brings its own.
    c->BankRec.JournalChecks.clear();
    // The saved transaction count and the FromFile marks describe the company being replaced, so
    // they start at zero and false. readInventory sets them again for files that store inventory.
    c->SavedInventoryTransactionCount = 0;
    for (InventoryTransaction& t : c->InventoryTransactions.allRows())
        t.FromFile = false;
    // With an empty version, the compare in ApplyFeatureDefaults does not return early. The
    // switches are therefore also set from the counts of the cleared company's tables.
    ApplyFeatureDefaults(*c, QString());
    return c;
}

QDate todayOf(const ParseOptions& options)
{
    // An invalid date in the options means the real current date is used.
    return options.today.isValid() ? options.today : QDate::currentDate();
}

} // namespace

// This gives callers the same starting company that parseCompanyFile builds when no into company
// is given.
std::unique_ptr<CompanyData> readingStart(const ParseOptions& options)
{
    return startingCompany(options, todayOf(options));
}

// Items are decoded one by one as they are read, and the problem text stays
// the file's bytes until it is asked for: a long tail costs nothing here.
ParsedCompany parseCompanyFile(const QByteArray& bytes, const ParseOptions& options)
{
    ParsedCompany out;
    const QDate today = todayOf(options);
    // With options.into set, the reading writes into the caller's company and out.company stays
    // empty. Otherwise out owns the new company.
    if (!options.into)
        out.company = startingCompany(options, today);
    CompanyData& c = options.into ? *options.into : *out.company;
    CompanySetup& s = c.Setup;
    RunState run;
    run.DateSeparator = options.dateSeparator;
    // Only the last four characters of the file name, upper-cased, are compared below, so ".%qz"
    // and ".%QZ" match alike.
    const QString extension = options.fileName.right(4).toUpper();

    ItemReader in(bytes);
    Reader r(in, c, run, today, out, options.checker);
    // A company passed in is taken to hold fresh records, so startTable and blankInventory skip
    // their per-row clearing.
    r.rowsFresh = options.into != nullptr;
    try {
        // The version line.
        r.version = in.text("version");
        // A 4.1 file is read with the 5.0 layout, and the change is recorded among the
        // conversions. out.version is set after this, so it shows "5.0" for such a file.
        if (r.version == u"4.1") {
            r.version = QStringLiteral("5.0");
            out.conversions.append(QStringLiteral("version 4.1 read as 5.0"));
        }
        r.v = r.version.left(1);
        out.version = r.version;
        // The checker reads every file with the version 8 layout, whatever its version line says.
        // Only the program refuses versions above 8, below 1, or below 4 with one of the two
        // extensions, before reading any more.
        if (options.checker != CheckerReading::None) {
            r.version = QStringLiteral("8.0");
            r.v = QStringLiteral("8");
        } else if (r.vAbove(u'8') || r.vBelow(u'1')
            || (r.vBelow(u'4') && (extension == u".%QZ" || extension == u".@QZ"))) {
            out.outcome = ParseOutcome::Incompatible;
            return out;
        }

        // The header and the student's name.
        c.RunDate = r.date("run date");
        c.ClosingDate = r.date("closing date");
        c.UserName = in.text("user name");
        c.CompanyName = in.text("company name");
        c.ProblemName = in.text("problem name");
        // PayrollOnly is set from the company name here. Version 5 and later files overwrite it
        // with their own payroll-only item.
        s.PayrollOnly = c.CompanyName == u"Vantrell Paint Company" ? 1 : 0;
        if (r.vAbove(u'3')) {
            s.PrintAPChecks = in.integer("check printing option");
            s.PrintPayrollChecks = in.integer("check printing option");
        }
        // A header-only reading stops after the check-printing options and reports the file as
        // opened.
        if (options.headerOnly) {
            out.outcome = ParseOutcome::Opened;
            return out;
        }
        QString name = c.UserName;
        int nameCode = 0;
        const QString trimmedName = trimBlanks(name);
        // A name that trims to one character is checked for the addend. A byte above 128 is taken
        // back by it, so a stored '?' + 128 gives "?" and counts as asking for a name.
        if (trimmedName.size() == 1) {
            nameCode = windows1252Byte(trimmedName.at(0));
            if (nameCode > UserNameAddend)
                name = QChar(static_cast<char16_t>(nameCode - UserNameAddend));
        }
        // A problem file leaves the name to the student who opens it.
        const bool needsName
            = options.checker == CheckerReading::None && (trimBlanks(name) == u"?" || trimBlanks(c.UserName).isEmpty());
        // Only the program asks for a name; the checker keeps the stored one. The name is emptied
        // so that the user-name prompt fills it.
        if (needsName)
            c.UserName.clear();

        // Years left as "--" in a problem file.
        if (c.RunDate.endsWith(u"--"))
            c.RunDate = c.RunDate.left(6) + r.todayYear;
        // The closing date takes last year. A yearOfToday of 0 gives -1, which wraps to 99.
        if (c.ClosingDate.endsWith(u"--")) {
            int y = r.yearOfToday - 1;
            if (y < 0)
                y = 99;
            c.ClosingDate = c.ClosingDate.left(6) + twoDigits(y);
        }

        r.readSetupAndRanges();
        r.readAccounts();
        // The default special journals are built after the accounts are read. Journals that cannot
        // be built are recorded in run and reported through out.journalUnavailable.
        BuildDefaultSpecialJournals(c, run);
        r.readParties(c.Vendors, "number of vendors");
        r.readParties(c.Customers, "number of customers");
        if (r.vBelow(u'4')) {
            appendPartyCodesToNames(c);
            out.conversions.append(QStringLiteral("party codes added to the vendor and customer names"));
        }
        r.readJournal();
        if (r.vBelow(u'3'))
            out.conversions.append(QStringLiteral("opening-balance lines made entries of the general journal"));

        // The budgets start at zero for versions that do not store them. Otherwise they keep what
        // the reading started from.
        c.TotalRevenueBudget = Money();
        c.CostOfSalesBudget = Money();
        // One item before the two budgets is not kept.
        if (r.vIs(u'2') || r.vAtLeast(u'4')) {
            in.skip(1);
            c.TotalRevenueBudget = in.money("revenue budget");
            c.CostOfSalesBudget = in.money("cost of sales budget");
        }
        // Versions 1 and 2 skip 16 items, and the rest below "4.1" skip 42, compared as text.
        // Because 4.1 was renamed to 5.0, "4.0" files skip 42 and version 5 and later skip none.
        if (r.vBelow(u'3'))
            in.skip(16);
        else if (QString::compare(r.version, QStringLiteral("4.1")) < 0)
            in.skip(42);

        // Versions 3 and up store employees, payroll accounts and fixed assets. Version 4 adds
        // payroll account 11, payroll transactions, bank reconciliation, inventory and journal
        // checks.
        if (r.vAtLeast(u'3')) {
            r.readEmployees();
            for (int i = 1; i <= 10; ++i)
                s.PayrollAccounts[i] = in.text("payroll account");
            if (r.vAtLeast(u'4'))
                s.PayrollAccounts[11] = in.text("payroll account");
            r.readFixedAssets();
            if (r.vAtLeast(u'4')) {
                r.readPayroll();
                r.readBankRec();
            }
            // Inventory is emptied for every version 3 and later reading, even when the file then
            // reads its own inventory.
            r.blankInventory();
            if (r.vAtLeast(u'4')) {
                r.readInventory();
                out.readsInventory = true;
                // The count as read is kept, so the transactions that came from this file can be
                // told from those added later.
                c.SavedInventoryTransactionCount = c.InventoryTransactionCount();
                r.readJournalChecks();
            }
        }

        // Files before version 5 end with the inventory section. What later files store is rebuilt
        // or defaulted, and each conversion is listed in out.
        if (r.vBelow(u'5')) {
            // Old files carry no feature switches: those of the tables that hold records are on.
            ApplyFeatureDefaults(c, r.version);
            rebuildOldSalesInvoices(c, run);
            remapOldJournalTab(c);
            out.conversions.append(QStringLiteral("feature switches set from the tables that hold records"));
            out.conversions.append(QStringLiteral("sales invoices rebuilt from the stock transactions and the sales "
                                                  "journal"));
            out.conversions.append(QStringLiteral("journal tab renumbered"));
        } else {
            r.readSpecialJournals();
            r.readPayrollTaxes();
            // Version 5 stores old-style sales invoices. Version 6 and later store all three
            // document tables with a line count each.
            if (r.vIs(u'5')) {
                r.readOldSalesInvoices();
                out.conversions.append(QStringLiteral("sales invoices of five lines closed up"));
            } else {
                r.readDocuments();
            }
            // needsName and nameCode come from the header, because the trailer decides on the
            // stored name with them.
            r.readTrailer(needsName, nameCode);
            r.readTail(bytes, options.skipProblemText);
        }
        // A student named in this reading starts the problem's minutes afresh.
        if (needsName)
            c.MinutesWorked = 0;
        out.outcome = needsName ? ParseOutcome::NeedsUserName : ParseOutcome::Opened;
    } catch (const DataFileDamaged& damage) {
        // On damage, the outcome, the message and the byte position of the reader are returned.
        // The company keeps whatever was read up to that item, and no sorting is done.
        out.outcome = ParseOutcome::Damaged;
        out.damage = QString::fromLatin1(damage.what());
        out.damageOffset = in.position();
        return out;
    }

    // The checker keeps vendors and customers in file order. The program sorts them after a
    // reading that succeeded.
    if (options.checker == CheckerReading::None) {
        SortCustomers(c);
        SortVendors(c);
    }
    out.journalUnavailable = run.JournalUnavailable;
    return out;
}

// Every feature switch is set on, and deduction names are given when the first one is blank. For
// versions "4.0" and below, compared as text, each switch is then turned off when its table is
// empty.
void ApplyFeatureDefaults(CompanyData& company, const QString& version)
{
    CompanySetup& s = company.Setup;
    s.FeatureFixedAssets = 1;
    s.FeaturePayroll = 1;
    s.FeatureInventory = 1;
    s.FeatureBudgets = 1;
    // Names 2 and 3 are replaced only when name 1 is blank; a blank name 2 beside a filled name 1
    // stays blank.
    if (trimBlanks(s.DeductionNames[1]).isEmpty()) {
        s.DeductionNames[1] = QStringLiteral("Deduction One");
        s.DeductionNames[2] = QStringLiteral("Deduction Two");
        s.DeductionNames[3] = QStringLiteral("Deduction Three");
    }
    if (QString::compare(version, QStringLiteral("4.0")) > 0)
        return;
    if (company.EmployeeCount() == 0)
        s.FeaturePayroll = 0;
    if (company.FixedAssetCount() == 0)
        s.FeatureFixedAssets = 0;
    if (company.InventoryItemCount() == 0)
        s.FeatureInventory = 0;
    // The budgets are summed as floats, so budgets of 100 and -100 sum to 0 and turn the budget
    // switch off, just as all zero budgets do.
    float budgets = 0.0f;
    for (const Account& account : company.Accounts)
        budgets += static_cast<float>(account.Budget.toDouble());
    if (budgets == 0.0f)
        s.FeatureBudgets = 0;
}

} // namespace corvana
