// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

// The divider rows of the finder's table: the children of its section items,
// in order.
inline QList<QTreeWidgetItem*> DividerItems(const QTreeWidget& table) {
    QList<QTreeWidgetItem*> items;
    for (int s = 0; s < table.topLevelItemCount(); ++s) {
        for (int c = 0; c < table.topLevelItem(s)->childCount(); ++c) {
            items << table.topLevelItem(s)->child(c);
        }
    }
    return items;
}

// The texts of a row's cells.
inline QStringList Cells(const QTreeWidgetItem& item) {
    QStringList cells;
    for (int column = 0; column < item.columnCount(); ++column) {
        cells << item.text(column);
    }
    return cells;
}
