// The design window's climate commands: the regional map works on the open case and its OK shows in the
// overview, its gradient command is offered for concrete designs, and the climate and gradient editors
// of the Database menu open on the design database in the window's language.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"
#include "editors/CityAreas.h"
#include "editors/qt/GradientThermiqueData.h"
#include "editors/qt/RegionalMap.h"
#include "editors/qt/RegionalMapPicture.h"
#include "editors/qt/ShowClimat.h"
#include "foundation/NumberFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

using namespace uitest;

namespace
{

using Row = TMainform::TRow;
using State = TMainform::TRowState;

const char* const kLocality =
    "INSERT INTO Villes VALUES (4, 'Plaine Nord-Est', 89, 0, 10);"
    "INSERT INTO HistoTemperatures VALUES (4, 3, 4, 7, 10, 14, 17, 19, 18, 15, 11, 7, 4);"
    "INSERT INTO RayonnementMensuel VALUES (4, 8, 14, 28, 42, 54, 56, 56, 48, 33, 19, 9, 6);";

// Two localities of the map's top band: Id 1 at x 71 to 126, Id 4 at x 425 to 470. The mean of Id 4's
// temperatures is 105.6 / 12 = 8.8.
const std::array<double, 12> kTemperatures4 = {0.5, 1.5, 4, 8, 12, 15, 17, 17, 13.5, 9.5, 5, 2.6};
const std::array<double, 12> kRadiations4 = {7.9,  13.7, 27.4, 42.1, 53.6, 56.2,
                                             55.8, 47.9, 33.1, 19.1, 9.4,  6.1};
const char* const kTwoLocalities =
    "INSERT INTO Villes VALUES (1, 'Plaine Nord-Ouest', 133, 0, 10);"
    "INSERT INTO HistoTemperatures VALUES (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);"
    "INSERT INTO RayonnementMensuel VALUES (1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);"
    "INSERT INTO Villes VALUES (4, 'Plaine Nord-Est', 89.4, 0, 10);"
    "INSERT INTO HistoTemperatures VALUES (4, 0.5, 1.5, 4, 8, 12, 15, 17, 17, 13.5, 9.5, 5, 2.6);"
    "INSERT INTO RayonnementMensuel VALUES (4, 7.9, 13.7, 27.4, 42.1, 53.6, 56.2, 55.8, 47.9, 33.1, 19.1, "
    "9.4, "
    "6.1);";

} // namespace

class ClimateCommands : public DesignWindowTest
{
protected:
    // The map picture of the tree's French design database, as the build draws it.
    void DrawMap(const std::vector<TVille>& localities)
    {
        TCityAreasCls areas;
        FillCityAreas(areas);
        const auto file = TRegionalMapForm::MapPicture(m_tree.Root(), "Francais");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(DrawRegionalMap(areas, localities, {"Indice de gel", "Hors de la région"})
                        .save(QString::fromStdString(file.string())));
    }
};

// The engineer's path: a concrete design, the Climate command, a click on the locality on the map, the
// depth of the water table and the soil, OK; the case has that locality's climate and the overview says so.
TEST_F(ClimateCommands, AClickOnTheMapGivesTheCaseThatLocalitysClimate)
{
    m_tree.RunOnDesignDatabase(kTwoLocalities);
    DrawMap({{1, "Plaine Nord-Ouest", 133, false, 10}, {4, "Plaine Nord-Est", 89.4, false, 10}});
    m_window->mnuRigidPavementClick();
    m_window->CurrentCase().Trafic.TrafficType = 2;
    struct Shown
    {
        bool marked = false;
        QString locality, frostIndex, meanTemperature;
    } shown;
    WhenModal(
        [&shown]
        {
            QWidget* map = QApplication::activeModalWidget();
            ASSERT_NE(map, nullptr);
            Click(map->findChild<QLabel*>("Image1"), QPoint(450, 30));
            shown.marked = map->findChild<QWidget*>("Shape1")->isVisible();
            shown.locality = map->findChild<QComboBox*>("cbxVilles")->currentText();
            shown.frostIndex = map->findChild<QLineEdit*>("edtIndiceGel")->text();
            shown.meanTemperature = map->findChild<QLineEdit*>("edtTempMoyenne")->text();
            map->findChild<QCheckBox*>("ckxGroundWaterDepth")->click();
            map->findChild<QLineEdit*>("edtProfNappePh")->setText("1500,5");
            map->findChild<QRadioButton*>("rbnGroundFrostSusceptibility1")->click();
            map->findChild<QPushButton*>("btnOk")->click();
        });
    m_window->Action("mnuClimat")->trigger();

    EXPECT_TRUE(shown.marked);
    EXPECT_EQ(shown.locality, "Plaine Nord-Est");
    EXPECT_EQ(shown.frostIndex, "89");
    EXPECT_EQ(shown.meanTemperature, QString("8.8").replace('.', UserDecimalSeparator()));
    const TClimatCls& climat = m_window->CurrentCase().Climat;
    EXPECT_TRUE(climat.IsSet);
    EXPECT_EQ(climat.CityId, 4);
    EXPECT_EQ(climat.Name, "Plaine Nord-Est");
    EXPECT_EQ(climat.FrostIndex, 89.4) << "the stored value, not the one shown";
    for (int month = 1; month <= 12; ++month)
    {
        EXPECT_EQ(climat.GetMonthlyTemperature(month), kTemperatures4[static_cast<std::size_t>(month - 1)]);
        EXPECT_EQ(climat.GetMonthlyRadiation(month), kRadiations4[static_cast<std::size_t>(month - 1)]);
    }
    EXPECT_TRUE(climat.KnownDepth);
    EXPECT_EQ(climat.WaterslickDepth, 1500.5);
    EXPECT_EQ(climat.GroundFreezing, 1);
    EXPECT_EQ(m_window->RowValue(Row::Climate), "Plaine Nord-Est");
    EXPECT_EQ(m_window->RowState(Row::Climate), State::Complete);
    EXPECT_TRUE(CommandOn("mnuComputation"));
    EXPECT_TRUE(m_ui.Boxes().empty()) << "the map picture is there: nothing to report";
}

TEST_F(ClimateCommands, TheMapGivesTheOpenCaseItsClimateAndTheOverviewShowsIt)
{
    m_tree.RunOnDesignDatabase(kLocality);
    m_window->mnuRigidPavementClick();
    m_window->CurrentCase().Trafic.TrafficType = 2;
    bool gradientOffered = false;
    WhenModal(
        [&gradientOffered]
        {
            auto* map = qobject_cast<TRegionalMapForm*>(QApplication::activeModalWidget());
            ASSERT_NE(map, nullptr);
            gradientOffered = map->findChild<QAction*>("mnuThermalGradient")->isEnabled();
            auto* list = map->findChild<QComboBox*>("cbxVilles");
            list->setCurrentIndex(0);
            emit list->activated(0);
            map->findChild<QPushButton*>("btnOk")->click();
        });
    m_window->Action("mnuClimat")->trigger();
    EXPECT_TRUE(gradientOffered) << "a concrete design";
    EXPECT_EQ(m_window->CurrentCase().Climat.Name, "Plaine Nord-Est");
    EXPECT_DOUBLE_EQ(m_window->CurrentCase().Climat.GetMonthlyRadiation(12), 6.0);
    EXPECT_EQ(m_window->RowValue(Row::Climate), "Plaine Nord-Est");
    EXPECT_EQ(m_window->RowState(Row::Climate), State::Complete);
    EXPECT_TRUE(CommandOn("mnuComputation")) << "traffic and climate are there";
    // The tree holds no map picture: the map said so in the window's language.
    EXPECT_EQ(m_ui.Errors(), QStringList{Phrase(277)});
}

TEST_F(ClimateCommands, TheMapClosedWithoutOkLeavesTheClimateAsItWas)
{
    m_window->mnuFlexPavementClick();
    bool gradientOffered = true;
    WhenModal(
        [&gradientOffered]
        {
            QWidget* map = QApplication::activeModalWidget();
            gradientOffered = map->findChild<QAction*>("mnuThermalGradient")->isEnabled();
            map->close();
        });
    m_window->Action("mnuClimat")->trigger();
    EXPECT_FALSE(gradientOffered) << "an asphalt design without concrete layer";
    EXPECT_FALSE(m_window->CurrentCase().Climat.IsSet);
    EXPECT_EQ(m_window->RowState(Row::Climate), State::Empty);
}

TEST_F(ClimateCommands, TheDatabaseEditorsOpenInTheWindowsLanguage)
{
    m_start->Session().Configuration()->SetAdministratorMode(true);
    m_window->ApplyAdministratorMode(true);
    struct Case
    {
        const char* command;
        int captionSentence;
    };
    for (const Case& c : {Case{"mnuDBClimat", 94}, Case{"mnuDBMateriaux", 95}, Case{"mnuGradientData", 98}})
    {
        SCOPED_TRACE(c.command);
        QString caption;
        WhenModal(
            [&caption]
            {
                QWidget* editor = QApplication::activeModalWidget();
                caption = editor->windowTitle();
                editor->close();
            });
        m_window->Action(c.command)->trigger();
        EXPECT_EQ(caption, Phrase(c.captionSentence));
    }
}
