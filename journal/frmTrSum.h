// The Transaction Summary window: after a post, the entry just posted as
// journal lines with their totals and as its effect on each account and on
// the customer or vendor. Shown modally by the Post command; Close (Enter or
// Escape as well) unloads it.
#pragma once

#include "journal/TransactionSummary.h"
#include "platform/ChildWindow.h"

class QLabel;
class QPushButton;

namespace corvana
{

class SpreadGrid;

class frmTrSum : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QLabel* Label1 = nullptr;
        SpreadGrid* grdJourSum = nullptr;
        QLabel* Label2 = nullptr;
        SpreadGrid* grdLedSum = nullptr;
        QPushButton* cmdClsSum = nullptr;
    };

    explicit frmTrSum(QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // FillTransactionSummary: both grids from the summary's rows.
    void fill(const TransactionSummary& summary);

public slots:
    void cmdClsSum_Click();

protected:
    bool event(QEvent* event) override;

private:
    Controls m_ui;
};

} // namespace corvana
