// The journal wizard page of the Customize Accounting System window.
#include "setup/SetupWizardPage.h"

#include "core/Names.h"
#include "data/FixedText.h"
#include "data/Lookups.h"
#include "data/PrintFontHelp.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvana
{

namespace setupui = controls::frmSysSetup;

// Builds the four step frames inside one area: journal choice, offset account, general columns and
// the special-columns grid. placeWizardFrames places them by hand, not by a layout. The button row
// is laid out beneath, and the page starts at step 1.
SetupWizardPage::SetupWizardPage(SetupHost& host, QWidget* parent)
    : SetupWindowPage(host, PageWizard, parent)
{
    QWidget* page = this;
    // The steps' frames share one area; only the current step's is shown.
    auto* area = new QWidget(page);

    m_ui.frSelJour = named<QGroupBox>(area, setupui::frSelJour, QStringLiteral("Select Journal"));
    auto* journals = new QVBoxLayout(m_ui.frSelJour);
    journals->addWidget(new QLabel(QStringLiteral("Special Journal you wish to establish:"), m_ui.frSelJour));
    static const char16_t* const journalCaptions[] = { u"General Journal", u"Purchases Journal",
        u"Cash Payments Journal", u"Sales Journal", u"Cash Receipts Journal" };
    // Options are named optSpecial_0 upward. Each index reads journalCaptions, which holds five
    // captions.
    for (int j = 0; j < SpecialJournalCount; ++j) {
        auto* option = setupNamedAt<QRadioButton>(
            m_ui.frSelJour, setupui::optSpecial, j, QString::fromUtf16(journalCaptions[j]));
        m_ui.optSpecial[static_cast<size_t>(j)] = option;
        journals->addWidget(option);
    }
    journals->addStretch(1);

    m_ui.frOffSet = named<QGroupBox>(area, setupui::frOffSet, QStringLiteral("Establish Offsetting Account"));
    m_ui.cmbChart = named<QComboBox>(m_ui.frOffSet, setupui::cmbChart);
    // The account list is made wide enough for a title of WizardTitleLength characters.
    m_ui.cmbChart->setMinimumContentsLength(WizardTitleLength);
    auto* chartLabel = new QLabel(QStringLiteral("&Offsetting Account:"), m_ui.frOffSet);
    chartLabel->setBuddy(m_ui.cmbChart);
    auto* type = new QGroupBox(QStringLiteral("Column &Type"), m_ui.frOffSet);
    auto* typeColumn = new QVBoxLayout(type);
    m_ui.optDebCred[0] = setupNamedAt<QRadioButton>(type, setupui::optDebCred, 0, QStringLiteral("Debit Column"));
    m_ui.optDebCred[1] = setupNamedAt<QRadioButton>(type, setupui::optDebCred, 1, QStringLiteral("Credit Column "));
    typeColumn->addWidget(m_ui.optDebCred[0]);
    typeColumn->addWidget(m_ui.optDebCred[1]);
    auto* heading = new QGroupBox(QStringLiteral("Col&umn Heading"), m_ui.frOffSet);
    auto* headingGrid = new QGridLayout(heading);
    static const char16_t* const headingCaptions[] = { u"1st Heading Line:", u"2nd Heading Line:" };
    for (int i = 0; i < 2; ++i) {
        auto* box = setupNamedAt<QLineEdit>(heading, setupui::txtHead, i);
        m_ui.txtHead[static_cast<size_t>(i)] = box;
        headingGrid->addWidget(new QLabel(QString::fromUtf16(headingCaptions[i]), heading), i, 0);
        headingGrid->addWidget(box, i, 1);
    }
    auto* offsetLayout = new QGridLayout(m_ui.frOffSet);
    offsetLayout->addWidget(chartLabel, 0, 0);
    offsetLayout->addWidget(m_ui.cmbChart, 0, 1);
    offsetLayout->addWidget(type, 1, 0);
    offsetLayout->addWidget(heading, 1, 1);

    m_ui.frGenDebCred = named<QGroupBox>(area, setupui::frGenDebCred, QStringLiteral("General Debit and Credit"));
    auto* general = new QVBoxLayout(m_ui.frGenDebCred);
    general->addWidget(new QLabel(QStringLiteral("Include General Debit and Credit Columns?"), m_ui.frGenDebCred));
    m_ui.optGenDebCred[0]
        = setupNamedAt<QRadioButton>(m_ui.frGenDebCred, setupui::optGenDebCred, 0, QStringLiteral("Include"));
    m_ui.optGenDebCred[1]
        = setupNamedAt<QRadioButton>(m_ui.frGenDebCred, setupui::optGenDebCred, 1, QStringLiteral("Do Not Include"));
    general->addWidget(m_ui.optGenDebCred[0]);
    general->addWidget(m_ui.optGenDebCred[1]);

    m_ui.frmSpecCols = named<QGroupBox>(area, setupui::frmSpecCols, QStringLiteral("Special Journal Columns"));
    m_ui.grdSpecWiz = named<SpreadGrid>(m_ui.frmSpecCols, setupui::grdSpecWiz);
    auto* columns = new QVBoxLayout(m_ui.frmSpecCols);
    columns->addWidget(new QLabel(QStringLiteral("Specify each additional special journal column:"), m_ui.frmSpecCols));
    columns->addWidget(m_ui.grdSpecWiz, 0, Qt::AlignLeft);
    columns->addStretch(1);
    layoutWizardGrid();

    m_wizardArea = area;
    placeWizardFrames();

    m_ui.cmdBack = setupButton(page, setupui::cmdBack, QStringLiteral("&Back"));
    m_ui.cmdNext = setupButton(page, setupui::cmdNext, QStringLiteral("&Next"));
    m_ui.cmdCancel = setupButton(page, setupui::cmdCancel, QStringLiteral("&Close"));
    m_ui.cmdWizHelp = setupButton(page, setupui::cmdHelp, QStringLiteral("&Help"));
    // setupButton named it cmdHelp; it is renamed cmdHelp_1.
    m_ui.cmdWizHelp->setObjectName(setupIndexedName(setupui::cmdHelp, 1));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(area);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdBack, m_ui.cmdNext, m_ui.cmdCancel, m_ui.cmdWizHelp }));
    showWizardStep(1);

    connect(m_ui.cmdNext, &QPushButton::clicked, this, &SetupWizardPage::cmdNext_Click);
    connect(m_ui.cmdBack, &QPushButton::clicked, this, &SetupWizardPage::cmdBack_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &SetupWizardPage::cmdCancel_Click);
    connect(m_ui.cmdWizHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageWizard)); });
    // Only entering edit mode in column 1 matters; wizardEditMode filters on column and mode.
    connect(m_ui.grdSpecWiz, &SpreadGrid::editMode, this,
        [this](int column, int row, int mode, bool) { wizardEditMode(column, row, mode); });
    connect(m_ui.grdSpecWiz, &SpreadGrid::change, this, &SetupWizardPage::wizardChanged);
    // Leaving a column 1 cell turns it back into plain text. This drops the list wizardEditMode
    // put there, so the next edit builds a fresh list from the current chart.
    connect(m_ui.grdSpecWiz, &SpreadGrid::leaveCell, this, [this](int column, int row, int, int, bool&) {
        if (column == 1)
            m_ui.grdSpecWiz->setCellFormat(GridRange::cell(1, row), CellFormat::text(WizardTitleLength));
    });
}

void SetupWizardPage::entering()
{
    // The special journals are prepared from the company and run each time the switch enters the
    // page.
    prepareWizardJournals(shell().company(), shell().run());
}

void SetupWizardPage::shown()
{
    showWizard();
}

void SetupWizardPage::placeWizardFrames()
{
    // Each frame at its place, at least as large as its contents need.
    struct Place {
        QGroupBox* frame;
        int left, top, width, height;
    };
    // Places are in twips. A width or height of 0 leaves that frame at its size hint, which is how
    // the offset and general frames are sized.
    const Place places[] = { { m_ui.frSelJour, 240, 440, 3495, 3135 }, { m_ui.frOffSet, 240, 600, 0, 0 },
        { m_ui.frGenDebCred, 720, 600, 0, 0 }, { m_ui.frmSpecCols, 120, 400, 7500, 3675 } };
    // The places count from the top of the tab strip; the page starts below its tabs.
    const int tabs = twipsToPixels(400);
    QRect used;
    for (const Place& p : places) {
        const QSize hint = p.frame->sizeHint();
        const QRect r(twipsToPixels(p.left), std::max(0, twipsToPixels(p.top) - tabs),
            std::max(hint.width(), twipsToPixels(p.width)), std::max(hint.height(), twipsToPixels(p.height)));
        p.frame->setGeometry(r);
        used = used.united(r);
    }
    // The area is kept large enough for the union of all frames plus 120 twips on the right and
    // bottom.
    m_wizardArea->setMinimumSize(used.right() + twipsToPixels(120), used.bottom() + twipsToPixels(120));
}

void SetupWizardPage::layoutWizardGrid()
{
    SpreadGrid* grid = m_ui.grdSpecWiz;
    grid->setRedraw(false);
    // Five columns: account, two header texts, and debit and credit check boxes.
    grid->setMaxColumns(5);
    grid->setMaxRows(WizardRowCount);
    grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
    static const char16_t* const heads[] = { u"Account", u"Header 1", u"Header 2", u"Debit", u"Credit" };
    static const int widths[] = { WizardTitleLength, 9, 9, 7, 7 };
    for (int c = 1; c <= 5; ++c) {
        grid->setCellText(c, 0, QString::fromUtf16(heads[c - 1]));
        grid->setColumnWidth(c, widths[c - 1]);
    }
    grid->setCellFormat(GridRange::columns(1, 1), CellFormat::text(WizardTitleLength));
    grid->setCellFormat(GridRange::columns(2, 3), CellFormat::text(9));
    grid->setCellFormat(GridRange::columns(4, 5), CellFormat::checkBox());
    grid->setAlignment(GridRange::columns(4, 5), Qt::AlignHCenter);
    // Eight rows are visible; the rest up to WizardRowCount are reached by scrolling.
    grid->setVisibleRows(8);
    grid->autoSize();
    grid->setRedraw(true);
    // The accounts are cleared with the grid so text and accounts start empty together. Entry 0 is
    // unused because grid rows count from 1.
    m_wizardAccounts.fill(QString());
}

void SetupWizardPage::showWizardStep(int step)
{
    // Steps 1 to 4 each show one frame, and any other step shows none. The columns frame is also
    // disabled when not shown.
    m_ui.frSelJour->setVisible(step == 1);
    m_ui.frOffSet->setVisible(step == 2);
    m_ui.frGenDebCred->setVisible(step == 3);
    m_ui.frmSpecCols->setVisible(step == 4);
    m_ui.frmSpecCols->setEnabled(step == 4);
    m_ui.cmdBack->setEnabled(step > 1);
    m_ui.cmdNext->setText(step == 4 ? QStringLiteral("&Finish") : QStringLiteral("&Next"));
}

void SetupWizardPage::focusJournalOption()
{
    // The checked journal option takes the focus, or the first option when none is checked.
    for (QRadioButton* option : m_ui.optSpecial) {
        if (option->isChecked()) {
            option->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    m_ui.optSpecial[0]->setFocus(Qt::OtherFocusReason);
}

void SetupWizardPage::showWizard()
{
    CompanyData& c = shell().company();
    // Blank required accounts are filled before the chart titles are listed below.
    fillBlankRequiredAccounts(c, host().roleCaptions(), host().roleAccounts());
    host().usePageHelp(PageWizard);
    const WaitCursor wait;
    // The wizard restarts at the first step each time the page is shown.
    m_wizard.restart();
    m_ui.optSpecial[PurchasesIndex]->setText(purchasesJournalCaption(c.Setup.AccountingSystemCode));
    host().useCancelButton(m_ui.cmdCancel);
    showWizardStep(1);
    layoutWizardGrid();
    placeWizardFrames();
    m_ui.cmbChart->clear();
    m_ui.cmbChart->addItems(wizardAccountTitles(c));
    // Offset defaults are found once per showing; applyWizard reads them by journal.
    findOffsetDefaults(c, m_offsetDefaults);
    host().useDefaultButton(m_ui.cmdNext);
    focusJournalOption();
}

WizardInputs SetupWizardPage::readWizard() const
{
    WizardInputs in;
    for (int j = 0; j < SpecialJournalCount; ++j) {
        // The options share one parent, so at most one is checked. With none checked,
        // selectedJournal keeps WizardInputs' default.
        if (m_ui.optSpecial[static_cast<size_t>(j)]->isChecked())
            in.selectedJournal = j;
    }
    // Positions count from 1. An empty selection (index -1) gives 0.
    in.offsetPosition = m_ui.cmbChart->currentIndex() + 1;
    in.heading1 = m_ui.txtHead[0]->text();
    in.heading2 = m_ui.txtHead[1]->text();
    in.offsetDebit = m_ui.optDebCred[0]->isChecked();
    // The general columns are included unless Do Not Include is checked, so neither option checked
    // counts as include.
    in.includeGeneral = !m_ui.optGenDebCred[1]->isChecked();
    const SpreadGrid* grid = m_ui.grdSpecWiz;
    for (int r = 1; r <= WizardRowCount; ++r) {
        WizardRow& row = in.rows[static_cast<size_t>(r - 1)];
        row.title = grid->cellText(1, r);
        row.heading1 = grid->cellText(2, r);
        row.heading2 = grid->cellText(3, r);
        row.debit = grid->cellText(4, r) == u"1";
        row.credit = grid->cellText(5, r) == u"1";
        // Grid row r fills rows[r - 1] but reads the account at m_wizardAccounts[r].
        row.account = m_wizardAccounts[static_cast<size_t>(r)];
    }
    return in;
}

void SetupWizardPage::applyWizard(const WizardOutcome& out)
{
    // A warning and a notice may both come from one step, and they are shown in that order.
    if (!out.warning.isEmpty())
        shell().message(out.warning, MsgIcon::Warning);
    if (!out.notice.isEmpty())
        shell().message(out.notice, MsgIcon::Warning);
    const int journal = m_wizard.journal();
    if (out.offsetDefaultsShown) {
        m_ui.txtHead[0]->setText(out.offset.heading1);
        m_ui.txtHead[1]->setText(out.offset.heading2);
        m_ui.optDebCred[out.offset.debit ? 0 : 1]->setChecked(true);
        // Defaults store positions counting from 1. Example: a default of 5 selects combo index 4.
        m_ui.cmbChart->setCurrentIndex(m_offsetDefaults[static_cast<size_t>(journal)] - 1);
    }
    if (out.generalShown)
        m_ui.optGenDebCred[out.generalChosen ? 0 : 1]->setChecked(true);
    if (out.columnsShown) {
        SpreadGrid* grid = m_ui.grdSpecWiz;
        grid->setRedraw(false);
        // Clearing and resetting column 1 to text drops any account lists built in earlier edits.
        grid->clearRange(GridRange::all(), SpreadGrid::ClearText);
        grid->setCellFormat(GridRange::columns(1, 1), CellFormat::text(WizardTitleLength));
        for (int r = 1; r <= WizardRowCount; ++r) {
            const WizardRow& row = out.rows[static_cast<size_t>(r - 1)];
            grid->setCellText(1, r, row.title);
            grid->setCellText(2, r, row.heading1);
            grid->setCellText(3, r, row.heading2);
            grid->setCellText(4, r, row.debit ? QStringLiteral("1") : QStringLiteral("0"));
            grid->setCellText(5, r, row.credit ? QStringLiteral("1") : QStringLiteral("0"));
            m_wizardAccounts[static_cast<size_t>(r)] = row.account;
        }
        grid->setRedraw(true);
    }
    // The step is shown before autoSize, so the grid is visible when its row labels are measured.
    showWizardStep(out.step);
    if (out.columnsShown) {
        // The grid's row labels are measured once it is shown.
        m_ui.grdSpecWiz->autoSize();
        placeWizardFrames();
    }
    switch (out.focus) {
    case WizardFocus::JournalOption:
        focusJournalOption();
        break;
    case WizardFocus::OffsetList:
        m_ui.cmbChart->setFocus(Qt::OtherFocusReason);
        break;
    case WizardFocus::Heading1:
        m_ui.txtHead[0]->setFocus(Qt::OtherFocusReason);
        break;
    case WizardFocus::GeneralOption:
        // Only a checked general option takes the focus; with neither checked the focus stays
        // where it was.
        for (QRadioButton* option : m_ui.optGenDebCred) {
            if (option->isChecked())
                option->setFocus(Qt::OtherFocusReason);
        }
        break;
    case WizardFocus::GridCell:
        focusGridCell(m_ui.grdSpecWiz, out.column, out.row, true);
        break;
    case WizardFocus::None:
        break;
    }
}

void SetupWizardPage::cmdNext_Click()
{
    // The wizard reads the company, the run and everything on the page, and its outcome drives
    // what the page shows.
    applyWizard(m_wizard.next(shell().company(), shell().run(), readWizard()));
}

void SetupWizardPage::cmdBack_Click()
{
    // Going back needs no page inputs; the wizard's own state decides the step.
    applyWizard(m_wizard.back());
}

void SetupWizardPage::cmdCancel_Click()
{
    host().closeWindow();
}

void SetupWizardPage::wizardEditMode(int column, int row, int mode)
{
    // The list is built only when column 1 enters edit mode 1, and only once per cell until
    // leaveCell turns it back into text.
    if (column != 1 || mode != 1)
        return;
    SpreadGrid* grid = m_ui.grdSpecWiz;
    if (grid->cellType(1, row) == CellType::List)
        return;
    const CompanyData& c = shell().company();
    // A blank first entry puts each account title's list index at its place in the chart. Index 0
    // means no account.
    QStringList items { QStringLiteral("  ") };
    items.append(wizardAccountTitles(c));
    grid->setListItems(1, row, items);
    const QString& account = m_wizardAccounts[static_cast<size_t>(row)];
    // A blank account skips FindAccount. A result of 0 or less leaves the list index unset.
    const int found = trimBlanks(account).isEmpty() ? 0 : FindAccount(c, account);
    if (found > 0)
        grid->setListIndex(1, row, found);
}

void SetupWizardPage::wizardChanged(int column, int row)
{
    SpreadGrid* grid = m_ui.grdSpecWiz;
    if (column == 1) {
        // The entry chosen: its position is the account's place in the chart.
        const int index = grid->listIndex(1, row);
        const CompanyData& c = shell().company();
        // An index of 0 (the blank entry) or past the chart stores an empty account.
        m_wizardAccounts[static_cast<size_t>(row)]
            = index >= 1 && index <= c.AccountCount() ? c.Accounts[index].Number.str() : QString();
        return;
    }
    // Debit and credit exclude each other: checking one ("1") writes "0" to the other in the same
    // row. Unchecking changes nothing.
    if ((column == 4 || column == 5) && grid->cellText(column, row) == u"1")
        grid->setCellText(column == 4 ? 5 : 4, row, QStringLiteral("0"));
}

} // namespace corvana
