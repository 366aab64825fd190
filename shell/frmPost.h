// The Posting Summary window: shows the lines a period-end generator worked
// out and stores them as General journal entries when the user posts.
#pragma once

#include "data/AppState.h"
#include "shell/PeriodEnd.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace corvana
{

class SpreadGrid;

class frmPost : public QWidget
{
    Q_OBJECT
public:
    explicit frmPost(AppState& state, QWidget* parent = nullptr);

    // Lays a generator's rows, date, reference and caption into the window.
    // The grid takes as many rows as there are lines.
    void fill(const PostingSummary& summary);
    // The rows as they stand in the grid, as Post reads them.
    QList<PostingLineText> gridLines() const;

    SpreadGrid* grdPost = nullptr;
    QPushButton* cmdPost = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QLabel* lblTranDate = nullptr;
    QLabel* lblTranRef = nullptr;

public slots:
    void cmdPost_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

signals:
    // Entries were stored (the journal changed).
    void posted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void unload();
    // Sizes the columns to their texts and the window to the grid.
    void fitToContents();

    AppState& m_state;
    // The exact amount texts of the filled rows and what their cells showed
    // when filled: the cells show cents, Post needs every digit.
    QList<PostingLineText> m_exact;
    QList<PostingLineText> m_shown;
};

} // namespace corvana
