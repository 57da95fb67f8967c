#pragma once
// Turns the simplified method's final structure and site into a flexible or semi-rigid design case that
// the design computation can compute: the structure kind from the layers, the traffic model, the city's
// climate, every layer's product (existing layers from the catalogue, new ones from the design database),
// layers of one base role merged into one structure layer, the soil, the adherence and the solver's layer
// model.
#include "casemodel/KnownModuliSource.h"
#include "casemodel/SimplifiedComputationCls.h"
#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/untCas.h"
#include "casemodel/untParametres.h"
#include "compute/VariableGlobaleSouple.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/untDimDB.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

// What the window holds of the site when Analyze runs.
struct TSiteInputs
{
    std::string DailyTrucksText;               // edtELCurrentDailyTruckNr
    std::optional<std::int32_t> CityId;        // the chosen city of cbxELCCities, none when nothing is chosen
    std::optional<int> FrostSusceptibility;    // item of rgpELCGroundFrostSusceptibility (0, 1, 2), or none
    bool SoilByCBR = false;                    // rdnELGCBR checked
    std::string CBRText;                       // edtELGCBR
    std::optional<std::int32_t> SoilProductId; // the chosen soil of cbxELGType, none when nothing is chosen
};

// The known-moduli mixes a simplified design reads: an existing layer's catalogue mix, its moduli already
// reduced by the catalogue's factors, under the id -(surface layer number); any other id is the design
// database's mix of that id.
class TSimplifiedKnownModuliSource : public IKnownModuliSource
{
public:
    explicit TSimplifiedKnownModuliSource(TDimensionDB& db)
        : m_database(db)
    {
    }
    int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix) override;
    // Keeps the mix for surface layer `layer` and gives the id the layer names it by.
    std::int32_t KeepCatalogueMix(int layer, const TKnownModuliAsphaltCls& mix);
    void Clear() { m_catalogueMixes.clear(); }

private:
    TDimensionDBKnownModuliSource m_database;
    std::map<std::int32_t, TKnownModuliAsphaltCls> m_catalogueMixes;
};

// Where the design finds its data.
struct TDesignSources
{
    TSimplifiedComputationDBCls& Catalogue;
    TDimensionDB& Database;
    const TParametresCls& Parameters;
    TSimplifiedKnownModuliSource& KnownModuli;
};

// What the window shows again after the build.
struct TDesignCaseBuild
{
    int FrostSusceptibility = 2;         // the item chosen (2 when none was)
    std::optional<std::string> ShownCBR; // soil by type: the CBR derived from the catalogue soil's modulus
};

// Called with each warning (a cracked bound foundation treated as unbound, a missing adherence value, no
// frost susceptibility chosen); the build goes on after it.
using TWarningSink = std::function<void(const std::string&)>;

// Builds the design case from simplifiedCase.ResultLayers (which Analyze has just rebuilt) into a new
// structure of designCase, and the solver's layer model into `solver`. A refusal throws
// platform::StratovaError with its text; a read that fails names what could not be read, so no value of an
// earlier build is ever used.
TDesignCaseBuild BuildDesignCase(TSimplifiedComputationCls& simplifiedCase, const TSiteInputs& site,
                                 const TDesignSources& sources, TCasCls& designCase, TSolverState& solver,
                                 const TWarningSink& warn);
