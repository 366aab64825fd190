// The Graph Selection window: ten buttons, one per graph of the company. A
// button records the choice (ReportCode, the hidden data-kind and type
// options, and for the depreciation comparison the asset) and shows the graph
// window, which reads the choice from here when it activates.
#pragma once

#include "platform/ChildWindow.h"

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace corvana
{

class Shell;

class frmGraph : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QFrame* frColl = nullptr;
        std::array<QPushButton*, 10> cmdData {};
        QPushButton* cmdOk = nullptr; // hidden: shows the graph window
        QPushButton* cmdClose = nullptr; // Esc
        QPushButton* cmdHelp = nullptr;
        QFrame* frameGr = nullptr; // hidden
        std::array<QRadioButton*, 5> optGraph {};
        QFrame* frmtype = nullptr; // hidden
        std::array<QRadioButton*, 5> optTypeGraph {};
        std::array<QLabel*, 2> lblWhich {};
        QFrame* Line1 = nullptr;
        QFrame* Line2 = nullptr;
        QGroupBox* frAssets = nullptr; // "Choose Asset to Graph"
        QListWidget* lstAsset = nullptr;
        QPushButton* cmdLstOk = nullptr;
        QPushButton* cmdLstClose = nullptr;
        QPushButton* cmdLstHelp = nullptr;
    };

    explicit frmGraph(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // The selected data kind and graph type (0 to 4), or -1 when none is.
    int selectedDataKind() const;
    int selectedGraphType() const;

public slots:
    void cmdData_Click(int index);
    void optGraph_Click(int index);
    void cmdOk_Click();
    void cmdLstOk_Click();
    void cmdLstClose_Click();
    void cmdClose_Click();
    void Form_Activate();

protected:
    void firstShown() override;

private:
    void selectType(int index);
    void showAssetFrame(bool shown);

    Shell& m_shell;
    Controls m_ui;
};

} // namespace corvana
