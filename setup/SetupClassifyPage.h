// The account classification page of the Customize Accounting System window:
// the From and To boxes of the classes' account ranges. Its rules are plain
// code (setup/SetupPages.h).
#pragma once

#include "setup/SetupPages.h"
#include "setup/SetupWindowPage.h"

#include <array>

class QLabel;
class QLineEdit;

namespace corvana
{

class SetupClassifyPage : public SetupWindowPage
{
public:
    struct Controls {
        std::array<QLineEdit*, ClassBoxCount> txtFrom {};
        std::array<QLabel*, 11> lblTitle {};
        QPushButton* cmdclsOK = nullptr;
        QPushButton* cmdClsClose = nullptr;
        QPushButton* cmdClsHelp = nullptr;
        QPushButton* cmdList = nullptr;
    };

    explicit SetupClassifyPage(SetupHost& host, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

    // The page is filled from the set-up as the switch enters it.
    void entering() override;
    void shown() override;
    // The index of the range box watched, -1 when it is none of them.
    int rangeBox(const QObject* watched) const;

    // True when the page was recorded.
    bool cmdclsOK_Click();
    void cmdClsClose_Click();
    // The Close button's question and what its answer records, without the closing.
    bool closing() override;
    void cmdList_Click();

private:
    void fillClassification();
    ClassificationPage readClassification() const;

    Controls m_ui;
    ClassificationPage m_classify;
};

} // namespace corvana
