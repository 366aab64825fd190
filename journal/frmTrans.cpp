// The Journal Entries window.
#include "journal/frmTrans.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "data/SpecialJournals.h"
#include "graphs/frmCheck.h"
#include "journal/ChartList.h"
#include "journal/CoaList.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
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

frmTrans::~frmTrans() = default;

void frmTrans::buildControls()
{
    m_ui.tabTrans = named<TabStrip>(this, ui::tabTrans);
    m_ui.grdSpecial = named<SpreadGrid>(this, ui::grdSpecial);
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
}

frmTrans::Page frmTrans::makePage(int k)
{
    Page p;
    p.page = m_ui.tabTrans->page(k);
    p.cmdPost = named<QPushButton>(p.page, ui::cmdPost, QStringLiteral("P&ost"));
    p.cmdDelete = named<QPushButton>(p.page, ui::cmdDelete, QStringLiteral("&Delete"));
    p.cmdClose = named<QPushButton>(p.page, ui::cmdClose, QStringLiteral("&Close"));
    p.cmdHelp = named<QPushButton>(p.page, ui::cmdHelp, QStringLiteral("&Help"));
    p.cmdInsert = named<QPushButton>(p.page, ui::cmdInsert, QStringLiteral("&Insert"));
    p.cmdInsert->setToolTip(InsertTip);
    p.cmdChart = named<QPushButton>(p.page, ui::cmdChart, QStringLiteral("Chart of Accou&nts"));
    p.cmdChart->setEnabled(false);
    p.cmdHints = named<QPushButton>(p.page, ui::cmdHints, QStringLiteral("H&ints"));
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
    grid->setVisibleRows(m_layout.visibleRows);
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
    SpreadGrid* grid = m_ui.grdSpecial;
    grid->setActiveCell(column, m_vars.CursorRow);
    grid->setFocus();
    grid->setEditMode(true);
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
            showTransactionSummary();
    } else {
        QApplication::processEvents();
        FillCheckForm(entry);
        if (storePostedEntry(c, m_shell.run(), entry, number) != StoreResult::Stored) {
            m_shell.message(postingtext::JournalFull, MsgIcon::Warning);
            return;
        }
        ShowLedgerProof();
        if (c.TransactionSummary)
            showTransactionSummary();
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

void frmTrans::showTransactionSummary()
{
    // The Transaction Summary window shows the posted entry and the balances
    // it changed, when that window is part of the program.
    if (m_shell.registry().isRegistered(windows::frmTrSum))
        m_shell.openWindow(windows::frmTrSum);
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

bool frmTrans::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!event->spontaneous() && !m_placed) {
            m_placed = true;
            if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
                frame->move(twipsToPixels(LeftTwips), twipsToPixels(TopTwips));
                frame->adjustSize();
            } else {
                adjustSize();
            }
            // The page shown from the start.
            QTimer::singleShot(0, this, [this] { pageShown(m_ui.tabTrans->activeTab()); });
        }
        break;
    case QEvent::WindowActivate:
        activated();
        break;
    default:
        break;
    }
    return ChildWindow::event(event);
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
    grid->setActiveCell(c, r);
    grid->setFocus();
    grid->setEditMode(true);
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

} // namespace corvana
