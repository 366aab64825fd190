// The checker offscreen: the command-line check with its report window,
// printing to PDF, copying both formats, the summary of a group, a key that
// cannot be read, the normal and the empty start, and the ways out.
#include "CheckerTestData.h"
#include "checker/CheckerClipboard.h"
#include "checker/CheckerPrint.h"
#include "checker/CheckerReport.h"
#include "checker/CheckerShell.h"
#include "checker/frmMDI.h"
#include "checker/frmPrint.h"
#include "checker/frmabout.h"
#include "core/Names.h"
#include "platform/ReportGrid.h"
#include "tests/support/CaseTrace.h"
#include "tests/support/FakeServices.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvana;
using namespace corvana::dorvel;

class CheckerWindowTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_exits = 0;

    void copyFixture(const char* name, const QString& as)
    {
        QFile::remove(m_dir.path() + u'/' + as);
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_DIR "/") + QString::fromLatin1(name), m_dir.path() + u'/' + as));
    }

    // Rows of the table as "a | b | c" (title rows: their text once).
    // A group check of the fixtures' files named, against problem 5-1's key,
    // as the File Selection Wizard leaves it.
    void requestGroupCheck(CheckerRunState& run, bool detailWanted, std::initializer_list<const char*> files)
    {
        run.key = LoadAnswerKey(QStringLiteral("p5-1.ky4"), run.ProgramFolder, QDate(2008, 3, 15));
        run.request.singleFileMode = false;
        run.request.detailWanted = detailWanted;
        run.request.files.clear();
        for (const char* file : files)
            run.request.files.append(CheckFile { m_dir.path() + u'/' + QString::fromLatin1(file), true });
    }

    static QStringList rowTexts(const ReportTable& t)
    {
        QStringList rows;
        for (int r = 0; r < t.rowCount(); ++r)
            rows << t.cellText(r, 0) + QStringLiteral(" | ") + t.cellText(r, 1) + QStringLiteral(" | ")
                    + t.cellText(r, 2);
        return rows;
    }

    static QString pdfText(const QString& pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The words of a PDF with their places (points from the page's top left).
    struct PdfWord {
        double x0 = 0;
        double y0 = 0;
        double x1 = 0;
        double y1 = 0;
        QString text;
    };
    // The words of a PDF with their boxes; pageWidth (optional) takes the first page's width.
    static QList<PdfWord> pdfWords(const QString& pdf, double* pageWidth = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        p.waitForFinished(30000);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        static const QRegularExpression word(QString::fromLatin1(
            R"re(<word xMin="(-?[\d.]+)" yMin="(-?[\d.]+)" xMax="(-?[\d.]+)" yMax="(-?[\d.]+)">([^<]*)</word>)re"));
        static const QRegularExpression page(QString::fromLatin1(R"re(<page width="([\d.]+)")re"));
        if (pageWidth)
            *pageWidth = page.match(html).captured(1).toDouble();
        QList<PdfWord> words;
        for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
            QString text = m.captured(5);
            text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.append(PdfWord { m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble(), text });
        }
        return words;
    }

    // Prints the report to a PDF file of that name; the PDF's text.
    QString printedText(frmPrint* report, const QString& name)
    {
        const QString pdf = m_dir.path() + u'/' + name;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        report->setPrinterForTests(&printer);
        report->ui().cmdPrint->click();
        report->setPrinterForTests(nullptr);
        return pdfText(pdf);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        copyFixture("p5-1.ky4", QStringLiteral("p5-1.ky4"));
        copyFixture("ben.qz4", QStringLiteral("ben.qz4"));
        copyFixture("ann.qz4", QStringLiteral("ann.qz4"));
        setCheckerExit([this] { ++m_exits; });
    }

    void cleanupTestCase() { setCheckerExit(nullptr); }

    void commandLineCheckShowsTheDetail()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.commandLine = QStringLiteral("p5-1.ky4|") + m_dir.path() + QStringLiteral("/ben.qz4");
        frmMDI frame(run);
        frame.Form_Load(m_dir.path() + u'/');
        QCOMPARE(run.ProgramFolder, m_dir.path());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Dorvel (Solution Checking Software)"));
        frame.show();
        frame.Form_Activate();
        QVERIFY(!frame.aboutWindow());
        frmPrint* report = frame.reportWindow();
        QVERIFY(report);
        QVERIFY(report->ui().cmdClose->isHidden());
        QVERIFY(report->ui().cmdHelp->isHidden());
        QVERIFY(report->ui().cmdSummary->isHidden());
        QCOMPARE(report->windowTitle(), QStringLiteral("Detail Report for Ben Some"));
        const QStringList rows = rowTexts(report->report());
        QVERIFY(rows.contains(QStringLiteral("Key File - p5-1 | Key File - p5-1 | Key File - p5-1")));
        QVERIFY(rows.contains(QStringLiteral("Cash | 5000.00 Dr | 4900.00 Dr")));
        QVERIFY(rows.contains(QStringLiteral("Coastal Paper | Missing vendor | ")));
        QVERIFY(rows.contains(QStringLiteral("Errors Found = 4 |  | ")));
        QCOMPARE(report->ui().vsFlex->table(), &report->report());
        QVERIFY(services.messages.shown.isEmpty());
        // The grid grows and shrinks with its window.
        auto* sub = qobject_cast<QMdiSubWindow*>(report->parentWidget());
        QVERIFY(sub);
        const QSize grid = report->ui().vsFlex->size();
        sub->resize(sub->size() - QSize(120, 90));
        QApplication::processEvents();
        QCOMPARE(report->ui().vsFlex->size(), grid - QSize(120, 90));
        sub->resize(sub->size() + QSize(120, 90));
        QApplication::processEvents();
        QCOMPARE(report->ui().vsFlex->size(), grid);
        // A second activation changes nothing.
        const QString before = report->report().toText();
        report->Form_Activate();
        QCOMPARE(report->report().toText(), before);

        // Print to PDF: every row, a page heading on each page.
        const QString pdf = m_dir.path() + QStringLiteral("/detail.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        report->setPrinterForTests(&printer);
        report->ui().cmdPrint->click();
        QVERIFY(report->ui().cmdPrint->isEnabled());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString text = pdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("03-15-2008")));
        QVERIFY(text.contains(QStringLiteral("Problem 5-1")));
        QVERIFY(text.contains(QStringLiteral("Page 1")));
        for (const char* line : { "Detail Report for Ben Some", "Key File - p5-1", "ben.qz4", "General Ledger Accounts",
                 "Cash", "4900.00 Dr", "Missing vendor", "Extraneous Vendor", "Hammer Quantity on Hand",
                 "Bank Reconciliation Bank Balance", "Items Checked = 70", "Minutes File was Open = 95" })
            QVERIFY2(text.contains(QString::fromLatin1(line)), line);
    }

    void copiesBothFormats()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.commandLine = QStringLiteral("p5-1.ky4|") + m_dir.path() + QStringLiteral("/ben.qz4");
        frmMDI frame(run);
        frame.Form_Load(m_dir.path());
        frame.show();
        frame.Form_Activate();
        frmPrint* report = frame.reportWindow();
        QVERIFY(report);
        report->ui().cmdCopy->click();
        QVERIFY(report->ui().cpyFrame->isVisible());
        report->ui().cmdCpyOk->click();
        QVERIFY(!report->ui().cpyFrame->isVisible());
        QCOMPARE(services.clipboard.value, reportAsSpreadsheetText(report->report(), QStringLiteral("Ben Some")));
        QVERIFY(services.clipboard.value.startsWith(QStringLiteral("Ben Some\t\t\r\n\r\n")));
        QVERIFY(services.clipboard.value.contains(QStringLiteral("Cash\t5000.00 Dr\t4900.00 Dr\r\n")));
        // While the frame shows, Enter copies; once it hides, Enter prints again.
        QCOMPARE(report->defaultButton(), report->ui().cmdPrint);
        report->ui().cmdCopy->click();
        QCOMPARE(report->defaultButton(), report->ui().cmdCpyOk);
        report->ui().optformat1->setChecked(true);
        QTest::keyClick(report->ui().optformat1, Qt::Key_Return);
        QVERIFY(!report->ui().cpyFrame->isVisible());
        QCOMPARE(report->defaultButton(), report->ui().cmdPrint);
        QCOMPARE(services.clipboard.value, reportAsWordProcessorText(report->report()));
        QVERIFY(services.clipboard.value.contains(QStringLiteral("Cash").leftJustified(40)
            + QStringLiteral("5000.00 Dr").leftJustified(25) + QStringLiteral("4900.00 Dr").leftJustified(25)
            + QStringLiteral("\r\n")));
        QCOMPARE(services.messages.texts(),
            QStringList({ QString::fromUtf16(SpreadsheetCopiedMessage), QString::fromUtf16(TextCopiedMessage) }));
        report->ui().cmdCopy->click();
        report->ui().cmdCpyCancel->click();
        QVERIFY(!report->ui().cpyFrame->isVisible());
    }

    void groupSummaryReplacesTheDetail()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        frame.Form_Load(m_dir.path());
        frame.show();
        requestGroupCheck(run, true, { "ann.qz4", "gone.qz4", "ben.qz4" });
        frmPrint* report = frame.showReportWindow(false);
        QVERIFY(report->ui().cmdSummary->isVisible());
        QVERIFY(report->ui().cmdClose->isVisible());
        QVERIFY(report->ui().cmdHelp->isVisible());
        QCOMPARE(services.messages.texts(),
            QStringList({ QStringLiteral("Disk error reading ") + m_dir.path()
                + QStringLiteral("/gone.qz4.  If you are trying to check a file from within Corvana, you must save it "
                                 "before attempting to check it.") }));
        // Printed: a page per student, each headed by the date, the problem and its number; every row's text.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QString printed = printedText(report, QStringLiteral("group.pdf"));
            const QString text = printed.simplified();
            const QStringList pages = printed.split(u'\f', Qt::SkipEmptyParts);
            QCOMPARE(pages.size(), 3);
            for (int i = 0; i < pages.size(); ++i) {
                const QString page = pages.at(i).simplified();
                QVERIFY(page.startsWith(QStringLiteral("03-15-2008 Problem 5-1 Page %1").arg(i + 1)));
            }
            QVERIFY(pages.at(1).contains(QStringLiteral("gone.qz4")));
            const ReportTable& t = report->report();
            for (int r = 0; r < t.rowCount(); ++r) {
                for (int c = 0; c < 3; ++c) {
                    for (const QString& line : t.cellText(r, c).split(u'\n')) // a head prints in two lines
                        QVERIFY2(text.contains(line.simplified()), qPrintable(line));
                }
            }
        }
        report->ui().cmdHelp->click();
        QCOMPARE(services.help.contexts, QList<int>({ 930 }));
        report->ui().cmdSummary->click();
        QVERIFY(report->ui().cmdSummary->isHidden());
        QCOMPARE(report->windowTitle(), QStringLiteral("Summary Report"));
        const QStringList rows = rowTexts(report->report());
        QCOMPARE(report->report().rowCount(), 12);
        QCOMPARE(rows.at(6), QStringLiteral("Ann Perfect (ann.qz4) | 71 | 0"));
        QCOMPARE(report->report().cellText(8, 0), QStringLiteral("Ben Some (ben.qz4) *"));
        // A file not graded says why.
        QCOMPARE(rows.at(7), QStringLiteral("gone.qz4 | File could not be found. | File could not be found."));
        QCOMPARE(report->report().mergedSpan(7, 1), 5);
        QCOMPARE(report->report().cellText(6, 3), QStringLiteral("100.00"));
        // Ben's file lacks a vendor of the key: the percent leaves it out, and
        // the mark after his name says so; each percent is a number alone:
        // (70 items - 4 errors) / 70 = 94.2857 %.
        QCOMPARE(report->report().cellText(8, 3), QStringLiteral(" 94.29"));
        for (int row : { 6, 8 }) {
            bool number = false;
            report->report().cellText(row, 3).toDouble(&number);
            QVERIFY2(number, qPrintable(report->report().cellText(row, 3)));
        }
        const QString note = QString::fromUtf16(MissingRecordsNote);
        QCOMPARE(report->report().cellText(10, 0), note);
        // Both copies and the print carry the names with their files, the mark and the note.
        report->ui().cmdCopy->click();
        report->ui().cmdCpyOk->click();
        QVERIFY(services.clipboard.value.contains(QStringLiteral("Ben Some (ben.qz4) *\t70\t4\t94.29\t")));
        QVERIFY(services.clipboard.value.contains(QStringLiteral("Ann Perfect (ann.qz4)\t71\t0\t100.00\t")));
        QVERIFY(services.clipboard.value.contains(note + u'\t'));
        report->ui().cmdCopy->click();
        report->ui().optformat1->setChecked(true);
        report->ui().cmdCpyOk->click();
        QVERIFY(services.clipboard.value.contains(QStringLiteral("Ben Some (ben.qz4) *").leftJustified(25)
            + QStringLiteral("70").leftJustified(7).rightJustified(12)));
        QVERIFY(services.clipboard.value.contains(QStringLiteral(" 94.29").rightJustified(12) + u' '));
        QVERIFY(!services.clipboard.value.contains(u"94.29*"));
        QVERIFY(services.clipboard.value.contains(note + QStringLiteral("\r\n")));
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            const QString text = printedText(report, QStringLiteral("summary.pdf")).simplified();
            for (const QString& expected : { QStringLiteral("Ann Perfect (ann.qz4) 71 0 100.00 0 42"),
                     QStringLiteral("Ben Some (ben.qz4) * 70 4 94.29 1 95"), note })
                QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
        }
        const int before = m_exits;
        report->ui().cmdClose->click();
        QCOMPARE(m_exits, before + 1);
        report->ui().cmdexit->click();
        QCOMPARE(m_exits, before + 2);
    }

    // "Just Summary Report": the summary comes with the check, and no button
    // offers to build it again.
    void summaryOnlyCheckOffersNoSummaryButton()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        frmMDI frame(run);
        frame.Form_Load(m_dir.path());
        frame.show();
        requestGroupCheck(run, false, { "ann.qz4", "ben.qz4" });
        frmPrint* report = frame.showReportWindow(false);
        QCOMPARE(report->windowTitle(), QStringLiteral("Summary Report"));
        QCOMPARE(rowTexts(report->report()).at(6), QStringLiteral("Ann Perfect (ann.qz4) | 71 | 0"));
        QVERIFY(report->ui().cmdSummary->isHidden());
        for (const QPushButton* kept : { report->ui().cmdPrint, report->ui().cmdCopy, report->ui().cmdClose })
            QVERIFY(kept->isVisible());
    }

    // The printed summary of a class whose names and files do not fit the
    // name column: each row prints its name cell whole, carried on over
    // further lines of the row within the column, and its figures on its
    // first line, in their columns. Read back from the PDF by the place of
    // each word.
    void printedSummaryKeepsEveryNameWhole()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        const std::vector<testing::SummaryCase> cases = testing::longNamesClass();
        ReportTable t;
        BuildSummaryReport(t, testing::resultsOf(cases), QStringLiteral("p5-1.ky4"), QDate(2008, 3, 15));
        const QString pdf = m_dir.path() + QStringLiteral("/names.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(printCheckerReport(t, printer, QStringLiteral("Problem 5-1"), QDate(2008, 3, 15)));
        const QList<PdfWord> words = pdfWords(pdf);
        // The name column: from its head to 3000 twips (150 points) right of it.
        const auto head = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == u"Name"; });
        QVERIFY(head != words.end());
        const double right = head->x0 + 150;
        // The words below the heads in lines, top to bottom, down to the
        // note under the last student.
        QList<PdfWord> below;
        for (const PdfWord& w : words) {
            if (w.y0 > head->y0 + 1)
                below.append(w);
        }
        std::sort(below.begin(), below.end(), [](const PdfWord& a, const PdfWord& b) { return a.y0 < b.y0; });
        QList<QList<PdfWord>> lines;
        for (const PdfWord& w : below) {
            if (lines.isEmpty() || w.y0 > lines.back().front().y0 + 2)
                lines.append(QList<PdfWord>());
            lines.back().append(w);
        }
        for (QList<PdfWord>& line : lines)
            std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.x0 < b.x0; });
        // A line with words right of the name column begins a row; a line
        // without carries the name of the row above on.
        struct Row {
            QString name;
            QStringList figures;
        };
        std::vector<Row> rows;
        int nameLines = 0;
        for (const QList<PdfWord>& line : lines) {
            if (line.size() > 1 && line.at(0).text == u"*" && line.at(1).text == u"after")
                break;
            if (line.back().x0 >= right - 0.5 || rows.empty())
                rows.push_back(Row {});
            ++nameLines;
            for (const PdfWord& w : line) {
                if (w.x0 < right - 0.5) {
                    QVERIFY2(w.x1 <= right + 0.5, qPrintable(w.text)); // it stays in its column
                    rows.back().name += w.text;
                } else {
                    rows.back().figures << w.text;
                }
            }
        }
        QCOMPARE(rows.size(), cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            const corvana::testing::CaseTrace traced(cases[i].cell);
            QString cell = cases[i].cell;
            QCOMPARE(rows[i].name, cell.remove(u' '));
            QCOMPARE(rows[i].figures.join(u' '), cases[i].figures);
        }
        // Rows that do not fit take more than one line.
        QVERIFY(nameLines > static_cast<int>(cases.size()) + 4);
    }

    // The printed detail of a file three folders deep under long folder
    // names, under a long problem name: the page heading and the file line
    // go on over more lines, the file's own name beginning a line of its
    // own; every word stands inside the page, and the first row of the
    // table below the heading block.
    void printedDetailKeepsALongPathWhole()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        const QString folders = QStringLiteral(
            "late hand-ins after the deadline/Group B of the morning section, second term/extra credit attempts/");
        const QString file = QStringLiteral("Maximiliana Josephina Featherstonehaugh-Worthington chapter 5.qz4");
        StudentResult student;
        student.read = true;
        student.name = QStringLiteral("Maximiliana Josephina Featherstonehaugh-Worthington");
        student.fileName = folders + file;
        student.itemsChecked = 70;
        student.errorsFound = 1;
        student.rows = { CheckRow { QStringLiteral("General Ledger Accounts"), {} },
            CheckRow { {}, { QStringLiteral("Cash"), QStringLiteral("5000.00 Dr"), QStringLiteral("4900.00 Dr") } } };
        const ReportTable t = buildDetailReport({ student }, QStringLiteral("p5-1.ky4"));
        const QString problem = QStringLiteral("Problem 5-1 of the Harbor Supply Company: the journal, the adjusting "
                                               "entries and the closing of the books at the end of the year");
        const QString pdf = m_dir.path() + QStringLiteral("/deep.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(printCheckerReport(t, printer, problem, QDate(2008, 3, 15)));
        double pageWidth = 0;
        QList<PdfWord> words = pdfWords(pdf, &pageWidth);
        QVERIFY(pageWidth > 0);
        for (const PdfWord& w : words)
            QVERIFY2(w.x0 >= 0 && w.x1 <= pageWidth, qPrintable(w.text));
        // The words in reading order, as lines.
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
            return a.y0 < b.y0 - 2 || (std::abs(a.y0 - b.y0) <= 2 && a.x0 < b.x0);
        });
        QStringList lines;
        double lastY = -100;
        for (const PdfWord& w : words) {
            if (w.y0 > lastY + 2)
                lines << QString();
            else
                lines.back() += u' ';
            lines.back() += w.text;
            lastY = w.y0;
        }
        // Blanks aside (a line breaks at one), every character of each text, in order.
        const QString text = lines.join(QString()).remove(u' ');
        for (QString whole : { problem, QStringLiteral("Detail Report for ") + student.name, folders + file })
            QVERIFY2(text.contains(whole.remove(u' ')), qPrintable(whole + QStringLiteral(" in ") + lines.join(u'\n')));
        QVERIFY2(lines.contains(file), qPrintable(lines.join(u'\n')));
        // The column heads stand below every title line.
        double titlesEnd = 0;
        for (const PdfWord& w : words) {
            if (file.contains(w.text) || folders.contains(w.text))
                titlesEnd = std::max(titlesEnd, w.y1);
        }
        const auto head = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == u"Field"; });
        QVERIFY(head != words.end());
        QVERIFY(head->y0 > titlesEnd);
    }

    void keyThatCannotBeReadEndsTheCheck()
    {
        fakes::FakeServices services;
        CheckerRunState run;
        run.commandLine = QStringLiteral("absent.ky4|") + m_dir.path() + QStringLiteral("/ben.qz4");
        frmMDI frame(run);
        frame.Form_Load(m_dir.path());
        const int before = m_exits;
        frame.Form_Activate();
        QCOMPARE(m_exits, before + 1);
        QVERIFY(!frame.reportWindow());
        QCOMPARE(services.messages.texts(),
            QStringList({ QStringLiteral("File could not be found.  The answer key was looked for at ")
                + QDir::toNativeSeparators(m_dir.path() + QStringLiteral("/absent.ky4")) + u'.' }));
        QCOMPARE(services.messages.shown.first().icon, MsgIcon::Warning);
    }

    void normalAndEmptyStarts()
    {
        fakes::FakeServices services;
        for (const char* line : { "", "  a|b  " }) {
            const corvana::testing::CaseTrace traced(QString::fromLatin1(line));
            CheckerRunState run;
            run.commandLine = QString::fromLatin1(line);
            frmMDI frame(run);
            int started = 0;
            frame.setNormalStart([&started](frmMDI&) { ++started; });
            frame.Form_Load(m_dir.path());
            frame.show();
            frame.Form_Activate();
            frmabout* about = frame.aboutWindow();
            QVERIFY(about);
            // Its picture and text, whole, at its designed size, with no border to maximise it by.
            QVERIFY(about->ui().lblAbout->text().startsWith(u"Dorvel (Solution Checking Software)"));
            QVERIFY(!about->ui().Image2->pixmap().isNull());
            QVERIFY(about->width() >= 500 && about->height() >= 456);
            QVERIFY(about->parentWidget()->windowFlags() & Qt::FramelessWindowHint);
            QTest::keyClick(about, Qt::Key_Return);
            QTRY_COMPARE(started, 1);
            QTRY_VERIFY(!frame.aboutWindow());
        }
        CheckerRunState run;
        run.commandLine = QStringLiteral("abcdefgh");
        frmMDI frame(run);
        frame.Form_Load(m_dir.path());
        frame.Form_Activate();
        QVERIFY(frame.area()->subWindowList().isEmpty());
        const int before = m_exits;
        frame.close();
        QCOMPARE(m_exits, before + 1);
    }
};

QTEST_MAIN(CheckerWindowTest)
#include "test_checker_window.moc"
