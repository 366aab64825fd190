// Finding and taking out stored business documents.
#include "documents/DocumentRecords.h"

#include "data/FixedText.h"
#include "data/InventoryEffects.h"

namespace corvana
{

int findDocument(const CompanyData& company, DocumentKind kind, const QString& number)
{
    // Both numbers are trimmed before comparing, so a stored " 101" is found by "101 ".
    const QString key = trimBlanks(number);
    return company.documents(kind).find([&key](const Document& d) { return trimBlanks(d.Number) == key; });
}

void DeleteDocument(CompanyData& company, RunState& run, DocumentKind kind, const QString& number)
{
    const int k = findDocument(company, kind, number);
    if (k == 0)
        return;
    // The stock effects are reversed while the document still sits at position k, because removing
    // it first would leave k pointing at the next document.
    ApplyDocumentToInventory(company, run, k, -1, kind);
    company.documents(kind).remove(k);
}

} // namespace corvana
