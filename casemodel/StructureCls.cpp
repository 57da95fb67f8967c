#include "casemodel/StructureCls.h"

#include <algorithm>
#include <string>

namespace
{

[[noreturn]] void OutOfRange(const char* what)
{
    throw std::out_of_range(std::string("Result array index out of range: ") + what);
}

} // namespace

bool IsEnteredMaterial(TSurfaceLayerMaterial material)
{
    const int code = static_cast<int>(material);
    return code >= static_cast<int>(TSurfaceLayerMaterial::ExistingConcrete) &&
           code <= static_cast<int>(TSurfaceLayerMaterial::ExistingAsphaltSecondOverlay);
}

bool IsConcreteMaterial(TSurfaceLayerMaterial material)
{
    return material == TSurfaceLayerMaterial::ExistingConcrete ||
           material == TSurfaceLayerMaterial::NewConcrete;
}

bool IsExistingMaterial(TSurfaceLayerMaterial material)
{
    return material == TSurfaceLayerMaterial::ExistingConcrete || IsExistingAsphaltMaterial(material);
}

bool IsExistingAsphaltMaterial(TSurfaceLayerMaterial material)
{
    return material == TSurfaceLayerMaterial::ExistingAsphalt ||
           material == TSurfaceLayerMaterial::ExistingAsphaltSecondOverlay;
}

bool IsNewAsphaltMaterial(TSurfaceLayerMaterial material)
{
    return IsCatalogueMaterial(material) || IsKnownModuliMaterial(material);
}

bool IsCatalogueMaterial(TSurfaceLayerMaterial material)
{
    return material == TSurfaceLayerMaterial::CatalogueWearingCourse ||
           material == TSurfaceLayerMaterial::CatalogueLowerLayer;
}

bool IsKnownModuliMaterial(TSurfaceLayerMaterial material)
{
    return material == TSurfaceLayerMaterial::KnownModuliWearingCourse ||
           material == TSurfaceLayerMaterial::KnownModuliLowerLayer;
}

void TMultiArray2::Resize(std::size_t rows, std::size_t columns)
{
    std::vector<double> cells(rows * columns, 0.0);
    for (std::size_t r = 0; r < std::min(rows, m_rows); ++r)
        for (std::size_t c = 0; c < std::min(columns, m_columns); ++c)
            cells[r * columns + c] = m_cells[r * m_columns + c];
    m_cells = std::move(cells);
    m_rows = rows;
    m_columns = columns;
}

void TMultiArray2::SizeZeroed(std::size_t rows, std::size_t columns)
{
    m_cells.assign(rows * columns, 0.0);
    m_rows = rows;
    m_columns = columns;
}

double& TMultiArray2::At(std::size_t row, std::size_t column)
{
    if (row >= m_rows || column >= m_columns)
        OutOfRange("[row][column]");
    return m_cells[row * m_columns + column];
}

double TMultiArray2::At(std::size_t row, std::size_t column) const
{
    return const_cast<TMultiArray2*>(this)->At(row, column);
}

std::size_t TMultiArray3::Index(std::size_t row, std::size_t period, std::size_t column) const
{
    if (row >= m_rows || period >= m_periods || column >= m_columns)
        OutOfRange("[row][period][column]");
    return (row * m_periods + period) * m_columns + column;
}

void TMultiArray3::Resize(std::size_t rows, std::size_t periods, std::size_t columns)
{
    std::vector<double> cells(rows * periods * columns, 0.0);
    for (std::size_t r = 0; r < std::min(rows, m_rows); ++r)
        for (std::size_t p = 0; p < std::min(periods, m_periods); ++p)
            for (std::size_t c = 0; c < std::min(columns, m_columns); ++c)
                cells[(r * periods + p) * columns + c] = m_cells[Index(r, p, c)];
    m_cells = std::move(cells);
    m_rows = rows;
    m_periods = periods;
    m_columns = columns;
}

void TMultiArray3::SizeZeroed(std::size_t rows, std::size_t periods, std::size_t columns)
{
    m_cells.assign(rows * periods * columns, 0.0);
    m_rows = rows;
    m_periods = periods;
    m_columns = columns;
}

double& TMultiArray3::At(std::size_t row, std::size_t period, std::size_t column)
{
    return m_cells[Index(row, period, column)];
}

double TMultiArray3::At(std::size_t row, std::size_t period, std::size_t column) const
{
    return m_cells[Index(row, period, column)];
}
