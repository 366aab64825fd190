// Closing entries: the temporary accounts into the income summary, the income
// summary and the drawing or dividends accounts into capital or retained
// earnings, for each form of business organisation.
#pragma once

#include "shell/periodend/PeriodEnd.h"

namespace corvana
{

inline const QString ClosingReference = QStringLiteral("Clo.Ent.");
inline const QString ClosingCaption = QStringLiteral("Closing Entries");
inline const QString ClosingQuestion = QStringLiteral("Generate closing journal entries?");

// Why closing cannot start (asked before the question; nothing has changed),
// or an empty text.
QString closingRefusal(const CompanyData& company);

// The closing lines, after the user agreed and the work windows were closed.
// Marks the data changed, records every pre-closing balance, moves the run
// date and the closing date and clears the stock items' period figures; those
// changes stand whatever the user then does with the Posting Summary.
PeriodEndResult generateClosingEntries(CompanyData& company, RunState& run);

} // namespace corvana
