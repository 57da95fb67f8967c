// Case files from the design window: the companion that tells a changed file, saving that never damages
// the previous file, opening that keeps the current case until the new one is read.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/KnownModuliSource.h"
#include "casemodel/untCas.h"
#include "foundation/NumberFormat.h"
#include "foundation/md5Cls.h"
#include "platform/FileIO.h"
#include "ui/startup/CaseFiles.h"

#include <QApplication>
#include <QCloseEvent>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace uitest;
using ui::TScriptedUiServices;
using Kind = TScriptedUiServices::Kind;
using Row = TMainform::TRow;
using State = TMainform::TRowState;

namespace
{

// 32 lower-case hexadecimal characters, then CR LF.
bool IsCompanionText(const std::string& text)
{
    if (text.size() != 34 || text.substr(32) != "\r\n")
        return false;
    for (std::size_t i = 0; i < 32; ++i)
        if (std::string_view("0123456789abcdef").find(text[i]) == std::string_view::npos)
            return false;
    return true;
}

QString Q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The first line of each message: the failure with its path, before the line that says why.
QStringList FirstLines(const QStringList& messages)
{
    QStringList lines;
    for (const QString& message : messages)
        lines << message.section('\n', 0, 0);
    return lines;
}

} // namespace

class CaseFiles : public DesignWindowTest
{
protected:
    // Saves the current case through Save as under the cases folder.
    std::filesystem::path SaveAs(const std::string& fileName)
    {
        const auto path = m_tree.CasesFolder() / fileName;
        m_ui.QueueFile(Q(path));
        m_window->mnuEnregistrerSousClick();
        return path;
    }

    void Open(const std::filesystem::path& path, bool fromStructureForm = false)
    {
        m_ui.QueueFile(Q(path));
        m_window->mnuOuvrirClick(fromStructureForm);
    }

    // Writes a case file into the cases folder with the companion that matches it, so that opening it
    // asks nothing.
    std::filesystem::path WriteCaseFile(const std::string& fileName, const std::string& bytes)
    {
        const auto path = m_tree.Write("files/cases/" + fileName, bytes);
        const TFileDigest digest = Tmd5Cls().DigestFile(path);
        platform::WriteFileAtomically(CompanionPath(path), Tmd5Cls::DigestToHex(digest.digest) + "\r\n");
        return path;
    }

    // A case file of the shared fixtures ("case_<name>.dca"), copied into the cases folder.
    std::filesystem::path CopyFixture(const std::string& name)
    {
        const auto fixture =
            std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" / ("case_" + name + ".dca");
        return WriteCaseFile(name + ".dca", testsupport::ReadBytes(fixture));
    }

    // Starts a case named "Kept" in a new design window, whose structure kind is the one a structure form of
    // that kind holds: a changed case, which Open asks about.
    void StartKeptCase(TStructureKind kind)
    {
        m_window = OpenWindow(); // whatever the previous case became is not asked about
        m_ui.QueueInput("Kept");
        m_window->mnuNouveauClick();
        m_window->CurrentCase().SetStructureType(kind);
    }
};

TEST_F(CaseFiles, SaveAsNamesTheCaseAfterItsFileAndWritesTheCompanion)
{
    m_window->mnuFlexPavementClick();
    const auto path = SaveAs("Route 1.dca");
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(m_ui.ProposedNames(), QStringList{Q(m_tree.CasesFolder() / "Dim1.dca")});
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Route 1");
    EXPECT_EQ(m_window->windowTitle(), Phrase(14) + Phrase(15) + "Route 1");
    EXPECT_TRUE(m_window->Action("mnuEnregistrer")->isEnabled());
    const std::string companion = testsupport::ReadBytes(m_tree.CasesFolder() / "Route 1.dca.chk");
    EXPECT_TRUE(IsCompanionText(companion)) << companion;

    // Saving again asks before replacing the file it was saved to.
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::No);
    m_window->mnuEnregistrerClick();
    EXPECT_EQ(m_ui.Texts(Kind::Question), QStringList{Phrase(85) + "Route 1.dca" + Phrase(86)});
}

TEST_F(CaseFiles, SavingACaseWithoutItsFileNameAsksForOne)
{
    struct Case
    {
        const char* state;
        std::string folder;
    };
    const Case cases[] = {{"a new case", ""}, {"a folder but no file name", "somewhere"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        m_ui.Clear();
        m_window->CurrentCase().FileFolder = c.folder;
        m_window->CurrentCase().FileName.clear();
        const auto path = m_tree.CasesFolder() / "asked.dca";
        m_ui.QueueFile(Q(path));
        m_window->mnuEnregistrerClick();
        EXPECT_EQ(m_ui.ProposedNames().size(), 1);
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(m_window->CurrentCase().FileName, "asked.dca");
        std::filesystem::remove(path);
    }
}

TEST_F(CaseFiles, SaveThenOpenAsksNothingAndShowsTheCase)
{
    m_window->mnuFlexPavementClick();
    m_window->CurrentCase().Climat.IsSet = true;
    m_window->CurrentCase().Climat.Name = "Confluent Central";
    const auto path = SaveAs("Route 2.dca");
    m_ui.QueueInput("Other");
    m_window->mnuNouveauClick();
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Other");
    EXPECT_EQ(m_window->RowState(Row::StructureType), State::Empty);

    m_ui.Clear();
    Open(path);
    EXPECT_TRUE(m_ui.Boxes().empty()) << m_ui.Boxes()[0].text.toStdString();
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Route 2");
    EXPECT_EQ(m_window->windowTitle(), Phrase(14) + Phrase(15) + "Route 2");
    EXPECT_EQ(m_window->RowValue(Row::StructureType), Phrase(105));
    EXPECT_EQ(m_window->RowValue(Row::Climate), "Confluent Central");
    EXPECT_EQ(m_window->RowState(Row::Climate), State::Complete);
    EXPECT_TRUE(Checked("mnuFlexPavement"));
    EXPECT_TRUE(m_window->Action("mnuEnregistrer")->isEnabled());
    EXPECT_EQ(m_window->CurrentCase().FileName, "Route 2.dca");
}

TEST_F(CaseFiles, AFileThatDoesNotMatchItsCompanionIsOpenedOnlyWhenTheUserSaysSo)
{
    m_window->mnuFlexPavementClick();
    const auto path = SaveAs("Route 3.dca");
    const auto companion = m_tree.CasesFolder() / "Route 3.dca.chk";
    const std::string file = testsupport::ReadBytes(path);
    const std::string digest = testsupport::ReadBytes(companion);
    struct Case
    {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"one byte flipped",
         [&]
         {
             std::string flipped = file;
             flipped[flipped.size() / 2] ^= 0x01;
             platform::WriteFileAtomically(path, flipped);
         }},
        {"companion deleted", [&] { std::filesystem::remove(companion); }},
        {"companion in upper case",
         [&]
         {
             std::string upper = digest;
             for (char& c : upper)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             platform::WriteFileAtomically(companion, upper);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        platform::WriteFileAtomically(path, file);
        platform::WriteFileAtomically(companion, digest);
        m_ui.QueueInput("Kept");
        m_window->mnuNouveauClick();
        c.make();
        m_ui.Clear();
        Open(path);
        EXPECT_EQ(m_ui.Texts(Kind::Question), QStringList{Phrase(70)});
        EXPECT_EQ(m_window->CurrentCase().CaseName(), "Kept");
        EXPECT_EQ(m_window->windowTitle(), Phrase(14) + Phrase(15) + "Kept");
    }
    // Yes opens it all the same.
    platform::WriteFileAtomically(path, file);
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::Yes);
    Open(path);
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Route 3");
}

TEST_F(CaseFiles, AFailedReadKeepsTheCurrentCaseAndItsWindow)
{
    m_window->mnuFlexPavementClick();
    m_ui.QueueInput("Current");
    m_window->mnuModifierClick();
    const auto path = m_tree.Write("files/cases/broken.dca", "<?xml version=\"1.0\"?>\r\n<nothing/>\r\n");
    platform::WriteFileAtomically(path.string() + ".chk", "\r\n");
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::No); // the changed case discarded
    m_ui.QueueAnswer(platform::Answer::Yes);
    Open(path);
    ASSERT_FALSE(m_ui.Errors().isEmpty());
    EXPECT_EQ(m_ui.Errors().back(), Phrase(79) + Q(path));
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Current");
    EXPECT_EQ(m_window->RowValue(Row::StructureType), Phrase(105));
    EXPECT_TRUE(Checked("mnuFlexPavement"));

    // A file that cannot be read at all.
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::No);
    Open(m_tree.CasesFolder() / "absent.dca");
    EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(69)});
}

TEST_F(CaseFiles, AnOpenedCaseIsMarkedModifiedWhenItsGradientsDifferFromTheStoredModel)
{
    m_tree.RunOnDesignDatabase(
        "INSERT INTO GrThModels VALUES (1, 'Chaussée bidirectionnelle', 7000, 750, 0, 10);"
        "INSERT INTO GrThLayers VALUES (1, 1, 1, 0.00001), (2, 2, 1, 0.00003), (3, 3, 1, 0.00001);"
        "INSERT INTO GrThPeriodes VALUES (1, 1, 1, 25), (2, 2, 1, 50), (3, 3, 1, 25);"
        "INSERT INTO GrThValues VALUES (1, 0.03, 1, 1), (2, 0.05, 1, 2), (3, 0.07, 1, 3), (4, 0.02, 2, 1),"
        " (5, 0.03, 2, 2), (6, 0.04, 2, 3), (7, 0.01, 3, 1), (8, 0.02, 3, 2), (9, 0.03, 3, 3);");
    const std::optional<TGradientThermiqueCls> stored =
        LoadStoredGradientModel(*m_start->Session().DimensionDB(), "Chaussée bidirectionnelle");
    ASSERT_TRUE(stored.has_value());
    struct Case
    {
        const char* what;
        void (*edit)(TGradientThermiqueCls&);
        bool modified;
    };
    const Case cases[] = {
        {"chosen unchanged", [](TGradientThermiqueCls&) {}, false},
        {"a summer gradient edited", [](TGradientThermiqueCls& m) { m.GradientValues.At(3, 1) = 0.08; },
         true},
        {"a model no longer stored", [](TGradientThermiqueCls& m) { m.Name = "Modèle supprimé"; }, true},
    };
    m_window->mnuRigidPavementClick();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TGradientThermiqueCls& gradient = m_window->CurrentCase().GradientThermique;
        gradient = *stored;
        c.edit(gradient);
        gradient.IsModified = c.modified;
        const auto path = SaveAs(std::string(c.what) + ".dca");
        m_ui.Clear();
        Open(path);
        EXPECT_TRUE(m_ui.Boxes().empty());
        EXPECT_TRUE(m_window->CurrentCase().GradientThermique.IsUsed);
        EXPECT_EQ(m_window->CurrentCase().GradientThermique.IsModified, c.modified);
    }

    // Without the stored models nothing can be told: the case opens with the flag as read.
    m_window->CurrentCase().GradientThermique = *stored;
    m_window->CurrentCase().GradientThermique.GradientValues.At(3, 1) = 0.08;
    const auto edited = SaveAs("edited.dca");
    m_tree.RunOnDesignDatabase("DROP TABLE GrThValues;");
    m_ui.Clear();
    Open(edited);
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "edited");
    EXPECT_FALSE(m_window->CurrentCase().GradientThermique.IsModified);
}

TEST_F(CaseFiles, AStructureFormOpensOnlyCasesOfItsOwnKind)
{
    m_window->mnuRigidPavementClick();
    const auto rigid = SaveAs("rigid.dca");
    m_ui.QueueInput("Semi");
    m_window->mnuNouveauClick();
    m_window->mnuFlexPavementClick();
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::No); // the changed case discarded
    Open(rigid, true);
    EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(72) + Q(rigid) + Phrase(73)});
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Semi");
    // From the File menu any kind opens.
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::No);
    Open(rigid);
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(m_window->CurrentCase().StructType(), TStructureKind::Rigid);
}

TEST_F(CaseFiles, AStructureFormRefusesAFileThatLacksWhatItsKindNeedsAndKeepsItsCase)
{
    struct Case
    {
        const char* fixture;
        TStructureKind formKind;
        int sentence;      // 0: the file opens
        int afterSentence; // 0: the path ends the message
    };
    const Case cases[] = {
        {"struct_type_text", TStructureKind::Flexible, 71, 0}, // the structure kind cannot be read
        {"flexible", TStructureKind::SemiRigid, 72, 73},
        {"no_climate", TStructureKind::Flexible, 74, 0},
        {"no_traffic", TStructureKind::Flexible, 75, 0},
        {"rigid_incomplete", TStructureKind::Rigid, 76, 0},
        {"semirigid_incomplete", TStructureKind::SemiRigid, 77, 0},
        {"flexible_incomplete", TStructureKind::Flexible, 78, 0},
        {"flexible", TStructureKind::Flexible, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.fixture) + " from a form of kind " +
                     std::to_string(static_cast<int>(c.formKind)));
        const auto path = CopyFixture(c.fixture);
        StartKeptCase(c.formKind);
        m_ui.Clear();
        m_ui.QueueAnswer(platform::Answer::No); // the changed case discarded
        Open(path, true);
        EXPECT_EQ(m_ui.Texts(Kind::Question),
                  QStringList{Phrase(SentenceNumber(TMainformSentence::UnsavedCaseQuestion))});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(m_window->CurrentCase().StructType(), c.formKind);
        if (c.sentence == 0)
        {
            EXPECT_TRUE(m_ui.Errors().isEmpty());
            EXPECT_EQ(m_window->CurrentCase().FileName, path.filename().string());
            continue;
        }
        const QString message =
            Phrase(c.sentence) + Q(path) + (c.afterSentence != 0 ? Phrase(c.afterSentence) : "");
        EXPECT_EQ(m_ui.Errors(), QStringList{message});
        EXPECT_EQ(m_window->CurrentCase().CaseName(), "Kept");
        EXPECT_EQ(m_window->windowTitle(), Phrase(14) + Phrase(15) + "Kept");
        EXPECT_FALSE(m_window->Action("mnuEnregistrer")->isEnabled());
    }
}

TEST_F(CaseFiles, AFileThatCannotBeReadNamesItsOlderFormatFirst)
{
    struct Case
    {
        const char* version; // of the file, whose reading then fails
        bool older;
    };
    const Case cases[] = {
        {"<version_file>1.3.0.0</version_file>", true},
        {"<version_file>1.4.4.0</version_file>", false},
        {"<version_file>1.10.0.0</version_file>", false},
        // A version that is no version at all is not older: the reading's failure is what counts.
        {"<version_file>un.deux</version_file>", false},
        {"<version_file />", false},
    };
    // A version element without a value is named where it stands: the header.
    const QString noVersion = "\n" + Phrase(2189) + "\n" + Phrase(2197) + " (version_file)";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        const auto path = WriteCaseFile("truncated.dca", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                                         "<dataroot>\r\n"
                                                         "  <software>Stratova</software>\r\n"
                                                         "  <version_soft>1.3.0.0</version_soft>\r\n  " +
                                                             std::string(c.version) + "\r\n</dataroot>\r\n");
        StartKeptCase(TStructureKind::Flexible);
        m_ui.Clear();
        m_ui.QueueAnswer(platform::Answer::No); // the changed case discarded
        Open(path);
        QStringList expected{Phrase(79) + Q(path) +
                             (std::string_view(c.version) == "<version_file />" ? noVersion : QString())};
        if (c.older)
            expected.prepend(Phrase(1341) + Q(path));
        EXPECT_EQ(m_ui.Errors(), expected);
        EXPECT_EQ(m_ui.Boxes().size(), static_cast<std::size_t>(expected.size()) + 1) << "and the question";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(m_window->CurrentCase().CaseName(), "Kept");
    }
}

TEST_F(CaseFiles, WithoutTheConcreteModuleConcreteCasesAreRefusedAndTheCurrentOneKept)
{
    m_window->mnuWestergaardClick();
    const auto westergaard = SaveAs("westergaard.dca");
    m_window->mnuFlexPavementClick();
    m_window->mnuInlayClick();
    const auto inlay = SaveAs("inlay.dca");
    m_start->Session().Configuration()->SetDisplayConcrete(false);
    m_ui.Clear();
    Open(westergaard);
    EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(1615)});
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "inlay");
    m_ui.Clear();
    Open(inlay);
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(m_window->CurrentCase().ReinforceType, TReinforceKind::InlayOnAsphalt);
}

TEST_F(CaseFiles, AFailedSaveLeavesThePreviousFileAndCompanionAsTheyWere)
{
    m_window->mnuFlexPavementClick();
    const auto path = SaveAs("Route 4.dca");
    const auto companion = m_tree.CasesFolder() / "Route 4.dca.chk";
    const std::string file = testsupport::ReadBytes(path);
    const std::string digest = testsupport::ReadBytes(companion);

    // A value the case writer refuses: nothing of the old file is lost.
    m_window->CurrentCase().Climat.IsSet = true;
    m_window->CurrentCase().Climat.FrostIndex = std::nan("");
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_window->mnuEnregistrerClick();
    EXPECT_EQ(FirstLines(m_ui.Errors()), QStringList{Phrase(87) + Q(path)});
    EXPECT_EQ(testsupport::ReadBytes(path), file);
    EXPECT_EQ(testsupport::ReadBytes(companion), digest);

    m_ui.Clear();
    m_ui.QueueFile(Q(path));
    m_window->mnuEnregistrerSousClick();
    EXPECT_EQ(FirstLines(m_ui.Errors()), QStringList{Phrase(90) + Q(path)});
    EXPECT_EQ(testsupport::ReadBytes(path), file);
    EXPECT_EQ(testsupport::ReadBytes(companion), digest);
    const auto leftovers = std::distance(std::filesystem::directory_iterator(m_tree.CasesFolder()),
                                         std::filesystem::directory_iterator());
    EXPECT_EQ(leftovers, 2);
}

TEST_F(CaseFiles, ACompanionThatCannotBeWrittenIsReportedAsSuchAndTheNextOpenAsks)
{
    m_window->mnuFlexPavementClick();
    const auto path = SaveAs("Route 5.dca");
    const auto companion = CompanionPath(path);
    const std::string before = testsupport::ReadBytes(path);
    // A folder where the companion should be: the case file is written, its companion cannot be.
    std::filesystem::remove(companion);
    std::filesystem::create_directory(companion);
    struct Case
    {
        const char* command;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"Save",
         [&]
         {
             m_ui.QueueAnswer(platform::Answer::Yes);
             m_window->mnuEnregistrerClick();
         }},
        {"Save as", [&] { SaveAs("Route 5.dca"); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        m_ui.QueueInput("Other");
        m_window->mnuNouveauClick();
        m_window->mnuRigidPavementClick();
        m_window->CurrentCase().FileFolder = path.parent_path().string();
        m_window->CurrentCase().FileName = path.filename().string();
        m_ui.Clear();
        c.save();
        EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{Phrase(1684) + Q(path) + Phrase(1685)});
        EXPECT_TRUE(m_ui.Errors().isEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_NE(testsupport::ReadBytes(path), before) << "the case was saved";
        EXPECT_TRUE(std::filesystem::is_directory(companion));
        // The window treats the case as saved.
        EXPECT_TRUE(m_window->Action("mnuEnregistrer")->isEnabled());
        EXPECT_EQ(m_window->CurrentCase().FileName, "Route 5.dca");
    }
    EXPECT_EQ(m_window->windowTitle(), Phrase(14) + Phrase(15) + "Route 5");

    m_ui.Clear();
    Open(path);
    EXPECT_EQ(m_ui.Texts(Kind::Question), QStringList{Phrase(70)});
}

TEST_F(CaseFiles, AReadOnlyCaseFileIsNotSavedOver)
{
    namespace fs = std::filesystem;
    m_window->mnuFlexPavementClick();
    const auto path = SaveAs("Route 6.dca");
    const auto companion = CompanionPath(path);
    const std::string file = testsupport::ReadBytes(path);
    const std::string digest = testsupport::ReadBytes(companion);
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path, readOnly);
    m_window->mnuRigidPavementClick();

    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::Yes);
    m_window->mnuEnregistrerClick();
    EXPECT_EQ(FirstLines(m_ui.Errors()), QStringList{Phrase(87) + Q(path)});
    m_ui.Clear();
    SaveAs("Route 6.dca");
    EXPECT_EQ(FirstLines(m_ui.Errors()), QStringList{Phrase(90) + Q(path)});
    EXPECT_EQ(testsupport::ReadBytes(path), file);
    EXPECT_EQ(testsupport::ReadBytes(companion), digest);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, readOnly);

    // A read-only companion: the case is saved, and the window says its check file was not written.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(companion, readOnly);
    m_ui.Clear();
    SaveAs("Route 6.dca");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{Phrase(1684) + Q(path) + Phrase(1685)});
    EXPECT_NE(testsupport::ReadBytes(path), file);
    EXPECT_EQ(testsupport::ReadBytes(companion), digest);
}

TEST_F(CaseFiles, SavingThroughSymbolicLinksWritesTheFilesTheyPointTo)
{
    namespace fs = std::filesystem;
    m_window->mnuFlexPavementClick();
    const fs::path shared = m_tree.CasesFolder() / "shared";
    const auto real = SaveAs("real.dca");
    fs::create_directory(shared);
    fs::rename(real, shared / "real.dca");
    fs::rename(CompanionPath(real), shared / "real.dca.chk");
    const fs::path link = m_tree.CasesFolder() / "link.dca";
    fs::create_symlink("shared/real.dca", link);
    fs::create_symlink("shared/real.dca.chk", CompanionPath(link));

    m_window->mnuRigidPavementClick();
    m_ui.Clear();
    SaveAs("link.dca");
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(CompanionPath(link)));
    EXPECT_EQ(TCasCls::CheckFile(shared / "real.dca", static_cast<int>(TStructureKind::Rigid)), -3)
        << "the rigid case is in the file the link points to (it has no climate)";

    m_ui.QueueInput("Other");
    m_window->mnuNouveauClick();
    m_ui.Clear();
    Open(link);
    EXPECT_TRUE(m_ui.Boxes().empty()) << "the companion read through its link matches";
    EXPECT_EQ(m_window->CurrentCase().StructType(), TStructureKind::Rigid);
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "link");
}

TEST_F(CaseFiles, APipeADeviceOrAFolderIsNeitherSavedOverNorOpened)
{
    // Save as onto each is refused and leaves it as it was (as the superuser, saving over a device would
    // put a file in its place); Open says the file cannot be read instead of waiting on a pipe. The device
    // is a null device of the test's own, made where the system lets this user make one.
    namespace fs = std::filesystem;
    const fs::path folder = m_tree.CasesFolder();
    ASSERT_EQ(::mkfifo((folder / "pipe.dca").c_str(), 0600), 0);
    const bool withDevice = ::mknod((folder / "null.dca").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    fs::create_directory(folder / "folder.dca");
    fs::create_symlink("pipe.dca", folder / "to-pipe.dca");
    fs::create_symlink("null.dca", folder / "to-null.dca");
    struct Case
    {
        const char* target;
        fs::file_type type; // what stays there
    };
    const Case cases[] = {
        {"pipe.dca", fs::file_type::fifo},        {"to-pipe.dca", fs::file_type::fifo},
        {"null.dca", fs::file_type::character},   {"to-null.dca", fs::file_type::character},
        {"folder.dca", fs::file_type::directory},
    };
    for (const Case& c : cases)
    {
        if (c.type == fs::file_type::character && !withDevice)
            continue;
        SCOPED_TRACE(c.target);
        const fs::path path = folder / c.target;
        m_window->mnuFlexPavementClick();
        m_ui.Clear();
        SaveAs(c.target);
        EXPECT_EQ(FirstLines(m_ui.Errors()), QStringList{Phrase(90) + Q(path)});
        EXPECT_EQ(fs::status(path).type(), c.type);
        EXPECT_FALSE(fs::exists(fs::symlink_status(CompanionPath(path))));

        m_window = OpenWindow(); // a case without changes: Open asks nothing before choosing the file
        m_ui.Clear();
        Open(path);
        EXPECT_EQ(m_ui.Errors(),
                  QStringList{Phrase(SentenceNumber(TMainformSentence::ChosenFileUnreadable))});
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, withDevice ? 5u : 4u) << "nothing was written beside them";
}

TEST_F(CaseFiles, CaseNamesFromTheNameDialog)
{
    struct Case
    {
        const char* typed;
        std::string name;
        QStringList errors;
    };
    const Case cases[] = {
        {"Bridge", "Bridge", {}},
        {"   ", "Dim1", {}},
        {"", "Dim1", {Phrase(149)}}, // OK on an empty field renames nothing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        m_ui.Clear();
        m_ui.QueueInput(c.typed);
        m_window->mnuModifierClick();
        EXPECT_EQ(m_ui.Texts(Kind::Input), QStringList{Phrase(84)});
        EXPECT_EQ(m_ui.Errors(), c.errors);
        EXPECT_EQ(m_window->CurrentCase().CaseName(), c.name);
    }
    // A cancelled New keeps the case.
    m_ui.Clear();
    m_window->mnuFlexPavementClick();
    m_ui.QueueAnswer(platform::Answer::No); // its changes discarded, then the name dialog cancelled
    m_window->mnuNouveauClick();
    EXPECT_EQ(m_window->CurrentCase().StructType(), TStructureKind::SemiRigid);
    EXPECT_EQ(m_ui.Texts(Kind::Input), QStringList{Phrase(66)});
}

// New, Open and Quit on a case changed since it was saved ask whether to save it, discard the changes or
// cancel; Cancel leaves everything as it was. A case as it was saved or opened is left without a question.
// Yes whose save fails (a read-only file) is no leave to go on: the changed case stays, unsaved.
TEST_F(CaseFiles, LeavingAChangedCaseAsksToSaveDiscardOrCancel)
{
    enum class Command
    {
        New,
        Open,
        Quit
    };
    struct Case
    {
        Command command;
        bool changed;
        std::optional<platform::Answer> answer; // to the question, when one is asked
        bool wentOn;                            // the case was replaced, or the window closed
        const char* nameOnDisk;                 // in the saved file afterwards
        bool saveFails = false;                 // the case file is read-only
    };
    using A = platform::Answer;
    const Case cases[] = {
        {Command::New, true, A::Cancel, false, "Route 1"},
        {Command::New, true, A::No, true, "Route 1"},
        {Command::New, true, A::Yes, true, "Route 1 bis"},
        {Command::New, false, std::nullopt, true, "Route 1"},
        {Command::Open, true, A::Cancel, false, "Route 1"},
        {Command::Open, true, A::No, true, "Route 1"},
        {Command::Open, true, A::Yes, true, "Route 1 bis"},
        {Command::Open, false, std::nullopt, true, "Route 1"},
        {Command::Quit, true, A::Cancel, false, "Route 1"},
        {Command::Quit, true, A::No, true, "Route 1"},
        {Command::Quit, true, A::Yes, true, "Route 1 bis"},
        {Command::Quit, false, std::nullopt, true, "Route 1"},
        {Command::New, true, A::Yes, false, "Route 1", true},
        {Command::Open, true, A::Yes, false, "Route 1", true},
        {Command::Quit, true, A::Yes, false, "Route 1", true},
    };
    const QString question = Phrase(SentenceNumber(TMainformSentence::UnsavedCaseQuestion));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.command) * 10 + (c.changed ? 1 : 0) +
                     (c.answer ? static_cast<int>(*c.answer) * 100 : 0) + (c.saveFails ? 1000 : 0));
        m_window = OpenWindow();
        m_ui.Clear(); // what a cancelled command left unasked
        m_ui.QueueInput("Route 1");
        m_window->mnuNouveauClick();
        m_window->mnuFlexPavementClick();
        const auto path = SaveAs("Route 1.dca");
        if (c.changed)
        {
            m_ui.QueueInput("Route 1 bis");
            m_window->mnuModifierClick();
        }
        namespace fs = std::filesystem;
        if (c.saveFails)
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        TDimensionDBKnownModuliSource mixes(*m_start->Session().DimensionDB());
        const std::string changedContent = m_window->CurrentCase().FileContent({}, mixes).Bytes;
        m_ui.Clear();
        if (c.answer)
            m_ui.QueueAnswer(*c.answer);
        if (c.answer == A::Yes)
            m_ui.QueueAnswer(A::Yes); // the file exists: replace it
        bool wentOn = false;
        switch (c.command)
        {
            case Command::New:
                m_ui.QueueInput("Nouveau");
                m_window->mnuNouveauClick();
                wentOn = m_window->CurrentCase().CaseName() == "Nouveau";
                break;
            case Command::Open:
                Open(path);
                wentOn = m_window->CurrentCase().CaseName() == c.nameOnDisk;
                break;
            case Command::Quit:
            {
                QCloseEvent close;
                QApplication::sendEvent(m_window.get(), &close);
                wentOn = close.isAccepted();
                break;
            }
        }
        EXPECT_EQ(wentOn, c.wentOn);
        QStringList asked = m_ui.Texts(Kind::Question);
        asked = asked.filter(question.left(question.indexOf("%1")));
        EXPECT_EQ(asked.size(), c.answer ? 1 : 0);
        TCasCls onDisk("", "", "", 0, false, 1.0);
        ASSERT_EQ(onDisk.LoadFromFile(path), 0);
        EXPECT_EQ(onDisk.CaseName(), c.nameOnDisk);
        if (!c.wentOn)
        {
            EXPECT_EQ(m_window->CurrentCase().CaseName(), "Route 1 bis") << "the changed case is kept";
            EXPECT_EQ(m_window->CurrentCase().FileContent({}, mixes).Bytes, changedContent);
        }
        EXPECT_EQ(m_ui.Errors().size(), c.saveFails ? 1 : 0);
        if (c.saveFails)
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// The design window in the shipped sentences, whose refusals name what they refuse.
class CaseFilesInShippedWords : public CaseFiles
{
protected:
    void SetUp() override
    {
        m_tree.UseShippedSentences();
        CaseFiles::SetUp();
    }

    QString Said(int sentence) const
    {
        return QString::fromStdString(m_start->Session().Sentences()->GetSentence(sentence));
    }

    // Every entry of the cases folder with its bytes (a folder or a pipe by its type alone).
    std::map<std::string, std::string> CasesFolderNow() const
    {
        std::map<std::string, std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(m_tree.CasesFolder()))
            entries[entry.path().filename().string()] =
                entry.is_regular_file()
                    ? testsupport::ReadBytes(entry.path())
                    : "<type " + std::to_string(static_cast<int>(entry.status().type())) + ">";
        return entries;
    }
};

// A case that cannot be written says why, in the interface's language, and stays as it was: its name, its
// file, its caption; nothing is created in the folder and no file is changed.
TEST_F(CaseFilesInShippedWords, ACaseThatCannotBeWrittenSaysWhyAndKeepsItsNameAndFile)
{
    namespace fs = std::filesystem;
    const QString separator(QChar::fromLatin1(UserDecimalSeparator()));
    struct Case
    {
        const char* what;
        // Makes the current case and gives the file the save targets.
        std::function<fs::path()> prepare;
        bool saveAs; // else Save over the case's own file
        QString reason;
    };
    const QString mixMissing =
        "La couche 1 (« BBSG 0/10 à modules connus ») est un enrobé à modules connus (n° 7) "
        "que la base de données de conception ne contient pas. Choisissez pour cette couche un "
        "enrobé de la base dans le formulaire de la structure.";
    const auto openFlexible = [this]
    {
        const fs::path path = CopyFixture("flexible");
        Open(path);
        return path;
    };
    const auto hotJuly = [this]
    {
        StartKeptCase(TStructureKind::Flexible);
        TClimatCls& climate = m_window->CurrentCase().Climat;
        climate.IsSet = true;
        climate.Name = "Vallée Nord";
        climate.SetMonthlyTemperature(7, 60.0);
        return m_tree.CasesFolder() / "hot.dca";
    };
    const auto readOnly = [this]
    {
        StartKeptCase(TStructureKind::Flexible);
        const fs::path path = SaveAs("Kept.dca");
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        m_window->mnuRigidPavementClick(); // changed since
        return path;
    };
    const auto inPlaceOf = [this](const char* name, bool pipe)
    {
        StartKeptCase(TStructureKind::Flexible);
        const fs::path path = m_tree.CasesFolder() / name;
        if (pipe)
            EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_directory(path);
        return path;
    };
    const Case cases[] = {
        {"a known-moduli mix the database lacks, saved as a new file",
         [&]
         {
             openFlexible();
             return m_tree.CasesFolder() / "new1.dca";
         },
         true, mixMissing},
        {"the same case saved over its own file", openFlexible, false, mixMissing},
        {"a July hotter than any air measured", hotJuly, true,
         "Dans le mois 7 du climat :\nLa valeur 60 de « monthly_temperature » est supérieure au maximum de "
         "56" +
             separator + "7 !"},
        {"a read-only file", readOnly, false,
         "Le système de fichiers refuse l'écriture : permission refusée"},
        {"a folder in the file's place", [&] { return inPlaceOf("folder.dca", false); }, true,
         "Le système de fichiers refuse l'écriture : c'est un dossier"},
        {"a pipe in the file's place", [&] { return inPlaceOf("pipe.dca", true); }, true,
         "Le système de fichiers refuse l'écriture : ce chemin ne désigne pas un fichier ordinaire."},
        // Last: the mixes stay unreadable.
        {"a known-moduli mix in a database that cannot be read",
         [&]
         {
             openFlexible();
             m_tree.RunOnDesignDatabase("ALTER TABLE KnownModuliAsphaltName RENAME TO Elsewhere;");
             return m_tree.CasesFolder() / "new2.dca";
         },
         true,
         "La couche 1 (« BBSG 0/10 à modules connus ») est un enrobé à modules connus (n° 7) que la base de "
         "données de conception n'a pu fournir : elle ne peut être lue."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_window = OpenWindow();
        m_ui.Clear();
        const fs::path target = c.prepare();
        const TCasCls& cas = m_window->CurrentCase();
        const std::string name = cas.CaseName();
        const std::string fileName = cas.FileName;
        const std::string fileFolder = cas.FileFolder;
        const QString caption = m_window->windowTitle();
        const bool saveEnabled = m_window->Action("mnuEnregistrer")->isEnabled();
        const auto folderBefore = CasesFolderNow();
        m_ui.Clear();
        if (c.saveAs)
            SaveAs(target.filename().string());
        else
        {
            m_ui.QueueAnswer(platform::Answer::Yes); // replace the file
            m_window->mnuEnregistrerClick();
        }
        EXPECT_EQ(m_ui.Errors(), QStringList{Said(c.saveAs ? 90 : 87) + Q(target) + "\n" + c.reason});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(m_window->CurrentCase().CaseName(), name);
        EXPECT_EQ(m_window->CurrentCase().FileName, fileName);
        EXPECT_EQ(m_window->CurrentCase().FileFolder, fileFolder);
        EXPECT_EQ(m_window->windowTitle(), caption);
        EXPECT_EQ(m_window->Action("mnuEnregistrer")->isEnabled(), saveEnabled);
        EXPECT_EQ(CasesFolderNow(), folderBefore);
        fs::permissions(m_tree.CasesFolder(), fs::perms::owner_all);
        for (const auto& entry : fs::directory_iterator(m_tree.CasesFolder()))
        {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
            fs::remove_all(entry.path());
        }
    }
}

// Why the file system refused a save follows the interface's language, whatever the desktop's.
TEST_F(CaseFilesInShippedWords, AFailedSaveSaysItsCauseInTheInterfacesLanguage)
{
    namespace fs = std::filesystem;
    m_window = OpenWindow();
    m_window->Action("mnuEnglish")->trigger();
    StartKeptCase(TStructureKind::Flexible);
    const fs::path path = SaveAs("Kept.dca");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    m_window->mnuRigidPavementClick(); // changed since
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::Yes); // replace the file
    m_window->mnuEnregistrerClick();
    EXPECT_EQ(m_ui.Errors(),
              QStringList{Said(87) + Q(path) + "\nThe file system refuses the write: permission denied"});
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

// A case naming rows the design database does not hold (deleted since, or a case from another
// installation) opens, and the window names at once, in one box, every row the structure form's Compute
// would refuse: the layers' materials, the subfoundation and the soil given by their names, the adherence
// model. A database that cannot be read is said to be so, not to lack them.
TEST_F(CaseFilesInShippedWords, OpeningACaseWhoseRowsTheDatabaseLacksNamesEachInOneBox)
{
    StartKeptCase(TStructureKind::Flexible);
    m_ui.Clear();
    m_ui.QueueAnswer(platform::Answer::No); // the kept case's changes discarded
    Open(CopyFixture("flexible"));
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(
        m_ui.Texts(Kind::Warning),
        QStringList{"Le cas est ouvert, mais la base de données de conception ne contient pas ce qu'il "
                    "nomme :\nCouche 1 : « BBSG 0/10 à modules connus » (n° 7)\nCouche 2 : « Grave-bitume "
                    "classe 3 » (n° 12)\nSous-fondation : « Grave non traitée »\nSol : « Limon argileux »"
                    "\nModèle d'adhérence : « Collage partiel – chaussée âgée »\nChoisissez à leur place "
                    "des données de la base dans le formulaire de la structure : le calcul les refuse."});
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Chaussée souple voie 12 & bretelle");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A case without layers opens without a word.
    m_window = OpenWindow();
    m_ui.Clear();
    Open(CopyFixture("new"));
    EXPECT_TRUE(m_ui.Boxes().empty());

    // A database whose soils cannot be read.
    m_tree.RunOnDesignDatabase("ALTER TABLE Sol RENAME TO SolAilleurs;");
    m_window = OpenWindow();
    m_ui.Clear();
    Open(CopyFixture("flexible"));
    const QStringList warnings = m_ui.Texts(Kind::Warning);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_FALSE(warnings[0].contains("Limon argileux")) << "an unread soil is not a missing one";
    EXPECT_TRUE(
        warnings[0].endsWith("\n\nLe cas est ouvert, mais la base de données de conception ne peut être "
                             "lue : on ne peut dire si elle contient les matériaux et le modèle "
                             "d'adhérence qu'il nomme."))
        << warnings[0].toStdString();
}

// A case file holding a value that the windows would refuse, or a text no reader can take for its element,
// is refused, naming where the value stands, its element and why; the current case stays.
TEST_F(CaseFilesInShippedWords, ACaseFileWithAValueOutsideTheEditorsLimitsIsRefusedNamingIt)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        QString why;
    };
    const Case cases[] = {
        {"an axle load of 1e308 kN", "<axle_weight>130<", "<axle_weight>1e308<",
         "Dans la classe 1 du trafic :\nLa valeur 1E308 de « axle_weight » est supérieure au maximum de 4000 "
         "!"},
        {"a class frequency of -5 %", "<frequency>50<", "<frequency>-5<",
         "Dans la classe 2 du trafic :\nLa valeur -5 de « frequency » est inférieure au minimum de 0 !"},
        {"a frost index of -5", "<frost_index>120.5<", "<frost_index>-5<",
         // Its limits shown with the decimal the greatest frost index needs.
         "Dans la section du climat :\nLa valeur -5 de « frost_index » est inférieure au minimum de 0" +
             QString(QChar::fromLatin1(UserDecimalSeparator())) + "0 !"},
        {"a growth rate that is no number", "<increase_rate>2.5<", "<increase_rate>NaN<",
         "Dans la section du trafic :\nLa valeur NaN de « increase_rate » n'est pas un nombre fini !"},
        {"20.5 working days", "<workdays_nr>250<", "<workdays_nr>20.5<",
         "Dans la section du trafic :\nLa valeur 20.5 de « workdays_nr » n'est pas un nombre entier !"},
        {"a soil modulus of -50", "<modulus>50<", "<modulus>-50<",
         "Dans la section « ground_table » de la structure :\nLa valeur -50 de « modulus » doit être "
         "supérieure à 0 !"},
        {"a structure kind beyond what the program counts", "<struct_type>3<", "<struct_type>2147483648<",
         "Dans l'en-tête du cas :\nLa valeur 2147483648 de « struct_type » est supérieure au maximum de "
         "2147483647 !"},
    };
    const std::string fixture = testsupport::ReadBytes(std::filesystem::path(STRATOVA_FIXTURES_DIR) /
                                                       "casefiles" / "case_flexible.dca");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        StartKeptCase(TStructureKind::Flexible);
        const std::size_t at = fixture.find(c.from);
        ASSERT_NE(at, std::string::npos);
        const auto path =
            WriteCaseFile("hostile.dca", std::string(fixture).replace(at, std::strlen(c.from), c.to));
        m_ui.Clear();
        m_ui.QueueAnswer(platform::Answer::No); // the kept case's changes discarded
        Open(path);
        EXPECT_EQ(m_ui.Errors(), QStringList{Said(79) + Q(path) + "\n" + c.why});
        EXPECT_EQ(m_window->CurrentCase().CaseName(), "Kept");
    }
}
