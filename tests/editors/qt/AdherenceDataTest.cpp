// The adherence model editor: a model is added, modified, copied and deleted with its kinds and
// coefficients as one change of the database; the grid shows the selected model's coefficients on the rows
// of their kinds and nothing of another model; its buttons follow the record rule; every refusal leaves the
// edit open with what was typed.
#include "tests/editors/AdherenceRows.h"
#include "tests/editors/qt/EditorWindowSupport.h"

#include "editors/qt/AdherenceData.h"
#include "foundation/DatabaseBuilder.h"
#include "foundation/NumberFormat.h"
#include "platform/FileIO.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace editortest;
using namespace adherencetest;
using Kind = ui::TScriptedUiServices::Kind;

class AdherenceEditor : public EditorWindowTest
{
protected:
    AdherenceEditor() { SetUserDecimalSeparator(','); }
    ~AdherenceEditor() override { SetUserDecimalSeparator('.'); }

    std::unique_ptr<TfrmAdherence> Open(bool administrator = true)
    {
        return std::make_unique<TfrmAdherence>(administrator, nullptr, m_db,
                                               m_default.Connected() ? &m_default : nullptr);
    }
    // A fresh design database for each case of a table.
    void Rebuild(const std::string& rows)
    {
        m_db.Close();
        std::filesystem::remove(m_folder / "dimension.sqlite");
        Build(rows);
    }
    static void Select(TfrmAdherence& editor, int row)
    {
        Find<QListWidget>(editor, "lbxModelsADH")->setCurrentRow(row);
    }
    static void Press(TfrmAdherence& editor, const char* button)
    {
        Find<QPushButton>(editor, button)->click();
    }
    static QPushButton* Button(TfrmAdherence& editor, const char* name)
    {
        return Find<QPushButton>(editor, name);
    }
    static QString Cell(TfrmAdherence& editor, int kind, int ageClass)
    {
        const QTableWidgetItem* item = Find<QTableWidget>(editor, "sgdADH")->item(kind - 1, ageClass);
        return item != nullptr ? item->text() : QString();
    }
    // The text typed into a cell, as the grid's editor leaves it.
    static void TypeCell(TfrmAdherence& editor, int kind, int ageClass, const QString& text)
    {
        Find<QTableWidget>(editor, "sgdADH")->item(kind - 1, ageClass)->setText(text);
    }
    static void TypeName(TfrmAdherence& editor, const QString& name)
    {
        Type(Find<QLineEdit>(editor, "edtAdhModelName"), name);
    }
    static bool Editing(TfrmAdherence& editor)
    {
        return Find<QGroupBox>(editor, "gbxAdhModel")->isVisibleTo(&editor);
    }
    int Rows() { return Count("ModelAdherence") + Count("TypeAdherence") + Count("AdherenceCouches"); }
    TModelADH Model(std::int32_t id)
    {
        std::vector<TModelADH> rows;
        m_db.LoadModelAdherence(id, TDBRequestKind::rkModelAdherence, rows);
        return rows.empty() ? TModelADH{-1, {}, false, -1} : rows.front();
    }
    TAdherenceGrid Stored(std::int32_t id)
    {
        TAdherenceGrid grid;
        EXPECT_EQ(ReadAdherenceGrid(m_db, id, grid), 0);
        return grid;
    }
};

TEST_F(AdherenceEditor, AnAddedModelGetsTenKindsAndFortyCoefficientsAsTyped)
{
    Build(ModelSql(1, "Standard", kAllKinds));
    const auto editor = Open();
    Press(*editor, "btnAjouter");
    ASSERT_TRUE(Editing(*editor));
    EXPECT_FALSE(Find<QListWidget>(*editor, "lbxModelsADH")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(*editor, "edtAdhModelName")->text(), "Nom par défaut");
    for (int kind = 1; kind <= 10; ++kind)
        for (int c = 1; c <= 4; ++c)
            ASSERT_EQ(Cell(*editor, kind, c), "0");
    TypeName(*editor, "  Nouveau ");
    TypeCell(*editor, 1, 1, "0,35");
    TypeCell(*editor, 1, 2, "0.35");
    TypeCell(*editor, 10, 4, "0.356");
    Press(*editor, "btnSave");
    EXPECT_TRUE(m_ui.Boxes().empty());
    EXPECT_EQ(Count("ModelAdherence"), 2);
    EXPECT_EQ(Count("TypeAdherence"), 20);
    EXPECT_EQ(Count("AdherenceCouches"), 80);
    const TModelADH added = Model(2);
    EXPECT_EQ(added.Nom, "Nouveau");
    EXPECT_EQ(added.Etat, 0);
    EXPECT_FALSE(added.Locked);
    const TAdherenceGrid grid = Stored(2);
    EXPECT_DOUBLE_EQ(*grid[0][0], 0.35);
    EXPECT_DOUBLE_EQ(*grid[0][1], 0.35);
    EXPECT_DOUBLE_EQ(*grid[9][3], 0.36);
    EXPECT_DOUBLE_EQ(*grid[5][2], 0.0);
    // Back to browsing, the new model listed and nothing selected.
    EXPECT_FALSE(Editing(*editor));
    EXPECT_EQ(Find<QListWidget>(*editor, "lbxModelsADH")->count(), 2);
    EXPECT_EQ(editor->Mode(), TfrmAdherence::TMode::None);
}

TEST_F(AdherenceEditor, ARefusedEntryWritesNothingAndKeepsTheEditOpen)
{
    struct Case
    {
        const char* what;
        QString name;
        int kind, ageClass;
        QString cell;
        Kind box;
        QString text;
    };
    const Case cases[] = {
        {"an empty cell", "Nouveau", 7, 3, " ", Kind::Warning, "Donnée(s) manquante(s)!"},
        {"an empty name", " ", 1, 1, "0,5", Kind::Warning, "Donnée(s) manquante(s)!"},
        {"a cell that is not a number", "Nouveau", 4, 2, "0,4x", Kind::Error,
         "enrobé bitumineux - enrobé bitumineux (10-20 ans)\n"
         "Erreur du format de donnée! Ce champ doit être un réel."},
        {"the name of another model", "Standard", 1, 1, "0,5", Kind::Warning, "Dénomination déjà utilisée!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Rebuild(ModelSql(1, "Standard", kAllKinds));
        m_ui.Clear();
        const auto editor = Open();
        Press(*editor, "btnAjouter");
        TypeName(*editor, c.name);
        TypeCell(*editor, c.kind, c.ageClass, c.cell);
        Press(*editor, "btnSave");
        ASSERT_EQ(m_ui.Boxes().size(), 1u);
        EXPECT_EQ(m_ui.Boxes()[0].kind, c.box);
        EXPECT_EQ(m_ui.Boxes()[0].text, c.text);
        EXPECT_EQ(Rows(), 1 + 10 + 40);
        EXPECT_TRUE(Editing(*editor));
        EXPECT_EQ(Cell(*editor, c.kind, c.ageClass), c.cell);
        EXPECT_EQ(Find<QLineEdit>(*editor, "edtAdhModelName")->text(), c.name);
    }
}

TEST_F(AdherenceEditor, ACoefficientIsRefusedInTheWindowsLanguage)
{
    Build(ModelSql(1, "Standard", kAllKinds));
    const auto editor = Open();
    TLanguageMessages texts(TfrmAdherence::kMessageCount);
    for (std::size_t k = 0; k < texts.size(); ++k)
        texts[k] = "Text " + std::to_string(k);
    editor->SetMessages(texts);
    editor->ApplyMessages();
    EXPECT_EQ(Find<QTableWidget>(*editor, "sgdADH")->horizontalHeaderItem(4)->text(), "Text 28");
    Select(*editor, 0);
    Press(*editor, "btnModifier");
    TypeCell(*editor, 9, 4, "un");
    Press(*editor, "btnSave");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Text 16 (Text 28)\nText 40"});
    // A coefficient beyond full bond is no adherence any interface can have.
    m_ui.Clear();
    TypeCell(*editor, 9, 4, "1,2");
    Press(*editor, "btnSave");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Text 16 (Text 28) Text 441Text 47"});
    EXPECT_EQ(*Stored(1)[8][3], Expected(9, 4)) << "nothing written";
}

TEST_F(AdherenceEditor, TheListTakingTheFocusOnOpeningChoosesNoModel)
{
    Build(ModelSql(1, "Standard", kAllKinds));
    const auto editor = Open();
    editor->show();
    auto* list = Find<QListWidget>(*editor, "lbxModelsADH");
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(list, &focus);
    ASSERT_EQ(list->currentRow(), 0) << "the list marks its first row as it takes the focus";
    EXPECT_FALSE(Button(*editor, "btnCopier")->isEnabled());
    EXPECT_EQ(Cell(*editor, 1, 1), QString());
    Select(*editor, 0);
    EXPECT_TRUE(Button(*editor, "btnCopier")->isEnabled());
    EXPECT_EQ(Cell(*editor, 1, 1), QString::fromStdString(FormatGeneral15(Expected(1, 1), ',')));
}

TEST_F(AdherenceEditor, SwitchingModelsLeavesNoCellOfTheModelShownBefore)
{
    // The four-kind model stores its kinds out of order.
    Build(ModelSql(1, "Complet", {10, 3, 1, 2, 4, 5, 6, 7, 8, 9}) + ModelSql(2, "Quatre", {7, 2, 9, 4}));
    const auto editor = Open();
    const auto shown = [&](int kind, int c)
    { return QString::fromStdString(FormatGeneral15(Expected(kind, c), ',')); };
    Select(*editor, 0);
    for (int kind = 1; kind <= 10; ++kind)
        for (int c = 1; c <= 4; ++c)
            ASSERT_EQ(Cell(*editor, kind, c), shown(kind, c)) << kind << "/" << c;
    Select(*editor, 1);
    for (int kind = 1; kind <= 10; ++kind)
        for (int c = 1; c <= 4; ++c)
        {
            SCOPED_TRACE("kind " + std::to_string(kind) + " class " + std::to_string(c));
            const bool present = kind == 7 || kind == 2 || kind == 9 || kind == 4;
            EXPECT_EQ(Cell(*editor, kind, c), present ? shown(kind, c) : QString());
        }
    // A copy of the four-kind model cannot take the other model's coefficients into the new one.
    Press(*editor, "btnCopier");
    EXPECT_EQ(Find<QLineEdit>(*editor, "edtAdhModelName")->text(), "Copie de Quatre");
    Press(*editor, "btnSave");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{"Donnée(s) manquante(s)!"});
    EXPECT_EQ(Count("ModelAdherence"), 2);
}

TEST_F(AdherenceEditor, TheButtonsFollowTheRecordRule)
{
    struct Case
    {
        const char* what;
        bool locked;
        int state;
        bool administrator;
        bool modify, copy, remove;
    };
    const Case cases[] = {
        {"locked", true, 1, true, false, true, false},
        {"made by a user", false, 1, false, true, true, true},
        {"delivered, administrator", false, 10, true, true, true, false},
        {"delivered, user", false, 10, false, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Rebuild(ModelSql(1, "Modèle", kAllKinds, c.state, c.locked));
        const auto editor = Open(c.administrator);
        EXPECT_TRUE(Button(*editor, "btnAjouter")->isEnabled());
        EXPECT_FALSE(Button(*editor, "btnModifier")->isEnabled());
        EXPECT_FALSE(Button(*editor, "btnCopier")->isEnabled());
        EXPECT_FALSE(Button(*editor, "btnSupprimer")->isEnabled());
        Select(*editor, 0);
        EXPECT_EQ(Button(*editor, "btnModifier")->isEnabled(), c.modify);
        EXPECT_EQ(Button(*editor, "btnCopier")->isEnabled(), c.copy);
        EXPECT_EQ(Button(*editor, "btnSupprimer")->isEnabled(), c.remove);
    }
}

TEST_F(AdherenceEditor, AModifiedModelKeepsItsRowsAndGetsTheStateOfItsChange)
{
    struct Case
    {
        int state;
        ui::Answer answer;
        int written;
    };
    const Case cases[] = {{1, ui::Answer::Yes, 1}, {10, ui::Answer::Yes, 11}, {10, ui::Answer::No, 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("state " + std::to_string(c.state));
        Rebuild(ModelSql(1, "Un", kAllKinds, c.state) + ModelSql(2, "Deux", kAllKinds, 1));
        m_ui.Clear();
        m_ui.QueueAnswer(c.answer);
        const auto editor = Open();
        Select(*editor, 0);
        Press(*editor, "btnModifier");
        TypeName(*editor, "Un changé");
        TypeCell(*editor, 3, 2, "0,9");
        Press(*editor, "btnSave");
        EXPECT_EQ(m_ui.Texts(Kind::Question),
                  QStringList{"Etes-vous certain de vouloir modifier cet enregistrement ?"});
        const bool yes = c.answer == ui::Answer::Yes;
        EXPECT_EQ(Model(1).Etat, c.written);
        EXPECT_EQ(Model(1).Nom, yes ? "Un changé" : "Un");
        EXPECT_DOUBLE_EQ(*Stored(1)[2][1], yes ? 0.9 : Expected(3, 2));
        EXPECT_EQ(Rows(), 2 * (1 + 10 + 40));
        // Either way the window is browsing again.
        EXPECT_FALSE(Editing(*editor));
    }
}

TEST_F(AdherenceEditor, AModelRenamedToAnotherModelsNameIsRefused)
{
    Build(ModelSql(1, "Un", kAllKinds, 1) + ModelSql(2, "Deux", kAllKinds, 1));
    m_ui.QueueAnswer(ui::Answer::Yes);
    m_ui.QueueAnswer(ui::Answer::Yes);
    const auto editor = Open();
    Select(*editor, 0);
    Press(*editor, "btnModifier");
    TypeName(*editor, "Deux");
    Press(*editor, "btnSave");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{"Dénomination déjà utilisée!"});
    EXPECT_EQ(Model(1).Nom, "Un");
    EXPECT_TRUE(Editing(*editor));
    // Its own name is no other model's.
    TypeName(*editor, "Un");
    Press(*editor, "btnSave");
    EXPECT_EQ(m_ui.Texts(Kind::Warning).size(), 1);
    EXPECT_EQ(Model(1).Etat, 1);
    EXPECT_FALSE(Editing(*editor));
}

TEST_F(AdherenceEditor, AWriteTheDatabaseRefusesLeavesItUnchangedAndTheEditOpen)
{
    Build(ModelSql(1, "Un", {1, 2, 3, 4}, 1));
    Sql("CREATE TRIGGER Refuse BEFORE INSERT ON AdherenceCouches BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    m_ui.QueueAnswer(ui::Answer::Yes);
    const auto editor = Open();
    Select(*editor, 0);
    Press(*editor, "btnModifier");
    for (int kind = 5; kind <= 10; ++kind)
        for (int c = 1; c <= 4; ++c)
            TypeCell(*editor, kind, c, "1");
    Press(*editor, "btnSave");
    EXPECT_EQ(m_ui.Texts(Kind::Warning), QStringList{"Erreur dans l'écriture du modèle!"});
    EXPECT_EQ(Rows(), 1 + 4 + 16);
    EXPECT_EQ(Model(1).Etat, 1);
    EXPECT_TRUE(Editing(*editor));
    EXPECT_EQ(Cell(*editor, 10, 4), "1");
}

TEST_F(AdherenceEditor, AModelIsDeletedWithItsKindsOrTheFailureIsReported)
{
    Build(ModelSql(1, "Un", {1, 2}, 1) + ModelSql(2, "Deux", {3}, 1));
    m_ui.QueueAnswer(ui::Answer::No);
    m_ui.QueueAnswer(ui::Answer::Yes);
    const auto editor = Open();
    Select(*editor, 0);
    Press(*editor, "btnSupprimer");
    EXPECT_EQ(m_ui.Texts(Kind::Question),
              QStringList{"Voulez-vous supprimer le modèle d'adhérence \"Un\" ?"});
    EXPECT_EQ(Rows(), 2 + 3 + 12);
    Press(*editor, "btnSupprimer");
    EXPECT_EQ(Rows(), 1 + 1 + 4);
    EXPECT_EQ(Find<QListWidget>(*editor, "lbxModelsADH")->count(), 1);

    // The database refuses: the failure is said, nothing is deleted and the model stays selected.
    Sql("CREATE TRIGGER Keep BEFORE DELETE ON ModelAdherence BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    m_ui.QueueAnswer(ui::Answer::Yes);
    Select(*editor, 0);
    Press(*editor, "btnSupprimer");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Impossible de supprimer le modèle sélectionné!"});
    EXPECT_EQ(Rows(), 1 + 1 + 4);
    EXPECT_EQ(editor->Mode(), TfrmAdherence::TMode::Selected);
    EXPECT_EQ(Cell(*editor, 3, 1), QString::fromStdString(FormatGeneral15(Expected(3, 1), ',')));
}

TEST_F(AdherenceEditor, DefaultRestoresTheDeliveredCoefficientsByKind)
{
    // The delivered model stores its kinds in another order than the design database's copy, which was
    // changed since.
    Build(ModelSql(1, "Renommé", kAllKinds, 11));
    Sql("UPDATE AdherenceCouches SET Coefficient = 0.99;");
    BuildDefaults(ModelSql(1, "Livré", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    m_ui.QueueAnswer(ui::Answer::Yes);
    m_ui.QueueAnswer(ui::Answer::Yes);
    const auto editor = Open();
    Select(*editor, 0);
    Press(*editor, "btnModifier");
    TypeName(*editor, "Autre");
    ASSERT_TRUE(Button(*editor, "btnDefault")->isEnabled());
    Press(*editor, "btnDefault");
    // The name comes back from the design database, the coefficients from the delivered model.
    EXPECT_EQ(Find<QLineEdit>(*editor, "edtAdhModelName")->text(), "Renommé");
    for (int kind = 1; kind <= 10; ++kind)
        for (int c = 1; c <= 4; ++c)
            ASSERT_EQ(Cell(*editor, kind, c), QString::fromStdString(FormatGeneral15(Expected(kind, c), ',')))
                << kind << "/" << c;
    Press(*editor, "btnSave");
    EXPECT_EQ(Model(1).Etat, 10);
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_DOUBLE_EQ(*Stored(1)[static_cast<std::size_t>(kind - 1)][0], Expected(kind, 1));

    // A key typed after Default makes it a changed model again.
    Select(*editor, 0);
    Press(*editor, "btnModifier");
    Press(*editor, "btnDefault");
    TypeCell(*editor, 1, 1, "0,5");
    Press(*editor, "btnSave");
    EXPECT_EQ(Model(1).Etat, 11);
}

TEST_F(AdherenceEditor, DefaultIsOfferedOnlyForADeliveredModelBeingChanged)
{
    Build(ModelSql(1, "Livré", kAllKinds, 10) + ModelSql(2, "Mien", kAllKinds, 1));
    BuildDefaults(ModelSql(1, "Livré", kAllKinds));
    const auto editor = Open();
    Select(*editor, 0);
    Press(*editor, "btnModifier");
    EXPECT_TRUE(Button(*editor, "btnDefault")->isEnabled());
    Press(*editor, "btnQuit");
    Select(*editor, 0);
    Press(*editor, "btnCopier");
    EXPECT_FALSE(Button(*editor, "btnDefault")->isEnabled());
    Press(*editor, "btnQuit");
    Select(*editor, 1);
    Press(*editor, "btnModifier");
    EXPECT_FALSE(Button(*editor, "btnDefault")->isEnabled());
}
