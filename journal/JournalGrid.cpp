// Laying out a journal's columns and its posted entries.
#include "journal/JournalGrid.h"

#include "data/Dates.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"
#include "journal/JournalEditing.h"

#include <QHash>

namespace corvana
{

namespace
{

// Out-of-range reads return a reference to this static blank, which stays valid after text()
// returns.
const QString Blank;

JournalColumn column(JournalColumnKind kind, const QString& h1, const QString& h2, double width, int special = 0)
{
    return { kind, special, h1, h2, width };
}

// A special journal looks only at its own party table; the general journal shows its party column
// if either table has entries.
bool hasParties(const CompanyData& c, int journal)
{
    switch (journal) {
    case PurchasesIndex:
    case CashPaymentsIndex:
        return c.VendorCount() > 0;
    case SalesIndex:
    case CashReceiptsIndex:
        return c.CustomerCount() > 0;
    default:
        return c.VendorCount() > 0 || c.CustomerCount() > 0;
    }
}

QString partyHeading(int journal)
{
    switch (journal) {
    case PurchasesIndex:
    case CashPaymentsIndex:
        return QStringLiteral("Vendor");
    case SalesIndex:
    case CashReceiptsIndex:
        return QStringLiteral("Customer");
    default:
        return QStringLiteral("Vendor/Customer");
    }
}

// Customer and vendor names by their key (partyNameKey), the last of
// equal names winning as the finders answer; built once per layout so that a
// full journal does not upper-case every party for every line.
class PartyNames
{
public:
    // QHash::insert replaces the value under an existing key, which is how the last of equal names
    // wins.
    explicit PartyNames(const CompanyData& c)
    {
        for (const Customer& customer : c.Customers)
            m_customers.insert(partyNameKey(customer.Name.view()), customer.Name.trimmed());
        for (const Vendor& vendor : c.Vendors)
            m_vendors.insert(partyNameKey(vendor.Name.view()), vendor.Name.trimmed());
    }
    QString customer(const QString& key) const { return m_customers.value(key); }
    QString vendor(const QString& key) const { return m_vendors.value(key); }
    bool hasCustomer(const QString& key) const { return m_customers.contains(key); }
    bool hasVendor(const QString& key) const { return m_vendors.contains(key); }

private:
    QHash<QString, QString> m_customers;
    QHash<QString, QString> m_vendors;
};

// The rows being filled: grows the sheet as entries need rows.
class RowWriter
{
public:
    RowWriter(JournalGrid& grid)
        : m_grid(grid)
    {
    }
    JournalSheet& sheet() { return m_grid.sheet; }
    // Makes row r usable, growing the sheet by whole blocks.
    void ensure(int row)
    {
        // Growth reaches at least the asked row and at least JournalGridRows / 4 rows beyond the
        // current count, so filling one row at a time does not resize on every row.
        if (row > sheet().rowCount())
            sheet().resize(m_grid.layout.columnCount, std::max(row, sheet().rowCount() + JournalGridRows / 4));
    }

private:
    JournalGrid& m_grid;
};

// Places one journal's lines; false when a line fits no column of a journal
// without general columns (the caller then lays out again with them).
bool placeEntries(const CompanyData& c, const RunState& run, JournalGrid& grid, int& lastRow)
{
    const JournalLayout& L = grid.layout;
    const SpecialJournal& def = c.Setup.SpecialJournals[L.journal];
    const int lines = c.JournalLineCount();
    // A line belongs to this layout when its Journal code equals L.journal + 3. Codes for opening
    // balance and general lines are mapped to JournalAccountingEquation before the comparison.
    const int journalCode = L.journal + 3;
    const bool general = L.isGeneral();
    // Party names are filled only when this journal shows that kind of party and its table has
    // entries.
    const bool customers
        = c.CustomerCount() > 0 && (general || L.journal == SalesIndex || L.journal == CashReceiptsIndex);
    const bool vendors
        = c.VendorCount() > 0 && (general || L.journal == PurchasesIndex || L.journal == CashPaymentsIndex);
    const PartyNames parties(c);
    const QString offset = trimBlanks(def.OffsetAccount);

    // The special columns' accounts; when two are equal, the sides tell them apart.
    QStringList accounts;
    for (int k = 1; k <= L.specialCount; ++k)
        accounts.append(trimBlanks(def.Columns[k].AccountNumber));
    // distinct turns false as soon as any account appears twice. Placement then also requires the
    // amount's sign to match the column's Side.
    bool distinct = true;
    for (int a = 0; a < accounts.size() && distinct; ++a)
        distinct = accounts.indexOf(accounts[a], a + 1) < 0;

    RowWriter rows(grid);
    JournalSheet& s = grid.sheet;
    int r = 0;
    int entries = 0;
    int i = 1;
    // This relies on an entry's lines being consecutive in JournalLines. end is the last line with
    // the same EntryNumber, and a skipped entry is jumped over as a whole.
    while (i <= lines) {
        const int number = c.JournalLines[i].EntryNumber;
        int end = i;
        while (end + 1 <= lines && c.JournalLines[end + 1].EntryNumber == number)
            ++end;
        int code = c.JournalLines[i].Journal;
        if (code == JournalOpeningBalance || code == JournalGeneral)
            code = JournalAccountingEquation;
        if (code != journalCode) {
            i = end + 1;
            continue;
        }

        ++entries;
        // Each placed entry starts on the row after the previous entry's last row.
        r += 1;
        rows.ensure(r);
        const int first = r;
        // A continuation row of the entry: its date and reference stay on the first row.
        auto continueOn = [&]() {
            r += 1;
            rows.ensure(r);
            s.setEntryNumber(r, number);
            // Date and reference are locked on continuation rows, since only the first row of the
            // entry carries them.
            s.setLocked(1, r, true);
            s.setLocked(2, r, true);
        };
        for (int n = i; n <= end; ++n) {
            const JournalLine& line = c.JournalLines[n];
            s.setEntryNumber(r, number);
            if (n == i) {
                s.setText(1, r, storedToDisplay(line.Date.str(), run.DateSeparator));
                s.setText(2, r, line.Reference.trimmed());
            }
            const QString account = line.AccountNumber.trimmed();
            bool placed = false;
            // The first matching special column takes the amount, moved onto a continuation row if
            // its cell on the current row is filled. Multiplying by Side shows a matching amount
            // as positive.
            for (int k = 1; k <= L.specialCount && !placed; ++k) {
                if (accounts[k - 1] != account)
                    continue;
                if (!distinct && line.Amount.sign() != def.Columns[k].Side)
                    continue;
                const int col = L.specialColumn(k);
                if (!s.text(col, r).isEmpty())
                    continueOn();
                s.setText(col, r, cellAmountText(line.Amount.times(def.Columns[k].Side)));
                placed = true;
            }
            // On a special journal the offset account goes to the total column of the entry's
            // first row. If that cell is taken, it goes to the current row instead, moving on to a
            // continuation row when that is also taken.
            if (!placed && !general && account == offset) {
                const int col = L.totalColumn();
                int target = first;
                if (!s.text(col, target).isEmpty()) {
                    if (!s.text(col, r).isEmpty())
                        continueOn();
                    target = r;
                }
                s.setText(col, target, cellAmountText(line.Amount.times(def.OffsetSide)));
                placed = true;
            }
            if (!placed) {
                // A special journal without general columns cannot show this line. The false
                // answer makes buildJournalGrid turn general columns on and lay out again.
                if (!L.generalColumns)
                    return false;
                if (!s.text(3, r).isEmpty())
                    continueOn();
                QString text = account;
                // The general journal cell reads "number title", with three more blanks for a
                // negative amount. An account not in the chart shows only its number.
                if (general) {
                    text += u' ';
                    if (line.Amount.isNegative())
                        text += QStringLiteral("   ");
                    const int found = FindAccount(c, account);
                    if (found > 0)
                        text += c.Accounts[found].Title.view();
                    else
                        text = account;
                }
                s.setText(3, r, text);
                // Only positive amounts go to debit. Zero and negative amounts go to credit as
                // their absolute value.
                if (line.Amount.sign() > 0)
                    s.setText(4, r, cellAmountText(line.Amount));
                else
                    s.setText(5, r, cellAmountText(line.Amount.abs()));
            }
            // Names are matched through partyNameKey. The vendor test runs after the customer
            // test, so a name in both tables shows the vendor's name.
            if (!line.Name.isBlank()) {
                const QString key = partyNameKey(line.Name.view());
                if (customers && parties.hasCustomer(key))
                    s.setText(L.partyColumn(), r, parties.customer(key));
                if (vendors && parties.hasVendor(key))
                    s.setText(L.partyColumn(), r, parties.vendor(key));
            }
        }
        // Entries 1, 3, 5… get PostedEntry and the others Default, so neighbouring entries
        // alternate.
        const JournalRowColour colour = entries % 2 == 1 ? JournalRowColour::PostedEntry : JournalRowColour::Default;
        // rowColours is indexed by row from 1; slot 0 is unused.
        grid.rowColours.resize(r + 1);
        for (int row = first; row <= r; ++row)
            grid.rowColours[row] = colour;
        i = end + 1;
    }
    // lastRow is the last row filled, 0 when the journal has no entries.
    lastRow = r;
    return true;
}

} // namespace

QString JournalLayout::headingText(int column) const
{
    // Column 0 is the placeholder, and out-of-range columns have no heading.
    if (column < 1 || column >= columns.size())
        return {};
    if (column == partyColumn() && !partyShown)
        return {};
    const JournalColumn& c = columns[column];
    // A two-part heading is shown on two lines joined by a newline.
    return c.heading2.isEmpty() ? c.heading1 : c.heading1 + u'\n' + c.heading2;
}

JournalLayout journalLayout(const CompanyData& company, int journal)
{
    JournalLayout L;
    // A journal code outside 0 to 4 falls back to the general journal.
    L.journal = journal < 0 || journal > 4 ? GeneralIndex : journal;
    const SpecialJournal& def = company.Setup.SpecialJournals[L.journal];
    const bool general = L.isGeneral();
    L.generalColumns = def.IncludeGeneralColumns != 0;
    L.specialCount = def.ColumnCount();
    const int cc = L.specialCount;
    // Example: a sales journal with 2 special columns and no general columns has 4 + 2 = 6
    // columns: Date, Refer., the two specials, Total and Party.
    L.columnCount = (general ? 3 : 4) + cc + (L.generalColumns ? 3 : 0);
    L.partyShown = hasParties(company, L.journal);
    // The horizontal scroll bar appears for wide layouts and takes one visible row from 11.
    L.horizontalScrollBar = cc > 3 || (cc > 1 && L.generalColumns) || general;
    L.visibleRows = L.horizontalScrollBar ? 10 : 11;

    // The empty column 0 makes the columns count from 1, as the sheet's cells do.
    L.columns.append(JournalColumn {});
    L.columns.append(column(JournalColumnKind::Date, QStringLiteral("Date"), {}, 8));
    L.columns.append(column(JournalColumnKind::Reference, QStringLiteral("Refer."), {}, general ? 8 : 7));
    if (L.generalColumns) {
        if (general)
            L.columns.append(
                column(JournalColumnKind::Account, QStringLiteral("Account"), {}, GeneralAccountColumnWidth));
        else
            L.columns.append(column(JournalColumnKind::Account, QStringLiteral("Acct."), QStringLiteral("No."), 6));
        // A general journal with no special columns gets wider debit and credit columns, 11
        // instead of 8.
        const double width = general && cc == 0 ? 11 : 8;
        L.columns.append(column(JournalColumnKind::Debit, QStringLiteral("Debit"), {}, width));
        L.columns.append(column(JournalColumnKind::Credit, QStringLiteral("Credit"), {}, width));
    }
    for (int k = 1; k <= cc; ++k) {
        const SpecialColumn& s = def.Columns[k];
        L.columns.append(column(JournalColumnKind::Special, s.Heading1, s.Heading2, 8, k));
    }
    if (!general)
        L.columns.append(column(JournalColumnKind::Total, def.OffsetHeading1, def.OffsetHeading2, 8));
    const double partyWidth = general ? (cc == 0 ? 27 : 16) : 22;
    L.columns.append(column(JournalColumnKind::Party, partyHeading(L.journal), {}, partyWidth));
    return L;
}

void JournalSheet::resize(int columns, int rows)
{
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    // A new column count changes how cells are indexed, so the contents are copied cell by cell
    // into fresh buffers. Rows and columns beyond the smaller size are dropped.
    if (columns != m_columns) {
        // Rare (a layout change): copy cell by cell.
        JournalSheet old = std::move(*this);
        m_columns = columns;
        m_rows = rows;
        m_texts = QVector<QString>((rows + 1) * (columns + 1));
        m_locks = QVector<bool>((rows + 1) * (columns + 1), false);
        m_entryNumbers = QVector<int>(rows + 1, 0);
        for (int r = 1; r <= std::min(rows, old.m_rows); ++r) {
            m_entryNumbers[r] = old.m_entryNumbers[r];
            for (int c = 1; c <= std::min(columns, old.m_columns); ++c) {
                m_texts[index(c, r)] = old.text(c, r);
                m_locks[index(c, r)] = old.isLocked(c, r);
            }
        }
        return;
    }
    // With the column count unchanged, the buffers are only resized. Added slots are
    // default-constructed: empty text, unlocked, entry 0.
    m_rows = rows;
    m_texts.resize((rows + 1) * (columns + 1));
    m_locks.resize((rows + 1) * (columns + 1));
    m_entryNumbers.resize(rows + 1);
}

const QString& JournalSheet::text(int column, int row) const
{
    // Reads outside the sheet give Blank; setText, setLocked and setEntryNumber ignore cells
    // outside it.
    return contains(column, row) ? m_texts[index(column, row)] : Blank;
}

void JournalSheet::setText(int column, int row, const QString& text)
{
    if (contains(column, row))
        m_texts[index(column, row)] = text;
}

bool JournalSheet::isLocked(int column, int row) const
{
    return contains(column, row) && m_locks[index(column, row)];
}

void JournalSheet::setLocked(int column, int row, bool locked)
{
    if (contains(column, row))
        m_locks[index(column, row)] = locked;
}

int JournalSheet::entryNumber(int row) const
{
    return row >= 1 && row <= m_rows ? m_entryNumbers[row] : 0;
}

void JournalSheet::setEntryNumber(int row, int number)
{
    if (row >= 1 && row <= m_rows)
        m_entryNumbers[row] = number;
}

Money cellValue(const QString& text)
{
    return MoneyFromText(text);
}

QString cellAmountText(Money amount)
{
    // Amounts show with two decimals.
    return amount.toString(2);
}

JournalGrid buildJournalGrid(CompanyData& company, const RunState& run, int journal)
{
    if (journal < 0 || journal > 4)
        journal = GeneralIndex;
    JournalGrid grid;
    int posted = 0;
    // When placeEntries fails, general columns are switched on in the company's own journal
    // definition, a change kept in the company data and reported through generalColumnsTurnedOn,
    // and the layout is built afresh.
    for (;;) {
        grid.layout = journalLayout(company, journal);
        grid.sheet = JournalSheet(grid.layout.columnCount, JournalGridRows);
        grid.rowColours = QVector<JournalRowColour>(1, JournalRowColour::Default);
        if (placeEntries(company, run, grid, posted))
            break;
        company.Setup.SpecialJournals[journal].IncludeGeneralColumns = Yes;
        grid.generalColumnsTurnedOn = true;
    }

    grid.postedRowCount = posted;
    // The sheet is cut or grown to the posted rows plus NewEntryRows blank rows, which replaces
    // the JournalGridRows it started with.
    const int rows = posted + NewEntryRows;
    grid.sheet.resize(grid.layout.columnCount, rows);
    grid.rowColours.resize(rows + 1);
    QString date;
    QString reference;
    ProposeNextReference(company, run, journalCodeOfIndex(journal), date, reference);
    // The proposed date and reference go on the first row after the posted entries.
    grid.sheet.setText(1, posted + 1, date);
    grid.sheet.setText(2, posted + 1, reference);
    grid.newEntryNumber = GetNextEntryNumber(company);
    // Every new row carries the next entry number, so totalColumnText treats them as one entry.
    // Only the first of them is coloured NewEntry.
    for (int r = posted + 1; r <= rows; ++r)
        grid.sheet.setEntryNumber(r, grid.newEntryNumber);
    grid.rowColours[posted + 1] = JournalRowColour::NewEntry;
    return grid;
}

GridCell updateTotalColumn(const CompanyData& company, const JournalLayout& layout, JournalSheet& sheet, int row)
{
    const TotalCellText total = totalColumnText(
        company, layout, [&sheet](int column, int r) { return sheet.text(column, r); },
        [&sheet](int r) { return sheet.entryNumber(r); }, sheet.rowCount(), row);
    // Column 0, meaning the general journal or an entry with no rows, leaves the sheet untouched.
    // The returned cell tells the caller which cell changed.
    if (total.cell.column > 0)
        sheet.setText(total.cell.column, total.cell.row, total.text);
    return total.cell;
}

} // namespace corvana
