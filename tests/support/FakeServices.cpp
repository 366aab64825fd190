// Scripted fakes of the desktop services.
#include "tests/support/FakeServices.h"

namespace corvana::fakes
{

MsgAnswer ScriptedMessages::show(const QString& caption, const QString& text, MsgIcon icon, MsgButtons buttons)
{
    // A plain message goes through the detailed path with an empty detail, so both kinds are
    // recorded and answered the same way.
    return showWithDetail(caption, text, QString(), icon, buttons);
}

MsgAnswer ScriptedMessages::showWithDetail(
    const QString& caption, const QString& text, const QString& detail, MsgIcon icon, MsgButtons buttons)
{
    // The message is recorded before whenShown runs, so the callback sees it as shown.last().
    shown.append({ caption, text, icon, buttons, detail });
    if (whenShown)
        whenShown(shown.last());
    // Scripted answers are used first in, first out; once the queue is empty, every later message
    // gets defaultAnswer for its buttons.
    if (!answers.isEmpty())
        return answers.dequeue();
    return defaultAnswer(buttons);
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const ShownMessage& m : shown)
        out.append(m.text);
    return out;
}

bool ScriptedInput::getText(const QString&, const QString& prompt, QString& value)
{
    prompts.append(prompt);
    // An empty script and an entry without a value both answer Cancel: false is returned and value
    // is left as the caller passed it.
    if (answers.isEmpty())
        return false;
    const std::optional<QString> answer = answers.dequeue();
    if (!answer)
        return false;
    value = *answer;
    return true;
}

QString ScriptedFileDialogs::openFile(const FileDialogRequest& request)
{
    requests.append(request);
    // Open and save dialogs draw from one queue in call order; an empty queue answers empty text,
    // which means cancelled.
    return answers.isEmpty() ? QString() : answers.dequeue();
}

QString ScriptedFileDialogs::saveFile(const FileDialogRequest& request)
{
    requests.append(request);
    return answers.isEmpty() ? QString() : answers.dequeue();
}

bool RecordingLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    started.append({ program, arguments });
    // A program counts as running only if its start succeeded, so isRunning follows startResult as
    // it stood at each call.
    if (startResult)
        running.append(program);
    return startResult;
}

bool RecordingLauncher::openDocument(const QString& path)
{
    opened.append(path);
    return openResult;
}

QString RecordingLauncher::findProgram(const QString& name) const
{
    // For example, with "gzip" in onPath, findProgram("gzip") gives "/usr/bin/gzip".
    return onPath.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
}

FakeServices::FakeServices()
{
    Services s;
    s.messages = &messages;
    s.input = &input;
    s.fileDialogs = &files;
    s.clock = &clock;
    s.beeper = &beep;
    s.locale = &locale;
    s.clipboard = &clipboard;
    s.help = &help;
    s.launcher = &launcher;
    s.printer = &printer;
    // The installed set points at this object's members, so it is valid only while this object
    // lives; what installServices returned is kept for the destructor.
    m_previous = installServices(s);
}

FakeServices::~FakeServices()
{
    // Puts back the set that was installed before this object's constructor ran.
    installServices(m_previous);
}

} // namespace corvana::fakes
