// Expected-text files and their line diff.
#include "tests/support/GoldenText.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace corvana::testing
{

QString lineDiff(const QString& expected, const QString& actual, int maxLines)
{
    // Splitting keeps a trailing empty entry, so a text ending in a newline has one extra, empty
    // last line, and an empty text is one empty line.
    const QStringList a = expected.split(u'\n');
    const QStringList b = actual.split(u'\n');
    const auto n = static_cast<size_t>(a.size());
    const auto m = static_cast<size_t>(b.size());
    // Longest common subsequence of lines, from the ends.
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    // common[i][j] is the length of the longest common run of lines of a from i and b from j, and
    // the zero row and column stand for empty tails. The loops count down because each cell uses
    // the cells below and to its right. For a = x,y and b = y, common[0][0] is 1.
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            common[i][j] = a[static_cast<qsizetype>(i)] == b[static_cast<qsizetype>(j)]
                ? common[i + 1][j + 1] + 1
                : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    QStringList out;
    size_t i = 0;
    size_t j = 0;
    const auto line = [](QChar mark, size_t number, const QString& text) {
        // Numbers count from 1 in the line's own text, padded to five characters, e.g. "-    3
        // total".
        return QString(mark) + QString::number(number + 1).rightJustified(5) + u' ' + text;
    };
    // Equal lines advance both sides and print nothing, so maxLines limits only the "-" and "+"
    // lines.
    while ((i < n || j < m) && out.size() < maxLines) {
        if (i < n && j < m && a[static_cast<qsizetype>(i)] == b[static_cast<qsizetype>(j)]) {
            ++i;
            ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            out << line(u'-', i, a[static_cast<qsizetype>(i)]);
            ++i;
        } else {
            out << line(u'+', j, b[static_cast<qsizetype>(j)]);
            ++j;
        }
    }
    if (i < n || j < m)
        out << QStringLiteral("...");
    return out.join(u'\n');
}

QString goldenMismatch(const QString& path, const QString& actual)
{
    // Update mode is on only when the variable reads as the integer 1.
    if (qEnvironmentVariableIntValue("CORVANA_UPDATE_GOLDEN") == 1) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + path;
        file.write(actual.toUtf8());
        return QString();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no expected file ") + path
            + QStringLiteral(" (run with CORVANA_UPDATE_GOLDEN=1 to write it)\n") + actual;
    // The texts are compared exactly, so any change in line endings counts as a mismatch.
    const QString expected = QString::fromUtf8(file.readAll());
    if (expected == actual)
        return QString();
    return QStringLiteral("differs from ") + path + u'\n' + lineDiff(expected, actual);
}

} // namespace corvana::testing
