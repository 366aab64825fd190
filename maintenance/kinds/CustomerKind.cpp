// Customers as a record kind: names in name order on the accounts-receivable account's lines.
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
        .blankName = QStringLiteral("You must key the name of the Customer you wish to add."),
        .onFile = QStringLiteral("Customer is already on file."),
        .full = QStringLiteral("Maximum number of Customers exceeded."),
        .balance = QStringLiteral("Cannot delete a customer account with a balance."),
        .activity = QStringLiteral("Cannot delete a customer with journal activity."),
        .nameQuestion = QStringLiteral("Customer Name modified.  Save change?"),
    };
    return texts;
}

RecordOutcome recordCustomer(CompanyData& company, RunState& run, MaintenanceWindowState&, const MaintenanceRow& row)
{
    return recordParty(company, run, company.Customers, texts(), RaAccountsReceivable, SortCustomers, row);
}

QString saveCustomerName(CompanyData& company, RunState& run, int, int row, const QString& text)
{
    return savePartyName(company, run, company.Customers, texts(), RaAccountsReceivable, SortCustomers, row, text);
}

} // namespace

const MaintenanceKind& customerKind()
{
    namespace ui = controls::frmAcctMaint;
    static const InPlaceEditing inPlace {
        .column = 1,
        .changed = [](const CompanyData& company, int, int row,
                       const QString& text) { return partyNameChanged(company.Customers, row, text); },
        .stored = [](const CompanyData& company, int, int row) { return storedPartyName(company.Customers, row); },
        .question = texts().nameQuestion,
        .save = saveCustomerName,
        .refill = true,
    };
    static const MaintenanceKind kind = [] {
        MaintenanceKind k = partyKind();
        k.index = TabCustomers;
        k.helpContext = 430;
        k.caption = "C&ustomers";
        k.heading = "Customer Maintenance";
        k.gridName = ui::grdArAccounts;
        k.headingName = ui::lblCustomer;
        k.addCaption = "Add Custome&r";
        k.changeCaption = "Change Custome&r";
        k.columns = {
            { .heading = "Customer Name", .width = 26, .maxLength = 25, .stored = widthOf<decltype(Customer::Name)> },
            { .heading = "" },
        };
        k.bandedRows = [](int count) { return count > 1 ? count : 0; };
        k.inPlace = &inPlace;
        k.marksChangedRows = true;
        k.closeEndsEdit = false;
        k.count = [](const CompanyData& company) { return company.Customers.count(); };
        k.capacity = MaxCustomers;
        k.rowOf = [](const CompanyData& company, int record) { return partyRow(company.Customers, record); };
        k.record = recordCustomer;
        k.blankRowWarning = QStringLiteral("You must select the customer to be deleted.");
        k.checkDeletion = [](const CompanyData& company, int row) {
            return checkPartyDeletion(company, company.Customers[row], texts());
        };
        k.remove = [](CompanyData& company, int row) { closePartySlot(company.Customers, row); };
        k.nameTaken = [](const CompanyData& company, const QString& name, int except) {
            return nameTaken(company.Customers, name, except);
        };
        k.onFileMessage = texts().onFile;
        return k;
    }();
    return kind;
}

} // namespace corvana
