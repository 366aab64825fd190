// The bank reconciliation page of the Other Activities window: the checkbook
// and bank sides' amounts, the checks from the journals and the outstanding
// checks, and their buttons. Its rules are payroll/BankReconciliation.h; the
// page shows their state and asks the questions.
#pragma once

#include "documents/OtherActivitiesHost.h"
#include "payroll/BankReconciliation.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace corvana
{

class NumericEdit;

class BankReconciliationPage : public OtherActivitiesPage
{
    Q_OBJECT
public:
    struct Controls {
        std::array<QLabel*, 12> lblBank {};
        std::array<NumericEdit*, BankRecAmountsUsed> txtAmount {};
        QLabel* lblJournal = nullptr;
        QListWidget* lstPayments = nullptr;
        QPushButton* cmdSelect = nullptr;
        QListWidget* lstOutstanding = nullptr;
        QPushButton* cmdRemove = nullptr;
        QPushButton* cmdOk = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdPrint = nullptr;
        QPushButton* cmdClear = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    BankReconciliationPage(OtherActivitiesHost& window, Shell& shell);

    const Controls& ui() const { return m_ui; }

    // After a journal entry was posted, changed or deleted, the lists follow
    // the journals while the page is current and the checkbook balance the
    // ledger, unless typed into; the moves and other amounts not recorded stay.
    void activated() override;
    // The Report button as the document pages left it (off once a document is recorded).
    void entering() override;
    void shown() override;
    // Changed data asks "Record changes?" and records or drops them; the window always closes.
    bool closing() override;
    QAbstractButton* defaultButton() const override;
    QAbstractButton* cancelButton() const override;
    // The same question as the page is left by a tab; the change of page always goes on.
    bool mayLeave() override;

public slots:
    void cmdSelect_Click();
    void cmdRemove_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdPrint_Click();
    void cmdClear_Click();

private:
    void build();
    // Close's question about changes not recorded: Yes records the page, No
    // drops what was not recorded (true); nothing asked while nothing changed.
    bool askToRecord();
    // The lists brought up to date after a journal write (followJournalWrites), shown.
    void followJournals();
    // The page as the company holds it: the recorded amounts, the stored lists.
    void fillFromCompany();
    void showBankState();
    void showAmountColours();
    void amountChanged(int index);
    void amountLostFocus(int index);

    OtherActivitiesHost& m_window;
    Shell& m_shell;
    Controls m_ui;
    bool m_showingBank = false; // the program is writing the amount boxes
};

} // namespace corvana
