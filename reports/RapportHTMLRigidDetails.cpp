// The detailed results of the concrete design: per adherence period, the stresses at the base of the slab
// and of the bound foundation and the admissible numbers of axles, for a histogram traffic (one table per
// period) or a weigh-in-motion traffic (one table per axle type and period with the axle pictures, and the
// lifetimes per load class).
#include "casemodel/StructureRigideCls.h"
#include "casemodel/untTrafic.h"
#include "reports/RapportHTML.h"
#include "reports/ReportTextNumbers.h"
#include "reports/RigidReportRules.h"
#include "reports/RigidResults.h"

using namespace report_text;

namespace
{

constexpr int kDetailedResults = 136;
constexpr int kCalculationDetails = 137;
constexpr int kColon = 138;
constexpr int kSoundBaseCase = 139;
constexpr int kCrackedBaseCase = 140;
constexpr int kStressAtBase = 141;
constexpr int kAdmissible = 142;
constexpr int kOfBase = 144;
constexpr int kForConcrete = 145;
constexpr int kForBase = 146;
constexpr int kAdmissibleMeaning = 147;
constexpr int kConcreteStressTitle = 148;
constexpr int kSoundBaseSuffix = 149;
constexpr int kCrackedBaseSuffix = 150;
constexpr int kSingleAxle = 151;
constexpr int kStress = 152;
constexpr int kConcreteJointStress = 153;
constexpr int kLoadPerAxle = 154;
constexpr int kAtJoint = 155;
constexpr int kTandemAxle = 156;
constexpr int kBaseJointStress = 157;
constexpr int kOneMetreBefore = 159;
constexpr int kOneMetreAfter = 160;
constexpr int kTridemAxle = 161;
constexpr int kAtOneMetre = 162;
constexpr int kAtTwoMetres = 163;
constexpr int kBeforeJoint = 164;
constexpr int kAfterJoint = 165;
constexpr int kLifetimesTitle = 166;
constexpr int kConcreteAdmissibleAtJoint = 168;
constexpr int kAdmissibleAxles = 169;
constexpr int kFoundationStressTitle = 214;
constexpr int kLifetimesWithoutBase = 215;

// Not one of the report's texts: this column head stays the same in every language.
constexpr std::string_view kBaseAdmissibleAtJoint = "Nadm pour la fond. liée au joint";

// Result tables of the histogram traffic, sound base then cracked base.
constexpr int kSlabStress = 1;
constexpr int kBaseStress = 2;
constexpr int kSlabAdmissible = 3;
constexpr int kBaseAdmissible = 4;
constexpr int kCrackedSlabStress = 5;
constexpr int kCrackedSlabAdmissible = 6;
// Result tables of the weigh-in-motion lifetimes.
constexpr int kWIMSlabAdmissible = 19;
constexpr int kWIMBaseAdmissible = 20;
constexpr int kWIMCrackedSlabAdmissible = 33;

// The transfer factor of the joint: the share of the loaded side's stress that reaches the other side.
// A coefficient of 2 gives an infinite factor, which the cells then show as blank.
double TransferFactor(const TStructureRigideCls& s)
{
    return s.JointCoefficient / (2.0 - s.JointCoefficient);
}

} // namespace

// The result tables of one joint-stress section and the words of its stress title.
struct TRigidJointStressTables
{
    int stressText; // what the stress is: at the base of the slab or of the bound foundation
    int single;     // single axle at the joint
    int tandem[2];  // tandem axle at the joint, and 1 m from it
    int tridem[3];  // tridem axle at the joint, 1 m and 2 m from it
};

namespace
{

constexpr TRigidJointStressTables kSoundSlabTables{kConcreteJointStress, 7, {8, 9}, {10, 11, 12}};
constexpr TRigidJointStressTables kBaseTables{kBaseJointStress, 13, {14, 15}, {16, 17, 18}};
constexpr TRigidJointStressTables kCrackedSlabTables{kConcreteJointStress, 21, {22, 23}, {24, 25, 26}};

} // namespace

void THTMLCls::WriteRigidPeriodSubheading(int n, int period)
{
    Subheading(n, period, Text(kCalculationDetails) + Label(period) + Text(kColon));
}

void THTMLCls::WriteRigidDetailedResultsSection(int n, const TTraficCls& traffic,
                                                const TStructureRigideCls& structure)
{
    RequireRigidResults(structure);
    const bool base = RigidHasBoundBase(structure);
    const int periods = RigidPeriodCount(structure);
    TTraficHisto loads;
    TTraficHisto frequencies;
    traffic.GetHistogram(loads, frequencies);

    Heading(n, Text(kDetailedResults));
    for (int period = 1; period <= periods; ++period)
    {
        if (periods > 1)
            WriteRigidPeriodSubheading(n, period);
        OpenDataTable();
        if (base)
        {
            Row({NoWrapCell(EscText(kAxleLoad)).RowSpan(3), NoWrapCell(EscText(kSoundBaseCase)).ColSpan(4),
                 NoWrapCell(EscText(kCrackedBaseCase)).ColSpan(2)});
            Row({NoWrapCell(EscText(kStressAtBase)).ColSpan(2), NoWrapCell(EscText(kAdmissible)).ColSpan(2),
                 NoWrapCell(EscText(kStressAtBase)), NoWrapCell(EscText(kAdmissible))});
            Row({NoWrapCell(EscText(kOfConcrete)), NoWrapCell(EscText(kOfBase)),
                 NoWrapCell(EscText(kForConcrete)), NoWrapCell(EscText(kForBase)),
                 NoWrapCell(EscText(kOfConcrete)), NoWrapCell(EscText(kForConcrete))});
        }
        else
        {
            Row({NoWrapCell(EscText(kAxleLoad)).RowSpan(3), NoWrapCell(std::string(kBlank)).ColSpan(2)});
            Row({NoWrapCell(EscText(kStressAtBase)), NoWrapCell(EscText(kAdmissible))});
            Row({NoWrapCell(EscText(kOfConcrete)), NoWrapCell(EscText(kForConcrete))});
        }
        for (std::size_t i = 0; i < loads.size(); ++i)
        {
            const int row = static_cast<int>(i);
            const std::optional<std::vector<double>> v =
                base ? RigidResultRow(structure,
                                      {kSlabStress, kBaseStress, kSlabAdmissible, kBaseAdmissible,
                                       kCrackedSlabStress, kCrackedSlabAdmissible},
                                      row, period - 1)
                     : RigidResultRow(structure, {kSlabStress, kSlabAdmissible}, row, period - 1);
            if (!v)
                continue;
            const TReportNumberFormat& f = Number();
            if (base)
                Row({NoWrapCell(f.Fixed(loads[i], 1)), NoWrapCell(f.Fixed((*v)[0], 3)),
                     NoWrapCell(f.Fixed((*v)[1], 3)), NoWrapCell(f.Scientific3((*v)[2])),
                     NoWrapCell(f.Scientific3((*v)[3])), NoWrapCell(f.Fixed((*v)[4], 3)),
                     NoWrapCell(f.Scientific3((*v)[5]))});
            else
                Row({NoWrapCell(f.Fixed(loads[i], 1)), NoWrapCell(f.Fixed((*v)[0], 3)),
                     NoWrapCell(f.Scientific3((*v)[1]))});
        }
        CloseTable();
        Paragraph(Text(kAdmissibleMeaning));
    }
}

void THTMLCls::WriteRigidConcreteJointStressSection(int n, TBoundFoundationState foundation,
                                                    const TTraficCls& traffic,
                                                    const TStructureRigideCls& structure)
{
    RequireRigidResults(structure);
    std::string title = Text(kConcreteStressTitle);
    if (RigidHasBoundBase(structure))
        title += Text(foundation == TBoundFoundationState::Sound ? kSoundBaseSuffix : kCrackedBaseSuffix);
    Heading(n, title);
    const TRigidJointStressTables& tables =
        foundation == TBoundFoundationState::Sound ? kSoundSlabTables : kCrackedSlabTables;
    const int periods = RigidPeriodCount(structure);
    for (int period = 1; period <= periods; ++period)
    {
        if (periods > 1)
            WriteRigidPeriodSubheading(n, period);
        WriteJointStressPeriod(traffic, structure, tables, period);
    }
}

void THTMLCls::WriteRigidFoundationJointStressSection(int n, const TTraficCls& traffic,
                                                      const TStructureRigideCls& structure)
{
    RequireRigidResults(structure);
    Heading(n, Text(kFoundationStressTitle));
    for (int period = 1; period <= RigidPeriodCount(structure); ++period)
    {
        WriteRigidPeriodSubheading(n, period);
        WriteJointStressPeriod(traffic, structure, kBaseTables, period);
    }
}

void THTMLCls::WriteJointStressPeriod(const TTraficCls& traffic, const TStructureRigideCls& structure,
                                      const TRigidJointStressTables& tables, int period)
{
    TTraficHisto loads;
    TTraficWIM single;
    TTraficWIM tandem;
    TTraficWIM tridem;
    traffic.GetWIMHistogram(loads, single, tandem, tridem);
    const double f = TransferFactor(structure);
    const std::string stressTitle = Esc(Text(kStress) + Text(tables.stressText));
    const int column = period - 1;
    const auto stress = [this](double value) { return NoWrapCell(Number().Fixed(value, 3)); };

    if (traffic.SingleAxleCount() > 0)
    {
        OpenDataTable();
        Row({Cell(EscText(kSingleAxle)).RowSpan(2), NoWrapCell(stressTitle)});
        Row({NoWrapCell(TemplateImage("simple.jpg"))});
        Row({NoWrapCell(EscText(kLoadPerAxle)), NoWrapCell(EscText(kAtJoint))});
        for (std::size_t i = 0; i < loads.size(); ++i)
            if (const auto v = RigidResultRow(structure, {tables.single}, static_cast<int>(i), column))
                Row({NoWrapCell(Number().Fixed(loads[i], 1)), stress((*v)[0])});
        CloseTable();
        Write(kEmptyParagraph);
    }
    if (traffic.TandemAxleCount() > 0)
    {
        OpenDataTable();
        Row({Cell(EscText(kTandemAxle)).RowSpan(2), Cell(stressTitle).ColSpan(4)});
        Row({Cell(TemplateImage("tandem1.jpg")).ColSpan(2), Cell(TemplateImage("tandem2.jpg")).ColSpan(2)});
        Row({NoWrapCell(EscText(kLoadPerAxle)), NoWrapCell(EscText(kAtJoint)),
             NoWrapCell(EscText(kOneMetreBefore)), NoWrapCell(EscText(kAtJoint)),
             NoWrapCell(EscText(kOneMetreAfter))});
        for (std::size_t i = 0; i < loads.size(); ++i)
            if (const auto v = RigidResultRow(structure, {tables.tandem[0], tables.tandem[1]},
                                              static_cast<int>(i), column))
            {
                const double atJoint = (*v)[0];
                const double oneMetre = (*v)[1];
                Row({NoWrapCell(Number().Fixed(loads[i] / 2, 1)), stress(atJoint), stress(oneMetre),
                     stress(atJoint), stress(oneMetre * f)});
            }
        CloseTable();
        Write(kEmptyParagraph);
    }
    if (traffic.TridemAxleCount() > 0)
    {
        OpenDataTable();
        Row({Cell(EscText(kTridemAxle)).RowSpan(3), Cell(stressTitle).ColSpan(9)});
        Row({Cell(TemplateImage("tridem1.jpg")).ColSpan(3), Cell(TemplateImage("tridem2.jpg")).ColSpan(3),
             Cell(TemplateImage("tridem3.jpg")).ColSpan(3)});
        Row({Cell(EscText(kAtJoint)).RowSpan(2), NoWrapCell(EscText(kAtOneMetre)),
             NoWrapCell(EscText(kAtTwoMetres)), Cell(EscText(kAtJoint)).RowSpan(2),
             Cell(EscText(kAtOneMetre)).ColSpan(2), Cell(EscText(kAtJoint)).RowSpan(2),
             NoWrapCell(EscText(kAtOneMetre)), NoWrapCell(EscText(kAtTwoMetres))});
        Row({NoWrapCell(EscText(kLoadPerAxle)), Cell(EscText(kBeforeJoint)).ColSpan(2),
             NoWrapCell(EscText(kBeforeJoint)), NoWrapCell(EscText(kAfterJoint)),
             Cell(EscText(kAfterJoint)).ColSpan(2)});
        for (std::size_t i = 0; i < loads.size(); ++i)
            if (const auto v =
                    RigidResultRow(structure, {tables.tridem[0], tables.tridem[1], tables.tridem[2]},
                                   static_cast<int>(i), column))
            {
                const double atJoint = (*v)[0];
                const double oneMetre = (*v)[1];
                const double twoMetres = (*v)[2];
                Row({NoWrapCell(Number().Fixed(loads[i] / 3, 1)), stress(atJoint), stress(oneMetre),
                     stress(twoMetres), stress(atJoint), stress(oneMetre), stress(oneMetre * f),
                     stress(atJoint), stress(oneMetre * f), stress(twoMetres * f)});
            }
        CloseTable();
    }
}

void THTMLCls::WriteRigidJointLifetimeSection(int n, const TTraficCls& traffic,
                                              const TStructureRigideCls& structure)
{
    RequireRigidResults(structure);
    const bool base = RigidHasBoundBase(structure);
    const int periods = RigidPeriodCount(structure);
    Heading(n, base ? Text(kLifetimesTitle) + Text(kSoundBaseCase) : Text(kLifetimesWithoutBase));
    OpenDataTable();
    std::vector<THTMLCell> heads;
    if (periods > 1)
    {
        heads.push_back(Cell(EscText(kLoad)).RowSpan(3));
        heads.push_back(Cell(EscText(kConcreteAdmissibleAtJoint)).ColSpan(periods));
    }
    else
    {
        heads.push_back(Cell(EscText(kLoad)));
        heads.push_back(Cell(EscText(kConcreteAdmissibleAtJoint)));
    }
    if (base)
        heads.push_back(Cell(Esc(kBaseAdmissibleAtJoint)).ColSpan(periods));
    Row(heads);
    if (periods > 1)
    {
        const int groups = base ? 2 : 1;
        std::vector<THTMLCell> adherence;
        std::vector<THTMLCell> ageClasses;
        for (int group = 0; group < groups; ++group)
        {
            adherence.push_back(Cell(EscText(kAdherencePeriods)).ColSpan(periods));
            for (int period = 1; period <= periods; ++period)
                ageClasses.push_back(Cell(EscLabel(period)));
        }
        Row(adherence);
        Row(ageClasses);
    }
    if (base)
        WriteJointLifetimeRows(traffic, structure, {kWIMSlabAdmissible, kWIMBaseAdmissible});
    else
        WriteJointLifetimeRows(traffic, structure, {kWIMSlabAdmissible});
    CloseTable();
    Paragraph(Text(kAdmissibleAxles));
}

void THTMLCls::WriteRigidCrackedJointLifetimeSection(int n, const TTraficCls& traffic,
                                                     const TStructureRigideCls& structure)
{
    RequireRigidResults(structure);
    const int periods = RigidPeriodCount(structure);
    Heading(n, Text(kLifetimesTitle) + Text(kCrackedBaseCase));
    OpenDataTable();
    Row({Cell(EscText(kLoad)).RowSpan(3), Cell(EscText(kConcreteAdmissibleAtJoint)).ColSpan(periods)});
    Row({Cell(EscText(kAdherencePeriods)).ColSpan(periods)});
    std::vector<THTMLCell> ageClasses;
    for (int period = 1; period <= periods; ++period)
        ageClasses.push_back(Cell(EscLabel(period)));
    Row(ageClasses);
    WriteJointLifetimeRows(traffic, structure, {kWIMCrackedSlabAdmissible});
    CloseTable();
    Paragraph(Text(kAdmissibleAxles));
}

void THTMLCls::WriteJointLifetimeRows(const TTraficCls& traffic, const TStructureRigideCls& structure,
                                      std::initializer_list<int> tables)
{
    TTraficHisto loads;
    TTraficWIM single;
    TTraficWIM tandem;
    TTraficWIM tridem;
    traffic.GetWIMHistogram(loads, single, tandem, tridem);
    const int periods = RigidPeriodCount(structure);
    for (std::size_t i = 0; i < loads.size(); ++i)
    {
        std::vector<THTMLCell> cells{NoWrapCell(Number().Fixed(loads[i], 1))};
        bool computed = true;
        for (const int table : tables)
            for (int period = 1; period <= periods && computed; ++period)
            {
                const std::optional<double> v =
                    RigidResultCell(structure, table, static_cast<int>(i), period - 1);
                computed = v.has_value();
                if (computed)
                    cells.push_back(NoWrapCell(*v == 0.0 ? "0" : Number().Scientific3(*v)));
            }
        if (computed)
            Row(cells);
    }
}
