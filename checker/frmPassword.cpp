// The checker's access password window.
#include "checker/frmPassword.h"

#include "checker/CheckerFiles.h"
#include "checker/CheckerShell.h"
#include "core/Names.h"
#include "core/Services.h"
#include "platform/BoxPastes.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace corvana::dorvel
{

namespace names = controls::frmPassword;

namespace
{

// Returns only Acceptable or Invalid and never Intermediate, so any edit that would leave a
// non-letter is refused whole.
class LettersOnly : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return passwordLetters(input) ? Acceptable : Invalid; }
};

} // namespace

// The password file's path is fixed here from the program folder. The place only selects the
// wording of the messages.
frmPassword::frmPassword(const QString& programFolder, QWidget* parent, PasswordPlace place)
    : DialogWindow(parent)
    , m_path(passwordFilePath(programFolder))
    , m_place(place)
{
    setObjectName(windows::frmPassword);
    setWindowTitle(QString::fromUtf16(AppTitle) + QStringLiteral(" Password Verification"));
    auto* label = new QLabel(QStringLiteral("Password:"), this);
    m_ui.txtPassword = new QLineEdit(this);
    m_ui.txtPassword->setObjectName(names::txtPassword);
    m_ui.txtPassword->setMaxLength(MaxPasswordLength);
    m_ui.txtPassword->installEventFilter(this);
    // Letters alone, by every road: the keys are filtered below, a paste or a
    // drop holding anything else is refused whole as a key is, and whatever
    // other road there is finds the box's validator.
    m_ui.txtPassword->setValidator(new LettersOnly(m_ui.txtPassword));
    // A paste is inserted whole only if all of it is letters; otherwise the box beeps and stays
    // unchanged.
    takePastesBy(m_ui.txtPassword, [box = m_ui.txtPassword](const QString& text) {
        if (passwordLetters(text))
            box->insert(text);
        else
            beeper().beep();
    });
    m_ui.Remember = new QLabel(QStringLiteral("Please remember this password as you will need to enter it each time "
                                              "you access the Dorvel program."),
        this);
    m_ui.Remember->setObjectName(names::Remember);
    m_ui.Remember->setWordWrap(true);
    // The reminder shows only on first use (see Form_Load).
    m_ui.Remember->hide();
    m_ui.cmdOk = new QPushButton(QStringLiteral("> &Next"), this);
    m_ui.cmdOk->setObjectName(names::cmdOk);
    m_ui.cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    m_ui.cmdExit->setObjectName(names::cmdExit);
    m_ui.cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    m_ui.cmdHelp->setObjectName(names::cmdHelp);
    for (QPushButton* b : { m_ui.cmdOk, m_ui.cmdExit, m_ui.cmdHelp })
        b->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_ui.txtPassword, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ui.cmdOk);
    buttons->addWidget(m_ui.cmdExit);
    buttons->addWidget(m_ui.cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_ui.Remember);
    layout->addLayout(buttons);
    setDefaultButton(m_ui.cmdOk);
    setCancelButton(m_ui.cmdExit);
    setHelpContext(HelpContext);
    const QFontMetrics fm(font());
    // The width is fixed at 52 average characters of the window's font; Form_Load fixes the
    // height.
    setFixedWidth(fm.averageCharWidth() * 52);

    connect(m_ui.cmdOk, &QPushButton::clicked, this, &frmPassword::cmdOk_Click);
    connect(m_ui.cmdExit, &QPushButton::clicked, this, &frmPassword::cmdExit_Click);
    connect(m_ui.cmdHelp, &QPushButton::clicked, this, &frmPassword::cmdHelp_Click);
}

// Returns false after a message when the password file cannot be read, and askCheckerPassword then
// ends the checker. On first use the window asks for a new password; otherwise the box hides what
// is typed.
bool frmPassword::Form_Load()
{
    m_stored = readPasswordFile(m_path);
    if (m_stored.state == StoredPassword::State::Unreadable) {
        showMessage(QString::fromUtf16(AppTitle), QString::fromUtf16(PasswordFileUnreadableMessage), MsgIcon::Critical);
        return false;
    }
    if (m_stored.state == StoredPassword::State::FirstUse) {
        setWindowTitle(QStringLiteral("Enter a New Password"));
        m_ui.Remember->show();
        showMessage(QString::fromUtf16(AppTitle), firstUsePasswordMessage(m_path, m_place), MsgIcon::Information);
    } else {
        m_ui.txtPassword->setEchoMode(QLineEdit::Password);
        m_ui.txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
    // As tall as the wrapped reminder needs at the window's fixed width.
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height());
    return true;
}

// Keys that give no text, such as the arrows, pass on. A key is checked only by the first
// character of its text.
bool frmPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.txtPassword && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Esc is the Exit button's, wherever the focus stands.
        if (key->key() == Qt::Key_Escape)
            return DialogWindow::eventFilter(watched, event);
        // Ctrl+V (and Shift+Insert, its other key) is a key the box refuses.
        if (key->matches(QKeySequence::Paste) || (!text.isEmpty() && !passwordKeyAccepted(text.at(0)))) {
            beeper().beep();
            return true;
        }
    }
    return DialogWindow::eventFilter(watched, event);
}

// With a stored password the typed text is checked by verifyAndUpgrade. A wrong one clears the box
// for another try. Without one, the trimmed text is saved as the new password.
void frmPassword::cmdOk_Click()
{
    if (m_stored.state == StoredPassword::State::Set) {
        if (verifyAndUpgrade(m_path, m_stored, m_ui.txtPassword->text())) {
            m_passed = true;
            accept();
            return;
        }
        showMessage(QString::fromUtf16(AppTitle), incorrectPasswordMessage(m_path, m_place), MsgIcon::Warning);
        m_ui.txtPassword->clear();
        m_ui.txtPassword->setFocus();
        return;
    }
    // Only 3 to 12 letters become the password; anything else is answered as a text too short.
    const QString letters = m_ui.txtPassword->text().trimmed();
    if (!newPasswordAccepted(letters)) {
        showMessage(QString::fromUtf16(AppTitle), QStringLiteral("Length must be at least three characters."),
            MsgIcon::Information);
        m_ui.txtPassword->setFocus();
        return;
    }
    if (!writePasswordFile(m_path, letters)) {
        showMessage(QString::fromUtf16(AppTitle), QString::fromUtf16(PasswordNotSavedMessage), MsgIcon::Warning);
        m_ui.txtPassword->setFocus();
        return;
    }
    m_passed = true;
    accept();
}

void frmPassword::cmdExit_Click()
{
    // A reject makes exec return Rejected, so askCheckerPassword ends the checker.
    reject();
}

void frmPassword::cmdHelp_Click()
{
    ShowHelpTopic(HelpContext);
    m_ui.txtPassword->setFocus();
}

void frmPassword::closeEvent(QCloseEvent* event)
{
    DialogWindow::closeEvent(event);
}

// When the key folder is not the program folder, the user folder is prepared so the password file
// can be written there.
void chooseKeyFolder(CheckerRunState& run)
{
    run.KeyFolder = keyFolderOf(run.ProgramFolder, run.UserFolder, folderWritable(run.ProgramFolder));
    if (run.KeyFolder != run.ProgramFolder)
        prepareUserFolder(run.KeyFolder); // a folder that cannot be made shows as a password that cannot be saved
}

PasswordPlace passwordPlaceOf(const CheckerRunState& run)
{
    // An empty user folder never counts, even when the key folder is also empty.
    return !run.UserFolder.isEmpty() && run.KeyFolder == run.UserFolder ? PasswordPlace::UserFolder
                                                                        : PasswordPlace::ProgramFolder;
}

// The window is modal and lives on the stack. Both an unreadable file and a rejection end the
// checker before false is returned.
bool askCheckerPassword(const QString& programFolder, QWidget* parent, PasswordPlace place)
{
    frmPassword password(programFolder, parent, place);
    if (password.Form_Load() && password.exec() == QDialog::Accepted)
        return true;
    endChecker();
    return false;
}

} // namespace corvana::dorvel
