// The checker's access password: set on first use, verified at every later
// normal start. The letters are kept only in the one-way form.
#pragma once

#include "checker/CheckerPassword.h"
#include "checker/CheckerShell.h"
#include "platform/ChildWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvana::dorvel
{

class frmPassword : public DialogWindow
{
    Q_OBJECT
public:
    struct Controls {
        QLineEdit* txtPassword = nullptr;
        QLabel* Remember = nullptr;
        QPushButton* cmdOk = nullptr; // "> &Next"
        QPushButton* cmdExit = nullptr;
        QPushButton* cmdHelp = nullptr;
    };

    static constexpr int HelpContext = 40;

    // programFolder: the folder of the password file; place: whether that is
    // the program folder or the user's data folder.
    explicit frmPassword(
        const QString& programFolder, QWidget* parent = nullptr, PasswordPlace place = PasswordPlace::ProgramFolder);
    const Controls& ui() const { return m_ui; }

    // Reads the password file; false when the program is to end (the file cannot be read).
    bool Form_Load();

public slots:
    void cmdOk_Click();
    void cmdExit_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Controls m_ui;
    QString m_path;
    PasswordPlace m_place;
    StoredPassword m_stored;
    bool m_passed = false;
};

// Where this run keeps its password and takes its answer keys from (the
// user's data folder is made, kept to its owner, when it is chosen).
void chooseKeyFolder(CheckerRunState& run);

// Whether this run keeps its password in the user's data folder.
PasswordPlace passwordPlaceOf(const CheckerRunState& run);

// The password step of a normal start: true when the password was given (or
// set); otherwise the program has been ended.
bool askCheckerPassword(
    const QString& programFolder, QWidget* parent, PasswordPlace place = PasswordPlace::ProgramFolder);

} // namespace corvana::dorvel
