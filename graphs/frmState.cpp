// The monthly statements of account.
#include "graphs/frmState.h"

#include "core/Names.h"
#include "graphs/CheckFormText.h"
#include "graphs/PrintedFormLayout.h"
#include "platform/NamedControl.h"
#include "platform/WaitCursor.h"
#include "platform/WindowPrinting.h"
#include "shell/Shell.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace corvana
{

namespace
{

namespace stateUi = controls::frmState;
using namespace printedform;

// Background of the column headings and of the To: and Date headings, so they stand apart from the
// white value boxes.
const QColor HeadingColour { 255, 255, 128 };
// Rows the scroll area shows at once. showRows also keeps at least this many row widgets, so a
// short or empty statement still fills the view with blank boxed rows.
constexpr int StatementRowsInView = 10;

// Builds one boxed heading in HeadingColour. It is plain text, so an ampersand in the text shows
// as itself.
QLabel* statementHeading(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
    Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(alignment);
    label->setGeometry(rect);
    setBackground(label, HeadingColour);
    return label;
}

} // namespace

// Places are given in design units and turned into pixels by FormPlaces. Each width is then
// widened to what its sample text needs in the current face, so a large system font widens columns
// rather than clipping them.
frmState::frmState(Shell& shell, QWidget* parent)
    : DialogWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_shell(shell)
{
    setObjectName(windows::frmState);
    // The normal pointer over the hourglass the report selection left.
    new ArrowCursorWhileShown(this);
    setWindowTitle(QStringLiteral("Monthly Statements"));
    setFont(formFace(font(), QString(), 8.25, true));
    setAutoFillBackground(true);
    const FormPlaces at(font());
    // Columns wide enough for their texts in the face in use: a date, a
    // reference of eight, a description and three amounts of eleven.
    const QFontMetrics metrics(font());
    // Six pixels beyond the text's advance leave room for the box frame and a margin on each side.
    const auto needs = [&](const QString& sample) { return metrics.horizontalAdvance(sample) + 6; };
    const std::array<long, 6> designWidth { 975, 1095, 1935, 1215, 1215, 1215 };
    const std::array<QString, 6> samples { QStringLiteral(" 00/00/00"), QStringLiteral(" WWWWWWWW"),
        QStringLiteral(" Balance Forward"), QStringLiteral("-0000000.00 "), QStringLiteral("-0000000.00 "),
        QStringLiteral("-0000000.00 ") };
    // Neighbouring columns share their border line.
    int left = 0;
    // Each column starts one pixel left of the previous one's right edge. With widths 65 and 73,
    // column 0 is at 0 and column 1 at 64, so one line borders both.
    for (size_t c = 0; c < 6; ++c) {
        m_columnLeft[c] = left;
        m_columnWidth[c] = std::max(at.px(designWidth[c]), needs(samples[c]));
        left += m_columnWidth[c] - 1;
    }
    // The table's right edge is the Balance column's right edge; the date box, the title band and
    // the scroll area are all measured from it.
    const int tableWidth = m_columnLeft[5] + m_columnWidth[5];
    // The step between rows and the label height are kept apart. At design size a label is a
    // little taller than the step, so neighbouring rows overlap slightly.
    m_rowPitch = std::max(at.px(240), metrics.height() + 2);
    m_rowHeight = std::max(at.px(255), metrics.height() + 2);

    m_ui.lblHeader = named<QLabel>(this, stateUi::lblHeader);
    m_ui.lblHeader->setTextFormat(Qt::PlainText);
    m_ui.lblHeader->setWordWrap(true);
    m_ui.lblHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.lblHeader->setGeometry(at.rect(0, 0, 3015, 615));

    auto* outline = new QFrame(this);
    outline->setFrameShape(QFrame::Box);

    // Centres the title band, 4455 units wide, over the table.
    const int centreLeft = (tableWidth - at.px(4455)) / 2;
    m_ui.Label1 = named<QLabel>(this, stateUi::Label1, QStringLiteral("STATEMENT OF ACCOUNT"));
    m_ui.Label1->setAlignment(Qt::AlignCenter);
    m_ui.Label1->setFont(formFace(font(), QString(), 12, true));
    // The 12-point title may need more height than the design gives, so its size hint sets the
    // minimum.
    m_ui.Label1->setGeometry(
        centreLeft, at.px(720), at.px(4455), std::max(at.px(255), m_ui.Label1->sizeHint().height()));
    m_ui.lblCompany = formLabel(
        this, stateUi::lblCompany, QRect(centreLeft, at.px(1080), at.px(4455), m_rowHeight), Qt::AlignCenter);

    const int partyTop = at.px(1560);
    m_ui.lblTo = statementHeading(this, stateUi::lblTo, QStringLiteral(" To:"),
        QRect(0, partyTop, std::max(at.px(495), needs(QStringLiteral(" To:"))), m_rowHeight),
        Qt::AlignLeft | Qt::AlignVCenter);
    // QRect::right() is the last pixel inside, so the customer box starts on the To: heading's
    // right border and shares it.
    const int custLeft = m_ui.lblTo->geometry().right();
    m_ui.lblCust = formLabel(this, stateUi::lblCust,
        QRect(custLeft, partyTop, std::max(at.px(3015), needs(QString(31, u'W')) * 3 / 4), m_rowHeight));
    m_ui.lblCust->setFrameShape(QFrame::Box);
    // The run-date box is aligned to the table's right edge, and its Date heading sits to its left
    // with a one-pixel overlap. That heading takes slot 6, after the six column headings.
    const int dateWidth = std::max(at.px(1095), needs(QStringLiteral(" 00/00/00")));
    const int dateLeft = tableWidth - dateWidth;
    const int dateHeadWidth = std::max(at.px(615), needs(QStringLiteral("Date")));
    m_ui.lblHead[6] = statementHeading(this, indexedName(stateUi::lblHead, 6), QStringLiteral("Date"),
        QRect(dateLeft - dateHeadWidth + 1, partyTop, dateHeadWidth, m_rowHeight));
    m_ui.lblRunDate = formLabel(this, stateUi::lblRunDate, QRect(dateLeft, partyTop, dateWidth, m_rowHeight));
    m_ui.lblRunDate->setFrameShape(QFrame::Box);

    const std::array<const char*, 6> heads { "Date", "Reference", "Description", "Charges", "Credits", "Balance" };
    const int headTop = at.px(1920);
    for (size_t c = 0; c < 6; ++c)
        m_ui.lblHead[c] = statementHeading(this, indexedName(stateUi::lblHead, int(c)), QString::fromLatin1(heads[c]),
            QRect(m_columnLeft[c], headTop, m_columnWidth[c], m_rowHeight));

    const int rowsTop = headTop + m_rowHeight;
    // Rows are labels on m_rowBox inside a scroll area, so a month with more lines than ten
    // scrolls instead of growing the window.
    m_ui.rowArea = new QScrollArea(this);
    m_ui.rowArea->setFrameShape(QFrame::NoFrame);
    m_ui.rowArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui.rowArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_rowBox = new QWidget;
    m_rowBox->resize(tableWidth, m_rowPitch * StatementRowsInView);
    m_ui.rowArea->setWidget(m_rowBox);
    // The scroll area is widened by the scroll bar's width, so the bar, when it shows, does not
    // cover the Balance column.
    const int scrollBar = m_ui.rowArea->verticalScrollBar()->sizeHint().width();
    m_ui.rowArea->setGeometry(0, rowsTop, tableWidth + scrollBar, m_rowPitch * StatementRowsInView + 2);
    // Creates the first ten rows up front. Later rows are made by rowAt on demand.
    for (int r = 0; r < StatementRowsInView; ++r)
        rowAt(r);
    const int tableBottom = rowsTop + m_rowPitch * StatementRowsInView + 2;
    // The outline runs from the title down to the bottom of the rows. It is lowered behind the
    // labels so their boxes draw over it.
    outline->setGeometry(0, at.px(720), tableWidth + scrollBar, tableBottom - at.px(720));
    outline->lower();

    m_ui.cmdPrint = named<QPushButton>(this, stateUi::cmdPrint, QStringLiteral("&Print"));
    m_ui.cmdCancel = named<QPushButton>(this, stateUi::cmdCancel, QStringLiteral("&Close"));
    m_ui.cmdHelp = named<QPushButton>(this, stateUi::cmdHelp, QStringLiteral("&Help"));
    m_ui.cmdBack = named<QPushButton>(this, stateUi::cmdBack, QStringLiteral("&<<"));
    m_ui.cmdForward = named<QPushButton>(this, stateUi::cmdForward, QStringLiteral("&>>"));
    // Buttons go left to right. Each is fitted to its text and the next starts 105 units past its
    // right edge, so x ends just past the last button.
    int x = at.px(120);
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdCancel, m_ui.cmdHelp, m_ui.cmdBack, m_ui.cmdForward }) {
        b->setGeometry(x, tableBottom + at.px(120), at.px(735), at.px(375));
        fitButtons({ b });
        x = b->geometry().right() + 1 + at.px(105);
    }
    setDefaultButton(m_ui.cmdCancel);
    setCancelButton(m_ui.cmdCancel);
    m_ui.cmdCancel->setDefault(true);
    setHelpContext(960);
    // The width covers both the button row and the table with its scroll bar.
    setFixedSize(std::max(x, tableWidth + scrollBar + 1), m_ui.cmdPrint->geometry().bottom() + at.px(120));
    // The header band is kept off the screen by moving everything below the header up by it.
    // Printing moves it back down to make room for the print header.
    m_headerBand = at.px(720) - at.px(120);
    shiftBelowHeader(this, m_ui.lblHeader, -m_headerBand);
    move(at.px(1575), at.px(990));

    connect(m_ui.cmdBack, &QPushButton::clicked, this, &frmState::cmdBack_Click);
    connect(m_ui.cmdForward, &QPushButton::clicked, this, &frmState::cmdForward_Click);
    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmState::cmdPrint_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmState::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmState::cmdHelp_Click);
}

// Grows the row list up to index. Each new row sits at its index times the pitch inside m_rowBox,
// which is stretched to cover it. The returned reference points into m_ui.rows and stays good only
// until the list next changes.
frmState::Row& frmState::rowAt(int index)
{
    while (m_ui.rows.size() <= index) {
        const int r = int(m_ui.rows.size());
        const int top = r * m_rowPitch;
        const auto cell = [&](QLatin1String name, size_t c, Qt::Alignment alignment) {
            return formLabel(m_rowBox, indexedName(name, r), QRect(m_columnLeft[c], top, m_columnWidth[c], m_rowHeight),
                alignment | Qt::AlignVCenter);
        };
        Row row;
        row.lblTranDate = cell(stateUi::lblTranDate, 0, Qt::AlignLeft);
        row.lblRef = cell(stateUi::lblRef, 1, Qt::AlignLeft);
        row.lblDesc = cell(stateUi::lblDesc, 2, Qt::AlignLeft);
        row.lblCharge = cell(stateUi::lblCharge, 3, Qt::AlignRight);
        row.lblCredit = cell(stateUi::lblCredit, 4, Qt::AlignRight);
        row.lblBalance = cell(stateUi::lblBalance, 5, Qt::AlignRight);
        for (QWidget* w : { row.lblTranDate, row.lblRef, row.lblDesc, row.lblCharge, row.lblCredit, row.lblBalance })
            w->show();
        m_ui.rows.append(row);
        m_rowBox->resize(m_rowBox->width(), std::max(m_rowBox->height(), top + m_rowPitch));
    }
    return m_ui.rows[index];
}

void frmState::showRows(const QList<StatementRow>& rows)
{
    // Runs to the larger of the statement's row count and ten. Rows past the statement get an
    // empty StatementRow, which blanks text left from an earlier statement.
    for (int r = 0; r < std::max<int>(int(rows.size()), StatementRowsInView); ++r) {
        const StatementRow shown = r < rows.size() ? rows[r] : StatementRow {};
        // Stops before creating a row only to blank it.
        if (r >= m_ui.rows.size() && r >= rows.size())
            break;
        Row& row = rowAt(r);
        row.lblTranDate->setText(shown.date);
        row.lblRef->setText(shown.reference);
        row.lblDesc->setText(shown.description);
        row.lblCharge->setText(shown.charge);
        row.lblCredit->setText(shown.credit);
        row.lblBalance->setText(shown.balance);
    }
    // Rows past the statement's, from a longer one shown before, go.
    const int keep = std::max<int>(int(rows.size()), StatementRowsInView);
    while (m_ui.rows.size() > keep) {
        const Row row = m_ui.rows.takeLast();
        for (QWidget* w : { row.lblTranDate, row.lblRef, row.lblDesc, row.lblCharge, row.lblCredit, row.lblBalance })
            delete w;
    }
    // The row box is resized to exactly the rows kept, so it also shrinks after a longer statement
    // and the scroll range follows.
    m_rowBox->resize(m_rowBox->width(), keep * m_rowPitch);
    // Each statement or page starts scrolled to the top.
    m_ui.rowArea->verticalScrollBar()->setValue(0);
}

void frmState::ShowStatement()
{
    // The statement is kept in m_statement, because printing pages it and then shows all of it
    // again.
    m_statement = accountStatement(m_shell.company(), m_shell.run().DateSeparator, m_step.current);
    m_ui.lblCust->setText(m_statement.customer);
    showRows(m_statement.rows);
}

void frmState::showEvent(QShowEvent* event)
{
    DialogWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring the window.
    // Only the program's own showing restarts at the first customer.
    if (!event->spontaneous())
        activate();
}

void frmState::activate()
{
    const CompanyData& company = m_shell.company();
    m_statementPage = 1;
    // Close takes the focus first; applyStep may then move it to << or >> if the step asks for
    // that.
    m_ui.cmdCancel->setFocus();
    m_ui.lblCompany->setText(doubleFirstAmpersand(company.CompanyName));
    m_ui.lblRunDate->setText(u' ' + company.RunDate);
    m_step = statementActivate(company);
    if (m_step.shown) {
        ShowStatement();
    } else {
        // With no customer to show, the customer box is cleared, ten blank rows are shown and
        // Print stays disabled.
        m_ui.lblCust->setText(QString());
        showRows({});
    }
    m_ui.cmdPrint->setEnabled(m_step.shown);
    applyStep(m_step);
}

void frmState::applyStep(const StepState& step)
{
    m_ui.cmdBack->setEnabled(step.backEnabled);
    m_ui.cmdForward->setEnabled(step.forwardEnabled);
    // Focus moves only when the step names a button; otherwise it stays where it is.
    if (step.focus == StepFocus::Back)
        m_ui.cmdBack->setFocus();
    else if (step.focus == StepFocus::Forward)
        m_ui.cmdForward->setFocus();
}

void frmState::cmdBack_Click()
{
    // The statement is rebuilt only when the step shows a customer. The buttons' enabled states
    // are updated either way.
    m_step = statementBack(m_shell.company(), m_step);
    if (m_step.shown)
        ShowStatement();
    applyStep(m_step);
}

void frmState::cmdForward_Click()
{
    m_step = statementForward(m_shell.company(), m_step);
    if (m_step.shown)
        ShowStatement();
    applyStep(m_step);
}

void frmState::cmdPrint_Click()
{
    const CompanyData& company = m_shell.company();
    const std::initializer_list<QAbstractButton*> buttons { m_ui.cmdPrint, m_ui.cmdCancel, m_ui.cmdHelp, m_ui.cmdBack,
        m_ui.cmdForward };
    // firstPage holds the number of this print's first page. Example: at page 3 with two pages,
    // the pages carry 3 and 4 and the next print starts at 5.
    const int pages = statementPageCount(m_statement);
    const int firstPage = m_statementPage;
    // Each page takes the next page number, also when the print is then cancelled.
    m_statementPage += pages;
    const QDate today = clock().today();
    const auto showPage = [&](int page) {
        // Page 1 of this print carries firstPage, since the number is firstPage + page - 1.
        m_ui.lblHeader->setText(pagedPrintHeader(company.UserName, firstPage + page - 1, company.ProblemName, today));
        showRows(statementPageRows(m_statement, page));
    };
    printWindowPagesWithDialog(this, this, pages, showPage, [&](bool printing) {
        // Called with true before printing and with false after. On false it shows the buttons,
        // moves the form back up over the header band, restores all of the statement's rows and
        // clears the header.
        showButtons(buttons, !printing);
        shiftBelowHeader(this, m_ui.lblHeader, printing ? m_headerBand : -m_headerBand);
        if (!printing) {
            showRows(m_statement.rows);
            m_ui.lblHeader->clear();
        }
    });
}

void frmState::cmdCancel_Click()
{
    // Hidden, not unloaded: the report selection's modal call returns.
    hide();
}

void frmState::cmdHelp_Click()
{
    // Opens the help topic set in the constructor, context 960.
    showHelp();
}

} // namespace corvana
