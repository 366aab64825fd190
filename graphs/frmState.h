// The monthly statements of account: one customer with a balance at a time,
// the balance forward at the first of the run date's month, the month's
// charges and credits up to the run date and the running balance. << and >>
// step over the customers whose balance is not 0. Every line of the month is
// shown (the rows scroll); Print prints nine lines to a page, each page with
// the next page number. The report selection dialog shows it modally; Close
// hides it, and every showing starts again at the first customer and page 1.
#pragma once

#include "graphs/PrintedDocumentText.h"
#include "platform/ChildWindow.h"

#include <QList>
#include <array>

class QLabel;
class QPushButton;
class QScrollArea;

namespace corvana
{

class AccessKeyLabel;
class Shell;

class frmState : public DialogWindow
{
    Q_OBJECT
public:
    struct Row {
        AccessKeyLabel* lblTranDate = nullptr;
        AccessKeyLabel* lblRef = nullptr;
        AccessKeyLabel* lblDesc = nullptr;
        AccessKeyLabel* lblCharge = nullptr;
        AccessKeyLabel* lblCredit = nullptr;
        AccessKeyLabel* lblBalance = nullptr;
    };
    struct Controls {
        QLabel* lblHeader = nullptr;
        QLabel* Label1 = nullptr;
        AccessKeyLabel* lblCompany = nullptr;
        QLabel* lblTo = nullptr;
        AccessKeyLabel* lblCust = nullptr;
        AccessKeyLabel* lblRunDate = nullptr;
        std::array<QLabel*, 7> lblHead {};
        QScrollArea* rowArea = nullptr; // the rows, ten in view
        QList<Row> rows; // row 0 the balance forward, then one per line
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdCancel = nullptr; // "&Close": default and cancel button
        QPushButton* cmdHelp = nullptr;
        QPushButton* cmdBack = nullptr;
        QPushButton* cmdForward = nullptr;
    };

    explicit frmState(Shell& shell, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    int CurrentCustomer() const { return m_step.current; }
    int StatementPage() const { return m_statementPage; }

    void ShowStatement();

public slots:
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void activate();
    void applyStep(const StepState& step);
    void showRows(const QList<StatementRow>& rows);
    Row& rowAt(int index);

    Shell& m_shell;
    Controls m_ui;
    StepState m_step;
    AccountStatement m_statement;
    int m_statementPage = 1;
    int m_headerBand = 0; // the print header's room above the form, made only while printing
    QWidget* m_rowBox = nullptr;
    std::array<int, 6> m_columnLeft {};
    std::array<int, 6> m_columnWidth {};
    int m_rowPitch = 0;
    int m_rowHeight = 0;
};

} // namespace corvana
