// A window for driving the grid in tests: a box before it, the grid, a button
// after it; a recorder that writes the grid's events as text lines; and key
// helpers that type into whatever has the focus, as a user does.
#pragma once

#include "platform/SpreadGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace corvana::testing
{

class GridWindow : public QWidget
{
public:
    explicit GridWindow(int columns = 3, int rows = 3)
    {
        auto* layout = new QVBoxLayout(this);
        before = new QLineEdit(this);
        grid = new SpreadGrid(this);
        after = new QPushButton(QStringLiteral("After"), this);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setMaxColumns(columns);
        grid->setMaxRows(rows);
        resize(500, 300);
    }
    // Shows the window, makes it active and puts the focus in the box before
    // the grid; false when the window system would not activate it.
    bool open()
    {
        show();
        QApplication::setActiveWindow(this);
        if (!QTest::qWaitForWindowActive(this))
            return false;
        before->setFocus(Qt::OtherFocusReason);
        return true;
    }

    QLineEdit* before;
    SpreadGrid* grid;
    QPushButton* after;
};

// The grid's events as "Change 1,1", "EditMode 2,1 1", "EditMode 2,1 0 changed",
// "LeaveCell 1,1 > 2,1", "EnterRow 2", "KeyPress 97", "Advance next",
// "Button 3,1 1", "GotFocus", "LostFocus".
class EventRecorder
{
public:
    explicit EventRecorder(SpreadGrid* grid)
    {
        QObject::connect(grid, &SpreadGrid::change, grid,
            [this](int c, int r) { lines << QStringLiteral("Change %1,%2").arg(c).arg(r); });
        QObject::connect(grid, &SpreadGrid::editMode, grid, [this](int c, int r, int mode, bool changed) {
            lines << QStringLiteral("EditMode %1,%2 %3%4").arg(c).arg(r).arg(mode).arg(changed ? " changed" : "");
        });
        QObject::connect(grid, &SpreadGrid::leaveCell, grid, [this](int c, int r, int nc, int nr, bool& cancel) {
            lines << QStringLiteral("LeaveCell %1,%2 > %3,%4").arg(c).arg(r).arg(nc).arg(nr);
            if (onLeave)
                onLeave(c, r, nc, nr, cancel);
        });
        QObject::connect(
            grid, &SpreadGrid::enterRow, grid, [this](int r, bool) { lines << QStringLiteral("EnterRow %1").arg(r); });
        QObject::connect(grid, &SpreadGrid::keyPress, grid, [this](int& key) {
            lines << QStringLiteral("KeyPress %1").arg(key);
            if (onKey)
                onKey(key);
        });
        QObject::connect(grid, &SpreadGrid::keyUp, grid, [this](int, Qt::KeyboardModifiers) { ++keyUps; });
        QObject::connect(grid, &SpreadGrid::advance, grid,
            [this](bool next) { lines << QStringLiteral("Advance %1").arg(next ? "next" : "previous"); });
        QObject::connect(grid, &SpreadGrid::buttonClicked, grid, [this](int c, int r, bool down) {
            lines << QStringLiteral("Button %1,%2 %3").arg(c).arg(r).arg(down ? 1 : 0);
        });
        QObject::connect(grid, &SpreadGrid::gotFocus, grid, [this] { lines << QStringLiteral("GotFocus"); });
        QObject::connect(grid, &SpreadGrid::lostFocus, grid, [this] { lines << QStringLiteral("LostFocus"); });
    }
    // The lines recorded since the last take.
    QStringList take()
    {
        QStringList out = lines;
        lines.clear();
        return out;
    }

    QStringList lines;
    int keyUps = 0;
    std::function<void(int, int, int, int, bool&)> onLeave;
    std::function<void(int&)> onKey;
};

inline void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
}

inline void type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

inline void click(SpreadGrid* grid, int column, int row)
{
    QTest::mouseClick(grid->cellArea(), Qt::LeftButton, Qt::NoModifier, grid->cellRect(column, row).center());
}

} // namespace corvana::testing
