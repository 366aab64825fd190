// An invoice's own entries among the journal's entries of its number: the
// entries its recording wrote, as written or as the student corrected them,
// told from the entries the student keyed with the same number by how much
// they are like what the recording writes.
#include "data/FixedText.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"
#include "documents/CostOfSales.h"
#include "documents/DocumentPlan.h"
#include "documents/PurchaseInvoiceEntry.h"

#include <QDate>
#include <algorithm>
#include <functional>
#include <limits>

namespace corvana
{

namespace
{

// One line of the entry the document's recording writes.
struct WrittenLine {
    QString Account; // trimmed, as a journal line holds it
    int Side = 0; // +1 debit, -1 credit, 0 an amount of 0 (either side)
    Money Amount;
    bool AmountFixed = true; // the stored document alone gives the amount: not a cost line
};

// What the document's recording writes: its journal, its date, its party
// line's amount and its lines.
struct WrittenEntry {
    int Journal = 0;
    QString Date; // yyyymmdd
    Money PartyAmount;
    QList<WrittenLine> Lines;
};

WrittenEntry writtenEntryOf(const CompanyData& company, DocumentKind kind, const Document& document)
{
    WrittenEntry written;
    PlannedEntry entry;
    if (kind == DocSalesInvoice) {
        // The cost lines' sides are those the costing gives them (a sale's
        // cost is a debit, a return's a credit); their amounts follow the
        // costing and are never compared.
        int units = 0;
        for (const DocumentLine& line : document.Lines) {
            if (FindInventoryItem(company, line.Item) > 0)
                units += line.Quantity;
        }
        entry = salesInvoiceEntryOf(company, document, Money::fromUnits((units > 0) - (units < 0)));
        written.PartyAmount = salesInvoiceTotals(document).Total;
    } else if (kind == DocPurchaseInvoice) {
        QList<PurchaseEntryRow> rows;
        for (const DocumentLine& line : document.Lines)
            rows.append({ line.Price.times(line.Quantity), line.AccountNumber.str() });
        Money total;
        entry = buildPurchaseInvoiceEntry(company, document, rows, &total);
        written.PartyAmount = -total;
    } else {
        return written; // purchase orders make no entry
    }
    written.Journal = entry.Journal;
    written.Date = entry.Date;
    written.PartyAmount = RoundMoney(written.PartyAmount);
    for (const PlannedLine& line : entry.Lines) {
        const QString account = decltype(JournalLine::AccountNumber)(line.AccountNumber).trimmed();
        written.Lines.append({ account, line.Amount.sign(), line.Amount, !line.FollowsCosting });
    }
    return written;
}

// The most pairs of an entry's line and a written line that alike accepts,
// each line of either in one pair at most (a matching by augmenting paths;
// an entry has a dozen lines or so).
int mostPairs(const QList<const JournalLine*>& lines, const QList<WrittenLine>& written,
    const std::function<bool(const JournalLine&, const WrittenLine&)>& alike)
{
    QList<int> pairedWith(lines.size(), -1); // the written line each entry line is paired with
    const std::function<bool(int, QList<bool>&)> pair = [&](int w, QList<bool>& tried) {
        for (qsizetype l = 0; l < lines.size(); ++l) {
            if (tried[l] || !alike(*lines[l], written[w]))
                continue;
            tried[l] = true;
            if (pairedWith[l] < 0 || pair(pairedWith[l], tried)) {
                pairedWith[l] = w;
                return true;
            }
        }
        return false;
    };
    int pairs = 0;
    for (qsizetype w = 0; w < written.size(); ++w) {
        QList<bool> tried(lines.size(), false);
        pairs += pair(static_cast<int>(w), tried) ? 1 : 0;
    }
    return pairs;
}

bool sameAccount(const JournalLine& line, const WrittenLine& written)
{
    return line.AccountNumber.trimmed() == written.Account;
}

// Of one account, and not on the other side.
bool alikeInAccountAndSide(const JournalLine& line, const WrittenLine& written)
{
    return sameAccount(line, written) && line.Amount.sign() * written.Side >= 0;
}

// Of one account and one amount, that amount one the document fixes by itself.
bool alikeInAmount(const JournalLine& line, const WrittenLine& written)
{
    return written.AmountFixed && sameAccount(line, written) && RoundMoney(line.Amount) == written.Amount;
}

int daysApart(const QString& a, const QString& b)
{
    const QDate da = QDate::fromString(a, u"yyyyMMdd");
    const QDate db = QDate::fromString(b, u"yyyyMMdd");
    if (!da.isValid() || !db.isValid())
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::abs(da.daysTo(db)));
}

struct Candidate {
    int Entry = 0;
    int FirstLine = 0;
    int PartyLine = 0; // the line whose name is the party the entry names
    bool AsWritten = false; // every line on the document's date, a party line of its total
    // How much it is like the written entry, the first difference deciding.
    int AlikeLines = 0;
    int AlikeAmounts = 0;
    bool NamesStoredParty = false;
    int DaysFromDocument = 0;

    // More like the written entry than other; at a tie, the first in the journal.
    bool likerThan(const Candidate& other) const
    {
        if (AlikeLines != other.AlikeLines)
            return AlikeLines > other.AlikeLines;
        if (AlikeAmounts != other.AlikeAmounts)
            return AlikeAmounts > other.AlikeAmounts;
        if (NamesStoredParty != other.NamesStoredParty)
            return NamesStoredParty;
        if (DaysFromDocument != other.DaysFromDocument)
            return DaysFromDocument < other.DaysFromDocument;
        return FirstLine < other.FirstLine;
    }
};

} // namespace

OwnEntries findOwnEntries(const CompanyData& company, DocumentKind kind, const Document& document)
{
    OwnEntries own;
    const WrittenEntry written = writtenEntryOf(company, kind, document);
    if (written.Journal == 0)
        return own;
    const QString storedParty = kind == DocSalesInvoice ? document.Customer : document.Vendor;
    // The stored party as the line would carry it.
    const QString storedKey = partyNameKey(decltype(JournalLine::Name)(storedParty).view());
    const QString reference = decltype(JournalLine::Reference)(trimBlanks(document.Number)).trimmed();
    const Money& amount = written.PartyAmount;
    // A party line on the document's side: a line naming a party whose
    // amount is not of the opposite sign to the document's party amount (a
    // sales return's credit is never a purchase return's debit).
    const auto onPartySide = [&amount](const JournalLine& line) {
        return !line.Name.isBlank() && line.Amount.sign() * amount.sign() >= 0;
    };

    const auto& lines = company.JournalLines;
    QList<Candidate> candidates;
    QList<int> seen;
    for (int p = findDocumentEntry(company, written.Journal, written.Journal, document.Number); p > 0;
         p = findDocumentEntry(company, written.Journal, written.Journal, document.Number, p + 1)) {
        const int entryNo = lines[p].EntryNumber;
        if (seen.contains(entryNo))
            continue;
        seen.append(entryNo);
        Candidate c { .Entry = entryNo, .AsWritten = true };
        QList<const JournalLine*> entryLines;
        bool inJournal = true;
        int totalLine = 0;
        int namedLine = 0;
        for (int i = 1; i <= lines.count() && inJournal; ++i) {
            const JournalLine& line = lines[i];
            if (line.EntryNumber != entryNo)
                continue;
            if (c.FirstLine == 0)
                c.FirstLine = i;
            entryLines.append(&line);
            inJournal = line.Journal == written.Journal && blanksTrimmed(line.Reference.view()) == reference;
            c.AsWritten = c.AsWritten && line.Date.view() == written.Date;
            if (line.Name.isBlank())
                continue;
            if (namedLine == 0)
                namedLine = i;
            c.NamesStoredParty = c.NamesStoredParty || matchesPartyName(line.Name.trimmed(), storedKey);
            if (!onPartySide(line))
                continue;
            if (c.PartyLine == 0)
                c.PartyLine = i;
            if (totalLine == 0 && RoundMoney(line.Amount) == amount)
                totalLine = i;
        }
        if (!inJournal || namedLine == 0)
            continue;
        c.AlikeLines = mostPairs(entryLines, written.Lines, alikeInAccountAndSide);
        // In the general journal, where a sales return and a purchase return
        // of one number meet, the party line's side tells them apart. In the
        // sales and purchases journals a party may stand on any line (paid at
        // once, the name goes with the cash line): an entry is the document's
        // when one of its lines is as the recording writes one, in account
        // and side; one whose every line is on the other side is not.
        if (written.Journal == JournalGeneral ? c.PartyLine == 0 : c.AlikeLines == 0)
            continue;
        if (c.PartyLine == 0)
            c.PartyLine = namedLine;
        c.AsWritten = c.AsWritten && totalLine > 0;
        if (c.AsWritten)
            c.PartyLine = totalLine;
        c.AlikeAmounts = mostPairs(entryLines, written.Lines, alikeInAmount);
        c.DaysFromDocument = daysApart(lines[c.FirstLine].Date.str(), written.Date);
        candidates.append(c);
    }
    // The entries as the recording writes them are the document's own, all
    // of them; without one, the single entry most like it.
    const bool asWritten
        = std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.AsWritten; });
    if (asWritten)
        candidates.removeIf([](const Candidate& c) { return !c.AsWritten; });
    if (candidates.isEmpty())
        return own;
    Candidate chosen = candidates.first();
    if (asWritten) {
        // Of entries as written, the one naming the stored party leads.
        const auto named = std::find_if(candidates.begin(), candidates.end(),
            [&](const Candidate& c) { return matchesPartyName(lines[c.PartyLine].Name.trimmed(), storedKey); });
        if (named != candidates.end())
            chosen = *named;
    } else {
        for (const Candidate& c : candidates) {
            if (c.likerThan(chosen))
                chosen = c;
        }
    }
    own.Position = chosen.FirstLine;
    own.Party = lines[chosen.PartyLine].Name.trimmed();
    own.Entries.append(chosen.Entry);
    if (asWritten) {
        for (const Candidate& c : candidates) {
            if (c.Entry != chosen.Entry)
                own.Entries.append(c.Entry);
        }
    }
    return own;
}

int findOwnEntry(const CompanyData& company, DocumentKind kind, const Document& document, QString* party)
{
    const OwnEntries own = findOwnEntries(company, kind, document);
    if (own.Position > 0 && party)
        *party = own.Party;
    return own.Position;
}

QString listedParty(const CompanyData& company, DocumentKind kind, const Document& document)
{
    const QString stored = kind == DocSalesInvoice ? document.Customer : document.Vendor;
    QString named;
    if (findOwnEntry(company, kind, document, &named) == 0)
        return stored;
    const bool onFile = kind == DocSalesInvoice ? FindCustomer(company, named) > 0 : FindVendor(company, named) > 0;
    return onFile ? named : stored;
}

} // namespace corvana
