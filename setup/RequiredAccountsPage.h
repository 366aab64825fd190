// The required accounts page's rules: the rows it lists (one per role the
// set-up needs, stored accounts over detected ones), Auto Setup, and the OK
// that checks each row against the chart and records it.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"
#include "setup/RoleDetection.h"

#include <QList>
#include <QString>

namespace corvana
{

inline constexpr QLatin1String AccountNotInChart { "Account is not in the chart of accounts." };
inline constexpr QLatin1String RequiredMissingQuestion { "Required account information missing.  Record anyway?" };
inline constexpr QLatin1String RequiredMissingWarning {
    "It is highly recommended that you add any missing accounts to the chart of accounts and return to this screen "
    "and complete the required accounts setup.  The accounting system will not function correctly without "
    "complete required accounts data."
};

// One listed row: its role, the account number shown (trimmed) and the
// account's title (the 25-character field; empty when not in the chart).
struct RequiredRow {
    int role = 0;
    QString account;
    QString title;
    bool operator==(const RequiredRow&) const = default;
};

// Filling the page: default ranges, the detection, one row per role not
// marked not needed, stored accounts over detected ones.
QList<RequiredRow> fillRequiredRows(CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles);
// Auto Setup: the detection alone (stored accounts are not consulted), onto
// the rows as they stand. Answers the index (0-based) of the first row
// without an account, 0 when every account was found.
int autoSetupRequiredRows(
    const CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles, QList<RequiredRow>& rows);

// The OK's processing of the rows, in order, with its questions and
// warnings (caption appTitle). Stores each row that passes; answers the
// index of the row where processing stopped, or -1 when every row was
// recorded. missingAnswered: set when the missing-account question was
// answered Yes (the page's mark is then cleared).
struct RequiredRecord {
    int stoppedAt = -1;
    bool missingAnswered = false;
};
RequiredRecord recordRequiredRows(CompanyData& company, RunState& run, const RoleCaptions& captions,
    QList<RequiredRow>& rows, const QString& appTitle);

} // namespace corvana
