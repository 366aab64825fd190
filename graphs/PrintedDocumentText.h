// The texts of the printed business documents, as plain code over the company:
// the document form (a recorded sales invoice, purchase order or purchase
// invoice), the W-2 statement of one employee and the monthly statement of
// account of one customer, with the stepping rules of the W-2 and statements
// windows. The windows only show these texts; names are written with their
// first "&" doubled, as the forms draw them as access-key labels do.
#pragma once

#include "data/CompanyData.h"
#include "data/Money.h"
#include "data/ProblemCodes.h"
#include "data/RunState.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace corvana
{

// ---- The document form

inline constexpr int DocumentFormRows = 10;
inline constexpr int DocumentAmountWidth = 11;
inline constexpr int FreightAmountWidth = 10;

// One row of a document's line grid, as keyed: quantity, item, price.
struct DocumentGridRow {
    QString quantity;
    QString item;
    QString price;
};

// What the recording hands the form (DocumentPreview).
struct DocumentPreviewInput {
    DocumentKind kind = DocSalesInvoice;
    int accountingSystemCode = 1;
    int problemCode = 0;
    QString companyName;
    QString party; // the chosen customer or vendor
    QString number;
    QString date;
    QString terms;
    std::array<DocumentGridRow, DocumentFormRows> rows {}; // the grid's rows 1 to 10
    // A sales invoice: sub total, sales tax and total; an order or a purchase
    // invoice: its total (an invoice's with its freight) in totals[0].
    std::array<Money, 3> totals {};
    QString freightText; // the freight box of a purchase invoice
};

// Every text the document form shows.
struct DocumentFormTexts {
    DocumentKind kind = DocSalesInvoice;
    QString caption;
    QString soldTo; // "Sold to:" or "To:"
    QString company;
    QString party;
    QString number;
    QString date;
    QString terms;
    std::array<QString, DocumentFormRows> quantity {};
    std::array<QString, DocumentFormRows> description {};
    std::array<QString, DocumentFormRows> price {};
    std::array<QString, DocumentFormRows> extension {};
    bool threeTotals = true; // sub total, sales tax and total; else one "Total" row
    std::array<QString, 3> totalCaptions {};
    std::array<QString, 3> totals {};
    int helpContext = 0;
};

DocumentFormTexts DocumentPreview(const DocumentPreviewInput& input);
// The help topic of the form for a document kind.
int documentHelpContext(DocumentKind kind);

// ---- Print headers

// The W-2 and statements windows' header: the user with " - Page n", the
// problem and the day (mm-dd-yyyy), one a line.
QString pagedPrintHeader(const QString& userName, int page, const QString& problemName, const QDate& today);

// ---- W-2 statements

inline constexpr int W2Boxes = 14;
inline constexpr int W2AmountWidth = 14;
inline constexpr int SocialSecurityWageLimitRate = 2;
inline constexpr int MedicareWageLimitRate = 4;

// The four-digit year of the statement's title from the run date's last two
// characters: 70 and above in the 1900s, below in the 2000s.
QString w2TitleYear(const QString& runDate);

// The fourteen boxes of employee `employee` (1 to EmployeeCount), lines
// joined by "\n"; run.PayrollTotals is left with the employee's totals.
// The year's gross pay is in grossPay (printing needs it).
struct W2Statement {
    std::array<QString, W2Boxes> boxes {};
    Money grossPay;
};
W2Statement w2Statement(const CompanyData& company, RunState& run, int employee);

// ---- Statements of account

inline constexpr int StatementLinesPerPage = 9;
inline constexpr int StatementAmountWidth = 10;

struct StatementRow {
    QString date;
    QString reference;
    QString description;
    QString charge;
    QString credit;
    QString balance;
};

struct AccountStatement {
    QString customer; // lblCust
    QString firstDay; // the first of the run date's month, in the run date's form
    Money balanceForward;
    Money finalBalance;
    // Row 0 the balance forward, then one row per line of the period.
    QList<StatementRow> rows;
};

// A display date (mm/dd/yy) as yyyymmdd, reading the two-digit year as the
// journal store writes years (below 50 in the 2000s).
QString statementStoredDate(const QString& displayDate);
AccountStatement accountStatement(const CompanyData& company, const QString& dateSeparator, int customer);

// The rows of printed page `page` (1-based) of a statement: the balance
// forward (on later pages the balance carried from the page before), then up
// to nine lines.
int statementPageCount(const AccountStatement& statement);
QList<StatementRow> statementPageRows(const AccountStatement& statement, int page);

// ---- Stepping through the records (<< and >>)

enum class StepFocus { Unchanged, Back, Forward };

struct StepState {
    int current = 0;
    bool backEnabled = false;
    bool forwardEnabled = false;
    bool shown = false; // the step showed a new record
    StepFocus focus = StepFocus::Unchanged;
};

// The W-2 window over `count` employees: activation, << and >>.
StepState w2Activate(int count);
StepState w2Back(StepState state, int count);
StepState w2Forward(StepState state, int count);

// The statements window: only customers whose balance is not 0 are shown.
StepState statementActivate(const CompanyData& company);
StepState statementBack(const CompanyData& company, StepState state);
StepState statementForward(const CompanyData& company, StepState state);

} // namespace corvana
