// The document pages' common controls and steps.
#include "documents/DocumentPage.h"

#include "core/Names.h"
#include "data/FixedText.h"
#include "data/PrintFontHelp.h"
#include "documents/DocumentNumbers.h"
#include "platform/CommandStart.h"
#include "platform/FocusLoan.h"
#include "platform/GridFocus.h"
#include "platform/ListBoxes.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "shell/Shell.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace corvana
{

namespace
{

namespace otui = controls::frmOTrans;

// A text box wide enough for chars characters of its font.
void docWidthForChars(QWidget* w, int chars)
{
    // Measured in digits of the box's own font, plus 12 pixels for the frame and the inner
    // margins.
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12);
}

QToolButton* docPictureButton(QWidget* parent, QLatin1String name, const QString& text, const QString& tip)
{
    auto* b = named<QToolButton>(parent, name);
    b->setText(text);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

// A one-cell date grid, month, day and year with a two-digit year.
SpreadGrid* docDateGrid(QWidget* parent, QLatin1String name)
{
    auto* grid = named<SpreadGrid>(parent, name);
    grid->setMaxColumns(1);
    grid->setMaxRows(1);
    grid->setRowHeadersVisible(false);
    grid->setColumnHeadersVisible(false);
    grid->setScrollBars(false, false);
    // Width in the grid's own units; autoSize then fits the grid around this one column.
    grid->setColumnWidth(1, 9);
    grid->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
    grid->setVisibleRows(1);
    grid->autoSize();
    // One cell and its border: as high as a text box.
    grid->setFixedSize(grid->sizeHint().width(), grid->fontMetrics().height() + 12);
    return grid;
}

// The last entry whose trimmed text is the remembered text; -1 for none.
int docLastMatching(const QComboBox* list, const QString& remembered)
{
    // Searching from the end makes the last of several equal names the one chosen.
    for (int i = list->count() - 1; i >= 0; --i) {
        if (trimBlanks(list->itemText(i)) == remembered)
            return i;
    }
    return -1;
}

} // namespace

// m_renamesSeen starts at the number of renames already made, so refillParties follows only
// renames made after the page exists.
DocumentPage::DocumentPage(OtherActivitiesHost& window, Shell& shell, int index)
    : m_window(window)
    , m_shell(shell)
    , m_index(index)
    , m_renamesSeen(shell.run().PartyRenames.size())
{
    // -1 marks a line with no item chosen from the list.
    m_lineItemIndex.fill(-1);
    m_listed = listedItemsOf(shell.company());
    build();
    // The grid receives, for a row, a closure that puts back that row's chosen item and the run's
    // ItemChoice as they were when the closure was made.
    m_d.lines->setLineStateKeeper([this](int row) { return keptLineState(row); });
    // The number, terms and tax boxes select their whole text as the student
    // enters them (not as the keys only come back: platform/FocusLoan.h); a
    // number box leaves in upper case.
    for (QLineEdit* box : { m_d.number, m_d.terms, m_d.txtTaxPer }) {
        if (box)
            box->installEventFilter(this);
    }
}

// For a row outside 1 to MaxDocumentLines only ItemChoice is captured and put back.
std::function<void()> DocumentPage::keptLineState(int row)
{
    const int choice = m_shell.run().ItemChoice;
    const bool line = row >= 1 && row <= MaxDocumentLines;
    const int item = line ? m_lineItemIndex[static_cast<std::size_t>(row - 1)] : -1;
    return [this, row, line, item, choice] {
        if (line)
            m_lineItemIndex[static_cast<std::size_t>(row - 1)] = item;
        m_shell.run().ItemChoice = choice;
    };
}

bool DocumentPage::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only the number, terms and tax boxes are handled, and focus that merely returns after a loan
    // is passed over.
    if (box && (box == m_d.number || box == m_d.terms || box == m_d.txtTaxPer) && !focusOnlyLent(watched, event)) {
        // The selection waits for the event loop, so it is made after the box has finished its own
        // handling of the focus.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        else if (event->type() == QEvent::FocusOut && box == m_d.number && box->text() != box->text().toUpper())
            box->setText(box->text().toUpper());
    }
    // Nothing is consumed here; every event still goes on to the base page.
    return OtherActivitiesPage::eventFilter(watched, event);
}

void DocumentPage::dropHelpClick()
{
    // After this the Help button no longer opens the page's help context; m_helpClick holds the
    // connection made by build.
    disconnect(m_helpClick);
}

void DocumentPage::build()
{
    Controls& d = m_d;
    QWidget* page = this;
    const int index = m_index;
    static constexpr std::array<QLatin1String, 3> frames { otui::framePO, otui::Frame1, otui::frminv };
    static constexpr std::array<QLatin1String, 3> numbers { otui::txtPONum, otui::txtPIPI, otui::txtInvNo };
    static constexpr std::array<QLatin1String, 3> lists { otui::cmdPOList, otui::cmdPIPIlst, otui::cmdInvLst };
    static constexpr std::array<QLatin1String, 3> dates { otui::grdDatePO, otui::grdDatePI, otui::grdDate };
    static constexpr std::array<QLatin1String, 3> calendars { otui::cmdCalPO, otui::cmdCalPI, otui::cmdCalendar };
    static constexpr std::array<QLatin1String, 3> parties { otui::cmbVendor, otui::cmbVendorPI, otui::cmbCustomer };
    static constexpr std::array<QLatin1String, 3> terms { otui::txtPOTerms, otui::txtPITerms, otui::txtTerms };
    static constexpr std::array<QLatin1String, 3> grids { otui::grdPO, otui::grdPI, otui::grdInvoice };
    static constexpr std::array<std::array<QLatin1String, 6>, 3> buttonNames { {
        { otui::cmdPOOk, otui::cmdPODelete, otui::cmdPOHelp, otui::cmdPOClose, otui::cmdPOCancel, otui::cmdcoa },
        { otui::cmdPIOk, otui::cmdPIDelete, otui::cmdPIHelp, otui::cmdPIClose, otui::cmdPIcancel, otui::cmdPIcoa },
        { otui::cmdInvoOk, otui::cmdInvoDelete, otui::cmdInvoHelp, otui::cmdInvoClose, otui::cmdInvoCancel,
            otui::cmdCoaInv },
    } };
    // Page index 2 picks the first entry of each name table, 3 the second and 4 the third, so the
    // page must be built with one of these three.
    const std::size_t k = static_cast<std::size_t>(index - 2);
    const bool sales = index == SalesInvoicePageIndex;
    const bool purchaseInvoice = index == PurchaseInvoicePageIndex;

    d.frame = named<QGroupBox>(page, frames[k]);
    d.number = named<QLineEdit>(d.frame, numbers[k]);
    docWidthForChars(d.number, 9);
    // Only the sales invoice number has no length limit; order and purchase-invoice numbers stop
    // at 6 characters.
    if (!sales)
        d.number->setMaxLength(6);
    d.list = docPictureButton(d.frame, lists[k], QStringLiteral("&List"), QString());
    d.date = docDateGrid(d.frame, dates[k]);
    d.calendar = docPictureButton(d.frame, calendars[k], QStringLiteral("..."), QStringLiteral("Calendar"));
    d.party = named<QComboBox>(d.frame, parties[k]);
    d.party->setMinimumContentsLength(31);
    opensWithNoLineCurrent(d.party);
    d.terms = named<QLineEdit>(d.frame, terms[k]);
    docWidthForChars(d.terms, 15);
    if (purchaseInvoice)
        d.terms->setMaxLength(15);

    QLabel* numberLabel = nullptr;
    if (index == PurchaseOrderPageIndex)
        numberLabel = new QLabel(QStringLiteral("&Purch. Ord. #:"), d.frame);
    else if (purchaseInvoice)
        numberLabel = d.lblPi = named<QLabel>(d.frame, otui::lblPi, QStringLiteral("Purc&h. Inv. #:"));
    else
        numberLabel = new QLabel(QStringLiteral("&Invoice #:"), d.frame);
    // The label's & mnemonic moves the focus to the number box.
    numberLabel->setBuddy(d.number);

    auto* header = new QGridLayout;
    header->addWidget(numberLabel, 0, 0);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(d.number);
    numberRow->addWidget(d.list);
    numberRow->addStretch();
    header->addLayout(numberRow, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("Date:"), d.frame), 0, 2);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(d.date);
    dateRow->addWidget(d.calendar);
    dateRow->addStretch();
    header->addLayout(dateRow, 0, 3);
    header->addWidget(new QLabel(sales ? QStringLiteral("Customer:") : QStringLiteral("Vendor:"), d.frame), 1, 0);
    header->addWidget(d.party, 1, 1);
    header->addWidget(new QLabel(QStringLiteral("Terms:"), d.frame), 1, 2);
    header->addWidget(d.terms, 1, 3);
    // Only the sales invoice page has the tax percent box and the red heading label, which starts
    // hidden.
    if (sales) {
        d.txtTaxPer = named<QLineEdit>(d.frame, otui::txtTaxPer);
        d.txtTaxPer->setAlignment(Qt::AlignRight);
        docWidthForChars(d.txtTaxPer, 6);
        header->addWidget(new QLabel(QStringLiteral("Sales Tax %:"), d.frame), 0, 4);
        header->addWidget(d.txtTaxPer, 0, 5);
        d.lblHead = named<QLabel>(d.frame, otui::lblHead);
        d.lblHead->setAutoFillBackground(true);
        QPalette pal = d.lblHead->palette();
        pal.setColor(QPalette::Window, Qt::red);
        pal.setColor(QPalette::WindowText, Qt::white);
        d.lblHead->setPalette(pal);
        d.lblHead->hide();
        header->addWidget(d.lblHead, 1, 4, 1, 2);
    }
    // The order list and its label start hidden; pageTexts reads the order only while the list is
    // shown.
    if (purchaseInvoice) {
        d.lblPOPI = named<QLabel>(d.frame, otui::lblPOPI, QStringLiteral("Purch. Ord. #:"));
        d.cmbPOPI = named<QComboBox>(d.frame, otui::cmbPOPI);
        d.cmbPOPI->setMinimumContentsLength(8);
        d.lblPOPI->hide();
        d.cmbPOPI->hide();
        header->addWidget(d.lblPOPI, 0, 4);
        header->addWidget(d.cmbPOPI, 0, 5);
    }
    // Extra width goes to the empty column 6, so columns 0 to 5 keep their natural widths.
    header->setColumnStretch(6, 1);

    auto* rule = new QFrame(d.frame);
    rule->setFrameShape(QFrame::HLine);
    d.lines = named<SpreadGrid>(d.frame, grids[k]);
    // The lines grid starts without rows or columns; load gives it 5 columns and MaxDocumentLines
    // rows.
    d.lines->setMaxColumns(0);
    d.lines->setMaxRows(0);
    // The item totals are the page's own: Tab and Enter go on to the account.
    d.lines->setMovesPastLocked(true);
    auto* frameLayout = new QVBoxLayout(d.frame);
    frameLayout->addLayout(header);
    frameLayout->addWidget(rule);
    frameLayout->addWidget(d.lines, 1);

    const auto& names = buttonNames[k];
    d.ok = named<QPushButton>(page, names[0], QStringLiteral("&OK"));
    d.del = named<QPushButton>(page, names[1], QStringLiteral("&Delete"));
    d.help = named<QPushButton>(page, names[2], QStringLiteral("&Help"));
    d.close = named<QPushButton>(page, names[3], sales ? QStringLiteral("Clo&se") : QStringLiteral("&Close"));
    d.cancel = named<QPushButton>(page, names[4], QStringLiteral("Cancel"));
    // Cancel drops the document being keyed, as Close does.
    closesWindow(d.cancel);
    d.chart = named<QPushButton>(
        page, names[5], sales ? QStringLiteral("Chart of Accounts") : QStringLiteral("Chart of &Accounts"));
    // On the purchase invoice page the Chart of Accounts button starts disabled.
    if (purchaseInvoice)
        d.chart->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { d.ok, d.del, d.help, d.close, d.cancel, d.chart })
        buttons->addWidget(b);
    buttons->addStretch();
    // The freight box starts hidden; load shows it only for problem 15.
    if (purchaseInvoice) {
        d.lblFrt = named<QLabel>(page, otui::lblFrt, QStringLiteral("Freight Charge:"));
        d.txtFrt = named<QLineEdit>(page, otui::txtFrt, QStringLiteral("0.00"));
        d.txtFrt->setAlignment(Qt::AlignRight);
        d.txtFrt->setMaxLength(10);
        docWidthForChars(d.txtFrt, 10);
        d.lblFrt->hide();
        d.txtFrt->hide();
        buttons->addWidget(d.lblFrt);
        buttons->addWidget(d.txtFrt);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(d.frame, 1);
    layout->addLayout(buttons);

    // The calendar button drops down the date cell's calendar.
    connect(d.calendar, &QToolButton::clicked, this, [grid = d.date] {
        // The date grid takes the focus first, so that the F4 key is delivered to its date cell.
        grid->setFocus();
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QApplication::sendEvent(grid, &f4);
    });
    d.terms->setMaxLength(15);

    // The help context is fixed per page index; the connection is kept so that dropHelpClick can
    // undo it.
    const int help = otherActivitiesHelpContext(index);
    m_helpClick = connect(d.help, &QPushButton::clicked, this, [help] { ShowHelp(help); });
    // Close unloads the whole window, not only this page.
    connect(d.close, &QPushButton::clicked, this, [this] { m_window.unload(); });
}

void DocumentPage::load()
{
    // lblFrt exists only on the purchase invoice page, so the test also picks the page.
    if (m_d.lblFrt && m_shell.company().ProblemCode == 15) {
        m_d.lblFrt->show();
        m_d.txtFrt->show();
    }
    SpreadGrid* grid = m_d.lines;
    const QStringList headings { QStringLiteral("Quantity"), QStringLiteral("Inventory Item"), QStringLiteral("Price"),
        QStringLiteral("Item Total"), QStringLiteral("GL Account") };
    const std::array<double, 5> widths { 7, 28, 9, 10, 10 };
    // Redrawing stays off while the headings and widths change, and the grid paints once when it
    // is turned back on.
    grid->setRedraw(false);
    grid->setMaxColumns(5);
    grid->setMaxRows(MaxDocumentLines);
    for (int col = 1; col <= 5; ++col) {
        grid->setCellText(col, 0, headings[col - 1]);
        grid->setColumnWidth(col, widths[static_cast<std::size_t>(col - 1)]);
    }
    grid->setRedraw(true);
    // The texts are recorded as shown, so a freshly laid-out page does not count as a document
    // being keyed.
    documentShown();
}

void DocumentPage::resetPage()
{
    const int page = m_index;
    const Controls& d = m_d;
    d.terms->setMaxLength(15);
    if (page == SalesInvoicePageIndex) {
        d.txtTaxPer->setMaxLength(5);
    } else {
        d.number->setMaxLength(6);
    }
    if (page == PurchaseInvoicePageIndex) {
        // The first purchase order is selected, or none when the list is empty.
        d.cmbPOPI->setCurrentIndex(d.cmbPOPI->count() > 0 ? 0 : -1);
        d.txtFrt->clear();
    }
    d.date->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
    SpreadGrid* grid = d.lines;
    // Before load the grid has no rows or columns, so the line formats are skipped; the header
    // boxes and the date cell are reset all the same.
    if (grid->maxRows() < MaxDocumentLines || grid->maxColumns() < 5)
        return;
    const int last = MaxDocumentLines;
    grid->setRedraw(false);
    // Columns as load heads them: 1 quantity, 2 item, 3 price, 4 item total, 5 GL account.
    grid->clearRange(GridRange::block(1, 1, 5, last));
    grid->setCellFormat(GridRange::block(2, 1, 2, last), CellFormat::text(25));
    // Quantities accept the full range of the stored 16-bit quantity, centred.
    grid->setCellFormat(GridRange::block(1, 1, 1, last),
        CellFormat::integer(
            std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(), Qt::AlignHCenter));
    // Price and item total take two decimals, from 0 to 999999.
    grid->setCellFormat(
        GridRange::block(3, 1, 4, last), CellFormat::decimal(2, Money(), Money::fromUnits(999999), Qt::AlignRight));
    grid->setCellFormat(GridRange::block(5, 1, 5, last), CellFormat::text(0, Qt::AlignHCenter));
    // The item totals are locked and grey: only extendLine fills them, from quantity and price.
    grid->setLocked(GridRange::block(4, 1, 4, last), true);
    grid->setForeColor(GridRange::block(4, 1, 4, last), QColor(192, 192, 192));
    grid->setRedraw(true);
}

void DocumentPage::focusNumberBox()
{
    // The box is enabled first, because a disabled widget cannot take the focus.
    m_d.number->setEnabled(true);
    m_d.number->setFocus();
}

bool DocumentPage::numberBoxShown() const
{
    return m_d.number->isVisible();
}

void DocumentPage::refillParties()
{
    const CompanyData& c = m_shell.company();
    const QList<PartyRename>& renames = m_shell.run().PartyRenames;
    const PartyKind kind = m_index == SalesInvoicePageIndex ? PartyKind::Customer : PartyKind::Vendor;
    // The party on show is carried through the renames made since the last refill, so a renamed
    // customer or vendor stays selected under its new name.
    const QString remembered
        = trimBlanks(followPartyRenames(renames, m_renamesSeen, kind, trimBlanks(m_d.party->currentText())));
    // A listed document's party renamed is no keying of the student's.
    m_shownTexts.Party = followPartyRenames(renames, m_renamesSeen, kind, m_shownTexts.Party);
    // These renames now count as seen and are not followed a second time.
    m_renamesSeen = renames.size();
    QStringList names;
    if (m_index == SalesInvoicePageIndex) {
        for (const Customer& x : c.Customers)
            names.append(x.Name.str());
    } else {
        for (const Vendor& x : c.Vendors)
            names.append(x.Name.str());
    }
    // Signals are blocked, so clearing and refilling the list does not report a change of party.
    const QSignalBlocker block(m_d.party);
    m_d.party->clear();
    m_d.party->addItems(names);
    // An empty party leaves nothing selected; a name no longer on the list also gives -1.
    m_d.party->setCurrentIndex(remembered.isEmpty() ? -1 : docLastMatching(m_d.party, remembered));
}

void DocumentPage::followItemChanges(const QStringList& itemList)
{
    const CompanyData& c = m_shell.company();
    SpreadGrid* grid = m_d.lines;
    const SpreadGrid::TypedEdit typing = grid->typedEdit();
    for (int r = 1; r <= MaxDocumentLines && r <= grid->maxRows(); ++r) {
        const bool list = grid->cellType(2, r) == CellType::List;
        // While the item list of this line is open, the text being typed counts instead of the
        // stored cell text.
        const bool listOpen = typing.open && typing.column == 2 && typing.row == r;
        const QString text = listOpen ? typing.text : grid->cellText(2, r);
        int& chosen = m_lineItemIndex[static_cast<std::size_t>(r - 1)];
        // An item chosen in the list still open is the line's item.
        const int entry = list ? grid->listIndex(2, r) : chosen;
        const LineItem now = lineItemNow(c, m_listed, text, entry);
        // A line whose item no longer exists keeps its text but loses its chosen item.
        if (now.Item <= 0) {
            // The item the line chose is gone: the line names its text only.
            if (entry >= 1)
                chosen = -1;
            continue;
        }
        const bool renamed = now.Text != trimBlanks(text);
        // Lines whose text and chosen item still match the item list are left alone.
        if (!renamed && (entry < 1 || now.Item == entry))
            continue;
        QString& shown = m_shownTexts.Lines[static_cast<std::size_t>(r - 1)].Item;
        // The snapshot changes only where it held the same text, so a rename does not count as the
        // student's keying, while a line the student changed stays different.
        if (shown == text)
            shown = now.Text;
        chosen = now.Item;
        // A list cell gets the new list and the item's position; a plain cell is rewritten only
        // when the item was renamed.
        if (list) {
            grid->setListItems(2, r, itemList);
            grid->setListIndex(2, r, now.Item);
        } else if (renamed) {
            grid->setCellText(2, r, now.Text);
        }
    }
    // The listing is refreshed last, so the next call compares against the items as they stand
    // now.
    m_listed = listedItemsOf(c);
}

void DocumentPage::activated()
{
    refillParties();
    activation();
}

void DocumentPage::showNumberCaption()
{
    if (m_d.lblPi)
        m_d.lblPi->setText(purchaseInvoiceNumberCaption(m_shell.company()));
}

void DocumentPage::entering()
{
    m_window.setDefaultButton(m_d.ok);
    m_window.setCancelButton(m_d.close);
    pageActivate();
}

void DocumentPage::shown()
{
    // The invoice pages write the journal: it closes when they show. The
    // student's tab has asked already; the window opening on the page asks here.
    if (m_index != PurchaseOrderPageIndex)
        closeJournalFirst();
    m_window.setPageHelp(m_index);
    pageShown();
    focusNumberBox();
}

void DocumentPage::left()
{
    documentShown();
}

DocumentPageTexts DocumentPage::pageTexts() const
{
    const Controls& d = m_d;
    DocumentPageTexts t;
    t.Number = d.number->text();
    t.Date = d.date->cellText(1, 1);
    // With no entry selected the party is empty, whatever text the box shows.
    t.Party = d.party->currentIndex() >= 0 ? trimBlanks(d.party->currentText()) : QString();
    t.Terms = d.terms->text();
    if (d.txtTaxPer)
        t.TaxPercent = d.txtTaxPer->text();
    // The order counts only while its list is shown, that is on the purchase invoice page once the
    // list is made visible.
    if (d.cmbPOPI && !d.cmbPOPI->isHidden())
        t.Order = d.cmbPOPI->currentText();
    if (d.txtFrt)
        t.Freight = d.txtFrt->text();
    const SpreadGrid* grid = d.lines;
    for (int r = 1; r <= MaxDocumentLines && r <= grid->maxRows(); ++r) {
        DocumentGridLine& line = t.Lines[static_cast<std::size_t>(r - 1)];
        line.Quantity = grid->cellText(1, r);
        line.Item = grid->cellText(2, r);
        line.Price = grid->cellText(3, r);
        line.Total = grid->cellText(4, r);
        line.Account = grid->cellText(5, r);
    }
    return t;
}

void DocumentPage::extendLine(int row)
{
    SpreadGrid* grid = m_d.lines;
    // Rows outside the grid or past MaxDocumentLines are ignored, as in putPrice.
    if (row < 1 || row > MaxDocumentLines || row > grid->maxRows())
        return;
    // The total is worked out again from the cell texts each time, so it follows any change of
    // quantity or price.
    grid->setCellText(4, row, documentLineTotal(grid->cellText(1, row), grid->cellText(3, row)));
}

void DocumentPage::putPrice(int row, const QString& price)
{
    if (row < 1 || row > MaxDocumentLines || row > m_d.lines->maxRows())
        return;
    m_d.lines->setCellText(3, row, price);
    extendLine(row);
}

void DocumentPage::documentShown()
{
    m_shownTexts = pageTexts();
}

bool DocumentPage::documentBeingKeyed() const
{
    // The document is being keyed when the page's texts differ from the snapshot documentShown
    // last took.
    return corvana::documentBeingKeyed(m_shownTexts, pageTexts());
}

bool DocumentPage::keyedDocumentMayGo()
{
    // With nothing keyed the student is not asked; otherwise the page is shown and the question
    // defaults to No.
    if (!documentBeingKeyed())
        return true;
    m_window.showForQuestion(m_index);
    return m_shell.message(QString::fromUtf16(DocumentNotRecordedText), MsgIcon::Question, MsgButtons::YesNoDefaultNo)
        == MsgAnswer::Yes;
}

bool DocumentPage::listMayOpen()
{
    if (keyedDocumentMayGo())
        return true;
    // When the student answers No, the list stays closed and the keys go back to this page.
    giveKeysBackIn(this);
    return false;
}

bool DocumentPage::mayLeave()
{
    return keyedDocumentMayGo();
}

bool DocumentPage::mayEnter()
{
    // The purchase order page may always be entered; an invoice page only once the journal window
    // has unloaded.
    return m_index == PurchaseOrderPageIndex || closeJournalFirst();
}

bool DocumentPage::closing()
{
    // The student is asked only when this page is current and the window is not closing by
    // command.
    if (m_window.currentPage() != m_index || m_shell.registry().isClosingByCommand(windows::frmOTrans))
        return true;
    return mayLeave();
}

bool DocumentPage::closeJournalFirst()
{
    return m_shell.registry().unload(windows::frmTrans);
}

bool DocumentPage::endEdits()
{
    // The && stops at a failed date edit, leaving the lines grid's pending edit uncommitted.
    return m_d.date->commitEdit() && m_d.lines->commitEdit();
}

} // namespace corvana
