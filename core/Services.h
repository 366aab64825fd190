// The seams between the program and the desktop: message boxes, prompts, file
// dialogs, the clock, the beep, the locale, printing, the clipboard, help and
// starting other programs. Logic code asks these; the program installs the Qt
// implementations and the tests install fakes that answer from a script.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace corvana
{

enum class MsgIcon { None, Critical, Question, Warning, Information };
// YesNo and YesNoDefaultNo: Escape and the close button answer No, for a
// question whose No keeps the work; YesNoDefaultNo has No as the default
// button (Enter answers No). YesNoMustAnswer: a question whose No throws work
// away; Escape and the close button leave it standing until Yes or No is
// chosen, so that a student backing out with Escape loses nothing.
// OkCancelMustAnswer: the same for an OK/Cancel question whose Cancel throws
// work away (OkCancel takes Escape as Cancel, where Cancel keeps everything).
enum class MsgButtons {
    Ok,
    OkCancel,
    OkCancelMustAnswer,
    AbortRetryIgnore,
    YesNoCancel,
    YesNo,
    RetryCancel,
    CancelTryContinue,
    YesNoDefaultNo,
    YesNoMustAnswer
};
enum class MsgAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No, TryAgain, Continue };

class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual MsgAnswer show(const QString& caption, const QString& text, MsgIcon icon, MsgButtons buttons) = 0;
    // A message with a detail too long for the box (a list of paths): the
    // box shows it on request, whole, in a text that scrolls. A service that
    // has no such place shows it under the text.
    virtual MsgAnswer showWithDetail(
        const QString& caption, const QString& text, const QString& detail, MsgIcon icon, MsgButtons buttons)
    {
        return show(caption, detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail, icon, buttons);
    }
};

class InputService
{
public:
    virtual ~InputService() = default;
    // A one-line prompt; false when cancelled.
    virtual bool getText(const QString& caption, const QString& prompt, QString& value) = 0;
};

struct FileDialogRequest {
    QString caption;
    QString initialFolder;
    QString fileName;
    QStringList filters; // "Data Files (*.qz4)"
    int filterIndex = 0;
    bool mustExist = true;
    bool confirmOverwrite = true;
};

class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    // The chosen path, or an empty text when cancelled.
    virtual QString openFile(const FileDialogRequest& request) = 0;
    virtual QString saveFile(const FileDialogRequest& request) = 0;
};

class ClockService
{
public:
    virtual ~ClockService() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class BeepService
{
public:
    virtual ~BeepService() = default;
    virtual void beep() = 0;
};

class LocaleService
{
public:
    virtual ~LocaleService() = default;
    // The short-date separator of the user's locale; empty when it gives none.
    virtual QString dateSeparator() const = 0;
};

class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

class HelpService
{
public:
    virtual ~HelpService() = default;
    virtual void showContext(int context) = 0;
    virtual void showKeyword(const QString& helpFile, const QString& keyword) = 0;
};

class LauncherService
{
public:
    virtual ~LauncherService() = default;
    // Starts a program detached with an argument list (never through a shell).
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // True while a program started by us under this name still runs.
    virtual bool isRunning(const QString& program) const = 0;
    // Opens a document with the desktop's program for it.
    virtual bool openDocument(const QString& path) = 0;
    // Full path of a program on the search path, or empty.
    virtual QString findProgram(const QString& name) const = 0;
};

class PrinterService
{
public:
    virtual ~PrinterService() = default;
    virtual QStringList fontFamilies() const = 0;
    // The print set-up dialog; false when cancelled.
    virtual bool showPrintSetup() = 0;
};

// The services in force. The program installs real ones at start-up; tests
// install fakes. Any left unset fall back to quiet defaults (a clock on the
// system time, no beep, "/" as separator, message boxes answering Cancel/No).
struct Services {
    MessageService* messages = nullptr;
    InputService* input = nullptr;
    FileDialogService* fileDialogs = nullptr;
    ClockService* clock = nullptr;
    BeepService* beeper = nullptr;
    LocaleService* locale = nullptr;
    ClipboardService* clipboard = nullptr;
    HelpService* help = nullptr;
    LauncherService* launcher = nullptr;
    PrinterService* printer = nullptr;
};

// The installed services, never null: unset ones answer with the quiet defaults.
MessageService& messages();
InputService& input();
FileDialogService& fileDialogs();
ClockService& clock();
BeepService& beeper();
LocaleService& localeService();
ClipboardService& clipboard();
HelpService& help();
LauncherService& launcher();
PrinterService& printer();

// Replaces the installed services; returns the previous set.
Services installServices(const Services& services);
const Services& installedServices();

// The answer of a box closed without a choice: Ok, No, Abort or Cancel by its
// buttons. The quiet defaults and the test fakes answer so, YesNoMustAnswer
// with No and OkCancelMustAnswer with Cancel.
MsgAnswer defaultAnswer(MsgButtons buttons);

// Whether the box's question must be answered by one of its buttons: Escape
// and the close button leave it standing.
bool mustBeAnswered(MsgButtons buttons);

// Shorthand for a message box.
MsgAnswer showMessage(
    const QString& caption, const QString& text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok);
// The same with a detail shown on request (MessageService::showWithDetail);
// an empty detail gives a plain message.
MsgAnswer showDetailedMessage(const QString& caption, const QString& text, const QString& detail,
    MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok);

} // namespace corvana
