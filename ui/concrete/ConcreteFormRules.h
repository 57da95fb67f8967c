#pragma once
// Reading the concrete structure form into the case's rigid structure: the five readings (slab geometry,
// slab materials, foundation thicknesses, foundation materials, the shown k), the packing of the bound
// layers for the slab model and the loading of the adherence model. The window reads its controls into
// TConcreteFormEntries, calls a reading and shows its outcome: the message, the control to empty or
// reset, the red picture of a foundation thickness. Each reading writes the structure field by field, so
// after a failure the fields written before it keep their new values.
#include "casemodel/AdherenceCls.h"
#include "casemodel/StructureRigideCls.h"
#include "casemodel/untParametres.h"
#include "foundation/LanguageTypesCls.h"
#include "foundation/untTypesDB.h"

#include <optional>
#include <string>
#include <vector>

class TDimensionDB;

// A layer given by a material of the design database or by a typed modulus.
struct TConcreteLayerEntries
{
    bool byType = true;
    std::string name;    // the material list's text
    std::string modulus; // the modulus field's text
    std::string thickness;
};

// The controls of the form as the engineer left them.
struct TConcreteFormEntries
{
    TConcreteLayerEntries concrete; // byType: rdnClasseResistanceBeton
    std::string jointType;          // cbxTransfertJoint
    std::string asphaltModulus;     // cbxModuleEnrobe
    std::string asphaltThickness;   // edtHauteurEnrobe
    TConcreteLayerEntries lean;     // the bound foundation
    TConcreteLayerEntries foundation;
    TConcreteLayerEntries subfoundation;
    std::string soilName; // cbxTypeSol
    std::string kWestergaard;
    std::string pasternakG;
    std::string failureProbability;
    std::string dynamicFactor;
    std::string calibration;
};

enum class TConcreteControl : int
{
    None = 0,
    ConcreteThickness,
    AsphaltThickness,
    LeanThickness,
    PasternakG,
    FailureProbability,
    DynamicFactor,
    Calibration,
    ConcreteClass,
    ConcreteModulus,
    JointType,
    AsphaltModulus,
    LeanType,
    LeanModulus,
    FoundationThickness,
    SubfoundationThickness,
    FoundationType,
    FoundationModulus,
    SubfoundationType,
    SubfoundationModulus,
    SoilType,
    KWestergaard,
};

enum class TConcreteBox : int
{
    None = 0,
    Error = 1, // an error box with one OK button
    Plain = 2, // a plain message box
};

// A red error picture beside a foundation thickness: shown with its hint, or hidden.
struct TErrorPicture
{
    bool shown = false;
    std::string hint;
};

struct TConcreteReadOutcome
{
    bool ok = true;
    std::string message; // shown in `box` before the caller's own message
    TConcreteBox box = TConcreteBox::None;
    TConcreteControl control = TConcreteControl::None;
    bool emptyControl = false;
    std::optional<std::string> resetText;
    bool failureProbabilityReset = false;              // the field was reset: its change handler runs
    std::optional<TErrorPicture> foundationPicture;    // imgUFThicknessError
    std::optional<TErrorPicture> subfoundationPicture; // imgSFThicknessError
};

// Where the readings find the rows of the design database: 0, or below 0 when a table cannot be read.
class IConcreteMaterials
{
public:
    virtual ~IConcreteMaterials() = default;
    virtual int Beton(std::vector<TBeton>& rows) = 0;
    virtual int JointTypes(std::vector<TTypeTransfertJoint>& rows) = 0;
    virtual int LeanConcretes(std::vector<TFondationL>& rows) = 0;
    virtual int Foundations(std::vector<TFondationNL>& rows) = 0;
    virtual int Subfoundations(std::vector<TSousFondation>& rows) = 0;
    virtual int Soils(std::vector<TSol>& rows) = 0;
    virtual int AdherenceTypes(std::int32_t modelId, std::vector<TTypeADH>& rows) = 0;
    virtual int AdherenceValues(std::int32_t typeId, TACoucheADH& values) = 0;
};

// The design database as the readings see it.
class TDimDBConcreteMaterials final : public IConcreteMaterials
{
public:
    explicit TDimDBConcreteMaterials(TDimensionDB& db)
        : m_db(db)
    {
    }
    int Beton(std::vector<TBeton>& rows) override;
    int JointTypes(std::vector<TTypeTransfertJoint>& rows) override;
    int LeanConcretes(std::vector<TFondationL>& rows) override;
    int Foundations(std::vector<TFondationNL>& rows) override;
    int Subfoundations(std::vector<TSousFondation>& rows) override;
    int Soils(std::vector<TSol>& rows) override;
    int AdherenceTypes(std::int32_t modelId, std::vector<TTypeADH>& rows) override;
    int AdherenceValues(std::int32_t typeId, TACoucheADH& values) override;

private:
    TDimensionDB& m_db;
};

struct TConcreteFormContext
{
    IConcreteMaterials& materials;
    const TParametresCls& parameters;
    const TLanguageMessages& texts; // the form's table
    char decimalSeparator;
};

// The concrete modulus rule and its inverse (N/mm²): E = 23100 (0.073 x 1.1645 fck)^0.3.
double ConcreteModulusOfStrength(double fck);
double ConcreteStrengthOfModulus(double modulus);
double ConcreteTensileStrength(double fck);

// Slab, asphalt and bound-foundation thicknesses, G, the user failure probability, the dynamic factor and
// the calibration coefficient, each read then range-checked. A negative thickness is refused like an
// unreadable one: the slab model has no place for it.
TConcreteReadOutcome ReadSlabGeometry(const TConcreteFormEntries& entries, TStructureRigideCls& structure,
                                      const TConcreteFormContext& context);
// Concrete, joint type, asphalt modulus (whatever the asphalt thickness) and, with a bound foundation,
// its material. A material that the design database does not hold (or a table that cannot be read)
// stops with the "material not found" text rather than designing on the previous values.
TConcreteReadOutcome ReadSlabMaterials(const TConcreteFormEntries& entries, TStructureRigideCls& structure,
                                       const TConcreteFormContext& context);
// Unbound foundation and sub-foundation thicknesses; range errors go to the red pictures, not a box.
TConcreteReadOutcome ReadFoundationThicknesses(const TConcreteFormEntries& entries,
                                               TStructureRigideCls& structure,
                                               const TConcreteFormContext& context);
// Unbound foundation, sub-foundation (each when present) and soil materials.
TConcreteReadOutcome ReadFoundationMaterials(const TConcreteFormEntries& entries,
                                             TStructureRigideCls& structure,
                                             const TConcreteFormContext& context);
// The k shown in the k field, within parameters 31 and 32 (shown with three decimals: k is a few
// hundredths of N/mm³).
TConcreteReadOutcome ReadWestergaardK(const TConcreteFormEntries& entries, TStructureRigideCls& structure,
                                      const TConcreteFormContext& context);

// The bound layers of the slab model from the top (slab, then the interlayer and the bound foundation
// where present) and the support k and G of the computation.
void ArrangeBoundLayers(TStructureRigideCls& structure);

// Loads the adherence model into the case's table, interface kinds 1 to 3 only: 0 done, -1 the model's
// types cannot be read, -2 the values of at least one type cannot be read.
int LoadAdherenceModel(std::int32_t modelId, const std::string& modelName, IConcreteMaterials& materials,
                       TAdherenceCls& adherence);

// Whether the rigid structure holds a slab the engineer entered or a case file gave, complete or not; only
// a structure that holds none starts from the form's defaults.
bool HoldsSlab(const TStructureRigideCls& structure);

// The label of the structure type: the caption after its first " - ", or the whole caption without one.
std::string StructureTypeLabel(const std::string& caption);
