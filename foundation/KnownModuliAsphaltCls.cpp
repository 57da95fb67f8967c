#include "foundation/KnownModuliAsphaltCls.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{

// Runs a reader or writer body, turning any failure into false.
template <class Body>
bool Guarded(Body body)
{
    try
    {
        return body();
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// Opens a record or table on the next line: false for its empty form, which holds nothing.
bool ReadOpening(TCaseFileReader& file, std::string_view name)
{
    return !file.Value(name).IsNull();
}

void ReadClosing(TCaseFileReader& file, std::string_view name)
{
    file.Expect("</" + std::string(name) + ">");
}

// "True" in any letter case, and nothing else, is true.
bool ReadTrueWord(TCaseFileReader& file, std::string_view name)
{
    const std::string text = file.Text(name);
    constexpr std::string_view kTrue = "TRUE";
    return std::equal(text.begin(), text.end(), kTrue.begin(), kTrue.end(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

constexpr std::string_view kMaterialRecord = "material_record";
constexpr std::string_view kValueTable = "kma_value_table";
constexpr std::string_view kValueRecord = "kma_value_record";

// A measured point reduced to what the lookup uses.
struct TPoint
{
    double temperature;
    double modulus;
};

double Interpolate(const TPoint& a, const TPoint& b, double temperature)
{
    const double dT = b.temperature - a.temperature;
    if (dT == 0.0)
        return a.modulus;
    return a.modulus + (temperature - a.temperature) * (b.modulus - a.modulus) / dT;
}

// The lookup on points in ascending temperature order; 0 when it finds nothing.
double LookUp(const std::vector<TPoint>& points, double temperature)
{
    const std::size_t n = points.size();
    if (n < 2)
        return 0.0;
    if (temperature <= points.front().temperature)
        return points.front().modulus;
    if (temperature == points.back().temperature)
        return points.back().modulus;
    if (temperature > points.back().temperature)
        return Interpolate(points[n - 2], points[n - 1], temperature);
    for (std::size_t i = 1; i < n; ++i)
        if (points[i - 1].temperature < temperature && temperature <= points[i].temperature)
            return Interpolate(points[i - 1], points[i], temperature);
    return 0.0;
}

} // namespace

// ---- THMAValueCls ------------------------------------------------------------------------------------

bool THMAValueCls::WriteToCaseFile(int indent, TCaseFileWriter& file) const
{
    return Guarded(
        [&]
        {
            file.Open(indent, kValueRecord);
            file.Int(indent + 2, "id", Id);
            file.Int(indent + 2, "known_moduli_asphalt_name_id", NameId);
            file.Real(indent + 2, "temperature", Temperature);
            file.Real(indent + 2, "frequence", Frequency);
            file.Real(indent + 2, "modulus", Modulus);
            file.Close(indent, kValueRecord);
            return true;
        });
}

bool THMAValueCls::ReadFromCaseFile(TCaseFileReader& file)
{
    return Guarded(
        [&]
        {
            if (!ReadOpening(file, kValueRecord))
                return true;
            Id = file.Int("id");
            NameId = file.Int("known_moduli_asphalt_name_id");
            Temperature = file.Real("temperature");
            Frequency = file.Real("frequence");
            Modulus = file.Real("modulus");
            ReadClosing(file, kValueRecord);
            return true;
        });
}

// ---- THMAValueListCls --------------------------------------------------------------------------------

bool THMAValueListCls::WriteToCaseFile(int indent, TCaseFileWriter& file) const
{
    return Guarded(
        [&]
        {
            file.Open(indent, kValueTable);
            file.Int(indent + 2, "count", Count());
            for (const THMAValueCls& value : m_values)
                if (!value.WriteToCaseFile(indent + 2, file))
                    return false;
            file.Close(indent, kValueTable);
            return true;
        });
}

bool THMAValueListCls::ReadFromCaseFile(TCaseFileReader& file)
{
    Clear();
    return Guarded(
        [&]
        {
            if (!ReadOpening(file, kValueTable))
                return true;
            const std::int32_t count = file.Int("count");
            for (std::int32_t i = 0; i < count; ++i)
            {
                THMAValueCls value;
                if (!value.ReadFromCaseFile(file))
                    return false;
                Add(value);
            }
            ReadClosing(file, kValueTable);
            return true;
        });
}

// ---- TKnownModuliAsphaltCls --------------------------------------------------------------------------

std::optional<double> TKnownModuliAsphaltCls::TemperatureOfCode(int code)
{
    switch (code)
    {
        case 1:
            return 0.0;
        case 2:
            return 15.0;
        case 3:
            return 30.0;
        default:
            return std::nullopt;
    }
}

const THMAValueCls* TKnownModuliAsphaltCls::LastValueAt(int code) const
{
    const std::optional<double> temperature = TemperatureOfCode(code);
    const THMAValueCls* found = nullptr;
    if (temperature)
        for (const THMAValueCls& value : Values)
            if (value.Temperature == *temperature)
                found = &value;
    return found;
}

double TKnownModuliAsphaltCls::GetModulusAt(int code) const
{
    const THMAValueCls* value = LastValueAt(code);
    return value != nullptr ? value->Modulus : 0.0;
}

double TKnownModuliAsphaltCls::GetReductionFactorAt(int code) const
{
    const THMAValueCls* value = LastValueAt(code);
    return value != nullptr ? value->ReductionFactor : 0.0;
}

double TKnownModuliAsphaltCls::GetReliabilityIndicatorAt(int code) const
{
    const THMAValueCls* value = LastValueAt(code);
    return value != nullptr ? value->ReliabilityIndicator : 0.0;
}

double TKnownModuliAsphaltCls::InterpolateModulus(int a, int b, double temperature) const
{
    if (a >= b)
        return 0.0;
    const THMAValueCls& first = Values.GetValue(a);
    const THMAValueCls& second = Values.GetValue(b);
    return Interpolate({first.Temperature, first.Modulus}, {second.Temperature, second.Modulus}, temperature);
}

std::optional<double> TKnownModuliAsphaltCls::ModulusAtTemperature(double temperature) const
{
    // Points entered out of temperature order (authored data, rows added by hand) are put in order
    // first; a stable sort keeps points of one temperature in list order, as GetModulusAt sees them.
    std::vector<TPoint> points;
    for (const THMAValueCls& value : Values)
        points.push_back({value.Temperature, value.Modulus});
    std::stable_sort(points.begin(), points.end(),
                     [](const TPoint& a, const TPoint& b) { return a.temperature < b.temperature; });
    const double modulus = LookUp(points, temperature);
    if (!(modulus > 0.0) || !std::isfinite(modulus))
        return std::nullopt;
    return modulus;
}

bool TKnownModuliAsphaltCls::WriteToCaseFile(int indent, TCaseFileWriter& file) const
{
    // The record goes to the file whole or not at all.
    TCaseFileWriter record(file.DecimalSeparator());
    const bool written = Guarded(
        [&]
        {
            record.Open(indent, kMaterialRecord);
            record.Int(indent + 2, "id", Id);
            record.Text(indent + 2, "name", Name);
            record.BoolWord(indent + 2, "is_wearing_course", WearingCourse);
            record.Real(indent + 2, "epsi6", Epsi6);
            if (!Values.WriteToCaseFile(indent + 2, record))
                return false;
            record.Int(indent + 2, "state", State);
            record.BoolWord(indent + 2, "locked", false);
            record.EmptyElement(indent + 2, "formula");
            record.Close(indent, kMaterialRecord);
            return true;
        });
    if (written)
        for (const std::string& line : record.Lines())
            file.Line(0, line);
    return written;
}

bool TKnownModuliAsphaltCls::ReadFromCaseFile(TCaseFileReader& file)
{
    return Guarded(
        [&]
        {
            if (!ReadOpening(file, kMaterialRecord))
                return true;
            Id = file.Int("id");
            Name = file.TextOrEmpty("name");
            WearingCourse = ReadTrueWord(file, "is_wearing_course");
            Epsi6 = file.Real("epsi6");
            if (!Values.ReadFromCaseFile(file))
                return false;
            // The copy in a case file is neither locked nor delivered: state and lock are not taken.
            file.Value("state");
            file.Value("locked");
            file.Value("formula");
            ReadClosing(file, kMaterialRecord);
            return true;
        });
}
