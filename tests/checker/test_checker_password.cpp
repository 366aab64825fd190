// The password file: both stored forms verified in any letter case, the
// one-way form written (never the letters nor their integer form), a
// published PBKDF2-HMAC-SHA256 vector, the first use and unreadable files,
// and the keys the password box takes.
#include "checker/CheckerPassword.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana::dorvel;

namespace
{

// The integer form of a password: each character of it filled to 12 with blanks, minus 7, one a line.
QByteArray integerForm(const QString& password, const char* marker = "'")
{
    QByteArray out;
    const QString filled = password.leftJustified(12, u' ');
    for (QChar ch : filled)
        out += QByteArray::number(ch.unicode() - 7) + "\r\n";
    return out + marker + "\r\n";
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(CheckerPassword, Pbkdf2Vector)
{
    // RFC 7914, section 11: P = "passwd", S = "salt", c = 1, dkLen = 64.
    EXPECT_EQ(passwordDigest("passwd", "salt", 1, 64).toHex(),
        QByteArray(
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b8"
            "45b1e30bd509112041d3a19783"));
}

TEST(CheckerPassword, IntegerFormIsVerifiedThenReplaced)
{
    QTemporaryDir dir;
    const QString path = passwordFilePath(dir.path());
    ASSERT_TRUE(write(path, integerForm(QStringLiteral("Ledger"))));
    const StoredPassword stored = readPasswordFile(path);
    ASSERT_EQ(stored.state, StoredPassword::State::Set);
    EXPECT_EQ(stored.form, StoredPassword::Form::Integer);
    for (const char* wrong : { "LEDGE", "LEDGERS", "REGDEL", "", "LED" })
        EXPECT_FALSE(verifyAndUpgrade(path, stored, QString::fromLatin1(wrong))) << wrong;
    EXPECT_EQ(readPasswordFile(path).form, StoredPassword::Form::Integer);
    EXPECT_TRUE(verifyAndUpgrade(path, stored, QStringLiteral("lEdGeR")));
    const StoredPassword upgraded = readPasswordFile(path);
    EXPECT_EQ(upgraded.form, StoredPassword::Form::OneWay);
    EXPECT_TRUE(verifyPassword(upgraded, QStringLiteral("LEDGER")));
}

TEST(CheckerPassword, OneWayFormHoldsNeitherTheLettersNorTheirCodes)
{
    QTemporaryDir dir;
    const QString path = passwordFilePath(dir.path());
    ASSERT_TRUE(write(path, integerForm(QString(), ".")));
    EXPECT_EQ(readPasswordFile(path).state, StoredPassword::State::FirstUse);
    ASSERT_TRUE(writePasswordFile(path, QStringLiteral("balance")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count('\n'), 13);
    EXPECT_FALSE(bytes.toUpper().contains("BALANCE"));
    EXPECT_FALSE(bytes.contains(integerForm(QStringLiteral("BALANCE")).left(20)));
    EXPECT_TRUE(bytes.endsWith("'\r\n"));
    const StoredPassword stored = readPasswordFile(path);
    EXPECT_TRUE(verifyPassword(stored, QStringLiteral("BALANCE")));
    EXPECT_TRUE(verifyPassword(stored, QStringLiteral("Balance")));
    EXPECT_FALSE(verifyPassword(stored, QStringLiteral("BALANC")));
    // A fresh salt each time: the same letters give another file.
    ASSERT_TRUE(writePasswordFile(path, QStringLiteral("balance")));
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_NE(again.readAll(), bytes);
}

TEST(CheckerPassword, MissingAndUnreadableFiles)
{
    QTemporaryDir dir;
    const QString path = passwordFilePath(dir.path());
    EXPECT_EQ(readPasswordFile(path).state, StoredPassword::State::FirstUse);
    for (const QByteArray& bytes : { QByteArray("garbage"), QByteArray("1\r\n2\r\n'\r\n"),
             QByteArray("x\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\nx\r\n'\r\n") }) {
        ASSERT_TRUE(write(path, bytes));
        const StoredPassword stored = readPasswordFile(path);
        EXPECT_EQ(stored.state, StoredPassword::State::Unreadable) << bytes.constData();
        EXPECT_FALSE(verifyPassword(stored, QStringLiteral("X")));
    }
    EXPECT_FALSE(writePasswordFile(dir.path() + QStringLiteral("/no/such/folder/quenmark.1QZ"), QStringLiteral("abc")));
}

TEST(CheckerPassword, KeysTheBoxTakes)
{
    EXPECT_TRUE(passwordKeyAccepted(u'a'));
    EXPECT_TRUE(passwordKeyAccepted(u'Z'));
    EXPECT_TRUE(passwordKeyAccepted(QChar(8))); // Backspace
    for (char16_t c : { u'1', u' ', u'.', u'-', u'\u00e9' })
        EXPECT_FALSE(passwordKeyAccepted(c));
}
