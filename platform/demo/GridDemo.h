// GridDemo: a small window that shows every cell type of the grid, the tab
// strip with its tab states and the numeric boxes, with a log of the grid's
// events. It exists for the tests and for looking at the controls; no menu
// opens it.
#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace corvana
{

class NumericEdit;
class SpreadGrid;
class TabStrip;

class GridDemo : public QWidget
{
    Q_OBJECT
public:
    // Columns of the demonstration grid.
    enum Column { Date = 1, Reference, Account, Debit, Credit, Quantity, SocialSecurity, Party, Paid, Action, Total };

    explicit GridDemo(QWidget* parent = nullptr);

    SpreadGrid* grid() const { return m_grid; }
    TabStrip* tabs() const { return m_tabs; }
    NumericEdit* amountBox() const { return m_amount; }
    NumericEdit* countBox() const { return m_count; }
    // One line per grid and tab event, oldest first.
    QStringList eventLog() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    void fill();
    void note(const QString& line);
    void recomputeTotal(int row);

    TabStrip* m_tabs;
    SpreadGrid* m_grid;
    NumericEdit* m_amount;
    NumericEdit* m_count;
    QPlainTextEdit* m_logView;
    QStringList m_log;
};

} // namespace corvana
