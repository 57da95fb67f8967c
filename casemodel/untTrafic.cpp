#include "casemodel/untTrafic.h"

#include "casemodel/CaseFileSections.h"

#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"

#include <cmath>
#include <exception>
#include <numeric>
#include <stdexcept>
#include <string>

namespace
{

constexpr std::string_view kTable = "traffic_table";
constexpr std::string_view kRecord = "traffic_record";
constexpr std::string_view kParamsTable = "ctdn_params_table";
constexpr int kClassIndent = 8;

void CheckRange(std::string_view name, std::int32_t value, std::int32_t lowest, std::int32_t highest)
{
    if (value < lowest || value > highest)
        throw TCaseFileError("\"" + std::string(name) + "\" " + std::to_string(value) + " is outside " +
                             std::to_string(lowest) + ".." + std::to_string(highest) + ".");
}

// The values that decide what a reader does next (which class elements follow). The writer checks them
// too, so that no file is saved that cannot be read back.
void CheckFileBounds(const TTraficCls& traffic)
{
    CheckRange("type", traffic.TrafficType, static_cast<std::int32_t>(TTrafficType::None),
               static_cast<std::int32_t>(TTrafficType::WeighInMotion));
    CheckRange("histo_type", traffic.HistoType, static_cast<std::int32_t>(THistogramKind::Simple),
               static_cast<std::int32_t>(THistogramKind::WeighInMotion));
}

// What a stored traffic holds for a value that was never entered, kept and read back as it is beside the
// values within the limits: no mean number of axles when the trucks were never counted
// (ComputeMeanAxlesPerTruck), and -1 for a corrected number that the calculator never computed for that
// kind of structure. The windows still ask for a value within the limits where the engineer types it.
constexpr double kNotCounted = 0.0;
constexpr double kNotComputed = -1.0;

std::string AxleWeightText(double kiloNewtons, char separator)
{
    if (!std::isfinite(kiloNewtons))
        throw TCaseFileError("\"axle_weight\" is not a finite number.");
    return FormatFixed(kiloNewtons, 0, separator);
}

template <class Member>
double Sum(const std::vector<THistoTrafic>& classes, Member member)
{
    return std::accumulate(classes.begin(), classes.end(), 0.0,
                           [member](double sum, const THistoTrafic& c) { return sum + c.*member; });
}

} // namespace

void TTraficCls::ResetValues()
{
    Id = 0;
    TrafficType = 0;
    HistoType = 0;
    TrucksByDay = 0;
    WorkDays = 0;
    IncreaseRate = 0.0;
    LifeExpectancy = 0;
    TruckTotal = 0.0;
    CTDNParamsId = 0;
    IsCTDNManual = false;
    CTDNValue = 0;
    CTDNCsrCsValue = 0;
    CTDNCrValue = 0;
    Classes.clear();
}

void TTraficCls::Clear()
{
    ResetValues();
    CTDNParams.Clear();
}

THistoTrafic& TTraficCls::GetClass(std::int32_t position)
{
    if (position < 1 || position > HistogramClassCount())
        throw std::out_of_range("Traffic class " + std::to_string(position) + " is outside 1.." +
                                std::to_string(HistogramClassCount()));
    return Classes[static_cast<std::size_t>(position - 1)];
}

const THistoTrafic& TTraficCls::GetClass(std::int32_t position) const
{
    return const_cast<TTraficCls*>(this)->GetClass(position);
}

// ---- computations ------------------------------------------------------------------------------------

void TTraficCls::ComputeCumulativeTrucks()
{
    if (IncreaseRate <= -100.0)
        throw std::domain_error("A growth rate of -100 % or less gives no cumulative number of trucks.");
    const double yearly = static_cast<double>(CTDNValue) * WorkDays;
    const double years = LifeExpectancy;
    const double rate = IncreaseRate / 100.0;
    const double total =
        IncreaseRate == 0.0 ? yearly * years : yearly * (std::exp(years * std::log(1.0 + rate)) - 1.0) / rate;
    if (!std::isfinite(total))
        throw std::domain_error("The cumulative number of trucks is too large to be computed.");
    TruckTotal = total;
}

bool TTraficCls::CheckHistogram()
{
    const double sum = Sum(Classes, &THistoTrafic::Frequency);
    if (!Classes.empty() && sum > 99.0 && sum < 101.0)
        return true;
    ResetValues();
    return false;
}

void TTraficCls::GetHistogram(TTraficHisto& loads, TTraficHisto& frequencies) const
{
    loads.clear();
    frequencies.clear();
    for (const THistoTrafic& c : Classes)
    {
        loads.push_back(c.AxleWeight);
        frequencies.push_back(c.Frequency);
    }
}

void TTraficCls::GetWIMHistogram(TTraficHisto& loads, TTraficWIM& single, TTraficWIM& tandem,
                                 TTraficWIM& tridem) const
{
    loads.clear();
    single.clear();
    tandem.clear();
    tridem.clear();
    for (const THistoTrafic& c : Classes)
    {
        loads.push_back(c.AxleWeight);
        single.push_back(c.SimpleAxles);
        tandem.push_back(c.TandemAxles);
        tridem.push_back(c.TridemAxles);
    }
}

void TTraficCls::GetWIMPercentages(TTraficHisto& loads, TTraficFreqWIM& single, TTraficFreqWIM& tandem,
                                   TTraficFreqWIM& tridem) const
{
    loads.clear();
    single.clear();
    tandem.clear();
    tridem.clear();
    const double groups = AxleGroupCount();
    const auto share = [groups](std::int32_t count) { return groups > 0.0 ? count * 100.0 / groups : 0.0; };
    for (const THistoTrafic& c : Classes)
    {
        loads.push_back(c.AxleWeight);
        single.push_back(share(c.SimpleAxles));
        tandem.push_back(share(c.TandemAxles));
        tridem.push_back(share(c.TridemAxles));
    }
}

double TTraficCls::SingleAxleCount() const
{
    return Sum(Classes, &THistoTrafic::SimpleAxles);
}

double TTraficCls::TandemAxleCount() const
{
    return Sum(Classes, &THistoTrafic::TandemAxles);
}

double TTraficCls::TridemAxleCount() const
{
    return Sum(Classes, &THistoTrafic::TridemAxles);
}

double TTraficCls::AxleCount() const
{
    return SingleAxleCount() + 2.0 * TandemAxleCount() + 3.0 * TridemAxleCount();
}

double TTraficCls::AxleGroupCount() const
{
    return SingleAxleCount() + TandemAxleCount() + TridemAxleCount();
}

double TTraficCls::ComputeMeanAxlesPerTruck(bool returnOnly)
{
    const double mean = TrucksCount > 0 ? AxleCount() / TrucksCount : 0.0;
    if (!returnOnly)
        AxlesTruckAverage = mean;
    return mean;
}

// ---- case file ---------------------------------------------------------------------------------------

void TTraficCls::WriteClasses(TCaseFileWriter& writer) const
{
    writer.Open(kSectionFieldIndent, "class_table");
    if (Classes.empty())
        writer.EmptyElement(kClassIndent, "class_record");
    for (const THistoTrafic& c : Classes)
    {
        writer.Open(kClassIndent, "class_record");
        writer.Text(kClassIndent + 2, "axle_weight", AxleWeightText(c.AxleWeight, writer.DecimalSeparator()));
        if (HistoType == static_cast<std::int32_t>(THistogramKind::Simple))
            writer.Real(kClassIndent + 2, "frequency", c.Frequency);
        else
        {
            writer.Int(kClassIndent + 2, "simple_axles_nr", c.SimpleAxles);
            writer.Int(kClassIndent + 2, "tandem_axles_nr", c.TandemAxles);
            writer.Int(kClassIndent + 2, "tridem_axles_nr", c.TridemAxles);
        }
        writer.Close(kClassIndent, "class_record");
    }
    writer.Close(kSectionFieldIndent, "class_table");
}

bool TTraficCls::WriteToCaseFile(TCaseFileWriter& writer) const
{
    try
    {
        if (TrafficType >= 1)
        {
            CheckFileBounds(*this);
            if (const auto fault = OutsideLimits())
                throw TCaseFileError("\"" + fault->Element + "\" is outside its limits.");
        }
        writer.Open(kSectionTableIndent, kTable);
        if (TrafficType < 1)
            writer.EmptyElement(kSectionRecordIndent, kRecord);
        else
        {
            writer.Open(kSectionRecordIndent, kRecord);
            writer.Text(kSectionFieldIndent, "name", Name);
            writer.Int(kSectionFieldIndent, "type", TrafficType);
            writer.Int(kSectionFieldIndent, "histo_type", HistoType);
            writer.Int(kSectionFieldIndent, "trucksbyday_nr", TrucksByDay);
            writer.Int(kSectionFieldIndent, "workdays_nr", WorkDays);
            writer.Real(kSectionFieldIndent, "increase_rate", IncreaseRate);
            writer.Int(kSectionFieldIndent, "life_expectancy", LifeExpectancy);
            writer.Int(kSectionFieldIndent, "trucks_count_nr", TrucksCount);
            writer.Real(kSectionFieldIndent, "axlestruck_average_nr", AxlesTruckAverage);
            writer.Real(kSectionFieldIndent, "truck_total_nr", TruckTotal);
            WriteLockedAndState(writer);
            writer.Int(kSectionFieldIndent, "id_ctdn_params_fk", CTDNParamsId);
            writer.Text(kSectionFieldIndent, "is_ctdn_manual", IsCTDNManual ? "-1" : "0");
            writer.Int(kSectionFieldIndent, "ctdn_value", CTDNValue);
            writer.Int(kSectionFieldIndent, "ctdn_csr_cs_value", CTDNCsrCsValue);
            writer.Int(kSectionFieldIndent, "ctdn_cr_value", CTDNCrValue);
            WriteClasses(writer);
            if (ParametersInFile() && !CTDNParams.WriteToCaseFile(kSectionFieldIndent, writer))
                throw TCaseFileError("The corrected daily truck parameters could not be written.");
            writer.Close(kSectionRecordIndent, kRecord);
        }
        writer.Close(kSectionTableIndent, kTable);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// Classes up to the closing table line. The empty class record, which the writer puts into the table of
// a traffic without classes, means no class.
void TTraficCls::ReadClasses(TCaseFileReader& reader)
{
    reader.Expect("<class_table>");
    if (reader.TakeEmptyElement("class_record"))
    {
        reader.Expect("</class_table>");
        return;
    }
    for (std::string line;;)
    {
        if (!reader.NextLine(line))
            throw TCaseFileError("The file ends inside the class table.");
        const std::string_view tag = TrimControl(line);
        if (tag == "</class_table>")
            return;
        if (tag != "<class_record>")
            throw TCaseFileError("A class record was expected on the line: " + line);
        THistoTrafic axleClass;
        axleClass.AxleWeight = reader.Real("axle_weight");
        if (HistoType == static_cast<std::int32_t>(THistogramKind::Simple))
            axleClass.Frequency = reader.Real("frequency");
        else
        {
            axleClass.SimpleAxles = reader.Int("simple_axles_nr");
            axleClass.TandemAxles = reader.Int("tandem_axles_nr");
            axleClass.TridemAxles = reader.Int("tridem_axles_nr");
        }
        reader.Expect("</class_record>");
        Classes.push_back(axleClass);
    }
}

namespace
{

// The traffic's version gate. A version that is no version says nothing of the record: it is read as this
// program writes it, so that such a file does not fail at the traffic.
bool TrafficCarries(std::string_view fileVersion, TCaseFileAddition addition)
{
    try
    {
        return FileVersionCarries(fileVersion, addition);
    }
    catch (const TCaseFileError&)
    {
        return true;
    }
}

// The parameters' readers find their tables by scanning the whole file and leave the reader wherever the last
// one stopped. The record goes on after the parameters' table that follows the classes (after the classes
// when there is none there): the reader is brought back to stand there.
void StandAfterParameters(TCaseFileReader& reader, std::size_t afterClasses)
{
    reader.ReturnTo(afterClasses);
    if (!reader.NextLineIs(OpeningTag(kParamsTable)))
        return;
    for (std::string line; reader.NextLine(line);)
        if (TrimControl(line) == ClosingTag(kParamsTable))
            return;
}

} // namespace

bool TTraficCls::ReadFromCaseFile(TCaseFileReader& reader, std::string_view fileVersion)
{
    m_limitFault.reset();
    try
    {
        Clear();
        if (!FindFullRecord(reader, kTable, kRecord))
            return true;
        Name = reader.TextOrEmpty("name");
        TrafficType = reader.IntWithin("type", static_cast<std::int32_t>(TTrafficType::None),
                                       static_cast<std::int32_t>(TTrafficType::WeighInMotion));
        HistoType = reader.IntWithin("histo_type", static_cast<std::int32_t>(THistogramKind::Simple),
                                     static_cast<std::int32_t>(THistogramKind::WeighInMotion));
        TrucksByDay = reader.Int("trucksbyday_nr");
        WorkDays = reader.Int("workdays_nr");
        IncreaseRate = reader.Real("increase_rate");
        LifeExpectancy = reader.Int("life_expectancy");
        TrucksCount = reader.Int("trucks_count_nr");
        AxlesTruckAverage = reader.Real("axlestruck_average_nr");
        TruckTotal = reader.Real("truck_total_nr");
        SkipLockedAndState(reader);
        CTDNParamsId = reader.Int("id_ctdn_params_fk");
        IsCTDNManual = reader.Bool("is_ctdn_manual");
        CTDNValue = reader.Int("ctdn_value");
        CTDNCsrCsValue = reader.Int("ctdn_csr_cs_value");
        CTDNCrValue = reader.Int("ctdn_cr_value");
        ReadClasses(reader);
        const std::size_t afterClasses = reader.Position();
        if (!ReadParameters(reader, fileVersion))
            return false;
        StandAfterParameters(reader, afterClasses);
        // What the record holds after the parameters is read here, in the order it is written, each element
        // behind TrafficCarries.
        m_limitFault = OutsideLimits();
        return !m_limitFault;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// The parameters' own reader finds their section wherever it stands. Those of a model's row are always in
// the file; those typed in the traffic input only in files whose version carries them, right after the
// classes.
bool TTraficCls::ReadParameters(TCaseFileReader& reader, std::string_view fileVersion)
{
    if (!ParametersInFile())
        return true;
    if (CTDNParamsId > 0)
        return CTDNParams.ReadFromCaseFile(reader);
    // A file last saved by an older program keeps a newer version without the section.
    if (!reader.NextLineIs(OpeningTag(kParamsTable)))
        return true;
    return !TrafficCarries(fileVersion, TCaseFileAddition::TypedTrafficCorrection) ||
           CTDNParams.ReadFromCaseFile(reader);
}

std::optional<TCaseValueFault> TTraficCls::OutsideLimits() const
{
    using P = TCaseValueFault::TPlace;
    using V = TTrafficValue;
    TCaseLimitCheck check;
    check.At(P::Traffic);
    check.Check("trucksbyday_nr", TrucksByDay, TrafficBounds(V::TrucksByDay));
    check.Check("workdays_nr", WorkDays, TrafficBounds(V::WorkDays));
    check.Check("increase_rate", IncreaseRate, TrafficBounds(V::IncreaseRate));
    check.Check("life_expectancy", LifeExpectancy, TrafficBounds(V::LifeExpectancy));
    check.Check("trucks_count_nr", TrucksCount, TrafficBounds(V::TrucksObserved));
    check.Check("axlestruck_average_nr", AxlesTruckAverage, TrafficBounds(V::MeanAxles), kNotCounted);
    check.Check("truck_total_nr", TruckTotal, TrafficBounds(V::TruckTotal));
    check.Check("ctdn_value", CTDNValue, TrafficBounds(V::CorrectedNumber));
    check.Check("ctdn_csr_cs_value", CTDNCsrCsValue, TrafficBounds(V::CorrectedNumber), kNotComputed);
    check.Check("ctdn_cr_value", CTDNCrValue, TrafficBounds(V::CorrectedNumber), kNotComputed);
    const bool simple = HistoType == static_cast<std::int32_t>(THistogramKind::Simple);
    int position = 0;
    for (const THistoTrafic& c : Classes)
    {
        check.At(P::TrafficClass, ++position);
        check.Check("axle_weight", c.AxleWeight, TrafficBounds(V::AxleLoad));
        if (simple)
            check.Check("frequency", c.Frequency, TrafficBounds(V::Frequency));
        else
        {
            check.Check("simple_axles_nr", c.SimpleAxles, TrafficBounds(V::AxleCount));
            check.Check("tandem_axles_nr", c.TandemAxles, TrafficBounds(V::AxleCount));
            check.Check("tridem_axles_nr", c.TridemAxles, TrafficBounds(V::AxleCount));
        }
    }
    if (ParametersInFile())
    {
        check.At(P::TrafficCorrection);
        check.Check("daily_standard_bus_count", CTDNParams.DailyStandardBusCount, TrafficBounds(V::BusCount));
        check.Check("daily_articulated_bus_count", CTDNParams.DailyArticulatedBusCount,
                    TrafficBounds(V::BusCount));
        // The factors the number was computed with: any finite number, as their rows hold them.
        check.Check("coefficient", CTDNParams.LaneNumber.Coefficient, TNumberBounds::None());
        check.Check("width_lower_5m_coef", CTDNParams.LaneWidth.WidthLower5mCoef, TNumberBounds::None());
        check.Check("width_greather_5m_coef", CTDNParams.LaneWidth.WidthGreather5mCoef,
                    TNumberBounds::None());
        check.Check("coefficient", CTDNParams.DimSpeed.Coefficient, TNumberBounds::None());
    }
    return check.Fault();
}

bool TTraficCls::CaseFileHasTraffic(TCaseFileReader& reader)
{
    return CaseFileHoldsRecord(reader, kTable, kRecord);
}

TTrafficName SplitTrafficName(std::string_view name)
{
    for (const std::string_view mark : kEditedTrafficMarks)
        if (name.size() > mark.size() && name.ends_with(mark))
            return {std::string(name.substr(0, name.size() - mark.size())), true};
    return {std::string(name), false};
}
