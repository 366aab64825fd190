// The vendors' and customers' names changed during the run, in order. A
// window holding work typed with a party's name (a document's chosen vendor
// or customer, a journal row being keyed) follows the renames made since it
// last looked, so that the party stays chosen under its new name.
#pragma once

#include <QList>
#include <QString>

namespace corvana
{

enum class PartyKind { Vendor, Customer };

struct PartyRename {
    PartyKind Kind = PartyKind::Vendor;
    QString From;
    QString To;
};

// Notes a rename; one that changes nothing (the same name, blanks aside) is not noted.
void notePartyRename(QList<PartyRename>& renames, PartyKind kind, const QString& from, const QString& to);

// The name a party named `name` bears after the renames from `seen` on (the
// renames before it were followed already); `name` itself when none reaches
// it. Names compare trimmed and in any case, as the journal's lines are renamed.
QString followPartyRenames(const QList<PartyRename>& renames, qsizetype seen, PartyKind kind, const QString& name);

} // namespace corvana
