// The Posting Summary window.
#include "shell/periodend/frmPost.h"

#include "core/Names.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "shell/Shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

frmPost::frmPost(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    namespace ui = controls::frmPost;
    setObjectName(windows::frmPost);
    setWindowTitle(PostingSummaryCaption);
    setHelpContext(HelpContext);
    // Set on the window, the bold font is the one its grid and buttons use.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    SpreadGrid* grid = m_ui.grdPost = named<SpreadGrid>(this, ui::grdPost);
    grid->setMaxColumns(4);
    // The grid has no rows until fill gives it the summary's lines; row 0 holds the headings.
    grid->setMaxRows(0);
    const QStringList headings { QStringLiteral("Acct. #"), QStringLiteral("Account Title"), QStringLiteral("Debit"),
        QStringLiteral("Credit") };
    // Starting widths, indexed from column 1; fitToContents refits them to the texts.
    const std::array<double, 4> widths { 8, 25, 10, 10 };
    for (int c = ColAccount; c <= ColCredit; ++c) {
        grid->setColumnWidth(c, widths[c - 1]);
        grid->setCellText(c, 0, headings[c - 1]);
    }
    grid->setRowHeadersVisible(false);
    grid->setGrowsWithWindow(true);
    // Every column shows whole at the window's first size, so the grid never scrolls sideways.
    grid->setScrollBars(false, true);
    // Enter belongs to the default button.
    grid->setEnterAction(SpreadGrid::EnterAction::None);

    m_ui.cmdPost = named<QPushButton>(this, ui::cmdPost, QStringLiteral("&Post"));
    m_ui.cmdCancel = named<QPushButton>(this, ui::cmdCancel, QStringLiteral("&Cancel"));
    m_ui.cmdHelp = named<QPushButton>(this, ui::cmdHelp, QStringLiteral("&Help"));
    // With the grid ignoring Enter, Enter presses Post.
    m_ui.cmdPost->setDefault(true);
    setDefaultButton(m_ui.cmdPost);
    setCancelButton(m_ui.cmdCancel);
    // The date and reference are kept here out of sight; Post itself reads them from the stored
    // summary.
    m_ui.lblTranDate = named<QLabel>(this, ui::lblTranDate);
    m_ui.lblTranDate->hide();
    m_ui.lblTranRef = named<QLabel>(this, ui::lblTranRef);
    m_ui.lblTranRef->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ui.cmdPost);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);

    connect(m_ui.cmdPost, &QPushButton::clicked, this, &frmPost::cmdPost_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmPost::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmPost::cmdHelp_Click);
    fitToContents();
}

void frmPost::fitToContents()
{
    // Each column at least as wide as its heading and its widest text in the
    // grid's font, whatever the screen's scaling; the window around the grid.
    for (int c = ColAccount; c <= ColCredit; ++c)
        m_ui.grdPost->fitColumnToText(c);
    // Ten rows are shown before the grid scrolls, whatever the number of lines.
    m_ui.grdPost->setVisibleRows(VisibleRows);
    m_ui.grdPost->autoSize();
    layout()->activate();
    resize(sizeHint());
    // Inside an MDI frame, the frame is resized to the window's new size as well.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->adjustSize();
}

void frmPost::fill(const PostingSummary& summary)
{
    // Post works from this copy, not from the cells, so amounts keep the digits the two-place
    // cells do not show.
    m_summary = summary;
    SpreadGrid* grid = m_ui.grdPost;
    grid->setRedraw(false);
    // An empty summary leaves the grid with no rows, and the formatting and locking are skipped.
    grid->setMaxRows(static_cast<int>(summary.Rows.size()));
    if (!summary.Rows.isEmpty()) {
        const int last = static_cast<int>(summary.Rows.size());
        // The cells show the amounts in cents; Post stores every digit of the summary's.
        grid->setCellFormat(GridRange::block(ColDebit, 1, ColCredit, last),
            CellFormat::decimal(2, Money(), Money::fromCents(999999999999)));
        const auto amountText
            = [](const std::optional<Money>& amount) { return amount ? amount->toPlainString() : QString(); };
        for (int r = 1; r <= last; ++r) {
            const PostingRow& row = summary.Rows[r - 1];
            grid->setCellText(ColAccount, r, row.Account);
            grid->setCellText(ColTitle, r, row.Title);
            grid->setCellText(ColDebit, r, amountText(row.Debit));
            grid->setCellText(ColCredit, r, amountText(row.Credit));
        }
        // Every filled cell is locked: the rows are posted as the generator wrote them.
        grid->setLocked(GridRange::block(ColAccount, 1, ColCredit, last), true);
    }
    grid->setRedraw(true);
    // The titles as stored, not cut: the window widens to them.
    fitToContents();
    m_ui.lblTranDate->setText(summary.Date);
    m_ui.lblTranRef->setText(summary.Reference);
    setWindowTitle(summary.Caption);
    fitToContents();
}

void frmPost::cmdPost_Click()
{
    const PostOutcome outcome = postSummary(m_shell.company(), m_shell.run(), m_summary);
    // A refusal leaves the window open with the summary unchanged; an accepted post closes it even
    // when no entry was stored, and only stored entries mark the data changed and emit posted.
    if (outcome.Stored) {
        if (outcome.EntriesStored > 0)
            m_shell.setDataChanged();
        unload();
        if (outcome.EntriesStored > 0)
            emit posted();
    }
    // The message comes after the window has closed, and it is shown for refusals too.
    if (!outcome.Message.isEmpty())
        m_shell.message(outcome.Message, outcome.Icon);
}

void frmPost::cmdCancel_Click()
{
    unload();
}

void frmPost::cmdHelp_Click()
{
    showHelp();
}

} // namespace corvana
