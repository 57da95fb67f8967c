#pragma once
// What an opened case names that the design database lacks, so that the design window tells it once, on
// opening, instead of the structure form's Compute refusing one row after the other: the materials of the
// surface layers, the bound and unbound foundations, the subfoundation and the soil entered by their
// names, the joint type of a concrete layer, the concrete of a slab and the adherence model. A name is
// found as the structure forms find it (StoredMaterial.h): among the current rows, else through the other
// language's rows of the same Id. A layer given by its modulus, and a foundation that is absent, name no
// row. A table that cannot be read is told apart from a table without the row.
#include "casemodel/KnownModuliSource.h"
#include "ui/forms/StoredMaterial.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCasCls;

// The models of a design database as the structure forms list them, for finding the model a case keeps
// by its name; none when they cannot be read.
TListedRows AdherenceModelRows();

// What a missing row stood for in the case.
enum class TCaseRowKind : int
{
    SurfaceLayer = 0,
    BoundFoundation = 1,
    UnboundFoundation = 2,
    Subfoundation = 3,
    Soil = 4,
    JointType = 5,
    Concrete = 6,
    AdherenceModel = 7,
};

struct TMissingRow
{
    TCaseRowKind Kind = TCaseRowKind::SurfaceLayer;
    int Layer = 0;       // the surface layer from 1; 0 for the other kinds
    std::string Name;    // as the case keeps it
    std::int32_t Id = 0; // the row a surface layer names; 0 for the other kinds
};

struct TMissingRows
{
    std::vector<TMissingRow> Rows; // in the order of the structure form, from the top down
    bool Unreadable = false;       // a table the case names a row of could not be read

    bool Empty() const { return Rows.empty() && !Unreadable; }
};

// The rows of the case's structure and adherence model that the design database lacks, as the structure
// form's Compute would refuse them; nothing for a structure not completely entered. `otherLanguage` is
// the other language's design database, nullptr when there is none.
TMissingRows MissingCaseRows(const TCasCls& cas, TDimensionDB& db, TDimensionDB* otherLanguage);

// A mix source over another that remembers whether a lookup could not be read, so that a save refused for
// a known-moduli mix says whether the database lacks the mix or could not be read.
class TCheckedMixSource : public IKnownModuliSource
{
public:
    explicit TCheckedMixSource(IKnownModuliSource& mixes)
        : m_mixes(mixes)
    {
    }
    int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix) override;
    bool Unreadable() const { return m_unreadable; }

private:
    IKnownModuliSource& m_mixes;
    bool m_unreadable = false;
};

// The words of the opening warning, from the design window's sentences.
struct TMissingRowsWords
{
    std::string opening;         // the line above the rows
    std::string surfaceLayer;    // %1 the layer, %2 its name, %3 the row's number
    std::string boundFoundation; // %1 the name, as each line below
    std::string unboundFoundation;
    std::string subfoundation;
    std::string soil;
    std::string jointType;
    std::string concrete;
    std::string adherenceModel;
    std::string advice;     // the line below the rows
    std::string unreadable; // the database could not be read
};

// The warning in one text: the rows, one line each, then the advice; the unreadable database on its own
// line. Empty when there is nothing to tell.
std::string MissingRowsText(const TMissingRows& missing, const TMissingRowsWords& words);
