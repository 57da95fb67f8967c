#include "casemodel/untCas.h"

#include "casemodel/KnownModuliSource.h"
#include "foundation/CaseFileIO.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "foundation/VersionTools.h"
#include "foundation/untWebTools.h"
#include "platform/FileIO.h"
#include "platform/NumberSyntax.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace
{

constexpr int kHeaderIndent = 2;
constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";
constexpr std::string_view kRoot = "dataroot";
constexpr std::string_view kStructType = "struct_type";
constexpr std::string_view kFileType = "Case";
// The header elements that are always empty.
constexpr std::array<std::string_view, 4> kEmptyHeaderElements = {"owner", "organisation", "creation_date",
                                                                  "last_update"};

// Stops a save or a load; its text is the number of the failing part.
class TCasePartFailure : public std::runtime_error
{
public:
    explicit TCasePartFailure(TCaseFilePart part)
        : std::runtime_error(std::to_string(static_cast<int>(part)))
        , Part(part)
    {
    }
    TCaseFilePart Part;
};

void Require(bool done, TCaseFilePart part)
{
    if (!done)
        throw TCasePartFailure(part);
}

// Runs one part's reader; anything it lets escape counts as that part's failure.
template <class Read>
void ReadPart(TCaseFilePart part, Read&& read)
{
    bool done = false;
    try
    {
        done = read();
    }
    catch (const std::exception&)
    {
        done = false;
    }
    Require(done, part);
}

bool IsStructureKindCode(std::int64_t code)
{
    return code >= static_cast<int>(TStructureKind::None) &&
           code <= static_cast<int>(TStructureKind::Flexible);
}

bool IsReinforceKindCode(std::int64_t code)
{
    return code >= static_cast<int>(TReinforceKind::NewPavement) &&
           code <= static_cast<int>(TReinforceKind::InlayOnKnownModuliAsphalt);
}

// A version that is not older than ours is kept; an older one, or a text that is no version at all,
// becomes ours, since the file is written in our format.
std::string VersionToWrite(std::string_view version)
{
    try
    {
        if (CompareVersions(version, TCasCls::kFileVersion) >= 0)
            return std::string(version);
    }
    catch (const std::exception&)
    {
    }
    return std::string(TCasCls::kFileVersion);
}

bool IsBlank(std::string_view text)
{
    return TrimControl(text).empty();
}

} // namespace

TCasCls::TCasCls(std::string_view caseName, std::string fileFolder, std::string fileName,
                 std::int32_t reservedNumber, bool reservedFlag, double binderDensityRatio)
    : FileFolder(std::move(fileFolder))
    , FileName(std::move(fileName))
    , ReservedNumber(reservedNumber)
    , ReservedFlag(reservedFlag)
    , BinderDensityRatio(binderDensityRatio)
{
    SetCaseName(caseName);
}

void TCasCls::SetCaseName(std::string_view name)
{
    m_caseName = IsBlank(name) ? std::string(kDefaultCaseName) : std::string(name);
}

void TCasCls::SetStructureType(TStructureKind kind)
{
    if (!IsStructureKindCode(static_cast<int>(kind)))
        throw std::out_of_range("Structure kind " + std::to_string(static_cast<int>(kind)) + " outside 0..3");
    std::unique_ptr<TStructureRigideCls> rigide;
    std::unique_ptr<TStructureSemiRigideCls> semiRigide;
    std::unique_ptr<TStructureSoupleCls> souple;
    std::unique_ptr<TRuttingCls> rutting;
    switch (kind)
    {
        case TStructureKind::Rigid:
            rigide = std::make_unique<TStructureRigideCls>();
            break;
        case TStructureKind::SemiRigid:
            semiRigide = std::make_unique<TStructureSemiRigideCls>(BinderDensityRatio);
            rutting = std::make_unique<TRuttingCls>();
            break;
        case TStructureKind::Flexible:
            souple = std::make_unique<TStructureSoupleCls>(BinderDensityRatio);
            rutting = std::make_unique<TRuttingCls>();
            break;
        case TStructureKind::None:
            break;
    }
    m_rigide = std::move(rigide);
    m_semiRigide = std::move(semiRigide);
    m_souple = std::move(souple);
    m_rutting = std::move(rutting);
    m_structType = kind;
}

void TCasCls::CopyReinforceTypeToStructure()
{
    if (m_rigide)
        m_rigide->ReinforceType = static_cast<int>(ReinforceType);
    if (m_semiRigide)
        m_semiRigide->ReinforceType = ReinforceType;
    if (m_souple)
        m_souple->ReinforceType = ReinforceType;
}

// ---- saving -------------------------------------------------------------------------------------------

int TCasCls::SaveToFile(const std::filesystem::path& path, std::string_view programVersion,
                        IKnownModuliSource& mixes)
{
    return SaveToFile(path, FileContent(programVersion, mixes));
}

int TCasCls::SaveToFile(const std::filesystem::path& path, const TCaseFileContent& content)
{
    m_lastWriteFault = content.Fault;
    if (content.Bytes.empty())
    {
        if (m_lastWriteFault.Part == TCaseFilePart::None)
            m_lastWriteFault.Part = TCaseFilePart::Header; // a content never made
        return -1;
    }
    try
    {
        platform::WriteFileAtomically(path, content.Bytes);
    }
    catch (const platform::FileError& error)
    {
        // The file on disk is still the previous one, so the case keeps the version it had.
        m_lastWriteFault.FileSystemCause = error.what();
        m_lastWriteFault.ErrorNumber = error.ErrorNumber();
        m_lastWriteFault.FileRefusal =
            error.ErrorNumber() > 0 ? TFileRefusal::SystemError : TFileRefusal::NotARegularFile;
        return -1;
    }
    catch (const std::exception& error)
    {
        m_lastWriteFault.FileSystemCause = error.what();
        m_lastWriteFault.FileRefusal = TFileRefusal::Unnumbered;
        return -1;
    }
    FileVersion = content.FileVersion;
    return 0;
}

TCaseWriteFault TCasCls::WriteFaultBeforeWriting(IKnownModuliSource& mixes) const
{
    TCaseWriteFault fault;
    const TAsphaltStructureCls* asphalt =
        m_souple ? static_cast<const TAsphaltStructureCls*>(m_souple.get()) : m_semiRigide.get();
    if (asphalt != nullptr)
        if (const int layer = asphalt->LayerWithoutMix(mixes))
        {
            fault.Part = StructurePart();
            fault.MixLayer = layer;
            fault.MixId = asphalt->Layer(layer).MaterialId;
            fault.MixLayerName = asphalt->Layer(layer).Name;
            return fault;
        }
    if ((fault.Value = asphalt != nullptr ? asphalt->OutsideLimits()
                                          : (m_rigide ? m_rigide->OutsideLimits() : std::nullopt)))
    {
        fault.Part = StructurePart();
        return fault;
    }
    if (Climat.IsSet)
        if ((fault.Value = Climat.OutsideLimits()))
        {
            fault.Part = TCaseFilePart::Climate;
            return fault;
        }
    if (Trafic.TrafficType >= 1)
        if ((fault.Value = Trafic.OutsideLimits()))
            fault.Part = TCaseFilePart::Traffic;
    return fault;
}

TCaseFileContent TCasCls::FileContent(std::string_view programVersion, IKnownModuliSource& mixes) const
{
    TCaseFileContent content{.Bytes = {}, .FileVersion = VersionToWrite(FileVersion), .Fault = {}};
    try
    {
        // What a part would refuse is found first, so that the failure can say what is wrong; the parts'
        // writers refuse it all the same.
        content.Fault = WriteFaultBeforeWriting(mixes);
        if (content.Fault.Part != TCaseFilePart::None)
            return content;
        TCaseFileWriter writer(UserDecimalSeparator());
        WriteCase(writer, programVersion, content.FileVersion, mixes);
        content.Bytes = writer.Bytes();
    }
    catch (const TCasePartFailure& failure)
    {
        content.Bytes.clear();
        content.Fault.Part = failure.Part;
    }
    catch (const std::exception&)
    {
        content.Bytes.clear();
        content.Fault.Part = TCaseFilePart::Header;
    }
    return content;
}

void TCasCls::WriteCase(TCaseFileWriter& writer, std::string_view programVersion,
                        std::string_view fileVersion, IKnownModuliSource& mixes) const
{
    writer.Line(0, kDeclaration);
    writer.Open(0, kRoot);
    Require(WriteHeader(writer, programVersion, fileVersion), TCaseFilePart::Header);
    Require(Climat.WriteToCaseFile(writer), TCaseFilePart::Climate);
    Require(Trafic.WriteToCaseFile(writer), TCaseFilePart::Traffic);
    Require(WriteStructure(writer, mixes), StructurePart());
    Require(GradientThermique.WriteToCaseFile(writer) == 0, TCaseFilePart::ThermalGradient);
    Require(Adherence.WriteToCaseFile(writer), TCaseFilePart::Adherence);
    writer.Close(0, kRoot);
}

bool TCasCls::WriteHeader(TCaseFileWriter& writer, std::string_view programVersion,
                          std::string_view fileVersion) const
{
    const int reinforce = static_cast<int>(ReinforceType);
    if (!IsReinforceKindCode(reinforce))
        return false;
    try
    {
        writer.Text(kHeaderIndent, "software", kSoftwareName);
        writer.Text(kHeaderIndent, "version_soft", programVersion);
        writer.Text(kHeaderIndent, "version_file", fileVersion);
        for (std::string_view element : kEmptyHeaderElements)
            writer.EmptyElement(kHeaderIndent, element);
        writer.Text(kHeaderIndent, "file_type", kFileType);
        writer.Text(kHeaderIndent, "name_case", m_caseName);
        writer.Int(kHeaderIndent, kStructType, static_cast<int>(m_structType));
        writer.Int(kHeaderIndent, "reinforce_type", reinforce);
        writer.BoolWord(kHeaderIndent, "locked", false);
        writer.Int(kHeaderIndent, "state", 0);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool TCasCls::WriteStructure(TCaseFileWriter& writer, IKnownModuliSource& mixes) const
{
    switch (m_structType)
    {
        case TStructureKind::None:
            return true;
        case TStructureKind::Rigid:
            return m_rigide->WriteToCaseFile(writer) == 0;
        case TStructureKind::SemiRigid:
            return m_semiRigide->WriteToCaseFile(writer, mixes) == 0;
        case TStructureKind::Flexible:
            return m_souple->WriteToCaseFile(writer, mixes) == 0;
    }
    return false;
}

TCaseFilePart TCasCls::StructurePart() const
{
    switch (m_structType)
    {
        case TStructureKind::Rigid:
            return TCaseFilePart::RigidStructure;
        case TStructureKind::SemiRigid:
            return TCaseFilePart::SemiRigidStructure;
        case TStructureKind::Flexible:
            return TCaseFilePart::FlexibleStructure;
        case TStructureKind::None:
            break;
    }
    return TCaseFilePart::None;
}

// ---- loading ------------------------------------------------------------------------------------------

int TCasCls::LoadFromFile(const std::filesystem::path& path)
{
    m_lastFailedPart = TCaseFilePart::None;
    m_lastValueFault.reset();
    std::optional<TCaseFileReader> reader;
    try
    {
        reader.emplace(TCaseFileReader::FromFile(path));
        ReadCase(*reader);
        return 0;
    }
    catch (const TCasePartFailure& failure)
    {
        m_lastFailedPart = failure.Part;
        m_lastValueFault = LimitFaultOf(failure.Part);
        if (!m_lastValueFault)
            m_lastValueFault = RefusedValueFault(*reader);
    }
    catch (const std::exception&)
    {
        // The file could not be read at all: not even its header.
        m_lastFailedPart = TCaseFilePart::Header;
    }
    return -1;
}

std::optional<TCaseValueFault> TCasCls::LimitFaultOf(TCaseFilePart part) const
{
    switch (part)
    {
        case TCaseFilePart::Climate:
            return Climat.LimitFault();
        case TCaseFilePart::Traffic:
            return Trafic.LimitFault();
        case TCaseFilePart::RigidStructure:
            return m_rigide ? m_rigide->LimitFault() : std::nullopt;
        case TCaseFilePart::SemiRigidStructure:
            return m_semiRigide ? m_semiRigide->LimitFault() : std::nullopt;
        case TCaseFilePart::FlexibleStructure:
            return m_souple ? m_souple->LimitFault() : std::nullopt;
        default:
            return std::nullopt;
    }
}

void TCasCls::ReadCase(TCaseFileReader& reader)
{
    ReadPart(TCaseFilePart::Header,
             [&]
             {
                 // The declaration and the root element are taken by position, unread.
                 std::string skipped;
                 reader.Rewind();
                 return reader.NextLine(skipped) && reader.NextLine(skipped) && ReadHeader(reader);
             });
    ReadPart(TCaseFilePart::Climate, [&] { return Climat.ReadFromCaseFile(reader); });
    ReadPart(TCaseFilePart::Traffic, [&] { return Trafic.ReadFromCaseFile(reader, FileVersion); });
    ReadPart(StructurePart(), [&] { return ReadStructure(reader); });
    ReadPart(TCaseFilePart::ThermalGradient, [&] { return GradientThermique.ReadFromCaseFile(reader) == 0; });
    ReadPart(TCaseFilePart::Adherence, [&] { return Adherence.ReadFromCaseFile(reader); });
}

bool TCasCls::ReadHeader(TCaseFileReader& reader)
{
    try
    {
        reader.Value("software");
        reader.Value("version_soft");
        FileVersion = reader.Text("version_file");
        for (std::string_view element : kEmptyHeaderElements)
            reader.Value(element);
        reader.Value("file_type");
        // Kept as written; a blank name (which this program never writes) becomes the default one so that
        // the case can be saved and read again.
        const std::string name = reader.Text("name_case");
        m_caseName = IsBlank(name) ? std::string(kDefaultCaseName) : name;
        const std::int32_t kind = reader.IntWithin(kStructType, static_cast<int>(TStructureKind::None),
                                                   static_cast<int>(TStructureKind::Flexible));
        SetStructureType(static_cast<TStructureKind>(kind));
        const std::int32_t reinforce =
            reader.IntWithin("reinforce_type", static_cast<int>(TReinforceKind::NewPavement),
                             static_cast<int>(TReinforceKind::InlayOnKnownModuliAsphalt));
        ReinforceType = static_cast<TReinforceKind>(reinforce);
        CopyReinforceTypeToStructure();
        reader.Value("locked");
        reader.Value("state");
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool TCasCls::ReadStructure(TCaseFileReader& reader)
{
    switch (m_structType)
    {
        case TStructureKind::None:
            return true;
        case TStructureKind::Rigid:
            return m_rigide->ReadFromCaseFile(reader, FileVersion) == 0;
        case TStructureKind::SemiRigid:
            return m_semiRigide->ReadFromCaseFile(reader, FileVersion) == 0;
        case TStructureKind::Flexible:
            return m_souple->ReadFromCaseFile(reader, FileVersion) == 0;
    }
    return false;
}

// ---- quick check --------------------------------------------------------------------------------------

int TCasCls::ReadStructureType(TCaseFileReader& reader)
{
    try
    {
        const TWebToolsCls tags;
        std::string line;
        reader.Rewind();
        while (reader.NextLine(line))
        {
            if (!tags.HasTag(line, kStructType))
                continue;
            TTagValue value;
            tags.GetTagValue(line, kStructType, value);
            if (!value.IsText())
                return 0;
            const auto kind = platform::ParseInteger(TrimControl(UnescapeCaseFileText(value.Text())));
            return kind ? *kind : -1;
        }
        return 0;
    }
    catch (const std::exception&)
    {
        return -1;
    }
}

namespace
{

// The structure's own presence test on the file: 0 when present, else the check code of its kind.
int CheckStructure(TCaseFileReader& reader, int kind)
{
    switch (kind)
    {
        case static_cast<int>(TStructureKind::Rigid):
            return TStructureRigideCls().CaseFileHasStructure(reader) ? 0 : -5;
        case static_cast<int>(TStructureKind::SemiRigid):
            return TStructureSemiRigideCls(0.0).CaseFileHasStructure(reader) ? 0 : -6;
        case static_cast<int>(TStructureKind::Flexible):
            return TStructureSoupleCls(0.0).CaseFileHasStructure(reader) ? 0 : -7;
        default:
            return 0;
    }
}

} // namespace

int TCasCls::CheckFile(const std::filesystem::path& path, int expectedKind)
{
    try
    {
        TCaseFileReader reader = TCaseFileReader::FromFile(path);
        const int kind = ReadStructureType(reader);
        if (kind < 0)
            return -1;
        if (kind != expectedKind)
            return -2;
        if (!TClimatCls::CaseFileHasClimate(reader))
            return -3;
        if (!TTraficCls::CaseFileHasTraffic(reader))
            return -4;
        return CheckStructure(reader, kind);
    }
    catch (const std::exception&)
    {
        return -1;
    }
}
