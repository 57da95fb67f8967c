#include "casemodel/CaseValueLimits.h"

#include "foundation/TextTools.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace
{

// No axle of any vehicle on tyres carries more: the rear axle of the largest mining haul trucks, the
// heaviest there are, carries about 2000 kN.
constexpr double kHeaviestAxleLoad = 4000.0;
// A leap year.
constexpr double kDaysInAYear = 366.0;
// An annual growth of 100 % doubles the traffic every year; no design traffic grows faster for its life.
constexpr double kFastestGrowth = 100.0;
// A rate of -100 % or less leaves no traffic and no cumulative number.
constexpr double kSlowestGrowth = -100.0;
// The rut table holds one row per year of the service life.
constexpr double kLongestServiceLife = 200.0;

TNumberBounds Between(TNumberLimit minimum, TNumberLimit maximum)
{
    return {minimum, maximum, {}};
}

} // namespace

TNumberBounds TrafficBounds(TTrafficValue value)
{
    switch (value)
    {
        case TTrafficValue::AxleLoad:
            return TNumberBounds::Between(0.0, kHeaviestAxleLoad);
        case TTrafficValue::Frequency:
            return PhysicalBounds(TPhysicalKind::Percentage);
        case TTrafficValue::WorkDays:
            return TNumberBounds::Between(0.0, kDaysInAYear);
        case TTrafficValue::IncreaseRate:
            return Between({kSlowestGrowth, false}, {kFastestGrowth, true});
        case TTrafficValue::LifeExpectancy:
            return TNumberBounds::Between(0.0, kLongestServiceLife);
        case TTrafficValue::MeanAxles:
            return PhysicalBounds(TPhysicalKind::AxlesPerTruck);
        case TTrafficValue::AxleCount:
        case TTrafficValue::TrucksByDay:
        case TTrafficValue::CorrectedNumber:
        case TTrafficValue::TrucksObserved:
        case TTrafficValue::TruckTotal:
        case TTrafficValue::BusCount:
            return TNumberBounds::AtLeast(0.0);
    }
    return TNumberBounds::None();
}

TClimateValueRule ClimateValueRule(TClimateField field)
{
    switch (field)
    {
        case TClimateField::FrostIndex:
            return {TPhysicalKind::FrostIndex, 0};
        case TClimateField::Temperature:
            return {TPhysicalKind::AirTemperature, 1};
        case TClimateField::Radiation:
            return {TPhysicalKind::MonthlyRadiation, 0};
        case TClimateField::Record:
        case TClimateField::Name:
            break;
    }
    throw std::invalid_argument("This part of a locality holds no number.");
}

TNumberBounds GroundWaterDepthBounds()
{
    return PhysicalBounds(TPhysicalKind::Length);
}

bool IsWithin(double value, const TNumberBounds& bounds)
{
    if (!std::isfinite(value))
        return false;
    TNumberRule rule;
    rule.Bounds = {bounds};
    return CheckNumberValue(value, rule, TNumberWords{}, '.').Taken();
}

TNumberBounds StructureBounds(TStructureValue value)
{
    switch (value)
    {
        // The asphalt form takes no surface layer and no semi-rigid bound base without a thickness.
        case TStructureValue::LayerThickness:
            return TNumberBounds::Positive();
        case TStructureValue::OptionalThickness:
        case TStructureValue::Penetration:
            return PhysicalBounds(TPhysicalKind::Length);
        case TStructureValue::Modulus:
            return PhysicalBounds(TPhysicalKind::Modulus);
        case TStructureValue::Poisson:
            return PhysicalBounds(TPhysicalKind::IsotropicPoisson);
        case TStructureValue::SoilPoisson:
            return PhysicalBounds(TPhysicalKind::CrossAnisotropicPoisson);
        case TStructureValue::Strength:
            return PhysicalBounds(TPhysicalKind::Strength);
        case TStructureValue::JointTransfer:
            return PhysicalBounds(TPhysicalKind::Fraction);
        case TStructureValue::MixShare:
        case TStructureValue::FailureProbability:
            return PhysicalBounds(TPhysicalKind::Percentage);
        case TStructureValue::Temperature:
            return PhysicalBounds(TPhysicalKind::MaterialTemperature);
        case TStructureValue::Epsi6:
            return PhysicalBounds(TPhysicalKind::Microstrain);
        case TStructureValue::Anisotropy:
        case TStructureValue::Factor:
            return PhysicalBounds(TPhysicalKind::Factor);
        case TStructureValue::Cbr:
            return PhysicalBounds(TPhysicalKind::BearingRatio);
        case TStructureValue::ReactionModulus:
            return PhysicalBounds(TPhysicalKind::ReactionModulus);
        case TStructureValue::PasternakG:
            return PhysicalBounds(TPhysicalKind::FoundationShear);
    }
    return TNumberBounds::None();
}

std::optional<double> StructureNotSetValue(TStructureValue value)
{
    switch (value)
    {
        case TStructureValue::Modulus:
        case TStructureValue::Strength:
        case TStructureValue::Epsi6:
        case TStructureValue::Anisotropy:
        case TStructureValue::Cbr:
        case TStructureValue::ReactionModulus:
        case TStructureValue::Factor:
            return 0.0;
        default:
            return std::nullopt;
    }
}

void TCaseLimitCheck::At(TCaseValueFault::TPlace place, int index, std::string_view section)
{
    m_place.Place = place;
    m_place.Index = index;
    m_place.Section = std::string(section);
}

void TCaseLimitCheck::Check(std::string_view element, double value, const TNumberBounds& bounds,
                            std::optional<double> notSet)
{
    if (m_fault || value == notSet || IsWithin(value, bounds))
        return;
    m_fault = m_place;
    m_fault->Element = std::string(element);
    m_fault->Value = value;
    m_fault->Bounds = bounds;
    m_fault->Refusal = std::isfinite(value) ? TValueRefusal::OutsideLimits : TValueRefusal::NotANumber;
}

void TCaseLimitCheck::Check(std::string_view element, double value, TStructureValue kind)
{
    Check(element, value, StructureBounds(kind), StructureNotSetValue(kind));
}

namespace
{

// An element that encloses a line of the file, and the line it opens on.
struct TEnclosing
{
    std::string Name;
    std::size_t Line;
};

// The name of the element a line opens when it holds its opening tag alone ("<class_record>").
std::optional<std::string> OpenedElement(std::string_view line)
{
    const std::string_view tag = TrimControl(line);
    if (tag.size() < 3 || tag.front() != '<' || tag.find('>') != tag.size() - 1 || tag[1] == '/' ||
        tag[1] == '?' || tag[tag.size() - 2] == '/')
        return std::nullopt;
    return std::string(tag.substr(1, tag.size() - 2));
}

// The name of the element a line closes when it holds its closing tag alone ("</class_record>").
std::optional<std::string> ClosedElement(std::string_view line)
{
    const std::string_view tag = TrimControl(line);
    if (tag.size() < 4 || tag.substr(0, 2) != "</" || tag.back() != '>')
        return std::nullopt;
    return std::string(tag.substr(2, tag.size() - 3));
}

// The elements that enclose the line, the innermost first.
std::vector<TEnclosing> EnclosingElements(const std::vector<std::string>& lines, std::size_t line)
{
    std::vector<TEnclosing> enclosing;
    std::vector<std::string> closedSince;
    for (std::size_t k = std::min(line, lines.size()); k-- > 0;)
        if (std::optional<std::string> closed = ClosedElement(lines[k]))
            closedSince.push_back(std::move(*closed));
        else if (std::optional<std::string> opened = OpenedElement(lines[k]))
        {
            if (!closedSince.empty() && closedSince.back() == *opened)
                closedSince.pop_back();
            else
                enclosing.push_back({std::move(*opened), k});
        }
    return enclosing;
}

// The position, from 1, of a record among the records of its name in the table that holds it.
int RecordIndex(const std::vector<std::string>& lines, const TEnclosing& record, std::size_t tableLine)
{
    const std::string opening = "<" + record.Name + ">";
    int index = 0;
    for (std::size_t k = tableLine; k <= record.Line; ++k)
        if (TrimControl(lines[k]) == opening)
            ++index;
    return index;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Where a line of a case file stands, by the elements around it.
TCaseValueFault PlaceOfLine(const std::vector<std::string>& lines, std::size_t line)
{
    using P = TCaseValueFault::TPlace;
    const std::vector<TEnclosing> around = EnclosingElements(lines, line);
    const auto at = [](P place, int index = 0, std::string section = {})
    {
        TCaseValueFault fault;
        fault.Place = place;
        fault.Index = index;
        fault.Section = std::move(section);
        return fault;
    };
    for (std::size_t i = 0; i < around.size(); ++i)
    {
        const std::string& name = around[i].Name;
        const bool inTable = i + 1 < around.size();
        const std::string& outer = inTable ? around[i + 1].Name : name;
        const int index = RecordIndex(lines, around[i], inTable ? around[i + 1].Line : 0);
        if (name == "class_record")
            return at(P::TrafficClass, index);
        if (name == "ctdn_params_table")
            return at(P::TrafficCorrection);
        if (name == "traffic_record")
            return at(P::Traffic);
        if (name == "monthly_radiance_record" || name == "monthly_temperature_record")
        {
            // A month's value is named by its table, as the limits of the climate name it.
            TCaseValueFault fault = at(P::ClimateMonth, index);
            fault.Element = name.substr(0, name.size() - std::string_view("_record").size());
            return fault;
        }
        if (name == "climate_record")
            return at(P::Climate);
        if (name == "surface_layer_record")
            return at(P::SurfaceLayer, index);
        if (name.starts_with("th_grad_") && EndsWith(name, "_record") && inTable)
            return at(P::ThermalGradient, index, outer);
        if (name == "thermal_gradient_record")
            return at(P::ThermalGradient);
        if (name == "friction_record")
            return at(P::Adherence);
        // Every other table at the root is a section of the structure.
        if (inTable && outer == "dataroot")
            return at(P::StructureSection, 0, name);
    }
    return at(P::Header);
}

} // namespace

std::optional<TCaseValueFault> RefusedValueFault(const TCaseFileReader& reader)
{
    const std::optional<TRefusedValue> refused = reader.RefusedOnLastLine();
    if (!refused)
        return std::nullopt;
    TCaseValueFault fault = PlaceOfLine(reader.Lines(), refused->Line);
    if (fault.Element.empty())
        fault.Element = refused->Element;
    fault.Value = refused->Value;
    fault.Bounds = refused->Bounds;
    fault.Refusal = refused->Refusal;
    fault.Text = refused->Text;
    return fault;
}
