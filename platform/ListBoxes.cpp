// A list box whose list opens on no line while it shows no entry.
#include "platform/ListBoxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

namespace corvana
{

namespace
{

class NoLineCurrent : public QObject
{
public:
    NoLineCurrent(QComboBox* box)
        : QObject(box)
        , m_box(box)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The view's current index set before the view takes the keys,
        // even to none, keeps it from taking its first line.
        if (event->type() == QEvent::FocusIn && m_box->currentIndex() < 0)
            if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                view->setCurrentIndex(QModelIndex());
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* m_box;
};

} // namespace

void opensWithNoLineCurrent(QComboBox* box)
{
    if (box)
        box->view()->installEventFilter(new NoLineCurrent(box));
}

} // namespace corvana
