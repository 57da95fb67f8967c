#include "foundation/qt/StringGridTools.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTableWidget>

int TextWidthInFont(const QString& text, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void FitGridColumnsToTitles(QTableWidget& grid, int margin)
{
    for (int column = 0; column < grid.columnCount(); ++column)
    {
        const QTableWidgetItem* title = grid.item(0, column);
        const QString text = title != nullptr ? title->text() : QString();
        grid.setColumnWidth(column, TextWidthInFont(text, grid.font()) + margin);
    }
}

void StretchGridColumn(QTableWidget& grid, int column, int margin)
{
    if (column < 0 || column >= grid.columnCount())
        return;
    if (grid.verticalScrollBar()->isVisible())
        margin *= 2;
    int total = 0;
    for (int c = 0; c < grid.columnCount(); ++c)
        total += grid.columnWidth(c);
    if (total + margin >= grid.width())
        return;
    grid.setColumnWidth(column, grid.width() - (total - grid.columnWidth(column)) - margin);
}
