// The simplified strengthening method driven as a road manager drives it: the start form's classic
// branch, the confirmation window with its photos, the three steps of the method's window on the shipped
// catalogue and reference data, Analyze, and the report in the viewer.
#include "tests/ui/UiTestSupport.h"

#include "foundation/DatabaseBuilder.h"
#include "foundation/qt/UpDown.h"
#include "platform/FileIO.h"
#include "reports/ui/MsgInputRich.h"
#include "reports/ui/RichEditMgr.h"
#include "reports/ui/ShowHTML.h"
#include "reports/ui/TechnicalNoteEditor.h"
#include "simplified/ui/CatalogueBrowser.h"
#include "simplified/ui/ImageManagementCtl.h"
#include "simplified/ui/PhotoManager.h"
#include "simplified/ui/SimplifiedComputationConfCtl.h"
#include "simplified/ui/SimplifiedComputationCtl.h"
#include "simplified/ui/SimplifiedComputationDBsCtl.h"
#include "tests/support/TempFolder.h"
#include "ui/MainChoiceCtl.h"
#include "ui/SolutionGelivite.h"
#include "ui/startup/SentenceTexts.h"
#include "windowtexts/SimplifiedComputationFrmTexts.h"

#include <QAbstractItemView>
#include <QAction>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace uitest;

namespace
{

const std::filesystem::path kData = STRATOVA_DATA_DIR;

template <class T>
T* Child(QWidget& window, const QString& name)
{
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// Chooses the item of a list whose id is given, as a click on it does.
void Choose(QWidget& window, const QString& name, int id)
{
    auto* choice = Child<QComboBox>(window, name);
    const int index = choice->findData(id);
    ASSERT_GE(index, 0) << name.toStdString() << " has no item " << id;
    choice->setCurrentIndex(index);
    emit choice->activated(index);
}

void ChooseIndex(QWidget& window, const QString& name, int index)
{
    auto* choice = Child<QComboBox>(window, name);
    ASSERT_LT(index, choice->count()) << name.toStdString();
    choice->setCurrentIndex(index);
    emit choice->activated(index);
}

QStringList Items(QWidget& window, const QString& name)
{
    QStringList items;
    auto* choice = Child<QComboBox>(window, name);
    for (int i = 0; i < choice->count(); ++i)
        items.push_back(choice->itemText(i));
    return items;
}

// The inspection answered: something other than "not informed" in each list, standing water seen.
void AnswerInspection(QWidget& window)
{
    for (const char* name : {"cbxELVIFailure", "cbxELVICrazing", "cbxELVIRutting", "cbxELACStandingWater"})
        Choose(window, QString::fromLatin1(name), 1);
}

// The window lies within the smallest screen the program is made for (1024 x 600, and the screen's free area
// when it is smaller) and each command button is shown wholly inside it, so that an engineer on a small
// screen reaches every command. (ctest runs these tests on such a screen too.)
void ExpectFitsTheScreen(QWidget& window, std::initializer_list<const char*> buttons)
{
    QCoreApplication::processEvents();
    const QSize screen = window.screen()->availableGeometry().size();
    const QSize available = screen.width() >= 1024 && screen.height() >= 600 ? screen : QSize(1024, 600);
    EXPECT_LE(window.width(), available.width()) << window.objectName().toStdString();
    EXPECT_LE(window.height(), available.height()) << window.objectName().toStdString();
    for (const char* name : buttons)
    {
        SCOPED_TRACE(window.objectName().toStdString() + " " + name);
        const auto* button = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window.rect().contains(place))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    }
}

// Pictures of the windows for a developer who looks at them: saved only when STRATOVA_SHOTS_DIR is set.
void Shot(QWidget& window, const std::string& name)
{
    const char* folder = std::getenv("STRATOVA_SHOTS_DIR");
    if (folder == nullptr)
        return;
    std::filesystem::create_directories(folder);
    // The layouts of rows built since the last event take their place first.
    QCoreApplication::processEvents();
    window.grab().save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
}

// The written reports with their pictures, kept beside the pictures of the windows for a browser.
void KeepReportFolder(const std::filesystem::path& reports, const std::string& name)
{
    const char* folder = std::getenv("STRATOVA_SHOTS_DIR");
    if (folder == nullptr)
        return;
    const std::filesystem::path copy = std::filesystem::path(folder) / name;
    std::filesystem::remove_all(copy);
    std::filesystem::copy(reports, copy, std::filesystem::copy_options::recursive);
}

} // namespace

class SimplifiedMethod : public ::testing::TestWithParam<int>
{
protected:
    SimplifiedMethod() { TestApplication(); }

    void SetUp() override
    {
        m_tree.UseShippedSentences();
        m_tree.UseShippedDesignData();
        std::filesystem::copy_file(kData / "database" / "simplified_computation.xml",
                                   m_tree.Root() / "database" / "simplified_computation.xml");
        std::filesystem::create_directories(m_tree.Root() / "reports");
        std::filesystem::copy(kData / "reports" / "templates", m_tree.Root() / "reports" / "templates",
                              std::filesystem::copy_options::recursive);
        if (GetParam() == 1)
        {
            std::string config = platform::ReadFileBytes(m_tree.Config());
            config.replace(config.find("Language=0"), 10, "Language=1");
            platform::WriteFileAtomically(m_tree.Config(), config);
            m_tree.WriteCompanion();
        }
        m_start = std::make_unique<TMainChoiceFrm>(m_tree.Environment());
        ASSERT_FALSE(m_start->StartupFailed());
        // The photos an engineer adds: one of the road surface, one of a core.
        m_start->SetPhotoManager(
            [this](QWidget*, TPictureWithDataList& photos, const std::vector<std::string>& subjects)
            {
                m_subjects = subjects;
                for (int type : {0, 1})
                {
                    QImage image(type == 0 ? 400 : 150, 300, QImage::Format_RGB32);
                    image.fill(type == 0 ? Qt::darkGray : Qt::darkYellow);
                    const auto file = m_photos.Path() / ("photo" + std::to_string(type) + ".jpg");
                    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "JPG"));
                    const int index = photos.AddFromFile(file);
                    photos.GetMetadata(index)->ObjectType = static_cast<TPhotoObjType>(type);
                    photos.GetMetadata(index)->Description = "photo " + std::to_string(type);
                }
            });
        m_ui.Clear();
    }

    std::string Language() const { return GetParam() == 0 ? "fr" : "en"; }

    // Opens the classic method from the start form with the script's steps armed.
    bool RunClassicMode()
    {
        m_start->findChild<QRadioButton*>("rbnMCClassic")->setChecked(true);
        m_start->resize(800, 600);
        Shot(*m_start, "startform_" + Language());
        return m_script.Run([this] { m_start->findChild<QPushButton*>("bbtnOk")->click(); });
    }

    TInstalledTree m_tree;
    testsupport::TempFolder m_photos;
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    std::unique_ptr<TMainChoiceFrm> m_start;
    TModalScript m_script;
    std::vector<std::string> m_subjects;
};

TEST_P(SimplifiedMethod, TheClassicBranchLeadsFromTheConfirmationThroughTheStepsToTheVerdictAndTheReport)
{
    m_script.Then<TSimplifiedComputationConfFrm>(
        [this](TSimplifiedComputationConfFrm& window)
        {
            auto* next = Child<QPushButton>(window, "btnNext");
            EXPECT_FALSE(next->isEnabled());
            Shot(window, "confirmation_empty_" + Language());
            Child<QCheckBox>(window, "ckxConfirmation")->click();
            Child<QLineEdit>(window, "edtPName")->setText("Route 12, section 3");
            Child<QLineEdit>(window, "edtPDesigner")->setText("A. Engineer");
            EXPECT_FALSE(next->isEnabled());
            Child<QPushButton>(window, "btnLoadPhoto")->click();
            EXPECT_TRUE(next->isEnabled());
            Shot(window, "confirmation_" + Language());
            ExpectFitsTheScreen(window, {"btnNext", "btnPrepaForm", "btnLoadPhoto"});
            // The list of data to confirm: no line opens with a blank.
            for (const QString& line : Child<QLabel>(window, "lblComment2")->text().split('\n'))
                EXPECT_TRUE(line.startsWith('-')) << line.toStdString();
            next->click();
        });
    m_script.Then<TSimplifiedComputationFrm>(
        [this](TSimplifiedComputationFrm& window)
        {
            EXPECT_TRUE(window.IsActivated());
            // A wearing course on an unbound foundation.
            ChooseIndex(window, "cbxELLayerNr", 1);
            ChooseIndex(window, "cbxELLayerMaterialTypes2", 2);
            AnswerInspection(window);
            // A local road: its category's asphalt bounds (40 to 200 mm) hold the road analysed below.
            Child<QLineEdit>(window, "edtELCurrentDailyTruckNr")->setText("100");
            Shot(window, "step1_" + Language());
            ExpectFitsTheScreen(window, {"btnExit"});
            EXPECT_TRUE(window.GoToStep(1));
            Shot(window, "step2_" + Language());
            EXPECT_TRUE(window.GoToStep(2));
            auto* count = Child<QComboBox>(window, "cbxALLayerNr");
            count->setCurrentIndex(2);
            emit count->activated(2);
            Shot(window, "step3_" + Language());
            ExpectFitsTheScreen(window, {"btnExit", "btnALAnalyze"});
            // A thickness that is no whole number is refused in the session's language, naming the row.
            Child<QLineEdit>(window, "edtALLayerThickness2")->setText("25 mm");
            ASSERT_EQ(m_ui.Errors().size(), 1);
            EXPECT_EQ(m_ui.Errors()[0], GetParam() == 0
                                            ? "L'épaisseur de la nouvelle couche 2 (\"25 mm\") n'est "
                                              "pas un nombre entier de millimètres !"
                                            : "The thickness of new layer 2 (\"25 mm\") is not a "
                                              "whole number of millimetres!");
            m_ui.Clear();
            // The second new layer's default type may not lie on the existing asphalt: refused in the
            // session's language.
            Child<QPushButton>(window, "btnALAnalyze")->click();
            EXPECT_EQ(m_ui.Errors().size(), 1);
            EXPECT_TRUE(
                m_ui.Errors().value(0).startsWith(GetParam() == 0 ? "Le type de mat" : "The material type"))
                << m_ui.Errors().join(" | ").toStdString();
            m_ui.Clear();
            // Asked whether to redesign a structure that does not resist frost: yes.
            m_ui.QueueAnswer(platform::Answer::Yes);
            // One new wearing course on the existing road.
            count->setCurrentIndex(1);
            emit count->activated(1);
            auto* report = Child<QAction>(window, "mnuRSimplified");
            EXPECT_FALSE(report->isEnabled());
            Child<QPushButton>(window, "btnALAnalyze")->click();
            EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join(" | ").toStdString();
            EXPECT_EQ(window.DesignCase().StructType(), TStructureKind::Flexible);
            EXPECT_TRUE(report->isEnabled()) << "a successful Analyze offers the report";
            Shot(window, "analyzed_" + Language());
            if (report->isEnabled())
                report->trigger();
            window.close();
        });
    m_script.Then<TTechnicalNoteEditorFrm>(
        [this](TTechnicalNoteEditorFrm& editor)
        {
            Shot(editor, "justification_" + Language());
            ExpectFitsTheScreen(editor, {"bbtnOk", "bbtnCancel", "tbtnCut", "tbtnUndo"});
            EXPECT_EQ(Child<QWidget>(editor, "tbtnCut")->property("text").toString(),
                      GetParam() == 0 ? "Couper" : "Cut");
            EXPECT_EQ(Child<QWidget>(editor, "tbtnBold")->toolTip(), GetParam() == 0 ? "Gras" : "Bold");
            editor.Frame()->Editor()->setPlainText("Trafic local, renforcement provisoire.");
            Child<QPushButton>(editor, "bbtnOk")->click();
        });
    m_script.Then<TSolutionGeliviteForm>(
        [this](TSolutionGeliviteForm& frost)
        {
            // 50 mm laid on the existing 50 mm of asphalt and 200 mm of unbound base.
            EXPECT_EQ(Child<QWidget>(frost, "sttHauteurStructure")->property("text").toString(), "300");
            EXPECT_EQ(frost.windowTitle(), GetParam() == 0 ? "Dimensionnement au gel" : "Frost design");
            Shot(frost, "frost_" + Language());
            frost.close();
        });
    m_script.Then<TMsgInputRichFrm>(
        [this](TMsgInputRichFrm& result)
        {
            const QString verdict = result.Frame()->Editor()->toPlainText();
            EXPECT_FALSE(verdict.contains('<')) << "every placeholder is replaced: " << verdict.toStdString();
            EXPECT_TRUE(verdict.contains(" %")) << verdict.toStdString();
            Shot(result, "result_" + Language());
            ExpectFitsTheScreen(result, {"bbtnOk"});
            Child<QPushButton>(result, "bbtnOk")->click();
        });
    m_script.Then<TfrmWebBrowser>(
        [this](TfrmWebBrowser& viewer)
        {
            Shot(viewer, "report_" + Language());
            KeepReportFolder(viewer.HtmlFile().parent_path(), "reports_" + Language());
            const std::filesystem::path report = viewer.HtmlFile();
            EXPECT_EQ(report.parent_path(), m_tree.Root() / "reports");
            const std::string html = platform::ReadFileBytes(report);
            EXPECT_NE(html.find("Route 12, section 3"), std::string::npos);
            EXPECT_NE(html.find("renforcement provisoire"), std::string::npos) << "the operator's comment";
            for (const char* photo : {"_Image0.bmp", "_Image1.bmp"})
            {
                const std::string name = report.stem().string() + photo;
                EXPECT_TRUE(std::filesystem::exists(report.parent_path() / name)) << name;
                EXPECT_NE(html.find(name), std::string::npos) << name;
            }
            viewer.close();
        });
    EXPECT_TRUE(RunClassicMode());
    EXPECT_EQ(m_subjects.size(), 3u);
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join(" | ").toStdString();
}

TEST_P(SimplifiedMethod, ThePhotoManagerAndTheCatalogueBrowserSpeakTheSessionsLanguage)
{
    const TLanguagesMgrCls& sentences = *m_start->Session().Sentences();
    TSimplifiedComputationDBCls catalogue;
    catalogue.LoadFromFile(m_tree.Root() / "database" / "simplified_computation.xml");
    catalogue.SetLanguage(sentences.Language());
    catalogue.ApplyMessages();
    TPictureWithDataList photos;
    const QString photoCaption = GetParam() == 0 ? "Gestionnaire de photos" : "Photo manager";
    const QString browserCaption = GetParam() == 0 ? "Base de données" : "Database";
    m_script.Then<TImageManagementFrm>(
        [&](TImageManagementFrm& window)
        {
            EXPECT_EQ(window.windowTitle(), photoCaption);
            Shot(window, "photomanager_" + Language());
            ExpectFitsTheScreen(window, {"btnOk"});
            window.close();
        });
    m_script.Then<TSimplifiedComputationDBsFrm>(
        [&](TSimplifiedComputationDBsFrm& window)
        {
            EXPECT_EQ(window.windowTitle(), browserCaption);
            Shot(window, "cataloguebrowser_" + Language());
            ExpectFitsTheScreen(window, {"bbtnSave", "bbtnCancel"});
            window.close();
        });
    // The photo manager asks for pictures at once on a first visit: a file that is no picture.
    const std::filesystem::path broken = m_photos.Write("abimee.jpg", "not a picture");
    m_ui.QueueFiles({QString::fromStdString(broken.string())});
    EXPECT_TRUE(m_script.Run(
        [&]
        {
            TCtrlLinkList terms;
            catalogue.GetObjectRepresentedTerms(terms);
            std::vector<std::string> subjects;
            for (const TCtrlLinkItem& term : terms)
                subjects.push_back(term.Text);
            ShowPhotoManager(m_start.get(), photos, subjects,
                             SentenceTexts(sentences, "TImageManagementFrm"));
            ShowCatalogueBrowser(m_start.get(), catalogue,
                                 SentenceTexts(sentences, "TSimplifiedComputationDBsFrm"));
        }));
    // The file that could not be read, named in the session's language.
    ASSERT_EQ(m_ui.Errors().size(), 1);
    EXPECT_TRUE(m_ui.Errors()[0].startsWith(GetParam() == 0 ? "La photo \"" : "The photo \""))
        << m_ui.Errors()[0].toStdString();
}

// The faults of the catalogue reader, of the case and of the method's choice lists read in the session's
// language: the texts the start form hands them, as the method's run hands them.
TEST_P(SimplifiedMethod, CatalogueCaseAndListFaultsSpeakTheSessionsLanguage)
{
    const TLanguagesMgrCls& sentences = *m_start->Session().Sentences();
    TSimplifiedComputationDBCls catalogue;
    catalogue.SetMessages(SentenceTexts(sentences, "TSimplifiedComputationDBCls"));
    catalogue.LoadFromFile(m_tree.Root() / "database" / "simplified_computation.xml");
    catalogue.SetLanguage(sentences.Language());
    TStartupSession& session = m_start->Session();
    TSimplifiedComputationCls simplifiedCase;
    TPictureWithDataList photos;
    TSimplifiedComputationFrm window(m_start.get(),
                                     TSimplifiedWindowServices{.application = *session.Application(),
                                                               .db = *session.DimensionDB(),
                                                               .parameters = *session.Parametres(),
                                                               .showFrostSolutions = nullptr,
                                                               .reportWriterTexts = {}},
                                     photos, simplifiedCase, catalogue);
    window.SetMessages(SentenceTexts(sentences, "TSimplifiedComputationFrm"));
    window.SetLanguage(sentences.Language());
    window.ApplyMessages();
    window.FormActivate();
    m_ui.Clear();

    const auto failure = [](const std::function<void()>& action) -> std::string
    {
        try
        {
            action();
        }
        catch (const platform::StratovaError& error)
        {
            return error.what();
        }
        return "(no failure)";
    };
    std::vector<TSol> soils;
    std::vector<TFondationL> bound;
    std::vector<TFondationNL> unbound;
    TMaterialTypeArray types;
    struct Case
    {
        const char* what;
        std::string message;
        std::vector<const char*> words[2]; // in French, in English
    };
    const Case cases[] = {
        {"a negative soil id",
         failure(
             [&] {
                 catalogue.GetSoils(-1, TDBRequestKind::rkSol, {"0", "0"}, soils);
             }),
         {{"L'ID du sol est invalide", "dans le fichier"},
          {"The ID of the soil is not valid", "in the file"}}},
        {"a negative bound foundation id",
         failure(
             [&] {
                 catalogue.GetBoundFoundations(-3, TDBRequestKind::rkFondation, {"0", "0"}, bound);
             }),
         {{"fondation liée", "invalide"}, {"bound foundation", "not valid"}}},
        {"an unbound foundation the catalogue does not hold",
         failure(
             [&] {
                 catalogue.GetUnboundFoundations(9999, TDBRequestKind::rkFondation, {"0", "0"}, unbound);
             }),
         {{"Aucune fondation non liée"}, {"No unbound foundation"}}},
        {"a soil query without appearance and age",
         failure([&] { catalogue.GetSoils(1, TDBRequestKind::rkSol, {"0"}, soils); }),
         {{"nombre de valeurs", "sol"}, {"number of attribute values", "soil"}}},
        {"a structure of eight layers",
         failure([&] { simplifiedCase.DefaultMaterialTypes(8, types); }),
         {{"nombre de couches"}, {"number of layers"}}},
    };
    const int language = GetParam();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + ": " + c.message);
        for (const char* word : c.words[language])
            EXPECT_NE(c.message.find(word), std::string::npos) << word;
        for (const char* word : c.words[1 - language])
            EXPECT_EQ(c.message.find(word), std::string::npos) << word;
    }

    // A product list left without a choice, as a click on an emptied list leaves it.
    ChooseIndex(window, "cbxALLayerNr", 1);
    m_ui.Clear();
    auto* products = Child<QComboBox>(window, "cbxALLayerProductTypes1");
    products->clear();
    emit products->activated(0);
    ASSERT_EQ(m_ui.Errors().size(), 1);
    EXPECT_TRUE(m_ui.Errors()[0].endsWith(language == 0 ? "Type de produit" : "Product type"))
        << m_ui.Errors()[0].toStdString();
}

// A catalogue that does not read stops the method with the reason in the session's language.
TEST_P(SimplifiedMethod, ACatalogueThatDoesNotReadIsReportedInTheSessionsLanguage)
{
    platform::WriteFileAtomically(m_tree.Root() / "database" / "simplified_computation.xml",
                                  "<simplified_computation><configuration>");
    RunClassicMode();
    ASSERT_EQ(m_ui.Errors().size(), 1);
    EXPECT_EQ(m_ui.Errors()[0].toStdString(),
              (GetParam() == 0 ? "Le fichier n'est pas un document XML bien formé dans le fichier : "
                               : "The file is not a well-formed XML document in the file: ") +
                  std::string("simplified_computation.xml"));
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, SimplifiedMethod, ::testing::Values(0, 1));

// The method's window opened straight on a started program, its defaults applied as when it is shown.
class SimplifiedWindow : public ::testing::Test
{
protected:
    SimplifiedWindow() { TestApplication(); }

    void SetUp() override
    {
        m_tree.UseShippedSentences();
        m_tree.UseShippedDesignData();
        m_start = std::make_unique<TMainChoiceFrm>(m_tree.Environment());
        ASSERT_FALSE(m_start->StartupFailed());
        m_catalogue.LoadFromFile(CataloguePath());
        m_catalogue.SetLanguage(0);
        TStartupSession& session = m_start->Session();
        m_case = std::make_unique<TSimplifiedComputationCls>(session.Parametres()->GetValue(65));
        m_window = std::make_unique<TSimplifiedComputationFrm>(
            m_start.get(),
            TSimplifiedWindowServices{.application = *session.Application(),
                                      .db = *session.DimensionDB(),
                                      .parameters = *session.Parametres(),
                                      .showFrostSolutions = nullptr,
                                      .reportWriterTexts = {}},
            m_photos, *m_case, m_catalogue);
        m_window->ApplyMessages();
        m_window->FormActivate();
        ASSERT_TRUE(m_window->IsActivated());
        m_ui.Clear();
    }

    // The shipped catalogue, unless a test gives another.
    virtual std::filesystem::path CataloguePath()
    {
        return kData / "database" / "simplified_computation.xml";
    }

    QWidget& W() { return *m_window; }
    QString Text(const char* name) { return Child<QWidget>(W(), name)->property("text").toString(); }
    int Page() { return Child<QTabWidget>(W(), "pclSteps")->currentIndex(); }
    void Type(const char* name, const QString& text) { Child<QLineEdit>(W(), name)->setText(text); }

    TInstalledTree m_tree;
    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    std::unique_ptr<TMainChoiceFrm> m_start;
    TSimplifiedComputationDBCls m_catalogue;
    std::unique_ptr<TSimplifiedComputationCls> m_case;
    TPictureWithDataList m_photos;
    std::unique_ptr<TSimplifiedComputationFrm> m_window;
};

TEST_F(SimplifiedWindow, OpensOnOneWearingCourseWithTheCataloguesFirstProductAndItsDefaultThickness)
{
    EXPECT_EQ(Text("lblELLayerDesc1"), "C. d'usure");
    TCtrlLinkList materials;
    m_catalogue.GetMaterials(materials);
    EXPECT_EQ(Child<QComboBox>(W(), "cbxELLayerMaterialTypes1")->currentText().toStdString(),
              materials[0].Text);
    EXPECT_EQ(Items(W(), "cbxELLayerMaterialTypes1").size(), 4) << "the soil is not a layer";
    TLayerList wearingCourses;
    m_catalogue.GetAsphaltProducts(0, 2, 2, wearingCourses);
    EXPECT_EQ(Child<QComboBox>(W(), "cbxELLayerProductTypes1")->currentText().toStdString(),
              wearingCourses.at(0).Text);
    EXPECT_EQ(Text("edtELLayerThickness1"), "50");
    EXPECT_TRUE(Child<QWidget>(W(), "ckxELLayerProductChoose1")->isHidden());
    EXPECT_EQ(Items(W(), "cbxRLNr"), QStringList({"0", "1"}));
    EXPECT_EQ(Items(W(), "cbxALLayerNr"), QStringList({"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(W().findChild<QWidget*>("cbxALLayerMaterialTypes1"), nullptr);
    // The shipped traffic model's trucks and their road category.
    EXPECT_FALSE(Text("edtELCurrentDailyTruckNr").isEmpty());
    EXPECT_TRUE(Text("lblELNetworkTrafficComment").startsWith("Réseau = R"));
    EXPECT_FALSE(Child<QAction>(W(), "mnuRSimplified")->isEnabled()) << "nothing analysed yet";
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(SimplifiedWindow, FourExistingLayersTakeTheDefaultTypesAndBoundTheOtherSteps)
{
    ChooseIndex(W(), "cbxELLayerNr", 3);
    const QStringList labels = {"C. d'usure", "Couche 2", "Couche 3", "Couche 4"};
    for (int row = 1; row <= 4; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(Child<QComboBox>(W(), QStringLiteral("cbxELLayerMaterialTypes%1").arg(row))->currentIndex(),
                  row - 1);
        EXPECT_EQ(Text(QStringLiteral("lblELLayerDesc%1").arg(row).toLatin1().constData()), labels[row - 1]);
    }
    EXPECT_EQ(Items(W(), "cbxRLNr"), QStringList({"0", "1", "2", "3", "4"}));
    EXPECT_EQ(Items(W(), "cbxALLayerNr"), QStringList({"0", "1", "2", "3"}));
    // Two layers milled whole leave room for two more new layers; a partly milled one stays.
    ChooseIndex(W(), "cbxRLNr", 2);
    EXPECT_EQ(Items(W(), "cbxALLayerNr").size(), 6);
    Child<QRadioButton>(W(), "rgpRLLastLayer1")->click();
    EXPECT_EQ(Items(W(), "cbxALLayerNr").size(), 5);
    EXPECT_TRUE(Child<QLineEdit>(W(), "edtRLRemainingThickness")->isEnabled());
}

// The shipped catalogue's paving stones (product 8).
TEST_F(SimplifiedWindow, PavingStonesKeepTheirOwnBoundsAndAreExplainedOnce)
{
    ChooseIndex(W(), "cbxELLayerNr", 1); // asphalt over an unbound foundation
    ASSERT_EQ(Child<QComboBox>(W(), "cbxELLayerMaterialTypes2")->currentIndex(), 2);
    const int allAppearances = Items(W(), "cbxELLayerVisualAppearances2").size();
    Choose(W(), "cbxELLayerProductTypes2", 8);
    EXPECT_EQ(Text("edtELLayerThickness2"), "100");
    auto* upDown = Child<TUpDown>(W(), "udnELLayerThickness2");
    EXPECT_EQ(upDown->Minimum(), 60);
    EXPECT_EQ(upDown->Maximum(), 150);
    EXPECT_EQ(Items(W(), "cbxELLayerVisualAppearances2").size(), allAppearances - 1);
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Info).size(), 1);
    Choose(W(), "cbxELLayerProductTypes2", 8);
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Info).size(), 1) << "said once";
}

// A value typed outside a field's bounds is the engineer's: the up-down beside it refuses to step from it
// with the refusal that leaving the step gives (the bounds named), and leaves it as typed; from a value
// within the bounds it steps, up to a bound at most.
TEST_F(SimplifiedWindow, AnUpDownRefusesToStepFromAValueOutsideTheBoundsAndLeavesItAsTyped)
{
    AnswerInspection(W());
    Child<QRadioButton>(W(), "rdnELGCBR")->click();
    struct Case
    {
        const char* field;
        const char* upDown;
        const char* typed;
        int direction;
        const char* shown; // after the step; the typed value when refused
        bool refused;
    };
    const Case cases[] = {
        // The wearing course: 25 to 80 mm by 10 with the shipped parameters.
        {"edtELLayerThickness1", "udnELLayerThickness1", "120", +1, "120", true},
        {"edtELLayerThickness1", "udnELLayerThickness1", "120", -1, "120", true},
        {"edtELLayerThickness1", "udnELLayerThickness1", "5", +1, "5", true},
        {"edtELLayerThickness1", "udnELLayerThickness1", "75", +1, "80", false},
        {"edtELLayerThickness1", "udnELLayerThickness1", "80", -1, "70", false},
        // The soil's CBR: 1 to 100 %.
        {"edtELGCBR", "udnELGCBR", "150", -1, "150", true},
        {"edtELGCBR", "udnELGCBR", "4", +1, "5", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed + (c.direction > 0 ? " up" : " down"));
        Type(c.field, c.typed);
        m_ui.Clear();
        QStringList leaving;
        if (c.refused)
        {
            EXPECT_FALSE(m_window->GoToStep(1));
            leaving = m_ui.Errors();
            ASSERT_EQ(leaving.size(), 1);
            m_ui.Clear();
        }
        for (QToolButton* button : Child<TUpDown>(W(), c.upDown)->findChildren<QToolButton*>())
            if (button->arrowType() == (c.direction > 0 ? Qt::UpArrow : Qt::DownArrow))
                button->click();
        EXPECT_EQ(Text(c.field), c.shown);
        EXPECT_EQ(m_ui.Errors(), leaving);
        Type(c.field, c.field == std::string("edtELGCBR") ? "4" : "50");
    }
}

TEST_F(SimplifiedWindow, LeavingAStepIsRefusedWithItsMessageAndTheStepStays)
{
    // The inspection left on "not informed".
    EXPECT_FALSE(m_window->GoToStep(1));
    EXPECT_EQ(Page(), 0);
    ASSERT_EQ(m_ui.Errors().size(), 1);
    EXPECT_EQ(m_ui.Errors()[0],
              "Veuillez choisir une valeur différente de celle par défaut pour le champ : Fissures :");

    // A surface layer that is not asphalt.
    m_ui.Clear();
    AnswerInspection(W());
    m_ui.Clear();
    ChooseIndex(W(), "cbxELLayerMaterialTypes1", 2);
    EXPECT_FALSE(m_window->GoToStep(1));
    ASSERT_EQ(m_ui.Errors().size(), 1);
    EXPECT_TRUE(m_ui.Errors()[0].startsWith("Le type de matériau (\"")) << m_ui.Errors()[0].toStdString();

    // Asphalt again: the step is left, and the milling is checked in turn.
    m_ui.Clear();
    ChooseIndex(W(), "cbxELLayerMaterialTypes1", 0);
    ASSERT_TRUE(m_window->GoToStep(1));
    EXPECT_EQ(m_case->ExistingLayers.Count(), 1);
    EXPECT_FALSE(Child<QRadioButton>(W(), "rgpRLLastLayer1")->isEnabled()) << "nothing to mill partly";
    ChooseIndex(W(), "cbxRLNr", 1);
    Child<QRadioButton>(W(), "rgpRLLastLayer1")->click();
    Type("edtRLRemainingThickness", "50"); // not thinner than the 50 mm layer
    EXPECT_FALSE(m_window->GoToStep(2));
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(m_ui.Errors().size(), 1);
    Type("edtRLRemainingThickness", "20");
    EXPECT_TRUE(m_window->GoToStep(2));
    EXPECT_EQ(m_case->RemovedLayerCount, 1);
    EXPECT_EQ(m_case->LastLayerRemoval, 1);
    EXPECT_EQ(m_case->RemainingThickness, 20);
}

// Standing water chosen with the mouse in the shown window: the drainage advice is shown once, and after it
// one click on the next step's tab moves there (the advice's box must not leave the step waiting for a
// second click). Left on "not informed", the inspection keeps the step with its refusal instead.
TEST_F(SimplifiedWindow, AfterTheDrainageAdviceOneClickOnTheNextTabMovesThere)
{
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    auto* tabs = Child<QTabWidget>(W(), "pclSteps");
    QTabBar* bar = tabs->tabBar();
    const auto chooseStandingWaterWithTheMouse = [&]
    {
        auto* water = Child<QComboBox>(W(), "cbxELACStandingWater");
        const int present = water->findData(1);
        ASSERT_GT(present, 0);
        water->setFocus();
        QTest::mouseClick(water, Qt::LeftButton);
        QAbstractItemView* list = water->view();
        ASSERT_TRUE(list->isVisible()) << "the click opens the list";
        const QRect item = list->visualRect(list->model()->index(present, 0));
        // A release as quick as a double click after the opening click is taken for the opening click's own.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(water->currentIndex(), present);
    };
    const QString advice = QString::fromUtf8(windowtexts::kSimplifiedComputationFrmTexts[383]);
    struct Case
    {
        const char* what;
        bool inspectionAnswered;
        int pageAfterOneClick;
        QStringList errors;
    };
    const Case cases[] = {
        {"the inspection left on not informed",
         false,
         0,
         {"Veuillez choisir une valeur différente de celle par défaut pour le champ : Fissures :"}},
        {"the inspection answered", true, 1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.inspectionAnswered)
            for (const char* name : {"cbxELVIFailure", "cbxELVICrazing", "cbxELVIRutting"})
                Choose(W(), QString::fromLatin1(name), 1);
        m_ui.Clear();
        chooseStandingWaterWithTheMouse();
        EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning), QStringList{advice});
        m_ui.Clear();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        EXPECT_EQ(Page(), c.pageAfterOneClick);
        EXPECT_EQ(bar->currentIndex(), c.pageAfterOneClick) << "the tab shown is the step shown";
        EXPECT_EQ(m_ui.Errors(), c.errors);
    }
}

TEST_F(SimplifiedWindow, NewLayersFollowTheirRowsAsTheyAreEdited)
{
    ChooseIndex(W(), "cbxALLayerNr", 2);
    ASSERT_EQ(m_case->NewLayers.Count(), 2);
    EXPECT_EQ(m_case->NewLayers.GetItem(0).MaterialType, TMaterialType::matBituminousMixture);
    EXPECT_EQ(m_case->NewLayers.GetItem(1).MaterialType, TMaterialType::matUnboundGranular);
    EXPECT_EQ(m_case->NewLayers.GetItem(1).Origin, 1);
    Type("edtALLayerThickness2", "250");
    EXPECT_EQ(m_case->NewLayers.GetItem(1).Thickness, 250);
    EXPECT_EQ(m_case->NewLayers.GetItem(1).ProductName,
              Child<QComboBox>(W(), "cbxALLayerProductTypes2")->currentText().toStdString());
    // The known-moduli box belongs to asphalt rows only.
    EXPECT_FALSE(Child<QWidget>(W(), "ckxALLayerKnownModuli1")->isHidden());
    EXPECT_TRUE(Child<QWidget>(W(), "ckxALLayerKnownModuli2")->isHidden());
    Child<QCheckBox>(W(), "ckxALLayerKnownModuli1")->click();
    EXPECT_EQ(m_case->NewLayers.GetItem(0).KnownModuli, 1);
    // Milling again empties the new layers.
    ChooseIndex(W(), "cbxRLNr", 1);
    EXPECT_EQ(m_case->NewLayers.Count(), 0);
    EXPECT_EQ(W().findChild<QWidget*>("cbxALLayerMaterialTypes1"), nullptr);
}

// Another number of new layers keeps what the engineer entered in the layers of each material, where the
// default order of that number puts them; a layer of a material the new order adds starts from its defaults.
TEST_F(SimplifiedWindow, AnotherNumberOfNewLayersKeepsWhatWasEnteredInTheirRows)
{
    ChooseIndex(W(), "cbxALLayerNr", 2); // asphalt, unbound foundation
    Child<QCheckBox>(W(), "ckxALLayerKnownModuli1")->click();
    auto* mixes = Child<QComboBox>(W(), "cbxALLayerProductTypes1");
    ASSERT_GE(mixes->count(), 1);
    const QString mix = mixes->itemText(mixes->count() - 1);
    ChooseIndex(W(), "cbxALLayerProductTypes1", mixes->count() - 1);
    Type("edtALLayerThickness1", "60");
    Type("edtALLayerThickness2", "250");
    const QString foundation = Child<QComboBox>(W(), "cbxALLayerProductTypes2")->currentText();

    ChooseIndex(W(), "cbxALLayerNr", 4); // asphalt, bound foundation, unbound foundation, sub-foundation
    EXPECT_TRUE(Child<QCheckBox>(W(), "ckxALLayerKnownModuli1")->isChecked());
    EXPECT_EQ(Child<QComboBox>(W(), "cbxALLayerProductTypes1")->currentText(), mix);
    EXPECT_EQ(Text("edtALLayerThickness1"), "60");
    EXPECT_EQ(Child<QComboBox>(W(), "cbxALLayerProductTypes3")->currentText(), foundation);
    EXPECT_EQ(Text("edtALLayerThickness3"), "250");
    ASSERT_EQ(m_case->NewLayers.Count(), 4);
    EXPECT_EQ(m_case->NewLayers.GetItem(0).Thickness, 60);
    EXPECT_EQ(m_case->NewLayers.GetItem(0).KnownModuli, 1);
    EXPECT_EQ(m_case->NewLayers.GetItem(0).ProductName, mix.toStdString());
    EXPECT_EQ(m_case->NewLayers.GetItem(2).Thickness, 250);
    EXPECT_EQ(m_case->NewLayers.GetItem(1).MaterialType, TMaterialType::matPerviousLeanConcrete);

    ChooseIndex(W(), "cbxALLayerNr", 1); // the asphalt alone
    EXPECT_EQ(Text("edtALLayerThickness1"), "60");
    ASSERT_EQ(m_case->NewLayers.Count(), 1);
    EXPECT_EQ(m_case->NewLayers.GetItem(0).Thickness, 60);
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(SimplifiedWindow, GoingStraightToTheNewLayersChecksTheMillingAgainstTheLayersAsTheyNowAre)
{
    AnswerInspection(W());
    ChooseIndex(W(), "cbxELLayerNr", 2); // asphalt, unbound, sub-foundation
    ASSERT_TRUE(m_window->GoToStep(1));
    ChooseIndex(W(), "cbxRLNr", 2);
    Child<QRadioButton>(W(), "rgpRLLastLayer1")->click();
    Type("edtRLRemainingThickness", "150");
    ASSERT_TRUE(m_window->GoToStep(2));
    ASSERT_TRUE(m_window->GoToStep(0));
    // The milled layer made thinner than what the milling leaves of it.
    Type("edtELLayerThickness2", "120");
    m_ui.Clear();
    EXPECT_FALSE(m_window->GoToStep(2)) << "straight from step 1 to step 3";
    EXPECT_EQ(m_ui.Errors(), QStringList{"L'épaisseur restante de la couche 2, fraisée en partie, doit être "
                                         "supérieure à 0 mm et inférieure à son épaisseur de 120 mm (150 mm "
                                         "saisis) !"});
    EXPECT_EQ(Page(), 0);

    // Another count of existing layers starts the milling again, on its page and in the case.
    ChooseIndex(W(), "cbxELLayerNr", 3);
    AnswerInspection(W());
    ASSERT_TRUE(m_window->GoToStep(2));
    EXPECT_EQ(m_case->RemovedLayerCount, 0);
    m_case->BuildResultLayers();
    EXPECT_EQ(m_case->ResultLayers.Count(), m_case->ExistingLayers.Count() + m_case->NewLayers.Count());
}

TEST_F(SimplifiedWindow, ShippedProductsThatTheTechnicalNoteListsLeaveNothingToJustify)
{
    AnswerInspection(W());
    Type("edtELCurrentDailyTruckNr", "500"); // RIIb: 140 to 240 mm of asphalt, the note's category II
    ASSERT_TRUE(m_window->GoToStep(2));
    ChooseIndex(W(), "cbxALLayerNr", 3);
    // The shipped wearing course under the regional designation is laid in fixed thicknesses only.
    Choose(W(), "cbxALLayerProductTypes1", 5);
    ASSERT_TRUE(Child<QComboBox>(W(), "cbxALLayerProductTypes1")->currentText().contains("AC-14Surf1-x"));
    EXPECT_FALSE(Child<QWidget>(W(), "cbxALLayerThickness1")->isHidden());
    EXPECT_TRUE(Child<QWidget>(W(), "edtALLayerThickness1")->isHidden());
    EXPECT_EQ(Items(W(), "cbxALLayerThickness1"), QStringList({"40", "45", "50", "55", "60"}));
    ChooseIndex(W(), "cbxALLayerThickness1", 1);
    EXPECT_EQ(m_case->NewLayers.GetItem(0).Thickness, 45);
    for (const char* row : {"2", "3"})
    {
        ChooseIndex(W(), QStringLiteral("cbxALLayerMaterialTypes") + row, 0);
        Choose(W(), QStringLiteral("cbxALLayerProductTypes") + row, 5);
        ASSERT_TRUE(Child<QComboBox>(W(), QStringLiteral("cbxALLayerProductTypes") + row)
                        ->currentText()
                        .contains("AC-14base3-x"));
        Type((std::string("edtALLayerThickness") + row).c_str(), "60");
    }
    // Any dialog that opens is noted and closed: the justification editor must not be one of them.
    QStringList dialogs;
    TModalScript script;
    for (int i = 0; i < 3; ++i)
        script.Then<QDialog>(
            [&](QDialog& dialog)
            {
                dialogs.push_back(QString::fromLatin1(dialog.metaObject()->className()));
                dialog.reject();
            });
    script.Run([this] { Child<QPushButton>(W(), "btnALAnalyze")->click(); });
    EXPECT_FALSE(dialogs.contains("TTechnicalNoteEditorFrm")) << dialogs.join(", ").toStdString();
    EXPECT_EQ(m_case->NoteCheckPassed, 1);
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join(" | ").toStdString();
    EXPECT_TRUE(Child<QAction>(W(), "mnuRSimplified")->isEnabled());
}

// Records which page the steps show whenever an error box opens.
class PageAtErrorServices : public ui::TScriptedUiServices
{
public:
    void Error(QWidget* parent, const QString& text) override
    {
        if (steps != nullptr)
            pages.push_back(steps->currentIndex());
        TScriptedUiServices::Error(parent, text);
    }

    const QTabWidget* steps = nullptr;
    std::vector<int> pages;
};

TEST_F(SimplifiedWindow, ARefusedStepChangeNeverShowsTheOtherPage)
{
    PageAtErrorServices services;
    const ui::ScopedUiServices scope(services);
    services.steps = Child<QTabWidget>(W(), "pclSteps");
    // The inspection left on "not informed": leaving step 1 for step 2 or 3 is refused.
    for (int page : {1, 2})
    {
        SCOPED_TRACE(page);
        services.pages.clear();
        EXPECT_FALSE(m_window->GoToStep(page));
        EXPECT_EQ(services.pages, std::vector<int>{0}) << "the refusal is shown over the page being left";
        EXPECT_EQ(Page(), 0);
    }
    AnswerInspection(W());
    services.pages.clear();
    EXPECT_TRUE(m_window->GoToStep(2));
    EXPECT_TRUE(services.pages.empty());
    EXPECT_EQ(Page(), 2);
}
