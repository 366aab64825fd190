// The required accounts page's rules.
#include "setup/RequiredAccountsPage.h"

#include "core/Services.h"
#include "data/Defaults.h"
#include "data/FixedText.h"
#include "data/Lookups.h"

namespace corvana
{

namespace
{

QString& storedRoleAccount(CompanySetup& s, int role)
{
    // Roles up to RequiredAccountCount map to RequiredAccounts[role] and later ones to
    // PayrollAccounts from 1. The function returns a reference, so callers write through it.
    if (role <= RequiredAccountCount)
        return s.RequiredAccounts[static_cast<size_t>(role)];
    return s.PayrollAccounts[static_cast<size_t>(role - RequiredAccountCount)];
}

QString chartTitle(const CompanyData& company, const QString& number)
{
    // An empty title stands for a number not in the chart, and autoSetupRequiredRows treats that
    // as missing.
    const int index = FindAccount(company, number);
    return index > 0 ? company.Accounts[index].Title.str() : QString();
}

} // namespace

QList<RequiredRow> fillRequiredRows(CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles)
{
    SetDefaultClassRanges(company);
    AutoDetectRequiredAccounts(company, captions, roles);
    QList<RequiredRow> rows;
    // There is one row per role that detection does not mark NotNeeded, in role order.
    for (int r = 1; r <= RoleCount; ++r) {
        if (roles[static_cast<size_t>(r)].state != RoleSlot::State::NotNeeded)
            rows.append({ r, QString(), QString() });
    }
    // A stored account overrides detection for every role, including those without a row.
    for (int r = 1; r <= RoleCount; ++r) {
        const QString stored = trimBlanks(storedRoleAccount(company.Setup, r));
        if (!stored.isEmpty())
            roles[static_cast<size_t>(r)] = { RoleSlot::State::Account, stored };
    }
    for (RequiredRow& row : rows) {
        const RoleSlot& slot = roles[static_cast<size_t>(row.role)];
        if (slot.state != RoleSlot::State::Account)
            continue;
        row.account = trimBlanks(slot.account);
        row.title = chartTitle(company, row.account);
    }
    return rows;
}

int autoSetupRequiredRows(
    const CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles, QList<RequiredRow>& rows)
{
    // Clearing roles means only detection counts here; stored accounts are not consulted.
    roles = {};
    AutoDetectRequiredAccounts(company, captions, roles);
    int firstMissing = -1;
    qsizetype next = 0;
    // Existing rows are overwritten in order; there are never more rows than the list already
    // holds.
    for (int r = 1; r <= RoleCount && next < rows.size(); ++r) {
        const RoleSlot& slot = roles[static_cast<size_t>(r)];
        if (slot.state == RoleSlot::State::NotNeeded)
            continue;
        RequiredRow& row = rows[next];
        row.role = r;
        row.account = slot.state == RoleSlot::State::Account ? trimBlanks(slot.account) : QString();
        row.title = chartTitle(company, row.account);
        if (row.title.isEmpty() && firstMissing < 0)
            firstMissing = static_cast<int>(next);
        ++next;
    }
    // This answers the first row without a chart title, or 0 when every row has one. For example,
    // rows 0 and 1 found with row 2 blank gives 2.
    return std::max(firstMissing, 0);
}

RequiredRecord recordRequiredRows(CompanyData& company, RunState& run, const RoleCaptions& captions,
    QList<RequiredRow>& rows, const QString& appTitle)
{
    RequiredRecord record;
    // Only the first blank account outside stock, payables and receivables asks. Yes warns and
    // carries on; No stops at that row.
    bool askOnce = true;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        RequiredRow& row = rows[i];
        const QString account = trimBlanks(row.account);
        const QString caption
            = row.role >= 1 && row.role <= RoleCount ? captions[static_cast<size_t>(row.role)] : QString();
        if (account.isEmpty() && askOnce && !caption.startsWith(QLatin1String("Stock D"))
            && caption != QLatin1String("Accounts Payable") && caption != QLatin1String("Accounts Receivable")) {
            askOnce = false;
            if (showMessage(appTitle, QString(RequiredMissingQuestion), MsgIcon::Question, MsgButtons::YesNo)
                != MsgAnswer::Yes) {
                record.stoppedAt = static_cast<int>(i);
                return record;
            }
            showMessage(appTitle, QString(RequiredMissingWarning), MsgIcon::Warning);
            record.missingAnswered = true;
        }
        // An unknown number stops at its row. Rows before it are already stored, because each row
        // is written as soon as it is checked.
        const int index = FindAccount(company, account);
        if (index == 0 && !account.isEmpty()) {
            showMessage(appTitle, QStringLiteral("Account Number \"%1\" is not in the chart of accounts.").arg(account),
                MsgIcon::Warning);
            record.stoppedAt = static_cast<int>(i);
            return record;
        }
        if (index > 0)
            row.title = company.Accounts[index].Title.str();
        run.DataChanged = -1;
        if (row.role >= 1 && row.role <= RoleCount)
            storedRoleAccount(company.Setup, row.role) = account;
    }
    return record;
}

} // namespace corvana
