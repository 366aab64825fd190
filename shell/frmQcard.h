// The Problem Instructions window: the problem's instruction text in a window
// of its own that can stay on top of the others. Its place and size are
// remembered in the company, so they come back with the data file.
#pragma once

#include "platform/ChildWindow.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace corvana
{

struct CompanyData;

class frmQcard : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QCheckBox* chkProb = nullptr; // "Keep this Window Always on Top"
        QPlainTextEdit* txtProb = nullptr;
        QLabel* lblCut = nullptr; // says that the rest of a longer text is not shown; hidden otherwise
        QPushButton* cmdClose = nullptr;
    };

    explicit frmQcard(CompanyData& company, QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }

    // The most of the text the window shows; the whole text stays in the
    // company and goes back into the file.
    static constexpr int ShownTextLimit = 64 * 1024;
    static QString cutNotice();
    // The text goes into the box a part at a time: the first part at once,
    // the next whenever the reader comes near the end of what is in it, so
    // that a long text is not laid out before the window can show.
    static constexpr int FirstPart = 4 * 1024;
    static constexpr int NextPart = 16 * 1024;

    bool staysOnTop() const;

    // Puts the window at its design place inside workArea (the main window's
    // work area, in screen coordinates), kept inside it, unless the window
    // opened at the place remembered in the company.
    void placeIn(const QRect& workArea);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setStaysOnTop(bool on);
    void showNextPartNearTheEnd();
    void showNextPart();
    // A selection of everything in the box grows to the whole text.
    void selectTheRestWithAll();
    void rememberPlace();
    bool hasUsableRememberedPlace() const;

    // The design place inside the work area and the design size, in twips.
    static constexpr int DesignLeft = 2970;
    static constexpr int DesignTop = 1185;
    static constexpr int DesignWidth = 6015;
    static constexpr int DesignHeight = 1725;

    CompanyData& m_company;
    Controls m_ui;
    bool m_placedByCompany = false;
    // What the box shows once every part is in, decoded as far as the parts
    // in the box need (all of it once m_shownWhole).
    QString m_shown;
    bool m_shownWhole = false;
    qsizetype m_partsEnd = 0; // how much of it is in the box
};

} // namespace corvana
