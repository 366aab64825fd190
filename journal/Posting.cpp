// The Post command's checks and the storing of an accepted entry.
#include "journal/Posting.h"

#include "data/Lookups.h"

#include <QDate>

namespace corvana
{

QString postingtext::outOfBalanceQuestion(Money totalDebits, Money totalCredits)
{
    // Both totals show as absolute values; when formatting leaves only blanks, ".00" stands in, so
    // the question never shows an empty amount.
    const auto shown = [](Money total) {
        const QString text = trimBlanks(FormatMoney(total.abs(), 10));
        return text.isEmpty() ? QStringLiteral(".00") : text;
    };
    return QStringLiteral("Joural entry is out of balance.  Total debits are ") + shown(totalDebits)
        + QStringLiteral(".  Total credits are ") + shown(totalCredits) + QStringLiteral(".  Post anyway?");
}

namespace
{

// A date as the date cells show it (mm, separator, dd, separator, yy) that is
// a day of the calendar; two-digit years below 50 are 20yy, as the store reads them.
bool isPostableDate(const QString& text)
{
    // Only the six digit positions are tested; positions 2 and 5 may hold any character. Example:
    // "02/30/24" has the right shape, but QDate(2024, 2, 30) is invalid, so it is refused;
    // "12/31/49" is read as 2049.
    const QString t = trimBlanks(text);
    if (t.size() != 8)
        return false;
    for (int i : { 0, 1, 3, 4, 6, 7 }) {
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    }
    const int yy = t.mid(6, 2).toInt();
    return QDate(yy < 50 ? 2000 + yy : 1900 + yy, t.left(2).toInt(), t.mid(3, 2).toInt()).isValid();
}

// Used once per Post: the constructor binds the company, the input, the journal's layout and
// set-up definition, and run() collects lines row by row into `lines`, refusing at the first
// failed check.
class PostCommand
{
public:
    PostCommand(const CompanyData& company, PostingInput& input, const PostAnywayQuestion& ask)
        : c(company)
        , in(input)
        , L(input.layout)
        , def(company.Setup.SpecialJournals[input.layout.journal])
        , J(input.layout.journal)
        , ask(ask)
        , receivable(trimBlanks(company.Setup.RequiredAccounts[RaAccountsReceivable]))
        , payable(trimBlanks(company.Setup.RequiredAccounts[RaAccountsPayable]))
    {
    }

    PostingOutcome run()
    {
        // The balancing total cell is rewritten in the sheet before any row is read, so the
        // total-column amount collected below is the recomputed one.
        if (J > 0)
            out.totalCell = updateTotalColumn(c, L, in.sheet, in.activeRow);
        r0 = in.activeRow;
        // Rows past findGridRows are the new-entry rows; an active row at or above it belongs to a
        // posted entry, which is re-posted.
        if (r0 > in.findGridRows)
            newEntry();
        else
            repost();
        // Every refusal returns before accept(), so `refused` is true exactly when no entry was
        // built.
        out.refused = !out.entry.has_value();
        return std::move(out);
    }

private:
    // A blank required account matches nothing, so with it unset no line counts as a receivable or
    // payable one.
    bool isReceivable(const QString& account) const { return !receivable.isEmpty() && account == receivable; }
    bool isPayable(const QString& account) const { return !payable.isEmpty() && account == payable; }
    bool inChart(const QString& account) const { return !account.isEmpty() && FindAccount(c, account) > 0; }
    // A name on a line of the customers' or vendors' account is one on file
    // (a party deleted while the row was keyed is none): else no subsidiary
    // ledger would carry the amount.
    bool partyNotOnFile(const QString& account, const QString& name) const
    {
        // A blank name is never counted as off file; the lookup runs only when the matching party
        // list holds at least one party.
        if (trimBlanks(name).isEmpty())
            return false;
        if (isReceivable(account) && c.CustomerCount() > 0)
            return FindCustomer(c, name) <= 0;
        if (isPayable(account) && c.VendorCount() > 0)
            return FindVendor(c, name) <= 0;
        return false;
    }

    // PlaceGridCursor: the cursor goes to (column, CursorRow).
    void place(int column) { out.cursor = GridCell { column, cursorRow }; }
    // The cursor goes to cursorRow as it stands at the call, so callers set cursorRow first. Each
    // refusal adds its warning, and the last refusal decides valueRefused.
    void refuse(const QString& message, int column)
    {
        out.warnings.append(message);
        place(column);
        out.valueRefused = false;
    }
    // A refusal of the value the cell holds (a date, an account, an amount,
    // a party, a check number), not of the entry as a whole.
    void refuseValue(const QString& message, int column)
    {
        refuse(message, column);
        out.valueRefused = true;
    }

    void newEntry()
    {
        // Every row from the first new-entry row to the sheet's end is read and checked, stopping
        // at the first row that fails.
        const int first = in.findGridRows + 1;
        for (int r = first; r <= in.sheet.rowCount(); ++r) {
            cursorRow = r;
            readEntryRow(r);
            if (!checkEntryRow(r))
                return;
        }
        // `offered` is set only when some row held an account or a non-zero amount; otherwise the
        // first new-entry row gets NothingToPost.
        if (!offered) {
            cursorRow = first;
            refuse(postingtext::NothingToPost, in.activeColumn);
            return;
        }
        // Past 600 stored lines the journal takes no new entry, nor one that would not fit.
        if (c.JournalLineCount() > 600 || !EntryFitsJournal(c, lines.size())) {
            cursorRow = first;
            refuse(postingtext::JournalFull, in.activeColumn);
            return;
        }
        if (!isPostableDate(entryDate)) {
            cursorRow = first;
            refuseValue(postingtext::DateRequired, 1);
            return;
        }
        // The outcome of the whole-entry checks is kept in `whole`, so the party test below can
        // still refuse after them and move the cursor.
        const bool whole = checkWholeEntry(true);
        // The party test of the purchases and sales journals runs whatever the entry checks found.
        if (((J == PurchasesIndex && c.VendorCount() > 0) || (J == SalesIndex && c.CustomerCount() > 0))
            && partyTotalRows > 0 && namedTotalRows == 0) {
            bool named = false;
            for (int i = 0; i < std::min<qsizetype>(lines.size(), 10) && !named; ++i)
                named = !trimBlanks(lines[i].account).isEmpty() && !trimBlanks(lines[i].name).isEmpty();
            if (!named) {
                // This refusal puts the cursor on the caller's current row, not on the entry's
                // first row.
                cursorRow = in.currentRow;
                refuseValue(postingtext::PartyRequired, L.partyColumn());
                return;
            }
        }
        if (whole)
            accept(false, 0);
    }

    void repost()
    {
        // Walks up to the entry's first row. Example: active row 7, with rows 5 to 7 holding entry
        // 3, gives first = 5, and reading continues down while the number stays 3, never past
        // findGridRows.
        int first = r0;
        while (first > 1 && in.sheet.entryNumber(first - 1) == in.sheet.entryNumber(first))
            --first;
        r0 = first;
        const int number = in.sheet.entryNumber(first);
        for (int r = first; r <= in.findGridRows && in.sheet.entryNumber(r) == number; ++r) {
            cursorRow = r;
            readEntryRow(r);
            if (!checkEntryRow(r))
                return;
        }
        // The vendor and customer rules come before the date and room checks; on a re-post they
        // replace the new entry's party test.
        if (!checkEntryParties())
            return;
        // An entry emptied of every line is removed; any other needs its date and room.
        if (!lines.isEmpty()) {
            if (!isPostableDate(entryDate)) {
                cursorRow = first;
                refuseValue(postingtext::DateRequired, 1);
                return;
            }
            // Unlike a new entry, the entry's own number goes to EntryFitsJournal.
            if (!EntryFitsJournal(c, lines.size(), number)) {
                cursorRow = first;
                refuse(postingtext::JournalFull, in.activeColumn);
                return;
            }
        }
        // An emptied entry has no lines, so debits equal credits and the balance question is not
        // asked; it is accepted with no lines.
        if (!checkWholeEntry(false))
            return;
        accept(true, number);
    }

    void accept(bool replacing, int number)
    {
        // The date is stored trimmed and the reference as read; a new entry carries number 0 here,
        // and storePostedEntry gives it its number.
        PostedEntry e;
        e.journal = J;
        e.lines = lines;
        e.date = trimBlanks(entryDate);
        e.reference = entryReference;
        e.replacing = replacing;
        e.entryNumber = number;
        e.checkAmountText = checkAmountText;
        out.entry = std::move(e);
    }

    // ReadEntryRow: the date, reference, general columns and party of row r.
    void readEntryRow(int r)
    {
        // Date and reference carry over: a row that leaves them blank keeps the values of earlier
        // rows of the entry.
        const JournalSheet& s = in.sheet;
        if (!trimBlanks(s.text(1, r)).isEmpty())
            entryDate = s.text(1, r);
        // On posted rows and on the first new-entry row, an unlocked reference cell is taken even
        // when blank; below that, only a non-blank one replaces the kept reference.
        if (r <= in.findGridRows + 1) {
            // Continuation rows carry a locked reference cell: the entry's is on its first row.
            if (!s.isLocked(2, r))
                entryReference = s.text(2, r);
        } else if (!trimBlanks(s.text(2, r)).isEmpty()) {
            entryReference = s.text(2, r);
        }
        account.clear();
        debit = Money();
        credit = Money();
        if (L.generalColumns) {
            account = trimBlanks(s.text(3, r));
            // The general journal's account cell shows the number, blanks and the title, so only
            // the text before the first blank is kept: "101  Cash" gives "101".
            if (L.isGeneral() && account.size() > 1 && account.contains(u' '))
                account = account.left(account.indexOf(u' '));
            debit = cellValue(s.text(4, r));
            credit = cellValue(s.text(5, r));
        }
        // The party is read untrimmed and is shared by the row's general and total lines.
        party = s.text(L.partyColumn(), r);
    }

    // CheckEntryRow: the row's general line, total line and special lines, in
    // that order; false when the row fails.
    bool checkEntryRow(int r)
    {
        const JournalSheet& s = in.sheet;
        // Set as soon as a row of these journals is checked, whether or not the post is later
        // refused.
        if (J == GeneralIndex || J == CashPaymentsIndex)
            out.journalPosted = true;
        bool rowOk = true;
        // A general line is offered when any of account, debit or credit is present. A missing
        // party marks the row as failed but the line is still collected, so the checks below go
        // on.
        if (L.generalColumns && (!debit.isZero() || !credit.isZero() || !account.isEmpty())) {
            offered = true;
            if (!inChart(account)) {
                out.enableChart = true;
                refuseValue(postingtext::AccountRequired, 3);
                return false;
            }
            if (debit.isZero() && credit.isZero()) {
                refuseValue(postingtext::AmountRequired, 4);
                return false;
            }
            if ((((isReceivable(account) && c.CustomerCount() > 0) || (isPayable(account) && c.VendorCount() > 0))
                    && trimBlanks(party).isEmpty())
                || partyNotOnFile(account, party)) {
                if (in.partyRow > 0)
                    cursorRow = in.partyRow;
                refuseValue(postingtext::PartyRequired, L.partyColumn());
                rowOk = false;
            }
            // Clearing the used party keeps it off the row's total line; the special lines read
            // the name from the sheet again.
            if (addEntryLine(account, debit, credit, party))
                party.clear();
        }
        if (J > 0) {
            const int total = L.totalColumn();
            Money d;
            Money cr;
            // A negative OffsetSide puts the total cell on the credit side, and the first
            // non-blank such cell is kept as the check amount text; any other side is a debit.
            if (def.OffsetSide < 0) {
                cr = cellValue(s.text(total, r));
                if (trimBlanks(checkAmountText).isEmpty())
                    checkAmountText = s.text(total, r);
            } else {
                d = cellValue(s.text(total, r));
            }
            if (!d.isZero() || !cr.isZero()) {
                offered = true;
                const QString offset = trimBlanks(def.OffsetAccount);
                // The total line's account is the journal's set-up account, so this is refused as
                // a whole-entry problem and the cell value is not marked refused.
                if (!inChart(offset)) {
                    refuse(postingtext::AccountRequired, total);
                    return false;
                }
                if (partyNotOnFile(offset, party)) {
                    refuseValue(postingtext::PartyRequired, L.partyColumn());
                    return false;
                }
                // Counted for the new-entry party test: total lines on the receivable or payable
                // account, and total lines that carried a name.
                if (isReceivable(offset) || isPayable(offset))
                    ++partyTotalRows;
                if (!trimBlanks(party).isEmpty())
                    ++namedTotalRows;
                if (addEntryLine(offset, d, cr, party))
                    party.clear();
            }
        }
        // A negative column Side makes the amount a credit, else a debit. A party refusal skips
        // only that column's line; the row still fails when the loop ends.
        for (int k = 1; k <= L.specialCount; ++k) {
            const int col = L.specialColumn(k);
            const Money value = cellValue(s.text(col, r));
            if (value.isZero())
                continue;
            offered = true;
            const SpecialColumn& sc = def.Columns[k];
            const Money d = sc.Side < 0 ? Money() : value;
            const Money cr = sc.Side < 0 ? value : Money();
            const QString acct = trimBlanks(sc.AccountNumber);
            if (!inChart(acct)) {
                refuse(postingtext::AccountRequired, col);
                return false;
            }
            const QString name = trimBlanks(s.text(L.partyColumn(), r));
            if ((name.isEmpty()
                    && ((isReceivable(acct) && c.CustomerCount() > 0) || (isPayable(acct) && c.VendorCount() > 0)))
                || partyNotOnFile(acct, name)) {
                refuseValue(postingtext::PartyRequired, L.partyColumn());
                rowOk = false;
                continue;
            }
            addEntryLine(acct, d, cr, name);
        }
        return rowOk;
    }

    // AddEntryLine: merges the line into an earlier one of the same account
    // and side, or appends it. True when the party was used up (merged, or
    // left off as a repeat of an earlier line's name).
    bool addEntryLine(const QString& acct, Money d, Money cr, const QString& name)
    {
        // A line with a blank account is dropped and leaves the party unused.
        if (acct.isEmpty())
            return false;
        const QString prefix = entryReference.left(4);
        // References beginning "Clo." or "Adj." and the receivable and payable accounts are never
        // merged, so those lines stay apart.
        const bool merging = prefix != QLatin1String("Clo.") && prefix != QLatin1String("Adj.") && !isReceivable(acct)
            && !isPayable(acct);
        if (merging) {
            // A line merges with the first earlier line of its account whose net has the same
            // sign: debits of 100 and 50 to one account give one line with debit 150. A merged
            // line takes the name only when its own name is blank.
            const int side = (d - cr).sign();
            for (CollectedLine& line : lines) {
                if (line.account == acct && (line.debit - line.credit).sign() == side) {
                    line.debit += d;
                    line.credit += cr;
                    if (trimBlanks(line.name).isEmpty())
                        line.name = name;
                    return true;
                }
            }
        }
        bool repeat = false;
        // Names are compared untrimmed; a name equal to an earlier line's is stored blank and
        // reported as used.
        for (const CollectedLine& line : lines)
            repeat = repeat || line.name == name;
        lines.append({ acct, d, cr, repeat ? QString() : name });
        return repeat;
    }

    // CheckWholeEntry: duplicate check number, receivable and payable lines, balance.
    bool checkWholeEntry(bool isNew)
    {
        // Only a new cash-payments entry is checked. The reference passes through the stored
        // field's type and is trimmed, then compared case-insensitively with each stored
        // cash-payments line's trimmed reference.
        if (J == CashPaymentsIndex && isNew) {
            // Compared as the reference will be stored.
            const QString reference = decltype(JournalLine::Reference)(entryReference).trimmed();
            if (!reference.isEmpty()) {
                for (const JournalLine& line : c.JournalLines) {
                    if (line.Journal == JournalCashPayments
                        && line.Reference.trimmed().compare(reference, Qt::CaseInsensitive) == 0) {
                        cursorRow = r0;
                        refuseValue(postingtext::DuplicateCheck, 2);
                        return false;
                    }
                }
            }
        }
        // Lines count only when the matching party list is non-empty; the tests below run in
        // order, so only the first problem found is reported.
        int receivables = 0;
        int payables = 0;
        for (const CollectedLine& line : lines) {
            receivables += isReceivable(trimBlanks(line.account)) && c.CustomerCount() > 0 ? 1 : 0;
            payables += isPayable(trimBlanks(line.account)) && c.VendorCount() > 0 ? 1 : 0;
        }
        QString message;
        if (receivables > 1)
            message = postingtext::OneReceivable;
        else if (payables > 1)
            message = postingtext::OnePayable;
        else if (J == GeneralIndex && receivables > 0 && payables > 0)
            message = postingtext::PayableAndReceivable;
        if (!message.isEmpty()) {
            cursorRow = r0;
            refuse(message, 2);
            return false;
        }
        Money debits;
        Money credits;
        for (const CollectedLine& line : lines) {
            debits += line.debit;
            credits += line.credit;
        }
        // A reference holding "BAL" in any letter case skips the balance question. An empty
        // question callback counts as No; the refusal adds no warning and puts the cursor on the
        // current row.
        if (debits != credits && !entryReference.toUpper().contains(QLatin1String("BAL"))) {
            if (!ask || !ask(postingtext::outOfBalanceQuestion(debits, credits))) {
                cursorRow = in.currentRow;
                return false;
            }
        }
        return true;
    }

    // CheckEntryParties (re-post): the vendor and customer rules.
    bool checkEntryParties()
    {
        // Both rules may run and report; `ok` keeps any failure. The customer rule runs on the
        // general journal only when the vendor rule found no payable line.
        bool ok = true;
        bool payableLine = false;
        if (J == GeneralIndex || J == PurchasesIndex || J == CashPaymentsIndex)
            ok = partyRule(true, payableLine) && ok;
        if (J == SalesIndex || J == CashReceiptsIndex || (J == GeneralIndex && !payableLine)) {
            bool unused = false;
            ok = partyRule(false, unused) && ok;
        }
        return ok;
    }

    // A control line with no named line anywhere is refused; with two or more named lines, each
    // must equal the last named line's trimmed name: "Ace", "", "Ace" passes, "Ace", "Best" does
    // not.
    bool partyRule(bool vendors, bool& controlLine)
    {
        controlLine = false;
        int named = 0;
        int last = -1;
        for (int i = 0; i < lines.size(); ++i) {
            const QString acct = trimBlanks(lines[i].account);
            if (vendors ? (isPayable(acct) && c.VendorCount() > 0) : (isReceivable(acct) && c.CustomerCount() > 0))
                controlLine = true;
            if (!trimBlanks(lines[i].name).isEmpty()) {
                ++named;
                last = i;
            }
        }
        if (named == 0 && controlLine) {
            refuseValue(vendors ? postingtext::VendorRequired : postingtext::CustomerRequired, L.partyColumn());
            return false;
        }
        if (named >= 2) {
            const QString lastName = trimBlanks(lines[last].name);
            for (int i = 0; i < lines.size(); ++i) {
                const QString name = trimBlanks(lines[i].name);
                if (i != last && !name.isEmpty() && name != lastName) {
                    refuse(vendors ? postingtext::OneVendor : postingtext::OneCustomer, L.partyColumn());
                    return false;
                }
            }
        }
        return true;
    }

    const CompanyData& c;
    PostingInput& in;
    const JournalLayout& L;
    const SpecialJournal& def;
    const int J;
    const PostAnywayQuestion& ask;
    const QString receivable;
    const QString payable;

    PostingOutcome out;
    // The active row; a re-post moves it to the entry's first row. Whole-entry refusals put the
    // cursor there.
    int r0 = 0;
    int cursorRow = 0; // CursorRow
    QList<CollectedLine> lines;
    QString entryDate; // EntryDate
    QString entryReference; // EntryReference
    QString checkAmountText; // CheckAmountText
    bool offered = false;
    int partyTotalRows = 0;
    int namedTotalRows = 0;
    // The row being read.
    QString account;
    Money debit;
    Money credit;
    QString party;
};

} // namespace

PostingOutcome postJournalEntry(
    const CompanyData& company, PostingInput& input, const PostAnywayQuestion& askPostAnyway)
{
    // A fresh command per call, so no collected lines or counts carry over between posts.
    return PostCommand(company, input, askPostAnyway).run();
}

// The lines are left as they are when there are 50 or more, or when any line has both or neither
// side non-zero.
void OrderEntryLines(const CompanyData& company, QList<CollectedLine>& lines)
{
    const qsizetype n = lines.size();
    if (n >= 50)
        return;
    for (const CollectedLine& line : lines) {
        if (line.debit.isZero() == line.credit.isZero())
            return;
    }
    // Debits come first, then credits, each in their stored order; names are set afterwards.
    QList<CollectedLine> ordered;
    ordered.reserve(n);
    for (const CollectedLine& line : lines) {
        if (!line.debit.isZero())
            ordered.append({ line.account, line.debit, Money(), QString() });
    }
    for (const CollectedLine& line : lines) {
        if (line.debit.isZero())
            ordered.append({ line.account, Money(), line.credit, QString() });
    }
    // The remembered name: the last one in the new order.
    QString remembered;
    for (const CollectedLine& line : lines) {
        if (!line.debit.isZero() && !trimBlanks(line.name).isEmpty())
            remembered = line.name;
    }
    for (const CollectedLine& line : lines) {
        if (line.debit.isZero() && !trimBlanks(line.name).isEmpty())
            remembered = line.name;
    }
    // Names stay at their positions, then gather on one place.
    QStringList names;
    for (const CollectedLine& line : lines)
        names.append(line.name);
    const QString receivable = trimBlanks(company.Setup.RequiredAccounts[RaAccountsReceivable]);
    const QString payable = trimBlanks(company.Setup.RequiredAccounts[RaAccountsPayable]);
    // Clears every name and puts the remembered one at position q, so at most one line keeps a
    // name.
    const auto onlyAt = [&](qsizetype q) {
        for (QString& name : names)
            name.clear();
        names[q] = remembered;
    };
    // Each receivable or payable line in the new order takes the name, the last such line winning.
    // Example: [Sales credit 100, receivables debit 100 named "Ace"] becomes [receivables debit,
    // Sales credit] with "Ace" on the first line.
    for (qsizetype q = 0; q < n; ++q) {
        const QString account = trimBlanks(ordered[q].account);
        if ((!receivable.isEmpty() && account == receivable) || (!payable.isEmpty() && account == payable))
            onlyAt(q);
    }
    // The first non-blank name moves the remembered name there; with no remembered name every line
    // ends blank.
    for (qsizetype q = 0; q < n; ++q) {
        if (!trimBlanks(names[q]).isEmpty()) {
            onlyAt(q);
            break;
        }
    }
    for (qsizetype q = 0; q < n; ++q)
        ordered[q].name = names[q];
    lines = std::move(ordered);
}

// Lines are ordered first; a re-post keeps its number and a new entry takes the next one, which
// goes back to the caller through entryNumber.
StoreResult storePostedEntry(CompanyData& company, RunState& run, PostedEntry& entry, int& entryNumber)
{
    OrderEntryLines(company, entry.lines);
    entryNumber = entry.replacing ? entry.entryNumber : GetNextEntryNumber(company);
    JournalEntryInput input;
    input.JournalCode = journalCodeOfIndex(entry.journal);
    input.Date = entry.date;
    input.Reference = entry.reference;
    for (const CollectedLine& line : entry.lines)
        input.Lines.append({ line.account, line.name, line.debit, line.credit });
    return StoreJournalEntry(company, run, input, entry.replacing, entryNumber);
}

QString ledgerProofText(const CompanyData& company)
{
    // The sum of every account's balance; zero shows as ".00", anything else formatted to width
    // 12.
    Money sum;
    for (const Account& account : company.Accounts)
        sum += account.Balance;
    return sum.isZero() ? QStringLiteral(".00") : FormatMoney(sum, 12);
}

QString checkPayee(const QList<CollectedLine>& lines)
{
    // Scans from the last line, so the trimmed name of the latest named line is the payee; empty
    // when no line is named.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (!trimBlanks(lines[i].name).isEmpty())
            return trimBlanks(lines[i].name);
    }
    return {};
}

} // namespace corvana
