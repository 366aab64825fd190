// One page of the Planning Tools window. The five planners differ only in
// their boxes and choices, so one page class builds each of them from its row
// of a table (plannerPageSpec): the choice frame and its options, the rows of
// captions and boxes (amounts, whole numbers, computed results, the note's
// date), the picture and the buttons Report, Close and Help. The page knows
// nothing of the calculations; the window reads its boxes and writes them.
#pragma once

#include "platform/WindowPage.h"
#include "tools/PlannerCalc.h"

#include <QLatin1String>
#include <QList>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QKeySequence;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace corvana
{

class NumericEdit;
class SpreadGrid;

// One row of a planner page: its caption and the box beside it.
struct PlannerBoxSpec {
    enum class Kind {
        Amount, // two decimals
        Whole,
        Result, // a computed figure the user cannot type into
        Date, // the one-cell date grid and its calendar button
    };
    const char16_t* caption;
    QLatin1String name;
    Kind kind;
    const char* initial = "0"; // as the box first shows it
    qint64 minimum = 0;
    qint64 maximum = 0;
    // The caption's own name (captionName_captionIndex), where it has one.
    QLatin1String captionName {};
    int captionIndex = 0;
};

struct PlannerPageSpec {
    QLatin1String choiceName;
    const char16_t* choiceCaption;
    // A caption whose access key stays when another page is shown.
    bool choiceKeepsKey = false;
    QLatin1String optionName; // the options are named optionName_0, _1 ...
    std::vector<const char16_t*> options;
    int selected = 0;
    // The box each option computes, disabled while the option is chosen
    // (empty for a page whose options compute nothing).
    std::vector<QLatin1String> computes;
    // Choosing an option runs the calculation at once; otherwise the next
    // change of a box does.
    bool calculatesOnChoice = false;
    std::vector<PlannerBoxSpec> boxes;
    QLatin1String reportName;
    QLatin1String closeName;
};

const PlannerPageSpec& plannerPageSpec(int page);

class PlannerToolsPage : public WindowPage
{
    Q_OBJECT
public:
    struct Controls {
        QGroupBox* choice = nullptr;
        QList<QRadioButton*> options;
        QList<QLabel*> captions; // by row of the table
        QList<QWidget*> fields; // by row: a NumericEdit, a result QLabel or the date's row
        SpreadGrid* grdDate = nullptr; // the notes page only
        QToolButton* cmdCalendar = nullptr;
        QPushButton* report = nullptr;
        QPushButton* close = nullptr;
        QPushButton* help = nullptr;
        QLabel* picture = nullptr;
    };

    PlannerToolsPage(int index, const QString& dateSeparator, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    int index() const { return m_index; }
    const PlannerPageSpec& spec() const { return plannerPageSpec(m_index); }

    // The page's box, result or caption of the given name (null when the page
    // has none of that name).
    NumericEdit* box(QLatin1String name) const;
    QLabel* result(QLatin1String name) const;
    QLabel* caption(QLatin1String name) const;
    // The caption beside a box or result of the page (null for any other widget).
    QLabel* captionOf(const QWidget* field) const;
    // The boxes the user types into, top to bottom.
    QList<NumericEdit*> boxes() const;

    // The option chosen, -1 when none is.
    int choice() const;
    // The chosen option, the first when none is.
    QRadioButton* selectedOption() const;
    // Disables the box the chosen option computes and enables the others.
    void enableFields();
    // Only the page shown keeps the access keys of its buttons and frame.
    void showAccessKeys(bool current);
    // The options, the boxes the user types into, Report, Close and Help.
    QList<QWidget*> focusChain() const;
    // The page's picture from folder; none leaves its place empty.
    void loadPicture(const QString& folder);

    // The controls used with the mouse only, which come after every page's
    // focus chain in the window's Tab order.
    QList<QWidget*> mouseOnlyControls() const;
    // Puts the focus on an option of the choice frame.
    void focusOption(int option);
    // Whether the Tab round of the page ends at widget (its Help button).
    bool endsTabRound(const QWidget* widget) const;
    // An access key of the page's Report button: true when typed is its key;
    // press carries it out.
    bool reportAccessKey(const QKeySequence& typed, bool press);

    // The date cell (the notes page only; the others answer nothing).
    // The cursor goes to the cell and a blank date takes the one given.
    void proposeDate(const QString& date);
    // Ends an edit of the cell and answers its text.
    QString commitDate();
    QString dateText() const;

    QAbstractButton* defaultButton() const override;
    QAbstractButton* cancelButton() const override;
    void shown() override;

signals:
    // A box of the page changed (typed, stepped or written).
    void inputChanged();
    // An option became the chosen one.
    void optionChosen();
    // The date was stepped by its keys ("+" or "=" a day forward, "-" back).
    void dateStepped();
    void reportRequested();
    void closeRequested();

private:
    int row(QLatin1String name) const;
    QWidget* makeField(const PlannerBoxSpec& spec);
    void stepDate(int& keyAscii);

    int m_index;
    QString m_dateSeparator;
    Controls m_ui;
};

} // namespace corvana
