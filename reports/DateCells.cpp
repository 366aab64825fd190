// Date cells and the calendar button of the report option dialogs.
#include "reports/DateCells.h"

#include "platform/GridCellFormat.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "shell/Shell.h"

#include <QPainter>
#include <QPixmap>

namespace corvana
{

// A one-row, one-column grid without headers or scroll bars, so only the date cell at (1, 1)
// shows; Enter does nothing in it.
SpreadGrid* makeDateCell(QWidget* parent, QLatin1String name, const QString& dateSeparator)
{
    auto* box = named<SpreadGrid>(parent, name);
    box->setMaxColumns(1);
    box->setMaxRows(1);
    box->setRowHeadersVisible(false);
    box->setColumnHeadersVisible(false);
    box->setScrollBars(false, false);
    box->setDateSeparator(dateSeparator);
    box->setCellFormat(GridRange::cell(1, 1), CellFormat::date());
    box->setColumnWidth(1, 10);
    box->setVisibleRows(1);
    box->setEnterAction(SpreadGrid::EnterAction::None);
    box->setProcessTab(false);
    // autoSize runs after the column width and visible rows are set, so the size hint it leaves
    // fits just that cell.
    box->autoSize();
    // One cell, and nothing around it.
    box->setFixedSize(box->sizeHint());
    return box;
}

QIcon calendarIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // The half-pixel offsets put the 1-pixel outline on pixel centres; for size 16 the page is 13
    // by 12 from (1.5, 2.5), and the red head is its top quarter, 3 pixels high.
    const QRectF page(1.5, 2.5, size - 3, size - 4);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.fillRect(QRectF(page.left(), page.top(), page.width(), page.height() / 4), QColor(180, 40, 40));
    p.setPen(QPen(Qt::darkGray, 1));
    // Three rows of four dots, spaced evenly across the page below the head, stand for the days.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const double x = page.left() + 2 + column * (page.width() - 4) / 4;
            const double y = page.top() + page.height() / 4 + 2 + row * (page.height() * 3 / 4 - 3) / 3;
            p.drawPoint(QPointF(x + 1, y + 1));
        }
    }
    return QIcon(pixmap);
}

void dropDownCalendar(SpreadGrid* cell)
{
    // A null cell is ignored.
    if (!cell)
        return;
    cell->setFocus();
    // The single cell is made current before dropDown, so the calendar opens for the date cell.
    cell->setActiveCell(1, 1);
    cell->dropDown();
}

bool dateRangeIsValid(Shell& shell, SpreadGrid* start, SpreadGrid* end)
{
    const QString& separator = shell.run().DateSeparator;
    // A date being typed counts; one its cell refuses is said there, and kept.
    for (SpreadGrid* box : { start, end }) {
        if (!box->commitEdit())
            return false;
    }
    // The texts are read back only after both commits succeed, and parsed with the run's date
    // separator; start is checked before end, so only the first bad one is reported.
    for (SpreadGrid* box : { start, end }) {
        if (!dateOfDisplay(box->cellText(1, 1), separator).isValid()) {
            shell.message(
                QStringLiteral("The date must be valid and must be in the format mm/dd/yy"), MsgIcon::Warning);
            focusRefusedCell(box, 1, 1);
            return false;
        }
    }
    return true;
}

} // namespace corvana
