// A watcher for the window tests: calls its function for every event the
// object it is installed on (the application, say) delivers.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace corvana::testing
{

class EventLog : public QObject
{
public:
    EventLog(QObject* parent, std::function<void(QObject*, QEvent*)> seen)
        : QObject(parent)
        , m_seen(std::move(seen))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_seen(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_seen;
};

} // namespace corvana::testing
