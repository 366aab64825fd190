// The check list of a group and the report type.
#include "checker/frmSelect.h"

#include "checker/CheckerFiles.h"
#include "checker/CheckerShell.h"
#include "checker/FileWizard.h"
#include "checker/WizardFlow.h"
#include "core/Names.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace corvana::dorvel
{

namespace selectNames = controls::frmSelect;
namespace repTypeNames = controls::frmRepType;

frmSelect::frmSelect(WizardFlow& flow, QWidget* parent)
    : ChildWindow(parent)
    , m_flow(flow)
{
    setObjectName(windows::frmSelect);
    setWindowTitle(QStringLiteral("Select Files"));
    auto* label = new QLabel(
        QStringLiteral("The files in the list match your search criteria. Select the files you wish to check."), this);
    label->setWordWrap(true);
    m_ui.grdSelect = new QTableWidget(0, 1, this);
    m_ui.grdSelect->setObjectName(selectNames::grdSelect);
    m_ui.grdSelect->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Matching Student Files")));
    m_ui.grdSelect->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 80 average characters is both the starting width and, in Form_Activate, the least the column
    // may shrink to.
    m_ui.grdSelect->setColumnWidth(0, m_ui.grdSelect->fontMetrics().averageCharWidth() * 80);
    // A row longer than the list scrolls sideways within its one column.
    m_ui.grdSelect->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The filter catches Left and Right before the table moves its cursor; see eventFilter.
    m_ui.grdSelect->installEventFilter(this);
    m_ui.grdSelect->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One column of files: Tab goes on to the buttons, the arrows move in the list.
    m_ui.grdSelect->setTabKeyNavigation(false);
    m_ui.grdSelect->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui.grdSelect->verticalHeader()->hide();
    // Rows are the font height plus 6 pixels, so the check boxes fit.
    m_ui.grdSelect->verticalHeader()->setDefaultSectionSize(m_ui.grdSelect->fontMetrics().height() + 6);

    m_ui.cmdSelect = new QPushButton(QStringLiteral("Select All"), this);
    m_ui.cmdSelect->setObjectName(selectNames::cmdSelect);
    m_ui.cmdClear = new QPushButton(QStringLiteral("Clear All"), this);
    m_ui.cmdClear->setObjectName(selectNames::cmdClear);
    m_ui.cmdBack = new QPushButton(QStringLiteral("< &Back"), this);
    m_ui.cmdBack->setObjectName(selectNames::cmdBack);
    m_ui.cmdOk = new QPushButton(QStringLiteral("&Next >"), this);
    m_ui.cmdOk->setObjectName(selectNames::cmdOk);
    // Next stays disabled until a row is ticked; updateNext keeps that rule.
    m_ui.cmdOk->setEnabled(false);
    m_ui.cmdCancel = new QPushButton(QStringLiteral("&Exit"), this);
    m_ui.cmdCancel->setObjectName(selectNames::cmdCancel);
    m_ui.cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    m_ui.cmdHelp->setObjectName(selectNames::cmdHelp);
    for (QPushButton* b : { m_ui.cmdSelect, m_ui.cmdClear, m_ui.cmdBack, m_ui.cmdOk, m_ui.cmdCancel, m_ui.cmdHelp })
        b->setAutoDefault(false);
    // Select All is the default at first; updateNext makes Next the default once a tick exists and
    // hands it back when none is left.
    setDefaultButton(m_ui.cmdSelect);
    // Back is the cancel button, so Escape steps back in the wizard rather than ending the
    // program.
    setCancelButton(m_ui.cmdBack);
    setHelpContext(SelectHelp);

    auto* side = new QVBoxLayout;
    side->addWidget(m_ui.cmdSelect);
    side->addWidget(m_ui.cmdClear);
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_ui.grdSelect, 1);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdBack);
    buttons->addWidget(m_ui.cmdOk);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    // At least the designed size of 7015 twips by 4545 twips less 40 pixels; showAllRows later
    // sets the fixed size again once rows exist.
    setFixedSize(sizeHint().expandedTo(QSize(twipsToPixels(7015), twipsToPixels(4545) - 40)));

    // itemChanged fires on any change to an item, a tick among them; filling and Select All/Clear
    // All block it, so updateNext runs once per batch, not once per row.
    connect(m_ui.grdSelect, &QTableWidget::itemChanged, this, &frmSelect::grdSelect_ButtonClicked);
    connect(m_ui.cmdSelect, &QPushButton::clicked, this, &frmSelect::cmdSelect_Click);
    connect(m_ui.cmdClear, &QPushButton::clicked, this, &frmSelect::cmdClear_Click);
    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmSelect::cmdOk_Click);
    connect(m_ui.cmdBack, &QPushButton::clicked, this, &frmSelect::cmdBack_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmSelect::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmSelect::cmdHelp_Click);
}

void frmSelect::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    // Only shows the program makes refill the list; a spontaneous show from the window system
    // leaves it as it is.
    if (!event->spontaneous())
        Form_Activate();
}

void frmSelect::Form_Activate()
{
    const std::vector<FoundStudentFile>& found = m_flow.run().found;
    // The list is rebuilt only when its row count differs from the files found: with 12 found and
    // 12 rows it returns at once and every tick is kept.
    if (m_ui.grdSelect->rowCount() == static_cast<int>(found.size()))
        return;
    // Without the blocker each setCheckState would emit itemChanged and run updateNext once per
    // row.
    const QSignalBlocker block(m_ui.grdSelect);
    m_ui.grdSelect->setRowCount(static_cast<int>(found.size()));
    for (int row = 0; row < static_cast<int>(found.size()); ++row) {
        const QString label = selectRowLabel(found[static_cast<size_t>(row)]);
        auto* item = new QTableWidgetItem(label);
        item->setToolTip(label);
        // Rows can be ticked and selected but not edited, and all start unticked.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        m_ui.grdSelect->setItem(row, 0, item);
    }
    // Each row whole: the column is as wide as its longest row.
    const int least = m_ui.grdSelect->columnWidth(0);
    m_ui.grdSelect->resizeColumnToContents(0);
    // The larger of the two: short labels keep the 80-character width, and a longer label widens
    // the column to fit it.
    m_ui.grdSelect->setColumnWidth(0, std::max(least, m_ui.grdSelect->columnWidth(0)));
    if (!found.empty())
        m_ui.grdSelect->setCurrentCell(0, 0);
    showAllRows();
}

void frmSelect::showAllRows()
{
    // The list grows to show every file found, as far as the frame's work
    // area allows; beyond that it scrolls.
    QTableWidget* grid = m_ui.grdSelect;
    // The layout is applied first so that the grid and viewport sizes measured below are current.
    layout()->activate();
    // The total height of all rows, before any scrolling.
    const int rows = grid->verticalHeader()->length();
    // A horizontal scroll bar's height is counted only when the column is wider than the viewport.
    const int scrollBar = grid->horizontalHeader()->length() > grid->viewport()->width()
        ? grid->horizontalScrollBar()->sizeHint().height()
        : 0;
    // As wide as the longest row too, as far as the room allows.
    const QSize content(
        grid->horizontalHeader()->length() + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth(),
        grid->horizontalHeader()->height() + rows + scrollBar + 2 * grid->frameWidth());
    QSize room = size();
    // Inside an MDI area the room is its viewport less the sub-window's two borders and title bar;
    // otherwise the window's present size is the limit.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && frame->mdiArea()) {
        const int edge = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
        room = frame->mdiArea()->viewport()->size() - QSize(2 * edge, title + 2 * edge);
    }
    // sizeToShow receives the window's and grid's present sizes, the contents' size and the room,
    // and its answer becomes the new fixed size.
    setFixedSize(sizeToShow(size(), grid->size(), content, room));
}

// One entry per row in row order; a row with no item counts as unticked.
std::vector<bool> frmSelect::ticks() const
{
    std::vector<bool> ticks;
    for (int row = 0; row < m_ui.grdSelect->rowCount(); ++row) {
        const QTableWidgetItem* item = m_ui.grdSelect->item(row, 0);
        ticks.push_back(item && item->checkState() == Qt::Checked);
    }
    return ticks;
}

bool frmSelect::eventFilter(QObject* watched, QEvent* event)
{
    // The list has one column: Left and Right scroll a long row sideways.
    if (watched == m_ui.grdSelect && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only unmodified arrows are taken; returning true keeps the table from acting on them,
        // and any other key goes to the base filter.
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) && key->modifiers() == Qt::NoModifier) {
            m_ui.grdSelect->horizontalScrollBar()->triggerAction(key->key() == Qt::Key_Left
                    ? QAbstractSlider::SliderSingleStepSub
                    : QAbstractSlider::SliderSingleStepAdd);
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmSelect::grdSelect_ButtonClicked(QTableWidgetItem*)
{
    updateNext();
}

void frmSelect::updateNext()
{
    // Starting from disabled, with Select All as the default, is what hands the default back to
    // Select All once the last tick is cleared.
    m_ui.cmdOk->setEnabled(false);
    setDefaultButton(m_ui.cmdSelect);
    const std::vector<bool> now = ticks();
    if (std::find(now.begin(), now.end(), true) != now.end()) {
        m_ui.cmdOk->setEnabled(true);
        setDefaultButton(m_ui.cmdOk);
    }
}

void frmSelect::setAllTicks(bool on)
{
    {
        const QSignalBlocker block(m_ui.grdSelect);
        for (int row = 0; row < m_ui.grdSelect->rowCount(); ++row) {
            if (QTableWidgetItem* item = m_ui.grdSelect->item(row, 0))
                item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The list is repainted once after the whole batch of ticks.
    m_ui.grdSelect->viewport()->update();
    // Next follows the ticks here too: it is enabled exactly while a row is ticked.
    updateNext();
}

void frmSelect::cmdSelect_Click()
{
    setAllTicks(true);
}

void frmSelect::cmdClear_Click()
{
    setAllTicks(false);
}

void frmSelect::cmdOk_Click()
{
    // The wizard flow decides what window comes next, or which came before.
    m_flow.selectNext();
}

void frmSelect::cmdBack_Click()
{
    m_flow.selectBack();
}

void frmSelect::cmdCancel_Click()
{
    // Exit ends the whole program, not just this step.
    endChecker();
}

void frmSelect::cmdHelp_Click()
{
    ShowHelpTopic(SelectHelp);
    // The focus goes back to the list after help.
    m_ui.grdSelect->setFocus();
}

void frmSelect::unloadWindow()
{
    // The flag is set before unload so that the closeEvent it brings does not end the program.
    m_unloading = true;
    unload();
}

void frmSelect::closeEvent(QCloseEvent* event)
{
    ChildWindow::closeEvent(event);
    // The base close runs first; any close not made by unloadWindow, such as the close box, ends
    // the checker.
    if (!m_unloading)
        endChecker();
}

frmRepType::frmRepType(WizardFlow& flow, QWidget* parent)
    : DialogWindow(parent)
    , m_flow(flow)
{
    setObjectName(windows::frmRepType);
    setWindowTitle(QStringLiteral("Select Report Type"));
    // Application-modal: no other window takes input while the choice is open.
    setWindowModality(Qt::ApplicationModal);
    auto* frame = new QGroupBox(QStringLiteral("Select Report"), this);
    m_ui.optDisplay0 = new QRadioButton(QStringLiteral("Detail and Summary Report"), frame);
    m_ui.optDisplay0->setObjectName(repTypeNames::optDisplay0);
    // Detail and summary is the starting choice.
    m_ui.optDisplay0->setChecked(true);
    m_ui.optDisplay1 = new QRadioButton(QStringLiteral("Just Summary Report"), frame);
    m_ui.optDisplay1->setObjectName(repTypeNames::optDisplay1);
    auto* options = new QVBoxLayout(frame);
    options->addWidget(m_ui.optDisplay0);
    options->addWidget(m_ui.optDisplay1);
    m_ui.cmdBack = new QPushButton(QStringLiteral("< &Back"), this);
    m_ui.cmdBack->setObjectName(repTypeNames::cmdBack);
    m_ui.cmdOk = new QPushButton(QStringLiteral("&Next >"), this);
    m_ui.cmdOk->setObjectName(repTypeNames::cmdOk);
    m_ui.cmdCancel = new QPushButton(QStringLiteral("&Exit"), this);
    m_ui.cmdCancel->setObjectName(repTypeNames::cmdCancel);
    m_ui.cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    m_ui.cmdHelp->setObjectName(repTypeNames::cmdHelp);
    for (QPushButton* b : { m_ui.cmdBack, m_ui.cmdOk, m_ui.cmdCancel, m_ui.cmdHelp })
        b->setAutoDefault(false);
    // Next is marked default on the button itself and by the dialog, so Return goes on from
    // wherever the focus is.
    m_ui.cmdOk->setDefault(true);
    setDefaultButton(m_ui.cmdOk);
    setCancelButton(m_ui.cmdCancel);
    setHelpContext(ReportTypeHelp);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ui.cmdBack);
    buttons->addWidget(m_ui.cmdOk);
    buttons->addWidget(m_ui.cmdCancel);
    buttons->addWidget(m_ui.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    // The dialog is fixed at its size hint and cannot be resized.
    setFixedSize(sizeHint());

    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmRepType::cmdOk_Click);
    connect(m_ui.cmdBack, &QPushButton::clicked, this, &frmRepType::cmdBack_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmRepType::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmRepType::cmdHelp_Click);
}

void frmRepType::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event);
    // The dialog stands centred across the frame at its designed top, unless
    // the check list is open: then it stands where the list's buttons stay
    // whole and its first rows in sight, in the frame's work area where it
    // has room there, else on the screen.
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->window()->geometry();
        // Centred across the main frame, 1865 twips below its top; placeInWorkArea then keeps it
        // inside the work area.
        move(frame.left() + (frame.width() - width()) / 2, frame.top() + twipsToPixels(1865));
        placeInWorkArea(this);
        if (frmSelect* list = m_flow.selectWindow()) {
            const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
            // The list's sub-window frame is measured when there is one, so its title bar counts
            // as part of the list.
            const QRect listRect = onScreen(list->parentWidget() ? list->parentWidget() : list);
            const frmSelect::Controls& b = list->ui();
            // The union of the list's four bottom buttons, which must stay uncovered.
            const QRect buttons = onScreen(b.cmdBack) | onScreen(b.cmdOk) | onScreen(b.cmdCancel) | onScreen(b.cmdHelp);
            const QMargins edges = windowDecoration(this);
            // reportTypePlace places the framed outline, so the window decorations are added to
            // the size.
            const QSize outer = size().grownBy(edges);
            const QRect screenRoom = screen()->availableGeometry();
            std::optional<QPoint> at;
            if (const auto* area = owner->window()->findChild<QMdiArea*>())
                at = reportTypePlace(outer, listRect, buttons, onScreen(area->viewport()) & screenRoom);
            if (!at)
                at = reportTypePlace(outer, listRect, buttons, screenRoom);
            // The window itself is placed: before the window system has framed
            // it, a move would put the window, not its frame, at the place.
            if (at)
                setGeometry(QRect(*at + QPoint(edges.left(), edges.top()), size()));
        }
    }
    // The report chosen takes the focus: the arrows change it and Return
    // (Next is the default button) goes on with it.
    (m_ui.optDisplay1->isChecked() ? m_ui.optDisplay1 : m_ui.optDisplay0)->setFocus();
}

void frmRepType::cmdOk_Click()
{
    // true asks for the detail and summary report, false for the summary alone.
    m_flow.reportTypeChosen(m_ui.optDisplay0->isChecked());
}

void frmRepType::cmdBack_Click()
{
    // Hidden, not unloaded: the choice stays for the next time.
    hide();
}

void frmRepType::cmdCancel_Click()
{
    endChecker();
}

void frmRepType::cmdHelp_Click()
{
    ShowHelpTopic(ReportTypeHelp);
    m_ui.cmdOk->setFocus();
}

void frmRepType::reject()
{
    // Outside an unload, Escape or reject acts as Exit and ends the program; during an unload the
    // dialog closes normally.
    if (m_unloading)
        DialogWindow::reject();
    else
        cmdCancel_Click();
}

void frmRepType::unloadWindow()
{
    m_unloading = true;
    // Hidden at once, deleted later by the event loop, so calls already running on the dialog can
    // finish first.
    hide();
    deleteLater();
}

void frmRepType::closeEvent(QCloseEvent* event)
{
    if (m_unloading) {
        DialogWindow::closeEvent(event);
        return;
    }
    // The close box is refused and treated as Exit instead.
    event->ignore();
    cmdCancel_Click();
}

} // namespace corvana::dorvel
