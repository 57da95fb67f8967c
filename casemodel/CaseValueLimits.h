#pragma once
// The limits that a case's values are held to wherever they come from: the traffic windows, the climate
// editors and the structure forms refuse a typed value outside them, and the case file's reader and writer
// refuse a case that holds one, so that a value a window would refuse never reaches a design through a
// file. A value that a stored case holds for one never entered (no mean number of axles of trucks never
// counted, the modulus of a layer not entered) reads and writes back as it is. Also the fault that names a
// refused value: where it stands in the case, its element, and why.
#include "foundation/CaseFileIO.h"
#include "foundation/NumberRules.h"
#include "foundation/PhysicalRanges.h"

#include <optional>
#include <string>
#include <string_view>

// The traffic values that a window takes or a case file holds.
enum class TTrafficValue : int
{
    AxleLoad,        // kN
    Frequency,       // the share of a simple histogram's axles in a class, %
    AxleCount,       // the single, tandem or tridem axles of a weigh-in-motion class
    TrucksByDay,     // trucks per day, also the corrected number's input
    CorrectedNumber, // corrected daily trucks
    WorkDays,        // per year
    IncreaseRate,    // annual growth, %
    LifeExpectancy,  // service life, years
    TrucksObserved,  // trucks counted during a weigh-in-motion count
    MeanAxles,       // axles per truck, as the default of the numbered parameters holds it too
    TruckTotal,      // trucks over the service life
    BusCount,        // standard or articulated buses per day, inputs of the corrected number
};

TNumberBounds TrafficBounds(TTrafficValue value);

// The values of a locality's climate, as the climate record editor and climate files name them.
enum class TClimateField : int
{
    Record = 0, // the record's own lines (its end)
    Name = 1,
    FrostIndex = 2,
    Temperature = 3, // a month's, or the table's own lines (month 0)
    Radiation = 4,
};

// The kind and the decimals shown of each climate value: the record editor's fields take them, climate
// files and the climate of a case file are held to them.
struct TClimateValueRule
{
    TPhysicalKind Kind;
    int Digits;
};
TClimateValueRule ClimateValueRule(TClimateField field);

// The depth of the water table that the regional map takes, mm.
TNumberBounds GroundWaterDepthBounds();

// The values of a pavement structure, as the structure forms take them from the engineer or the design
// database.
enum class TStructureValue : int
{
    LayerThickness,     // a surface layer, mm: above 0
    OptionalThickness,  // a layer the structure may lack (0 then), mm
    Modulus,            // N/mm²
    Poisson,            // of a layer as stiff across as down
    SoilPoisson,        // of a soil, whose vertical and horizontal moduli may differ
    Strength,           // a compressive or tensile strength, N/mm²
    JointTransfer,      // the load-transfer coefficient of a joint
    MixShare,           // the binder content or the voids of a mix, %
    Penetration,        // of a binder, 1/10 mm
    Temperature,        // a softening point, the temperature a modulus was measured at, °C
    Epsi6,              // the strain of a mix at a million cycles, microstrain
    Anisotropy,         // the soil's Ev / Eh
    Cbr,                // the soil's CBR
    FailureProbability, // the engineer's, %
    ReactionModulus,    // the soil's k, N/mm³
    PasternakG,         // N/mm; 0 is a one-parameter (Winkler) foundation
    Factor,             // the dynamic factor, the calibration coefficient
};

TNumberBounds StructureBounds(TStructureValue value);
// What a structure holds for the value when it was never entered, besides the values within the bounds:
// 0 for a modulus, a strength, an epsi6... of a layer that has none (an asphalt layer's strength, the
// moduli of a mix without a value at a temperature); none for the values every structure has.
std::optional<double> StructureNotSetValue(TStructureValue value);

// Whether the value is a finite number within the bounds.
bool IsWithin(double value, const TNumberBounds& bounds);

// A value of a case that is refused: where it stands in the case file, what it is and why.
struct TCaseValueFault
{
    enum class TPlace : int
    {
        Traffic,           // the traffic record itself
        TrafficClass,      // a class of its histogram (Index)
        TrafficCorrection, // the inputs of its corrected daily truck number
        Climate,           // the climate record itself
        ClimateMonth,      // a month's temperature or radiation (Index)
        Header,            // the case's header
        StructureSection,  // a section of the structure, by its table (Section)
        SurfaceLayer,      // a surface layer of the structure (Index), its mix included
        ThermalGradient,   // the thermal-gradient model, or a record (Index) of one of its tables (Section)
        Adherence,         // the adherence model
    };
    TPlace Place = TPlace::Traffic;
    std::string Element; // as the case file names it ("axle_weight")
    int Index = 0;       // the class, the month, the layer or the record, from 1
    double Value = 0.0;
    TNumberBounds Bounds;
    TValueRefusal Refusal = TValueRefusal::OutsideLimits;
    std::string Text;    // as the file holds it; empty for a value of a case in memory
    std::string Section; // the table of the structure's section or of the gradient's record
};

// The first value, in the order checked, outside its limits. Each value is checked at the place last set.
class TCaseLimitCheck
{
public:
    void At(TCaseValueFault::TPlace place, int index = 0, std::string_view section = {});
    // notSet: a value the case holds for one never entered, taken whatever the bounds.
    void Check(std::string_view element, double value, const TNumberBounds& bounds,
               std::optional<double> notSet = std::nullopt);
    void Check(std::string_view element, double value, TStructureValue kind);
    const std::optional<TCaseValueFault>& Fault() const { return m_fault; }

private:
    TCaseValueFault m_place;
    std::optional<TCaseValueFault> m_fault;
};

// The value that the reader refused on the line it last took, where that line stands in the case file:
// the traffic class or climate month, the structure's section or surface layer, the gradient's record.
// None when the reader refused no value there (the reading stopped for another reason).
std::optional<TCaseValueFault> RefusedValueFault(const TCaseFileReader& reader);
