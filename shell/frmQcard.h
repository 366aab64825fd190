// The Problem Instructions window: the problem's instruction text in a window
// of its own that can stay on top of the others. Its place and size are
// remembered in the company, so they come back with the data file.
#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;

namespace corvana
{

struct CompanyData;

class frmQcard : public QWidget
{
    Q_OBJECT
public:
    explicit frmQcard(CompanyData& company, QWidget* parent = nullptr);

    QCheckBox* keepOnTop() const { return m_chkProb; }
    QPlainTextEdit* textBox() const { return m_txtProb; }
    bool staysOnTop() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setStaysOnTop(bool on);
    void rememberPlace();

    CompanyData& m_company;
    QCheckBox* m_chkProb;
    QPlainTextEdit* m_txtProb;
};

} // namespace corvana
