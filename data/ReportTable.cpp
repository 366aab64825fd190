// The report grid as data: its operations, the helpers every build uses, and
// the text form that the expected-text tests compare.
#include "data/ReportTable.h"

#include "data/FixedText.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
// The report columns a loop may touch: GridColumnCount kept inside the grid.
int usedColumns(int gridColumnCount)
{
    return std::clamp(gridColumnCount, 0, MaxReportColumns);
}
} // namespace

ReportTable::ReportTable()
{
    // The grid widths start at the default, and clearGrid leaves two empty rows with no tags, no
    // fixed rows and the cursor at 0,0.
    m_columnWidths.fill(DefaultColumnWidth);
    clearGrid();
}

// A negative count changes nothing. Fixed rows are cut to the new count, and a cursor past the end
// moves to the last row, or to 0 when no rows remain; for example, cursor 5 with count 3 becomes
// 2.
void ReportTable::setRowCount(int count)
{
    if (count < 0)
        return;
    m_rows.resize(static_cast<size_t>(count));
    m_fixedRows = std::min(m_fixedRows, count);
    if (m_cursorRow >= count)
        m_cursorRow = std::max(0, count - 1);
}

// `at` may equal rowCount() to append. The item is split at tabs with empty parts kept, so
// "x\t\ty" fills cells 0, 1 and 2 with "x", "" and "y". Parts past ReportGridColumns are dropped.
void ReportTable::insertRow(int at, QStringView item)
{
    if (at < 0 || at > rowCount())
        return;
    ReportRow row;
    int column = 0;
    for (const QStringView part : item.tokenize(u'\t')) {
        if (column >= ReportGridColumns)
            break;
        row.cells[column++].text = part.toString();
    }
    m_rows.insert(m_rows.begin() + at, std::move(row));
}

ReportCell* ReportTable::cell(int row, int column)
{
    if (!hasRow(row) || column < 0 || column >= ReportGridColumns)
        return nullptr;
    return &m_rows[row].cells[column];
}

const ReportCell* ReportTable::cell(int row, int column) const
{
    // The non-const lookup only finds the cell and changes nothing, so casting away const here
    // leaves the table untouched.
    return const_cast<ReportTable*>(this)->cell(row, column);
}

QString ReportTable::cellText(int row, int column) const
{
    const ReportCell* c = cell(row, column);
    return c ? c->text : QString();
}

void ReportTable::setCellText(int row, int column, const QString& text)
{
    if (ReportCell* c = cell(row, column))
        c->text = text;
}

// Like the other cell accessors, a row or column outside the grid reads as the default cell value
// and is ignored when set.
int ReportTable::cellAlign(int row, int column) const
{
    const ReportCell* c = cell(row, column);
    return c ? c->align : AlignGeneral;
}

void ReportTable::setCellAlign(int row, int column, int align)
{
    if (ReportCell* c = cell(row, column))
        c->align = align;
}

bool ReportTable::cellBold(int row, int column) const
{
    const ReportCell* c = cell(row, column);
    return c && c->bold;
}

void ReportTable::setCellBold(int row, int column, bool bold)
{
    if (ReportCell* c = cell(row, column))
        c->bold = bold;
}

int ReportTable::cellFontSize(int row, int column) const
{
    const ReportCell* c = cell(row, column);
    return c ? c->fontSize : 0;
}

void ReportTable::setCellFontSize(int row, int column, int points)
{
    if (ReportCell* c = cell(row, column))
        c->fontSize = points;
}

int ReportTable::cellKeepEnd(int row, int column) const
{
    const ReportCell* c = cell(row, column);
    return c ? c->keepEnd : 0;
}

void ReportTable::setCellKeepEnd(int row, int column, int characters)
{
    // A negative count is stored as 0, which means the text is wrapped with no kept end.
    if (ReportCell* c = cell(row, column))
        c->keepEnd = std::max(0, characters);
}

int ReportTable::rowTag(int row) const
{
    return hasRow(row) ? rowAt(row).tag : 0;
}

void ReportTable::setRowTag(int row, int tag)
{
    if (hasRow(row))
        m_rows[row].tag = tag;
}

bool ReportTable::rowMergeable(int row) const
{
    return hasRow(row) && rowAt(row).mergeable;
}

void ReportTable::setRowMergeable(int row, bool mergeable)
{
    if (hasRow(row))
        m_rows[row].mergeable = mergeable;
}

// A stored height of 0 means DefaultRowHeight, so setRowHeight(row, 0) brings the default back.
int ReportTable::rowHeight(int row) const
{
    if (!hasRow(row))
        return 0;
    const int height = rowAt(row).height;
    return height > 0 ? height : DefaultRowHeight;
}

void ReportTable::setRowHeight(int row, int twips)
{
    if (hasRow(row) && twips >= 0)
        m_rows[row].height = twips;
}

int ReportTable::columnTag(int column) const
{
    return column >= 0 && column < ReportGridColumns ? m_columnTags[column] : 0;
}

void ReportTable::setColumnTag(int column, int tag)
{
    if (column >= 0 && column < ReportGridColumns)
        m_columnTags[column] = tag;
}

int ReportTable::columnWidthTwips(int column) const
{
    return column >= 0 && column < ReportGridColumns ? m_columnWidths[column] : 0;
}

void ReportTable::setColumnWidthTwips(int column, int twips)
{
    if (column >= 0 && column < ReportGridColumns && twips >= 0)
        m_columnWidths[column] = twips;
}

void ReportTable::setFixedRows(int rows)
{
    // Clamped to the rows there are, so asking for more fixed rows than exist fixes them all.
    m_fixedRows = std::clamp(rows, 0, rowCount());
    // The cursor never stands in a fixed row while a row below them exists.
    if (m_cursorRow < m_fixedRows && m_fixedRows < rowCount())
        m_cursorRow = m_fixedRows;
}

void ReportTable::setCursor(int row, int column)
{
    if (hasRow(row) && column >= 0 && column < ReportGridColumns) {
        m_cursorRow = row;
        m_cursorColumn = column;
    }
}

// Answers 0 for a cell hidden by an equal cell on its left and 1 in a row that is not mergeable.
// Otherwise it counts the run of equal texts from this column; for texts A A A B, column 0 spans
// 3, columns 1 and 2 answer 0 and column 3 spans 1. Trailing empty cells are equal too and merge.
int ReportTable::mergedSpan(int row, int column) const
{
    if (!hasRow(row) || column < 0 || column >= ReportGridColumns)
        return 0;
    if (!rowMergeable(row))
        return 1;
    const auto& cells = rowAt(row).cells;
    const auto sameAs = [&](int a, int b) { return cells[a].text == cells[b].text; };
    if (column > 0 && sameAs(column - 1, column))
        return 0;
    int end = column + 1;
    while (end < ReportGridColumns && sameAs(column, end))
        ++end;
    return end - column;
}

void ReportTable::clearGrid()
{
    // Column widths are kept. A top row of -1 means none is set, and toText then leaves out its
    // line.
    m_rows.assign(2, ReportRow());
    m_columnTags.fill(0);
    m_fixedRows = 0;
    m_cursorRow = 0;
    m_cursorColumn = 0;
    m_topRow = -1;
}

void ReportTable::InitReportGrid(std::initializer_list<int> widths)
{
    // ColumnWidths is indexed from 1, so the first width goes to index 1 and index 0 is not used.
    GridColumnCount = static_cast<int>(widths.size());
    int i = 0;
    for (const int width : widths)
        ColumnWidths[static_cast<std::size_t>(++i)] = width;
    InitReportGrid();
}

// Report widths are in characters and become grid twips at 100 each; a width of 12 becomes 1200.
void ReportTable::InitReportGrid()
{
    clearGrid();
    RowCounter = 0;
    m_widenedForFigures = {};
    const int n = usedColumns(GridColumnCount);
    for (int i = 1; i <= n; ++i)
        setColumnWidthTwips(i - 1, ColumnWidths[i] * 100);
    for (int i = 1; i <= n; ++i) {
        ColumnHeads[i].clear();
        ColumnAligns[i] = 0;
    }
}

// RowCounter is the index of the new row. Row 0 is never filled, and the count RowCounter + 2
// keeps one spare row below; the first call makes rows 0 to 2 and fills row 1.
void ReportTable::AddReportRow()
{
    ++RowCounter;
    setRowCount(RowCounter + 2);
    // The drill tag marks this row and its 1-based DrillColumn. DrillAccount is reset below, so
    // the tag applies to this one row only.
    if (DrillAccount > 0) {
        setRowTag(RowCounter, DrillAccount + DrillTagBase);
        setColumnTag(DrillColumn - 1, DrillAccount + DrillTagBase);
    }
    const int n = usedColumns(GridColumnCount);
    for (int i = 1; i <= n; ++i) {
        setCellText(RowCounter, i - 1, CellTexts[i]);
        setCellAlign(RowCounter, i - 1, ColumnAligns[i]);
        if (ColumnAligns[i] == AlignRight)
            widenForFigure(i, CellTexts[i]);
        // The texts are cleared once copied, so the next row starts blank.
        CellTexts[i].clear();
    }
    DrillAccount = 0;
}

// An optional leading minus, then digits with at most one point, and at least one digit: "-12.50"
// is a figure, while "-", ".", "1.2.3" and "1,000" are not.
bool isFigureText(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.mid(1);
    bool digit = false;
    bool point = false;
    for (const QChar c : text) {
        if (c == u'.' && !point)
            point = true;
        else if (c >= u'0' && c <= u'9')
            digit = true;
        else
            return false;
    }
    return digit;
}

// `column` is 1-based. Blanks are trimmed first, so padding does not count as width.
void ReportTable::widenForFigure(int column, QStringView text)
{
    const QStringView shown = blanksTrimmed(text);
    // A column widened keeps a blank before its figures, to keep them apart
    // from the column to their left in the fixed-width copy.
    bool& widened = m_widenedForFigures[static_cast<std::size_t>(column)];
    const int characters = static_cast<int>(shown.size()) + (widened ? 1 : 0);
    // Example: width 8 and "1234567.89" (10 characters) widen the column to 11 characters and at
    // least 1100 twips. A later "12345678.9" needs 10 + 1 = 11 and leaves it as it is.
    if (characters <= ColumnWidths[column] || !isFigureText(shown))
        return;
    widened = true;
    ColumnWidths[column] = static_cast<int>(shown.size()) + 1;
    setColumnWidthTwips(column - 1, std::max(columnWidthTwips(column - 1), ColumnWidths[column] * 100));
}

// The text is repeated in every used column and the row is mergeable, so mergedSpan shows it as
// one cell across the whole report. Growing the row count first keeps `row` a valid insert
// position. The insert pushes the rows below it down, and `row` steps on for the next title.
void ReportTable::addTitleLine(int& row, const QString& text)
{
    setRowCount(row + 2);
    setFixedRows(0);
    const int n = usedColumns(GridColumnCount);
    QString item;
    item.reserve((text.size() + 1) * n);
    for (int i = 0; i < n; ++i)
        item += text + u'\t';
    insertRow(row, item);
    setRowTag(row, RowTagTitle);
    setRowMergeable(row, true);
    for (int c = 0; c < n; ++c) {
        setCellBold(row, c, true);
        setCellFontSize(row, c, 12);
        setCellAlign(row, c, AlignCenter);
    }
    setRowHeight(row, 330);
    ++row;
}

// Example: RowCounter 5 and advance 2 insert the section at row 7 and leave RowCounter at 8; with
// advance 1, RowCounter 5 becomes 6 and stays 6. The text fills only the first two cells, which
// merge into one.
void ReportTable::addSectionRow(const QString& text, int advance, int fontSize)
{
    RowCounter += advance;
    setRowCount(RowCounter + advance);
    insertRow(RowCounter, text + u'\t' + text + u'\t');
    setRowTag(RowCounter, RowTagSection);
    setRowMergeable(RowCounter, true);
    for (int c = 0; c < 2; ++c) {
        setCellBold(RowCounter, c, true);
        setCellFontSize(RowCounter, c, fontSize);
        setCellAlign(RowCounter, c, AlignLeftTop);
    }
    setRowHeight(RowCounter, 350);
    RowCounter += advance - 1;
}

void ReportTable::keepHeadingInView(int fixed)
{
    // Growing to seven rows first lets setFixedRows keep up to that many, since it clamps to the
    // row count. It also moves the cursor below the fixed rows.
    if (rowCount() < 7)
        setRowCount(7);
    setFixedRows(fixed);
}

namespace
{
// Line ends, tabs, quotes and backslashes are escaped, so each cell stays on its row's one line of
// the text form.
QString quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'\n':
            out += u"\\n"_s;
            break;
        case u'\t':
            out += u"\\t"_s;
            break;
        case u'\r':
            out += u"\\r"_s;
            break;
        case u'"':
            out += u"\\\""_s;
            break;
        case u'\\':
            out += u"\\\\"_s;
            break;
        default:
            out += ch;
        }
    }
    out += u'"';
    return out;
}

// General alignment writes nothing, and an unknown value is written as its number.
QString alignCode(int align)
{
    switch (align) {
    case AlignGeneral:
        return QString();
    case AlignLeft:
        return QStringLiteral("L");
    case AlignCenter:
        return QStringLiteral("C");
    case AlignRight:
        return QStringLiteral("R");
    default:
        return QString::number(align);
    }
}

// A default cell is ".". Otherwise the form is the alignment code, * for bold, @size and ~keepEnd,
// then the quoted text; a right-aligned bold 10-point "12.50" gives R*@10"12.50".
QString cellForm(const ReportCell& cell)
{
    if (cell == ReportCell())
        return QStringLiteral(".");
    QString out = alignCode(cell.align);
    if (cell.bold)
        out += u'*';
    if (cell.fontSize != 0)
        out += u'@' + QString::number(cell.fontSize);
    if (cell.keepEnd != 0)
        out += u'~' + QString::number(cell.keepEnd);
    return out + quoted(cell.text);
}

QString numbers(const int* values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::number(values[i]);
    return parts.join(u' ');
}
} // namespace

// The column tags, top row and redraw lines appear only when they differ from their defaults.
QString ReportTable::toText() const
{
    QString out;
    const int n = usedColumns(GridColumnCount);
    out += u"caption: "_s + quoted(caption) + u'\n';
    out += u"title: "_s + quoted(ReportTitle) + u'\n';
    out += u"columns: "_s + QString::number(GridColumnCount) + u'\n';
    out += u"widths: "_s + numbers(ColumnWidths.data() + 1, n) + u'\n';
    out += u"aligns: "_s + numbers(ColumnAligns.data() + 1, n) + u'\n';
    QStringList heads;
    for (int i = 1; i <= n; ++i)
        heads << quoted(ColumnHeads[i]);
    out += u"heads: "_s + heads.join(u' ') + u'\n';
    out += u"grid widths: "_s + numbers(m_columnWidths.data(), ReportGridColumns) + u'\n';
    if (std::any_of(m_columnTags.begin(), m_columnTags.end(), [](int tag) { return tag != 0; }))
        out += u"column tags: "_s + numbers(m_columnTags.data(), ReportGridColumns) + u'\n';
    out += u"fixed rows: "_s + QString::number(m_fixedRows) + u'\n';
    out += u"cursor: "_s + QString::number(m_cursorRow) + u',' + QString::number(m_cursorColumn) + u'\n';
    if (m_topRow >= 0)
        out += u"top row: "_s + QString::number(m_topRow) + u'\n';
    if (!redraw)
        out += u"redraw: off\n"_s;
    out += u"rows: "_s + QString::number(rowCount()) + u'\n';
    // Each row is its index, right-justified to 4, with any tag (t), merge mark (m) and height
    // (h). Trailing default cells are dropped, and a run of equal cells is written once with xN,
    // so a three-column title reads as one cell then x3.
    for (int r = 0; r < rowCount(); ++r) {
        const ReportRow& row = rowAt(r);
        QString line = QString::number(r).rightJustified(4);
        if (row.tag != 0)
            line += u" t"_s + QString::number(row.tag);
        if (row.mergeable)
            line += u" m"_s;
        if (row.height != 0)
            line += u" h"_s + QString::number(row.height);
        line += u" |"_s;
        int last = ReportGridColumns - 1;
        while (last >= 0 && row.cells[last] == ReportCell())
            --last;
        for (int c = 0; c <= last;) {
            int same = 1;
            while (c + same <= last && row.cells[c + same] == row.cells[c])
                ++same;
            line += u' ' + cellForm(row.cells[c]);
            if (same > 1)
                line += u" x"_s + QString::number(same);
            c += same;
        }
        out += line + u'\n';
    }
    return out;
}

// Row-major position: row 2, column 3 is 2 * ReportGridColumns + 3.
int CellIndex(int row, int column)
{
    return ReportGridColumns * row + column;
}

void RightJustifyNumber(QString& text, int width)
{
    if (width < 0)
        width = 0;
    // A text that ValText reads as zero becomes all blanks, so zero amounts print empty.
    if (ValText(text) == 0.0) {
        text = QString(width, u' ');
        return;
    }
    // A longer text keeps its right end: "123456" at width 5 becomes "23456".
    text = (QString(width, u' ') + text).right(width);
}

void LeftJustifyText(QString& text, int width)
{
    if (width < 0)
        width = 0;
    // Pads with blanks or cuts from the right to exactly `width` characters.
    text = (text + QString(width, u' ')).left(width);
}

void RoundToCents(Money& amount)
{
    amount = RoundMoney(amount);
}

namespace
{
// A text broken into lines that fit: at blanks, or inside a word too long for a line.
void appendWrapped(QStringList& lines, QString text, const std::function<bool(const QString&)>& fits)
{
    // Example with fits meaning at most 10 characters: "alpha beta gamma" gives "alpha beta", then
    // "gamma".
    text = trimBlanks(text);
    while (!text.isEmpty()) {
        if (fits(text)) {
            lines << text;
            return;
        }
        // The most whole words that fit; a run of blanks breaks at its first.
        qsizetype cut = 0;
        // Only a blank preceded by a non-blank is a break point, so a run of blanks breaks at its
        // first blank and the rest are trimmed off the next line.
        for (qsizetype blank = text.indexOf(u' '); blank > 0; blank = text.indexOf(u' ', blank + 1)) {
            if (text.at(blank - 1) == u' ')
                continue;
            if (!fits(text.left(blank)))
                break;
            cut = blank;
        }
        if (cut == 0) {
            // The first word alone is too long: as many characters as fit, at least one.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
            // The first grapheme is always taken even when it does not fit, so each pass shortens
            // the text and the loop ends.
            cut = characters.toNextBoundary();
            for (qsizetype next = characters.toNextBoundary(); next > 0 && fits(text.left(next));
                 next = characters.toNextBoundary())
                cut = next;
        }
        lines << trimBlanksRight(text.left(cut));
        text = trimBlanksLeft(text.mid(cut));
    }
}
} // namespace

QStringList wrappedCellLines(const QString& text, int keepEnd, const std::function<bool(const QString&)>& fits)
{
    // A text that fits whole is answered as it is, untrimmed.
    if (fits(text))
        return { text };
    // The last keepEnd characters, clamped to the text length, are wrapped apart from the rest.
    // The kept end therefore starts a line of its own and is never joined to the words before it.
    const qsizetype kept = std::clamp<qsizetype>(keepEnd, 0, text.size());
    QStringList lines;
    appendWrapped(lines, text.left(text.size() - kept), fits);
    appendWrapped(lines, text.right(kept), fits);
    return lines;
}

} // namespace corvana
