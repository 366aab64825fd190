// The payroll page's Voluntary Deductions frame: built over the page, shown
// for a new pay date (its defaults set first) or by the Deductions button,
// and its OK taking the ticks as the deductions withheld this pay period.
#include "payroll/PayrollPageWork.h"

#include "core/Names.h"
#include "data/FixedText.h"
#include "platform/GridFocus.h"
#include "platform/NamedControl.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace corvana
{

namespace
{

namespace otui = controls::frmOTrans;

template <typename Control, typename... Args>
Control* payNamedAt(QWidget* parent, QLatin1String name, int index, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString(name) + u'_' + QString::number(index));
    return control;
}

} // namespace

void PayrollPage::buildDeductionsFrame()
{
    m_ui.frameded = named<QGroupBox>(this, otui::frameded, QStringLiteral("Voluntary Deductions"));
    auto* box = new QVBoxLayout(m_ui.frameded);
    auto* label = named<QLabel>(
        m_ui.frameded, otui::lblVol, QStringLiteral("Voluntary deductions to be withheld this pay period:"));
    label->setWordWrap(true);
    box->addWidget(label);
    const auto& names = m_shell.company().Setup.DeductionNames;
    for (int i = 0; i < 3; ++i) {
        auto* check
            = payNamedAt<QCheckBox>(m_ui.frameded, otui::chkVol, i, trimBlanks(names[static_cast<std::size_t>(i + 1)]));
        check->setChecked(true);
        m_ui.chkVol[static_cast<std::size_t>(i)] = check;
        box->addWidget(check);
    }
    m_ui.cmdVolOk = named<QPushButton>(m_ui.frameded, otui::cmdVolOk, QStringLiteral("O&K"));
    box->addWidget(m_ui.cmdVolOk, 0, Qt::AlignHCenter);
    m_ui.frameded->setAutoFillBackground(true);
    // The 2775 by 2295 twip size is only a minimum: expandedTo grows it to the layout's size hint,
    // so a long deduction name or a large font is not clipped.
    m_ui.frameded->resize(QSize(twipsToPixels(2775), twipsToPixels(2295)).expandedTo(m_ui.frameded->sizeHint()));
    // The frame stays hidden until showDeductionsFrame; followEmployeeChanges reads isHidden to
    // decide whether a refill may reset the ticks.
    m_ui.frameded->hide();
}

// Each box takes its untrimmed name and is ticked only when the run's flag for it is exactly 1.
// The frame is then placed, shown and raised, and its OK becomes the window's default button, so
// Enter confirms the ticks.
void PayrollPage::Work::showDeductionsFrame()
{
    const auto& names = company().Setup.DeductionNames;
    const auto& withheld = m_shell.run().WithheldDeductions;
    for (int i = 0; i < 3; ++i) {
        m_ui.chkVol[static_cast<std::size_t>(i)]->setText(names[static_cast<std::size_t>(i + 1)]);
        m_ui.chkVol[static_cast<std::size_t>(i)]->setChecked(withheld[static_cast<std::size_t>(i)] == 1);
    }
    // Only the third box's visibility depends on its name: it is hidden while the third deduction
    // name is blank.
    m_ui.chkVol[2]->setVisible(!trimBlanks(names[3]).isEmpty());
    placeDeductionsFrame();
    m_ui.frameded->show();
    m_ui.frameded->raise();
    m_window.setDefaultButton(m_ui.cmdVolOk);
}

void PayrollPage::Work::placeDeductionsFrame()
{
    QWidget* frame = m_ui.frameded;
    QWidget* page = frame->parentWidget();
    // The point 5400 by 1560 twips from the window's corner is mapped into page coordinates, then
    // each coordinate is clamped so the frame stays inside the page. When the frame is wider or
    // taller than the page, max gives an upper bound of 0 and the frame is pinned to that edge.
    QPoint at = page->mapFrom(m_window.widget(), QPoint(twipsToPixels(5400), twipsToPixels(1560)));
    at.setX(std::clamp(at.x(), 0, std::max(0, page->width() - frame->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, page->height() - frame->height())));
    frame->move(at);
}

// These are the defaults for a new pay date. A blank name becomes "Other Ded." unless the setup is
// payroll-only. A name starting with OTHER, in any case, is unticked. Any other name is ticked,
// except in payroll-only mode, where it keeps the flag it had.
void PayrollPage::Work::showDeductionsForNewDate()
{
    CompanyData& c = company();
    auto& names = c.Setup.DeductionNames;
    auto& withheld = m_shell.run().WithheldDeductions;
    const bool payrollOnly = c.Setup.PayrollOnly != 0;
    for (int i = 1; i <= 3; ++i) {
        QString& name = names[static_cast<std::size_t>(i)];
        if (trimBlanks(name).isEmpty() && !payrollOnly)
            name = QStringLiteral("Other Ded.");
        if (name.toUpper().startsWith(QLatin1String("OTHER")))
            withheld[static_cast<std::size_t>(i - 1)] = 0;
        else if (!payrollOnly)
            withheld[static_cast<std::size_t>(i - 1)] = 1;
    }
    showDeductionsFrame();
}

void PayrollPage::Work::newPayDateLeft(bool gridLeft)
{
    // The frame shows at once when the Date was left for another cell, or when the keys are not on
    // this window's tab bar; it waits only for the tabs.
    if (!gridLeft || !keysOnTheTabs()) {
        showDeductionsForNewDate();
        return;
    }
    m_frameWaits = FrameWaits::ForTheTabs;
    // A click on a tab or its letter asks the page change at once, before
    // this runs; the tabs reached otherwise ask nothing.
    QTimer::singleShot(0, this, [this] {
        if (m_frameWaits != FrameWaits::ForTheTabs)
            return;
        m_frameWaits = FrameWaits::No;
        showDeductionsForNewDate();
    });
}

bool PayrollPage::Work::keysOnTheTabs() const
{
    const auto* tabs = qobject_cast<const QTabBar*>(QApplication::focusWidget());
    // True only when the focused widget is a QTabBar inside this window.
    return tabs && m_window.widget()->isAncestorOf(tabs);
}

void PayrollPage::Work::pageLeft()
{
    // exchange clears the wait whatever it held, so a waiting frame comes up at most once; both
    // ForTheTabs and ForThePageChange lead to showing it.
    if (std::exchange(m_frameWaits, FrameWaits::No) != FrameWaits::No)
        showDeductionsForNewDate();
}

void PayrollPage::Work::pageKept()
{
    m_frameWaits = FrameWaits::No;
}

void PayrollPage::Work::chooseDeductions()
{
    // Unlike the new-date path, this shows the run's stored flags unchanged, with the keys on the
    // first box.
    showDeductionsFrame();
    m_ui.chkVol[0]->setFocus();
}

void PayrollPage::Work::deductionsChosen()
{
    auto& withheld = m_shell.run().WithheldDeductions;
    // Each tick is stored as 1 and each empty box as 0. The default button then goes back to the
    // payroll OK and the frame hides. The cursor returns to the grid at column and row at least 1,
    // so a cursor at 0 lands on the first cell.
    for (int k = 0; k < 3; ++k)
        withheld[static_cast<std::size_t>(k)] = m_ui.chkVol[static_cast<std::size_t>(k)]->isChecked() ? 1 : 0;
    m_window.setDefaultButton(m_ui.cmdPayOk);
    m_ui.frameded->hide();
    focusGridCell(m_grid, std::max(m_grid->activeColumn(), 1), std::max(m_grid->activeRow(), 1), true);
}
} // namespace corvana
