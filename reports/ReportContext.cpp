// The report window's helpers of a build and the values it prepares for every builder.
#include "reports/ReportContext.h"

#include "data/FixedText.h"
#include "data/Lookups.h"

namespace corvana
{

using namespace Qt::StringLiterals;

// Sums a fixed width per character, so the result depends only on the characters: "=-=" gives 6 +
// 4 + 6 = 16, and an empty text gives 0.
int nominalTextWidth(const QString& text)
{
    int width = 0;
    for (const QChar ch : text)
        width += ch == u'=' ? 6 : ch == u'-' ? 4 : 5;
    return width;
}

std::optional<Money> ratioBoxValue(QStringView text)
{
    const std::optional<Money> value = Money::parse(text);
    // A text Money::parse cannot read and a value not above the default Money both give nothing,
    // so the caller never receives a zero or negative amount.
    if (!value || *value <= Money())
        return std::nullopt;
    return value;
}

ReportContext::ReportContext(CompanyData& company_, RunState& run_)
    : company(company_)
    , run(run_)
    , measureText(nominalTextWidth)
{
}

void ReportContext::AddReportHeading(const QString& dateLine, const QString& title, int& row)
{
    // The "Gross" test runs second and wins, so a title holding both "Jour" and "Gross" gets
    // "Gross Profit Statements".
    caption = title.contains(u"Jour"_s) ? u"Journals"_s : title;
    if (title.contains(u"Gross"_s))
        caption = u"Gross Profit Statements"_s;

    if (!dateLine.isEmpty()) {
        // With CompanyAsSection at -1 the company line is left out here; when there are column
        // heads, it is written above them as a section heading instead.
        if (CompanyAsSection != -1)
            addTitleLine(row, trimBlanks(company.CompanyName));
        addTitleLine(row, title);
        addTitleLine(row, dateLine);
    }

    bool anyHead = false;
    for (int i = 1; i <= std::min(GridColumnCount, MaxReportColumns); ++i)
        anyHead = anyHead || !ColumnHeads[i].isEmpty();
    if (anyHead) {
        if (CompanyAsSection == -1)
            AddSectionHeading(company.CompanyName, 2);
        setRowHeight(row, 100);
        ++row;
        setRowCount(row + 2);
        // Codes 22, 34 and 61 get one and a half times the height and the rest two and a half, so
        // a head row of 240 becomes 360 or 600.
        const bool lowHeads = run.ReportCode == 22 || run.ReportCode == 34 || run.ReportCode == 61;
        setRowHeight(row, qRound(rowHeight(row) * (lowHeads ? 1.5 : 2.5)));
        for (int i = 1; i <= std::min(GridColumnCount, MaxReportColumns); ++i) {
            const auto at = static_cast<size_t>(i);
            setCellAlign(row, i - 1, ColumnAligns[at]);
            setCellBold(row, i - 1, true);
            setCellFontSize(row, i - 1, HeadFontSize);
            setCellText(row, i - 1, ColumnHeads[at]);
        }
    }
    // The row after the heads (or after the title lines when there are no heads) becomes the thin
    // spacer, and row ends on it.
    ++row;
    setRowHeight(row, 100);
    HeadFontSize = 10;
}

void ReportContext::AddSectionHeading(const QString& text, int advance)
{
    addSectionRow(text, advance, SectionFontSize);
}

void ReportContext::FinishReportDisplay()
{
    redraw = true;
    if (rowCount() > 7)
        setCursor(6, 1);
    if (RestorePosition == -1 && SavedRow != 0) {
        setCursor(SavedRow, SavedCol);
        setTopRow(SavedTopRow);
    }
    // Reset so that the next heading writes the company line again unless its builder asks for -1.
    CompanyAsSection = 0;
}

void ReportContext::AddTrimmedRow()
{
    for (int i = 1; i <= 5; ++i)
        CellTexts[i] = trimBlanks(WorkingTexts[i]);
    AddReportRow();
    for (int i = 1; i <= 5; ++i) {
        CellTexts[i].clear();
        WorkingTexts[i].clear();
    }
}

void ReportContext::setPurchaseInvoiceWord()
{
    PurchaseInvoiceWord = invoiceWord(company);
}

void ReportContext::makeUnderlines()
{
    EqualsUnderline = QString(19, u'=');
    const int target = measureText(EqualsUnderline);
    DashUnderline = QString(9, u'-');
    while (measureText(DashUnderline) < target)
        DashUnderline += u'-';
    // The loop stops at the first dash count that is not narrower than the equals line, then one
    // more dash is added: by the default measure 19 "=" is 114, the dashes stop at 29 (116), and
    // 30 remain.
    DashUnderline += u'-';
}

void ReportContext::findAppropriationAccounts()
{
    if (company.Setup.OrganizationCode != Corporation)
        return;
    int found = 0;
    for (const Account& account : company.Accounts) {
        const QString& title = account.Title.str();
        const bool matches = title.contains(u"Approp"_s, Qt::CaseInsensitive)
            || (title.contains(u"Ap"_s, Qt::CaseInsensitive) && title.contains(u"For"_s, Qt::CaseInsensitive));
        if (!matches)
            continue;
        ++found;
        // Only the first three matches fill slots 1 to 3; later ones are counted but dropped, and
        // with fewer than three matches the remaining slots keep what they held.
        if (found < 4)
            company.Setup.AppropriationAccounts[found] = account.Number.str();
    }
}

void ReportContext::fillClassTables()
{
    const int organization = company.Setup.OrganizationCode;
    ClassNames[ClassAssets] = u"Assets"_s;
    ClassNames[ClassLiabilities] = u"Liabilities"_s;
    ClassNames[ClassCapital] = organization == SoleProprietorship ? u"Owner's Equity"_s
        : organization == Corporation                             ? u"Stockholders' Equity"_s
                                                                  : u"Owners' Equity"_s;
    ClassNames[ClassRevenue] = u"Revenue"_s;
    ClassNames[ClassCost] = u"Cost"_s;
    ClassNames[ClassExpenses] = u"Expenses"_s;
    ClassNames[ClassOtherRevenue] = u"Other Revenue"_s;
    ClassNames[ClassOtherExpenses] = u"Other Expense"_s;
    // A corporation names class 9; for others it stays as an earlier build left it.
    if (organization == Corporation)
        ClassNames[ClassIncomeTax] = u"Corporate Income Tax"_s;

    // Starts from the plurals, so the classes not overridden below (Revenue, Cost, the two Other
    // classes and class 9) keep the same name in both forms.
    ClassSingularNames = ClassNames;
    ClassSingularNames[0].clear();
    ClassSingularNames[ClassAssets] = u"Asset"_s;
    ClassSingularNames[ClassLiabilities] = u"Liability"_s;
    ClassSingularNames[ClassExpenses] = u"Expense"_s;

    // Index 0 is unused; indexes 1, 5, 6, 8 and 9 get +1, and 2, 3, 4 and 7 get -1.
    NormalBalanceSigns = { 0, +1, -1, -1, -1, +1, +1, -1, +1, +1 };
}

} // namespace corvana
