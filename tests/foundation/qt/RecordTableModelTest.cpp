// An editor's grid over a family of the design database: titles and failure texts in the window's
// language, a refused cell shown once its editor has closed, and a save the database refuses shown with
// the window's text, nothing written and every edit still in the grid.
#include "tests/foundation/DesignDatabaseFixture.h"
#include "tests/support/QtTestSupport.h"

#include "foundation/DimDBRecordFamily.h"
#include "foundation/qt/RecordTableModel.h"

#include <QTableView>

using namespace uitest;

namespace
{

class TSoilsForm : public TLanguageForm
{
public:
    enum Text : std::size_t
    {
        kName = 1,
        kModulus = 2,
        kMissingData = 3,
        kWriteFailed = 4,
        kDeleteFailed = 5,
        kDeleteFailedEnd = 6,
    };

    TSoilsForm(TDimensionDB& db, TLanguageMessages texts)
        : TLanguageForm(nullptr, std::move(texts))
        , m_soils(db, "Sol", &TSol::Id, &TDimensionDB::LoadSol, &TDimensionDB::SaveSol,
                  {&TDimensionDB::DeleteSol})
    {
        m_model.Attach(m_grid);
    }

    TRecordTableModel& Model() { return m_model; }
    TRecordTable<TSol>& Table() { return m_table; }
    QTableView* Grid() const { return m_grid; }

private:
    static TNumberRule Modulus()
    {
        TNumberRule rule;
        rule.Digits = 0;
        rule.Bounds = {TNumberBounds::Positive()};
        return rule;
    }

    TDimDBFamily<TSol> m_soils;
    TRecordTable<TSol> m_table{m_soils,
                               {TRecordColumn<TSol>::Text(&TSol::Nom).Required(),
                                TRecordColumn<TSol>::Number(&TSol::Modulus, Modulus())},
                               false};
    QTableView* m_grid = new QTableView(this);
    TRecordTableModel m_model{this,
                              m_table,
                              {kName, kModulus},
                              TRecordTableTexts()
                                  .MissingData(kMissingData)
                                  .WriteFailed(kWriteFailed)
                                  .DeleteFailed(kDeleteFailed, kDeleteFailedEnd)};
};

const TLanguageMessages kFrench = {kWrongMessageTableText,
                                   "Dénomination",
                                   "Module (N/mm²)",
                                   "Donnée(s) manquante(s)!",
                                   "Erreur d'écriture pour le sol dans la base de données!",
                                   "Impossible de supprimer l'enregistrement \"",
                                   "\" !"};
const TLanguageMessages kEnglish = {kWrongMessageTableText,
                                    "Name",
                                    "Modulus (N/mm²)",
                                    "Missing data!",
                                    "Write error for the soil in the database!",
                                    "Cannot delete the record \"",
                                    "\" !"};

} // namespace

class RecordTableModel : public DesignDatabaseTest
{
protected:
    RecordTableModel()
    {
        TestApplication();
        Build("INSERT INTO Sol VALUES (1, 'Limon', 50, 0.35, 0.05, 0, 0);"
              "INSERT INTO Sol VALUES (2, 'Argile', 30, 0.4, 0.03, 1, 0);");
        m_form = std::make_unique<TSoilsForm>(m_db, kFrench);
    }

    QString Cell(int row, int column) const { return m_form->Model().index(row, column).data().toString(); }

    ui::TScriptedUiServices m_ui;
    ui::ScopedUiServices m_scope{m_ui};
    std::unique_ptr<TSoilsForm> m_form;
};

TEST_F(RecordTableModel, ShowsTheFamilyUnderTitlesInTheWindowsLanguage)
{
    ASSERT_TRUE(m_form->Model().Load());
    TRecordTableModel& model = m_form->Model();
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "Limon");
    EXPECT_EQ(Cell(1, 1), "30");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Module (N/mm²)");
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable) << "a locked record";

    int headerChanges = 0;
    QObject::connect(&model, &QAbstractItemModel::headerDataChanged, [&headerChanges] { ++headerChanges; });
    m_form->SetMessages(kEnglish);
    m_form->ApplyMessages();
    EXPECT_EQ(headerChanges, 1);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Modulus (N/mm²)");
}

TEST_F(RecordTableModel, ARefusedCellShowsItsRefusalAndKeepsItsValue)
{
    ASSERT_TRUE(m_form->Model().Load());
    TRecordTableModel& model = m_form->Model();
    EXPECT_FALSE(model.setData(model.index(0, 1), "abc"));
    EXPECT_TRUE(m_ui.Errors().isEmpty()) << "shown once the editor has closed, not from inside it";
    QApplication::processEvents();
    EXPECT_EQ(m_ui.Errors(),
              QStringList{"Module (N/mm²)\nErreur du format de donnée! Ce champ doit être un réel."});
    EXPECT_EQ(m_form->Grid()->currentIndex(), model.index(0, 1));
    EXPECT_EQ(Cell(0, 1), "50");
    EXPECT_FALSE(m_form->Table().HasPending());

    EXPECT_TRUE(model.setData(model.index(0, 1), "62,5"));
    EXPECT_EQ(Cell(0, 1), "63");
    EXPECT_TRUE(m_form->Table().Pending(0));
}

TEST_F(RecordTableModel, ASaveTheDatabaseRefusesShowsTheWindowsTextAndKeepsTheEdits)
{
    ASSERT_TRUE(m_form->Model().Load());
    TRecordTableModel& model = m_form->Model();
    ASSERT_TRUE(model.setData(model.index(0, 0), "Limon sableux"));
    m_form->Table().Add({0, "Sable", 80, 0.3, 0.06, false, 0});
    model.Refresh();
    Sql("CREATE TRIGGER RefuseNewSoils BEFORE INSERT ON Sol BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    EXPECT_FALSE(model.Save());
    EXPECT_EQ(m_ui.Errors(), QStringList{"Erreur d'écriture pour le sol dans la base de données!"});
    EXPECT_EQ(m_form->Grid()->currentIndex().row(), 2);
    EXPECT_EQ(Cell(0, 0), "Limon sableux");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(Count("Sol"), 2);

    Sql("DROP TRIGGER RefuseNewSoils;");
    m_ui.Clear();
    EXPECT_TRUE(model.Save());
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(Count("Sol"), 3);
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(Cell(0, 0), "Limon sableux");
    EXPECT_EQ(Cell(2, 0), "Sable");
}

TEST_F(RecordTableModel, FailuresOfDeletingAndMissingDataAreShownWithTheWindowsTexts)
{
    ASSERT_TRUE(m_form->Model().Load());
    TRecordTableModel& model = m_form->Model();
    Sql("CREATE TRIGGER KeepSoils BEFORE DELETE ON Sol BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    EXPECT_FALSE(model.DeleteRow(0));
    EXPECT_EQ(m_ui.Errors(), QStringList{"Impossible de supprimer l'enregistrement \"Limon\" !"});
    EXPECT_EQ(model.rowCount(), 2);

    m_ui.Clear();
    EXPECT_FALSE(model.DeleteRow(1)) << "a locked record";
    EXPECT_TRUE(m_ui.Errors().isEmpty());

    m_form->Table().Add({0, "", 80, 0.3, 0.06, false, 0});
    model.Refresh();
    EXPECT_FALSE(model.Save());
    EXPECT_EQ(m_ui.Errors(), QStringList{"Donnée(s) manquante(s)!"});
    EXPECT_EQ(m_form->Grid()->currentIndex(), model.index(2, 0));
}
