#pragma once
// The material tables of the design database that the asphalt structure form lists, read once when the
// form opens: its lists are filled from them, the rows a case keeps by name are found in them and the
// lists' hints describe them, so that the form and its hints never show two readings of one table.
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/untDimDB.h"
#include "foundation/untTypesDB.h"
#include "ui/forms/StoredMaterial.h"

#include <vector>

struct TAsphaltFormTables
{
    std::vector<TCouchesREnrobe> wearingCourses;
    std::vector<TSousCouchesEnrobe> lowerLayers;
    std::vector<TBeton> concretes;
    std::vector<TKnownModuliAsphaltCls> knownModuliWearingCourses; // without their measured values
    std::vector<TKnownModuliAsphaltCls> knownModuliLowerLayers;
    std::vector<TFondationL> boundFoundations;
    std::vector<TFondationNL> unboundFoundations;
    std::vector<TSousFondation> subfoundations;
    std::vector<TSol> soils;
    std::vector<TTypeTransfertJoint> jointTypes;

    // Every table once; a table that cannot be read is empty.
    static TAsphaltFormTables Read(TDimensionDB& db);
};

// A table's rows as its list shows them: Id and name, in table order.
template <class TRow>
std::vector<TListedRow> Listed(const std::vector<TRow>& rows)
{
    std::vector<TListedRow> listed;
    listed.reserve(rows.size());
    for (const TRow& row : rows)
    {
        if constexpr (requires { row.Nom; })
            listed.push_back({row.Id, row.Nom});
        else
            listed.push_back({row.Id, row.Name}); // a mix with known moduli
    }
    return listed;
}
