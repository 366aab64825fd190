// The account roles of the customisation window and their detection: for
// each of the 24 roles the system needs (the required accounts 1 to 12 and
// the payroll accounts 13 to 24), a proposal from the company's chart by
// classification range and title keywords, or a mark that the set-up does
// not need the role. Works on the window's values only: the stored required
// and payroll accounts are never written here.
#pragma once

#include "data/CompanyData.h"

#include <QString>
#include <array>

namespace corvana
{

inline constexpr int RoleCount = 24;

// One role's result.
struct RoleSlot {
    enum class State { Open, Account, NotNeeded, NotFound };
    State state = State::Open;
    QString account; // the number as the chart stores it (six characters)

    bool operator==(const RoleSlot&) const = default;
};

// Roles 1 to 24 (index 0 unused).
using RoleCaptions = std::array<QString, RoleCount + 1>;
using RoleAccounts = std::array<RoleSlot, RoleCount + 1>;

// The roles' captions by the organisation and the deduction names in force.
RoleCaptions buildRoleCaptions(const CompanySetup& setup);

// The keyword of a voluntary deduction's payable account: the name's first
// word with the blank after it, or the trimmed name when it has no inner blank.
QString deductionKeyword(const QString& name);

// Proposes an account or a mark for every role. An empty chart leaves every
// slot as it was; otherwise every slot is searched afresh.
void AutoDetectRequiredAccounts(const CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles);

} // namespace corvana
