// What files of versions 1 to 5 store differently from the current layout.
#include "data/OldVersions.h"

#include "data/Lookups.h"

#include <cmath>

namespace corvana
{

namespace
{

// Vendors and customers share this. A name already holding "(" is skipped, which also stops a code
// from being appended twice, and so is a code that reads as 0 or as no number.
template <typename Parties> void appendCodes(Parties& parties)
{
    for (auto& p : parties) {
        if (p.Name.view().contains(u'(') || ValText(p.Code.view()) == 0.0)
            continue;
        p.Name = trimBlanks(p.Name.view()) + QStringLiteral(" (") + trimBlanks(p.Code.view()) + u')';
    }
}

} // namespace

void appendPartyCodesToNames(CompanyData& company)
{
    appendCodes(company.Vendors);
    appendCodes(company.Customers);
}

void replacePartyCodeInJournalName(const CompanyData& company, JournalLine& line)
{
    if (trimBlanksRight(line.Name.view()).isEmpty())
        return;
    // The name's leading number is taken as the code and matched by numeric value, so "007" finds
    // a party coded "7".
    const double code = ValText(line.Name.view());
    // A receivable line looks only among customers and returns even when none matches; any other
    // line looks among vendors, whose name is cut to 30 characters.
    if (line.AccountNumber.trimmed() == trimBlanks(company.Setup.RequiredAccounts[RaAccountsReceivable])) {
        for (const Customer& customer : company.Customers) {
            if (ValText(customer.Code.view()) == code) {
                line.Name = customer.Name.str();
                return;
            }
        }
        return;
    }
    for (const Vendor& vendor : company.Vendors) {
        if (ValText(vendor.Code.view()) == code) {
            line.Name = vendor.Name.str().left(30);
            return;
        }
    }
}

std::optional<Money> oldSalesTaxPercent(Money taxAmount, Money runningTotal)
{
    const double a = std::fabs(taxAmount.toDouble());
    const double base = std::fabs(runningTotal.toDouble()) - a;
    if (base == 0.0)
        return std::nullopt;
    // The 0.00005 is added to the ratio before scaling. For example, tax 6.25 on a running 106.25
    // gives a base of 100 and p of about 6.255, so f is .255, which rounds to 6.25. Tax 6 on 106
    // gives 6.005, which rounds to 6.
    const double p = (std::fabs(a / base) + 0.00005) * 100.0;
    const double whole = std::floor(p);
    const double f = p - whole;
    double percent;
    // f of exactly 0.1 or exactly 0.9 matches no branch and gives nothing.
    if (f < 0.1)
        percent = whole;
    else if (f > 0.1 && f < 0.3)
        percent = whole + 0.25;
    else if (f >= 0.3 && f < 0.6)
        percent = whole + 0.5;
    else if (f >= 0.6 && f < 0.9)
        percent = whole + 0.75;
    else if (f > 0.9)
        percent = whole + 1.0;
    else
        return std::nullopt;
    return Money::fromDouble(percent);
}

void rebuildOldSalesInvoices(CompanyData& company, const RunState& run)
{
    const CompanySetup& s = company.Setup;
    const QString receivable = trimBlanks(s.RequiredAccounts[RaAccountsReceivable]);
    const QString revenueFrom = s.ClassRanges[ClassRevenue][1];
    const QString revenueTo = s.ClassRanges[ClassRevenue][2];
    company.SalesInvoices.clear();
    for (int i = 1; i <= company.InventoryTransactionCount(); ++i) {
        const InventoryTransaction& t = company.InventoryTransactions[i];
        const QString ref = trimBlanks(t.Reference);
        // A blank or "0" reference is not an invoice.
        if (ref.isEmpty() || ref == u"0")
            continue;
        // Only the first run of transactions with a reference builds an invoice; later ones with
        // the same reference, and any once the table is full, are skipped.
        const bool known
            = company.SalesInvoices.find([&ref](const Document& doc) { return trimBlanks(doc.Number) == ref; }) > 0;
        if (known || company.SalesInvoices.isFull())
            continue;
        Document& doc = *company.SalesInvoices.append();
        doc.Number = t.Reference;
        const QString& d = t.Date.str();
        // The invoice date is characters 4–5, 6–7 and 2–3 of the stored date, joined by the run's
        // separator.
        doc.Date = d.mid(4, 2) + run.DateSeparator + d.mid(6, 2) + run.DateSeparator + d.mid(2, 2);

        // The receivable line sets the running total. Each sales-tax line's percent is taken
        // against the running total before its own amount is added, so a second tax line sees the
        // first one included.
        Money running;
        for (const JournalLine& line : company.JournalLines) {
            if (line.Journal != JournalSales || line.Reference.trimmed() != ref)
                continue;
            const QString account = line.AccountNumber.trimmed();
            if (account == receivable) {
                doc.Customer = line.Name.str();
                running = line.Amount;
            }
            // A line whose account is not found is checked for neither sales tax nor revenue.
            const int found = FindAccount(company, line.AccountNumber.view());
            if (found <= 0)
                continue;
            if (company.Accounts[found].Title.str().toUpper().contains(u"SALES TAX")) {
                if (!running.isZero()) {
                    if (const auto percent = oldSalesTaxPercent(line.Amount, running))
                        doc.TaxPercent = *percent;
                }
                running += line.Amount;
            }
            if (QString::compare(account, revenueFrom) >= 0 && QString::compare(account, revenueTo) <= 0)
                doc.Lines[1].AccountNumber = account;
        }
        // One line per transaction of the invoice, as far as an invoice has
        // lines. The line count covers every line rebuilt: left at 0, as the
        // old layout had it, the first save would drop them all.
        int k = 0;
        // Lines come from consecutive transactions starting at this one with the same reference,
        // numbered from 1, up to MaxDocumentLines.
        for (int j = i; j <= company.InventoryTransactionCount() && k < MaxDocumentLines; ++j) {
            const InventoryTransaction& tj = company.InventoryTransactions[j];
            if (trimBlanks(tj.Reference) != ref)
                break;
            DocumentLine& line = doc.Lines[++k];
            line.Item = tj.StockNumber.str();
            line.Quantity = tj.QuantitySold;
            line.Price = tj.UnitPrice;
        }
        doc.Lines.setCount(k);
    }
}

void remapOldJournalTab(CompanyData& company)
{
    // Tabs 4 and above move down by 3, for example 5 becomes 2; tabs 0 to 3 all become 0.
    company.JournalTab = company.JournalTab > 3 ? company.JournalTab - 3 : 0;
}

} // namespace corvana
