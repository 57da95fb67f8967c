// The viewer's window offscreen: the command line, opening with the right key only, the table list, the
// grid and the navigator on a table, the post question when the table changes or the window closes, and
// column fitting.
#include "tableviewer/MainFrmCtl.h"

#include "platform/UserMessages.h"
#include "tableviewer/DBGrid.h"
#include "tableviewer/DBNavigator.h"
#include "tableviewer/SV_DMCtl.h"
#include "tests/tableviewer/ViewerFixture.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace viewertest;
using Button = TDBNavigator::TButton;
using platform::Answer;
using platform::MessageKind;

namespace
{

class TabliskWindow : public ::testing::Test
{
protected:
    TabliskWindow() { TestApplication(); }

    void Start(const QStringList& arguments)
    {
        m_window = std::make_unique<TMainFrm>(arguments);
        m_window->show();
        QCoreApplication::processEvents();
    }
    void StartOn(const std::filesystem::path& file, const std::string& key)
    {
        Start({QString::fromStdString(file.string()), QString::fromStdString(key)});
    }
    void OpenDesignDatabase()
    {
        m_file = BuildDesignDatabase(m_folder, kKey);
        StartOn(m_file, kKey);
        Click("m_btnDBOpen");
        ASSERT_TRUE(m_messages.Messages().empty()) << m_messages.Messages()[0].text;
    }

    template <typename T>
    T* Control(const char* name) const
    {
        T* control = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(const char* name) const { Control<QPushButton>(name)->click(); }
    QString Field(const char* name) const { return Control<QLineEdit>(name)->text(); }
    QComboBox* List() const { return Control<QComboBox>("m_cbxDBTblNames"); }
    QStringList ListedTables() const
    {
        QStringList names;
        for (int i = 0; i < List()->count(); ++i)
            names.push_back(List()->itemText(i));
        return names;
    }
    void ChooseTable(const QString& name) const { List()->setCurrentIndex(List()->findText(name)); }
    void Navigate(Button button) const { m_window->Navigator()->Button(button)->trigger(); }
    bool NavigatorOn(Button button) const { return m_window->Navigator()->Button(button)->isEnabled(); }
    TTableDataset& Table() const { return m_window->DataModule().Table(); }
    QAbstractItemModel* Rows() const { return m_window->Grid()->model(); }
    QString Cell(int row, int column) const { return Rows()->index(row, column).data().toString(); }

    // Types into a cell's editor and leaves it open, as a user does before pressing a button.
    void TypeInCell(int row, int column, const QString& text) const
    {
        TDBGrid* grid = m_window->Grid();
        const QModelIndex index = Rows()->index(row, column);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    std::string Stored(const std::string& sql) const { return QueryText(*Reopen(m_file, kKey), sql); }
    std::vector<std::string> Shown(MessageKind kind) const
    {
        std::vector<std::string> texts;
        for (const auto& shown : m_messages.Messages())
            if (shown.kind == kind)
                texts.push_back(shown.text);
        return texts;
    }
    void ExpectDatabaseOpen(bool open) const
    {
        for (const char* name : {"m_btnDBOpen", "m_btnFileBrowser"})
            EXPECT_EQ(Control<QPushButton>(name)->isEnabled(), !open) << name;
        for (const char* name : {"m_edtFullFileName", "m_mdtDBPassword"})
            EXPECT_EQ(Control<QLineEdit>(name)->isEnabled(), !open) << name;
        EXPECT_EQ(Control<QPushButton>("m_btnDBClose")->isEnabled(), open);
    }

    testsupport::TempFolder m_folder;
    std::filesystem::path m_file;
    platform::TRecordingMessages m_messages;
    platform::ScopedUserMessages m_installed{m_messages};
    std::unique_ptr<TMainFrm> m_window;
};

} // namespace

TEST_F(TabliskWindow, FillsItsFieldsFromTheCommandLineAndOpensNothingYet)
{
    struct Case
    {
        QStringList arguments;
        QString path;
        QString password;
    };
    const Case cases[] = {
        {{}, "", ""},
        {{"/data/my base.sqlite"}, "/data/my base.sqlite", ""},
        {{"/data/my base.sqlite", "pa;ss"}, "/data/my base.sqlite", "pa;ss"},
        {{"/data/a.sqlite", "pa;ss", "extra"}, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments.join(" | ").toStdString());
        Start(c.arguments);
        EXPECT_EQ(Field("m_edtFullFileName"), c.path);
        EXPECT_EQ(Field("m_mdtDBPassword"), c.password);
        EXPECT_EQ(Control<QLineEdit>("m_mdtDBPassword")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(List()->count(), 0);
        ExpectDatabaseOpen(false);
    }
    EXPECT_TRUE(Control<QLabel>("m_lblVersion")->text().startsWith("Version : 1."));
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(TabliskWindow, OpensWithTheRightKeyAndListsTablesThenViews)
{
    OpenDesignDatabase();
    ExpectDatabaseOpen(true);
    const QStringList names = ListedTables();
    EXPECT_TRUE(names.filter(QRegularExpression("^sqlite_")).isEmpty()) << names.join(",").toStdString();
    for (const char* table : {"Couples", "Journal", "Notes", "Parametres", "Villes"})
        EXPECT_TRUE(names.contains(table)) << table;
    EXPECT_EQ(names.back(), "NomsParametres") << "views come after the tables";
    QStringList tables = names.mid(0, names.size() - 1);
    QStringList sorted = tables;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(tables, sorted);

    // The first table is shown at once.
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(Table().TableName(), names[0].toStdString());
    EXPECT_EQ(std::to_string(Rows()->rowCount()),
              Stored("SELECT count(*) FROM \"" + names[0].toStdString() + "\""));

    ChooseTable("Notes");
    ASSERT_EQ(Rows()->rowCount(), 3);
    EXPECT_EQ(Rows()->headerData(1, Qt::Horizontal).toString(), "Texte");
    EXPECT_EQ(Cell(1, 1), "deux");
    EXPECT_EQ(Cell(1, 2), "0.1");
    EXPECT_EQ(Cell(1, 4), "");
}

TEST_F(TabliskWindow, RefusesAWrongKeyOrAMissingFileAndWritesNothing)
{
    m_file = BuildDesignDatabase(m_folder, kKey);
    const std::string bytes = testsupport::ReadBytes(m_file);
    const auto missing = m_folder / "absent.sqlite";
    struct Case
    {
        std::filesystem::path file;
        std::string key;
        std::string message;
    };
    const Case cases[] = {
        {m_file, "wrong key", "The database connection is failed : file is encrypted or is not a database"},
        {m_file, "", "The database connection is failed : file is encrypted or is not a database"},
        {m_file, std::string(kKey) + " ",
         "The database connection is failed : file is encrypted or is not a database"},
        {missing, kKey, "The database file [" + missing.string() + "]does not exist!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        m_messages.Clear();
        StartOn(c.file, c.key);
        Click("m_btnDBOpen");
        EXPECT_EQ(Shown(MessageKind::Error), std::vector<std::string>{c.message});
        EXPECT_EQ(List()->count(), 0);
        ExpectDatabaseOpen(false);
        EXPECT_EQ(Rows()->rowCount(), 0);
    }
    EXPECT_EQ(testsupport::ReadBytes(m_file), bytes);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(TabliskWindow, OpensWithPasswordsHoldingSemicolonsQuotesAndBlanks)
{
    const std::string passwords[] = {
        "a;b", "it's", "say \"yes\"", " lead and trail ", "x';DROP TABLE Notes;--", "é€;\\"};
    int n = 0;
    for (const std::string& password : passwords)
    {
        SCOPED_TRACE(password);
        m_messages.Clear();
        m_file =
            BuildDesignDatabase(m_folder, password, kViewerTablesSql, "db" + std::to_string(++n) + ".sqlite");
        StartOn(m_file, password);
        Click("m_btnDBOpen");
        EXPECT_TRUE(m_messages.Messages().empty());
        EXPECT_TRUE(ListedTables().contains("Notes"));
        EXPECT_EQ(QueryText(*Reopen(m_file, password), "SELECT count(*) FROM Notes"), "3");
        // Another password does not open it.
        EXPECT_THROW(Reopen(m_file, password + "x"), platform::StratovaError);
    }
}

TEST_F(TabliskWindow, WritesAnEditedCellOnlyOnPostAndForgetsItOnCancel)
{
    OpenDesignDatabase();
    ChooseTable("Notes");
    EXPECT_TRUE(NavigatorOn(Button::Edit));
    EXPECT_FALSE(NavigatorOn(Button::Post));

    TypeInCell(1, 2, "2,75");
    EXPECT_EQ(Stored("SELECT Valeur FROM Notes WHERE Id = 2"), "0.1");
    Navigate(Button::Post);
    EXPECT_TRUE(m_messages.Messages().empty());
    EXPECT_EQ(Stored("SELECT typeof(Valeur) || ' ' || Valeur FROM Notes WHERE Id = 2"), "real 2.75");
    EXPECT_EQ(Cell(1, 2), "2.75");

    TypeInCell(2, 1, "jamais");
    m_window->Grid()->CommitEditor();
    EXPECT_EQ(Table().State(), TTableDataset::TState::Edit);
    EXPECT_FALSE(NavigatorOn(Button::Edit));
    EXPECT_TRUE(NavigatorOn(Button::Post));
    EXPECT_TRUE(NavigatorOn(Button::Cancel));
    EXPECT_EQ(Cell(2, 1), "jamais");
    Navigate(Button::Cancel);
    EXPECT_EQ(Cell(2, 1), "trois");
    EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 3"), "trois");

    // A text that is no number is refused where a number is stored, and nothing waits to be posted.
    TypeInCell(0, 3, "douze");
    m_window->Grid()->CommitEditor();
    EXPECT_EQ(Shown(MessageKind::Error),
              std::vector<std::string>{"'douze' is not a valid number for the field 'Compte'!"});
    EXPECT_FALSE(Table().Modified());
    EXPECT_EQ(Cell(0, 3), "10");
}

TEST_F(TabliskWindow, AFailedWriteShowsTheEnginesMessageAndKeepsTheRowInEdit)
{
    OpenDesignDatabase();
    ChooseTable("Notes");
    m_window->Grid()->setCurrentIndex(Rows()->index(2, 0));
    Navigate(Button::Insert);
    EXPECT_EQ(Rows()->rowCount(), 4);
    TypeInCell(2, 2, "9.5");
    Navigate(Button::Post);
    EXPECT_EQ(Shown(MessageKind::Error), std::vector<std::string>{"NOT NULL constraint failed: Notes.Texte"});
    EXPECT_EQ(Table().State(), TTableDataset::TState::Insert);
    EXPECT_EQ(Cell(2, 2), "9.5");
    EXPECT_EQ(Stored("SELECT count(*) FROM Notes"), "3");

    TypeInCell(2, 1, "quatre");
    Navigate(Button::Post);
    EXPECT_EQ(Table().State(), TTableDataset::TState::Browse);
    EXPECT_EQ(Stored("SELECT Texte || ' ' || Valeur FROM Notes WHERE Id = 4"), "quatre 9.5");
    EXPECT_EQ(Cell(2, 0), "4");

    // Delete asks first; No keeps the row.
    m_messages.Clear();
    Navigate(Button::Delete);
    EXPECT_EQ(m_messages.Questions(), std::vector<std::string>{"Delete record?"});
    EXPECT_EQ(Stored("SELECT count(*) FROM Notes"), "4");
    m_messages.QueueAnswer(Answer::Yes);
    Navigate(Button::Delete);
    EXPECT_EQ(Stored("SELECT count(*) FROM Notes WHERE Id = 4"), "0");
    EXPECT_EQ(Rows()->rowCount(), 3);
}

TEST_F(TabliskWindow, ChoosingAnotherTableWithAPendingEditAsksWhetherToPost)
{
    struct Case
    {
        Answer answer;
        const char* stored;
        const char* listed;
    };
    const Case cases[] = {
        {Answer::Yes, "nouveau", "Couples"},
        {Answer::No, "un", "Couples"},
        {Answer::Cancel, "un", "Notes"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.answer));
        std::filesystem::remove(m_folder / "dimension.sqlite");
        m_messages.Clear();
        OpenDesignDatabase();
        ChooseTable("Notes");
        TypeInCell(0, 1, "nouveau");
        m_messages.QueueAnswer(c.answer);
        ChooseTable("Couples");
        EXPECT_EQ(m_messages.Questions(), std::vector<std::string>{"Post changes before closing?"});
        EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 1"), c.stored);
        EXPECT_EQ(List()->currentText(), c.listed);
        EXPECT_EQ(Table().TableName(), c.listed);
        if (c.answer != Answer::Cancel)
        {
            EXPECT_TRUE(m_messages.Messages().empty());
            EXPECT_EQ(Cell(0, 2), "premier");
            continue;
        }
        // Cancel: the old table stays open in edit, and the list shows it, so Post writes where it says.
        EXPECT_EQ(Shown(MessageKind::Error), std::vector<std::string>{"Operation aborted"});
        EXPECT_EQ(Table().State(), TTableDataset::TState::Edit);
        EXPECT_EQ(Cell(0, 1), "nouveau");
        Navigate(Button::Post);
        EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 1"), "nouveau");
    }
}

TEST_F(TabliskWindow, CancelWhileClosingWithAPendingEditKeepsTheWindow)
{
    for (const bool byQuit : {true, false})
    {
        SCOPED_TRACE(byQuit ? "Quit" : "close box");
        std::filesystem::remove(m_folder / "dimension.sqlite");
        m_messages.Clear();
        OpenDesignDatabase();
        ChooseTable("Notes");
        TypeInCell(0, 1, byQuit ? "par Quit" : "par la case");
        const auto close = [&]
        {
            if (byQuit)
                Click("m_btnQuit");
            else
                m_window->close();
        };
        m_messages.QueueAnswer(Answer::Cancel);
        close();
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_EQ(Shown(MessageKind::Error),
                  std::vector<std::string>{
                      "The database connection closing has occurred an error : Operation aborted"});
        EXPECT_EQ(Table().State(), TTableDataset::TState::Edit);
        ExpectDatabaseOpen(true);

        m_messages.QueueAnswer(Answer::Yes);
        close();
        EXPECT_FALSE(m_window->isVisible());
        EXPECT_EQ(Stored("SELECT Texte FROM Notes WHERE Id = 1"), byQuit ? "par Quit" : "par la case");
    }
}

TEST_F(TabliskWindow, CloseEmptiesTheGridAndOpenFillsTheListAgain)
{
    OpenDesignDatabase();
    ChooseTable("Notes");
    const QStringList names = ListedTables();
    Click("m_btnDBClose");
    ExpectDatabaseOpen(false);
    EXPECT_EQ(Rows()->rowCount(), 0);
    EXPECT_EQ(ListedTables(), names);
    EXPECT_FALSE(NavigatorOn(Button::Insert));

    Click("m_btnDBOpen");
    ExpectDatabaseOpen(true);
    EXPECT_EQ(ListedTables(), names);
    EXPECT_EQ(List()->currentIndex(), 0);
    EXPECT_EQ(Table().TableName(), names[0].toStdString());
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(TabliskWindow, ADatabaseWithoutTablesOpensAndSaysThereIsNoTable)
{
    m_file = BuildDatabaseOf(m_folder, kKey, "CREATE TABLE Passage (a); DROP TABLE Passage;", "vide.sqlite");
    StartOn(m_file, kKey);
    Click("m_btnDBOpen");
    EXPECT_EQ(Shown(MessageKind::Error), std::vector<std::string>{"The table name is missing!"});
    EXPECT_EQ(List()->count(), 0);
    ExpectDatabaseOpen(true);
}

TEST_F(TabliskWindow, ALargeTableOpensAtOnceAndIsReadAsItIsBrowsed)
{
    std::string rows = "CREATE TABLE Grand (Id INTEGER PRIMARY KEY, Nom TEXT);\n";
    for (int n = 1; n <= 3000; ++n)
        rows += "INSERT INTO Grand VALUES (" + std::to_string(n) + ", 'ligne " + std::to_string(n) + "');\n";
    m_file = BuildDatabaseOf(m_folder, kKey, rows, "grand.sqlite");
    StartOn(m_file, kKey);
    Click("m_btnDBOpen");
    EXPECT_EQ(Rows()->rowCount(), TTableDataset::kFetchBatch);
    EXPECT_FALSE(NavigatorOn(Button::First));
    EXPECT_TRUE(NavigatorOn(Button::Last));

    QCoreApplication::processEvents();
    m_window->Grid()->scrollToBottom();
    EXPECT_GT(Rows()->rowCount(), TTableDataset::kFetchBatch);
    // Last shows the table's end without reading the rows between; scrolled to its top, the grid reads
    // the rows before and keeps the row it showed at the top.
    Navigate(Button::Last);
    constexpr int kBatch = TTableDataset::kFetchBatch;
    EXPECT_EQ(Rows()->rowCount(), kBatch);
    EXPECT_EQ(m_window->Grid()->currentIndex().row(), kBatch - 1);
    EXPECT_EQ(Cell(kBatch - 1, 1), "ligne 3000");
    EXPECT_FALSE(NavigatorOn(Button::Next));
    EXPECT_TRUE(NavigatorOn(Button::First));
    QCoreApplication::processEvents();
    m_window->Grid()->scrollToTop();
    EXPECT_EQ(Rows()->rowCount(), 2 * kBatch);
    EXPECT_EQ(m_window->Grid()->rowAt(0), kBatch);
    EXPECT_EQ(Cell(kBatch, 1), "ligne " + QString::number(3001 - kBatch));
    Navigate(Button::First);
    EXPECT_EQ(Cell(0, 1), "ligne 1");
    Navigate(Button::Next);
    EXPECT_EQ(m_window->Grid()->currentIndex().row(), 1);
    EXPECT_TRUE(NavigatorOn(Button::Prior));
}

TEST_F(TabliskWindow, ViewsAreShownButNotEditable)
{
    OpenDesignDatabase();
    ChooseTable("NomsParametres");
    ASSERT_GT(Rows()->rowCount(), 0);
    EXPECT_FALSE(Rows()->flags(Rows()->index(0, 1)).testFlag(Qt::ItemIsEditable));
    for (Button b : {Button::Insert, Button::Delete, Button::Edit, Button::Post, Button::Cancel})
        EXPECT_FALSE(NavigatorOn(b)) << static_cast<int>(b);
    EXPECT_TRUE(NavigatorOn(Button::Refresh));
}

TEST_F(TabliskWindow, FitsColumnsToTheirTextsAndSpreadsTheRoomLeft)
{
    m_file = BuildDatabaseOf(m_folder, kKey,
                             "CREATE TABLE Mesures (UnNomDeColonneTresLong INTEGER, Court TEXT);"
                             "INSERT INTO Mesures VALUES (1, 'une valeur bien plus longue que son nom');",
                             "fit.sqlite");
    StartOn(m_file, kKey);
    m_window->resize(640, 400);
    Click("m_btnDBOpen");
    TDBGrid* grid = m_window->Grid();
    const QFontMetrics metrics(grid->font());
    std::vector<int> narrow;
    for (int c = 0; c < 2; ++c)
    {
        narrow.push_back(grid->columnWidth(c));
        EXPECT_GT(narrow.back(),
                  metrics.horizontalAdvance(Rows()->headerData(c, Qt::Horizontal).toString()) + 3);
        EXPECT_GT(narrow.back(), metrics.horizontalAdvance(Cell(0, c)) + 3);
    }
    // A window 300 pixels wider gives each of the two columns the same share of the room.
    m_window->resize(940, 400);
    const int grown = grid->columnWidth(0) - narrow[0];
    EXPECT_EQ(grid->columnWidth(1) - narrow[1], grown);
    EXPECT_NEAR(grown, 150, 1);
}

TEST_F(TabliskWindow, SizesAnEmptyTableByItsFieldNamesAndAddsNoRoomTheGridHasNot)
{
    // Eight long field names do not fit a grid of 640 pixels: each column gets its name's width + 3 and
    // nothing more. One short field name in the same grid gets all the room left.
    std::string wide = "CREATE TABLE Large (";
    for (int c = 1; c <= 8; ++c)
        wide += (c > 1 ? ", " : "") + std::string("ColonneAuNomTresLong") + std::to_string(c) + " TEXT";
    m_file = BuildDatabaseOf(m_folder, kKey, wide + "); CREATE TABLE Mince (A TEXT);", "vides.sqlite");
    StartOn(m_file, kKey);
    m_window->resize(640, 400);
    Click("m_btnDBOpen");
    ASSERT_EQ(ListedTables(), (QStringList{"Large", "Mince"}));
    TDBGrid* grid = m_window->Grid();
    QHeaderView* header = grid->horizontalHeader();

    ASSERT_EQ(Rows()->rowCount(), 0);
    int total = 0;
    for (int c = 0; c < 8; ++c)
    {
        SCOPED_TRACE(c);
        EXPECT_EQ(grid->columnWidth(c), header->sectionSizeHint(c) + 3);
        total += grid->columnWidth(c);
    }
    EXPECT_GT(total, grid->viewport()->width());

    ChooseTable("Mince");
    ASSERT_EQ(Rows()->columnCount(), 1);
    const int named = header->sectionSizeHint(0) + 3;
    EXPECT_EQ(grid->columnWidth(0), named + (grid->viewport()->width() - named - 20));
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(TabliskWindow, ATableThatCannotBeReadShowsTheEnginesMessageAndAnEmptyGrid)
{
    // A view whose table is gone is listed, but reading it fails.
    m_file = BuildDatabaseOf(m_folder, kKey,
                             "CREATE TABLE Bonne (Id INTEGER PRIMARY KEY, Nom TEXT);"
                             "INSERT INTO Bonne VALUES (1, 'un');"
                             "CREATE TABLE Disparue (a); CREATE VIEW Orpheline AS SELECT a FROM Disparue;"
                             "DROP TABLE Disparue;",
                             "orpheline.sqlite");
    StartOn(m_file, kKey);
    Click("m_btnDBOpen");
    ASSERT_EQ(ListedTables(), (QStringList{"Bonne", "Orpheline"}));
    EXPECT_EQ(Rows()->rowCount(), 1);

    ChooseTable("Orpheline");
    const auto errors = Shown(MessageKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no such table"), std::string::npos) << errors[0];
    EXPECT_EQ(Rows()->rowCount(), 0);
    EXPECT_EQ(Rows()->columnCount(), 0);
    EXPECT_EQ(List()->currentText(), "Orpheline");
    ExpectDatabaseOpen(true);
    for (Button b : {Button::Insert, Button::Edit, Button::Post, Button::Delete})
        EXPECT_FALSE(NavigatorOn(b)) << static_cast<int>(b);

    // The other table still opens.
    m_messages.Clear();
    ChooseTable("Bonne");
    EXPECT_TRUE(m_messages.Messages().empty());
    EXPECT_EQ(Cell(0, 1), "un");
}

TEST_F(TabliskWindow, TheFileDialogFillsThePathOrEmptiesItWhenCancelled)
{
    Start({"/data/earlier.sqlite"});
    QString chosen = "/data/chosen base.sqlite";
    QString filter;
    m_window->SetFileChooser(
        [&](QWidget*, const QString&, const QString& f)
        {
            filter = f;
            return chosen;
        });
    Click("m_btnFileBrowser");
    EXPECT_EQ(Field("m_edtFullFileName"), chosen);
    EXPECT_TRUE(filter.contains("*.sqlite"));
    chosen.clear();
    Click("m_btnFileBrowser");
    EXPECT_EQ(Field("m_edtFullFileName"), "");
}
