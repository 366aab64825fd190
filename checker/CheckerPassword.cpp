// The checker's password file.
#include "checker/CheckerPassword.h"

#include "checker/CheckerFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace corvana::dorvel
{

namespace
{
const QString OneWayTag = QStringLiteral("PBKDF2-HMAC-SHA256");
constexpr int Iterations = 100000;
constexpr int SaltBytes = 16;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Only a length mismatch returns early; the bytes of equal-length arrays are always all compared,
// so the time taken does not depend on how many leading bytes match.
bool constantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Each pair's XOR is ORed in, so any differing bit leaves diff non-zero to the end.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString passwordFilePath(const QString& programFolder)
{
    return programFolder + u'/' + QString::fromUtf16(PasswordFileName);
}

QString keyFolderOf(const QString& programFolder, const QString& userFolder, bool programFolderWritable)
{
    // With no user folder there is nowhere else to go, so the program folder is answered even when
    // it cannot be written.
    if (programFolderWritable || userFolder.isEmpty())
        return programFolder;
    // A password file here that this user cannot read, or whose first use
    // cannot be written here, guards nothing this user can reach.
    if (readPasswordFile(passwordFilePath(programFolder)).state == StoredPassword::State::Set)
        return programFolder;
    return userFolder;
}

bool folderWritable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

bool prepareUserFolder(const QString& folder)
{
    // mkpath also succeeds on a folder that already exists, and the owner-only mode is then set on
    // it again, narrowing a folder made wider earlier.
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder, OwnerOnlyFolder);
}

namespace
{
bool namesAFolder(const QString& keyText)
{
    // Both separators count on every platform, as in NormalizePath and StripFolder.
    return keyText.contains(u'/') || keyText.contains(u'\\');
}
} // namespace

QString commandLineKeyFolder(const QString& keyText, const QString& programFolder, const QString& userFolder)
{
    if (namesAFolder(keyText) || userFolder.isEmpty())
        return programFolder;
    // The program folder is tried first, so a key present in both folders is read from it; a key
    // found in neither also answers the program folder.
    if (QFileInfo::exists(resolveKeyPath(keyText, programFolder)))
        return programFolder;
    if (QFileInfo::exists(resolveKeyPath(keyText, userFolder)))
        return userFolder;
    return programFolder;
}

QStringList commandLineKeyPaths(const QString& keyText, const QString& programFolder, const QString& userFolder)
{
    QStringList paths { resolveKeyPath(keyText, programFolder) };
    // For example, "week3.ky" with a user folder gives two paths, while "keys/week3.ky" gives one.
    if (!namesAFolder(keyText) && !userFolder.isEmpty())
        paths << resolveKeyPath(keyText, userFolder);
    return paths;
}

QString commandLineKeyNotFoundMessage(const QStringList& pathsLookedAt)
{
    QStringList at;
    for (const QString& path : pathsLookedAt)
        at << QStringLiteral("at ") + QDir::toNativeSeparators(path);
    // Two paths give "... The answer key was looked for at A and at B." after the table's text of
    // error 53.
    return checkerFileError(FileNotFoundError).text + QStringLiteral("  The answer key was looked for ")
        + at.join(QStringLiteral(" and ")) + u'.';
}

QByteArray passwordDigest(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, length);
}

StoredPassword readPasswordFile(const QString& path)
{
    StoredPassword stored;
    // A missing file keeps the default state, FirstUse.
    if (!QFileInfo::exists(path))
        return stored;
    QFile file(path);
    // From here on, every early return reports Unreadable.
    stored.state = StoredPassword::State::Unreadable;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return stored;
    // Text mode turns "\r\n" into "\n" on reading, and the trimming below removes any stray "\r".
    QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    // A file from writePasswordFile splits into 14 parts because of its final line break, so 13 is
    // the least accepted.
    if (file.error() != QFileDevice::NoError || lines.size() < 13)
        return stored;
    for (QString& line : lines)
        line = line.trimmed();
    // The thirteenth line (index 12) is the state marker; any marker other than "." or "'" is
    // Unreadable.
    if (lines.at(12) == u".") {
        stored.state = StoredPassword::State::FirstUse;
        return stored;
    }
    if (lines.at(12) != u"'")
        return stored;
    if (lines.at(0) == OneWayTag) {
        bool ok = false;
        stored.iterations = lines.at(1).toInt(&ok);
        stored.salt = QByteArray::fromHex(lines.at(2).toLatin1());
        stored.hash = QByteArray::fromHex(lines.at(3).toLatin1());
        // The hash must be 32 bytes, the length passwordDigest gives by default, and the count
        // read here is the one used to verify, whatever Iterations now is.
        if (!ok || stored.iterations <= 0 || stored.salt.isEmpty() || stored.hash.size() != 32)
            return stored;
        stored.form = StoredPassword::Form::OneWay;
        stored.state = StoredPassword::State::Set;
        return stored;
    }
    QString letters;
    // Each of the first 12 lines plus 7 must be a printable code from 32 to 126; a line "58", for
    // example, gives 65, "A".
    for (int i = 0; i < 12; ++i) {
        bool ok = false;
        const int code = lines.at(i).toInt(&ok) + 7;
        if (!ok || code < 32 || code > 126)
            return stored;
        letters += QChar(code);
    }
    // Trailing blanks pad a short password out to 12 lines; a password of blanks alone is
    // Unreadable.
    while (letters.endsWith(u' '))
        letters.chop(1);
    if (letters.isEmpty())
        return stored;
    stored.letters = letters.toUpper();
    stored.form = StoredPassword::Form::Integer;
    stored.state = StoredPassword::State::Set;
    return stored;
}

bool verifyPassword(const StoredPassword& stored, const QString& typed)
{
    if (stored.state != StoredPassword::State::Set)
        return false;
    // Trimming and upper-casing here match writePasswordFile's hashing and the upper-cased integer
    // letters, so "abc " verifies against a password set as "ABC".
    const QString upper = typed.trimmed().toUpper();
    if (stored.form == StoredPassword::Form::Integer)
        return !upper.isEmpty() && upper == stored.letters;
    if (stored.form == StoredPassword::Form::OneWay)
        return constantTimeEqual(passwordDigest(upper.toLatin1(), stored.salt, stored.iterations), stored.hash);
    return false;
}

bool verifyAndUpgrade(const QString& path, const StoredPassword& stored, const QString& typed)
{
    if (!verifyPassword(stored, typed))
        return false;
    // The write's result is not checked: the password still verifies, and an old password that
    // newPasswordAccepted refuses (two letters, say) keeps the integer form.
    if (stored.form == StoredPassword::Form::Integer)
        writePasswordFile(path, typed);
    else if (QFile::permissions(path) & ~(OwnerOnlyFile | QFileDevice::ReadUser | QFileDevice::WriteUser))
        QFile::setPermissions(path, OwnerOnlyFile); // a file of an older version; failing leaves it as it was
    return true;
}

bool writePasswordFile(const QString& path, const QString& letters)
{
    if (!newPasswordAccepted(letters))
        return false;
    QByteArray salt(SaltBytes, '\0');
    // The 16 salt bytes are filled as four 32-bit words, so SaltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    const QByteArray hash = passwordDigest(letters.trimmed().toUpper().toLatin1(), salt, Iterations);
    QStringList lines { OneWayTag, QString::number(Iterations), QString::fromLatin1(salt.toHex()),
        QString::fromLatin1(hash.toHex()) };
    while (lines.size() < 12)
        lines << QString();
    lines << QStringLiteral("'");
    // QSaveFile replaces the file only on commit, so a failure at any step leaves the old file
    // whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Before the hash is written, so that no one else ever reads it. A file
    // system without permissions (a FAT stick) refuses this and keeps the file all the same.
    file.setPermissions(OwnerOnlyFile);
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return file.commit();
}

namespace
{
QString deleteToReset(const QString& passwordPath)
{
    return QStringLiteral("To set a new password, delete ") + QDir::toNativeSeparators(passwordPath) + u'.';
}
} // namespace

QString firstUsePasswordMessage(const QString& passwordPath, PasswordPlace place)
{
    return QStringLiteral("To prevent unauthorized access to the Dorvel solution checking program, you must establish "
                          "a password.  After you click Ok to dismiss this dialog, you will be asked to key a "
                          "password.  Remember the password because you will need it to access the Dorvel "
                          "software.  ")
        + (place == PasswordPlace::UserFolder
                ? deleteToReset(passwordPath)
                : QStringLiteral("If you should forget the password, you must reinstall the software."));
}

QString incorrectPasswordMessage(const QString& passwordPath, PasswordPlace place)
{
    return QStringLiteral("Incorrect password.  ")
        + (place == PasswordPlace::UserFolder
                ? deleteToReset(passwordPath)
                : QStringLiteral("If you have forgotten the password, you can reinstall the software."));
}

bool passwordKeyAccepted(QChar ch)
{
    const char16_t c = ch.unicode();
    // Codes of 15 and below let editing keys such as backspace (8) and carriage return (13)
    // through the key filter.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c <= 15;
}

bool passwordLetters(const QString& text)
{
    return std::all_of(
        text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() > 15 && passwordKeyAccepted(ch); });
}

bool newPasswordAccepted(const QString& text)
{
    // Length is counted after trimming: "  abcd " is four letters and accepted, while "ab" is
    // refused.
    const QString letters = text.trimmed();
    return letters.size() >= MinPasswordLength && letters.size() <= MaxPasswordLength && passwordLetters(letters);
}

} // namespace corvana::dorvel
