// The checker's access password and its file "quenmark.1QZ" in the program
// folder: 13 lines, lines 1 to 12 the stored password and line 13 the state
// ("." none set yet, "'" set). Two stored forms are read: the old integer
// form (one character code minus 7 a line) and the one-way form this program
// writes (a tag, the iteration count, a random salt and a PBKDF2-HMAC-SHA256
// hash of the upper-cased letters). Only the one-way form is ever written.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace corvana::dorvel
{

inline constexpr char16_t PasswordFileName[] = u"quenmark.1QZ";
inline constexpr char16_t PasswordFileUnreadableMessage[] = u"The password file quenmark.1QZ cannot be read.";
inline constexpr char16_t PasswordNotSavedMessage[] = u"The password could not be saved.";
inline constexpr int MaxPasswordLength = 12;
inline constexpr int MinPasswordLength = 3;

struct StoredPassword {
    enum class State { FirstUse, Set, Unreadable };
    enum class Form { None, Integer, OneWay };
    State state = State::FirstUse;
    Form form = Form::None;
    QString letters; // the integer form's password, upper-cased
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

QString passwordFilePath(const QString& programFolder);

// Where the password lies and the answer keys offered under it. A key is
// offered only under the password beside it: the program folder's keys when
// the program folder holds a set password or can be written (first use then
// writes the password there), else the keys of the user's data folder, whose
// password first use writes there.
QString keyFolderOf(const QString& programFolder, const QString& userFolder, bool programFolderWritable);
bool folderWritable(const QString& folder);

// Makes the user's data folder if need be and keeps it to its owner (mode
// 0700); false when it cannot be made.
bool prepareUserFolder(const QString& folder);

// The folder that a key named on the command line is read from: the program
// folder when the key is there, else the user's data folder when it is there.
// A key given with a folder of its own is read there (the program folder is
// answered).
QString commandLineKeyFolder(const QString& keyText, const QString& programFolder, const QString& userFolder);

// The paths a key named on the command line is looked for at, in order:
// in the program folder, then in the user's data folder; a key given with a
// folder of its own, at that path alone.
QStringList commandLineKeyPaths(const QString& keyText, const QString& programFolder, const QString& userFolder);
// The message of a key named on the command line that is found at none of them.
QString commandLineKeyNotFoundMessage(const QStringList& pathsLookedAt);

// A missing file is the first use; a file that exists but cannot be read, or
// that is marked set without either form, is Unreadable.
StoredPassword readPasswordFile(const QString& path);

// Whether the letters typed (any letter case) are the stored password.
bool verifyPassword(const StoredPassword& stored, const QString& typed);

// verifyPassword; a password verified in the integer form is stored again,
// in the one-way form, at path, and a file that others could read is kept
// to its owner from then on.
bool verifyAndUpgrade(const QString& path, const StoredPassword& stored, const QString& typed);

// Writes the one-way form of the letters with a fresh random salt, readable
// by its owner only (mode 0600); false when the file could not be written
// or the text is no password (newPasswordAccepted), the old file then left whole.
bool writePasswordFile(const QString& path, const QString& letters);

// PBKDF2-HMAC-SHA256 of the password's bytes.
QByteArray passwordDigest(const QByteArray& password, const QByteArray& salt, int iterations, int length = 32);

// Where the password lies decides what the password window's messages
// advise for a forgotten password: reinstalling, which brings a fresh
// password file into the program folder, or, for a password kept in the
// user's data folder, deleting that file (the next start asks for a new one).
enum class PasswordPlace { ProgramFolder, UserFolder };
QString firstUsePasswordMessage(const QString& passwordPath, PasswordPlace place);
QString incorrectPasswordMessage(const QString& passwordPath, PasswordPlace place);

// The keys the password box takes: letters A to Z in either case, and control codes of 15 and below.
bool passwordKeyAccepted(QChar ch);
// Whether a text is letters A to Z alone, in either case: all the password
// box takes, by whatever road (a paste holding anything else is refused whole).
bool passwordLetters(const QString& text);
// Whether a text may become the password: 3 to 12 letters once trimmed.
bool newPasswordAccepted(const QString& text);

} // namespace corvana::dorvel
