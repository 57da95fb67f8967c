#pragma once
// The axle-load histogram grid of both traffic windows (object name "sgdHistogramme"): one row per class,
// numbered from 1 in a fixed first column, with the axle load and the frequency (simple histogram) or the
// single, tandem and tridem axle counts (weigh-in-motion histogram). The grid keeps the value each cell was
// filled with, so that a class read back unchanged keeps its value to the bit; it is as wide as its
// columns and as high as its rows, up to a dozen rows.
#include "editors/TrafficHistogram.h"
#include "editors/TrafficRefusal.h"
#include "foundation/qt/LanguageForm.h"

#include <QTableWidget>

class THistogramGrid : public QTableWidget
{
    Q_OBJECT
public:
    // The entries of the window's table that title the columns.
    struct TTitles
    {
        std::size_t Class;
        std::size_t AxleLoad;
        std::size_t Frequency;
        std::size_t Single;
        std::size_t Tandem;
        std::size_t Tridem;
    };

    THistogramGrid(TLanguageForm* form, TTitles titles);

    THistogramKind Kind() const { return m_kind; }
    // Columns and titles of the kind, with one class whose value cells hold the text given.
    void Reset(THistogramKind kind, const QString& text);
    // One row per class, each value cell showing its value; no class gives one class with empty cells.
    void Fill(const std::vector<THistoTrafic>& classes);
    // Writes the values of the classes into the rows from the first on, keeping the row count.
    void FillRows(const std::vector<THistoTrafic>& classes);
    // The value cells of every class, row by row.
    THistogramCells Cells() const;
    int ClassCount() const { return rowCount(); }
    // The text of a value cell (column from 0 among the value columns), as the window sets it.
    void SetCellText(int row, int valueColumn, const QString& text);
    QString CellText(int row, int valueColumn) const;
    // A new class of zeros at the row, the rows from it on moving down, and the classes renumbered.
    void InsertClass(int row);
    // Removes the class of the row unless it is the only one, and renumbers.
    void DeleteClass(int row);
    // Whether the value cells can be typed into.
    void SetEditable(bool editable);
    // The sentence followed by the refused cell's class, its text and its column's title with the limit it
    // passes, in the window's current language.
    std::string Refusal(const std::string& sentence, const THistogramFault& fault,
                        const TTrafficRefusalWords& words) const;
    // The first refused cell, class by class, made current; none when every cell is taken.
    std::optional<THistogramFault> FirstRefusedCell();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user changed the text of a value cell.
    void CellEdited(int row, int valueColumn);

private:
    void ApplyTitles();
    void SetClassRow(int row, const std::vector<THistogramCell>& cells);
    void Renumber();
    void FitColumns();
    // The size hint changed: the window lays the grid out again.
    void Regrow();

    TLanguageForm& m_form;
    TTitles m_titles;
    THistogramKind m_kind = THistogramKind::Simple;
    bool m_filling = false;
    bool m_editable = true;
};
