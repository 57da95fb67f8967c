// The sections that describe what a design case holds whatever its structure: the traffic with its
// corrected daily truck number, the climate, the interlayer adherence model and the thermal gradients.
#include "casemodel/AdherenceCls.h"
#include "casemodel/StructureCls.h"
#include "casemodel/untClimat.h"
#include "casemodel/untGradientThermique.h"
#include "casemodel/untTrafic.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"

#include <cstdint>
#include <map>

using namespace report_text;

namespace
{

constexpr int kSeasons = 3;

// Texts of the traffic section.
constexpr int kIdentification = 42;
constexpr int kWorkDays = 48;
constexpr int kIncreaseRate = 49;
constexpr int kLifeExpectancy = 50;
constexpr int kAxlesPerTruck = 51;
constexpr int kTrucksCounted = 52;
constexpr int kHistogram = 53;
constexpr int kClass = 54;
constexpr int kFrequency = 56;
constexpr int kGroupCount = 57;
constexpr int kGroupShare = 58;
constexpr int kSingleLabel = 23; // labels 23 to 25: single, tandem, tridem

// Texts of the corrected daily truck number.
constexpr int kCorrectedTitle = 301;
constexpr int kMethod = 302;
constexpr int kManual = 303;
constexpr int kComputed = 304;
constexpr int kValue = 305;
constexpr int kStandardBuses = 306;
constexpr int kArticulatedBuses = 307;
constexpr int kLaneNumber = 308;
constexpr int kNarrowTwoWay = 309;
constexpr int kYes = 310;
constexpr int kNo = 311;
constexpr int kLaneWidth = 312;
constexpr int kDesignSpeed = 313;
constexpr int kSpecialLocation = 314;
constexpr int kForRigid = 318; // 318 to 320: rigid, semi-rigid, flexible

// Texts of the climate section.
constexpr int kClimateTitle = 59;
constexpr int kCity = 60;
constexpr int kFrostIndex = 61;
constexpr int kMonthlyHistogram = 62;
constexpr int kMonth = 63;
constexpr int kTemperature = 64;
constexpr int kRadiation = 65;
constexpr int kJanuary = 343;

// Texts of the adherence section.
constexpr int kAdherenceTitle = 66;
constexpr int kModelName = 67;
constexpr int kInterfaceKinds = 10;

// Texts of the thermal-gradient section.
constexpr int kGradientTitle = 99;
constexpr int kGradientNotUsed = 100;
constexpr int kGradientModelName = 101;
constexpr int kModified = 102;
constexpr int kModel = 103;
constexpr int kName = 104;
constexpr int kGradients = 105;
constexpr int kDilatation = 106;
constexpr int kPavementCharacteristics = 107;
constexpr int kRoadWidth = 108;
constexpr int kWheelDistance = 109;
constexpr int kFirstBoundLayerLabel = 5; // labels 5 to 7: concrete, asphalt, bound foundation
constexpr int kYearShareLabel = 8;
constexpr int kGradientUnitLabel = 19;

constexpr int kBoundLayers = 3;
constexpr int kMonths = 12;

// The value at [row][column] of a matrix, or nothing when the matrix is smaller.
std::optional<double> MatrixValue(const TMultiArray2& matrix, int row, int column)
{
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= matrix.Rows() ||
        static_cast<std::size_t>(column) >= matrix.Columns())
        return std::nullopt;
    return matrix.At(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
}

// A choice of the corrected number as the report's language words it, or as the case keeps it.
const std::string& FactorWording(const std::map<std::int32_t, std::string>& wordings, std::int32_t id,
                                 const std::string& kept)
{
    const auto found = wordings.find(id);
    return found != wordings.end() ? found->second : kept;
}

std::optional<double> VectorValue(const std::vector<double>& values, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        return std::nullopt;
    return values[static_cast<std::size_t>(index)];
}

} // namespace

std::string THTMLCls::TrafficName(const TTraficCls& traffic) const
{
    // A case keeps the mark of the language its traffic was edited in; the report says it in its own.
    const TTrafficName name = SplitTrafficName(traffic.Name);
    return Esc(name.Edited ? name.Model + Text(kModified) : name.Model);
}

void THTMLCls::WriteTrafficSection(int n, TStructureKind structureKind, const TTraficCls& traffic,
                                   bool detailed)
{
    const bool wim = traffic.TrafficType == static_cast<int>(TTrafficType::WeighInMotion);
    const bool histogram = traffic.TrafficType == static_cast<int>(TTrafficType::DefaultHistogram) ||
                           traffic.TrafficType == static_cast<int>(TTrafficType::DetailedHistogram);
    Heading(n, Text(kTrafficTitle));
    Subheading(n, 1, Text(kIdentification));
    OpenLayoutTable();
    LabelValueRow(EscText(kTrafficName), TrafficName(traffic));
    LabelValueRow(EscText(kTrafficType),
                  wim ? EscText(kWIMTraffic) : (histogram ? EscText(kSimpleTraffic) : std::string(kBlank)));
    LabelValueRow(EscText(kTrucksByDay), Number().Integer(traffic.TrucksByDay));
    LabelValueRow(EscText(kWorkDays), Number().Integer(traffic.WorkDays));
    LabelValueRow(EscText(kIncreaseRate), Number().Fixed(traffic.IncreaseRate, 1));
    LabelValueRow(EscText(kLifeExpectancy), Number().Integer(traffic.LifeExpectancy));
    LabelValueRow(EscText(kAxlesPerTruck), Number().Fixed(traffic.AxlesTruckAverage, 2));
    if (wim)
        LabelValueRow(EscText(kTrucksCounted), Number().Integer(traffic.TrucksCount));
    CloseTable();

    WriteCorrectedTruckTable({n, 2}, structureKind, traffic);

    if (!detailed)
        return;
    Subheading(n, 3, Text(kHistogram));
    if (wim)
        WriteWIMHistogramTable(traffic);
    else
        WriteHistogramTable(traffic);
}

void THTMLCls::WriteHistogramTable(const TTraficCls& traffic)
{
    TTraficHisto loads;
    TTraficHisto frequencies;
    traffic.GetHistogram(loads, frequencies);
    OpenDataTable();
    Row({Cell(EscText(kClass)), Cell(EscText(kAxleLoad)), Cell(EscText(kFrequency))});
    for (std::size_t i = 0; i < loads.size(); ++i)
        Row({NoWrapCell(Number().Integer(static_cast<long long>(i) + 1)),
             NoWrapCell(Number().Fixed(loads[i], 1)), NoWrapCell(Number().Fixed(frequencies[i], 2))});
    CloseTable();
}

void THTMLCls::WriteWIMHistogramTable(const TTraficCls& traffic)
{
    TTraficHisto loads;
    TTraficWIM counts[3];
    traffic.GetWIMHistogram(loads, counts[0], counts[1], counts[2]);
    TTraficHisto percentLoads;
    TTraficFreqWIM shares[3];
    traffic.GetWIMPercentages(percentLoads, shares[0], shares[1], shares[2]);

    OpenDataTable();
    Row({Cell(EscText(kClass)).RowSpan(2), Cell(EscText(kAxleLoad)).RowSpan(2),
         Cell(EscText(kGroupCount)).ColSpan(3), Cell(EscText(kGroupShare)).ColSpan(3)});
    std::vector<THTMLCell> axleTypes;
    for (int repeat = 0; repeat < 2; ++repeat)
        for (int type = 0; type < 3; ++type)
            axleTypes.push_back(Cell(EscLabel(kSingleLabel + type)));
    Row(axleTypes);
    for (std::size_t i = 0; i < loads.size(); ++i)
    {
        std::vector<THTMLCell> cells{NoWrapCell(Number().Integer(static_cast<long long>(i) + 1)),
                                     NoWrapCell(Number().Fixed(loads[i], 1))};
        for (const TTraficWIM& count : counts)
            cells.push_back(NoWrapCell(Number().Integer(count[i])));
        for (int type = 0; type < 3; ++type)
            cells.push_back(NoWrapCell(counts[type][i] == 0 ? "0" : Number().Fixed(shares[type][i], 2)));
        Row(cells);
    }
    CloseTable();
}

void THTMLCls::WriteCorrectedTruckTable(TSubsectionNumber number, TStructureKind structureKind,
                                        const TTraficCls& traffic)
{
    Subheading(number.section, number.subsection, Text(kCorrectedTitle));
    OpenLayoutTable();
    std::string method = EscText(traffic.IsCTDNManual ? kManual : kComputed);
    const int kind = static_cast<int>(structureKind);
    if (kind >= static_cast<int>(TStructureKind::Rigid) && kind <= static_cast<int>(TStructureKind::Flexible))
        method += " " + EscText(kForRigid + kind - 1);
    LabelValueRow(EscText(kMethod), method);
    LabelValueRow(EscText(kValue), Number().Integer(traffic.CTDNValue));
    if (!traffic.IsCTDNManual)
    {
        const TTrafficCTDNParamsCls& p = traffic.CTDNParams;
        LabelValueRow(EscText(kStandardBuses), Number().Integer(p.DailyStandardBusCount));
        LabelValueRow(EscText(kArticulatedBuses), Number().Integer(p.DailyArticulatedBusCount));
        const TCTDNFactorWordings& w = m_factorWordings;
        LabelValueRow(EscText(kLaneNumber),
                      Esc(FactorWording(w.LaneNumbers, p.LaneNumberId, p.LaneNumber.Wording)));
        LabelValueRow(EscText(kNarrowTwoWay), EscText(p.Is2DirectRoadwayWidthLower5m ? kYes : kNo));
        LabelValueRow(EscText(kLaneWidth),
                      Esc(FactorWording(w.LaneWidths, p.LaneWidthId, p.LaneWidth.Wording)));
        LabelValueRow(EscText(kDesignSpeed),
                      Esc(FactorWording(w.DimSpeeds, p.DimSpeedId, p.DimSpeed.Wording)));
        LabelValueRow(EscText(kSpecialLocation), EscText(p.IsSpecialItemPresent ? kYes : kNo));
    }
    CloseTable();
}

void THTMLCls::WriteClimateSection(int n, const TClimatCls& climate, bool detailed)
{
    Heading(n, Text(kClimateTitle));
    if (detailed)
        Subheading(n, 1, Text(kIdentification));
    OpenLayoutTable();
    LabelValueRow(EscText(kCity), Esc(climate.Name));
    LabelValueRow(EscText(kFrostIndex), Number().Fixed(climate.FrostIndex, 0));
    CloseTable();
    if (!detailed)
        return;
    Subheading(n, 2, Text(kMonthlyHistogram));
    OpenDataTable();
    Row({Cell(EscText(kMonth)), Cell(EscText(kTemperature)), Cell(EscText(kRadiation))});
    for (int month = 1; month <= kMonths; ++month)
        Row({NoWrapCell(EscText(kJanuary + month - 1)),
             NoWrapCell(Number().Fixed(climate.GetMonthlyTemperature(month), 1)),
             NoWrapCell(Number().Fixed(climate.GetMonthlyRadiation(month), 0))});
    CloseTable();
}

void THTMLCls::WriteAdherenceSection(int n, const TAdherenceCls& adherence, bool detailed)
{
    Heading(n, Text(kAdherenceTitle));
    OpenLayoutTable();
    Row({LeftNoWrapCell(EscText(kModelName)), LeftNoWrapCell(Esc(adherence.Name()))});
    CloseTable();
    if (!detailed)
        return;
    // The table shows the one period that the age class designates, under an empty heading; an age class
    // outside the model's periods shows the interface kinds alone.
    const int shown = adherence.TimesPeriod;
    const bool shows = shown >= 0 && shown < adherence.PeriodCount;
    OpenDataTable();
    if (shows)
        Row({Cell(EscText(kType)), EmptyCell()});
    else
        Row({Cell(EscText(kType))});
    for (int kind = 1; kind <= kInterfaceKinds; ++kind)
    {
        const std::string label = EscLabel(kFirstInterfaceLabel + kind - 1);
        if (!shows)
        {
            Row({Cell(label)});
            continue;
        }
        const bool stored = shown + 1 <= TAdherenceCls::kPeriodCount;
        Row({Cell(label), Cell(stored ? Number().Fixed(adherence.GetAdherence(kind, shown + 1), 2)
                                      : std::string(kBlank))});
    }
    CloseTable();
}

void THTMLCls::WriteThermalGradientSection(int n, const TGradientThermiqueCls& gradient, bool detailed)
{
    Heading(n, Text(kGradientTitle));
    if (!gradient.IsUsed)
    {
        Paragraph(Text(kGradientNotUsed));
        return;
    }
    const std::string modified = gradient.IsModified ? Text(kModified) : std::string();
    if (!detailed)
    {
        Paragraph(Text(kGradientModelName) + gradient.Name + modified);
        return;
    }
    Subheading(n, 1, Text(kModel));
    OpenLayoutTable();
    Row({LeftNoWrapCell(EscText(kName)), LeftNoWrapCell(Esc(gradient.Name + modified))});
    CloseTable();
    WriteGradientModelSubsections(n, gradient);
}

void THTMLCls::WriteGradientModelSubsections(int n, const TGradientThermiqueCls& gradient)
{
    const auto value = [this](std::optional<double> x, int decimals)
    { return x ? Number().Fixed(*x, decimals) : std::string(kBlank); };

    Subheading(n, 2, Text(kGradients));
    OpenDataTable();
    std::vector<THTMLCell> header{NoWrapCell(EscText(kLayer))};
    for (int season = 1; season <= kSeasons; ++season)
        header.push_back(NoWrapCell(EscLabel(kFirstSeasonLabel + season - 1)));
    header.push_back(NoWrapCell(EscText(kDilatation)));
    Row(header);
    for (int layer = 1; layer <= kBoundLayers; ++layer)
    {
        std::vector<THTMLCell> cells{
            LeftNoWrapCell(Esc(Label(kFirstBoundLayerLabel + layer - 1) + " " + Label(kGradientUnitLabel)))};
        for (int season = 1; season <= kSeasons; ++season)
            cells.push_back(NoWrapCell(value(MatrixValue(gradient.GradientValues, season, layer), 2)));
        cells.push_back(NoWrapCell(value(VectorValue(gradient.DilatationCoefs, layer), 5)));
        Row(cells);
    }
    std::vector<THTMLCell> shares{LeftNoWrapCell(EscLabel(kYearShareLabel))};
    for (int season = 1; season <= kSeasons; ++season)
        shares.push_back(NoWrapCell(value(VectorValue(gradient.PercentValues, season), 2)));
    shares.push_back(EmptyCell());
    Row(shares);
    CloseTable();

    Subheading(n, 3, Text(kPavementCharacteristics));
    OpenLayoutTable();
    Row({LeftNoWrapCell(EscText(kRoadWidth)), LeftNoWrapCell(Number().Integer(gradient.RoadWidth))});
    Row({LeftNoWrapCell(EscText(kWheelDistance)), LeftNoWrapCell(Number().Fixed(gradient.CoordY, 2))});
    CloseTable();
}
