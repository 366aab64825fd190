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

inline constexpr int MaxOutstandingChecksRead = MaxCheckLines - 1; // n + 1 lines must fit

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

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
    QString version;
    QString v; // the version's first character
    int yearOfToday = 0;
    QString todayYear;

    bool vAbove(char16_t ch) const { return !v.isEmpty() && v.at(0).unicode() > ch; }
    bool vAtLeast(char16_t ch) const { return !v.isEmpty() && v.at(0).unicode() >= ch; }
    bool vBelow(char16_t ch) const { return !vAtLeast(ch); }
    bool vIs(char16_t ch) const { return v.size() == 1 && v.at(0).unicode() == ch; }

    int count(int limit)
    {
        const int n = in.integer();
        if (n < 0 || n > limit)
            throw DataFileDamaged("count outside its table");
        return n;
    }

    // The table emptied, then n new empty rows to read into (n checked
    // against the table's capacity).
    template <typename Table> void startTable(Table& table, int n)
    {
        table.clear();
        for (int i = 0; i < n; ++i) {
            if (!table.append())
                throw DataFileDamaged("count outside its table");
        }
    }

    QString date()
    {
        QString d = in.text();
        LocalizeDateText(d, run.DateSeparator);
        return d;
    }

    // A document date whose year was left as "--" takes this year's.
    QString documentDate(bool salesInvoice = false)
    {
        QString d = date();
        const bool dashYears
            = checker == CheckerReading::None || (checker == CheckerReading::AnswerKey && salesInvoice);
        if (dashYears && d.size() >= 8 && d.endsWith(u"--"))
            d = d.left(6) + todayYear;
        return d;
    }

    void readSetupAndRanges()
    {
        s.OrganizationCode = in.integer();
        s.BusinessTypeCode = in.integer();
        s.DepartmentCount = in.integer();
        s.AccountingSystemCode = in.integer();
        c.ProblemCode = in.integer();
        c.ProblemHelpRef = in.text();
        c.JournalTab = in.integer();
        for (int i = 1; i <= ClassesUsed; ++i) {
            s.ClassRanges[i][1] = in.text();
            s.ClassRanges[i][2] = in.text();
        }
        for (int i = 1; i <= 2; ++i) {
            s.ExtendedRanges[i][1] = in.text();
            s.ExtendedRanges[i][2] = in.text();
        }
        for (int i = 1; i <= SubtotalsShown; ++i) {
            for (int k = 1; k <= 3; ++k)
                s.Subtotals[i][k] = in.text();
        }
        for (int i = 1; i <= RequiredAccountCount; ++i)
            s.RequiredAccounts[i] = in.text();
        for (int i = 1; i <= 3; ++i)
            s.AppropriationAccounts[i] = in.text();
    }

    void readAccounts()
    {
        startTable(c.Accounts, count(MaxAccounts));
        const bool withBudget = vIs(u'2') || vAtLeast(u'4');
        for (Account& a : c.Accounts) {
            a.Number = in.text();
            a.Title = in.text();
            a.Department = in.text();
            a.BeginningBalance = in.money();
            a.Balance = in.money();
            a.PreClosingBalance = in.money();
            if (withBudget)
                a.Budget = in.money();
        }
    }

    template <typename Parties> void readParties(Parties& parties)
    {
        startTable(parties, count(Parties::Capacity));
        for (auto& p : parties) {
            p.Code = in.text();
            p.Name = in.text();
            p.BeginningBalance = in.money();
            p.Balance = in.money();
        }
    }

    void readJournal()
    {
        startTable(c.JournalLines, count(MaxJournalLines));
        int openingEntry = 501;
        const QString century = yearOfToday < 60 ? QStringLiteral("20") : QStringLiteral("19");
        for (JournalLine& line : c.JournalLines) {
            line.Journal = in.integer();
            line.EntryNumber = in.integer();
            line.Date = in.text();
            line.Reference = in.text();
            line.Name = in.text();
            line.AccountNumber = in.text();
            line.Amount = in.money();
            if (vBelow(u'3') && line.Journal == JournalOpeningBalance) {
                // Each opening-balance line of the old files becomes an entry of its own.
                line.EntryNumber = static_cast<Integer>(openingEntry++);
                line.Journal = JournalGeneral;
            }
            if (checker != CheckerReading::StudentFile && line.Date.str().mid(2, 2) == u"--")
                line.Date = century + todayYear + line.Date.str().right(4);
            if (vBelow(u'3'))
                replacePartyCodeInJournalName(c, line);
        }
    }

    void readEmployees()
    {
        // A version 3 file has no second line; its fields start empty rather
        // than keep those of the company read before.
        startTable(c.Employees, count(MaxEmployees));
        for (Employee& e : c.Employees) {
            e.Number = in.text();
            e.Name = in.text();
            e.SocialSecurityNumber = in.text();
            e.MaritalStatus = in.integer();
            e.PayPeriods = in.integer();
            e.Allowances = in.integer();
            e.AccountNumber = in.text();
            if (vAtLeast(u'4')) {
                e.Address = in.text();
                e.CityStateZip = in.text();
                e.Salary = in.money();
                e.HourlyRate = in.money();
                e.PieceRate = in.money();
                e.CommissionPercent = in.money();
            }
        }
    }

    void readFixedAssets()
    {
        startTable(c.FixedAssets, count(MaxFixedAssets));
        for (FixedAsset& a : c.FixedAssets) {
            a.Number = in.text();
            a.Name = in.text();
            a.DateAcquired = date();
            a.Method = in.integer();
            a.UsefulLife = in.integer();
            a.OriginalCost = in.money();
            a.SalvageValue = in.money();
            a.AccumDeprAccount = in.text();
            a.DeprExpenseAccount = in.text();
        }
    }

    void readPayroll()
    {
        startTable(c.PayrollTransactions, count(MaxPayrollTransactions));
        for (PayrollTransaction& t : c.PayrollTransactions) {
            t.EmployeeNumber = in.text();
            t.CheckNumber = in.text();
            QString d = date();
            if (checker == CheckerReading::None && d.size() >= 8 && d.endsWith(u"--"))
                d = d.left(6) + c.RunDate.right(2);
            t.Date = d;
            t.GrossPay = in.money();
            t.FederalTax = in.money();
            t.StateTax = in.money();
            t.SocialSecurityTax = in.money();
            t.MedicareTax = in.money();
            t.Deduction1 = in.money();
            t.Deduction2 = in.money();
            t.Deduction3 = in.money();
            t.Salary = in.money();
            t.RegularHours = in.money();
            t.OvertimeHours = in.money();
            t.DoubleTimeHours = in.money();
            t.EmployeeSutaTax = in.money();
            if (vAtLeast(u'5'))
                t.CityTax = in.money();
        }
    }

    void readBankRec()
    {
        for (int i = 0; i < BankRecAmountsUsed; ++i)
            c.BankRec.BankRecAmounts[i] = in.text();
        const int n = count(MaxOutstandingChecksRead);
        for (int i = 1; i <= n + 1; ++i)
            c.BankRec.OutstandingChecks[i] = in.text();
    }

    void blankInventory()
    {
        for (InventoryItem& item : c.InventoryItems.allRows()) {
            item.StockNumber.clear();
            item.Description.clear();
            item.Unit.clear();
            item.RetailPrice = Money();
        }
        for (InventoryTransaction& t : c.InventoryTransactions.allRows()) {
            t.StockNumber.clear();
            t.Date.clear();
            t.FromFile = false;
        }
        c.InventoryItems.clear();
        c.InventoryTransactions.clear();
    }

    void readInventory()
    {
        startTable(c.InventoryItems, count(MaxInventoryItems));
        for (InventoryItem& item : c.InventoryItems) {
            item.StockNumber = in.text();
            item.Description = in.text();
            item.Unit = in.text();
            item.ReorderPoint = in.integer();
            item.RetailPrice = in.money();
            item.OnHand = in.integer();
            item.OnOrder = in.integer();
            item.QuantitySold = in.integer();
            item.SalesAmount = in.money();
            item.OpeningUnitCost = in.money();
            item.LastCost = in.money();
            item.OpeningQuantity = in.money();
        }
        startTable(c.InventoryTransactions, count(MaxInventoryTransactions));
        for (InventoryTransaction& t : c.InventoryTransactions) {
            t.StockNumber = in.text();
            t.Reference = in.text();
            t.Date = in.text();
            t.QuantitySold = in.integer();
            t.UnitPrice = in.money();
            t.QuantityOrdered = in.integer();
            t.QuantityReceived = in.integer();
            t.UnitCost = in.money();
            t.Date = QStringLiteral("1990") + t.Date.str().right(4);
            const qsizetype bang = t.Reference.indexOf(u'!');
            if (bang >= 0)
                t.Reference = t.Reference.left(bang);
            t.FromFile = true;
        }
    }

    // Section 24 is there only when the file goes on. A version 4 file may end
    // anywhere in it (it is then taken as ending there); in later versions the
    // sections after it must follow, so a short one is damage.
    void readJournalChecks()
    {
        if (in.atEnd())
            return;
        const int n = in.integerThroughText();
        if (n < 0 || n > MaxCheckLines)
            throw DataFileDamaged("count outside its table");
        FixedTable<QString, MaxCheckLines>& checks = c.BankRec.JournalChecks;
        checks.clear();
        for (int i = 1; i <= n; ++i) {
            if (in.atEnd() && vBelow(u'5'))
                return;
            checks[i] = in.text();
            checks.setCount(i);
        }
    }

    void readSpecialJournals()
    {
        for (int j = 0; j < SpecialJournalCount; ++j) {
            SpecialJournal& sj = s.SpecialJournals[j];
            sj.IncludeGeneralColumns = in.integer();
            sj.OffsetAccount = in.text();
            sj.OffsetHeading1 = in.text();
            sj.OffsetHeading2 = in.text();
            sj.OffsetSide = in.integer();
            sj.Columns.setCount(count(MaxSpecialColumns));
            for (SpecialColumn& col : sj.Columns) {
                col.Heading1 = in.text();
                col.Heading2 = in.text();
                col.AccountNumber = in.text();
                col.Side = in.integer();
            }
        }
    }

    void readPayrollTaxes()
    {
        for (int i = 1; i <= 3; ++i)
            s.DeductionNames[i] = in.text();
        in.skip(1);
        s.FeatureFixedAssets = in.integer();
        s.FeaturePayroll = in.integer();
        s.FeatureInventory = in.integer();
        s.FeatureBudgets = in.integer();
        c.JournalTab = in.integer();
        c.OtherActivitiesTab = in.integer();
        c.MaintenanceTab = in.integer();
        c.DrillTab = in.integer();
        for (int t = 1; t <= 4; ++t) {
            for (int k = 1; k <= TaxBracketRows; ++k) {
                s.FederalWithholding[k][t] = in.real();
                s.StateWithholding[k][t] = in.real();
            }
        }
        for (int i = 1; i <= 11; ++i)
            s.PayrollRates[i] = in.real();
    }

    void readDocumentLines(Document& doc, bool accountLast)
    {
        for (DocumentLine& line : doc.Lines) {
            if (!accountLast)
                line.AccountNumber = in.text();
            line.Item = in.text();
            line.Quantity = in.integer();
            line.Price = in.money();
            if (accountLast)
                line.AccountNumber = in.text();
        }
    }

    void readOldSalesInvoices()
    {
        startTable(c.SalesInvoices, count(MaxDocuments));
        for (Document& doc : c.SalesInvoices) {
            doc.Number = in.text();
            doc.Date = documentDate();
            doc.TaxPercent = in.money();
            doc.Customer = in.text();
            doc.Terms = in.text();
            const FixedText<6> account = in.text();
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
                line.Item = in.text();
                line.Quantity = in.integer();
                line.Price = in.money();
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
        startTable(c.SalesInvoices, count(MaxDocuments));
        for (Document& doc : c.SalesInvoices) {
            doc.Number = in.text();
            doc.Date = documentDate(true);
            doc.TaxPercent = in.money();
            doc.Customer = in.text();
            doc.Terms = in.text();
            doc.Lines.setCount(count(MaxDocumentLines));
            readDocumentLines(doc, true);
        }
        startTable(c.PurchaseOrders, count(MaxDocuments));
        for (Document& doc : c.PurchaseOrders) {
            doc.Number = in.text();
            doc.Date = documentDate();
            doc.Vendor = in.text();
            doc.Terms = in.text();
            doc.Lines.setCount(count(MaxDocumentLines));
            readDocumentLines(doc, false);
        }
        startTable(c.PurchaseInvoices, count(MaxDocuments));
        for (Document& doc : c.PurchaseInvoices) {
            doc.Number = in.text();
            doc.PONumber = in.text();
            doc.Date = documentDate();
            doc.Vendor = in.text();
            doc.Terms = in.text();
            doc.Lines.setCount(count(MaxDocumentLines));
            readDocumentLines(doc, false);
        }
    }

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
        s.PayrollAccounts[12] = in.text();
        s.PayrollRates[12] = in.real();
        s.EmployeeSutaAccount = in.text();
        if (trimBlanks(s.EmployeeSutaAccount).isEmpty() || s.EmployeeSutaAccount.startsWith(u'\r')) {
            s.EmployeeSutaAccount.clear();
            s.PayrollRates[12] = 0.0;
        }
        c.TransactionSummary = in.truth();
        c.InstructionsTop = in.longThroughText();
        c.InstructionsHeight = in.longThroughText();
        c.InstructionsLeft = in.longThroughText();
        c.InstructionsWidth = in.longThroughText();
        c.GeneralJournalOnly = in.integerThroughText();
        if (QString::compare(version, QStringLiteral("5.0")) <= 0) {
            in.skip(1);
            return;
        }
        c.MinutesWorked = in.longInteger();
        out.minutesFromFile = true;
        c.InstructionPage = in.text();
        s.FeatureDrills = in.integer();
        const QString marker = in.text();
        out.userNameMarker = marker;
        // A name typed during this reading is plain; a "?" is never decoded.
        if (checker == CheckerReading::None && marker == u"1" && !nameAsked && nameCode != u'?'
            && nameCode != u'?' + UserNameAddend)
            c.UserName = decodeUserName(c.UserName);
        c.InstructionPageHasHints = in.truth() ? Yes : No;
        s.PayrollOnly = in.integer();
        s.CostingMethodCode = in.integer();
        if (s.CostingMethodCode == 0)
            s.CostingMethodCode = AverageCost;
        c.KeyFile = keyName(in.text());
        c.SavedFilePath = in.text();
        if (c.SavedFilePath.size() <= 2)
            c.SavedFilePath.clear();
        c.ClosingKeyFile = keyName(in.text());
        in.skip(2);
    }

    qsizetype tailFrom = -1;

    void readTail(const QByteArray& bytes, bool skipText)
    {
        if (!in.atEnd() && c.ProblemCode == 15) {
            for (Document& doc : c.PurchaseInvoices)
                doc.Freight = in.money();
        }
        tailFrom = in.position();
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
    auto c = options.base ? std::make_unique<CompanyData>(*options.base) : std::make_unique<CompanyData>();
    c->InstructionPage.clear();
    c->Setup.PrintAPChecks = 0;
    c->Setup.PrintPayrollChecks = 0;
    c->ProblemText.clear();
    ClearCompany(*c, displayDate(today.year(), today.month(), today.day(), options.dateSeparator));
    for (int i = 1; i < BankRecAmountsUsed; ++i)
        c->BankRec.BankRecAmounts[i].clear();
    for (QString& line : c->BankRec.JournalChecks.allRows())
        line.clear();
    for (QString& line : c->BankRec.OutstandingChecks)
        line.clear();
    // The lists describe the company that was open; this file brings its own.
    c->BankRec.JournalChecks.clear();
    c->SavedInventoryTransactionCount = 0;
    for (InventoryTransaction& t : c->InventoryTransactions.allRows())
        t.FromFile = false;
    ApplyFeatureDefaults(*c, QString());
    return c;
}

// The file's text; in the caller's buffer when it keeps one (the text then
// shares the buffer's characters until the reading ends).
QString decodedText(const QByteArray& bytes, QString* buffer)
{
    if (!buffer)
        return decodeWindows1252(bytes);
    buffer->resize(bytes.size());
    QChar* out = buffer->data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = windows1252ToChar(static_cast<unsigned char>(bytes[i]));
    return *buffer;
}

QDate todayOf(const ParseOptions& options)
{
    return options.today.isValid() ? options.today : QDate::currentDate();
}

// The file read from its first `decoded` bytes, the rest left as bytes;
// tailFrom is where the problem text starts when the reading got to it.
ParsedCompany parseDecodedPart(
    const QByteArray& bytes, qsizetype decoded, const ParseOptions& options, qsizetype& tailFrom)
{
    ParsedCompany out;
    const QDate today = todayOf(options);
    if (!options.into)
        out.company = startingCompany(options, today);
    CompanyData& c = options.into ? *options.into : *out.company;
    CompanySetup& s = c.Setup;
    RunState run;
    run.DateSeparator = options.dateSeparator;
    const QString extension = options.fileName.right(4).toUpper();

    ItemReader in(decodedText(decoded < bytes.size() ? bytes.left(decoded) : bytes, options.textBuffer));
    Reader r(in, c, run, today, out, options.checker);
    try {
        // The version line.
        r.version = in.text();
        if (r.version == u"4.1") {
            r.version = QStringLiteral("5.0");
            out.conversions.append(QStringLiteral("version 4.1 read as 5.0"));
        }
        r.v = r.version.left(1);
        out.version = r.version;
        if (options.checker != CheckerReading::None) {
            r.version = QStringLiteral("8.0");
            r.v = QStringLiteral("8");
        } else if (r.vAbove(u'8') || r.vBelow(u'1')
            || (r.vBelow(u'4') && (extension == u".%QZ" || extension == u".@QZ"))) {
            out.outcome = ParseOutcome::Incompatible;
            return out;
        }

        // The header and the student's name.
        c.RunDate = r.date();
        c.ClosingDate = r.date();
        c.UserName = in.text();
        c.CompanyName = in.text();
        c.ProblemName = in.text();
        s.PayrollOnly = c.CompanyName == u"Vantrell Paint Company" ? 1 : 0;
        if (r.vAbove(u'3')) {
            s.PrintAPChecks = in.integer();
            s.PrintPayrollChecks = in.integer();
        }
        if (options.headerOnly) {
            out.outcome = ParseOutcome::Opened;
            return out;
        }
        QString name = c.UserName;
        int nameCode = 0;
        const QString trimmedName = trimBlanks(name);
        if (trimmedName.size() == 1) {
            nameCode = windows1252Byte(trimmedName.at(0));
            if (nameCode > UserNameAddend)
                name = QChar(static_cast<char16_t>(nameCode - UserNameAddend));
        }
        // A problem file leaves the name to the student who opens it.
        const bool needsName
            = options.checker == CheckerReading::None && (trimBlanks(name) == u"?" || trimBlanks(c.UserName).isEmpty());
        if (needsName)
            c.UserName.clear();

        // Years left as "--" in a problem file.
        if (c.RunDate.endsWith(u"--"))
            c.RunDate = c.RunDate.left(6) + r.todayYear;
        if (c.ClosingDate.endsWith(u"--")) {
            int y = r.yearOfToday - 1;
            if (y < 0)
                y = 99;
            c.ClosingDate = c.ClosingDate.left(6) + twoDigits(y);
        }

        r.readSetupAndRanges();
        r.readAccounts();
        BuildDefaultSpecialJournals(c, run);
        r.readParties(c.Vendors);
        r.readParties(c.Customers);
        if (r.vBelow(u'4')) {
            appendPartyCodesToNames(c);
            out.conversions.append(QStringLiteral("party codes added to the vendor and customer names"));
        }
        r.readJournal();
        if (r.vBelow(u'3'))
            out.conversions.append(QStringLiteral("opening-balance lines made entries of the general journal"));

        c.TotalRevenueBudget = Money();
        c.CostOfSalesBudget = Money();
        if (r.vIs(u'2') || r.vAtLeast(u'4')) {
            in.skip(1);
            c.TotalRevenueBudget = in.money();
            c.CostOfSalesBudget = in.money();
        }
        if (r.vBelow(u'3'))
            in.skip(16);
        else if (QString::compare(r.version, QStringLiteral("4.1")) < 0)
            in.skip(42);

        if (r.vAtLeast(u'3')) {
            r.readEmployees();
            for (int i = 1; i <= 10; ++i)
                s.PayrollAccounts[i] = in.text();
            if (r.vAtLeast(u'4'))
                s.PayrollAccounts[11] = in.text();
            r.readFixedAssets();
            if (r.vAtLeast(u'4')) {
                r.readPayroll();
                r.readBankRec();
            }
            r.blankInventory();
            if (r.vAtLeast(u'4')) {
                r.readInventory();
                out.readsInventory = true;
                c.SavedInventoryTransactionCount = c.InventoryTransactionCount();
                r.readJournalChecks();
            }
        }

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
            if (r.vIs(u'5')) {
                r.readOldSalesInvoices();
                out.conversions.append(QStringLiteral("sales invoices of five lines closed up"));
            } else {
                r.readDocuments();
            }
            r.readTrailer(needsName, nameCode);
            r.readTail(bytes, options.skipProblemText);
            tailFrom = r.tailFrom;
        }
        // A student named in this reading starts the problem's minutes afresh.
        if (needsName)
            c.MinutesWorked = 0;
        out.outcome = needsName ? ParseOutcome::NeedsUserName : ParseOutcome::Opened;
    } catch (const DataFileDamaged& damage) {
        out.outcome = ParseOutcome::Damaged;
        out.damage = QString::fromLatin1(damage.what());
        out.damageOffset = in.position();
        return out;
    }

    if (options.checker == CheckerReading::None) {
        SortCustomers(c);
        SortVendors(c);
    }
    out.journalUnavailable = run.JournalUnavailable;
    return out;
}

// The items before a file's problem text fill far less than this (a company
// at every table's limit writes about 240 KB).
constexpr qsizetype BodyLook = 1024 * 1024;

} // namespace

std::unique_ptr<CompanyData> readingStart(const ParseOptions& options)
{
    return startingCompany(options, todayOf(options));
}

ParsedCompany parseCompanyFile(const QByteArray& bytes, const ParseOptions& options)
{
    qsizetype tailFrom = -1;
    // A caller's own record is read into once: a second reading would start
    // from what the first left in it.
    if (bytes.size() > BodyLook && !options.into) {
        // A long file is read first from its beginning alone, so that a long
        // problem text is neither decoded nor split into lines at the opening.
        // Every item read ended before the end of that beginning only when
        // the text starts before it; else the whole file is read after all.
        ParsedCompany first = parseDecodedPart(bytes, BodyLook, options, tailFrom);
        if (tailFrom >= 0 && tailFrom < BodyLook
            && (first.outcome == ParseOutcome::Opened || first.outcome == ParseOutcome::NeedsUserName))
            return first;
    }
    return parseDecodedPart(bytes, bytes.size(), options, tailFrom);
}

DataFileOpenResult readDataFile(const QByteArray& bytes, const QString& path, CompanyData& company, RunState& run,
    DataFileHost& host, DataFileReadInfo* info)
{
    DataFileReadInfo local;
    DataFileReadInfo& out = info ? *info : local;
    out = DataFileReadInfo();

    host.closeFileHint();
    // The caption no longer names the file being replaced.
    run.FileNameLabel.clear();
    host.setMainCaption();
    host.closeProblemInstructions();
    host.closeExplorer();

    ParseOptions options;
    options.fileName = path;
    options.today = clock().today();
    options.dateSeparator = run.DateSeparator;
    options.base = &company;
    ParsedCompany parsed = parseCompanyFile(bytes, options);
    out.version = parsed.version;
    out.damage = parsed.damage;
    out.damageOffset = parsed.damageOffset;
    out.conversions = parsed.conversions;

    switch (parsed.outcome) {
    case ParseOutcome::Incompatible:
        return DataFileOpenResult::Incompatible;
    case ParseOutcome::Damaged:
        return DataFileOpenResult::Damaged;
    case ParseOutcome::NeedsUserName: {
        run.NeedsSaveAs = -1;
        out.nameAsked = true;
        host.setBusy(false);
        QString typed;
        if (!askUserName(host, run, typed)) {
            // The empty company with the file's header values.
            options.headerOnly = true;
            company = std::move(*parseCompanyFile(bytes, options).company);
            return DataFileOpenResult::NameRefused;
        }
        parsed.company->UserName = typed;
        break;
    }
    case ParseOutcome::Opened:
        run.NeedsSaveAs = 0;
        break;
    }
    host.setBusy(true);
    if (parsed.minutesFromFile)
        run.ResetMinutes = 0;
    if (parsed.readsInventory)
        host.closeAccountMaintenance();
    run.JournalUnavailable = parsed.journalUnavailable;
    run.DataChanged = 0;
    company = std::move(*parsed.company);
    return DataFileOpenResult::Opened;
}

void ApplyFeatureDefaults(CompanyData& company, const QString& version)
{
    CompanySetup& s = company.Setup;
    s.FeatureFixedAssets = 1;
    s.FeaturePayroll = 1;
    s.FeatureInventory = 1;
    s.FeatureBudgets = 1;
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
    float budgets = 0.0f;
    for (const Account& account : company.Accounts)
        budgets += static_cast<float>(account.Budget.toDouble());
    if (budgets == 0.0f)
        s.FeatureBudgets = 0;
}

} // namespace corvana
