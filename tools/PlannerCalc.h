// The five planners of the Planning Tools window as plain code: each
// calculation takes what its page's boxes hold (and what the page keeps between
// calculations) and answers what it writes into which box, which box it
// empties, the messages it raises and the report parameters it stores.
// The window shows the messages, writes the boxes and stores the parameters;
// nothing here touches a widget.
#pragma once

#include "core/Services.h"
#include "data/Money.h"
#include "data/RunState.h"

#include <QDate>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace corvana
{

// The pages of the Planning Tools window, by tab index.
enum class PlannerPage { College = 0, Savings = 1, Loan = 2, Retirement = 3, Notes = 4 };
inline constexpr int PlannerPageCount = 5;

struct PlannerPageInfo {
    const char16_t* caption; // the tab's caption with its access key
    int helpContext;
    int reportCode;
    const char16_t* picture; // the page's picture, in the program folder
};
const PlannerPageInfo& plannerPageInfo(int page);

// A message box a planner raises.
struct PlannerMessage {
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    friend bool operator==(const PlannerMessage&, const PlannerMessage&) = default;
};

// The report parameters a calculation stores: only the elements given are
// written; every other element keeps what an earlier writer left there.
struct ReportParameters {
    std::array<std::optional<Money>, ReportSlots + 1> values {};
    std::array<std::optional<QString>, ReportSlots + 1> texts {};
    void storeInto(RunState& run) const;
    // The values as a report reads them once stored over zeros.
    std::array<Money, ReportSlots + 1> valuesOverZeros() const;
    // The given elements emptied (0), every other left as it is.
    static ReportParameters emptied(std::initializer_list<int> elements);
};

// A calculation whose figures cannot be made: a result, or a figure of the
// plan's schedule, lies beyond the range of money (or, for a retirement
// income, the fund beyond its limit). It writes nothing; the page empties the
// box it computes and the report values it stores, and says this message.
// A calculation that stops for want of its inputs (no costs, no goal that a
// contribution must reach) makes nothing either, without a message: no box
// or report keeps the figures of an earlier calculation the page no longer
// shows the inputs of.
PlannerMessage plannerCalculationFailedMessage();

// A box that holds two decimals reads back what it shows: the value rounded
// to cents, halves away from zero.
inline Money shownInTwoPlaces(Money value)
{
    return RoundMoney(value);
}

// ---- College savings ----------------------------------------------------

enum class CollegeChoice { Contribution = 0, Costs = 1 };

struct CollegeInputs {
    Money beginning; // txtColBegBal
    Money yield; // txtColYield, percent
    int yearsUntil = 0; // txtColYears
    int yearsOfCollege = 0; // txtColNumYr
    Money contribution; // txtColContrib
    Money costs; // txtColCosts
    CollegeChoice choice = CollegeChoice::Contribution;
};

// What the page keeps between calculations.
struct CollegeKept {
    Money fund;
    Money costs;
};

struct CollegeResult {
    std::optional<Money> contribution; // written into txtColContrib
    std::optional<Money> costs; // written into txtColCosts
    std::optional<ReportParameters> report; // emptied when failed or stopped
    bool failed = false; // the figures cannot be made; the fund is 0, and so are the costs it computes
    bool stopped = false; // no costs, no years of college, or nothing saved: as failed, without a message
};

CollegeResult CalcCollegePlan(const CollegeInputs& in, CollegeKept& kept);

// Leaving the years-of-college box below 1: the message, then the box holds 1
// whichever button is chosen.
inline constexpr int CollegeMinimumYears = 1;
PlannerMessage collegeYearsMessage();

// ---- Savings ------------------------------------------------------------

enum class SavingsChoice { Contribution = 0, EndingBalance = 1, Months = 2 };

struct SavingsInputs {
    Money beginning; // txtSavBeg
    Money yield; // txtSavRate, percent
    int months = 1; // txtSavMonths
    Money contribution; // txtSavContrib
    Money ending; // txtSavEndBal
    SavingsChoice choice = SavingsChoice::EndingBalance;
};

// The month search stops at the months box's maximum.
inline constexpr int SavingsMaxMonths = 999;

struct SavingsResult {
    std::optional<Money> contribution; // written into txtSavContrib
    std::optional<Money> ending; // written into txtSavEndBal
    std::optional<int> months; // written into txtSavMonths
    std::optional<ReportParameters> report; // emptied when failed or stopped
    bool failed = false; // the figures cannot be made
    // A goal below 0, or one the beginning balance reaches with no
    // contribution: as failed, without a message.
    bool stopped = false;
};

SavingsResult CalcSavingsPlan(const SavingsInputs& in);

// ---- Loan ---------------------------------------------------------------

enum class LoanChoice { Amount = 0, Payment = 1, Payments = 2 };

struct LoanInputs {
    Money amount; // txtLoanAmt
    Money rate; // txtLoanRate, percent
    int payments = 1; // txtLoanNoPay
    Money payment; // txtLoanPayment
    LoanChoice choice = LoanChoice::Payment;
};

struct LoanResult {
    std::optional<Money> amount; // written into txtLoanAmt
    std::optional<Money> payment; // written into txtLoanPayment
    std::optional<int> payments; // written into txtLoanNoPay
    Money totalPaid; // sum of all payments, whole units
    Money totalInterest;
    QString totalPaidText; // lblTotPay ("" for 0)
    QString totalInterestText; // lblTotInt
    ReportParameters report;
};

LoanResult CalcLoanPlan(const LoanInputs& in);

// ---- Retirement ---------------------------------------------------------

enum class RetirementChoice { Contribution = 0, Income = 1 };

struct RetirementInputs {
    Money beginning; // txtRetBeg
    Money yield; // txtRetRate, percent
    int currentAge = 0; // txtRetCurrAge
    int retirementAge = 0; // txtRetAge
    int untilAge = 0; // txtRetUntil
    Money contribution; // txtRetContrib
    Money income; // txtRetIncome
    RetirementChoice choice = RetirementChoice::Contribution;
};

// Funds beyond this size are refused as out of reach.
inline constexpr int64_t RetirementFundLimit = 999999000;

struct RetirementResult {
    std::vector<PlannerMessage> messages; // shown before anything is written
    std::optional<Money> contribution; // written into txtRetContrib
    std::optional<Money> income; // written into txtRetIncome
    Money fund; // negative: what must be on hand at retirement
    std::optional<ReportParameters> report; // emptied when failed
    bool failed = false; // the figures cannot be made; the fund is 0
};

RetirementResult CalcRetirementPlan(const RetirementInputs& in);

// Leaving the withdraw-until box: the warning, or nothing.
std::optional<PlannerMessage> retirementAgeCheck(int retirementAge, int untilAge);
PlannerMessage retirementAgeMessage();

// ---- Notes and interest ---------------------------------------------------

enum class TimeBasis { Days360 = 0, Days365 = 1, Months = 2 };

struct NoteInputs {
    std::optional<TimeBasis> basis; // nothing when the options cannot be read
    QString noteDate; // the date cell's text, "mm/dd/yy" with the separator
    Money principal; // txtAmount
    Money rate; // txtRate, percent per year
    int time = 0; // txtNumPer
    QString separator = QStringLiteral("/");
};

struct NoteResult {
    QString maturityDate; // lblMatDate, blank when no date can be given
    double interest = 0; // rounded to four decimals
    QString interestText; // lblInterest
    Money maturityValue; // kept by the page; the report checks it
    QString maturityValueText; // lblMatValue
};

NoteResult CalcNoteInterest(const NoteInputs& in);

// The report parameters of a note, from what the page shows.
struct NoteShown {
    Money principal; // txtAmount
    Money rate; // txtRate
    int time = 0; // txtNumPer
    QString interestText; // lblInterest
    QString noteDate; // the date cell's text
    QString maturityDate; // lblMatDate
    QString maturityValue; // lblMatValue
    TimeBasis basis = TimeBasis::Days360;
};
ReportParameters noteReportParameters(const NoteShown& shown);

// The date of a note read from its cell: "mm/dd/yy" (a two-digit year below 50
// is 20yy, else 19yy) or with a four-digit year; nothing when it is no date.
std::optional<QDate> readNoteDate(const QString& text, const QString& separator);

// ---- The boxes' limits ----------------------------------------------------

// A value a box holds outside its limits (a blank box reading 0): the message
// that names the box by its caption and gives its limits, and the nearer
// limit the box is given. Nothing for a value within them.
struct PlannerLimitRefusal {
    PlannerMessage message;
    Money limit;
};
std::optional<PlannerLimitRefusal> plannerLimitRefusal(
    const QString& caption, Money value, Money minimum, Money maximum);
// The words of that message: the box named by its caption, and its limits.
QString plannerLimitText(const QString& caption, Money minimum, Money maximum);

// ---- Report requests ------------------------------------------------------

// The check a report request makes before it stores anything: the message of
// a refused request, or nothing. value is the page's checked figure: the costs,
// ending balance, payment or income box, or the kept maturity value.
std::optional<PlannerMessage> plannerReportRefusal(PlannerPage page, Money value);

} // namespace corvana
