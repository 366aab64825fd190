// Vendors as a record kind: names in name order on the accounts-payable account's lines.
// A name is stored straight from the grid as its cell is left.
#include "core/Names.h"
#include "maintenance/kinds/PartyRules.h"

namespace corvana
{

using namespace kinds;

namespace
{

// The spec is a function-local static, so each call made from partyKindOf gets the same object.
// Setting controlling to RaAccountsPayable makes recordParty record renames as vendor renames. It
// also confines the renaming of journal lines to lines on the required accounts-payable account.
const PartySpec& vendorSpec()
{
    namespace ui = controls::frmAcctMaint;
    static const PartySpec spec {
        .index = TabVendors,
        .helpContext = 420,
        .caption = "&Vendors",
        .heading = "Vendor Maintenance",
        .gridName = ui::grdAPAccounts,
        .headingName = ui::lblVendor,
        .addCaption = "Add Vendor",
        .changeCaption = "Change Vendor",
        .nameHeading = "Vendor Name",
        .nameStored = widthOf<decltype(Vendor::Name)>,
        .bandedRows = [](int count) { return count > 1 ? count + 1 : 0; },
        .marksChangedRows = false,
        .closeEndsEdit = true,
        .capacity = MaxVendors,
        .controlling = RaAccountsPayable,
        .sortParties = SortVendors,
        .blankRowWarning = QStringLiteral("You must select the vendor to be deleted."),
        .texts = {
            .blankName = QStringLiteral("You must key the name of the vendor."),
            .onFile = QStringLiteral("Vendor is already on file."),
            .full = QStringLiteral("Maximum number of vendors exceeded."),
            .balance = QStringLiteral("Cannot delete a vendor account with a balance."),
            .activity = QStringLiteral("Cannot delete a vendor with journal activity."),
            .nameQuestion = QStringLiteral("Vendor Name modified.  Save change?"),
        },
    };
    return spec;
}

} // namespace

const MaintenanceKind& vendorKind()
{
    // Each instantiation of partyKindOf holds its own statics, so the vendor kind is built once
    // and shared by every caller.
    return partyKindOf<&CompanyData::Vendors, vendorSpec>();
}

} // namespace corvana
