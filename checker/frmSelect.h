// The check list of a group: every student file the search found, ticked
// or not, and the report type chosen before the report window checks the
// ticked files.
#pragma once

#include "platform/ChildWindow.h"

#include <vector>

class QRadioButton;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace corvana::dorvel
{

class WizardFlow;

class frmSelect : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QTableWidget* grdSelect = nullptr;
        QPushButton* cmdSelect = nullptr; // "Select All"
        QPushButton* cmdClear = nullptr; // "Clear All"
        QPushButton* cmdBack = nullptr;
        QPushButton* cmdOk = nullptr; // "&Next >"
        QPushButton* cmdCancel = nullptr; // "&Exit"
        QPushButton* cmdHelp = nullptr;
    };

    explicit frmSelect(WizardFlow& flow, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }

    // Fills the list from the found files; ticks already set stay.
    void Form_Activate();
    // The tick of each row, in list order.
    std::vector<bool> ticks() const;
    // Unloads the window without ending the program.
    void unloadWindow();

public slots:
    void cmdSelect_Click();
    void cmdClear_Click();
    void cmdOk_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grdSelect_ButtonClicked(QTableWidgetItem* item);
    void showAllRows();
    void setAllTicks(bool on);
    void updateNext();

    WizardFlow& m_flow;
    Controls m_ui;
    bool m_unloading = false;
};

class frmRepType : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QRadioButton* optDisplay0 = nullptr; // "Detail and Summary Report"
        QRadioButton* optDisplay1 = nullptr; // "Just Summary Report"
        QPushButton* cmdBack = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr; // "&Exit"
        QPushButton* cmdHelp = nullptr;
    };

    explicit frmRepType(WizardFlow& flow, QWidget* parent = nullptr);
    const Controls& ui() const { return m_ui; }
    void unloadWindow();

public slots:
    void cmdOk_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    WizardFlow& m_flow;
    Controls m_ui;
    bool m_unloading = false;
};

} // namespace corvana::dorvel
