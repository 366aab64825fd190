// The Journal Entries window.
#include "journal/frmTrans.h"

#include "core/Names.h"
#include "data/JournalStore.h"
#include "data/Lookups.h"
#include "data/PrintFontHelp.h"
#include "data/SpecialJournals.h"
#include "graphs/frmCheck.h"
#include "journal/ChartList.h"
#include "journal/CoaList.h"
#include "journal/TransactionSummary.h"
#include "journal/frmTrSum.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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

namespace ui = controls::frmTrans;
namespace menu = controls::MainForm;

const QString Caption = QStringLiteral("Journal Entries");
const QString NotAvailable = QStringLiteral(" This journal is not available.");
const QString InsertTip = QStringLiteral("Insert another line in an existing journal entry");
constexpr int FindHelpContext = 80;
// Where the window first stands in the work area.
constexpr int LeftTwips = 130;
constexpr int TopTwips = 200;

QColor colour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QLabel* borderedLabel(QWidget* parent, QLatin1String name)
{
    auto* label = named<QLabel>(parent, name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

frmTrans::frmTrans(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    setObjectName(windows::frmTrans);
    setWindowTitle(Caption);
    buildControls();

    // Opening the window.
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    run.JournalReload = 0;
    if (needsDefaultJournals(c))
        BuildDefaultSpecialJournals(c, run);
    for (int k = PurchasesIndex; k < JournalPageCount; ++k)
        setTabState(k, journalPageState(c, run, k));
    EnableFindMenu();
    if (c.JournalTab < 0 || c.JournalTab > 4)
        c.JournalTab = 0;
    int tab = c.JournalTab;
    BuildJournalGrid(tab);
    if (m_ui.tabTrans->tabState(tab) == TabStrip::TabState::Normal)
        m_ui.tabTrans->setActiveTab(tab);
    m_ui.pages[m_vars.CurrentJournal].cmdDelete->setEnabled(false);
    m_ui.pages[m_vars.CurrentJournal].cmdInsert->setEnabled(false);
    m_opening = false;
}

frmTrans::~frmTrans()
{
    // The controls go after this window's own members: nothing they send
    // while they are taken down may reach it.
    m_ui.grdSpecial->disconnect(this);
    m_ui.txtFind->removeEventFilter(this);
    for (const Page& p : m_ui.pages)
        p.cmdPost->removeEventFilter(this);
}

void frmTrans::buildControls()
{
    m_ui.tabTrans = named<TabStrip>(this, ui::tabTrans);
    m_ui.grdSpecial = named<SpreadGrid>(this, ui::grdSpecial);
    // The journal is read and keyed in a window the student may enlarge.
    m_ui.grdSpecial->setGrowsWithWindow(true);
    m_ui.grdSpecial->setDateSeparator(m_shell.run().DateSeparator);
    for (int k = 0; k < JournalPageCount; ++k) {
        m_ui.tabTrans->addTab(journalPageCaption(m_shell.company(), k));
        m_ui.pages[k] = makePage(k);
    }

    // The find box stands over the grid while it is used.
    m_ui.frFind = named<QFrame>(this, ui::frFind);
    m_ui.frFind->setFrameShape(QFrame::Box);
    m_ui.frFind->setAutoFillBackground(true);
    m_ui.lblFind = named<QLabel>(m_ui.frFind, ui::lblFind, QStringLiteral("Find What:"));
    m_ui.txtFind = named<QLineEdit>(m_ui.frFind, ui::txtFind);
    m_ui.txtFind->setMaxLength(25);
    m_ui.cmdOk = named<QPushButton>(m_ui.frFind, ui::cmdOk, QStringLiteral("O&K"));
    m_ui.cmdCancel = named<QPushButton>(m_ui.frFind, ui::cmdCancel, QStringLiteral("C&ancel"));
    m_ui.cmdFndHelp = named<QPushButton>(m_ui.frFind, ui::cmdFndHelp, QStringLiteral("He&lp"));
    auto* findTitle = new QLabel(QStringLiteral("Find Journal Entry"), m_ui.frFind);
    QFont bold = findTitle->font();
    bold.setBold(true);
    findTitle->setFont(bold);
    auto* findLayout = new QVBoxLayout(m_ui.frFind);
    findLayout->addWidget(findTitle);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(m_ui.lblFind);
    findRow->addWidget(m_ui.txtFind, 1);
    findLayout->addLayout(findRow);
    auto* findButtons = new QHBoxLayout;
    findButtons->addWidget(m_ui.cmdOk);
    findButtons->addWidget(m_ui.cmdCancel);
    findButtons->addWidget(m_ui.cmdFndHelp);
    findLayout->addLayout(findButtons);
    m_ui.frFind->adjustSize();
    m_ui.frFind->hide();
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmTrans::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmTrans::cmdCancel_Click);
    m_ui.txtFind->installEventFilter(this);
    connect(m_ui.cmdFndHelp, &QPushButton::clicked, this, [this] {
        ShowHelp(FindHelpContext);
        m_ui.txtFind->setFocus();
    });

    m_ui.cmdCalendar = named<QToolButton>(this, ui::cmdCalendar);
    m_ui.cmdCalendar->setText(QStringLiteral("..."));
    m_ui.cmdCalendar->setToolTip(QStringLiteral("Calendar"));
    m_ui.cmdCalendar->setFocusPolicy(Qt::NoFocus);
    m_ui.cmdCalendar->hide();
    connect(m_ui.cmdCalendar, &QToolButton::clicked, this, &frmTrans::cmdCalendar_Click);

    SpreadGrid* grid = m_ui.grdSpecial;
    connect(grid, &SpreadGrid::change, this, &frmTrans::grdSpecial_Change);
    connect(grid, &SpreadGrid::editMode, this,
        [this](int column, int row, int mode, bool) { grdSpecial_EditMode(column, row, mode); });
    connect(grid, &SpreadGrid::leaveCell, this, &frmTrans::grdSpecial_LeaveCell);
    connect(grid, &SpreadGrid::keyPress, this, &frmTrans::grdSpecial_KeyPress);
    connect(grid, &SpreadGrid::gotFocus, this, &frmTrans::grdSpecial_GotFocus);

    m_ui.lblUp_Check = named<QLabel>(this, ui::lblUp_Check);
    m_ui.lblUp_Check->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_ui.tabTrans);

    TabStrip* tabs = m_ui.tabTrans;
    connect(tabs, &TabStrip::tabActivate, this, [this](int index) {
        // The opening has laid out this journal already.
        if (m_opening && index == m_vars.CurrentJournal)
            return;
        BuildJournalGrid(index);
    });
    connect(tabs, &TabStrip::tabShown, this, [this](int index) {
        if (!m_opening)
            pageShown(index);
    });
    // Activated as the work window in front, not each time the main window
    // is: coming back from a message box or another program must not pull
    // the journal in front of the window the student was in, nor rebuild it.
    new WindowActivation(this, [this] { activated(); });
}

frmTrans::Page frmTrans::makePage(int k)
{
    Page p;
    p.page = m_ui.tabTrans->page(k);
    p.cmdPost = named<QPushButton>(p.page, ui::cmdPost, QStringLiteral("P&ost"));
    p.cmdDelete = named<QPushButton>(p.page, ui::cmdDelete, QStringLiteral("&Delete"));
    p.cmdClose = named<QPushButton>(p.page, ui::cmdClose, QStringLiteral("&Close"));
    p.cmdHelp = named<QPushButton>(p.page, ui::cmdHelp, QStringLiteral("&Help"));
    p.cmdInsert = named<QPushButton>(p.page, ui::cmdInsert, QStringLiteral("Ins&ert"));
    p.cmdInsert->setToolTip(InsertTip);
    p.cmdChart = named<QPushButton>(p.page, ui::cmdChart, QStringLiteral("Chart of Accou&nts"));
    p.cmdChart->setEnabled(false);
    p.cmdHints = named<QPushButton>(p.page, ui::cmdHints, QStringLiteral("Hin&ts"));
    p.cmdHints->hide();
    p.lblTitle = borderedLabel(p.page, ui::lblTitle);
    QPalette titlePalette = p.lblTitle->palette();
    titlePalette.setColor(QPalette::WindowText, titlePalette.color(QPalette::Highlight));
    p.lblTitle->setPalette(titlePalette);
    p.lblTitle->hide();

    auto* layout = new QVBoxLayout(p.page);
    layout->setContentsMargins(4, 4, 4, 4);
    p.gridSlot = new QVBoxLayout;
    layout->addLayout(p.gridSlot, 1);
    auto* info = new QHBoxLayout;
    info->addWidget(p.lblTitle, 1);
    if (k >= CashPaymentsIndex) {
        // The design keeps this label under the grid, where it is never seen.
        p.lblMess = named<QLabel>(p.page, ui::lblMess, NotAvailable);
        p.lblMess->setStyleSheet(QStringLiteral("background: yellow"));
        p.lblMess->hide();
        info->addWidget(p.lblMess);
    }
    if (k == GeneralIndex) {
        info->addWidget(new QLabel(QStringLiteral("Proof:"), p.page));
        m_ui.lblProof = borderedLabel(p.page, ui::lblProof);
        m_ui.lblProof->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_ui.lblProof->setMinimumWidth(m_ui.lblProof->fontMetrics().horizontalAdvance(QString(14, u'0')));
        info->addWidget(m_ui.lblProof);
    }
    info->addStretch();
    layout->addLayout(info);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { p.cmdPost, p.cmdDelete, p.cmdInsert, p.cmdChart, p.cmdHints, p.cmdHelp, p.cmdClose })
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(p.cmdPost, &QPushButton::clicked, this, &frmTrans::cmdPost_Click);
    connect(p.cmdChart, &QPushButton::clicked, this, &frmTrans::cmdChart_Click);
    connect(p.cmdHelp, &QPushButton::clicked, this, &frmTrans::cmdHelp_Click);
    connect(p.cmdClose, &QPushButton::clicked, this, &frmTrans::cmdClose_Click);
    connect(p.cmdDelete, &QPushButton::clicked, this, &frmTrans::cmdDelete_Click);
    connect(p.cmdInsert, &QPushButton::clicked, this, &frmTrans::cmdInsert_Click);
    connect(p.cmdHints, &QPushButton::clicked, this, &frmTrans::cmdHints_Click);
    p.cmdPost->installEventFilter(this);
    return p;
}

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

void frmTrans::PlaceGridCursor(int column)
{
    activateCell(column, m_vars.CursorRow);
}

PostingInput frmTrans::postingInput() const
{
    const SpreadGrid* grid = m_ui.grdSpecial;
    PostingInput in;
    in.layout = m_layout;
    const int cols = m_layout.columnCount;
    const int rows = grid->maxRows();
    in.sheet = JournalSheet(cols, rows);
    for (int r = 1; r <= rows; ++r) {
        for (int col = 1; col <= cols; ++col)
            in.sheet.setText(col, r, grid->cellText(col, r));
        in.sheet.setLocked(2, r, grid->isCellLocked(2, r));
        in.sheet.setEntryNumber(r, r < m_vars.RowEntryNumbers.size() ? m_vars.RowEntryNumbers[r] : 0);
    }
    in.findGridRows = m_shell.run().FindGridRows;
    in.activeColumn = grid->activeColumn();
    in.activeRow = grid->activeRow();
    in.currentRow = m_vars.CurrentRow;
    in.partyRow = m_vars.PartyRow;
    return in;
}

void frmTrans::cmdPost_Click()
{
    PostingInput in = postingInput();
    const PostAnywayQuestion ask = [this](const QString& question) {
        return m_shell.message(question, MsgIcon::Question, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes;
    };
    const PostingOutcome out = postJournalEntry(m_shell.company(), in, ask);
    if (out.totalCell.column > 0)
        m_ui.grdSpecial->setCellText(
            out.totalCell.column, out.totalCell.row, in.sheet.text(out.totalCell.column, out.totalCell.row));
    if (out.journalPosted)
        m_shell.run().JournalPosted = -1;
    if (out.enableChart)
        m_ui.pages[m_vars.CurrentJournal].cmdChart->setEnabled(true);
    for (const QString& warning : out.warnings)
        m_shell.message(warning, MsgIcon::Warning);
    if (!out.entry) {
        if (out.cursor) {
            m_vars.CursorRow = out.cursor->row;
            PlaceGridCursor(out.cursor->column);
        } else {
            m_ui.grdSpecial->setFocus();
        }
        return;
    }
    storeAccepted(*out.entry);
}

void frmTrans::storeAccepted(PostedEntry entry)
{
    CompanyData& c = m_shell.company();
    int journal = m_vars.CurrentJournal;
    OrderEntryLines(c, entry.lines);
    int number = 0;
    if (!entry.replacing) {
        if (storePostedEntry(c, m_shell.run(), entry, number) != StoreResult::Stored) {
            m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
            return;
        }
        ShowLedgerProof();
        BuildJournalGrid(journal);
        FillCheckForm(entry);
        QApplication::processEvents();
        if (c.TransactionSummary)
            showTransactionSummary(entry.lines);
    } else {
        QApplication::processEvents();
        FillCheckForm(entry);
        if (storePostedEntry(c, m_shell.run(), entry, number) != StoreResult::Stored) {
            m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
            return;
        }
        ShowLedgerProof();
        if (c.TransactionSummary)
            showTransactionSummary(entry.lines);
        if (m_vars.InsertMode != 0)
            BuildJournalGrid(journal);
        m_vars.EditedEntryNumber = 0;
    }
    // The closing steps.
    m_shell.setDataChanged();
    BuildJournalGrid(journal);
    PlaceCursorAfterPost();
    m_vars.InsertMode = 0;
    m_vars.EditedEntryNumber = 0;
}

void frmTrans::FillCheckForm(const PostedEntry& entry)
{
    const CompanyData& c = m_shell.company();
    const QString payee = checkPayee(entry.lines);
    if (entry.journal != CashPaymentsIndex || payee.isEmpty() || c.Setup.PrintAPChecks == 0)
        return;
    // A payroll check still open gives way: the form shows one check at a time.
    m_shell.closeWindow(windows::frmCheck);
    QPointer<frmCheck> form = qobject_cast<frmCheck*>(m_shell.registry().load(windows::frmCheck));
    if (!form)
        return;
    form->fill(journalCheckTexts(c.CompanyName, entry.reference, entry.date, payee, entry.checkAmountText));
    m_shell.run().CheckOrigin = CheckFromJournal;
    form->exec();
}

void frmTrans::ShowLedgerProof()
{
    m_ui.lblProof->setText(ledgerProofText(m_shell.company()));
}

void frmTrans::PlaceCursorAfterPost()
{
    if (!m_shell.company().TransactionSummary) {
        m_vars.CursorRow = m_vars.PostedRowCount + 1;
        PlaceGridCursor(1);
    }
    EnableFindMenu();
}

void frmTrans::showTransactionSummary(const QList<CollectedLine>& lines)
{
    // Every post starts from an empty summary: the window is unloaded when closed.
    auto* summary = qobject_cast<frmTrSum*>(m_shell.registry().load(windows::frmTrSum));
    if (!summary)
        return;
    summary->fill(buildTransactionSummary(m_shell.company(), lines));
    summary->exec();
    m_shell.closeWindow(windows::frmTrSum);
    QApplication::processEvents();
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
}

void frmTrans::activated()
{
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    for (const Page& p : m_ui.pages)
        p.cmdHints->setVisible(c.InstructionPageHasHints != 0);
    m_shell.closeWindow(windows::frmRepBut);
    if (run.JournalReload == -1) {
        // The journal named by JournalTab: the shown one, or the general
        // journal after the Posting Summary has posted.
        run.JournalReload = 0;
        showJournal(c.JournalTab);
    }
    if (m_ui.lblUp_Check->text() == QLatin1String("1")) {
        showJournal(GeneralIndex);
        m_ui.lblUp_Check->clear();
    }
    m_ui.grdSpecial->setFocus();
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

void frmTrans::firstShown()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->move(twipsToPixels(LeftTwips), twipsToPixels(TopTwips));
        frame->adjustSize();
    } else {
        adjustSize();
    }
    // The page shown from the start.
    QTimer::singleShot(0, this, [this] { pageShown(m_ui.tabTrans->activeTab()); });
}

void frmTrans::closeEvent(QCloseEvent* event)
{
    ChildWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_vars.InsertMode = 0;
    m_shell.setControlEnabled(menu::itmFind, false);
    m_shell.setControlEnabled(menu::itmFindNext, false);
}

void frmTrans::cmdChart_Click()
{
    SpreadGrid* grid = m_ui.grdSpecial;
    const int r = grid->activeRow();
    const int c = grid->activeColumn();
    if (r <= m_shell.run().FindGridRows && r < m_vars.RowEntryNumbers.size())
        m_vars.EditedEntryNumber = m_vars.RowEntryNumbers[r];
    const int picked = PickAccount(m_shell);
    if (picked >= 0)
        grid->setCellText(c, r, pickedAccountNumber(m_shell.company(), picked));
    activateCell(c, r);
}

void frmTrans::cmdHelp_Click()
{
    ShowHelp(journalHelpButtonContext(m_vars.CurrentJournal));
    m_ui.grdSpecial->setFocus();
}

void frmTrans::cmdClose_Click()
{
    m_vars.InsertMode = 0;
    unload();
}

void frmTrans::cmdCalendar_Click()
{
    m_ui.grdSpecial->setFocus();
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(m_ui.grdSpecial, &f4);
}

void frmTrans::showFindBox(const QPoint& place)
{
    m_ui.frFind->move(place);
    m_ui.frFind->show();
    m_ui.frFind->raise();
    m_ui.txtFind->setFocus();
}

QString frmTrans::findBoxText() const
{
    return m_ui.txtFind->text();
}

QWidget* frmTrans::findGrid()
{
    return m_ui.grdSpecial;
}

void frmTrans::returnFromCheck(CheckFormExit exit)
{
    m_vars.CursorRow = m_shell.run().CheckReturnRow + 1;
    PlaceGridCursor(exit == CheckFormExit::Printed ? 3 : 1);
}

// ---- The figures kept up to date while the user keys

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

int frmTrans::entryOfRow(int row) const
{
    return row >= 1 && row < m_vars.RowEntryNumbers.size() ? m_vars.RowEntryNumbers[row] : 0;
}

void frmTrans::activateCell(int column, int row)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    grid->setActiveCell(column, row);
    // The focus may reach the grid only later (after a dialog): the cell
    // placed here stays where it is then.
    m_placedCell = { column, row };
    grid->setFocus();
    grid->setEditMode(true);
}

// ---- The grid's events

void frmTrans::grdSpecial_Change(int column, int row)
{
    if (m_building)
        return;
    m_vars.EditedEntryNumber = entryOfRow(row);
    SpreadGrid* grid = m_ui.grdSpecial;
    const QString text = grid->cellText(column, row);
    const QString kept = changedCellText(text);
    if (kept != text)
        grid->setCellText(column, row, kept);
    if (m_vars.CurrentJournal == GeneralIndex && column > 3 && column != m_shell.run().FindGridCols)
        UpdateProof();
}

void frmTrans::grdSpecial_EditMode(int column, int row, int mode)
{
    m_vars.CurrentRow = row;
    m_vars.CursorRow = row;
    m_vars.CurrentCol = column;
    if (mode == 0 || m_building)
        return;
    const CompanyData& c = m_shell.company();
    const RunState& run = m_shell.run();
    const int J = m_vars.CurrentJournal;
    const Page& page = m_ui.pages[J];
    SpreadGrid* grid = m_ui.grdSpecial;

    // An account with a column of its own is keyed in that column.
    if (column != 3 && m_layout.generalColumns && accountHasOwnColumn(c, J, grid->cellText(3, row))) {
        m_shell.message(journaltext::SpecialColumn, MsgIcon::Warning);
        grid->setCellText(3, row, QString());
        page.cmdChart->setEnabled(true);
        page.lblTitle->clear();
        activateCell(3, row);
        return;
    }

    const bool posted = row <= run.FindGridRows;
    page.cmdDelete->setEnabled(posted);
    page.cmdInsert->setEnabled(posted);

    const int partyColumn = run.FindGridCols;
    const PartyCell party = partyCellOf(c, m_layout, grid->cellText(3, row), column == partyColumn,
        [grid, row](int col) { return grid->cellText(col, row); });
    m_partyList = party.list;
    if (J == GeneralIndex) {
        if (party.opened)
            m_vars.PartyRow = row;
        grid->setLocked(GridRange::cell(partyColumn, row), party.locked);
    }
    if (column == partyColumn && m_partyList != PartyList::None && !grid->isCellLocked(column, row))
        openPartyList(row);

    if (m_layout.generalColumns) {
        const QString account = trimBlanks(grid->cellText(3, row));
        if (!posted) {
            if (account.isEmpty())
                page.lblTitle->hide();
        } else {
            const int found = FindAccount(c, account);
            if (found > 0) {
                page.lblTitle->setText(labelTitle(c.Accounts[found].Title.str()));
                page.lblTitle->show();
            } else {
                page.lblTitle->hide();
            }
        }
    }

    m_ui.cmdCalendar->setVisible(column == 1);
    if (column == 1) {
        // In the empty corner above the row numbers, next to the date
        // column's heading: beside the cell it covered the reference, and
        // the date column has no room to spare.
        const QRect cell = grid->cellRect(1, row);
        const QPoint left = grid->cellArea()->mapTo(this, QPoint(cell.left(), 0));
        const int height = std::max(cell.height(), 1);
        const int width = m_ui.cmdCalendar->fontMetrics().horizontalAdvance(m_ui.cmdCalendar->text()) + 8;
        m_ui.cmdCalendar->resize(width, height);
        m_ui.cmdCalendar->move(left.x() - width, left.y() - height);
        m_ui.cmdCalendar->raise();
    }
}

void frmTrans::openPartyList(int row)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    const int column = m_shell.run().FindGridCols;
    const CompanyData& c = m_shell.company();
    const QString name = grid->cellText(column, row);
    m_vars.SavedPartyColour = grid->backColor(column, row);
    grid->setBackColor(GridRange::cell(column, row), QColor(255, 255, 255));
    grid->setListItems(column, row, partyListItems(c, m_partyList), true);
    const int index = partyListIndex(c, m_partyList, name);
    if (index >= 0)
        grid->setListIndex(column, row, index);
    m_partyListCell = { column, row };
}

void frmTrans::grdSpecial_LeaveCell(int column, int row, int newColumn, int newRow, bool& cancel)
{
    if (m_building)
        return;
    m_placedCell = {};
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    const int J = m_vars.CurrentJournal;
    const Page& page = m_ui.pages[J];
    SpreadGrid* grid = m_ui.grdSpecial;
    const int partyColumn = run.FindGridCols;
    const int postedRows = run.FindGridRows;

    // A line that is neither a payable nor a receivable has no party.
    if (J == GeneralIndex && column == 3 && (c.VendorCount() > 0 || c.CustomerCount() > 0)) {
        const QString n = trimBlanks(accountCellNumber(m_layout, grid->cellText(3, row)));
        if (n != trimBlanks(c.Setup.RequiredAccounts[RaAccountsReceivable])
            && n != trimBlanks(c.Setup.RequiredAccounts[RaAccountsPayable])) {
            grid->setCellText(partyColumn, row, QString());
            grid->setLocked(GridRange::cell(partyColumn, row), true);
        }
    }
    if (row > postedRows && newRow > row)
        ColourGridRow(newRow, NewEntryColour.red, NewEntryColour.green, NewEntryColour.blue);
    if (column == 1)
        grid->setCellText(1, row, grid->cellText(1, row));
    if (column == partyColumn && m_partyListCell == GridCell { column, row }) {
        const QString name = grid->cellText(column, row);
        grid->setCellFormat(GridRange::cell(column, row), CellFormat::text());
        grid->setCellText(column, row, name);
        grid->setBackColor(GridRange::cell(column, row), m_vars.SavedPartyColour);
        m_partyListCell = {};
    }
    // The amount keyed last stays.
    if (m_layout.generalColumns && (column == 4 || column == 5)) {
        const int empty = amountColumnToEmpty(grid->cellText(4, row), grid->cellText(5, row), column);
        if (empty > 0) {
            grid->setCellText(empty, row, QString());
            UpdateProof();
        }
    }
    if (J > GeneralIndex)
        UpdateTotalColumn();
    if (m_layout.generalColumns) {
        const AccountShown shown = showAccount(c, m_layout, grid->cellText(3, row), grid->cellText(4, row), column);
        run.PickedAccount = shown.account;
        if (shown.account > 0) {
            page.lblTitle->setVisible(J != GeneralIndex);
            if (J == GeneralIndex && grid->cellText(3, row) != shown.cellText)
                grid->setCellText(3, row, shown.cellText);
            page.lblTitle->setText(shown.title);
        }
        if (newColumn == 3)
            page.cmdChart->setEnabled(true);
        else if (column != 3 || newColumn == 2 || newColumn == 4)
            page.cmdChart->setEnabled(false);
    } else {
        page.cmdChart->setEnabled(false);
    }
    if (column == 1 && row <= postedRows && entryDateChanged(c, entryOfRow(row), grid->cellText(1, row)))
        m_vars.EditedEntryNumber = entryOfRow(row);

    // Leaving a changed entry.
    if (m_vars.EditedEntryNumber != 0 && newRow >= 1 && entryOfRow(newRow) != m_vars.EditedEntryNumber) {
        auto rowKeyed = [grid, partyColumn](int r) {
            for (int col = 1; col <= partyColumn; ++col) {
                if (!trimBlanks(grid->cellText(col, r)).isEmpty())
                    return true;
            }
            return false;
        };
        if (newRow > row && m_vars.InsertMode != 0 && (row <= 2 || rowKeyed(row - 1) || rowKeyed(row))) {
            cmdInsert_Click();
            activateCell(3, row + 1);
            return;
        }
        const bool post
            = m_shell.message(journaltext::PostChanges, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
        m_vars.InsertMode = 0;
        // The cursor stays in the entry; the post or the fresh grid follows
        // once this event is over.
        cancel = true;
        QTimer::singleShot(0, this, [this, post] { answerPostChanges(post); });
        return;
    }

    // Date and reference are keyed on the first line of the new entry only.
    if (newRow > postedRows + 1 && (newColumn == 1 || newColumn == 2)) {
        grid->setLocked(GridRange::block(1, newRow, 2, newRow), true);
        page.cmdChart->setEnabled(true);
        activateCell(3, newRow);
    }
}

void frmTrans::answerPostChanges(bool post)
{
    int journal = m_vars.CurrentJournal;
    if (post) {
        if (!postEditedEntry())
            return; // the refusal has placed the cursor
    } else {
        BuildJournalGrid(journal);
    }
    activateCell(2, m_vars.PostedRowCount + 1);
    if (!post)
        UpdateProof();
}

bool frmTrans::postEditedEntry()
{
    const int edited = m_vars.EditedEntryNumber;
    SpreadGrid* grid = m_ui.grdSpecial;
    if (edited != 0 && entryOfRow(grid->activeRow()) != edited) {
        for (int r = 1; r < m_vars.RowEntryNumbers.size(); ++r) {
            if (m_vars.RowEntryNumbers[r] == edited) {
                grid->setActiveCell(grid->activeColumn(), r);
                break;
            }
        }
    }
    cmdPost_Click();
    return m_vars.EditedEntryNumber == 0;
}

void frmTrans::grdSpecial_KeyPress(int& keyAscii)
{
    // The grid steps the date itself; a stepped posted date changes its entry.
    if (m_vars.CurrentCol != 1 || (keyAscii != '+' && keyAscii != '=' && keyAscii != '-'))
        return;
    if (m_vars.CurrentRow <= m_shell.run().FindGridRows)
        m_vars.EditedEntryNumber = entryOfRow(m_vars.CurrentRow);
}

void frmTrans::grdSpecial_GotFocus()
{
    if (m_building)
        return;
    SpreadGrid* grid = m_ui.grdSpecial;
    // A cell the program placed the cursor on keeps it; the rules below are
    // for the user coming back to the grid.
    if (m_placedCell == GridCell { grid->activeColumn(), grid->activeRow() })
        return;
    if (grid->activeColumn() == 3 && m_vars.CurrentJournal == GeneralIndex)
        grid->setActiveCell(4, grid->activeRow());
    if (grid->activeColumn() == 2)
        grid->setActiveCell(1, grid->activeRow());
}

bool frmTrans::queryUnload()
{
    // The student closing the window (Close, Escape, the close box) does not
    // lose a new entry without a word; the program's own commands drop it as
    // a page switch does.
    if (newEntryKeyed() && !m_shell.registry().isClosingByCommand(windows::frmTrans)
        && m_shell.message(journaltext::CloseUnposted, MsgIcon::Question, MsgButtons::YesNoDefaultNo)
            != MsgAnswer::Yes) {
        m_ui.grdSpecial->setFocus();
        return false;
    }
    const int edited = m_vars.EditedEntryNumber;
    if (edited == 0 || edited == m_vars.NewEntryNumber)
        return true;
    if (m_shell.message(journaltext::PostChanges, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return true;
    return postEditedEntry();
}

bool frmTrans::newEntryKeyed() const
{
    return m_vars.NewEntryNumber != 0 && m_vars.EditedEntryNumber == m_vars.NewEntryNumber;
}

bool frmTrans::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_ui.txtFind) {
            m_ui.txtFind->selectAll();
            setDefaultButton(m_ui.cmdOk);
            setCancelButton(m_ui.cmdCancel);
        } else {
            for (const Page& p : m_ui.pages) {
                if (watched == p.cmdPost) {
                    p.cmdDelete->setEnabled(false);
                    p.cmdInsert->setEnabled(false);
                }
            }
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// ---- Commands

void frmTrans::cmdDelete_Click()
{
    RunState& run = m_shell.run();
    SpreadGrid* grid = m_ui.grdSpecial;
    const Page& page = m_ui.pages[m_vars.CurrentJournal];
    const int r = grid->activeRow();
    if (r > run.FindGridRows || run.FindGridRows <= 0) {
        m_shell.message(journaltext::SelectToDelete);
        page.cmdDelete->setEnabled(false);
        page.cmdInsert->setEnabled(false);
        return;
    }
    if (m_shell.message(journaltext::DeleteEntry, MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const WaitCursor wait;
    DeleteJournalEntry(m_shell.company(), run, entryOfRow(r));
    int journal = m_vars.CurrentJournal;
    BuildJournalGrid(journal);
    activateCell(2, m_vars.PostedRowCount + 1);
    UpdateProof();
    EnableFindMenu();
    m_shell.setDataChanged();
}

void frmTrans::cmdInsert_Click()
{
    RunState& run = m_shell.run();
    SpreadGrid* grid = m_ui.grdSpecial;
    const int current = m_vars.CurrentRow;
    if (current < 1 || current > run.FindGridRows)
        return;
    // The grid holds no more rows than the journal holds lines.
    if (grid->maxRows() >= JournalGridRows) {
        m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
        return;
    }
    m_vars.InsertMode = -1;
    const int added = current + 1;
    grid->insertRows(added, 1);
    run.FindGridRows += 1;
    m_vars.RowEntryNumbers.insert(added, entryOfRow(current));
    SetRowCellTypes(added, added);
    grid->setLocked(GridRange::block(1, added, 2, added), true);
    for (int col = 1; col <= m_layout.columnCount; ++col)
        grid->setBackColor(GridRange::cell(col, added), grid->backColor(col, current));
    grid->setFocus();
}

void frmTrans::cmdHints_Click()
{
    launcher().openDocument(hintsPage(m_shell.company(), m_shell.run()));
}

void frmTrans::cmdOk_Click()
{
    RunState& run = m_shell.run();
    const QString text = m_ui.txtFind->text().trimmed();
    if (text.isEmpty()) {
        m_shell.message(journaltext::BlankSearch, MsgIcon::Warning);
        m_shell.setControlEnabled(menu::itmFindNext, false);
        m_ui.txtFind->setFocus();
        return;
    }
    run.SearchText = text;
    const FindResult found = FindInJournalGrid(m_shell.company(), run, *m_ui.grdSpecial, m_vars.CurrentRow);
    m_ui.frFind->hide();
    m_shell.setControlEnabled(menu::itmFindNext, true);
    const Page& page = m_ui.pages[m_vars.CurrentJournal];
    setDefaultButton(page.cmdPost);
    setCancelButton(page.cmdClose);
    if (found.found)
        m_ui.grdSpecial->setFocus();
}

void frmTrans::cmdCancel_Click()
{
    const Page& page = m_ui.pages[m_shell.company().JournalTab];
    m_ui.frFind->hide();
    setCancelButton(page.cmdClose);
    setDefaultButton(page.cmdPost);
    m_ui.grdSpecial->setFocus();
    m_vars.InsertMode = 0;
}

} // namespace corvana
