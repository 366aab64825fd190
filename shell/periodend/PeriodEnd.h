// What the period-end generators hand the Posting Summary window: its rows,
// caption, date and reference, or the message that stops them; and the Post
// rule that turns the rows into balanced General journal entries.
#pragma once

#include "core/Services.h"
#include "data/CompanyData.h"
#include "data/RunState.h"

#include <QList>
#include <QString>
#include <optional>

namespace corvana
{

inline const QString PostingSummaryCaption = QStringLiteral("Posting Summary");

// One row of the Posting Summary grid. An amount left empty is a blank cell.
struct PostingRow {
    QString Account; // column 1, as the generator writes it
    QString Title; // column 2 (credit titles of some entries are indented)
    std::optional<Money> Debit; // column 3
    std::optional<Money> Credit; // column 4

    friend bool operator==(const PostingRow&, const PostingRow&) = default;
};

struct PostingSummary {
    QString Caption = PostingSummaryCaption;
    QString Date; // display date mm/dd/yy with the date separator
    QString Reference;
    QList<PostingRow> Rows;
};

// A generator's answer: the filled window, a message, or both (a message shown
// over an open window, as "No payroll entries found!" is).
struct PeriodEndResult {
    bool ShowSummary = false;
    PostingSummary Summary;
    QString Message;
    MsgIcon Icon = MsgIcon::None;
};

PeriodEndResult refusal(const QString& message, MsgIcon icon = MsgIcon::Warning);

// True when a journal line carries the trimmed reference and, in display form,
// the given date: the generator has run for this date before.
bool alreadyGenerated(
    const CompanyData& company, const RunState& run, const QString& reference, const QString& displayDate);

// The date of the current pay: that of the last payroll transaction on file, or
// the run date when there is none.
QString currentPayDate(const CompanyData& company);

// A title for column 2: the chart's title of the account (all 25 characters),
// empty when the account is not in the chart.
QString accountTitle(const CompanyData& company, const QString& number);

struct PostOutcome {
    bool Stored = false; // false: refused, nothing changed, the window stays open
    int EntriesStored = 0;
    int LinesLeftOver = 0; // rows after the last point where the total came back to zero
    QString Message; // shown after posting (or instead of it)
    MsgIcon Icon = MsgIcon::None;
};

inline const QString UnbalancedRemainderMessage
    = QStringLiteral("The remaining lines were not posted because their debits and credits are not equal.");

// Post of the Posting Summary window, from the summary it shows: each run of
// consecutive rows with an account whose amounts bring the running total back
// to zero becomes one General entry with the summary's date and reference,
// every amount to the last ten-thousandth (the grid shows cents). Refuses,
// storing nothing, when the entries would pass the journal's capacity or name
// an account that is not in the chart.
PostOutcome postSummary(CompanyData& company, RunState& run, const PostingSummary& summary);

} // namespace corvana
