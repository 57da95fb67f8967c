// The climate browser and its record editor: a locality shows its own months or empty cells, and is
// added, modified, copied and deleted with its two monthly rows as one change; the editor starts from
// the stored values to the bit, refuses what cannot be written, and stays open when the database refuses.
#include "tests/editors/ClimateRows.h"
#include "tests/editors/qt/EditorWindowSupport.h"

#include "editors/ClimateFile.h"
#include "editors/qt/ClimatData.h"
#include "editors/qt/ImportExport.h"
#include "editors/qt/ShowClimat.h"
#include "foundation/DatabaseBuilder.h"
#include "foundation/LanguagesDBCls.h"
#include "foundation/LanguagesMgrCls.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextTools.h"
#include "platform/FileIO.h"
#include "windowtexts/SentenceSlices.h"

#include <QAction>
#include <QFocusEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace editortest;
using namespace climatetest;

namespace
{

QString Cell(const TfrmShowClimat& browser, int row, int column)
{
    return Find<QTableWidget>(browser, "sgdHistogrammes")->item(row, column)->text();
}

QString Shown(const char* text)
{
    return QString(text).replace('.', UserDecimalSeparator());
}

// Every field of the record editor typed: the name, the frost index, temperatures t + month / 10 and
// radiations 10 x month.
void Fill(TClimatDataForm& editor, const QString& name, const QString& frostIndex, double t)
{
    Type(Find<QLineEdit>(editor, "edtLocalite"), name);
    Type(Find<QLineEdit>(editor, "edtIndiceGel"), frostIndex);
    for (int month = 1; month <= 12; ++month)
    {
        Type(Find<QLineEdit>(editor, ("edtTemp" + std::to_string(month)).c_str()),
             QString::number(t + month / 10.0));
        Type(Find<QLineEdit>(editor, ("edtRayon" + std::to_string(month)).c_str()),
             QString::number(10 * month));
    }
}

// The windows that the command showed modally (each closed at once), by object name.
QStringList WindowsOpenedBy(const std::function<void()>& command)
{
    QStringList opened;
    uitest::WhenModal(
        [&opened]
        {
            if (QWidget* window = QApplication::activeModalWidget())
            {
                opened << window->objectName();
                window->close();
            }
        });
    command();
    // A window that never came leaves the check pending: it runs now and finds none.
    QApplication::processEvents();
    return opened;
}

// Runs the action on the record editor once it is shown, then closes it if it is still open.
void InEditor(std::function<void(TClimatDataForm&)> action)
{
    uitest::WhenModal(
        [action = std::move(action)]
        {
            auto* editor = qobject_cast<TClimatDataForm*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            action(*editor);
            if (editor->isVisible())
                Find<QPushButton>(*editor, "btnQuitter")->click();
        });
}

} // namespace

class ClimateBrowser : public EditorWindowTest
{
protected:
    ClimateBrowser()
    {
        Build(LocalitySql(1, "Plaine Nord", 80.6, 3.55, 8.4, 10) + LocalitySql(2, "Vallée", 95, 2, 9, 0) +
              LocalitySql(4, "Sans mois", 120, 0, 0, 0, false, false, false) +
              LocalitySql(5, "Verrouillée", 120, 1, 8, 0, true));
    }
    std::unique_ptr<TfrmShowClimat> Open(bool administrator = true)
    {
        return std::make_unique<TfrmShowClimat>(
            administrator, nullptr, m_db, m_default.Connected() ? &m_default : nullptr, m_folder.Path());
    }
    static void Show(TfrmShowClimat& browser, int row)
    {
        Find<QListWidget>(browser, "lbxVilles")->setCurrentRow(row);
    }
    static void Press(QWidget& window, const char* button) { Find<QPushButton>(window, button)->click(); }
    int Rows() { return Count("Villes") + Count("HistoTemperatures") + Count("RayonnementMensuel"); }
};

TEST_F(ClimateBrowser, ALocalityShowsItsOwnMonthsOrNone)
{
    const auto browser = Open();
    for (const char* button : {"btnModifier", "btnSupprimer", "btnCopier"})
        EXPECT_FALSE(Find<QPushButton>(*browser, button)->isEnabled()) << button;
    EXPECT_EQ(Cell(*browser, 1, 1), "");
    EXPECT_EQ(Cell(*browser, 0, 1), QString::fromUtf8("Température (°C)"));
    EXPECT_EQ(Cell(*browser, 12, 0), QString::fromUtf8("Décembre"));

    Show(*browser, 0);
    EXPECT_EQ(Find<QLabel>(*browser, "sttIndiceGel")->text(), "81");
    EXPECT_EQ(Cell(*browser, 1, 1), Shown("3.5")) << "3.55 is 3.54999... as a double";
    EXPECT_EQ(Cell(*browser, 12, 1), Shown("14.6"));
    EXPECT_EQ(Cell(*browser, 12, 2), "30");
    // A locality without monthly rows shows empty cells, not the months of the one before.
    Show(*browser, 2);
    EXPECT_EQ(Find<QLabel>(*browser, "sttIndiceGel")->text(), "120");
    EXPECT_EQ(Cell(*browser, 1, 1), "");
    EXPECT_EQ(Cell(*browser, 6, 2), "");
}

TEST_F(ClimateBrowser, TheListTakingTheFocusOnOpeningChoosesNoLocality)
{
    const auto browser = Open();
    browser->show();
    auto* list = Find<QListWidget>(*browser, "lbxVilles");
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(list, &focus);
    ASSERT_EQ(list->currentRow(), 0) << "the list marks its first row as it takes the focus";
    EXPECT_FALSE(Find<QPushButton>(*browser, "btnCopier")->isEnabled());
    EXPECT_EQ(Find<QLabel>(*browser, "sttIndiceGel")->text().trimmed(), "");
    EXPECT_EQ(Cell(*browser, 1, 1), "");
    Show(*browser, 0);
    EXPECT_TRUE(Find<QPushButton>(*browser, "btnCopier")->isEnabled());
    EXPECT_EQ(Find<QLabel>(*browser, "sttIndiceGel")->text(), "81");
}

TEST_F(ClimateBrowser, TheButtonsFollowTheRecordRule)
{
    struct Case
    {
        int row;
        bool administrator;
        bool modify;
        bool remove;
    };
    const Case cases[] = {
        {0, true, true, false}, {0, false, false, false}, {1, false, true, true}, {3, true, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.row) + (c.administrator ? " administrator" : ""));
        const auto browser = Open(c.administrator);
        Show(*browser, c.row);
        EXPECT_EQ(Find<QPushButton>(*browser, "btnModifier")->isEnabled(), c.modify);
        EXPECT_EQ(Find<QPushButton>(*browser, "btnSupprimer")->isEnabled(), c.remove);
        EXPECT_TRUE(Find<QPushButton>(*browser, "btnCopier")->isEnabled());
    }
}

TEST_F(ClimateBrowser, AnAddedLocalityIsWrittenWithItsMonthsUnderANewId)
{
    const auto browser = Open();
    QString caption;
    InEditor(
        [&](TClimatDataForm& editor)
        {
            caption = editor.windowTitle();
            Fill(editor, "  Nouvelle  ", "101,5", 2.0);
            Press(editor, "btnSauver");
        });
    Press(*browser, "btnAjouter");
    EXPECT_EQ(caption, QString::fromUtf8("Ajouter une région"));
    const auto added = ReadCityClimate(m_db, 3);
    ASSERT_TRUE(added) << "the first free Id";
    EXPECT_EQ(added->Ville.Nom, "Nouvelle");
    EXPECT_DOUBLE_EQ(added->Ville.IndiceGel, 101.5);
    EXPECT_EQ(added->Ville.Etat, 0);
    EXPECT_FALSE(added->Ville.Locked);
    EXPECT_DOUBLE_EQ(added->Temperatures.Mois[11], 3.2);
    EXPECT_DOUBLE_EQ(added->Radiations.Mois[0], 10.0);
    EXPECT_EQ(Find<QListWidget>(*browser, "lbxVilles")->count(), 5) << "the browser read the tables again";
    EXPECT_TRUE(m_ui.Boxes().empty());
}

TEST_F(ClimateBrowser, TheEditorRefusesWhatCannotBeWritten)
{
    const auto browser = Open();
    using K = ui::TScriptedUiServices::Kind;
    struct Case
    {
        const char* what;
        const char* name;
        const char* frostIndex;
        K kind;
        const char* message;
    };
    const Case cases[] = {
        {"an empty field", "Nouvelle", "", K::Warning, "Donnée(s) manquante(s)!"},
        {"letters", "Nouvelle", "cent", K::Error, "Erreur du format de donnée! Ce champ doit être un réel."},
        {"the name of another locality", "Vallée", "100", K::Error,
         "La localité mentionnée est déjà utilisée! Veuillez donner un autre nom."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        bool stayedOpen = false;
        InEditor(
            [&](TClimatDataForm& editor)
            {
                Fill(editor, QString::fromUtf8(c.name), c.frostIndex, 1.0);
                Press(editor, "btnSauver");
                stayedOpen = editor.isVisible();
            });
        Press(*browser, "btnAjouter");
        ASSERT_EQ(m_ui.Texts(c.kind).size(), 1);
        EXPECT_TRUE(m_ui.Texts(c.kind)[0].endsWith(QString::fromUtf8(c.message)))
            << m_ui.Texts(c.kind)[0].toStdString();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Rows(), 10);
    }
    // Another letter case is another name.
    InEditor([](TClimatDataForm& editor)
             { Fill(editor, QString::fromUtf8("VALLÉE"), "100", 1.0), Press(editor, "btnSauver"); });
    Press(*browser, "btnAjouter");
    EXPECT_EQ(Count("Villes"), 5);
}

TEST_F(ClimateBrowser, TheEditorSaysWhichValueOfAMonthNoClimateCanHaveInTheSessionsLanguage)
{
    struct Case
    {
        bool english;
        const char* field;
        const char* typed;
        const char* says;
    };
    const Case cases[] = {
        {false, "edtTemp1", "-95", "La température de Janvier est inférieure au minimum de "},
        {false, "edtRayon3", "1000", "Le rayonnement de Mars est supérieure au maximum de "},
        {false, "edtIndiceGel", "-5", "Indice de gel est inférieure au minimum de "},
        {true, "edtTemp7", "70", "The temperature of July is above the maximum of "},
        {true, "edtRayon12", "-1", "The radiation of December is below the minimum of "},
        {true, "edtRayon2", "trois",
         "The radiation of February\nData format error! This field must be a real number."},
    };
    const TLanguageMessages english =
        editortest::EnglishWindowTexts(m_folder, windowtexts::kShowClimatTexts, "TfrmShowClimat");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        m_ui.Clear();
        const auto browser = Open();
        if (c.english)
        {
            browser->SetMessages(english);
            browser->ApplyMessages();
        }
        bool stayedOpen = false;
        InEditor(
            [&](TClimatDataForm& editor)
            {
                Fill(editor, "Nouvelle", "100", 1.0);
                Type(Find<QLineEdit>(editor, c.field), c.typed);
                Press(editor, "btnSauver");
                stayedOpen = editor.isVisible();
            });
        Press(*browser, "btnAjouter");
        ASSERT_EQ(m_ui.Errors().size(), 1);
        EXPECT_TRUE(m_ui.Errors()[0].startsWith(QString::fromUtf8(c.says))) << m_ui.Errors()[0].toStdString();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Rows(), 10) << "nothing written";
    }
}

TEST_F(ClimateBrowser, ModifyStartsFromTheStoredValuesAndWritesTheStateOfTheChange)
{
    BuildDefaults(LocalitySql(1, "Plaine Nord", 79.5, 3, 8, 10));
    struct Case
    {
        const char* what;
        bool useDefaults;
        const char* typedTemperature; // null: nothing typed
        int state;
        double frostIndex;
        double january;
    };
    const Case cases[] = {
        {"saved as shown", false, nullptr, 11, 80.6, 3.55},
        {"a value typed", false, "-1,25", 11, 80.6, -1.25},
        {"the delivered values", true, nullptr, 10, 79.5, 3.0},
        {"a key after the delivered values", true, "4", 11, 79.5, 4.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Sql("UPDATE Villes SET IndiceGel = 80.6, Etat = 10 WHERE VilleId = 1;"
            "UPDATE HistoTemperatures SET Janvier = 3.55 WHERE VilleId = 1;");
        const auto browser = Open();
        Show(*browser, 0);
        QString shownFrostIndex;
        InEditor(
            [&](TClimatDataForm& editor)
            {
                shownFrostIndex = Find<QLineEdit>(editor, "edtIndiceGel")->text();
                EXPECT_TRUE(Find<QPushButton>(editor, "btnDefault")->isVisible());
                if (c.useDefaults)
                    Press(editor, "btnDefault");
                if (c.typedTemperature != nullptr)
                    Type(Find<QLineEdit>(editor, "edtTemp1"), c.typedTemperature);
                m_ui.QueueAnswer(ui::Answer::Yes);
                Press(editor, "btnSauver");
            });
        Press(*browser, "btnModifier");
        EXPECT_EQ(shownFrostIndex, "81");
        const auto stored = ReadCityClimate(m_db, 1);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Ville.Etat, c.state);
        EXPECT_EQ(stored->Ville.IndiceGel, c.frostIndex) << "to the bit";
        EXPECT_EQ(stored->Temperatures.Mois[0], c.january);
    }
}

TEST_F(ClimateBrowser, NoToTheConfirmationWritesNothing)
{
    const auto browser = Open();
    Show(*browser, 1);
    InEditor(
        [&](TClimatDataForm& editor)
        {
            Type(Find<QLineEdit>(editor, "edtIndiceGel"), "1");
            m_ui.QueueAnswer(ui::Answer::No);
            Press(editor, "btnSauver");
            EXPECT_FALSE(editor.isVisible());
            EXPECT_EQ(editor.result(), TClimatDataForm::kQuitted);
        });
    Press(*browser, "btnModifier");
    EXPECT_DOUBLE_EQ(ReadCityClimate(m_db, 2)->Ville.IndiceGel, 95.0);
}

TEST_F(ClimateBrowser, ACopyIsANewLocalityWithTheStoredValues)
{
    const auto browser = Open();
    Show(*browser, 0);
    InEditor([](TClimatDataForm& editor) { Press(editor, "btnSauver"); });
    Press(*browser, "btnCopier");
    const auto copy = ReadCityClimate(m_db, 3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Ville.Nom, "Copie de Plaine Nord");
    EXPECT_EQ(copy->Ville.IndiceGel, 80.6);
    EXPECT_EQ(copy->Temperatures.Mois, ReadCityClimate(m_db, 1)->Temperatures.Mois);
    EXPECT_EQ(copy->Ville.Etat, 0);
}

TEST_F(ClimateBrowser, AWriteTheDatabaseRefusesLeavesNoRowAndTheEditorOpen)
{
    Sql("CREATE TRIGGER Refuse BEFORE INSERT ON RayonnementMensuel BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    const auto browser = Open();
    bool stayedOpen = false;
    InEditor(
        [&](TClimatDataForm& editor)
        {
            Fill(editor, "Nouvelle", "100", 1.0);
            Press(editor, "btnSauver");
            stayedOpen = editor.isVisible();
            // The editor is still usable: once the database takes the rows, the same save goes through.
            Sql("DROP TRIGGER Refuse;");
            Press(editor, "btnSauver");
        });
    Press(*browser, "btnAjouter");
    EXPECT_EQ(m_ui.Errors(), QStringList{QString::fromUtf8(
                                 "Erreur d'écriture dans la base de données! La localité n'a pas été "
                                 "enregistrée.")});
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(ReadCityClimate(m_db, 3));
}

TEST_F(ClimateBrowser, ALocalityIsDeletedWithItsMonthsOrNotAtAll)
{
    const auto browser = Open();
    Show(*browser, 1);
    m_ui.QueueAnswer(ui::Answer::Yes);
    Press(*browser, "btnSupprimer");
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Question),
              QStringList{QString::fromUtf8("Voulez-vous supprimer la ville \"Vallée\" ?")});
    EXPECT_EQ(Rows(), 7);
    EXPECT_EQ(Find<QListWidget>(*browser, "lbxVilles")->count(), 3);

    m_ui.Clear();
    Sql("CREATE TRIGGER Refuse BEFORE DELETE ON Villes BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Show(*browser, 1); // "Sans mois", of state 0
    m_ui.QueueAnswer(ui::Answer::Yes);
    Press(*browser, "btnSupprimer");
    EXPECT_EQ(m_ui.Errors(),
              QStringList{QString::fromUtf8("Impossible de supprimer la localité! Rien n'a été supprimé.")});
    EXPECT_EQ(Rows(), 7);
}

TEST_F(ClimateBrowser, LocalitiesGoToAClimateFileAndComeBack)
{
    const auto browser = Open();
    const auto file = m_folder / "export.dimc";
    // Export: every locality is offered; those without their months are not written.
    m_ui.QueueFile(QString::fromStdString(file.string()));
    uitest::WhenModal(
        []
        {
            auto* window = qobject_cast<TfrmImportExport*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(Find<QListWidget>(*window, "lbxChoiceInList")->count(), 4);
            Find<QPushButton>(*window, "bbtnImportExport")->click();
        });
    Find<QAction>(*browser, "mnuExport")->trigger();
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
              QStringList{
                  QString::fromUtf8("Localité(s) aux données incomplètes, non exportée(s) : \"Sans mois\"")});
    const TClimateFileReading exported = ReadClimateFile(file);
    ASSERT_EQ(exported.Code, TClimateFileCode::Done);
    ASSERT_EQ(exported.Records.size(), 3u);

    // Import after a change: the user is asked about the locality of the same name and replaces it.
    m_ui.Clear();
    Sql("UPDATE Villes SET IndiceGel = 1 WHERE VilleId = 2; DELETE FROM HistoTemperatures WHERE VilleId = 1;"
        "DELETE FROM RayonnementMensuel WHERE VilleId = 1; DELETE FROM Villes WHERE VilleId = 1;");
    m_ui.QueueFile(QString::fromStdString(file.string()));
    m_ui.QueueAnswer(ui::Answer::Yes);
    uitest::WhenModal(
        []
        {
            auto* window = qobject_cast<TfrmImportExport*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            auto* list = Find<QListWidget>(*window, "lbxChoiceInList");
            ASSERT_EQ(list->count(), 3);
            list->item(2)->setSelected(false); // the locked one is left out
            Find<QPushButton>(*window, "bbtnImportExport")->click();
        });
    Find<QAction>(*browser, "mnuImport")->trigger();
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Question),
              QStringList{QString::fromUtf8(
                  "La localité \"Vallée\" existe déjà. Voulez-vous remplacer ses valeurs ?")});
    EXPECT_DOUBLE_EQ(ReadCityClimate(m_db, 2)->Ville.IndiceGel, 95.0);
    const auto back = ReadCityClimate(m_db, 1);
    ASSERT_TRUE(back) << "the deleted locality is back under the first free Id";
    EXPECT_EQ(back->Ville.Nom, "Plaine Nord");
    EXPECT_EQ(back->Ville.IndiceGel, 80.6);
    EXPECT_EQ(Find<QListWidget>(*browser, "lbxVilles")->count(), 4);
}

TEST_F(ClimateBrowser, AClimateFileThatDoesNotReadIsNamed)
{
    const auto browser = Open();
    const auto file = m_folder.Write("case.dimc", "<dataroot>\n");
    m_ui.QueueFile(QString::fromStdString(file.string()));
    const QStringList opened =
        WindowsOpenedBy([&browser] { Find<QAction>(*browser, "mnuImport")->trigger(); });
    EXPECT_EQ(m_ui.Errors(), QStringList{QString::fromUtf8("Erreur de lecture du fichier : ") +
                                         QString::fromStdString(file.string())});
    EXPECT_TRUE(opened.isEmpty()) << "the refusal alone, without an empty chooser after it";
    m_ui.Clear();
    m_ui.QueueFile(QString::fromStdString((m_folder / "missing.dimc").string()));
    Find<QAction>(*browser, "mnuImport")->trigger();
    EXPECT_EQ(m_ui.Errors(), QStringList{QString::fromUtf8(
                                 "Le fichier n'existe pas! Veuillez sélectionner un fichier existant.")});
}

// A file refused before the import window shows is told over the climate browser, not at the corner of the
// screen where a window never shown would place the box.
TEST_F(ClimateBrowser, AClimateFileRefusedBeforeItsWindowShowsIsToldOverTheBrowser)
{
    struct TBoxOwners : ui::TScriptedUiServices
    {
        void Error(QWidget* parent, const QString& text) override
        {
            owners.push_back(parent);
            TScriptedUiServices::Error(parent, text);
        }
        std::vector<QWidget*> owners;
    } boxes;
    ui::ScopedUiServices scope{boxes};
    const auto browser = Open();
    boxes.QueueFile(QString::fromStdString(m_folder.Write("case.dimc", "<dataroot>\n").string()));
    Find<QAction>(*browser, "mnuImport")->trigger();
    EXPECT_EQ(boxes.owners, std::vector<QWidget*>{browser.get()});
}

TEST_F(ClimateBrowser, AClimateFileIsRefusedNamingItsRecordAndValueInTheSessionsLanguage)
{
    // Refused before the window opens, which then does not: a record without a name by its position,
    // one that does not read by its line and value, a value the record editor would refuse by its
    // locality, month and limit.
    const auto good = m_folder / "good.dimc";
    TCityClimate locality;
    locality.Ville.Nom = "Plaine Nord";
    locality.Ville.IndiceGel = 80;
    WriteClimateFile(good, {locality, locality});
    const std::string bytes = testsupport::ReadBytes(good);
    const auto edited = [&bytes](std::size_t occurrence, const std::string& from, const std::string& to)
    {
        std::size_t at = 0;
        for (std::size_t i = 0; i < occurrence; ++i)
            at = bytes.find(from, at + (i > 0 ? 1 : 0));
        return std::string(bytes).replace(at, from.size(), to);
    };
    struct Case
    {
        bool english;
        std::string file;
        std::string says; // "%1": the file
    };
    const Case cases[] = {
        {false, edited(2, "<name>Plaine Nord</name>", "<name>  </name>"),
         "L'enregistrement n° 2 du fichier %1 n'a pas de nom : le fichier ne peut être importé."},
        {false, edited(3, "<value>0</value>", "<value>trois</value>"),
         "L'enregistrement n° 1 du fichier %1 ne se lit pas à la ligne 23 : La température de Mars. Le "
         "fichier "
         "ne peut être importé."},
        {false, edited(1, "<value>0</value>", "<value>500</value>"),
         std::string(
             "L'enregistrement n° 1 (Plaine Nord) du fichier %1 est refusé : La température de Janvier "
             "est supérieure au maximum de 56") +
             UserDecimalSeparator() + "7 ! Le fichier ne peut être importé."},
        {true, edited(2, "<frost_index>80</frost_index>", "<frost_index>-500</frost_index>"),
         "Record no. 2 (Plaine Nord) of the file %1 is refused: Frost index is below the minimum of 0! The "
         "file "
         "cannot be imported."},
        {true, edited(1, "</climate_record>", "</climate>"),
         "Record no. 1 of the file %1 does not read at line 112: the end of the record. The file cannot be "
         "imported."},
    };
    const TLanguageMessages english =
        editortest::EnglishWindowTexts(m_folder, windowtexts::kShowClimatTexts, "TfrmShowClimat");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.says);
        const auto file = m_folder.Write("refused.dimc", c.file);
        const auto browser = Open();
        if (c.english)
        {
            browser->SetMessages(english);
            browser->ApplyMessages();
        }
        m_ui.Clear();
        m_ui.QueueFile(QString::fromStdString(file.string()));
        const QStringList opened =
            WindowsOpenedBy([&browser] { Find<QAction>(*browser, "mnuImport")->trigger(); });
        EXPECT_EQ(m_ui.Errors(), QStringList{QString::fromStdString(FillMarks(c.says, {file.string()}))});
        EXPECT_TRUE(opened.isEmpty()) << "no chooser with nothing to choose";
        EXPECT_EQ(Rows(), 10) << "nothing imported";
    }
}

TEST(ClimateFileFilter, MatchesBothLetterCases)
{
    EXPECT_EQ(ClimateFileFilter("Climate files (*.dimc)|*.DIMC"), "Climate files (*.dimc *.DIMC)");
    EXPECT_EQ(ClimateFileFilter("Fichiers de climat|*.dimc"), "Fichiers de climat (*.dimc *.DIMC)");
}
