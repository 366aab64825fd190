// Naming the failing case of a loop over a table: QtTest's counterpart of
// GoogleTest's SCOPED_TRACE, and a case's number for a case without a name.
#pragma once

#include <QString>
#include <QTest>
#include <iterator>
#include <string>

namespace corvana::testing
{

class CaseTrace
{
public:
    explicit CaseTrace(const QString& name)
        : m_name(name)
        , m_failedBefore(QTest::currentTestFailed())
    {
    }
    ~CaseTrace()
    {
        // A failed check returns from the test function, so this runs right
        // after the failure has been reported.
        if (!m_failedBefore && QTest::currentTestFailed())
            qWarning("   in the case: %s", qPrintable(m_name));
    }
    CaseTrace(const CaseTrace&) = delete;
    CaseTrace& operator=(const CaseTrace&) = delete;

private:
    QString m_name;
    bool m_failedBefore;
};

// The place of a case in its table, counted from 1, for a case that has no
// name of its own: SCOPED_TRACE(caseNumber(cases, c)).
template <class Table, class Case> std::string caseNumber(const Table& table, const Case& c)
{
    return "case " + std::to_string(&c - std::data(table) + 1);
}

} // namespace corvana::testing
