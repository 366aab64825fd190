// The account subtotals page of the Customize Accounting System window.
#include "setup/SetupSubtotalsPage.h"

#include "core/Names.h"
#include "data/PrintFontHelp.h"
#include "journal/CoaList.h"
#include "platform/WaitCursor.h"
#include "shell/Shell.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace corvana
{

namespace setupui = controls::frmSysSetup;

// Builds the page's ranges grid: a heading row, a From/To/title head row, then the boxes three to
// a row, each row one subtotal's range and title.
SetupSubtotalsPage::SetupSubtotalsPage(SetupHost& host, QWidget* parent)
    : SetupWindowPage(host, PageSubtotals, parent)
{
    QWidget* page = this;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Account Range"), page), 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("From"), page), 1, 0, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("To"), page), 1, 1, Qt::AlignCenter);
    // The title's head stands on the second line, beside From and To.
    grid->addWidget(new QLabel(QStringLiteral("Subtotal Title"), page), 1, 2);
    // From and To boxes are fixed to the width of nine zeros in the page's font; the title boxes
    // take the rest, since column 2 is the one that stretches.
    const int rangeWidth = fontMetrics().horizontalAdvance(QString(9, u'0'));
    for (int box = 0; box < SubtotalBoxCount; ++box) {
        auto* edit = setupNamedAt<QLineEdit>(page, setupui::txtFrom_To, box);
        if (!isSubtotalTitleBox(box))
            edit->setFixedWidth(rangeWidth);
        m_ui.txtFrom_To[static_cast<size_t>(box)] = edit;
        // Box b goes to grid row 2 + b / 3, column b % 3: box 4, for example, lands in row 3,
        // column 1, under To.
        grid->addWidget(edit, 2 + box / 3, box % 3);
        // Qt emits textEdited only for the student's typing, not for setText, so filling the boxes
        // in fillSubtotals or the chart pick in cmdSubCoa_Click does not set the mark through
        // this.
        connect(edit, &QLineEdit::textEdited, this, [this] { state().SubtotalsChanged = -1; });
    }
    grid->setColumnStretch(2, 1);
    m_ui.cmdSubOk = setupButton(page, setupui::cmdSubOk, QStringLiteral("&OK"));
    m_ui.cmdSubClose = setupButton(page, setupui::cmdSubClose, QStringLiteral("&Close"));
    m_ui.cmdSubHelp = setupButton(page, setupui::cmdSubHelp, QStringLiteral("&Help"));
    m_ui.cmdSubCoa = setupButton(page, setupui::cmdSubCoa, QStringLiteral("Chart of Accou&nts"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(setupButtonRow({ m_ui.cmdSubCoa, m_ui.cmdSubOk, m_ui.cmdSubClose, m_ui.cmdSubHelp }));
    connect(m_ui.cmdSubOk, &QPushButton::clicked, this, &SetupSubtotalsPage::cmdSubOk_Click);
    connect(m_ui.cmdSubClose, &QPushButton::clicked, this, &SetupSubtotalsPage::cmdSubClose_Click);
    connect(m_ui.cmdSubHelp, &QPushButton::clicked, this, [] { ShowHelp(setupPageHelp(PageSubtotals)); });
    connect(m_ui.cmdSubCoa, &QPushButton::clicked, this, &SetupSubtotalsPage::cmdSubCoa_Click);
}

void SetupSubtotalsPage::entering()
{
    fillSubtotals();
}

void SetupSubtotalsPage::shown()
{
    // The chart can only be opened to pick from when the company has at least one account.
    m_ui.cmdSubCoa->setEnabled(shell().company().AccountCount() >= 1);
    // A page that cannot take the focus keeps the buttons it had.
    if (!focusIfPossible(m_ui.txtFrom_To[0]))
        return;
    host().useDefaultButton(m_ui.cmdSubOk);
    host().useCancelButton(m_ui.cmdSubClose);
}

int SetupSubtotalsPage::rangeBox(const QObject* watched) const
{
    return boxIndex(m_ui.txtFrom_To, watched);
}

void SetupSubtotalsPage::fillSubtotals()
{
    const WaitCursor wait;
    host().useDefaultButton(m_ui.cmdSubOk);
    host().useCancelButton(m_ui.cmdSubClose);
    const SubtotalsPage page = fillSubtotalsPage(shell().company());
    for (int i = 0; i < SubtotalBoxCount; ++i)
        m_ui.txtFrom_To[static_cast<size_t>(i)]->setText(page[static_cast<size_t>(i)]);
    // Filling from the set-up leaves nothing to record, so a switch away asks no question until a
    // box is edited.
    state().SubtotalsChanged = 0;
}

SubtotalsPage SetupSubtotalsPage::readSubtotals() const
{
    SubtotalsPage page;
    for (int i = 0; i < SubtotalBoxCount; ++i)
        page[static_cast<size_t>(i)] = m_ui.txtFrom_To[static_cast<size_t>(i)]->text();
    return page;
}

bool SetupSubtotalsPage::cmdSubOk_Click()
{
    const SubtotalsPage page = readSubtotals();
    // On a failed check nothing is stored and the mark stays set; the cursor goes to the box the
    // check names.
    const PageCheck check = checkSubtotalsPage(page);
    if (!check.ok) {
        shell().message(check.message, MsgIcon::Warning);
        focusIfPossible(m_ui.txtFrom_To[static_cast<size_t>(check.focusBox)]);
        return false;
    }
    // After storing, the mark is cleared so the switch's subtotals question is not asked, and the
    // window moves on to the wizard page.
    storeSubtotalsPage(shell().company(), shell().run(), page);
    state().SubtotalsChanged = 0;
    host().selectPage(PageWizard, true);
    shell().updateMenus();
    return true;
}

bool SetupSubtotalsPage::closing()
{
    // Only the discard question: the page records nothing of its own when closing.
    return host().closeQuestion(PageSubtotals);
}

void SetupSubtotalsPage::cmdSubClose_Click()
{
    host().closeWindow();
}

void SetupSubtotalsPage::cmdSubCoa_Click()
{
    const int picked = PickAccount(shell());
    // The remembered box is clamped into 0 to SubtotalBoxCount - 1, so a value of -1 selects box 0
    // and the array index is always in range.
    const int box = std::clamp(host().lastRangeBox(), 0, SubtotalBoxCount - 1);
    QLineEdit* edit = m_ui.txtFrom_To[static_cast<size_t>(box)];
    focusIfPossible(edit);
    // The cursor returns to the box even when nothing was picked; a title box never takes an
    // account number. The pick is zero-based and the chart one-based, hence picked + 1.
    if (picked < 0 || picked >= shell().company().AccountCount() || isSubtotalTitleBox(box))
        return;
    const QString number = shell().company().Accounts[picked + 1].Number.str();
    // The mark is set only when the number actually differs from the box's text.
    if (edit->text() != number) {
        edit->setText(number);
        state().SubtotalsChanged = -1;
    }
}

} // namespace corvana
