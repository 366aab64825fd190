// The Problem Instructions window: the problem's instruction text in a window
// of its own that can stay on top of the others. Its place and size are
// remembered in the company, so they come back with the data file.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvana
{

struct CompanyData;

class frmQcard : public QWidget
{
    Q_OBJECT
public:
    explicit frmQcard(CompanyData& company, QWidget* parent = nullptr);

    // The most of the text the window shows; the whole text stays in the
    // company and goes back into the file.
    static constexpr int ShownTextLimit = 64 * 1024;
    static QString cutNotice();

    QCheckBox* keepOnTop() const { return m_chkProb; }
    QPlainTextEdit* textBox() const { return m_txtProb; }
    // Says that the rest of a longer text is not shown; hidden otherwise.
    QLabel* cutLabel() const { return m_lblCut; }
    QPushButton* closeButton() const { return m_cmdClose; }
    bool staysOnTop() const;

    // Puts the window at its design place inside workArea (the main window's
    // work area, in screen coordinates), kept inside it, unless the window
    // opened at the place remembered in the company.
    void placeIn(const QRect& workArea);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setStaysOnTop(bool on);
    void rememberPlace();
    bool hasUsableRememberedPlace() const;

    CompanyData& m_company;
    QCheckBox* m_chkProb;
    QPlainTextEdit* m_txtProb;
    QLabel* m_lblCut;
    QPushButton* m_cmdClose;
    bool m_placedByCompany = false;
};

} // namespace corvana
