// The Transaction Summary window.
#include "journal/frmTrSum.h"

#include "core/Names.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace corvana
{

namespace
{
namespace sumUi = controls::frmTrSum;

// Light yellow, painted behind the first cell of each ledger block's heading row.
const QColor BlockHeadingColour(255, 255, 128);
// Filled behind the two caption labels; autoFillBackground must be on for the palette's Window
// colour to paint.
const QColor CaptionColour(128, 255, 255);
// The rows a grid asked to show: asked again once its heading has its real height.
const char* const ShownRowsProperty = "shownRows";
// Rows shown at most before the grids scroll.
constexpr int JournalVisibleRows = 6;
// Ten ledger rows are two blocks of five before the grid scrolls.
constexpr int LedgerVisibleRows = 10;

QLabel* captionLabel(QWidget* parent, QLatin1String name, const QString& text)
{
    auto* label = named<QLabel>(parent, name, text);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, CaptionColour);
    label->setPalette(palette);
    return label;
}

// Row 0 holds the three column headings, and the grid starts with no data rows. The visible rows
// are set before autoSize so the grid sizes itself to that many rows.
SpreadGrid* summaryGrid(QWidget* parent, QLatin1String name, int visibleRows)
{
    auto* grid = named<SpreadGrid>(parent, name);
    grid->setRowHeadersVisible(false);
    grid->setMaxColumns(3);
    grid->setMaxRows(0);
    grid->setColumnWidth(1, 23);
    grid->setColumnWidth(2, 10);
    grid->setColumnWidth(3, 10);
    grid->setCellText(1, 0, QStringLiteral("Account Title"));
    grid->setCellText(2, 0, QStringLiteral("Debit"));
    grid->setCellText(3, 0, QStringLiteral("Credit"));
    grid->setScrollBars(false, true);
    grid->setVisibleRows(visibleRows);
    grid->setEditModePermanent(false);
    grid->setProcessTab(false);
    grid->autoSize();
    return grid;
}

void fillGrid(SpreadGrid* grid, const QList<SummaryRow>& rows, int visibleRows)
{
    // Redraw stays off while the grid is rebuilt and is turned back on before the final autoSize.
    // Columns 1 to 3 are cleared first, so text from an earlier, longer summary does not stay
    // behind.
    grid->setRedraw(false);
    grid->clearRange(GridRange::block(1, 1, 3, -1));
    grid->setMaxRows(static_cast<int>(rows.size()));
    const int n = static_cast<int>(rows.size());
    if (n > 0) {
        const Money limit = Money::fromUnits(9999999);
        // The debit and credit columns get a two-decimal, right-aligned format, bounded either way
        // by Money::fromUnits(9999999); this is only set when there are rows to format.
        grid->setCellFormat(GridRange::block(2, 1, 3, n), CellFormat::decimal(2, -limit, limit, Qt::AlignRight));
    }
    for (int r = 1; r <= n; ++r) {
        const SummaryRow& row = rows[r - 1];
        if (row.dashes)
            grid->setCellFormat(GridRange::block(2, r, 3, r), CellFormat::text(0, Qt::AlignRight));
        grid->setCellText(1, r, row.title);
        grid->setCellText(2, r, row.debit);
        grid->setCellText(3, r, row.credit);
        if (row.heading)
            grid->setBackColor(GridRange::cell(1, r), BlockHeadingColour);
    }
    // Every data cell is locked, so the summary cannot be edited.
    if (n > 0)
        grid->setLocked(GridRange::block(1, 1, 3, n), true);
    // A long title or party name widens its column rather than being cut.
    grid->fitColumnToText(1);
    // The shown rows are clamped between 1 and the grid's limit. For example, an entry of 2 lines
    // gives 4 journal rows, all shown, and 15 ledger rows, of which 10 show and the rest scroll.
    // An empty summary still shows one row.
    grid->setVisibleRows(std::clamp(n, 1, visibleRows));
    grid->setProperty(ShownRowsProperty, std::clamp(n, 1, visibleRows));
    // The active cell and top row go back to the first row, since an earlier fill may have left
    // the grid scrolled.
    grid->setActiveCell(1, 1);
    grid->setTopRow(1);
    grid->setRedraw(true);
    grid->autoSize();
}

} // namespace

// Close is both the default and the cancel button, so Enter and Escape each close the window.
frmTrSum::frmTrSum(QWidget* parent)
    : DialogWindow(
        parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(windows::frmTrSum);
    setWindowTitle(QStringLiteral("Transaction Summary"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    m_ui.Label1 = captionLabel(this, sumUi::Label1, QStringLiteral("Journal Summary"));
    m_ui.grdJourSum = summaryGrid(this, sumUi::grdJourSum, JournalVisibleRows);
    m_ui.Label2 = captionLabel(this, sumUi::Label2, QStringLiteral("Ledger Summary"));
    m_ui.grdLedSum = summaryGrid(this, sumUi::grdLedSum, LedgerVisibleRows);
    m_ui.cmdClsSum = named<QPushButton>(this, sumUi::cmdClsSum, QStringLiteral("&Close"));
    m_ui.cmdClsSum->setDefault(true);
    setDefaultButton(m_ui.cmdClsSum);
    setCancelButton(m_ui.cmdClsSum);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.Label1);
    layout->addWidget(m_ui.grdJourSum);
    layout->addWidget(m_ui.Label2);
    layout->addWidget(m_ui.grdLedSum);
    layout->addWidget(m_ui.cmdClsSum, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ui.cmdClsSum, &QPushButton::clicked, this, &frmTrSum::cmdClsSum_Click);
}

// Call before showing; the Show event then reapplies each grid's shown rows.
void frmTrSum::fill(const TransactionSummary& summary)
{
    fillGrid(m_ui.grdJourSum, summary.journal, JournalVisibleRows);
    fillGrid(m_ui.grdLedSum, summary.ledger, LedgerVisibleRows);
}

void frmTrSum::cmdClsSum_Click()
{
    accept();
}

bool frmTrSum::event(QEvent* event)
{
    // Only a Show sent by the program itself, not one from the window system, re-sizes the grids
    // to the rows fillGrid stored.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // At the top of the screen; the window base then takes it down below
        // the main window's menus and tool bar.
        for (SpreadGrid* grid : { m_ui.grdJourSum, m_ui.grdLedSum }) {
            grid->setVisibleRows(grid->property(ShownRowsProperty).toInt());
            grid->autoSize();
        }
        if (const QScreen* screen = this->screen())
            move(frameGeometry().left() < 0 ? 0 : x(), screen->availableGeometry().top());
        m_ui.cmdClsSum->setFocus();
    } else if (event->type() == QEvent::WindowActivate) {
        // Default and cancel are registered again on each activation, so Enter and Escape reach
        // Close whenever the window is brought back to the front.
        setDefaultButton(m_ui.cmdClsSum);
        setCancelButton(m_ui.cmdClsSum);
    }
    return DialogWindow::event(event);
}

} // namespace corvana
