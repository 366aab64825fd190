// Vendors as a record kind: names in name order on the accounts-payable account's lines.
// A name is stored straight from the grid as its cell is left.
#include "core/Names.h"
#include "maintenance/kinds/PartyRules.h"

namespace corvana
{

using namespace kinds;

namespace
{

const PartyTexts& texts()
{
    static const PartyTexts texts {
        .blankName = QStringLiteral("You must key the name of the vendor."),
        .onFile = QStringLiteral("Vendor is already on file."),
        .full = QStringLiteral("Maximum number of vendors exceeded."),
        .balance = QStringLiteral("Cannot delete a vendor account with a balance."),
        .activity = QStringLiteral("Cannot delete a vendor with journal activity."),
        .nameQuestion = QStringLiteral("Vendor Name modified.  Save change?"),
    };
    return texts;
}

RecordOutcome recordVendor(CompanyData& company, RunState& run, MaintenanceWindowState&, const MaintenanceRow& row)
{
    return recordParty(company, run, company.Vendors, texts(), RaAccountsPayable, SortVendors, row);
}

QString saveVendorName(CompanyData& company, RunState& run, int, int row, const QString& text)
{
    return savePartyName(company, run, company.Vendors, texts(), RaAccountsPayable, SortVendors, row, text);
}

} // namespace

const MaintenanceKind& vendorKind()
{
    namespace ui = controls::frmAcctMaint;
    static const InPlaceEditing inPlace {
        .column = 1,
        .changed = [](const CompanyData& company, int, int row,
                       const QString& text) { return partyNameChanged(company.Vendors, row, text); },
        .stored = [](const CompanyData& company, int, int row) { return storedPartyName(company.Vendors, row); },
        .question = texts().nameQuestion,
        .save = saveVendorName,
        .refill = true,
    };
    static const MaintenanceKind kind = [] {
        MaintenanceKind k = partyKind();
        k.index = TabVendors;
        k.helpContext = 420;
        k.caption = "&Vendors";
        k.heading = "Vendor Maintenance";
        k.gridName = ui::grdAPAccounts;
        k.headingName = ui::lblVendor;
        k.addCaption = "Add Vendor";
        k.changeCaption = "Change Vendor";
        k.columns = {
            { .heading = "Vendor Name", .width = 26, .maxLength = 25, .stored = widthOf<decltype(Vendor::Name)> },
            { .heading = "" },
        };
        k.bandedRows = [](int count) { return count > 1 ? count + 1 : 0; };
        k.inPlace = &inPlace;
        k.marksChangedRows = false;
        k.closeEndsEdit = true;
        k.count = [](const CompanyData& company) { return company.Vendors.count(); };
        k.capacity = MaxVendors;
        k.rowOf = [](const CompanyData& company, int record) { return partyRow(company.Vendors, record); };
        k.record = recordVendor;
        k.blankRowWarning = QStringLiteral("You must select the vendor to be deleted.");
        k.checkDeletion = [](const CompanyData& company, int row) {
            return checkPartyDeletion(company, company.Vendors[row], texts());
        };
        k.remove = [](CompanyData& company, int row) { closePartySlot(company.Vendors, row); };
        k.nameTaken = [](const CompanyData& company, const QString& name, int except) {
            return nameTaken(company.Vendors, name, except);
        };
        k.onFileMessage = texts().onFile;
        return k;
    }();
    return kind;
}

} // namespace corvana
