// Page captions, states, help topics and the set-up checks.
#include "journal/JournalPages.h"

#include "data/Lookups.h"
#include "data/SpecialJournals.h"

#include <array>

namespace corvana
{

// The & in each caption marks the page's accelerator letter. The purchases page reads "P&urchases"
// when AccountingSystemCode is below 3 and "&Voucher" otherwise; a page number outside the five
// journals answers an empty caption.
QString journalPageCaption(const CompanyData& company, int page)
{
    switch (page) {
    case GeneralIndex:
        return QStringLiteral("&General Journal");
    case PurchasesIndex:
        return company.Setup.AccountingSystemCode < 3 ? QStringLiteral("P&urchases") : QStringLiteral("&Voucher");
    case CashPaymentsIndex:
        return QStringLiteral("Cash &Payments");
    case SalesIndex:
        return QStringLiteral("&Sales");
    case CashReceiptsIndex:
        return QStringLiteral("Cash Rece&ipts");
    default:
        return {};
    }
}

JournalPageState journalPageState(const CompanyData& company, const RunState& run, int page)
{
    // The unavailability mark is tested before GeneralJournalOnly, so a page marked -1 shows
    // disabled even in a general-journal-only problem.
    if (page <= GeneralIndex || page >= JournalPageCount)
        return JournalPageState::Normal;
    if (run.JournalUnavailable[page] == -1)
        return JournalPageState::Disabled;
    return company.GeneralJournalOnly != 0 ? JournalPageState::Hidden : JournalPageState::Normal;
}

int journalHelpButtonContext(int page)
{
    // Topics are indexed by page; a page outside 0 to 4 falls back to the general page's topic.
    static constexpr std::array<int, JournalPageCount> contexts { 510, 520, 530, 540, 550 };
    return page >= 0 && page < JournalPageCount ? contexts[page] : contexts[0];
}

int journalPageHelpContext(int page)
{
    // A table of its own, kept apart from the Help button's, with the same fallback to the first
    // topic.
    static constexpr std::array<int, JournalPageCount> contexts { 510, 520, 530, 530, 540 };
    return page >= 0 && page < JournalPageCount ? contexts[page] : contexts[0];
}

bool needsDefaultJournals(const CompanyData& company)
{
    const CompanySetup& s = company.Setup;
    // Accounts are trimmed first, so an account of blanks counts as unset on both sides of the
    // test.
    return (trimBlanks(s.SpecialJournals[PurchasesIndex].OffsetAccount).isEmpty()
               && !trimBlanks(s.RequiredAccounts[RaAccountsPayable]).isEmpty())
        || s.SpecialJournals[GeneralIndex].IncludeGeneralColumns == 0;
}

namespace
{
bool totalAccountsFound(const CompanyData& company)
{
    // A non-positive FindAccount answer counts as not found, and the first missing total account
    // ends the scan.
    for (int j = PurchasesIndex; j <= CashReceiptsIndex; ++j) {
        if (FindAccount(company, company.Setup.SpecialJournals[j].OffsetAccount) <= 0)
            return false;
    }
    return true;
}
} // namespace

bool checkJournalSetup(CompanyData& company, RunState& run)
{
    if (totalAccountsFound(company))
        return true;
    // One rebuild only: if the second scan still misses an account, the caller gets false and
    // nothing is retried.
    BuildDefaultSpecialJournals(company, run);
    return totalAccountsFound(company);
}

} // namespace corvana
