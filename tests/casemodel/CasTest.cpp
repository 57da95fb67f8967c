#include "casemodel/untCas.h"

#include "AsphaltStructureFiles.h"
#include "SectionFiles.h"

#include "casemodel/CaseFileVersions.h"
#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>

namespace
{

// The program version the tests save with, apart from the fixtures of other versions.
constexpr std::string_view kProgramVersion = "1.4.4.0";
// The new-case golden file names a program version that differs from the file version it writes.
constexpr std::string_view kNewCaseProgramVersion = "1.4.9.0";

// The header element naming a file version.
std::string VersionElement(std::string_view version)
{
    return "<version_file>" + std::string(version) + "</version_file>";
}

std::filesystem::path CaseFixture(std::string_view name)
{
    return std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" /
           ("case_" + std::string(name) + ".dca");
}

std::string CaseBytes(std::string_view name)
{
    return testsupport::ReadBytes(CaseFixture(name));
}

TCasCls NewCase(std::string_view name = "")
{
    return TCasCls(name, "", "", 0, false, kBinderDensityRatio);
}

// The program-wide decimal separator for the duration of a test.
class TSeparatorScope
{
public:
    explicit TSeparatorScope(char separator)
        : m_before(UserDecimalSeparator())
    {
        SetUserDecimalSeparator(separator);
    }
    ~TSeparatorScope() { SetUserDecimalSeparator(m_before); }
    TSeparatorScope(const TSeparatorScope&) = delete;
    TSeparatorScope& operator=(const TSeparatorScope&) = delete;

private:
    char m_before;
};

// A case read from bytes written into a temporary file; the load's result in `result`.
TCasCls LoadedCase(const testsupport::TempFolder& folder, const std::string& bytes, int& result)
{
    TCasCls cas = NewCase();
    result = cas.LoadFromFile(folder.Write("read.dca", bytes));
    return cas;
}

std::string SavedBytes(TCasCls& cas, const testsupport::TempFolder& folder, std::string_view programVersion,
                       IKnownModuliSource& mixes)
{
    const std::filesystem::path path = folder / "saved.dca";
    const int result = cas.SaveToFile(path, programVersion, mixes);
    return result == 0 ? testsupport::ReadBytes(path) : "<save failed>";
}

int FolderEntryCount(const std::filesystem::path& folder)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

} // namespace

// ---- the case in memory ------------------------------------------------------------------------------

TEST(DesignCase, StartsWithoutStructureInTheCurrentFileVersion)
{
    const TCasCls cas("Chantier", "/cases", "chantier.dca", 0, false, 2.5);
    EXPECT_EQ(cas.CaseName(), "Chantier");
    EXPECT_EQ(cas.FileFolder, "/cases");
    EXPECT_EQ(cas.FileName, "chantier.dca");
    EXPECT_EQ(cas.StructType(), TStructureKind::None);
    EXPECT_EQ(cas.ReinforceType, TReinforceKind::NewPavement);
    EXPECT_EQ(cas.FileVersion, kCaseFileVersion);
    EXPECT_EQ(cas.Rigide(), nullptr);
    EXPECT_EQ(cas.SemiRigide(), nullptr);
    EXPECT_EQ(cas.Souple(), nullptr);
    EXPECT_EQ(cas.Rutting(), nullptr);
    EXPECT_TRUE(cas.BackCalculations.IsEmpty());
    EXPECT_FALSE(cas.Climat.IsSet);
}

TEST(DesignCase, NamesABlankCaseDim1AndKeepsAnyOtherNameAsGiven)
{
    struct Case
    {
        const char* given;
        const char* kept;
    };
    const Case cases[] = {
        {"", "Dim1"},
        {"   ", "Dim1"},
        {"\t \r\n", "Dim1"},
        {"  A ", "  A "},
        {"RN 7 – échangeur", "RN 7 – échangeur"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("\"") + c.given + "\"");
        EXPECT_EQ(NewCase(c.given).CaseName(), c.kept);
        TCasCls cas = NewCase("Autre");
        cas.SetCaseName(c.given);
        EXPECT_EQ(cas.CaseName(), c.kept);
    }
}

TEST(DesignCase, ChangingTheKindReplacesTheStructureAndTheRutTable)
{
    TCasCls cas = NewCase();
    cas.SetStructureType(TStructureKind::Flexible);
    ASSERT_NE(cas.Souple(), nullptr);
    ASSERT_NE(cas.Rutting(), nullptr);
    EXPECT_EQ(cas.Souple()->BinderDensityRatio, kBinderDensityRatio);
    cas.Souple()->SurfaceLayerCount = 2;
    cas.Rutting()->SetSize(20, 6);

    cas.SetStructureType(TStructureKind::SemiRigid);
    EXPECT_EQ(cas.StructType(), TStructureKind::SemiRigid);
    EXPECT_EQ(cas.Souple(), nullptr);
    ASSERT_NE(cas.SemiRigide(), nullptr);
    EXPECT_EQ(cas.SemiRigide()->SurfaceLayerCount, 0);
    EXPECT_EQ(cas.SemiRigide()->BinderDensityRatio, kBinderDensityRatio);
    ASSERT_NE(cas.Rutting(), nullptr);
    EXPECT_EQ(cas.Rutting()->RowCount(), 0);

    cas.SetStructureType(TStructureKind::Rigid);
    EXPECT_NE(cas.Rigide(), nullptr);
    EXPECT_EQ(cas.SemiRigide(), nullptr);
    EXPECT_EQ(cas.Rutting(), nullptr);

    cas.SetStructureType(TStructureKind::None);
    EXPECT_EQ(cas.Rigide(), nullptr);
    EXPECT_EQ(cas.StructType(), TStructureKind::None);
}

TEST(DesignCase, RefusesAStructureKindOutsideTheCodesAndKeepsItsStructure)
{
    TCasCls cas = NewCase();
    cas.SetStructureType(TStructureKind::Flexible);
    for (int code : {-1, 4, 7})
    {
        SCOPED_TRACE(code);
        EXPECT_THROW(cas.SetStructureType(static_cast<TStructureKind>(code)), std::out_of_range);
        EXPECT_EQ(cas.StructType(), TStructureKind::Flexible);
        EXPECT_NE(cas.Souple(), nullptr);
        EXPECT_NE(cas.Rutting(), nullptr);
    }
}

// ---- writing and reading whole case files ------------------------------------------------------------

TEST(DesignCaseFile, ANewCaseSavedAtOnceIsTheGoldenFileAndReadsBack)
{
    const testsupport::TempFolder folder;
    TCasCls cas = NewCase();
    // Back-calculated layers live in memory only: the file does not change with them.
    auto layer = std::make_unique<TBCLayerCls>();
    layer->ComputedModulus = 4200.0;
    cas.BackCalculations.AddLayer(std::move(layer));
    TFixedMixSource noMixes;

    EXPECT_EQ(SavedBytes(cas, folder, kNewCaseProgramVersion, noMixes), CaseBytes("new"));

    int result = -9;
    const TCasCls read = LoadedCase(folder, CaseBytes("new"), result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(read.LastFailedPart(), TCaseFilePart::None);
    EXPECT_EQ(read.StructType(), TStructureKind::None);
    EXPECT_EQ(read.CaseName(), "Dim1");
    EXPECT_EQ(read.FileVersion, kCaseFileVersion);
    EXPECT_FALSE(read.Climat.IsSet);
    EXPECT_FALSE(read.GradientThermique.IsUsed);
    EXPECT_EQ(read.Adherence.Name(), "");
    EXPECT_TRUE(read.BackCalculations.IsEmpty());
}

TEST(DesignCaseFile, CaseFilesOfThisVersionAndNewerAreWrittenBackByteForByte)
{
    struct Case
    {
        const char* fixture;
        char separator;
        const char* programVersion;
    };
    const Case cases[] = {
        {"flexible", '.', "1.4.4.0"},
        {"semirigid_comma", ',', "1.4.4.0"},
        {"rigid", '.', "1.4.4.0"},
        {"flexible_incomplete", '.', "1.4.4.0"},
        {"semirigid_incomplete", '.', "1.4.4.0"},
        {"rigid_incomplete", '.', "1.4.4.0"},
        // A newer file keeps its version.
        {"v1500", '.', "1.5.0.0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const TSeparatorScope separator(c.separator);
        const testsupport::TempFolder folder;
        TFixedMixSource mixes = FixtureMixes();
        int result = -9;
        TCasCls cas = LoadedCase(folder, CaseBytes(c.fixture), result);
        ASSERT_EQ(result, 0) << "failed part " << static_cast<int>(cas.LastFailedPart());
        EXPECT_EQ(SavedBytes(cas, folder, c.programVersion, mixes), CaseBytes(c.fixture));
    }
}

TEST(DesignCaseFile, ReadsEveryPartIntoTheCaseAndCopiesTheReinforceKindIntoTheStructure)
{
    const testsupport::TempFolder folder;
    int result = -9;
    const TCasCls flexible = LoadedCase(folder, CaseBytes("flexible"), result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(flexible.CaseName(), "Chaussée souple voie 12 & bretelle");
    EXPECT_EQ(flexible.StructType(), TStructureKind::Flexible);
    ASSERT_NE(flexible.Souple(), nullptr);
    EXPECT_NE(flexible.Rutting(), nullptr);
    EXPECT_TRUE(flexible.Souple()->IsComplete);
    EXPECT_EQ(flexible.Souple()->SurfaceLayerCount, 2);
    EXPECT_EQ(flexible.Souple()->UserFailureProbability, 2.5);
    EXPECT_EQ(flexible.Climat.Name, "Vallée Nord");
    EXPECT_EQ(flexible.Trafic.Name, "Trafic régional T3");
    EXPECT_TRUE(flexible.GradientThermique.IsUsed);
    EXPECT_EQ(flexible.Adherence.Name(), "Collage partiel – chaussée âgée");
    EXPECT_EQ(flexible.Adherence.TimesPeriod, 2);

    const TCasCls rigid = LoadedCase(folder, CaseBytes("rigid"), result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(rigid.ReinforceType, TReinforceKind::WestergaardStrengthening);
    ASSERT_NE(rigid.Rigide(), nullptr);
    EXPECT_EQ(rigid.Rigide()->ReinforceType, 1);
    EXPECT_EQ(rigid.Rutting(), nullptr);

    const TCasCls knownModuli = LoadedCase(
        folder, Replaced(CaseBytes("flexible"), "<reinforce_type>0<", "<reinforce_type>7<"), result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(knownModuli.Souple()->ReinforceType, TReinforceKind::OverlayOnKnownModuliAsphalt);
}

namespace
{

// A free text the case file holds, reached through the case.
struct TCaseText
{
    const char* what;
    std::string* (*in)(TCasCls&); // nullptr when the case has no such part
};

std::string* SurfaceLayerName(TCasCls& c)
{
    return c.Souple() ? &c.Souple()->Layer(2).Name : nullptr;
}

std::string* AsphaltGroundName(TCasCls& c)
{
    return c.Souple() ? &c.Souple()->GroundName : nullptr;
}

std::string* RigidText(TCasCls& c, std::string TStructureRigideCls::*field)
{
    return c.Rigide() ? &(c.Rigide()->*field) : nullptr;
}

// Every text a case file keeps besides the case and adherence names, which have setters.
const TCaseText kCaseTexts[] = {
    {"town", [](TCasCls& c) { return &c.Climat.Name; }},
    {"traffic model", [](TCasCls& c) { return &c.Trafic.Name; }},
    {"lane number wording", [](TCasCls& c) { return &c.Trafic.CTDNParams.LaneNumber.Wording; }},
    {"lane width wording", [](TCasCls& c) { return &c.Trafic.CTDNParams.LaneWidth.Wording; }},
    {"design speed wording", [](TCasCls& c) { return &c.Trafic.CTDNParams.DimSpeed.Wording; }},
    {"thermal-gradient model", [](TCasCls& c) { return &c.GradientThermique.Name; }},
    {"surface layer material", SurfaceLayerName},
    {"asphalt structure soil", AsphaltGroundName},
    {"concrete", [](TCasCls& c) { return RigidText(c, &TStructureRigideCls::ConcreteName); }},
    {"joint", [](TCasCls& c) { return RigidText(c, &TStructureRigideCls::JointName); }},
    {"rigid structure foundation",
     [](TCasCls& c) { return RigidText(c, &TStructureRigideCls::FoundationName); }},
    {"rigid structure soil", [](TCasCls& c) { return RigidText(c, &TStructureRigideCls::GroundName); }},
};

// Ten thousand characters that mix everything the other names hold.
std::string LongName()
{
    std::string name;
    while (name.size() < 10000)
        name += "Route <b>&amp; \"A\" & 'B' \xc5\x81\r\n";
    return name;
}

} // namespace

TEST(DesignCaseFile, AnyNameEitherReadsBackAsItWasOrIsRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        std::string name;
        bool refused;
    };
    const Case cases[] = {
        {"<traffic_table>", false},
        {"<climate_table>", false},
        {"</name_case></name>", false},
        {"<name />", false},
        {"R&D & co", false},
        {"&amp; &lt; &#65;", false},
        {"\"Pont\" l'ancien", false},
        {"Giratoire\r\nsortie nord\n", false},
        {"  indented\t", false},
        {"Łuk – 坂道 😀", false},
        {LongName(), false},
        {"bad \xc3 UTF-8", true},
    };
    for (const char* fixture : {"flexible", "rigid"})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(fixture) + ": " + c.name.substr(0, 40));
            const testsupport::TempFolder folder;
            TFixedMixSource mixes = FixtureMixes();
            int result = -9;
            TCasCls cas = LoadedCase(folder, CaseBytes(fixture), result);
            ASSERT_EQ(result, 0);
            cas.SetCaseName(c.name);
            cas.Adherence.SetName(c.name);
            for (const TCaseText& text : kCaseTexts)
                if (std::string* held = text.in(cas); held && !held->empty())
                    *held = c.name;

            const std::string previous = "the previous file";
            const std::filesystem::path target = folder.Write("saved.dca", previous);
            if (c.refused)
            {
                EXPECT_EQ(cas.SaveToFile(target, kProgramVersion, mixes), -1);
                EXPECT_EQ(testsupport::ReadBytes(target), previous);
                EXPECT_EQ(FolderEntryCount(folder.Path()), 2) << "no temporary file left";
                continue;
            }
            ASSERT_EQ(cas.SaveToFile(target, kProgramVersion, mixes), 0);
            TCasCls read = NewCase();
            ASSERT_EQ(read.LoadFromFile(target), 0)
                << "failed part " << static_cast<int>(read.LastFailedPart());
            EXPECT_EQ(read.CaseName(), cas.CaseName());
            EXPECT_EQ(read.Adherence.Name(), cas.Adherence.Name());
            for (const TCaseText& text : kCaseTexts)
            {
                if (const std::string* held = text.in(cas))
                {
                    EXPECT_EQ(*text.in(read), *held) << text.what;
                }
            }
            // Saved again, the reopened case gives the same file.
            const std::string saved = testsupport::ReadBytes(target);
            ASSERT_EQ(read.SaveToFile(target, kProgramVersion, mixes), 0);
            EXPECT_EQ(testsupport::ReadBytes(target), saved);
        }
}

TEST(DesignCaseFile, AFileWrittenWithOneDecimalSeparatorReadsUnderTheOther)
{
    const testsupport::TempFolder folder;
    TFixedMixSource mixes;
    std::string withPoints;
    {
        const TSeparatorScope separator('.');
        int result = -9;
        TCasCls cas = LoadedCase(folder, CaseBytes("semirigid_comma"), result);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(cas.Trafic.IncreaseRate, 1.5);
        withPoints = SavedBytes(cas, folder, kProgramVersion, mixes);
        EXPECT_EQ(withPoints.find("1,5"), std::string::npos);
    }
    const TSeparatorScope separator(',');
    int result = -9;
    TCasCls cas = LoadedCase(folder, withPoints, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(SavedBytes(cas, folder, kProgramVersion, mixes), CaseBytes("semirigid_comma"));
}

// Every case file of the fixtures that the format allows opens under either decimal separator: each older
// layout, each structure kind, cases without a climate, a traffic or a complete structure. A new check on a
// stored value that refused one of them would refuse the engineers' files of that kind.
TEST(DesignCaseFile, EveryCaseFileTheFormatAllowsOpensUnderEitherSeparator)
{
    namespace fs = std::filesystem;
    // Written to fail: a header out of place, structure kinds of no code.
    const std::set<std::string> broken{"case_header_swapped.dca", "case_struct_type_7.dca",
                                       "case_struct_type_text.dca"};
    int opened = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(STRATOVA_FIXTURES_DIR) / "casefiles"))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("case_") || broken.contains(name))
            continue;
        for (const char separator : {'.', ','})
        {
            SCOPED_TRACE(name + " under '" + separator + "'");
            const TSeparatorScope scope(separator);
            TCasCls cas = NewCase();
            ASSERT_EQ(cas.LoadFromFile(entry.path()), 0)
                << "failed part " << static_cast<int>(cas.LastFailedPart());
            EXPECT_FALSE(cas.LastValueFault());
        }
        ++opened;
    }
    EXPECT_GE(opened, 16) << "the fixtures were not found";
}

TEST(DesignCaseFile, OlderFilesReadWithTheirVersionGatesAndAreSavedInTheCurrentVersion)
{
    struct Case
    {
        const char* fixture;
        const char* version;
        TStructureKind kind;
        double userFailureProbability; // 0: the file is older than the extra parameters
        std::int32_t firstLayerMixId;  // 0: the file is older than the layer Ids
        double firstLayerEpsi6;        // 0: the file is older than epsi6
    };
    const Case cases[] = {
        {"v1000", "1.0.0.0", TStructureKind::Flexible, 0.0, 0, 0.0},
        {"v1100", "1.1.0.0", TStructureKind::Flexible, 0.0, 7, 0.0},
        {"v1200", "1.2.0.0", TStructureKind::Flexible, 0.0, 7, 100.0},
        {"v1300", "1.3.0.0", TStructureKind::Flexible, 2.5, 7, 100.0},
        {"v1300_rigid", "1.3.0.0", TStructureKind::Rigid, 0.0, 0, 0.0},
        {"v1410_rigid", "1.4.1.0", TStructureKind::Rigid, 2.5, 0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const testsupport::TempFolder folder;
        int result = -9;
        TCasCls cas = LoadedCase(folder, CaseBytes(c.fixture), result);
        ASSERT_EQ(result, 0) << "failed part " << static_cast<int>(cas.LastFailedPart());
        EXPECT_EQ(cas.FileVersion, c.version);
        ASSERT_EQ(cas.StructType(), c.kind);
        if (c.kind == TStructureKind::Flexible)
        {
            EXPECT_EQ(cas.Souple()->UserFailureProbability, c.userFailureProbability);
            EXPECT_EQ(cas.Souple()->Layer(1).MaterialId, c.firstLayerMixId);
            EXPECT_EQ(cas.Souple()->Layer(1).Epsi6, c.firstLayerEpsi6);
        }
        else
            EXPECT_EQ(cas.Rigide()->UserFailureProbability, c.userFailureProbability);

        // A known-moduli layer read without its mix Id names no mix, so it cannot be saved (below).
        if (c.firstLayerMixId == 0 && c.kind == TStructureKind::Flexible)
            continue;
        TFixedMixSource mixes = FixtureMixes();
        const std::string saved = SavedBytes(cas, folder, kProgramVersion, mixes);
        EXPECT_NE(saved.find(VersionElement(kCaseFileVersion)), std::string::npos);
        EXPECT_EQ(cas.FileVersion, kCaseFileVersion);
        TCasCls reread = LoadedCase(folder, saved, result);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(SavedBytes(reread, folder, kProgramVersion, mixes), saved);
    }
}

// A case passes its file's version to the traffic: a file of 1.4.4.0 has no typed inputs of the corrected
// number, and saving it writes the current version.
TEST(DesignCaseFile, TheTrafficReadsTheTypedCorrectedNumberInputsOfItsFilesVersion)
{
    struct Case
    {
        const char* fixture;
        std::string_view version;
        const char* laneWidth; // as read
    };
    const Case cases[] = {{"semirigid_comma", kCaseFileVersion, "Voie de 3,00 m"}, {"v1440", "1.4.4.0", ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        const TSeparatorScope separator(',');
        const testsupport::TempFolder folder;
        int result = -9;
        TCasCls cas = LoadedCase(folder, CaseBytes(c.fixture), result);
        ASSERT_EQ(result, 0) << "failed part " << static_cast<int>(cas.LastFailedPart());
        EXPECT_EQ(cas.FileVersion, c.version);
        EXPECT_EQ(cas.Trafic.CTDNParams.LaneWidth.Wording, c.laneWidth);
        TFixedMixSource mixes = FixtureMixes();
        EXPECT_NE(SavedBytes(cas, folder, kProgramVersion, mixes).find(VersionElement(kCaseFileVersion)),
                  std::string::npos);
    }
}

TEST(DesignCaseFile, AVersionThatIsNoVersionIsSavedAsTheCurrentOne)
{
    const testsupport::TempFolder folder;
    int result = -9;
    TCasCls cas = LoadedCase(
        folder, Replaced(CaseBytes("new"), VersionElement(kCaseFileVersion), VersionElement("v2 beta")),
        result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(cas.FileVersion, "v2 beta");
    TFixedMixSource mixes;
    EXPECT_EQ(SavedBytes(cas, folder, kNewCaseProgramVersion, mixes), CaseBytes("new"));
    EXPECT_EQ(cas.FileVersion, kCaseFileVersion);

    // A structure reader that gates on the version refuses it, as a part of the file.
    const TCasCls flexible = LoadedCase(
        folder, Replaced(CaseBytes("flexible"), VersionElement(kCaseFileVersion), VersionElement("x")),
        result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(flexible.LastFailedPart(), TCaseFilePart::FlexibleStructure);
    EXPECT_EQ(flexible.FileVersion, "x");
}

// The design window tells whether a case changed since it was saved from the content a save writes: made
// before an older file is saved it already declares the version the save raises to, saved it is the file
// to the byte, and a case that cannot be written has none and is never saved.
TEST(DesignCaseFile, TheContentOfACaseIsTheFileItsSaveWrites)
{
    const testsupport::TempFolder folder;
    int result = -9;
    TCasCls cas = LoadedCase(folder, CaseBytes("v1300"), result);
    ASSERT_EQ(result, 0);
    TFixedMixSource mixes = FixtureMixes();
    const TCaseFileContent content = cas.FileContent(kProgramVersion, mixes);
    EXPECT_EQ(content.FileVersion, kCaseFileVersion);
    EXPECT_EQ(cas.FileVersion, "1.3.0.0");
    const std::filesystem::path target = folder / "saved.dca";
    ASSERT_EQ(cas.SaveToFile(target, content), 0);
    EXPECT_EQ(testsupport::ReadBytes(target), content.Bytes);
    EXPECT_EQ(cas.FileVersion, kCaseFileVersion);
    EXPECT_EQ(cas.FileContent(kProgramVersion, mixes).Bytes, content.Bytes);
    cas.SetCaseName("Renamed");
    EXPECT_NE(cas.FileContent(kProgramVersion, mixes).Bytes, content.Bytes);

    mixes.failing = true;
    const TCaseFileContent none = cas.FileContent(kProgramVersion, mixes);
    EXPECT_TRUE(none.Bytes.empty());
    EXPECT_EQ(cas.SaveToFile(target, none), -1);
    EXPECT_EQ(testsupport::ReadBytes(target), content.Bytes);
}

TEST(DesignCaseFile, AFailedSaveLeavesThePreviousFileAndTheCaseVersionAsTheyWere)
{
    const testsupport::TempFolder folder;
    const std::string previous = CaseBytes("v1300");
    const std::filesystem::path target = folder.Write("kept.dca", previous);
    int result = -9;

    using P = TCaseValueFault::TPlace;
    struct Case
    {
        const char* what;
        void (*damage)(TCasCls&, TFixedMixSource&);
        TCaseFilePart part; // the fault the save reports
        int mixLayer;
        std::optional<P> place; // of a value outside its limits
        const char* element;
    };
    const Case cases[] = {
        {"mix lookup fails", [](TCasCls&, TFixedMixSource& mixes) { mixes.failing = true; },
         TCaseFilePart::FlexibleStructure, 1, std::nullopt, ""},
        {"mix unknown to the database", [](TCasCls&, TFixedMixSource& mixes) { mixes.mixes.clear(); },
         TCaseFilePart::FlexibleStructure, 1, std::nullopt, ""},
        {"climate holds a number that is not finite",
         [](TCasCls& cas, TFixedMixSource&)
         { cas.Climat.FrostIndex = std::numeric_limits<double>::quiet_NaN(); },
         TCaseFilePart::Climate, 0, P::Climate, "frost_index"},
        {"a month hotter than any air measured",
         [](TCasCls& cas, TFixedMixSource&) { cas.Climat.SetMonthlyTemperature(7, 60.0); },
         TCaseFilePart::Climate, 0, P::ClimateMonth, "monthly_temperature"},
        {"an axle load of 1e308 kN",
         [](TCasCls& cas, TFixedMixSource&) { cas.Trafic.GetClass(1).AxleWeight = 1e308; },
         TCaseFilePart::Traffic, 0, P::TrafficClass, "axle_weight"},
        {"a surface layer of -60 mm",
         [](TCasCls& cas, TFixedMixSource&) { cas.Souple()->Layer(1).Thickness = -60; },
         TCaseFilePart::FlexibleStructure, 0, P::SurfaceLayer, "thickness"},
        {"a foundation of -250 mm, which would be written as none",
         [](TCasCls& cas, TFixedMixSource&) { cas.Souple()->FoundationThickness = -250; },
         TCaseFilePart::FlexibleStructure, 0, P::StructureSection, "thickness"},
        {"a failure probability of 150 %",
         [](TCasCls& cas, TFixedMixSource&) { cas.Souple()->UserFailureProbability = 150; },
         TCaseFilePart::FlexibleStructure, 0, P::StructureSection, "user_failure_probability"},
        {"reinforce kind outside the codes",
         [](TCasCls& cas, TFixedMixSource&) { cas.ReinforceType = static_cast<TReinforceKind>(12); },
         TCaseFilePart::Header, 0, std::nullopt, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCasCls cas = LoadedCase(folder, previous, result);
        ASSERT_EQ(result, 0);
        TFixedMixSource mixes = FixtureMixes();
        c.damage(cas, mixes);
        EXPECT_EQ(cas.SaveToFile(target, kProgramVersion, mixes), -1);
        EXPECT_EQ(testsupport::ReadBytes(target), previous);
        EXPECT_EQ(cas.FileVersion, "1.3.0.0");
        // No temporary file is left beside it (the other entry is the file the case was read from).
        EXPECT_EQ(FolderEntryCount(folder.Path()), 2);
        // Why, as the design window words it.
        const TCaseWriteFault& fault = cas.LastWriteFault();
        EXPECT_EQ(fault.Part, c.part);
        EXPECT_EQ(fault.MixLayer, c.mixLayer);
        if (c.mixLayer > 0)
        {
            EXPECT_EQ(fault.MixId, 7);
            EXPECT_EQ(fault.MixLayerName, cas.Souple()->Layer(1).Name);
        }
        ASSERT_EQ(fault.Value.has_value(), c.place.has_value());
        if (c.place)
        {
            EXPECT_EQ(fault.Value->Place, *c.place);
            EXPECT_EQ(fault.Value->Element, c.element);
        }
        EXPECT_TRUE(fault.FileSystemCause.empty());
    }
}

TEST(DesignCaseFile, ASaveIntoAFolderThatCannotBeWrittenFailsAndKeepsThePreviousFile)
{
    const testsupport::TempFolder folder;
    TCasCls cas = NewCase();
    TFixedMixSource mixes;
    EXPECT_EQ(cas.SaveToFile(folder / "missing" / "case.dca", kProgramVersion, mixes), -1);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // The file system's own cause is kept for the design window to show.
    EXPECT_EQ(cas.LastWriteFault().Part, TCaseFilePart::None);
    EXPECT_EQ(cas.LastWriteFault().ErrorNumber, ENOENT);
    EXPECT_FALSE(cas.LastWriteFault().FileSystemCause.empty());

    const std::string previous = CaseBytes("flexible");
    const std::filesystem::path target = folder.Write("locked/case.dca", previous);
    int result = 0;
    {
        // Read-only for the superuser too, who ignores permissions.
        const testsupport::ReadOnlyFolder locked(folder / "locked");
        if (!locked.Holds())
            GTEST_SKIP() << "The folder cannot be made read-only here.";
        result = cas.SaveToFile(target, kProgramVersion, mixes);
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(testsupport::ReadBytes(target), previous);
}

// A value that no reader can take stops the load at its part and is named: where it stands (the header, the
// climate or a month, the traffic or a class, the inputs of the corrected number, a section or surface
// layer of the structure, the thermal gradient or one of its records, the adherence), its element, the
// text read and why it is refused.
TEST(DesignCaseFile, ALoadStopsAtTheFirstPartThatFailsNamingTheValueItCannotTake)
{
    using P = TCaseValueFault::TPlace;
    using R = TValueRefusal;
    struct Case
    {
        const char* what;
        const char* fixture;
        std::string from;
        const char* to;
        TCaseFilePart part;
        P place;
        int index;
        const char* section;
        const char* element;
        R refusal;
        const char* text;
    };
    const TCaseFilePart H = TCaseFilePart::Header;
    const TCaseFilePart C = TCaseFilePart::Climate;
    const TCaseFilePart T = TCaseFilePart::Traffic;
    const TCaseFilePart F = TCaseFilePart::FlexibleStructure;
    const Case cases[] = {
        {"version missing", "flexible", VersionElement(kCaseFileVersion), "<version_file />", H, P::Header, 0,
         "", "version_file", R::NoValue, ""},
        {"name missing", "flexible", "<name_case>Chaussée souple voie 12 & bretelle</name_case>",
         "<name_case />", H, P::Header, 0, "", "name_case", R::NoValue, ""},
        {"reinforce kind 9", "flexible", "<reinforce_type>0<", "<reinforce_type>9<", H, P::Header, 0, "",
         "reinforce_type", R::OutsideLimits, "9"},
        {"reinforce kind -1", "rigid", "<reinforce_type>1<", "<reinforce_type>-1<", H, P::Header, 0, "",
         "reinforce_type", R::OutsideLimits, "-1"},
        {"reinforce kind 0.5", "flexible", "<reinforce_type>0<", "<reinforce_type>0.5<", H, P::Header, 0, "",
         "reinforce_type", R::NotWhole, "0.5"},
        {"structure kind missing", "flexible", "<struct_type>3</struct_type>", "<struct_type />", H,
         P::Header, 0, "", "struct_type", R::NoValue, ""},
        {"structure kind beyond what the program counts", "flexible", "<struct_type>3<",
         "<struct_type>2147483648<", H, P::Header, 0, "", "struct_type", R::OutsideLimits, "2147483648"},
        {"frost index missing", "flexible", "<frost_index>120.5</frost_index>", "<frost_index />", C,
         P::Climate, 0, "", "frost_index", R::NoValue, ""},
        {"frost index inf", "flexible", "<frost_index>120.5<", "<frost_index>inf<", C, P::Climate, 0, "",
         "frost_index", R::NotANumber, "inf"},
        {"frost class 2.5", "flexible", "<ground_freezing>2<", "<ground_freezing>2.5<", C, P::Climate, 0, "",
         "ground_freezing", R::NotWhole, "2.5"},
        {"a March radiation NaN", "flexible", "<value>33.9<", "<value>NaN<", C, P::ClimateMonth, 3, "",
         "monthly_radiance", R::NotANumber, "NaN"},
        {"a January at 1e309", "flexible", "<value>-0.5<", "<value>1e309<", C, P::ClimateMonth, 1, "",
         "monthly_temperature", R::NotANumber, "1e309"},
        {"growth rate not a number", "flexible", "<increase_rate>2.5<", "<increase_rate>deux<", T, P::Traffic,
         0, "", "increase_rate", R::NotANumber, "deux"},
        {"20.5 working days", "flexible", "<workdays_nr>250<", "<workdays_nr>20.5<", T, P::Traffic, 0, "",
         "workdays_nr", R::NotWhole, "20.5"},
        {"trucks beyond what the program counts", "flexible", "<trucksbyday_nr>350<",
         "<trucksbyday_nr>2147483648<", T, P::Traffic, 0, "", "trucksbyday_nr", R::OutsideLimits,
         "2147483648"},
        {"traffic kind 7", "flexible", "<type>2<", "<type>7<", T, P::Traffic, 0, "", "type", R::OutsideLimits,
         "7"},
        {"a class frequency in hexadecimal", "flexible", "<frequency>50<", "<frequency>0x32<", T,
         P::TrafficClass, 2, "", "frequency", R::NotANumber, "0x32"},
        {"800.5 tandem axles", "semirigid_comma", "<tandem_axles_nr>800<", "<tandem_axles_nr>800,5<", T,
         P::TrafficClass, 2, "", "tandem_axles_nr", R::NotWhole, "800,5"},
        {"a lane coefficient NaN", "rigid", "<coefficient>0.9<", "<coefficient>NaN<", T, P::TrafficCorrection,
         0, "", "coefficient", R::NotANumber, "NaN"},
        {"12.5 buses", "rigid", "<daily_standard_bus_count>12<", "<daily_standard_bus_count>12.5<", T,
         P::TrafficCorrection, 0, "", "daily_standard_bus_count", R::NotWhole, "12.5"},
        {"slab thickness not a number", "rigid", "<thickness>220<", "<thickness>NaN<",
         TCaseFilePart::RigidStructure, P::StructureSection, 0, "concrete_table", "thickness", R::NotANumber,
         "NaN"},
        {"base modulus not a number", "semirigid_comma", "<modulus>23000<", "<modulus>23 000<",
         TCaseFilePart::SemiRigidStructure, P::StructureSection, 0, "leafconcrete_table", "modulus",
         R::NotANumber, "23 000"},
        {"material outside the codes", "flexible", "<material>6<", "<material>9<", F, P::SurfaceLayer, 1, "",
         "material", R::OutsideLimits, "9"},
        {"a second layer of 1e309 mm", "flexible", "<thickness>120<", "<thickness>1e309<", F, P::SurfaceLayer,
         2, "", "thickness", R::NotANumber, "1e309"},
        {"a mix modulus NaN", "flexible", "<modulus>14000<", "<modulus>NaN<", F, P::SurfaceLayer, 1, "",
         "modulus", R::NotANumber, "NaN"},
        {"a CBR of 5.5", "flexible", "<cbr>5<", "<cbr>5.5<", F, P::StructureSection, 0, "ground_table", "cbr",
         R::NotWhole, "5.5"},
        {"a failure probability inf", "flexible", "<user_failure_probability>2.5<",
         "<user_failure_probability>inf<", F, P::StructureSection, 0, "extra_param_table",
         "user_failure_probability", R::NotANumber, "inf"},
        {"gradient with a million layers", "flexible", "<layers_nr>3<", "<layers_nr>1000000<",
         TCaseFilePart::ThermalGradient, P::ThermalGradient, 0, "", "layers_nr", R::OutsideLimits, "1000000"},
        {"a road 7000.5 mm wide", "flexible", "<road_width>7000<", "<road_width>7000.5<",
         TCaseFilePart::ThermalGradient, P::ThermalGradient, 0, "", "road_width", R::NotWhole, "7000.5"},
        {"a second dilatation coefficient NaN", "flexible", "<dilatation_coef>1.2E-5<",
         "<dilatation_coef>NaN<", TCaseFilePart::ThermalGradient, P::ThermalGradient, 2,
         "th_grad_layer_table", "dilatation_coef", R::NotANumber, "NaN"},
        {"a first gradient value in hexadecimal", "flexible", "<value>-0.05<", "<value>-0x1p3<",
         TCaseFilePart::ThermalGradient, P::ThermalGradient, 1, "th_grad_value_table", "value", R::NotANumber,
         "-0x1p3"},
        {"age class 9", "flexible", "<times_period>2<", "<times_period>9<", TCaseFilePart::Adherence,
         P::Adherence, 0, "", "times_period", R::OutsideLimits, "9"},
        {"age class 1.5", "flexible", "<times_period>2<", "<times_period>1.5<", TCaseFilePart::Adherence,
         P::Adherence, 0, "", "times_period", R::NotWhole, "1.5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const testsupport::TempFolder folder;
        int result = -9;
        const TCasCls cas = LoadedCase(folder, Replaced(CaseBytes(c.fixture), c.from, c.to), result);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(cas.LastFailedPart(), c.part);
        ASSERT_TRUE(cas.LastValueFault());
        const TCaseValueFault& fault = *cas.LastValueFault();
        EXPECT_EQ(fault.Place, c.place);
        EXPECT_EQ(fault.Index, c.index);
        EXPECT_EQ(fault.Section, c.section);
        EXPECT_EQ(fault.Element, c.element);
        EXPECT_EQ(fault.Refusal, c.refusal);
        EXPECT_EQ(fault.Text, c.text);
    }
}

// The fixture with one text replaced, loaded: it must be refused at that part, keeping the value it refused,
// outside that value's limits.
std::optional<TCaseValueFault> RefusedValue(const char* fixture, const char* from, const char* to,
                                            TCaseFilePart part)
{
    const testsupport::TempFolder folder;
    int result = -9;
    const std::string bytes = Replaced(CaseBytes(fixture), from, to);
    EXPECT_NE(bytes, CaseBytes(fixture));
    const TCasCls cas = LoadedCase(folder, bytes, result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(cas.LastFailedPart(), part);
    const std::optional<TCaseValueFault> fault = cas.LastValueFault();
    if (fault)
    {
        EXPECT_FALSE(IsWithin(fault->Value, fault->Bounds));
    }
    return fault;
}

// A traffic or climate value that the traffic windows or the climate editors would refuse refuses the file,
// naming where it stands, its element and its value, so that it never reaches a design.
TEST(DesignCaseFile, AValueOutsideTheEditorsLimitsRefusesTheFileNamingIt)
{
    using P = TCaseValueFault::TPlace;
    struct Case
    {
        const char* what;
        const char* fixture;
        const char* from;
        const char* to;
        TCaseFilePart part;
        P place;
        const char* element;
        int index;
        double value;
    };
    const TCaseFilePart T = TCaseFilePart::Traffic;
    const TCaseFilePart C = TCaseFilePart::Climate;
    const Case cases[] = {
        {"axle load of 1e308 kN", "flexible", "<axle_weight>130<", "<axle_weight>1e308<", T, P::TrafficClass,
         "axle_weight", 1, 1e308},
        {"negative axle load", "flexible", "<axle_weight>45<", "<axle_weight>-45<", T, P::TrafficClass,
         "axle_weight", 3, -45},
        {"class frequency of -5 %", "flexible", "<frequency>50<", "<frequency>-5<", T, P::TrafficClass,
         "frequency", 2, -5},
        {"class frequency of 137.5 %", "flexible", "<frequency>37.5<", "<frequency>137.5<", T,
         P::TrafficClass, "frequency", 3, 137.5},
        {"negative tandem axles", "semirigid_comma", "<tandem_axles_nr>800<", "<tandem_axles_nr>-800<", T,
         P::TrafficClass, "tandem_axles_nr", 2, -800},
        {"negative trucks per day", "flexible", "<trucksbyday_nr>350<", "<trucksbyday_nr>-350<", T,
         P::Traffic, "trucksbyday_nr", 0, -350},
        {"400 working days a year", "flexible", "<workdays_nr>250<", "<workdays_nr>400<", T, P::Traffic,
         "workdays_nr", 0, 400},
        {"growth of -100 %", "flexible", "<increase_rate>2.5<", "<increase_rate>-100<", T, P::Traffic,
         "increase_rate", 0, -100},
        {"growth of 1e300 %", "flexible", "<increase_rate>2.5<", "<increase_rate>1e300<", T, P::Traffic,
         "increase_rate", 0, 1e300},
        {"service life of 201 years", "flexible", "<life_expectancy>20<", "<life_expectancy>201<", T,
         P::Traffic, "life_expectancy", 0, 201},
        {"negative trucks observed", "semirigid_comma", "<trucks_count_nr>5000<", "<trucks_count_nr>-5000<",
         T, P::Traffic, "trucks_count_nr", 0, -5000},
        {"half an axle per truck", "flexible", "<axlestruck_average_nr>2.6<", "<axlestruck_average_nr>0.5<",
         T, P::Traffic, "axlestruck_average_nr", 0, 0.5},
        {"101 axles per truck", "flexible", "<axlestruck_average_nr>2.6<", "<axlestruck_average_nr>101<", T,
         P::Traffic, "axlestruck_average_nr", 0, 101},
        {"negative trucks over the life", "flexible", "<truck_total_nr>3831000.25<",
         "<truck_total_nr>-3831000.25<", T, P::Traffic, "truck_total_nr", 0, -3831000.25},
        {"negative corrected number", "flexible", "<ctdn_value>400<", "<ctdn_value>-400<", T, P::Traffic,
         "ctdn_value", 0, -400},
        {"a rigid corrected number below the one never computed", "flexible", "<ctdn_cr_value>0<",
         "<ctdn_cr_value>-2<", T, P::Traffic, "ctdn_cr_value", 0, -2},
        {"negative standard buses", "rigid", "<daily_standard_bus_count>12<",
         "<daily_standard_bus_count>-12<", T, P::TrafficCorrection, "daily_standard_bus_count", 0, -12},
        {"frost index of -5", "flexible", "<frost_index>120.5<", "<frost_index>-5<", C, P::Climate,
         "frost_index", 0, -5},
        {"ground water above the surface", "flexible", "<waterslick_depth>1500<", "<waterslick_depth>-1<", C,
         P::Climate, "waterslick_depth", 0, -1},
        {"a March radiation of 1e26", "flexible", "<value>33.9<", "<value>1e26<", C, P::ClimateMonth,
         "monthly_radiance", 3, 1e26},
        {"a July at 60 degrees", "flexible", "<value>19.3<", "<value>60<", C, P::ClimateMonth,
         "monthly_temperature", 7, 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::optional<TCaseValueFault> fault = RefusedValue(c.fixture, c.from, c.to, c.part);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->Place, c.place);
        EXPECT_EQ(fault->Element, c.element);
        EXPECT_EQ(fault->Index, c.index);
        EXPECT_EQ(fault->Value, c.value);
    }
}

// A structure value that no structure form takes refuses the file, naming the section or surface layer it
// stands in, its element and its value.
TEST(DesignCaseFile, AStructureValueNoFormTakesRefusesTheFileNamingIt)
{
    using P = TCaseValueFault::TPlace;
    struct Case
    {
        const char* what;
        const char* fixture;
        const char* from;
        const char* to;
        TCaseFilePart part;
        P place;
        int index;
        const char* section;
        const char* element;
        double value;
    };
    const TCaseFilePart F = TCaseFilePart::FlexibleStructure;
    const TCaseFilePart S = TCaseFilePart::SemiRigidStructure;
    const TCaseFilePart R = TCaseFilePart::RigidStructure;
    const Case cases[] = {
        {"a wearing course of -60 mm", "flexible", "<thickness>60<", "<thickness>-60<", F, P::SurfaceLayer, 1,
         "", "thickness", -60},
        {"a binder content of 105 %", "flexible", "<binder_in_mass>5.4<", "<binder_in_mass>105<", F,
         P::SurfaceLayer, 1, "", "binder_in_mass", 105},
        {"an epsi6 of -100", "flexible", "<epsi6>100<", "<epsi6>-100<", F, P::SurfaceLayer, 1, "", "epsi6",
         -100},
        {"a mix modulus of -7000", "flexible", "<modulus>7000<", "<modulus>-7000<", F, P::SurfaceLayer, 1, "",
         "modulus", -7000},
        {"a subfoundation of -250 mm", "flexible", "<thickness>250<", "<thickness>-250<", F,
         P::StructureSection, 0, "subfoundation_table", "thickness", -250},
        {"a soil modulus of -50", "flexible", "<modulus>50<", "<modulus>-50<", F, P::StructureSection, 0,
         "ground_table", "modulus", -50},
        {"a failure probability of 150 %", "flexible", "<user_failure_probability>2.5<",
         "<user_failure_probability>150<", F, P::StructureSection, 0, "extra_param_table",
         "user_failure_probability", 150},
        {"a bound base Poisson ratio of 0.6", "semirigid_comma", "<poisson_coef>0,25<", "<poisson_coef>0,6<",
         S, P::StructureSection, 0, "leafconcrete_table", "poisson_coef", 0.6},
        {"a slab of -220 mm", "rigid", "<thickness>220<", "<thickness>-220<", R, P::StructureSection, 0,
         "concrete_table", "thickness", -220},
        {"a joint transferring 150 %", "rigid", "<coef>0.8<", "<coef>1.5<", R, P::StructureSection, 0,
         "transfer_joint_table", "coef", 1.5},
        {"a soil k of -0.05", "rigid", "<k>0.05<", "<k>-0.05<", R, P::StructureSection, 0, "ground_table",
         "k", -0.05},
        {"a negative dynamic factor", "rigid", "<dyn_factor>1.25<", "<dyn_factor>-1.25<", R,
         P::StructureSection, 0, "other_coef_table", "dyn_factor", -1.25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TSeparatorScope separator(std::string_view(c.fixture) == "semirigid_comma" ? ',' : '.');
        const std::optional<TCaseValueFault> fault = RefusedValue(c.fixture, c.from, c.to, c.part);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->Place, c.place);
        EXPECT_EQ(fault->Index, c.index);
        EXPECT_EQ(fault->Section, c.section);
        EXPECT_EQ(fault->Element, c.element);
        EXPECT_EQ(fault->Value, c.value);
    }
}

// A value at an end of the limits the windows hold it to, and the value a stored case holds for one never
// entered (trucks never counted, a corrected number never computed), reads and is written back as it was.
TEST(DesignCaseFile, AValueAtItsLimitOrNotSetReadsAndIsWrittenBackAsItWas)
{
    struct Case
    {
        const char* what;
        const char* fixture;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"366 working days", "flexible", "<workdays_nr>250<", "<workdays_nr>366<"},
        {"no working day", "flexible", "<workdays_nr>250<", "<workdays_nr>0<"},
        {"a growth of 100 %", "flexible", "<increase_rate>2.5<", "<increase_rate>100<"},
        {"a growth just above -100 %", "flexible", "<increase_rate>2.5<", "<increase_rate>-99.99<"},
        {"a service life of 200 years", "flexible", "<life_expectancy>20<", "<life_expectancy>200<"},
        {"no service life", "flexible", "<life_expectancy>20<", "<life_expectancy>0<"},
        {"no truck a day", "flexible", "<trucksbyday_nr>350<", "<trucksbyday_nr>0<"},
        {"trucks never counted", "semirigid_comma", "<trucks_count_nr>5000<", "<trucks_count_nr>0<"},
        {"no mean axles of trucks never counted", "flexible", "<axlestruck_average_nr>2.6<",
         "<axlestruck_average_nr>0<"},
        {"one axle per truck", "flexible", "<axlestruck_average_nr>2.6<", "<axlestruck_average_nr>1<"},
        {"100 axles per truck", "semirigid_comma", "<axlestruck_average_nr>4,25<",
         "<axlestruck_average_nr>100<"},
        {"no truck over the life", "flexible", "<truck_total_nr>3831000.25<", "<truck_total_nr>0<"},
        {"no corrected number", "flexible", "<ctdn_value>400<", "<ctdn_value>0<"},
        {"a rigid corrected number never computed", "flexible", "<ctdn_cr_value>0<", "<ctdn_cr_value>-1<"},
        {"a flexible corrected number never computed", "rigid", "<ctdn_csr_cs_value>172<",
         "<ctdn_csr_cs_value>-1<"},
        {"an undefined parameter row of typed inputs", "rigid", "<id_ctdn_params_fk>4<",
         "<id_ctdn_params_fk>-1<"},
        {"no bus", "rigid", "<daily_standard_bus_count>12<", "<daily_standard_bus_count>0<"},
        {"an axle of 4000 kN", "flexible", "<axle_weight>130<", "<axle_weight>4000<"},
        {"an axle of 0 kN", "flexible", "<axle_weight>45<", "<axle_weight>0<"},
        {"a class of 100 %", "flexible", "<frequency>50<", "<frequency>100<"},
        {"a class of 0 %", "flexible", "<frequency>12.5<", "<frequency>0<"},
        {"no tandem axle", "semirigid_comma", "<tandem_axles_nr>800<", "<tandem_axles_nr>0<"},
        {"a winter without frost", "flexible", "<frost_index>120.5<", "<frost_index>0<"},
        {"the greatest frost index", "flexible", "<frost_index>120.5<", "<frost_index>32647.2<"},
        {"ground water at the surface", "flexible", "<waterslick_depth>1500<", "<waterslick_depth>0<"},
        {"a soil not frost-susceptible", "flexible", "<ground_freezing>2<", "<ground_freezing>0<"},
        {"a month of 150 kJ/cm2", "flexible", "<value>61.3<", "<value>150<"},
        {"a polar night", "flexible", "<value>13.6<", "<value>0<"},
        {"the coldest air measured", "flexible", "<value>-0.5<", "<value>-89.2<"},
        {"the hottest air measured", "semirigid_comma", "<value>-0,5<", "<value>56,7<"},
        {"a failure probability of 100 %", "flexible", "<user_failure_probability>2.5<",
         "<user_failure_probability>100<"},
        {"a failure probability of 0 %", "rigid", "<user_failure_probability>2.5<",
         "<user_failure_probability>0<"},
        {"a joint transferring everything", "rigid", "<coef>0.8<", "<coef>1<"},
        {"a joint transferring nothing", "rigid", "<coef>0.8<", "<coef>0<"},
        {"a Winkler foundation", "rigid", "<g_pasternak>20.5<", "<g_pasternak>0<"},
        {"a soil k never entered", "rigid", "<k>0.05<", "<k>0<"},
        {"a soil given by its modulus, without a CBR", "flexible", "<cbr>5<", "<cbr>0<"},
        {"a layer's epsi6 never entered", "flexible", "<epsi6>90<", "<epsi6>0<"},
        {"a soil modulus never entered", "flexible", "<modulus>50<", "<modulus>0<"},
        {"the stiffest modulus", "rigid", "<modulus>34000<", "<modulus>1200000<"},
        {"a binder content of 100 %", "flexible", "<binder_in_mass>5.4<", "<binder_in_mass>100<"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TSeparatorScope separator(std::string_view(c.fixture) == "semirigid_comma" ? ',' : '.');
        const testsupport::TempFolder folder;
        const std::string bytes = Replaced(CaseBytes(c.fixture), c.from, c.to);
        int result = -9;
        TCasCls cas = LoadedCase(folder, bytes, result);
        ASSERT_EQ(result, 0) << "failed part " << static_cast<int>(cas.LastFailedPart());
        TFixedMixSource mixes = FixtureMixes();
        EXPECT_EQ(SavedBytes(cas, folder, "1.4.4.0", mixes), bytes);
    }
}

namespace
{

// The values every traffic of the test below shares, as the traffic input sets them.
void LocalRoad(TTraficCls& t)
{
    t.Name = "Trafic courant, route locale";
    t.TrucksByDay = 150;
    t.WorkDays = 250;
    t.IncreaseRate = 1.0;
    t.LifeExpectancy = 20;
}

void SimpleHistogram(TTraficCls& t)
{
    t.HistoType = static_cast<std::int32_t>(THistogramKind::Simple);
    t.Classes = {{0, 0, 70.0, 40.0, 0, 0, 0}, {0, 0, 130.0, 60.0, 0, 0, 0}};
}

void WeighInMotion(TTraficCls& t)
{
    t.TrafficType = static_cast<std::int32_t>(TTrafficType::WeighInMotion);
    t.HistoType = static_cast<std::int32_t>(THistogramKind::WeighInMotion);
    t.Classes = {{0, 0, 100.0, 0.0, 900, 250, 0}, {0, 0, 190.0, 0.0, 300, 400, 120}};
}

// The calculator's inputs as the traffic keeps them with the factor rows they name.
void TypedInputs(TTrafficCTDNParamsCls& p)
{
    p.DailyStandardBusCount = 6;
    p.DailyArticulatedBusCount = 1;
    p.LaneNumberId = 1;
    p.LaneWidthId = 2;
    p.DimSpeedId = 2;
    p.LaneNumber.Id = 1;
    p.LaneNumber.Wording = "Une voie par sens";
    p.LaneNumber.Coefficient = 1.0;
    p.LaneWidth.Id = 2;
    p.LaneWidth.Wording = "Voie de 3,00 m";
    p.LaneWidth.WidthLower5mCoef = 1.2;
    p.LaneWidth.WidthGreather5mCoef = 1.05;
    p.DimSpeed.Id = 2;
    p.DimSpeed.Wording = "Vitesse de projet 70 km/h";
    p.DimSpeed.Coefficient = 1.1;
}

} // namespace

// Each kind of traffic as the traffic input leaves it in a fresh case, the values it never entered
// included: saved, read back with the same values, and saved again to the same bytes.
TEST(DesignCaseFile, EachKindOfTrafficOfAFreshCaseReadsBackAsItWasSaved)
{
    struct Case
    {
        const char* what;
        void (*fill)(TTraficCls&);
    };
    const Case cases[] = {
        {"a default simple histogram whose trucks were never counted, corrected number typed",
         [](TTraficCls& t)
         {
             t.TrafficType = static_cast<std::int32_t>(TTrafficType::DefaultHistogram);
             SimpleHistogram(t);
             t.AxlesTruckAverage = t.ComputeMeanAxlesPerTruck(true);
             t.IsCTDNManual = true;
             t.CTDNValue = t.CTDNCsrCsValue = 590;
         }},
        {"a detailed simple histogram, corrected number from a model's row",
         [](TTraficCls& t)
         {
             t.TrafficType = static_cast<std::int32_t>(TTrafficType::DetailedHistogram);
             SimpleHistogram(t);
             t.AxlesTruckAverage = 2.81;
             t.CTDNParamsId = 7;
             TypedInputs(t.CTDNParams);
             t.CTDNParams.Id = 7;
             t.CTDNValue = t.CTDNCsrCsValue = 590;
             t.CTDNCrValue = 320;
         }},
        {"weigh-in-motion counts, corrected number from typed inputs, the rigid one never computed",
         [](TTraficCls& t)
         {
             WeighInMotion(t);
             t.TrucksCount = 1000;
             t.ComputeMeanAxlesPerTruck(false);
             t.CTDNParamsId = -1;
             TypedInputs(t.CTDNParams);
             t.CTDNValue = t.CTDNCsrCsValue = 181;
             t.CTDNCrValue = -1;
         }},
        {"weigh-in-motion counts whose trucks were never counted, corrected number typed",
         [](TTraficCls& t)
         {
             WeighInMotion(t);
             t.ComputeMeanAxlesPerTruck(false);
             t.IsCTDNManual = true;
             t.CTDNValue = t.CTDNCsrCsValue = 181;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const testsupport::TempFolder folder;
        TCasCls cas = NewCase("Route 7");
        cas.SetStructureType(TStructureKind::Flexible);
        LocalRoad(cas.Trafic);
        c.fill(cas.Trafic);
        cas.Trafic.ComputeCumulativeTrucks();
        TFixedMixSource mixes;
        const std::string saved = SavedBytes(cas, folder, kProgramVersion, mixes);
        ASSERT_NE(saved, "<save failed>") << "failed part " << static_cast<int>(cas.LastWriteFault().Part);

        int result = -9;
        TCasCls read = LoadedCase(folder, saved, result);
        ASSERT_EQ(result, 0) << "failed part " << static_cast<int>(read.LastFailedPart());
        const TTraficCls& in = cas.Trafic;
        const TTraficCls& out = read.Trafic;
        EXPECT_EQ(out.TrafficType, in.TrafficType);
        EXPECT_EQ(out.HistoType, in.HistoType);
        EXPECT_EQ(out.TrucksCount, in.TrucksCount);
        EXPECT_EQ(out.AxlesTruckAverage, in.AxlesTruckAverage);
        EXPECT_NEAR(out.TruckTotal, in.TruckTotal, in.TruckTotal * 1e-14) << "reals keep 15 digits";
        EXPECT_EQ(out.CTDNParamsId, in.CTDNParamsId);
        EXPECT_EQ(out.IsCTDNManual, in.IsCTDNManual);
        EXPECT_EQ(out.CTDNValue, in.CTDNValue);
        EXPECT_EQ(out.CTDNCsrCsValue, in.CTDNCsrCsValue);
        EXPECT_EQ(out.CTDNCrValue, in.CTDNCrValue);
        EXPECT_EQ(out.CTDNParams.DailyStandardBusCount, in.CTDNParams.DailyStandardBusCount);
        EXPECT_EQ(out.CTDNParams.LaneWidth.Wording, in.CTDNParams.LaneWidth.Wording);
        ASSERT_EQ(out.HistogramClassCount(), in.HistogramClassCount());
        for (int k = 1; k <= in.HistogramClassCount(); ++k)
        {
            EXPECT_EQ(out.GetClass(k).AxleWeight, in.GetClass(k).AxleWeight);
            EXPECT_EQ(out.GetClass(k).Frequency, in.GetClass(k).Frequency);
            EXPECT_EQ(out.GetClass(k).TridemAxles, in.GetClass(k).TridemAxles);
        }
        EXPECT_EQ(SavedBytes(read, folder, kProgramVersion, mixes), saved);
    }
}

TEST(DesignCaseFile, AHeaderOutOfPlaceOrOfAnUnknownKindFailsTheLoadWithoutAStructure)
{
    for (const char* fixture : {"header_swapped", "struct_type_7", "struct_type_text"})
    {
        SCOPED_TRACE(fixture);
        TCasCls cas = NewCase();
        EXPECT_EQ(cas.LoadFromFile(CaseFixture(fixture)), -1);
        EXPECT_EQ(cas.LastFailedPart(), TCaseFilePart::Header);
        EXPECT_EQ(cas.StructType(), TStructureKind::None);
        EXPECT_EQ(cas.Souple(), nullptr);
        // A line out of place holds no value to name; a kind of no code is named with its text.
        EXPECT_EQ(cas.LastValueFault().has_value(), std::string_view(fixture) != "header_swapped");
    }
    TCasCls missing = NewCase();
    EXPECT_EQ(missing.LoadFromFile(CaseFixture("that_does_not_exist")), -1);
    EXPECT_EQ(missing.LastFailedPart(), TCaseFilePart::Header);

    // A file too short to hold its header.
    const testsupport::TempFolder folder;
    int result = -9;
    LoadedCase(folder, "<?xml version=\"1.0\"?>\r\n", result);
    EXPECT_EQ(result, -1);
}

TEST(DesignCaseFile, AnIncompleteStructureSavedWithTheCaseOpensAgain)
{
    struct Case
    {
        const char* fixture;
        TStructureKind kind;
    };
    for (const Case& c : {Case{"flexible_incomplete", TStructureKind::Flexible},
                          Case{"semirigid_incomplete", TStructureKind::SemiRigid},
                          Case{"rigid_incomplete", TStructureKind::Rigid}})
    {
        SCOPED_TRACE(c.fixture);
        const testsupport::TempFolder folder;
        int result = -9;
        const TCasCls cas = LoadedCase(folder, CaseBytes(c.fixture), result);
        ASSERT_EQ(result, 0);
        ASSERT_EQ(cas.StructType(), c.kind);
        if (c.kind == TStructureKind::Flexible)
            EXPECT_FALSE(cas.Souple()->IsComplete);
        else if (c.kind == TStructureKind::SemiRigid)
            EXPECT_FALSE(cas.SemiRigide()->IsComplete);
        else
            EXPECT_EQ(cas.Rigide()->IsComplete, 0);
        // What the user entered besides the structure is there.
        EXPECT_EQ(cas.Climat.Name, "Vallée Nord");
        EXPECT_EQ(cas.Trafic.Name, "Trafic régional T3");
    }
}

// ---- the quick check ----------------------------------------------------------------------------------

TEST(DesignCaseFile, TheQuickCheckGivesTheCodeOfTheFirstMissingPart)
{
    struct Case
    {
        const char* fixture;
        int expectedKind;
        int code;
    };
    const Case cases[] = {
        {"flexible", 3, 0},
        {"semirigid_comma", 2, 0},
        {"rigid", 1, 0},
        {"struct_type_text", 3, -1},
        {"that_does_not_exist", 3, -1},
        {"flexible", 2, -2},
        {"struct_type_7", 3, -2},
        {"no_climate", 3, -3},
        {"new", 0, -3},
        {"no_traffic", 3, -4},
        {"rigid_incomplete", 1, -5},
        {"semirigid_incomplete", 2, -6},
        {"flexible_incomplete", 3, -7},
        // The check scans for the kind; only the load reads the header by position.
        {"header_swapped", 3, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " as kind " + std::to_string(c.expectedKind));
        EXPECT_EQ(TCasCls::CheckFile(CaseFixture(c.fixture), c.expectedKind), c.code);
    }
}

TEST(DesignCaseFile, TheStructureKindIsTheFirstOneFoundInTheFile)
{
    struct Case
    {
        const char* text;
        int kind;
    };
    const Case cases[] = {
        {"<dataroot>\n  <struct_type>2</struct_type>\n  <struct_type>3</struct_type>\n", 2},
        {"<dataroot>\n  <struct_type />\n", 0},
        {"<dataroot>\n</dataroot>\n", 0},
        {"<dataroot>\n  <struct_type>deux</struct_type>\n", -1},
        {"<dataroot>\n  <struct_type></struct_type>\n", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        TCaseFileReader reader = TCaseFileReader::FromBytes(c.text);
        EXPECT_EQ(TCasCls::ReadStructureType(reader), c.kind);
    }
}
