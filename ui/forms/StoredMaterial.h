#pragma once
// How a structure form finds the design-database row of a material that a case keeps by its name. The
// rows are matched by name, the last row carrying the name winning, as the forms have always matched them.
// A case saved in the other language keeps that language's names: the two design databases hold the same
// rows under the same Ids, so a name absent from the current rows is looked up in the other language's
// rows and the current row of the same Id stands for it.
#include <cstdint>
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
