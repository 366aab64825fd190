// The payroll tax tables page of the Customize Accounting System window: the
// federal and state withholding brackets and the payroll rates and limits.
// Its rules are plain code (setup/SetupPages.h).
#pragma once

#include "setup/SetupPages.h"
#include "setup/SetupWindowPage.h"

namespace corvana
{

class SpreadGrid;

class SetupTaxPage : public SetupWindowPage
{
public:
    struct Controls {
        SpreadGrid* grdFedTax = nullptr;
        SpreadGrid* grdStateTax = nullptr;
        SpreadGrid* grdTaxRates = nullptr;
        QPushButton* cmdDefault = nullptr;
        QPushButton* cmdTaxHelp = nullptr;
        QPushButton* cmdTaxClose = nullptr;
        QPushButton* cmdTaxOk = nullptr;
    };

    explicit SetupTaxPage(SetupHost& host, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

    // The tables are filled from the set-up as the switch enters the page.
    void entering() override;
    void shown() override;
    // The journal wizard hides the withholding grids as it is shown.
    void hideWithholdingGrids();

    void cmdDefault_Click();
    void cmdTaxOk_Click();
    void cmdTaxClose_Click();
    // The Close button's question and what its answer records, without the
    // closing; false when Yes met a text a cell refuses (nothing recorded).
    bool closing() override;
    // The grids stored into the set-up, the page's mark cleared; false, with
    // nothing stored, when a cell refuses the text being typed.
    bool recordTaxPage();

private:
    void setupTaxGrid(SpreadGrid* grid);
    // A value typed: the page holds a change, and the column shows it whole.
    void taxValueTyped(SpreadGrid* grid, int column);
    void fillTaxPage();
    void showTaxValue(SpreadGrid* grid, int column, int row, double value, int places, bool zeroShown = false);
    TaxPage readTaxPage() const;

    Controls m_ui;
};

} // namespace corvana
