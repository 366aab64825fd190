// The Journal Entries window: its controls, opening and closing, the find box
// and the buttons that open or close something. Laying out the journals'
// pages is in frmTransPages.cpp, posting in frmTransPosting.cpp, the grid's
// events while the user keys in frmTransKeying.cpp.
#include "journal/frmTrans.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "data/SpecialJournals.h"
#include "journal/ChartList.h"
#include "journal/CoaList.h"
#include "platform/FocusLoan.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "platform/WindowActivation.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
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
    m_renamesSeen = run.PartyRenames.size();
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
    connect(grid, &SpreadGrid::committedTextWithdrawn, this, &frmTrans::refusedValueWithdrawn);
    connect(grid, &SpreadGrid::editMode, this,
        [this](int column, int row, int mode, bool) { grdSpecial_EditMode(column, row, mode); });
    connect(grid, &SpreadGrid::leaveCell, this, &frmTrans::grdSpecial_LeaveCell);
    connect(grid, &SpreadGrid::keyPress, this, &frmTrans::grdSpecial_KeyPress);
    connect(grid, &SpreadGrid::gotFocus, this, &frmTrans::grdSpecial_GotFocus);
    connect(grid, &SpreadGrid::enterRow, this, [this](int row, bool) { grdSpecial_EnterRow(row); });
    grid->setLineStateKeeper([this](int) { return keptLineState(); });
    // What is typed after Tab lands in a cell that takes it.
    grid->setMovesPastLocked(true);

    m_ui.lblUp_Check = named<QLabel>(this, ui::lblUp_Check);
    m_ui.lblUp_Check->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_ui.tabTrans);

    TabStrip* tabs = m_ui.tabTrans;
    // The student's change of page lays out another journal: what was keyed
    // is not dropped without the question the Close button asks.
    tabs->setSwitchGuard([this](int) { return keyedWorkMayGo(); });
    connect(tabs, &TabStrip::tabActivate, this, [this](int index) {
        // The opening has laid out this journal already.
        if (m_opening && index == m_vars.CurrentJournal)
            return;
        BuildJournalGrid(index);
        UpdateProof();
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

void frmTrans::findNext()
{
    findFrom(m_ui.grdSpecial->activeRow() + 1);
}

bool frmTrans::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_ui.txtFind) {
            m_findHadKeys = true;
            // The keys only coming back (from a message box, a menu, the
            // window minimised) find the box as it was left.
            if (!focusComingBack(m_ui.txtFind))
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

bool frmTrans::keysBackToFindBox()
{
    if (m_ui.frFind->isHidden() || !m_findHadKeys)
        return false;
    giveFocusBack(m_ui.txtFind);
    return true;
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
    m_ui.frFind->hide();
    m_shell.setControlEnabled(menu::itmFindNext, true);
    const Page& page = m_ui.pages[m_vars.CurrentJournal];
    setDefaultButton(page.cmdPost);
    setCancelButton(page.cmdClose);
    findFrom(m_vars.CurrentRow);
}

void frmTrans::findFrom(int startRow)
{
    SpreadGrid* grid = m_ui.grdSpecial;
    // What is being typed counts first: a text its cell refuses stops the
    // search there, the text kept in its cell.
    if (!grid->commitEdit())
        return;
    // A search leaves the lines being inserted, as the find box's Cancel
    // does: leaving the entry asks about it instead of adding a line.
    m_vars.InsertMode = 0;
    const CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    // The row the search starts from, kept for a second search after the
    // answer to "Post changes?" has moved the rows.
    const int from = startRow < 1 || startRow > run.FindGridRows ? 1 : startRow;
    FindResult found = FindInJournalGrid(c, run, *grid, from);
    if (!found.found) {
        // Nothing found (and said so): the cursor is back in its cell.
        activateCell(grid->activeColumn(), grid->activeRow());
        return;
    }
    if (!grid->moveAsUser(found.column, found.row)) {
        // The move stopped in the entry it was leaving. When that was the
        // question about a changed entry, its answer is carried out now, and
        // the search runs again on the grid as the post or the fresh grid
        // leaves it; otherwise (a text refused) the cursor stays where the
        // rule put it.
        const std::optional<bool> answer = std::exchange(m_postChangesAnswer, std::nullopt);
        if (!answer || !answerPostChanges(*answer))
            return;
        found = FindInJournalGrid(c, run, *grid, from);
        if (!found.found || !grid->moveAsUser(found.column, found.row))
            return;
    }
    activateCell(found.column, found.row);
}

void frmTrans::cmdCancel_Click()
{
    const Page& page = m_ui.pages[m_shell.company().JournalTab];
    // The cell the find ended takes the keys back as it was left, before
    // the box hides (the keys would go on to a fresh edit of the cell, or
    // the Debit cell from the account's): the student never left it.
    m_findHadKeys = false;
    m_ui.grdSpecial->takeKeysBack();
    m_ui.frFind->hide();
    setCancelButton(page.cmdClose);
    setDefaultButton(page.cmdPost);
    m_vars.InsertMode = 0;
}
} // namespace corvana
