// The real services, on Qt Widgets.
#pragma once

#include "core/Services.h"

#include <memory>

class QWidget;

namespace corvana
{

class QtMessageService : public MessageService
{
public:
    explicit QtMessageService(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }
    MsgAnswer show(const QString& caption, const QString& text, MsgIcon icon, MsgButtons buttons) override;
    MsgAnswer showWithDetail(
        const QString& caption, const QString& text, const QString& detail, MsgIcon icon, MsgButtons buttons) override;

private:
    QWidget* m_parent;
};

class QtInputService : public InputService
{
public:
    bool getText(const QString& caption, const QString& prompt, QString& value) override;
};

class QtFileDialogService : public FileDialogService
{
public:
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
};

class QtClockService : public ClockService
{
public:
    QDateTime now() const override;
};

class QtBeepService : public BeepService
{
public:
    void beep() override;
};

class QtLocaleService : public LocaleService
{
public:
    QString dateSeparator() const override;
};

class QtClipboardService : public ClipboardService
{
public:
    QString text() const override;
    void setText(const QString& text) override;
};

class QtPrinterService : public PrinterService
{
public:
    QStringList fontFamilies() const override;
    bool showPrintSetup() override;
};

// The separator found in a short-date format such as "M/d/yy" or "dd.MM.yyyy":
// the first character that is not a date letter; "/" when there is none.
QString separatorOfDateFormat(const QString& format);

// Owns one of each real service and installs them for the program's run.
class QtServices
{
public:
    QtServices();
    ~QtServices();
    QtMessageService& messageService() { return m_messages; }

private:
    QtMessageService m_messages;
    QtInputService m_input;
    QtFileDialogService m_files;
    QtClockService m_clock;
    QtBeepService m_beep;
    QtLocaleService m_locale;
    QtClipboardService m_clipboard;
    QtPrinterService m_printer;
    Services m_previous;
};

} // namespace corvana
