// The required-account detection.
#include "setup/RoleDetection.h"

#include "data/FixedText.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace corvana
{

// Index 0 stays empty. Roles 7 and 8 read as Retained Earnings and Cash Dividends only for a
// corporation, and as Capital and Drawing for every other organisation code. The captions of roles
// 1, 2 and 6 double as the title prefixes the detection searches with.
RoleCaptions buildRoleCaptions(const CompanySetup& setup)
{
    RoleCaptions c;
    const bool corporation = setup.OrganizationCode == Corporation;
    c[1] = QStringLiteral("Cash");
    c[2] = QStringLiteral("Accounts Receivable");
    c[3] = QStringLiteral("Merchandise Inventory");
    c[4] = QStringLiteral("Merchandise Inventory (Dept 2)");
    c[5] = QStringLiteral("Merchandise Inventory (Dept 3)");
    c[6] = QStringLiteral("Accounts Payable");
    c[7] = corporation ? QStringLiteral("Retained Earnings") : QStringLiteral("Capital");
    c[8] = corporation ? QStringLiteral("Cash Dividends") : QStringLiteral("Drawing");
    c[9] = QStringLiteral("Stock Dividends");
    c[10] = QStringLiteral("Income Summary");
    c[11] = QStringLiteral("Income Summary (Dept 2)");
    c[12] = QStringLiteral("Income Summary (Dept 3)");
    c[13] = QStringLiteral("Federal Income Tax Payable");
    c[14] = QStringLiteral("State Income Tax Payable");
    c[15] = QStringLiteral("Social Security Tax Payable");
    c[16] = QStringLiteral("Medicare Tax Payable");
    // Deduction names 1 to 3 (slot 0 is not read) give roles 17 to 19. Each caption is the name
    // passed through trimBlanks with " Payable" appended, so a blank name still yields a non-empty
    // caption.
    for (size_t k = 1; k <= 3; ++k)
        c[16 + k] = trimBlanks(setup.DeductionNames[k]) + QStringLiteral(" Payable");
    c[20] = QStringLiteral("Payroll Tax Expense");
    c[21] = QStringLiteral("Unemployment Tax Payable--State");
    c[22] = QStringLiteral("Unemployment Tax Payable--Federal");
    c[23] = QStringLiteral("Salaries Payable");
    c[24] = QStringLiteral("City Income Tax Payable");
    return c;
}

// A blank at position 1 or later keeps the first word with its blank: "Union Dues" has its blank
// at 5 and gives "Union ", so a BeginsWith search then needs that whole word followed by a blank.
// A blank at position 0, or no blank, falls through to the trimmed name.
QString deductionKeyword(const QString& name)
{
    const qsizetype blank = name.indexOf(u' ');
    if (blank >= 1)
        return name.left(blank + 1);
    return trimBlanks(name);
}

namespace
{

// ContainsTwo and ContainsThree need every key somewhere in the title, in any order. Passing the
// same word twice turns ContainsTwo into a single containment test.
enum class Match { BeginsWith, ContainsTwo, ContainsThree };

class RoleSearch
{
public:
    RoleSearch(const CompanyData& company, RoleAccounts& roles)
        : m_company(company)
        , m_roles(roles)
    {
    }

    // Searches role r in class c from chart position start; answers the
    // position found (0 when none, or when the slot was not open).
    int search(int role, int accountClass, Match mode, std::initializer_list<QString> words, int start = 1)
    {
        // The slot is taken by reference and only an Open slot is searched. A role marked
        // NotNeeded, already found or NotFound is therefore never overwritten, and a second try
        // first needs reopen.
        RoleSlot& slot = m_roles[static_cast<size_t>(role)];
        if (slot.state != RoleSlot::State::Open)
            return 0;
        // Keys and titles are both upper-cased, so matching ignores case.
        QStringList keys;
        for (const QString& word : words)
            keys.append(word.toUpper());
        // Entries [1] and [2] of the class's range are its From and To numbers, trimmed.
        const QString from = trimBlanks(m_company.Setup.ClassRanges[static_cast<size_t>(accountClass)][1]);
        const QString to = trimBlanks(m_company.Setup.ClassRanges[static_cast<size_t>(accountClass)][2]);
        // Chart positions run from 1 to AccountCount inclusive. A start past the end searches
        // nothing and leaves the role NotFound.
        for (int i = std::max(1, start); i <= m_company.AccountCount(); ++i) {
            const Account& account = m_company.Accounts[i];
            const QString number = trimBlanks(account.Number.view());
            // The bounds are cut to the shorter of the number and From. With From "100" and To
            // "199", number "1050" gets 3-character bounds and lies between "100" and "199".
            // Number "20" is compared with "10" and "19" and is skipped. An empty From lets every
            // number pass the lower bound.
            qsizetype n = number.size();
            if (!from.isEmpty() && from.size() < n)
                n = from.size();
            if (QString::compare(number, from.left(n)) < 0 || QString::compare(number, to.left(n)) > 0)
                continue;
            if (!matches(account.Title.str().toUpper(), mode, keys))
                continue;
            // The first match in chart order wins. The slot keeps the untrimmed stored number, and
            // the caller gets the position, which serves as the start of a later department's
            // search.
            slot = { RoleSlot::State::Account, account.Number.str() };
            return i;
        }
        slot = { RoleSlot::State::NotFound, QString() };
        return 0;
    }

    // Marking overwrites the slot whatever its state.
    void mark(std::initializer_list<int> roles)
    {
        for (int role : roles)
            m_roles[static_cast<size_t>(role)] = { RoleSlot::State::NotNeeded, QString() };
    }
    bool notFound(int role) const { return m_roles[static_cast<size_t>(role)].state == RoleSlot::State::NotFound; }
    // Resets to the default slot: Open, with no account.
    void reopen(int role) { m_roles[static_cast<size_t>(role)] = {}; }

private:
    static bool matches(const QString& title, Match mode, const QStringList& keys)
    {
        switch (mode) {
        case Match::BeginsWith:
            return title.startsWith(keys.value(0));
        case Match::ContainsTwo:
            return title.contains(keys.value(0)) && title.contains(keys.value(1));
        case Match::ContainsThree:
            return title.contains(keys.value(0)) && title.contains(keys.value(1)) && title.contains(keys.value(2));
        }
        return false;
    }

    const CompanyData& m_company;
    RoleAccounts& m_roles;
};

constexpr int AssetClass = 1;
constexpr int LiabilityClass = 2;
constexpr int CapitalClass = 3;
constexpr int ExpenseClass = 6;

} // namespace

void AutoDetectRequiredAccounts(const CompanyData& company, const RoleCaptions& captions, RoleAccounts& roles)
{
    // An empty chart returns before the reset, leaving every slot as passed in.
    if (company.AccountCount() == 0)
        return;
    // Every slot starts Open, so each search below runs; the marks made here are the only
    // NotNeeded states.
    roles = {};
    const CompanySetup& s = company.Setup;
    RoleSearch find(company, roles);
    const QString merch = QStringLiteral("Merch");
    const QString inv = QStringLiteral("Inv");
    const QString inc = QStringLiteral("Inc");
    const QString sum = QStringLiteral("Sum");

    // Cash, Accounts Receivable and Accounts Payable use their own captions as prefixes, so "Cash
    // in Bank" matches role 1 but "Petty Cash" does not.
    find.search(1, AssetClass, Match::BeginsWith, { captions[1] });
    find.search(2, AssetClass, Match::BeginsWith, { captions[2] });
    // Role 10 is searched before the departments because its position is where role 11's search
    // begins.
    const int summary1 = find.search(10, CapitalClass, Match::ContainsTwo, { inc, sum });
    // Business type codes 2 and 3 are merchandising. Any other code marks roles 3, 4, 5, 11 and 12
    // not needed, while role 10 is still searched.
    const bool merchandising = s.BusinessTypeCode == 2 || s.BusinessTypeCode == 3;
    if (!merchandising) {
        find.mark({ 3, 4, 5, 11, 12 });
    } else {
        const int inventory1 = find.search(3, AssetClass, Match::ContainsTwo, { merch, inv });
        if (s.DepartmentCount < 2) {
            find.mark({ 4, 5, 11, 12 });
        } else {
            // Each further department's account comes after the previous
            // department's account for the same role.
            const int inventory2 = find.search(4, AssetClass, Match::ContainsTwo, { merch, inv }, inventory1 + 1);
            const int summary2 = find.search(11, CapitalClass, Match::ContainsTwo, { inc, sum }, summary1 + 1);
            // The third department is searched only when role 11 was found. With three departments
            // but no second summary, roles 5 and 12 are marked not needed rather than NotFound.
            if (s.DepartmentCount == 3 && summary2 > 0) {
                find.search(12, CapitalClass, Match::ContainsTwo, { inc, sum }, summary2 + 1);
                // Role 5 starts after the later of the first two inventory positions, so a missing
                // second inventory (0) falls back to searching after the first.
                find.search(5, AssetClass, Match::ContainsTwo, { merch, inv }, std::max(inventory2, inventory1) + 1);
            } else {
                find.mark({ 5, 12 });
            }
        }
    }
    find.search(6, LiabilityClass, Match::BeginsWith, { captions[6] });
    // Codes 2 and 4 mark roles 7 to 9 not needed; any code not named here leaves them Open.
    switch (s.OrganizationCode) {
    case SoleProprietorship:
        find.search(7, CapitalClass, Match::ContainsTwo, { QStringLiteral("Capital"), QStringLiteral("Capital") });
        find.search(8, CapitalClass, Match::ContainsTwo, { QStringLiteral("Drawing"), QStringLiteral("Drawing") });
        find.mark({ 9 });
        break;
    case Corporation:
        find.search(7, CapitalClass, Match::BeginsWith, { QStringLiteral("Retained Earnings") });
        // Role 8 takes the first title containing "Dividend" from the top of the chart. Role 9 is
        // searched independently, so both can land on the same stock-dividend account.
        find.search(8, CapitalClass, Match::ContainsTwo, { QStringLiteral("Dividend"), QStringLiteral("Dividend") });
        find.search(
            9, CapitalClass, Match::ContainsTwo, { QStringLiteral("Stock Dividend"), QStringLiteral("Dividend") });
        break;
    case 2:
    case 4:
        find.mark({ 7, 8, 9 });
        break;
    default:
        break;
    }
    // Without payroll, every role from 13 to 24 is marked and the function ends here.
    if (s.FeaturePayroll == 0) {
        find.mark({ 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24 });
        return;
    }
    const QString emp = QStringLiteral("Emp");
    const QString pay = QStringLiteral("Pay");
    // Federal withholding first needs "Emp", "Inc" and "Fed". Only when that leaves the slot
    // NotFound is it reopened and tried with "Pay" in place of "Fed".
    find.search(13, LiabilityClass, Match::ContainsThree, { emp, inc, QStringLiteral("Fed") });
    if (find.notFound(13)) {
        find.reopen(13);
        find.search(13, LiabilityClass, Match::ContainsThree, { emp, inc, pay });
    }
    find.search(14, LiabilityClass, Match::ContainsThree, { emp, inc, QStringLiteral("State") });
    find.search(15, LiabilityClass, Match::ContainsThree, { QStringLiteral("Soc"), QStringLiteral("Sec"), pay });
    if (find.notFound(15)) {
        find.reopen(15);
        find.search(15, LiabilityClass, Match::ContainsTwo, { QStringLiteral("FICA"), pay });
    }
    find.search(16, LiabilityClass, Match::ContainsTwo, { QStringLiteral("Med"), pay });
    // Without a Medicare title, role 16 copies role 15's slot whatever its state: it shares the
    // social security account or is NotFound with it.
    if (find.notFound(16))
        roles[16] = roles[15];
    for (size_t k = 1; k <= 3; ++k) {
        // Deduction k's keyword drives role 16 + k. A name that yields an empty keyword marks the
        // role not needed instead of searching.
        const QString keyword = deductionKeyword(s.DeductionNames[k]);
        if (keyword.isEmpty())
            find.mark({ static_cast<int>(16 + k) });
        else
            find.search(static_cast<int>(16 + k), LiabilityClass, Match::BeginsWith, { keyword });
    }
    // Payroll tax expense is the only role searched in the expense class.
    find.search(20, ExpenseClass, Match::ContainsThree,
        { QStringLiteral("Payroll"), QStringLiteral("Tax"), QStringLiteral("Ex") });
    find.search(21, LiabilityClass, Match::ContainsThree,
        { QStringLiteral("Un"), QStringLiteral("Tax"), QStringLiteral("St") });
    find.search(22, LiabilityClass, Match::ContainsThree,
        { QStringLiteral("Un"), QStringLiteral("Tax"), QStringLiteral("Fed") });
    find.search(23, LiabilityClass, Match::BeginsWith, { QStringLiteral("Salaries Payable") });
    find.search(24, LiabilityClass, Match::ContainsTwo, { QStringLiteral("City"), QStringLiteral("City") });
}

} // namespace corvana
