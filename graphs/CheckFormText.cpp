// The check form's texts.
#include "graphs/CheckFormText.h"

#include "data/FixedText.h"

namespace corvana
{

// Only the first "&" is doubled, so "A&B & C" becomes "A&&B & C", which the form shows as "A&B &
// C"; any later "&" stays single and is read as a plain character.
QString doubleFirstAmpersand(const QString& text)
{
    const qsizetype at = text.indexOf(u'&');
    if (at < 0)
        return text;
    return text.left(at + 1) + u'&' + text.mid(at + 1);
}

QString protectedCheckAmount(const QString& amountText)
{
    // Right-aligns the amount in CheckAmountWidth characters: a longer text loses its leftmost
    // characters, and a shorter one is padded with blanks on the left. All blanks, including any
    // inside the text, then become asterisks, so "1,234.50" becomes "***1,234.50".
    QString shown = amountText.size() > CheckAmountWidth ? amountText.right(CheckAmountWidth)
                                                         : amountText.rightJustified(CheckAmountWidth, u' ');
    shown.replace(u' ', u'*');
    return shown;
}

CheckFormTexts journalCheckTexts(const QString& companyName, const QString& reference, const QString& date,
    const QString& payee, const QString& amountText)
{
    CheckFormTexts t;
    t.caption = QStringLiteral("Check to Vendor");
    t.switchText = QStringLiteral("J");
    t.company = doubleFirstAmpersand(companyName);
    t.checkNumber = reference;
    t.date = date;
    // The journal payee is trimmed before its "&" is doubled, while the payroll employee name
    // further down is used as stored.
    t.payee = doubleFirstAmpersand(trimBlanks(payee));
    t.amount = protectedCheckAmount(amountText);
    return t;
}

CheckFormTexts payrollCheckTexts(const QString& companyName, const QString& checkNumber, const QString& date,
    const QString& employeeName, Money netPay)
{
    CheckFormTexts t;
    t.caption = QStringLiteral("Payroll Check");
    t.switchText = QStringLiteral("P");
    t.company = doubleFirstAmpersand(companyName);
    t.checkNumber = checkNumber;
    t.date = date;
    t.payee = doubleFirstAmpersand(employeeName);
    // Net pay is formatted to the check width first, so the asterisks fill the same eleven places
    // as a journal amount.
    t.amount = protectedCheckAmount(FormatMoney(netPay, CheckAmountWidth));
    return t;
}

int checkHelpContext(const QString& switchText)
{
    if (switchText == QLatin1String("J"))
        return JournalCheckHelp;
    if (switchText == QLatin1String("P"))
        return PayrollCheckHelp;
    // Any text other than "J" or "P", the empty text included, has no help topic.
    return 0;
}

QString checkPrintHeader(const QString& userName, const QString& problemName, const QDate& today)
{
    // The date prints as month-day-year, for example 03-15-2008.
    return userName + u'\n' + problemName + u'\n' + today.toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace corvana
