// The Accounting Drills window: on its first tab the account-classification
// drill (pick an account, name its class, its normal balance and the side
// that increases it; each answer graded against the chart), on its second the
// accounting-equation drill (a transaction keyed as increases and decreases
// of the accounts, stored as a journal entry, with the equation drawn below).
#pragma once

#include "platform/ChildWindow.h"
#include "shell/WindowRegistry.h"
#include "tools/DrillClassification.h"
#include "tools/DrillEquation.h"

#include <QList>
#include <array>
#include <functional>
#include <random>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace corvana
{

class Shell;
class SpreadGrid;
class TabStrip;

// The equation under the grid: the boxes for assets, liabilities and owner's
// equity, the revenue and expense boxes (the income set) joined to the
// owner's equity box by lines, and the second line that sets the assets
// against the sum of the right-hand side. Laid out as the drawing it is, in
// proportion to the font.
class DrillEquationBoxes : public QWidget
{
    Q_OBJECT
public:
    explicit DrillEquationBoxes(QWidget* parent = nullptr);

    // The boxes by EquationBox; the captions Assets, =, Liabilities, +,
    // Owner's Equity on the first lines and = on the second line always show.
    std::array<QLabel*, EquationBoxCount> boxes {};
    // The income set: the revenue and expense boxes, their captions and signs
    // and the lines that join them (all but the last upright line).
    void setIncomeShown(bool shown);
    bool incomeShown() const { return m_income; }
    void showValues(const EquationBoxes& values);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QLabel* label;
        int left, top, width; // twips of the drawing
        bool income;
    };
    QPoint at(int left, int top) const;
    void place();

    QList<Placed> m_firstShown;
    double m_sx = 1.0 / 15; // pixels per twip, across
    double m_sy = 1.0 / 15; // and down
    bool m_income = false;
};

class frmDrills : public ChildWindow
{
    Q_OBJECT
public:
    // 0 or 1 with even chance: which of the two options a new question starts with.
    using RandomSide = std::function<int()>;

    struct Controls {
        TabStrip* tabDrills = nullptr;
        // The classification page.
        QGroupBox* frSelectAccount = nullptr;
        QComboBox* cmbSelectAccount = nullptr;
        QGroupBox* frClassify = nullptr;
        QComboBox* cmbClassify = nullptr;
        QGroupBox* frNormal = nullptr;
        QGroupBox* frIncrease = nullptr;
        std::array<QLabel*, 3> lblActTitle {};
        QLabel* lblClass1 = nullptr; // index 2
        QLabel* lblClass2 = nullptr; // index 0
        std::array<QRadioButton*, 2> optNormBal {};
        std::array<QRadioButton*, 2> optIncrease {};
        SpreadGrid* grdClassify = nullptr;
        QPushButton* cmdBack = nullptr;
        QPushButton* cmdNext = nullptr;
        QPushButton* cmdCancel = nullptr;
        QPushButton* cmdReport = nullptr;
        QPushButton* cmdClsReport = nullptr;
        // Index 0 on the equation page, 1 on the classification page.
        std::array<QPushButton*, 2> cmdHelp {};
        // The equation page.
        SpreadGrid* grdEquation = nullptr;
        DrillEquationBoxes* boxes = nullptr;
        QPushButton* cmdAeOk = nullptr;
        QPushButton* cmdClose = nullptr;
        QPushButton* cmdAEDelete = nullptr;
        QPushButton* cmdRepEq = nullptr;
    };

    // randomSide: the source of the options' random start; none: a generator
    // seeded from the clock, seeded again at each graded answer.
    explicit frmDrills(Shell& shell, RandomSide randomSide = {}, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    int drillStep() const { return m_step; }
    int answerCount() const { return static_cast<int>(m_answers.size()); }
    const DrillAnswerKey& answerKey() const { return m_key; }
    // The transactions the equation grid shows, as the last load left them.
    const EquationGrid& equationGrid() const { return m_grid; }
    int equationCurrentRow() const { return m_currentRow; }

public slots:
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdReport_Click();
    void cmdClsReport_Click();
    void cmdAeOk_Click();
    void cmdAEDelete_Click();
    void cmdRepEq_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void firstShown() override;

private:
    QWidget* buildClassificationPage(QWidget* page);
    QWidget* buildEquationPage(QWidget* page);
    void tabSetup(int tab);
    void buildAnswerKey();
    void pickNormalBalance();
    void loadEquationGrid();
    EquationRow gridRow(int row) const;
    void doBoxes(int row);
    void placeEquationCursor(int row);

    Shell& m_shell;
    Controls m_ui;
    RandomSide m_randomSide;
    std::mt19937 m_engine;

    DrillAnswerKey m_key;
    QList<DrillAnswer> m_answers;
    int m_step = 1;
    int m_chosenAccount = -1;
    int m_chosenClass = -1;

    EquationGrid m_grid;
    int m_currentRow = 0;
};

// The window as the shell registers it: made by its factory, opened by the
// Accounting Drills command and tool-bar button with the focus by DrillTab.
WindowSpec drillsWindowSpec(Shell& shell, frmDrills::RandomSide randomSide = {});

} // namespace corvana
