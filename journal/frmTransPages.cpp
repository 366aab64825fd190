// The Journal Entries window: laying out a journal (the general journal or a
// special journal) on its page, the page changes, and the proof and total
// figures kept up to date beside the grid.
#include "journal/frmTrans.h"

#include "core/Names.h"
#include "journal/JournalEditing.h"
#include "platform/FocusLoan.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/WaitCursor.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace menu = controls::MainForm;

QColor colour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The general journal's account column holds a number, up to four blanks and
// a title of 25 characters in its 25 characters: the grid counts them in a
// unit wide enough for the widest such text of the chart in the grid's font,
// and for a title of 25 ordinary letters at the least.
QString widestAccountText(const CompanyData& c, const QFont& font)
{
    const QFontMetricsF fm(font);
    QString widest = QStringLiteral("0000    Accounts Receivable-Trade");
    double width = fm.horizontalAdvance(widest);
    for (const Account& account : c.Accounts) {
        const QString text = account.Number.trimmed() + QStringLiteral("    ") + account.Title.str();
        const double w = fm.horizontalAdvance(text);
        if (w > width) {
            width = w;
            widest = text;
        }
    }
    return widest;
}

} // namespace

void frmTrans::setTabState(int page, JournalPageState state)
{
    static constexpr TabStrip::TabState states[]
        = { TabStrip::TabState::Normal, TabStrip::TabState::Disabled, TabStrip::TabState::Hidden };
    m_ui.tabTrans->setTabState(page, states[static_cast<int>(state)]);
}

void frmTrans::BuildJournalGrid(int& index)
{
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    SpreadGrid* grid = m_ui.grdSpecial;
    const QScopedValueRollback<bool> building(m_building, true);
    m_partyListCell = {};
    m_ui.cmdCalendar->hide();
    grid->setRedraw(false);
    for (int col = 1; col <= m_shownColumns; ++col)
        grid->setColumnHidden(col, false);
    if (index < 0 || index > 4)
        index = 0;
    m_vars.CurrentJournal = index;
    setTabState(index, run.JournalUnavailable[index] == -1 ? JournalPageState::Disabled : JournalPageState::Normal);

    const WaitCursor wait;
    const JournalGrid built = buildJournalGrid(c, run, index);
    m_layout = built.layout;
    const int cols = m_layout.columnCount;
    const int rows = built.sheet.rowCount();
    const int posted = built.postedRowCount;

    // The one grid stands on the page of the journal it shows.
    m_ui.pages[index].gridSlot->addWidget(grid);
    grid->setScrollBars(m_layout.horizontalScrollBar, true);
    grid->setMaxRows(0);
    grid->setMaxColumns(cols);
    grid->setMaxRows(rows);
    grid->setActiveCell(2, 1);
    grid->setCharacterUnit(widestAccountText(c, grid->font()), GeneralAccountColumnWidth);
    for (int col = 1; col <= cols; ++col) {
        grid->setColumnWidth(col, m_layout.columns[col].width);
        grid->setCellText(col, 0, m_layout.headingText(col));
    }
    // Two lines of heading.
    const double line = grid->fontMetrics().lineSpacing() * 72.0 / grid->logicalDpiY();
    grid->setRowHeight(0, 2 * line + 4);
    // The rows are counted once the columns and the heading stand, so that
    // the scroll bar they call for is counted too.
    grid->setVisibleRows(m_layout.visibleRows);
    run.FindGridCols = cols;
    run.FindGridRows = 0;
    m_ui.pages[index].lblTitle->hide();
    m_vars.EditedEntryNumber = 0;

    SetRowCellTypes(1, rows);
    for (int r = 1; r <= rows; ++r) {
        for (int col = 1; col <= cols; ++col) {
            const QString& text = built.sheet.text(col, r);
            if (!text.isEmpty())
                grid->setCellText(col, r, text);
        }
        // Continuation rows keep the entry's date and reference on its first row.
        if (built.sheet.isLocked(1, r))
            grid->setLocked(GridRange::block(1, r, 2, r), true);
    }
    for (int r = 1; r <= rows; ++r) {
        if (built.rowColours[r] == JournalRowColour::PostedEntry)
            ColourGridRow(r, PostedEntryColour.red, PostedEntryColour.green, PostedEntryColour.blue);
    }
    if (!m_layout.partyShown)
        grid->setColumnHidden(cols, true);
    m_shownColumns = cols;

    m_vars.RowEntryNumbers = QVector<int>(rows + 1, 0);
    for (int r = 1; r <= rows; ++r)
        m_vars.RowEntryNumbers[r] = built.sheet.entryNumber(r);
    m_vars.NewEntryNumber = built.newEntryNumber;
    run.FindGridRows = posted;
    m_vars.CurrentRow = posted + 1;
    if (index == GeneralIndex)
        m_vars.GeneralPostedRows = posted;
    m_vars.PostedRowCount = posted;
    run.CheckReturnRow = posted;
    ColourGridRow(posted + 1, NewEntryColour.red, NewEntryColour.green, NewEntryColour.blue);
    grid->setRedraw(true);
    grid->autoSize();
}

void frmTrans::SetRowCellTypes(int firstRow, int lastRow)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    const int cols = m_layout.columnCount;
    const Money limit = Money::fromUnits(999999999);
    grid->setCellFormat(GridRange::block(m_layout.firstAmountColumn(), firstRow, cols - 1, lastRow),
        CellFormat::decimal(2, -limit, limit, Qt::AlignRight));
    grid->setCellFormat(GridRange::block(1, firstRow, 1, lastRow), CellFormat::date());
    if (m_layout.isGeneral()) {
        grid->setCellFormat(GridRange::block(3, firstRow, 3, lastRow), CellFormat::text());
    } else {
        const GridRange total = GridRange::block(m_layout.totalColumn(), firstRow, m_layout.totalColumn(), lastRow);
        grid->setLocked(total, true);
        grid->setForeColor(total, colour(TotalColumnTextColour));
    }
    grid->setCellFormat(GridRange::block(2, 1, 2, lastRow), CellFormat::text(12));
    // A reference keeps the width its lines store.
    grid->setColumnMaxLength(2, decltype(JournalLine::Reference)::Width);
    if (m_layout.generalColumns)
        grid->setCellFormat(
            GridRange::block(3, 1, 3, lastRow), CellFormat::text(m_layout.isGeneral() ? 32 : 6, Qt::AlignLeft));
}

void frmTrans::ColourGridRow(int row, int red, int green, int blue)
{
    m_ui.grdSpecial->setBackColor(GridRange::block(1, row, m_layout.columnCount, row), QColor(red, green, blue));
}

void frmTrans::EnableFindMenu()
{
    m_shell.setControlEnabled(menu::itmFind, m_shell.company().JournalLineCount() > 3);
}

void frmTrans::pageShown(int k)
{
    CompanyData& c = m_shell.company();
    const Page& p = m_ui.pages[k];
    setDefaultButton(p.cmdPost);
    setCancelButton(p.cmdClose);
    c.JournalTab = k;
    SpreadGrid* grid = m_ui.grdSpecial;
    grid->setFocus();
    grid->setActiveCell(1, m_vars.PostedRowCount + 1);
    grid->setEditMode(true);
    m_ui.tabTrans->setTabCaption(PurchasesIndex, journalPageCaption(c, PurchasesIndex));
    if (k > GeneralIndex && !checkJournalSetup(c, m_shell.run())) {
        m_shell.message(JournalSetupProblem, MsgIcon::Warning);
        // The window goes once the page change that showed it is over.
        QTimer::singleShot(0, this, [this] { unload(); });
        return;
    }
    m_ui.tabTrans->setHelpContextId(journalPageHelpContext(k));
    setHelpContext(journalPageHelpContext(k));
    grid->setFocus();
    grid->autoSize();
    // Once the page's layout has taken the grid's new size.
    QTimer::singleShot(0, this, [this] { widenForJournal(); });
}

// A journal wider than the one the window opened on widens the window, so
// that its columns stand whole; a narrower one leaves the window as it is,
// and a maximised or minimised window keeps its size.
void frmTrans::widenForJournal()
{
    QWidget* outer = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!outer)
        outer = this;
    if (!outer->isVisible() || outer->isMaximized() || outer->isMinimized())
        return;
    if (QLayout* own = QWidget::layout())
        own->activate();
    const QSize wanted = outer->sizeHint().expandedTo(outer->size());
    if (wanted != outer->size())
        outer->resize(wanted);
}

void frmTrans::activated()
{
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    // A press made the window active (on a cell, the find box, or its title
    // bar, whose frame gives the keys back to the control last left): the
    // keys are where the student put them. Without one, keys already in the
    // window are the work area's choice (its first control, as it first
    // shows the window).
    QPointer<QWidget> placed = QApplication::focusWidget();
    if (!placed || !isAncestorOf(placed) || QGuiApplication::mouseButtons() == Qt::NoButton)
        placed = nullptr;
    for (const Page& p : m_ui.pages)
        p.cmdHints->setVisible(c.InstructionPageHasHints != 0);
    // Report Selection goes as the student closing it would: a run date
    // being typed there counts, and one its cell refuses goes with it,
    // unsaid.
    if (!m_shell.registry().unload(windows::frmRepBut))
        return;
    if (run.JournalReload == -1) {
        // The journal named by JournalTab: the shown one, or the general
        // journal after the Posting Summary has posted.
        run.JournalReload = 0;
        rebuildAskedFor(c.JournalTab);
    }
    if (m_ui.lblUp_Check->text() == QLatin1String("1")) {
        rebuildAskedFor(GeneralIndex);
        m_ui.lblUp_Check->clear();
    }
    if (placed && placed->hasFocus())
        return;
    // The grid takes the keys, unless the student left them in the find box
    // or in a cell's edit: they come back there as left, caret and selection.
    QWidget* left = lastFocusIn(this);
    const bool leftInFindBox = left == m_ui.txtFind && !m_ui.frFind->isHidden();
    if (left && left->isVisible() && (leftInFindBox || m_ui.grdSpecial->isAncestorOf(left)))
        left->setFocus(Qt::OtherFocusReason);
    else
        m_ui.grdSpecial->setFocus();
}

// ---- Typed work kept over a rebuild another window asks for

struct frmTrans::TypedWork {
    // One grid row as it stands: each cell's text, lock and colour.
    struct Row {
        QStringList texts;
        QList<bool> locked;
        QList<QColor> backs;
        static Row of(const SpreadGrid* grid, int row, int columns);
        void putInto(SpreadGrid* grid, int row) const;
    };
    // A place in the grid by the entry it shows: the entry and the row's place among its rows.
    struct Place {
        int entry = 0;
        qsizetype index = 0;
    };
    int journal = 0;
    int columns = 0;
    int newEntry = 0; // NewEntryNumber before the rebuild
    bool newEntryKeyed = false;
    QList<Row> newRows; // the new entry's rows, when anything is typed there
    int editedEntry = 0; // a changed posted entry
    QList<Row> editedRows;
    int insertMode = 0;
    SpreadGrid::TypedEdit edit;
    int activeColumn = 0;
    Place active;
    Place partyRow;
    bool any() const { return !newRows.isEmpty() || editedEntry != 0 || (edit.open && edit.changed); }
};

frmTrans::TypedWork::Row frmTrans::TypedWork::Row::of(const SpreadGrid* grid, int row, int columns)
{
    Row kept;
    for (int col = 1; col <= columns; ++col) {
        kept.texts.append(grid->cellText(col, row));
        kept.locked.append(grid->isCellLocked(col, row));
        kept.backs.append(grid->backColor(col, row));
    }
    return kept;
}

void frmTrans::TypedWork::Row::putInto(SpreadGrid* grid, int row) const
{
    for (int col = 1; col <= texts.size(); ++col) {
        const auto i = col - 1;
        grid->setCellText(col, row, texts[i]);
        grid->setLocked(GridRange::cell(col, row), locked[i]);
        grid->setBackColor(GridRange::cell(col, row), backs[i]);
    }
}

QList<int> frmTrans::rowsOfEntry(int entry) const
{
    QList<int> rows;
    for (int r = 1; r < m_vars.RowEntryNumbers.size(); ++r) {
        if (entry != 0 && m_vars.RowEntryNumbers[r] == entry)
            rows.append(r);
    }
    return rows;
}

frmTrans::TypedWork frmTrans::typedWork() const
{
    const SpreadGrid* grid = m_ui.grdSpecial;
    TypedWork work;
    work.journal = m_vars.CurrentJournal;
    work.columns = m_layout.columnCount;
    work.newEntry = m_vars.NewEntryNumber;
    work.newEntryKeyed = newEntryKeyed();
    work.edit = grid->typedEdit();
    const auto placeOf = [this](int row) {
        const int entry = entryOfRow(row);
        return TypedWork::Place { entry, std::max<qsizetype>(0, rowsOfEntry(entry).indexOf(row)) };
    };
    const bool typingNewEntry = work.edit.open && work.edit.changed && entryOfRow(work.edit.row) == work.newEntry;
    if (work.newEntryKeyed || typingNewEntry) {
        for (int r : rowsOfEntry(work.newEntry))
            work.newRows.append(TypedWork::Row::of(grid, r, work.columns));
    }
    const int edited = m_vars.EditedEntryNumber;
    if (edited != 0 && edited != work.newEntry) {
        work.editedEntry = edited;
        for (int r : rowsOfEntry(edited))
            work.editedRows.append(TypedWork::Row::of(grid, r, work.columns));
        work.insertMode = m_vars.InsertMode;
    }
    work.activeColumn = grid->activeColumn();
    work.active = placeOf(grid->activeRow());
    work.partyRow = placeOf(m_vars.PartyRow);
    return work;
}

void frmTrans::followPartyRenames(TypedWork& work) const
{
    const QList<PartyRename>& renames = m_shell.run().PartyRenames;
    const int party = m_layout.partyColumn();
    if (m_renamesSeen >= renames.size() || party < 1)
        return;
    // Whose name the row's party cell holds follows from its account and
    // amounts, as its list does when the student opens it.
    const auto follow = [&](const QStringList& texts, QString& name) {
        const auto cell = [&texts](int column) { return texts.value(column - 1); };
        const PartyList list = partyCellOf(m_shell.company(), m_layout, cell(3), true, cell).list;
        if (list != PartyList::None)
            name = corvana::followPartyRenames(
                renames, m_renamesSeen, list == PartyList::Vendors ? PartyKind::Vendor : PartyKind::Customer, name);
    };
    for (QList<TypedWork::Row>* rows : { &work.newRows, &work.editedRows }) {
        for (TypedWork::Row& row : *rows) {
            if (party <= row.texts.size())
                follow(row.texts, row.texts[party - 1]);
        }
    }
    if (work.edit.open && work.edit.column == party) {
        const SpreadGrid* grid = m_ui.grdSpecial;
        QStringList texts;
        for (int col = 1; col <= work.columns; ++col)
            texts.append(grid->cellText(col, work.edit.row));
        const QString typed = work.edit.text;
        follow(texts, work.edit.text);
        if (work.edit.text != typed) {
            work.edit.caret = static_cast<int>(work.edit.text.size());
            work.edit.selectionStart = -1;
            work.edit.selectionLength = 0;
        }
    }
}

void frmTrans::rebuildAskedFor(int journal)
{
    TypedWork work = typedWork();
    followPartyRenames(work);
    m_renamesSeen = m_shell.run().PartyRenames.size();
    if (!work.any()) {
        showJournal(journal);
        return;
    }
    showJournal(work.journal);
    if (m_vars.CurrentJournal == work.journal && m_layout.columnCount == work.columns)
        putBack(work);
}

void frmTrans::putBack(const TypedWork& work)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    // The new entry stands after the posted entries under its new number.
    const auto entryNow = [&](int entry) { return entry == work.newEntry ? m_vars.NewEntryNumber : entry; };
    const QList<int> newRows = rowsOfEntry(m_vars.NewEntryNumber);
    for (qsizetype i = 0; i < work.newRows.size() && i < newRows.size(); ++i)
        work.newRows[i].putInto(grid, newRows[i]);
    if (work.newEntryKeyed)
        m_vars.EditedEntryNumber = m_vars.NewEntryNumber;

    if (work.editedEntry != 0) {
        QList<int> rows = rowsOfEntry(work.editedEntry);
        bool fits = !rows.isEmpty();
        // Lines inserted into the entry and not yet posted get their rows again.
        while (fits && rows.size() < work.editedRows.size()) {
            fits = insertLineRow(rows.last());
            rows = rowsOfEntry(work.editedEntry);
        }
        if (fits) {
            for (qsizetype i = 0; i < work.editedRows.size(); ++i)
                work.editedRows[i].putInto(grid, rows[i]);
            m_vars.EditedEntryNumber = work.editedEntry;
            m_vars.InsertMode = work.insertMode;
        } else if (!rows.isEmpty()) {
            m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
        }
    }

    const auto rowOf = [&](const TypedWork::Place& place) {
        const QList<int> rows = rowsOfEntry(entryNow(place.entry));
        return rows.isEmpty() ? 0 : rows[std::min(place.index, rows.size() - 1)];
    };
    if (const int party = rowOf(work.partyRow))
        m_vars.PartyRow = party;
    const int row = rowOf(work.active);
    if (row == 0)
        return;
    activateCell(work.activeColumn, row);
    if (work.edit.open && grid->activeColumn() == work.edit.column && grid->activeRow() == row)
        grid->resumeTypedEdit(work.edit);
    UpdateProof();
    if (m_vars.CurrentJournal != GeneralIndex)
        UpdateTotalColumn();
}

void frmTrans::showJournal(int journal)
{
    BuildJournalGrid(journal);
    m_opening = true; // the switch below finds the journal laid out already
    m_ui.tabTrans->setActiveTab(journal);
    m_opening = false;
    if (m_ui.tabTrans->activeTab() == journal)
        pageShown(journal);
}

void frmTrans::UpdateProof()
{
    // The proof belongs to the general journal; another journal's columns mean other things.
    if (m_vars.CurrentJournal != GeneralIndex)
        return;
    const SpreadGrid* grid = m_ui.grdSpecial;
    m_ui.lblProof->setText(journalProofText(
        m_shell.company(), m_layout, [grid](int column, int row) { return grid->cellText(column, row); },
        grid->maxRows(), m_vars.GeneralPostedRows, grid->activeRow()));
}

void frmTrans::UpdateTotalColumn()
{
    if (m_vars.CurrentJournal == GeneralIndex)
        return;
    SpreadGrid* grid = m_ui.grdSpecial;
    const TotalCellText total = totalColumnText(
        m_shell.company(), m_layout, [grid](int column, int row) { return grid->cellText(column, row); },
        [this](int row) { return entryOfRow(row); }, grid->maxRows(), grid->activeRow());
    if (total.cell.column > 0 && grid->cellText(total.cell.column, total.cell.row) != total.text)
        grid->setCellText(total.cell.column, total.cell.row, total.text);
}
} // namespace corvana
