// The design window's climate commands: the regional map works on the open case and its OK shows in the
// overview, its gradient command is offered for concrete designs, and the climate and gradient editors
// of the Database menu open on the design database in the window's language.
#include "tests/ui/DesignWindowFixture.h"

#include "casemodel/untCas.h"
#include "editors/qt/GradientThermiqueData.h"
#include "editors/qt/RegionalMap.h"
#include "editors/qt/ShowClimat.h"

#include <QComboBox>
#include <QPushButton>

using namespace uitest;

namespace
{

using Row = TMainform::TRow;
using State = TMainform::TRowState;

const char* const kLocality =
    "INSERT INTO Villes VALUES (4, 'Plaine Nord-Est', 89, 0, 10);"
    "INSERT INTO HistoTemperatures VALUES (4, 3, 4, 7, 10, 14, 17, 19, 18, 15, 11, 7, 4);"
    "INSERT INTO RayonnementMensuel VALUES (4, 8, 14, 28, 42, 54, 56, 56, 48, 33, 19, 9, 6);";

} // namespace

class ClimateCommands : public DesignWindowTest
{
};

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
    for (const Case& c : {Case{"mnuDBClimat", 94}, Case{"mnuGradientData", 98}})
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
