// The check form.
#include "graphs/frmCheck.h"

#include "core/Names.h"
#include "platform/AccessKeyLabel.h"
#include "platform/FixedPitchFont.h"
#include "platform/NamedControl.h"
#include "platform/Twips.h"
#include "platform/WindowActivation.h"
#include "platform/WindowPrinting.h"
#include "shell/Shell.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace corvana
{

namespace
{

namespace ui = controls::frmCheck;

const QString DesignCaption = QStringLiteral("Check");
const QColor FaceColour { 192, 255, 255 };

// When a family is given, the two fallback families follow it in case it is missing; an empty
// family keeps the current one.
QFont withFace(QFont font, const QString& family, double points, bool bold, bool italic = false)
{
    if (!family.isEmpty())
        font.setFamilies({ family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Returns the label, so creating, naming and placing it fit in one expression.
template <typename Label> Label* place(Label* label, const QRect& rect, bool wrap = false)
{
    label->setGeometry(rect);
    label->setWordWrap(wrap);
    return label;
}

// The plain text format shows the text literally, with no rich-text reading.
QLabel* plainLabel(QWidget* parent, QLatin1String name, const QString& text)
{
    auto* label = named<QLabel>(parent, name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmCheck::frmCheck(Shell& shell, QWidget* parent)
    : DialogWindow(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_shell(shell)
{
    setObjectName(windows::frmCheck);
    setWindowTitle(DesignCaption);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    setAutoFillBackground(true);
    // Every place below is in twips converted through this bold 8.25-point face, so a face wider
    // than the design's enlarges every place with it.
    const FontScaledTwips at(bold);

    // The header band lies above the check face (0 to 615 twips, against the frame's top at 720)
    // and stays empty until printing fills it.
    m_ui.lblHeader = place(plainLabel(this, ui::lblHeader, QString()), at.rect(120, 0, 3495, 615), true);
    m_ui.lblHeader->setAutoFillBackground(true);

    // The labels below are children of this frame, so their places are relative to it.
    QFrame* face = m_ui.Frame1 = named<QFrame>(this, ui::Frame1);
    face->setGeometry(at.rect(120, 720, 7935, 3015));
    face->setFrameShape(QFrame::Box);
    face->setAutoFillBackground(true);
    QPalette facePalette = face->palette();
    facePalette.setColor(QPalette::Window, FaceColour);
    face->setPalette(facePalette);

    m_ui.lblCompany = place(named<AccessKeyLabel>(face, ui::lblCompany), at.rect(240, 360, 4215, 255));
    m_ui.lblCheckNo
        = place(named<AccessKeyLabel>(face, ui::lblCheckNo, QStringLiteral("Chk #")), at.rect(6720, 240, 975, 255));
    m_ui.lblDate
        = place(named<AccessKeyLabel>(face, ui::lblDate, QStringLiteral("Date")), at.rect(5280, 480, 1095, 255));
    m_ui.Label3 = place(plainLabel(face, ui::Label3, QStringLiteral("16-871/621")), at.rect(6720, 480, 1095, 255));
    m_ui.Label2 = place(
        plainLabel(face, ui::Label2, QStringLiteral("Pay to the Order of")), at.rect(240, 840, 1095, 375), true);
    m_ui.Label2->setFont(withFace(font(), QStringLiteral("Arial"), 8.25, true));
    m_ui.lblVendor = place(
        named<AccessKeyLabel>(face, ui::lblVendor, QStringLiteral("Vendor name")), at.rect(1440, 960, 3495, 615), true);
    m_ui.lblVendor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_ui.lblAmount = place(named<AccessKeyLabel>(face, ui::lblAmount), at.rect(6240, 1080, 1455, 255));
    m_ui.lblAmount->setFrameShape(QFrame::Box);
    m_ui.lblAmount->setFont(fixedPitchFont(9));
    m_ui.lblbank = place(plainLabel(face, ui::lblbank,
                             QStringLiteral("National State Bank  DownTown Office        AnyCity, State  12345-1234")),
        at.rect(240, 1680, 2535, 735), true);
    m_ui.lblbank->setFont(withFace(font(), QStringLiteral("Arial"), 9.75, true));
    m_ui.lblbank->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A wider face than the design's wraps the address onto a fourth line.
    m_ui.lblbank->resize(
        m_ui.lblbank->width(), std::max(m_ui.lblbank->height(), m_ui.lblbank->heightForWidth(m_ui.lblbank->width())));
    m_ui.Line1 = named<QFrame>(face, ui::Line1);
    m_ui.Line1->setFrameShape(QFrame::HLine);
    // The line runs from 4920 to 7680 twips across the face and is always one pixel high.
    m_ui.Line1->setGeometry(at.px(4920), at.px(2280), at.px(7680 - 4920), 1);
    m_ui.Label1 = place(
        plainLabel(face, ui::Label1, QStringLiteral(":0631074101:1171  3231571206")), at.rect(240, 2640, 6615, 270));
    m_ui.Label1->setFont(withFace(font(), QString(), font().pointSizeF(), true, true));

    m_ui.cmdPrint = named<QPushButton>(this, ui::cmdPrint, QStringLiteral("&Print"));
    m_ui.cmdPrint->setGeometry(at.rect(120, 3840, 855, 375));
    m_ui.cmdCancel = named<QPushButton>(this, ui::cmdCancel, QStringLiteral("C&lose"));
    m_ui.cmdCancel->setGeometry(at.rect(1080, 3840, 855, 375));
    m_ui.cmdHelp = named<QPushButton>(this, ui::cmdHelp, QStringLiteral("&Help"));
    m_ui.cmdHelp->setGeometry(at.rect(2040, 3840, 855, 375));
    // Buttons as wide as their captions need in the face in use.
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdCancel, m_ui.cmdHelp })
        b->resize(std::max(b->width(), b->sizeHint().width()), std::max(b->height(), b->sizeHint().height()));
    // The hidden label holds the switch text from fill(); Form_Activate and cmdHelp_Click both
    // take the help topic from it, so fill() must run before they do.
    m_ui.lblSwitch = plainLabel(this, ui::lblSwitch, QString());
    m_ui.lblSwitch->hide();
    // Close is set as both the default and the cancel button.
    setDefaultButton(m_ui.cmdCancel);
    setCancelButton(m_ui.cmdCancel);
    m_ui.cmdCancel->setDefault(true);

    const int bottom = m_ui.cmdPrint->geometry().bottom() + at.px(120);
    // The width is the frame plus a 120-twip margin on each side; the height ends 120 twips below
    // the buttons.
    setFixedSize(at.px(120 + 7935 + 120), bottom);
    move(at.px(1100), at.px(10));

    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmCheck::cmdPrint_Click);
    connect(m_ui.cmdCancel, &QPushButton::clicked, this, &frmCheck::cmdCancel_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmCheck::cmdHelp_Click);
    new WindowActivation(this, [this] { Form_Activate(); });
}

void frmCheck::fill(const CheckFormTexts& texts)
{
    m_ui.lblSwitch->setText(texts.switchText);
    m_ui.lblCompany->setText(texts.company);
    m_ui.lblCheckNo->setText(texts.checkNumber);
    m_ui.lblDate->setText(texts.date);
    m_ui.lblVendor->setText(texts.payee);
    m_ui.lblAmount->setText(texts.amount);
    setWindowTitle(texts.caption);
}

void frmCheck::Form_Activate()
{
    // A switch text with no help topic (context 0) leaves the help context as it was; default and
    // focus go back to Close on activation.
    const int context = checkHelpContext(m_ui.lblSwitch->text());
    if (context != 0)
        setHelpContext(context);
    m_ui.cmdCancel->setDefault(true);
    setDefaultButton(m_ui.cmdCancel);
    m_ui.cmdCancel->setFocus();
}

void frmCheck::setPrintLook(bool printing)
{
    // The printed image has a plain background; the screen the usual one.
    const QPalette::ColorRole role = printing ? QPalette::Base : QPalette::Window;
    setBackgroundRole(role);
    m_ui.lblHeader->setBackgroundRole(role);
    // The buttons are hidden only while printing.
    for (QPushButton* b : { m_ui.cmdPrint, m_ui.cmdCancel, m_ui.cmdHelp })
        b->setVisible(!printing);
}

void frmCheck::cmdPrint_Click()
{
    const CompanyData& company = m_shell.company();
    // A cancelled dialog or a failed print prints nothing; the form goes on as after a print.
    printWindowWithDialog(this, this, [&](bool printing) {
        setPrintLook(printing);
        m_ui.lblHeader->setText(
            printing ? checkPrintHeader(company.UserName, company.ProblemName, clock().today()) : QString());
    });
    // Print becomes the default before the window is left as printed.
    m_ui.cmdPrint->setDefault(true);
    setDefaultButton(m_ui.cmdPrint);
    leave(CheckFormExit::Printed);
}

void frmCheck::cmdCancel_Click()
{
    leave(CheckFormExit::Closed);
}

void frmCheck::cmdHelp_Click()
{
    const int context = checkHelpContext(m_ui.lblSwitch->text());
    if (context != 0)
        ShowHelp(context);
}

void frmCheck::leave(CheckFormExit exit)
{
    RunState& run = m_shell.run();
    // The origin and the shell are copied before unload(), and only these locals are used after
    // it.
    const int origin = run.CheckOrigin;
    Shell& shell = m_shell;
    unload();
    // Print leaves CheckOrigin for the next filler to set; Close clears it.
    QString owner;
    // A check from the journal returns to frmTrans however it was left; any other origin returns
    // to frmOTrans after a print and to no named window after Close.
    if (origin == CheckFromJournal)
        owner = windows::frmTrans;
    else if (exit == CheckFormExit::Printed)
        owner = windows::frmOTrans;
    if (exit == CheckFormExit::Closed)
        run.CheckOrigin = CheckFromNobody;
    // No return call is made when the owner is not found or is not a CheckReturnTarget.
    if (auto* target = dynamic_cast<CheckReturnTarget*>(shell.findWindow(owner)))
        target->returnFromCheck(exit);
}

} // namespace corvana
