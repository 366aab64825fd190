// The comparison engine and the parallel run.
#include "checker/CheckEngine.h"

#include "data/FixedText.h"
#include "data/Money.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

namespace corvana::dorvel
{

namespace
{

// Record keys as the sections pair them. The exact keys are views into the
// records, which outlive the check of one student, so that pairing a full
// company's tables makes no string per row.
QStringView exactKey(QStringView text)
{
    return blanksTrimmed(text);
}

// Owns an upper-cased copy of the trimmed text, so document numbers such as "inv 7" and "INV 7"
// pair with each other; it is used where the case of a key must not matter.
QString caselessKey(QStringView text)
{
    return trimBlanks(text).toUpper();
}

// An order of keys that only has to keep equal keys together: by length,
// then by their characters' codes, cheaper than an order of the texts.
// Keys are a few characters long: a plain loop compares them faster than a
// call to compare memory.
int compareKeys(QStringView a, QStringView b)
{
    // Length decides first, so "9" sorts before "10", unlike in a text order; characters are
    // compared only when the lengths are equal.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}
// before is overloaded for each key type, so RowIndex and std::equal_range can use one name
// whatever Key is.
bool before(QStringView a, QStringView b)
{
    return compareKeys(a, b) < 0;
}
bool before(const QString& a, const QString& b)
{
    return before(QStringView(a), QStringView(b));
}

// The rows (1-based) of a table by key: (key, row) pairs sorted by key, then row.
template <typename Key> class RowIndex
{
public:
    // One row's key together with its 1-based row number in the table.
    struct Entry {
        Key key;
        int row;
    };

    // Rows are read from 1 to count(). std::sort is not stable, so the row number breaks ties and
    // keeps equal keys in table order; rows() and the callers' use of front() rely on this.
    template <typename Table, typename KeyOf> RowIndex(const Table& table, KeyOf keyOf)
    {
        m_entries.reserve(static_cast<size_t>(table.count()));
        for (int i = 1; i <= table.count(); ++i)
            m_entries.push_back(Entry { keyOf(table[i]), i });
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return before(a.key, b.key) || (!before(b.key, a.key) && a.row < b.row);
        });
    }

    // The rows with the key, in table order; empty when none has it.
    std::span<const Entry> rows(const Key& key) const
    {
        // equal_range compares an entry with a key in both argument orders, so both overloads are
        // needed. They use the same before as the sort, which equal_range requires.
        struct ByKey {
            bool operator()(const Entry& e, const Key& k) const { return before(e.key, k); }
            bool operator()(const Key& k, const Entry& e) const { return before(k, e.key); }
        };
        const auto [first, last] = std::equal_range(m_entries.begin(), m_entries.end(), key, ByKey {});
        return std::span<const Entry>(first, last);
    }
    bool contains(const Key& key) const { return !rows(key).empty(); }

private:
    std::vector<Entry> m_entries;
};

// A payroll transaction pairs by employee and the numeric value of its check number.
struct CheckKey {
    QStringView employee;
    qint64 check = 0;

    friend bool operator<(const CheckKey& a, const CheckKey& b)
    {
        const int employee = compareKeys(a.employee, b.employee);
        return employee < 0 || (employee == 0 && a.check < b.check);
    }
};

bool before(const CheckKey& a, const CheckKey& b)
{
    return a < b;
}

// The check number is read as money and compared by its raw value, so two check texts pair
// whenever they read as the same value.
CheckKey checkKey(const PayrollTransaction& t)
{
    return CheckKey { exactKey(t.EmployeeNumber.view()), MoneyFromText(t.CheckNumber.view()).raw() };
}

// Sums the parts' sizes and reserves once, so the appends never reallocate.
QString concat(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (QStringView part : parts)
        size += part.size();
    QString out;
    out.reserve(size);
    for (QStringView part : parts)
        out.append(part);
    return out;
}

// A row's label is made only for a row that is shown: most compared fields agree.
QString labelText(QStringView label)
{
    return label.toString();
}
// Chosen for a callable that returns QString. It is called only from here, after a mismatch, so
// lambdas passed as labels build their text only for rows that are shown.
template <typename MakeLabel>
requires std::is_invocable_r_v<QString, MakeLabel> QString labelText(const MakeLabel& makeLabel)
{
    return makeLabel();
}

// Adds price times quantity over every line of the document.
Money documentAmount(const Document& doc)
{
    Money total;
    for (const DocumentLine& line : doc.Lines)
        total += line.Price.times(line.Quantity);
    return total;
}

// Parses slot i of the stored amount texts on each call.
Money bankAmount(const CompanyData& c, int i)
{
    return MoneyFromText(c.BankRec.BankRecAmounts[static_cast<size_t>(i)]);
}

QStringView accountNumberOf(const Account& a)
{
    return exactKey(a.Number.view());
}
template <typename Party> QStringView partyNameOf(const Party& p)
{
    return exactKey(p.Name.view());
}
QStringView itemDescriptionOf(const InventoryItem& i)
{
    return exactKey(i.Description.view());
}
QStringView assetNumberOf(const FixedAsset& a)
{
    return exactKey(a.Number.view());
}
QStringView employeeNumberOf(const Employee& e)
{
    return exactKey(e.Number.view());
}

// The key's side of every pairing, sorted once for a whole class rather than
// once for each student. Read only, so the workers share it.
struct KeyIndexes {
    // Built from the key alone; each index answers whether a student's row has a counterpart in
    // the key, which the extraneous checks need.
    explicit KeyIndexes(const CompanyData& k)
        : accounts(k.Accounts, accountNumberOf)
        , vendors(k.Vendors, partyNameOf<Vendor>)
        , customers(k.Customers, partyNameOf<Customer>)
        , itemDescriptions(k.InventoryItems, itemDescriptionOf)
        , assets(k.FixedAssets, assetNumberOf)
        , employees(k.Employees, employeeNumberOf)
        , checks(k.PayrollTransactions, checkKey)
    {
    }
    RowIndex<QStringView> accounts;
    RowIndex<QStringView> vendors;
    RowIndex<QStringView> customers;
    RowIndex<QStringView> itemDescriptions;
    RowIndex<QStringView> assets;
    RowIndex<QStringView> employees;
    RowIndex<CheckKey> checks;
};

// Compares one student's company with the key, one section after another. Counts go into result,
// and when keepRows is set, so do rows holding a label, the correct text and the student's text.
// moneyFormat and drCrSuffix are shared state that each section sets before its amount
// comparisons, because amountCell reads them.
class StudentCheck
{
public:
    StudentCheck(const CompanyData& key, const KeyIndexes& keyIndexes, const CompanyData& student, bool keepRows)
        : k(key)
        , keys(keyIndexes)
        , s(student)
        , keepRows(keepRows)
    {
    }

    // The order of these calls is the order of the sections in the rows. The result is moved out,
    // so run is called once per object.
    StudentResult run()
    {
        result.name = s.UserName;
        result.minutes = s.MinutesWorked;
        customization();
        ledgerAccounts();
        parties(k.Vendors, keys.vendors, s.Vendors, u"Vendor Accounts", u"Missing vendor", u"Extraneous Vendor");
        parties(k.Customers, keys.customers, s.Customers, u"Customer Accounts", u"Missing Customer",
            u"Extraneous Customer");
        inventoryItems();
        salesInvoices();
        purchaseDocuments(k.PurchaseOrders, s.PurchaseOrders, u"Purchase Orders", u" Purchase Order Amount",
            u"P.O. Number ", u"Missing Purchase Order", true);
        purchaseDocuments(k.PurchaseInvoices, s.PurchaseInvoices, u"Purchase Invoices", u" Purchase Invoice Amount",
            u"Invoice No. ", u"Missing Purchase Invoice", false);
        fixedAssets();
        employees();
        payrollTransactions();
        bankReconciliation();
        return std::move(result);
    }

private:
    const CompanyData& k;
    const KeyIndexes& keys;
    const CompanyData& s;
    bool keepRows;
    StudentResult result;
    // A heading waits here until its section emits its first row; section() replaces any heading
    // still waiting, so a section with no differences shows no heading.
    QString pendingHeading;
    bool moneyFormat = false;
    bool drCrSuffix = false;

    void section(QStringView heading) { pendingHeading = heading.toString(); }

    void emitRow(const QString& label, const QString& correct, const QString& studentText)
    {
        // Without keepRows only the counters change, and no heading or row is stored.
        if (!keepRows)
            return;
        if (!pendingHeading.isEmpty()) {
            result.rows.push_back(CheckRow { pendingHeading, {} });
            pendingHeading.clear();
        }
        result.rows.push_back(CheckRow { QString(), { label, correct, studentText } });
    }

    template <typename Label> void compareText(const Label& label, QStringView correct, QStringView studentText)
    {
        ++result.itemsChecked;
        // Texts equal as they stand need no upper-casing.
        if (blanksTrimmed(correct) == blanksTrimmed(studentText))
            return;
        // The second test upper-cases both texts, so "cash" and "CASH" match; an error is counted
        // only when both tests fail.
        if (trimBlanks(correct).toUpper() == trimBlanks(studentText).toUpper())
            return;
        ++result.errorsFound;
        // A summary keeps no rows: their texts are made only for a report that shows them.
        if (keepRows)
            emitRow(labelText(label), correct.toString(), studentText.toString());
    }

    QString amountCell(Money amount) const
    {
        // Plain numbers drop the sign. With moneyFormat the absolute amount goes into a field of
        // width 10, and drCrSuffix then shows the sign: a positive amount gets " Dr", a negative
        // one " Cr", and zero gets nothing.
        if (!moneyFormat)
            return numberText(amount.abs());
        QString text = wholeAmountField(amount.abs(), 10);
        if (drCrSuffix) {
            if (amount.sign() > 0)
                text += QStringLiteral(" Dr");
            else if (amount.sign() < 0)
                text += QStringLiteral(" Cr");
        }
        return text;
    }

    template <typename Label> void compareAmount(const Label& label, Money correct, Money studentAmount)
    {
        ++result.itemsChecked;
        // A difference of up to 50 raw units either way counts as correct, so amounts 51 raw units
        // apart are an error; every call adds one item checked.
        if ((studentAmount - correct).abs() <= Money::fromRaw(50))
            return;
        ++result.errorsFound;
        if (keepRows)
            emitRow(labelText(label), amountCell(correct), amountCell(studentAmount));
    }

    template <typename Label> void compareWhole(const Label& label, qint64 correct, qint64 studentValue)
    {
        // Whole counts go through Money so they share the tolerance and the cell formatting;
        // callers clear moneyFormat first so they show as plain numbers.
        compareAmount(label, Money::fromUnits(correct), Money::fromUnits(studentValue));
    }

    void missing(const QString& label, QStringView message)
    {
        // Missing and extraneous items have their own counters and add to neither itemsChecked nor
        // errorsFound; the message fills the correct column and the student column stays empty.
        ++result.missingItems;
        emitRow(label, message.toString(), QString());
    }

    void extraneous(const QString& label, QStringView message)
    {
        ++result.extraItems;
        emitRow(label, message.toString(), QString());
    }

    void customization()
    {
        section(u"Customization");
        moneyFormat = false;
        drCrSuffix = false;
        // Codes 0 and 1 map to the same text, so a key value of 0 and a student value of 1 agree.
        compareText(QStringLiteral("Business Organization "), OrganizationText(k.Setup.OrganizationCode),
            OrganizationText(s.Setup.OrganizationCode));
        compareText(QStringLiteral("Type of Business"), BusinessTypeText(k.Setup.BusinessTypeCode),
            BusinessTypeText(s.Setup.BusinessTypeCode));
        compareText(QStringLiteral("Departmental Code"), DepartmentText(k.Setup.DepartmentCount),
            DepartmentText(s.Setup.DepartmentCount));
    }

    void ledgerAccounts()
    {
        section(u"General Ledger Accounts");
        // Budgets are compared only when the student's setup turns the feature on; the key's flag
        // is not consulted.
        const bool budgets = s.Setup.FeatureBudgets != 0;
        const auto numberOf = accountNumberOf;
        const RowIndex<QStringView> studentIndex(s.Accounts, numberOf);
        const RowIndex<QStringView>& keyNumbers = keys.accounts;
        for (const Account& ka : k.Accounts) {
            // Only the first student account with the number is compared. Further ones with the
            // same number are neither compared nor extraneous, because the key has that number.
            const auto found = studentIndex.rows(numberOf(ka));
            if (found.empty()) {
                missing(ka.Title.str(), u"Missing Account");
                continue;
            }
            const Account& sa = s.Accounts[found.front().row];
            moneyFormat = true;
            drCrSuffix = true;
            compareAmount(ka.Title.view(), ka.Balance, sa.Balance);
            // The budget label is built only on a mismatch.
            if (budgets)
                compareAmount([&] { return ka.Title.trimmed() + QStringLiteral(" Budget"); }, ka.Budget, sa.Budget);
        }
        for (const Account& sa : s.Accounts) {
            // An account is extraneous when its number is absent from the key index, which is
            // built once for the whole run.
            if (!keyNumbers.contains(numberOf(sa)))
                extraneous(sa.Number.str() + u' ' + sa.Title.str(), u"Extraneous Account");
        }
        if (budgets) {
            moneyFormat = true;
            drCrSuffix = true;
            compareAmount(QStringLiteral("Total Revenue Budget"), k.TotalRevenueBudget, s.TotalRevenueBudget);
            compareAmount(QStringLiteral("Cost of Goods Sold Budget"), k.CostOfSalesBudget, s.CostOfSalesBudget);
        }
    }

    // Shared by vendors and customers. Unlike accounts, every student row that has the key's name
    // is compared against the key balance, and the row label is the student's name.
    template <typename Table>
    void parties(const Table& keyParties, const RowIndex<QStringView>& keyNames, const Table& studentParties,
        QStringView heading, QStringView missingText, QStringView extraText)
    {
        section(heading);
        const auto nameOf = [](const auto& p) { return exactKey(p.Name.view()); };
        const RowIndex<QStringView> studentIndex(studentParties, nameOf);
        for (const auto& kp : keyParties) {
            const auto found = studentIndex.rows(nameOf(kp));
            if (found.empty()) {
                missing(kp.Name.str(), missingText);
                continue;
            }
            for (const auto& match : found) {
                const auto& sp = studentParties[match.row];
                moneyFormat = true;
                drCrSuffix = true;
                compareAmount(sp.Name.view(), kp.Balance, sp.Balance);
            }
        }
        for (const auto& sp : studentParties) {
            if (!keyNames.contains(nameOf(sp)))
                extraneous(sp.Name.str(), extraText);
        }
    }

    void inventoryItems()
    {
        section(u"Inventory Items");
        drCrSuffix = false;
        // Items pair by stock number but are judged extraneous by description. A student item
        // whose description is not in the key is extraneous even if its stock number matched, and
        // one with an unknown stock number but a key description is not.
        const auto stockOf = [](const InventoryItem& i) { return exactKey(i.StockNumber.view()); };
        const auto descriptionOf = [](const InventoryItem& i) { return exactKey(i.Description.view()); };
        const RowIndex<QStringView> studentIndex(s.InventoryItems, stockOf);
        const RowIndex<QStringView>& keyDescriptions = keys.itemDescriptions;
        for (const InventoryItem& ki : k.InventoryItems) {
            const auto found = studentIndex.rows(stockOf(ki));
            if (found.empty()) {
                missing(ki.Description.str(), u"Missing Inventory Item");
                continue;
            }
            const InventoryItem& si = s.InventoryItems[found.front().row];
            // Each call returns a label maker that builds the trimmed description plus the field
            // name only when a comparison needs it.
            const auto name = [&](QStringView field) {
                return [&ki, field] { return concat({ ki.Description.trimmed(), field }); };
            };
            compareText(name(u" Unit Measure"), ki.Unit.view(), si.Unit.view());
            // moneyFormat is set before each amount, so counts show as plain numbers and the price
            // as a money field.
            moneyFormat = false;
            compareWhole(name(u" Reorder Point"), ki.ReorderPoint, si.ReorderPoint);
            moneyFormat = true;
            compareAmount(name(u" Retail Price"), ki.RetailPrice, si.RetailPrice);
            moneyFormat = false;
            compareWhole(name(u" Quantity on Hand"), ki.OnHand, si.OnHand);
            compareWhole(name(u" Quantity on Order"), ki.OnOrder, si.OnOrder);
            compareWhole(name(u" Yearly Quantity"), ki.QuantitySold, si.QuantitySold);
        }
        for (const InventoryItem& si : s.InventoryItems) {
            if (!keyDescriptions.contains(descriptionOf(si)))
                extraneous(si.Description.str(), u"Extraneous Inventory Item");
        }
    }

    void salesInvoices()
    {
        section(u"Sales Invoices");
        drCrSuffix = false;
        // Invoice numbers pair without regard to case or surrounding blanks. The keys are owned
        // strings because upper-casing makes new text.
        const RowIndex<QString> studentIndex(s.SalesInvoices, [](const Document& d) { return caselessKey(d.Number); });
        // Only key invoices are walked, so a student invoice absent from the key is never
        // reported.
        for (const Document& kd : k.SalesInvoices) {
            const auto found = studentIndex.rows(caselessKey(kd.Number));
            if (found.empty()) {
                missing(QStringLiteral("Invoice Number ") + kd.Number, u"Missing Sales Invoice");
                continue;
            }
            const Document& sd = s.SalesInvoices[found.front().row];
            // The tax percent shows as a plain number; the invoice amount is recomputed from the
            // lines on both sides.
            moneyFormat = false;
            compareAmount([&] { return kd.Number + QStringLiteral(" Sales Tax %"); }, kd.TaxPercent, sd.TaxPercent);
            compareText([&] { return kd.Number + QStringLiteral(" Customer"); }, kd.Customer, sd.Customer);
            moneyFormat = true;
            compareAmount([&] { return kd.Number + QStringLiteral(" Sales Invoice Amount"); }, documentAmount(kd),
                documentAmount(sd));
        }
    }

    void purchaseDocuments(const DocumentTable& keyDocs, const DocumentTable& studentDocs, QStringView heading,
        QStringView amountLabel, QStringView missingLabel, QStringView missingText, bool everyMatch)
    {
        section(heading);
        drCrSuffix = false;
        const RowIndex<QString> studentIndex(studentDocs, [](const Document& d) { return caselessKey(d.Number); });
        for (const Document& kd : keyDocs) {
            const auto found = studentIndex.rows(caselessKey(kd.Number));
            if (found.empty()) {
                missing(missingLabel.toString() + kd.Number, missingText);
                continue;
            }
            for (const auto& match : found) {
                const Document& sd = studentDocs[match.row];
                compareText([&] { return kd.Number + QStringLiteral(" Vendor"); }, kd.Vendor, sd.Vendor);
                moneyFormat = true;
                compareAmount(
                    [&] { return kd.Number + amountLabel.toString(); }, documentAmount(kd), documentAmount(sd));
                // With everyMatch, as for purchase orders, every student document with the number
                // is compared; otherwise, as for purchase invoices, only the first one is.
                if (!everyMatch)
                    break;
            }
        }
    }

    void fixedAssets()
    {
        section(u"Fixed Assets");
        drCrSuffix = false;
        const auto numberOf = assetNumberOf;
        const RowIndex<QStringView> studentIndex(s.FixedAssets, numberOf);
        const RowIndex<QStringView>& keyNumbers = keys.assets;
        for (const FixedAsset& ka : k.FixedAssets) {
            const auto found = studentIndex.rows(numberOf(ka));
            if (found.empty()) {
                missing(ka.Name.str(), u"Missing Asset");
                continue;
            }
            const FixedAsset& sa = s.FixedAssets[found.front().row];
            // stored keeps the asset name as stored and trimmed strips its blanks. Text rows use
            // the first and number rows the second, so their labels can differ in spacing.
            const auto stored = [&](QStringView field) {
                return [&ka, field] { return concat({ ka.Name.view(), field }); };
            };
            const auto trimmed = [&](QStringView field) {
                return [&ka, field] { return concat({ ka.Name.trimmed(), field }); };
            };
            compareText(stored(u" Depr. Meth."), DepreciationMethodText(ka.Method), DepreciationMethodText(sa.Method));
            moneyFormat = false;
            compareWhole(trimmed(u" Useful Life"), ka.UsefulLife, sa.UsefulLife);
            moneyFormat = true;
            compareAmount(trimmed(u" Cost"), ka.OriginalCost, sa.OriginalCost);
            compareAmount(trimmed(u" Salvage"), ka.SalvageValue, sa.SalvageValue);
            compareText(stored(u" Accum. Depr. Acct."), ka.AccumDeprAccount.view(), sa.AccumDeprAccount.view());
            compareText(stored(u" Depr. Ex. Acct."), ka.DeprExpenseAccount.view(), sa.DeprExpenseAccount.view());
        }
        for (const FixedAsset& sa : s.FixedAssets) {
            if (!keyNumbers.contains(numberOf(sa)))
                extraneous(sa.Number.str() + u'-' + sa.Name.trimmed(), u"Extraneous Asset");
        }
    }

    void employees()
    {
        section(u"Payroll Data");
        drCrSuffix = false;
        const auto numberOf = employeeNumberOf;
        const RowIndex<QStringView> studentIndex(s.Employees, numberOf);
        const RowIndex<QStringView>& keyNumbers = keys.employees;
        for (const Employee& ke : k.Employees) {
            const auto found = studentIndex.rows(numberOf(ke));
            if (found.empty()) {
                missing(ke.Number.str() + u'-' + ke.Name.str(), u"Missing Employee");
                continue;
            }
            const auto name = [&](QStringView field) {
                return [&ke, field] { return concat({ ke.Name.view(), field }); };
            };
            // Every student employee with the key's number is compared, each against the same key
            // employee.
            for (const auto& match : found) {
                const Employee& se = s.Employees[match.row];
                compareText(name(u" Soc. Sec. No."), ke.SocialSecurityNumber.view(), se.SocialSecurityNumber.view());
                compareText(
                    name(u" Marital Status"), MaritalStatusText(ke.MaritalStatus), MaritalStatusText(se.MaritalStatus));
                moneyFormat = false;
                compareWhole(name(u" Pay Periods"), ke.PayPeriods, se.PayPeriods);
                compareWhole(name(u" Witholding Allow."), ke.Allowances, se.Allowances);
                compareText(name(u" G.L. Acct."), ke.AccountNumber.view(), se.AccountNumber.view());
                moneyFormat = true;
                compareAmount(name(u" Salary"), ke.Salary, se.Salary);
                compareAmount(name(u" Hourly Rate"), ke.HourlyRate, se.HourlyRate);
            }
        }
        for (const Employee& se : s.Employees) {
            if (!keyNumbers.contains(numberOf(se)))
                extraneous(se.Number.str() + u'-' + se.Name.trimmed(), u"Extraneous Employee");
        }
    }

    void payrollTransactions()
    {
        section(u"Payroll Transactions");
        drCrSuffix = false;
        const RowIndex<CheckKey> studentIndex(s.PayrollTransactions, checkKey);
        const RowIndex<CheckKey>& keyChecks = keys.checks;
        const RowIndex<QStringView>& keyEmployees = keys.employees;
        for (const PayrollTransaction& kt : k.PayrollTransactions) {
            const CheckKey check = checkKey(kt);
            // The transaction is checked once for each key employee with its employee number; when
            // there is no such employee, it is neither compared nor reported missing.
            for (const auto& employee : keyEmployees.rows(check.employee)) {
                const Employee& ke = k.Employees[employee.row];
                // The lookup depends only on the check key, so the first student transaction with
                // the same employee and check value is the one compared.
                const auto found = studentIndex.rows(check);
                if (found.empty()) {
                    missing(kt.CheckNumber.trimmed() + u'-' + ke.Name.str(), u"Missing Payroll Check");
                    continue;
                }
                const PayrollTransaction& st = s.PayrollTransactions[found.front().row];
                const auto label = [&](QStringView field, QStringView more = {}) {
                    return [&ke, &kt, field, more] {
                        return concat({ ke.Name.trimmed(), u" ", kt.Date.view(), field, more });
                    };
                };
                // The deduction labels use the names from the student's setup.
                const auto& deductions = s.Setup.DeductionNames;
                moneyFormat = true;
                compareAmount(label(u" Gross Pay"), kt.GrossPay, st.GrossPay);
                compareAmount(label(u" Federal Inc. Tax"), kt.FederalTax, st.FederalTax);
                compareAmount(label(u" State Income Tax"), kt.StateTax, st.StateTax);
                compareAmount(label(u" FICA"), kt.SocialSecurityTax, st.SocialSecurityTax);
                compareAmount(label(u" Medicare"), kt.MedicareTax, st.MedicareTax);
                compareAmount(label(u" City Tax"), kt.CityTax, st.CityTax);
                compareAmount(label(u" ", deductions[1]), kt.Deduction1, st.Deduction1);
                compareAmount(label(u" ", deductions[2]), kt.Deduction2, st.Deduction2);
                compareAmount(label(u" ", deductions[3]), kt.Deduction3, st.Deduction3);
                compareAmount(label(u" Salary Amount"), kt.Salary, st.Salary);
                compareAmount(label(u" Regular Hours"), kt.RegularHours, st.RegularHours);
                compareAmount(label(u" Overtime Hours"), kt.OvertimeHours, st.OvertimeHours);
                compareAmount(label(u" Number of Pieces"), kt.DoubleTimeHours, st.DoubleTimeHours);
                compareAmount(label(u" Commission Sales"), kt.EmployeeSutaTax, st.EmployeeSutaTax);
            }
        }
        for (const PayrollTransaction& st : s.PayrollTransactions) {
            // A student transaction is extraneous when no key transaction has the same employee
            // and check value.
            if (!keyChecks.contains(checkKey(st)))
                extraneous(st.EmployeeNumber.str() + QStringLiteral(" Check No. ") + st.CheckNumber.str(),
                    u"Extraneous Payroll Transaction");
        }
    }

    void bankReconciliation()
    {
        section(u"Bank Reconciliation");
        drCrSuffix = false;
        moneyFormat = true;
        // Groups of amounts whose order does not matter; each student amount serves one key amount.
        struct Group {
            int first;
            int last;
            const char16_t* label;
        };
        // The last group holds one slot and is compared directly; the others are matched without
        // regard to order.
        static constexpr Group groups[] = {
            { 1, 2, u" Bank Credit" },
            { 3, 6, u" Bank Charge" },
            { 7, 14, u" Outstanding Dep." },
            { 15, 15, u" Bank Balance" },
        };
        for (const Group& g : groups) {
            // Reset for each group, so a student amount can be claimed once within its own group
            // but never across groups.
            std::array<bool, BankRecAmountsUsed> used {};
            for (int i = g.first; i <= g.last; ++i) {
                const Money correct = bankAmount(k, i);
                Money studentAmount = bankAmount(s, i);
                // Worked example: key credits (100, 200) and student credits (200, 100). Slot 1's
                // 100 finds student slot 2, slot 2's 200 finds slot 1, and both pass. A key amount
                // with no unclaimed equal student amount is compared with the student's amount in
                // the same slot.
                if (g.first != g.last) {
                    for (int j = g.first; j <= g.last; ++j) {
                        if (!used[static_cast<size_t>(j)] && bankAmount(s, j) == correct) {
                            used[static_cast<size_t>(j)] = true;
                            studentAmount = correct;
                            break;
                        }
                    }
                }
                compareAmount(
                    QStringLiteral("Bank Reconciliation") + QString::fromUtf16(g.label), correct, studentAmount);
            }
        }
    }
};

} // namespace

QString OrganizationText(int code)
{
    // Codes 0 and 1 share one text, and any other unknown code is shown as its number, so two
    // equal unknown codes still match.
    switch (code) {
    case 0:
    case 1:
        return QStringLiteral("Sole Prop.");
    case 2:
        return QStringLiteral("Part./Equal");
    case 3:
        return QStringLiteral("Corp.");
    case 4:
        return QStringLiteral("Part./Unequal");
    default:
        return QString::number(code);
    }
}

QString BusinessTypeText(int code)
{
    switch (code) {
    case 0:
    case 1:
        return QStringLiteral("Service");
    case 2:
        return QStringLiteral("Merch.");
    case 3:
        return QStringLiteral("Merch./CGS");
    default:
        return QString::number(code);
    }
}

QString DepartmentText(int count)
{
    switch (count) {
    case 0:
    case 1:
        return QStringLiteral("None");
    case 2:
        return QStringLiteral("Two Dept.");
    case 3:
        return QStringLiteral("Three Dept.");
    default:
        return QString::number(count);
    }
}

QString DepreciationMethodText(int code)
{
    static const char16_t* const texts[] = { u"SL", u"DDB", u"SYD", u"MACRS" };
    // Codes 0 to 3 index the table; any other code is shown as its number.
    if (code >= 0 && code <= 3)
        return QString::fromUtf16(texts[code]);
    return QString::number(code);
}

QString MaritalStatusText(int code)
{
    static const char16_t* const texts[] = { u"Blank", u"Single", u"Married" };
    if (code >= 0 && code <= 2)
        return QString::fromUtf16(texts[code]);
    return QString::number(code);
}

Money percentCorrect(qint32 items, qint32 errors)
{
    // A count of zero or less returns a default Money instead of dividing.
    if (items <= 0)
        return Money();
    // (items - errors) x 100 / items in ten-thousandths, the last digit rounded half to even as a currency is.
    const __int128 numerator = static_cast<__int128>(items - errors) * 100 * Money::Scale;
    // The 128-bit product cannot overflow for any qint32 counts.
    __int128 quotient = numerator / items;
    const __int128 remainder = numerator % items;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    // Rounds half to even. When twice the remainder exceeds items, the quotient moves one step
    // away from zero; when it equals items exactly, the quotient moves only if it is odd, so 7.5
    // becomes 8 and 6.5 stays 6. A negative numerator, from more errors than items, steps
    // downward.
    if (twice > items || (twice == items && (quotient % 2) != 0))
        quotient += numerator < 0 ? -1 : 1;
    return Money::fromRaw(static_cast<int64_t>(quotient));
}

StudentResult CheckStudentFile(const CompanyData& key, const CompanyData& student, bool keepRows)
{
    // Builds the key indexes for this one check, whereas RunCheck builds them once and shares them
    // among all files.
    return StudentCheck(key, KeyIndexes(key), student, keepRows).run();
}

namespace
{
// The reader is reused across a worker's files. When reading fails, the result has no counts but
// still carries the path, shown name, read flag and the reader's error.
StudentResult checkOneFile(const CompanyData& key, const KeyIndexes& keyIndexes, StudentFileReader& reader,
    const CheckFile& file, bool keepRows)
{
    const QString& path = file.path;
    StudentResult result;
    const bool read = reader.read(path);
    if (read)
        result = StudentCheck(key, keyIndexes, reader.company(), keepRows).run();
    result.path = reader.path();
    // An empty shown name falls back to the reader's path without its folder.
    result.fileName = file.shownName.isEmpty() ? strippedFolder(reader.path()) : file.shownName;
    result.read = read;
    result.error = reader.error();
    return result;
}
} // namespace

CheckRun RunCheck(const AnswerKey& key, const CheckRequest& request)
{
    CheckRun run;
    // An unusable key gives an empty run with no results and no messages.
    if (!key.usable())
        return run;
    QList<CheckFile> files;
    // Single-file mode takes the first file whether it is ticked or not; otherwise ticked files
    // are taken in order until MaxStudentFiles are held.
    if (request.singleFileMode) {
        if (!request.files.isEmpty())
            files.append(request.files.first());
    } else {
        for (const CheckFile& f : request.files) {
            if (files.size() >= MaxStudentFiles)
                break;
            if (f.ticked)
                files.append(f);
        }
    }
    // Sized before any worker starts, so workers only assign to their own slots and never resize
    // the vector.
    run.results.resize(static_cast<size_t>(files.size()));
    const CompanyData& keyData = *key.data;
    const KeyIndexes keyIndexes(keyData);
    const bool keepRows = request.detailWanted;
    const QDate today = request.today;
    const int cores = request.threads > 0 ? request.threads : QThread::idealThreadCount();
    // A positive threads value overrides the ideal count. Worked example: 5 files on 8 cores give
    // 5 workers and 20 files give 8; no files give 0, and the inline call then finds nothing to
    // do.
    const int workers = static_cast<int>(std::clamp<qsizetype>(files.size(), 0, std::max(cores, 1)));
    // Each worker takes the next file not yet taken and keeps one reader (one
    // record, one buffer) for all of its files; every result goes to the
    // file's own place, so the order is the checking order whoever graded it.
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        StudentFileReader reader(today);
        // next++ is an atomic fetch-and-add, so each index goes to exactly one worker, and a
        // worker stops at the first index past the end.
        for (qsizetype i = next++; i < files.size(); i = next++)
            run.results[static_cast<size_t>(i)] = checkOneFile(keyData, keyIndexes, reader, files.at(i), keepRows);
    };
    // With at most one worker, the work runs on the calling thread without a pool.
    if (workers <= 1) {
        work();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(workers);
        for (int w = 0; w < workers; ++w)
            pool.start(work);
        // The workers capture locals by reference, so every one of them must finish before the
        // results are read.
        pool.waitForDone();
    }
    // Disk messages are added after all workers end, in file order, one for each file that could
    // not be read.
    for (const StudentResult& r : run.results) {
        if (!r.read)
            run.messages.append(diskErrorMessage(r.path));
    }
    return run;
}

} // namespace corvana::dorvel
