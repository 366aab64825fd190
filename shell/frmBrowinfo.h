// The small hint window that points to the Browser button once a problem's
// instruction page has been brought along with its data file.
#pragma once

#include <QWidget>

namespace corvana
{

class frmBrowinfo : public QWidget
{
    Q_OBJECT
public:
    explicit frmBrowinfo(QWidget* parent = nullptr);
    static QString infoText();
};

} // namespace corvana
