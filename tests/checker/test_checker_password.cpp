// The password file: both stored forms verified in any letter case, the
// one-way form written (never the letters nor their integer form), a
// published PBKDF2-HMAC-SHA256 vector, the first use and unreadable files,
// the keys the password box takes, the file kept to its owner, and which
// folder's password guards the keys offered (and the command line's key).
#include "checker/CheckerPassword.h"
#include "tests/support/CaseTrace.h"

#include <QDir>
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

// The permissions as the system's mode bits (0600 and the like).
int unixMode(QFile::Permissions p)
{
    const int bits = int(p);
    return ((bits >> 12) & 7) << 6 | ((bits >> 4) & 7) << 3 | (bits & 7);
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
    for (const char* wrong : { "LEDGE", "LEDGERS", "REGDEL", "", "LED" }) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(verifyAndUpgrade(path, stored, QString::fromLatin1(wrong))) << wrong;
    }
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
    for (char16_t c : { u'1', u' ', u'.', u'-', u'\u00e9' }) {
        SCOPED_TRACE(int(c));
        EXPECT_FALSE(passwordKeyAccepted(c));
    }
}

// Only 3 to 12 letters A to Z become the password, whatever road brought
// them: anything else is never written, the file left as it was.
TEST(CheckerPassword, OnlyLettersBecomeThePassword)
{
    QTemporaryDir dir;
    const QString path = passwordFilePath(dir.path());
    const struct {
        const char16_t* text;
        bool taken;
    } cases[] = {
        { u"abc", true },
        { u"  balance ", true },
        { u"ABCDEFGHIJKL", true },
        { u"ab", false },
        { u"ab1c2", false },
        { u"pq 7rs", false },
        { u"abc\n", true }, // trimmed
        { u"ab\tc", false },
        { u"ABCDEFGHIJKLM", false },
        { u"caf\u00e9", false },
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(newPasswordAccepted(text), c.taken);
        EXPECT_EQ(writePasswordFile(path, text), c.taken);
        if (c.taken) {
            EXPECT_TRUE(verifyPassword(readPasswordFile(path), text.trimmed().toLower()));
            ASSERT_TRUE(QFile::remove(path));
        } else {
            EXPECT_FALSE(QFile::exists(path));
        }
    }
    EXPECT_TRUE(passwordLetters(QString()));
    EXPECT_FALSE(passwordLetters(QStringLiteral(" abc")));
}

TEST(CheckerPassword, FileAndUserFolderAreKeptToTheirOwner)
{
    QTemporaryDir dir;
    const QString path = passwordFilePath(dir.path());
    ASSERT_TRUE(writePasswordFile(path, QStringLiteral("abc")));
    EXPECT_EQ(unixMode(QFile::permissions(path)), 0600);

    // A one-way file an older version left readable by others is kept to its owner once verified.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(verifyAndUpgrade(path, readPasswordFile(path), QStringLiteral("abd")));
    EXPECT_TRUE(QFile::permissions(path) & QFile::ReadOther); // not for a wrong password
    EXPECT_TRUE(verifyAndUpgrade(path, readPasswordFile(path), QStringLiteral("ABC")));
    EXPECT_EQ(unixMode(QFile::permissions(path)), 0600);

    // The user's data folder is made, and an existing one that others could enter is closed to them.
    const QString user = dir.filePath(QStringLiteral("home/data/dorvel"));
    ASSERT_TRUE(prepareUserFolder(user));
    EXPECT_EQ(unixMode(QFile::permissions(user)), 0700);
    ASSERT_TRUE(QFile::setPermissions(user, QFile::permissions(user) | QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(prepareUserFolder(user));
    EXPECT_EQ(unixMode(QFile::permissions(user)), 0700);
}

TEST(CheckerPassword, KeysAreOfferedUnderThePasswordBesideThem)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString user = dir.filePath(QStringLiteral("user"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString programPassword = passwordFilePath(program);
    enum class Beside { None, FirstUse, Set, Damaged };
    struct Case {
        Beside beside;
        bool writable;
        bool userFolderKnown;
        bool programFolderServes;
    };
    const Case cases[] = {
        { Beside::None, true, true, true }, // the program folder's first use writes there
        { Beside::FirstUse, true, true, true }, { Beside::Set, true, true, true },
        { Beside::Damaged, true, true, true }, // reported as the program folder's
        { Beside::Set, false, true, true }, // set before the folder was closed
        { Beside::None, false, true, false },
        { Beside::FirstUse, false, true, false }, // a first use that could not be written there
        { Beside::Damaged, false, true, false }, // or a file this user cannot read
        { Beside::None, false, false, true }, // no user folder to turn to
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(corvana::testing::caseNumber(cases, c));
        QFile::remove(programPassword);
        switch (c.beside) {
        case Beside::None:
            break;
        case Beside::FirstUse:
            ASSERT_TRUE(write(programPassword, integerForm(QStringLiteral("ABC"), ".")));
            break;
        case Beside::Set:
            ASSERT_TRUE(writePasswordFile(programPassword, QStringLiteral("abc")));
            break;
        case Beside::Damaged:
            ASSERT_TRUE(write(programPassword, "1\r\n2\r\n'\r\n"));
            break;
        }
        const QString expected = c.programFolderServes ? program : user;
        EXPECT_EQ(keyFolderOf(program, c.userFolderKnown ? user : QString(), c.writable), expected)
            << int(c.beside) << c.writable << c.userFolderKnown;
    }
    EXPECT_TRUE(folderWritable(program));
    EXPECT_FALSE(folderWritable(dir.filePath(QStringLiteral("missing"))));
}

TEST(CheckerPassword, CommandLineKeyIsLookedForInTheProgramFolderThenTheUsers)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString user = dir.filePath(QStringLiteral("user"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(user));
    ASSERT_TRUE(write(program + QStringLiteral("/both.ky4"), "8.0"));
    ASSERT_TRUE(write(user + QStringLiteral("/both.ky4"), "8.0"));
    ASSERT_TRUE(write(user + QStringLiteral("/Mine.KY4"), "8.0"));
    EXPECT_EQ(commandLineKeyFolder(QStringLiteral("both.ky4"), program, user), program);
    EXPECT_EQ(commandLineKeyFolder(QStringLiteral("mine.ky4"), program, user), user); // any letter case
    EXPECT_EQ(commandLineKeyFolder(QStringLiteral("none.ky4"), program, user), program); // reported as missing there
    EXPECT_EQ(commandLineKeyFolder(QStringLiteral("mine.ky4"), program, QString()), program);
    // A key given with its folder is read where it is given, never looked for elsewhere.
    EXPECT_EQ(commandLineKeyFolder(QStringLiteral("../user/Mine.KY4"), program, user), program);
    // A key found nowhere: the message names each path it was looked for at.
    EXPECT_EQ(commandLineKeyPaths(QStringLiteral("none.ky4"), program, user),
        QStringList({ program + QStringLiteral("/none.ky4"), user + QStringLiteral("/none.ky4") }));
    EXPECT_EQ(commandLineKeyPaths(QStringLiteral("none.ky4"), program, QString()),
        QStringList({ program + QStringLiteral("/none.ky4") }));
    EXPECT_EQ(commandLineKeyPaths(QStringLiteral("/elsewhere/none.ky4"), program, user),
        QStringList({ QStringLiteral("/elsewhere/none.ky4") }));
    EXPECT_EQ(commandLineKeyNotFoundMessage({ QStringLiteral("/p/none.ky4"), QStringLiteral("/u/none.ky4") }),
        u"File could not be found.  The answer key was looked for at /p/none.ky4 and at /u/none.ky4.");
    EXPECT_EQ(commandLineKeyNotFoundMessage({ QStringLiteral("/p/none.ky4") }),
        u"File could not be found.  The answer key was looked for at /p/none.ky4.");
}

// The password window's advice for a forgotten password: reinstalling brings a
// fresh password file into the program folder, but not into the user's data
// folder, where deleting the file is what resets it.
TEST(CheckerPassword, ForgottenPasswordAdviceFollowsThePasswordsPlace)
{
    const QString path = QStringLiteral("/home/t/.local/share/dorvel/quenmark.1QZ");
    const QString opening = QStringLiteral(
        "To prevent unauthorized access to the Dorvel solution checking program, you must establish a password.  After "
        "you click Ok to dismiss this dialog, you will be asked to key a password.  Remember the password because you "
        "will need it to access the Dorvel software.  ");
    EXPECT_EQ(firstUsePasswordMessage(path, PasswordPlace::ProgramFolder),
        opening + QStringLiteral("If you should forget the password, you must reinstall the software."));
    EXPECT_EQ(firstUsePasswordMessage(path, PasswordPlace::UserFolder),
        opening + QStringLiteral("To set a new password, delete /home/t/.local/share/dorvel/quenmark.1QZ."));
    EXPECT_EQ(incorrectPasswordMessage(path, PasswordPlace::ProgramFolder),
        u"Incorrect password.  If you have forgotten the password, you can reinstall the software.");
    EXPECT_EQ(incorrectPasswordMessage(path, PasswordPlace::UserFolder),
        u"Incorrect password.  To set a new password, delete /home/t/.local/share/dorvel/quenmark.1QZ.");
}
