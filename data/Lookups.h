// Finding records by key and keeping parties and short lists in order.
// Positions count from 1; each finder has its own "none" answer.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

namespace corvana
{

// First account whose trimmed number equals the trimmed key (case-sensitive); 0 when none.
int FindAccount(const CompanyData& company, QStringView number);
// Names of vendors and customers compare as the journal's lines are renamed
// and posted to their party: blanks trimmed, in any case. A key made once
// (partyNameKey) is matched against many names (matchesPartyName).
QString partyNameKey(QStringView name);
bool matchesPartyName(QStringView name, const QString& key);
bool samePartyName(QStringView a, QStringView b);

// Last customer whose name matches (samePartyName); -1 when none.
int FindCustomer(const CompanyData& company, QStringView name);
// Last vendor whose name matches (samePartyName); -1 when none.
int FindVendor(const CompanyData& company, QStringView name);
// First employee whose number has the same numeric value; 0 when none.
int FindEmployee(const CompanyData& company, QStringView number);
// First stock item whose trimmed stock number matches exactly; 0 when none.
int FindInventoryItem(const CompanyData& company, QStringView stockNumber);

// The subsidiary-ledger label of a controlling-account line: account becomes
// "AR/" + name, the purchases code + separator + name, or "?"; the name is cut
// before its first "(".
void MakeSubsidiaryLabel(const CompanyData& company, const RunState& run, QString& account, QString& name);

// Sorts PickList(1..n) ascending by character code, moving PickListOrder along; stable.
void SortPickList(RunState& run, int n);
// Customers and vendors in order of their upper-cased names; Code stays at its position.
void SortCustomers(CompanyData& company);
void SortVendors(CompanyData& company);

// What the company calls a purchase invoice: "Purchase Invoice" under the
// standard accounting systems (1 and 2), "Voucher" under the voucher systems.
QString invoiceWord(const CompanyData& company);

} // namespace corvana
