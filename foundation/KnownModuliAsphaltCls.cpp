#include "foundation/KnownModuliAsphaltCls.h"

#include "foundation/NumberFormat.h"
#include "foundation/RegionalSettings.h"
#include "platform/NumberSyntax.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace
{

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTrueText = "True";
constexpr std::string_view kFalseText = "False";

// Raised inside the readers when a line does not hold what the writer puts there.
class TCaseFileFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// ---- writing -----------------------------------------------------------------------------------------

std::string Deeper(std::string_view indentation)
{
    return std::string(indentation) + "  ";
}

void WriteElement(const TWebToolsCls& tags, std::ostream& file, std::string_view indentation,
                  std::string_view name, const TTagValue& value)
{
    file << indentation << tags.MakeTag(name, value) << kLineEnd;
}

void WriteOpening(const TWebToolsCls& tags, std::ostream& file, std::string_view indentation,
                  std::string_view name)
{
    WriteElement(tags, file, indentation, name, TTagValue::Null());
}

void WriteClosing(const TWebToolsCls& tags, std::ostream& file, std::string_view indentation,
                  std::string_view name)
{
    WriteElement(tags, file, indentation, name, TTagValue());
}

TTagValue IntegerText(std::int32_t value)
{
    return std::to_string(value);
}

// Reals as the case file writes them: up to 15 significant digits, the user's decimal separator.
TTagValue RealText(double value)
{
    std::array<char, 40> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    std::replace(text.begin(), text.end(), '.', UserDecimalSeparator());
    return text;
}

TTagValue BooleanText(bool value)
{
    return std::string(value ? kTrueText : kFalseText);
}

// ---- reading -----------------------------------------------------------------------------------------

std::string ReadLine(std::istream& file)
{
    std::string line;
    if (!std::getline(file, line))
        throw TCaseFileFormatError("the file ends early");
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The value of the element that the next line must hold: Null for its empty form, otherwise the text
// (empty for an opening tag alone). A line without the element is out of place and fails the read.
TTagValue ReadElement(const TWebToolsCls& tags, std::istream& file, std::string_view name)
{
    TTagValue value;
    if (tags.GetTagValue(ReadLine(file), name, value) == 0)
        throw TCaseFileFormatError("the element " + std::string(name) + " is missing");
    return value;
}

const std::string& RequiredText(const TTagValue& value, std::string_view name)
{
    if (value.IsNull())
        throw TCaseFileFormatError("the element " + std::string(name) + " has no value");
    return value.Text();
}

std::int32_t ReadInteger(const TWebToolsCls& tags, std::istream& file, std::string_view name)
{
    const std::optional<std::int32_t> number =
        platform::ParseInteger(RequiredText(ReadElement(tags, file, name), name));
    if (!number)
        throw TCaseFileFormatError("the element " + std::string(name) + " is not an integer");
    return *number;
}

double ReadReal(const TWebToolsCls& tags, std::istream& file, std::string_view name)
{
    TRegionalSettings numbers;
    const double number = numbers.StringToFloatLocal(RequiredText(ReadElement(tags, file, name), name));
    if (numbers.ErrorCode() != TRegionalSettings::Code::Done)
        throw TCaseFileFormatError("the element " + std::string(name) + " is not a number");
    return number;
}

// A text element left blank was written in the empty form: it reads as the empty text.
std::string ReadText(const TWebToolsCls& tags, std::istream& file, std::string_view name)
{
    const TTagValue value = ReadElement(tags, file, name);
    return value.IsNull() ? std::string() : value.Text();
}

bool ReadBoolean(const TWebToolsCls& tags, std::istream& file, std::string_view name)
{
    const std::string& text = RequiredText(ReadElement(tags, file, name), name);
    return std::equal(text.begin(), text.end(), kTrueText.begin(), kTrueText.end(),
                      [](char a, char b) {
                          return std::toupper(static_cast<unsigned char>(a)) ==
                                 std::toupper(static_cast<unsigned char>(b));
                      });
}

// Opens a record or table: false for its empty form, which holds nothing.
bool ReadOpening(const TWebToolsCls& tags, std::istream& file, std::string_view name)
{
    return !ReadElement(tags, file, name).IsNull();
}

void SkipLine(std::istream& file)
{
    ReadLine(file);
}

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

bool THMAValueCls::WriteToCaseFile(const TWebToolsCls& tags, std::string_view indentation,
                                   std::ostream& file) const
{
    return Guarded(
        [&]
        {
            const std::string fields = Deeper(indentation);
            WriteOpening(tags, file, indentation, kValueRecord);
            WriteElement(tags, file, fields, "id", IntegerText(Id));
            WriteElement(tags, file, fields, "known_moduli_asphalt_name_id", IntegerText(NameId));
            WriteElement(tags, file, fields, "temperature", RealText(Temperature));
            WriteElement(tags, file, fields, "frequence", RealText(Frequency));
            WriteElement(tags, file, fields, "modulus", RealText(Modulus));
            WriteClosing(tags, file, indentation, kValueRecord);
            return file.good();
        });
}

bool THMAValueCls::ReadFromCaseFile(const TWebToolsCls& tags, std::istream& file)
{
    return Guarded(
        [&]
        {
            if (!ReadOpening(tags, file, kValueRecord))
                return true;
            Id = ReadInteger(tags, file, "id");
            NameId = ReadInteger(tags, file, "known_moduli_asphalt_name_id");
            Temperature = ReadReal(tags, file, "temperature");
            Frequency = ReadReal(tags, file, "frequence");
            Modulus = ReadReal(tags, file, "modulus");
            SkipLine(file);
            return true;
        });
}

// ---- THMAValueListCls --------------------------------------------------------------------------------

bool THMAValueListCls::WriteToCaseFile(const TWebToolsCls& tags, std::string_view indentation,
                                       std::ostream& file) const
{
    return Guarded(
        [&]
        {
            const std::string records = Deeper(indentation);
            WriteOpening(tags, file, indentation, kValueTable);
            WriteElement(tags, file, records, "count", IntegerText(Count()));
            for (const THMAValueCls& value : m_values)
                if (!value.WriteToCaseFile(tags, records, file))
                    return false;
            WriteClosing(tags, file, indentation, kValueTable);
            return file.good();
        });
}

bool THMAValueListCls::ReadFromCaseFile(const TWebToolsCls& tags, std::istream& file)
{
    Clear();
    return Guarded(
        [&]
        {
            if (!ReadOpening(tags, file, kValueTable))
                return true;
            const std::int32_t count = ReadInteger(tags, file, "count");
            for (std::int32_t i = 0; i < count; ++i)
            {
                THMAValueCls value;
                if (!value.ReadFromCaseFile(tags, file))
                    return false;
                Add(value);
            }
            SkipLine(file);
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

bool TKnownModuliAsphaltCls::WriteToCaseFile(const TWebToolsCls& tags, std::string_view indentation,
                                             std::ostream& file) const
{
    return Guarded(
        [&]
        {
            const std::string fields = Deeper(indentation);
            WriteOpening(tags, file, indentation, kMaterialRecord);
            WriteElement(tags, file, fields, "id", IntegerText(Id));
            WriteElement(tags, file, fields, "name", Name);
            WriteElement(tags, file, fields, "is_wearing_course", BooleanText(WearingCourse));
            WriteElement(tags, file, fields, "epsi6", RealText(Epsi6));
            if (!Values.WriteToCaseFile(tags, fields, file))
                return false;
            WriteElement(tags, file, fields, "state", IntegerText(State));
            WriteElement(tags, file, fields, "locked", BooleanText(false));
            WriteElement(tags, file, fields, "formula", std::string());
            WriteClosing(tags, file, indentation, kMaterialRecord);
            return file.good();
        });
}

bool TKnownModuliAsphaltCls::ReadFromCaseFile(const TWebToolsCls& tags, std::istream& file)
{
    return Guarded(
        [&]
        {
            if (!ReadOpening(tags, file, kMaterialRecord))
                return true;
            Id = ReadInteger(tags, file, "id");
            Name = ReadText(tags, file, "name");
            WearingCourse = ReadBoolean(tags, file, "is_wearing_course");
            Epsi6 = ReadReal(tags, file, "epsi6");
            if (!Values.ReadFromCaseFile(tags, file))
                return false;
            // The copy in a case file is never locked and has no state of its own.
            ReadElement(tags, file, "state");
            ReadElement(tags, file, "locked");
            ReadElement(tags, file, "formula");
            SkipLine(file);
            return true;
        });
}
