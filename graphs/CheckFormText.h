// The texts on the check form, as its two fillers write them: a journal
// posting's check to a vendor and a payroll check. The form draws each label
// as an access-key label does, so a name's first "&" is written twice to show
// once.
#pragma once

#include "data/Money.h"

#include <QDate>
#include <QString>

namespace corvana
{

// Who filled the check form (CheckOrigin).
enum CheckOriginCode : int { CheckFromNobody = 0, CheckFromJournal = 1, CheckFromPayroll = 2 };

inline constexpr int CheckAmountWidth = 11;
inline constexpr int JournalCheckHelp = 985;
inline constexpr int PayrollCheckHelp = 990;

struct CheckFormTexts {
    QString caption; // the window's caption
    QString switchText; // lblSwitch: "J" journal posting, "P" payroll
    QString company; // lblCompany
    QString checkNumber; // lblCheckNo
    QString date; // lblDate
    QString payee; // lblVendor
    QString amount; // lblAmount
};

// The text up to and including its first "&", another "&", then the rest;
// a text without one stays as it is.
QString doubleFirstAmpersand(const QString& text);
// The amount right-aligned in 11 characters (the leftmost ones cut when it
// is longer), every blank then an asterisk.
QString protectedCheckAmount(const QString& amountText);

// A cash payment's check: the entry's reference and date as keyed, the payee
// (trimmed) and the amount text of its total cell.
CheckFormTexts journalCheckTexts(const QString& companyName, const QString& reference, const QString& date,
    const QString& payee, const QString& amountText);
// A payroll check: the check number as keyed, the transaction's stored date,
// the employee's name as stored and the net pay.
CheckFormTexts payrollCheckTexts(const QString& companyName, const QString& checkNumber, const QString& date,
    const QString& employeeName, Money netPay);

// The help topic of the form by its lblSwitch; 0 for any other text.
int checkHelpContext(const QString& switchText);
// The printed page's header: the user, the problem and the day (mm-dd-yyyy), one a line.
QString checkPrintHeader(const QString& userName, const QString& problemName, const QDate& today);

} // namespace corvana
