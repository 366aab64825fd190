// A click on an entry of a dropped-down list, as a user makes it.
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

} // namespace corvana::testing
