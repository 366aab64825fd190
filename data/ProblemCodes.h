// Problem codes that change what the program does, in one place for every
// folder that tests them.
#pragma once

namespace corvana
{

// Purchase invoices carry a freight charge, posted to account "520".
inline constexpr int FreightProblemCode = 15;

} // namespace corvana
