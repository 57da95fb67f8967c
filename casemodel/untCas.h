#pragma once
// One design case: its name, its structure kind and reinforce kind, the one pavement structure of that
// kind with its rut table, and the climate, traffic, thermal-gradient model, adherence model and
// back-calculated layers that belong to it. The case writes and reads its ".dca" case file and checks a
// file before the design window opens it.
#include "casemodel/AdherenceCls.h"
#include "casemodel/BackCalculationCls.h"
#include "casemodel/CaseFileVersions.h"
#include "casemodel/StructureCls.h"
#include "casemodel/StructureRigideCls.h"
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untClimat.h"
#include "casemodel/untGradientThermique.h"
#include "casemodel/untRutting.h"
#include "casemodel/untTrafic.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class IKnownModuliSource;
class TCaseFileReader;
class TCaseFileWriter;

// The parts of a case file in reading order; a failed load names the first part that failed.
enum class TCaseFilePart : int
{
    None = 0,
    Header = 1,
    Climate = 2,
    Traffic = 3,
    RigidStructure = 4,
    SemiRigidStructure = 5,
    FlexibleStructure = 6,
    ThermalGradient = 7,
    Adherence = 8,
};

// How the file system refused to write a case file.
enum class TFileRefusal : int
{
    None = 0,            // it did not
    NotARegularFile = 1, // the path names a pipe or a device
    SystemError = 2,     // the system refused: ErrorNumber says why
    Unnumbered = 3,      // a refusal with no error number, worded by FileSystemCause alone
};

// Why a case could not be written: the part that failed and, where it is known, what in it. A save that
// the file system refused names no part.
struct TCaseWriteFault
{
    TCaseFilePart Part = TCaseFilePart::None;
    // A surface layer (from 1) whose known-moduli mix the design database does not hold, with the mix's Id
    // and the layer's name; 0 for none.
    int MixLayer = 0;
    std::int32_t MixId = 0;
    std::string MixLayerName;
    std::optional<TCaseValueFault> Value; // a traffic, climate or structure value outside its limits
    TFileRefusal FileRefusal = TFileRefusal::None;
    int ErrorNumber = 0;         // the system's, when FileRefusal is SystemError
    std::string FileSystemCause; // the refusal as the file layer words it, in English
};

// A case as a save writes it: the file's bytes and the file version they declare.
struct TCaseFileContent
{
    std::string Bytes; // empty when a part of the case cannot be written
    std::string FileVersion;
    TCaseWriteFault Fault; // why there are no bytes
};

class TCasCls
{
public:
    // The case-file format this program writes; older files are saved in it.
    static constexpr std::string_view kFileVersion = kCaseFileVersion;
    static constexpr std::string_view kDefaultCaseName = "Dim1";
    static constexpr std::string_view kSoftwareName = "Stratova";

    // A case without structure (kind 0), reinforce kind 0, of file version kFileVersion. The file folder
    // and name are those of the file being opened (empty otherwise); the reserved values are kept unused.
    TCasCls(std::string_view caseName, std::string fileFolder, std::string fileName,
            std::int32_t reservedNumber, bool reservedFlag, double binderDensityRatio);

    const std::string& CaseName() const { return m_caseName; }
    // Kept as given, or "Dim1" when it is blank after trimming.
    void SetCaseName(std::string_view name);

    TStructureKind StructType() const { return m_structType; }
    // Drops the structure and the rut table the case holds, then creates an empty structure of the kind
    // (given BinderDensityRatio) and, for semi-rigid and flexible, a new empty rut table. The new
    // structure's reinforce kind is 0: callers copy ReinforceType into it. A value outside the codes
    // throws std::out_of_range and changes nothing.
    void SetStructureType(TStructureKind kind);

    // The structure of the case's kind; nullptr for the other kinds.
    TStructureRigideCls* Rigide() { return m_rigide.get(); }
    const TStructureRigideCls* Rigide() const { return m_rigide.get(); }
    TStructureSemiRigideCls* SemiRigide() { return m_semiRigide.get(); }
    const TStructureSemiRigideCls* SemiRigide() const { return m_semiRigide.get(); }
    TStructureSoupleCls* Souple() { return m_souple.get(); }
    const TStructureSoupleCls* Souple() const { return m_souple.get(); }
    // The rut table of a semi-rigid or flexible case; nullptr otherwise.
    TRuttingCls* Rutting() { return m_rutting.get(); }
    const TRuttingCls* Rutting() const { return m_rutting.get(); }

    // Writes the case file: 0, or -1 when a section cannot be written or the file cannot be replaced. The
    // file is replaced only once the whole case is on disk, so a failed save leaves the previous file as
    // it was. The program version goes into the header; the file version is raised to kFileVersion when
    // older (or not a version at all), kept when newer, and changes only when the save succeeds. Known-
    // moduli layers carry their mix as `mixes` holds it; a mix it does not know fails the save.
    // LastWriteFault() says why a save failed.
    int SaveToFile(const std::filesystem::path& path, std::string_view programVersion,
                   IKnownModuliSource& mixes);
    // The same with the content FileContent has just made, so that a caller that keeps the content saved
    // makes it once: -1 for a content without bytes too. The file version becomes the content's once the
    // file is written.
    int SaveToFile(const std::filesystem::path& path, const TCaseFileContent& content);
    // Why the last SaveToFile failed: the content's fault, or the file system's refusal.
    const TCaseWriteFault& LastWriteFault() const { return m_lastWriteFault; }
    // The case as SaveToFile would write it now, the file version raised as a save raises it: equal bytes
    // for cases that would be saved alike, so that they tell whether a case changed since it was saved.
    // No bytes when a part cannot be written (such a case is never taken as saved).
    TCaseFileContent FileContent(std::string_view programVersion, IKnownModuliSource& mixes) const;
    // Reads a case file into this new case: 0, or -1 at the first part that fails (LastFailedPart() says
    // which; a file that cannot be read at all fails at its header). The case keeps what was read before
    // the failure, the file version included, and is to be discarded then.
    int LoadFromFile(const std::filesystem::path& path);
    TCaseFilePart LastFailedPart() const { return m_lastFailedPart; }
    // The value that made the last LoadFromFile refuse the file, where it stands: one outside its limits,
    // or a text that reads as no value of its element; none when it failed for another reason (a line out
    // of place).
    const std::optional<TCaseValueFault>& LastValueFault() const { return m_lastValueFault; }

    // Before a file is opened: 0 when it holds a case of the expected kind (0..3) with a climate, a traffic
    // and, for kinds 1..3, a filled-in structure; -1 when the file or its structure kind cannot be read, -2
    // another kind, -3 no climate, -4 no traffic, -5 / -6 / -7 no rigid / semi-rigid / flexible structure.
    static int CheckFile(const std::filesystem::path& path, int expectedKind);

    // The thirteen header lines, declaring the file version given. False when the reinforce kind is not a
    // code (it could not be read back).
    bool WriteHeader(TCaseFileWriter& writer, std::string_view programVersion,
                     std::string_view fileVersion) const;
    // Reads the header by position from the current line. False when a line is not the element expected
    // there, a version, name, structure kind or reinforce kind is missing, or a kind is not one of its
    // codes (structure 0..3, reinforce 0..8); the structure kind read creates the structure.
    bool ReadHeader(TCaseFileReader& reader);
    // The value of the first "struct_type" element of the file: 0 when it is missing or Null, -1 when it
    // is not an integer.
    static int ReadStructureType(TCaseFileReader& reader);

    std::string FileFolder; // of the case file opened; memory only
    std::string FileName;
    std::int32_t ReservedNumber;
    bool ReservedFlag;
    double BinderDensityRatio; // handed to each new semi-rigid or flexible structure
    TReinforceKind ReinforceType = TReinforceKind::NewPavement;
    std::string FileVersion{kFileVersion}; // of the file last read or saved

    TClimatCls Climat;
    TTraficCls Trafic;
    TGradientThermiqueCls GradientThermique;
    TAdherenceCls Adherence;
    TBackCalculationCls BackCalculations; // memory only, never in the case file

private:
    void WriteCase(TCaseFileWriter& writer, std::string_view programVersion, std::string_view fileVersion,
                   IKnownModuliSource& mixes) const;
    bool WriteStructure(TCaseFileWriter& writer, IKnownModuliSource& mixes) const;
    // What a part would refuse to write, found before anything is written; Part None when nothing.
    TCaseWriteFault WriteFaultBeforeWriting(IKnownModuliSource& mixes) const;
    void ReadCase(TCaseFileReader& reader);
    // The value outside its limits that made the part refuse what it read; none for the others.
    std::optional<TCaseValueFault> LimitFaultOf(TCaseFilePart part) const;
    bool ReadStructure(TCaseFileReader& reader);
    TCaseFilePart StructurePart() const;
    void CopyReinforceTypeToStructure();

    std::string m_caseName;
    TStructureKind m_structType = TStructureKind::None;
    std::unique_ptr<TStructureRigideCls> m_rigide;
    std::unique_ptr<TStructureSemiRigideCls> m_semiRigide;
    std::unique_ptr<TStructureSoupleCls> m_souple;
    std::unique_ptr<TRuttingCls> m_rutting;
    TCaseFilePart m_lastFailedPart = TCaseFilePart::None;
    std::optional<TCaseValueFault> m_lastValueFault;
    TCaseWriteFault m_lastWriteFault;
};
