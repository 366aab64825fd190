// The journal wizard's rules: the steps that define one journal's layout
// (the journal, its total column, whether the general debit and credit
// columns show, its special columns), the defaults each pass starts from,
// the checks of Finish and what it stores, and what the page does to the
// company's set-up when it is entered and shown.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "setup/RoleDetection.h"

#include <QList>
#include <QString>
#include <array>

namespace corvana
{

inline constexpr int WizardRowCount = 20;
inline constexpr int WizardTitleLength = 25;

inline constexpr QLatin1String MissingColumnHeadings { "Missing column headings." };
inline constexpr QLatin1String NoOffsettingAccount { "You must select an offsetting account." };
inline constexpr QLatin1String ColumnHeadingMissing { "You must specify a column heading for each special column." };
inline constexpr QLatin1String ColumnSideMissing { "You must specify whether the column is a debit or credit." };
inline constexpr QLatin1String NoSpecialColumn { "You must have at least one special column." };
inline constexpr QLatin1String GeneralColumnsAdded {
    "Because you have existing journal entries on file for this journal type for accounts without special columns, "
    "general debit and credit columns will be automatically included."
};

// The caption of the purchases journal's option under the accounting system.
QString purchasesJournalCaption(int accountingSystemCode);

// Entering the page: with no first column in the purchases and the sales
// journals, the default special journals are built. Answers whether they were.
bool prepareWizardJournals(CompanyData& company, RunState& run);

// Showing the page: the detection fills the stored required and payroll
// accounts that are blank; accounts already stored are never replaced.
void fillBlankRequiredAccounts(CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles);

// The offsetting-account list: every account's title in chart order, cut or
// padded to 25 characters.
QStringList wizardAccountTitles(const CompanyData& company);

// The default account's position (1-based) in that list for each special
// journal 1 to 4 (cash payments and receipts: cash; purchases: accounts
// payable; sales: accounts receivable). A journal whose account is not in
// the chart keeps the position it had.
using OffsetPositions = std::array<int, SpecialJournalCount>;
void findOffsetDefaults(const CompanyData& company, OffsetPositions& positions);

// One row of the special-columns grid. account is the number of the account
// the row stands for (set when a list entry is chosen, or from the stored
// column); the title shown is what the Account cell holds.
struct WizardRow {
    QString title;
    QString heading1;
    QString heading2;
    bool debit = false;
    bool credit = false;
    QString account;
    bool operator==(const WizardRow&) const = default;
};
using WizardRows = std::array<WizardRow, WizardRowCount>;

// The rows that show a journal's stored columns: column c on row c when its
// account is in the chart, the other rows empty.
WizardRows storedColumnRows(const CompanyData& company, int journal);

// The total column a pass starts from.
struct OffsetColumn {
    QString heading1;
    QString heading2;
    bool debit = false;
};
OffsetColumn offsetColumnDefaults(int journal, int accountingSystemCode);

// What the page shows and what the user chose on it.
struct WizardInputs {
    int selectedJournal = -1; // step 1's option, -1 none
    int offsetPosition = 0; // step 2's list, 1-based; 0 none
    QString heading1;
    QString heading2;
    bool offsetDebit = false;
    bool includeGeneral = true; // step 3's option
    WizardRows rows; // step 4's grid
};

// Where the cursor goes after a move.
enum class WizardFocus { None, JournalOption, OffsetList, Heading1, GeneralOption, GridCell };

struct WizardOutcome {
    int step = 1; // the step now shown
    QString warning; // a check that failed (the step stays)
    QString notice; // Finish stored, after this warning
    WizardFocus focus = WizardFocus::None;
    int column = 0; // the grid cell of GridCell
    int row = 0;
    bool offsetDefaultsShown = false; // step 2 entered: offset holds its controls' texts
    OffsetColumn offset;
    bool generalShown = false; // step 3 entered from step 2: select generalChosen's option
    bool generalChosen = true;
    bool columnsShown = false; // step 4 entered: rows holds the grid
    WizardRows rows;
    bool stored = false;
};

// The four steps: journal, total column, general columns, special columns.
class JournalWizard
{
public:
    int step() const { return m_step; }
    int journal() const { return m_journal; }

    // Each showing of the page starts over at step 1 with the purchases journal.
    void restart();
    // Next (Finish on step 4) with the page's inputs.
    WizardOutcome next(CompanyData& company, RunState& run, const WizardInputs& in);
    // Back one step; nothing is stored.
    WizardOutcome back();

private:
    WizardOutcome enterColumns(const CompanyData& company);
    WizardOutcome finish(CompanyData& company, RunState& run, const WizardInputs& in);

    int m_step = 1;
    int m_journal = PurchasesIndex;
};

} // namespace corvana
