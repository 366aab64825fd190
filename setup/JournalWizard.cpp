// The journal wizard's rules.
#include "setup/JournalWizard.h"

#include "data/FixedText.h"
#include "data/Lookups.h"
#include "data/Money.h"
#include "data/SpecialJournals.h"

namespace corvana
{

namespace
{

// Decides whether a journal passes through steps 2 and 3 and whether Finish demands at least one
// special column; any index outside this range goes from step 1 straight to the grid.
bool isSpecialJournal(int journal)
{
    return journal >= PurchasesIndex && journal <= CashReceiptsIndex;
}

QString firstColumnAccount(const SpecialJournal& j)
{
    // Columns are 1-based, so a journal with no columns answers an empty string, the same as a
    // blank first column.
    return j.ColumnCount() >= 1 ? trimBlanks(j.Columns[1].AccountNumber) : QString();
}

// The stored account filled from a detected slot: an account number whose
// value is above 0.
bool detectedAccount(const RoleSlot& slot)
{
    // A slot in any other state, or whose account reads as 0 or less, leaves the stored account
    // untouched.
    return slot.state == RoleSlot::State::Account && ValText(slot.account) > 0;
}

// The account a grid row stands for: the one chosen for it, else the first
// account in chart order whose title is the row's title; 0 when none.
int rowAccountIndex(const CompanyData& company, const WizardRow& row)
{
    // A chosen number that FindAccount cannot place falls back to the title, compared with blanks
    // trimmed on both sides; with two accounts of one title the earlier in the chart wins.
    if (!trimBlanks(row.account).isEmpty()) {
        if (const int found = FindAccount(company, row.account); found > 0)
            return found;
    }
    const QString title = trimBlanks(row.title);
    return company.Accounts.find([&title](const Account& a) { return a.Title.trimmed() == title; });
}

} // namespace

QString purchasesJournalCaption(int accountingSystemCode)
{
    return accountingSystemCode < 3 ? QStringLiteral("Purchases Journal") : QStringLiteral("Vouchers Journal");
}

bool prepareWizardJournals(CompanyData& company, RunState& run)
{
    const CompanySetup& s = company.Setup;
    // A first column in either journal means the layouts have already been set, so nothing is
    // rebuilt.
    if (!firstColumnAccount(s.SpecialJournals[SalesIndex]).isEmpty()
        || !firstColumnAccount(s.SpecialJournals[PurchasesIndex]).isEmpty())
        return false;
    BuildDefaultSpecialJournals(company, run);
    return true;
}

void fillBlankRequiredAccounts(CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles)
{
    // Detection runs first and fills roles, which is 1-based; roles up to RequiredAccountCount go
    // to RequiredAccounts[r], and the rest to PayrollAccounts from 1, so role
    // RequiredAccountCount+1 lands in payroll slot 1.
    AutoDetectRequiredAccounts(company, captions, roles);
    CompanySetup& s = company.Setup;
    for (int r = 1; r <= RoleCount; ++r) {
        const RoleSlot& slot = roles[static_cast<size_t>(r)];
        if (!detectedAccount(slot))
            continue;
        if (r <= RequiredAccountCount) {
            QString& stored = s.RequiredAccounts[static_cast<size_t>(r)];
            if (trimBlanks(stored).isEmpty())
                stored = QString(slot.account).remove(u' ');
        } else {
            QString& stored = s.PayrollAccounts[static_cast<size_t>(r - RequiredAccountCount)];
            if (trimBlanks(stored).isEmpty())
                stored = slot.account;
        }
    }
}

QStringList wizardAccountTitles(const CompanyData& company)
{
    QStringList titles;
    // Entry i of the list is chart account i+1, which is why step 2's 1-based offsetPosition
    // indexes company.Accounts directly in finish.
    titles.reserve(company.AccountCount());
    for (const Account& a : company.Accounts)
        titles.append(a.Title.str().leftJustified(WizardTitleLength, u' ', true));
    return titles;
}

void findOffsetDefaults(const CompanyData& company, OffsetPositions& positions)
{
    const CompanySetup& s = company.Setup;
    // This array is indexed by journal, so its order must follow the journal indices; entry j
    // names the required-account role whose stored number is journal j's default offset.
    const std::array<int, SpecialJournalCount> roles { 0, RaAccountsPayable, RaCash, RaAccountsReceivable, RaCash };
    for (int j = PurchasesIndex; j <= CashReceiptsIndex; ++j) {
        const QString wanted = trimBlanks(s.RequiredAccounts[static_cast<size_t>(roles[static_cast<size_t>(j)])]);
        // When the stored number is blank or not in the chart, found stays at 0 and positions[j]
        // keeps the value it had.
        const int found = company.Accounts.find([&wanted](const Account& a) { return a.Number.trimmed() == wanted; });
        if (found > 0)
            positions[static_cast<size_t>(j)] = found;
    }
}

WizardRows storedColumnRows(const CompanyData& company, int journal)
{
    WizardRows rows {};
    const SpecialJournal& j = company.Setup.SpecialJournals[static_cast<size_t>(journal)];
    // Column c goes to array row c-1. A column whose account is blank or not in the chart leaves
    // its row empty, so the later columns keep their rows.
    for (int c = 1; c <= j.ColumnCount(); ++c) {
        const SpecialColumn& column = j.Columns[c];
        if (trimBlanks(column.AccountNumber).isEmpty())
            continue;
        const int found = FindAccount(company, column.AccountNumber);
        if (found == 0)
            continue;
        WizardRow& row = rows[static_cast<size_t>(c - 1)];
        row.title = company.Accounts[found].Title.str().leftJustified(WizardTitleLength, u' ', true);
        row.heading1 = column.Heading1;
        row.heading2 = column.Heading2;
        // Exactly one side is ticked: a Side above 0 is debit, and 0 or below is credit.
        row.debit = column.Side > 0;
        row.credit = !row.debit;
        row.account = column.AccountNumber;
    }
    return rows;
}

OffsetColumn offsetColumnDefaults(int journal, int accountingSystemCode)
{
    switch (journal) {
    case PurchasesIndex:
        // Code 3 and above uses the vouchers heading, the same split as purchasesJournalCaption.
        // The total column is a credit for purchases and cash payments and a debit for sales and
        // cash receipts.
        return { accountingSystemCode > 2 ? QStringLiteral("V.P.") : QStringLiteral("A.P."), QStringLiteral("Credit"),
            false };
    case CashPaymentsIndex:
        return { QStringLiteral("Cash"), QStringLiteral("Credit"), false };
    case SalesIndex:
        return { QStringLiteral("A.R."), QStringLiteral("Debit"), true };
    case CashReceiptsIndex:
        return { QStringLiteral("Cash"), QStringLiteral("Debit"), true };
    default:
        // The general journal has no total column, so it gets empty headings.
        return {};
    }
}

void JournalWizard::restart()
{
    m_step = 1;
    m_journal = PurchasesIndex;
}

WizardOutcome JournalWizard::enterColumns(const CompanyData& company)
{
    WizardOutcome out;
    // Step 4 always opens on the stored columns, with the cursor on the grid's first cell.
    m_step = 4;
    out.step = 4;
    out.columnsShown = true;
    out.rows = storedColumnRows(company, m_journal);
    out.focus = WizardFocus::GridCell;
    out.column = 1;
    out.row = 1;
    return out;
}

WizardOutcome JournalWizard::next(CompanyData& company, RunState& run, const WizardInputs& in)
{
    WizardOutcome out;
    switch (m_step) {
    case 1:
        // A selection outside the range, such as -1 for none, keeps the journal of the previous
        // pass.
        if (in.selectedJournal >= GeneralIndex && in.selectedJournal <= CashReceiptsIndex)
            m_journal = in.selectedJournal;
        if (m_journal == GeneralIndex) {
            out = enterColumns(company);
            // The general journal skips steps 2 and 3. Its general columns are marked included at
            // once, before Finish, and Back does not undo this.
            company.Setup.SpecialJournals[GeneralIndex].IncludeGeneralColumns = -1;
            return out;
        }
        m_step = 2;
        out.offsetDefaultsShown = true;
        out.offset = offsetColumnDefaults(m_journal, company.Setup.AccountingSystemCode);
        out.focus = WizardFocus::OffsetList;
        break;
    case 2:
        // One heading is enough. While a check fails, m_step stays at 2 and out.step reports 2.
        if (trimBlanks(in.heading1).isEmpty() && trimBlanks(in.heading2).isEmpty()) {
            out.warning = MissingColumnHeadings;
            out.focus = WizardFocus::Heading1;
        } else if (in.offsetPosition < 1 || in.offsetPosition > company.AccountCount()) {
            out.warning = NoOffsettingAccount;
            out.focus = WizardFocus::OffsetList;
        } else {
            m_step = 3;
            out.generalShown = true;
            out.generalChosen
                = company.Setup.SpecialJournals[static_cast<size_t>(m_journal)].IncludeGeneralColumns == -1;
            out.focus = WizardFocus::GeneralOption;
        }
        break;
    case 3:
        // Step 3's choice is not read here. Finish reads in.includeGeneral.
        return enterColumns(company);
    case 4:
        return finish(company, run, in);
    default:
        break;
    }
    out.step = m_step;
    return out;
}

WizardOutcome JournalWizard::back()
{
    WizardOutcome out;
    switch (m_step) {
    case 2:
        // Step 1 has no case, so Back there leaves the step where it is.
        m_step = 1;
        out.focus = WizardFocus::JournalOption;
        break;
    case 3:
        m_step = 2;
        out.focus = WizardFocus::OffsetList;
        break;
    case 4:
        // The general journal reached step 4 directly from step 1, so Back returns it there.
        m_step = isSpecialJournal(m_journal) ? 3 : 1;
        out.focus = m_step == 3 ? WizardFocus::GeneralOption : WizardFocus::JournalOption;
        break;
    default:
        break;
    }
    out.step = m_step;
    return out;
}

WizardOutcome JournalWizard::finish(CompanyData& company, RunState& run, const WizardInputs& in)
{
    WizardOutcome out;
    // Every failed check returns with step 4 and the grid focused, so the user stays on the grid.
    out.step = 4;
    out.focus = WizardFocus::GridCell;

    // The columns in row order, each with its account.
    struct Column {
        const WizardRow* row;
        int account;
    };
    QList<Column> columns;
    for (int r = 1; r <= WizardRowCount; ++r) {
        const WizardRow& row = in.rows[static_cast<size_t>(r - 1)];
        // A row with a blank title is skipped even when its headings or sides are filled. The
        // headings check (column 2) comes before the side check (column 4).
        if (trimBlanks(row.title).isEmpty())
            continue;
        if (trimBlanks(row.heading1).isEmpty() && trimBlanks(row.heading2).isEmpty()) {
            out.warning = ColumnHeadingMissing;
            out.column = 2;
            out.row = r;
            return out;
        }
        if (!row.debit && !row.credit) {
            out.warning = ColumnSideMissing;
            out.column = 4;
            out.row = r;
            return out;
        }
        // A title no account of the chart bears stands for no account: the
        // row makes no column.
        const int account = rowAccountIndex(company, row);
        if (account > 0)
            columns.append({ &row, account });
    }
    // A general journal may be stored with no special columns; a special journal may not.
    if (isSpecialJournal(m_journal) && columns.isEmpty()) {
        out.warning = NoSpecialColumn;
        out.column = 1;
        out.row = 1;
        return out;
    }

    CompanySetup& s = company.Setup;
    SpecialJournal& j = s.SpecialJournals[static_cast<size_t>(m_journal)];
    QStringList columnAccounts;
    // Columns are renumbered from 1 with no gaps. Grid rows 1 and 3 filled with row 2 empty become
    // columns 1 and 2.
    j.Columns.setCount(static_cast<int>(columns.size()));
    for (int n = 1; n <= columns.size(); ++n) {
        const Column& from = columns[n - 1];
        SpecialColumn& column = j.Columns[n];
        column.Heading1 = trimBlanks(from.row->heading1);
        column.Heading2 = trimBlanks(from.row->heading2);
        column.AccountNumber = company.Accounts[from.account].Number.str();
        column.Side = from.row->debit ? 1 : -1;
        // The trimmed numbers are kept for the comparison with the journal lines below.
        columnAccounts.append(trimBlanks(column.AccountNumber));
    }
    if (!columns.isEmpty())
        run.JournalUnavailable[static_cast<size_t>(m_journal)] = 0;

    if (m_journal == GeneralIndex) {
        j.IncludeGeneralColumns = -1;
    } else {
        // An out-of-range position falls back to the chart's first account, or to none when the
        // chart is empty. With 30 accounts and a position of 0, account 1 is used.
        const int offsetIndex = in.offsetPosition >= 1 && in.offsetPosition <= company.AccountCount()
            ? in.offsetPosition
            : (company.AccountCount() > 0 ? 1 : 0);
        const QString offset = offsetIndex > 0 ? company.Accounts[offsetIndex].Number.str() : QString();
        if (in.includeGeneral) {
            j.IncludeGeneralColumns = -1;
        } else {
            const int code = journalCodeOfIndex(m_journal);
            const QString offsetTrimmed = trimBlanks(offset);
            // Any existing line of this journal whose account is neither the offset nor a special
            // column forces the general columns on and adds the notice. For example, a cash
            // receipts line to an account that has no column, with a different offset account,
            // turns them on.
            const bool outside
                = std::any_of(company.JournalLines.begin(), company.JournalLines.end(), [&](const JournalLine& line) {
                      const QString account = line.AccountNumber.trimmed();
                      return line.Journal == code && account != offsetTrimmed && !columnAccounts.contains(account);
                  });
            if (outside)
                out.notice = GeneralColumnsAdded;
            j.IncludeGeneralColumns = outside ? -1 : 0;
        }
        j.OffsetAccount = offset;
        j.OffsetHeading1 = in.heading1;
        j.OffsetHeading2 = in.heading2;
        j.OffsetSide = in.offsetDebit ? 1 : -1;
    }
    run.DataChanged = -1;

    // After a successful store the wizard returns to step 1. m_journal is kept, so the next pass
    // starts on the same journal unless another is selected.
    m_step = 1;
    out.step = 1;
    out.stored = true;
    out.focus = WizardFocus::JournalOption;
    out.column = 0;
    out.row = 0;
    return out;
}

} // namespace corvana
