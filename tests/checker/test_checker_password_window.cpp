// The password window with real key events: the first use (information
// text, the length rule, the password stored one-way), then verification
// (beeps for other keys, the twelve-letter limit, wrong tries, Help, Exit).
#include "checker/CheckerPassword.h"
#include "checker/frmPassword.h"
#include "tests/support/FakeServices.h"
#include "tests/support/PasteRoads.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvana;
using namespace corvana::dorvel;
using namespace Qt::StringLiterals;

// Qt Test class whose slots drive frmPassword with real key events. Fake services record the
// messages shown, beeps, help contexts and the clipboard, and each slot keeps its password file in
// its own temporary folder.
class PasswordWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Each block builds a fresh window on the same folder and depends on the file the block before
    // it left there, so the blocks must run in this order.
    void firstUseThenVerification()
    {
        // The fakes outlive all four windows, so their counts and messages add up across them.
        fakes::FakeServices services;
        QTemporaryDir dir;
        {
            frmPassword window(dir.path());
            QVERIFY(window.Form_Load());
            QCOMPARE(window.windowTitle(), QStringLiteral("Enter a New Password"));
            QVERIFY(!window.ui().Remember->isHidden());
            // With no password file yet, Form_Load shows exactly one information message before
            // any key is pressed.
            QCOMPARE(services.messages.shown.size(), 1);
            QCOMPARE(services.messages.shown.first().icon, MsgIcon::Information);
            window.show();
            // The digit is refused with one beep and the letters on either side stay, leaving
            // "ab".
            QTest::keyClicks(window.ui().txtPassword, QStringLiteral("a1b"));
            QCOMPARE(window.ui().txtPassword->text(), QStringLiteral("ab"));
            QCOMPARE(services.beep.count, 1);
            window.ui().cmdOk->click();
            // OK with fewer than three letters only warns; the box keeps its text and the window
            // stays open.
            QCOMPARE(services.messages.texts().last(), QStringLiteral("Length must be at least three characters."));
            QCOMPARE(window.ui().txtPassword->text(), QStringLiteral("ab"));
            // The box stops at twelve letters: "ab" plus "cdefghijkl" fills it, and m, n, o and p
            // are dropped.
            QTest::keyClicks(window.ui().txtPassword, QStringLiteral("cdefghijklmnop"));
            QCOMPARE(window.ui().txtPassword->text(), QStringLiteral("abcdefghijkl"));
            // Return in the box accepts, as OK does, and stores the twelve letters.
            QTest::keyClick(window.ui().txtPassword, Qt::Key_Return);
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        const StoredPassword stored = readPasswordFile(passwordFilePath(dir.path()));
        QCOMPARE(stored.form, StoredPassword::Form::OneWay);
        {
            frmPassword window(dir.path());
            QVERIFY(window.Form_Load());
            QCOMPARE(window.windowTitle(), QStringLiteral("Dorvel Password Verification"));
            QVERIFY(window.ui().Remember->isHidden());
            QCOMPARE(window.ui().txtPassword->echoMode(), QLineEdit::Password);
            window.show();
            QTest::keyClicks(window.ui().txtPassword, QStringLiteral("ABCDEF"));
            window.ui().cmdOk->click();
            // A wrong try names reinstalling as the way out, because the default place is the
            // program folder, and it clears the box for the next try.
            QCOMPARE(services.messages.texts().last(),
                QStringLiteral(
                    "Incorrect password.  If you have forgotten the password, you can reinstall the software."));
            QVERIFY(window.ui().txtPassword->text().isEmpty());
            window.ui().cmdHelp->click();
            // Help asks for help context 40 alone.
            QCOMPARE(services.help.contexts, QList<int>({ 40 }));
            // The stored letters are lowercase, so this mixed-case entry being accepted shows that
            // letter case is ignored.
            QTest::keyClicks(window.ui().txtPassword, QStringLiteral("ABCDEFghijkl"));
            window.ui().cmdOk->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        {
            frmPassword window(dir.path());
            QVERIFY(window.Form_Load());
            window.show();
            QTest::keyClick(&window, Qt::Key_Escape);
            QCOMPARE(window.result(), int(QDialog::Rejected));
        }
        {
            // Esc in the box, where the focus stands, is Exit's too: no beep.
            frmPassword window(dir.path());
            QVERIFY(window.Form_Load());
            window.show();
            // Beeps counted by the earlier windows are carried in the fakes, so only the
            // difference is checked.
            const int beeps = services.beep.count;
            QTest::keyClicks(window.ui().txtPassword, QStringLiteral("ab"));
            QTest::keyClick(window.ui().txtPassword, Qt::Key_Escape);
            QCOMPARE(window.result(), int(QDialog::Rejected));
            QVERIFY(window.isHidden());
            QCOMPARE(services.beep.count, beeps);
        }
    }

    // The new password's box holds letters alone, whatever road a text
    // comes by: a paste or a drop holding anything else is refused whole
    // with a beep, as its keys are, and Ctrl+V is a key it refuses. > Next
    // stores only 3 to 12 letters; what the box shows is what is stored,
    // and the next start opens with those letters typed.
    void aNewPasswordIsLettersByEveryRoad_data()
    {
        // One row for each road and text, with what the box should hold afterwards and how many
        // beeps it should give.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("held"); // what the box holds then
        QTest::addColumn<int>("beeps");
        for (const char* road : { "typed", "Ctrl+V", "menu Paste", "drop" }) {
            const QString by = QString::fromLatin1(road);
            const bool typed = by == u"typed";
            const bool ctrlV = by == u"Ctrl+V";
            // Ctrl+V is refused even for plain letters: the box stays empty and gives one beep.
            QTest::addRow("%s, letters", road) << by << u"abCd"_s << (ctrlV ? QString() : u"abCd"_s) << (ctrlV ? 1 : 0);
            // Typed, each key the box cannot take beeps and the letters stay.
            QTest::addRow("%s, digits among letters", road)
                << by << u"ab1c2"_s << (typed ? u"abc"_s : QString()) << (typed ? 2 : 1);
            QTest::addRow("%s, a blank inside", road)
                << by << u"pq 7rs"_s << (typed ? u"pqrs"_s : QString()) << (typed ? 2 : 1);
            QTest::addRow("%s, blanks around", road)
                << by << u" abc "_s << (typed ? u"abc"_s : QString()) << (typed ? 2 : 1);
            // Two letters reach the box by every road but Ctrl+V, and then fail the length rule at
            // OK.
            QTest::addRow("%s, two letters", road) << by << u"ab"_s << (ctrlV ? QString() : u"ab"_s) << (ctrlV ? 1 : 0);
        }
    }
    void aNewPasswordIsLettersByEveryRoad()
    {
        QFETCH(QString, road);
        QFETCH(QString, text);
        QFETCH(QString, held);
        QFETCH(int, beeps);
        fakes::FakeServices services;
        QTemporaryDir dir;
        const QString path = passwordFilePath(dir.path());
        {
            frmPassword window(dir.path());
            QVERIFY(window.Form_Load());
            window.show();
            QLineEdit* box = window.ui().txtPassword;
            box->setFocus();
            // The clipboard is filled for every road; only Ctrl+V and the menu paste read it.
            services.clipboard.value = text;
            if (road == u"typed")
                QTest::keyClicks(box, text);
            else if (road == u"Ctrl+V")
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            else if (road == u"menu Paste")
                QVERIFY(testing::pasteByMenu(box));
            else
                testing::dropText(box, text);
            QCOMPARE(box->text(), held);
            QCOMPARE(services.beep.count, beeps);
            // Shift+Insert is Ctrl+V's other key: refused as well.
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(box->text(), held);
            QCOMPARE(services.beep.count, beeps + 1);

            // Clearing the list drops Form_Load's first-use message, so only what OK shows is
            // compared.
            services.messages.shown.clear();
            window.ui().cmdOk->click();
            // This covers the two-letter rows and every refused paste or drop, since held is empty
            // then. Nothing is written, and the slot ends here.
            if (held.size() < MinPasswordLength) {
                QCOMPARE(services.messages.texts(), QStringList { u"Length must be at least three characters."_s });
                QCOMPARE(box->text(), held);
                QCOMPARE(window.result(), int(QDialog::Rejected));
                QVERIFY(!QFile::exists(path));
                return;
            }
            QVERIFY(services.messages.texts().isEmpty());
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        // The next start: the letters typed open it.
        frmPassword window(dir.path());
        QVERIFY(window.Form_Load());
        window.show();
        // Typing the held letters in upper case at the next start proves they were stored as
        // shown, whatever their case.
        QTest::keyClicks(window.ui().txtPassword, held.toUpper());
        window.ui().cmdOk->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    // A password in the user's data folder: both texts say which file to delete to set a new one.
    void passwordInTheUserFolder()
    {
        fakes::FakeServices services;
        QTemporaryDir dir;
        const QString path = passwordFilePath(dir.path());
        {
            // The user-folder place makes the first-use text name the file to delete instead of
            // advising a reinstall.
            frmPassword window(dir.path(), nullptr, PasswordPlace::UserFolder);
            QVERIFY(window.Form_Load());
            QCOMPARE(
                services.messages.texts(), QStringList({ firstUsePasswordMessage(path, PasswordPlace::UserFolder) }));
            window.show();
            QTest::keyClicks(window.ui().txtPassword, QStringLiteral("abc"));
            window.ui().cmdOk->click();
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
        frmPassword window(dir.path(), nullptr, PasswordPlace::UserFolder);
        QVERIFY(window.Form_Load());
        window.show();
        QTest::keyClicks(window.ui().txtPassword, QStringLiteral("abd"));
        window.ui().cmdOk->click();
        // The path in the message is in the platform's native separator form, so the test converts
        // it the same way before comparing.
        QCOMPARE(services.messages.texts().last(),
            QStringLiteral("Incorrect password.  To set a new password, delete ") + QDir::toNativeSeparators(path)
                + u'.');
    }

    // A password file that cannot be read ends the window: Form_Load returns false after showing
    // only the unreadable-file message.
    void unreadableFileEnds()
    {
        fakes::FakeServices services;
        QTemporaryDir dir;
        QFile f(passwordFilePath(dir.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nonsense\r\n");
        f.close();
        frmPassword window(dir.path());
        QVERIFY(!window.Form_Load());
        QCOMPARE(services.messages.texts(), QStringList({ QString::fromUtf16(PasswordFileUnreadableMessage) }));
    }
};

// QTEST_MAIN supplies main for this class, and the moc include that follows is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(PasswordWindowTest)
#include "test_checker_password_window.moc"
