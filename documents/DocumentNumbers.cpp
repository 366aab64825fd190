// The numbers, dates and line totals of the business documents.
#include "documents/DocumentNumbers.h"

#include "data/FixedText.h"
#include "data/Money.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace corvana
{

namespace
{

// The ceiling of a document value, the largest 32-bit signed number; documentNumberValue stops as
// soon as its running value passes it, so a long run of digits cannot overflow the 64-bit
// accumulator.
constexpr qint64 LargestDocumentValue = std::numeric_limits<qint32>::max();

// Only the ASCII digits count; any other character, other scripts' digits included, belongs to the
// prefix.
bool isDocumentDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

} // namespace

QString documentDigits(QStringView number)
{
    QString digits;
    for (QChar ch : number) {
        if (isDocumentDigit(ch))
            digits.append(ch);
    }
    return digits;
}

QString documentPrefix(QStringView number)
{
    QString prefix;
    for (QChar ch : number) {
        if (!isDocumentDigit(ch) && ch != u' ')
            prefix.append(ch);
    }
    return prefix;
}

QString normalizedDocumentNumber(QStringView number)
{
    return documentPrefix(number) + documentDigits(number);
}

qint64 documentNumberValue(QStringView number)
{
    qint64 value = 0;
    for (QChar ch : number) {
        if (!isDocumentDigit(ch))
            continue;
        // Each digit shifts the value one place: "PO-12" gives 1, then 12. Leading zeros add
        // nothing, so "A007" is worth 7.
        value = value * 10 + (ch.unicode() - u'0');
        // The check follows every digit, so the value reaches at most ten times the ceiling plus 9
        // before it is held, far inside qint64.
        if (value > LargestDocumentValue)
            return LargestDocumentValue;
    }
    return value;
}

QString nextDocumentNumber(QStringView previous)
{
    const qint64 value = documentNumberValue(previous);
    // A number without digits, such as "AB", is worth 0, so its prefix is dropped and the answer
    // is "1".
    if (value <= 0)
        return QStringLiteral("1");
    // The digits are written again from the value, so leading zeros are lost: "A007" gives "A8".
    return documentPrefix(previous) + QString::number(value + 1);
}

int bestPreviousDocument(const CompanyData& company, DocumentKind kind)
{
    const DocumentTable& table = company.documents(kind);
    int best = 0;
    qint64 bestValue = 0;
    // Table positions run from 1 to count, the same positions the function answers.
    for (int k = 1; k <= table.count(); ++k) {
        const qint64 value = documentNumberValue(table[k].Number);
        if (value > bestValue) {
            best = k;
            bestValue = value;
        }
    }
    return best;
}

namespace
{

DocumentProposal proposeDocument(const CompanyData& company, DocumentKind kind, bool latestDate)
{
    const DocumentTable& table = company.documents(kind);
    DocumentProposal p;
    if (table.count() == 0) {
        p.Number = QStringLiteral("1");
        p.Date = company.RunDate;
        return p;
    }
    const int best = bestPreviousDocument(company, kind);
    // best is 0 only when every number on file is worth 0; the proposal then starts again at "1".
    p.Number = best ? nextDocumentNumber(table[best].Number) : QStringLiteral("1");
    // The terms and the starting date come from the last row of the table, not from the document
    // with the best number.
    const Document& last = table[table.count()];
    p.Terms = last.Terms;
    p.Date = last.Date.str();
    if (latestDate) {
        for (const Document& d : table) {
            // The dates are compared as text: "12/01/23" is above "01/15/24", since the month
            // comes first.
            if (d.Date.view() > p.Date)
                p.Date = d.Date.str();
        }
    }
    return p;
}

} // namespace

DocumentProposal proposePurchaseOrder(const CompanyData& company)
{
    return proposeDocument(company, DocPurchaseOrder, false);
}

DocumentProposal proposePurchaseInvoice(const CompanyData& company)
{
    return proposeDocument(company, DocPurchaseInvoice, true);
}

bool isDocumentDate(const QString& text)
{
    // Blanks around the text are ignored; what remains must be exactly eight characters.
    const QString t = trimBlanks(text);
    if (t.size() != 8)
        return false;
    for (int i : { 0, 1, 3, 4, 6, 7 }) {
        if (!isDocumentDigit(t[i]))
            return false;
    }
    // The separators may be any character except a digit: "12-31-49" passes and gives 31 December
    // 2049.
    if (isDocumentDigit(t[2]) || isDocumentDigit(t[5]))
        return false;
    const int yy = t.mid(6, 2).toInt();
    // QDate rejects days that the month lacks, so "02/30/24" is not a date.
    return QDate(yy < 50 ? 2000 + yy : 1900 + yy, t.left(2).toInt(), t.mid(3, 2).toInt()).isValid();
}

Integer documentQuantity(const QString& text)
{
    // nearbyint follows the current rounding mode, by default halves to even: "2.5" gives 2 and
    // "3.5" gives 4. Text that reads as no number gives NaN, counted as 0.
    const double value = std::nearbyint(ValText(text));
    if (std::isnan(value))
        return 0;
    if (value >= std::numeric_limits<Integer>::max())
        return std::numeric_limits<Integer>::max();
    if (value <= std::numeric_limits<Integer>::min())
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(value);
}

QString documentLineTotal(const QString& quantityText, const QString& priceText)
{
    // For quantity "3" and price "1.25" the total is 3.75; a quantity of 0 or an empty price
    // leaves the Item Total cell blank.
    const Money total = MoneyFromText(priceText).times(documentQuantity(quantityText));
    return total.isZero() ? QString() : total.toPlainString();
}

} // namespace corvana
