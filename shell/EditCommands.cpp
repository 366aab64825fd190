// The Edit menu's clipboard commands.
#include "shell/EditCommands.h"

#include "core/GridAccess.h"
#include "core/Services.h"
#include "platform/NumericEdit.h"
#include "platform/SpreadGrid.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace corvana
{

EditTarget editTargetOf(QWidget* focus)
{
    if (!focus)
        return {};
    // A grid, or an editor inside a grid, is the grid.
    if (SpreadGrid* spread = SpreadGrid::gridOf(focus))
        return EditTarget { EditTargetKind::Grid, spread, spread };
    for (QWidget* w = focus; w && !qobject_cast<QMdiSubWindow*>(w); w = w->parentWidget()) {
        if (auto* grid = dynamic_cast<GridAccess*>(w))
            return EditTarget { EditTargetKind::Grid, w, grid };
        if (w->isWindow())
            break;
    }
    QWidget* parent = focus->parentWidget();
    const bool inside = parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent));
    if (!inside
        && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)))
        return EditTarget { EditTargetKind::TextBox, focus, nullptr };
    return EditTarget { EditTargetKind::Other, focus, nullptr };
}

EditMenuEnabled editMenuStateFor(EditTargetKind kind)
{
    switch (kind) {
    case EditTargetKind::Grid:
    case EditTargetKind::TextBox:
        return { true, true, true };
    default:
        return {};
    }
}

namespace
{

QString selectionOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->selectedText();
    QString text;
    if (auto* edit = qobject_cast<QTextEdit*>(box))
        text = edit->textCursor().selectedText();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        text = plain->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

// A read-only box (the problem's instructions) is the program's, not the
// student's: it is copied, never changed.
bool readOnly(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(box))
        return edit->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->isReadOnly();
    return false;
}

void removeSelection(QWidget* box)
{
    if (readOnly(box))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        if (line->hasSelectedText())
            line->del();
    } else if (auto* edit = qobject_cast<QTextEdit*>(box)) {
        edit->textCursor().removeSelectedText();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->textCursor().removeSelectedText();
    }
}

// A one-line box takes the paste as the student's edit, as typing over its
// whole text would: its window sees it as typed (a page's change mark set)
// and Undo takes it back.
void replaceAll(QWidget* box, const QString& text)
{
    if (readOnly(box))
        return;
    // A number box takes a paste as Ctrl+V there takes it.
    if (auto* number = qobject_cast<NumericEdit*>(box)) {
        number->pasteText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->selectAll();
        line->insert(text);
    } else if (auto* edit = qobject_cast<QTextEdit*>(box)) {
        edit->setPlainText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        plain->setPlainText(text);
    }
}

// Our grid takes the text as the user's edit, so that its window sees the
// change; another grid gets it written. A locked cell is the program's, not
// the user's: it is copied, never changed.
void writeActiveCell(const EditTarget& target, const QString& text)
{
    if (auto* spread = qobject_cast<SpreadGrid*>(target.widget)) {
        spread->pasteIntoActiveCell(text);
        return;
    }
    GridAccess& grid = *target.grid;
    if (!grid.isCellLocked(grid.activeColumn(), grid.activeRow()))
        grid.setCellText(grid.activeColumn(), grid.activeRow(), text);
}

} // namespace

void editCopy(const EditTarget& target)
{
    clipboard().setText(QString());
    if (target.kind == EditTargetKind::TextBox) {
        clipboard().setText(selectionOf(target.widget));
    } else if (target.kind == EditTargetKind::Grid) {
        GridAccess& grid = *target.grid;
        clipboard().setText(grid.cellText(grid.activeColumn(), grid.activeRow()));
    }
}

void editCut(const EditTarget& target)
{
    editCopy(target);
    if (target.kind == EditTargetKind::TextBox) {
        removeSelection(target.widget);
    } else if (target.kind == EditTargetKind::Grid) {
        writeActiveCell(target, QString());
    }
}

void editPaste(const EditTarget& target)
{
    const QString text = clipboard().text();
    if (target.kind == EditTargetKind::TextBox) {
        replaceAll(target.widget, text);
    } else if (target.kind == EditTargetKind::Grid) {
        writeActiveCell(target, text);
    }
}

} // namespace corvana
