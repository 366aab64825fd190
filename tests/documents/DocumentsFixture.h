// A merchandising company for the document tests: a chart with the accounts
// the invoices' entries need, two customers, two vendors, two stock items,
// builders of invoices and a readable listing of the journal.
#pragma once

#include "data/AppState.h"
#include "data/DataFile.h"
#include "data/JournalStore.h"
#include "documents/DocumentRecording.h"
#include "tests/support/TextPrinting.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <ostream>

namespace corvana::testing
{

using namespace Qt::StringLiterals;

// One document line as a test gives it: the quantity, the stock number, the price in cents and the
// account number.
struct Line {
    int quantity;
    QString item;
    int64_t priceCents;
    QString account;
};

// The books and their helpers; a test may build several of them.
struct DocumentBooks {
    // c and run are references into state, so state must stay declared before them; members are
    // initialised in declaration order.
    std::unique_ptr<AppState> state = makeAppState();
    CompanyData& c = state->company;
    RunState& run = state->run;
    // Passed to every plan function, so a test's plans all share one context.
    RecordingContext context;

    DocumentBooks()
    {
        // The chart carries every account the invoice entries post to; each number lies in one
        // class range set below.
        const QList<std::pair<QString, QString>> chart = {
            { u"110"_s, u"Cash"_s },
            { u"120"_s, u"Accounts Receivable"_s },
            { u"130"_s, u"Merchandise Inventory"_s },
            { u"210"_s, u"Accounts Payable"_s },
            { u"220"_s, u"Sales Tax Payable"_s },
            { u"310"_s, u"Capital"_s },
            { u"410"_s, u"Sales"_s },
            { u"420"_s, u"Sales Returns and Allow."_s },
            { u"430"_s, u"Delivery Revenue"_s },
            { u"510"_s, u"Cost of Merchandise Sold"_s },
            { u"520"_s, u"Freight In"_s },
            { u"530"_s, u"Purchases Returns"_s },
            { u"610"_s, u"Supplies Expense"_s },
        };
        for (const auto& [number, title] : chart)
            addAccount(number, title);
        CompanySetup& s = c.Setup;
        s.RequiredAccounts[RaCash] = u"110"_s;
        s.RequiredAccounts[RaAccountsReceivable] = u"120"_s;
        s.RequiredAccounts[RaMerchandiseInventory] = u"130"_s;
        s.RequiredAccounts[RaAccountsPayable] = u"210"_s;
        s.RequiredAccounts[RaCapital] = u"310"_s;
        // Each class gets the range from its value times 100 to that plus 99, so class value 3
        // would span "300" to "399".
        for (int cls = ClassAssets; cls <= ClassExpenses; ++cls) {
            s.ClassRanges[cls][1] = QString::number(cls * 100);
            s.ClassRanges[cls][2] = QString::number(cls * 100 + 99);
        }
        s.BusinessTypeCode = MerchandisingWithCostAccount;
        s.FeatureInventory = 1;
        s.CostingMethodCode = Fifo;
        addCustomer(u"Baker Co"_s);
        addCustomer(u"Carter Inc"_s);
        addVendor(u"Acme Supply"_s);
        addVendor(u"Delta Wholesale"_s);
        // A100 has only an opening unit cost (4.00) and B200 only a last cost (7.50), so the two
        // items exercise different costs.
        addItem(u"A100"_s, u"Widget"_s, 400, 0);
        addItem(u"B200"_s, u"Gadget"_s, 0, 750);
        c.RunDate = u"03/31/08"_s;
    }

    // Returns the new count, which is the 1-based index of the account just appended.
    int addAccount(const QString& number, const QString& title)
    {
        Account& a = *c.Accounts.append();
        a.Number = number;
        a.Title = title;
        return c.AccountCount();
    }
    void removeAccount(const QString& number)
    {
        // Matches the number exactly, without trimming.
        c.Accounts.remove(c.Accounts.find([&number](const Account& a) { return a.Number == number; }));
    }
    void addCustomer(const QString& name) { c.Customers.append()->Name = name; }
    void addVendor(const QString& name) { c.Vendors.append()->Name = name; }
    void addItem(const QString& stock, const QString& description, int64_t openingCents, int64_t lastCents)
    {
        InventoryItem& item = *c.InventoryItems.append();
        item.StockNumber = stock;
        item.Description = description;
        item.OpeningUnitCost = Money::fromCents(openingCents);
        item.LastCost = Money::fromCents(lastCents);
    }

    // Lines are appended in the order given, with the quantity converted to Integer and the price
    // built from cents.
    static Document document(const QString& number, const QString& date, const QList<Line>& lines)
    {
        Document d;
        d.Number = number;
        d.Date = date;
        for (const Line& l : lines) {
            DocumentLine& dl = *d.Lines.append();
            dl.Quantity = static_cast<Integer>(l.quantity);
            dl.Item = l.item;
            dl.Price = Money::fromCents(l.priceCents);
            dl.AccountNumber = l.account;
        }
        return d;
    }
    static Document sale(
        const QString& number, const QString& date, const QString& customer, int taxPercent, const QList<Line>& lines)
    {
        Document d = document(number, date, lines);
        // The customer name is passed through the type of Customer::Name and back, so the document
        // holds it the way that field's type stores it.
        d.Customer = decltype(Customer::Name)(customer).str();
        d.TaxPercent = Money::fromUnits(taxPercent);
        return d;
    }
    static Document purchase(const QString& number, const QString& date, const QString& vendor,
        const QList<Line>& lines, int64_t freightCents = 0)
    {
        Document d = document(number, date, lines);
        d.Vendor = decltype(Vendor::Name)(vendor).str();
        d.Freight = Money::fromCents(freightCents);
        return d;
    }
    // The page's rows of a purchase invoice: quantity times price and the account of each line.
    static QList<PurchaseEntryRow> rowsOf(const Document& d)
    {
        QList<PurchaseEntryRow> rows;
        for (const DocumentLine& line : d.Lines)
            rows.append({ line.Price.times(line.Quantity), line.AccountNumber.str() });
        return rows;
    }

    // Plans and applies; the plan must be ready.
    DocumentPlan apply(DocumentPlan plan)
    {
        EXPECT_TRUE(plan.ready()) << plan.Message.toStdString();
        applyDocumentPlan(c, run, plan);
        return plan;
    }
    DocumentPlan recordSale(const Document& d) { return apply(planSalesInvoice(c, d, context)); }
    // This overload takes its rows from the document's own lines; the other lets a test pass rows
    // that differ from them.
    DocumentPlan recordPurchase(const Document& d) { return apply(planPurchaseInvoice(c, d, rowsOf(d), context)); }
    DocumentPlan recordPurchase(const Document& d, const QList<PurchaseEntryRow>& rows)
    {
        return apply(planPurchaseInvoice(c, d, rows, context));
    }
    // A keyed two-line entry through the journal store.
    int storeKeyed(int journal, const QString& date, const QString& reference, const QString& debitAccount,
        const QString& creditAccount, int64_t cents)
    {
        JournalEntryInput e;
        e.JournalCode = journal;
        e.Date = date;
        e.Reference = reference;
        e.Lines = { { debitAccount, QString(), Money::fromCents(cents), Money() },
            { creditAccount, QString(), Money(), Money::fromCents(cents) } };
        // The number is taken before storing, so it is the number the stored entry receives.
        const int number = GetNextEntryNumber(c);
        EXPECT_EQ(StoreJournalEntry(c, run, e, false, number), StoreResult::Stored);
        return number;
    }

    // An entry as the student keys it, lines given as account, name, debit
    // and credit.
    int storeEntry(int journal, const QString& date, const QString& reference, const QList<EntryLineInput>& lines)
    {
        JournalEntryInput e;
        e.JournalCode = journal;
        e.Date = date;
        e.Reference = reference;
        e.Lines = lines;
        const int number = GetNextEntryNumber(c);
        EXPECT_EQ(StoreJournalEntry(c, run, e, false, number), StoreResult::Stored);
        return number;
    }

    // One text per journal line: journal, entry, date, reference, account, name, amount.
    static QString lineText(const JournalLine& l)
    {
        const QString name = l.Name.isBlank() ? u"-"_s : l.Name.trimmed();
        return u"J%1 E%2 %3 %4 %5 %6 %7"_s.arg(l.Journal)
            .arg(l.EntryNumber)
            .arg(l.Date.str(), l.Reference.trimmed(), l.AccountNumber.trimmed(), name, l.Amount.toString(2));
    }
    QStringList journal() const
    {
        QStringList out;
        for (const JournalLine& line : c.JournalLines)
            out.append(lineText(line));
        return out;
    }
    // The lines of the entry with this reference in one of two journals.
    QStringList entryOf(const QString& reference) const
    {
        QStringList out;
        // The reference is compared exactly, and lines keep the order in which the journal holds
        // them.
        for (const JournalLine& line : c.JournalLines) {
            if (line.Reference == reference)
                out.append(lineText(line));
        }
        return out;
    }
    // The lines with this reference as the journal holds them, without their
    // entry numbers (which a re-posting gives anew), sorted.
    QStringList linesOf(const QString& reference) const
    {
        QStringList out;
        for (const JournalLine& line : c.JournalLines) {
            if (line.Reference == reference)
                out.append(lineText(line).remove(QRegularExpression(u" E\\d+"_s)));
        }
        out.sort();
        return out;
    }
    // Every balance the books keep: accounts, customers, vendors, and each
    // item's quantities on hand and on order.
    QStringList figures() const
    {
        QStringList out;
        for (const Account& a : c.Accounts)
            out.append(a.Number.trimmed() + u' ' + a.Balance.toString(2));
        for (const Customer& p : c.Customers)
            out.append(p.Name.trimmed() + u' ' + p.Balance.toString(2));
        for (const Vendor& p : c.Vendors)
            out.append(p.Name.trimmed() + u' ' + p.Balance.toString(2));
        for (const InventoryItem& i : c.InventoryItems)
            out.append(u"%1 %2 %3"_s.arg(i.StockNumber.trimmed()).arg(i.OnHand).arg(i.OnOrder));
        return out;
    }
    Money balance(const QString& number) const
    {
        for (const Account& a : c.Accounts) {
            if (a.Number == number)
                return a.Balance;
        }
        // An unknown account records a test failure and returns zero Money, so the test can carry
        // on.
        ADD_FAILURE() << "no account " << number.toStdString();
        return Money();
    }
    // Everything a data file keeps, and the change mark.
    QByteArray snapshot() const
    {
        // The data file's bytes plus the DataChanged mark. Two snapshots of the same data differ
        // when only the change mark differs.
        return writeDataFileBytes(c, run, 0, u"student"_s) + QByteArray::number(run.DataChanged);
    }
};

// Each test built on this fixture gets a freshly constructed set of books.
struct DocumentsFixture : ::testing::Test, DocumentBooks {
};

} // namespace corvana::testing
