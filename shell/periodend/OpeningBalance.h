// The opening-balance author tool's conversion: turns the open company into
// the file students start a problem from.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

namespace corvana
{

// What the Make Opening Balance File window shows and the author sets.
struct OpeningBalanceOptions {
    bool Purge = false; // empty the journal, carrying the balances forward
    bool PayrollOnly = false;
    bool DateDash = false; // the years of the dates become dashes
    bool Hints = false; // the instruction page holds transaction hints
    QString HelpFileName;
    QString HelpTopic;
    QString Url;
    QString KeyFile;
    QString ClosingKeyFile;
};

inline const QString OpeningBalanceDoneMessage = QStringLiteral(
    "Current file has been converted to opening balance file.  At this point the current file should be saved.  "
    "If you wish to continue processing with this file, you must reopen it.  DO NOT ATTEMPT TO CONTINUE "
    "PROCESSING WITH THE CURRENT FILE!  All you can do at this point is choose Save As and save the file.");

// The window's fields as it opens on the company (the check boxes but hints unchecked).
OpeningBalanceOptions openingBalanceOptions(const CompanyData& company);

// The conversion of OK.
void convertToOpeningBalance(CompanyData& company, const OpeningBalanceOptions& options);

} // namespace corvana
