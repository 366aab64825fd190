// The vendors' and customers' names changed during the run.
#include "data/PartyRenames.h"

#include "data/FixedText.h"
#include "data/Lookups.h"

#include <algorithm>

namespace corvana
{

void notePartyRename(QList<PartyRename>& renames, PartyKind kind, const QString& from, const QString& to)
{
    const QString before = trimBlanks(from);
    const QString after = trimBlanks(to);
    // An empty old name is not noted. The comparison is exact after trimming, so a change of case
    // alone is noted.
    if (before.isEmpty() || before == after)
        return;
    renames.append(PartyRename { kind, before, after });
}

QString followPartyRenames(const QList<PartyRename>& renames, qsizetype seen, PartyKind kind, const QString& name)
{
    QString now = trimBlanks(name);
    if (now.isEmpty())
        return name;
    bool renamed = false;
    // Renames are scanned in order from seen, with a negative seen read as 0. A chain from A to B
    // and then B to C therefore ends at C.
    for (qsizetype i = std::max<qsizetype>(seen, 0); i < renames.size(); ++i) {
        const PartyRename& r = renames[i];
        if (r.Kind == kind && samePartyName(r.From, now)) {
            now = r.To;
            renamed = true;
        }
    }
    // With no match, the name is returned untouched, blanks and all; otherwise the trimmed new
    // name is returned.
    return renamed ? now : name;
}

} // namespace corvana
