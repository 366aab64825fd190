// An entry of a list chosen as a user chooses it: a click on the entry of
// the dropped-down list, or by keys.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace corvana::testing
{

// The list takes no release sooner than a double click could end.
inline void clickListEntry(QComboBox* list, int entry)
{
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect place = list->view()->visualRect(list->model()->index(entry, 0));
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, place.center());
}

// The list with the keys (the cell being edited) takes the entry by keys:
// F4 drops it down, the arrows go to the entry, Enter takes it.
inline void chooseListEntryByKeys(QComboBox* list, int entry)
{
    QVERIFY(list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QApplication::processEvents();
    QTRY_VERIFY(list->view()->isVisible());
    const int from = list->view()->currentIndex().row();
    for (int step = from; step != entry; step += entry > from ? 1 : -1)
        QTest::keyClick(list->view(), entry > from ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(list->currentIndex(), entry);
}

} // namespace corvana::testing
