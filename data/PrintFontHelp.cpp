// Print font, print set-up, help and the journal search.
#include "data/PrintFontHelp.h"

#include "core/GridAccess.h"
#include "core/Services.h"
#include "data/FixedText.h"
#include "data/Lookups.h"
#include "data/Money.h"

#include <algorithm>
#include <cmath>

namespace corvana
{

PrintFont choosePrinterFont(const QStringList& printerFonts)
{
    struct Candidate {
        const char* text;
        double sizeAfter; // 0: the size is not set after this candidate's search
    };
    static constexpr Candidate candidates[] = {
        { "Times New Roman", 12 },
        { "17CPI", 0 },
        { "17 CPI", 0 },
        { "16.67 PITCH", 0 },
        { "20 PITCH", 0 },
        { "12 PITCH", 0 },
        { "16 PITCH", 0 },
        { "12CPI", 0 },
        { "16 CPI", 0 },
        { "Ms Sans Serif", 9.75 },
        { "Courier", 12 },
    };
    PrintFont font;
    QString fontName;
    bool found = false;
    for (const Candidate& c : candidates) {
        if (found)
            break;
        const QString wanted = QString::fromLatin1(c.text).toUpper();
        for (const QString& printerFont : printerFonts) {
            fontName = printerFont;
            if (printerFont.toUpper().contains(wanted)) {
                found = true;
                break;
            }
        }
        if (c.sizeAfter > 0)
            font.size = c.sizeAfter;
    }
    if (!found) {
        // A desktop's font list has none of the printer faces the list looks
        // for, and its last font can be any decorative face: a plain serif,
        // else a fixed-pitch face, that every desktop of the platform has,
        // comes first (the Liberation faces match Times New Roman and
        // Courier New in their widths).
        static constexpr const char* fallbacks[]
            = { "Liberation Serif", "DejaVu Serif", "Liberation Mono", "DejaVu Sans Mono" };
        for (const char* fallback : fallbacks) {
            const QString wanted = QString::fromLatin1(fallback);
            const auto it = std::find_if(printerFonts.cbegin(), printerFonts.cend(),
                [&wanted](const QString& f) { return f.compare(wanted, Qt::CaseInsensitive) == 0; });
            if (it != printerFonts.cend()) {
                fontName = *it;
                break;
            }
        }
    }
    font.name = fontName;
    return font;
}

void SetPrinterFont(PrintFont& font)
{
    const PrintFont chosen = choosePrinterFont(printer().fontFamilies());
    font.name = chosen.name;
    font.size = chosen.size;
}

void ShowPrintSetup(PrintFont& font)
{
    if (!printer().showPrintSetup())
        return;
    SetPrinterFont(font);
}

void ShowHelp(int contextId)
{
    help().showContext(contextId);
}

namespace
{

// The number a text starts with, read as the books read numbers through text.
double leadingNumber(const QString& text)
{
    return ValText(text);
}

bool matchesInRow(const CompanyData& company, const RunState& run, const GridAccess& grid, int row, int& column)
{
    const QString& search = run.SearchText;
    const double searchNumber = leadingNumber(search);
    for (int c = 3; c <= run.FindGridCols; ++c) {
        const QString cell = trimBlanks(grid.cellText(c, row)).toUpper();
        if (cell == search || (searchNumber != 0 && std::fabs(leadingNumber(cell)) == std::fabs(searchNumber))) {
            column = c;
            return true;
        }
    }
    const QString accountText = trimBlanks(grid.cellText(3, row));
    if (!accountText.isEmpty()) {
        const int account = FindAccount(company, accountText);
        if (account > 0 && company.Accounts[account].Title.str().left(3).toUpper() == search.left(3)) {
            column = 3;
            return true;
        }
    }
    if (grid.cellText(run.FindGridCols, row).left(3).toUpper() == search.left(3)) {
        column = run.FindGridCols;
        return true;
    }
    if (trimBlanks(grid.cellText(2, row).toUpper()) == search) {
        column = 2;
        return true;
    }
    if (grid.cellText(1, row).left(5) == search.left(5)) {
        column = 1;
        return true;
    }
    return false;
}

} // namespace

FindResult FindInJournalGrid(const CompanyData& company, RunState& run, const GridAccess& grid, int startRow)
{
    int row = startRow > run.FindGridRows || startRow < 1 ? 1 : startRow;
    bool wrapped = false;
    run.SearchText = run.SearchText.toUpper();
    for (;;) {
        while (row <= run.FindGridRows) {
            int column = 0;
            if (matchesInRow(company, run, grid, row, column))
                return FindResult { true, row, column };
            ++row;
        }
        if (wrapped)
            break;
        wrapped = true;
        row = 1;
    }
    showMessage(run.AppTitle, QStringLiteral("Search argument could not be found."), MsgIcon::Warning, MsgButtons::Ok);
    return {};
}

} // namespace corvana
