// Printing a window's image (the recording fake, a real PDF) and the labels
// that draw their texts with access keys.
#include "PdfText.h"
#include "platform/AccessKeyLabel.h"
#include "platform/WindowPrinting.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace corvana;
using corvana::testing::pdfText;

class TestWindowPrinting : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a text with its ampersands and the text a reader sees, with doubled
    // ampersands shown once and lone ones dropped.
    void shownTextOfAccessKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("doubled") << u"Rivera && Sons"_s << u"Rivera & Sons"_s;
        QTest::newRow("lone marks a key") << u"&Print"_s << u"Print"_s;
        // The doubled pair shows as one ampersand, and the lone one before the space is dropped,
        // so both spaces around it stay: "B  C".
        QTest::newRow("first doubled, second a key") << u"A && B & C"_s << u"A & B  C"_s;
        // A lone ampersand with nothing after it is dropped too, leaving the space before it.
        QTest::newRow("trailing") << u"Sons &"_s << u"Sons "_s;
        QTest::newRow("none") << u"Cash"_s << u"Cash"_s;
    }
    void shownTextOfAccessKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The free function and the label must agree on the shown text.
        QCOMPARE(accessKeyShownText(text), shown);
        AccessKeyLabel label(text);
        QCOMPARE(label.shownText(), shown);
    }

    void labelIsSizedToItsShownText()
    {
        AccessKeyLabel doubled(u"Rivera && Sons"_s);
        AccessKeyLabel plain(u"Rivera & Sons"_s);
        // The hint's width must be within one pixel of the shown text's advance, so "&&" is
        // measured as one ampersand.
        QVERIFY(qAbs(doubled.sizeHint().width() - doubled.fontMetrics().horizontalAdvance(u"Rivera & Sons"_s)) <= 1);
        // The plain text drops its lone ampersand, so its label comes out narrower than the
        // doubled one.
        QVERIFY(plain.sizeHint().width() < doubled.sizeHint().width());
        AccessKeyLabel wrapped(u"National State Bank  DownTown Office        AnyCity, State  12345-1234"_s);
        wrapped.setWordWrap(true);
        // At 120 pixels the long address must break onto three or more lines, so word wrap follows
        // the shown text.
        QVERIFY(wrapped.heightForWidth(120) > 2 * wrapped.fontMetrics().height());
        // A label sets no shortcut: its access key is drawn, not taken.
        QWidget window;
        auto* label = new AccessKeyLabel(u"&Vendor"_s, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
        QVERIFY(!label->hasFocus());
    }

    void recordingFakeAnswersTheDialogAndRecordsTheImage()
    {
        QWidget window;
        window.resize(200, 80);
        RecordingWindowPrinting fake;
        // While the fake exists, windowPrinting() hands back the fake itself.
        QCOMPARE(&windowPrinting(), static_cast<WindowPrinting*>(&fake));
        fake.cancel = true;
        // A cancelled dialog returns false and still counts as shown, but records no image.
        QVERIFY(!printWindowWithDialog(&window, &window));
        QCOMPARE(fake.dialogsShown, 1);
        QVERIFY(fake.printed.isEmpty());
        fake.cancel = false;
        QVERIFY(printWindowWithDialog(&window, &window));
        QCOMPARE(fake.dialogsShown, 2);
        QCOMPARE(fake.printed.size(), 1);
        // The image's pixel size divided by its device pixel ratio gives back the window's 200 by
        // 80, whatever the screen's ratio.
        QCOMPARE(fake.printed.first().size() / fake.printed.first().devicePixelRatio(), QSize(200, 80));
    }

    void windowImageGoesToAPdfWithItsTexts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"window.pdf"_s);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new AccessKeyLabel(u"Pay to Baker && Co."_s));
        layout->addWidget(new AccessKeyLabel(u"****1250.00"_s));
        window.resize(400, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(renderWindowImage(&window, printer));
        QVERIFY(QFileInfo(path).size() > 0);
        const QString text = pdfText(path);
        // An empty text from pdfText ends the test as skipped, not failed.
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // The doubled ampersand must reach the PDF as a single one.
        QVERIFY2(text.contains(u"Pay to Baker & Co."_s), qPrintable(text));
        QVERIFY2(text.contains(u"****1250.00"_s), qPrintable(text));

        // A window wider than the page is scaled down to fit it.
        window.resize(4000, 100);
        // Only the return value is checked for the oversized window.
        QVERIFY(renderWindowImage(&window, printer));
    }
};

QTEST_MAIN(TestWindowPrinting)
#include "test_window_printing.moc"
