#include "casemodel/AsphaltStructureCls.h"

#include "casemodel/CaseFileSections.h"
#include "casemodel/CaseFileVersions.h"
#include "casemodel/KnownModuliSource.h"
#include "foundation/CaseFileIO.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/TextTools.h"

#include <algorithm>
#include <stdexcept>

namespace
{

constexpr std::string_view kSurfaceLayerTable = "surface_layer_table";
constexpr std::string_view kReinforceRecord = "surface_layer_reinforce";
constexpr std::string_view kSurfaceLayerRecord = "surface_layer_record";
constexpr std::string_view kMixRecord = "material_record";
constexpr std::string_view kGroundTable = "ground_table";
constexpr std::string_view kExtraParamTable = "extra_param_table";
constexpr std::string_view kUserFailureProbability = "user_failure_probability";

void SkipLine(TCaseFileReader& reader)
{
    std::string line;
    reader.NextLine(line);
}

// Takes the next line when it is the given tag alone.
bool TakeLineIf(TCaseFileReader& reader, std::string_view tag)
{
    if (!reader.NextLineIs(tag))
        return false;
    SkipLine(reader);
    return true;
}

// A flag kept as a word; an empty element fails.
bool ReadTrueWord(TCaseFileReader& reader, std::string_view name)
{
    return IsTrueWord(reader.Text(name));
}

TSurfaceLayerMaterial ReadMaterial(TCaseFileReader& reader)
{
    return static_cast<TSurfaceLayerMaterial>(
        reader.IntWithin("material", static_cast<std::int32_t>(TSurfaceLayerMaterial::ExistingConcrete),
                         static_cast<std::int32_t>(TSurfaceLayerMaterial::ExistingAsphaltSecondOverlay)));
}

// ---- the mix block of a known-moduli layer ---------------------------------------------------------

void WriteLayerMix(TCaseFileWriter& writer, int indent, std::int32_t mixId, IKnownModuliSource& mixes)
{
    // A mix the source does not know would be written as an empty block that names no mix: the section
    // fails instead.
    TKnownModuliAsphaltCls mix;
    if (!LoadHeldMix(mixes, mixId, mix))
        throw TCaseFileError("Impossible to read known moduli asphalt data");
    if (!mix.WriteToCaseFile(indent, writer))
        throw TCaseFileError("Impossible to export known moduli asphalt data");
}

void ReadLayerMix(TCaseFileReader& reader, TSurfaceLayer& layer)
{
    TKnownModuliAsphaltCls mix;
    if (!mix.ReadFromCaseFile(reader))
        throw TCaseFileError("Impossible to import known moduli asphalt data");
    // The measured moduli at 0, 15 and 30 °C also preset the moduli of periods 1 to 3.
    for (std::size_t k = 0; k < layer.KnownModulus.size(); ++k)
    {
        layer.KnownModulus[k] = mix.GetModulusAt(static_cast<int>(k) + 1);
        layer.ModulusPeriod[k] = layer.KnownModulus[k];
    }
}

struct TUnboundLayerSection
{
    std::string_view table;
    std::string_view record;
};

constexpr TUnboundLayerSection kFoundationSection{"foundation_table", "foundation_record"};
constexpr TUnboundLayerSection kSubfoundationSection{"subfoundation_table", "subfoundation_record"};

} // namespace

TAsphaltStructureCls::TAsphaltStructureCls(double binderDensityRatio, TIncompleteSurfaceForm incompleteForm)
    : BinderDensityRatio(binderDensityRatio)
    , m_incompleteForm(incompleteForm)
{
}

bool TAsphaltStructureCls::Guarded(const std::function<void()>& body)
{
    // Any failure inside a section (a line out of place, a value that is not a number, a mix that
    // cannot be found) makes the section fail without reaching the caller as an exception.
    try
    {
        body();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

void TAsphaltStructureCls::ScanForTable(TCaseFileReader& reader, std::string_view table)
{
    if (!reader.RewindAndScan(table))
        throw TCaseFileError("The file has no \"" + std::string(table) + "\".");
}

bool TAsphaltStructureCls::TakeRecordOpening(TCaseFileReader& reader, std::string_view record)
{
    if (reader.TakeEmptyElement(record))
        return false;
    reader.Expect(OpeningTag(record));
    return true;
}

std::size_t TAsphaltStructureCls::CheckedCount(int count, const char* what)
{
    if (count < 0)
        throw std::invalid_argument(std::string("A negative count of ") + what + ": " +
                                    std::to_string(count));
    return static_cast<std::size_t>(count);
}

// ---- accessors ---------------------------------------------------------------------------------------

TSurfaceLayer& TAsphaltStructureCls::Layer(int i)
{
    if (i < 1 || i > kMaxSurfaceLayers)
        throw std::out_of_range("Surface layer " + std::to_string(i) + " does not exist (1 to 4).");
    return m_layers[static_cast<std::size_t>(i - 1)];
}

const TSurfaceLayer& TAsphaltStructureCls::Layer(int i) const
{
    return const_cast<TAsphaltStructureCls*>(this)->Layer(i);
}

double TAsphaltStructureCls::GetInterfaceBond(int i) const
{
    if (i < 1 || i > kInterfaceCount)
        throw std::out_of_range("Interface " + std::to_string(i) + " does not exist (1 to 10).");
    return m_interfaceBonds[static_cast<std::size_t>(i - 1)];
}

void TAsphaltStructureCls::SetInterfaceBond(int i, double value)
{
    GetInterfaceBond(i); // range check
    m_interfaceBonds[static_cast<std::size_t>(i - 1)] = value;
}

void TAsphaltStructureCls::ClearInterfaceBonds()
{
    m_interfaceBonds.fill(0.0);
}

double TAsphaltStructureCls::BinderAggregateRatio(double binderContent) const
{
    if (!(binderContent < 100.0))
        throw std::domain_error("A binder content of 100 % or more leaves no aggregate.");
    return binderContent / (100.0 - binderContent) * BinderDensityRatio;
}

double TAsphaltStructureCls::AggregateVolume(int layer) const
{
    const TSurfaceLayer& l = Layer(layer);
    const double ratio = BinderAggregateRatio(l.BinderContent);
    if (ratio == -1.0)
        throw std::domain_error("The binder content and density ratio of layer " + std::to_string(layer) +
                                " give no aggregate volume.");
    return (100.0 - l.Voids) / (ratio + 1.0);
}

double TAsphaltStructureCls::BinderVolume(int layer) const
{
    return AggregateVolume(layer) * BinderAggregateRatio(Layer(layer).BinderContent);
}

double TAsphaltStructureCls::GetClassResult(int c, int column) const
{
    return m_classResults.At(static_cast<std::size_t>(c), static_cast<std::size_t>(column));
}

void TAsphaltStructureCls::SetClassResult(int c, int column, double value)
{
    m_classResults.At(static_cast<std::size_t>(c), static_cast<std::size_t>(column)) = value;
}

void TAsphaltStructureCls::SizeResultTables(int classes, int periods, int strainColumns, int otherColumns)
{
    const std::size_t rows = CheckedCount(classes, "traffic classes");
    const std::size_t columns = CheckedCount(otherColumns, "columns");
    m_classResults.SizeZeroed(rows, columns);
    SizePeriodResults(rows, CheckedCount(periods, "periods"), CheckedCount(strainColumns, "strain columns"),
                      columns);
}

std::vector<TAsphaltStructureCls::TSection>
TAsphaltStructureCls::InFileOrder(TSection surfaceLayers, std::initializer_list<TSection> ownSections,
                                  std::initializer_list<TSection> closingSections)
{
    std::vector<TSection> sections{std::move(surfaceLayers)};
    sections.insert(sections.end(), ownSections);
    sections.insert(sections.end(), closingSections);
    return sections;
}

int TAsphaltStructureCls::WriteStructureSections(TCaseFileWriter& writer, IKnownModuliSource& mixes,
                                                 std::initializer_list<TSection> ownSections) const
{
    // A value the reader would refuse is not written: the file would not read back.
    if (const std::optional<TCaseValueFault> fault = OutsideLimits())
        return SectionCode(*fault);
    return RunSections(InFileOrder([&] { return WriteSurfaceLayerTable(writer, mixes); }, ownSections,
                                   {
                                       [&] { return WriteFoundationTable(writer); },
                                       [&] { return WriteSubfoundationTable(writer); },
                                       [&] { return WriteGroundTable(writer); },
                                       [&] { return WriteExtraParamTable(writer); },
                                   }));
}

int TAsphaltStructureCls::ReadStructureSections(TCaseFileReader& reader, std::string_view fileVersion,
                                                std::initializer_list<TSection> ownSections)
{
    IsComplete = false;
    m_limitFault.reset();
    int layerRecords = 0;
    const int result = RunSections(
        InFileOrder([&] { return ReadSurfaceLayers(reader, fileVersion, layerRecords); }, ownSections,
                    {
                        [&] { return ReadFoundationTable(reader); },
                        [&] { return ReadSubfoundationTable(reader); },
                        [&] { return ReadGroundTable(reader); },
                        [&] { return ReadExtraParamsOfVersion(reader, fileVersion, layerRecords > 0); },
                    }));
    IsComplete = result == 0 && layerRecords > 0;
    if (result == 0 && (m_limitFault = OutsideLimits()))
    {
        IsComplete = false;
        return SectionCode(*m_limitFault);
    }
    return result;
}

int TAsphaltStructureCls::SectionCode(const TCaseValueFault& fault) const
{
    std::vector<std::string_view> tables{kSurfaceLayerTable};
    const std::vector<std::string_view> own = OwnSectionTables();
    tables.insert(tables.end(), own.begin(), own.end());
    tables.insert(tables.end(),
                  {kFoundationSection.table, kSubfoundationSection.table, kGroundTable, kExtraParamTable});
    const std::string_view table = fault.Place == TCaseValueFault::TPlace::SurfaceLayer
                                       ? kSurfaceLayerTable
                                       : std::string_view(fault.Section);
    const auto found = std::find(tables.begin(), tables.end(), table);
    return found == tables.end() ? -1 : -static_cast<int>(found - tables.begin() + 1);
}

std::optional<TCaseValueFault> TAsphaltStructureCls::OutsideLimits() const
{
    if (!IsComplete)
        return std::nullopt;
    using V = TStructureValue;
    using P = TCaseValueFault::TPlace;
    TCaseLimitCheck check;
    check.At(P::StructureSection, 0, kSurfaceLayerTable);
    check.Check("modulus", ReinforceModulus, V::Modulus);
    check.Check("measure_temp", ReinforceMeasureTemp, V::Temperature);
    for (int i = 1; i <= SurfaceLayerCount && i <= kMaxSurfaceLayers; ++i)
    {
        const TSurfaceLayer& layer = Layer(i);
        check.At(P::SurfaceLayer, i);
        check.Check("thickness", layer.Thickness, V::LayerThickness);
        check.Check("binder_in_mass", layer.BinderContent, V::MixShare);
        check.Check("voids_in_vol", layer.Voids, V::MixShare);
        check.Check("penetration", layer.Penetration, V::Penetration);
        check.Check("randb_temp", layer.RingBallTemp, V::Temperature);
        check.Check("cyl_compr_sigma", layer.CompressiveStrength, V::Strength);
        check.Check("transfer_joint_coef", layer.JointTransferCoef, V::JointTransfer);
        check.Check("epsi6", layer.Epsi6, V::Epsi6);
        if (IsKnownModuliMaterial(layer.Material))
            for (const double modulus : layer.KnownModulus)
                check.Check("modulus", modulus, V::Modulus);
    }
    CheckOwnLimits(check);
    CheckUnboundLayerLimits(check, kFoundationSection.table, FoundationThickness, FoundationModulus,
                            FoundationPoisson);
    CheckUnboundLayerLimits(check, kSubfoundationSection.table, SubfoundationThickness, SubfoundationModulus,
                            SubfoundationPoisson);
    check.At(P::StructureSection, 0, kGroundTable);
    check.Check("modulus", GroundModulus, V::Modulus);
    check.Check("poisson_coef", GroundPoisson, V::SoilPoisson);
    check.Check("cbr", GroundCbr, V::Cbr);
    check.Check("anisotropie", GroundAnisotropy, V::Anisotropy);
    check.At(P::StructureSection, 0, kExtraParamTable);
    check.Check(kUserFailureProbability, UserFailureProbability, V::FailureProbability);
    return check.Fault();
}

int TAsphaltStructureCls::RunSections(const std::vector<TSection>& sections)
{
    int position = 0;
    for (const TSection& section : sections)
    {
        ++position;
        if (!section())
            return -position;
    }
    return 0;
}

// ---- writing -----------------------------------------------------------------------------------------

bool TAsphaltStructureCls::WriteSurfaceLayerTable(TCaseFileWriter& writer, IKnownModuliSource& mixes) const
{
    return Guarded(
        [&]
        {
            writer.Open(kSectionTableIndent, kSurfaceLayerTable);
            if (IsComplete)
            {
                writer.Open(kSectionRecordIndent, kReinforceRecord);
                writer.Int(kSectionFieldIndent, "layer_target", ReinforceLayer);
                writer.Real(kSectionFieldIndent, "modulus", ReinforceModulus);
                writer.Real(kSectionFieldIndent, "measure_temp", ReinforceMeasureTemp);
                writer.Close(kSectionRecordIndent, kReinforceRecord);
                for (int i = 1; i <= SurfaceLayerCount; ++i)
                    WriteLayerRecord(writer, i, mixes);
            }
            else
            {
                if (m_incompleteForm == TIncompleteSurfaceForm::ReinforceAndRecord)
                    writer.EmptyElement(kSectionRecordIndent, kReinforceRecord);
                writer.EmptyElement(kSectionRecordIndent, kSurfaceLayerRecord);
            }
            writer.Close(kSectionTableIndent, kSurfaceLayerTable);
        });
}

void TAsphaltStructureCls::WriteLayerRecord(TCaseFileWriter& writer, int i, IKnownModuliSource& mixes) const
{
    const TSurfaceLayer& layer = Layer(i);
    writer.Open(kSectionRecordIndent, kSurfaceLayerRecord);
    writer.Int(kSectionFieldIndent, "layer", i);
    writer.Int(kSectionFieldIndent, "material", static_cast<int>(layer.Material));
    writer.Text(kSectionFieldIndent, "name", layer.Name);
    writer.Real(kSectionFieldIndent, "thickness", layer.Thickness);
    writer.Real(kSectionFieldIndent, "binder_in_mass", layer.BinderContent);
    writer.Real(kSectionFieldIndent, "voids_in_vol", layer.Voids);
    writer.Real(kSectionFieldIndent, "penetration", layer.Penetration);
    writer.Real(kSectionFieldIndent, "randb_temp", layer.RingBallTemp);
    writer.BoolWord(kSectionFieldIndent, "rheo_data", layer.RheoData);
    writer.Real(kSectionFieldIndent, "cyl_compr_sigma", layer.CompressiveStrength);
    writer.Text(kSectionFieldIndent, "transfer_joint_name", layer.JointTransferName);
    writer.Real(kSectionFieldIndent, "transfer_joint_coef", layer.JointTransferCoef);
    WriteLockedAndState(writer);
    writer.Int(kSectionFieldIndent, "surface_layer_id", layer.MaterialId);
    writer.Real(kSectionFieldIndent, "epsi6", layer.Epsi6);
    if (IsKnownModuliMaterial(layer.Material))
        WriteLayerMix(writer, kSectionFieldIndent, layer.MaterialId, mixes);
    else
        writer.EmptyElement(kSectionFieldIndent, kMixRecord);
    writer.Close(kSectionRecordIndent, kSurfaceLayerRecord);
}

bool TAsphaltStructureCls::WriteFoundationTable(TCaseFileWriter& writer) const
{
    return WriteUnboundLayerSection(writer, kFoundationSection.table, kFoundationSection.record,
                                    IsComplete && FoundationThickness > 0.0, FoundationName,
                                    FoundationThickness, FoundationModulus, FoundationPoisson);
}

bool TAsphaltStructureCls::WriteSubfoundationTable(TCaseFileWriter& writer) const
{
    return WriteUnboundLayerSection(writer, kSubfoundationSection.table, kSubfoundationSection.record,
                                    IsComplete && SubfoundationThickness > 0.0, SubfoundationName,
                                    SubfoundationThickness, SubfoundationModulus, SubfoundationPoisson);
}

bool TAsphaltStructureCls::WriteGroundTable(TCaseFileWriter& writer) const
{
    return WriteRecordSection(writer, kGroundTable, "ground_record", IsComplete,
                              [&]
                              {
                                  writer.Text(kSectionFieldIndent, "name", GroundName);
                                  writer.Real(kSectionFieldIndent, "modulus", GroundModulus);
                                  writer.Real(kSectionFieldIndent, "poisson_coef", GroundPoisson);
                                  writer.Int(kSectionFieldIndent, "cbr", GroundCbr);
                                  writer.BoolWord(kSectionFieldIndent, "with_cbr", GroundUsesCbr);
                                  writer.Real(kSectionFieldIndent, "anisotropie", GroundAnisotropy);
                                  WriteLockedAndState(writer);
                              });
}

bool TAsphaltStructureCls::WriteExtraParamTable(TCaseFileWriter& writer) const
{
    return WriteUserFailureProbabilitySection(writer, IsComplete, UserFailureProbability);
}

// ---- reading -----------------------------------------------------------------------------------------

bool TAsphaltStructureCls::ReadSurfaceLayerTable(TCaseFileReader& reader, std::string_view fileVersion)
{
    int recordsRead = 0;
    return ReadSurfaceLayers(reader, fileVersion, recordsRead);
}

bool TAsphaltStructureCls::ReadSurfaceLayers(TCaseFileReader& reader, std::string_view fileVersion,
                                             int& recordsRead)
{
    recordsRead = 0;
    return Guarded(
        [&]
        {
            ScanForTable(reader, kSurfaceLayerTable);
            // A structure saved before it was complete: the empty reinforce record (followed by the empty
            // layer record) or the empty layer record alone. Either holds no layer.
            if (reader.TakeEmptyElement(kReinforceRecord) || reader.TakeEmptyElement(kSurfaceLayerRecord))
                return;
            reader.Expect(OpeningTag(kReinforceRecord));
            const int target = reader.Int("layer_target");
            ReinforceModulus = reader.Real("modulus");
            ReinforceMeasureTemp = reader.Real("measure_temp");
            reader.Expect(ClosingTag(kReinforceRecord));
            if (TakeRecordOpening(reader, kSurfaceLayerRecord))
            {
                SurfaceLayerCount = 0;
                do
                {
                    // The records' order gives the layers' numbers; the structure has room for four.
                    if (SurfaceLayerCount == kMaxSurfaceLayers)
                        throw TCaseFileError("The file holds more than four surface layers.");
                    ++SurfaceLayerCount;
                    ReadLayerRecord(reader, fileVersion, Layer(SurfaceLayerCount));
                    reader.Expect(ClosingTag(kSurfaceLayerRecord));
                    recordsRead = SurfaceLayerCount;
                } while (TakeLineIf(reader, OpeningTag(kSurfaceLayerRecord)));
                reader.Expect(ClosingTag(kSurfaceLayerTable));
            }
            if (target < 0 || target > recordsRead)
                throw TCaseFileError("\"layer_target\" names no surface layer: " + std::to_string(target));
            ReinforceLayer = target;
        });
}

void TAsphaltStructureCls::ReadLayerRecord(TCaseFileReader& reader, std::string_view fileVersion,
                                           TSurfaceLayer& layer)
{
    reader.Value("layer");
    layer.Material = ReadMaterial(reader);
    layer.Name = reader.TextOrEmpty("name");
    layer.Thickness = reader.Real("thickness");
    layer.BinderContent = reader.Real("binder_in_mass");
    layer.Voids = reader.Real("voids_in_vol");
    layer.Penetration = reader.Real("penetration");
    layer.RingBallTemp = reader.Real("randb_temp");
    layer.RheoData = ReadTrueWord(reader, "rheo_data");
    layer.CompressiveStrength = reader.Real("cyl_compr_sigma");
    layer.JointTransferName = reader.TextOrEmpty("transfer_joint_name");
    layer.JointTransferCoef = reader.Real("transfer_joint_coef");
    SkipLockedAndState(reader);
    if (!FileVersionCarries(fileVersion, TCaseFileAddition::SurfaceLayerId))
        return;
    layer.MaterialId = reader.Int("surface_layer_id");
    if (FileVersionCarries(fileVersion, TCaseFileAddition::SurfaceLayerEpsi6))
        layer.Epsi6 = reader.Real("epsi6");
    if (IsKnownModuliMaterial(layer.Material))
        ReadLayerMix(reader, layer);
    else if (!reader.TakeEmptyElement(kMixRecord))
        throw TCaseFileError("A layer of this material carries no mix.");
}

bool TAsphaltStructureCls::ReadRecordTable(TCaseFileReader& reader, std::string_view table,
                                           std::string_view record, const std::function<void()>& readFields,
                                           const std::function<void()>& onEmpty)
{
    return ReadRecordSection(reader, table, record, TTableClose::Expected, readFields, onEmpty) !=
           TRecordRead::Failed;
}

bool TAsphaltStructureCls::ReadFoundationTable(TCaseFileReader& reader)
{
    return ReadUnboundLayerSection(reader, kFoundationSection.table, kFoundationSection.record,
                                   TTableClose::Expected, FoundationName, FoundationThickness,
                                   FoundationModulus, FoundationPoisson);
}

bool TAsphaltStructureCls::ReadSubfoundationTable(TCaseFileReader& reader)
{
    return ReadUnboundLayerSection(reader, kSubfoundationSection.table, kSubfoundationSection.record,
                                   TTableClose::Expected, SubfoundationName, SubfoundationThickness,
                                   SubfoundationModulus, SubfoundationPoisson);
}

bool TAsphaltStructureCls::ReadGroundTable(TCaseFileReader& reader)
{
    // An empty record leaves the soil as it is; a soil entered by its modulus has no name.
    return ReadRecordTable(
        reader, kGroundTable, "ground_record",
        [&]
        {
            GroundName = reader.TextOrEmpty("name");
            GroundModulus = reader.Real("modulus");
            GroundPoisson = reader.Real("poisson_coef");
            GroundCbr = reader.Int("cbr");
            GroundUsesCbr = ReadTrueWord(reader, "with_cbr");
            GroundAnisotropy = reader.Real("anisotropie");
            SkipLockedAndState(reader);
        },
        [] {});
}

bool TAsphaltStructureCls::ReadExtraParamTable(TCaseFileReader& reader)
{
    return ReadExtraParams(reader, false);
}

bool TAsphaltStructureCls::ReadExtraParams(TCaseFileReader& reader, bool emptyKeepsValue)
{
    return Guarded(
        [&]
        {
            ScanForTable(reader, kExtraParamTable);
            if (!(emptyKeepsValue && reader.TakeEmptyElement(kUserFailureProbability)))
                UserFailureProbability = reader.Real(kUserFailureProbability);
            reader.Expect(ClosingTag(kExtraParamTable));
        });
}

bool TAsphaltStructureCls::ReadExtraParamsOfVersion(TCaseFileReader& reader, std::string_view fileVersion,
                                                    bool layersHeld)
{
    try
    {
        if (!FileVersionCarries(fileVersion, TCaseFileAddition::AsphaltExtraParams))
            return true;
    }
    catch (const TCaseFileError&)
    {
        return false;
    }
    return ReadExtraParams(reader, !layersHeld);
}

int TAsphaltStructureCls::LayerWithoutMix(IKnownModuliSource& mixes) const
{
    if (!IsComplete)
        return 0;
    for (int i = 1; i <= SurfaceLayerCount; ++i)
    {
        const TSurfaceLayer& layer = Layer(i);
        TKnownModuliAsphaltCls mix;
        if (IsKnownModuliMaterial(layer.Material) && !LoadHeldMix(mixes, layer.MaterialId, mix))
            return i;
    }
    return 0;
}

bool TAsphaltStructureCls::HasSurfaceLayerTable(TCaseFileReader& reader) const
{
    return CaseFileHoldsRecord(reader, kSurfaceLayerTable, kReinforceRecord);
}
