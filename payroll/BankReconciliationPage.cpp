// The bank reconciliation page.
#include "payroll/BankReconciliationPage.h"

#include "core/Names.h"
#include "core/Services.h"
#include "data/BankRecLists.h"
#include "data/PrintFontHelp.h"
#include "documents/OtherActivities.h"
#include "platform/FixedPitchFont.h"
#include "platform/NamedControl.h"
#include "platform/NumericEdit.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

namespace otui = controls::frmOTrans;

// The report number Report hands to the shell's requestReport once the amounts are recorded.
constexpr int BankReconciliationReport = 66;

// A text box wide enough for chars characters of its font.
void bankWidthForChars(QWidget* w, int chars)
{
    // The minimum width is the advance of chars zeros in the box's own font plus 12 pixels; for
    // the amount boxes, chars is 12, so the width is twelve zeros' advance plus 12.
    w->setMinimumWidth(w->fontMetrics().horizontalAdvance(QString(chars, u'0')) + 12);
}

// Arguments go to the constructor ahead of the parent, and the object name is name, an underscore
// and the index: index 9 gives name followed by "_9". This keeps apart the numbered labels and
// boxes that share one name.
template <typename Control, typename... Args>
Control* bankNamedAt(QWidget* parent, QLatin1String name, int index, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString(name) + u'_' + QString::number(index));
    return control;
}

// A check list whose row drawn as current is always the highlighted row, so
// that Select and Remove act on the row the student sees: the row the list
// makes current as it takes the focus by a key is highlighted too, and Ctrl+Space or
// Ctrl+click cannot take the highlight off the current row. An empty list
// has the keys when its button, disabled as the last check left it, handed
// them over: Enter there (the student going on moving checks) has nothing
// to act on and beeps, rather than pressing the page's OK.
class CheckList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    // Only Return or Enter on an empty list is swallowed. Accepting it with a beep keeps the key
    // from reaching the page, where the default button would take it. Every other key, and Enter
    // on a list with lines, goes to QListWidget as usual.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (count() == 0 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            beeper().beep();
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
    // Any click or key on a real row yields ClearAndSelect, so a Ctrl+click or Ctrl+Space that
    // would toggle the current row off selects it alone instead. A click on no row keeps the
    // list's usual command.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        if (index.isValid())
            return QItemSelectionModel::ClearAndSelect;
        return QListWidget::selectionCommand(index, event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        // When the focus arrives by Tab or by setFocus (as showBankState's enable gives it), the
        // first row becomes current if none is. A mouse focus is left to the click, which sets its
        // own row.
        if (!currentItem() && count() > 0 && event->reason() != Qt::MouseFocusReason)
            setCurrentRow(0);
        // A current row that is not selected is selected, so the row drawn as current is always
        // the one Select or Remove will read.
        if (QListWidgetItem* item = currentItem(); item && !item->isSelected())
            setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    }
};

// An adjusted balance: as wide as the figures of its width, wider when a
// figure needs more, so that it shows whole with its sign.
class BalanceLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // expandedTo takes the larger of each dimension, and designed() has height 0, so only the
    // width can grow past QLabel's own hint.
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().expandedTo(designed()); }
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(designed()); }

private:
    QSize designed() const
    {
        // One digit more than AdjustedBalanceWidth, plus 6 pixels, leaves room for a sign beside a
        // full-width figure.
        return { fontMetrics().horizontalAdvance(QString(AdjustedBalanceWidth + 1, u'0')) + 6, 0 };
    }
};

} // namespace

// All controls are made at once. The page is filled from the company only in shown().
BankReconciliationPage::BankReconciliationPage(OtherActivitiesHost& window, Shell& shell)
    : m_window(window)
    , m_shell(shell)
{
    build();
}

void BankReconciliationPage::entering()
{
    // Report follows the window's shared BankReportEnabled flag each time the page is entered.
    m_ui.cmdPrint->setEnabled(m_window.shared().BankReportEnabled);
}

void BankReconciliationPage::activated()
{
    // Only the current page follows the journals here; a page shown later is filled afresh by
    // shown().
    if (m_window.currentPage() == BankPageIndex)
        followJournals();
}

void BankReconciliationPage::followJournals()
{
    RunState& run = m_shell.run();
    // The lines the student highlighted stay highlighted where still listed.
    run.BankPage.PaymentsIndex = m_ui.lstPayments->currentRow();
    run.BankPage.OutstandingIndex = m_ui.lstOutstanding->currentRow();
    // When no journal write happened since the lists were last filled, nothing is redrawn and the
    // boxes keep what was typed.
    if (!followJournalWrites(m_shell.company(), run, run.BankPage))
        return;
    showBankState();
    // After a refresh the boxes, lists and balances are redrawn, and the colours are set again,
    // since the checkbook balance may have changed.
    showAmountColours();
}

void BankReconciliationPage::build()
{
    QWidget* page = this;
    // Labels go into lblBank at their index, so the two result labels (9 and 10) can be found
    // again by number.
    const auto label = [&](int index, const QString& text) {
        auto* l = bankNamedAt<QLabel>(page, otui::lblBank, index, text);
        l->setWordWrap(true);
        m_ui.lblBank[static_cast<std::size_t>(index)] = l;
        return l;
    };
    // The two adjusted balances are framed, right-aligned and in a fixed-pitch font, so their
    // digits line up.
    const auto result = [&](int index) {
        auto* l = bankNamedAt<BalanceLabel>(page, otui::lblBank, index);
        m_ui.lblBank[static_cast<std::size_t>(index)] = l;
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(fixedPitchFont());
        return l;
    };
    // Box i is the amount at index i of the page's Amounts, so amount(BrX) is the box of that
    // amount. The layout loops and the tab order below rely on BrBankCharge1 to BrBankCharge4 and
    // on the deposit indices being consecutive.
    for (int i = 0; i < BankRecAmountsUsed; ++i) {
        auto* box = bankNamedAt<NumericEdit>(page, otui::txtAmount, i);
        bankWidthForChars(box, 12);
        m_ui.txtAmount[static_cast<std::size_t>(i)] = box;
        connect(box, &NumericEdit::changed, this, [this, i] { amountChanged(i); });
        // A zero amount is drawn in the Base colour, so it looks empty; taking the focus makes its
        // text visible for editing.
        connect(box, &NumericEdit::gotFocus, this,
            [box] { box->setTextColor(box->palette().color(QPalette::WindowText)); });
        connect(box, &NumericEdit::lostFocus, this, [this, i] { amountLostFocus(i); });
    }
    const auto amount = [&](int i) { return m_ui.txtAmount[static_cast<std::size_t>(i)]; };

    auto* checkbook = new QVBoxLayout;
    checkbook->setSpacing(2);
    QLabel* first = label(1, QStringLiteral("Chec&kbook Balance:"));
    // The buddy makes the label's Alt+K shortcut put the focus in the checkbook balance box.
    first->setBuddy(amount(BrCheckbookBalance));
    checkbook->addWidget(first);
    checkbook->addWidget(amount(BrCheckbookBalance));
    checkbook->addWidget(label(2, QStringLiteral("Bank Credits:")));
    checkbook->addWidget(amount(BrBankCredit1));
    checkbook->addWidget(amount(BrBankCredit2));
    checkbook->addWidget(label(11, QStringLiteral("Bank Charges:")));
    for (int i = BrBankCharge1; i <= BrBankCharge4; ++i)
        checkbook->addWidget(amount(i));
    checkbook->addStretch();
    checkbook->addWidget(label(8, QStringLiteral("Adj. Checkbook Balance:")));
    checkbook->addWidget(result(9));

    auto* bankSide = new QVBoxLayout;
    bankSide->setSpacing(2);
    bankSide->addWidget(label(0, QStringLiteral("Bank Balance:")));
    bankSide->addWidget(amount(BrBankBalance));
    bankSide->addWidget(label(3, QStringLiteral("Outstanding Deposits:")));
    for (int i = BrOutstandingDeposit1; i <= BrOutstandingDeposit8; ++i)
        bankSide->addWidget(amount(i));
    bankSide->addStretch();
    bankSide->addWidget(label(7, QStringLiteral("Adjusted Bank Balance")));
    bankSide->addWidget(result(10));

    // The lists are painted in the button colour, with Base set to it too. The width is the
    // advance of CheckLineWidth + 1 zeros plus 30 pixels, and single selection keeps one
    // highlighted line.
    const auto checkList = [&](QLatin1String name) {
        auto* list = named<CheckList>(page, name);
        list->setFont(fixedPitchFont());
        list->setBackgroundRole(QPalette::Button);
        QPalette pal = list->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        list->setPalette(pal);
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(CheckLineWidth + 1, u'0')) + 30);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    };
    m_ui.lblJournal = named<QLabel>(page, otui::lblJournal, QStringLiteral("Checks from the Journals:"));
    m_ui.lstPayments = checkList(otui::lstPayments);
    m_ui.cmdSelect = named<QPushButton>(page, otui::cmdSelect, QStringLiteral("&Select"));
    m_ui.lstOutstanding = checkList(otui::lstOutstanding);
    m_ui.cmdRemove = named<QPushButton>(page, otui::cmdRemove, QStringLiteral("Re&move"));
    m_ui.cmdOk = named<QPushButton>(page, otui::cmdOk, QStringLiteral("&OK"));
    m_ui.cmdCancel = named<QPushButton>(page, otui::cmdCancel, QStringLiteral("&Close"));
    m_ui.cmdPrint = named<QPushButton>(page, otui::cmdPrint, QStringLiteral("&Report"));
    m_ui.cmdClear = named<QPushButton>(page, otui::cmdClear, QStringLiteral("Clear"));
    m_ui.cmdHelp = named<QPushButton>(page, otui::cmdHelp, QStringLiteral("&Help"));

    // Each list has its button beside its bottom edge. Rows 1 and 3 share any extra height, so
    // both lists grow together.
    auto* lists = new QGridLayout;
    lists->setVerticalSpacing(2);
    lists->addWidget(m_ui.lblJournal, 0, 0);
    lists->addWidget(m_ui.lstPayments, 1, 0);
    lists->addWidget(m_ui.cmdSelect, 1, 1, Qt::AlignBottom);
    lists->addWidget(label(4, QStringLiteral("Outstanding Checks:")), 2, 0);
    lists->addWidget(m_ui.lstOutstanding, 3, 0);
    lists->addWidget(m_ui.cmdRemove, 3, 1, Qt::AlignBottom);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : { m_ui.cmdOk, m_ui.cmdCancel, m_ui.cmdPrint, m_ui.cmdClear, m_ui.cmdHelp })
        buttons->addWidget(b);
    buttons->addStretch();
    lists->addLayout(buttons, 4, 0, 1, 2);
    lists->setRowStretch(1, 1);
    lists->setRowStretch(3, 1);

    auto* row = new QHBoxLayout(page);
    row->addLayout(checkbook);
    row->addLayout(bankSide);
    row->addLayout(lists, 1);

    // Tab order: the checkbook side, the bank balance, the deposits, the lists, the buttons.
    QList<QWidget*> order;
    // BrBankBalance lies outside the checkbook range, so it is appended on its own between the two
    // sides.
    for (int i = BrCheckbookBalance; i <= BrBankCharge4; ++i)
        order.append(amount(i));
    order.append(amount(BrBankBalance));
    for (int i = BrOutstandingDeposit1; i <= BrOutstandingDeposit8; ++i)
        order.append(amount(i));
    order << m_ui.lstPayments << m_ui.cmdSelect << m_ui.lstOutstanding << m_ui.cmdRemove << m_ui.cmdOk << m_ui.cmdCancel
          << m_ui.cmdPrint << m_ui.cmdClear << m_ui.cmdHelp;
    // Each widget is chained to the one before it, making Tab follow the list's order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    connect(m_ui.cmdSelect, &QPushButton::clicked, this, &BankReconciliationPage::cmdSelect_Click);
    connect(m_ui.cmdRemove, &QPushButton::clicked, this, &BankReconciliationPage::cmdRemove_Click);
    // A double-click on a line acts as that list's button.
    connect(m_ui.lstPayments, &QListWidget::itemDoubleClicked, this, &BankReconciliationPage::cmdSelect_Click);
    connect(m_ui.lstOutstanding, &QListWidget::itemDoubleClicked, this, &BankReconciliationPage::cmdRemove_Click);
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &BankReconciliationPage::cmdOk_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &BankReconciliationPage::cmdCancel_Click);
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &BankReconciliationPage::cmdPrint_Click);
    connect(m_ui.cmdClear, &QPushButton::clicked, this, &BankReconciliationPage::cmdClear_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(otherActivitiesHelpContext(BankPageIndex)); });
}

// This returns true only when No dropped the changes. It returns false when nothing had changed or
// when Yes recorded them, so callers refill the page only after a drop.
bool BankReconciliationPage::askToRecord()
{
    RunState& run = m_shell.run();
    BankRecPage& page = run.BankPage;
    if (page.BankDataChanged == 0)
        return false;
    // The bank page is brought forward first, so the question is asked over the page it is about.
    m_window.showForQuestion(BankPageIndex);
    // A journal written on a command's way here, the window's activation
    // held: the question stands over the lists its answers record or put back.
    followJournals();
    // YesNoMustAnswer offers Yes and No.
    if (m_shell.message(QString::fromUtf16(BankRecordChangesText), MsgIcon::Question, MsgButtons::YesNoMustAnswer)
        == MsgAnswer::Yes) {
        recordBankPage(m_shell.company(), run, page);
        return false;
    }
    dropBankChanges(m_shell.company(), run, page);
    return true;
}

bool BankReconciliationPage::closing()
{
    // The answer does not matter to closing: the window always closes.
    askToRecord();
    return true;
}

bool BankReconciliationPage::mayLeave()
{
    // Showing the page again fills it afresh, so what it holds is asked about
    // now. Dropped, it shows what is recorded, should the page coming refuse.
    if (askToRecord())
        fillFromCompany();
    return true;
}

QAbstractButton* BankReconciliationPage::defaultButton() const
{
    return m_ui.cmdOk;
}

QAbstractButton* BankReconciliationPage::cancelButton() const
{
    return m_ui.cmdCancel;
}

void BankReconciliationPage::shown()
{
    // Help, the default button and the cancel button are taken over by this page each time it is
    // shown. The focus starts in the checkbook balance.
    m_window.setPageHelp(BankPageIndex);
    fillFromCompany();
    m_window.setDefaultButton(m_ui.cmdOk);
    m_window.setCancelButton(m_ui.cmdCancel);
    m_ui.txtAmount[BrCheckbookBalance]->setFocus();
}

void BankReconciliationPage::fillFromCompany()
{
    CompanyData& c = m_shell.company();
    RunState& run = m_shell.run();
    // The state is filled first and shown once, so the boxes format the amounts.
    corvana::showBankPage(c, run, run.BankPage);
    showBankState();
    // The boxes may show a recorded number in their own places: the page holds what they give.
    for (int i = 0; i < BankRecAmountsUsed; ++i)
        run.BankPage.Amounts[static_cast<std::size_t>(i)] = m_ui.txtAmount[static_cast<std::size_t>(i)]->valueText();
    // The balances are computed from the amounts as the boxes gave them back, and the second
    // showBankState then displays those balances.
    CalcReconciliation(run.BankPage, c.BankRec);
    showBankState();
    showAmountColours();
}

void BankReconciliationPage::showBankState()
{
    const BankRecPage& page = m_shell.run().BankPage;
    // While this is set, amountChanged ignores the change signals the program's own writes cause.
    // This is why they are not counted as typing.
    m_showingBank = true;
    for (int i = 0; i < BankRecAmountsUsed; ++i) {
        NumericEdit* box = m_ui.txtAmount[static_cast<std::size_t>(i)];
        const QString& text = page.Amounts[static_cast<std::size_t>(i)];
        // Only a box whose text differs is written, so an unchanged box gets no write.
        if (box->valueText() != text)
            box->setValueText(text);
    }
    m_showingBank = false;
    // Signals are blocked while a list is refilled. An index out of range leaves no current row: a
    // PaymentsIndex of 5 with five lines, or -1, gives none.
    const auto fill = [](QListWidget* list, const QStringList& lines, int highlighted) {
        const QSignalBlocker block(list);
        list->clear();
        list->addItems(lines);
        if (highlighted >= 0 && highlighted < lines.size())
            list->setCurrentRow(highlighted);
        else
            list->setCurrentRow(-1);
    };
    fill(m_ui.lstPayments, page.Payments, page.PaymentsIndex);
    fill(m_ui.lstOutstanding, page.Outstanding, page.OutstandingIndex);
    // lblBank 9 and 10 are the two result labels made in build().
    m_ui.lblBank[9]->setText(page.AdjustedCheckbookBalance);
    m_ui.lblBank[10]->setText(page.AdjustedBankBalance);
    // A button disabled while it has the keys hands them to the list it acts
    // on, never on to the page's OK.
    const auto enable = [](QPushButton* button, QListWidget* list, bool enabled) {
        if (!enabled && button->window()->focusWidget() == button)
            list->setFocus(Qt::OtherFocusReason);
        button->setEnabled(enabled);
    };
    // A button is enabled only while its list has lines. When the last check leaves a list, that
    // list's button goes off.
    enable(m_ui.cmdSelect, m_ui.lstPayments, !page.Payments.isEmpty());
    enable(m_ui.cmdRemove, m_ui.lstOutstanding, !page.Outstanding.isEmpty());
}

void BankReconciliationPage::showAmountColours()
{
    for (NumericEdit* box : m_ui.txtAmount) {
        // A blank box counts as zero (bankAmount), so a blank or zero box without the focus is
        // drawn in the background colour.
        const bool hidden = bankAmount(box->valueText()).isZero() && !box->hasFocus();
        box->setTextColor(box->palette().color(hidden ? QPalette::Base : QPalette::WindowText));
    }
}

void BankReconciliationPage::amountChanged(int index)
{
    // The boxes' changes made by showBankState are not the user's and are not recorded.
    if (m_showingBank)
        return;
    BankRecPage& page = m_shell.run().BankPage;
    // Only the amount is recorded here. The balances wait until the box loses the focus.
    setBankAmount(page, m_shell.company().BankRec, index, m_ui.txtAmount[static_cast<std::size_t>(index)]->valueText());
}

void BankReconciliationPage::amountLostFocus(int index)
{
    // Both balances are recomputed from the page's amounts, and only their two labels are redrawn.
    CalcReconciliation(m_shell.run().BankPage, m_shell.company().BankRec);
    const BankRecPage& page = m_shell.run().BankPage;
    m_ui.lblBank[9]->setText(page.AdjustedCheckbookBalance);
    m_ui.lblBank[10]->setText(page.AdjustedBankBalance);
    NumericEdit* box = m_ui.txtAmount[static_cast<std::size_t>(index)];
    // The box is losing the focus, so a zero amount is hidden without the hasFocus test
    // showAmountColours makes.
    const bool hidden = bankAmount(box->valueText()).isZero();
    box->setTextColor(box->palette().color(hidden ? QPalette::Base : QPalette::WindowText));
}

void BankReconciliationPage::cmdSelect_Click()
{
    BankRecPage& page = m_shell.run().BankPage;
    // selectBankCheck acts on PaymentsIndex, so the current row is stored first. With no current
    // row it is -1, the call returns false and the warning shows. The lists are redrawn either
    // way.
    page.PaymentsIndex = m_ui.lstPayments->currentRow();
    if (!selectBankCheck(page, m_shell.company().BankRec))
        m_shell.message(QString::fromUtf16(BankSelectNothingText), MsgIcon::Warning);
    showBankState();
}

void BankReconciliationPage::cmdRemove_Click()
{
    BankRecPage& page = m_shell.run().BankPage;
    // The same for Remove, which acts on OutstandingIndex.
    page.OutstandingIndex = m_ui.lstOutstanding->currentRow();
    if (!removeBankCheck(page, m_shell.company().BankRec))
        m_shell.message(QString::fromUtf16(BankRemoveNothingText), MsgIcon::Warning);
    showBankState();
}

void BankReconciliationPage::cmdOk_Click()
{
    // The page is recorded before the window unloads.
    recordBankPage(m_shell.company(), m_shell.run(), m_shell.run().BankPage);
    m_window.unload();
}

void BankReconciliationPage::cmdCancel_Click()
{
    // Unloading only: the closing() question decides what happens to unrecorded changes.
    m_window.unload();
}

void BankReconciliationPage::cmdPrint_Click()
{
    // Only the amounts are recorded before the report is requested, and the lists stay as they
    // are. The wait cursor covers both steps.
    const WaitCursor wait;
    recordBankAmounts(m_shell.company(), m_shell.run(), m_shell.run().BankPage);
    m_shell.requestReport(BankReconciliationReport);
}

void BankReconciliationPage::cmdClear_Click()
{
    RunState& run = m_shell.run();
    // After clearing, the page is redrawn and recoloured. The focus returns to the checkbook
    // balance, where Clear proposed a value again.
    clearBankPage(m_shell.company(), run, run.BankPage);
    showBankState();
    showAmountColours();
    m_ui.txtAmount[BrCheckbookBalance]->setFocus();
}

} // namespace corvana
