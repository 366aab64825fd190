// The hint window beside the Open dialog: how to get back to the folder of
// the opening-balance files.
#pragma once

#include <QFrame>

namespace corvana
{

class frmFilMsg : public QFrame
{
    Q_OBJECT
public:
    explicit frmFilMsg(QWidget* parent = nullptr);
    static QString hintText();
};

} // namespace corvana
