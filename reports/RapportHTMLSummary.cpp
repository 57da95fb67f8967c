// The sections that close a design report: the failure probability the user chose, the trucks each
// failure criterion allows (the lifetime summary) and the damage the design traffic causes (the damage
// summary), for the flexible and the semi-rigid structure with its two phases; and the failure
// probability of the concrete structure.
#include "casemodel/StructureRigideCls.h"
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "reports/AsphaltResults.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"

using namespace report_text;

namespace
{

constexpr int kFailureProbability = 270;
constexpr int kUserValue = 271;
constexpr int kRigidFailureProbability = 315;
constexpr int kRigidUserValue = 316;
constexpr int kUserProbability = 317;
constexpr int kSoilFailureNote = 300;

// Flexible lifetime summary.
constexpr int kFlexibleLifetimeTitle = 263;
constexpr int kFlexibleAllowedTrucks = 264;
constexpr int kFlexibleOnAsphalt = 265;
constexpr int kFlexibleOnSoil = 266;
constexpr int kFlexibleOnConcrete = 267;
constexpr int kFlexibleOnStructure = 268;

// Semi-rigid lifetime summary.
constexpr int kSemiRigidLifetimeTitle = 183;
constexpr int kLifetimePhase = 184;
constexpr int kAllowedTrucks = 185;
constexpr int kOnSoil = 186;
constexpr int kOnAsphalt = 187;
constexpr int kOnConcrete = 188;
constexpr int kOnBase = 189;
constexpr int kOnStructure = 190;
constexpr int kTotalLife = 262;

// Flexible damage summary.
constexpr int kFlexibleDamageTitle = 325;
constexpr int kFlexibleDamageProbability = 326;
constexpr int kFlexibleDamage = 327;
constexpr int kFlexibleDamageOnAsphalt = 328;
constexpr int kFlexibleDamageOnConcrete = 329;
constexpr int kFlexibleDamageOnSoil = 330;

// Semi-rigid damage summary.
constexpr int kSemiRigidDamageTitle = 331;
constexpr int kSemiRigidDamageProbability = 332;
constexpr int kDamagePhase = 333;
constexpr int kDamage = 334;
constexpr int kPeriodTrucks = 335;
constexpr int kDamageOnAsphalt = 336;
constexpr int kDamageOnConcrete = 337;
constexpr int kDamageOnBase = 338;
constexpr int kDamageOnSoil = 339;
constexpr int kTotalDamage = 340;

constexpr int kPhases = 2;

bool FailsInSoil(const TStructureCls& s)
{
    const TFailureMode mode = s.Results().FailureMode;
    return mode == TFailureMode::Soil || mode == TFailureMode::BaseThenSoil;
}

// Every "{0}" of the text replaced by the value (a placeholder without letters, so letter case cannot
// matter).
std::string ReplacePlaceholder(std::string text, std::string_view value)
{
    constexpr std::string_view kPlaceholder = "{0}";
    for (std::size_t at = 0; (at = text.find(kPlaceholder, at)) != std::string::npos; at += value.size())
        text.replace(at, kPlaceholder.size(), value);
    return text;
}

} // namespace

void THTMLCls::WriteUserProbabilityTable(int text, double userFailureProbability)
{
    OpenLayoutTable();
    LabelValueRow(EscText(text), Number().Fixed(userFailureProbability, 0));
    CloseTable();
}

void THTMLCls::WriteFlexibleFailureProbabilitySection(int n, const TStructureSoupleCls& structure)
{
    Heading(n, Text(kFailureProbability));
    WriteUserProbabilityTable(kUserValue, structure.UserFailureProbability);
}

void THTMLCls::WriteSemiRigidFailureProbabilitySection(int n, const TStructureSemiRigideCls& structure)
{
    Heading(n, Text(kFailureProbability));
    WriteUserProbabilityTable(kUserValue, structure.UserFailureProbability);
}

void THTMLCls::WriteRigidFailureProbabilitySection(int n, const TStructureRigideCls& structure)
{
    Heading(n, Text(kRigidFailureProbability));
    WriteUserProbabilityTable(kRigidUserValue, structure.UserFailureProbability);
}

void THTMLCls::WriteFlexibleLifetimeSummarySection(int n, const TStructureSoupleCls& s)
{
    RequireAsphaltResults(s);
    const bool concrete = AsphaltHasConcreteSurface(s);
    const auto value = [this](double x) { return NoWrapCell(Number().Scientific0(x)); };
    Heading(n, Text(kFlexibleLifetimeTitle));
    WriteUserProbabilityTable(kUserProbability, s.UserFailureProbability);
    OpenDataTable();
    Row({Cell(EscText(kFlexibleAllowedTrucks)).ColSpan(3)});
    Row({NoWrapCell(EscText(concrete ? kFlexibleOnConcrete : kFlexibleOnAsphalt)),
         NoWrapCell(EscText(kFlexibleOnSoil)), NoWrapCell(EscText(kFlexibleOnStructure))});
    Row({value(s.BoundLayerTrucksAtUserProbability), value(s.SoilTrucksAtUserProbability),
         value(s.AllowedTrucksAtUserProbability)});
    CloseTable();
    if (concrete && FailsInSoil(s))
        Paragraph(Text(kSoilFailureNote));
}

void THTMLCls::WriteSemiRigidLifetimeSummarySection(int n, const TStructureSemiRigideCls& s)
{
    RequireAsphaltResults(s);
    const bool concrete = AsphaltHasConcreteSurface(s);
    const bool soil = s.SoilAllowedVehicles >= 0;
    const int spanned = soil ? 4 : 3;
    const auto value = [this](double x) { return NoWrapCell(Number().Scientific0(x)); };
    Heading(n, Text(kSemiRigidLifetimeTitle));
    WriteUserProbabilityTable(kUserProbability, s.UserFailureProbability);
    OpenDataTable();
    Row({EmptyCell().RowSpan(2), Cell(EscText(kAllowedTrucks)).ColSpan(spanned)});
    std::vector<THTMLCell> heads{NoWrapCell(EscText(concrete ? kOnConcrete : kOnAsphalt)),
                                 NoWrapCell(EscText(kOnBase))};
    if (soil)
        heads.push_back(NoWrapCell(EscText(kOnSoil)));
    heads.push_back(NoWrapCell(EscText(kOnStructure)));
    Row(heads);
    for (int phase = 0; phase < kPhases; ++phase)
    {
        if (!(s.GetPhaseAllowedTraffic(phase) >= 0))
            continue;
        const bool sound = phase == 0;
        std::vector<THTMLCell> cells{
            NoWrapCell(ReplacePlaceholder(EscText(kLifetimePhase), Number().Integer(phase + 1)) + " " +
                       EscText(sound ? kSound : kCracked)),
            value(sound ? s.BituminousAllowedVehicles : s.CrackedBituminousAllowedVehicles),
            sound ? value(s.LeafConcreteAllowedVehicles) : EmptyCell()};
        if (soil)
            cells.push_back(sound || s.CrackedSoilAllowedVehicles > 0
                                ? value(sound ? s.SoilAllowedVehicles : s.CrackedSoilAllowedVehicles)
                                : NoWrapCell(std::string(kBlank)));
        cells.push_back(value(s.GetPhaseAllowedTraffic(phase)));
        Row(cells);
    }
    Row({Cell(EscText(kTotalLife)).ColSpan(spanned), value(s.AllowedTrucksAtUserProbability)});
    CloseTable();
    if (concrete && FailsInSoil(s))
        Paragraph(Text(kSoilFailureNote));
}

void THTMLCls::WriteFlexibleDamageSection(int n, const TStructureSoupleCls& s)
{
    RequireAsphaltResults(s);
    const bool concrete = AsphaltHasConcreteSurface(s);
    Heading(n, Text(kFlexibleDamageTitle));
    WriteUserProbabilityTable(kFlexibleDamageProbability, s.UserFailureProbability);
    OpenDataTable();
    Row({Cell(EscText(kFlexibleDamage)).ColSpan(2)});
    Row({NoWrapCell(EscText(concrete ? kFlexibleDamageOnConcrete : kFlexibleDamageOnAsphalt)),
         NoWrapCell(EscText(kFlexibleDamageOnSoil))});
    Row({NoWrapCell(Number().Scientific0(s.BoundLayerDamageAtUserProbability)),
         NoWrapCell(Number().Scientific0(s.SoilDamageAtUserProbability))});
    CloseTable();
}

void THTMLCls::WriteSemiRigidDamageSection(int n, const TStructureSemiRigideCls& s)
{
    RequireAsphaltResults(s);
    const bool concrete = AsphaltHasConcreteSurface(s);
    const auto value = [this](double x) { return NoWrapCell(Number().Scientific0(x)); };
    Heading(n, Text(kSemiRigidDamageTitle));
    WriteUserProbabilityTable(kSemiRigidDamageProbability, s.UserFailureProbability);
    OpenDataTable();
    Row({EmptyCell().RowSpan(2), Cell(EscText(kDamage)).ColSpan(3), Cell(EscText(kPeriodTrucks)).RowSpan(2)});
    Row({NoWrapCell(EscText(concrete ? kDamageOnConcrete : kDamageOnAsphalt)),
         NoWrapCell(EscText(kDamageOnBase)), NoWrapCell(EscText(kDamageOnSoil))});
    for (int phase = 0; phase < kPhases; ++phase)
    {
        if (!(s.GetPhaseDesignTraffic(phase) >= 0))
            continue;
        const std::string label = ReplacePlaceholder(EscText(kDamagePhase), Number().Integer(phase + 1)) +
                                  " " + EscText(phase == 0 ? kSound : kCracked);
        if (phase == 0)
            Row({NoWrapCell(label), value(s.BituminousDamage), value(s.LeafConcreteDamage),
                 value(s.SoilDamage), value(s.GetPhaseDesignTraffic(phase))});
        else
            Row({NoWrapCell(label), value(s.CrackedBituminousDamage), EmptyCell(),
                 s.CrackedSoilDamage > 0 ? value(s.CrackedSoilDamage) : NoWrapCell(std::string(kBlank)),
                 value(s.GetPhaseDesignTraffic(phase))});
    }
    Row({NoWrapCell(EscText(kTotalDamage)), value(s.TotalBituminousDamage), value(s.TotalLeafConcreteDamage),
         value(s.TotalSoilDamage), value(s.DesignVehicles)});
    CloseTable();
}
