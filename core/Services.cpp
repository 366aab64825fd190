// The registry of installed services and the quiet defaults.
#include "core/Services.h"

namespace corvana
{

namespace
{

// Shows nothing and answers every box as if it were closed without a choice, through
// defaultAnswer: a YesNo question gets No, an Ok box gets Ok.
class QuietMessages : public MessageService
{
public:
    MsgAnswer show(const QString&, const QString&, MsgIcon, MsgButtons buttons) override
    {
        return defaultAnswer(buttons);
    }
};

class QuietInput : public InputService
{
public:
    // Acts as a cancelled prompt: returns false and leaves value as it was.
    bool getText(const QString&, const QString&, QString&) override { return false; }
};

class QuietFileDialogs : public FileDialogService
{
public:
    // An empty path is a file dialog's cancelled answer, so callers take both of these as
    // cancelled.
    QString openFile(const FileDialogRequest&) override { return {}; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
};

class SystemClock : public ClockService
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class NoBeep : public BeepService
{
public:
    void beep() override { }
};

class SlashLocale : public LocaleService
{
public:
    QString dateSeparator() const override { return QStringLiteral("/"); }
};

class MemoryClipboard : public ClipboardService
{
public:
    // Keeps the text in the process only. Each fallback is a single instance, so every caller
    // reads what any caller last stored.
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};

class NoHelp : public HelpService
{
public:
    void showContext(int) override { }
    void showKeyword(const QString&, const QString&) override { }
};

class NoLauncher : public LauncherService
{
public:
    // Every request fails or finds nothing, so no other program is started or found.
    bool startDetached(const QString&, const QStringList&) override { return false; }
    bool isRunning(const QString&) const override { return false; }
    bool openDocument(const QString&) override { return false; }
    QString findProgram(const QString&) const override { return {}; }
};

class NoPrinter : public PrinterService
{
public:
    QStringList fontFamilies() const override { return {}; }
    bool showPrintSetup() override { return false; }
};

// A function-local static made on first call, so the registry exists whenever any accessor or
// installServices first runs.
Services& current()
{
    static Services s;
    return s;
}

template <typename T, typename Fallback> T& pick(T* installed)
{
    // One fallback per template instantiation, made on first use and kept for the program's life.
    // Each unset slot falls back on its own, so a set with only a clock still gets quiet messages.
    static Fallback fallback;
    return installed ? *installed : fallback;
}

} // namespace

MessageService& messages()
{
    return pick<MessageService, QuietMessages>(current().messages);
}
InputService& input()
{
    return pick<InputService, QuietInput>(current().input);
}
FileDialogService& fileDialogs()
{
    return pick<FileDialogService, QuietFileDialogs>(current().fileDialogs);
}
ClockService& clock()
{
    return pick<ClockService, SystemClock>(current().clock);
}
BeepService& beeper()
{
    return pick<BeepService, NoBeep>(current().beeper);
}
LocaleService& localeService()
{
    return pick<LocaleService, SlashLocale>(current().locale);
}
ClipboardService& clipboard()
{
    return pick<ClipboardService, MemoryClipboard>(current().clipboard);
}
HelpService& help()
{
    return pick<HelpService, NoHelp>(current().help);
}
LauncherService& launcher()
{
    return pick<LauncherService, NoLauncher>(current().launcher);
}
PrinterService& printer()
{
    return pick<PrinterService, NoPrinter>(current().printer);
}

Services installServices(const Services& services)
{
    // Unset slots are replaced too. Returning the old set lets a caller such as a test restore it
    // by installing it again. The pointers are only stored, and nothing here deletes them.
    Services previous = current();
    current() = services;
    return previous;
}

const Services& installedServices()
{
    return current();
}

MsgAnswer defaultAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
    case MsgButtons::YesNoMustAnswer:
        return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore:
        return MsgAnswer::Abort;
    default:
        // OkCancel, OkCancelMustAnswer, YesNoCancel, RetryCancel and CancelTryContinue all fall
        // here and answer Cancel.
        return MsgAnswer::Cancel;
    }
}

bool mustBeAnswered(MsgButtons buttons)
{
    // Only the two MustAnswer kinds; every other kind gives false.
    return buttons == MsgButtons::YesNoMustAnswer || buttons == MsgButtons::OkCancelMustAnswer;
}

MsgAnswer showMessage(const QString& caption, const QString& text, MsgIcon icon, MsgButtons buttons)
{
    return messages().show(caption, text, icon, buttons);
}

MsgAnswer showDetailedMessage(
    const QString& caption, const QString& text, const QString& detail, MsgIcon icon, MsgButtons buttons)
{
    // An empty detail goes to plain show, so an override of showWithDetail never receives an empty
    // detail from here.
    if (detail.isEmpty())
        return messages().show(caption, text, icon, buttons);
    return messages().showWithDetail(caption, text, detail, icon, buttons);
}

} // namespace corvana
