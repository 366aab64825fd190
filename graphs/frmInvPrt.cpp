// The document form.
#include "graphs/frmInvPrt.h"

#include "core/Names.h"
#include "graphs/CheckFormText.h"
#include "graphs/DocumentFormReturn.h"
#include "graphs/PrintedFormLayout.h"
#include "platform/AccessKeyLabel.h"
#include "platform/NamedControl.h"
#include "platform/WindowActivation.h"
#include "platform/WindowPrinting.h"
#include "shell/Shell.h"

#include <QFrame>
#include <QPushButton>
#include <QTimer>

namespace corvana
{

namespace
{

namespace invUi = controls::frmInvPrt;
using namespace printedform;

// The background of the document face, set in the constructor.
const QColor DocumentFaceColour { 192, 255, 255 };

// A box frame one pixel high draws as a horizontal line; the frame is returned so callers that
// need it later can keep it.
QFrame* documentRule(QWidget* parent, const QString& name, const QRect& rect)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::Box);
    line->setGeometry(rect);
    return line;
}

} // namespace

frmInvPrt::frmInvPrt(Shell& shell, QWidget* parent)
    : ChildWindow(parent)
    , m_shell(shell)
{
    setObjectName(windows::frmInvPrt);
    setWindowTitle(QStringLiteral("Sales Invoice"));
    // The form's default face is 8.25 bold; plain is for the values and rows, arialBold for the
    // captions.
    setFont(formFace(font(), QString(), 8.25, true));
    setAutoFillBackground(true);
    // Every position below is given in the design's units and turned into pixels through at, by
    // rect or px.
    const FormPlaces at(font());
    const QFont plain = formFace(font(), QString(), 8.25, false);
    const QFont arialBold = formFace(font(), QStringLiteral("Arial"), 9.75, true);
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;

    // The three header lines stand on the window itself, not on the face, which is created after
    // them and covers them on the screen; setPrintLook moves the face down 720 units to uncover
    // them while printing.
    for (int i = 0; i < 3; ++i)
        m_ui.lblHead[size_t(i)] = formLabel(this, indexedName(invUi::lblHead, i), at.rect(0, 240 * i, 2775, 255));

    QFrame* face = m_ui.frmInvoice = named<QFrame>(this, invUi::frmInvoice);
    face->setGeometry(at.rect(0, 0, 6015, 5055));
    face->setFrameShape(QFrame::Box);
    setBackground(face, DocumentFaceColour);

    m_ui.lblCompanyName = formLabel(
        face, invUi::lblCompanyName, at.rect(600, 240, 4695, 375), Qt::AlignCenter, QStringLiteral("Company Name"));
    m_ui.lblCompanyName->setFont(formFace(font(), QStringLiteral("Arial"), 13.5, true));
    m_ui.lblSoldTo = formLabel(face, invUi::lblSoldTo, at.rect(120, 720, 735, 255), left, QStringLiteral("Sold to:"));
    m_ui.lblSoldTo->setFont(arialBold);
    m_ui.lblCustomer
        = formLabel(face, invUi::lblCustomer, at.rect(960, 720, 2295, 255), left, QStringLiteral("Customer"));
    m_ui.lbltext = formLabel(face, invUi::lbltext, at.rect(3840, 720, 975, 255), left, QStringLiteral("Number:"));
    m_ui.lbltext->setFont(arialBold);
    m_ui.lblInvNo = formLabel(face, invUi::lblInvNo, at.rect(4800, 720, 975, 255));
    m_ui.Label2 = formLabel(face, invUi::Label2, at.rect(120, 1080, 735, 255), left, QStringLiteral("Terms:"));
    m_ui.Label2->setFont(formFace(font(), QString(), 9.75, true));
    m_ui.lblTerms
        = formLabel(face, invUi::lblTerms, at.rect(960, 1080, 2295, 255), left, QStringLiteral("2/10, Net 30"));
    m_ui.Label3 = formLabel(face, invUi::Label3, at.rect(3840, 1080, 855, 255), left, QStringLiteral("Date:"));
    m_ui.Label3->setFont(arialBold);
    m_ui.lblDate = formLabel(face, invUi::lblDate, at.rect(4800, 1080, 975, 255), left, QStringLiteral("10/01/95"));
    // A caption wider in the face in use than its place pushes its value box right.
    const std::array<std::pair<AccessKeyLabel*, AccessKeyLabel*>, 4> captions { { { m_ui.lblSoldTo, m_ui.lblCustomer },
        { m_ui.lbltext, m_ui.lblInvNo }, { m_ui.Label2, m_ui.lblTerms }, { m_ui.Label3, m_ui.lblDate } } };
    for (const auto& [caption, value] : captions) {
        // Never narrower than designed, and 2 pixels wider than the caption's text needs. For
        // example, a caption at x 120 whose face needs 900 pixels, with its value at 960: need is
        // 120 + 900 - 960 = 60, so the value moves 60 right.
        const int width = std::max(caption->width(), caption->sizeHint().width() + 2);
        caption->resize(width, caption->height());
        const int need = caption->x() + width - value->x();
        if (need > 0)
            value->move(value->x() + need, value->y());
    }
    for (AccessKeyLabel* l : { m_ui.lblCustomer, m_ui.lblInvNo, m_ui.lblTerms, m_ui.lblDate }) {
        l->setFont(plain);
        // The value labels are drawn on the palette's base colour, standing out from the face.
        setBackground(l, palette().color(QPalette::Base));
    }

    const std::array<long, 4> headLeft { 120, 1200, 3600, 4800 };
    const std::array<long, 4> headWidth { 855, 2295, 975, 1095 };
    const std::array<const char*, 4> heads { "Quantity", "Description", "Price", "Item Total" };
    for (size_t i = 0; i < 4; ++i)
        m_ui.Label5[i] = formLabel(face, indexedName(invUi::Label5, int(i)),
            at.rect(headLeft[i], 1560, headWidth[i], 255), Qt::AlignCenter, QString::fromLatin1(heads[i]));
    // Placed one pixel above 1800, so the rule sits just on the top edge of the first row.
    documentRule(face, invUi::Line1, QRect(at.px(120), at.px(1800) - 1, at.px(5775), 1));
    // Rows step down 240 units from 1800, each 255 tall.
    for (int r = 0; r < DocumentFormRows; ++r) {
        const long top = 1800 + 240 * r;
        const size_t i = size_t(r);
        m_ui.lblQty[i] = formLabel(face, indexedName(invUi::lblQty, r), at.rect(120, top, 855, 255), Qt::AlignCenter);
        m_ui.lblDesc[i] = formLabel(face, indexedName(invUi::lblDesc, r), at.rect(1080, top, 2535, 255));
        m_ui.lblPrice[i] = formLabel(face, indexedName(invUi::lblPrice, r), at.rect(3600, top, 975, 255), right);
        m_ui.lblExtend[i] = formLabel(face, indexedName(invUi::lblExtend, r), at.rect(4680, top, 1215, 255), right);
        for (AccessKeyLabel* l : { m_ui.lblQty[i], m_ui.lblDesc[i], m_ui.lblPrice[i], m_ui.lblExtend[i] })
            l->setFont(plain);
    }
    documentRule(face, invUi::Line2, QRect(at.px(120), at.px(4200) - 1, at.px(5775), 1));
    // Placeholder captions; fill replaces them with the filler's totalCaptions.
    m_ui.Label6 = formLabel(face, invUi::Label6, at.rect(3360, 4200, 1215, 255), left, QStringLiteral("Sub Total"));
    m_ui.Label7 = formLabel(face, invUi::Label7, at.rect(3360, 4440, 1215, 255), left, QStringLiteral("Sales Tax"));
    m_ui.Label8 = formLabel(face, invUi::Label8, at.rect(3360, 4680, 1215, 255), left, QStringLiteral("Total"));
    for (int i = 0; i < 3; ++i) {
        m_ui.lblTotal[size_t(i)]
            = formLabel(face, indexedName(invUi::lblTotal, i), at.rect(4680, 4200 + 240 * i, 1215, 255), right);
        m_ui.lblTotal[size_t(i)]->setFont(plain);
    }
    // The three short rules under the total values, kept so that fill can show or hide them.
    m_ui.Line7 = documentRule(face, invUi::Line7, QRect(at.px(4680), at.px(4440), at.px(1215), 1));
    m_ui.Line9 = documentRule(face, invUi::Line9, QRect(at.px(4680), at.px(4680), at.px(1215), 1));
    m_ui.Line10 = documentRule(face, invUi::Line10, QRect(at.px(4680), at.px(4935), at.px(1215), 1));

    m_ui.cmdPrint = named<QPushButton>(this, invUi::cmdPrint, QStringLiteral("&Print"));
    m_ui.cmdPrint->setGeometry(at.rect(120, 4560, 735, 375));
    m_ui.cmdHelp = named<QPushButton>(this, invUi::cmdHelp, QStringLiteral("&Help"));
    m_ui.cmdHelp->setGeometry(at.rect(1080, 4560, 735, 375));
    m_ui.cmdClose = named<QPushButton>(this, invUi::cmdClose, QStringLiteral("&Close"));
    m_ui.cmdClose->setGeometry(at.rect(2040, 4560, 735, 375));
    fitButtons({ m_ui.cmdPrint, m_ui.cmdHelp, m_ui.cmdClose });
    setDefaultButton(m_ui.cmdClose);
    setCancelButton(m_ui.cmdClose);
    // m_kind still holds its initial value here; fill sets the filler's own help context later.
    setHelpContext(documentHelpContext(m_kind));

    // Room below the form for it to move down by the header's height when printing.
    setFixedSize(face->width(), face->height() + at.px(720));
    move(at.px(400), 0);

    connect(m_ui.cmdPrint, &QPushButton::clicked, this, &frmInvPrt::cmdPrint_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmInvPrt::cmdHelp_Click);
    connect(m_ui.cmdClose, &QPushButton::clicked, this, &frmInvPrt::cmdClose_Click);
    // Not each time the main window is activated (a message box closing):
    // the focus it takes would bring the form in front of the student's window.
    new WindowActivation(this, [this] { Form_Activate(); });
}

void frmInvPrt::fill(const DocumentFormTexts& t)
{
    // Kept for closeEvent, which hands it to the window that takes the focus back.
    m_kind = t.kind;
    setWindowTitle(t.caption);
    setHelpContext(t.helpContext);
    m_ui.lblSoldTo->setText(t.soldTo);
    m_ui.lblCompanyName->setText(t.company);
    m_ui.lblCustomer->setText(t.party);
    m_ui.lblInvNo->setText(t.number);
    m_ui.lblDate->setText(t.date);
    m_ui.lblTerms->setText(t.terms);
    // Every row from 0 to DocumentFormRows - 1 is read, so each row array of the texts must hold
    // at least that many entries.
    for (size_t i = 0; i < size_t(DocumentFormRows); ++i) {
        m_ui.lblQty[i]->setText(t.quantity[i]);
        m_ui.lblDesc[i]->setText(t.description[i]);
        m_ui.lblPrice[i]->setText(t.price[i]);
        m_ui.lblExtend[i]->setText(t.extension[i]);
    }
    m_ui.Label6->setText(t.totalCaptions[0]);
    m_ui.Label7->setText(t.totalCaptions[1]);
    m_ui.Label8->setText(t.totalCaptions[2]);
    for (size_t i = 0; i < 3; ++i)
        m_ui.lblTotal[i]->setText(t.totals[i]);
    // The three rules under the totals show only when the filler says there are three totals.
    for (QFrame* line : { m_ui.Line7, m_ui.Line9, m_ui.Line10 })
        line->setVisible(t.threeTotals);
}

void frmInvPrt::Form_Activate()
{
    // Close is both default and focused on each activation, so Enter or Esc closes the form.
    m_ui.cmdClose->setDefault(true);
    m_ui.cmdClose->setFocus();
}

void frmInvPrt::setPrintLook(bool printing)
{
    const FormPlaces at(font());
    // Printing moves the face down to uncover the header lines and paints the window white without
    // its buttons; false puts each of them back.
    m_ui.frmInvoice->move(0, printing ? at.px(720) : 0);
    setBackgroundRole(printing ? QPalette::Base : QPalette::Window);
    showButtons({ m_ui.cmdPrint, m_ui.cmdHelp, m_ui.cmdClose }, !printing);
}

void frmInvPrt::cmdPrint_Click()
{
    const CompanyData& company = m_shell.company();
    // QStringList::value gives an empty string for a missing line, so a header with fewer than
    // three lines leaves the other labels empty.
    const QStringList header = checkPrintHeader(company.UserName, company.ProblemName, clock().today()).split(u'\n');
    // A cancelled dialog or a failed print prints nothing.
    printWindowWithDialog(this, this, [&](bool printing) {
        // The callback prints with the header filled and the print look on, and clears both when
        // called with false.
        setPrintLook(printing);
        for (size_t i = 0; i < 3; ++i)
            m_ui.lblHead[i]->setText(printing ? header.value(qsizetype(i)) : QString());
    });
    // The focus goes back to Close after printing.
    m_ui.cmdClose->setFocus();
}

void frmInvPrt::cmdClose_Click()
{
    unload();
}

void frmInvPrt::cmdHelp_Click()
{
    showHelp();
}

void frmInvPrt::closeEvent(QCloseEvent* event)
{
    ChildWindow::closeEvent(event);
    // Only a close that was accepted hands the focus back.
    if (!event->isAccepted())
        return;
    // Only a loaded Other Activities window takes the focus back; a closed
    // one is never opened again for it.
    // The focus moves once the form has gone, so that the window the main
    // window activates next does not take it back.
    QWidget* owner = m_shell.findWindow(windows::frmOTrans);
    if (!dynamic_cast<DocumentFormReturnTarget*>(owner))
        return;
    const DocumentKind kind = m_kind;
    // The timer is tied to the owner, so it does not run if that window is gone first; kind is
    // copied because this form may no longer exist when it runs, and the cast is checked again at
    // that time.
    QTimer::singleShot(0, owner, [owner, kind] {
        if (auto* target = dynamic_cast<DocumentFormReturnTarget*>(owner))
            target->focusDocumentNumberBox(kind);
    });
}

} // namespace corvana
