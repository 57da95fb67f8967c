// The materials browser and its record dialog: every family shows its records with their own formats,
// the buttons follow the record rule, and a record is added, modified, copied, reset to its delivered
// values and deleted (with what hangs on it) as one change; a refused number or write leaves the dialog
// open and the database as it was.
#include "tests/editors/GradientRows.h"
#include "tests/editors/qt/EditorWindowSupport.h"

#include "casemodel/untParametres.h"
#include "editors/qt/ChangeMaterials.h"
#include "editors/qt/MaterialsData.h"
#include "foundation/DatabaseBuilder.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/NumberFormat.h"
#include "platform/FileIO.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

using namespace editortest;
using F = TMaterialFamily;

namespace
{

const std::string kFamilies =
    "INSERT INTO Materials VALUES (1, 'Enrobés', 1, 10), (2, 'Bétons', 1, 10),"
    "(3, 'Fondations liées', 1, 10), (4, 'Fondations non liées', 1, 10),"
    "(5, 'Sous-fondations', 1, 10), (6, 'Sols', 1, 10), (7, 'Modules connus', 1, 10);";

// One delivered record (Id 1, state 10) and one user record (Id 2, state 1) per table, a locked one (Id 3)
// in the soils, two models linked to joint type 1 and none to joint type 2; the mixes with known
// moduli hold their values out of temperature order, and mix 2 has none at 15 °C.
std::string Rows()
{
    std::string sql = kFamilies;
    for (const char* table : {"CouchesRoulEnrobe", "SousCouchesEnrobe"})
        sql += std::string("INSERT INTO ") + table +
               " VALUES (1, 'BB 0/10', 5.8, 5.0, 60, 50, 1, 0, 10, 100.25),"
               "(2, 'GB 0/14', 4.8, 7.0, 35, 52.5, 0, 0, 1, 90);";
    sql +=
        "INSERT INTO Beton VALUES (1, 'B25', 25, 0, 10), (2, 'B30', 30.125, 0, 1);"
        "INSERT INTO TypeTransfertJoint VALUES (1, 'Goujons', 0.8, 0, 10, 1.05), (2, 'Sans', 0.3, 0, 1, 1.1);"
        "INSERT INTO FondationLiee VALUES (1, 'Grave-ciment', 15000, 0.75, 3000, 0, 10),"
        "(2, 'Sable-ciment', 8000.5, 0.4, 1600, 0, 1);"
        "INSERT INTO FondationNonLiee VALUES (1, 'GNT', 250.25, 0.35, 0, 10), (2, 'Empierrement', 450, 0.3, "
        "0, 1);"
        "INSERT INTO SousFondation VALUES (1, 'Sable', 125, 0.35, 0, 10), (2, 'Grave', 250, 0.25, 0, 1);"
        "INSERT INTO Sol VALUES (1, 'Argile', 30, 0.4, 0.025, 0, 10), (2, 'Limon', 50, 0.35, 0.045, 0, 1),"
        "(3, 'Roche', 500, 0.25, 0.2, 1, 0);"
        "INSERT INTO KnownModuliAsphaltName VALUES (1, 'BBM', 1, 0, 10, 110), (2, 'BBTM', 1, 0, 1, 95),"
        "(3, 'GB3', 0, 0, 1, 85);"
        "INSERT INTO KnownModuliAsphaltValue VALUES (1, 1, 30, 3000, 10), (2, 1, 0, 14000, 10),"
        "(3, 1, 15, 9000, 10), (4, 2, 0, 12000, 10), (5, 2, 30, 2500, 10), (6, 3, 0, 20000, 10),"
        "(7, 3, 15, 11000, 10), (8, 3, 30, 4000, 10);";
    sql += gradienttest::ModelSql(7, "Dalle") + gradienttest::ModelSql(8, "Chaussée large") +
           gradienttest::ModelSql(9, "Trois voies");
    sql += "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (1, 1, 7, 0), (2, 1, 9, 1);";
    return sql;
}

QString Shown(const char* text)
{
    return QString(text).replace('.', UserDecimalSeparator());
}

QTableView* Grid(const QWidget& window, int grid)
{
    return Find<QTableView>(window, grid == 1 ? "sgdMDCData1" : "sgdMDCData2");
}

QString Cell(const QWidget& window, int grid, int row, int column)
{
    const QAbstractItemModel* model = Grid(window, grid)->model();
    return model->data(model->index(row, column)).toString();
}

QString Title(const QWidget& window, int grid, int column)
{
    return Grid(window, grid)->model()->headerData(column, Qt::Horizontal).toString();
}

void Press(QWidget& window, const char* button)
{
    Find<QPushButton>(window, button)->click();
}

// Runs the action on the record dialog once it is shown, then quits it if it is still open.
void InDialog(std::function<void(TfrmChangeMaterials&)> action)
{
    uitest::WhenModal(
        [action = std::move(action)]
        {
            auto* dialog = qobject_cast<TfrmChangeMaterials*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
            if (dialog->isVisible())
                Press(*dialog, "btnQuitter");
        });
}

QLineEdit* Field(const QWidget& dialog, int number)
{
    return Find<QLineEdit>(dialog, ("edtCaract" + std::to_string(number)).c_str());
}

std::string KindName(TMaterialKind kind)
{
    return MaterialTable(kind) + std::string(" ") + std::to_string(kind.SubFamily);
}

const TMaterialKind kEveryKind[] = {
    {F::Asphalt, 1},
    {F::Asphalt, 2},
    {F::Concrete, 1},
    {F::Concrete, 2},
    {F::BoundFoundation, 1},
    {F::UnboundFoundation, 1},
    {F::SubFoundation, 1},
    {F::Soil, 1},
    {F::KnownModuliAsphalt, 1},
    {F::KnownModuliAsphalt, 2},
};

} // namespace

class MaterialsBrowser : public EditorWindowTest
{
protected:
    MaterialsBrowser() { m_parameters.SetValue(66, 10); }

    std::unique_ptr<TMaterialsDataform> Open(bool administrator = true)
    {
        return std::make_unique<TMaterialsDataform>(administrator, m_parameters, m_db,
                                                    m_default.Connected() ? &m_default : nullptr, nullptr);
    }
    static void Choose(TMaterialsDataform& browser, TMaterialFamily family)
    {
        auto* list = Find<QComboBox>(browser, "cbxChoix");
        list->setCurrentIndex(static_cast<int>(family) - 1);
        emit list->activated(list->currentIndex());
    }
    // Chooses the kind's family and clicks the row of its grid.
    static void Select(TMaterialsDataform& browser, TMaterialKind kind, int row)
    {
        Choose(browser, kind.Family);
        QTableView* grid = Grid(browser, kind.SubFamily);
        grid->setCurrentIndex(grid->model()->index(row, 0));
    }
    TMaterialRecord Stored(TMaterialKind kind, std::int32_t id)
    {
        const auto record = ReadMaterial(m_db, kind, id);
        EXPECT_TRUE(record) << KindName(kind) << " " << id;
        return record.value_or(TMaterialRecord{});
    }

    TParametresCls m_parameters{kHighestParameterNumber + 1};
};

TEST_F(MaterialsBrowser, EveryFamilyShowsItsGridsWithTheirTitlesAndFormats)
{
    Build(Rows());
    const auto browser = Open();
    EXPECT_EQ(Find<QComboBox>(*browser, "cbxChoix")->count(), 7);
    EXPECT_EQ(Find<QComboBox>(*browser, "cbxChoix")->currentIndex(), -1);
    struct Case
    {
        TMaterialKind kind;
        int columns;
        const char* title; // of the last column
        int row;
        const char* cells; // of that row, joined by "|"
    };
    const Case cases[] = {
        {{F::Asphalt, 1}, 7, "Epsi6 (10°C)", 0, "BB 0/10|5.80|5.00|60.00|50.00|*|100.25"},
        {{F::Asphalt, 2}, 7, "Epsi6 (10°C)", 1, "GB 0/14|4.80|7.00|35.00|52.50||90.00"},
        {{F::Concrete, 1}, 2, "Résistance à la compression sur cylindre caract. (N/mm²)", 1, "B30|30.13"},
        {{F::Concrete, 2}, 4, "Modèle de gradients thermiques", 1, "Sans|0.30|1.1|Aucun"},
        {{F::BoundFoundation, 1}, 4, "Module à la fissure (N/mm²)", 1, "Sable-ciment|8000.5|0.40|1600.0"},
        {{F::UnboundFoundation, 1}, 3, "Coefficient de Poisson", 0, "GNT|250.3|0.35"},
        {{F::SubFoundation, 1}, 3, "Coefficient de Poisson", 0, "Sable|125|0.35"},
        {{F::Soil, 1}, 4, "k (N/mm³)", 1, "Limon|50|0.35|0.045"},
        // By temperature, whatever the order of the stored values; a missing one is an empty cell.
        {{F::KnownModuliAsphalt, 1}, 6, "Epsi6 (10°C)", 0, "BBM|10|14000|9000|3000|110.00"},
        {{F::KnownModuliAsphalt, 1}, 6, "Epsi6 (10°C)", 1, "BBTM|10|12000||2500|95.00"},
        {{F::KnownModuliAsphalt, 2}, 6, "Epsi6 (10°C)", 0, "GB3|10|20000|11000|4000|85.00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KindName(c.kind));
        Choose(*browser, c.kind.Family);
        EXPECT_EQ(Grid(*browser, 2)->isVisibleTo(browser.get()), HasLowerGrid(c.kind.Family));
        ASSERT_EQ(Grid(*browser, c.kind.SubFamily)->model()->columnCount(), c.columns);
        EXPECT_EQ(Title(*browser, c.kind.SubFamily, c.columns - 1), QString::fromUtf8(c.title));
        QStringList cells;
        for (int column = 0; column < c.columns; ++column)
            cells << Cell(*browser, c.kind.SubFamily, c.row, column);
        EXPECT_EQ(cells.join('|'), Shown(c.cells));
    }
}

TEST_F(MaterialsBrowser, AJointTypeShowsItsModelsOnOneLineEach)
{
    Build(Rows() + "INSERT INTO LoadTransferAtJoints_ThermalGradientModel VALUES (3, 1, 8, 0);");
    const auto browser = Open();
    Choose(*browser, F::Concrete);
    EXPECT_EQ(Cell(*browser, 2, 0, 3), QString::fromUtf8("Dalle\nChaussée large\nTrois voies"));
    QTableView* grid = Grid(*browser, 2);
    EXPECT_GT(grid->rowHeight(0), 2 * grid->rowHeight(1)) << "the row grows to show its three lines";
    EXPECT_FALSE(Find<QLabel>(*browser, "lblGrid1")->isVisibleTo(browser.get()));
    EXPECT_EQ(Find<QLabel>(*browser, "lblGrid2")->text(), QString::fromUtf8("Type de transfert au joint :"));
}

TEST_F(MaterialsBrowser, TheButtonsFollowTheRecordRuleInBothGrids)
{
    Build(Rows() + "UPDATE SousCouchesEnrobe SET Locked = 1 WHERE Id = 2;");
    struct Case
    {
        TMaterialKind kind;
        int row;
        bool administrator;
        bool modify;
        bool remove;
    };
    const Case cases[] = {
        {{F::Soil, 1}, 2, true, false, false},    // locked
        {{F::Soil, 1}, 0, true, true, false},     // delivered, administrator
        {{F::Soil, 1}, 0, false, false, false},   // delivered
        {{F::Soil, 1}, 1, false, true, true},     // the user's own
        {{F::Asphalt, 2}, 1, true, false, false}, // locked, lower grid
        {{F::Asphalt, 2}, 0, true, true, false},  // delivered, lower grid
        {{F::Concrete, 2}, 1, false, true, true}, // the user's joint type
        {{F::KnownModuliAsphalt, 2}, 0, false, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KindName(c.kind) + " row " + std::to_string(c.row) +
                     (c.administrator ? " administrator" : ""));
        const auto browser = Open(c.administrator);
        Choose(*browser, c.kind.Family);
        EXPECT_TRUE(Find<QPushButton>(*browser, "btnAjouter")->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(*browser, "btnCopier")->isEnabled()) << "before a row is clicked";
        Select(*browser, c.kind, c.row);
        EXPECT_EQ(Find<QPushButton>(*browser, "btnModifier")->isEnabled(), c.modify);
        EXPECT_EQ(Find<QPushButton>(*browser, "btnSupprimer")->isEnabled(), c.remove);
        EXPECT_TRUE(Find<QPushButton>(*browser, "btnCopier")->isEnabled()) << "copying is always allowed";
    }
}

TEST_F(MaterialsBrowser, ARecordOfEveryKindIsAddedUnderANewIdWithStateZero)
{
    Build(Rows());
    // Numbers that every kind's values can physically take (a Poisson ratio, a transfer coefficient too).
    struct Typed
    {
        const char* text;
        double value;
    };
    constexpr Typed kTyped[] = {
        {"0,15", 0.15}, {"0,25", 0.25}, {"0,35", 0.35}, {"0,45", 0.45}, {"0,55", 0.55}};
    // Every field typed with a number of the kind's own, the first record of an empty family included.
    for (const TMaterialKind kind : kEveryKind)
    {
        SCOPED_TRACE(KindName(kind));
        const auto browser = Open();
        Choose(*browser, kind.Family);
        if (kind.SubFamily == 2)
            Select(*browser, kind, 0);
        std::int32_t expectedId = 0;
        ASSERT_EQ(m_db.NextFreeId(MaterialTable(kind), expectedId), 0);
        QString caption;
        InDialog(
            [&](TfrmChangeMaterials& dialog)
            {
                caption = dialog.windowTitle();
                if (kind.Family == F::KnownModuliAsphalt)
                {
                    EXPECT_EQ(Field(dialog, 2)->text(), "10");
                    EXPECT_TRUE(Field(dialog, 2)->isReadOnly());
                    EXPECT_EQ(Field(dialog, 3)->text(), "20000");
                }
                Type(Field(dialog, 1), "  Nouveau  ");
                for (int value = 0; value < MaterialValueCount(kind); ++value)
                    if (kind.Family != F::KnownModuliAsphalt || value > 0)
                        Type(Field(dialog, value + 2), kTyped[value].text);
                Press(dialog, "btnSauver");
                EXPECT_FALSE(dialog.isVisible());
            });
        Press(*browser, "btnAjouter");
        EXPECT_EQ(caption, QString::fromUtf8("Ajouter Matériaux"));
        const TMaterialRecord added = Stored(kind, expectedId);
        EXPECT_EQ(added.Name, "Nouveau");
        EXPECT_EQ(added.State, 0);
        for (int value = 0; value < MaterialValueCount(kind); ++value)
            if (kind.Family != F::KnownModuliAsphalt || value > 0)
            {
                EXPECT_EQ(added.Values[static_cast<std::size_t>(value)], kTyped[value].value) << value;
            }
        if (kind.Family == F::KnownModuliAsphalt)
        {
            EXPECT_EQ(added.Values[0], 10.0) << "the frequency of parameter 66";
        }
        // The browser starts again from its family list.
        EXPECT_EQ(Find<QComboBox>(*browser, "cbxChoix")->currentIndex(), -1);
        EXPECT_FALSE(Find<QPushButton>(*browser, "btnAjouter")->isEnabled());
        EXPECT_TRUE(m_ui.Boxes().empty());
    }
}

TEST_F(MaterialsBrowser, AnEmptyFamilyTakesItsFirstRecord)
{
    Build(kFamilies);
    const auto browser = Open();
    Choose(*browser, F::Soil);
    ASSERT_TRUE(Find<QPushButton>(*browser, "btnAjouter")->isEnabled());
    InDialog(
        [](TfrmChangeMaterials& dialog)
        {
            Type(Field(dialog, 1), "Limon");
            Type(Field(dialog, 2), "50");
            Type(Field(dialog, 3), "0.35");
            Type(Field(dialog, 4), "0,045");
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnAjouter");
    const TMaterialRecord soil = Stored({F::Soil, 1}, 1);
    EXPECT_EQ(soil.Name, "Limon");
    EXPECT_EQ(soil.Values[2], 0.045);
}

TEST_F(MaterialsBrowser, AModifiedRecordKeepsWhatWasNotRetypedAndTakesItsState)
{
    Build(Rows());
    struct Case
    {
        TMaterialKind kind;
        int row;
        std::int32_t id;
        std::int32_t state; // written
    };
    // Row 0 is delivered (state 10, written 11), row 1 the user's (state 1).
    std::vector<Case> cases;
    for (const TMaterialKind kind : kEveryKind)
        if (kind == TMaterialKind{F::KnownModuliAsphalt, 2})
            cases.push_back({kind, 0, 3, 1});
        else if (kind.Family == F::KnownModuliAsphalt)
            cases.push_back({kind, 0, 1, 11}); // row 1 lacks a modulus, tested apart
        else
            cases.insert(cases.end(), {{kind, 0, 1, 11}, {kind, 1, 2, 1}});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KindName(c.kind) + " row " + std::to_string(c.row));
        const TMaterialRecord before = Stored(c.kind, c.id);
        const auto browser = Open();
        Select(*browser, c.kind, c.row);
        QString caption;
        InDialog(
            [&](TfrmChangeMaterials& dialog)
            {
                caption = dialog.windowTitle();
                EXPECT_EQ(Field(dialog, 1)->text(), QString::fromStdString(before.Name));
                Type(Field(dialog, 1), QString::fromStdString(before.Name + " modifié"));
                Press(dialog, "btnSauver");
            });
        Press(*browser, "btnModifier");
        EXPECT_EQ(caption, QString::fromUtf8("Modifier Matériaux"));
        const TMaterialRecord after = Stored(c.kind, c.id);
        EXPECT_EQ(after.Name, before.Name + " modifié");
        EXPECT_EQ(after.State, c.state);
        EXPECT_EQ(after.Values, before.Values) << "values left as shown are kept to the bit";
        EXPECT_EQ(after.NonClassic, before.NonClassic);
    }
}

TEST_F(MaterialsBrowser, KnownModuliAreShownAndSavedAtTheirTemperatures)
{
    Build(Rows());
    const auto browser = Open();
    Select(*browser, {F::KnownModuliAsphalt, 1}, 0);
    InDialog(
        [](TfrmChangeMaterials& dialog)
        {
            EXPECT_EQ(Field(dialog, 3)->text(), "14000");
            EXPECT_EQ(Field(dialog, 4)->text(), "9000");
            EXPECT_EQ(Field(dialog, 5)->text(), "3000");
            Type(Field(dialog, 4), "9500");
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnModifier");
    TKnownModuliAsphaltCls mix;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(1, mix), 0);
    ASSERT_EQ(mix.Values.Count(), 3);
    EXPECT_EQ(mix.Values.GetValue(0).Temperature, 30.0);
    EXPECT_EQ(mix.Values.GetValue(0).Modulus, 3000.0);
    EXPECT_EQ(mix.Values.GetValue(1).Modulus, 14000.0);
    EXPECT_EQ(mix.Values.GetValue(2).Temperature, 15.0);
    EXPECT_EQ(mix.Values.GetValue(2).Modulus, 9500.0);

    // A mix without a value at 15 °C needs one typed, which becomes its value at that temperature.
    Select(*browser, {F::KnownModuliAsphalt, 1}, 1);
    InDialog(
        [this](TfrmChangeMaterials& dialog)
        {
            EXPECT_EQ(Field(dialog, 4)->text(), "");
            Press(dialog, "btnSauver");
            EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Warning),
                      QStringList{QString::fromUtf8("Donnée(s) manquante(s)!")});
            Type(Field(dialog, 4), "8000");
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnModifier");
    EXPECT_EQ(Stored({F::KnownModuliAsphalt, 1}, 2).Values[2], 8000.0);
}

TEST_F(MaterialsBrowser, DefaultRestoresTheDeliveredValuesToTheBitAndStateTen)
{
    Build(Rows());
    BuildDefaults(Rows());
    // The user changed the delivered soil; the default-values database still holds k = 0.025.
    Sql("UPDATE Sol SET Modulus = 35, PoissonCoefficient = 0.45, WestergaardK = 0.03, Etat = 11 WHERE Id = "
        "1;");
    struct Case
    {
        const char* what;
        bool typeAfter;
        std::int32_t state;
    };
    for (const Case& c : {Case{"untouched", false, 10}, Case{"typed after", true, 11}})
    {
        SCOPED_TRACE(c.what);
        const auto browser = Open();
        Select(*browser, {F::Soil, 1}, 0);
        InDialog(
            [&](TfrmChangeMaterials& dialog)
            {
                ASSERT_TRUE(Find<QPushButton>(dialog, "btnDefault")->isVisible());
                Press(dialog, "btnDefault");
                EXPECT_EQ(Field(dialog, 4)->text(), Shown("0.025"));
                if (c.typeAfter)
                    Type(Field(dialog, 1), "Argile");
                Press(dialog, "btnSauver");
            });
        Press(*browser, "btnModifier");
        const TMaterialRecord soil = Stored({F::Soil, 1}, 1);
        EXPECT_EQ(soil.State, c.state);
        EXPECT_EQ(soil.Values, (std::array<std::optional<double>, 5>{30.0, 0.4, 0.025, {}, {}}));
    }
    // Every kind's delivered record comes back as the default-values database holds it.
    for (const TMaterialKind kind : kEveryKind)
    {
        if (kind == TMaterialKind{F::KnownModuliAsphalt, 2})
            continue; // no delivered record in that grid
        SCOPED_TRACE(KindName(kind));
        const TMaterialRecord delivered = *ReadMaterial(m_default, kind, 1);
        const auto browser = Open();
        Select(*browser, kind, 0);
        InDialog(
            [](TfrmChangeMaterials& dialog)
            {
                Type(Field(dialog, 1), "Changé");
                Press(dialog, "btnDefault");
                Press(dialog, "btnSauver");
            });
        Press(*browser, "btnModifier");
        const TMaterialRecord restored = Stored(kind, 1);
        EXPECT_EQ(restored.Name, delivered.Name);
        EXPECT_EQ(restored.Values, delivered.Values);
        EXPECT_EQ(restored.State, 10);
    }
}

TEST_F(MaterialsBrowser, ACopyIsANewUnlockedRecordNamedAfterTheOriginal)
{
    Build(Rows());
    const auto browser = Open(false);
    Select(*browser, {F::Soil, 1}, 2); // locked
    QString proposed;
    InDialog(
        [&](TfrmChangeMaterials& dialog)
        {
            proposed = Field(dialog, 1)->text();
            EXPECT_FALSE(Find<QPushButton>(dialog, "btnDefault")->isVisible());
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnCopier");
    EXPECT_EQ(proposed, "Copie de Roche");
    const TMaterialRecord copy = Stored({F::Soil, 1}, 4);
    EXPECT_EQ(copy.Name, "Copie de Roche");
    EXPECT_FALSE(copy.Locked);
    EXPECT_EQ(copy.State, 0);
    EXPECT_EQ(copy.Values, Stored({F::Soil, 1}, 3).Values);
}

TEST_F(MaterialsBrowser, TheDialogRefusesWhatItCannotWriteAndStaysOpen)
{
    Build(Rows());
    struct Case
    {
        const char* what;
        int field;
        const char* text;
        ui::TScriptedUiServices::Kind box;
        const char* says;
    };
    using K = ui::TScriptedUiServices::Kind;
    const Case cases[] = {
        {"an empty value", 4, " ", K::Warning, "Donnée(s) manquante(s)!"},
        {"a word for a number", 3, "0.3x", K::Error, "Coefficient de Poisson"},
        {"another soil's name", 1, " Argile ", K::Warning, "Dénomination déjà utilisée!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_ui.Clear();
        const auto browser = Open();
        Select(*browser, {F::Soil, 1}, 1);
        bool open = false;
        InDialog(
            [&](TfrmChangeMaterials& dialog)
            {
                Type(Field(dialog, c.field), c.text);
                Press(dialog, "btnSauver");
                open = dialog.isVisible();
            });
        Press(*browser, "btnModifier");
        EXPECT_TRUE(open);
        ASSERT_EQ(m_ui.Boxes().size(), 1u);
        EXPECT_EQ(m_ui.Boxes()[0].kind, c.box);
        EXPECT_TRUE(m_ui.Boxes()[0].text.contains(QString::fromUtf8(c.says)))
            << m_ui.Boxes()[0].text.toStdString();
        EXPECT_EQ(Stored({F::Soil, 1}, 2).Name, "Limon");
        EXPECT_EQ(Stored({F::Soil, 1}, 2).State, 1);
    }
    // A name that differs in letter case only is another name.
    const auto browser = Open();
    Select(*browser, {F::Soil, 1}, 1);
    InDialog(
        [](TfrmChangeMaterials& dialog)
        {
            Type(Field(dialog, 1), "argile");
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnModifier");
    EXPECT_EQ(Stored({F::Soil, 1}, 2).Name, "argile");
}

TEST_F(MaterialsBrowser, AWriteTheDatabaseRefusesLeavesItUnchangedAndTheDialogOpen)
{
    Build(Rows());
    for (const char* table : {"Sol", "KnownModuliAsphaltValue", "LoadTransferAtJoints_ThermalGradientModel"})
        Sql(std::string("CREATE TRIGGER Refuse") + table + " BEFORE INSERT ON " + table +
            " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Sql("CREATE TRIGGER RefuseSolUpdate BEFORE UPDATE ON Sol BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    struct Case
    {
        TMaterialKind kind;
        const char* button;
        int row;
        const char* says;
    };
    const Case cases[] = {
        {{F::Soil, 1}, "btnModifier", 1, "Erreur d'écriture pour le sol dans la base de données!"},
        {{F::KnownModuliAsphalt, 2},
         "btnAjouter",
         0,
         "Erreur d'écriture pour l'enrobé à module connu dans la base de données!"},
        // The joint type's row is written before its links, and undone with them.
        {{F::Concrete, 2}, "btnCopier", 1, "impossible de lier le modèle de gradients thermiques [Dalle]"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KindName(c.kind));
        m_ui.Clear();
        const int rows = Count(MaterialTable(c.kind)) + Count("LoadTransferAtJoints_ThermalGradientModel") +
                         Count("KnownModuliAsphaltValue");
        const auto browser = Open();
        Select(*browser, c.kind, c.row);
        bool open = false;
        InDialog(
            [&](TfrmChangeMaterials& dialog)
            {
                Type(Field(dialog, 1), "Nouveau nom");
                for (int value = 1; value < MaterialValueCount(c.kind); ++value)
                    Type(Field(dialog, value + 2), "0,4");
                if (c.kind.IsJointType())
                    Find<QListWidget>(dialog, "lbxTGModels")->item(0)->setSelected(true);
                Press(dialog, "btnSauver");
                open = dialog.isVisible();
                EXPECT_EQ(Field(dialog, 1)->text(), "Nouveau nom") << "everything typed stays";
            });
        Press(*browser, c.button);
        EXPECT_TRUE(open);
        ASSERT_EQ(m_ui.Errors().size(), 1);
        EXPECT_TRUE(m_ui.Errors()[0].contains(QString::fromUtf8(c.says))) << m_ui.Errors()[0].toStdString();
        EXPECT_EQ(Count(MaterialTable(c.kind)) + Count("LoadTransferAtJoints_ThermalGradientModel") +
                      Count("KnownModuliAsphaltValue"),
                  rows);
    }
    EXPECT_EQ(Stored({F::Soil, 1}, 2).Name, "Limon");
}

TEST_F(MaterialsBrowser, AJointTypeIsWrittenWithTheModelsChosen)
{
    Build(Rows());
    const auto browser = Open();
    // The dialog shows the links; choosing models makes the first chosen the default until another is
    // picked; a model no longer chosen loses its link, the others keep theirs.
    Select(*browser, {F::Concrete, 2}, 0);
    InDialog(
        [](TfrmChangeMaterials& dialog)
        {
            auto* list = Find<QListWidget>(dialog, "lbxTGModels");
            auto* defaults = Find<QComboBox>(dialog, "cbxTGDefaultModel");
            EXPECT_TRUE(list->item(0)->isSelected());
            EXPECT_FALSE(list->item(1)->isSelected());
            EXPECT_TRUE(list->item(2)->isSelected());
            EXPECT_EQ(defaults->currentText(), "Trois voies") << "the link marked default";
            list->item(0)->setSelected(false);
            list->item(1)->setSelected(true);
            EXPECT_EQ(defaults->count(), 2);
            EXPECT_EQ(defaults->currentText(), QString::fromUtf8("Chaussée large"));
            defaults->setCurrentIndex(1);
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnModifier");
    std::vector<TLTAJ_ThGrModelCls> links;
    ASSERT_EQ(m_db.LoadLTAJ_ThGrModel(1, TDBRequestKind::rkTypeTransfertJoint, links), 0);
    ASSERT_EQ(links.size(), 2u);
    std::sort(links.begin(), links.end(), [](const auto& a, const auto& b) { return a.ModelId < b.ModelId; });
    EXPECT_EQ(links[0].ModelId, 8);
    EXPECT_FALSE(links[0].IsDefault);
    EXPECT_EQ(links[1].ModelId, 9);
    EXPECT_EQ(links[1].Id, 2) << "a link still chosen keeps its Id";
    EXPECT_TRUE(links[1].IsDefault);

    // With no model chosen the links stay as they are.
    Select(*browser, {F::Concrete, 2}, 0);
    InDialog(
        [](TfrmChangeMaterials& dialog)
        {
            Find<QListWidget>(dialog, "lbxTGModels")->clearSelection();
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnModifier");
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 2);
}

TEST_F(MaterialsBrowser, ARecordIsDeletedWithWhatHangsOnItOrTheUserIsTold)
{
    Build(Rows());
    // The user's record of every kind goes, a mix with its values.
    const auto browser = Open();
    for (const TMaterialKind kind : kEveryKind)
    {
        SCOPED_TRACE(KindName(kind));
        const bool lowerMixes = kind == TMaterialKind{F::KnownModuliAsphalt, 2};
        const std::int32_t id = lowerMixes ? 3 : 2;
        Select(*browser, kind, lowerMixes ? 0 : 1);
        m_ui.QueueAnswer(ui::Answer::Yes);
        Press(*browser, "btnSupprimer");
        EXPECT_FALSE(ReadMaterial(m_db, kind, id));
        EXPECT_TRUE(ReadMaterial(m_db, kind, 1) || lowerMixes) << "the other records stay";
    }
    EXPECT_EQ(m_ui.Texts(ui::TScriptedUiServices::Kind::Question).value(0),
              "Voulez-vous supprimer le type \"GB 0/14\" ?");
    EXPECT_TRUE(m_ui.Errors().isEmpty());
    EXPECT_EQ(Count("KnownModuliAsphaltValue"), 3);
    // A joint type goes with its links.
    Sql("UPDATE TypeTransfertJoint SET Etat = 1 WHERE Id = 1;");
    Select(*browser, {F::Concrete, 2}, 0);
    m_ui.QueueAnswer(ui::Answer::Yes);
    Press(*browser, "btnSupprimer");
    EXPECT_EQ(Count("LoadTransferAtJoints_ThermalGradientModel"), 0) << "no link outlives its joint type";

    // No keeps the record; a delete the database refuses is reported and deletes nothing.
    Sql("UPDATE Sol SET Etat = 1 WHERE Id = 1;");
    Select(*browser, {F::Soil, 1}, 0);
    Press(*browser, "btnSupprimer");
    EXPECT_TRUE(ReadMaterial(m_db, {F::Soil, 1}, 1));
    Sql("CREATE TRIGGER RefuseSol BEFORE DELETE ON Sol BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    m_ui.Clear();
    Select(*browser, {F::Soil, 1}, 0);
    m_ui.QueueAnswer(ui::Answer::Yes);
    Press(*browser, "btnSupprimer");
    EXPECT_EQ(m_ui.Errors(), QStringList{"Impossible de supprimer l'enregistrement \"Argile\" !"});
    EXPECT_TRUE(ReadMaterial(m_db, {F::Soil, 1}, 1));
}

TEST_F(MaterialsBrowser, AValueNoMaterialCanHaveIsRefusedNamingItsFieldAndNothingIsWritten)
{
    Build(Rows());
    struct Case
    {
        TMaterialKind kind;
        int field;
        const char* typed;
        const char* says;
    };
    const Case cases[] = {
        {{F::BoundFoundation, 1}, 2, "-15000", "Module (N/mm²) doit être supérieure à 0.0 !"},
        {{F::Concrete, 1},
         2,
         "-25",
         "Résistance à la compression sur cylindre caractéristique (N/mm²) doit "
         "être supérieure à 0.00 !"},
        {{F::UnboundFoundation, 1}, 3, "0,6", "Coefficient de Poisson est supérieure au maximum de 0.50 !"},
        {{F::Soil, 1}, 3, "1,5", "Coefficient de Poisson doit être inférieure à 1.50 !"},
        {{F::Concrete, 2}, 2, "1,2", "Coefficient de transfert est supérieure au maximum de 1.00 !"},
        {{F::Asphalt, 1}, 2, "105", "% Liant est supérieure au maximum de 100.00 !"},
        {{F::KnownModuliAsphalt, 1}, 4, "1e26", "E (T2 = 15°C - N/mm²)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(KindName(c.kind));
        m_ui.Clear();
        const TMaterialRecord before = Stored(c.kind, 1);
        const auto browser = Open();
        Select(*browser, c.kind, 0);
        bool open = false;
        InDialog(
            [&](TfrmChangeMaterials& dialog)
            {
                Type(Field(dialog, c.field), QString::fromUtf8(c.typed));
                Press(dialog, "btnSauver");
                open = dialog.isVisible();
            });
        Press(*browser, "btnModifier");
        EXPECT_TRUE(open);
        ASSERT_EQ(m_ui.Errors().size(), 1);
        EXPECT_TRUE(m_ui.Errors()[0].startsWith(QString::fromUtf8(c.says))) << m_ui.Errors()[0].toStdString();
        EXPECT_EQ(Stored(c.kind, 1).Values, before.Values);
    }
}

TEST_F(MaterialsBrowser, ASoilMayHoldThePoissonRatioOfAnAnisotropicSoil)
{
    Build(Rows());
    const auto browser = Open();
    Select(*browser, {F::Soil, 1}, 0);
    InDialog(
        [](TfrmChangeMaterials& dialog)
        {
            Type(Field(dialog, 3), "0,9");
            Press(dialog, "btnSauver");
        });
    Press(*browser, "btnModifier");
    EXPECT_TRUE(m_ui.Errors().empty());
    EXPECT_EQ(Stored({F::Soil, 1}, 1).Values[1], 0.9);
}
