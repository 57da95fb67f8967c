#include "casemodel/untRutting.h"

#include <stdexcept>
#include <string>

namespace
{

std::size_t Index(int index)
{
    if (index < 0)
        throw std::out_of_range("Rut table index " + std::to_string(index) + " is negative");
    return static_cast<std::size_t>(index);
}

} // namespace

void TRuttingCls::SetSize(std::int32_t rows, std::int32_t columns)
{
    if (rows < 0 || columns < 0)
        throw std::invalid_argument("A rut table cannot have a negative size");
    m_table.Resize(static_cast<std::size_t>(rows), static_cast<std::size_t>(columns));
    m_rowCount = rows;
    m_columnCount = columns;
}

double TRuttingCls::GetRutDepth(int row, int column) const
{
    return m_table.At(Index(row), Index(column));
}

void TRuttingCls::SetRutDepth(int row, int column, double value)
{
    m_table.At(Index(row), Index(column)) = value;
}
