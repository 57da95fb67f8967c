#include "casemodel/untClimat.h"

#include "casemodel/CaseFileSections.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace
{

constexpr std::string_view kTable = "climate_table";
constexpr std::string_view kRecord = "climate_record";
constexpr std::string_view kRadiationTable = "monthly_radiance";
constexpr std::string_view kTemperatureTable = "monthly_temperature";

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// The one place where the 1-based months and seasons meet the arrays.
template <class Values>
auto& Slot(Values& values, int index, const char* what)
{
    if (index < 1 || static_cast<std::size_t>(index) > values.size())
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " is outside 1.." +
                                std::to_string(values.size()));
    return values[static_cast<std::size_t>(index - 1)];
}

// A class outside 0..2 would send the frost check past its factors; the writer refuses it as well, so
// that no file is saved that cannot be read back.
void CheckFrostClass(std::int32_t groundFreezing)
{
    if (groundFreezing < 0 || groundFreezing > 2)
        throw TCaseFileError("\"ground_freezing\" " + std::to_string(groundFreezing) + " is outside 0..2.");
}

} // namespace

void TClimatCls::Clear()
{
    CityId = 0;
    Name.clear();
    FrostIndex = 0.0;
    WaterslickDepth = 0.0;
    IsSet = false;
    GroundFreezing = 0;
    m_monthlyTemperatures.fill(0.0);
    m_monthlyRadiations.fill(0.0);
}

double TClimatCls::GetMonthlyTemperature(int month) const
{
    return Slot(m_monthlyTemperatures, month, "Month");
}

void TClimatCls::SetMonthlyTemperature(int month, double value)
{
    Slot(m_monthlyTemperatures, month, "Month") = value;
}

double TClimatCls::GetMonthlyRadiation(int month) const
{
    return Slot(m_monthlyRadiations, month, "Month");
}

void TClimatCls::SetMonthlyRadiation(int month, double value)
{
    Slot(m_monthlyRadiations, month, "Month") = value;
}

double TClimatCls::GetSeasonTemperature(int season) const
{
    return Slot(m_seasons, season, "Season");
}

void TClimatCls::SetSeasonTemperature(int season, double value)
{
    Slot(m_seasons, season, "Season") = value;
}

// ---- case file ---------------------------------------------------------------------------------------

void TClimatCls::WriteMonthlyTable(TCaseFileWriter& writer, std::string_view table,
                                   const TMonthly& values) const
{
    const std::string tableName = std::string(table) + "_table";
    const std::string recordName = std::string(table) + "_record";
    writer.Open(kSectionFieldIndent, tableName);
    for (std::size_t month = 0; month < values.size(); ++month)
    {
        writer.Open(kSectionFieldIndent + 2, recordName);
        writer.Text(kSectionFieldIndent + 4, "name", kMonthNames[month]);
        writer.Real(kSectionFieldIndent + 4, "value", values[month]);
        writer.Close(kSectionFieldIndent + 2, recordName);
    }
    writer.Close(kSectionFieldIndent, tableName);
}

bool TClimatCls::WriteToCaseFile(TCaseFileWriter& writer) const
{
    try
    {
        if (IsSet)
            CheckFrostClass(GroundFreezing);
        writer.Open(kSectionTableIndent, kTable);
        if (!IsSet)
            writer.EmptyElement(kSectionRecordIndent, kRecord);
        else
        {
            writer.Open(kSectionRecordIndent, kRecord);
            writer.Text(kSectionFieldIndent, "name", Name);
            writer.Real(kSectionFieldIndent, "frost_index", FrostIndex);
            writer.Int(kSectionFieldIndent, "ground_freezing", GroundFreezing);
            writer.BoolWord(kSectionFieldIndent, "known_depth", KnownDepth);
            writer.Real(kSectionFieldIndent, "waterslick_depth", WaterslickDepth);
            WriteLockedAndState(writer);
            WriteMonthlyTable(writer, kRadiationTable, m_monthlyRadiations);
            WriteMonthlyTable(writer, kTemperatureTable, m_monthlyTemperatures);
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

// Months are taken by position: the month names in the file are not looked at.
void TClimatCls::ReadMonthlyTable(TCaseFileReader& reader, std::string_view table, TMonthly& values)
{
    const std::string tableName = std::string(table) + "_table";
    const std::string recordName = std::string(table) + "_record";
    reader.Expect(OpeningTag(tableName));
    for (double& value : values)
    {
        reader.Expect(OpeningTag(recordName));
        reader.Value("name");
        value = reader.Real("value");
        reader.Expect(ClosingTag(recordName));
    }
    reader.Expect(ClosingTag(tableName));
}

bool TClimatCls::ReadFromCaseFile(TCaseFileReader& reader)
{
    m_limitFault.reset();
    try
    {
        Clear();
        if (!FindFullRecord(reader, kTable, kRecord))
            return true;
        Name = reader.TextOrEmpty("name");
        FrostIndex = reader.Real("frost_index");
        GroundFreezing = reader.IntWithin("ground_freezing", 0, 2);
        KnownDepth = IsTrueWord(reader.Text("known_depth"));
        WaterslickDepth = reader.Real("waterslick_depth");
        SkipLockedAndState(reader);
        ReadMonthlyTable(reader, kRadiationTable, m_monthlyRadiations);
        ReadMonthlyTable(reader, kTemperatureTable, m_monthlyTemperatures);
        m_limitFault = OutsideLimits();
        if (m_limitFault)
            return false;
        IsSet = true;
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

std::optional<TCaseValueFault> TClimatCls::OutsideLimits() const
{
    using P = TCaseValueFault::TPlace;
    const auto bounds = [](TClimateField field) { return PhysicalBounds(ClimateValueRule(field).Kind); };
    TCaseLimitCheck check;
    check.At(P::Climate);
    check.Check("frost_index", FrostIndex, bounds(TClimateField::FrostIndex));
    check.Check("waterslick_depth", WaterslickDepth, GroundWaterDepthBounds());
    const struct
    {
        std::string_view table;
        const TMonthly& values;
        TClimateField field;
    } tables[] = {{kRadiationTable, m_monthlyRadiations, TClimateField::Radiation},
                  {kTemperatureTable, m_monthlyTemperatures, TClimateField::Temperature}};
    for (const auto& table : tables)
        for (std::size_t month = 0; month < table.values.size(); ++month)
        {
            check.At(P::ClimateMonth, static_cast<int>(month) + 1);
            check.Check(table.table, table.values[month], bounds(table.field));
        }
    return check.Fault();
}

bool TClimatCls::CaseFileHasClimate(TCaseFileReader& reader)
{
    return CaseFileHoldsRecord(reader, kTable, kRecord);
}
