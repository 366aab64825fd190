// The journal store: inserting, replacing and deleting entries in the one
// date-ordered list of journal lines, with every account, customer and vendor
// balance kept current as lines come and go.
#include "data/JournalStore.h"

#include "data/BankRecLists.h"
#include "data/Dates.h"
#include "data/Lookups.h"
#include "data/Money.h"

#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace corvana
{

namespace
{

constexpr int MaxEntryNumber = std::numeric_limits<Integer>::max();

// mm/dd/yy to yyyymmdd; years 00 to 49 are 20xx, 50 to 99 are 19xx.
QString storedDateOf(const QString& display)
{
    const QString month = display.left(2).rightJustified(2, u'0');
    const QString day = display.mid(3, 2).rightJustified(2, u'0');
    int year = static_cast<int>(ValText(display.right(2))) + 1900;
    if (year < 1950)
        year += 100;
    return QString::number(year) + month + day;
}

// The key under which a check line and a reference meet: the first six
// characters, blanks trimmed, upper-cased. The check lines carry no more of
// the reference than that, so a longer check number must match on it too.
QString checkKey(const QString& text)
{
    return trimBlanks(text.left(6)).toUpper();
}

// The vendor of a payable line: the last one whose name, cut to the line's
// field as the line holds it, matches trimmed and upper-cased. A vendor name
// is one character wider than the line's, so a whole-name match would miss
// the vendor of a 31-character name.
int vendorOfPayableLine(const CompanyData& company, const QString& name)
{
    constexpr int width = decltype(JournalLine::Name)::Width;
    const QString key = trimBlanks(name).toUpper();
    const int found = company.Vendors.findLast(
        [&key](const Vendor& v) { return trimBlanks(QStringView(v.Name.view()).left(width)).toUpper() == key; });
    return found > 0 ? found : -1;
}

void postLine(CompanyData& company, RunState& run, const JournalLine& line, int sign)
{
    const int account = FindAccount(company, line.AccountNumber.view());
    if (account <= 0)
        return;
    run.DataChanged = -1;
    const Money amount = line.Amount.times(static_cast<int64_t>(sign));
    company.Accounts[account].Balance += amount;
    if (line.Name.isBlank())
        return;
    const QString number = line.AccountNumber.trimmed();
    if (number == trimBlanks(company.Setup.RequiredAccounts[RaAccountsReceivable]) && company.CustomerCount() > 0) {
        const int customer = FindCustomer(company, line.Name.view());
        if (customer > 0)
            company.Customers[customer].Balance += amount;
    }
    if (number == trimBlanks(company.Setup.RequiredAccounts[RaAccountsPayable]) && company.VendorCount() > 0) {
        const int vendor = vendorOfPayableLine(company, line.Name.str());
        if (vendor > 0)
            company.Vendors[vendor].Balance += amount;
    }
}

// The lines in use of a check list (rows 1 to MaxCheckLines): up to the
// first entry that is blank, or all of them when none is.
template <typename CheckList> int usedCheckLines(const CheckList& list)
{
    for (int i = 1; i <= MaxCheckLines; ++i) {
        if (trimBlanks(list[i]).isEmpty())
            return i - 1;
    }
    return MaxCheckLines;
}

// Takes the marked lines out of a check list, closing the gaps; answers how
// many of the removed lines stood at or before `countedUpTo`.
template <typename CheckList> int removeCheckLines(CheckList& list, int used, const QStringList& keys, int countedUpTo)
{
    int removedCounted = 0;
    int out = 0;
    for (int i = 1; i <= used; ++i) {
        if (keys.contains(checkKey(list[i]))) {
            if (i <= countedUpTo)
                ++removedCounted;
            continue;
        }
        ++out;
        if (out != i)
            list[out] = list[i];
    }
    for (int i = out + 1; i <= used; ++i)
        list[i].clear();
    return removedCounted;
}

// Writes line in place of each line in use of a check list that carries key.
template <typename CheckList> void replaceCheckLines(CheckList& list, const QString& key, const QString& line)
{
    for (int i = 1, used = usedCheckLines(list); i <= used; ++i) {
        if (checkKey(list[i]) == key)
            list[i] = line;
    }
}

// Reverses and removes every line of an entry, leaving the bank lists as they
// are; the references of its checks (its lines on cash) join keys. Answers the
// index its first line had, 0 when no line carries entryNo.
int takeOutEntry(CompanyData& company, RunState& run, int entryNo, QStringList& keys)
{
    auto& lines = company.JournalLines;
    const auto ofEntry = [entryNo](const JournalLine& line) { return line.EntryNumber == entryNo; };
    const auto first = std::find_if(lines.begin(), lines.end(), ofEntry);
    if (first == lines.end())
        return 0;
    const int position = static_cast<int>(first - lines.begin()) + 1;

    PostJournalEntry(company, run, -1, entryNo);
    // A deletion changes the bank page's checks and cash balance as a posting does.
    run.JournalPosted = -1;

    const QString cash = trimBlanks(company.Setup.RequiredAccounts[RaCash]);
    if (!cash.isEmpty()) {
        for (int i = position; i <= lines.count(); ++i) {
            const JournalLine& line = lines[i];
            if (line.EntryNumber == entryNo && line.AccountNumber.trimmed() == cash) {
                const QString key = checkKey(line.Reference.str());
                if (!keys.contains(key))
                    keys.append(key);
            }
        }
    }

    // Every line of the entry goes, wherever it stands, so the journal keeps
    // exactly the lines whose postings remain.
    const auto kept = std::remove_if(lines.begin() + (position - 1), lines.end(), ofEntry);
    lines.setCount(static_cast<int>(kept - lines.begin()));
    return position;
}

// The checks of these references leave both bank-reconciliation lists.
void takeChecksOff(CompanyData& company, const QStringList& keys)
{
    if (keys.isEmpty())
        return;
    BankRecData& bank = company.BankRec;
    removeCheckLines(bank.OutstandingChecks, usedCheckLines(bank.OutstandingChecks), keys, 0);
    const int removedSaved
        = removeCheckLines(bank.JournalChecks, usedCheckLines(bank.JournalChecks), keys, bank.JournalCheckCount());
    bank.JournalChecks.setCount(std::max(0, bank.JournalCheckCount() - removedSaved));
}

} // namespace

int ChangedEntryChecks::takeOut(CompanyData& company, RunState& run, int entryNo)
{
    return takeOutEntry(company, run, entryNo, m_keys);
}

void ChangedEntryChecks::written(CompanyData& company, RunState& run, int entryNo)
{
    const QString line = entryCheckLine(company, entryNo);
    const QString key = checkKey(line);
    if (line.isEmpty() || !m_keys.removeOne(key))
        return; // no check, or a check of a new reference: the journals' next one
    BankRecData& bank = company.BankRec;
    replaceCheckLines(bank.OutstandingChecks, key, line);
    replaceCheckLines(bank.JournalChecks, key, line);
    BankRecPage& page = run.BankPage;
    if (!page.Loaded)
        return;
    // The page's moves not recorded yet, and what its Close's No puts back.
    replaceCheckLines(page.SavedOutstandingChecks, key, line);
    replaceCheckLines(page.SavedJournalChecks, key, line);
    for (QString& shown : page.Outstanding) {
        if (checkKey(shown) == key)
            shown = line;
    }
    // The journal checks stay sorted (the line may name another payee), and
    // the highlighted check stays highlighted.
    QStringList& payments = page.Payments;
    const int at = page.PaymentsIndex;
    QString highlighted = at >= 0 && at < payments.size() ? payments[at] : QString();
    if (!highlighted.isEmpty() && checkKey(highlighted) == key)
        highlighted = line;
    for (qsizetype n = payments.removeIf([&key](const QString& shown) { return checkKey(shown) == key; }); n > 0; --n)
        payments.insert(sortedCheckPlace(payments, line), line);
    if (!highlighted.isEmpty())
        page.PaymentsIndex = static_cast<int>(payments.indexOf(highlighted));
}

void ChangedEntryChecks::settle(CompanyData& company)
{
    takeChecksOff(company, m_keys);
    m_keys.clear();
}

bool EntryFitsJournal(const CompanyData& company, qsizetype lineCount, std::optional<int> replacedEntry)
{
    qsizetype stored = company.JournalLineCount();
    if (replacedEntry) {
        const int number = *replacedEntry;
        stored -= std::count_if(company.JournalLines.begin(), company.JournalLines.end(),
            [number](const JournalLine& line) { return line.EntryNumber == number; });
    }
    return stored + lineCount <= MaxJournalLines;
}

StoreResult StoreJournalEntry(
    CompanyData& company, RunState& run, const JournalEntryInput& entry, bool replacing, int entryNo)
{
    // Refuse before touching anything, so a refused entry leaves the books as
    // they were. The number is looked up as the line will hold it, cut to its
    // field, so that every line stored is a line that posts.
    for (const EntryLineInput& line : entry.Lines) {
        if (FindAccount(company, decltype(JournalLine::AccountNumber)(line.AccountNumber).view()) <= 0)
            return StoreResult::UnknownAccount;
    }
    if (!EntryFitsJournal(company, entry.Lines.size(), replacing ? std::optional(entryNo) : std::nullopt))
        return StoreResult::JournalFull;
    const int lineCount = static_cast<int>(entry.Lines.size());

    QList<JournalLine> block;
    block.reserve(lineCount);
    const QString date = storedDateOf(entry.Date);
    for (const EntryLineInput& in : entry.Lines) {
        JournalLine& line = block.emplace_back();
        line.Journal = static_cast<Integer>(entry.JournalCode);
        line.Date = date;
        line.Reference = entry.Reference;
        line.AccountNumber = in.AccountNumber;
        line.Name = in.Name;
        line.Amount = in.Debit - in.Credit;
    }
    ChangedEntryChecks checks;
    const int replacedAt = replacing ? checks.takeOut(company, run, entryNo) : 0;
    const int placedAt = PlaceJournalEntry(company, run, block, entryNo, replacedAt);
    if (placedAt > 0 && lineCount > 0)
        checks.written(company, run, company.JournalLines[placedAt].EntryNumber);
    checks.settle(company);
    run.DataChanged = -1;
    return StoreResult::Stored;
}

int PlaceJournalEntry(CompanyData& company, RunState& run, const QList<JournalLine>& block, int entryNo, int replacedAt)
{
    auto& lines = company.JournalLines;
    const int count = lines.count();
    const int n = static_cast<int>(block.size());
    if (!EntryFitsJournal(company, n))
        return 0;
    const QString date = n > 0 ? block.first().Date.str() : QString();
    const int number = count == 0 ? 1 : entryNo;
    const int p = JournalInsertPosition(company, date, replacedAt);
    if (n == 0)
        return p;

    for (int i = count; i >= p; --i)
        lines[i + n] = std::move(lines[i]);
    for (int k = 0; k < n; ++k) {
        JournalLine& line = lines[p + k];
        line = block[k];
        line.EntryNumber = static_cast<Integer>(number);
    }
    lines.setCount(count + n);

    // Only the lines just stored are posted: should the number already be in
    // use, the lines that carried it before are posted already.
    for (int k = 0; k < n; ++k)
        postLine(company, run, lines[p + k], +1);
    run.DataChanged = -1;
    // Whatever wrote the entry, the bank page brings its checks and its
    // checkbook balance up to date on its window's next activation.
    run.JournalPosted = -1;
    return p;
}

QString JournalDateOf(const QString& display)
{
    return storedDateOf(display);
}

int JournalInsertPosition(const CompanyData& company, const QString& date, int replacedAt)
{
    const auto& lines = company.JournalLines;
    const int count = lines.count();
    if (count == 0)
        return 1;
    if (replacedAt > 0
        && ((replacedAt <= count && lines[replacedAt].Date.view() == date)
            || (replacedAt > 1 && replacedAt <= count + 1 && lines[replacedAt - 1].Date.view() == date)))
        return replacedAt; // back to its place
    if (date >= lines[count].Date.view())
        return count + 1;
    for (int i = 1; i <= count; ++i) {
        if (lines[i].Date.view() > date)
            return i;
    }
    return count + 1;
}

int DeleteJournalEntry(CompanyData& company, RunState& run, int entryNo)
{
    // Checks written by the entry leave both bank-reconciliation lists.
    QStringList keys;
    const int position = takeOutEntry(company, run, entryNo, keys);
    takeChecksOff(company, keys);
    return position;
}

void PostJournalEntry(CompanyData& company, RunState& run, int sign, int entryNo)
{
    for (const JournalLine& line : company.JournalLines) {
        if (line.EntryNumber == entryNo)
            postLine(company, run, line, sign);
    }
}

int GetNextEntryNumber(const CompanyData& company)
{
    int highest = 0;
    for (const JournalLine& line : company.JournalLines)
        highest = std::max<int>(highest, line.EntryNumber);
    if (highest < MaxEntryNumber)
        return highest + 1;
    // The numbers have run up to the 16-bit limit: the lowest free one keeps
    // a new entry apart from the others.
    for (int candidate = 1; candidate <= MaxEntryNumber; ++candidate) {
        const bool used = std::any_of(company.JournalLines.begin(), company.JournalLines.end(),
            [candidate](const JournalLine& line) { return line.EntryNumber == candidate; });
        if (!used)
            return candidate;
    }
    return MaxEntryNumber;
}

bool isClosingEntryReference(QStringView reference)
{
    return trimBlanks(reference).compare(u"Clo.Ent.", Qt::CaseInsensitive) == 0;
}

void ProposeNextReference(
    const CompanyData& company, const RunState& run, int journalCode, QString& date, QString& reference)
{
    int journal = 0;
    if (journalCode == 0 || journalCode == JournalGeneral || journalCode == JournalAccountingEquation)
        journal = JournalGeneral;
    else if (journalCode >= 4 && journalCode <= 8)
        journal = journalCode;

    date.clear();
    reference.clear();
    qint64 best = 0;
    for (const JournalLine& line : company.JournalLines) {
        if (line.Journal != journal)
            continue;
        const QString ref = line.Reference.trimmed();
        if (journal == JournalGeneral) {
            reference = ref;
        } else {
            QString digits;
            for (const QChar c : ref) {
                if (c >= u'0' && c <= u'9')
                    digits += c;
            }
            const qint64 value = digits.toLongLong();
            if (value > best) {
                best = value;
                reference = ref;
            }
        }
        date = line.Date.str();
    }
    if (journal == JournalGeneral && isClosingEntryReference(reference))
        reference.clear();
    if (!date.isEmpty())
        date = storedToDisplay(date, run.DateSeparator);
    else
        date = company.RunDate;
    if (journalCode > 1)
        IncrementReference(reference, 1);
}

void IncrementReference(QString& reference, int n)
{
    if (reference.isEmpty())
        return;
    const QString t = trimBlanksRight(reference);
    qsizetype start = t.size();
    while (start > 0 && t[start - 1] >= u'0' && t[start - 1] <= u'9')
        --start;
    if (start == t.size())
        return;
    bool ok = false;
    const qint64 value = QStringView(t).mid(start).toLongLong(&ok);
    if (!ok || value == 0)
        return;
    // A number too long to step stays as it is rather than wrap around.
    qint64 next = 0;
    if (qAddOverflow(value, static_cast<qint64>(n), &next))
        return;
    reference = (t.left(start) + QString::number(next)).left(8);
}

} // namespace corvana
