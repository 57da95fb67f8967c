#pragma once
// What the back-calculation window's fields say, read and checked into the layers and the measurement:
// the structure, the load and the sensors, the fixed-modulus ticks, the sensor counts a device allows,
// the sensor rows shown, and the loads of the measuring devices. The window copies its fields into these
// plain records and shows the answers; the rules live here.
#include "casemodel/BackCalculationCls.h"

#include <array>
#include <string>
#include <vector>

class TParametresCls;
class TRegionalSettings;
struct TLoadByDevice;

// The structure fields as typed (layers 1..4 in slots 0..3; thickness and adherence of layers 1..3).
struct TBCStructureFields
{
    std::string layerCount; // "3" or "4"
    std::array<std::string, 4> modulus;
    std::array<std::string, 4> evEh;
    std::array<std::string, 4> poisson;
    std::array<std::string, 3> thickness;
    std::array<std::string, 3> adherence;
    std::array<bool, 4> known{}; // the fixed-modulus ticks that count
};

// One row of the sensor grid as typed.
struct TBCSensorFields
{
    std::string x;
    std::string y;
    std::string deflection;
};

// The load, device and sensor fields as typed.
struct TBCLoadFields
{
    std::string maxLoops;
    bool curviameter = false;
    int deviceIndex = 0;
    std::string radius;
    std::string pressure;
    std::string loadX;
    std::string loadY;
    std::vector<TBCSensorFields> sensors;
};

// Reads the layers into `layers` (which the caller has emptied), the surface first; 0 when every layer is
// in the list, else the first failing check i × 100 + k of layer i (k: 1 modulus unreadable, 2 modulus
// ≤ 0, 3 Ev/Eh unreadable, 4 and 5 Ev/Eh below parameter 43 or above 44, 6 Poisson's ratio unreadable,
// 7 and 8 below parameter 41 or above 42, 9 thickness unreadable, 10 thickness ≤ 0, 11 adherence
// unreadable, 12 and 13 below parameter 45 or above 46); 2 when the layer count is not 3 or 4. The
// failing layer is not appended. A parameter below 0 sets no bound.
int ReadStructure(const TBCStructureFields& fields, const TParametresCls& parameters,
                  TRegionalSettings& numbers, TBackCalculationCls& layers);

// Reads the load and the sensors into `measurement` (which the caller has cleared); 0 when all are read,
// else the first failing check: 2 iteration limit unreadable, 3 limit ≤ 0, 4 and 5 radius unreadable or
// ≤ 0, 6 and 7 pressure unreadable or ≤ 0, 8 and 9 load x unreadable or < 0, 10 and 11 load y unreadable
// or < 0, 12 no sensor or more than the solver takes, 100 + r, 200 + r and 300 + r x, y or deflection of
// sensor r unreadable. What the readings say is checked by the run (TBCComputation::CheckReadings).
int ReadLoadAndSensors(const TBCLoadFields& fields, TRegionalSettings& numbers,
                       TBCLoad_Deflexions& measurement);

// The sensor and column an unreadable-sensor code of ReadLoadAndSensors names; sensor 0 for another code.
enum class TBCSensorColumn : int
{
    None = 0,
    X = 1,
    Y = 2,
    Deflection = 3,
};
inline constexpr int kSensorColumnCodes = 100;
struct TBCUnreadableSensorValue
{
    int sensor = 0;
    TBCSensorColumn column = TBCSensorColumn::None;
};
TBCUnreadableSensorValue UnreadableSensorValue(int code);

// The field and the fault a load code of ReadLoadAndSensors (2 to 11) names; field None for another code.
enum class TBCLoadInputField : int
{
    None = 0,
    MaxLoops = 1,
    Radius = 2,
    Pressure = 3,
    LoadX = 4,
    LoadY = 5,
};
enum class TBCLoadInputFault : int
{
    None = 0,
    Unreadable = 1,
    NotPositive = 2, // 0 or less where only a value above 0 makes sense
    Negative = 3,    // below 0
};
struct TBCLoadRefusal
{
    TBCLoadInputField field = TBCLoadInputField::None;
    TBCLoadInputFault fault = TBCLoadInputFault::None;
};
TBCLoadRefusal LoadRefusal(int code);

// The fixed-modulus ticks: at most one fixed modulus with 3 layers, two with 4.
class TBCKnownModuli
{
public:
    // The limit of the layer count; ticks beyond it (box 4 with 3 layers, then the lowest ticked boxes)
    // are removed.
    void SetLayerCount(int layers);
    // Ticks box i (1..4) when the limit allows it; false when it does not, and the box stays unticked.
    bool Tick(int box);
    void Untick(int box);
    bool IsTicked(int box) const { return m_ticked.at(static_cast<std::size_t>(box - 1)); }
    // A box can be changed while it is ticked or while the limit is not reached.
    bool IsEnabled(int box) const { return IsTicked(box) || m_count < m_limit; }
    int Count() const { return m_count; }
    int Limit() const { return m_limit; }
    const std::array<bool, 4>& Ticks() const { return m_ticked; }

private:
    std::array<bool, 4> m_ticked{};
    int m_count = 0;
    int m_limit = 0;
};

// The sensor counts a device offers: parameters 79 to 80 and default 83 for the curviameter, 81 to 82
// and default 84 for the falling-weight deflectometer, truncated, the largest held to the solver's 10.
struct TBCSensorCountRange
{
    int smallest = 0;
    int largest = 0;
    int byDefault = 0;
};
TBCSensorCountRange SensorCountRange(const TParametresCls& parameters, bool curviameter);

// The rows of a sensor grid of `count` rows: x = 0, 300, 600 … mm, y = 0 and the default deflections;
// with a stored back-calculation (`stored`), the stored sensors, and rows beyond them 300 mm further out
// each from the last stored x with y and deflection 0.
struct TBCSensorRow
{
    double x = 0.0;
    double y = 0.0;
    double deflection = 0.0;
};
std::vector<TBCSensorRow> SensorRows(int count, bool stored, const TBCLoad_Deflexions& measurement);

// An estimated modulus as the results show it: whole N/mm², or "1.23E+07" above 10,000,000 N/mm².
std::string FormatEstimatedModulus(double modulus, char separator);

// The default measured deflections (µm) of sensors 1 to 10.
inline constexpr std::array<double, 10> kDefaultDeflections = {302.0, 265.0, 237.0, 211.0, 188.0,
                                                               167.0, 148.0, 132.0, 117.0, 80.0};

// The radius (mm) of a tyre carrying `load` kN at `pressure` N/mm²: sqrt(1000 load / (4 π pressure)),
// one wheel of a twin-wheeled half axle.
double RadiusFromAxleLoad(double load, double pressure);
// The pressure (N/mm²) of `load` kN on a plate of `radius` mm: 1000 load / (π radius²).
double PressureFromPlateLoad(double load, double radius);

// A device row's load as the window applies it: a curviameter's radius from its axle load and pressure,
// a deflectometer's pressure from its load and plate radius. `known` is false for any other kind.
struct TBCDeviceLoad
{
    bool known = false;
    double radius = 0.0;
    double pressure = 0.0;
    double x = 0.0;
    double y = 0.0;
};
TBCDeviceLoad DeviceLoad(const TLoadByDevice& device);
