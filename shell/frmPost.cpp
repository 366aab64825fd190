// The Posting Summary window.
#include "shell/frmPost.h"

#include "core/Services.h"
#include "data/PrintFontHelp.h"
#include "platform/SpreadGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvana
{

namespace
{

// Grid columns are numbered from 1, and row 0 holds the headings, so the data rows run from 1 to
// maxRows().
enum Column { ColAccount = 1, ColTitle = 2, ColDebit = 3, ColCredit = 4 };
// The help topic that cmdHelp_Click passes to ShowHelp.
constexpr int HelpContext = 1020;
// Rows shown before the grid scrolls, about the design's grid height.
constexpr int VisibleRows = 10;

} // namespace

frmPost::frmPost(AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("frmPost"));
    setWindowTitle(PostingSummaryCaption);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // The grid starts with its four columns and no data rows; fill sets the row count and
    // fitToContents sizes it.
    grdPost = new SpreadGrid(this);
    grdPost->setObjectName(QStringLiteral("grdPost"));
    grdPost->setMaxColumns(4);
    grdPost->setMaxRows(0);
    const QStringList headings { QStringLiteral("Acct. #"), QStringLiteral("Account Title"), QStringLiteral("Debit"),
        QStringLiteral("Credit") };
    // The widths are indexed by column minus one, so ColTitle (2) takes widths[1], which is 25.
    // fitToContents can widen them later.
    const std::array<double, 4> widths { 8, 25, 10, 10 };
    for (int c = ColAccount; c <= ColCredit; ++c) {
        grdPost->setColumnWidth(c, widths[c - 1]);
        grdPost->setCellText(c, 0, headings[c - 1]);
    }
    grdPost->setRowHeadersVisible(false);
    // Every column shows whole at the window's first size, so the grid never scrolls sideways.
    grdPost->setScrollBars(false, true);
    // Enter belongs to the default button.
    grdPost->setEnterAction(SpreadGrid::EnterAction::None);

    cmdPost = new QPushButton(QStringLiteral("&Post"), this);
    cmdPost->setObjectName(QStringLiteral("cmdPost"));
    // Post is the default button; keyPressEvent also sends Return and Enter to cmdPost_Click.
    cmdPost->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // The date and reference labels stay hidden; they only carry fill's values to cmdPost_Click.
    lblTranDate = new QLabel(this);
    lblTranDate->setObjectName(QStringLiteral("lblTranDate"));
    lblTranDate->hide();
    lblTranRef = new QLabel(this);
    lblTranRef->setObjectName(QStringLiteral("lblTranRef"));
    lblTranRef->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPost);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdPost, 1);
    layout->addLayout(buttons);

    connect(cmdPost, &QPushButton::clicked, this, &frmPost::cmdPost_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPost::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPost::cmdHelp_Click);
    fitToContents();
}

void frmPost::fitToContents()
{
    // Each column at least as wide as its heading and its widest text in the
    // grid's font, whatever the screen's scaling; the window around the grid.
    for (int c = ColAccount; c <= ColCredit; ++c)
        grdPost->fitColumnToText(c);
    grdPost->setVisibleRows(VisibleRows);
    grdPost->autoSize();
    // Activating the layout first lets sizeHint reflect the grid's new size.
    layout()->activate();
    resize(sizeHint());
    // Inside an MDI sub-window, the frame must be resized as well, or it keeps its old size around
    // the resized widget.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->adjustSize();
}

void frmPost::fill(const PostingSummary& summary)
{
    // Redrawing is off while the rows are written and back on before the window is resized.
    grdPost->setRedraw(false);
    // An empty summary leaves only the heading row, and the formatting and locking below are
    // skipped.
    grdPost->setMaxRows(static_cast<int>(summary.Rows.size()));
    m_exact = postingLineTexts(summary.Rows);
    m_shown.clear();
    if (!summary.Rows.isEmpty()) {
        const int last = static_cast<int>(summary.Rows.size());
        // The cells show the amounts in cents; m_exact keeps every digit for Post.
        grdPost->setCellFormat(GridRange::block(ColDebit, 1, ColCredit, last),
            CellFormat::decimal(2, Money(), Money::fromCents(999999999999)));
        for (int r = 1; r <= last; ++r) {
            const PostingRow& row = summary.Rows[r - 1];
            const PostingLineText& exact = m_exact[r - 1];
            grdPost->setCellText(ColAccount, r, row.Account);
            grdPost->setCellText(ColTitle, r, row.Title);
            grdPost->setCellText(ColDebit, r, exact.Debit);
            grdPost->setCellText(ColCredit, r, exact.Credit);
            // m_shown records what the cell reports after its two-decimal format, which can differ
            // from the exact text written. gridLines compares against this.
            m_shown.append({ row.Account, grdPost->cellText(ColDebit, r), grdPost->cellText(ColCredit, r) });
        }
        // The filled cells are locked, so what Post reads normally matches what fill wrote.
        grdPost->setLocked(GridRange::block(ColAccount, 1, ColCredit, last), true);
    }
    grdPost->setRedraw(true);
    lblTranDate->setText(summary.Date);
    lblTranRef->setText(summary.Reference);
    setWindowTitle(summary.Caption);
    fitToContents();
}

QList<PostingLineText> frmPost::gridLines() const
{
    // A cell still showing what fill wrote stands for its exact amount.
    auto amount = [&](int column, int r, const QString& shown, const QString& exact) {
        const QString text = grdPost->cellText(column, r);
        return text == shown ? exact : text;
    };
    QList<PostingLineText> lines;
    for (int r = 1; r <= grdPost->maxRows(); ++r) {
        PostingLineText line { grdPost->cellText(ColAccount, r), grdPost->cellText(ColDebit, r),
            grdPost->cellText(ColCredit, r) };
        // Only rows that fill recorded get the exact-amount substitution; other rows keep their
        // cell texts.
        if (r <= m_exact.size() && r <= m_shown.size()) {
            line.Debit = amount(ColDebit, r, m_shown[r - 1].Debit, m_exact[r - 1].Debit);
            line.Credit = amount(ColCredit, r, m_shown[r - 1].Credit, m_exact[r - 1].Credit);
        }
        lines.append(line);
    }
    return lines;
}

void frmPost::cmdPost_Click()
{
    // The date and reference come from the hidden labels that fill set.
    const PostOutcome outcome
        = postSummaryLines(m_state.company, m_state.run, gridLines(), lblTranDate->text(), lblTranRef->text());
    // The window closes only when the outcome is stored. A refused post leaves it open, showing
    // the message below.
    if (outcome.Stored) {
        unload();
        // posted is emitted only when at least one entry was stored, even though the window has
        // already closed.
        if (outcome.EntriesStored > 0)
            emit posted();
    }
    // The message, if any, appears whether or not the window closed.
    if (!outcome.Message.isEmpty())
        showMessage(m_state.run.AppTitle, outcome.Message, outcome.Icon);
}

void frmPost::cmdCancel_Click()
{
    unload();
}

void frmPost::cmdHelp_Click()
{
    ShowHelp(HelpContext);
}

void frmPost::keyPressEvent(QKeyEvent* event)
{
    // Escape acts as Cancel, and Return or Enter act as Post, before the base class sees the key.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdPost_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmPost::unload()
{
    // In an MDI sub-window, the frame is closed rather than the widget alone.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

} // namespace corvana
