#pragma once
// The predicted rut depths of a flexible or semi-rigid case, one row per year of the service life: column 0
// the year, 1 the wearing course, 2 to 4 the first to third asphalt sub-layer, 5 the total primary rut
// depth (mm). Filled by the asphalt design window, read by the rutting chart and report; memory only.
#include "casemodel/StructureCls.h"

#include <cstdint>

using TRuttingArray = TMultiArray2;

class TRuttingCls
{
public:
    // Keeps the values within the new size; new cells hold 0. A negative count throws
    // std::invalid_argument.
    void SetSize(std::int32_t rows, std::int32_t columns);
    std::int32_t RowCount() const { return m_rowCount; }
    std::int32_t ColumnCount() const { return m_columnCount; }

    // Row and column from 0; outside the size throws std::out_of_range.
    double GetRutDepth(int row, int column) const;
    void SetRutDepth(int row, int column, double value);

private:
    TRuttingArray m_table;
    std::int32_t m_rowCount = 0;
    std::int32_t m_columnCount = 0;
};
