// The traffic model editor: the record rule decides what may be done with a model, a model is checked in the
// editor's order before anything is written, a changed model keeps its Id and its state says how it was
// changed, the default values come whole from the default-values database, and a refused write keeps the
// window in its edit state.
#include "tests/editors/qt/TrafficWindowFixture.h"

#include "casemodel/CaseValueLimits.h"
#include "editors/TrafficModels.h"
#include "editors/qt/TraficData.h"
#include "foundation/DatabaseBuilder.h"
#include "foundation/NumberFormat.h"
#include "platform/FileIO.h"
#include "tests/editors/qt/EditorWindowSupport.h"
#include "windowtexts/TraficDataTexts.h"

#include <QListWidget>
#include <QRadioButton>
#include <cmath>
#include <memory>
#include <optional>

using namespace trafficwindows;
using Kind = ui::TScriptedUiServices::Kind;

namespace
{

// Model 4 is locked.
constexpr const char* kLockedModel = R"(
INSERT INTO Trafics VALUES (4, 'Verrou', 1, 0, 10, 250, 1.0, 20, 2.0, 1, 0, NULL, 1, 10, 10);
INSERT INTO HistogrammesTrafic VALUES (6, 4, 100, 100, 0, 0, 0);
)";

// The delivered model 1, with three classes and its parameters under an Id of the default values' own.
constexpr const char* kDelivered = R"(
INSERT INTO CorrectedTrucksDailyNumberParams VALUES (7, 15, 0, 1, 0, 1, 2, 0);
INSERT INTO Trafics VALUES (1, 'Autoroute', 1, 0, 3100, 300, 2.0, 30, 4.25, 0, 10, 7, 0, 2915, 2900);
INSERT INTO HistogrammesTrafic VALUES (1, 1, 130, 50, 0, 0, 0), (2, 1, 100, 30, 0, 0, 0), (3, 1, 80, 20, 0, 0, 0);
)";

} // namespace

class TrafficModelEditor : public TrafficWindowTest
{
protected:
    void SetUp() override
    {
        Build(std::string(kModels) + kLockedModel);
        BuildDefaults(kDelivered);
    }

    TfrmTraficData& Open(bool administrator)
    {
        m_window =
            std::make_unique<TfrmTraficData>(nullptr, administrator, m_db, &m_default, m_parameters, nullptr);
        m_window->show();
        return *m_window;
    }
    void Select(int row) { Find<QListWidget>(*m_window, "lbxNomsTrafic")->setCurrentRow(row); }
    bool Enabled(const char* button) const { return Find<QAbstractButton>(*m_window, button)->isEnabled(); }
    TTrafficModel Stored(std::int32_t id)
    {
        TTrafficModel model;
        EXPECT_EQ(LoadTrafficModel(m_db, id, model), TTrafficModelCode::Done);
        return model;
    }

    std::unique_ptr<TfrmTraficData> m_window;
};

TEST_F(TrafficModelEditor, TheButtonsFollowTheRecordRule)
{
    struct Case
    {
        int row;
        bool administrator;
        bool modify;
        bool remove;
    };
    const Case cases[] = {
        {0, false, false, false}, // delivered
        {0, true, true, false},   // delivered, administrator
        {1, false, true, true},   // a user's model
        {3, true, false, false},  // locked
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row * 10 + c.administrator);
        TfrmTraficData& window = Open(c.administrator);
        const auto* list = Find<QListWidget>(window, "lbxNomsTrafic");
        ASSERT_EQ(list->count(), 4) << "both histogram kinds are listed";
        Select(c.row);
        EXPECT_EQ(Enabled("btnModifier"), c.modify);
        EXPECT_EQ(Enabled("btnSupprimer"), c.remove);
        EXPECT_TRUE(Enabled("btnCopier"));
    }
    Select(2);
    EXPECT_EQ(Text(*m_window, "edtNPLO"), "8");
    EXPECT_EQ(Grid(*m_window)->columnCount(), 5);
    EXPECT_EQ(Cell(*m_window, 1, 4), "2");
    Select(1);
    EXPECT_EQ(Text(*m_window, "edtTauxAccAnnuel"), "1.25");
    EXPECT_EQ(Text(*m_window, "edtNbrMoyEssPL"), "2.46");
    EXPECT_EQ(Text(*m_window, "edtCTDN_CSR_CS"), "160");
}

TEST_F(TrafficModelEditor, AModelIsCheckedInTheEditorsOrderBeforeAnythingIsWritten)
{
    TfrmTraficData& window = Open(false);
    Click(window, "btnAjouter");
    Click(window, "btnSauver");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{"Le nom du modèle de trafic est manquant!"});
    EXPECT_EQ(window.focusWidget(), Find(window, "edtNomTrafic"));

    m_ui.Clear();
    Type(window, "edtNomTrafic", "Nouvelle route");
    Type(window, "edtNombrePL", "2.5.1");
    Click(window, "btnSauver");
    EXPECT_EQ(m_ui.Texts(Kind::Warning),
              QStringList{"Le nombre journalier de poids lourd est non valide!\nLa valeur 2.5.1 de « Nombre "
                          "journalier de poids lourds » n'est pas un nombre entier !"});
    EXPECT_EQ(window.focusWidget(), Find(window, "edtNombrePL"));

    m_ui.Clear();
    Type(window, "edtNombrePL", "400");
    Click(window, "btnSauver");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{"Le nombre journalier de poids lourds corrigé pour les "
                                                     "structures semi-rigide et souple est manquant!"});

    m_ui.Clear();
    Click(window, "cbxCDTNManual");
    Type(window, "edtCTDN_CSR_CS", "420");
    Type(window, "edtCTDN_CR", "410");
    Type(window, "edtNombreJoursOuvrables", "250");
    Type(window, "edtTauxAccAnnuel", "1,5");
    Type(window, "edtDureeService", "20");
    Click(window, "btnNbrMoyEssPLDefaultValue");
    TypeCell(window, 0, 1, "130");
    TypeCell(window, 0, 2, "99");
    Click(window, "btnSauver");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{"La somme des fréquences doit être égale à 100% !"});
    EXPECT_EQ(Count("Trafics"), 4);

    m_ui.Clear();
    Type(window, "edtNomTrafic", "Pesage");
    TypeCell(window, 0, 2, "100");
    Click(window, "btnSauver");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{"Nom de trafic déjà utilisé!"})
        << "a model of the other kind has the name";

    m_ui.Clear();
    Type(window, "edtNomTrafic", "Nouvelle route");
    Click(window, "btnSauver");
    EXPECT_TRUE(m_ui.Boxes().empty()) << m_ui.Errors().join('|').toStdString();
    ASSERT_EQ(Count("Trafics"), 5);
    const TTrafficModel added = Stored(5);
    EXPECT_EQ(added.Row.Etat, 0);
    EXPECT_EQ(added.Row.IncreaseRate, 1.5);
    EXPECT_EQ(added.Row.AxlesTruckAverage, 2.5);
    EXPECT_EQ(added.Row.CTDNCsrCsValue, 420);
    EXPECT_FALSE(added.Params);
    EXPECT_TRUE(Enabled("btnAjouter")) << "the window is browsing again";
}

TEST_F(TrafficModelEditor, AChangedModelKeepsItsIdAndItsStateSaysHowItWasChanged)
{
    struct Case
    {
        const char* what;
        int row;
        std::int32_t id;
        bool defaults;
        bool keyAfterDefaults;
        std::int32_t state;
    };
    const Case cases[] = {
        {"a user's model changed", 1, 2, false, false, 1},
        {"a delivered model changed", 0, 1, false, false, 11},
        {"a delivered model reset to its delivered values", 0, 1, true, false, 10},
        {"a key typed after the reset", 0, 1, true, true, 11},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        TfrmTraficData& window = Open(true);
        Select(c.row);
        Click(window, "btnModifier");
        if (c.defaults)
        {
            EXPECT_TRUE(Find<QAbstractButton>(window, "btnDefault")->isVisibleTo(&window));
            Click(window, "btnDefault");
            EXPECT_EQ(Grid(window)->rowCount(), 3) << "the whole delivered histogram";
        }
        if (!c.defaults || c.keyAfterDefaults)
            Type(window, "edtNombreJoursOuvrables", "260");
        m_ui.QueueAnswer(ui::Answer::Yes);
        Click(window, "btnSauver");
        EXPECT_EQ(m_ui.Texts(Kind::Question),
                  QStringList{"Etes-vous certain de vouloir modifier cet enregistrement!"});
        EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
        const TTrafficModel stored = Stored(c.id);
        EXPECT_EQ(stored.Row.Etat, c.state);
        EXPECT_EQ(Count("Trafics"), 4) << "Ids 1 to 4 stay taken by the same models";
        if (c.defaults)
        {
            EXPECT_EQ(stored.Row.TrucksByDay, 3100);
            EXPECT_EQ(stored.Classes.size(), 3u);
            ASSERT_TRUE(stored.Params);
            EXPECT_EQ(stored.Params->DailyStandardBusCount, 15)
                << "the delivered parameters, not a design row";
            EXPECT_EQ(stored.Row.CTDNParamsId, 1) << "under the parameter row's own Id";
        }
    }
}

TEST_F(TrafficModelEditor, ACopyIsANewModelOfTheSameKind)
{
    TfrmTraficData& window = Open(false);
    Select(2);
    Click(window, "btnCopier");
    EXPECT_EQ(Text(window, "edtNomTrafic"), "Copie de Pesage");
    EXPECT_FALSE(Find<QRadioButton>(window, "rbnElementaire")->isEnabled());
    // The typed mean differs from the one of the counts, 3.25: No takes the computed one.
    m_ui.QueueAnswer(ui::Answer::No);
    Click(window, "btnSauver");
    EXPECT_EQ(m_ui.Texts(Kind::Question).value(0).left(30), "Le nombre moyen d'essieux par ");
    const TTrafficModel copy = Stored(5);
    EXPECT_EQ(copy.Row.HistoType, 2);
    EXPECT_EQ(copy.Row.Etat, 0);
    EXPECT_EQ(copy.Row.AxlesTruckAverage, 3.25);
    EXPECT_EQ(copy.Classes.size(), 2u);
    EXPECT_EQ(Stored(3).Row.AxlesTruckAverage, 3.0) << "the original is untouched";
}

TEST_F(TrafficModelEditor, ClassesAreAddedAtTheCurrentRowAndTheLastOneStays)
{
    TfrmTraficData& window = Open(false);
    Select(0);
    Click(window, "btnCopier");
    QTableWidget* grid = Grid(window);
    grid->setCurrentCell(1, 1);
    Click(window, "btnAddClass");
    Click(window, "btnAddClass");
    ASSERT_EQ(grid->rowCount(), 4);
    grid->setCurrentCell(2, 1);
    Click(window, "btnAddClass");
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(Cell(window, 2, 0), "3");
    EXPECT_EQ(Cell(window, 2, 1), "0");
    EXPECT_EQ(Cell(window, 4, 1), "80") << "the former class 2 is now class 5";
    for (int i = 0; i < 6; ++i)
    {
        grid->setCurrentCell(0, 1);
        Click(window, "btnDeleteClass");
    }
    EXPECT_EQ(grid->rowCount(), 1) << "the last class cannot be deleted";
}

TEST_F(TrafficModelEditor, ARefusedWriteKeepsTheWindowInItsEditStateAndTheDatabaseAsItWas)
{
    TfrmTraficData& window = Open(true);
    Select(0);
    Click(window, "btnModifier");
    Type(window, "edtNombreJoursOuvrables", "260");
    Sql("CREATE TRIGGER Refuse BEFORE INSERT ON HistogrammesTrafic BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    m_ui.QueueAnswer(ui::Answer::Yes);
    Click(window, "btnSauver");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Impossible d'enregistrer les modifications du modèle de trafic!"});
    EXPECT_EQ(Stored(1).Row.WorkDays, 300);
    EXPECT_EQ(Stored(1).Classes.size(), 2u);
    EXPECT_EQ(Count("CorrectedTrucksDailyNumberParams"), 1);
    EXPECT_EQ(Text(window, "edtNombreJoursOuvrables"), "260");
    EXPECT_FALSE(Find<QListWidget>(window, "lbxNomsTrafic")->isEnabled()) << "still editing";

    Sql("DROP TRIGGER Refuse;");
    m_ui.Clear();
    m_ui.QueueAnswer(ui::Answer::Yes);
    Click(window, "btnSauver");
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(Stored(1).Row.WorkDays, 260);
}

TEST_F(TrafficModelEditor, ADeletedModelGoesWithItsClassesAndParametersOrNotAtAll)
{
    TfrmTraficData& window = Open(false);
    Select(1);
    Sql("CREATE TRIGGER Keep BEFORE DELETE ON Trafics BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    m_ui.QueueAnswer(ui::Answer::Yes);
    Click(window, "btnSupprimer");
    EXPECT_EQ(m_ui.Texts(Kind::Question), QStringList{"Voulez-vous supprimer le trafic \"Locale\" ?"});
    EXPECT_EQ(m_ui.Errors(), QStringList{"Impossible de supprimer le modèle de trafic!"});
    EXPECT_EQ(Count("HistogrammesTrafic"), 6);

    Sql("DROP TRIGGER Keep;");
    m_ui.Clear();
    m_ui.QueueAnswer(ui::Answer::Yes);
    Click(window, "btnSupprimer");
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(Count("Trafics"), 3);
    EXPECT_EQ(Count("HistogrammesTrafic"), 5);
    EXPECT_EQ(Find<QListWidget>(window, "lbxNomsTrafic")->count(), 3);
}

TEST_F(TrafficModelEditor, AModelWhoseParameterRowCannotBeUsedIsRefusedWithTheTextThatSaysWhy)
{
    struct Case
    {
        const char* what;
        const char* sql;
        std::size_t text;
    };
    // In this order: the table is still there once its row is gone.
    const Case cases[] = {
        {"missing", "DELETE FROM CorrectedTrucksDailyNumberParams;", TfrmTraficData::kParamsUnreadable + 1},
        {"unreadable", "DROP TABLE CorrectedTrucksDailyNumberParams;", TfrmTraficData::kParamsUnreadable},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Sql(c.sql);
        m_ui.Clear();
        TfrmTraficData& window = Open(false);
        Select(0);
        EXPECT_EQ(m_ui.Errors(), QStringList{QString::fromStdString(window.Message(c.text))});
        EXPECT_EQ(Text(window, "edtNombrePL"), "3000") << "the model's row is shown all the same";
    }
}

namespace
{

// A number the model editor reads: a field or a value cell of the first class.
struct ModelPlace
{
    const char* name;    // as the refusals name it
    bool wim;            // a weigh-in-motion model
    const char* field;   // the field's object name; none for a cell
    int column;          // the cell's grid column
    TTrafficValue value; // its limits
    int digits;          // the decimals it is shown with
    const char* refusal; // the editor's sentence for it
};

const ModelPlace kModelPlaces[] = {
    {"Nombre journalier de poids lourds", false, "edtNombrePL", 0, TTrafficValue::TrucksByDay, 0,
     "Le nombre journalier de poids lourd est non valide!"},
    {"Pour structure semi-rigide et souple", false, "edtCTDN_CSR_CS", 0, TTrafficValue::CorrectedNumber, 0,
     "Le nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple n'est pas un "
     "entier!"},
    {"Pour structure rigide", false, "edtCTDN_CR", 0, TTrafficValue::CorrectedNumber, 0,
     "Le nombre journalier de poids lourds corrigé pour la structure rigide n'est pas un entier!"},
    {"Nombre de jours ouvrables", false, "edtNombreJoursOuvrables", 0, TTrafficValue::WorkDays, 0,
     "Le nombre de jours ouvrables est non valide!"},
    {"Taux de croissance annuel (%)", false, "edtTauxAccAnnuel", 0, TTrafficValue::IncreaseRate, 2,
     "Le taux d'acroissement annuel est non valide!"},
    {"Durée de service en années", false, "edtDureeService", 0, TTrafficValue::LifeExpectancy, 0,
     "La durée de service est non valide!"},
    {"Nombre moyen d'essieux par poids lourd", false, "edtNbrMoyEssPL", 0, TTrafficValue::MeanAxles, 2,
     "Le nombre moyen d'essieux par poids lourd doit être > à 0!"},
    {"Nombre de poids lourds observés", true, "edtNPLO", 0, TTrafficValue::TrucksObserved, 0,
     "Le nombre de poids lourds observés est non valide!"},
    {"Charge par essieu (kN)", false, nullptr, 1, TTrafficValue::AxleLoad, 0,
     "Donnée(s) erronée(s) dans l'histogramme!\nDans la classe 1 du trafic :"},
    {"Fréquence", false, nullptr, 2, TTrafficValue::Frequency, 2,
     "Donnée(s) erronée(s) dans l'histogramme!\nDans la classe 1 du trafic :"},
    {"Tridem", true, nullptr, 4, TTrafficValue::AxleCount, 0,
     "Donnée(s) erronée(s) dans l'histogramme!\nDans la classe 1 du trafic :"},
};

} // namespace

class ModelNumbers : public TrafficModelEditor
{
protected:
    // A new model with every field valid, then the text typed at the place, and Save: the warnings shown.
    QStringList SaveWith(const ModelPlace& place, const QString& text,
                         const TLanguageMessages* texts = nullptr)
    {
        m_ui.Clear();
        TfrmTraficData& window = Open(false);
        if (texts != nullptr)
        {
            window.SetMessages(*texts);
            window.ApplyMessages();
        }
        Click(window, "btnAjouter");
        if (place.wim)
            Find<QRadioButton>(window, "rbnWIM")->click();
        Type(window, "edtNomTrafic", QString("Essai %1").arg(++m_saved));
        Click(window, "cbxCDTNManual");
        const std::pair<const char*, const char*> fields[] = {
            {"edtNombrePL", "400"},      {"edtCTDN_CSR_CS", "420"},
            {"edtCTDN_CR", "410"},       {"edtNombreJoursOuvrables", "250"},
            {"edtTauxAccAnnuel", "1,5"}, {"edtDureeService", "20"},
            {"edtNbrMoyEssPL", "2.5"},   {"edtNPLO", "8"}};
        for (const auto& [name, value] : fields)
            if (Find(window, name)->isVisibleTo(&window))
                Type(window, name, name == std::string_view(place.field ? place.field : "") ? text : value);
        TypeCell(window, 0, 1, place.column == 1 ? text : "130");
        TypeCell(window, 0, 2, place.column == 2 ? text : place.wim ? "1" : "100");
        if (place.wim)
            for (int column : {3, 4})
                TypeCell(window, 0, column, place.column == column ? text : "0");
        m_ui.QueueAnswer(ui::Answer::Yes); // keeps the mean typed when it differs from the counts'
        Click(window, "btnSauver");
        return m_ui.Texts(Kind::Warning);
    }

    int m_saved = 0;
};

// Each limit of each number of a model: a value at the limit is saved, a value just past it is refused with
// the editor's sentence for the field, followed by the value, its field (and class) and the limit.
TEST_F(ModelNumbers, AValueJustPastALimitIsRefusedWithTheEditorsSentenceAndTheLimit)
{
    const TNumberWords words;
    for (const ModelPlace& place : kModelPlaces)
    {
        const TNumberBounds bounds = TrafficBounds(place.value);
        const double step = std::pow(10.0, -place.digits);
        for (const auto& [limit, outward] : {std::pair{bounds.Minimum, -1.0}, std::pair{bounds.Maximum, 1.0}})
        {
            if (!limit)
                continue;
            const double at = limit->Inclusive ? limit->Value : limit->Value - outward * step;
            const double past = limit->Inclusive ? limit->Value + outward * step : limit->Value;
            const QString atText = QString::fromStdString(FormatFixed(at, place.digits, '.'));
            const QString pastText = QString::fromStdString(FormatFixed(past, place.digits, '.'));
            SCOPED_TRACE(std::string(place.name) + " at " + atText.toStdString() + ", past " +
                         pastText.toStdString());

            const int before = Count("Trafics");
            // A lone class of 0 % is a frequency the cell takes and a histogram the model cannot have.
            if (place.value == TTrafficValue::Frequency && at != 100.0)
                EXPECT_EQ(SaveWith(place, atText),
                          QStringList{"La somme des fréquences doit être égale à 100% !"});
            else
            {
                EXPECT_TRUE(SaveWith(place, atText).isEmpty())
                    << m_ui.Texts(Kind::Warning).join('|').toStdString();
                EXPECT_EQ(Count("Trafics"), before + 1);
            }

            const std::string& wording = outward < 0
                                             ? (limit->Inclusive ? words.BelowMinimum : words.NotAbove)
                                             : (limit->Inclusive ? words.AboveMaximum : words.NotBelow);
            const QString expected =
                QString("%1\nLa valeur %2 de « %3 » %4%5 !")
                    .arg(place.refusal, pastText, place.name, QString::fromStdString(wording),
                         QString::fromStdString(FormatFixed(limit->Value, place.digits, '.')));
            const int saved = Count("Trafics");
            EXPECT_EQ(SaveWith(place, pastText), QStringList{expected});
            EXPECT_EQ(Count("Trafics"), saved) << "nothing written";
        }
    }
}

// The editor's own sentences stay first; the field, the value as typed and the limit follow, in its language.
TEST_F(ModelNumbers, RefusalsKeepTheEditorsSentenceAndNameTheFieldInItsLanguage)
{
    const TLanguageMessages english =
        editortest::EnglishWindowTexts(m_folder, windowtexts::kTraficDataTexts, "TfrmTraficData");
    struct Case
    {
        const char* field;
        const char* text;
        const char* french;
        const char* english;
    };
    const Case cases[] = {
        {"edtNombreJoursOuvrables", "367",
         "Le nombre de jours ouvrables est non valide!\nLa valeur 367 de « Nombre de jours ouvrables » est "
         "supérieure au maximum de 366 !",
         "The number of working days is not valid!\nThe value 367 of “Number of working days” is above the "
         "maximum "
         "of 366!"},
        {"edtTauxAccAnnuel", "nan",
         "Le taux d'acroissement annuel est non valide!\nLa valeur nan de « Taux de croissance annuel (%) » "
         "n'est "
         "pas un nombre !",
         "The annual growth rate is not valid!\nThe value nan of “Annual growth rate (%)” is not a number!"},
        {"edtDureeService", "20.5",
         "La durée de service est non valide!\nLa valeur 20.5 de « Durée de service en années » n'est pas un "
         "nombre "
         "entier !",
         "The service life is not valid!\nThe value 20.5 of “Service life in years” is not a whole number!"},
    };
    for (const bool inEnglish : {false, true})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.field) + (inEnglish ? " in English" : ""));
            const ModelPlace place{"", false, c.field, 0, TTrafficValue::WorkDays, 0, ""};
            SaveWith(place, c.text, inEnglish ? &english : nullptr);
            EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{inEnglish ? c.english : c.french});
            EXPECT_EQ(m_window->focusWidget(), Find(*m_window, c.field));
        }
}
