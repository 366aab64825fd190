// The accounting-equation drill's rules: entry signs, the grid rebuilt from
// the journal, rows stored as entries of journal code 3, and the boxes.
#include "tools/DrillEquation.h"

#include "data/ClassRanges.h"
#include "data/FixedText.h"

#include <QHash>

namespace corvana
{

namespace
{

// The box a class feeds; -1 for none.
int drillBoxOfClass(int accountClass)
{
    // Nine classes feed five boxes: both revenue classes add into one revenue box, and the cost,
    // expense, other-expense and income-tax classes add into one expense box. Class 0, or any
    // class not listed, gives -1, and Do_Boxes then skips the amount.
    switch (accountClass) {
    case ClassAssets:
        return BoxAssets;
    case ClassLiabilities:
        return BoxLiabilities;
    case ClassCapital:
        return BoxEquity;
    case ClassRevenue:
    case ClassOtherRevenue:
        return BoxRevenue;
    case ClassCost:
    case ClassExpenses:
    case ClassOtherExpenses:
    case ClassIncomeTax:
        return BoxExpenses;
    default:
        return -1;
    }
}

// Whether a stored transaction on the account brings out the revenue and
// expense boxes: an account with a class, not a drawing account, numbered
// from the start of the revenue range on.
bool drillTouchesIncome(const CompanySetup& setup, const Account& account)
{
    if (EquationClass(setup, account) == 0 || IsDrawingAccount(account))
        return false;
    // The numbers are compared as text, not as values, so length does not decide the order: "90"
    // sorts after "400" because '9' comes after '4'.
    return account.Number.trimmed().compare(trimBlanks(setup.ClassRanges[ClassRevenue][1])) >= 0;
}

// The chart's accounts by trimmed number, each number at its first account,
// as FindAccount finds them; built once where every column or line is looked up.
class DrillChartIndex
{
public:
    explicit DrillChartIndex(const CompanyData& company)
    {
        m_index.reserve(company.AccountCount());
        for (int i = 1; i <= company.AccountCount(); ++i) {
            const QString number = company.Accounts[i].Number.trimmed();
            // Only the first account with a given number is indexed. A later duplicate can never
            // be found by number.
            if (!m_index.contains(number))
                m_index.insert(number, i);
        }
    }
    // The account's place from 1, or 0 when it is not in the chart.
    int find(const QString& number) const { return m_index.value(trimBlanks(number), 0); }

private:
    QHash<QString, int> m_index;
};

} // namespace

int EquationClass(const CompanySetup& setup, const Account& account)
{
    // Where class ranges overlap, the first class wins. The classification drill's key takes the
    // highest class instead, so the two drills can place one account differently.
    return classOf(setup, account.Number.str(), ClassOverlap::First);
}

bool IsDrawingAccount(const Account& account)
{
    // The word may appear anywhere in the title, so "Owner Drawings" and "withdrawing" both match.
    return account.Title.str().contains(QLatin1String("DRAWING"), Qt::CaseInsensitive);
}

int EntrySign(const CompanySetup& setup, const Account& account)
{
    const int accountClass = EquationClass(setup, account);
    if (accountClass == 0 || IsDrawingAccount(account))
        return +1;
    // ClassSign is indexed by class. For a class whose sign is -1, an increase of 100 becomes
    // -100, which EquationRowEntry turns into a credit of 100.
    return ClassSign[accountClass];
}

QList<EquationColumn> EquationColumns(const CompanyData& company)
{
    QList<EquationColumn> columns;
    // Column i - 1 belongs to account i of the chart as it stood when the columns were built.
    for (int i = 1; i <= company.AccountCount(); ++i)
        columns.append({ company.Accounts[i].Number.trimmed(), company.Accounts[i].Title.trimmed() });
    return columns;
}

EquationGrid LoadEquationGrid(const CompanyData& company)
{
    EquationGrid grid;
    grid.Columns = EquationColumns(company);
    const int columnCount = static_cast<int>(grid.Columns.size());
    const DrillChartIndex chart(company);
    int lastEntry = 0;
    bool anyTaken = false;
    for (int i = 1; i <= company.JournalLineCount(); ++i) {
        const JournalLine& line = company.JournalLines[i];
        if (line.Journal != JournalAccountingEquation)
            continue;
        // A new row starts whenever the entry number differs from the previous code-3 line's
        // number. If entries 5, 6 and 5 are interleaved in the journal, that gives three rows, and
        // number 5 appears twice in EntryNumbers. anyTaken makes sure the very first line starts a
        // row even when its entry number is 0.
        if (!anyTaken || line.EntryNumber != lastEntry) {
            grid.EntryNumbers.append(line.EntryNumber);
            grid.Rows.append(EquationRow(columnCount));
            lastEntry = line.EntryNumber;
            anyTaken = true;
        }
        const int column = chart.find(line.AccountNumber.str());
        // The column found is the account's place in the chart. This matches the column index only
        // because both come from the same chart, in the same order.
        if (column < 1 || column > columnCount)
            continue; // no longer in the chart: it has no column
        const Account& account = company.Accounts[column];
        // Any line on an income account sets the flag, even a line whose amount is zero.
        if (drillTouchesIncome(company.Setup, account))
            grid.ShowIncome = true;
        grid.Rows.last()[column - 1] = line.Amount.times(EntrySign(company.Setup, account));
    }
    return grid;
}

EquationEntry EquationRowEntry(const CompanyData& company, const QList<EquationColumn>& columns, const EquationRow& row)
{
    EquationEntry result;
    result.Entry.JournalCode = JournalAccountingEquation;
    result.Entry.Date = company.RunDate;
    result.Entry.Reference = EquationReference;
    const DrillChartIndex chart(company);
    // Cells beyond the shorter of the two lists are ignored. A negative cell on a +1 account signs
    // to negative, so it becomes a credit.
    for (qsizetype i = 0; i < columns.size() && i < row.size(); ++i) {
        const Money amount = row[i].value_or(Money());
        if (amount.isZero())
            continue;
        const int index = chart.find(columns[i].Number);
        if (index <= 0) {
            // Clearing the lines and returning at once means the caller never sees a partial
            // entry.
            result.MissingAccount = columns[i].Number;
            result.Entry.Lines.clear();
            return result;
        }
        const Account& account = company.Accounts[index];
        const Money signedAmount = amount.times(EntrySign(company.Setup, account));
        EntryLineInput line;
        line.AccountNumber = account.Number.str();
        if (signedAmount.isNegative())
            line.Credit = signedAmount.abs();
        else
            line.Debit = signedAmount;
        result.Entry.Lines.append(line);
    }
    return result;
}

EquationStoreResult StoreEquationRow(
    CompanyData& company, RunState& run, const EquationGrid& grid, int row, const EquationRow& amounts)
{
    EquationStoreResult result;
    const EquationEntry entry = EquationRowEntry(company, grid.Columns, amounts);
    if (!entry.MissingAccount.isEmpty()) {
        result.Outcome = EquationStoreOutcome::MissingAccount;
        result.MissingAccount = entry.MissingAccount;
        return result;
    }
    // Rows 1 to entryCount are stored transactions. Row entryCount + 1 is the blank row, which
    // becomes a new entry.
    const bool replacing = row >= 1 && row <= grid.entryCount();
    const int entryNo = replacing ? grid.EntryNumbers[row - 1] : GetNextEntryNumber(company);
    int otherLines = 0;
    if (replacing) {
        const DrillChartIndex chart(company);
        // Replacing takes out every line of the entry; one on an account no
        // longer in the chart would be lost without the student seeing it.
        for (int i = 1; i <= company.JournalLineCount(); ++i) {
            const JournalLine& line = company.JournalLines[i];
            if (line.EntryNumber != entryNo) {
                ++otherLines;
            } else if (chart.find(line.AccountNumber.str()) == 0) {
                result.Outcome = EquationStoreOutcome::MissingAccount;
                result.MissingAccount = line.AccountNumber.trimmed();
                return result;
            }
        }
    }
    // The default outcome is Nothing.
    if (!replacing && entry.Entry.Lines.isEmpty())
        return result; // Nothing
    // A replaced row whose amounts are all empty still goes to the store with no lines, which
    // takes the old entry out.
    if (StoreJournalEntry(company, run, entry.Entry, replacing, entryNo) != StoreResult::Stored) {
        result.Outcome = EquationStoreOutcome::JournalFull;
        return result;
    }
    if (entry.Entry.Lines.isEmpty()) {
        result.Outcome = EquationStoreOutcome::Removed;
        return result;
    }
    result.Outcome = EquationStoreOutcome::Stored;
    // The store numbers the first entry of an empty journal 1.
    result.EntryNumber = replacing && otherLines == 0 ? 1 : entryNo;
    return result;
}

bool DeleteEquationRow(CompanyData& company, RunState& run, const EquationGrid& grid, int row)
{
    // The blank row (entryCount + 1) and any row out of range are refused.
    if (row < 1 || row > grid.entryCount())
        return false;
    DeleteJournalEntry(company, run, grid.EntryNumbers[row - 1]);
    // This runs after the deletion, so the change is marked even though DeleteJournalEntry reports
    // no result here.
    run.DataChanged = -1;
    return true;
}

QString EquationBoxText(const std::optional<Money>& value)
{
    if (!value)
        return QString();
    if (value->isZero())
        return QStringLiteral(".00 ");
    // Wide enough for any amount, then cut back to ten where it fits.
    const QString whole = trimBlanksLeft(FormatMoney(*value, 24));
    return whole.rightJustified(10) + u' ';
}

QString EquationBoxes::text(int box) const
{
    return box >= 0 && box < EquationBoxCount ? EquationBoxText(Values[box]) : QString();
}

bool EquationBoxes::balanced() const
{
    // Both boxes are written once any column exists. With no columns, both are empty and compare
    // as zero, so the row counts as balanced.
    return Values[BoxAssetsAgain].value_or(Money()) == Values[BoxRightSide].value_or(Money());
}

EquationBoxes Do_Boxes(const CompanyData& company, const QList<EquationColumn>& columns, const EquationRow& row)
{
    EquationBoxes boxes;
    const DrillChartIndex chart(company);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        // A row shorter than the column list counts its missing cells as zero.
        Money amount = i < row.size() ? row[i].value_or(Money()) : Money();
        const int index = chart.find(columns[i].Number);
        if (index > 0) {
            const Account& account = company.Accounts[index];
            const int box = drillBoxOfClass(EquationClass(company.Setup, account));
            if (box >= 0) {
                if (IsDrawingAccount(account))
                    amount = -amount;
                boxes.Values[box] = boxes.Values[box].value_or(Money()) + amount;
                // The test uses the running total. A revenue box that becomes non-zero after one
                // column and returns to zero after a later one still sets the flag.
                if ((box == BoxRevenue || box == BoxExpenses) && !boxes.Values[box]->isZero())
                    boxes.ShowIncome = true;
            }
        }
        // The derived boxes are recomputed after every column, so after the last one they hold the
        // full sums. For example, assets 500, liabilities 200, equity 300, revenue 100 and
        // expenses 100 give a right side of 500, and the row is balanced.
        const auto shown = [&boxes](int box) { return boxes.Values[box].value_or(Money()); };
        boxes.Values[BoxRightSide] = shown(BoxLiabilities) + shown(BoxEquity) + shown(BoxRevenue) - shown(BoxExpenses);
        boxes.Values[BoxAssetsAgain] = boxes.Values[BoxAssets];
    }
    return boxes;
}

} // namespace corvana
