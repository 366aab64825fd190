// Small answer keys and student data sets built in code, and data files
// written from them, for the checker's tests.
#pragma once

#include "checker/CheckEngine.h"
#include "checker/CheckerFiles.h"
#include "data/CompanyData.h"
#include "data/DataFile.h"
#include "data/DataFileCodec.h"
#include "data/RunState.h"

#include <QFile>
#include <QString>

#include <vector>

namespace corvana::testing
{

// Parses a literal amount such as "1250.5" or "-800". The result of Money::parse is dereferenced
// without a check, so every text passed here must be one it accepts.
inline Money money(const char* text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// Appends an account with the given number, title and balance text. sampleKey gives payables and
// sales negative balances, so its four accounts sum to zero: 5000 + 1250.5 - 800 - 5450.5 = 0.
inline void addAccount(CompanyData& c, const QString& number, const QString& title, const char* balance)
{
    Account a;
    a.Number = number;
    a.Title = title;
    a.Balance = money(balance);
    c.Accounts.append(a);
}

inline void addVendor(CompanyData& c, const QString& name, const char* balance)
{
    Vendor v;
    v.Name = name;
    v.Balance = money(balance);
    c.Vendors.append(v);
}

inline void addCustomer(CompanyData& c, const QString& name, const char* balance)
{
    Customer v;
    v.Name = name;
    v.Balance = money(balance);
    c.Customers.append(v);
}

// Every item gets the unit "ea" and a reorder point of 5. Only stock number, description, quantity
// on hand and retail price vary.
inline void addItem(CompanyData& c, const QString& stock, const QString& description, int onHand, const char* price)
{
    InventoryItem i;
    i.StockNumber = stock;
    i.Description = description;
    i.Unit = QStringLiteral("ea");
    i.ReorderPoint = 5;
    i.OnHand = static_cast<Integer>(onHand);
    i.RetailPrice = money(price);
    c.InventoryItems.append(i);
}

// Builds a one-line document that names the same party as both customer and vendor, so this one
// builder serves sales invoices, purchase orders and purchase invoices. Its date is fixed at
// 03/05/08, and its single line posts to account 4100 for item "Item".
inline Document document(const QString& number, const QString& party, int quantity, const char* price)
{
    Document d;
    d.Number = number;
    d.Customer = party;
    d.Vendor = party;
    d.Date = QStringLiteral("03/05/08");
    DocumentLine line;
    line.Quantity = static_cast<Integer>(quantity);
    line.Price = money(price);
    line.AccountNumber = QStringLiteral("4100");
    line.Item = QStringLiteral("Item");
    d.Lines.append(line);
    return d;
}

// The social security number, single status, 12 pay periods, one allowance and account 5100 are
// the same for every employee built here.
inline void addEmployee(CompanyData& c, const QString& number, const QString& name, const char* salary)
{
    Employee e;
    e.Number = number;
    e.Name = name;
    e.SocialSecurityNumber = QStringLiteral("123-45-6789");
    e.MaritalStatus = Single;
    e.PayPeriods = 12;
    e.Allowances = 1;
    e.AccountNumber = QStringLiteral("5100");
    e.Salary = money(salary);
    c.Employees.append(e);
}

inline void addPayroll(CompanyData& c, const QString& employee, const QString& check, const char* gross)
{
    PayrollTransaction t;
    t.EmployeeNumber = employee;
    t.CheckNumber = check;
    t.Date = QStringLiteral("03/31/08");
    t.GrossPay = money(gross);
    t.RegularHours = money("40");
    c.PayrollTransactions.append(t);
}

// Method and useful life come in as plain ints and are cast to Integer. Cost 5000, salvage 500,
// accounts 1510 and 6510 and the acquisition date are fixed.
inline void addAsset(CompanyData& c, const QString& number, const QString& name, int method, int life)
{
    FixedAsset a;
    a.Number = number;
    a.Name = name;
    a.Method = static_cast<Integer>(method);
    a.UsefulLife = static_cast<Integer>(life);
    a.OriginalCost = money("5000");
    a.SalvageValue = money("500");
    a.AccumDeprAccount = QStringLiteral("1510");
    a.DeprExpenseAccount = QStringLiteral("6510");
    a.DateAcquired = QStringLiteral("01/02/08");
    c.FixedAssets.append(a);
}

// A merchandising company with a little of every section.
inline CompanyData sampleKey()
{
    CompanyData c;
    c.UserName = QStringLiteral("Teacher");
    c.CompanyName = QStringLiteral("Harbor Supply");
    c.ProblemName = QStringLiteral("Problem 5-1");
    c.RunDate = QStringLiteral("03/31/08");
    c.Setup.OrganizationCode = 1;
    c.Setup.BusinessTypeCode = 2;
    c.Setup.DepartmentCount = 1;
    c.Setup.FeatureBudgets = 0;
    c.Setup.DeductionNames = { QString(), QStringLiteral("Union Dues"), QStringLiteral("Insurance"), QString() };
    addAccount(c, QStringLiteral("1110"), QStringLiteral("Cash"), "5000");
    addAccount(c, QStringLiteral("1130"), QStringLiteral("Accounts Receivable"), "1250.5");
    addAccount(c, QStringLiteral("2110"), QStringLiteral("Accounts Payable"), "-800");
    addAccount(c, QStringLiteral("4110"), QStringLiteral("Sales"), "-5450.5");
    // The vendors go in name order. The dash-years test swaps them to see the student loader keep
    // the stored order.
    addVendor(c, QStringLiteral("Baxter Tools"), "-300");
    addVendor(c, QStringLiteral("Coastal Paper"), "-500");
    addCustomer(c, QStringLiteral("Dana Reyes"), "1250.5");
    addItem(c, QStringLiteral("A100"), QStringLiteral("Hammer"), 20, "12.5");
    addItem(c, QStringLiteral("A200"), QStringLiteral("Saw"), 8, "24");
    c.SalesInvoices.append(document(QStringLiteral("S101"), QStringLiteral("Dana Reyes"), 10, "12.5"));
    c.PurchaseOrders.append(document(QStringLiteral("P501"), QStringLiteral("Baxter Tools"), 5, "10"));
    c.PurchaseInvoices.append(document(QStringLiteral("V701"), QStringLiteral("Coastal Paper"), 4, "125"));
    addAsset(c, QStringLiteral("1"), QStringLiteral("Delivery Van"), StraightLine, 5);
    addEmployee(c, QStringLiteral("10"), QStringLiteral("Lee Park"), "2400");
    addPayroll(c, QStringLiteral("10"), QStringLiteral("0101"), "2400");
    // Only slots 1, 2, 3 and 15 of the bank reconciliation amounts are filled, as text; the rest
    // keep their defaults.
    c.BankRec.BankRecAmounts[1] = QStringLiteral("100");
    c.BankRec.BankRecAmounts[2] = QStringLiteral("200");
    c.BankRec.BankRecAmounts[3] = QStringLiteral("15");
    c.BankRec.BankRecAmounts[15] = QStringLiteral("4200");
    // Minutes worked stays 0 here. dataFileBytes takes the minutes to write as its own argument,
    // which the dash-years test sets to 7 and reads back.
    c.MinutesWorked = 0;
    return c;
}

// The bytes of the company as the main program saves it, the user name encoded.
inline QByteArray dataFileBytes(const CompanyData& c, Long minutes)
{
    RunState run;
    // encodeUserName yields an optional; when it gives no value, the plain name is written
    // instead.
    const QString stored = encodeUserName(c.UserName).value_or(c.UserName);
    return writeDataFileBytes(c, run, minutes, stored);
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // True only when the file opens for writing and the whole array is written; a short write
    // returns false.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A class graded into the summary whose names and files do not fit its
// name column (25 characters): long names, a name without blanks, accents,
// files in subfolders, file names with blanks, a marked file and a file not
// read. cell: the summary's name cell; figures: what the row shows after it,
// each column's text trimmed, joined by blanks (a file not read: its reason).
struct SummaryCase {
    dorvel::StudentResult result;
    QString cell;
    // The percent in figures is (items - errors) / items: 40 items and 3 errors give 37/40 =
    // 92.50, and 71 with 10 give 85.92. The fourth figure is the extra count, and missing items
    // are not shown.
    QString figures;
};

// A student's file as graded, with its counts.
inline dorvel::StudentResult gradedResult(
    const QString& name, const QString& file, int items, int errors, int missing, int extra, int minutes)
{
    dorvel::StudentResult r;
    // read is set here. The unread case in longNamesClass is built without this helper and leaves
    // read at its default.
    r.read = true;
    r.name = name;
    r.fileName = file;
    r.itemsChecked = items;
    r.errorsFound = errors;
    r.missingItems = missing;
    r.extraItems = extra;
    r.minutes = minutes;
    return r;
}

inline std::vector<SummaryCase> longNamesClass()
{
    using namespace Qt::StringLiterals;
    const auto graded = [](const char16_t* name, const char16_t* file, int items, int errors, int missing, int extra,
                            int minutes) {
        return gradedResult(QString::fromUtf16(name), QString::fromUtf16(file), items, errors, missing, extra, minutes);
    };
    dorvel::StudentResult unread;
    // A file in a subfolder, with blanks, an accent and a comma in its name. Its row has the file
    // name alone as its cell and the not-found text as its figures, the text checkerFileError(53)
    // returns.
    unread.fileName = QStringLiteral("late hand-ins/b/Zo\u00eb Unread, chapter 8 problem.qz4");
    unread.error = dorvel::FileNotFoundError;
    // Only Mia Nash has a missing item, and only her cell ends in " *"; Bartholomew has 10 extra
    // items and no mark.
    return {
        { graded(u"Ann Lee", u"ann.qz4", 71, 0, 0, 0, 42), u"Ann Lee (ann.qz4)"_s, u"71 0 100.00 0 42"_s },
        { graded(u"\u00c9mile Roy", u"late hand-ins/\u00c9mile Roy.qz4", 40, 3, 0, 2, 12),
            u"\u00c9mile Roy (late hand-ins/\u00c9mile Roy.qz4)"_s, u"40 3 92.50 2 12"_s },
        { graded(u"Mia Nash", u"Mia Nash problem8.qz4", 70, 4, 1, 1, 95), u"Mia Nash (Mia Nash problem8.qz4) *"_s,
            u"70 4 94.29 1 95"_s },
        { graded(u"Tara Upton", u"TARA UPTON.QZ4", 71, 10, 0, 3, 8), u"Tara Upton (TARA UPTON.QZ4)"_s,
            u"71 10 85.92 3 8"_s },
        { graded(u"Alexandra Montgomery-Whitfield", u"alex.qz4", 71, 1, 0, 0, 7),
            u"Alexandra Montgomery-Whitfield (alex.qz4)"_s, u"71 1 98.59 0 7"_s },
        { graded(u"Bartholomew-Featherstonehaugh-Smythe", u"section-b/bartholomew-featherstonehaugh-smythe-final.qz4",
              12, 0, 0, 10, 130),
            u"Bartholomew-Featherstonehaugh-Smythe (section-b/bartholomew-featherstonehaugh-smythe-final.qz4)"_s,
            u"12 0 100.00 10 130"_s },
        { unread, unread.fileName, u"File could not be found."_s },
    };
}

inline std::vector<dorvel::StudentResult> resultsOf(const std::vector<SummaryCase>& cases)
{
    // Copies each case's result in order, dropping the expected cell and figures, to feed the
    // summary under test.
    std::vector<dorvel::StudentResult> results;
    for (const SummaryCase& c : cases)
        results.push_back(c.result);
    return results;
}

} // namespace corvana::testing
