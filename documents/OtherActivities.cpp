// The Other Activities window's rules.
#include "documents/OtherActivities.h"

#include "data/FixedText.h"

#include <array>

namespace corvana
{

int otherActivitiesHelpContext(int page)
{
    // Indexed by page index; a page outside 0 to 5 gets context 0.
    static constexpr std::array<int, OtherActivitiesPageCount> contexts { 610, 620, 642, 644, 640, 650 };
    return page >= 0 && page < OtherActivitiesPageCount ? contexts[static_cast<std::size_t>(page)] : 0;
}

bool otherActivitiesPageAvailable(const CompanyData& company, int page)
{
    const CompanySetup& s = company.Setup;
    // Each feature flag must be exactly 1; any other value leaves its pages unavailable, and an
    // index outside the six pages is never available.
    switch (page) {
    case BankPageIndex:
        return true;
    case PayrollPageIndex:
        return s.FeaturePayroll == 1;
    case PurchaseOrderPageIndex:
    case PurchaseInvoicePageIndex:
    case SalesInvoicePageIndex:
        return s.FeatureInventory == 1;
    case BudgetPageIndex:
        return s.FeatureBudgets == 1;
    default:
        return false;
    }
}

bool bankPageDisabled(const CompanyData& company)
{
    return company.Setup.PayrollOnly == 1;
}

int otherActivitiesOpeningPage(CompanyData& company)
{
    int& tab = company.OtherActivitiesTab;
    // A stored tab of the budget page or beyond, or a negative one, is also reset to the bank page
    // in the company data; an unavailable tab opens the bank page but stays stored.
    if (tab > SalesInvoicePageIndex || tab < 0) {
        tab = BankPageIndex;
        return BankPageIndex;
    }
    return otherActivitiesPageAvailable(company, tab) ? tab : BankPageIndex;
}

static bool otherActivitiesVoucherSystem(const CompanyData& company)
{
    // Either of the two voucher system codes switches both purchase-invoice captions to voucher
    // wording.
    const int system = company.Setup.AccountingSystemCode;
    return system == VoucherMonthYear || system == VoucherFiscal;
}

QString purchaseInvoicePageCaption(const CompanyData& company)
{
    return otherActivitiesVoucherSystem(company) ? QStringLiteral("Voucher") : QStringLiteral("P&urch. Invoice");
}

QString purchaseInvoiceNumberCaption(const CompanyData& company)
{
    return otherActivitiesVoucherSystem(company) ? QStringLiteral("Voucher #:") : QStringLiteral("Purch. Inv. #:");
}

bool findInventoryAccount(CompanyData& company)
{
    CompanySetup& s = company.Setup;
    // No search is made when the account is already named or the company is not a merchandiser
    // with a cost account and inventory on; those cases report success.
    if (!trimBlanks(s.RequiredAccounts[RaMerchandiseInventory]).isEmpty()
        || s.BusinessTypeCode != MerchandisingWithCostAccount || s.FeatureInventory != 1)
        return true;
    // Titles are upper-cased before the search, so "Merchandise inventory" matches; the first such
    // account in chart order wins.
    const int found = company.Accounts.find(
        [](const Account& a) { return a.Title.str().toUpper().contains(QLatin1String("INVENTORY")); });
    if (found == 0)
        return false;
    s.RequiredAccounts[RaMerchandiseInventory] = company.Accounts[found].Number.trimmed();
    return true;
}

namespace
{

bool lineHoldsSomething(const DocumentGridLine& line)
{
    // The total and account cells are not looked at, so a line holding only a proposed account or
    // a total counts as empty.
    return !trimBlanks(line.Quantity).isEmpty() || !trimBlanks(line.Item).isEmpty()
        || !trimBlanks(line.Price).isEmpty();
}

} // namespace

bool documentBeingKeyed(const DocumentPageTexts& since, const DocumentPageTexts& now)
{
    // Pointers pair each box of the two snapshots without copying; every box is compared trimmed,
    // so blanks added around a value never count as keying.
    const std::array<std::pair<const QString*, const QString*>, 7> boxes { {
        { &since.Number, &now.Number },
        { &since.Date, &now.Date },
        { &since.Party, &now.Party },
        { &since.Terms, &now.Terms },
        { &since.TaxPercent, &now.TaxPercent },
        { &since.Order, &now.Order },
        { &since.Freight, &now.Freight },
    } };
    for (const auto& [before, after] : boxes) {
        if (trimBlanks(*before) != trimBlanks(*after))
            return true;
    }
    // Lines are compared position by position on quantity, item and price only; a total cell
    // differing alone never counts.
    for (std::size_t i = 0; i < now.Lines.size(); ++i) {
        const DocumentGridLine& a = since.Lines[i];
        const DocumentGridLine& b = now.Lines[i];
        if (trimBlanks(a.Quantity) != trimBlanks(b.Quantity) || trimBlanks(a.Item) != trimBlanks(b.Item)
            || trimBlanks(a.Price) != trimBlanks(b.Price))
            return true;
        // An account change counts only on a line that held or holds a quantity, item or price,
        // e.g. a line blank both times whose account went from empty to a proposed account gives
        // no change.
        if ((lineHoldsSomething(a) || lineHoldsSomething(b)) && trimBlanks(a.Account) != trimBlanks(b.Account))
            return true;
    }
    return false;
}

} // namespace corvana
