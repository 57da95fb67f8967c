#pragma once
// The row of a list that the engineer chose. A list given the keyboard focus marks its first row as the
// current one without choosing it; an editor shows a record only once a row is chosen (clicked, or
// selected with the keyboard), so it follows the selection, never the current row alone.
#include <QListWidget>

// The chosen row, -1 when none is.
inline int ChosenRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> chosen = list.selectedItems();
    return chosen.isEmpty() ? -1 : list.row(chosen.back());
}
