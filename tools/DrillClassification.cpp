// The classification drill's answer key, built from the chart, the ranges,
// the balances and the words of the titles, and the grading of one answer.
#include "tools/DrillClassification.h"

#include "data/ClassRanges.h"

namespace corvana
{

namespace
{

bool drillTitleHasAny(const Account& account, std::initializer_list<QStringView> words)
{
    // The match is a case-insensitive substring, so "Dividends Declared" matches "Div" and "Sales
    // Allowances" matches "Allow".
    const QString title = account.Title.str().toUpper();
    for (QStringView word : words) {
        if (title.contains(word.toString().toUpper()))
            return true;
    }
    return false;
}

// The normal balance of an account of the class: the class's side, then its
// balance test, then its title words, each later step overriding.
int drillNormalBalanceOf(int accountClass, const Account& account)
{
    const Money balance = account.Balance;
    switch (accountClass) {
    case ClassAssets:
        // A positive or zero asset balance gives Debit and only a negative one gives Credit; a
        // zero liability balance gives Credit, because only a balance above zero turns it to
        // Debit.
        return balance.isNegative() ? DrillCredit : DrillDebit;
    case ClassLiabilities:
        return balance > Money() ? DrillDebit : DrillCredit;
    case ClassCapital:
        // Titles with these words decide the side whatever the balance holds.
        if (drillTitleHasAny(account, { u"Draw", u"Div" }))
            return DrillDebit;
        return balance > Money() ? DrillDebit : DrillCredit;
    case ClassRevenue:
        if (drillTitleHasAny(account, { u"Disc", u"Allow" }))
            return DrillDebit;
        return balance > Money() ? DrillDebit : DrillCredit;
    case ClassCost:
        if (drillTitleHasAny(account, { u"Disc", u"Allow" }))
            return DrillCredit;
        return balance.isNegative() ? DrillCredit : DrillDebit;
    case ClassOtherRevenue:
        // Other revenue is Credit with no balance or title test.
        return DrillCredit;
    default: // expenses, other expenses, income tax, and no class at all
        return DrillDebit;
    }
}

QString drillChartLine(const Account& account)
{
    // Number and title joined by '|' make the line that DrillKeyFitsChart compares, so changing
    // either one in the chart makes the key stale.
    return account.Number.str() + u'|' + account.Title.str();
}

} // namespace

QString DrillClassName(int accountClass, int organizationCode)
{
    switch (accountClass) {
    case ClassAssets:
        return QStringLiteral("Asset");
    case ClassLiabilities:
        return QStringLiteral("Liability");
    case ClassCapital:
        // The apostrophe moves for a sole proprietorship: "Owner's" there, "Owners'" for any other
        // organization.
        return organizationCode == SoleProprietorship ? QStringLiteral("Owner's Equity")
                                                      : QStringLiteral("Owners' Equity");
    case ClassRevenue:
        return QStringLiteral("Revenue");
    case ClassCost:
        return QStringLiteral("Cost");
    case ClassExpenses:
        return QStringLiteral("Expense");
    case ClassOtherRevenue:
        return QStringLiteral("Other Revenue");
    case ClassOtherExpenses:
        return QStringLiteral("Other Expense");
    case ClassIncomeTax:
        return QStringLiteral("Corporate Income Tax");
    default:
        // A class number outside the known classes gives an empty name.
        return QString();
    }
}

DrillAnswerKey BuildDrillAnswerKey(const CompanyData& company)
{
    DrillAnswerKey key;
    // Slot 0 is unused because classes are numbered from 1.
    std::array<bool, ClassesUsed + 1> classHasAccounts {};
    for (int i = 1; i <= company.AccountCount(); ++i) {
        const Account& account = company.Accounts[i];
        // With Every, an account whose number falls in overlapping ranges marks each of those
        // classes as used, while the key's answer for the account comes from the single Highest
        // class.
        for (int c : classesOf(company.Setup, account.Number.view(), ClassOverlap::Every))
            classHasAccounts[c] = true;
        key.AccountClasses[i] = classOf(company.Setup, account.Number.view(), ClassOverlap::Highest);
        key.NormalBalances[i] = drillNormalBalanceOf(key.AccountClasses[i], account);
        key.Chart.append(drillChartLine(account));
    }
    for (int c = 1; c <= ClassesUsed; ++c) {
        if (!classHasAccounts[c])
            continue;
        key.ClassNames.append(DrillClassName(c, company.Setup.OrganizationCode));
        // ClassChoices maps the 1-based position in ClassNames to the class number; if only
        // classes 1, 2 and 5 have accounts, ClassNames has three entries and ClassChoices[3] is 5.
        key.ClassChoices[key.ClassNames.size()] = c;
    }
    return key;
}

bool DrillKeyFitsChart(const DrillAnswerKey& key, const CompanyData& company)
{
    if (key.Chart.size() != company.AccountCount())
        return false;
    for (int i = 1; i <= company.AccountCount(); ++i) {
        // Chart is indexed from 0 while Accounts is indexed from 1, hence i - 1.
        if (key.Chart[i - 1] != drillChartLine(company.Accounts[i]))
            return false;
    }
    return true;
}

QStringList DrillAccountTitles(const CompanyData& company)
{
    QStringList titles;
    for (int i = 1; i <= company.AccountCount(); ++i)
        titles.append(company.Accounts[i].Title.str());
    return titles;
}

DrillAnswer GradeDrillAnswer(const DrillAnswerKey& key, const QString& accountTitle, int chosenAccount, int chosenClass,
    int normalBalance, int increasedBy)
{
    const auto sideText
        = [](int side) { return side == DrillDebit ? QStringLiteral("Debit") : QStringLiteral("Credit"); };
    // The chosen rows are 0-based and are shifted to the 1-based numbering of the key, so no
    // choice (-1) becomes 0 and is treated as unknown.
    const int account = chosenAccount + 1;
    const bool known = account >= 1 && account <= MaxAccounts;
    const int rightClass = known ? key.AccountClasses[account] : -1;
    const int rightSide = known ? key.NormalBalances[account] : -1;
    const int choice = chosenClass + 1;
    // An out-of-range choice becomes -2 so it can never equal the -1 of an unknown account; with
    // no account and no class chosen, the class still grades as wrong.
    const int chosen = choice >= 1 && choice <= ClassesUsed ? key.ClassChoices[choice] : -2;

    DrillAnswer answer;
    answer.Texts[1] = accountTitle;
    // QStringList::value gives an empty text for an index past the end.
    answer.Texts[2] = chosenClass >= 0 ? key.ClassNames.value(chosenClass) : QString();
    answer.Texts[3] = sideText(normalBalance);
    answer.Texts[4] = sideText(increasedBy);
    // The title is shown as given and is never marked wrong.
    answer.Right[1] = true;
    answer.Right[2] = chosen == rightClass;
    answer.Right[3] = normalBalance == rightSide;
    // The side that increases the account is graded against the same normal balance side.
    answer.Right[4] = increasedBy == rightSide;
    return answer;
}

} // namespace corvana
