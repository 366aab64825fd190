// The graph window: builds the graph chosen in the Graph Selection window
// when it activates, draws it, prints it with the user's name, the problem's
// name and the date above it (its Print button and File > Print), and closes
// as soon as another window of the program becomes active.
#pragma once

#include "graphs/GraphData.h"
#include "platform/ChildWindow.h"
#include "shell/WindowRegistry.h"

#include <QPointer>

class QChart;
class QChartView;
class QFrame;
class QLabel;
class QMdiSubWindow;
class QPushButton;
class QWindow;

namespace corvana
{

class Shell;

class frmGRIt : public ChildWindow, public PrintRelayTarget
{
    Q_OBJECT
public:
    struct Controls {
        QChartView* Graph1 = nullptr; // hidden until a graph is finished
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdClose = nullptr; // Enter and Esc
        QPushButton* cmdHelp = nullptr;
        QLabel* Name_Prob = nullptr; // the printed header, under the graph on the screen
        QLabel* tstLabel = nullptr; // File > Print writes "1" here
        QFrame* Line3 = nullptr;
    };

    explicit frmGRIt(Shell& shell, QWidget* parent = nullptr);
    ~frmGRIt() override;

    const Controls& ui() const { return m_ui; }
    QChart* chart() const;
    // The graph drawn, once the window has activated with enough data.
    const GraphSpec* graph() const { return m_drawn ? &m_spec : nullptr; }
    // The type choice read from the selection window (0 to 4).
    int graphType() const { return m_graphType; }
    int graphDataKind() const { return m_graphDataKind; }

    void printFromMenu() override;

public slots:
    void Form_Activate();
    void cmdPrint_Click();
    void cmdClose_Click();
    void tstLabel_Change();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGraph();
    void insufficientData();
    void closeGraph();
    void watchActivation();
    void otherWindowActivated(QWindow* window);
    void placeChart(bool printing);

    Shell& m_shell;
    Controls m_ui;
    GraphSpec m_spec;
    bool m_built = false;
    bool m_drawn = false;
    bool m_closing = false;
    int m_busy = 0; // the window's own dialogs are open: they do not close it
    int m_graphType = 0;
    int m_graphDataKind = 0;
    QPointer<QMdiSubWindow> m_frame;
};

} // namespace corvana
