#include "backcalc/BackCalculationInput.h"

#include "backcalc/BCComputation.h"
#include "casemodel/untParametres.h"
#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"
#include "foundation/untTypesDB.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <numbers>
#include <optional>

namespace
{

enum class TParameter : int
{
    PoissonMinimum = 41,
    PoissonMaximum = 42,
    EvEhMinimum = 43,
    EvEhMaximum = 44,
    AdherenceMinimum = 45,
    AdherenceMaximum = 46,
    CurviameterSmallestCount = 79, // then the largest count
    FallingWeightSmallestCount = 81,
    CurviameterDefaultCount = 83,
    FallingWeightDefaultCount = 84,
};

double Parameter(const TParametresCls& parameters, int number)
{
    return parameters.GetValue(number);
}

std::optional<double> ReadReal(TRegionalSettings& numbers, const std::string& text)
{
    const double value = numbers.StringToFloat(text);
    if (numbers.ErrorCode() != TRegionalSettings::Code::Done)
        return std::nullopt;
    return value;
}

// A grid reading as typed: a deflectometer's export may write "1e12" or "2.5E2", which are numbers (the
// run then says whether a pavement can give them), so a text the plain reader refuses for its characters
// is read again with exponents allowed.
std::optional<double> ReadReading(TRegionalSettings& numbers, const std::string& text)
{
    const double value = numbers.StringToFloat(text);
    if (numbers.ErrorCode() == TRegionalSettings::Code::Done)
        return value;
    if (numbers.ErrorCode() != TRegionalSettings::Code::BadCharacter)
        return std::nullopt;
    const double scientific = numbers.StringToFloatLocal(text);
    if (numbers.ErrorCode() != TRegionalSettings::Code::Done || std::isnan(scientific))
        return std::nullopt;
    return scientific;
}

// 0 inside the bounds, 1 below the lower one, 2 above the upper one; a bound below 0 is not applied.
int OutsideBounds(double value, double lower, double upper)
{
    if (lower >= 0.0 && value < lower)
        return 1;
    if (upper >= 0.0 && value > upper)
        return 2;
    return 0;
}

// The checks of one layer, numbered as ReadStructure returns them (without the layer's hundreds).
int ReadLayer(const TBCStructureFields& fields, int i, bool last, const TParametresCls& parameters,
              TRegionalSettings& numbers, TBCLayerCls& layer)
{
    const std::size_t slot = static_cast<std::size_t>(i - 1);
    const std::optional<double> modulus = ReadReal(numbers, fields.modulus[slot]);
    if (!modulus)
        return 1;
    if (*modulus <= 0.0)
        return 2;
    layer.Modulus = *modulus;
    layer.ModulusKnown = fields.known[slot];
    const std::optional<double> evEh = ReadReal(numbers, fields.evEh[slot]);
    if (!evEh)
        return 3;
    if (const int outside =
            OutsideBounds(*evEh, Parameter(parameters, static_cast<int>(TParameter::EvEhMinimum)),
                          Parameter(parameters, static_cast<int>(TParameter::EvEhMaximum))))
        return 3 + outside;
    layer.EvEh = *evEh;
    const std::optional<double> poisson = ReadReal(numbers, fields.poisson[slot]);
    if (!poisson)
        return 6;
    if (const int outside =
            OutsideBounds(*poisson, Parameter(parameters, static_cast<int>(TParameter::PoissonMinimum)),
                          Parameter(parameters, static_cast<int>(TParameter::PoissonMaximum))))
        return 6 + outside;
    layer.PoissonRatio = *poisson;
    if (last)
    {
        layer.Thickness = 0.0;
        layer.Adherence = 0.0;
        return 0;
    }
    const std::optional<double> thickness = ReadReal(numbers, fields.thickness[slot]);
    if (!thickness)
        return 9;
    if (*thickness <= 0.0)
        return 10;
    layer.Thickness = *thickness;
    const std::optional<double> adherence = ReadReal(numbers, fields.adherence[slot]);
    if (!adherence)
        return 11;
    if (const int outside =
            OutsideBounds(*adherence, Parameter(parameters, static_cast<int>(TParameter::AdherenceMinimum)),
                          Parameter(parameters, static_cast<int>(TParameter::AdherenceMaximum))))
        return 11 + outside;
    layer.Adherence = *adherence;
    return 0;
}

int ReadSensor(const TBCSensorFields& fields, int r, TRegionalSettings& numbers, TBCDeflexionCls& sensor)
{
    const std::optional<double> x = ReadReading(numbers, fields.x);
    if (!x)
        return static_cast<int>(TBCSensorColumn::X) * kSensorColumnCodes + r;
    const std::optional<double> y = ReadReading(numbers, fields.y);
    if (!y)
        return static_cast<int>(TBCSensorColumn::Y) * kSensorColumnCodes + r;
    const std::optional<double> deflection = ReadReading(numbers, fields.deflection);
    if (!deflection)
        return static_cast<int>(TBCSensorColumn::Deflection) * kSensorColumnCodes + r;
    sensor.X = *x;
    sensor.Y = *y;
    sensor.Deflection = *deflection;
    return 0;
}

} // namespace

int ReadStructure(const TBCStructureFields& fields, const TParametresCls& parameters,
                  TRegionalSettings& numbers, TBackCalculationCls& layers)
{
    const int count = numbers.StringToInteger(fields.layerCount);
    if (numbers.ErrorCode() != TRegionalSettings::Code::Done || count < TBCComputation::kMinLayers ||
        count > TBCComputation::kMaxLayers)
        return 2;
    for (int i = 1; i <= count; ++i)
    {
        try
        {
            auto layer = std::make_unique<TBCLayerCls>();
            if (const int check = ReadLayer(fields, i, i == count, parameters, numbers, *layer))
                return i * 100 + check;
            layers.AddLayer(std::move(layer));
        }
        catch (const std::exception&)
        {
            return i * 100;
        }
    }
    return 0;
}

int ReadLoadAndSensors(const TBCLoadFields& fields, TRegionalSettings& numbers,
                       TBCLoad_Deflexions& measurement)
{
    const int maxLoops = numbers.StringToInteger(fields.maxLoops);
    if (numbers.ErrorCode() != TRegionalSettings::Code::Done)
        return 2;
    measurement.MaxLoops = maxLoops;
    if (maxLoops <= 0)
        return 3;
    measurement.DeviceKind = static_cast<std::uint8_t>(
        fields.curviameter ? TBCDeviceKind::Curviameter : TBCDeviceKind::FallingWeightDeflectometer);
    measurement.DeviceTypeIndex = fields.deviceIndex;
    struct TLoadValue
    {
        const std::string& text;
        double& value;
        bool zeroAllowed;
    };
    const TLoadValue values[] = {{fields.radius, measurement.Radius, false},
                                 {fields.pressure, measurement.Pressure, false},
                                 {fields.loadX, measurement.LoadX, true},
                                 {fields.loadY, measurement.LoadY, true}};
    int code = 4;
    for (const TLoadValue& v : values)
    {
        const std::optional<double> value = ReadReal(numbers, v.text);
        if (!value)
            return code;
        if (v.zeroAllowed ? *value < 0.0 : *value <= 0.0)
            return code + 1;
        v.value = *value;
        code += 2;
    }
    const int rows = static_cast<int>(fields.sensors.size());
    if (rows < 1 || rows > TBCDeflexionsCls::kMaxDeflexions)
        return 12;
    for (int r = 1; r <= rows; ++r)
    {
        try
        {
            auto sensor = std::make_unique<TBCDeflexionCls>();
            if (const int check =
                    ReadSensor(fields.sensors[static_cast<std::size_t>(r - 1)], r, numbers, *sensor))
                return check;
            measurement.Deflexions.AddDeflexion(std::move(sensor));
        }
        catch (const std::exception&)
        {
            return 100;
        }
    }
    return 0;
}

TBCUnreadableSensorValue UnreadableSensorValue(int code)
{
    const int column = code / kSensorColumnCodes;
    const int sensor = code % kSensorColumnCodes;
    if (column < static_cast<int>(TBCSensorColumn::X) ||
        column > static_cast<int>(TBCSensorColumn::Deflection) || sensor < 1 ||
        sensor > TBCDeflexionsCls::kMaxDeflexions)
        return {};
    return {sensor, static_cast<TBCSensorColumn>(column)};
}

TBCLoadRefusal LoadRefusal(int code)
{
    if (code == 2)
        return {TBCLoadInputField::MaxLoops, TBCLoadInputFault::Unreadable};
    if (code == 3)
        return {TBCLoadInputField::MaxLoops, TBCLoadInputFault::NotPositive};
    if (code < 4 || code > 11)
        return {};
    // Radius, pressure, x and y, two codes each: unreadable, then out of range (x and y may be 0).
    const int field = (code - 4) / 2;
    const bool unreadable = (code - 4) % 2 == 0;
    const TBCLoadInputFault outOfRange =
        field < 2 ? TBCLoadInputFault::NotPositive : TBCLoadInputFault::Negative;
    return {static_cast<TBCLoadInputField>(field + static_cast<int>(TBCLoadInputField::Radius)),
            unreadable ? TBCLoadInputFault::Unreadable : outOfRange};
}

void TBCKnownModuli::SetLayerCount(int layers)
{
    m_limit = layers == 3 ? 1 : 2;
    if (layers == 3)
        m_ticked[3] = false;
    m_count = 0;
    for (bool& ticked : m_ticked)
    {
        if (ticked && m_count == m_limit)
            ticked = false;
        m_count += ticked ? 1 : 0;
    }
}

bool TBCKnownModuli::Tick(int box)
{
    if (IsTicked(box))
        return true;
    if (m_count >= m_limit)
        return false;
    m_ticked.at(static_cast<std::size_t>(box - 1)) = true;
    ++m_count;
    return true;
}

void TBCKnownModuli::Untick(int box)
{
    if (!IsTicked(box))
        return;
    m_ticked.at(static_cast<std::size_t>(box - 1)) = false;
    --m_count;
}

TBCSensorCountRange SensorCountRange(const TParametresCls& parameters, bool curviameter)
{
    const int first = static_cast<int>(curviameter ? TParameter::CurviameterSmallestCount
                                                   : TParameter::FallingWeightSmallestCount);
    TBCSensorCountRange range;
    range.smallest = static_cast<int>(std::trunc(parameters.GetValue(first)));
    range.largest = std::min(static_cast<int>(std::trunc(parameters.GetValue(first + 1))),
                             TBCDeflexionsCls::kMaxDeflexions);
    range.byDefault = static_cast<int>(std::trunc(parameters.GetValue(static_cast<int>(
        curviameter ? TParameter::CurviameterDefaultCount : TParameter::FallingWeightDefaultCount))));
    return range;
}

std::vector<TBCSensorRow> SensorRows(int count, bool stored, const TBCLoad_Deflexions& measurement)
{
    const int rows = std::clamp(count, 0, TBCDeflexionsCls::kMaxDeflexions);
    std::vector<TBCSensorRow> result(static_cast<std::size_t>(rows));
    const int storedCount = stored ? measurement.Deflexions.Count() : 0;
    for (int r = 1; r <= rows; ++r)
    {
        TBCSensorRow& row = result[static_cast<std::size_t>(r - 1)];
        if (r <= storedCount)
        {
            const TBCDeflexionCls& sensor = measurement.Deflexions.GetDeflexion(r - 1);
            row = {sensor.X, sensor.Y, sensor.Deflection};
        }
        else if (storedCount > 0)
            row = {measurement.Deflexions.GetDeflexion(storedCount - 1).X + 300.0 * (r - storedCount), 0.0,
                   0.0};
        else
            row = {300.0 * (r - 1), 0.0, kDefaultDeflections[static_cast<std::size_t>(r - 1)]};
    }
    return result;
}

std::string FormatEstimatedModulus(double modulus, char separator)
{
    if (!(modulus > 1e7) || !std::isfinite(modulus))
        return FormatFixed(modulus, 0, separator);
    // Mantissa with two decimals and a signed two-digit exponent, whatever the process locale.
    return FormatScientific(modulus, 3, 2, separator);
}

double RadiusFromAxleLoad(double load, double pressure)
{
    return std::sqrt(1000.0 * load / (4.0 * std::numbers::pi * pressure));
}

double PressureFromPlateLoad(double load, double radius)
{
    return 1000.0 * load / (std::numbers::pi * radius * radius);
}

TBCDeviceLoad DeviceLoad(const TLoadByDevice& device)
{
    TBCDeviceLoad load;
    load.x = device.X;
    load.y = device.Y;
    if (device.DeviceKind == 1)
    {
        load.known = true;
        load.radius = RadiusFromAxleLoad(device.Load, device.Pressure);
        load.pressure = device.Pressure;
    }
    else if (device.DeviceKind == 2)
    {
        load.known = true;
        load.radius = device.Radius;
        load.pressure = PressureFromPlateLoad(device.Load, device.Radius);
    }
    return load;
}
