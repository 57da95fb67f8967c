#pragma once
// Reading the asphalt structure form into the case's flexible or semi-rigid structure: every entry of the
// window, as the text the engineer typed or the item chosen, checked in the window's order and written
// into the structure, then the layer model of the solver set from what was written. The window reads its
// controls into TAsphaltFormEntries, calls FormToStructure, and shows the outcome's message, empties or
// resets the control it names and shows the CBR it gives back.
#include "casemodel/untCas.h"
#include "compute/VariableGlobaleSouple.h"
#include "foundation/LanguageTypesCls.h"
#include "ui/asphalt/LayerTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TDimensionDB;
class TParametresCls;

// A layer under the surface layers: by a material of the design database or by a modulus.
struct TBaseEntries
{
    bool byType = true;
    std::string name;    // the material list's text
    std::string modulus; // the modulus list's text
    std::string thickness;
};

enum class TSoilEntry : int
{
    ByType = 0,
    ByCbr = 1,
    ByModulus = 2,
};

// The controls of the form as the engineer left them. Rows run from the top: 0 the wearing course, 1 to 3
// the sub-layers.
struct TAsphaltFormEntries
{
    std::string layerCount;                                // cbxNbrCouchesEnrobe
    std::array<std::string, 4> thickness;                  // edtCoucheUsure, edtSousCouche1 to 3
    std::array<std::optional<std::int32_t>, 4> materialId; // the item chosen in each row's type list
    std::array<std::string, 4> materialName; // its text, or the name kept in the case when none is chosen
    std::string reinforceModulus;            // cbxModuleEnr
    std::string reinforceTemperature;        // edtTempEnr
    std::string jointTransfer;               // cbxJointTransfer
    TBaseEntries boundFoundation;            // semi-rigid only
    TBaseEntries unboundFoundation;
    TBaseEntries subfoundation;
    TSoilEntry soil = TSoilEntry::ByType;
    std::string soilName;    // cbxTypeSol
    std::string soilCbr;     // edtCBRSol
    std::string soilModulus; // cbxModuleSol
    std::string anisotropy;
    int timesPeriod = 0; // cbxTimesPeriod's index
    std::string failureProbability;
};

// The control a failure is about.
enum class TAsphaltControl : int
{
    None = 0,
    LayerCount,
    Thickness1, // the wearing course; Thickness2 to Thickness4 the sub-layers
    Thickness2,
    Thickness3,
    Thickness4,
    Material1, // a row's type list; Material2 to Material4 the sub-layers
    Material2,
    Material3,
    Material4,
    ReinforceModulus,
    ReinforceTemperature,
    BoundFoundationThickness,
    BoundFoundationMaterial,
    BoundFoundationModulus,
    UnboundFoundationThickness,
    UnboundFoundationMaterial,
    UnboundFoundationModulus,
    SubfoundationThickness,
    SubfoundationMaterial,
    SubfoundationModulus,
    SoilMaterial,
    SoilCbr,
    SoilModulus,
    Anisotropy,
    FailureProbability,
    JointTransfer,
};

enum class TMessageBoxKind : int
{
    None = 0,
    Error = 1, // an error box with one OK button
    Plain = 2, // a plain message box
};

struct TFormToStructureOutcome
{
    // 0 every entry valid and written; -1 unreadable, -2 a thickness outside its sign rule, -3 outside
    // the limits of the numbered parameters, -4 no critical surface layer.
    int code = 0;
    std::string message;
    TMessageBoxKind box = TMessageBoxKind::None;
    TAsphaltControl control = TAsphaltControl::None;
    bool emptyControl = false;            // the control's text is emptied
    std::optional<std::string> resetText; // the control's text is set back to this
    std::optional<std::string> shownCbr;  // edtCBRSol shows this CBR

    bool Ok() const { return code == 0; }
};

// Where the rules read their materials, numbers and texts.
struct TAsphaltFormContext
{
    TDimensionDB& db;
    const TParametresCls& parameters;
    const TLanguageMessages& texts; // the form's table
    char decimalSeparator;
};

// Reads the entries into the structure of the case's kind (semi-rigid for kind 2, flexible otherwise),
// its adherence model's age class and the solver's layer model. Stops at the first failing entry: what
// the earlier steps wrote stays. The layer count, the thicknesses and the soil's CBR are written before
// they are checked; moduli, temperatures, the anisotropy and the failure probability only once readable.
// A material chosen by name or by its row that the design database does not hold stops with the
// "material not found" text and its name instead of designing on the previous values. IsComplete and
// IsComputed are left as they were.
TFormToStructureOutcome FormToStructure(const TAsphaltFormEntries& entries, const TLayerTypes& layerTypes,
                                        bool soilByCbr, TCasCls& designCase,
                                        const TAsphaltFormContext& context, TSolverState& solver);
