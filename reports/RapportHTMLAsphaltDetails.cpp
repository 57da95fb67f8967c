// The detailed results of a flexible or semi-rigid design, class by class and period by period: the
// strains and stresses at the critical points and the admissible passes of each failure criterion, for a
// histogram traffic (one table, or one per state of the cement-bound base) or a weigh-in-motion traffic
// (per axle type, and per position of the axles of a tandem or tridem). A class the computation did not
// treat, or one outside the computed tables, gets no row.
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untClimat.h"
#include "casemodel/untTrafic.h"
#include "reports/AsphaltResults.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"

#include <algorithm>

using namespace report_text;

namespace
{

constexpr int kConcreteStressAtBase = 141;
constexpr int kStress = 111;
constexpr int kLifetimeTitle = 191;
constexpr int kSoundSubheading = 192; // with a colon
constexpr int kRadius = 193;
constexpr int kAdmissibleAxles = 194;
constexpr int kTemperatureIs = 195;
constexpr int kDegrees = 196;
constexpr int kCrackedSubheading = 197; // with a colon
constexpr int kStrainTitle = 198;
constexpr int kSoundStrainSubheading = 199;
constexpr int kStrain = 200;
constexpr int kAtAsphaltBase = 201;
constexpr int kOnSoil = 202;
constexpr int kOfBase = 203;
constexpr int kCrackedStrainSubheading = 204;
constexpr int kAxle = 205;
constexpr int kUnderSingleAxle = 206;
constexpr int kStrainUnderAxle = 207;
constexpr int kStressUnderAxle = 208;
constexpr int kPeriodTemperatureIs = 209;
constexpr int kCentral = 210;
constexpr int kExternal = 211;
constexpr int kFlexibleStrainTitle = 213;

// Labels.
constexpr int kFirstAxleLabel = 23; // 23 single, 24 tandem, 25 tridem
constexpr int kAsphaltLabel = 29;
constexpr int kSoilLabel = 30;
constexpr int kBaseLabel = 31;
constexpr int kConcreteLabel = 32;

// Not one of the report's texts: this position title stays the same in every language.
constexpr std::string_view kIntermediate = "Intermediate";

constexpr int kPeriods = 3;
constexpr double kMicro = 1e6;

enum TAxle : int
{
    kSingle = 1,
    kTandem = 2,
    kTridem = 3,
};

// The wheels that share a class load: two for a single axle (and any histogram class), four for a
// tandem, six for a tridem.
double Wheels(int axle)
{
    return 2.0 * axle;
}

// The load of each class in histogram order, kN: axle loads, or axle-group loads of a weigh-in-motion
// count.
TTraficHisto ClassLoads(const TTraficCls& traffic, bool weighInMotion)
{
    TTraficHisto loads;
    if (weighInMotion)
    {
        TTraficWIM single;
        TTraficWIM tandem;
        TTraficWIM tridem;
        traffic.GetWIMHistogram(loads, single, tandem, tridem);
    }
    else
    {
        TTraficHisto frequencies;
        traffic.GetHistogram(loads, frequencies);
    }
    return loads;
}

double AxleTotal(const TTraficCls& traffic, int axle)
{
    return axle == kSingle   ? traffic.SingleAxleCount()
           : axle == kTandem ? traffic.TandemAxleCount()
                             : traffic.TridemAxleCount();
}

// The result columns of the positions of an axle type: 1 for a single axle, 2-3 for the two axles of a
// tandem, 4-6 for the three axles of a tridem.
std::vector<int> PositionColumns(int axle)
{
    if (axle == kTandem)
        return {2, 3};
    if (axle == kTridem)
        return {4, 5, 6};
    return {1};
}

// The criterion groups of the tables: surface layer, soil and, for a sound cement-bound base, the base.
struct TAsphaltGroups
{
    std::vector<TAsphaltCriterion> repetitions;
    std::vector<TAsphaltCriterion> crackedRepetitions;
    std::vector<TAsphaltCriterion> values;
    std::vector<TAsphaltCriterion> crackedValues;
};

int SurfaceLabel(bool concrete)
{
    return concrete ? kConcreteLabel : kAsphaltLabel;
}

TAsphaltGroups FlexibleGroups(const TStructureSoupleCls& s)
{
    const bool concrete = AsphaltHasConcreteSurface(s);
    const int surface = SurfaceLabel(concrete);
    TAsphaltGroups g;
    g.repetitions = {
        {surface, [&s](int c, int p, int t) { return s.GetBituminousRepetitions(c, p, t); }},
        {kSoilLabel, [&s](int c, int p, int t) { return s.GetSoilRepetitions(c, p, t); }},
    };
    g.values = {
        {surface, [&s](int c, int p, int t) { return s.GetBituminousStrain(c, p, t); }, !concrete,
         concrete ? kOfConcrete : kAtAsphaltBase},
        {kSoilLabel, [&s](int c, int p, int t) { return s.GetSoilStrain(c, p, t); }, true, kOnSoil},
    };
    return g;
}

TAsphaltGroups SemiRigidGroups(const TStructureSemiRigideCls& s)
{
    const bool concrete = AsphaltHasConcreteSurface(s);
    const int surface = SurfaceLabel(concrete);
    const int where = concrete ? kOfConcrete : kAtAsphaltBase;
    TAsphaltGroups g;
    g.repetitions = {
        {surface, [&s](int c, int p, int t) { return s.GetBituminousRepetitions(c, p, t); }},
        {kSoilLabel, [&s](int c, int p, int t) { return s.GetSoilRepetitions(c, p, t); }},
        {kBaseLabel, [&s](int c, int p, int t) { return s.GetLeafConcreteRepetitions(c, p, t); }},
    };
    g.crackedRepetitions = {
        {surface, [&s](int c, int p, int t) { return s.GetCrackedBituminousRepetitions(c, p, t); }},
        {kSoilLabel, [&s](int c, int p, int t) { return s.GetCrackedSoilRepetitions(c, p, t); }},
    };
    const TAsphaltCriterion surfaceValues{
        surface, [&s](int c, int p, int t) { return s.GetBituminousStrain(c, p, t); }, !concrete, where};
    const TAsphaltCriterion soilValues{
        kSoilLabel, [&s](int c, int p, int t) { return s.GetSoilStrain(c, p, t); }, true, kOnSoil};
    const TAsphaltCriterion baseValues{
        kBaseLabel, [&s](int c, int p, int t) { return s.GetLeafConcreteStress(c, p, t); }, false, kOfBase};
    // Side by side, the stresses come first and the strains after them.
    if (concrete)
        g.values = {surfaceValues, baseValues, soilValues};
    else
        g.values = {surfaceValues, soilValues, baseValues};
    g.crackedValues = {
        {surface, [&s](int c, int p, int t) { return s.GetCrackedBituminousStrain(c, p, t); }, !concrete,
         where},
        {kSoilLabel, [&s](int c, int p, int t) { return s.GetCrackedSoilStrain(c, p, t); }, true, kOnSoil},
    };
    return g;
}

// The runs of neighbouring groups that are all strains or all stresses, each with its group count.
std::vector<std::pair<bool, int>> KindRuns(const std::vector<TAsphaltCriterion>& groups)
{
    std::vector<std::pair<bool, int>> runs;
    for (const TAsphaltCriterion& g : groups)
    {
        if (runs.empty() || runs.back().first != g.strain)
            runs.emplace_back(g.strain, 0);
        ++runs.back().second;
    }
    return runs;
}

int Columns(const std::vector<TAsphaltCriterion>& groups)
{
    return kPeriods * static_cast<int>(groups.size());
}

} // namespace

std::string THTMLCls::ShownValue(double value, bool strain) const
{
    const double shown = strain ? value * kMicro : value;
    return shown == 0.0 ? std::string("0") : Number().Scientific3(shown);
}

void THTMLCls::WritePeriodRow(std::size_t groups)
{
    std::vector<THTMLCell> cells;
    for (std::size_t g = 0; g < groups; ++g)
        for (int p = 0; p < kPeriods; ++p)
            cells.push_back(NoWrapCell(EscLabel(kFirstSeasonLabel + p)));
    Row(cells);
}

void THTMLCls::WriteTemperatureRow(std::size_t groups, const TClimatCls& climate)
{
    std::vector<THTMLCell> cells;
    for (std::size_t g = 0; g < groups; ++g)
        for (int p = 1; p <= kPeriods; ++p)
            cells.push_back(Cell(Esc(Text(kTemperatureIs) +
                                     Number().Fixed(climate.GetSeasonTemperature(p), 1) + Text(kDegrees))));
    Row(cells);
}

// ---- admissible passes -------------------------------------------------------------------------------

// One row per traffic class that was computed for this axle type: its load per wheel, its radius, then each
// group's values. A class outside the computed tables or with radius 0 gets no row.
void THTMLCls::WriteClassRows(const std::vector<TAsphaltCriterion>& groups, int axle,
                              const std::vector<int>& columns, bool weighInMotion, const TTraficCls& traffic,
                              const TAsphaltStructureCls& structure, bool lives)
{
    const std::size_t groupWidth = static_cast<std::size_t>(kPeriods) * columns.size();
    const TTraficHisto loads = ClassLoads(traffic, weighInMotion);
    for (int c = 0; c < static_cast<int>(loads.size()); ++c)
    {
        const std::optional<double> radius = AsphaltClassRadius(structure, c, axle);
        const std::optional<std::vector<double>> values = AsphaltClassValues(groups, c, columns);
        if (!radius || *radius == 0.0 || !values)
            continue;
        std::vector<THTMLCell> cells{
            NoWrapCell(Number().Fixed(loads[static_cast<std::size_t>(c)] / Wheels(axle), 1)),
            NoWrapCell(Number().Fixed(*radius, 1))};
        for (std::size_t i = 0; i < values->size(); ++i)
            cells.push_back(NoWrapCell(ShownValue((*values)[i], !lives && groups[i / groupWidth].strain)));
        Row(cells);
    }
}

void THTMLCls::WriteLifetimeTable(const std::vector<TAsphaltCriterion>& groups, int axle, bool weighInMotion,
                                  const TTraficCls& traffic, const TClimatCls& climate,
                                  const TAsphaltStructureCls& structure)
{
    OpenDataTable();
    std::vector<THTMLCell> labels;
    for (const TAsphaltCriterion& g : groups)
        labels.push_back(Cell(EscLabel(g.label)).ColSpan(kPeriods));
    if (weighInMotion)
    {
        Row({Cell(EscLabel(kFirstAxleLabel + axle - 1)).ColSpan(2),
             Cell(EscText(kAdmissibleAxles)).ColSpan(Columns(groups))});
        labels.insert(labels.begin(), {Cell(EscText(kLoad)).RowSpan(3), Cell(EscText(kRadius)).RowSpan(3)});
    }
    else
        Row({Cell(EscText(kLoad)).RowSpan(4), Cell(EscText(kRadius)).RowSpan(4),
             Cell(EscText(kAdmissibleAxles)).ColSpan(Columns(groups))});
    Row(labels);
    WritePeriodRow(groups.size());
    WriteTemperatureRow(groups.size(), climate);
    WriteClassRows(groups, axle, {axle}, weighInMotion, traffic, structure, /*lives=*/true);
    CloseTable();
}

void THTMLCls::WriteFlexibleDetailedLifetimeSection(int n, const TTraficCls& traffic,
                                                    const TClimatCls& climate,
                                                    const TStructureSoupleCls& structure)
{
    RequireAsphaltResults(structure);
    const TAsphaltGroups groups = FlexibleGroups(structure);
    Heading(n, Text(kLifetimeTitle));
    WriteLifetimeTable(groups.repetitions, kSingle, false, traffic, climate, structure);
}

void THTMLCls::WriteSemiRigidDetailedLifetimeSection(int n, const TTraficCls& traffic,
                                                     const TClimatCls& climate,
                                                     const TStructureSemiRigideCls& structure)
{
    RequireAsphaltResults(structure);
    const TAsphaltGroups groups = SemiRigidGroups(structure);
    Heading(n, Text(kLifetimeTitle));
    Subheading(n, 1, Text(kSoundSubheading));
    WriteLifetimeTable(groups.repetitions, kSingle, false, traffic, climate, structure);
    Subheading(n, 2, Text(kCrackedSubheading));
    WriteLifetimeTable(groups.crackedRepetitions, kSingle, false, traffic, climate, structure);
}

void THTMLCls::WriteFlexibleAxleLifetimeSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                                const TStructureSoupleCls& structure)
{
    RequireAsphaltResults(structure);
    WriteAxleLifetimeParts(n, traffic, climate, structure, FlexibleGroups(structure).repetitions, {});
}

void THTMLCls::WriteSemiRigidAxleLifetimeSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                                 const TStructureSemiRigideCls& structure)
{
    RequireAsphaltResults(structure);
    const TAsphaltGroups groups = SemiRigidGroups(structure);
    WriteAxleLifetimeParts(n, traffic, climate, structure, groups.repetitions, groups.crackedRepetitions);
}

void THTMLCls::WriteAxleLifetimeParts(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                      const TAsphaltStructureCls& structure,
                                      const std::vector<TAsphaltCriterion>& sound,
                                      const std::vector<TAsphaltCriterion>& cracked)
{
    Heading(n, Text(kLifetimeTitle));
    // Every axle type from the first to the last that the count holds; a type between them without axles
    // keeps its part, whose tables then have no class row. A count without any axle has no part.
    int first = 0;
    int last = 0;
    for (int axle = kSingle; axle <= kTridem; ++axle)
        if (AxleTotal(traffic, axle) > 0)
        {
            first = first == 0 ? axle : first;
            last = axle;
        }
    for (int axle = first; first > 0 && axle <= last; ++axle)
    {
        const std::string number = SubsectionNumber(n, axle);
        Write(ClassParagraphLine("stitre1",
                                 number + " " + Esc(Text(kAxle) + Label(kFirstAxleLabel + axle - 1))));
        if (cracked.empty())
        {
            WriteLifetimeTable(sound, axle, true, traffic, climate, structure);
            continue;
        }
        Write(SubsectionHeadingLine(number + ".1", EscText(kSoundSubheading)));
        WriteLifetimeTable(sound, axle, true, traffic, climate, structure);
        Write(SubsectionHeadingLine(number + ".2", EscText(kCrackedSubheading)));
        WriteLifetimeTable(cracked, axle, true, traffic, climate, structure);
    }
}

// ---- strains and stresses, histogram traffic --------------------------------------------------------

void THTMLCls::WriteStrainTable(const std::vector<TAsphaltCriterion>& groups, const TTraficCls& traffic,
                                const TClimatCls& climate, const TAsphaltStructureCls& structure)
{
    OpenDataTable();
    std::vector<THTMLCell> titles{Cell(EscText(kLoad)).RowSpan(4), Cell(EscText(kRadius)).RowSpan(4)};
    for (const auto& [strain, count] : KindRuns(groups))
        titles.push_back(Cell(EscText(strain ? kStrain : kConcreteStressAtBase)).ColSpan(kPeriods * count));
    Row(titles);
    std::vector<THTMLCell> where;
    for (const TAsphaltCriterion& g : groups)
        where.push_back(Cell(EscText(g.where)).ColSpan(kPeriods));
    Row(where);
    WritePeriodRow(groups.size());
    WriteTemperatureRow(groups.size(), climate);
    WriteClassRows(groups, kSingle, {kSingle}, false, traffic, structure, /*lives=*/false);
    CloseTable();
}

void THTMLCls::WriteFlexibleDetailedStrainSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                                  const TStructureSoupleCls& structure)
{
    RequireAsphaltResults(structure);
    Heading(n, Text(AsphaltHasConcreteSurface(structure) ? kStrainTitle : kFlexibleStrainTitle));
    WriteStrainTable(FlexibleGroups(structure).values, traffic, climate, structure);
}

void THTMLCls::WriteSemiRigidDetailedStrainSection(int n, const TTraficCls& traffic,
                                                   const TClimatCls& climate,
                                                   const TStructureSemiRigideCls& structure)
{
    RequireAsphaltResults(structure);
    const TAsphaltGroups groups = SemiRigidGroups(structure);
    Heading(n, Text(kStrainTitle));
    Subheading(n, 1, Text(kSoundStrainSubheading));
    WriteStrainTable(groups.values, traffic, climate, structure);
    Subheading(n, 2, Text(kCrackedStrainSubheading));
    WriteStrainTable(groups.crackedValues, traffic, climate, structure);
}

// ---- strains and stresses per axle type, weigh-in-motion traffic ------------------------------------

void THTMLCls::WriteFlexibleAxleStrainSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                              const TStructureSoupleCls& structure)
{
    RequireAsphaltResults(structure);
    Heading(n, Text(AsphaltHasConcreteSurface(structure) ? kStrainTitle : kFlexibleStrainTitle));
    WriteAxleStrainParts(n, traffic, climate, structure, FlexibleGroups(structure).values, {});
}

void THTMLCls::WriteSemiRigidAxleStrainSection(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                               const TStructureSemiRigideCls& structure)
{
    RequireAsphaltResults(structure);
    const TAsphaltGroups groups = SemiRigidGroups(structure);
    Heading(n, Text(kStrainTitle));
    WriteAxleStrainParts(n, traffic, climate, structure, groups.values, groups.crackedValues);
}

void THTMLCls::WriteAxleStrainParts(int n, const TTraficCls& traffic, const TClimatCls& climate,
                                    const TAsphaltStructureCls& structure,
                                    const std::vector<TAsphaltCriterion>& sound,
                                    const std::vector<TAsphaltCriterion>& cracked)
{
    const auto tables = [&](const std::vector<TAsphaltCriterion>& quantities, int axle)
    {
        if (axle == kSingle)
        {
            WriteSingleAxleStrainTable(quantities, traffic, climate, structure);
            return;
        }
        // One table per quantity: the surface layer, the soil, then the base.
        std::vector<TAsphaltCriterion> ordered = quantities;
        const auto rank = [](const TAsphaltCriterion& q) {
            return q.label == kSoilLabel ? 1 : q.label == kBaseLabel ? 2 : 0;
        };
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const TAsphaltCriterion& a, const TAsphaltCriterion& b)
                         { return rank(a) < rank(b); });
        for (const TAsphaltCriterion& quantity : ordered)
            WriteGroupAxleStrainTable(quantity, axle, traffic, climate, structure);
    };
    // An axle type the count does not hold is left out; the others keep their numbers.
    const bool present[] = {traffic.SingleAxleCount() > 0, traffic.TandemAxleCount() > 0,
                            traffic.TridemAxleCount() != 0};
    for (int axle = kSingle; axle <= kTridem; ++axle)
    {
        if (!present[axle - 1])
            continue;
        const std::string number = SubsectionNumber(n, axle);
        Write(ClassParagraphLine("stitre1",
                                 number + " " + Esc(Text(kAxle) + Label(kFirstAxleLabel + axle - 1))));
        if (cracked.empty())
        {
            tables(sound, axle);
            continue;
        }
        Write(SubsectionHeadingLine(number + ".1", EscText(kSoundSubheading)));
        tables(sound, axle);
        Write(SubsectionHeadingLine(number + ".2", EscText(kCrackedSubheading)));
        tables(cracked, axle);
    }
}

void THTMLCls::WriteSingleAxleStrainTable(const std::vector<TAsphaltCriterion>& quantities,
                                          const TTraficCls& traffic, const TClimatCls& climate,
                                          const TAsphaltStructureCls& structure)
{
    OpenDataTable();
    std::vector<THTMLCell> titles{Cell(EscLabel(kFirstAxleLabel)).ColSpan(2)};
    for (const auto& [strain, count] : KindRuns(quantities))
        titles.push_back(Cell(EscText(strain ? kStrain : kStress)).ColSpan(kPeriods * count));
    Row(titles);
    std::vector<THTMLCell> labels{Cell(EscText(kLoad)).RowSpan(3), Cell(EscText(kRadius)).RowSpan(3)};
    for (const TAsphaltCriterion& q : quantities)
        labels.push_back(Cell(EscLabel(q.label)).ColSpan(kPeriods));
    Row(labels);
    WritePeriodRow(quantities.size());
    WriteTemperatureRow(quantities.size(), climate);
    WriteClassRows(quantities, kSingle, {kSingle}, true, traffic, structure, /*lives=*/false);
    CloseTable();
}

void THTMLCls::WriteGroupAxleStrainTable(const TAsphaltCriterion& quantity, int axle,
                                         const TTraficCls& traffic, const TClimatCls& climate,
                                         const TAsphaltStructureCls& structure)
{
    const std::vector<int> columns = PositionColumns(axle);
    const int positions = static_cast<int>(columns.size());
    const int width = kPeriods * positions;
    std::string title;
    if (axle == kTandem)
        title = Text(quantity.strain ? kStrain : kStress) + Text(kUnderSingleAxle);
    else
        title = Text(quantity.strain ? kStrainUnderAxle : kStressUnderAxle);

    OpenDataTable();
    Row({Cell(EscLabel(kFirstAxleLabel + axle - 1)).ColSpan(2),
         Cell(EscLabel(quantity.label)).ColSpan(width)});
    Row({Cell(EscText(kLoad)).RowSpan(3), Cell(EscText(kRadius)).RowSpan(3),
         Cell(Esc(title)).ColSpan(width)});
    std::vector<THTMLCell> periods;
    std::vector<THTMLCell> positionTitles;
    for (int p = 1; p <= kPeriods; ++p)
    {
        periods.push_back(Cell(Esc(Label(kFirstSeasonLabel + p - 1) + Text(kPeriodTemperatureIs) +
                                   Number().Fixed(climate.GetSeasonTemperature(p), 1) + Text(kDegrees)))
                              .ColSpan(positions));
        positionTitles.push_back(Cell(EscText(kCentral)));
        positionTitles.push_back(Cell(Esc(kIntermediate)));
        if (axle == kTridem)
            positionTitles.push_back(Cell(EscText(kExternal)));
    }
    Row(periods);
    Row(positionTitles);
    WriteClassRows({quantity}, axle, columns, true, traffic, structure, /*lives=*/false);
    CloseTable();
    OpenLayoutTable();
    Row({EmptyCell()});
    CloseTable();
}
