// A trace of the work windows and the focus for desktop checks.
#include "platform/DesktopTrace.h"

#include "platform/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace corvana
{

using namespace Qt::StringLiterals;

namespace
{
// A null widget shows as "-", and a widget with no object name shows as its class name, so every
// field of the trace has something to match.
QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("-");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString focusText(const QWidget* focus)
{
    if (!focus)
        return QStringLiteral("-");
    QString control;
    const QWidget* window = nullptr;
    // Walks up from the focus widget. The control is the first widget on the way, the focus itself
    // included, whose object name is set and does not start with "qt_". The walk stops at the
    // first widget held directly by a work-window frame, or at a top-level window, so a name above
    // that window is never taken as the control.
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (control.isEmpty() && !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            control = w->objectName();
        // A work window is the widget its frame holds.
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget()) || w->isWindow()) {
            window = w;
            break;
        }
    }
    return nameOf(window) + u'/'
        + (control.isEmpty() ? QString::fromLatin1(focus->metaObject()->className()) : control);
}

QString stateText(const QWidget* w)
{
    // Minimized is tested first, so a window flagged both minimized and maximized reads
    // "minimized".
    if (w->isMinimized())
        return QStringLiteral("minimized");
    if (w->isMaximized())
        return QStringLiteral("maximized");
    return QStringLiteral("normal");
}

QString placeText(const QWidget* w)
{
    // The top-left corner is mapped to screen coordinates, so the frame, client, area and focus
    // places can be compared with one another.
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1,%2,%3,%4").arg(at.x()).arg(at.y()).arg(w->width()).arg(w->height());
}
} // namespace

QString desktopTraceLine(const QWidget* mainWindow)
{
    QString line = u"focus="_s + focusText(QApplication::focusWidget());
    // The grid cell the focus is in and what it holds, or what a box holds,
    // or a list's current line (blanks shown as "_"), to see what the keys
    // typed did.
    const QWidget* focus = QApplication::focusWidget();
    const SpreadGrid* grid = nullptr;
    // Walking up from the focus finds the grid even when the focus is inside one of its cells'
    // editors.
    for (const QWidget* w = focus; w && !grid; w = w->parentWidget())
        grid = qobject_cast<const SpreadGrid*>(w);
    QString shown;
    if (grid) {
        const auto* editor = qobject_cast<const QLineEdit*>(grid->editorWidget());
        // An open line-edit editor shows the typed text that the cell has not taken yet; otherwise
        // this shows the stored text of the active cell.
        shown = editor ? editor->text() : grid->cellText(grid->activeColumn(), grid->activeRow());
        line += u" cell="_s + QString::number(grid->activeColumn()) + u',' + QString::number(grid->activeRow());
    } else if (const auto* box = qobject_cast<const QLineEdit*>(focus)) {
        shown = box->text();
    } else if (const auto* list = qobject_cast<const QComboBox*>(focus)) {
        shown = list->currentText();
    } else if (const auto* lines = qobject_cast<const QListWidget*>(focus)) {
        shown = lines->currentItem() ? lines->currentItem()->text() : QString();
    }
    // The "edit=" field appears only for these four kinds of focus, even when what they hold is
    // empty. For any other focus the field is left out.
    if (grid || qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QComboBox*>(focus)
        || qobject_cast<const QListWidget*>(focus))
        line += u" edit="_s + shown.replace(u' ', u'_');
    if (const QWidget* modal = QApplication::activeModalWidget()) {
        line += u" modal="_s + nameOf(modal);
        // What a message box asks (blanks shown as "_"; the joiners that keep
        // its short slashed words whole left out).
        if (const auto* box = qobject_cast<const QMessageBox*>(modal))
            line += u" ask="_s + QString(box->text()).remove(QChar(0x2060)).replace(u' ', u'_');
    }
    // With no main window, or no work area in it, the line ends after the focus and modal fields.
    const QMdiArea* area = mainWindow ? mainWindow->findChild<QMdiArea*>() : nullptr;
    if (!area)
        return line;
    // activeSubWindow() gives null while the work area is not in the active window, so the current
    // sub-window stands in for it then.
    const QMdiSubWindow* front = area->activeSubWindow();
    if (!front)
        front = area->currentSubWindow();
    if (front && front->widget()) {
        line += u" front="_s + nameOf(front->widget()) + u" state="_s + stateText(front) + u" frame="_s
            + placeText(front) + u" client="_s + placeText(front->widget());
    } else {
        line += u" front=-"_s;
    }
    line += u" area="_s + placeText(area->viewport());
    QStringList others;
    // Only visible frames that hold a widget are listed, other than the front one, in the order
    // subWindowList() returns them.
    for (const QMdiSubWindow* sub : area->subWindowList()) {
        if (sub != front && sub->widget() && sub->isVisible())
            others << nameOf(sub->widget()) + u':' + stateText(sub);
    }
    line += u" others="_s + (others.isEmpty() ? u"-"_s : others.join(u','));
    if (focus)
        line += u" focusat="_s + placeText(focus);
    return line;
}

void startDesktopTrace(const QWidget* mainWindow)
{
    const QString path = qEnvironmentVariable("CORVANA_DESKTOP_TRACE");
    // With no file named, or no application object, no timer is made and nothing is ever written.
    if (path.isEmpty() || !qApp)
        return;
    auto* timer = new QTimer(qApp);
    // Guarded, so that once the main window is destroyed desktopTraceLine() gets null and writes
    // only the focus and modal fields.
    QPointer<const QWidget> watched(mainWindow);
    // last starts empty and a line always begins with "focus=", so the first line is always
    // written.
    QObject::connect(timer, &QTimer::timeout, qApp, [path, watched, last = QString()]() mutable {
        const QString line = desktopTraceLine(watched);
        if (line == last)
            return;
        last = line;
        QFile file(path);
        // The file is opened in append mode for each changed line and closed again as file leaves
        // scope. A line whose open fails is not written.
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((line + u'\n').toUtf8());
    });
    timer->start(100);
}

} // namespace corvana
