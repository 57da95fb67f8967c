// The design window: its first state, the design-choice commands, the computation's refusals, the
// language switch, help and About.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"
#include "foundation/AboutTexts.h"
#include "foundation/ApplicationCls.h"
#include "ui/About.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace uitest;
using Row = TMainform::TRow;
using State = TMainform::TRowState;

class DesignWindow : public DesignWindowTest
{
};

TEST_F(DesignWindow, ANewWindowShowsAnEmptyCaseWithOnlyTheCaseCommandsOn)
{
    EXPECT_EQ(m_window->windowTitle(), Phrase(14) + Phrase(15) + "Dim1");
    for (int row = 0; row < 5; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(m_window->Overview()->topLevelItem(row)->text(0), Phrase(3 + row));
        EXPECT_EQ(m_window->RowValue(static_cast<Row>(row)), "");
        EXPECT_EQ(m_window->RowState(static_cast<Row>(row)), State::Empty);
    }
    for (const char* off : {"mnuTrafics", "mnuClimat", "mnuComputation", "mnuEnregistrer"})
        EXPECT_FALSE(CommandOn(off)) << off;
    for (const char* on : {"mnuNouveau", "mnuOuvrir", "mnuModifier", "mnuEnregistrerSous"})
        EXPECT_TRUE(m_window->Action(on)->isEnabled()) << on;
    EXPECT_FALSE(m_window->Action("mnuAideHTML")->isVisible());
    EXPECT_FALSE(m_window->Action("mnuDefaultSimpleHisto")->isVisible());
    EXPECT_EQ(m_window->Action("mnuFichier")->text(), Phrase(16));
    EXPECT_EQ(m_window->StatusPanel(0),
              Phrase(12) + QString::fromStdString(TApplicationCls::GetFileVersion()));
    EXPECT_EQ(m_window->StatusPanel(1), "12.12.2026");
    EXPECT_EQ(m_window->StatusPanel(2), "Francais");
    EXPECT_EQ(m_window->StatusPanel(3), "");
    EXPECT_EQ(m_window->StatusPanel(4), "");
    EXPECT_TRUE(Checked("mnuFrancais"));
    EXPECT_FALSE(Checked("mnuEnglish"));
    EXPECT_EQ(m_window->Action("mnuEnglish")->text(), "Sentence 1");
    EXPECT_EQ(m_window->CurrentCase().CaseName(), "Dim1");
}

TEST_F(DesignWindow, DesignChoicesSetTheCaseKindsChecksAndRows)
{
    struct Step
    {
        const char* command;
        bool displayConcrete;
        TStructureKind kind;
        TReinforceKind reinforce;
        QString row0Value, row0Detail, row3;
    };
    // One sequence on one case: each step starts from what the step before left.
    const Step steps[] = {
        {"mnuFlexPavement", true, TStructureKind::SemiRigid, TReinforceKind::NewPavement, Phrase(105), "",
         Phrase(106)},
        {"mnuInlay", true, TStructureKind::SemiRigid, TReinforceKind::InlayOnAsphalt, Phrase(116),
         Phrase(118), Phrase(120)},
        {"mnuInlay", true, TStructureKind::SemiRigid, TReinforceKind::InlayOnAsphalt, Phrase(116),
         Phrase(118), Phrase(120)},
        {"mnuOverlay", false, TStructureKind::SemiRigid, TReinforceKind::OverlayOnAsphalt, Phrase(111),
         Phrase(113), Phrase(114)},
        {"mnuRigidPavement", true, TStructureKind::Rigid, TReinforceKind::NewPavement, Phrase(103), "",
         Phrase(104)},
        {"mnuOverlay", true, TStructureKind::SemiRigid, TReinforceKind::OverlayOnConcrete, Phrase(111),
         Phrase(112), Phrase(114)},
        {"mnuWestergaard", true, TStructureKind::Rigid, TReinforceKind::WestergaardStrengthening, Phrase(108),
         Phrase(109), Phrase(110)},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.command);
        m_start->Session().Configuration()->SetDisplayConcrete(step.displayConcrete);
        m_window->Action(step.command)->trigger();
        const TCasCls& cas = m_window->CurrentCase();
        EXPECT_EQ(cas.StructType(), step.kind);
        EXPECT_EQ(cas.ReinforceType, step.reinforce);
        EXPECT_TRUE(Checked(step.command));
        EXPECT_EQ(m_window->RowValue(Row::StructureType), step.row0Value);
        EXPECT_EQ(m_window->RowDetail(Row::StructureType), step.row0Detail);
        EXPECT_EQ(m_window->RowState(Row::StructureType), State::Complete);
        EXPECT_EQ(m_window->RowValue(Row::Structure), step.row3);
        EXPECT_EQ(m_window->RowState(Row::Structure), State::Incomplete);
        EXPECT_TRUE(CommandOn("mnuTrafics"));
        EXPECT_TRUE(CommandOn("mnuClimat"));
        EXPECT_FALSE(CommandOn("mnuComputation"));
    }
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(DesignWindow, ChangingTheReinforceKindOfACompleteStructureMakesItIncomplete)
{
    m_window->mnuFlexPavementClick();
    TCasCls& cas = m_window->CurrentCase();
    cas.SemiRigide()->IsComplete = true;
    m_window->mnuFlexPavementClick(); // already chosen: nothing happens
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Incomplete);
    m_window->mnuDBConnectionClick(); // nothing typed: no change
    m_window->mnuInlayClick();
    EXPECT_FALSE(cas.SemiRigide()->IsComplete);
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Incomplete);
    // A design choice that keeps the reinforce kind keeps the structure complete.
    cas.SemiRigide()->IsComplete = true;
    m_window->mnuFlexPavementClick();
    m_window->mnuInlayClick();
    EXPECT_EQ(m_window->RowState(Row::Structure), State::Incomplete);
}

TEST_F(DesignWindow, TheComputationRefusesACaseWithoutTrafficClimateOrStructureInThatOrder)
{
    TCasCls& cas = m_window->CurrentCase();
    m_window->mnuComputationClick();
    cas.Trafic.TrafficType = 2;
    m_window->mnuComputationClick();
    cas.Climat.IsSet = true;
    m_window->mnuComputationClick();
    EXPECT_EQ(m_ui.Errors(), (QStringList{Phrase(128), Phrase(129), Phrase(130)}));
}

TEST_F(DesignWindow, SwitchingLanguageChangesEveryTextAndBack)
{
    m_window->Action("mnuEnglish")->trigger();
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(m_window->Action("mnuFichier")->text(), "Sentence 16");
    EXPECT_EQ(m_window->Overview()->topLevelItem(2)->text(0), "Sentence 5");
    EXPECT_EQ(m_window->StatusPanel(0).left(10), "Sentence 1");
    EXPECT_EQ(m_window->StatusPanel(2), "English");
    EXPECT_EQ(m_window->StatusPanel(4), "");
    EXPECT_TRUE(Checked("mnuEnglish"));
    EXPECT_FALSE(Checked("mnuFrancais"));
    EXPECT_EQ(m_start->Session().Application()->LanguageImagesFolder().filename(), "");
    EXPECT_EQ(m_start->Session().Application()->LanguageImagesFolder().parent_path().filename(), "English");
    // The caption keeps its texts until a command sets it again.
    EXPECT_EQ(m_window->windowTitle(), Phrase(14) + Phrase(15) + "Dim1");

    // Qt's own texts (standard buttons, file dialogs) follow, as far as Qt's translations are installed.
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    EXPECT_EQ(yes(), "&Yes");

    m_window->Action("mnuFrancais")->trigger();
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
    {
        EXPECT_EQ(yes(), "&Oui");
    }
    EXPECT_EQ(m_window->Action("mnuFichier")->text(), Phrase(16));
    EXPECT_EQ(m_window->StatusPanel(2), "Francais");
    EXPECT_TRUE(Checked("mnuFrancais"));
    EXPECT_FALSE(Checked("mnuEnglish"));
    // The key source does not depend on the language.
    EXPECT_EQ(m_window->PrimaryKeySource(), BuildPrimaryKeySource(BuiltInAboutTexts()));
}

// The start form stays open beneath the design window, and every message box is captioned with the
// program's title: both speak the language switched to, the form's comment that of the method chosen.
TEST_F(DesignWindow, TheStartFormAndTheMessageBoxesFollowTheLanguageSwitchedTo)
{
    EXPECT_EQ(ui::ApplicationTitle(), Phrase(2151));
    m_start->findChild<QRadioButton*>("rbnMCClassic")->click();
    struct Switch
    {
        const char* item;
        QString programTitle, caption, ok, title2, comment;
    };
    for (const Switch& to :
         {Switch{"mnuEnglish", "Sentence 2151", "Sentence 1199", "Sentence 1200", "Sentence 49",
                 "Sentence 2152"},
          Switch{"mnuFrancais", Phrase(2151), Phrase(1199), Phrase(1200), Phrase(49), Phrase(2152)}})
    {
        SCOPED_TRACE(to.item);
        m_window->Action(to.item)->trigger();
        EXPECT_EQ(m_start->windowTitle(), to.caption);
        EXPECT_EQ(m_start->findChild<QPushButton*>("bbtnOk")->text(), to.ok);
        EXPECT_EQ(m_start->findChild<QLabel*>("lblTitre2")->text(), to.title2);
        EXPECT_EQ(m_start->findChild<QLabel*>("lblModeComments")->text(), to.comment);

        EXPECT_EQ(ui::ApplicationTitle(), to.programTitle);
        QString boxCaption;
        WhenModal(
            [&boxCaption]
            {
                if (QWidget* box = QApplication::activeModalWidget())
                {
                    boxCaption = box->windowTitle();
                    box->close();
                }
            });
        ui::TQtUiServices().Error(m_window.get(), "!");
        EXPECT_EQ(boxCaption, to.programTitle);
    }
}

TEST_F(DesignWindow, TheNextWindowOfTheRunOpensInTheLanguageSwitchedTo)
{
    m_window->Action("mnuEnglish")->trigger();
    m_window.reset();
    m_window = OpenWindow();
    ASSERT_FALSE(m_window->CreationFailed());
    EXPECT_EQ(m_window->StatusPanel(2), "English");
    EXPECT_TRUE(Checked("mnuEnglish"));
    EXPECT_EQ(m_window->Action("mnuFichier")->text(), "Sentence 16");
    EXPECT_EQ(m_start->windowTitle(), "Sentence 1199");
    EXPECT_EQ(ui::ApplicationTitle(), "Sentence 2151");
}

TEST_F(DesignWindow, TheOverviewShowsItsValuesInTheLanguageSwitchedTo)
{
    m_window->mnuRigidPavementClick();
    ASSERT_EQ(m_window->RowValue(Row::StructureType), Phrase(103));
    // Rows set before the switch, and not since, are shown again in the new language.
    struct Switch
    {
        const char* item;
        QString structureType, structure;
    };
    for (const Switch& to : {Switch{"mnuEnglish", "Sentence 103", "Sentence 104"},
                             Switch{"mnuFrancais", Phrase(103), Phrase(104)}})
    {
        SCOPED_TRACE(to.item);
        m_window->Action(to.item)->trigger();
        EXPECT_EQ(m_window->RowValue(Row::StructureType), to.structureType);
        EXPECT_EQ(m_window->RowValue(Row::Structure), to.structure);
    }
}

TEST_F(DesignWindow, ALanguageWhoseDatabaseDoesNotOpenLeavesTheProgramUsableInTheOldOne)
{
    for (const char* fault : {"missing", "not a database"})
    {
        SCOPED_TRACE(fault);
        m_ui.Clear();
        std::filesystem::remove(m_tree.EnglishDesignDatabase());
        if (std::string_view(fault) == "not a database")
            m_tree.Write("database/English/dimension.sqlite", "not a database at all");
        m_window->Action("mnuEnglish")->trigger();
        ASSERT_EQ(m_ui.Boxes().size(), 2u);
        // The database layer's box in the language of the database that does not open.
        EXPECT_TRUE(m_ui.Boxes()[0].text.startsWith("Sentence 2118\r")) << m_ui.Boxes()[0].text.toStdString();
        EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(58)});
        EXPECT_EQ(m_window->Action("mnuFichier")->text(), Phrase(16));
        EXPECT_TRUE(Checked("mnuFrancais"));
        EXPECT_FALSE(Checked("mnuEnglish"));
        EXPECT_EQ(m_window->StatusPanel(2), "Francais");
        EXPECT_EQ(m_window->StatusPanel(4), "");
        TDimensionDB* db = m_start->Session().DimensionDB();
        ASSERT_NE(db, nullptr);
        EXPECT_TRUE(db->TableExists("CorrectedTrucksDailyNumberParams"));
    }
    EXPECT_FALSE(std::filesystem::exists(m_tree.EnglishDesignDatabase()) &&
                 std::filesystem::file_size(m_tree.EnglishDesignDatabase()) == 0);
    // The program goes on: a later design window opens as usual.
    m_ui.Clear();
    const auto again = OpenWindow();
    EXPECT_FALSE(again->CreationFailed());
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(DesignWindow, AWindowWhoseLanguageDatabaseDoesNotOpenClosesAndTheNextOneOpens)
{
    m_window.reset();
    // The database in use stays open; its file is gone when the next window opens it again.
    const auto database = m_tree.DesignDatabase();
    const std::string bytes = testsupport::ReadBytes(database);
    std::filesystem::remove(database);
    m_ui.Clear();
    QApplication::setOverrideCursor(Qt::BusyCursor); // the opener's, which the failure leaves alone
    const auto failed = OpenWindow();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_TRUE(failed->CreationFailed());
    // The database layer's own box comes first, in the interface's language.
    ASSERT_EQ(m_ui.Boxes().size(), 2u);
    EXPECT_TRUE(m_ui.Boxes()[0].text.startsWith(Phrase(2118) + "\r"));
    EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(58)});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(database));
    ASSERT_NE(m_start->Session().DimensionDB(), nullptr);
    EXPECT_TRUE(m_start->Session().DimensionDB()->TableExists("CorrectedTrucksDailyNumberParams"));

    m_tree.Write("database/Francais/dimension.sqlite", bytes);
    m_ui.Clear();
    const auto again = OpenWindow();
    EXPECT_FALSE(again->CreationFailed());
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(DesignWindow, PdfHelpOpensTheLanguagesDocumentOrSaysItCannotWhereItIsAndHowToOpenIt)
{
    const std::filesystem::path pdf = m_tree.Root() / "help" / "Francais" / "Expert_Help.pdf";
    const QString path = QString::fromStdString(pdf.string());
    struct Case
    {
        const char* situation;
        bool present, viewer, accepted;
        bool opened;    // the desktop was asked to open it
        bool explained; // the box gives the path and how to open the file by hand
    };
    const Case cases[] = {
        {"missing", false, true, true, false, false},
        {"present, with a viewer", true, true, true, true, false},
        {"present, refused by the desktop", true, true, false, true, true},
        {"present, no viewer on the computer", true, false, true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.situation);
        std::filesystem::remove(pdf);
        if (c.present)
            m_tree.Write("help/Francais/Expert_Help.pdf", "%PDF-1.4\n");
        m_ui.Clear();
        m_ui.SetDocumentViewer(c.viewer);
        m_ui.SetOpenUrlResult(c.accepted);
        m_window->mnuAidePDFClick();
        EXPECT_EQ(m_ui.OpenedUrls(), c.opened ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
        const QStringList infos = m_ui.Texts(ui::TScriptedUiServices::Kind::Info);
        if (c.opened && !c.explained)
        {
            EXPECT_TRUE(m_ui.Boxes().empty());
            continue;
        }
        ASSERT_EQ(infos.size(), 1);
        EXPECT_TRUE(infos[0].startsWith(Phrase(135))) << infos[0].toStdString();
        EXPECT_TRUE(infos[0].contains(path)) << infos[0].toStdString();
        EXPECT_EQ(infos[0].contains("sudo apt install"), c.explained) << infos[0].toStdString();
    }
    // In English the explanation is in English.
    m_window->Action("mnuEnglish")->trigger();
    m_tree.Write("help/English/Expert_Help.pdf", "%PDF-1.4\n");
    m_ui.Clear();
    m_ui.SetDocumentViewer(false);
    m_window->mnuAidePDFClick();
    const QStringList infos = m_ui.Texts(ui::TScriptedUiServices::Kind::Info);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].startsWith("Sentence 135")) << infos[0].toStdString();
    EXPECT_TRUE(infos[0].contains("No program on this computer")) << infos[0].toStdString();
    EXPECT_FALSE(infos[0].contains("Aucun programme")) << infos[0].toStdString();
}

TEST_F(DesignWindow, AboutShowsTheSentencesAndKeepsTheKeySources)
{
    const std::string primary = BuildPrimaryKeySource(BuiltInAboutTexts());
    auto* about = m_window->findChild<TAboutForm*>("AboutForm");
    ASSERT_NE(about, nullptr);
    const auto credits = [about](const char* memo)
    { return about->findChild<QPlainTextEdit*>(memo)->toPlainText().split('\n'); };
    const QStringList frenchMaker = credits("memTarvo");
    struct Case
    {
        const char* language;
        QString caption;
        QString contact;
        std::string address;
    };
    const Case cases[] = {
        {"mnuFrancais", Phrase(137), Phrase(1137), FrenchSentence(1138)},
        {"mnuEnglish", "Sentence 137", "Sentence 1137", "Sentence 1138"},
        {"mnuFrancais", Phrase(137), Phrase(1137), FrenchSentence(1138)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        m_window->Action(c.language)->trigger();
        WhenModal([about] { about->close(); });
        m_window->mnuAboutClick();
        EXPECT_EQ(about->windowTitle(), c.caption);
        EXPECT_EQ(about->findChild<QLabel*>("lblContact")->text(), c.contact);
        EXPECT_EQ(about->Message(TAboutForm::kContactAddress), c.address);
        // The credits read in the box's language, line for line.
        const bool english = std::string_view(c.language) == "mnuEnglish";
        EXPECT_EQ(credits("memTarvo") == frenchMaker, !english);
        EXPECT_EQ(credits("memTarvo").size(), frenchMaker.size());
        EXPECT_EQ(credits("memAdministration").size(), 3);
        EXPECT_EQ(credits("memCendrix").size(), 2);
        EXPECT_EQ(about->BuildPrimaryKeySource(), primary);
        EXPECT_EQ(m_window->PrimaryKeySource(), primary);
    }
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(DesignWindow, ClosingTheWindowReleasesTheCaseAndLeavesTheStartFormUsable)
{
    m_window->close();
    EXPECT_TRUE(m_ui.Boxes().empty());
    m_window.reset();
    const auto again = OpenWindow();
    EXPECT_FALSE(again->CreationFailed());
    EXPECT_EQ(again->CurrentCase().CaseName(), "Dim1");
}
