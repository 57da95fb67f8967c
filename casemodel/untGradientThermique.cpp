#include "casemodel/untGradientThermique.h"

#include "foundation/NumberFormat.h"
#include "foundation/untDimDB.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace
{

constexpr std::string_view kTable = "thermal_gradient_table";
constexpr std::string_view kRecord = "thermal_gradient_record";
constexpr int kRecordIndent = 4;
constexpr int kFieldIndent = 6;
constexpr std::size_t kLayers = TGradientThermiqueCls::kLayerCount;
constexpr std::size_t kPeriods = TGradientThermiqueCls::kPeriodCount;

// A table of one value per layer or per period: records "<name>_record" holding the 1-based number and
// the value.
struct TIndexedTable
{
    std::string_view name;      // "th_grad_layer"
    std::string_view numberTag; // "layer_type"
    std::string_view valueTag;  // "dilatation_coef"
};
constexpr TIndexedTable kLayerTable{"th_grad_layer", "layer_type", "dilatation_coef"};
constexpr TIndexedTable kPeriodTable{"th_grad_periode", "periode_nr", "percent_value"};

std::string Tag(std::string_view name, std::string_view suffix, bool closing = false)
{
    return (closing ? "</" : "<") + std::string(name) + std::string(suffix) + ">";
}

void WriteIndexedTable(TCaseFileWriter& writer, const TIndexedTable& table, const TGrThVector& values)
{
    writer.Line(kFieldIndent, Tag(table.name, "_table"));
    for (std::size_t k = 1; k < values.size(); ++k)
    {
        writer.Line(kFieldIndent + 2, Tag(table.name, "_record"));
        writer.Int(kFieldIndent + 4, table.numberTag, static_cast<std::int64_t>(k));
        writer.Real(kFieldIndent + 4, table.valueTag, values[k]);
        writer.Line(kFieldIndent + 2, Tag(table.name, "_record", true));
    }
    writer.Line(kFieldIndent, Tag(table.name, "_table", true));
}

// Exactly `count` records up to the closing table line: a record more or less fails. Entries are taken
// by position; the numbers written in the records are not looked at.
TGrThVector ReadIndexedTable(TCaseFileReader& reader, const TIndexedTable& table, std::size_t count)
{
    TGrThVector values(count + 1, 0.0);
    reader.Expect(Tag(table.name, "_table"));
    for (std::size_t k = 1; k <= count; ++k)
    {
        reader.Expect(Tag(table.name, "_record"));
        reader.Value(table.numberTag);
        values[k] = reader.Real(table.valueTag);
        reader.Expect(Tag(table.name, "_record", true));
    }
    reader.Expect(Tag(table.name, "_table", true));
    return values;
}

// The layer and period counts written for a model in use must be the ones a reader accepts.
void CheckModelSize(const TGradientThermiqueCls& model)
{
    if (model.DilatationCoefs.size() != kLayers + 1 || model.PercentValues.size() != kPeriods + 1 ||
        model.GradientValues.Rows() < kPeriods + 1 || model.GradientValues.Columns() < kLayers + 1)
        throw TCaseFileError("A thermal-gradient model has 3 layer kinds and 3 seasons.");
}

// The value as the chooser's field shows it and reads it back.
double AsShown(double value, int decimals)
{
    return ParsePortableReal(FormatFixed(value, decimals, '.')).value_or(value);
}

bool SameValue(double mine, double stored, int decimals)
{
    return mine == stored || mine == AsShown(stored, decimals);
}

bool SameVector(const TGrThVector& mine, const TGrThVector& stored, std::size_t count, int decimals)
{
    if (mine.size() < count + 1 || stored.size() < count + 1)
        return false;
    for (std::size_t k = 1; k <= count; ++k)
        if (!SameValue(mine[k], stored[k], decimals))
            return false;
    return true;
}

} // namespace

void TGradientThermiqueCls::Clear()
{
    IsUsed = false;
    Name.clear();
    RoadWidth = 0;
    CoordY = 0.0;
    IsModified = false;
    GradientValues.SizeZeroed(0, 0);
    DilatationCoefs.clear();
    PercentValues.clear();
    // Stresses of an earlier computation must not survive into a report.
    m_stresses.SizeZeroed(static_cast<std::size_t>(StressRowCount < 0 ? 0 : StressRowCount) + 1, 4);
}

double TGradientThermiqueCls::GetThermalStress(int season, int layer) const
{
    if (season < 0 || layer < 0)
        throw std::out_of_range("Thermal stress index out of range");
    return m_stresses.At(static_cast<std::size_t>(season), static_cast<std::size_t>(layer));
}

void TGradientThermiqueCls::SetThermalStress(int season, int layer, double value)
{
    if (season < 0 || layer < 0)
        throw std::out_of_range("Thermal stress index out of range");
    m_stresses.At(static_cast<std::size_t>(season), static_cast<std::size_t>(layer)) = value;
}

// ---- case file ---------------------------------------------------------------------------------------

bool TGradientThermiqueCls::WriteTable(TCaseFileWriter& writer) const
{
    try
    {
        if (IsUsed)
            CheckModelSize(*this);
        writer.Open(2, kTable);
        if (!IsUsed)
            writer.EmptyElement(kRecordIndent, kRecord);
        else
        {
            writer.Open(kRecordIndent, kRecord);
            writer.Text(kFieldIndent, "name", Name);
            writer.Int(kFieldIndent, "road_width", RoadWidth);
            writer.Real(kFieldIndent, "coordy", CoordY);
            writer.Int(kFieldIndent, "layers_nr", TGradientThermiqueCls::kLayerCount);
            writer.Int(kFieldIndent, "periodes_nr", TGradientThermiqueCls::kPeriodCount);
            writer.BoolWord(kFieldIndent, "locked", false);
            writer.Int(kFieldIndent, "state", 0);
            WriteIndexedTable(writer, kLayerTable, DilatationCoefs);
            WriteIndexedTable(writer, kPeriodTable, PercentValues);
            writer.Open(kFieldIndent, "th_grad_value_table");
            for (std::size_t layer = 1; layer <= kLayers; ++layer)
                for (std::size_t period = 1; period <= kPeriods; ++period)
                {
                    writer.Open(kFieldIndent + 2, "th_grad_value_record");
                    writer.Real(kFieldIndent + 4, "value", GradientValues.At(period, layer));
                    writer.Close(kFieldIndent + 2, "th_grad_value_record");
                }
            writer.Close(kFieldIndent, "th_grad_value_table");
            writer.Close(kRecordIndent, kRecord);
        }
        writer.Close(2, kTable);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool TGradientThermiqueCls::ReadTable(TCaseFileReader& reader)
{
    try
    {
        if (!reader.RewindAndScan(kTable) || reader.Value(kRecord).IsNull())
        {
            IsUsed = false;
            return true;
        }
        const std::string name = reader.TextOrEmpty("name");
        const std::int32_t roadWidth = reader.Int("road_width");
        const double coordY = reader.Real("coordy");
        // Checked before anything is sized: the counts come from outside.
        constexpr auto kLayerCount = static_cast<std::int32_t>(kLayers);
        constexpr auto kPeriodCount = static_cast<std::int32_t>(kPeriods);
        reader.IntWithin("layers_nr", kLayerCount, kLayerCount);
        reader.IntWithin("periodes_nr", kPeriodCount, kPeriodCount);
        reader.Value("locked");
        reader.Value("state");
        TGrThVector dilatations = ReadIndexedTable(reader, kLayerTable, kLayers);
        TGrThVector percentages = ReadIndexedTable(reader, kPeriodTable, kPeriods);
        TGrThMatrix gradients;
        gradients.SizeZeroed(kPeriods + 1, kLayers + 1);
        reader.Expect("<th_grad_value_table>");
        for (std::size_t layer = 1; layer <= kLayers; ++layer)
            for (std::size_t period = 1; period <= kPeriods; ++period)
            {
                reader.Expect("<th_grad_value_record>");
                gradients.At(period, layer) = reader.Real("value");
                reader.Expect("</th_grad_value_record>");
            }
        reader.Expect("</th_grad_value_table>");
        reader.Expect("</thermal_gradient_record>");

        Name = name;
        RoadWidth = roadWidth;
        CoordY = coordY;
        DilatationCoefs = std::move(dilatations);
        PercentValues = std::move(percentages);
        GradientValues = std::move(gradients);
        IsUsed = true;
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

// ---- comparison with the stored model ----------------------------------------------------------------

bool TGradientThermiqueCls::SameModelAs(const TGradientThermiqueCls& stored) const
{
    if (RoadWidth != stored.RoadWidth || !SameValue(CoordY, stored.CoordY, 2) ||
        !SameVector(DilatationCoefs, stored.DilatationCoefs, kLayers, 5) ||
        !SameVector(PercentValues, stored.PercentValues, kPeriods, 2))
        return false;
    for (std::size_t period = 1; period <= kPeriods; ++period)
        for (std::size_t layer = 1; layer <= kLayers; ++layer)
        {
            if (period >= GradientValues.Rows() || layer >= GradientValues.Columns() ||
                period >= stored.GradientValues.Rows() || layer >= stored.GradientValues.Columns())
                return false;
            if (!SameValue(GradientValues.At(period, layer), stored.GradientValues.At(period, layer), 2))
                return false;
        }
    return true;
}

void TGradientThermiqueCls::MarkModifiedAgainst(const TGradientThermiqueCls* storedModel)
{
    if (!IsUsed)
        return;
    IsModified = storedModel == nullptr || !SameModelAs(*storedModel);
}

// ---- the stored model ----------------------------------------------------------------------------------

namespace
{

void CheckRead(int code, const std::string& what)
{
    if (code != 0)
        throw std::runtime_error("The " + what + " cannot be read from the design database.");
}

std::string OfModel(std::string_view part, const std::string& name)
{
    return std::string(part) + " of the thermal-gradient model \"" + name + "\"";
}

// The gradient of one layer in one period: the first value row of the pair.
double StoredGradient(TDimensionDB& db, const TGTLayer& layer, const TGTPeriode& period,
                      const std::string& name)
{
    std::vector<TGTValue> values;
    const int code = db.LoadGrThValues(0, layer.Id, period.Id, TDBRequestKind::rkGrThLayerPeriode, values);
    CheckRead(code == 0 && values.empty() ? -2 : code, OfModel("gradients", name));
    return values.front().Value;
}

// Layers and periods are taken by position, as the windows take them; their numbers are not looked at.
void LoadStoredValues(TDimensionDB& db, std::int32_t modelId, TGradientThermiqueCls& model)
{
    std::vector<TGTLayer> layers;
    CheckRead(db.LoadGrThLayers(modelId, TDBRequestKind::rkGrThModels, layers),
              OfModel("layers", model.Name));
    std::vector<TGTPeriode> periods;
    CheckRead(db.LoadGrThPeriodes(modelId, TDBRequestKind::rkGrThModels, periods),
              OfModel("periods", model.Name));
    model.DilatationCoefs.assign(layers.size() + 1, 0.0);
    model.PercentValues.assign(periods.size() + 1, 0.0);
    model.GradientValues.SizeZeroed(periods.size() + 1, layers.size() + 1);
    for (std::size_t i = 1; i <= layers.size(); ++i)
    {
        for (std::size_t j = 1; j <= periods.size(); ++j)
            model.GradientValues.At(j, i) = StoredGradient(db, layers[i - 1], periods[j - 1], model.Name);
        model.DilatationCoefs[i] = layers[i - 1].Dilatation;
    }
    for (std::size_t j = 1; j <= periods.size(); ++j)
        model.PercentValues[j] = periods[j - 1].Percentage;
}

} // namespace

std::optional<TGradientThermiqueCls> LoadStoredGradientModel(TDimensionDB& db, const std::string& name)
{
    std::vector<TGTModel> models;
    CheckRead(db.LoadGrThModels(0, TDBRequestKind::rkAll, models), "thermal-gradient models");
    const auto found =
        std::find_if(models.begin(), models.end(), [&name](const TGTModel& row) { return row.Nom == name; });
    if (found == models.end())
        return std::nullopt;
    TGradientThermiqueCls model;
    model.Name = name;
    model.RoadWidth = found->LargeurChaussee;
    model.CoordY = found->CoordCalcul;
    LoadStoredValues(db, found->Id, model);
    model.IsUsed = true;
    return model;
}
