// The planner pages and the table they are built from.
#include "tools/PlannerToolsPage.h"

#include "core/Names.h"
#include "data/Dates.h"
#include "data/PrintFontHelp.h"
#include "platform/CommandStart.h"
#include "platform/NamedControl.h"
#include "platform/NumericEdit.h"
#include "platform/SpreadGrid.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvana
{

namespace ui = controls::frmTools;

namespace
{

using Kind = PlannerBoxSpec::Kind;

// Picture placement in twips, turned into pixels by twipsToPixels; only half the top offset is
// used as spacing.
constexpr int PlannerPictureTopTwips = 600;
constexpr int PlannerPictureHeightTwips = 3210;
// Limits of the money boxes in whole currency units; makeField passes them through
// Money::fromUnits.
constexpr qint64 AmountLow = -9000000;
constexpr qint64 AmountHigh = 99000000;

// Builds an object name with an index suffix: a name and 2 give name_2.
QString plannerIndexed(QLatin1String name, int index)
{
    return QString(name) + u'_' + QString::number(index);
}

// The captions of the options on the notes page end in two blanks.
const std::vector<PlannerPageSpec>& plannerPageSpecs()
{
    // Built once, on the first call. Entries follow page order and must match PlannerPages in
    // PlannerCommon.cpp. Each list of computed boxes is in option order, because enableFields
    // disables box i when option i is chosen; the notes page computes nothing. Box limits feed the
    // NumericEdit ranges and the refusal text; the date box and the result labels have none.
    static const std::vector<PlannerPageSpec> specs {
        { ui::frmCalc, u"Calc&ulate", false, ui::optColCalc, { u"Annual Contribution", u"Annual College Costs" }, 0,
            { ui::txtColContrib, ui::txtColCosts }, true,
            {
                { u"Beginning College Savings:", ui::txtColBegBal, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Annual Yield (Percent):", ui::txtColYield, Kind::Amount, "8.00", 0, 25 },
                { u"Years Until College:", ui::txtColYears, Kind::Whole, "18", 0, 99 },
                { u"Number of Years of College:", ui::txtColNumYr, Kind::Whole, "4", 0, 20 },
                { u"Annual Contribution:", ui::txtColContrib, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Annual Colle&ge Costs:", ui::txtColCosts, Kind::Amount, "0.00", AmountLow, AmountHigh },
            },
            ui::cmdColReport, ui::cmdColClose },
        { ui::frSav, u"Calc&ulate", false, ui::optSavings,
            { u"Monthly Contribution", u"Ending Savings Balance", u"Number of Months" }, 1,
            { ui::txtSavContrib, ui::txtSavEndBal, ui::txtSavMonths }, false,
            {
                { u"Beginning Savings:", ui::txtSavBeg, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Annual Yield (Percent):", ui::txtSavRate, Kind::Amount, "8.00", 0, 99 },
                { u"Number of Months:", ui::txtSavMonths, Kind::Whole, "1", 1, SavingsMaxMonths },
                { u"Monthly Contribution:", ui::txtSavContrib, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Ending Savings Balance:", ui::txtSavEndBal, Kind::Amount, "0.00", AmountLow, AmountHigh },
            },
            ui::cmdSavReport, ui::cmdSavClose },
        { ui::frLoan, u"Calc&ulate", false, ui::optLoan,
            { u"Loan Amount", u"Loan Payment Amount", u"Number of Payments" }, 1,
            { ui::txtLoanAmt, ui::txtLoanPayment, ui::txtLoanNoPay }, false,
            {
                { u"Loan Amount:", ui::txtLoanAmt, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Annual Interest Percent:", ui::txtLoanRate, Kind::Amount, "8.00", 0, 25 },
                { u"Number of Payments:", ui::txtLoanNoPay, Kind::Whole, "1", 1, 999 },
                { u"Payment Amount:", ui::txtLoanPayment, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Sum of all Payments:", ui::lblTotPay, Kind::Result },
                { u"Total Interest on Loan:", ui::lblTotInt, Kind::Result },
            },
            ui::cmdLoanReport, ui::cmdLoanClose },
        { ui::frRetire, u"Calc&ulate", false, ui::optRetire, { u"Annual Contribution", u"Annual Retirement Income" }, 0,
            { ui::txtRetContrib, ui::txtRetIncome }, true,
            {
                { u"Beginning Retirement Savings:", ui::txtRetBeg, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Annual Yield (Percent):", ui::txtRetRate, Kind::Amount, "8.00", 0, 25 },
                { u"Current Age:", ui::txtRetCurrAge, Kind::Whole, "21", 0, 99 },
                { u"Retirement Age:", ui::txtRetAge, Kind::Whole, "65", 0, 99 },
                { u"Withdraw Until Age:", ui::txtRetUntil, Kind::Whole, "85", 0, 125 },
                { u"Annual Contribution:", ui::txtRetContrib, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Annual Retirement Income:", ui::txtRetIncome, Kind::Amount, "0.00", AmountLow, AmountHigh },
            },
            ui::cmdRetReport, ui::cmdRetClose },
        { ui::frmTime, u"&Time Basis", true, ui::optTime,
            { u"Number of Days (based on 360 days)  ", u"Number of Days (based on 365 days)  ", u"Number of Months  " },
            0, {}, true,
            {
                { u"Date of the Note:", ui::grdDate, Kind::Date },
                { u"Principal Amount of Note:", ui::txtAmount, Kind::Amount, "0.00", AmountLow, AmountHigh },
                { u"Interest Rate:", ui::txtRate, Kind::Amount, "0.00", 0, 99 },
                { u"Number of Days:", ui::txtNumPer, Kind::Whole, "0", 0, 365, ui::lblDesc, 2 },
                { u"Maturity Date of Note:", ui::lblMatDate, Kind::Result },
                { u"Amount of Interest:", ui::lblInterest, Kind::Result },
                { u"Maturity Value:", ui::lblMatValue, Kind::Result },
            },
            ui::cmdNoteOk, ui::cmdNoteClose },
    };
    return specs;
}

// The calendar button's picture: a small page of a calendar.
QIcon plannerCalendarIcon()
{
    // A 16-by-16 transparent pixmap showing an outlined page, a coloured band across its top and
    // three rows of four day marks.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(80, 80, 96));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(190, 60, 60));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.fillRect(3 + c * 3, 7 + r * 2, 2, 1, QColor(80, 80, 96));
    return QIcon(pixmap);
}

QString withoutAccessKey(const QString& caption)
{
    QString plain = caption;
    // Removes every ampersand, so an escaped "&&" vanishes too.
    return plain.remove(u'&');
}

} // namespace

const PlannerPageSpec& plannerPageSpec(int page)
{
    // Clamped the same way as plannerPageInfo, so both lookups land on the same page for any
    // index.
    return plannerPageSpecs()[static_cast<std::size_t>(qBound(0, page, PlannerPageCount - 1))];
}

PlannerToolsPage::PlannerToolsPage(int index, const QString& dateSeparator, QWidget* parent)
    : WindowPage(parent)
    , m_index(qBound(0, index, PlannerPageCount - 1))
    , m_dateSeparator(dateSeparator)
{
    const PlannerPageSpec& s = spec();

    // On the left a framed column with the choice frame above the rows of
    // captions and boxes; on the right the picture; at the bottom right the
    // buttons Report, Close and Help.
    m_ui.choice = new QGroupBox(QString::fromUtf16(s.choiceCaption), this);
    m_ui.choice->setObjectName(s.choiceName);
    auto* choices = new QVBoxLayout(m_ui.choice);
    for (std::size_t i = 0; i < s.options.size(); ++i) {
        const int n = static_cast<int>(i);
        auto* option = new QRadioButton(QString::fromUtf16(s.options[i]), m_ui.choice);
        option->setObjectName(plannerIndexed(s.optionName, n));
        // Checked before the toggled connection exists, so the initial choice emits no
        // optionChosen.
        option->setChecked(n == s.selected);
        choices->addWidget(option);
        m_ui.options.append(option);
        // toggled fires for the option turned off as well as for the one turned on. Only the
        // latter emits, so each choice signals once.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                emit optionChosen();
        });
    }

    auto* outer = new QHBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(m_ui.choice);
    auto* rows = new QGridLayout;
    rows->setColumnStretch(0, 1);
    column->addLayout(rows);
    column->addStretch(1);
    outer->addWidget(frame, 1);

    // Captions and fields are appended in step, one per spec box, so a list index equals the box's
    // row in spec().boxes. row, box, caption and captionOf rely on this.
    for (const PlannerBoxSpec& box : s.boxes) {
        QWidget* field = makeField(box);
        auto* label = new QLabel(QString::fromUtf16(box.caption), this);
        if (!box.captionName.isEmpty())
            label->setObjectName(plannerIndexed(box.captionName, box.captionIndex));
        // For a date the field is a wrapper around the grid and the calendar button. The access
        // key must focus the grid, which makeField has just stored in m_ui.grdDate.
        label->setBuddy(box.kind == Kind::Date ? m_ui.grdDate : field);
        const int row = rows->rowCount();
        rows->addWidget(label, row, 0);
        rows->addWidget(field, row, 1);
        m_ui.captions.append(label);
        m_ui.fields.append(field);
    }
    // Needs both the options and the fields in place, because it reads the checked option and
    // looks boxes up by row.
    enableFields();

    m_ui.report = named<QPushButton>(this, s.reportName, QStringLiteral("&Report"));
    m_ui.close = named<QPushButton>(this, s.closeName, QStringLiteral("&Close"));
    // Made without a name, then named with the page index.
    m_ui.help = named<QPushButton>(this, QLatin1String(), QStringLiteral("&Help"));
    m_ui.help->setObjectName(plannerIndexed(ui::cmdHelp, m_index));
    connect(m_ui.help, &QPushButton::clicked, this, [this] { ShowHelp(plannerPageInfo(m_index).helpContext); });
    connect(m_ui.report, &QPushButton::clicked, this, &PlannerToolsPage::reportRequested);
    connect(m_ui.close, &QPushButton::clicked, this, &PlannerToolsPage::closeRequested);
    // Keeps a focused button from becoming the default, so Report stays the default button (see
    // defaultButton).
    for (QPushButton* button : { m_ui.report, m_ui.close, m_ui.help })
        button->setAutoDefault(false);
    m_ui.picture = new QLabel(this);
    m_ui.picture->setObjectName(plannerIndexed(ui::imgTool, m_index));
    m_ui.picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* right = new QVBoxLayout;
    outer->addLayout(right);
    right->addSpacing(twipsToPixels(PlannerPictureTopTwips) / 2);
    right->addWidget(m_ui.picture, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ui.report);
    buttons->addWidget(m_ui.close);
    buttons->addWidget(m_ui.help);
    right->addLayout(buttons);
}

QWidget* PlannerToolsPage::makeField(const PlannerBoxSpec& spec)
{
    switch (spec.kind) {
    case Kind::Amount:
    case Kind::Whole: {
        const bool whole = spec.kind == Kind::Whole;
        // Whole and Amount boxes share one NumericEdit; only Amount gets two decimals.
        auto* box = new NumericEdit(whole ? NumericEdit::Kind::Whole : NumericEdit::Kind::Decimal, this);
        box->setObjectName(spec.name);
        if (!whole)
            box->setDecimals(2);
        // Spec limits are whole units, so the yield box's 0 to 25 becomes Money 0.00 to 25.00.
        box->setRange(Money::fromUnits(spec.minimum), Money::fromUnits(spec.maximum));
        box->setAllowBlank(false);
        // The window says which limits a value breaks, before a command reads
        // it, and a key past them says so in the same words.
        box->setRangeKeptOnLeave(false);
        // Looks the caption up when a refusal is shown, not now. The box only joins m_ui.fields
        // after makeField returns, so captionOf would find nothing at this point.
        box->setRefusalWords([this, box] {
            const QLabel* caption = captionOf(box);
            return plannerLimitText(caption ? caption->text() : QString(), box->minimum(), box->maximum());
        });
        if (whole)
            box->setValue(Money::fromUnits(QByteArray(spec.initial).toLongLong()));
        else
            box->setValueText(QString::fromLatin1(spec.initial));
        connect(box, &NumericEdit::changed, this, &PlannerToolsPage::inputChanged);
        return box;
    }
    case Kind::Result: {
        // A result label: right-aligned plain text, so no figure is read as markup.
        auto* label = new QLabel(this);
        label->setObjectName(spec.name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        // As high as the boxes above it, also while it is blank.
        label->setMinimumHeight(QLineEdit().sizeHint().height());
        return label;
    }
    case Kind::Date:
        // The date box breaks out of the switch into the grid code below.
        break;
    }
    // Stored so the buddy, the focus chain and the date methods can reach the grid. This is the
    // only place it is set, so it is set only on a page with a date box.
    SpreadGrid* grid = m_ui.grdDate = named<SpreadGrid>(this, spec.name);
    grid->setMaxColumns(1);
    grid->setMaxRows(1);
    grid->setRowHeadersVisible(false);
    grid->setColumnHeadersVisible(false);
    grid->setScrollBars(false, false);
    grid->setProcessTab(false);
    grid->setEnterAction(SpreadGrid::EnterAction::None);
    grid->setDateSeparator(m_dateSeparator);
    // A date that cannot be still lets the note be figured (its maturity
    // date unknown), so the cell keeps whatever date text is typed.
    CellFormat date = CellFormat::date();
    date.keepsAnyText = true;
    // Cells are numbered from 1, so (1, 1) is the grid's only cell.
    grid->setCellFormat(GridRange::cell(1, 1), date);
    grid->setColumnWidth(1, 10);
    grid->setVisibleRows(1);
    grid->autoSize();
    grid->setFixedSize(grid->sizeHint()); // one cell, never stretched by the rows beside it
    grid->setActiveCell(1, 1);
    connect(grid, &SpreadGrid::change, this, &PlannerToolsPage::inputChanged);
    // A date that comes in by the calendar or a paste is the note's change at once, as a typed one is on Tab.
    connect(grid, &SpreadGrid::textPut, this, [grid] { grid->commitEdit(); });
    // Lets stepDate see the keys typed into the grid and change the date with '+', '=' and '-'.
    connect(grid, &SpreadGrid::keyPress, this, &PlannerToolsPage::stepDate);
    m_ui.cmdCalendar = named<QToolButton>(this, ui::cmdCalendar);
    m_ui.cmdCalendar->setIcon(plannerCalendarIcon());
    m_ui.cmdCalendar->setToolTip(QStringLiteral("Calendar"));
    connect(m_ui.cmdCalendar, &QToolButton::clicked, this, [grid] {
        // Focus and the active cell are set first so the drop-down opens on the date cell.
        grid->setFocus(Qt::OtherFocusReason);
        grid->setActiveCell(1, 1);
        grid->dropDown();
    });
    // This wrapper, not the grid, is what the constructor stores in m_ui.fields.
    auto* dateField = new QWidget(this);
    auto* dateLayout = new QHBoxLayout(dateField);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    dateLayout->addWidget(grid, 1);
    dateLayout->addWidget(m_ui.cmdCalendar);
    return dateField;
}

// A linear search by object name over the page's boxes; it returns -1 when the page has no such
// box.
int PlannerToolsPage::row(QLatin1String name) const
{
    const std::vector<PlannerBoxSpec>& boxes = spec().boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

NumericEdit* PlannerToolsPage::box(QLatin1String name) const
{
    // QList::value returns nullptr for row -1, and qobject_cast gives nullptr for a result label
    // or the date wrapper, so only number boxes come back.
    return qobject_cast<NumericEdit*>(m_ui.fields.value(row(name)));
}

QLabel* PlannerToolsPage::result(QLatin1String name) const
{
    const int r = row(name);
    // nullptr unless the name is a Result row on this page.
    return r >= 0 && spec().boxes[static_cast<std::size_t>(r)].kind == Kind::Result
        ? qobject_cast<QLabel*>(m_ui.fields.value(r))
        : nullptr;
}

QLabel* PlannerToolsPage::caption(QLatin1String name) const
{
    // nullptr for an unknown name, through QList::value(-1).
    return m_ui.captions.value(row(name));
}

// Compares pointers, so the date grid itself has no caption here: only its wrapper is in
// m_ui.fields.
QLabel* PlannerToolsPage::captionOf(const QWidget* field) const
{
    for (qsizetype r = 0; r < m_ui.fields.size(); ++r) {
        if (m_ui.fields[r] == field)
            return m_ui.captions.value(r);
    }
    return nullptr;
}

QList<NumericEdit*> PlannerToolsPage::boxes() const
{
    // Number boxes in row order; labels and the date wrapper fall out at the cast.
    QList<NumericEdit*> found;
    for (QWidget* field : m_ui.fields) {
        if (auto* edit = qobject_cast<NumericEdit*>(field))
            found.append(edit);
    }
    return found;
}

int PlannerToolsPage::choice() const
{
    for (int i = 0; i < m_ui.options.size(); ++i) {
        if (m_ui.options[i]->isChecked())
            return i;
    }
    // -1 when no option is checked; with -1, enableFields enables every computed box.
    return -1;
}

QRadioButton* PlannerToolsPage::selectedOption() const
{
    // Falls back to the first option when none is checked.
    return m_ui.options.value(qMax(0, choice()));
}

void PlannerToolsPage::enableFields()
{
    const std::vector<QLatin1String>& computes = spec().computes;
    const int chosen = choice();
    // Box i is disabled exactly when option i is chosen. On the loan page, choosing Number of
    // Payments disables that box and enables the amount and payment boxes.
    for (std::size_t i = 0; i < computes.size(); ++i) {
        if (NumericEdit* computed = box(computes[i]))
            computed->setEnabled(static_cast<int>(i) != chosen);
    }
}

void PlannerToolsPage::showAccessKeys(bool current)
{
    // With current false the captions lose their '&', so no key is underlined. The choice title is
    // left alone when the spec keeps its key.
    const auto caption = [current](const QString& keyed) { return current ? keyed : withoutAccessKey(keyed); };
    if (!spec().choiceKeepsKey)
        m_ui.choice->setTitle(caption(QString::fromUtf16(spec().choiceCaption)));
    m_ui.report->setText(caption(QStringLiteral("&Report")));
    m_ui.close->setText(caption(QStringLiteral("&Close")));
    m_ui.help->setText(caption(QStringLiteral("&Help")));
}

QList<QWidget*> PlannerToolsPage::focusChain() const
{
    QList<QWidget*> chain;
    for (QRadioButton* option : m_ui.options)
        chain.append(option);
    // Fields follow row order: the date row contributes the grid instead of its wrapper, and
    // result labels take no focus.
    for (int i = 0; i < m_ui.fields.size(); ++i) {
        const Kind kind = spec().boxes[static_cast<std::size_t>(i)].kind;
        if (kind == Kind::Date)
            chain.append(m_ui.grdDate);
        else if (kind != Kind::Result)
            chain.append(m_ui.fields[i]);
    }
    // Help goes last, which endsTabRound relies on.
    chain.append({ m_ui.report, m_ui.close, m_ui.help });
    return chain;
}

void PlannerToolsPage::loadPicture(const QString& folder)
{
    const int height = twipsToPixels(PlannerPictureHeightTwips);
    // The picture file name comes from the page table and is looked up under the given folder.
    const QPixmap picture(folder + u'/' + QString::fromUtf16(plannerPageInfo(m_index).picture));
    m_ui.picture->setFixedHeight(height);
    // Without the file the label still takes the fixed height and a minimum width of nine tenths
    // of it, for example 180 pixels for a height of 200.
    if (!picture.isNull())
        m_ui.picture->setPixmap(picture.scaledToHeight(height, Qt::SmoothTransformation));
    else
        m_ui.picture->setMinimumWidth(height * 9 / 10);
}

QList<QWidget*> PlannerToolsPage::mouseOnlyControls() const
{
    // The calendar button is used with the mouse.
    if (m_ui.cmdCalendar)
        return { m_ui.cmdCalendar };
    return {};
}

void PlannerToolsPage::focusOption(int option)
{
    if (QRadioButton* target = m_ui.options.value(option))
        target->setFocus(Qt::OtherFocusReason);
}

bool PlannerToolsPage::endsTabRound(const QWidget* widget) const
{
    return widget && widget == m_ui.help;
}

bool PlannerToolsPage::reportAccessKey(const QKeySequence& typed, bool press)
{
    // Compares the mnemonic of Report's current text, such as Alt+R for "&Report", with the typed
    // key.
    if (QKeySequence::mnemonic(m_ui.report->text()) != typed)
        return false;
    // A release still returns true, so both halves of the key are taken while only the press
    // clicks Report.
    if (press)
        pressButton(m_ui.report);
    return true;
}

void PlannerToolsPage::proposeDate(const QString& date)
{
    SpreadGrid* grid = m_ui.grdDate;
    if (!grid)
        return;
    grid->setActiveCell(1, 1);
    // Only a blank cell takes the proposed date; a date already typed is kept.
    if (grid->cellText(1, 1).trimmed().isEmpty())
        grid->setCellText(1, 1, date);
}

QString PlannerToolsPage::commitDate()
{
    // Pages without a date grid give an empty text.
    if (!m_ui.grdDate)
        return {};
    m_ui.grdDate->setActiveCell(1, 1);
    return m_ui.grdDate->cellText(1, 1);
}

QString PlannerToolsPage::dateText() const
{
    return m_ui.grdDate ? m_ui.grdDate->cellText(1, 1) : QString();
}

void PlannerToolsPage::stepDate(int& keyAscii)
{
    // Any other key passes through untouched.
    if (keyAscii != '+' && keyAscii != '=' && keyAscii != '-')
        return;
    // Only the note's date steps, inside its year; RunDate stays as it is.
    SpreadGrid* grid = m_ui.grdDate;
    // Reached only through the grid's keyPress connection, so the grid exists here.
    grid->setActiveCell(1, 1);
    QString date = grid->cellText(1, 1);
    if (keyAscii == '-')
        DecrementDate(date, m_dateSeparator);
    else
        IncrementDate(date, m_dateSeparator);
    grid->setCellText(1, 1, date);
    // Zeroed to mark the key as used up by the step.
    keyAscii = 0;
    // Emitted after the new text is in the cell, so listeners read the stepped date.
    emit dateStepped();
}

QAbstractButton* PlannerToolsPage::defaultButton() const
{
    return m_ui.report;
}

QAbstractButton* PlannerToolsPage::cancelButton() const
{
    return m_ui.close;
}

void PlannerToolsPage::shown()
{
    // The notes page starts at its first time basis, whichever is chosen.
    QRadioButton* target = m_index == static_cast<int>(PlannerPage::Notes) ? m_ui.options.value(0) : selectedOption();
    // When the page appears, focus goes to an option, not to a box.
    target->setFocus(Qt::OtherFocusReason);
}

} // namespace corvana
