// The texts of the printed business documents.
#include "graphs/PrintedDocumentText.h"

#include "data/Dates.h"
#include "data/FixedText.h"
#include "data/PayrollTotals.h"
#include "graphs/CheckFormText.h"

#include <algorithm>

namespace corvana
{

namespace
{

// Sales invoices and purchase orders have fixed captions; a purchase invoice falls through to a
// caption chosen by the accounting system code.
QString documentCaption(DocumentKind kind, int accountingSystemCode)
{
    switch (kind) {
    case DocSalesInvoice:
        return QStringLiteral("Sales Invoice");
    case DocPurchaseOrder:
        return QStringLiteral("Purchase Order");
    case DocPurchaseInvoice:
        break;
    }
    // Codes 3 and 4 give "Voucher"; every other code, including the input's default of 1, gives
    // "Purchase Invoice".
    return accountingSystemCode == 3 || accountingSystemCode == 4 ? QStringLiteral("Voucher")
                                                                  : QStringLiteral("Purchase Invoice");
}

QString statementMoney(Money amount)
{
    // Charge and credit cells carry the same trailing blank as the balance cells built by
    // statementBalance.
    return FormatMoney(amount, StatementAmountWidth) + u' ';
}

// A balance shows ".00" where the amount alone would show blanks.
QString statementBalance(Money amount)
{
    const QString text = FormatMoney(amount, StatementAmountWidth);
    return (trimBlanks(text).isEmpty() ? QStringLiteral(".00") : text) + u' ';
}

// Row 0 of every statement: only date, description and balance are filled, while reference, charge
// and credit stay empty.
StatementRow balanceForwardRow(const QString& date, Money balance)
{
    StatementRow row;
    row.date = u' ' + date;
    row.description = QStringLiteral(" Balance Forward");
    row.balance = statementBalance(balance);
    return row;
}

bool hasBalance(const CompanyData& company, int customer)
{
    // Indices outside 1 to CustomerCount count as having no balance, so the steppers below may
    // start from 0 or from CustomerCount()+1.
    return customer >= 1 && customer <= company.CustomerCount() && !company.Customers[customer].Balance.isZero();
}

int nextWithBalance(const CompanyData& company, int from)
{
    // Starts just after from but never below 1, so from = 0 scans from the first customer; 0 is
    // returned when no later customer has a balance.
    for (int i = std::max(from + 1, 1); i <= company.CustomerCount(); ++i)
        if (hasBalance(company, i))
            return i;
    return 0;
}

int previousWithBalance(const CompanyData& company, int from)
{
    // Starts just before from but never above CustomerCount, so from = CustomerCount()+1 finds the
    // last customer with a balance; 0 means none.
    for (int i = std::min(from - 1, company.CustomerCount()); i >= 1; --i)
        if (hasBalance(company, i))
            return i;
    return 0;
}

// The arrows as the window promises them after every step: >> when a later
// customer with a balance exists, << when an earlier one does.
StepState withStatementArrows(const CompanyData& company, StepState state)
{
    state.backEnabled = previousWithBalance(company, state.current) != 0;
    state.forwardEnabled = nextWithBalance(company, state.current) != 0;
    return state;
}

} // namespace

// The three kinds each have a topic; 0 is returned only for a value outside them.
int documentHelpContext(DocumentKind kind)
{
    switch (kind) {
    case DocSalesInvoice:
        return 654;
    case DocPurchaseOrder:
        return 652;
    case DocPurchaseInvoice:
        return 653;
    }
    return 0;
}

// Builds every text of the form from the input alone, without reading the company.
DocumentFormTexts DocumentPreview(const DocumentPreviewInput& input)
{
    DocumentFormTexts t;
    t.kind = input.kind;
    t.caption = documentCaption(input.kind, input.accountingSystemCode);
    const bool sale = input.kind == DocSalesInvoice;
    t.soldTo = sale ? QStringLiteral("Sold to:") : QStringLiteral("To:");
    // A sale trims the company name and keeps the party as given, while a purchase document keeps
    // the company as given and trims the party; the first "&" is doubled either way.
    t.company = sale ? trimBlanks(doubleFirstAmpersand(input.companyName)) : doubleFirstAmpersand(input.companyName);
    t.party = sale ? doubleFirstAmpersand(input.party) : doubleFirstAmpersand(trimBlanks(input.party));
    t.number = input.number;
    t.date = input.date;
    t.terms = input.terms;
    for (int i = 0; i < DocumentFormRows; ++i) {
        const DocumentGridRow& row = input.rows[size_t(i)];
        t.quantity[size_t(i)] = row.quantity;
        t.description[size_t(i)] = doubleFirstAmpersand(row.item);
        t.price[size_t(i)] = row.price;
        // Each extension is quantity times price, both read back from their keyed text, so each of
        // the ten rows gets an extension whether or not it was keyed.
        const Money extension = MoneyFromText(row.quantity).times(MoneyFromText(row.price));
        t.extension[size_t(i)] = FormatMoney(extension, DocumentAmountWidth);
    }
    t.threeTotals = sale;
    if (sale) {
        t.totalCaptions = { QStringLiteral("Sub Total"), QStringLiteral("Sales Tax"), QStringLiteral("Total") };
        for (size_t i = 0; i < 3; ++i)
            t.totals[i] = FormatMoney(input.totals[i], DocumentAmountWidth);
    } else {
        t.totalCaptions = { QStringLiteral("Total"), QString(), QString() };
        t.totals = { FormatMoney(input.totals[0], DocumentAmountWidth), QString(), QString() };
    }
    // For the freight problem, a purchase invoice's last grid row is replaced by the freight
    // charge, formatted one character narrower than the other amounts (10 against 11).
    if (input.kind == DocPurchaseInvoice && input.problemCode == FreightProblemCode) {
        t.description[DocumentFormRows - 1] = QStringLiteral("Freight Charge");
        t.extension[DocumentFormRows - 1] = FormatMoney(input.freightText, FreightAmountWidth);
    }
    t.helpContext = documentHelpContext(input.kind);
    return t;
}

QString pagedPrintHeader(const QString& userName, int page, const QString& problemName, const QDate& today)
{
    // The page number goes after the user name, so a user "Clerk" on page 2 gives a first header
    // line of "Clerk - Page 2".
    return checkPrintHeader(userName + QStringLiteral(" - Page ") + QString::number(page), problemName, today);
}

QString w2TitleYear(const QString& runDate)
{
    // Only the last two characters count: "12/31/98" gives "1998" and "12/31/05" gives "2005".
    const QString yy = runDate.right(2);
    return (ValText(yy) >= 70 ? QStringLiteral("19") : QStringLiteral("20")) + yy;
}

W2Statement w2Statement(const CompanyData& company, RunState& run, int employee)
{
    W2Statement w;
    // An employee outside 1 to EmployeeCount gets empty boxes and zero gross pay, and run is left
    // untouched.
    if (employee < 1 || employee > company.EmployeeCount())
        return w;
    const Employee& e = company.Employees[employee];
    // Recomputes run.PayrollTotals for this employee; every amount below reads the Year column of
    // those totals, so this call must come first.
    CalcPayrollTotals(company, run, employee, false);
    const auto year = [&run](PayTotalKind kind) { return run.PayrollTotals[size_t(kind)].Year; };
    const Money gross = year(PayGross);
    w.grossPay = gross;
    const auto capped = [&](int rate) {
        // The wage limit is a payroll rate, and a rate that Money cannot hold counts as a zero
        // limit. Gross above the limit prints the limit: a gross of 150000 against a limit of
        // 100000 shows 100000.
        const Money limit = Money::fromDouble(company.Setup.PayrollRates[size_t(rate)]).value_or(Money());
        return gross > limit ? limit : gross;
    };
    const auto amountBox = [](const char* caption, Money amount) {
        return QString::fromLatin1(caption) + u'\n' + FormatMoney(amount, W2AmountWidth);
    };
    const QString indent = QStringLiteral("    ");
    // Boxes are filled in reading order, not index order: indices 8 to 11 hold the title,
    // employee, number and employer texts, and 12 and 13 hold the city amounts.
    w.boxes[8] = QStringLiteral("  W-2 Wage and Tax Statement ") + w2TitleYear(company.RunDate);
    w.boxes[0] = amountBox(" Federal Wages", gross);
    w.boxes[1] = amountBox(" Federal Tax", year(PayFederalTax));
    // Each address line is indented four blanks under its caption; only the name has its "&"
    // doubled.
    w.boxes[9] = QStringLiteral(" Employee's Name \n") + indent + doubleFirstAmpersand(e.Name.str()) + u'\n' + indent
        + e.Address.str() + u'\n' + indent + e.CityStateZip.str();
    w.boxes[2] = amountBox("Soc. Sec. Wages", capped(SocialSecurityWageLimitRate));
    w.boxes[3] = amountBox(" Soc. Sec. Tax", year(PaySocialSecurityTax));
    w.boxes[4] = amountBox("Medicare Wages", capped(MedicareWageLimitRate));
    w.boxes[5] = amountBox(" Medicare Tax", year(PayMedicareTax));
    w.boxes[10] = QStringLiteral(" Social Security Number\n") + indent + e.SocialSecurityNumber.str();
    w.boxes[6] = amountBox(" State Wages", gross);
    w.boxes[7] = amountBox(" State Tax", year(PayStateTax));
    w.boxes[11] = QStringLiteral(" Employer's Name\n") + indent + doubleFirstAmpersand(company.CompanyName);
    w.boxes[12] = amountBox(" City Wages", gross);
    w.boxes[13] = amountBox(" City Tax", year(PayCityTax));
    return w;
}

QString statementStoredDate(const QString& displayDate)
{
    // The pivot here is 50, not w2TitleYear's 70: "03/15/07" gives 2007 and the stored date
    // "20070315", while "03/15/98" gives "19980315".
    const int yy = static_cast<int>(ValText(displayDate.right(2)));
    const int year = yy < 50 ? 2000 + yy : 1900 + yy;
    return QString::number(year) + displayDate.left(2) + displayDate.mid(3, 2);
}

AccountStatement accountStatement(const CompanyData& company, const QString& dateSeparator, int customer)
{
    AccountStatement s;
    if (customer < 1 || customer > company.CustomerCount())
        return s;
    const Customer& c = company.Customers[customer];
    s.customer = u' ' + doubleFirstAmpersand(c.Name.str());
    const QString& runDate = company.RunDate;
    // Replaces the day with "01" and keeps the separators: run date "03/15/07" gives "03/01/07".
    s.firstDay = runDate.left(3) + QStringLiteral("01") + runDate.right(3);
    const QString from = statementStoredDate(s.firstDay);
    const QString to = statementStoredDate(runDate);
    const QString receivable = trimBlanks(company.Setup.RequiredAccounts[2]);
    const QString name = c.Name.trimmed();

    QList<const JournalLine*> lines;
    Money listed;
    for (const JournalLine& line : company.JournalLines) {
        // A line is listed only when it is outside journal 1, is posted to required account 2 and
        // is under this customer's trimmed name; the dates below compare as yyyymmdd strings.
        if (line.Journal == 1 || line.AccountNumber.trimmed() != receivable || line.Name.trimmed() != name)
            continue;
        const QString& date = line.Date.str();
        if (date < from || date > to)
            continue;
        lines.append(&line);
        listed += line.Amount;
    }
    // The forward balance is what was owed before the listed lines, so the running balance ends at
    // the customer's balance: a balance of 500 with lines +300 and -100 gives 300 forward, then
    // 600 and 500.
    s.balanceForward = c.Balance - listed;
    s.rows.append(balanceForwardRow(s.firstDay, s.balanceForward));
    Money running = s.balanceForward;
    for (const JournalLine* line : lines) {
        StatementRow row;
        row.date = u' ' + storedToDisplay(line->Date.str(), dateSeparator);
        row.reference = u' ' + line->Reference.str();
        // Positive amounts are charges; zero or negative amounts are credits shown as positive,
        // named "Credit Memo" for journals 2 and 6 and "Payment" otherwise.
        if (line->Amount > Money()) {
            row.description = QStringLiteral(" Invoice");
            row.charge = statementMoney(line->Amount);
        } else {
            row.description = line->Journal == 2 || line->Journal == 6 ? QStringLiteral(" Credit Memo")
                                                                       : QStringLiteral(" Payment");
            row.credit = statementMoney(-line->Amount);
        }
        running += line->Amount;
        row.balance = statementBalance(running);
        s.rows.append(row);
    }
    s.finalBalance = running;
    return s;
}

int statementPageCount(const AccountStatement& statement)
{
    // Row 0, the balance forward, is not counted as a line, and a statement with no lines still
    // has one page. Twenty rows give 19 lines and (19 + 8) / 9 = 3 pages.
    const int lines = std::max<int>(0, int(statement.rows.size()) - 1);
    return std::max(1, (lines + StatementLinesPerPage - 1) / StatementLinesPerPage);
}

QList<StatementRow> statementPageRows(const AccountStatement& statement, int page)
{
    QList<StatementRow> rows;
    if (statement.rows.isEmpty() || page < 1 || page > statementPageCount(statement))
        return rows;
    // Page 2 starts at row 10, right after the nine lines of page 1 (rows 1 to 9).
    const int first = 1 + (page - 1) * StatementLinesPerPage;
    if (page == 1) {
        rows.append(statement.rows.first());
    } else {
        // The balance carried from the page before, dated as its last line.
        const StatementRow& last = statement.rows[first - 1];
        StatementRow carried;
        carried.date = last.date;
        carried.description = QStringLiteral(" Balance Forward");
        carried.balance = last.balance;
        rows.append(carried);
    }
    // The last page may hold fewer than nine lines.
    for (int i = first; i < first + StatementLinesPerPage && i < statement.rows.size(); ++i)
        rows.append(statement.rows[i]);
    return rows;
}

StepState w2Activate(int count)
{
    StepState s;
    // With no employees nothing is shown, current is 0 and both arrows stay off; >> is enabled
    // only when a second employee exists.
    s.current = count >= 1 ? 1 : 0;
    s.shown = count >= 1;
    s.backEnabled = false;
    s.forwardEnabled = count > 1;
    return s;
}

// A step from employee 1 shows nothing. Reaching employee 1 disables << and moves the focus to >>
// when >> is enabled, and >> is enabled whenever current is below count. From 2 of 5: current 1,
// << off, >> on.
StepState w2Back(StepState s, int count)
{
    s.shown = false;
    s.focus = StepFocus::Unchanged;
    if (s.current > 1) {
        --s.current;
        s.shown = true;
    }
    if (s.current <= 1) {
        s.backEnabled = false;
        if (s.forwardEnabled)
            s.focus = StepFocus::Forward;
    }
    if (s.current < count)
        s.forwardEnabled = true;
    return s;
}

// The mirror of w2Back: from 4 of 5 the step gives current 5, turns >> off, moves the focus to <<
// when << was on, and enables << because current is above 1.
StepState w2Forward(StepState s, int count)
{
    s.shown = false;
    s.focus = StepFocus::Unchanged;
    if (s.current < count) {
        ++s.current;
        s.shown = true;
    }
    if (s.current == count) {
        s.forwardEnabled = false;
        if (s.backEnabled)
            s.focus = StepFocus::Back;
    }
    if (s.current > 1)
        s.backEnabled = true;
    return s;
}

StepState statementForward(const CompanyData& company, StepState s)
{
    s.shown = false;
    s.focus = StepFocus::Unchanged;
    const int next = nextWithBalance(company, s.current);
    if (next != 0) {
        s.current = next;
        s.shown = true;
    }
    // When no later customer has a balance, current becomes the last customer that has one, or 0
    // when none does.
    const int shown = next != 0 ? next : previousWithBalance(company, company.CustomerCount() + 1);
    // The last customer reached: the focus goes to << when it was enabled.
    if ((next == 0 || next == company.CustomerCount()) && s.backEnabled)
        s.focus = StepFocus::Back;
    s.current = shown;
    return withStatementArrows(company, s);
}

StepState statementBack(const CompanyData& company, StepState s)
{
    s.shown = false;
    s.focus = StepFocus::Unchanged;
    const int previous = previousWithBalance(company, s.current);
    if (previous != 0) {
        s.current = previous;
        s.shown = true;
    }
    if ((previous == 0 || previous == 1) && s.forwardEnabled)
        s.focus = StepFocus::Forward;
    // When no earlier customer has a balance, current becomes the first customer that has one.
    if (previous == 0)
        s.current = nextWithBalance(company, 0);
    return withStatementArrows(company, s);
}

StepState statementActivate(const CompanyData& company)
{
    StepState s;
    s.forwardEnabled = company.CustomerCount() > 1;
    // The forwardEnabled set above is recomputed by the step. Current starts at 0, so the step
    // lands on the first customer with a balance, or stays at 0 with nothing shown when no
    // customer has one.
    s = statementForward(company, s);
    s.focus = StepFocus::Unchanged;
    return s;
}

} // namespace corvana
