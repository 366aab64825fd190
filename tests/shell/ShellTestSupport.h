// Helpers of the main-window tests: a small grid widget, work windows that
// record their closing, a program folder, and answering the user-name dialog.
#pragma once

#include "core/GridAccess.h"
#include "data/AppState.h"
#include "platform/GridFocus.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "shell/WorkWindowFocus.h"
#include "shell/frmUser.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

namespace corvana::testing
{

// A grid of texts that the Edit commands and the journal search can work on.
class TestGrid : public QWidget, public GridAccess
{
public:
    explicit TestGrid(int columns, int rows, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_columns(columns)
        , m_cells(rows, QStringList(columns))
    {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(200, 100);
    }
    int activeColumn() const override { return m_col; }
    int activeRow() const override { return m_row; }
    void setActiveCell(int column, int row) override
    {
        m_col = column;
        m_row = row;
    }
    int maxColumns() const override { return m_columns; }
    int maxRows() const override { return int(m_cells.size()); }
    QString cellText(int column, int row) const override
    {
        if (row < 1 || row > m_cells.size() || column < 1 || column > m_columns)
            return {};
        return m_cells[row - 1][column - 1];
    }
    void setCellText(int column, int row, const QString& text) override
    {
        if (row >= 1 && row <= m_cells.size() && column >= 1 && column <= m_columns)
            m_cells[row - 1][column - 1] = text;
    }
    bool isCellLocked(int column, int row) const override { return m_locked.contains({ column, row }); }
    bool hasSelection() const override { return false; }
    QString selectedText() const override { return cellText(m_col, m_row); }

    void setRow(int row, const QStringList& texts)
    {
        for (int c = 0; c < texts.size(); ++c)
            setCellText(c + 1, row, texts[c]);
    }
    void lock(int column, int row) { m_locked.append({ column, row }); }

private:
    int m_columns;
    QList<QStringList> m_cells;
    QList<std::pair<int, int>> m_locked;
    int m_col = 1;
    int m_row = 1;
};

// A work window that notes its closing in a shared log.
class LoggingWindow : public QWidget
{
public:
    LoggingWindow(const QString& name, QStringList* log)
        : m_name(name)
        , m_log(log)
    {
        setObjectName(name);
        setWindowTitle(name);
        resize(240, 160);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_log)
            m_log->append(m_name);
        event->accept();
    }

private:
    QString m_name;
    QStringList* m_log;
};

// Registers a logging window under name; fill adds its controls, focus is its
// registration's focus rule.
inline void registerLoggingWindow(MainForm& form, const QString& name, QStringList* log,
    std::function<void(QWidget*)> fill = {}, FocusRule focus = {})
{
    WindowSpec spec;
    spec.name = name;
    spec.factory = [name, log, fill](QWidget* parent) {
        auto* w = new LoggingWindow(name, log);
        if (parent)
            w->setParent(parent, Qt::Window);
        if (fill)
            fill(w);
        return w;
    };
    spec.focus = std::move(focus);
    // The stand-in takes the installed window's place in the main window's commands.
    if (const WindowSpec* installed = form.registry().spec(name))
        spec.commands = installed->commands;
    form.registerWindow(spec);
}

// The focus rules the Account Maintenance and Accounting Drills windows
// register, over the test windows' controls of the same names.
inline FocusRule maintenanceFocusRule(const CompanyData& company)
{
    return [&company](QWidget* window) {
        namespace ui = controls::frmAcctMaint;
        const QLatin1String grids[]
            = { ui::grdGLAccounts, ui::grdAPAccounts, ui::grdArAccounts, ui::grdFixed, ui::grdPayroll, ui::grdInvent };
        if (const std::optional<MaintenanceCursor> cursor = maintenanceCursor(company))
            focusGridCell(window->findChild<QWidget*>(grids[cursor->page]), 1, cursor->row, true);
    };
}

inline FocusRule drillsFocusRule(const CompanyData& company)
{
    return [&company](QWidget* window) {
        switch (drillFocus(company)) {
        case DrillFocus::AccountBox:
            window->findChild<QWidget*>(controls::frmDrills::cmbSelectAccount)->setFocus();
            break;
        case DrillFocus::EquationGrid:
            focusGridCell(window->findChild<QWidget*>(controls::frmDrills::grdEquation), 1, 1);
            break;
        case DrillFocus::Unchanged:
            break;
        }
    };
}

// A journal window for Find and Find Next: a find box with its text box and a
// grid, offered to the main window as the Journal Entries window offers its own.
class FindingWindow : public LoggingWindow, public FindAccess
{
public:
    FindingWindow(const QString& name, QStringList* log)
        : LoggingWindow(name, log)
    {
    }
    QFrame* box = nullptr;
    QLineEdit* text = nullptr;
    int findNextRuns = 0;

    void showFindBox(const QPoint& place) override
    {
        box->move(place);
        box->show();
        box->raise();
        text->setFocus();
    }
    QString findBoxText() const override { return text->text(); }
    void findNext() override { ++findNextRuns; }
};

// A program folder with an about text.
inline void writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        for (const QString& line : lines)
            file.write((line + u'\n').toUtf8());
    }
}

// Answers the user-name dialog once it is up: each entry is typed and OK
// pressed; an empty optional presses Cancel. The last entry must end the dialog.
inline void answerUserDialog(MainForm& form, QList<std::optional<QString>> typed)
{
    QTimer::singleShot(0, &form, [&form, typed] {
        frmUser* dialog = form.userDialog();
        if (!dialog || !dialog->isVisible())
            return;
        for (const std::optional<QString>& text : typed) {
            if (!text) {
                dialog->ui().cmdCancel->click();
                return;
            }
            dialog->ui().txtUser->setText(*text);
            dialog->ui().cmdOk->click();
            if (!dialog->isVisible())
                return;
        }
        // Never leave a test waiting on the dialog.
        dialog->ui().cmdCancel->click();
    });
}

} // namespace corvana::testing
