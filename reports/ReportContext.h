// What a report builder works with: the report window's table and values,
// the open company, the run's shared values and the options of the dialog
// that asked for the report.
//
// One ReportContext lives as long as the report window: the values that
// survive a build (the remembered drill-down cell, the class names of a
// corporation) stay in it between requests. A builder is plain code over it:
//
//     ReportResult buildSomething(ReportContext& r)
//     {
//         r.GridColumnCount = 2;
//         r.ColumnWidths[1] = 30;
//         r.ColumnWidths[2] = 15;
//         r.InitReportGrid();                       // clears heads and aligns
//         r.ColumnHeads[1] = u"Name"_s;
//         r.ColumnAligns[1] = AlignLeft;
//         ...
//         r.ReportTitle = u"Something"_s;
//         r.redraw = false;
//         r.AddReportHeading(r.ReportDateText, r.ReportTitle, r.RowCounter);
//         r.keepHeadingInView();
//         for (...) { r.CellTexts[1] = ...; r.AddReportRow(); }
//         r.FinishReportDisplay();
//         return ReportResult::shown();
//     }
#pragma once

#include "data/CompanyData.h"
#include "data/ReportTable.h"
#include "data/RunState.h"

#include <array>
#include <functional>
#include <optional>

namespace corvana
{

// What the journal report selection dialog (frmJReport) holds while its
// report is built.
struct JournalReportOptions {
    bool IncludeAll = true; // "Include All Journal Entries" chosen
    QString StartDate; // mm/dd/yy with the date separator, as the date boxes show it
    QString EndDate;
    QString AccountNumber; // the account box's text; blank for any account
    QString Reference; // the chosen reference item; blank for any reference
    // Set by a journal report that found entries: the dialog selects its
    // blank reference item again and empties its account box.
    bool ResetFilters = false;
};

// What the depreciation schedules dialog (frmSched) holds: the texts of the
// items chosen in its two asset lists (asset number, "-", asset name).
struct ScheduleOptions {
    QString cmbFrom;
    QString cmbTo;
};

// What the document date range dialog (frmSelInv) holds: the texts of its
// two date cells, mm/dd/yy with the date separator.
struct DocumentRangeOptions {
    QString mskStartDate;
    QString mskEndDate;
};

// What the ratio analysis dialog (frmRatio) holds: the texts keyed in its
// two boxes, shares of stock outstanding and the price per share. The
// dialog stays loaded after OK, so a rebuild reads the same texts.
struct RatioOptions {
    QString txtShares;
    QString txtPrice;
};

// A ratio box's text as the number the analysis takes, read alike by the
// dialog's OK and by the report: digits with at most one point (what the box
// lets through as typed), above 0 as money reads it. Nothing for a blank or
// any other text, nor for a number that is not above 0.
std::optional<Money> ratioBoxValue(QStringView text);

// The options the requesting dialogs leave for the builders. Each dialog
// that a builder reads fills its own part before the build
// (ReportOptionSource in the report window); builders read them here.
struct ReportOptions {
    JournalReportOptions Journal;
    // The chosen items of the report selection's range lists (cmbFrom and
    // cmbTo): for the general ledger an account number, a blank and its
    // title; for the two party ledgers a vendor's or customer's name.
    QString RangeFromItem;
    QString RangeToItem;
    ScheduleOptions frmSched;
    DocumentRangeOptions frmSelInv;
    RatioOptions frmRatio;
};

class ReportContext : public ReportTable
{
public:
    ReportContext(CompanyData& company, RunState& run);
    ReportContext(const ReportContext&) = delete;
    ReportContext& operator=(const ReportContext&) = delete;

    CompanyData& company;
    RunState& run;
    ReportOptions options;

    // Measures a text in the grid's font, in any unit the same for all texts
    // (the window installs its font's measure; the default is a fixed table
    // of widths, so that builds are the same everywhere without a window).
    std::function<int(const QString&)> measureText;

    // Window values of the builds.
    int HeadFontSize = 10; // points of the column heads; set back to 10 by each heading
    int SectionFontSize = 10; // points of section headings
    int CompanyAsSection = 0; // -1: the company name heads the column heads as a section row
    std::array<QString, 8> ReportTitles {}; // titles by kind (1 to 6) of the builder that runs
    std::array<int, 7> JournalKindCodes {}; // journal code of journal report kinds 1 to 5
    QString RangeFrom; // range of a ledger (account numbers or names) or a journal (yyyymmdd)
    QString RangeTo;
    int StatementMode = 0; // statement or analysis number (report code - 40 or - 50)
    // ReportCode and ReportFamily of the request the report on the screen was
    // built for. Another window may set the run's request values for a report
    // of its own long before it is built (Report Selection as it opens an
    // option dialog, the graph window): what acts on the report shown (Show
    // Detail, Return) acts on it with these.
    int shownCode = 0;
    int shownFamily = 0;
    QString ScheduleText; // text gathered by the planning-tool schedules

    // Drill-down (see Drilldown.h).
    int DetailMode = 0; // -1 while the drill-down ledger is shown
    int ReportCursorRow = 0; // the grid's current cell, recorded on every change
    int ReportCursorCol = 0;
    int SavedRow = 0; // the cell and first visible row remembered by Show Detail; 0 none
    int SavedCol = 0;
    int SavedTopRow = 0;
    int RestorePosition = 0; // -1: the next FinishReportDisplay returns to the remembered cell
    QString ReturnCaption; // caption of the Return button in the drill-down ledger

    // Values prepared at every build for the builders.
    std::array<QString, ClassesUsed + 1> ClassNames {}; // plural class names, 1 to 9
    std::array<QString, ClassesUsed + 1> ClassSingularNames {}; // 1 to 9
    std::array<int, ClassesUsed + 1> NormalBalanceSigns {}; // +1 debit-balance class, -1 credit-balance
    QString PurchaseInvoiceWord; // "Purchase Invoice" or "Voucher"
    QString DashUnderline; // single underline above a total, as wide as EqualsUnderline in the grid's font
    QString EqualsUnderline; // double underline under a grand total: 19 "="
    QString ReportDateText; // the date line of the heading; the run date at the start of a build
    std::array<QString, 6> WorkingTexts {}; // the five cell texts of AddTrimmedRow (1 to 5)

    // Sets the window caption from the title ("Journals" for a title with
    // "Jour", "Gross Profit Statements" for one with "Gross"); writes the
    // company, title and date lines when dateLine is not empty (the company
    // line only while CompanyAsSection is not -1), then, when any head of
    // columns 1 to GridColumnCount is not empty, a thin spacer, the head row
    // (taller for two-line heads) and a thin spacer. row is advanced past
    // them; builders pass RowCounter itself.
    void AddReportHeading(const QString& dateLine, const QString& title, int& row);
    // A bold section heading (at SectionFontSize) advance rows further down,
    // with advance - 1 blank rows after it.
    void AddSectionHeading(const QString& text, int advance);
    // Ends a build: redrawing on; the cursor to row 6, column 1 when the grid
    // has more than 7 rows; back to the remembered cell and scroll position
    // when RestorePosition is -1; CompanyAsSection back to 0.
    void FinishReportDisplay();
    // Writes WorkingTexts(1..5), each trimmed of blanks, as the next row and
    // empties them.
    void AddTrimmedRow();

    // Steps of the values the window prepares for a build (runReportRequest
    // runs them in their order): PurchaseInvoiceWord; DashUnderline and
    // EqualsUnderline; a corporation's appropriation accounts, written into
    // the company's set-up (the first three accounts in chart order whose
    // title holds "Approp", or "Ap" and "For", in any case); the class tables.
    void setPurchaseInvoiceWord();
    void makeUnderlines();
    void findAppropriationAccounts();
    void fillClassTables();
};

// The text width of the default measure: "=" 6, "-" 4, any other character 5.
int nominalTextWidth(const QString& text);

} // namespace corvana
