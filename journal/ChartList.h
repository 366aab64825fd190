// The lines of the account pick dialog: the chart of accounts in its own
// order, one account a line.
#pragma once

#include "data/CompanyData.h"

#include <QStringList>

namespace corvana
{

// Line i (from 0) is account i + 1: its number as stored (6 characters), a
// blank and its title as stored (25 characters).
QStringList chartListLines(const CompanyData& company);
// The account number of a picked line (PickedAccount), trimmed; blank for -1
// or a line the chart does not have.
QString pickedAccountNumber(const CompanyData& company, int picked);

} // namespace corvana
