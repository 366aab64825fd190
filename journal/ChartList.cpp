// The account pick dialog's lines.
#include "journal/ChartList.h"

#include <algorithm>

namespace corvana
{

QStringList chartListLines(const CompanyData& company)
{
    QStringList lines;
    const int count = std::clamp(company.AccountCount, 0, MaxAccounts);
    lines.reserve(count);
    for (int i = 1; i <= count; ++i)
        lines.append(company.Accounts[i].Number.str() + u' ' + company.Accounts[i].Title.str());
    return lines;
}

QString pickedAccountNumber(const CompanyData& company, int picked)
{
    if (picked < 0 || picked >= std::clamp(company.AccountCount, 0, MaxAccounts))
        return {};
    return company.Accounts[picked + 1].Number.trimmed();
}

} // namespace corvana
