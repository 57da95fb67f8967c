// The traffic input of a case: a model fills the window, an edit detaches the entry from it, Accept
// replaces the case's traffic only with a complete one, and an entry stored as a model is written whole or
// not at all.
#include "tests/editors/qt/TrafficWindowFixture.h"

#include "casemodel/CaseValueLimits.h"
#include "editors/qt/Trafic.h"
#include "foundation/NumberFormat.h"
#include "tests/editors/qt/EditorWindowSupport.h"
#include "windowtexts/TraficTexts.h"

#include <QApplication>
#include <cmath>
#include <memory>
#include <optional>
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

namespace
{

// A place of the window where a number is typed: a field, or a value cell of the first class.
struct Place
{
    const char* name;    // as the refusals name it
    int mode;            // the window's mode
    const char* field;   // the field's object name; none for a cell
    int column;          // the cell's grid column
    bool manual;         // the corrected number is typed by hand
    TTrafficValue value; // its limits
    int digits;          // the decimals it is shown with
    bool sumChecked;     // a frequency: Accept also needs the frequencies to sum to 100 %
};

const Place kPlaces[] = {
    // A change of trucks empties the corrected number: it is typed by hand again after them.
    {"Nombre journalier de poids lourds", 2, "edtNombrePL", 0, true, TTrafficValue::TrucksByDay, 0, false},
    {"Nombre journalier de poids lourds corrigé", 2, "edtCorrectedDailyTrucksNumber", 0, true,
     TTrafficValue::CorrectedNumber, 0, false},
    {"Nombre de jours ouvrables", 2, "edtNombreJoursOuvrables", 0, false, TTrafficValue::WorkDays, 0, false},
    {"Taux de croissance annuel (%)", 2, "edtTauxAccAnnuel", 0, false, TTrafficValue::IncreaseRate, 1, false},
    {"Durée de service en années", 2, "edtDureeService", 0, false, TTrafficValue::LifeExpectancy, 0, false},
    {"Nombre moyen d'essieux par poids lourd", 2, "edtNbrMoyEssPL", 0, false, TTrafficValue::MeanAxles, 2,
     false},
    {"Nombre de poids lourds observés", 3, "edtNPLO", 0, false, TTrafficValue::TrucksObserved, 0, false},
    {"Charge par essieu (kN)", 2, nullptr, 1, false, TTrafficValue::AxleLoad, 0, false},
    {"Fréquence", 2, nullptr, 2, false, TTrafficValue::Frequency, 2, true},
    {"Simple", 3, nullptr, 2, false, TTrafficValue::AxleCount, 0, false},
    {"Tandem", 3, nullptr, 3, false, TTrafficValue::AxleCount, 0, false},
    {"Tridem", 3, nullptr, 4, false, TTrafficValue::AxleCount, 0, false},
};

} // namespace

class TypedNumbers : public TrafficInputWindow
{
protected:
    // Types the text into the place and leaves it, as the engineer does with Tab; the errors shown.
    QStringList TypeAndLeave(const Place& place, const QString& text)
    {
        m_ui.Clear();
        Open(place.mode);
        if (place.manual)
            Click(*m_window, "cbxCDTNManual");
        const char* corrected = "edtCorrectedDailyTrucksNumber";
        if (place.field != nullptr)
        {
            Type(*m_window, place.field, text);
            emit Find(*m_window, place.field)->editingFinished();
        }
        else
            TypeCell(*m_window, 0, place.column, text);
        if (place.manual && place.field != nullptr && place.field != std::string_view(corrected))
            Type(*m_window, corrected, "2800");
        return m_ui.Errors();
    }
    QString Shown(const Place& place) const
    {
        return place.field != nullptr ? Text(*m_window, place.field) : Cell(*m_window, 0, place.column);
    }
    // The value the case's traffic took from the place.
    double Kept(const Place& place) const
    {
        const std::string field = place.field != nullptr ? place.field : "";
        if (field == "edtTauxAccAnnuel")
            return m_traffic.IncreaseRate;
        if (field == "edtNbrMoyEssPL")
            return m_traffic.AxlesTruckAverage;
        ADD_FAILURE() << "no value kept for " << place.name;
        return 0;
    }
};

// Every field and value cell checks its whole text once the engineer leaves it, not at each key: "-5" is
// typed through its "-". A refused text names the field, the value and why, and stays as typed; Accept
// refuses it again, so that nothing typed ever becomes another value that the case's traffic takes.
TEST_F(TypedNumbers, ATextRefusedOnLeavingStaysAsTypedAndAcceptRefusesItAgain)
{
    const char* const texts[] = {"-", "-5", "nan", "1e12", "abc", "20.5"};
    // What a real field takes of them: a growth may be negative, and reals have decimals.
    const auto taken = [](const Place& place, const std::string& text)
    {
        const bool real = place.digits > 0;
        return (real && text == "20.5") || (place.value == TTrafficValue::IncreaseRate && text == "-5");
    };
    for (const Place& place : kPlaces)
        for (const char* text : texts)
        {
            SCOPED_TRACE(std::string(place.name) + " typed " + text);
            const QStringList refused = TypeAndLeave(place, text);
            EXPECT_EQ(Shown(place), text) << "the text stays as typed";
            const TTraficCls before = m_traffic;
            Click(*m_window, "btnAccepter");
            if (!taken(place, text))
            {
                const QString named = QString("La valeur %1 de « %2 » ").arg(text, place.name);
                ASSERT_EQ(refused.size(), 1);
                EXPECT_TRUE(refused.front().contains(named)) << refused.front().toStdString();
                ASSERT_EQ(m_ui.Errors().size(), 2);
                EXPECT_TRUE(m_ui.Errors().back().contains(named)) << m_ui.Errors().back().toStdString();
                EXPECT_TRUE(m_window->isVisible());
                EXPECT_EQ(m_traffic.TrafficType, before.TrafficType);
                continue;
            }
            EXPECT_TRUE(refused.isEmpty()) << refused.join('|').toStdString();
            if (place.sumChecked)
            {
                EXPECT_EQ(m_ui.Errors(), QStringList{"La somme des fréquences doit être égale à 100% !"});
                continue;
            }
            ASSERT_EQ(m_window->result(), TfrmTrafic::kAccepted) << m_ui.Errors().join('|').toStdString();
            EXPECT_EQ(Kept(place), std::stod(text));
        }
}

// Each limit of each place: a value at the limit is taken, a value just past it is refused naming the limit,
// on leaving and again by Accept.
TEST_F(TypedNumbers, AValueJustPastALimitIsRefusedNamingTheLimit)
{
    const TNumberWords words;
    for (const Place& place : kPlaces)
    {
        const TNumberBounds bounds = TrafficBounds(place.value);
        const double step = std::pow(10.0, -place.digits);
        struct Limit
        {
            std::optional<TNumberLimit> limit;
            double outward; // -1 below the minimum, +1 above the maximum
        };
        for (const Limit& side : {Limit{bounds.Minimum, -1.0}, Limit{bounds.Maximum, 1.0}})
        {
            if (!side.limit)
                continue;
            const TNumberLimit& limit = *side.limit;
            const double at = limit.Inclusive ? limit.Value : limit.Value - side.outward * step;
            const double past = limit.Inclusive ? limit.Value + side.outward * step : limit.Value;
            const QString atText = QString::fromStdString(FormatFixed(at, place.digits, '.'));
            const QString pastText = QString::fromStdString(FormatFixed(past, place.digits, '.'));
            SCOPED_TRACE(std::string(place.name) + " at " + atText.toStdString() + ", past " +
                         pastText.toStdString());

            EXPECT_TRUE(TypeAndLeave(place, atText).isEmpty()) << m_ui.Errors().join('|').toStdString();

            const QStringList refused = TypeAndLeave(place, pastText);
            const std::string& wording = side.outward < 0
                                             ? (limit.Inclusive ? words.BelowMinimum : words.NotAbove)
                                             : (limit.Inclusive ? words.AboveMaximum : words.NotBelow);
            const QString named =
                QString("La valeur %1 de « %2 » %3%4 !")
                    .arg(pastText, place.name, QString::fromStdString(wording),
                         QString::fromStdString(FormatFixed(limit.Value, place.digits, '.')));
            ASSERT_EQ(refused.size(), 1);
            EXPECT_TRUE(refused.front().endsWith(named)) << refused.front().toStdString();
            Click(*m_window, "btnAccepter");
            ASSERT_EQ(m_ui.Errors().size(), 2);
            EXPECT_TRUE(m_ui.Errors().back().endsWith(named)) << m_ui.Errors().back().toStdString();
            EXPECT_NE(m_window->result(), TfrmTrafic::kAccepted);
        }
    }
}

// The window's own sentences stay first, the place and the value follow, in the window's language.
TEST_F(TypedNumbers, RefusalsKeepTheWindowsSentenceAndNameThePlaceInItsLanguage)
{
    const TLanguageMessages english =
        editortest::EnglishWindowTexts(m_folder, windowtexts::kTraficTexts, "TfrmTrafic");
    struct Case
    {
        bool english;
        const char* field; // or the axle load of class 2
        const char* text;
        const char* leaving;
        const char* accept;
    };
    const Case cases[] = {
        {false, "edtDureeService", "20.5",
         "Erreur du format de donnée! Ce champ doit être un entier.\nLa valeur 20.5 de « Durée de service en "
         "années » "
         "n'est pas un nombre entier !",
         "Erreur du format de donnée! Ce champ doit être un entier.\nLa valeur 20.5 de « Durée de service en "
         "années » "
         "n'est pas un nombre entier !"},
        {true, "edtNombreJoursOuvrables", "400",
         "The value 400 of “Number of working days” is above the maximum of 366!",
         "The value 400 of “Number of working days” is above the maximum of 366!"},
        {false, "edtNbrMoyEssPL", "0,5",
         "Le nombre moyen d'essieux est incorrecte!\nLa valeur 0,5 de « Nombre moyen d'essieux par poids "
         "lourd » est inférieure au minimum de 1.00 !",
         "Le nombre moyen d'essieux est incorrecte!\nLa valeur 0,5 de « Nombre moyen d'essieux par poids "
         "lourd » est inférieure au minimum de 1.00 !"},
        {true, nullptr, "4001",
         "Wrong data in the histogram!\nIn traffic class 2:\nThe value 4001 of “Axle load (kN)” is above the "
         "maximum "
         "of 4000!",
         "Wrong data in the histogram!\nIn traffic class 2:\nThe value 4001 of “Axle load (kN)” is above the "
         "maximum "
         "of 4000!"},
        {false, nullptr, "nan",
         "Erreur du format de donnée! Ce champ doit être un entier.\nDans la classe 2 du trafic :\nLa valeur "
         "nan de "
         "« Charge par essieu (kN) » n'est pas un nombre entier !",
         "Donnée(s) erronée(s) dans l'histogramme!\nDans la classe 2 du trafic :\nLa valeur nan de « Charge "
         "par "
         "essieu (kN) » n'est pas un nombre entier !"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.field != nullptr ? c.field : "class 2") + " " + c.text);
        m_ui.Clear();
        TfrmTrafic& window = Open(2);
        if (c.english)
        {
            window.SetMessages(english);
            window.ApplyMessages();
        }
        if (c.field != nullptr)
        {
            Type(window, c.field, c.text);
            emit Find(window, c.field)->editingFinished();
        }
        else
            TypeCell(window, 1, 1, c.text);
        Click(window, "btnAccepter");
        EXPECT_EQ(m_ui.Errors(), (QStringList{c.leaving, c.accept}));
        if (c.field != nullptr)
            EXPECT_EQ(window.focusWidget(), Find(window, c.field));
        else
            EXPECT_EQ(Grid(window)->currentRow(), 1);
    }
}

// The mean number of axles Accept takes is the one the field shows: a refused text is never replaced by the
// default of the numbered parameters.
TEST_F(TrafficInputWindow, TheMeanAxlesTakenAreTheOnesShown)
{
    TfrmTrafic& window = Open(2);
    Type(window, "edtNbrMoyEssPL", "nan");
    emit Find(window, "edtNbrMoyEssPL")->editingFinished();
    EXPECT_EQ(Text(window, "edtNbrMoyEssPL"), "nan");
    Click(window, "btnAccepter");
    EXPECT_EQ(m_traffic.TrafficType, 0);
    Type(window, "edtNbrMoyEssPL", "4.15");
    Click(window, "btnAccepter");
    ASSERT_EQ(window.result(), TfrmTrafic::kAccepted) << m_ui.Errors().join('|').toStdString();
    EXPECT_EQ(m_traffic.AxlesTruckAverage, 4.15);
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
