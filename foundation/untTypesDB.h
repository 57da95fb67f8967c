#pragma once
// Row records of the program's databases.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One row of the table "Sentences": an identifier and the text in each of the two languages.
struct TSentenceDB
{
    std::int32_t ID = 0;
    std::string Text0;
    std::string Text1;
};

// ---- parameters and climate ------------------------------------------------------------------------

struct TParametre
{
    std::int32_t Id = 0;
    std::string Nom;
    double Valeur = 0.0;
    bool Locked = false;
    std::int32_t Etat = 0;
};

// The value column of "Parametres" in reading order.
using TAParametre = std::vector<double>;

struct TVille
{
    std::int32_t VilleId = 0;
    std::string Nom;
    double IndiceGel = 0.0; // frost index, °C·days
    bool Locked = false;
    std::int32_t Etat = 0;
};

// Twelve monthly values of one town: mean air temperature (°C) or radiation (kJ/cm²), January first.
struct THistoMensuel
{
    std::int32_t VilleId = 0;
    std::array<double, 12> Mois{};
};

// ---- adherence -------------------------------------------------------------------------------------

// One interlayer adherence model.
struct TModelADH
{
    std::int32_t Id = 0;
    std::string Nom;
    bool Locked = false;
    std::int32_t Etat = 0;
};

// One interface kind of a model: TypeInterface (1 to 10) is the row of the case's adherence table that
// the kind's coefficients fill.
struct TTypeADH
{
    std::int32_t Id = 0;
    std::int32_t ModelID = 0;
    std::int32_t TypeInterface = 0;
};

// The coefficient of one age period of an interface kind. Reserve is carried along but never read or
// written by the database layer.
struct TCoucheADH
{
    double Reserve = 0.0;
    double Code = 0.0;        // 10 x the period: 10, 20, 30, 40
    double Coefficient = 0.0; // fraction of full bond, 0 (full slip) to 1, two decimals
};

// The coefficients of one interface kind: entries 1 to 4 are the four age periods; entry 0 is unused.
using TACoucheADH = std::array<TCoucheADH, 5>;

// ---- asphalt mixes with known moduli ---------------------------------------------------------------

// Rows of "KnownModuliAsphaltName" and "KnownModuliAsphaltValue" are held by the mix classes of
// foundation/KnownModuliAsphaltCls.h.
class THMAValueCls;
class THMAValueListCls;
class TKnownModuliAsphaltCls;

// ---- materials -------------------------------------------------------------------------------------

// A material family of "Materials": the code the materials browser maps to its tables, and the name.
struct TMaterial
{
    std::int32_t MaterialId = 0;
    std::string Nom;
    bool Flag = false;       // read along; nothing uses it
    std::int32_t Number = 0; // read along; nothing uses it
};

// An asphalt mix. The wearing-course mixes ("CouchesRoulEnrobe") and the base-course mixes
// ("SousCouchesEnrobe") have the same columns, but each table has a record type of its own so that a
// row of one table cannot be written into the other.
template <class Table>
struct TEnrobeRecord
{
    std::int32_t Id = 0;
    std::string Nom;
    double BinderInMass = 0.0; // binder content, % by mass
    double VoidsInVol = 0.0;   // voids content, % by volume
    double Penetration = 0.0;  // penetration of the binder, 1/10 mm
    double RandBTemp = 0.0;    // ring-and-ball softening temperature of the binder, °C
    bool RheoData = false;     // a non-classic (modified) binder
    bool Locked = false;
    std::int32_t Etat = 0;
    double Epsi6 = 0.0; // fatigue strain of the mix at 10 °C; its column follows Locked and Etat
};
using TCouchesREnrobe = TEnrobeRecord<struct CouchesRoulEnrobeTable>;
using TSousCouchesEnrobe = TEnrobeRecord<struct SousCouchesEnrobeTable>;

struct TBeton
{
    std::int32_t Id = 0;
    std::string Nom;
    double CylComprSigma = 0.0; // characteristic compressive strength on cylinder, N/mm²
    bool Locked = false;
    std::int32_t Etat = 0;
};

// An unbound material under the asphalt. The foundations ("FondationNonLiee") and the sub-foundations
// ("SousFondation") have the same columns and distinct record types. ReliabilityIndicator has no
// column: only the simplified method's catalogue fills it.
template <class Table>
struct TUnboundRecord
{
    std::int32_t Id = 0;
    std::string Nom;
    double Modulus = 0.0; // N/mm²
    double PoissonCoefficient = 0.0;
    double ReliabilityIndicator = 0.0;
    bool Locked = false;
    std::int32_t Etat = 0;
};
using TFondationNL = TUnboundRecord<struct FondationNonLieeTable>;
using TSousFondation = TUnboundRecord<struct SousFondationTable>;

// A bound foundation material ("FondationLiee"). The two Poisson ratios and ReliabilityIndicator have
// no column: only the simplified method's catalogue fills them.
struct TFondationL
{
    std::int32_t Id = 0;
    std::string Nom;
    double Modulus = 0.0;         // N/mm²
    double TensileStrength = 0.0; // N/mm²
    double CrackModulus = 0.0;    // modulus after cracking, N/mm²
    double PoissonCoefficient = 0.0;
    double CrackPoissonCoefficient = 0.0;
    double ReliabilityIndicator = 0.0;
    bool Locked = false;
    std::int32_t Etat = 0;
};

// A subgrade soil ("Sol").
struct TSol
{
    std::int32_t Id = 0;
    std::string Nom;
    double Modulus = 0.0; // N/mm²
    double PoissonCoefficient = 0.0;
    double WestergaardK = 0.0; // modulus of subgrade reaction, N/mm³
    bool Locked = false;
    std::int32_t Etat = 0;
};

// A type of load transfer at the joints of concrete slabs ("TypeTransfertJoint").
struct TTypeTransfertJoint
{
    std::int32_t Id = 0;
    std::string Nom;
    double CoefficientTransfert = 0.0;
    bool Locked = false;
    std::int32_t Etat = 0;
    double DynamicFactor = 0.0; // its column follows Locked and Etat
};

// ---- traffic and loading devices -------------------------------------------------------------------

// One traffic model of "Trafics".
struct TTrafic
{
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t HistoType = 0;   // 1 simple histogram, 2 weigh-in-motion histogram
    std::int32_t TrucksCount = 0; // trucks counted during the weigh-in-motion survey
    std::int32_t TrucksByDay = 0;
    std::int32_t WorkDays = 0;
    double IncreaseRate = 0.0;       // annual growth, %
    std::int32_t LifeExpectancy = 0; // years
    double AxlesTruckAverage = 0.0;
    bool Locked = false;
    std::int32_t Etat = 0;
    // The model's row of "CorrectedTrucksDailyNumberParams"; -1 when the column holds none.
    std::int32_t CTDNParamsId = -1;
    bool IsCTDNManual = false;
    // Corrected daily trucks for flexible and semi-rigid, and for rigid structures; -1 when none.
    std::int32_t CTDNCsrCsValue = -1;
    std::int32_t CTDNCrValue = -1;
};

// One axle-load class of a traffic model (a row of "HistogrammesTrafic"); also one class of a case's
// traffic.
struct THistoTrafic
{
    std::int32_t Id = 0;
    std::int32_t TraficId = 0;
    double AxleWeight = 0.0;      // kN
    double Frequency = 0.0;       // % of the axles (simple histogram)
    std::int32_t SimpleAxles = 0; // counts (weigh-in-motion histogram)
    std::int32_t TandemAxles = 0;
    std::int32_t TridemAxles = 0;
};

// The load of one deflection-measuring device (a row of "LoadsByDevice").
struct TLoadByDevice
{
    std::int32_t Id = 0;
    std::string Name;
    std::int32_t DeviceKind = 0; // 1 curviameter, 2 falling-weight deflectometer
    double Load = 0.0;           // kN; the axle load of a curviameter
    double Pressure = 0.0;       // contact pressure, N/mm² (curviameter)
    double Radius = 0.0;         // radius of the loaded area, mm (falling-weight deflectometer)
    double X = 0.0;              // position of the load, mm
    double Y = 0.0;
    bool Locked = false;
    std::int32_t Etat = 0;
};

// ---- corrected daily truck number ------------------------------------------------------------------

// The rows of these tables are read into the classes of "foundation/CorrectedTrucksDailyNumberCls.h",
// and their lists into the items of "foundation/DBCtrlLinkCls.h".
class TCTDNLaneNumberCls;
class TCTDNLaneWidthCls;
class TCTDNDimSpeedCls;
class TCTDNParamsCls;
class TTrafficCTDNParamsCls;
struct TDBListItem;

// ---- thermal gradients and joint links -------------------------------------------------------------

// A thermal-gradient model of a concrete pavement ("GrThModels").
struct TGTModel
{
    std::int32_t Id = 0;
    std::string Nom;
    std::int32_t LargeurChaussee = 0; // total width L of the roadway, mm
    double CoordCalcul = 0.0;         // smallest distance Y of the wheel axis from the roadway axis, mm
    bool Locked = false;
    std::int32_t Etat = 0;
};

// The thermal dilatation of one layer kind of a model ("GrThLayers").
struct TGTLayer
{
    std::int32_t Id = 0;
    std::int32_t LayerNumber = 0; // 1 concrete, 2 asphalt, 3 lean concrete
    std::int32_t ModelId = 0;
    double Dilatation = 0.0; // coefficient of thermal dilatation, 1/°C
};

// The share of the year of one season of a model ("GrThPeriodes").
struct TGTPeriode
{
    std::int32_t Id = 0;
    std::int32_t PeriodNumber = 0; // 1 winter, 2 spring-autumn, 3 summer
    std::int32_t ModelId = 0;
    double Percentage = 0.0; // % of the year
};

// The thermal gradient of one layer in one season ("GrThValues").
struct TGTValue
{
    std::int32_t Id = 0;
    double Value = 0.0; // °C/mm
    std::int32_t LayerId = 0;
    std::int32_t PeriodeId = 0;
};

// A link of a joint load-transfer type to a thermal-gradient model it serves
// ("LoadTransferAtJoints_ThermalGradientModel"); IsDefault marks the joint type's default model.
class TLTAJ_ThGrModelCls
{
public:
    void Clear() { *this = TLTAJ_ThGrModelCls(); }

    std::int32_t Id = 0;
    std::int32_t JointTypeId = 0; // id_LoadTransferAtJoints_fk
    std::int32_t ModelId = 0;     // id_ThermalGradientModel_fk
    bool IsDefault = false;
};

// A thermal-gradient model as the joins with the link table return it.
class TThermalGradientModelCls
{
public:
    void Clear() { *this = TThermalGradientModelCls(); }

    std::int32_t Id = 0;
    std::int32_t Etat = 0;
    std::int32_t LargeurChaussee = 0; // mm
    std::string Nom;
    bool Locked = false;
    double CoordCalcul = 0.0; // mm
};

// A model offered for a joint type, with the link's default flag.
class TThGrModelFromLTAJCls : public TThermalGradientModelCls
{
public:
    void Clear()
    {
        TThermalGradientModelCls::Clear();
        IsDefault = false;
    }

    bool IsDefault = false;
};
