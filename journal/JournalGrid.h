// The Journal Entries grid as plain data: the columns of each journal laid out
// from its definition in the set-up, and the posted entries of that journal
// laid into rows, followed by the rows of the next entry. The window copies
// this into its grid; the Post command reads the grid back into a JournalSheet.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QList>
#include <QString>
#include <QVector>

namespace corvana
{

// Rows a journal grid is laid out for before the posted entries are counted,
// and the empty rows that follow the posted ones for the next entry.
inline constexpr int JournalGridRows = 616;
inline constexpr int NewEntryRows = 10;

// Colours of the journal grid, as red, green and blue parts.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};
inline constexpr Rgb PostedEntryColour { 128, 255, 255 }; // odd-numbered posted entries
inline constexpr Rgb NewEntryColour { 255, 255, 128 }; // the first row of the next entry
inline constexpr Rgb TotalColumnTextColour { 95, 95, 95 };

enum class JournalColumnKind { Date, Reference, Account, Debit, Credit, Special, Total, Party };

// The general journal's account column, in the grid's characters: a number,
// blanks and a 25-character title.
inline constexpr double GeneralAccountColumnWidth = 25;

struct JournalColumn {
    JournalColumnKind kind = JournalColumnKind::Date;
    int special = 0; // the special column's number (1 up) for Special
    QString heading1;
    QString heading2; // blank for a one-line heading
    double width = 8; // in the grid's characters
};

// The columns of one journal. Columns count from 1; `columnCount` is the
// layout's count with the party column (the grid shows one column less when
// the journal has no parties).
struct JournalLayout {
    int journal = 0; // JournalIndex
    bool generalColumns = false; // account, debit and credit columns shown
    int specialCount = 0; // special columns in use
    int columnCount = 0; // FindGridCols
    bool partyShown = false; // the journal has parties: the party column shows
    bool horizontalScrollBar = false;
    int visibleRows = 11;
    QList<JournalColumn> columns; // [0] unused, then 1 to columnCount

    bool isGeneral() const { return journal == GeneralIndex; }
    int accountColumn() const { return generalColumns ? 3 : 0; }
    int debitColumn() const { return generalColumns ? 4 : 0; }
    int creditColumn() const { return generalColumns ? 5 : 0; }
    // Special column k (1 up): one column further right on the general journal.
    int specialColumn(int k) const { return columnCount - specialCount - 2 + k + (isGeneral() ? 1 : 0); }
    // The total column of a special journal; 0 on the general journal.
    int totalColumn() const { return isGeneral() ? 0 : columnCount - 1; }
    int partyColumn() const { return columnCount; }
    // The block of amount cells: the general, special and total columns.
    int firstAmountColumn() const { return generalColumns ? 4 : 3; }
    int lastAmountColumn() const { return columnCount - 1; }
    // Columns the grid shows.
    int shownColumns() const { return partyShown ? columnCount : columnCount - 1; }
    // Heading of a column as the grid's word-wrapped heading row shows it.
    QString headingText(int column) const;
};

JournalLayout journalLayout(const CompanyData& company, int journal);

// The grid's texts, locks and entry numbers: rows 1 to rowCount(), columns 1
// to columnCount(). What the build lays out, and what Post reads.
class JournalSheet
{
public:
    JournalSheet() = default;
    JournalSheet(int columns, int rows) { resize(columns, rows); }
    // New cells are blank and unlocked; new rows carry entry number 0.
    void resize(int columns, int rows);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    bool contains(int column, int row) const { return column >= 1 && column <= m_columns && row >= 1 && row <= m_rows; }

    // Outside the sheet a text reads blank and a write is dropped.
    const QString& text(int column, int row) const;
    void setText(int column, int row, const QString& text);
    bool isLocked(int column, int row) const;
    void setLocked(int column, int row, bool locked);
    // RowEntryNumbers: row 0 always reads 0.
    int entryNumber(int row) const;
    void setEntryNumber(int row, int number);

private:
    int index(int column, int row) const { return row * (m_columns + 1) + column; }
    int m_columns = 0;
    int m_rows = 0;
    QVector<QString> m_texts;
    QVector<bool> m_locks;
    QVector<int> m_entryNumbers;
};

enum class JournalRowColour { Default, PostedEntry, NewEntry };

// A journal laid out and filled: what BuildJournalGrid puts into the grid.
struct JournalGrid {
    JournalLayout layout;
    JournalSheet sheet; // posted rows, then NewEntryRows rows for the next entry
    QVector<JournalRowColour> rowColours; // [row], 0 to the sheet's row count
    int postedRowCount = 0; // PostedRowCount, FindGridRows and CheckReturnRow
    int newEntryNumber = 0; // NewEntryNumber
    // The journal held a line that fits neither a special nor the total column
    // and was given its general columns for good.
    bool generalColumnsTurnedOn = false;
};

// Lays out a journal (an index above 4 is taken as 0) and fills it with its
// posted entries in stored order and the proposed date and reference of the
// next entry. Two lines of one entry that fall on the same special or total
// cell go on a continuation row of the entry, so no line is hidden. A journal
// without general columns that holds a line fitting none of its columns is
// given general columns in the company's set-up.
JournalGrid buildJournalGrid(CompanyData& company, const RunState& run, int journal);

// The amount of a grid cell: its leading number, blank or other text 0.
Money cellValue(const QString& text);
// An amount as the grid's two-decimal cells show it.
QString cellAmountText(Money amount);

// The balancing amount of the entry on `row`, in the total column's own
// sense, for the total cell on the entry's first row: minus the total side
// times the entry's general and special amounts, less what the entry's other
// total cells already hold. Writes it into the sheet (blank when 0) and
// answers the cell written; (0, 0) on the general journal.
struct GridCell {
    int column = 0;
    int row = 0;
    bool operator==(const GridCell&) const = default;
};
GridCell updateTotalColumn(const CompanyData& company, const JournalLayout& layout, JournalSheet& sheet, int row);

} // namespace corvana
