// The statement of cash flows.
#include "reports/statements/StatementBuild.h"

namespace corvana::statementbuild
{

using namespace Qt::StringLiterals;

void StatementBuild::cashFlows()
{
    r.AddReportHeading(dateLine, r.ReportTitle, r.RowCounter);
    --r.RowCounter;
    r.setFixedRows(4);

    // Fills cells 1 to 3 of the shared CellTexts and emits them as one row. amountRow formats both
    // amounts at width 11, and callers pass Money() for the column they leave unused.
    const auto row = [this](const QString& label, const QString& second, const QString& third) {
        r.CellTexts[1] = label;
        r.CellTexts[2] = second;
        r.CellTexts[3] = third;
        r.AddReportRow();
    };
    const auto amountRow = [&row](const QString& label, Money second, Money third) {
        row(label, FormatMoney(second, 11), FormatMoney(third, 11));
    };

    const CompanySetup& setup = c.Setup;
    const auto& ranges = setup.ClassRanges;
    const QString longAssetsFrom = padded6(setup.ExtendedRanges[1][1]);
    const QString longAssetsTo = padded6(setup.ExtendedRanges[1][2]);
    const QString longLiabilitiesFrom = padded6(setup.ExtendedRanges[2][1]);
    const QString longLiabilitiesTo = padded6(setup.ExtendedRanges[2][2]);
    // For a corporation the operating range ends at the top of the income tax class. For any other
    // organization it ends at the top of other expenses.
    const QString& upper
        = setup.OrganizationCode == Corporation ? ranges[ClassIncomeTax][2] : ranges[ClassOtherExpenses][2];
    // Every bound is part of its range.
    const auto inActivity = [&](const QString& n, int activity) {
        switch (activity) {
        case 0:
            // Operating takes current assets (from the assets start up to, but not including, the
            // long-term assets start), current liabilities in the same way, and revenue up to
            // upper. Investing takes long-term assets, and financing takes long-term liabilities
            // plus capital. An account in none of these ranges is never listed.
            return (n >= ranges[ClassAssets][1] && n < longAssetsFrom)
                || (n >= ranges[ClassLiabilities][1] && n < longLiabilitiesFrom)
                || (n >= ranges[ClassRevenue][1] && n <= upper);
        case 1:
            return n >= longAssetsFrom && n <= longAssetsTo;
        default:
            return (n >= longLiabilitiesFrom && n <= longLiabilitiesTo)
                || (n >= ranges[ClassCapital][1] && n <= ranges[ClassCapital][2]);
        }
    };

    const std::array<QString, 3> activities { u"Operating Activities"_s, u"Investing Activities"_s,
        u"Financing Activities"_s };
    Money allReceived, allPaid;
    for (int act = 0; act < 3; ++act) {
        r.AddSectionHeading(u"Cash Flows from "_s + activities[static_cast<size_t>(act)], 2);
        Money received, paid;
        // Pass 0 lists cash received and pass 1 cash paid, both from the arrays CollectBalances
        // fills when withCashFlows is set. A total and its rule appear only when that total is
        // nonzero.
        for (int pass = 0; pass < 2; ++pass) {
            const auto& flows = pass == 0 ? d.CashInByAccount : d.CashOutByAccount;
            Money& total = pass == 0 ? received : paid;
            for (int i = 1; i <= c.AccountCount(); ++i) {
                const Money amount = flows[static_cast<size_t>(i)];
                if (amount.isZero() || !inActivity(account(i).Number.str(), act))
                    continue;
                amountRow(account(i).Title.str(), amount, Money());
                total += amount;
            }
            if (!total.isZero()) {
                row(QString(), singleRule, QString());
                amountRow(pass == 0 ? u"Total Cash Received"_s : u"Total Cash Paid"_s, Money(), total);
            }
            // Advances RowCounter by one after the operating receipts, and only there.
            if (pass == 0 && act == 0)
                ++r.RowCounter;
        }
        row(QString(), QString(), singleRule);
        // For example, 500 received and 800 paid give a net of -300 for the activity.
        amountRow(u"Net Cash Flow from "_s + activities[static_cast<size_t>(act)], Money(), received - paid);
        allReceived += received;
        allPaid += paid;
    }
    row(QString(), QString(), singleRule);
    // The caption reads Decrease only when the total paid exceeds the total received. Equal totals
    // read Increase, with a zero amount.
    amountRow(u"Net"_s + (allPaid > allReceived ? u" Decrease "_s : u" Increase "_s) + u"in Cash"_s, Money(),
        allReceived - allPaid);
    // The cash account is the last one of the cash number.
    int cashIndex = 0;
    // If no account matches, cashIndex stays 0 and both cash balance rows show Money().
    for (int i = 1; i <= c.AccountCount(); ++i) {
        if (account(i).Number.view() == setup.RequiredAccounts[RaCash])
            cashIndex = i;
    }
    amountRow(u"Cash at Beginning of Year"_s, Money(), cashIndex ? account(cashIndex).BeginningBalance : Money());
    row(QString(), QString(), singleRule);
    amountRow(u"Cash at End of Year"_s, Money(), cashIndex ? account(cashIndex).Balance : Money());
    row(QString(), QString(), doubleRule);
}

} // namespace corvana::statementbuild
