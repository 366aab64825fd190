// The user-name dialog: asks for the student's name for New, for a problem
// file without a name, and before the journal and the planning tools.
// OK and Cancel hide it; it stays loaded for the run unless closed from its
// window frame.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvana
{

struct AppState;

class frmUser : public QDialog
{
    Q_OBJECT
public:
    explicit frmUser(AppState& state, QWidget* parent = nullptr);

    QLineEdit* textBox() const { return m_txtUser; }
    QPushButton* okButton() const { return m_cmdOk; }
    QPushButton* cancelButton() const { return m_cmdCancel; }
    QPushButton* helpButton() const { return m_cmdHelp; }

    // The checks of OK: the message a name is refused with, or empty.
    static QString refusalOf(const QString& typed);

public slots:
    void ok();
    void cancel();
    void help();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AppState& m_state;
    QLabel* m_lblUser;
    QLineEdit* m_txtUser;
    QPushButton* m_cmdOk;
    QPushButton* m_cmdCancel;
    QPushButton* m_cmdHelp;
    // Set at loading: the first OK of this dialog also starts the minutes afresh.
    bool m_loadResetPending = true;
};

} // namespace corvana
