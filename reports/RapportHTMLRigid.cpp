// The sections of a rigid (concrete slab) pavement: the structure with its layers and characteristics,
// the thermal stresses in the bound layers, the elementary results and the lifetime tables.
#include "casemodel/AdherenceCls.h"
#include "casemodel/StructureRigideCls.h"
#include "casemodel/untClimat.h"
#include "casemodel/untGradientThermique.h"
#include "casemodel/untTrafic.h"
#include "foundation/ReportCls.h"
#include "foundation/TextTools.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"
#include "reports/RigidReportRules.h"
#include "reports/RigidResults.h"

#include <algorithm>

using namespace report_text;

namespace
{

constexpr int kSeasons = 3;

// Texts of the structure section.
constexpr int kStructureTitle = 69;
constexpr int kGeometry = 70;
constexpr int kConcrete =
    72; // 72 to 77: concrete, asphalt, bound foundation, foundation, sub-foundation, soil
constexpr int kJointTransfer = 83;
constexpr int kSoilK = 85;
constexpr int kAdherence = 91;
constexpr int kAdherenceModel = 92;
constexpr int kBearing = 93;
constexpr int kEquivalentBearing = 94;
constexpr int kPasternakModulus = 95;
constexpr int kCoefficients = 96;
constexpr int kDynamicFactor = 97;
constexpr int kPseudoCoefficient = 98;

// Texts of the thermal stresses.
constexpr int kStress = 111;

// Texts of the elementary results.
constexpr int kOverWidthHeading = 121;
constexpr int kOverWidth = 122;
constexpr int kTheStructure = 281;
constexpr int kDoesNotResist = 282;
constexpr int kResists = 283;
constexpr int kToFrost = 284;
constexpr int kThicknessBelow = 285;
constexpr int kNoFrostDesign = 286;
constexpr int kCentimetres = 287;
constexpr int kSoilNotFrostSusceptible = 288;
constexpr int kSoilModeratelySusceptible = 289;
constexpr int kSoilHighlySusceptible = 290;
constexpr int kSlabCracking = 321;
constexpr int kSlabCrackingAfterBase = 322;
constexpr int kBaseCrackingAfter = 323;
constexpr int kThicknessAtLeast = 341;
constexpr int kClosingParenthesis = 342;

// Texts of the lifetime tables.
constexpr int kLifetimeTables = 123;
constexpr int kLifetimeSummary = 124;
constexpr int kNewStructureAdmissible = 125;
constexpr int kNewStructureAllowed = 127;
constexpr int kConcreteOnBase = 128;
constexpr int kSoundBase = 129;
constexpr int kFatiguedStructure = 131;
constexpr int kTrucks = 132;
constexpr int kBaseState = 133;
constexpr int kPredicted = 134;
constexpr int kAllowedOnRealStructure = 135;
constexpr int kRigidPeriodText = 130;

enum class TRigidLayer
{
    Slab,
    Interlayer,
    BoundBase,
    Foundation,
    Subfoundation,
    Soil,
};

// The layers a structure has, top to bottom; the soil is always there.
std::vector<TRigidLayer> PresentLayers(const TStructureRigideCls& s)
{
    std::vector<TRigidLayer> layers;
    if (s.ConcreteThickness > 0)
        layers.push_back(TRigidLayer::Slab);
    if (s.AsphaltThickness > 0)
        layers.push_back(TRigidLayer::Interlayer);
    if (RigidHasBoundBase(s))
        layers.push_back(TRigidLayer::BoundBase);
    if (s.FoundationThickness > 0)
        layers.push_back(TRigidLayer::Foundation);
    if (s.SubfoundationThickness > 0)
        layers.push_back(TRigidLayer::Subfoundation);
    layers.push_back(TRigidLayer::Soil);
    return layers;
}

int LayerText(TRigidLayer layer)
{
    return kConcrete + static_cast<int>(layer);
}

// The interface kinds of the slab system, in the order the adherence table shows them.
std::vector<int> SlabSystemInterfaces(const TStructureRigideCls& s)
{
    const bool interlayer = s.AsphaltThickness > 0;
    const bool base = RigidHasBoundBase(s);
    if (interlayer && base)
        return {1, 2};
    if (interlayer)
        return {1};
    if (base)
        return {3};
    return {};
}

} // namespace

void THTMLCls::WriteRigidStructureSection(int n, const TStructureRigideCls& structure,
                                          const TAdherenceCls& adherence, const TReportCls& options)
{
    int k = 1;
    Heading(n, Text(kStructureTitle));
    Subheading(n, k, Text(kGeometry));
    WriteRigidGeometryTable(structure);
    if (options.IntrinsicCharact)
    {
        Subheading(n, ++k, Text(kOtherCharacteristics));
        WriteRigidIntrinsicTable(structure);
    }
    if (options.MechanicalCharact)
    {
        Subheading(n, ++k, Text(kMechanical));
        WriteRigidMechanicalTable(structure);
    }
    ++k;
    if (structure.ResultColumnCount > 1)
    {
        Subheading(n, k, Text(kAdherence));
        WriteRigidAdherenceTables(structure, adherence, options.FrictionDetailled);
        ++k;
    }
    Subheading(n, k, Text(kBearing));
    OpenLayoutTable();
    Row({LeftNoWrapCell(EscText(kEquivalentBearing)),
         LeftNoWrapCell(Number().Fixed(structure.WestergaardK, 3))});
    Row({LeftNoWrapCell(EscText(kPasternakModulus)),
         LeftNoWrapCell(Number().Fixed(structure.PasternakG, 1))});
    CloseTable();
    Subheading(n, k + 1, Text(kCoefficients));
    OpenLayoutTable();
    LabelValueRow(EscText(kDynamicFactor), Number().Fixed(structure.DynamicFactor, 1));
    LabelValueRow(EscText(kPseudoCoefficient), Number().Fixed(structure.PseudoCoefficient, 1));
    CloseTable();
}

void THTMLCls::WriteRigidLayerHeaderRows(const TStructureRigideCls& structure)
{
    const bool base = RigidHasBoundBase(structure);
    const auto spanned = [base](std::string text)
    { return base ? Cell(std::move(text)).RowSpan(2) : Cell(std::move(text)); };
    std::vector<THTMLCell> names{spanned(EscText(kLayer))};
    for (const TRigidLayer layer : PresentLayers(structure))
    {
        if (layer == TRigidLayer::BoundBase)
            names.push_back(Cell(EscText(LayerText(layer))).ColSpan(2));
        else
            names.push_back(spanned(EscText(LayerText(layer))));
    }
    Row(names);
    if (base)
        Row({Cell(EscText(kSound)), Cell(EscText(kCracked))});
}

void THTMLCls::WriteRigidGeometryTable(const TStructureRigideCls& s)
{
    std::vector<THTMLCell> names{LeftCell(EscText(kDenomination))};
    std::vector<THTMLCell> thicknesses{LeftCell(EscText(kThickness))};
    const auto thickness = [this](double value) { return Cell(Number().Fixed(value, 0)); };
    for (const TRigidLayer layer : PresentLayers(s))
        switch (layer)
        {
            case TRigidLayer::Slab:
                names.push_back(Cell(Esc(s.ConcreteName)));
                thicknesses.push_back(thickness(s.ConcreteThickness));
                break;
            case TRigidLayer::Interlayer:
                names.push_back(EmptyCell());
                thicknesses.push_back(thickness(s.AsphaltThickness));
                break;
            case TRigidLayer::BoundBase:
                names.push_back(Cell(Esc(s.LeafConcreteName)));
                names.push_back(EmptyCell());
                thicknesses.push_back(thickness(s.LeafConcreteThickness));
                thicknesses.push_back(EmptyCell());
                break;
            case TRigidLayer::Foundation:
                names.push_back(Cell(Esc(s.FoundationName)));
                thicknesses.push_back(thickness(s.FoundationThickness));
                break;
            case TRigidLayer::Subfoundation:
                names.push_back(Cell(Esc(s.SubfoundationName)));
                thicknesses.push_back(thickness(s.SubfoundationThickness));
                break;
            case TRigidLayer::Soil:
                names.push_back(Cell(Esc(s.GroundName)));
                thicknesses.push_back(EmptyCell());
                break;
        }
    OpenDataTable();
    WriteRigidLayerHeaderRows(s);
    Row(names);
    Row(thicknesses);
    CloseTable();
}

void THTMLCls::WriteRigidIntrinsicTable(const TStructureRigideCls& s)
{
    const bool slab = s.ConcreteThickness > 0;
    OpenDataTable();
    Row({EmptyCell(), Cell(EscText(kJointTransfer)), Cell(EscText(kSoil))});
    Row({LeftCell(EscText(kType)), slab ? Cell(Esc(s.JointName)) : EmptyCell(), EmptyCell()});
    Row({LeftCell(EscText(kTransferCoefficient)),
         slab ? Cell(Number().Fixed(s.JointCoefficient, 2)) : EmptyCell(), EmptyCell()});
    Row({LeftCell(EscText(kSoilK)), EmptyCell(), Cell(Number().Fixed(s.GroundK, 2))});
    CloseTable();
}

void THTMLCls::WriteRigidMechanicalTable(const TStructureRigideCls& s)
{
    std::vector<THTMLCell> compressive{LeftCell(EscText(kCompressiveStrength))};
    std::vector<THTMLCell> tensile{LeftCell(EscText(kTensileStrength))};
    std::vector<THTMLCell> moduli{LeftCell(EscText(kModulus))};
    std::vector<THTMLCell> poisson{LeftCell(EscText(kPoisson))};
    const auto modulus = [this](double value) { return Cell(Number().Fixed(value, 0)); };
    const auto twoDecimals = [this](double value) { return Cell(Number().Fixed(value, 2)); };
    for (const TRigidLayer layer : PresentLayers(s))
        switch (layer)
        {
            case TRigidLayer::Slab:
                compressive.push_back(twoDecimals(s.ConcreteCompressiveStrength));
                tensile.push_back(twoDecimals(s.ConcreteTensileStrength));
                moduli.push_back(modulus(s.ConcreteModulus));
                poisson.push_back(twoDecimals(s.ConcretePoisson));
                break;
            case TRigidLayer::Interlayer:
                compressive.push_back(EmptyCell());
                tensile.push_back(EmptyCell());
                moduli.push_back(modulus(s.AsphaltModulus));
                poisson.push_back(twoDecimals(s.AsphaltPoisson));
                break;
            case TRigidLayer::BoundBase:
                compressive.push_back(EmptyCell());
                compressive.push_back(EmptyCell());
                tensile.push_back(twoDecimals(s.LeafConcreteTensileStrength));
                tensile.push_back(EmptyCell());
                moduli.push_back(modulus(s.LeafConcreteModulus));
                moduli.push_back(modulus(s.LeafConcreteCrackedModulus));
                poisson.push_back(twoDecimals(s.LeafConcretePoisson));
                poisson.push_back(EmptyCell());
                break;
            case TRigidLayer::Foundation:
                compressive.push_back(EmptyCell());
                tensile.push_back(EmptyCell());
                moduli.push_back(modulus(s.FoundationModulus));
                poisson.push_back(twoDecimals(s.FoundationPoisson));
                break;
            case TRigidLayer::Subfoundation:
                compressive.push_back(EmptyCell());
                tensile.push_back(EmptyCell());
                moduli.push_back(modulus(s.SubfoundationModulus));
                poisson.push_back(twoDecimals(s.SubfoundationPoisson));
                break;
            case TRigidLayer::Soil:
                compressive.push_back(EmptyCell());
                tensile.push_back(EmptyCell());
                moduli.push_back(modulus(s.GroundModulus));
                poisson.push_back(twoDecimals(s.GroundPoisson));
                break;
        }
    OpenDataTable();
    WriteRigidLayerHeaderRows(s);
    Row(compressive);
    Row(tensile);
    Row(moduli);
    Row(poisson);
    CloseTable();
}

void THTMLCls::WriteRigidAdherenceTables(const TStructureRigideCls& structure, const TAdherenceCls& adherence,
                                         bool detailed)
{
    OpenLayoutTable();
    Row({LeftNoWrapCell(EscText(kAdherenceModel)), LeftNoWrapCell(Esc(adherence.Name()))});
    CloseTable();
    if (!detailed)
        return;
    const int periods = RigidPeriodCount(structure);
    OpenDataTable();
    std::vector<THTMLCell> header{Cell(EscText(kType))};
    for (int period = 1; period <= periods; ++period)
        header.push_back(Cell(EscLabel(period)));
    Row(header);
    for (const int kind : SlabSystemInterfaces(structure))
    {
        std::vector<THTMLCell> cells{Cell(EscLabel(kFirstInterfaceLabel + kind - 1))};
        for (int period = 1; period <= periods; ++period)
            cells.push_back(Cell(Number().Fixed(adherence.GetAdherence(kind, period), 2)));
        Row(cells);
    }
    CloseTable();
}

void THTMLCls::WriteRigidThermalStressSection(int n, const TGradientThermiqueCls& gradient,
                                              const TStructureRigideCls& structure)
{
    RequireRigidResults(structure);
    Heading(n, Text(kThermalStressTitle));
    OpenDataTable();
    Row({Cell(EscText(kLayer)).RowSpan(2), Cell(EscText(kStress)).ColSpan(kSeasons)});
    Row({NoWrapCell(EscLabel(kFirstSeasonLabel)), NoWrapCell(EscLabel(kFirstSeasonLabel + 1)),
         NoWrapCell(EscLabel(kFirstSeasonLabel + 2))});
    // Each row names the layer it is: with a bound base and no interlayer, the second bound layer is the
    // base.
    const std::vector<int> labels = RigidBoundLayerLabels(structure);
    for (std::size_t i = 0; i < labels.size(); ++i)
    {
        const int layer = static_cast<int>(i) + 1;
        std::vector<THTMLCell> cells{NoWrapCell(EscLabel(labels[i]))};
        for (int season = 1; season <= kSeasons; ++season)
            cells.push_back(NoWrapCell(season <= gradient.StressRowCount
                                           ? Number().Fixed(gradient.GetThermalStress(season, layer), 3)
                                           : std::string(kBlank)));
        Row(cells);
    }
    CloseTable();
}

void THTMLCls::WriteRigidElementaryResultsSection(int n, const TTraficCls& traffic,
                                                  const TStructureRigideCls& structure,
                                                  const TClimatCls& climate)
{
    RequireRigidResults(structure);
    Heading(n, Text(kElementaryTitle));
    Subheading(n, 1, Text(kTrafficHeading));
    OpenLayoutTable();
    Row({LeftNoWrapCell(EscText(kPredictedTrucks)),
         LeftNoWrapCell(Number().Scientific3(traffic.TruckTotal))});
    CloseTable();

    Subheading(n, 2, Text(kPerformance));
    OpenLayoutTable();
    Row({LeftNoWrapCell(
             Esc(Text(kProbabilityAfter) + Number().Integer(traffic.LifeExpectancy) + Text(kYears))),
         LeftNoWrapCell(Number().Fixed(structure.FinalFailureProbability, 1))});
    Row({LeftNoWrapCell(Esc(Text(kForProbability) + Number().Fixed(structure.UserFailureProbability, 0) +
                            Text(kPercent))),
         EmptyCell()});
    const std::string years = structure.YearsToUserProbability > traffic.LifeExpectancy
                                  ? "> " + Number().Integer(traffic.LifeExpectancy)
                                  : Number().Fixed(structure.YearsToUserProbability, 0);
    Row({LeftNoWrapCell(EscText(kYearCount)), LeftNoWrapCell(years)});
    Row({LeftNoWrapCell(EscText(kTruckCount)), LeftNoWrapCell(RigidTrucksToUserProbability(structure))});
    WriteFrostVerdictRow(structure.FrostCheckOk != 0, structure.FrostRequiredThickness,
                         structure.TotalThickness, climate);
    CloseTable();

    Subheading(n, 3, Text(kOverWidthHeading));
    OpenLayoutTable();
    Row({LeftNoWrapCell(EscText(kOverWidth)), LeftNoWrapCell(Number().Fixed(structure.OverWidth, 0))});
    CloseTable();
}

std::string THTMLCls::RigidTrucksToUserProbability(const TStructureRigideCls& structure) const
{
    // The failure sentences join several texts and are written as they stand, without escaping.
    std::string value = Number().Scientific3(structure.VehiclesToUserProbability) + " ";
    if (structure.CrackSegment <= 0)
        return value + Text(kSlabCracking);
    value += Text(kSlabCrackingAfterBase) + "<br>";
    std::string cracking = Text(kBaseCrackingAfter);
    const std::optional<double> crackingTrucks = RigidResultEntry(structure, 1, structure.CrackSegment - 1);
    const std::string trucks = crackingTrucks ? Number().Scientific3(*crackingTrucks) : std::string(kBlank);
    if (const std::size_t at = cracking.find("%s"); at != std::string::npos)
        cracking.replace(at, 2, trucks);
    return value + cracking;
}

// Shared by the elementary results of every structure.
void THTMLCls::WriteFrostVerdictRow(bool resists, double requiredThickness, double totalThickness,
                                    const TClimatCls& climate)
{
    const std::string firstCell = EscText(kTheStructure) + "<b> " +
                                  EscText(resists ? kResists : kDoesNotResist) + " </b>" + EscText(kToFrost);
    const bool susceptible = climate.GroundFreezing == 1 || climate.GroundFreezing == 2;
    const double centimetres = (susceptible ? requiredThickness : totalThickness) / 10.0;
    // The label cell says whether the structure resists; the value cell goes on with why, without saying it
    // again, the number standing apart from its unit. The sentences of a resisting structure join several
    // texts and are written as they stand.
    const auto asItStands = [this](int text) { return std::string(TrimControl(Text(text))); };
    std::string secondCell;
    if (resists && requiredThickness > 0)
        secondCell = asItStands(kThicknessAtLeast) + " " + Number().Fixed(centimetres, 1) + " " +
                     asItStands(kCentimetres);
    else if (resists)
        secondCell = asItStands(kNoFrostDesign);
    else
        secondCell =
            EscText(kThicknessBelow) + " " + Number().Fixed(centimetres, 1) + " " + EscText(kCentimetres);
    const int soilClass = climate.GroundFreezing == 1   ? kSoilModeratelySusceptible
                          : climate.GroundFreezing == 2 ? kSoilHighlySusceptible
                                                        : kSoilNotFrostSusceptible;
    secondCell += EscText(soilClass) + Text(kClosingParenthesis);
    Row({LeftNoWrapCell(firstCell), LeftNoWrapCell(secondCell)});
}

void THTMLCls::WriteRigidLifetimeTablesSection(int n, const TStructureRigideCls& structure, bool detailed)
{
    RequireRigidResults(structure);
    const std::vector<TLifeSegment> segments = RigidLifeSegments(structure, Text(kRigidPeriodText));
    const bool cracks = RigidBaseCracks(structure);
    const auto sci = [this](std::optional<double> x)
    { return NoWrapCell(x ? Number().Scientific3(*x) : std::string(kBlank)); };

    Heading(n, Text(detailed ? kLifetimeTables : kLifetimeSummary));
    if (detailed)
    {
        Subheading(n, 1, Text(kNewStructureAdmissible));
        OpenDataTable();
        if (cracks)
        {
            Row({NoWrapCell(EscText(kAdherencePeriods)).RowSpan(3),
                 NoWrapCell(EscText(kNewStructureAllowed)).ColSpan(3)});
            Row({NoWrapCell(EscText(kConcreteOnBase)).ColSpan(2),
                 NoWrapCell(EscText(kSoundBase)).RowSpan(2)});
            Row({NoWrapCell(EscText(kSound)), NoWrapCell(EscText(kCracked))});
        }
        else
        {
            // The concrete column spans one column: a span of two would add a column no row has.
            Row({NoWrapCell(EscText(kAdherencePeriods)).RowSpan(2),
                 NoWrapCell(EscText(kNewStructureAllowed))});
            Row({NoWrapCell(EscText(kConcrete))});
        }
        for (int period = 1; period <= RigidPeriodCount(structure); ++period)
        {
            std::vector<THTMLCell> cells{NoWrapCell(Esc(Text(kRigidPeriodText) + Number().Integer(period))),
                                         sci(RigidResultEntry(structure, 3, period - 1))};
            if (cracks)
            {
                cells.push_back(sci(RigidResultEntry(structure, 5, period - 1)));
                cells.push_back(sci(RigidResultEntry(structure, 4, period - 1)));
            }
            Row(cells);
        }
        CloseTable();
        Subheading(n, 2, Text(kFatiguedStructure));
    }

    OpenDataTable();
    if (cracks)
        Row({NoWrapCell(EscText(kAdherencePeriods)).RowSpan(2), NoWrapCell(EscText(kTrucks)).ColSpan(2),
             NoWrapCell(EscText(kBaseState)).RowSpan(2)});
    else
        Row({NoWrapCell(EscText(kAdherencePeriods)).RowSpan(2), NoWrapCell(EscText(kTrucks)).ColSpan(2)});
    Row({NoWrapCell(EscText(kPredicted)), NoWrapCell(EscText(kAllowedOnRealStructure))});
    for (std::size_t i = 0; i < segments.size(); ++i)
    {
        const TLifeSegment& segment = segments[i];
        const bool last = i + 1 == segments.size();
        const int index = static_cast<int>(i);
        const std::optional<double> allowed = RigidResultEntry(structure, 2, index);
        const bool shown = allowed && *allowed > 0;
        std::vector<THTMLCell> cells{NoWrapCell(Esc(segment.label))};
        if (last)
        {
            cells.push_back(EmptyCell());
            cells.push_back(shown ? sci(allowed) : EmptyCell());
        }
        else
        {
            const std::optional<double> predicted = RigidResultEntry(structure, 1, index);
            const bool both = shown && predicted;
            cells.push_back(both ? sci(predicted) : EmptyCell());
            cells.push_back(both ? sci(allowed) : EmptyCell());
        }
        if (cracks)
            cells.push_back(shown ? NoWrapCell(EscText(segment.cracked ? kCracked : kSound)) : EmptyCell());
        Row(cells);
    }
    CloseTable();
}
