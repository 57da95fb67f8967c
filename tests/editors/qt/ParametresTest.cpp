// The parameter editor: read-only for a user; an administrator's save writes the parameters he changed, and
// only those, at once with their own values unless he changed them, refuses a value that is not a number
// naming the parameter, writes nothing when the database refuses a row or when another program changed one
// of his rows since the window read it, and brings back delivered values by their Ids.
#include "tests/editors/qt/EditorWindowSupport.h"
#include "tests/foundation/DesignDatabaseFixture.h"
#include "tests/support/QtTestSupport.h"

#include "editors/qt/Parametres.h"
#include "foundation/DatabaseBuilder.h"
#include "foundation/LanguagesDBCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "platform/FileIO.h"
#include "windowtexts/SentenceSlices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <memory>

using namespace uitest;

namespace
{

constexpr const char* kParameters = R"(
INSERT INTO Parametres VALUES (1, 'Module de référence', 123456, 0, 10), (15, 'Pente de la loi', 0.123456789, 0, 10),
    (16, 'Paramètre verrouillé', 5, 1, 10), (40, 'Non défini', -1, 0, 1), (41, 'Sans valeur livrée', 7, 0, 10);
)";
// Delivered values of parameters 1, 15, 5 (which the design database does not have) and 41 is missing. Row 1
// is a modulus, 15 and 16 are fatigue slopes, 40 and 41 reserved numbers of no kind.
constexpr const char* kDelivered = R"(
INSERT INTO Parametres VALUES (1, 'Module de référence', 150000, 0, 10), (15, 'Pente de la loi', 0.2, 0, 10),
    (5, 'Autre', 9, 0, 10);
)";

} // namespace

class ParameterEditor : public DesignDatabaseTest
{
protected:
    ParameterEditor() { TestApplication(); }

    void SetUp() override
    {
        Build(kParameters);
        BuildDefaults(kDelivered);
    }

    TfrmParametres& Open(bool administrator)
    {
        m_window = std::make_unique<TfrmParametres>(administrator, m_db, &m_default, nullptr);
        m_window->show();
        m_grid = m_window->findChild<QTableView*>("sgdParametres");
        return *m_window;
    }
    QString Value(int row) const { return m_grid->model()->index(row, 2).data().toString(); }
    bool Edit(int row, const QString& text)
    {
        const bool taken = m_grid->model()->setData(m_grid->model()->index(row, 2), text);
        QApplication::processEvents();
        return taken;
    }
    QAbstractButton* Button(const char* name) const { return m_window->findChild<QAbstractButton*>(name); }
    std::vector<TParametre> Stored()
    {
        std::vector<TParametre> rows;
        EXPECT_EQ(m_db.LoadParametres(0, TDBRequestKind::rkAll, rows), 0);
        return rows;
    }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    std::unique_ptr<TfrmParametres> m_window;
    QTableView* m_grid = nullptr;
};

TEST_F(ParameterEditor, AUserSeesTheParametersWithoutChangingThem)
{
    Open(false);
    ASSERT_EQ(m_grid->model()->rowCount(), 5);
    EXPECT_EQ(Value(0), "1.23E+005");
    EXPECT_EQ(Value(3), "non défini");
    EXPECT_EQ(m_grid->model()->index(4, 0).data().toString(), "41") << "the Id, not the row number";
    EXPECT_FALSE(Button("btnSauver")->isVisibleTo(m_window.get()));
    EXPECT_FALSE(Button("btnDefault")->isVisibleTo(m_window.get()));
    EXPECT_EQ(m_grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(Edit(1, "0.5"));
    m_window->reject();
    EXPECT_EQ(m_window->result(), QDialog::Rejected);
}

TEST_F(ParameterEditor, ASaveWritesOnlyTheParametersChangedWithTheirOwnValuesUnlessTyped)
{
    TfrmParametres& window = Open(true);
    ASSERT_TRUE(Button("btnSauver")->isVisibleTo(&window));
    EXPECT_TRUE(Edit(0, "1,5e5"));
    EXPECT_TRUE(Edit(3, " non défini "));
    EXPECT_TRUE(Edit(4, "non défini"));
    EXPECT_EQ(Value(4), "non défini");
    // Parameter 15 is left as shown: "1.23E-001" gives back its value to the last bit, and no write.
    EXPECT_TRUE(Edit(1, Value(1)));
    m_grid->setCurrentIndex(m_grid->model()->index(2, 2));
    EXPECT_FALSE(Button("btnSauver")->isEnabled()) << "a locked parameter is selected";
    m_grid->setCurrentIndex(m_grid->model()->index(1, 2));
    ASSERT_TRUE(Button("btnSauver")->isEnabled());
    Button("btnSauver")->click();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();

    const std::vector<TParametre> stored = Stored();
    EXPECT_EQ(stored[0].Valeur, 150000.0);
    EXPECT_EQ(stored[3].Valeur, -1.0);
    EXPECT_EQ(stored[4].Valeur, -1.0);
    for (const std::size_t changed : {0u, 4u})
    {
        EXPECT_EQ(stored[changed].Etat, 11) << changed;
        EXPECT_FALSE(stored[changed].Locked);
    }
    EXPECT_EQ(stored[3].Etat, 1) << "already -1: nothing changed, nothing written";
    EXPECT_EQ(stored[1].Valeur, 0.123456789) << "not the three digits the grid shows";
    EXPECT_EQ(stored[1].Etat, 10) << "a parameter left as it was is not written";
    EXPECT_EQ(stored[2].Etat, 10) << "a locked parameter is never written";
    EXPECT_TRUE(stored[2].Locked);
    window.reject();
    EXPECT_EQ(window.result(), TfrmParametres::kSaved) << "the opener reads the parameters again";
}

TEST_F(ParameterEditor, AValueThatIsNotANumberOrThatItsKindCannotBeIsRefusedNamingItsParameter)
{
    Open(true);
    EXPECT_FALSE(Edit(1, "abc"));
    EXPECT_EQ(m_ui.Errors(),
              QStringList{"Pente de la loi\nErreur du format de donnée! Ce champ doit être un réel."});
    EXPECT_EQ(Value(1), "1.23E-001");
    m_ui.Clear();
    EXPECT_FALSE(Edit(1, ""));
    EXPECT_EQ(m_ui.Errors(), QStringList{"Donnée(s) manquante(s)!"});
    // A modulus is above 0, and a computation takes it as it is: "not defined" is no modulus.
    for (const char* typed : {"-5", "non défini"})
    {
        m_ui.Clear();
        EXPECT_FALSE(Edit(0, typed));
        EXPECT_EQ(m_ui.Errors(), QStringList{"Module de référence doit être supérieure à 0 !"});
        EXPECT_EQ(Value(0), "1.23E+005");
    }
    // Parameter 15 is the slab's fatigue slope: a law that takes 1e300 gives no finite life.
    m_ui.Clear();
    EXPECT_FALSE(Edit(1, "1e300"));
    EXPECT_EQ(m_ui.Errors(), QStringList{"Pente de la loi est supérieure au maximum de 50 !"});
    EXPECT_EQ(Value(1), "1.23E-001");
}

TEST_F(ParameterEditor, AWriteTheDatabaseRefusesWritesNothing)
{
    TfrmParametres& window = Open(true);
    ASSERT_TRUE(Edit(0, "2"));
    ASSERT_TRUE(Edit(4, "3"));
    Sql("CREATE TRIGGER Refuse BEFORE UPDATE ON Parametres WHEN NEW.Id = 41 BEGIN SELECT RAISE(ABORT, 'no'); "
        "END;");
    Button("btnSauver")->click();
    EXPECT_EQ(m_ui.Errors(), QStringList{"Erreur d'écriture dans la table \"Parametres\""});
    EXPECT_EQ(Stored()[0].Valeur, 123456.0);
    EXPECT_EQ(Stored()[0].Etat, 10);
    EXPECT_EQ(Value(0), "2.00E+000") << "the edit waits for the next try";

    Sql("DROP TRIGGER Refuse;");
    m_ui.Clear();
    Button("btnSauver")->click();
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(Stored()[0].Valeur, 2.0);
    EXPECT_EQ(Stored()[4].Valeur, 3.0);
    window.reject();
    EXPECT_EQ(window.result(), TfrmParametres::kSaved);
}

TEST_F(ParameterEditor, TwoProgramsEachKeepTheChangeTheyMadeToTheirOwnParameters)
{
    // Two programs with the editor open on the same table: each save writes only its own changes.
    TDimensionDB other;
    ASSERT_EQ(other.Open(m_db.DatabasePath(), kKey), 0);
    TfrmParametres& first = Open(true);
    TfrmParametres second(true, other, nullptr, nullptr);
    auto* secondGrid = second.findChild<QTableView*>("sgdParametres");
    ASSERT_TRUE(secondGrid->model()->setData(secondGrid->model()->index(1, 2), "0,3"));
    second.findChild<QAbstractButton*>("btnSauver")->click();
    ASSERT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();

    ASSERT_TRUE(Edit(4, "0,3"));
    Button("btnSauver")->click();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
    std::vector<TParametre> stored = Stored();
    EXPECT_EQ(stored[1].Valeur, 0.3) << "the other program's change stays";
    EXPECT_EQ(stored[4].Valeur, 0.3);
    EXPECT_EQ(stored[0].Valeur, 123456.0);

    // A parameter this window saved itself is no other program's change: it can be saved again.
    ASSERT_TRUE(Edit(4, "0,4"));
    Button("btnSauver")->click();
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << m_ui.Errors().join('|').toStdString();
    EXPECT_EQ(Stored()[4].Valeur, 0.4);
    first.reject();
    EXPECT_EQ(first.result(), TfrmParametres::kSaved);
    other.Close();
}

TEST_F(ParameterEditor, AParameterChangedElsewhereSinceTheWindowReadItIsRefusedByNameAndNothingIsWritten)
{
    const TLanguageMessages english =
        editortest::EnglishWindowTexts(m_folder, windowtexts::kParametresTexts, "TfrmParametres");
    const std::string french(windowtexts::kParametresTexts[TfrmParametres::kChangedElsewhere]);
    struct Case
    {
        const char* behind; // what another program does once the window has read the table
        bool english;
        std::vector<const char*> named;
    };
    const Case cases[] = {
        {"UPDATE Parametres SET Valeur = 0.3, Etat = 11 WHERE Id = 15", false, {"15  Pente de la loi"}},
        {"UPDATE Parametres SET Valeur = 0.3, Etat = 11 WHERE Id = 15", true, {"15  Pente de la loi"}},
        {"UPDATE Parametres SET Nom = 'Autre nom' WHERE Id = 1; UPDATE Parametres SET Valeur = 8 WHERE Id = "
         "15",
         false,
         {"1  Module de référence", "15  Pente de la loi"}},
        // Locked since: a locked parameter is never written.
        {"UPDATE Parametres SET Locked = 1 WHERE Id = 1", false, {"1  Module de référence"}},
        {"DELETE FROM Parametres WHERE Id = 41", true, {"41  Sans valeur livrée"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.behind);
        Sql("DELETE FROM Parametres;");
        Sql(kParameters);
        m_ui.Clear();
        TfrmParametres& window = Open(true);
        if (c.english)
        {
            window.SetMessages(english);
            window.ApplyMessages();
        }
        ASSERT_TRUE(Edit(0, "2e5"));
        ASSERT_TRUE(Edit(1, "0,5"));
        ASSERT_TRUE(Edit(4, "9"));
        Sql(c.behind);
        const std::vector<TParametre> behind = Stored();
        Button("btnSauver")->click();

        std::string expected = (c.english ? english.at(TfrmParametres::kChangedElsewhere) : french) + "\n";
        for (const char* row : c.named)
            expected += std::string("\n") + row;
        EXPECT_EQ(m_ui.Errors(), QStringList{QString::fromStdString(expected)});
        const std::vector<TParametre> stored = Stored();
        ASSERT_EQ(stored.size(), behind.size());
        for (std::size_t i = 0; i < stored.size(); ++i)
        {
            EXPECT_EQ(stored[i].Nom, behind[i].Nom) << "nothing written: " << i;
            EXPECT_EQ(stored[i].Valeur, behind[i].Valeur) << "nothing written: " << i;
            EXPECT_EQ(stored[i].Etat, behind[i].Etat) << "nothing written: " << i;
        }
        EXPECT_EQ(Value(0), "2.00E+005") << "every edit stays in the grid";
        window.reject();
        EXPECT_EQ(window.result(), QDialog::Rejected) << "nothing to read again";
    }
    EXPECT_NE(english.at(TfrmParametres::kChangedElsewhere), french) << "a sentence of each language";
}

TEST_F(ParameterEditor, DeliveredValuesComeBackByIdAndAreSavedAsDeliveredUntilAKeyIsTyped)
{
    for (const bool keyTyped : {false, true})
    {
        SCOPED_TRACE(keyTyped);
        Sql("DELETE FROM Parametres;");
        Sql(kParameters);
        TfrmParametres& window = Open(true);
        ASSERT_TRUE(Button("btnDefault")->isVisibleTo(&window));
        Button("btnDefault")->click();
        EXPECT_EQ(Value(0), "1.50E+005");
        EXPECT_EQ(Value(1), "2.00E-001");
        EXPECT_EQ(Value(4), "7.00E+000") << "parameter 6 has no delivered value; 5 is not in the grid";
        if (keyTyped)
        {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(m_grid, &key);
        }
        Button("btnSauver")->click();
        const std::vector<TParametre> stored = Stored();
        EXPECT_EQ(stored[0].Valeur, 150000.0);
        EXPECT_EQ(stored[0].Etat, keyTyped ? 11 : 10);
        EXPECT_EQ(stored[4].Valeur, 7.0);
    }
}
