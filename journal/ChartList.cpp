// The account pick dialog's lines.
#include "journal/ChartList.h"

namespace corvana
{

QStringList chartListLines(const CompanyData& company)
{
    QStringList lines;
    lines.reserve(company.AccountCount());
    for (const Account& account : company.Accounts)
        lines.append(account.Number.str() + u' ' + account.Title.str());
    return lines;
}

QString pickedAccountNumber(const CompanyData& company, int picked)
{
    if (picked < 0 || picked >= company.AccountCount())
        return {};
    return company.Accounts[picked + 1].Number.trimmed();
}

} // namespace corvana
