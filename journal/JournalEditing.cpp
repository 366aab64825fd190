// The journal window's editing rules and command figures as plain code.
#include "journal/JournalEditing.h"

#include "data/Lookups.h"
#include "shell/OutsidePrograms.h"

namespace corvana
{

namespace
{

QString trimmedText(const QString& text)
{
    return trimBlanks(text);
}

// The text up to its first blank; the whole text when it has none or starts with one.
QString beforeFirstBlank(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank > 0 ? text.left(blank) : text;
}

} // namespace

QString journalProofText(const CompanyData& company, const JournalLayout& layout, const CellTextReader& text,
    int rowCount, int generalPostedRows, int activeRow)
{
    // Rows summed, as an example: with 20 posted rows, last is 20 + NewEntryRows. An active row of
    // 35 beyond that raises last to 35 + 1 + 20 = 56, and the grid's rowCount then caps it.
    int last = generalPostedRows + NewEntryRows;
    if (activeRow > last)
        last = activeRow + 1 + generalPostedRows;
    last = std::min(last, rowCount);
    const SpecialJournal& def = company.Setup.SpecialJournals[GeneralIndex];
    // The cap by both the layout and the definition keeps def.Columns[j] within the defined
    // columns.
    const int specials = std::min(layout.specialCount, def.ColumnCount());
    Money sum;
    for (int r = 1; r <= last; ++r) {
        // Columns 4 and 5 are debit and credit. Special column j sits at j + 5 and its amount is
        // multiplied by the column's Side, the same factor placeEntries divides out when it fills
        // the cell.
        sum += cellValue(text(4, r)) - cellValue(text(5, r));
        for (int j = 1; j <= specials; ++j)
            sum += cellValue(text(j + 5, r)).times(def.Columns[j].Side);
    }
    // A balanced journal shows ".00" instead of a formatted zero.
    return sum.isZero() ? QStringLiteral(".00") : FormatMoney(sum, 12);
}

TotalCellText totalColumnText(const CompanyData& company, const JournalLayout& layout, const CellTextReader& text,
    const RowEntryReader& entryOf, int rowCount, int row)
{
    // The general journal has no total column. The empty answer carries column 0, which
    // updateTotalColumn treats as "nothing to write".
    if (layout.isGeneral())
        return {};
    const SpecialJournal& def = company.Setup.SpecialJournals[layout.journal];
    const int total = layout.totalColumn();
    const int entry = entryOf(row);
    int first = 0;
    Money sum;
    Money others; // what the entry's continuation rows hold in the total column
    // Every grid row is scanned for rows carrying the same entry number. The first such row is
    // where the balancing amount goes; on later rows, amounts already in the total column are
    // collected in others.
    for (int i = 1; i <= rowCount; ++i) {
        if (entryOf(i) != entry)
            continue;
        if (first == 0)
            first = i;
        else
            others += cellValue(text(total, i));
        // Debit and credit count only when the layout has general columns. Otherwise columns 4 and
        // 5 hold other columns.
        if (layout.generalColumns)
            sum += cellValue(text(4, i)) - cellValue(text(5, i));
        for (int k = 1; k <= layout.specialCount; ++k)
            sum += cellValue(text(layout.specialColumn(k), i)).times(def.Columns[k].Side);
    }
    if (first == 0)
        return {};
    // Worked numbers: the rows sum to 150, OffsetSide is -1, and a continuation row already holds
    // 50. 150 times 1, less 50, leaves 100 for the first row. A result of 0 empties the cell.
    const Money value = sum.times(-def.OffsetSide) - others;
    return { { total, first }, value.isZero() ? QString() : cellAmountText(value) };
}

QString changedCellText(const QString& text)
{
    // Only "0.00" (after trimming) empties the cell. "0", ".00" and any other text stay as keyed.
    return trimmedText(text) == QLatin1String("0.00") ? QString() : text;
}

bool accountHasOwnColumn(const CompanyData& company, int journal, const QString& accountCell)
{
    const QString account = trimmedText(accountCell);
    if (account.isEmpty())
        return false;
    const SpecialJournal& def = company.Setup.SpecialJournals[journal];
    for (int k = 1; k <= def.ColumnCount(); ++k) {
        if (trimmedText(def.Columns[k].AccountNumber) == account)
            return true;
    }
    // On a special journal the offset account, which fills the total column, also counts as the
    // account's own column. The general journal has no offset.
    return journal > GeneralIndex && !trimmedText(def.OffsetAccount).isEmpty()
        && trimmedText(def.OffsetAccount) == account;
}

PartyCell partyCellOf(const CompanyData& company, const JournalLayout& layout, const QString& accountCell,
    bool editingPartyColumn, const std::function<QString(int column)>& rowCell)
{
    PartyCell cell;
    // Special journals fix the list by journal and always open it, whatever account is keyed.
    switch (layout.journal) {
    case PurchasesIndex:
    case CashPaymentsIndex:
        cell.list = PartyList::Vendors;
        cell.opened = true;
        return cell;
    case SalesIndex:
    case CashReceiptsIndex:
        cell.list = PartyList::Customers;
        cell.opened = true;
        return cell;
    default:
        break;
    }
    const QString receivable = trimmedText(company.Setup.RequiredAccounts[RaAccountsReceivable]);
    const QString payable = trimmedText(company.Setup.RequiredAccounts[RaAccountsPayable]);
    // Only the number part is compared, because a general journal cell holds "number title".
    const QString n = trimmedText(beforeFirstBlank(accountCell));
    auto open = [&cell](PartyList list) {
        cell.list = list;
        cell.opened = true;
    };
    // Each test opens its list only when that party table has entries. Receivable is tested after
    // payable, so it wins if both accounts have the same number.
    if (!n.isEmpty() && n == payable && company.VendorCount() > 0)
        open(PartyList::Vendors);
    if (!n.isEmpty() && n == receivable && company.CustomerCount() > 0)
        open(PartyList::Customers);
    const SpecialJournal& def = company.Setup.SpecialJournals[GeneralIndex];
    const int specials = std::min(layout.specialCount, def.ColumnCount());
    // A receivable column opens customers and ends the scan. A payable column opens vendors but
    // the scan goes on, so a later receivable column still overrides it.
    for (int k = 1; k <= specials; ++k) {
        const QString account = trimmedText(def.Columns[k].AccountNumber);
        if (!receivable.isEmpty() && account == receivable) {
            open(PartyList::Customers);
            break;
        }
        if (!payable.isEmpty() && account == payable)
            open(PartyList::Vendors);
    }
    const bool parties = company.VendorCount() > 0 || company.CustomerCount() > 0;
    // The cell is locked only when no list was chosen and some vendor or customer exists.
    cell.locked = cell.list == PartyList::None && parties;
    // While the party column itself is edited, the list follows the special columns that hold a
    // non-zero amount on this row; the last such column wins. opened is left as it was.
    if (editingPartyColumn && specials > 0) {
        for (int k = 1; k <= specials; ++k) {
            if (cellValue(rowCell(5 + k)).isZero())
                continue;
            const QString account = trimmedText(def.Columns[k].AccountNumber);
            if (!payable.isEmpty() && account == payable)
                cell.list = PartyList::Vendors;
            else if (!receivable.isEmpty() && account == receivable)
                cell.list = PartyList::Customers;
        }
    }
    return cell;
}

QStringList partyListItems(const CompanyData& company, PartyList list)
{
    // Item 0 is the blank choice, so picking it clears the party, and table position n lands on
    // item n.
    QStringList items { QStringLiteral("  ") };
    if (list == PartyList::Vendors) {
        for (const Vendor& vendor : company.Vendors)
            items.append(vendor.Name.str().leftJustified(35, u' '));
    } else if (list == PartyList::Customers) {
        for (const Customer& customer : company.Customers)
            items.append(customer.Name.str().leftJustified(35, u' '));
    }
    return items;
}

int partyListIndex(const CompanyData& company, PartyList list, const QString& name)
{
    if (trimmedText(name).isEmpty())
        return -1;
    // The list's first entry is the blank one: a party's entry is its table position.
    const int found = list == PartyList::Vendors ? FindVendor(company, name)
        : list == PartyList::Customers           ? FindCustomer(company, name)
                                                 : -1;
    // The finders answer a 1-based table position, which is also the list index because of the
    // blank first item. Anything not above 0 becomes -1.
    return found > 0 ? found : -1;
}

QString accountCellNumber(const JournalLayout& layout, const QString& accountCell)
{
    if (!layout.isGeneral())
        return accountCell;
    const qsizetype blank = accountCell.indexOf(u' ');
    // General journal example: "1010 Cash" gives "1010". Special journal cells hold the number
    // alone and are returned untouched.
    return blank >= 0 ? accountCell.left(blank) : accountCell;
}

QString labelTitle(const QString& title)
{
    QString shown = title;
    const qsizetype amp = shown.indexOf(u'&');
    // Only the first "&" is doubled, so "R&D" becomes "R&&D" and shows an ampersand instead of
    // marking the D.
    if (amp >= 0)
        shown.insert(amp, u'&');
    return shown;
}

AccountShown showAccount(const CompanyData& company, const JournalLayout& layout, const QString& accountCell,
    const QString& debitCell, int leftColumn)
{
    AccountShown shown;
    const QString t = accountCellNumber(layout, accountCell);
    // A blank cell skips the number lookup and starts with found = 0.
    int found = trimmedText(t).isEmpty() ? 0 : FindAccount(company, t);
    // The title fallback runs only on the general journal's account column (3). The first pass
    // looks for a whole title, ignoring case; the second looks for a title prefix, so "CASH"
    // matches "Cash in Bank". In both passes the first account in chart order wins.
    if (found <= 0 && layout.isGeneral() && leftColumn == 3) {
        const QString u = trimmedText(accountCell).toUpper();
        if (!u.isEmpty()) {
            for (int i = 1; i <= company.AccountCount() && found <= 0; ++i) {
                if (company.Accounts[i].Title.trimmed().toUpper() == u)
                    found = i;
            }
            for (int i = 1; i <= company.AccountCount() && found <= 0; ++i) {
                if (trimmedText(company.Accounts[i].Title.str().left(u.size()).toUpper()) == u)
                    found = i;
            }
        }
    }
    if (found <= 0)
        return shown;
    const Account& account = company.Accounts[found];
    shown.account = found;
    const QString number = account.Number.trimmed();
    if (layout.isGeneral()) {
        // A positive debit puts one blank after the number; otherwise there are four, indenting
        // credit lines as placeEntries does: "1010 Cash", "2000    Accounts Payable".
        const bool debit = cellValue(debitCell) > Money();
        shown.cellText = number + (debit ? QStringLiteral(" ") : QStringLiteral("    ")) + account.Title.str();
    } else {
        shown.cellText = number;
    }
    shown.title = labelTitle(account.Title.str());
    return shown;
}

int amountColumnToEmpty(const QString& debitCell, const QString& creditCell, int leftColumn)
{
    // Nothing is emptied unless both amounts are non-zero.
    if (cellValue(debitCell).isZero() || cellValue(creditCell).isZero())
        return 0;
    // Leaving the debit cell empties the credit cell, and leaving the credit cell empties the
    // debit, so the cell just left keeps its amount. Other columns give 0.
    if (leftColumn == 4)
        return 5;
    if (leftColumn == 5)
        return 4;
    return 0;
}

bool entryDateChanged(const CompanyData& company, int entryNumber, const QString& dateCell)
{
    // Only the first stored line with this entry number is compared. Its characters 4–5 and 6–7
    // are checked against the cell's 0–1 and 3–4, so no other characters of either date count. An
    // entry with no stored lines answers false.
    for (const JournalLine& line : company.JournalLines) {
        if (line.EntryNumber != entryNumber)
            continue;
        const QString stored = line.Date.str();
        return stored.mid(4, 2) != dateCell.mid(0, 2) || stored.mid(6, 2) != dateCell.mid(3, 2);
    }
    return false;
}

QString hintsPage(const CompanyData& company, const RunState& run)
{
    const QString page = trimBlanks(company.InstructionPage);
    const QString lower = page.toLower();
    const bool html = lower.endsWith(QLatin1String(".htm")) || lower.endsWith(QLatin1String(".html"));
    // The instruction page is used only when it ends in ".htm" or ".html", passes isPlainFileName,
    // and a temporary folder is set. A missing trailing separator is added before the page name.
    if (!page.isEmpty() && html && isPlainFileName(page) && !trimBlanks(run.TempFolder).isEmpty()) {
        QString folder = run.TempFolder;
        if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
            folder += u'/';
        return folder + page;
    }
    return run.ProgramFolder + QStringLiteral("/qzhome.htm");
}

} // namespace corvana
