// What the document pick dialog lists and answers, as plain code: the
// caption, help topic and items for one kind of business document, and the
// table position of the item chosen.
#pragma once

#include "data/CompanyData.h"
#include "data/Lookups.h"

#include <QString>
#include <QStringList>

namespace corvana
{

// The dialog's caption for the kind ("Sales Invoice List", "Select Purchase
// Order", "Purchase Invoice List" or "Voucher List"); empty for another code.
QString documentPickCaption(const CompanyData& company, int kind);
// The help topic of the kind; 0 for another code.
int documentPickHelpContext(int kind);
// One item per stored document of the kind, in table order: the number padded
// to 7 characters (a longer number and one blank) and the party name as stored.
QStringList documentPickItems(const CompanyData& company, int kind);
// The 0-based table position of the first document of the kind whose number
// is the item's number (its text before the first blank), or -1.
int pickedDocumentIndex(const CompanyData& company, int kind, const QString& item);

} // namespace corvana
