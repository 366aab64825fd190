// The run's shared variables: what windows hand each other during one run of
// the program. Nothing here is saved with the company.
#pragma once

#include "data/BankRecPage.h"
#include "data/Money.h"
#include "data/PartyRenames.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

inline constexpr int PickListSize = 50;
inline constexpr int ReportSlots = 16;
inline constexpr int PayKinds = 11; // pay kinds 0 to 10; 10 is net pay

// Month, quarter and year totals of one pay kind (filled by CalcPayrollTotals).
struct PayrollPeriodTotals {
    Money Month;
    Money Quarter;
    Money Year;
};

struct RunState {
    QString AppTitle;
    QString ProgramFolder;
    QString ProgramFileFolder; // where the program files themselves lie (an install keeps its other files apart)
    QString DateSeparator = QStringLiteral("/");
    std::array<int, 13> DaysInMonth { 0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

    int DataChanged = 0; // -1 after a change
    int NeedsSaveAs = -1; // -1: Save refuses until Save As
    int CompanyLoaded = 0; // -1 once a company is open
    QString DataFilePath;
    QString OpenedAt;
    int ResetMinutes = 0;
    QString TempFolder;

    int ReportCode = 0;
    int ReportBuilt = 0;
    int ReportFamily = 0;
    int PrintTarget = 0;
    int CheckOrigin = 0;
    int PickedAccount = 0;
    int PickedDocument = 0;
    // The inventory item last matched or chosen in the item column of a
    // document page's grid (the item list's preselected entry).
    int ItemChoice = 0;
    int GraphAssetIndex = 0; // the depreciation comparison's asset, zero-based
    std::array<QString, ReportSlots + 1> ReportText {};
    std::array<Money, ReportSlots + 1> ReportValues {};
    std::array<PayrollPeriodTotals, PayKinds> PayrollTotals {};
    std::array<int, 5> JournalUnavailable {}; // 0 to 4
    QString PurchasesJournalCode;
    // -1 once a journal entry was posted, changed or deleted (the journal
    // store sets it; a refused general or cash payments posting too) until
    // the bank page's lists are next filled.
    int JournalPosted = 0;
    int JournalReload = 0;
    int EmployeesChanged = 0;
    int InventoryChanged = 0;
    // Every vendor's or customer's name Account Maintenance changed this run,
    // in order; a window notes how many it has followed.
    QList<PartyRename> PartyRenames;
    // The bank reconciliation page of the Other Activities window.
    BankRecPage BankPage;
    // The payroll page: the employee of the row worked on (below 1 none), and
    // which voluntary deductions are withheld this pay period (1 yes).
    int PayrollEmployee = 0;
    std::array<int, 3> WithheldDeductions {};
    int CheckReturnRow = 0;
    QString SearchText;
    int FindGridRows = 0;
    int FindGridCols = 0;
    std::array<QString, PickListSize + 1> PickList {};
    std::array<int, PickListSize + 1> PickListOrder {};
    // MACRS rates as fractions: [year of recovery 1 to 8][0 five-year, 1 seven-year property].
    std::array<std::array<Money, 2>, 9> MacrsRates {};
    int RatioCancelled = 0;
    int ReportGroup = 0; // the report selection's group, 0 to 8; kept when the dialog closes
    QStringList AboutLines;
    QString ProgramFileDate;
    QString StartupCommandLine;
    QString FileNameLabel; // the main window's file-name label
    QString StudentNameLabel; // the main window's user-name label
};

} // namespace corvana
