// The hint window beside the Open dialog: how to get back to the folder of
// the opening-balance files.
#pragma once

#include "platform/ChildWindow.h"

class QLabel;

namespace corvana
{

class frmFilMsg : public ChildWindow
{
    Q_OBJECT
public:
    struct Controls {
        QLabel* Label1 = nullptr; // the hint
    };

    explicit frmFilMsg(QWidget* parent = nullptr);

    const Controls& ui() const { return m_ui; }
    static QString hintText();

private:
    Controls m_ui;
};

} // namespace corvana
