#include "reports/RigidResults.h"

std::optional<double> RigidResultCell(const TStructureRigideCls& structure, int table, int row, int column)
{
    if (table < 1 || table > TStructureRigideCls::kResultTableCount || row < 0 || column < 0)
        return std::nullopt;
    const TMultiArrays& cells = structure.ResultTable(table);
    if (static_cast<std::size_t>(row) >= cells.Rows() || static_cast<std::size_t>(column) >= cells.Columns())
        return std::nullopt;
    return cells.At(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
}

std::optional<double> RigidResultEntry(const TStructureRigideCls& structure, int vector, int index)
{
    if (vector < 1 || vector > TStructureRigideCls::kResultVectorCount || index < 0)
        return std::nullopt;
    const std::vector<double>& entries = structure.ResultVector(vector);
    if (static_cast<std::size_t>(index) >= entries.size())
        return std::nullopt;
    return entries[static_cast<std::size_t>(index)];
}

std::optional<std::vector<double>> RigidResultRow(const TStructureRigideCls& structure,
                                                  std::initializer_list<int> tables, int row, int column)
{
    std::vector<double> values;
    values.reserve(tables.size());
    for (const int table : tables)
    {
        const std::optional<double> cell = RigidResultCell(structure, table, row, column);
        if (!cell)
            return std::nullopt;
        values.push_back(*cell);
    }
    return values;
}
