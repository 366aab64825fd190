// Fake services for the tests: message boxes and prompts answer from a script
// and record what was shown; the clock is fixed; beeps are counted.
#pragma once

#include "core/Services.h"

#include <QList>
#include <QQueue>
#include <functional>
#include <optional>

namespace corvana::fakes
{

struct ShownMessage {
    QString caption;
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
    QString detail; // shown on request (showWithDetail)
};

class ScriptedMessages : public MessageService
{
public:
    // Answers are taken in order; when the script runs out, the default answer
    // for the buttons is given (Ok, No, Cancel, Abort).
    QQueue<MsgAnswer> answers;
    QList<ShownMessage> shown;
    // Runs as each message is shown, before it is answered: what a test
    // notes of the screen behind it.
    std::function<void(const ShownMessage&)> whenShown;
    MsgAnswer show(const QString& caption, const QString& text, MsgIcon icon, MsgButtons buttons) override;
    MsgAnswer showWithDetail(
        const QString& caption, const QString& text, const QString& detail, MsgIcon icon, MsgButtons buttons) override;
    QStringList texts() const;
};

class ScriptedInput : public InputService
{
public:
    // Each entry answers one prompt; an entry without a value means Cancel.
    QQueue<std::optional<QString>> answers;
    QStringList prompts;
    bool getText(const QString& caption, const QString& prompt, QString& value) override;
};

class ScriptedFileDialogs : public FileDialogService
{
public:
    QQueue<QString> answers; // empty text = cancelled
    QList<FileDialogRequest> requests;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
};

class FixedClock : public ClockService
{
public:
    QDateTime fixed = QDateTime(QDate(2008, 3, 15), QTime(10, 30));
    QDateTime now() const override { return fixed; }
};

class CountingBeep : public BeepService
{
public:
    int count = 0;
    void beep() override { ++count; }
};

class FixedLocale : public LocaleService
{
public:
    QString separator = QStringLiteral("/");
    QString dateSeparator() const override { return separator; }
};

class RecordingLauncher : public LauncherService
{
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    QList<Start> started;
    QStringList opened;
    QStringList onPath; // programs that findProgram knows
    QStringList running;
    bool startResult = true;
    bool openResult = true; // what openDocument answers
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool isRunning(const QString& program) const override { return running.contains(program); }
    bool openDocument(const QString& path) override;
    QString findProgram(const QString& name) const override;
};

class RecordingHelp : public HelpService
{
public:
    QList<int> contexts;
    QStringList keywords;
    void showContext(int context) override { contexts.append(context); }
    void showKeyword(const QString& file, const QString& keyword) override { keywords.append(file + u'|' + keyword); }
};

class FakePrinter : public PrinterService
{
public:
    QStringList families;
    bool setupResult = true;
    int setupShown = 0;
    QStringList fontFamilies() const override { return families; }
    bool showPrintSetup() override
    {
        ++setupShown;
        return setupResult;
    }
};

class MemoryClipboard : public ClipboardService
{
public:
    QString value;
    QString text() const override { return value; }
    void setText(const QString& text) override { value = text; }
};

// Installs a full set of fakes for the lifetime of the object.
class FakeServices
{
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    ScriptedMessages messages;
    ScriptedInput input;
    ScriptedFileDialogs files;
    FixedClock clock;
    CountingBeep beep;
    FixedLocale locale;
    MemoryClipboard clipboard;
    RecordingHelp help;
    RecordingLauncher launcher;
    FakePrinter printer;

private:
    Services m_previous;
};

} // namespace corvana::fakes
