// The numbers, dates and line totals of the business documents, as the
// document pages read and propose them. A document number is kept as its
// characters other than digits and blanks (its prefix) followed by its
// digits; its value is the number its digits make, and a number is valid
// when that value is above 0.
#pragma once

#include "data/CompanyData.h"

#include <QString>

namespace corvana
{

// The characters "0" to "9" of a number, in their order.
QString documentDigits(QStringView number);
// The other characters of a number, blanks left out, in their order.
QString documentPrefix(QStringView number);
// A number as the pages store it: its prefix followed by its digits (12A and
// A 1 2 become A12).
QString normalizedDocumentNumber(QStringView number);
// The value of the digits, counted in 32 bits (a longer run of digits than
// that holds counts as the largest value). No digits give 0.
qint64 documentNumberValue(QStringView number);
// The number that follows a previous number: its prefix and its value plus
// one ("PO-12" gives "PO-13", "A1B2" gives "AB13"). An empty
// previous number, or one worth 0, gives "1".
QString nextDocumentNumber(QStringView previous);

// The position (from 1) of the best previous document of the kind: scanning
// the table in order, a document is the best when its value is greater than
// that of the best so far (at first 0). So among equal values the first stays,
// and a number worth 0 never is. 0 when none is.
int bestPreviousDocument(const CompanyData& company, DocumentKind kind);

// What a purchase-order or purchase-invoice page proposes for the next
// document. With none of the kind on file: "1", the run date and no terms.
// Purchase orders take the date and terms of the last order in the table;
// purchase invoices the greatest date compared as text and the terms of the
// last invoice.
struct DocumentProposal {
    QString Number;
    QString Date;
    QString Terms;
};
DocumentProposal proposePurchaseOrder(const CompanyData& company);
DocumentProposal proposePurchaseInvoice(const CompanyData& company);

// Whether a date cell's text is a date "mm/dd/yy" (any separator in the
// third and sixth places; a year below 50 in the 2000s, else the 1900s).
bool isDocumentDate(const QString& text);

// A quantity cell read as the stored 16-bit quantity: the text read as a
// number, halves to the even integer, held at the ends of the range.
Integer documentQuantity(const QString& text);
// The item total of a line: quantity times price as plain decimal text, empty
// when it is 0.
QString documentLineTotal(const QString& quantityText, const QString& priceText);

} // namespace corvana
