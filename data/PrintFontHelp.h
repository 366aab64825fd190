// Small shared procedures: choosing the print font from the printer's fonts,
// the print set-up, help at a context number, and the search of the journal
// grid that Edit > Find and Find Next run.
#pragma once

#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QString>
#include <QStringList>

namespace corvana
{

class GridAccess;

// The font that printing uses: the main window's one font setting, kept
// between the print set-up, the font dialog and the printing code.
struct PrintFont {
    QString name;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

// The print font for a printer offering these fonts, in the printer's order:
// the first candidate of a fixed preference list that any font contains
// (ignoring case) gives the first such font; the size is 9.75 for the
// MS Sans Serif candidate and 12 otherwise. When nothing matches, a serif or
// fixed-pitch face every desktop has (Liberation, DejaVu) at 12; failing
// those, the printer's last font (empty when it offers none) at 12.
PrintFont choosePrinterFont(const QStringList& printerFonts);
// Sets font from the installed printer service's font list.
void SetPrinterFont(PrintFont& font);
// The print set-up dialog, then the font is chosen again. A cancelled set-up
// leaves the font as it was.
void ShowPrintSetup(PrintFont& font);
// Opens the program's help at a context number.
void ShowHelp(int contextId);

// Where the journal search ended.
struct FindResult {
    bool found = false;
    int row = 0;
    int column = 0;
};

// Searches the journal grid rows 1 to run.FindGridRows, columns up to
// run.FindGridCols, for run.SearchText (turned to upper case in place), from
// startRow (row 1 when startRow lies past the lines), wrapping round once,
// and answers the first match; no match shows "Search argument could not be
// found.". The cursor is the caller's to move there: the window's rules for
// leaving the cell and the entry come first, as for the user's own move.
FindResult FindInJournalGrid(const CompanyData& company, RunState& run, const GridAccess& grid, int startRow);

} // namespace corvana
