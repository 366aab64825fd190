// The document form, the W-2 statements and the statements of account in the
// main window: filled, stepped with key presses, closed and printed (through
// the recording fake, and to PDF files read back as text).
#include "../journal_entry/PdfText.h"
#include "PrintedDocumentsFixture.h"
#include "core/Names.h"
#include "graphs/DocumentFormReturn.h"
#include "graphs/frmInvPrt.h"
#include "graphs/frmState.h"
#include "graphs/frmW2.h"
#include "platform/AccessKeyLabel.h"
#include "platform/WindowPrinting.h"
#include "shell/MainForm.h"
#include "shell/WindowRegistry.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/MainWindowHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace corvana;
using corvana::testing::pdfText;

namespace
{

// Stands in for the Other Activities window: records which number box it was asked to focus.
class OtherActivitiesStandIn : public QWidget, public DocumentFormReturnTarget
{
public:
    // Holds a pointer to the test object's m_asked list and builds three number boxes, one per
    // document kind, each indexed by the kind's integer value; every kind passed in must therefore
    // convert to an index below 3.
    explicit OtherActivitiesStandIn(QList<int>* asked)
        : m_asked(asked)
    {
        // Carries the same name the test registers it under, windows::frmOTrans, so the main
        // form's lookups and closeWindow calls by that name reach this widget.
        setObjectName(windows::frmOTrans);
        auto* layout = new QVBoxLayout(this);
        for (int i = 0; i < 3; ++i) {
            m_boxes[size_t(i)] = new QLineEdit(this);
            layout->addWidget(m_boxes[size_t(i)]);
        }
        // With WA_DeleteOnClose, closing the window destroys it;
        // closingAfterOtherActivitiesClosedDoesNotReopenIt relies on it being gone after
        // closeWindow.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    // Called when the document form closes. It records the kind before moving focus, so a test can
    // check both which kind was asked for and that the matching box got focus.
    void focusDocumentNumberBox(DocumentKind kind) override
    {
        m_asked->append(int(kind));
        m_boxes[size_t(kind)]->setFocus();
    }
    // Lets closingTheDocumentFormReturnsToTheNumberBox compare the window's focus widget with the
    // box for the expected kind.
    QLineEdit* box(DocumentKind kind) const { return m_boxes[size_t(kind)]; }

private:
    // Not owned: it points at the test object's m_asked, which init clears before each test.
    QList<int>* m_asked;
    // Value-initialised to null pointers; the constructor fills all three slots.
    std::array<QLineEdit*, 3> m_boxes {};
};

// Builds one preview for any kind. Names hold '&', '<' and '>', so the tests can see that labels
// show them as typed. The totals match ten rows of quantity i + 1 at 1.25: (1+2+…+10) × 1.25 =
// 68.75 subtotal, 4.13 tax (68.75 × 6% = 4.125, rounded), and 68.75 + 4.13 = 72.88 total.
DocumentPreviewInput documentOf(DocumentKind kind)
{
    DocumentPreviewInput in;
    in.kind = kind;
    in.accountingSystemCode = 3;
    in.problemCode = 15;
    in.companyName = u"Ace & Sons Hardware"_s;
    in.party = u"Rivera & Sons"_s;
    in.number = u"1042"_s;
    in.date = u"03/15/08"_s;
    in.terms = u"2/10, Net 30"_s;
    for (int i = 0; i < DocumentFormRows; ++i)
        in.rows[size_t(i)] = { QString::number(i + 1), u"Item <%1> & co"_s.arg(i + 1), u"1.25"_s };
    in.totals = { Money::fromCents(6875), Money::fromCents(413), Money::fromCents(7288) };
    // Only the purchase-invoice fill shows this; it lands in the last row's description and
    // extension.
    in.freightText = u"12.40"_s;
    return in;
}

} // namespace

// The harness supplies m_state, m_form and m_services, along with installFakes, makeMainForm,
// showMainForm, closeMainForm and shoot, which the slots use.
class TestPrintedDocumentWindows : public QObject, corvana::testing::MainWindowHarness
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<int> m_asked;

    CompanyData& company() { return m_state->company; }

    // Opens the document form by name through the main form and fills it. When the form is already
    // open, the same instance comes back and is refilled;
    // documentFormIsFilledForEachKindAndRefilledInPlace checks this. qobject_cast yields null if
    // the window is not a frmInvPrt, and the fill is then skipped.
    frmInvPrt* openDocumentForm(DocumentKind kind)
    {
        auto* form = qobject_cast<frmInvPrt*>(m_form->openWindow(windows::frmInvPrt));
        if (form)
            form->fill(DocumentPreview(documentOf(kind)));
        return form;
    }
    OtherActivitiesStandIn* openOtherActivities()
    {
        WindowSpec spec;
        spec.name = windows::frmOTrans;
        spec.factory = [this](QWidget*) { return new OtherActivitiesStandIn(&m_asked); };
        m_form->registerWindow(spec);
        return dynamic_cast<OtherActivitiesStandIn*>(m_form->openWindow(windows::frmOTrans));
    }
    // Loads the window through the registry rather than openWindow, makes it application-modal and
    // shows it. It returns null if the window is the wrong type or never becomes exposed, so
    // callers can QVERIFY the result.
    template <typename Window> Window* showModalWindow(const QString& name)
    {
        auto* window = qobject_cast<Window*>(m_form->registry().load(name));
        if (!window)
            return nullptr;
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }
    static QString shownText(QWidget* parent, const QString& name)
    {
        auto* label = parent->findChild<AccessKeyLabel*>(name);
        return label ? label->shownText() : u"<none>"_s;
    }

private slots:
    void init()
    {
        // Fakes are installed before the company state and the main form are built.
        installFakes();
        m_state = testing::makePrintedDocumentsCompany();
        m_state->run.AppTitle = u"Corvana"_s;
        m_state->run.CompanyLoaded = -1;
        makeMainForm();
        QVERIFY(showMainForm());
        // Closing the About window leaves it out of each test's window set.
        m_form->registry().close(windows::frmAbout);
        // Each test starts with no recorded focus requests.
        m_asked.clear();
    }
    void cleanup() { closeMainForm(); }

    void documentFormIsFilledForEachKindAndRefilledInPlace()
    {
        frmInvPrt* form = openDocumentForm(DocPurchaseOrder);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const frmInvPrt::Controls& ui = form->ui();
        QCOMPARE(form->windowTitle(), u"Purchase Order"_s);
        QCOMPARE(ui.lblSoldTo->shownText(), u"To:"_s);
        QCOMPARE(ui.lblCompanyName->shownText(), u"Ace & Sons Hardware"_s);
        QCOMPARE(ui.lblCustomer->shownText(), u"Rivera & Sons"_s);
        QCOMPARE(ui.lblDesc[2]->shownText(), u"Item <3> & co"_s);
        // Row index 2 extends 3 × 1.25 = 3.75, right-aligned in an 11-character field.
        QCOMPARE(ui.lblExtend[2]->shownText(), u"       3.75"_s);
        QCOMPARE(ui.Label6->shownText(), u"Total"_s);
        // A purchase order has no tax line, so the second caption stays empty and its rule line
        // stays hidden. The sales invoice below fills the caption and shows Line7, Line9 and
        // Line10.
        QCOMPARE(ui.Label7->shownText(), QString());
        QCOMPARE(ui.lblTotal[0]->shownText(), u"      68.75"_s);
        QVERIFY(!ui.Line7->isVisibleTo(form));
        QTest::mouseClick(ui.cmdHelp, Qt::LeftButton);
        // Each kind has its own help context: 652 for the purchase order, 654 for the sales
        // invoice.
        QCOMPARE(m_services->help.contexts, QList<int> { 652 });

        // A purchase invoice of a voucher system with the freight row.
        form->fill(DocumentPreview(documentOf(DocPurchaseInvoice)));
        QCOMPARE(form->windowTitle(), u"Voucher"_s);
        QCOMPARE(ui.lblDesc[9]->shownText(), u"Freight Charge"_s);
        QCOMPARE(ui.lblExtend[9]->shownText(), u"     12.40"_s);
        // The freight row replaces the description and the extension. The quantity keeps the tenth
        // input row's value, "10".
        QCOMPARE(ui.lblQty[9]->shownText(), u"10"_s);

        // A sales invoice recorded while the form is open: the same form, three totals again.
        QCOMPARE(openDocumentForm(DocSalesInvoice), form);
        QCOMPARE(form->windowTitle(), u"Sales Invoice"_s);
        QCOMPARE(ui.lblSoldTo->shownText(), u"Sold to:"_s);
        QCOMPARE(ui.Label6->shownText(), u"Sub Total"_s);
        QCOMPARE(ui.Label7->shownText(), u"Sales Tax"_s);
        QCOMPARE(ui.lblTotal[1]->shownText(), u"       4.13"_s);
        QCOMPARE(ui.lblTotal[2]->shownText(), u"      72.88"_s);
        QCOMPARE(ui.lblDesc[9]->shownText(), u"Item <10> & co"_s);
        for (QFrame* line : { ui.Line7, ui.Line9, ui.Line10 }) {
            // Puts the line's name in any failure output from inside the loop.
            const corvana::testing::CaseTrace traced(line->objectName());
            QVERIFY(line->isVisibleTo(form));
        }
        shoot(form, u"frmInvPrt"_s);
        QTest::keyClick(form, Qt::Key_F1);
        QTest::mouseClick(ui.cmdHelp, Qt::LeftButton);
        // Only the last recorded context is compared, whatever the F1 press added before the
        // click.
        QCOMPARE(m_services->help.contexts.last(), 654);
    }

    // The "way" column picks how the form is closed: 0 clicks Close, 1 presses Esc, 2 closes the
    // surrounding MDI sub-window, and 3 presses Enter.
    void closingTheDocumentFormReturnsToTheNumberBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("way");
        QTest::newRow("invoice, Close") << int(DocSalesInvoice) << 0;
        QTest::newRow("order, Esc") << int(DocPurchaseOrder) << 1;
        QTest::newRow("purchase invoice, close box") << int(DocPurchaseInvoice) << 2;
        QTest::newRow("order, Enter") << int(DocPurchaseOrder) << 3;
    }
    void closingTheDocumentFormReturnsToTheNumberBox()
    {
        QFETCH(int, kind);
        QFETCH(int, way);
        OtherActivitiesStandIn* other = openOtherActivities();
        QVERIFY(other);
        frmInvPrt* form = openDocumentForm(DocumentKind(kind));
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Lets pending events run before the close is triggered.
        QApplication::processEvents();
        // The QPointer becomes null once the form is destroyed, so QTRY_VERIFY can wait out a
        // deferred deletion.
        QPointer<frmInvPrt> alive(form);
        if (way == 0)
            QTest::mouseClick(form->ui().cmdClose, Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(form, Qt::Key_Escape);
        else if (way == 2)
            qobject_cast<QMdiSubWindow*>(form->parentWidget())->close();
        else
            QTest::keyClick(form, Qt::Key_Return);
        QTRY_VERIFY(!alive);
        // Exactly one request, for the closed form's kind, whichever way it was closed.
        QTRY_COMPARE(m_asked, QList<int> { kind });
        QTRY_COMPARE(other->focusWidget(), other->box(DocumentKind(kind)));
    }

    void closingAfterOtherActivitiesClosedDoesNotReopenIt()
    {
        QVERIFY(openOtherActivities());
        frmInvPrt* form = openDocumentForm(DocSalesInvoice);
        QVERIFY(form);
        // With Other Activities closed, closing the form must not recreate it, even though its
        // factory is still registered.
        QVERIFY(m_form->closeWindow(windows::frmOTrans));
        QPointer<frmInvPrt> alive(form);
        QTest::mouseClick(form->ui().cmdClose, Qt::LeftButton);
        QTRY_VERIFY(!alive);
        // Gives any deferred reopen a chance to run before checking that none happened.
        QApplication::processEvents();
        QVERIFY(!m_form->findWindow(windows::frmOTrans));
        QVERIFY(m_asked.isEmpty());
    }

    void documentFormPrintsItsHeaderAndFiguresAndStaysOpen()
    {
        frmInvPrt* form = openDocumentForm(DocSalesInvoice);
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The recording fake counts dialogs and keeps printed page images. Setting cancel makes
        // the dialog report cancellation, so nothing is printed and the form keeps its buttons.
        RecordingWindowPrinting printing;
        printing.cancel = true;
        QTest::mouseClick(form->ui().cmdPrint, Qt::LeftButton);
        QCOMPARE(printing.dialogsShown, 1);
        QVERIFY(printing.printed.isEmpty());
        QVERIFY(form->ui().cmdPrint->isVisible());

        printing.cancel = false;
        printing.pdfPath = m_dir.filePath(u"invoice.pdf"_s);
        QTest::mouseClick(form->ui().cmdPrint, Qt::LeftButton);
        QCOMPARE(printing.printed.size(), 1);
        QVERIFY(form->isVisible());
        QVERIFY(form->ui().cmdClose->isVisible());
        // After printing, the form is back at the window's top and the print header is cleared.
        QCOMPARE(form->ui().frmInvoice->y(), 0);
        QCOMPARE(form->ui().lblHead[0]->text(), QString());
        // pdfText returns an empty string when pdftotext is missing, and the test then skips.
        const QString text = pdfText(printing.pdfPath);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // The student name, problem and date do not come from documentOf; they come from the
        // company state built in init. "8.75" is row 7 (7 × 1.25) and "12.50" is row 10 (10 ×
        // 1.25).
        for (const QString& expected : { u"Pat Student"_s, u"Problem 5-1"_s, u"03-15-2008"_s, u"Ace & Sons Hardware"_s,
                 u"Rivera & Sons"_s, u"1042"_s, u"2/10, Net 30"_s, u"Item <7> & co"_s, u"8.75"_s, u"12.50"_s,
                 u"68.75"_s, u"4.13"_s, u"72.88"_s, u"Sub Total"_s, u"Sales Tax"_s })
            QVERIFY2(text.contains(expected), qPrintable(expected + u"\n"_s + text));
        // The buttons are not on the page.
        QVERIFY(!text.contains(u"Close"_s));
    }

    void w2StepsWithKeysAndPrints()
    {
        auto* w2 = showModalWindow<frmW2>(windows::frmW2);
        QVERIFY(w2);
        const frmW2::Controls& ui = w2->ui();
        // The W-2 window opens on employee 1 with Print focused and Back disabled.
        QCOMPARE(w2->CurrentEmployee(), 1);
        QVERIFY(ui.cmdPrint->hasFocus());
        QVERIFY(!ui.cmdBack->isEnabled());
        QVERIFY(ui.cmdForward->isEnabled());
        QVERIFY(ui.lblAmt[9]->shownText().contains(u"Lee & Park"_s));
        QCOMPARE(ui.lblAmt[11]->shownText(), u" Employer's Name\n    Ace & Sons Hardware"_s);

        // Space on the focused button activates it, stepping to the next employee.
        QTest::keyClick(ui.cmdForward, Qt::Key_Space);
        QCOMPARE(w2->CurrentEmployee(), 2);
        shoot(w2, u"frmW2"_s);
        QVERIFY(ui.lblAmt[2]->shownText().endsWith(u"102000.00"_s));
        QTest::keyClick(ui.cmdForward, Qt::Key_Space);
        QCOMPARE(w2->CurrentEmployee(), 3);
        // On the last employee, Forward is disabled and focus ends on Back.
        QVERIFY(!ui.cmdForward->isEnabled());
        QVERIFY(ui.cmdBack->hasFocus());
        QVERIFY(ui.lblAmt[9]->shownText().contains(u"Tom Ray"_s));

        // An employee without pay: Print prints nothing and shows nothing.
        RecordingWindowPrinting printing;
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
        // For an employee without pay, Print shows no print dialog and no message box.
        QCOMPARE(printing.dialogsShown, 0);
        QCOMPARE(m_services->messages.shown.size(), 0);

        QTest::keyClick(ui.cmdBack, Qt::Key_Space);
        QCOMPARE(w2->CurrentEmployee(), 2);
        // A cancelled print leaves all five buttons visible.
        printing.cancel = true;
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
        QCOMPARE(printing.dialogsShown, 1);
        QVERIFY(printing.printed.isEmpty());
        for (QPushButton* b : { ui.cmdPrint, ui.cmdCancel, ui.cmdHelp, ui.cmdBack, ui.cmdForward }) {
            const corvana::testing::CaseTrace traced(b->objectName());
            QVERIFY(b->isVisible());
        }

        printing.cancel = false;
        printing.pdfPath = m_dir.filePath(u"w2.pdf"_s);
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
        QCOMPARE(printing.printed.size(), 1);
        // Printing does not move to another employee and leaves the header text empty afterwards.
        QCOMPARE(w2->CurrentEmployee(), 2);
        QCOMPARE(ui.lblHeader->text(), QString());
        const QString text = pdfText(printing.pdfPath);
        if (!text.isEmpty()) {
            for (const QString& expected :
                { u"Pat Student - Page 2"_s, u"Problem 5-1"_s, u"03-15-2008"_s, u"W-2 Wage and Tax Statement 2008"_s,
                    u"Maria Gomez"_s, u"110000.00"_s, u"102000.00"_s, u"11000.00"_s, u"6820.00"_s, u"1595.00"_s,
                    u"2200.00"_s, u"123-45-6789"_s, u"Ace & Sons Hardware"_s, u"Medicare Wages"_s })
                QVERIFY2(text.contains(expected), qPrintable(expected + u"\n"_s + text));
        }

        QTest::mouseClick(ui.cmdHelp, Qt::LeftButton);
        // The help list holds only 965: the fakes are fresh for each test, and no earlier step
        // here recorded help.
        QCOMPARE(m_services->help.contexts, QList<int> { 965 });
        // Esc hides the window; it stays loaded and starts again at the first employee.
        QTest::keyClick(w2, Qt::Key_Escape);
        QVERIFY(!w2->isVisible());
        // The hidden window is still the registry's loaded instance.
        QCOMPARE(m_form->registry().find(windows::frmW2), w2);
        w2->show();
        // Showing it again resets to the first employee.
        QCOMPARE(w2->CurrentEmployee(), 1);
        QVERIFY(!ui.cmdBack->isEnabled());
        w2->hide();
    }

    // The print header's band opens only while a form prints: on the screen
    // the form starts at the window's top, on the page below the header.
    void printedFormsShowNoEmptyBand()
    {
        // Returns the smallest y among the window's visible direct children other than the header,
        // or the window's height if there are none.
        const auto formTop = [](QWidget* window, QWidget* header) {
            int top = window->height();
            for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child != header && child->isVisible())
                    top = std::min(top, child->y());
            return top;
        };
        RecordingWindowPrinting printing;
        // On screen the form must start above the header's height. The printed page, in logical
        // pixels, must have room for the window plus the header minus that top. For a window 400
        // high, a header 30 high and a top of 0, the page must be at least 430 high. Printing must
        // then leave the window's size and layout as they were.
        const auto check = [&](QWidget* window, QWidget* header, QPushButton* print) {
            const int top = formTop(window, header);
            QVERIFY2(top < header->height(), qPrintable(window->objectName()));
            const QSize shown = window->size();
            printing.printed.clear();
            QTest::mouseClick(print, Qt::LeftButton);
            QVERIFY(!printing.printed.isEmpty());
            const QImage page = printing.printed[0];
            // Dividing by the device pixel ratio compares the page in logical pixels, the unit of
            // the window's size.
            QVERIFY(qRound(page.height() / page.devicePixelRatio()) >= shown.height() + header->height() - top);
            QCOMPARE(window->size(), shown);
            QCOMPARE(formTop(window, header), top);
            window->hide();
        };
        auto* w2 = showModalWindow<frmW2>(windows::frmW2);
        QVERIFY(w2);
        check(w2, w2->ui().lblHeader, w2->ui().cmdPrint);
        auto* state = showModalWindow<frmState>(windows::frmState);
        QVERIFY(state);
        check(state, state->ui().lblHeader, state->ui().cmdPrint);
    }

    // While the print dialog is up the form on the screen stays as it was:
    // no header, its buttons shown, nothing moved; the page alone gets that look.
    void printDialogLeavesTheFormOnTheScreenAsItWas()
    {
        RecordingWindowPrinting printing;
        printing.pdfPath = m_dir.filePath(u"dialog.pdf"_s);
        // Where each control of the form stands, whether it shows, and what the header says.
        const auto look = [](QWidget* window) {
            QStringList controls;
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (!child->isVisible())
                    continue;
                const QRect r = child->geometry();
                controls << u"%1 %2,%3 %4x%5 %6"_s.arg(child->objectName())
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height())
                                .arg(child->isVisible());
                if (auto* label = qobject_cast<QLabel*>(child))
                    controls << label->text();
            }
            return controls;
        };
        // The fake calls duringDialog once while its dialog is up. The look taken then and the
        // look after printing must both equal the look before.
        const auto check = [&](QWidget* window, QPushButton* print) {
            const corvana::testing::CaseTrace traced(window->objectName());
            const QStringList before = look(window);
            int looked = 0;
            printing.duringDialog = [&](QWidget*) {
                ++looked;
                // A failing QCOMPARE here returns only from this lambda, but QTest still records
                // the failure.
                QCOMPARE(look(window), before);
            };
            printing.printed.clear();
            QTest::mouseClick(print, Qt::LeftButton);
            QCOMPARE(looked, 1);
            QCOMPARE(printing.printed.size(), 1);
            QCOMPARE(look(window), before);
            window->hide();
        };
        auto* w2 = showModalWindow<frmW2>(windows::frmW2);
        QVERIFY(w2);
        QTest::keyClick(w2->ui().cmdForward, Qt::Key_Space); // an employee with pay
        check(w2, w2->ui().cmdPrint);
        auto* state = showModalWindow<frmState>(windows::frmState);
        QVERIFY(state);
        check(state, state->ui().cmdPrint);
    }

    void w2WithoutEmployeesShowsEmptyBoxes()
    {
        // With no employees, every navigation and print button is disabled and the boxes stay
        // empty.
        company().Employees.setCount(0);
        auto* w2 = showModalWindow<frmW2>(windows::frmW2);
        QVERIFY(w2);
        QVERIFY(!w2->ui().cmdPrint->isEnabled());
        QVERIFY(!w2->ui().cmdBack->isEnabled());
        QVERIFY(!w2->ui().cmdForward->isEnabled());
        QCOMPARE(w2->ui().lblAmt[0]->text(), QString());
        w2->hide();
    }

    void statementsStepOverCustomersWithABalance()
    {
        auto* state = showModalWindow<frmState>(windows::frmState);
        QVERIFY(state);
        const frmState::Controls& ui = state->ui();
        // Statements open on customer 2 and step only over customers with a balance, so Forward
        // goes from 2 straight to 4.
        QCOMPARE(state->CurrentCustomer(), 2);
        QVERIFY(ui.cmdCancel->hasFocus());
        QCOMPARE(ui.lblCust->shownText(), u" Baker & Co.                   "_s);
        QCOMPARE(ui.lblCompany->shownText(), u"Ace & Sons Hardware"_s);
        QCOMPARE(ui.lblRunDate->shownText(), u" 03/31/08"_s);
        // Balance forward is 1799.00. Invoice S102 adds 400.00 to make 2199.00, payment R201
        // subtracts 500.00 to make 1699.00, and a credit memo of 200.00 leaves 1499.00 on the
        // fourth row.
        QCOMPARE(ui.rows[0].lblBalance->shownText(), u"   1799.00 "_s);
        QCOMPARE(ui.rows[2].lblDesc->shownText(), u" Payment"_s);
        QCOMPARE(ui.rows[3].lblBalance->shownText(), u"   1499.00 "_s);
        QCOMPARE(ui.rows[4].lblDesc->shownText(), QString());
        QVERIFY(!ui.cmdBack->isEnabled());
        QVERIFY(ui.cmdForward->isEnabled());

        QTest::keyClick(ui.cmdForward, Qt::Key_Space);
        QCOMPARE(state->CurrentCustomer(), 4);
        // Customer 4 has a single entry, S104, so the second row after the balance forward is
        // empty.
        QCOMPARE(ui.rows[1].lblRef->shownText(), u" S104    "_s);
        QCOMPARE(ui.rows[2].lblRef->shownText(), QString());
        QVERIFY(ui.cmdBack->isEnabled());
        QVERIFY(!ui.cmdForward->isEnabled());
        QTest::keyClick(ui.cmdBack, Qt::Key_Space);
        QCOMPARE(state->CurrentCustomer(), 2);
        QVERIFY(!ui.cmdBack->isEnabled());
        QVERIFY(ui.cmdForward->isEnabled());

        QTest::mouseClick(ui.cmdHelp, Qt::LeftButton);
        QCOMPARE(m_services->help.contexts, QList<int> { 960 });
        // Enter hides the window, which stays loaded in the registry.
        QTest::keyClick(state, Qt::Key_Return);
        QVERIFY(!state->isVisible());
        QCOMPARE(m_form->registry().find(windows::frmState), state);
    }

    void threeStatementPrintsArePagesOneTwoAndThree()
    {
        auto* state = showModalWindow<frmState>(windows::frmState);
        QVERIFY(state);
        const frmState::Controls& ui = state->ui();
        RecordingWindowPrinting printing;
        printing.cancel = true;
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
        QVERIFY(printing.printed.isEmpty());
        for (QPushButton* b : { ui.cmdPrint, ui.cmdCancel, ui.cmdHelp, ui.cmdBack, ui.cmdForward }) {
            const corvana::testing::CaseTrace traced(b->objectName());
            QVERIFY(b->isVisible());
        }
        // Even a cancelled print advances the statement page counter, here from 1 to 2.
        QCOMPARE(state->StatementPage(), 2);

        // A new showing counts pages from 1 again.
        state->hide();
        state->show();
        QCOMPARE(state->StatementPage(), 1);
        printing.cancel = false;
        QStringList texts;
        // The first print is customer 2 on page 1. Forward then moves to customer 4, whose two
        // prints are pages 2 and 3, which leaves the counter at 4.
        for (int i = 1; i <= 3; ++i) {
            printing.pdfPath = m_dir.filePath(u"statement%1.pdf"_s.arg(i));
            QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
            texts.append(pdfText(printing.pdfPath));
            if (i == 1)
                QTest::keyClick(ui.cmdForward, Qt::Key_Space);
        }
        QCOMPARE(printing.printed.size(), 3);
        QCOMPARE(state->StatementPage(), 4);
        QCOMPARE(ui.lblHeader->text(), QString());
        if (texts[0].isEmpty())
            QSKIP("pdftotext is not installed");
        for (int i = 1; i <= 3; ++i)
            QVERIFY2(texts[i - 1].contains(u"Pat Student - Page %1"_s.arg(i)), qPrintable(texts[i - 1]));
        for (const QString& expected :
            { u"STATEMENT OF ACCOUNT"_s, u"Ace & Sons Hardware"_s, u"Baker & Co."_s, u"Problem 5-1"_s, u"03-15-2008"_s,
                u"03/31/08"_s, u"Balance Forward"_s, u"1799.00"_s, u"S102"_s, u"400.00"_s, u"2199.00"_s, u"R201"_s,
                u"500.00"_s, u"1699.00"_s, u"Credit Memo"_s, u"200.00"_s, u"1499.00"_s, u"Payment"_s, u"Invoice"_s })
            QVERIFY2(texts[0].contains(expected), qPrintable(expected + u"\n"_s + texts[0]));
        // The second print is for the other customer with a balance.
        QVERIFY(texts[1].contains(u"Carter Ltd."_s));
    }

    void longStatementShowsEveryLineAndPrintsEveryPage()
    {
        // Clearing customer 2's balance leaves customer 4 as the only statement, so both Back and
        // Forward are disabled.
        company().Customers[2].Balance = Money();
        Money balance = company().Customers[4].Balance;
        for (int day = 1; day <= 12; ++day) {
            // Each day adds a receivable with reference T1 to T12; day + 10 keeps the day-of-month
            // two digits, 11 to 22. Amounts are day × 100 cents, so the twelve add 100 + … + 1200
            // = 7800 cents, 78.00 in all.
            testing::addReceivable(
                company(), 6, u"200803%1"_s.arg(day + 10), u"T%1"_s.arg(day), u"Carter Ltd."_s, day * 100);
            balance += Money::fromCents(day * 100);
        }
        company().Customers[4].Balance = balance;
        auto* state = showModalWindow<frmState>(windows::frmState);
        QVERIFY(state);
        const frmState::Controls& ui = state->ui();
        QCOMPARE(state->CurrentCustomer(), 4);
        QVERIFY(!ui.cmdBack->isEnabled() && !ui.cmdForward->isEnabled());
        // Fourteen rows: the balance forward, S104 and the twelve new entries. The last row's
        // balance is 328.00, so customer 4 started at 250.00.
        QCOMPARE(ui.rows.size(), 14);
        QCOMPARE(ui.rows[13].lblRef->shownText(), u" T12     "_s);
        QCOMPARE(ui.rows[13].lblBalance->shownText(), u"    328.00 "_s);
        shoot(state, u"frmState"_s);

        RecordingWindowPrinting printing;
        printing.pdfPath = m_dir.filePath(u"long.pdf"_s);
        QTest::mouseClick(ui.cmdPrint, Qt::LeftButton);
        QCOMPARE(printing.dialogsShown, 1);
        // The long statement prints as two pages from one dialog, and the counter moves from 1 to
        // 3.
        QCOMPARE(printing.printed.size(), 2);
        QCOMPARE(state->StatementPage(), 3);
        // The screen shows every line again.
        QCOMPARE(ui.rows.size(), 14);
        QCOMPARE(ui.rows[13].lblRef->shownText(), u" T12     "_s);
        const QString text = pdfText(printing.pdfPath);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // pdftotext separates pages with form feeds.
        const QStringList pages = text.split(u'\f');
        QVERIFY2(pages.size() >= 2, qPrintable(text));
        QVERIFY(pages[0].contains(u"Pat Student - Page 1"_s));
        QVERIFY(pages[1].contains(u"Pat Student - Page 2"_s));
        // Page 1 ends with T8. Page 2 carries a balance forward, then T9 to T12, and ends at
        // 328.00.
        QVERIFY(pages[0].contains(u"T8"_s) && !pages[0].contains(u"T9 "_s));
        for (int i = 9; i <= 12; ++i)
            QVERIFY2(pages[1].contains(u"T%1"_s.arg(i)), qPrintable(pages[1]));
        QVERIFY(pages[1].contains(u"Balance Forward"_s));
        QVERIFY(pages[1].contains(u"328.00"_s));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each test.
QTEST_MAIN(TestPrintedDocumentWindows)
#include "test_printed_document_windows.moc"
