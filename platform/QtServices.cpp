// Message boxes, prompts, file dialogs, clock, beep and locale on Qt.
#include "platform/QtServices.h"

#include "platform/ChildWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextEdit>

#include <algorithm>

namespace corvana
{

namespace
{
// The window in front and the control with the focus as a box opens, given
// back as it closes: left to the window system, the main window's work area
// may bring up another work window, and the student would go on typing there.
class FrontWindowKept
{
public:
    FrontWindowKept()
        : m_window(QApplication::activeWindow())
        , m_focus(QApplication::focusWidget())
    {
        for (QWidget* w = m_focus; w && !m_frame; w = w->parentWidget())
            m_frame = qobject_cast<QMdiSubWindow*>(w);
        if (!m_frame && m_window) {
            if (auto* area = m_window->findChild<QMdiArea*>())
                m_frame = area->activeSubWindow();
        }
    }
    ~FrontWindowKept()
    {
        if (!m_window || !m_window->isVisible())
            return;
        if (QApplication::activeWindow() != m_window) {
            m_window->raise();
            m_window->activateWindow();
        }
        if (m_frame && m_frame->isVisible() && m_frame->mdiArea()
            && m_frame->mdiArea()->activeSubWindow() != m_frame.data())
            m_frame->mdiArea()->setActiveSubWindow(m_frame);
        if (m_focus && m_focus->isVisible() && m_focus->window() == m_window.data()
            && QApplication::focusWidget() != m_focus.data())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    FrontWindowKept(const FrontWindowKept&) = delete;
    FrontWindowKept& operator=(const FrontWindowKept&) = delete;

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
    QPointer<QMdiSubWindow> m_frame;
};
} // namespace

namespace
{
// A message box is at least as wide as its caption needs in the window's
// title bar, so that the program's title is never cut in a box with a short
// text. Beside the caption stand the title bar's icon and its buttons: a
// window manager may draw minimise, maximise and close on a dialog whatever
// it is asked (openbox keeps the first two, the maximise button disabled),
// and its title font may be a little wider than the box's own bold face.
void keepCaptionWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int caption = metrics.horizontalAdvance(box.windowTitle());
    constexpr int titleBarPictures = 4; // icon, minimise, maximise, close
    int width = caption + caption / 8 + titleBarPictures * 2 * metrics.height() + 16;
    if (const QScreen* screen = box.screen())
        width = qMin(width, screen->availableGeometry().width() - 2 * metrics.height());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
        grid->columnCount());
}

// A narrow screen (a small one, or a large scaling) gives a box short lines,
// and a line may break after a slash: a short word such as "mm/dd/yy" or a
// date is kept whole by a word joiner after each of its slashes, so that the
// line breaks at the blank before it. A long one (a file's path) may still
// break there.
QString slashedWordsKeptWhole(const QString& text)
{
    constexpr qsizetype longestKeptWhole = 12;
    QString kept;
    kept.reserve(text.size() + 4);
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace())
            wordStart = i + 1;
        kept += text[i];
        if (text[i] != u'/' || i == wordStart || i + 1 >= text.size() || text[i + 1].isSpace())
            continue;
        qsizetype wordEnd = i + 1;
        while (wordEnd < text.size() && !text[wordEnd].isSpace())
            ++wordEnd;
        if (wordEnd - wordStart <= longestKeptWhole)
            kept += QChar(0x2060);
    }
    return kept;
}

// QMessageBox's detail takes no keys: past the lines it shows at once, only
// the mouse reaches the rest. It becomes a stop of the Tab round whose
// arrows, PageDown and Ctrl+End move through it, still read-only; Tab goes
// on from it to the buttons, and Enter and Escape answer the box.
void detailReadByKeys(QMessageBox& box)
{
    for (QTextEdit* text : box.findChildren<QTextEdit*>()) {
        text->setFocusPolicy(Qt::StrongFocus);
        text->setTabChangesFocus(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

// A box whose question must be answered: Escape and the close button leave
// it standing with a beep. QMessageBox would take No or Cancel as its Escape answer
// even with no escape button set, so the box takes both itself.
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool mustAnswer = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (mustAnswer && event->matches(QKeySequence::Cancel)) {
            beeper().beep();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (mustAnswer && !clickedButton()) {
            event->ignore();
            beeper().beep();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};
} // namespace

MsgAnswer QtMessageService::show(const QString& caption, const QString& text, MsgIcon icon, MsgButtons buttons)
{
    return showWithDetail(caption, text, QString(), icon, buttons);
}

MsgAnswer QtMessageService::showWithDetail(
    const QString& caption, const QString& text, const QString& detail, MsgIcon icon, MsgButtons buttons)
{
    const FrontWindowKept front;
    MessageBox box(m_parent);
    // A box keeps its size: no minimise or maximise button.
    box.setWindowFlags(fixedDialogFlags());
    // A window kept above the others (the problem's instructions) would cover
    // the box: the box is kept above too.
    const QWidgetList windows = QApplication::topLevelWidgets();
    box.setWindowFlag(Qt::WindowStaysOnTopHint, std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }));
    box.setWindowTitle(caption);
    box.setText(slashedWordsKeptWhole(text));
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    QMessageBox::StandardButtons set;
    QMessageBox::StandardButton escape = QMessageBox::Cancel;
    switch (buttons) {
    case MsgButtons::Ok:
        set = QMessageBox::Ok;
        escape = QMessageBox::Ok;
        break;
    case MsgButtons::OkCancel:
    case MsgButtons::OkCancelMustAnswer:
        set = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case MsgButtons::AbortRetryIgnore:
        set = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        escape = QMessageBox::Abort;
        break;
    case MsgButtons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case MsgButtons::YesNo:
        set = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case MsgButtons::RetryCancel:
        set = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    case MsgButtons::CancelTryContinue:
        set = QMessageBox::Cancel;
        break;
    case MsgButtons::YesNoDefaultNo:
        set = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case MsgButtons::YesNoMustAnswer:
        set = QMessageBox::Yes | QMessageBox::No;
        break;
    }
    if (mustBeAnswered(buttons)) {
        escape = QMessageBox::NoButton;
        box.mustAnswer = true;
    }
    box.setStandardButtons(set);
    box.setEscapeButton(escape);
    // Try Again and Continue have no standard button: they are added by caption.
    QAbstractButton* tryAgain = nullptr;
    QAbstractButton* proceed = nullptr;
    if (buttons == MsgButtons::CancelTryContinue) {
        tryAgain = box.addButton(QStringLiteral("&Try Again"), QMessageBox::ActionRole);
        proceed = box.addButton(QStringLiteral("&Continue"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
    }
    if (buttons == MsgButtons::YesNoDefaultNo)
        box.setDefaultButton(QMessageBox::No);
    // Its Show Details... button opens the whole detail in a text that scrolls.
    if (!detail.isEmpty()) {
        box.setDetailedText(detail);
        detailReadByKeys(box);
    }
    // Last: a change of icon or buttons lays the box out afresh.
    keepCaptionWhole(box);
    const int answer = box.exec();
    if (box.clickedButton() && box.clickedButton() == tryAgain)
        return MsgAnswer::TryAgain;
    if (box.clickedButton() && box.clickedButton() == proceed)
        return MsgAnswer::Continue;
    switch (answer) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Abort:
        return MsgAnswer::Abort;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    case QMessageBox::Ignore:
        return MsgAnswer::Ignore;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return MsgAnswer::Cancel;
    }
}

bool QtInputService::getText(const QString& caption, const QString& prompt, QString& value)
{
    bool ok = false;
    const QString answer
        = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = answer;
    return ok;
}

namespace
{
QFileDialog* makeDialog(const FileDialogRequest& request)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow(), request.caption, request.initialFolder);
    dialog->setNameFilters(request.filters);
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog->selectNameFilter(request.filters.at(request.filterIndex));
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}
} // namespace

QString QtFileDialogService::openFile(const FileDialogRequest& request)
{
    std::unique_ptr<QFileDialog> dialog(makeDialog(request));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}

QString QtFileDialogService::saveFile(const FileDialogRequest& request)
{
    std::unique_ptr<QFileDialog> dialog(makeDialog(request));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!request.confirmOverwrite)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().first();
}

QDateTime QtClockService::now() const
{
    return QDateTime::currentDateTime();
}

void QtBeepService::beep()
{
    QApplication::beep();
}

QString separatorOfDateFormat(const QString& format)
{
    for (const QChar c : format) {
        if (!c.isLetter() && c != u'\'' && c != u' ')
            return QString(c);
    }
    return QStringLiteral("/");
}

QString QtLocaleService::dateSeparator() const
{
    return separatorOfDateFormat(QLocale().dateFormat(QLocale::ShortFormat));
}

QString QtClipboardService::text() const
{
    return QApplication::clipboard()->text();
}

void QtClipboardService::setText(const QString& text)
{
    // A report copied in the spreadsheet form ends in a NUL, which the
    // desktop's clipboard would keep as a character of the text.
    QApplication::clipboard()->setText(text.endsWith(QChar(u'\0')) ? text.chopped(1) : text);
}

QStringList QtPrinterService::fontFamilies() const
{
    return QFontDatabase::families();
}

bool QtPrinterService::showPrintSetup()
{
    static QPrinter printer;
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

QtServices::QtServices()
{
    Services s = installedServices();
    s.messages = &m_messages;
    s.input = &m_input;
    s.fileDialogs = &m_files;
    s.clock = &m_clock;
    s.beeper = &m_beep;
    s.locale = &m_locale;
    s.clipboard = &m_clipboard;
    s.printer = &m_printer;
    m_previous = installServices(s);
}

QtServices::~QtServices()
{
    installServices(m_previous);
}

} // namespace corvana
