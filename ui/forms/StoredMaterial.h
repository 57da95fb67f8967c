#pragma once
// How a structure form finds the design-database row of a material that a case keeps by its name. The
// rows are matched by name, the last row carrying the name winning, as the forms have always matched them.
// A case saved in the other language keeps that language's names: the two design databases hold the same
// rows under the same Ids, so a name absent from the current rows is looked up in the other language's
// rows and the current row of the same Id stands for it.
#include "foundation/untDimDB.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The last row whose name is the text; nullptr when none is.
template <class Row>
const Row* LastNamed(const std::vector<Row>& rows, std::string_view name)
{
    const Row* found = nullptr;
    for (const Row& row : rows)
        if (row.Nom == name)
            found = &row;
    return found;
}

template <class Row>
struct TStoredMaterial
{
    const Row* row = nullptr; // in the current rows; nullptr when neither language names the material
    bool translated = false;  // found through the other language's name
};

// The current row that stands for a stored name: the last current row carrying it, else the current row of
// the Id of the last row carrying it in the other language's rows.
template <class Row>
TStoredMaterial<Row> FindStoredMaterial(const std::vector<Row>& current,
                                        const std::vector<Row>& otherLanguage, std::string_view name)
{
    if (const Row* row = LastNamed(current, name))
        return {row, false};
    const Row* other = LastNamed(otherLanguage, name);
    if (other == nullptr)
        return {};
    for (const Row& row : current)
        if (row.Id == other->Id)
            return {&row, true};
    return {};
}

// A row as a form's list shows it: its Id and its name.
struct TListedRow
{
    std::int32_t Id = 0;
    std::string Nom;
};

// How a list's rows are read from a design database, in the list's order; none when they cannot be read.
using TListedRows = std::function<std::vector<TListedRow>(TDimensionDB&)>;

// The rows of a table read whole, as its list shows them.
template <class TRow, class TLoad>
TListedRows ListedRows(TLoad load)
{
    return [load](TDimensionDB& db)
    {
        std::vector<TRow> rows;
        std::vector<TListedRow> listed;
        if ((db.*load)(0, TDBRequestKind::rkAll, rows) == 0)
            for (const TRow& row : rows)
                listed.push_back({row.Id, row.Nom});
        return listed;
    };
}

// The position, in a list showing the current rows, of the row standing for a stored name; none when
// neither language names it. `rows` reads the other language's rows, only for a name the current ones do
// not carry; `translated` is set when the row was found through them.
inline std::optional<int> StoredPosition(const std::vector<TListedRow>& currentRows, const TListedRows& rows,
                                         const std::function<TDimensionDB*()>& otherLanguage,
                                         const std::string& name, bool& translated)
{
    std::vector<TListedRow> otherRows;
    if (LastNamed(currentRows, name) == nullptr)
        if (TDimensionDB* other = otherLanguage())
            otherRows = rows(*other);
    const TStoredMaterial<TListedRow> found = FindStoredMaterial(currentRows, otherRows, name);
    if (found.row == nullptr)
        return std::nullopt;
    translated = translated || found.translated;
    return static_cast<int>(found.row - currentRows.data());
}

// The same, the current rows read from `current` by `rows`.
inline std::optional<int> StoredPosition(const TListedRows& rows, TDimensionDB& current,
                                         const std::function<TDimensionDB*()>& otherLanguage,
                                         const std::string& name, bool& translated)
{
    return StoredPosition(rows(current), rows, otherLanguage, name, translated);
}
