// FixedTable<T, N>: one table of the company, rows 1 to N as the books number
// them, with the count of rows in use. The count never passes N: a larger one
// set is kept at N, and appending to a full table is refused and changes
// nothing. Range-for walks the used rows 1 to count.
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <span>

namespace corvana
{

template <typename T, int N> class FixedTable
{
    static_assert(N > 0);

public:
    using value_type = T;
    static constexpr int Capacity = N;

    // Row 0 exists and is never used: a lookup that found nothing (0) reads an
    // empty row. Rows past the count keep what they held.
    T& operator[](int row)
    {
        Q_ASSERT(row >= 0 && row <= N);
        return m_rows[static_cast<std::size_t>(row)];
    }
    const T& operator[](int row) const
    {
        Q_ASSERT(row >= 0 && row <= N);
        return m_rows[static_cast<std::size_t>(row)];
    }

    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    bool isFull() const { return m_count >= N; }
    // The last used row; row 0 when the table is empty.
    T& last() { return m_rows[static_cast<std::size_t>(m_count)]; }
    const T& last() const { return m_rows[static_cast<std::size_t>(m_count)]; }

    // Sets the number of used rows, kept inside 0 to N: a count above N
    // becomes N, one below 0 becomes 0, and the answer is false.
    bool setCount(int count)
    {
        m_count = std::clamp(count, 0, N);
        return m_count == count;
    }
    // No row in use.
    void clear() { m_count = 0; }

    // A new last row, emptied first; nullptr when the table is full.
    T* append()
    {
        if (isFull())
            return nullptr;
        T& row = m_rows[static_cast<std::size_t>(++m_count)];
        row = T();
        return &row;
    }
    // The value as the new last row; false when the table is full.
    bool append(const T& value)
    {
        T* row = append();
        if (!row)
            return false;
        *row = value;
        return true;
    }
    // The value at row (1 to count + 1), the rows from there moving down by
    // one; false, changing nothing, when the table is full or the row lies
    // outside.
    bool insert(int row, const T& value)
    {
        if (isFull() || row < 1 || row > m_count + 1)
            return false;
        for (int i = m_count; i >= row; --i)
            m_rows[static_cast<std::size_t>(i + 1)] = std::move(m_rows[static_cast<std::size_t>(i)]);
        m_rows[static_cast<std::size_t>(row)] = value;
        ++m_count;
        return true;
    }
    // Removes row (1 to count), the rows after it moving up by one; the row
    // freed at the end is emptied. A row outside changes nothing.
    void remove(int row)
    {
        if (row < 1 || row > m_count)
            return;
        for (int i = row; i < m_count; ++i)
            m_rows[static_cast<std::size_t>(i)] = std::move(m_rows[static_cast<std::size_t>(i + 1)]);
        m_rows[static_cast<std::size_t>(m_count)] = T();
        --m_count;
    }

    // The first used row the predicate accepts; 0 when none does.
    template <typename Predicate> int find(Predicate accepts) const
    {
        for (int row = 1; row <= m_count; ++row) {
            if (accepts(m_rows[static_cast<std::size_t>(row)]))
                return row;
        }
        return 0;
    }
    // The last used row the predicate accepts; 0 when none does.
    template <typename Predicate> int findLast(Predicate accepts) const
    {
        for (int row = m_count; row >= 1; --row) {
            if (accepts(m_rows[static_cast<std::size_t>(row)]))
                return row;
        }
        return 0;
    }

    // The used rows, 1 to count.
    T* begin() { return m_rows.data() + 1; }
    T* end() { return m_rows.data() + 1 + m_count; }
    const T* begin() const { return m_rows.data() + 1; }
    const T* end() const { return m_rows.data() + 1 + m_count; }

    // Every row 1 to N, in use or not (for what blanks or checks the whole table).
    std::span<T, N> allRows() { return std::span<T, N>(m_rows.data() + 1, N); }
    std::span<const T, N> allRows() const { return std::span<const T, N>(m_rows.data() + 1, N); }

private:
    std::array<T, N + 1> m_rows {};
    int m_count = 0;
};

} // namespace corvana
