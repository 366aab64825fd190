// The comparison engine and the parallel run.
#include "checker/CheckEngine.h"

#include "data/FixedText.h"
#include "data/Money.h"

#include <QHash>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace corvana::dorvel
{

namespace
{

// Record keys as the sections pair them.
QString exactKey(QStringView text)
{
    return trimBlanks(text);
}

QString caselessKey(QStringView text)
{
    return trimBlanks(text).toUpper();
}

// Indexes (1-based) of the records of a table by key, in table order.
template <typename Table, typename KeyOf> QHash<QString, QList<int>> indexBy(const Table& table, KeyOf keyOf)
{
    QHash<QString, QList<int>> index;
    index.reserve(table.count());
    for (int i = 1; i <= table.count(); ++i)
        index[keyOf(table[i])].append(i);
    return index;
}

Money documentAmount(const Document& doc)
{
    Money total;
    for (const DocumentLine& line : doc.Lines)
        total += line.Price.times(line.Quantity);
    return total;
}

Money bankAmount(const CompanyData& c, int i)
{
    return MoneyFromText(c.BankRec.BankRecAmounts[static_cast<size_t>(i)]);
}

class StudentCheck
{
public:
    StudentCheck(const CompanyData& key, const CompanyData& student, bool keepRows)
        : k(key)
        , s(student)
        , keepRows(keepRows)
    {
    }

    StudentResult run()
    {
        result.name = s.UserName;
        result.minutes = s.MinutesWorked;
        customization();
        ledgerAccounts();
        parties(k.Vendors, s.Vendors, u"Vendor Accounts", u"Missing vendor", u"Extraneous Vendor");
        parties(k.Customers, s.Customers, u"Customer Accounts", u"Missing Customer", u"Extraneous Customer");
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
    const CompanyData& s;
    bool keepRows;
    StudentResult result;
    QString pendingHeading;
    bool moneyFormat = false;
    bool drCrSuffix = false;

    void section(QStringView heading) { pendingHeading = heading.toString(); }

    void emitRow(const QString& label, const QString& correct, const QString& studentText)
    {
        if (!keepRows)
            return;
        if (!pendingHeading.isEmpty()) {
            result.rows.push_back(CheckRow { pendingHeading, {} });
            pendingHeading.clear();
        }
        result.rows.push_back(CheckRow { QString(), { label, correct, studentText } });
    }

    void countError(const QString& label, const QString& correct, const QString& studentText)
    {
        ++result.errorsFound;
        emitRow(label, correct, studentText);
    }

    void compareText(const QString& label, const QString& correct, const QString& studentText)
    {
        ++result.itemsChecked;
        if (trimBlanks(correct).toUpper() != trimBlanks(studentText).toUpper())
            countError(label, correct, studentText);
    }

    QString amountCell(Money amount) const
    {
        QString text = numberText(amount.abs());
        if (moneyFormat) {
            FormatAmountField(text, 10);
            if (drCrSuffix) {
                if (amount.sign() > 0)
                    text += QStringLiteral(" Dr");
                else if (amount.sign() < 0)
                    text += QStringLiteral(" Cr");
            }
        }
        return text;
    }

    void compareAmount(const QString& label, Money correct, Money studentAmount)
    {
        ++result.itemsChecked;
        if ((studentAmount - correct).abs() > Money::fromRaw(50))
            countError(label, amountCell(correct), amountCell(studentAmount));
    }

    void compareWhole(const QString& label, qint64 correct, qint64 studentValue)
    {
        compareAmount(label, Money::fromUnits(correct), Money::fromUnits(studentValue));
    }

    void missing(const QString& label, QStringView message)
    {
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
        const bool budgets = s.Setup.FeatureBudgets != 0;
        const auto studentIndex = indexBy(s.Accounts, [](const Account& a) { return exactKey(a.Number.str()); });
        QSet<QString> keyNumbers;
        for (const Account& ka : k.Accounts) {
            const QString number = exactKey(ka.Number.str());
            keyNumbers.insert(number);
            const auto found = studentIndex.constFind(number);
            if (found == studentIndex.constEnd()) {
                missing(ka.Title.str(), u"Missing Account");
                continue;
            }
            const Account& sa = s.Accounts[found->first()];
            moneyFormat = true;
            drCrSuffix = true;
            compareAmount(ka.Title.str(), ka.Balance, sa.Balance);
            if (budgets)
                compareAmount(ka.Title.trimmed() + QStringLiteral(" Budget"), ka.Budget, sa.Budget);
        }
        for (const Account& sa : s.Accounts) {
            if (!keyNumbers.contains(exactKey(sa.Number.str())))
                extraneous(sa.Number.str() + u' ' + sa.Title.str(), u"Extraneous Account");
        }
        if (budgets) {
            moneyFormat = true;
            drCrSuffix = true;
            compareAmount(QStringLiteral("Total Revenue Budget"), k.TotalRevenueBudget, s.TotalRevenueBudget);
            compareAmount(QStringLiteral("Cost of Goods Sold Budget"), k.CostOfSalesBudget, s.CostOfSalesBudget);
        }
    }

    template <typename Table>
    void parties(const Table& keyParties, const Table& studentParties, QStringView heading, QStringView missingText,
        QStringView extraText)
    {
        section(heading);
        const auto studentIndex = indexBy(studentParties, [](const auto& p) { return exactKey(p.Name.str()); });
        QSet<QString> keyNames;
        for (const auto& kp : keyParties) {
            const QString name = exactKey(kp.Name.str());
            keyNames.insert(name);
            const auto found = studentIndex.constFind(name);
            if (found == studentIndex.constEnd()) {
                missing(kp.Name.str(), missingText);
                continue;
            }
            for (int i : *found) {
                const auto& sp = studentParties[i];
                moneyFormat = true;
                drCrSuffix = true;
                compareAmount(sp.Name.str(), kp.Balance, sp.Balance);
            }
        }
        for (const auto& sp : studentParties) {
            if (!keyNames.contains(exactKey(sp.Name.str())))
                extraneous(sp.Name.str(), extraText);
        }
    }

    void inventoryItems()
    {
        section(u"Inventory Items");
        drCrSuffix = false;
        const auto studentIndex
            = indexBy(s.InventoryItems, [](const InventoryItem& i) { return exactKey(i.StockNumber.str()); });
        QSet<QString> keyDescriptions;
        for (const InventoryItem& ki : k.InventoryItems) {
            keyDescriptions.insert(exactKey(ki.Description.str()));
            const auto found = studentIndex.constFind(exactKey(ki.StockNumber.str()));
            if (found == studentIndex.constEnd()) {
                missing(ki.Description.str(), u"Missing Inventory Item");
                continue;
            }
            const InventoryItem& si = s.InventoryItems[found->first()];
            const QString name = ki.Description.trimmed();
            compareText(name + QStringLiteral(" Unit Measure"), ki.Unit.str(), si.Unit.str());
            moneyFormat = false;
            compareWhole(name + QStringLiteral(" Reorder Point"), ki.ReorderPoint, si.ReorderPoint);
            moneyFormat = true;
            compareAmount(name + QStringLiteral(" Retail Price"), ki.RetailPrice, si.RetailPrice);
            moneyFormat = false;
            compareWhole(name + QStringLiteral(" Quantity on Hand"), ki.OnHand, si.OnHand);
            compareWhole(name + QStringLiteral(" Quantity on Order"), ki.OnOrder, si.OnOrder);
            compareWhole(name + QStringLiteral(" Yearly Quantity"), ki.QuantitySold, si.QuantitySold);
        }
        for (const InventoryItem& si : s.InventoryItems) {
            if (!keyDescriptions.contains(exactKey(si.Description.str())))
                extraneous(si.Description.str(), u"Extraneous Inventory Item");
        }
    }

    void salesInvoices()
    {
        section(u"Sales Invoices");
        drCrSuffix = false;
        const auto studentIndex = indexBy(s.SalesInvoices, [](const Document& d) { return caselessKey(d.Number); });
        for (const Document& kd : k.SalesInvoices) {
            const auto found = studentIndex.constFind(caselessKey(kd.Number));
            if (found == studentIndex.constEnd()) {
                missing(QStringLiteral("Invoice Number ") + kd.Number, u"Missing Sales Invoice");
                continue;
            }
            const Document& sd = s.SalesInvoices[found->first()];
            moneyFormat = false;
            compareAmount(kd.Number + QStringLiteral(" Sales Tax %"), kd.TaxPercent, sd.TaxPercent);
            compareText(kd.Number + QStringLiteral(" Customer"), kd.Customer, sd.Customer);
            moneyFormat = true;
            compareAmount(kd.Number + QStringLiteral(" Sales Invoice Amount"), documentAmount(kd), documentAmount(sd));
        }
    }

    void purchaseDocuments(const DocumentTable& keyDocs, const DocumentTable& studentDocs, QStringView heading,
        QStringView amountLabel, QStringView missingLabel, QStringView missingText, bool everyMatch)
    {
        section(heading);
        drCrSuffix = false;
        const auto studentIndex = indexBy(studentDocs, [](const Document& d) { return caselessKey(d.Number); });
        for (const Document& kd : keyDocs) {
            const auto found = studentIndex.constFind(caselessKey(kd.Number));
            if (found == studentIndex.constEnd()) {
                missing(missingLabel.toString() + kd.Number, missingText);
                continue;
            }
            for (int i : *found) {
                const Document& sd = studentDocs[i];
                compareText(kd.Number + QStringLiteral(" Vendor"), kd.Vendor, sd.Vendor);
                moneyFormat = true;
                compareAmount(kd.Number + amountLabel.toString(), documentAmount(kd), documentAmount(sd));
                if (!everyMatch)
                    break;
            }
        }
    }

    void fixedAssets()
    {
        section(u"Fixed Assets");
        drCrSuffix = false;
        const auto studentIndex = indexBy(s.FixedAssets, [](const FixedAsset& a) { return exactKey(a.Number.str()); });
        QSet<QString> keyNumbers;
        for (const FixedAsset& ka : k.FixedAssets) {
            keyNumbers.insert(exactKey(ka.Number.str()));
            const auto found = studentIndex.constFind(exactKey(ka.Number.str()));
            if (found == studentIndex.constEnd()) {
                missing(ka.Name.str(), u"Missing Asset");
                continue;
            }
            const FixedAsset& sa = s.FixedAssets[found->first()];
            const QString stored = ka.Name.str();
            const QString trimmed = ka.Name.trimmed();
            compareText(stored + QStringLiteral(" Depr. Meth."), DepreciationMethodText(ka.Method),
                DepreciationMethodText(sa.Method));
            moneyFormat = false;
            compareWhole(trimmed + QStringLiteral(" Useful Life"), ka.UsefulLife, sa.UsefulLife);
            moneyFormat = true;
            compareAmount(trimmed + QStringLiteral(" Cost"), ka.OriginalCost, sa.OriginalCost);
            compareAmount(trimmed + QStringLiteral(" Salvage"), ka.SalvageValue, sa.SalvageValue);
            compareText(
                stored + QStringLiteral(" Accum. Depr. Acct."), ka.AccumDeprAccount.str(), sa.AccumDeprAccount.str());
            compareText(
                stored + QStringLiteral(" Depr. Ex. Acct."), ka.DeprExpenseAccount.str(), sa.DeprExpenseAccount.str());
        }
        for (const FixedAsset& sa : s.FixedAssets) {
            if (!keyNumbers.contains(exactKey(sa.Number.str())))
                extraneous(sa.Number.str() + u'-' + sa.Name.trimmed(), u"Extraneous Asset");
        }
    }

    void employees()
    {
        section(u"Payroll Data");
        drCrSuffix = false;
        const auto studentIndex = indexBy(s.Employees, [](const Employee& e) { return exactKey(e.Number.str()); });
        QSet<QString> keyNumbers;
        for (const Employee& ke : k.Employees) {
            keyNumbers.insert(exactKey(ke.Number.str()));
            const auto found = studentIndex.constFind(exactKey(ke.Number.str()));
            if (found == studentIndex.constEnd()) {
                missing(ke.Number.str() + u'-' + ke.Name.str(), u"Missing Employee");
                continue;
            }
            const QString name = ke.Name.str();
            for (int i : *found) {
                const Employee& se = s.Employees[i];
                compareText(name + QStringLiteral(" Soc. Sec. No."), ke.SocialSecurityNumber.str(),
                    se.SocialSecurityNumber.str());
                compareText(name + QStringLiteral(" Marital Status"), MaritalStatusText(ke.MaritalStatus),
                    MaritalStatusText(se.MaritalStatus));
                moneyFormat = false;
                compareWhole(name + QStringLiteral(" Pay Periods"), ke.PayPeriods, se.PayPeriods);
                compareWhole(name + QStringLiteral(" Witholding Allow."), ke.Allowances, se.Allowances);
                compareText(name + QStringLiteral(" G.L. Acct."), ke.AccountNumber.str(), se.AccountNumber.str());
                moneyFormat = true;
                compareAmount(name + QStringLiteral(" Salary"), ke.Salary, se.Salary);
                compareAmount(name + QStringLiteral(" Hourly Rate"), ke.HourlyRate, se.HourlyRate);
            }
        }
        for (const Employee& se : s.Employees) {
            if (!keyNumbers.contains(exactKey(se.Number.str())))
                extraneous(se.Number.str() + u'-' + se.Name.trimmed(), u"Extraneous Employee");
        }
    }

    // A payroll transaction pairs by employee and the numeric value of its check number.
    static QString checkKey(const PayrollTransaction& t)
    {
        return exactKey(t.EmployeeNumber.str()) + u'|' + QString::number(MoneyFromText(t.CheckNumber.str()).raw());
    }

    void payrollTransactions()
    {
        section(u"Payroll Transactions");
        drCrSuffix = false;
        const auto studentIndex = indexBy(s.PayrollTransactions, checkKey);
        const auto keyEmployees = indexBy(k.Employees, [](const Employee& e) { return exactKey(e.Number.str()); });
        QSet<QString> keyChecks;
        for (const PayrollTransaction& kt : k.PayrollTransactions) {
            keyChecks.insert(checkKey(kt));
            const auto employees = keyEmployees.constFind(exactKey(kt.EmployeeNumber.str()));
            if (employees == keyEmployees.constEnd())
                continue;
            for (int e : *employees) {
                const Employee& ke = k.Employees[e];
                const auto found = studentIndex.constFind(checkKey(kt));
                if (found == studentIndex.constEnd()) {
                    missing(kt.CheckNumber.trimmed() + u'-' + ke.Name.str(), u"Missing Payroll Check");
                    continue;
                }
                const PayrollTransaction& st = s.PayrollTransactions[found->first()];
                const QString prefix = ke.Name.trimmed() + u' ' + kt.Date.str();
                moneyFormat = true;
                compareAmount(prefix + QStringLiteral(" Gross Pay"), kt.GrossPay, st.GrossPay);
                compareAmount(prefix + QStringLiteral(" Federal Inc. Tax"), kt.FederalTax, st.FederalTax);
                compareAmount(prefix + QStringLiteral(" State Income Tax"), kt.StateTax, st.StateTax);
                compareAmount(prefix + QStringLiteral(" FICA"), kt.SocialSecurityTax, st.SocialSecurityTax);
                compareAmount(prefix + QStringLiteral(" Medicare"), kt.MedicareTax, st.MedicareTax);
                compareAmount(prefix + QStringLiteral(" City Tax"), kt.CityTax, st.CityTax);
                compareAmount(prefix + u' ' + s.Setup.DeductionNames[1], kt.Deduction1, st.Deduction1);
                compareAmount(prefix + u' ' + s.Setup.DeductionNames[2], kt.Deduction2, st.Deduction2);
                compareAmount(prefix + u' ' + s.Setup.DeductionNames[3], kt.Deduction3, st.Deduction3);
                compareAmount(prefix + QStringLiteral(" Salary Amount"), kt.Salary, st.Salary);
                compareAmount(prefix + QStringLiteral(" Regular Hours"), kt.RegularHours, st.RegularHours);
                compareAmount(prefix + QStringLiteral(" Overtime Hours"), kt.OvertimeHours, st.OvertimeHours);
                compareAmount(prefix + QStringLiteral(" Number of Pieces"), kt.DoubleTimeHours, st.DoubleTimeHours);
                compareAmount(prefix + QStringLiteral(" Commission Sales"), kt.EmployeeSutaTax, st.EmployeeSutaTax);
            }
        }
        for (const PayrollTransaction& st : s.PayrollTransactions) {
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
        static constexpr Group groups[] = {
            { 1, 2, u" Bank Credit" },
            { 3, 6, u" Bank Charge" },
            { 7, 14, u" Outstanding Dep." },
            { 15, 15, u" Bank Balance" },
        };
        for (const Group& g : groups) {
            std::array<bool, BankRecAmountsUsed> used {};
            for (int i = g.first; i <= g.last; ++i) {
                const Money correct = bankAmount(k, i);
                Money studentAmount = bankAmount(s, i);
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
    if (items <= 0)
        return Money();
    // (items - errors) x 100 / items in ten-thousandths, the last digit rounded half to even as a currency is.
    const __int128 numerator = static_cast<__int128>(items - errors) * 100 * Money::Scale;
    __int128 quotient = numerator / items;
    const __int128 remainder = numerator % items;
    const __int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > items || (twice == items && (quotient % 2) != 0))
        quotient += numerator < 0 ? -1 : 1;
    return Money::fromRaw(static_cast<int64_t>(quotient));
}

StudentResult CheckStudentFile(const CompanyData& key, const CompanyData& student, bool keepRows)
{
    return StudentCheck(key, student, keepRows).run();
}

namespace
{
StudentResult checkOneFile(const CompanyData& key, StudentFileReader& reader, const QString& path, bool keepRows)
{
    StudentResult result;
    const bool read = reader.read(path);
    if (read)
        result = CheckStudentFile(key, reader.company(), keepRows);
    result.path = reader.path();
    result.fileName = strippedFolder(reader.path());
    result.read = read;
    result.error = reader.error();
    return result;
}
} // namespace

CheckRun RunCheck(const AnswerKey& key, const CheckRequest& request)
{
    CheckRun run;
    if (!key.usable())
        return run;
    QList<QString> paths;
    if (request.singleFileMode) {
        if (!request.files.isEmpty())
            paths.append(request.files.first().path);
    } else {
        for (const CheckFile& f : request.files) {
            if (paths.size() >= MaxStudentFiles)
                break;
            if (f.ticked)
                paths.append(f.path);
        }
    }
    run.results.resize(static_cast<size_t>(paths.size()));
    const CompanyData& keyData = *key.data;
    const bool keepRows = request.detailWanted;
    const QDate today = request.today;
    const int cores = request.threads > 0 ? request.threads : QThread::idealThreadCount();
    const int workers = static_cast<int>(std::clamp<qsizetype>(paths.size(), 0, std::max(cores, 1)));
    // Each worker takes the next file not yet taken and keeps one reader (one
    // record, one buffer) for all of its files; every result goes to the
    // file's own place, so the order is the checking order whoever graded it.
    std::atomic<qsizetype> next = 0;
    const auto work = [&] {
        StudentFileReader reader(today);
        for (qsizetype i = next++; i < paths.size(); i = next++)
            run.results[static_cast<size_t>(i)] = checkOneFile(keyData, reader, paths.at(i), keepRows);
    };
    if (workers <= 1) {
        work();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(workers);
        for (int w = 0; w < workers; ++w)
            pool.start(work);
        pool.waitForDone();
    }
    for (const StudentResult& r : run.results) {
        if (!r.read)
            run.messages.append(diskErrorMessage(r.path));
    }
    return run;
}

} // namespace corvana::dorvel
