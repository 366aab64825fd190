// The account subtotals page of the Customize Accounting System window: the
// account ranges and titles of the subtotals. Its rules are plain code
// (setup/SetupPages.h).
#pragma once

#include "setup/SetupPages.h"
#include "setup/SetupWindowPage.h"

#include <array>

class QLineEdit;

namespace corvana
{

class SetupSubtotalsPage : public SetupWindowPage
{
public:
    struct Controls {
        std::array<QLineEdit*, SubtotalBoxCount> txtFrom_To {};
        QPushButton* cmdSubOk = nullptr;
        QPushButton* cmdSubClose = nullptr;
        QPushButton* cmdSubHelp = nullptr;
        QPushButton* cmdSubCoa = nullptr;
    };

    explicit SetupSubtotalsPage(SetupHost& host, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

    // The page is filled from the set-up as the switch enters it.
    void entering() override;
    void shown() override;
    // The index of the range box watched, -1 when it is none of them.
    int rangeBox(const QObject* watched) const;

    // True when the page was recorded.
    bool cmdSubOk_Click();
    void cmdSubClose_Click();
    // The Close button's question and what its answer records, without the closing.
    bool closing() override;
    void cmdSubCoa_Click();

private:
    void fillSubtotals();
    SubtotalsPage readSubtotals() const;

    Controls m_ui;
};

} // namespace corvana
