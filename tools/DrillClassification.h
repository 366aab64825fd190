// The account-classification drill's answer key and grading: the class and
// the normal balance of every account of the chart, the list of classes the
// student chooses from, and one graded answer as the answers table shows it.
#pragma once

#include "data/CompanyData.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

// Normal-balance sides, as the option buttons are numbered.
enum DrillSide : int { DrillDebit = 0, DrillCredit = 1 };

struct DrillAnswerKey {
    // Entry i belongs to account i (1 to AccountCount); entry 0 is unused.
    // The class is the highest whose range holds the account, 0 for none.
    std::array<int, MaxAccounts + 1> AccountClasses {};
    std::array<int, MaxAccounts + 1> NormalBalances {}; // DrillDebit or DrillCredit
    // Entry k is the class of classification list item k - 1; unused entries 0.
    std::array<int, ClassesUsed + 1> ClassChoices {};
    // The classification list: the names of the classes that hold accounts, in class order.
    QStringList ClassNames;
    // The chart the key was built from, one "number|title" per account.
    QStringList Chart;
};

// The name a class goes by in the drill; "Owner's Equity" for a sole
// proprietorship, "Owners' Equity" for any other organisation.
QString DrillClassName(int accountClass, int organizationCode);

// The key of the chart as it stands: classes, normal balances by the class's
// rule with its balance test and title words, and the classification list.
DrillAnswerKey BuildDrillAnswerKey(const CompanyData& company);

// False once the chart's accounts differ (in number, order or title) from
// the ones the key was built from.
bool DrillKeyFitsChart(const DrillAnswerKey& key, const CompanyData& company);

// The account list of the drill: each account's title as stored, in chart
// order; list item k - 1 is account k.
QStringList DrillAccountTitles(const CompanyData& company);

// One graded answer as a row of the answers table.
struct DrillAnswer {
    // Columns 1 to 4: title, classification, normal balance, increased by.
    std::array<QString, 5> Texts;
    // Whether the answer in column 2, 3 or 4 is right (column 1 is not graded).
    std::array<bool, 5> Right {};
};

// Grades the answer to one question. chosenAccount and chosenClass are list
// indexes from 0 (as the lists number their items); normalBalance and
// increasedBy are DrillDebit or DrillCredit. The side that increases an
// account is its normal-balance side.
DrillAnswer GradeDrillAnswer(const DrillAnswerKey& key, const QString& accountTitle, int chosenAccount, int chosenClass,
    int normalBalance, int increasedBy);

} // namespace corvana
