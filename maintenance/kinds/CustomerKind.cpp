// Customers as a record kind: names in name order on the accounts-receivable account's lines.
// A name is stored straight from the grid as its cell is left.
#include "core/Names.h"
#include "maintenance/kinds/PartyRules.h"

namespace corvana
{

using namespace kinds;

namespace
{

// Built on the first call and kept. The controlling entry ties customers to the
// accounts-receivable required account.
const PartySpec& customerSpec()
{
    namespace ui = controls::frmAcctMaint;
    // Banding needs two or more customers: with 1, no row is banded; with 4, all four are.
    static const PartySpec spec {
        .index = TabCustomers,
        .helpContext = 430,
        .caption = "C&ustomers",
        .heading = "Customer Maintenance",
        .gridName = ui::grdArAccounts,
        .headingName = ui::lblCustomer,
        .addCaption = "Add Custome&r",
        .changeCaption = "Change Custome&r",
        .nameHeading = "Customer Name",
        .nameStored = widthOf<decltype(Customer::Name)>,
        .bandedRows = [](int count) { return count > 1 ? count : 0; },
        .marksChangedRows = true,
        .closeEndsEdit = false,
        .capacity = MaxCustomers,
        .controlling = RaAccountsReceivable,
        .sortParties = SortCustomers,
        .blankRowWarning = QStringLiteral("You must select the customer to be deleted."),
        .texts = {
            .blankName = QStringLiteral("You must key the name of the Customer you wish to add."),
            .onFile = QStringLiteral("Customer is already on file."),
            .full = QStringLiteral("Maximum number of Customers exceeded."),
            .balance = QStringLiteral("Cannot delete a customer account with a balance."),
            .activity = QStringLiteral("Cannot delete a customer with journal activity."),
            .nameQuestion = QStringLiteral("Customer Name modified.  Save change?"),
        },
    };
    return spec;
}

} // namespace

const MaintenanceKind& customerKind()
{
    // The shared party rules supply every hook, reading the Customers table through the member
    // pointer and the texts and limits through customerSpec.
    return partyKindOf<&CompanyData::Customers, customerSpec>();
}

} // namespace corvana
