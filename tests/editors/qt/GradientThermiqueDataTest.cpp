// The thermal-gradient model editor: a model is added, modified, copied and deleted with its layers,
// periods, values and links as one change of the database; its buttons follow the record rule and never
// act on rows read for another model; the default links are checked before anything is written.
#include "tests/editors/GradientRows.h"
#include "tests/editors/qt/EditorWindowSupport.h"

#include "editors/qt/GradientThermiqueData.h"
#include "foundation/DatabaseBuilder.h"
#include "platform/FileIO.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using namespace editortest;
using namespace gradienttest;

namespace
{

const char* const kValueFields[] = {"edtCSup1", "edtCSup2",  "edtCSup3",  "edtCSupCD", "edtCInt1",
                                    "edtCInt2", "edtCInt3",  "edtCIntCD", "edtCInf1",  "edtCInf2",
                                    "edtCInf3", "edtCInfCD", "edtP1",     "edtP2",     "edtP3"};

} // namespace

class GradientEditor : public EditorWindowTest
{
protected:
    std::unique_ptr<TfrmGradientThermiqueData> Open(bool administrator = true)
    {
        return std::make_unique<TfrmGradientThermiqueData>(m_folder.Path(), nullptr, administrator, m_db,
                                                           m_default.Connected() ? &m_default : nullptr);
    }
    static void Show(TfrmGradientThermiqueData& editor, int row)
    {
        Find<QListWidget>(editor, "lbxGTModels")->setCurrentRow(row);
    }
    static void Press(TfrmGradientThermiqueData& editor, const char* button)
    {
        Find<QPushButton>(editor, button)->click();
    }
    // Every value field, L, Y and the name typed.
    static void Fill(TfrmGradientThermiqueData& editor, const QString& name, const QString& value)
    {
        Type(Find<QLineEdit>(editor, "edtNomModel"), name);
        for (const char* field : kValueFields)
            Type(Find<QLineEdit>(editor, field), value);
        Type(Find<QLineEdit>(editor, "edtLChaussee"), "7000");
        Type(Find<QLineEdit>(editor, "edtCoord"), "1166,5");
    }
    // Links the available types of these rows; the linked entries of `defaults` are marked default.
    static void Link(TfrmGradientThermiqueData& editor, std::initializer_list<int> rows,
                     std::initializer_list<int> defaults)
    {
        auto* available = Find<QListWidget>(editor, "lbxLTTAJList");
        available->clearSelection();
        for (const int row : rows)
            available->item(row)->setSelected(true);
        auto* linked = Find<QListWidget>(editor, "lbxLTTAJListLinked");
        for (const int row : defaults)
            linked->item(row)->setSelected(true);
    }
    int Rows()
    {
        return Count("GrThModels") + Count("GrThLayers") + Count("GrThPeriodes") + Count("GrThValues") +
               Count("LoadTransferAtJoints_ThermalGradientModel");
    }
    std::int32_t StateOf(std::int32_t id)
    {
        std::vector<TGTModel> rows;
        m_db.LoadGrThModels(id, TDBRequestKind::rkGrThModels, rows);
        return rows.empty() ? -1 : rows.front().Etat;
    }
};

TEST_F(GradientEditor, AnAddedModelIsWrittenWithItsRowsAndLinks)
{
    Build(kJointTypes + ModelSql(7));
    const auto editor = Open();
    Press(*editor, "btnAjouter");
    EXPECT_TRUE(Find<QGroupBox>(*editor, "gbxChange")->isVisibleTo(editor.get()));
    EXPECT_FALSE(Find<QListWidget>(*editor, "lbxGTModels")->isEnabled());
    Fill(*editor, "Nouveau", "0,5");
    Link(*editor, {0, 1}, {0});
    Press(*editor, "btnSauver");
    // Type 2 is left without a default model: the user is asked, and goes on (No).
    ASSERT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Question).size(), 1);
    EXPECT_TRUE(m_ui.Texts(ui::TScriptedUiServices::Kind::Question)[0].contains("[\"Sans goujons\"]"));
    EXPECT_EQ(Count("GrThModels"), 2);
    EXPECT_EQ(Count("GrThLayers"), 6);
    EXPECT_EQ(Count("GrThPeriodes"), 6);
    EXPECT_EQ(Count("GrThValues"), 18);
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 2);
    EXPECT_EQ(StateOf(1), 0);
    std::vector<TLTAJ_ThGrModelCls> links;
    ASSERT_EQ(m_db.LoadLTAJ_ThGrModel(1, TDBRequestKind::rkGrThModels, links), 0);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_TRUE(links[0].JointTypeId == 1 && links[0].IsDefault);
    EXPECT_TRUE(links[1].JointTypeId == 2 && !links[1].IsDefault);
    // Back to browsing, the new model listed.
    EXPECT_FALSE(Find<QGroupBox>(*editor, "gbxChange")->isVisibleTo(editor.get()));
    EXPECT_EQ(Find<QListWidget>(*editor, "lbxGTModels")->count(), 2);
}

TEST_F(GradientEditor, AModifiedModelKeepsItsRowsAndGetsTheStateOfItsChange)
{
    struct Case
    {
        const char* what;
        int storedState;
        bool useDefaults;
        bool typeAfter;
        int written;
    };
    const Case cases[] = {
        {"a user's model", 0, false, true, 1},
        {"a delivered model changed", 10, false, true, 11},
        {"a delivered model reset to its delivered values", 11, true, false, 10},
        {"a key typed after the reset", 11, true, true, 11},
    };
    BuildDefaults(ModelSql(7, "Dalle livrée"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_db.Close();
        std::filesystem::remove(m_folder / "dimension.sqlite");
        Build(kJointTypes + ModelSql(7, "Dalle", c.storedState) +
              "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 7, 1);");
        const auto editor = Open();
        Show(*editor, 0);
        Press(*editor, "btnModifier");
        EXPECT_EQ(Find<QPushButton>(*editor, "btnDefault")->isVisibleTo(editor.get()), c.storedState > 9);
        if (c.useDefaults)
            Press(*editor, "btnDefault");
        if (c.typeAfter)
            Type(Find<QLineEdit>(*editor, "edtCSup1"), "-0,5");
        m_ui.QueueAnswer(ui::Answer::Yes); // the confirmation of a modification
        Press(*editor, "btnSauver");
        EXPECT_EQ(StateOf(7), c.written);
        EXPECT_EQ(Count("GrThValues"), 9) << "the same rows rewritten";
        std::vector<TGTValue> value;
        ASSERT_EQ(m_db.LoadGrThValues(711, 0, 0, TDBRequestKind::rkGrThValues, value), 0);
        ASSERT_EQ(value.size(), 1u);
        EXPECT_DOUBLE_EQ(value[0].Value, c.typeAfter ? -0.5 : 1.1);
        std::vector<TGTModel> model;
        m_db.LoadGrThModels(7, TDBRequestKind::rkGrThModels, model);
        EXPECT_EQ(model.at(0).Nom, c.useDefaults ? "Dalle livrée" : "Dalle");
    }
}

TEST_F(GradientEditor, DefaultLinksAreCheckedBeforeAnythingIsWritten)
{
    // Type 1 has model 8 as its default.
    Build(kJointTypes + ModelSql(7, "Dalle", 0) + ModelSql(8, "Autre", 0) +
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 8, 1);");
    const int before = Rows();
    const auto editor = Open();
    Press(*editor, "btnAjouter");
    Fill(*editor, "Nouveau", "1");
    Link(*editor, {0}, {0});
    Press(*editor, "btnSauver");
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
              QStringList{
                  QString::fromUtf8("Le type de transfert de charge aux joints [Goujons] sélectionné possède "
                                    "déjà un modèle de gradients thermiques par défaut ! Veuillez le "
                                    "désélectionner !")});
    EXPECT_EQ(Rows(), before);

    // A type left without any default: Yes lets the user mark it, and nothing is written.
    m_ui.Clear();
    Link(*editor, {1}, {});
    m_ui.QueueAnswer(ui::Answer::Yes);
    Press(*editor, "btnSauver");
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Question).size(), 1);
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(Find<QGroupBox>(*editor, "gbxChange")->isVisibleTo(editor.get()));
}

TEST_F(GradientEditor, ASaveIsRefusedForMissingDataAnUnreadableNumberOrAUsedName)
{
    Build(kJointTypes + ModelSql(7, "Dalle", 0));
    const int before = Rows();
    const auto editor = Open();
    Press(*editor, "btnAjouter");
    struct Case
    {
        const char* what;
        const char* field;
        const char* text;
        ui::TScriptedUiServices::Kind kind;
        const char* message;
    };
    using K = ui::TScriptedUiServices::Kind;
    const Case cases[] = {
        {"an empty field", "edtCInf3", " ", K::Warning, "Donnée(s) manquante(s)!"},
        {"letters", "edtP2", "vingt", K::Error, "Erreur du format de donnée! Ce champ doit être un réel."},
        {"the name of another model", "edtNomModel", "Dalle", K::Warning, "Nom de modèle déjà utilisé!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        Fill(*editor, "Nouveau", "1");
        Link(*editor, {0}, {0});
        Type(Find<QLineEdit>(*editor, c.field), c.text);
        Press(*editor, "btnSauver");
        EXPECT_EQ(m_ui.Texts(c.kind), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(Rows(), before);
    }
    // The same name with other capitals is another name.
    m_ui.Clear();
    Fill(*editor, "DALLE", "1");
    Link(*editor, {0}, {0});
    Press(*editor, "btnSauver");
    EXPECT_EQ(Count("GrThModels"), 2);
}

TEST_F(GradientEditor, AWriteTheDatabaseRefusesLeavesNothingAndTheChangeOpen)
{
    Build(kJointTypes + ModelSql(7, "Dalle", 0) +
          "CREATE TRIGGER Refuse BEFORE INSERT ON GrThValues BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const int before = Rows();
    const auto editor = Open();
    Press(*editor, "btnAjouter");
    Fill(*editor, "Nouveau", "1,25");
    Link(*editor, {0}, {0});
    Press(*editor, "btnSauver");
    EXPECT_EQ(m_ui.Errors(),
              QStringList{QString::fromUtf8("Problème d'écriture dans la table \"GrThValues\"!")});
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(Find<QGroupBox>(*editor, "gbxChange")->isVisibleTo(editor.get()));
    EXPECT_EQ(Find<QLineEdit>(*editor, "edtCInt2")->text(), "1,25") << "everything typed is still there";
    // Once the database takes it, the same save goes through.
    Sql("DROP TRIGGER Refuse;");
    Press(*editor, "btnSauver");
    EXPECT_EQ(Count("GrThValues"), 18);
}

TEST_F(GradientEditor, AModelIsDeletedWithItsRowsAndLinks)
{
    Build(kJointTypes + ModelSql(7, "Dalle", 0) + ModelSql(8, "Autre", 0) +
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 7, 1);"
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (2, 1, 8, 0);");
    const auto editor = Open();
    Show(*editor, 0);
    m_ui.QueueAnswer(ui::Answer::Yes);
    Press(*editor, "btnSupprimer");
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Question),
              QStringList{QString::fromUtf8("Voulez-vous supprimer le modèle \"Dalle\" ?")});
    EXPECT_EQ(Count("GrThModels"), 1);
    EXPECT_EQ(Count("GrThValues"), 9);
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 1);
    EXPECT_EQ(Find<QListWidget>(*editor, "lbxGTModels")->count(), 1);
}

TEST_F(GradientEditor, TheButtonsFollowTheRecordRuleAndAFailedRead)
{
    Build(kJointTypes + ModelSql(5, "Utilisateur", 0) + ModelSql(6, "Livré", 10) +
          ModelSql(7, "Verrouillé", 0) + "UPDATE GrThModels SET Locked = 1 WHERE Id = 7;" +
          ModelSql(8, "Incomplet", 0) + "DELETE FROM GrThValues WHERE Id = 823;");
    struct Case
    {
        int row;
        bool administrator;
        bool modify;
        bool remove;
        bool copy;
    };
    const Case cases[] = {
        {0, false, true, true, true},   {1, false, false, false, true},
        {1, true, true, false, true},   {2, true, false, false, true}, // locked
        {3, true, false, false, false},                                // its values cannot be read
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.row) + (c.administrator ? " administrator" : ""));
        m_ui.Clear();
        const auto editor = Open(c.administrator);
        Show(*editor, 0);
        Show(*editor, c.row);
        EXPECT_EQ(Find<QPushButton>(*editor, "btnModifier")->isEnabled(), c.modify);
        EXPECT_EQ(Find<QPushButton>(*editor, "btnSupprimer")->isEnabled(), c.remove);
        EXPECT_EQ(Find<QPushButton>(*editor, "btnCopier")->isEnabled(), c.copy);
        if (c.row == 3)
        {
            EXPECT_EQ(m_ui.Errors(),
                      QStringList{QString::fromUtf8("Problème de lecture dans la base de données !")});
            EXPECT_TRUE(Find<QLineEdit>(*editor, "edtCSup1")->text().isEmpty())
                << "no value of the model before";
        }
    }
}

TEST_F(GradientEditor, ACopyIsANewModelWithTheShownValuesAndLinks)
{
    Build(kJointTypes + ModelSql(7, "Dalle", 10) +
          "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 3, 7, 1);");
    const auto editor = Open(false);
    Show(*editor, 0);
    // The linked type is found in the available list by its Id, not by its name shared with type 1.
    auto* available = Find<QListWidget>(*editor, "lbxLTTAJList");
    EXPECT_FALSE(available->item(0)->isSelected());
    EXPECT_TRUE(available->item(2)->isSelected());
    Press(*editor, "btnCopier");
    Type(Find<QLineEdit>(*editor, "edtNomModel"), "Copie");
    Find<QListWidget>(*editor, "lbxLTTAJListLinked")->item(0)->setSelected(false);
    Press(*editor, "btnSauver");
    ASSERT_EQ(Count("GrThModels"), 2);
    EXPECT_EQ(StateOf(1), 0);
    EXPECT_EQ(Count("GrThValues"), 18);
    std::vector<TLTAJ_ThGrModelCls> links;
    ASSERT_EQ(m_db.LoadLTAJ_ThGrModel(1, TDBRequestKind::rkGrThModels, links), 0);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].JointTypeId, 3);
}
