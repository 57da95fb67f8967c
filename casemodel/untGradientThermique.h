#pragma once
// The thermal-gradient model of a design case (gradients per season and layer kind, dilatation
// coefficients, share of the year of each season, road width and wheel position) and the thermal
// stresses that the design computations write into it. The model goes into the case file, the stresses
// do not.
#include "casemodel/StructureCls.h"
#include "foundation/CaseFileIO.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TDimensionDB;

// [period][layer], both used from 1, °C/mm.
using TGrThMatrix = TMultiArray2;
// Index 1..count; index 0 unused.
using TGrThVector = std::vector<double>;

class TGradientThermiqueCls
{
public:
    // The model of the chooser: three layer kinds (1 concrete, 2 asphalt, 3 lean concrete) and three
    // seasons (1 winter, 2 spring-autumn, 3 summer). The computations index both 1..3, so a case file
    // holds a model of exactly this size.
    static constexpr std::int32_t kLayerCount = 3;
    static constexpr std::int32_t kPeriodCount = 3;

    TGradientThermiqueCls() { Clear(); }

    // No model: not used, name empty, width and Y 0, not modified, the three arrays emptied and every
    // thermal stress 0.
    void Clear();

    // Season 0..StressRowCount, layer 0..3; any other index throws std::out_of_range.
    double GetThermalStress(int season, int layer) const;
    void SetThermalStress(int season, int layer, double value);

    // The section "thermal_gradient_table". False when a value cannot be written or a model in use is not
    // of 3 layer kinds and 3 seasons (it could not be read back).
    bool WriteTable(TCaseFileWriter& writer) const;
    // Finds the section; the empty record (or no section) sets IsUsed false, leaves the rest and gives
    // true. False when a value is missing or does not convert, the sizes are not 3 and 3, or a table line
    // is not where it is written; the model is then left as it was. A Null name reads as the empty name.
    // IsModified is not kept in the file: see MarkModifiedAgainst.
    bool ReadTable(TCaseFileReader& reader);
    // 0 for true, -1 for false.
    int WriteToCaseFile(TCaseFileWriter& writer) const { return WriteTable(writer) ? 0 : -1; }
    int ReadFromCaseFile(TCaseFileReader& reader) { return ReadTable(reader) ? 0 : -1; }

    // After a case file was read: sets IsModified when the model in use differs from the stored model of
    // its name (storedModel, as the thermal-gradient chooser would fill it), or when no model of that name
    // is stored any more (nullptr). A value counts as unchanged when it equals the stored one or the stored
    // one as the chooser's field shows it (gradients, percentages and Y with 2 decimals, dilatation
    // coefficients with 5).
    void MarkModifiedAgainst(const TGradientThermiqueCls* storedModel);

    bool IsUsed = false; // a model was chosen and is taken into account
    std::string Name;
    std::int32_t StressRowCount = 3; // highest season index of the stress table
    std::int32_t RoadWidth = 0;      // total width of the concrete pavement, mm
    double CoordY = 0.0;             // smallest distance of the wheel axis from the pavement axis, mm
    bool IsModified = false;         // edited after the model was chosen; not kept in the case file
    TGrThMatrix GradientValues;      // (periods + 1) x (layers + 1)
    TGrThVector DilatationCoefs;     // layers + 1, 1/°C
    TGrThVector PercentValues;       // periods + 1, % of the year

private:
    bool SameModelAs(const TGradientThermiqueCls& stored) const;

    TMultiArray2 m_stresses; // [season][layer], N/mm²
};

// The stored model of that name as the thermal-gradient chooser fills a case's model when the name is
// picked: the first model of exactly that name (case-sensitive) in Id order, with its road width and Y,
// the dilatation coefficient of each of its layers and the percentage of each of its periods in the
// order the database gives them, and the gradient of each layer and period [period][layer]. IsUsed is
// set, IsModified is not. std::nullopt when no model has that name. Throws std::runtime_error when a
// table cannot be read or a layer and period have no gradient: whether the model was edited cannot be
// told then.
std::optional<TGradientThermiqueCls> LoadStoredGradientModel(TDimensionDB& db, const std::string& name);
