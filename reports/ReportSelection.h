// The rules of the report selection dialog (frmRepBut), as plain code over
// the company: which report groups show and can be chosen, what each group
// lists, what a choice asks for (a report code, an option dialog, a range of
// records) or the message that refuses it, and the run date it proposes.
// The dialog shows what these answer; a test calls them without a window.
#pragma once

#include "core/Services.h"
#include "data/CompanyData.h"
#include "data/Lookups.h"
#include "data/RunState.h"

#include <QString>
#include <QStringList>
#include <array>

namespace corvana
{

inline constexpr int ReportGroupCount = 9;

// The groups, in the order of their option buttons.
enum ReportGroupIndex : int {
    GroupAccountLists = 0,
    GroupJournals = 1,
    GroupLedgers = 2,
    GroupStatements = 3,
    GroupAnalysis = 4,
    GroupFixedAssets = 5,
    GroupPayroll = 6,
    GroupInventory = 7,
    GroupDocuments = 8,
};

// The option buttons' captions ("&&" shows one "&").
QString reportGroupCaption(int group);

struct ReportGroupStates {
    std::array<bool, ReportGroupCount> shown {};
    std::array<bool, ReportGroupCount> enabled {};
};

// The groups as the dialog's activation sets them, from the company as it
// stands. A group that cannot be used any more and is the current one sends
// the dialog back to group 0, row 0 (reportGroup and reportRow are changed).
ReportGroupStates evaluateReportGroups(const CompanyData& company, int& reportGroup, int& reportRow);

// The rows of a group's list, in order. A payroll-only company lists only the
// general journal (company.GeneralJournalOnly becomes -1 when the journals are
// listed).
QStringList fillReportList(CompanyData& company, int group);

// What OK on a row of a group asks for.
enum class ReportStep {
    Refuse, // show message; nothing else
    ShowReport, // ReportCode := code (ReportFamily := family when not 0), show the report window
    JournalSelection, // prepare the journal report selection for journalKind, then show it
    RangeFrame, // open the range frame: caption, items, help topic; its OK requests code
    StatementsOfAccount, // the statements of account window, modal
    RatioDialog, // the ratio dialog, modal; then code when not cancelled
    ScheduleDialog, // the depreciation schedules dialog with items; its OK requests code
    W2Statements, // ReportCode := code, the W-2 window, modal
    DocumentRange, // ReportCode := code, the date range dialog, captioned caption when not empty
};

struct ReportChoice {
    ReportStep step = ReportStep::Refuse;
    int code = 0;
    int family = 0;
    QString message;
    MsgIcon icon = MsgIcon::Warning;
    int journalKind = 0; // 1 general ... 6 all journals
    QString caption; // range frame or date range dialog caption
    QStringList items; // range frame or schedule list items, in table order
    int helpTopic = 0; // the range frame's help topic
};

// The choice of list row row (0-based) of group, whose text is rowText.
ReportChoice chooseReport(const CompanyData& company, int group, int row, const QString& rowText);

// The report code the range frame's OK requests for the ledger row (1, 3 or 5).
int rangeFrameReportCode(int reportRow);

// The run date the dialog proposes when it loads: the latest of the run date
// and every date on file (documents, journal lines, payroll), as mm/dd/yy with
// the separator; never earlier than the run date.
QString proposeRunDate(const CompanyData& company, const QString& separator);

// The date range the document dialog proposes: the first of the month of
// the latest document date (the run date when there is no document), and
// that date.
struct DocumentRangeDates {
    QString start;
    QString end;
};
DocumentRangeDates documentRangeDefaultDates(const CompanyData& company, const QString& separator);

// Help topic of the document date range dialog by report code (72, 701 to 703); 0 for others.
int documentRangeHelpTopic(int reportCode);

} // namespace corvana
