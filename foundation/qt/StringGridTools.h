#pragma once
// Column widths of the editors' grids, whose row 0 holds the column titles, and the width of a text.
class QFont;
class QString;
class QTableWidget;

// The width in pixels of the text drawn in the font.
int TextWidthInFont(const QString& text, const QFont& font);

// Every column as wide as its title (row 0) in the grid's font, plus the margin.
void FitGridColumnsToTitles(QTableWidget& grid, int margin);

// Widens one column so that the columns fill the grid, keeping the margin (twice the margin while the
// vertical scroll bar shows). A grid that is already full is left as it is.
void StretchGridColumn(QTableWidget& grid, int column, int margin);
