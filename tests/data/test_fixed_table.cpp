// FixedTable: rows numbered from 1, a count that never passes the capacity,
// an append that refuses a full table, and the company's tables built on it.
#include "data/CompanyData.h"
#include "data/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#if defined(__linux__) && defined(__GLIBC__)
#include <sys/resource.h>
#endif

using namespace corvana;
using namespace Qt::StringLiterals;

namespace
{

using Small = FixedTable<int, 3>;

std::vector<int> used(const Small& table)
{
    return std::vector<int>(table.begin(), table.end());
}

} // namespace

TEST(FixedTable, AppendFillsFromRowOneAndRefusesAFullTable)
{
    Small t;
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.append(10));
    EXPECT_TRUE(t.append(20));
    ASSERT_NE(t.append(), nullptr);
    EXPECT_EQ(t[3], 0); // the new row starts empty
    t[3] = 30;
    EXPECT_TRUE(t.isFull());
    EXPECT_EQ(t[1], 10);
    EXPECT_EQ(t.last(), 30);

    EXPECT_FALSE(t.append(40));
    EXPECT_EQ(t.append(), nullptr);
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(used(t), (std::vector<int> { 10, 20, 30 }));
}

TEST(FixedTable, TheCountStaysInsideTheTable)
{
    Small t;
    EXPECT_TRUE(t.setCount(2));
    EXPECT_EQ(t.count(), 2);
    EXPECT_FALSE(t.setCount(3 + 1000));
    EXPECT_EQ(t.count(), 3);
    EXPECT_FALSE(t.setCount(-1));
    EXPECT_EQ(t.count(), 0);
    // Rows past the count keep what they held; clear only drops the count.
    t[2] = 7;
    t.clear();
    EXPECT_EQ(t.count(), 0);
    EXPECT_EQ(t[2], 7);
    EXPECT_TRUE(t.begin() == t.end());
    EXPECT_EQ(t.allRows().size(), 3u);
}

TEST(FixedTable, InsertAndRemoveMoveTheRowsBehind)
{
    Small t;
    t.append(10);
    t.append(30);
    EXPECT_FALSE(t.insert(4, 99)); // past count + 1
    EXPECT_TRUE(t.insert(2, 20));
    EXPECT_EQ(used(t), (std::vector<int> { 10, 20, 30 }));
    EXPECT_FALSE(t.insert(1, 5)); // full
    EXPECT_EQ(used(t), (std::vector<int> { 10, 20, 30 }));
    t.remove(1);
    EXPECT_EQ(used(t), (std::vector<int> { 20, 30 }));
    EXPECT_EQ(t[3], 0); // the freed row is emptied
    t.remove(5); // outside: nothing
    EXPECT_EQ(t.count(), 2);
    EXPECT_EQ(t.find([](int v) { return v > 15; }), 1);
    EXPECT_EQ(t.findLast([](int v) { return v > 15; }), 2);
    EXPECT_EQ(t.find([](int v) { return v > 99; }), 0);
}

TEST(FixedTable, TheCompanysTablesRefuseTheRowPastTheirCapacity)
{
    auto company = std::make_unique<CompanyData>();
    for (int i = 1; i <= MaxAccounts; ++i)
        ASSERT_NE(company->Accounts.append(), nullptr) << i;
    EXPECT_EQ(company->AccountCount(), MaxAccounts);
    EXPECT_EQ(company->Accounts.append(), nullptr);
    Account extra;
    extra.Number = u"9999"_s;
    EXPECT_FALSE(company->Accounts.append(extra));
    EXPECT_EQ(company->AccountCount(), MaxAccounts);

    Document& invoice = *company->SalesInvoices.append();
    for (int i = 1; i <= MaxDocumentLines; ++i)
        invoice.Lines.append();
    EXPECT_EQ(invoice.Lines.append(), nullptr);
    EXPECT_EQ(invoice.LineCount(), MaxDocumentLines);
}

// A company made on large pages starts as one made on the heap, even in the
// block of one given back before it (kept for the next reading), and either
// kind is given back by delete.
TEST(CompanyOnLargePages, StartsClearedInTheBlockOfTheOneBeforeIt)
{
    std::unique_ptr<CompanyData> read(new (onLargePages) CompanyData());
    read->Accounts.setCount(5);
    read->Accounts[1].Number = u"1110"_s;
    read->JournalLines.setCount(2);
    read->JournalLines[1].Amount = Money::fromCents(12345);
    read->MinutesWorked = 77;
    read->GeneralJournalOnly = -1;
    read->Setup.PrintAPChecks = 1;
    void* const block = read.get();
    read.reset();

    const std::unique_ptr<CompanyData> fresh(new CompanyData());
    const std::unique_ptr<CompanyData> next(new (onLargePages) CompanyData());
    EXPECT_EQ(static_cast<void*>(next.get()), block);
#ifdef __linux__
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % LargePageSize, 0u);
#endif
    for (const CompanyData* c : { fresh.get(), next.get() }) {
        EXPECT_EQ(c->AccountCount(), 0);
        EXPECT_EQ(c->Accounts[1].Number.view(), fresh->Accounts[1].Number.view());
        EXPECT_EQ(c->JournalLines[1].Amount, Money());
        EXPECT_EQ(c->MinutesWorked, 0);
        EXPECT_EQ(c->GeneralJournalOnly, 0);
        EXPECT_EQ(c->Setup.PrintAPChecks, fresh->Setup.PrintAPChecks);
    }

    // A copy on large pages beside the one kept: both are given back.
    std::unique_ptr<CompanyData> copy(new (onLargePages) CompanyData(*next));
    EXPECT_NE(static_cast<void*>(copy.get()), block);
    EXPECT_EQ(copy->AccountCount(), 0);
}

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Once the heap is started on large pages, a block of a few megabytes made
// after it (as a window's backing store is) and written all over takes a few
// page faults, not one for each of its thousand small pages. Run in a child
// process, so that the heap's settings stay out of the other tests.
TEST(HeapOnLargePages, BlocksMadeAfterItAreInLargePages)
{
    std::string mode;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), mode);
    if (mode.find("[never]") != std::string::npos || mode.empty())
        GTEST_SKIP() << "the system gives no large pages";
    const auto minorFaults = [] {
        rusage use {};
        getrusage(RUSAGE_SELF, &use);
        return use.ru_minflt;
    };
    EXPECT_EXIT(
        {
            startHeapOnLargePages(std::size_t(16) << 20);
            constexpr std::size_t Size = std::size_t(4) << 20;
            const long before = minorFaults();
            auto* const block = static_cast<char*>(std::malloc(Size));
            std::memset(block, 1, Size);
            const long taken = minorFaults() - before;
            std::free(block);
            std::fprintf(stderr, "faults: %ld\n", taken);
            std::_Exit(taken <= 16 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "faults");
}
#endif
