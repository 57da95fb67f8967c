// The regional map: a click at a locality's pixels selects it by its Id and shows its values, OK gives
// the case that locality's name, frost index and 24 monthly values with the site's depth and soil, or
// nothing at all when a row is missing or the depth cannot be read.
#include "tests/editors/ClimateRows.h"
#include "tests/editors/qt/EditorWindowSupport.h"

#include "casemodel/untCas.h"
#include "casemodel/untParametres.h"
#include "editors/qt/GradientThermique.h"
#include "editors/qt/RegionalMap.h"
#include "editors/qt/RegionalMapPicture.h"
#include "foundation/NumberFormat.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace editortest;
using namespace climatetest;

namespace
{

// Pixels inside the rectangles of localities 4, 1 and 12, on an edge, and in a zone of no locality.
const QPoint kLocality4(450, 30);
const QPoint kLocality1(100, 30);
const QPoint kLocality12(30, 30);
const QPoint kEdge(71, 30);
const QPoint kOutside(30, 90);
constexpr double kDefaultDepth = 2500.0;

} // namespace

class RegionalMap : public EditorWindowTest
{
protected:
    RegionalMap()
    {
        // Gaps in the Ids: a click must find its locality's entry by Id, never by its place in the list.
        Build(LocalitySql(12, "Bas-pays Nord-Ouest", 89, 3.6, 8) +
              LocalitySql(4, "Plaine Nord-Est", 80.6, 3.5, 9) +
              LocalitySql(1, "Plaine Nord-Ouest", 133, 2.5, 10) +
              LocalitySql(9, "Sans rayonnement", 222, 1, 8, 10, false, true, false));
        m_parameters.SetValue(103, kDefaultDepth);
        DrawPicture("Francais");
    }

    void DrawPicture(const std::string& language)
    {
        std::vector<TVille> villes;
        m_db.LoadVilles(0, TDBRequestKind::rkAll, villes);
        TCityAreasCls areas;
        FillCityAreas(areas);
        const auto file = TRegionalMapForm::MapPicture(m_folder.Path(), language);
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(DrawRegionalMap(areas, villes, {"Indice de gel", "Hors région"})
                        .save(QString::fromStdString(file.string())));
    }

    std::unique_ptr<TRegionalMapForm> Open(const std::string& language = "Francais")
    {
        auto map =
            std::make_unique<TRegionalMapForm>(m_folder.Path(), nullptr, false, m_case, m_db, m_parameters);
        map->SetLanguageFolder(language);
        map->FormCreate();
        return map;
    }

    static QString Text(const TRegionalMapForm& map, const char* field)
    {
        return Find<QLineEdit>(map, field)->text();
    }
    static QString Selected(const TRegionalMapForm& map)
    {
        return Find<QComboBox>(map, "cbxVilles")->currentText();
    }

    TCasCls m_case{"Dim1", "", "", 0, false, 2.35};
    TParametresCls m_parameters{kHighestParameterNumber + 1};
};

TEST_F(RegionalMap, AClickSelectsTheLocalityAtThatPixelAndShowsItsValues)
{
    const auto map = Open();
    ASSERT_TRUE(map->MapLoaded());
    auto* picture = Find<QLabel>(*map, "Image1");
    // The picture is shown pixel for pixel, whatever the screen's scale.
    EXPECT_EQ(picture->size(), QSize(575, 336));
    auto* marker = Find<QWidget>(*map, "Shape1");
    struct Case
    {
        QPoint at;
        std::int32_t id;
        const char* name;
        const char* frostIndex;
        const char* meanTemperature;
    };
    // Twelve temperatures from t in steps of 1: a mean of t + 5.5.
    const Case cases[] = {
        {kLocality4, 4, "Plaine Nord-Est", "81", "9.0"},       {kEdge, 0, "", " ", " "},
        {kLocality1, 1, "Plaine Nord-Ouest", "133", "8.0"},    {kOutside, 0, "", " ", " "},
        {kLocality12, 12, "Bas-pays Nord-Ouest", "89", "9.1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Click(picture, c.at);
        EXPECT_EQ(map->SelectedCityId(), c.id);
        EXPECT_EQ(Selected(*map), QString::fromUtf8(c.name));
        EXPECT_EQ(Text(*map, "edtIndiceGel"), c.frostIndex);
        EXPECT_EQ(Text(*map, "edtTempMoyenne"),
                  QString(c.meanTemperature).replace('.', UserDecimalSeparator()));
        EXPECT_EQ(marker->isVisibleTo(map.get()), c.id > 0);
        if (c.id > 0)
        {
            EXPECT_EQ(marker->pos(), c.at);
        }
    }
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(RegionalMap, OkGivesTheCaseTheClickedLocalitysValuesAndTheSite)
{
    struct Case
    {
        const char* what;
        bool known;
        const char* typed;
        int frost;
        double depth;
    };
    const Case cases[] = {
        {"depth unknown: the numbered default", false, "", 1, kDefaultDepth},
        {"a depth with a decimal comma", true, "1,5", 2, 1.5},
        {"a depth of zero: water at the surface", true, "0", 0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_case.Climat.Clear();
        m_case.Climat.SetSeasonTemperature(1, -4.0);
        const auto map = Open();
        Click(Find<QLabel>(*map, "Image1"), kLocality4);
        auto* known = Find<QCheckBox>(*map, "ckxGroundWaterDepth");
        if (c.known)
            known->click();
        Type(Find<QLineEdit>(*map, "edtProfNappePh"), c.typed);
        map->findChild<QButtonGroup*>()->button(c.frost)->click();
        Find<QPushButton>(*map, "btnOk")->click();
        EXPECT_EQ(map->result(), QDialog::Accepted);
        const TClimatCls& climat = m_case.Climat;
        EXPECT_TRUE(climat.IsSet);
        EXPECT_EQ(climat.CityId, 4);
        EXPECT_EQ(climat.Name, "Plaine Nord-Est");
        EXPECT_DOUBLE_EQ(climat.FrostIndex, 80.6) << "the stored value, not the one shown";
        for (int month = 1; month <= 12; ++month)
        {
            EXPECT_DOUBLE_EQ(climat.GetMonthlyTemperature(month), 3.5 + month - 1);
            EXPECT_DOUBLE_EQ(climat.GetMonthlyRadiation(month), 9.0 + 2 * (month - 1));
        }
        EXPECT_EQ(climat.KnownDepth, c.known);
        EXPECT_DOUBLE_EQ(climat.WaterslickDepth, c.depth);
        EXPECT_EQ(climat.GroundFreezing, c.frost);
        EXPECT_DOUBLE_EQ(climat.GetSeasonTemperature(1), -4.0);
    }
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(RegionalMap, OkRefusesWhatWouldGiveTheCaseAWrongClimate)
{
    const QString depthRefused =
        QString::fromUtf8("La profondeur de la nappe phréatique doit être un nombre positif ou nul!");
    struct Case
    {
        const char* what;
        QPoint at;
        const char* depth; // null: not known
        QString error;
        bool isSet;
    };
    const Case cases[] = {
        {"no locality", kOutside, nullptr, QString::fromUtf8("Aucune zone n'a été sélectionnée"), false},
        {"a locality without radiations", QPoint(450, 200), nullptr,
         QString::fromUtf8("Lecture des villes dans la base de données a échoué!"), true},
        {"letters for the depth", kLocality4, "profond", depthRefused, true},
        {"a negative depth", kLocality4, "-1,5", depthRefused, true},
        {"no depth typed", kLocality4, "", depthRefused, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        // The case has a climate already: a refused OK leaves it as it was, or marks it unset when no
        // locality is chosen.
        m_case.Climat.Clear();
        m_case.Climat.IsSet = true;
        m_case.Climat.Name = "Avant";
        m_case.Climat.SetMonthlyTemperature(6, 20.0);
        const auto map = Open();
        Click(Find<QLabel>(*map, "Image1"), c.at);
        if (c.depth != nullptr)
        {
            Find<QCheckBox>(*map, "ckxGroundWaterDepth")->click();
            Type(Find<QLineEdit>(*map, "edtProfNappePh"), c.depth);
        }
        Find<QPushButton>(*map, "btnOk")->click();
        EXPECT_EQ(m_ui.Errors(), QStringList{c.error});
        EXPECT_NE(map->result(), QDialog::Accepted);
        EXPECT_EQ(m_case.Climat.IsSet, c.isSet);
        EXPECT_EQ(m_case.Climat.Name, "Avant");
        EXPECT_DOUBLE_EQ(m_case.Climat.GetMonthlyTemperature(6), 20.0);
    }
}

TEST_F(RegionalMap, ACaseWithAClimateReopensOnItsLocality)
{
    m_case.Climat.IsSet = true;
    m_case.Climat.CityId = 1;
    m_case.Climat.Name = "Plaine Nord-Ouest";
    m_case.Climat.FrostIndex = 132.6;
    m_case.Climat.KnownDepth = true;
    m_case.Climat.WaterslickDepth = 1234.56;
    m_case.Climat.GroundFreezing = 2;
    for (int month = 1; month <= 12; ++month)
        m_case.Climat.SetMonthlyTemperature(month, month); // sum 78: a mean of 6.5
    const auto map = Open();
    EXPECT_EQ(map->SelectedCityId(), 1);
    EXPECT_EQ(Selected(*map), "Plaine Nord-Ouest");
    EXPECT_EQ(Text(*map, "edtIndiceGel"), "133");
    EXPECT_EQ(Text(*map, "edtTempMoyenne"), QString("6.5").replace('.', UserDecimalSeparator()));
    EXPECT_TRUE(Find<QCheckBox>(*map, "ckxGroundWaterDepth")->isChecked());
    EXPECT_TRUE(map->findChild<QButtonGroup*>()->button(2)->isChecked());
    EXPECT_FALSE(Find<QWidget>(*map, "Shape1")->isVisibleTo(map.get()));
    // OK at once rewrites the climate from the locality's rows; the depth shown keeps every digit.
    Find<QPushButton>(*map, "btnOk")->click();
    EXPECT_DOUBLE_EQ(m_case.Climat.FrostIndex, 133.0);
    EXPECT_DOUBLE_EQ(m_case.Climat.GetMonthlyTemperature(12), 2.5 + 11);
    EXPECT_EQ(m_case.Climat.WaterslickDepth, 1234.56);
}

TEST_F(RegionalMap, TheListChoosesALocalityByItsEntry)
{
    const auto map = Open();
    auto* list = Find<QComboBox>(*map, "cbxVilles");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(3), "Bas-pays Nord-Ouest") << "in table order";
    list->setCurrentIndex(1);
    emit list->activated(1);
    EXPECT_EQ(map->SelectedCityId(), 4);
    EXPECT_EQ(Text(*map, "edtIndiceGel"), "81");
    EXPECT_FALSE(Find<QWidget>(*map, "Shape1")->isVisibleTo(map.get()));
}

TEST_F(RegionalMap, WithoutItsPictureTheMapIgnoresClicksAndTheListStillWorks)
{
    const auto map = Open("English"); // no picture drawn for this language
    EXPECT_EQ(m_ui.Errors(), QStringList{"La carte est indisponible! "});
    EXPECT_FALSE(map->MapLoaded());
    Click(Find<QLabel>(*map, "Image1"), kLocality4);
    EXPECT_EQ(map->SelectedCityId(), 0);
    auto* list = Find<QComboBox>(*map, "cbxVilles");
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_EQ(map->SelectedCityId(), 1);
}

TEST_F(RegionalMap, TheGradientCommandOpensTheChooserForConcreteDesignsOnly)
{
    {
        m_case.SetStructureType(TStructureKind::Flexible);
        const auto map = Open();
        EXPECT_FALSE(Find<QAction>(*map, "mnuThermalGradient")->isEnabled());
    }
    m_case.SetStructureType(TStructureKind::Rigid);
    const auto map = Open();
    QAction* command = Find<QAction>(*map, "mnuThermalGradient");
    ASSERT_TRUE(command->isEnabled());
    // The chooser takes the map's texts 18 to 46 as its texts 1 to 29.
    TLanguageMessages texts = map->Messages();
    texts[18] = "Choix du gradient";
    texts[46] = "Liens illisibles";
    map->SetMessages(texts);
    QString caption;
    QString lastText;
    uitest::WhenModal(
        [&]
        {
            auto* chooser = qobject_cast<TGradientThermiqueForm*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            caption = chooser->windowTitle();
            lastText = QString::fromStdString(chooser->Message(29));
            chooser->reject();
        });
    command->trigger();
    EXPECT_EQ(caption, "Choix du gradient");
    EXPECT_EQ(lastText, "Liens illisibles");
}
