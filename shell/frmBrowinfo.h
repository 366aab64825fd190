// The small hint window that points to the Browser button once a problem's
// instruction page has been brought along with its data file.
#pragma once

#include "platform/ChildWindow.h"

class QLabel;

namespace corvana
{

class frmBrowinfo : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QLabel* Image1 = nullptr; // the information icon
        QLabel* Label1 = nullptr; // the hint
    };

    explicit frmBrowinfo(QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    static QString infoText();

private:
    Controls m_ui;
};

} // namespace corvana
