// The traffic input of a case: a model fills the window, an edit detaches the entry from it, Accept
// replaces the case's traffic only with a complete one, and an entry stored as a model is written whole or
// not at all.
#include "tests/editors/qt/TrafficWindowFixture.h"

#include "editors/qt/Trafic.h"

#include <QApplication>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace trafficwindows;
using namespace uitest;

class TrafficInputWindow : public TrafficWindowTest
{
protected:
    void SetUp() override { Build(kModels); }

    // The window of the mode over the case's traffic, shown as its opener shows it.
    TfrmTrafic& Open(int mode, TStructureKind structure = TStructureKind::SemiRigid)
    {
        m_window =
            std::make_unique<TfrmTrafic>(nullptr, mode, structure, m_traffic, m_db, m_parameters, nullptr);
        m_window->show();
        return *m_window;
    }

    // A traffic the case had before the window opened.
    void GiveTheCaseATraffic()
    {
        m_traffic.TrafficType = 2;
        m_traffic.HistoType = 1;
        m_traffic.Name = "";
        m_traffic.TrucksByDay = 999;
        m_traffic.WorkDays = 220;
        m_traffic.IncreaseRate = 3.0;
        m_traffic.LifeExpectancy = 15;
        m_traffic.AxlesTruckAverage = 2.0;
        m_traffic.IsCTDNManual = true;
        m_traffic.CTDNValue = 1000;
        m_traffic.CTDNCsrCsValue = 1000;
        THistoTrafic only;
        only.AxleWeight = 115;
        only.Frequency = 100;
        m_traffic.Classes = {only};
    }

    TTraficCls m_traffic;
    std::unique_ptr<TfrmTrafic> m_window;
};

TEST_F(TrafficInputWindow, ADetailedHistogramOpensOnTheFirstSimpleModelAndAcceptsIt)
{
    TfrmTrafic& window = Open(2);
    const auto* models = Find<QComboBox>(window, "cbxTraficModeles");
    ASSERT_EQ(models->count(), 2) << "the weigh-in-motion model is not offered";
    EXPECT_EQ(models->currentText(), "Autoroute");
    EXPECT_EQ(Text(window, "edtNombrePL"), "3000");
    EXPECT_EQ(Text(window, "edtCorrectedDailyTrucksNumber"), "2700");
    EXPECT_EQ(Text(window, "edtTauxAccAnnuel"), "2.0");
    EXPECT_EQ(Text(window, "edtNbrMoyEssPL"), "4.50");
    EXPECT_EQ(Grid(window)->rowCount(), 2);
    EXPECT_EQ(Cell(window, 1, 0), "2");
    EXPECT_EQ(Cell(window, 1, 2), "40.00");
    EXPECT_FALSE(Find<QAbstractButton>(window, "btnSauverDansBD")->isEnabled());

    Click(window, "btnAccepter");
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(window.result(), TfrmTrafic::kAccepted);
    EXPECT_EQ(m_traffic.TrafficType, 2);
    EXPECT_EQ(m_traffic.HistoType, 1);
    EXPECT_EQ(m_traffic.Name, "Autoroute");
    EXPECT_EQ(m_traffic.CTDNParamsId, 1);
    EXPECT_EQ(m_traffic.CTDNParams.LaneNumber.Wording, "Deux bandes");
    ASSERT_EQ(m_traffic.Classes.size(), 2u);
    EXPECT_EQ(m_traffic.Classes[0].Frequency, 60.0);
    const double total = 2700.0 * 300.0 * (std::pow(1.02, 30) - 1.0) / 0.02;
    EXPECT_NEAR(m_traffic.TruckTotal, total, total * 1e-12);
}

TEST_F(TrafficInputWindow, AnEditDetachesTheEntryFromItsModelWhichAcceptsWithTheCalculatorsChoices)
{
    TfrmTrafic& window = Open(2);
    Type(window, "edtNombreJoursOuvrables", "280");
    EXPECT_EQ(Find<QComboBox>(window, "cbxTraficModeles")->currentIndex(), -1);
    EXPECT_TRUE(Find<QAbstractButton>(window, "btnSauverDansBD")->isEnabled());

    Click(window, "btnAccepter");
    ASSERT_EQ(window.result(), TfrmTrafic::kAccepted) << m_ui.Errors().join('|').toStdString();
    // Named after its model, marked as edited: the report names it, and reopened it matches no model.
    EXPECT_EQ(m_traffic.Name, "Autoroute (modifié)");
    EXPECT_EQ(m_traffic.WorkDays, 280);
    EXPECT_EQ(m_traffic.CTDNParamsId, 0);
    EXPECT_EQ(m_traffic.CTDNParams.Id, 0);
    EXPECT_EQ(m_traffic.CTDNParams.LaneNumberId, 2);
    EXPECT_EQ(m_traffic.CTDNParams.LaneNumber.Wording, "Deux bandes") << "the report prints the wordings";
}

// The corrected number's calculator opens on the entry's own lanes, width and speed, those of its model
// first and then those chosen in it, whether the window was reopened or not; looking and accepting keeps
// them, and the case's traffic keeps what was chosen under the name of the model it was edited from.
TEST_F(TrafficInputWindow, TheCalculatorOpensOnTheEntrysChoicesAndAnAcceptAfterLookingKeepsThem)
{
    struct Look
    {
        bool reopen;           // the traffic window is opened again on the case first
        const char* shown[3];  // lane number, lane width, design speed as the calculator opens
        int speedChosen;       // the design speed chosen before Accept; -1 none
        const char* corrected; // the corrected field once accepted
    };
    const Look looks[] = {
        {false, {"Deux bandes", "Large", "Rapide"}, 0, "3375"}, // 3000 x 0.9 x 1.0 x 1.25
        {false, {"Deux bandes", "Large", "Lent"}, -1, "3375"},
        {true, {"Deux bandes", "Large", "Lent"}, -1, "3375"},
    };
    Open(2);
    for (const Look& look : looks)
    {
        SCOPED_TRACE(std::string(look.shown[2]) + (look.reopen ? " reopened" : ""));
        if (look.reopen)
        {
            Click(*m_window, "btnAccepter");
            ASSERT_EQ(m_window->result(), TfrmTrafic::kAccepted) << m_ui.Errors().join('|').toStdString();
            Open(2);
            EXPECT_EQ(Find<QComboBox>(*m_window, "cbxTraficModeles")->currentIndex(), -1);
        }
        QStringList shown;
        uitest::WhenModal(
            [&]
            {
                QWidget* calculator = QApplication::activeModalWidget();
                ASSERT_NE(calculator, nullptr);
                for (const char* list : {"cbxCLaneNumber", "cbxCLaneWidth", "cbxCDimSpeed"})
                    shown << Find<QComboBox>(*calculator, list)->currentText();
                if (look.speedChosen >= 0)
                    Find<QComboBox>(*calculator, "cbxCDimSpeed")->setCurrentIndex(look.speedChosen);
                Click(*calculator, "bbtnBSave");
            });
        Click(*m_window, "btnCDTNCompute");
        EXPECT_EQ(shown, (QStringList{look.shown[0], look.shown[1], look.shown[2]}));
        EXPECT_EQ(Text(*m_window, "edtCorrectedDailyTrucksNumber"), look.corrected);
    }
    Click(*m_window, "btnAccepter");
    ASSERT_EQ(m_window->result(), TfrmTrafic::kAccepted) << m_ui.Errors().join('|').toStdString();
    EXPECT_EQ(m_traffic.Name, "Autoroute (modifié)");
    EXPECT_EQ(m_traffic.CTDNCsrCsValue, 3375);
    const TTrafficCTDNParamsCls& kept = m_traffic.CTDNParams;
    EXPECT_EQ(std::vector<std::int32_t>({kept.LaneNumberId, kept.LaneWidthId, kept.DimSpeedId}),
              std::vector<std::int32_t>({2, 1, 1}));
    EXPECT_EQ(kept.DimSpeed.Wording, "Lent");
}

TEST_F(TrafficInputWindow, ARefusedAcceptLeavesTheCasesTrafficAsItWas)
{
    struct Case
    {
        const char* second;
        bool accepted;
    };
    for (const Case& c : {Case{"39", false}, Case{"41", false}, Case{"39,5", true}})
    {
        SCOPED_TRACE(c.second);
        GiveTheCaseATraffic();
        m_traffic.Name = "Autoroute";
        m_ui.Clear();
        TfrmTrafic& window = Open(2);
        TypeCell(window, 1, 2, c.second);
        Click(window, "btnAccepter");
        if (c.accepted)
        {
            EXPECT_EQ(window.result(), TfrmTrafic::kAccepted);
            EXPECT_EQ(m_traffic.Classes.at(1).Frequency, 39.5);
            continue;
        }
        EXPECT_EQ(m_ui.Errors(), QStringList{"La somme des fréquences doit être égale à 100% !"});
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(m_traffic.TrafficType, 2);
        EXPECT_EQ(m_traffic.TrucksByDay, 999);
        EXPECT_EQ(m_traffic.Classes.size(), 1u);
    }
}

TEST_F(TrafficInputWindow, EmptyFieldsAndCellsAreNamedBeforeAnythingIsAccepted)
{
    TfrmTrafic& window = Open(2);
    Type(window, "edtNombreJoursOuvrables", "");
    Type(window, "edtDureeService", "");
    Click(window, "btnAccepter");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Ce champ est vide! Veuillez introduire une valeur!"});
    EXPECT_EQ(window.focusWidget(), Find(window, "edtDureeService")) << "the last empty field";

    m_ui.Clear();
    Type(window, "edtNombreJoursOuvrables", "250");
    Type(window, "edtDureeService", "20");
    Find(window, "edtCorrectedDailyTrucksNumber")->clear();
    Find<QAbstractButton>(window, "cbxCDTNManual")->click();
    Type(window, "edtCorrectedDailyTrucksNumber", "2800");
    TypeCell(window, 0, 1, "");
    Click(window, "btnAccepter");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Ce champ est vide! Veuillez introduire une valeur!"});
    EXPECT_EQ(Cell(window, 0, 1), "0");
    EXPECT_EQ(m_traffic.TrafficType, 0);

    m_ui.Clear();
    TypeCell(window, 0, 1, "130");
    Click(window, "btnAccepter");
    EXPECT_EQ(window.result(), TfrmTrafic::kAccepted) << m_ui.Errors().join('|').toStdString();
    EXPECT_EQ(m_traffic.CTDNValue, 2800);
    EXPECT_EQ(m_traffic.CTDNCsrCsValue, 2800);
    EXPECT_EQ(m_traffic.CTDNCrValue, 0);
}

TEST_F(TrafficInputWindow, ATextThatIsNotANumberIsRefusedNamingTheFieldAndStartsAgainFromZero)
{
    TfrmTrafic& window = Open(2);
    Type(window, "edtNombreJoursOuvrables", "2x0");
    EXPECT_EQ(m_ui.Errors(),
              QStringList{"Nombre de jours ouvrables\nErreur du format de donnée! Ce champ doit être "
                          "un entier."});
    EXPECT_EQ(Text(window, "edtNombreJoursOuvrables"), "0");
    m_ui.Clear();
    TypeCell(window, 0, 2, "6O");
    EXPECT_EQ(m_ui.Errors(),
              QStringList{"Fréquence\nErreur du format de donnée! Ce champ doit être un réel."});
    EXPECT_EQ(Cell(window, 0, 2), "0.0");
}

TEST_F(TrafficInputWindow, AWeighInMotionEntryComputesItsMeanAxlesFromTheCounts)
{
    TfrmTrafic& window = Open(3);
    ASSERT_EQ(Find<QComboBox>(window, "cbxTraficModeles")->currentText(), "Pesage");
    EXPECT_TRUE(Find<QAbstractButton>(window, "cbxNPLOConnu")->isChecked());
    EXPECT_EQ(Text(window, "edtNPLO"), "8");
    Click(window, "btnNbrMoyEssPLCompute");
    // (10 single + 2 x 5 tandem + 3 x 2 tridem) / 8 trucks
    EXPECT_EQ(Text(window, "edtNbrMoyEssPL"), "3.25");

    Type(window, "edtNPLO", "");
    Click(window, "btnNbrMoyEssPLCompute");
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
              QStringList{"Le nombre de poids lourds observés est manquant!"});
}

TEST_F(TrafficInputWindow, AnEntryIsStoredAsAModelWholeOrNotAtAll)
{
    TfrmTrafic& window = Open(2);
    Type(window, "edtNombreJoursOuvrables", "280");
    m_ui.QueueInput("Autoroute");
    Click(window, "btnSauverDansBD");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Ce nom est déjà enregistré! Veuillez donner un autre nom."});

    m_ui.Clear();
    Sql("CREATE TRIGGER Refuse BEFORE INSERT ON HistogrammesTrafic BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    m_ui.QueueInput("Autoroute 280 jours");
    Click(window, "btnSauverDansBD");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Impossible de d'enregistrer l'histogramme!"});
    EXPECT_EQ(Count("Trafics"), 3);
    EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 1);
    EXPECT_TRUE(Find<QAbstractButton>(window, "btnSauverDansBD")->isEnabled());

    m_ui.Clear();
    Sql("DROP TRIGGER Refuse;");
    m_ui.QueueInput("  Pesage ");
    Click(window, "btnSauverDansBD");
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Info), QStringList{"Le modèle a été enregistré!"})
        << "a name of the other histogram kind is free";
    EXPECT_EQ(Count("Trafics"), 4);
    EXPECT_EQ(Count("HistogrammesTrafic"), 7);
    EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 2);
    EXPECT_EQ(Find<QComboBox>(window, "cbxTraficModeles")->currentText(), "Pesage");
    EXPECT_FALSE(Find<QAbstractButton>(window, "btnSauverDansBD")->isEnabled());

    Click(window, "btnAccepter");
    EXPECT_EQ(m_traffic.Name, "Pesage");
    EXPECT_EQ(m_traffic.CTDNParamsId, 2);
}

TEST_F(TrafficInputWindow, ACaseReopensOnItsModelOrOnItsOwnValues)
{
    GiveTheCaseATraffic();
    m_traffic.Name = "Locale";
    TfrmTrafic& fromModel = Open(2);
    EXPECT_EQ(Find<QComboBox>(fromModel, "cbxTraficModeles")->currentText(), "Locale");
    EXPECT_EQ(Text(fromModel, "edtNombrePL"), "150");
    EXPECT_EQ(Text(fromModel, "edtCorrectedDailyTrucksNumber"), "160") << "typed by hand for this model";

    m_traffic.Name = "";
    TfrmTrafic& own = Open(2);
    EXPECT_EQ(Find<QComboBox>(own, "cbxTraficModeles")->currentIndex(), -1);
    EXPECT_EQ(Text(own, "edtNombrePL"), "999");
    EXPECT_EQ(Text(own, "edtCorrectedDailyTrucksNumber"), "1000");
    EXPECT_EQ(Grid(own)->rowCount(), 1);
    EXPECT_EQ(Cell(own, 0, 1), "115");
    Click(own, "btnAccepter");
    EXPECT_EQ(own.result(), TfrmTrafic::kAccepted) << m_ui.Errors().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_traffic.TrucksByDay, 999);
}

TEST_F(TrafficInputWindow, AnUnknownModeSaysSoAndOffersNoAccept)
{
    TfrmTrafic& window = Open(4);
    EXPECT_EQ(m_ui.Errors(),
              QStringList{"Erreur dans le type d'histogramme choisi!. Impossible de continuer le "
                          "chargement de la feuille!"});
    EXPECT_FALSE(Find<QAbstractButton>(window, "btnAccepter")->isEnabled());
}
