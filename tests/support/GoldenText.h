// Expected-text ("golden") files: a test renders what it built as text and
// compares it with a checked-in file, so that a change shows as a readable
// diff. Running the tests with CORVANA_UPDATE_GOLDEN=1 in the environment
// writes the actual texts into the files instead (review them with git diff).
//
//     const QString diff = goldenMismatch(QStringLiteral(GOLDEN_DIR "/trial_balance.txt"), table.toText());
//     EXPECT_TRUE(diff.isEmpty()) << qPrintable(diff);
#pragma once

#include <QString>

namespace corvana::testing
{

// Empty when the file at path holds exactly actual; otherwise a line diff
// ("-" expected, "+" actual, with line numbers) or the reason the file could
// not be read. In update mode the file is written and the answer is empty.
QString goldenMismatch(const QString& path, const QString& actual);

// A line diff of two texts, at most maxLines lines of it.
QString lineDiff(const QString& expected, const QString& actual, int maxLines = 80);

} // namespace corvana::testing
