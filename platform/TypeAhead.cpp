// Type-ahead over a list's rows, with Qt's timing between keys.
#include "platform/TypeAhead.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListView>

namespace corvana
{

// Tries the trimmed line first, then, only when it starts with a digit, the text after its first
// blank: "1110  Cash" with "ca" fails the first test, the gap is found at 4, and "Cash" matches.
bool typeAheadMatches(const QString& line, const QString& typed)
{
    // An empty typed string would match every line, so it matches none.
    if (typed.isEmpty())
        return false;
    const QString text = line.trimmed();
    if (text.startsWith(typed, Qt::CaseInsensitive))
        return true;
    // The name after a leading number or code column.
    const qsizetype gap = text.indexOf(u' ');
    if (gap < 0 || !text.at(0).isDigit())
        return false;
    return text.mid(gap).trimmed().startsWith(typed, Qt::CaseInsensitive);
}

namespace
{

// An event filter whose parent is the list, so it is deleted together with the list.
class TypeAhead : public QObject
{
public:
    explicit TypeAhead(QAbstractItemView* list)
        : QObject(list)
        , m_list(list)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys with no printable text, a space, or Ctrl, Alt or Meta held go on to the list's own
        // handling.
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace()
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // A pause longer than Qt's keyboard input interval starts a new search string.
        const bool fresh = !m_timer.isValid() || m_timer.elapsed() > QApplication::keyboardInputInterval();
        m_timer.start();
        if (fresh)
            m_typed.clear();
        m_typed += text;
        // The same letter again steps to the next row that starts with it.
        const bool repeated = m_typed.size() > 1 && m_typed.count(m_typed.at(0)) == m_typed.size();
        const QString typed = repeated ? m_typed.left(1) : m_typed;
        QAbstractItemModel* model = m_list->model();
        const QModelIndex current = m_list->currentIndex();
        const int rows = model ? model->rowCount(m_list->rootIndex()) : 0;
        const int start = current.isValid() ? current.row() : -1;
        const auto* listView = qobject_cast<QListView*>(m_list);
        const int column = listView ? listView->modelColumn() : 0;
        // A first letter or a repeated one searches from the row below the current one. A longer
        // string checks the current row first, so typing "ca" stays on the "Cash" row that "c"
        // found.
        const int first = (m_typed.size() == 1 || repeated) ? start + 1 : std::max(start, 0);
        for (int i = 0; i < rows; ++i) {
            // The index wraps around, so rows above the current one are searched last. With no
            // rows the loop does not run, so there is no modulo by zero.
            const int row = (first + i) % rows;
            const QModelIndex index = model->index(row, column, m_list->rootIndex());
            if (typeAheadMatches(index.data(Qt::DisplayRole).toString(), typed)) {
                m_list->setCurrentIndex(index);
                m_list->scrollTo(index);
                break;
            }
        }
        // The key is consumed even when no row matches.
        return true;
    }

private:
    QAbstractItemView* m_list;
    QElapsedTimer m_timer;
    QString m_typed;
};

} // namespace

void enableTypeAhead(QAbstractItemView* list)
{
    // A null list is ignored.
    if (list)
        list->installEventFilter(new TypeAhead(list));
}

} // namespace corvana
