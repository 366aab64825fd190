// The Posting Summary window: shows the lines a period-end generator worked
// out, locked, and stores them as General journal entries when the user posts.
#pragma once

#include "platform/ChildWindow.h"
#include "shell/periodend/PeriodEnd.h"

class QLabel;
class QPushButton;

namespace corvana
{

class Shell;
class SpreadGrid;

class frmPost : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        SpreadGrid* grdPost = nullptr;
        QPushButton* cmdPost = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdHelp = nullptr;
        QLabel* lblTranDate = nullptr; // hidden: the entries' date
        QLabel* lblTranRef = nullptr; // hidden: their reference
    };

    explicit frmPost(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // Lays a generator's rows, date, reference and caption into the window.
    // The grid takes as many rows as there are lines; Post stores these rows.
    void fill(const PostingSummary& summary);

public slots:
    void cmdPost_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

signals:
    // Entries were stored (the journal changed).
    void posted();

private:
    enum Column { ColAccount = 1, ColTitle = 2, ColDebit = 3, ColCredit = 4 };
    static constexpr int HelpContext = 1020;
    // Rows shown before the grid scrolls, about the design's grid height.
    static constexpr int VisibleRows = 10;

    // Sizes the columns to their texts and the window to the grid.
    void fitToContents();

    Shell& m_shell;
    Controls m_ui;
    PostingSummary m_summary;
};

} // namespace corvana
