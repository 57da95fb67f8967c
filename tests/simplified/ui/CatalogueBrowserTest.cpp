// The catalogue browser on the offscreen platform, over the shipped catalogue: what it selects on opening,
// the entries each category keeps, the characteristics of each kind of product, the read-only grids and
// editing commands, and a catalogue list that cannot be read.
#include "casemodel/SimplifiedComputationDBCls.h"
#include "foundation/qt/ScriptedUiServices.h"
#include "simplified/ui/SimplifiedComputationDBsCtl.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/TempFolder.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>

namespace
{

const std::filesystem::path kShipped =
    std::filesystem::path(STRATOVA_DATA_DIR) / "database" / "simplified_computation.xml";

using Window = TSimplifiedComputationDBsFrm;

std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

class CatalogueBrowser : public ::testing::Test
{
protected:
    CatalogueBrowser()
        : m_scope(m_services)
    {
        uitest::TestApplication();
        Load(testsupport::ReadBytes(kShipped));
    }

    void Load(const std::string& text, std::uint8_t language = 0)
    {
        m_catalogue.LoadFromFile(m_folder.Write("simplified_computation.xml", text));
        m_catalogue.SetLanguage(language);
    }

    std::unique_ptr<Window> Shown()
    {
        auto window = std::make_unique<Window>(nullptr, m_catalogue, Window::DefaultTexts());
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    template <class Control>
    static Control* Find(const Window& window, const char* name)
    {
        auto* control = window.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static QStringList Items(const Window& window, const char* list)
    {
        QStringList items;
        const auto* box = Find<QComboBox>(window, list);
        for (int index = 0; index < box->count(); ++index)
            items << box->itemText(index);
        return items;
    }

    static void Choose(const Window& window, const char* list, int index)
    {
        Find<QComboBox>(window, list)->setCurrentIndex(index);
    }

    static void ChooseProduct(const Window& window, int row)
    {
        auto* products = Find<QListWidget>(window, "lbxMaterialProducts");
        products->setCurrentRow(row);
    }

    // The grid's cells, row by row, "|" between the cells of a row.
    static QStringList Cells(const Window& window, const char* grid)
    {
        QStringList rows;
        const auto* table = Find<QTableWidget>(window, grid);
        for (int row = 0; row < table->rowCount(); ++row)
        {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
            rows << cells.join('|');
        }
        return rows;
    }

    testsupport::TempFolder m_folder;
    ui::TScriptedUiServices m_services;
    ui::ScopedUiServices m_scope;
    TSimplifiedComputationDBCls m_catalogue;
};

TEST_F(CatalogueBrowser, OpensOnTheFirstCategoryWithItsProductsAndNoCharacteristicsYet)
{
    const auto window = Shown();
    EXPECT_EQ(window->MaterialCategory(), 0);
    EXPECT_EQ(window->MaterialLevel(), 0);
    EXPECT_EQ(window->CharacterizationType(), 0);
    EXPECT_EQ(window->VisualAppearance(), 1); // the first appearance an asphalt layer can have
    EXPECT_EQ(window->EstimatedAge(), 0);
    EXPECT_EQ(window->ProductId(), Window::kNoProduct);
    EXPECT_GT(Find<QListWidget>(*window, "lbxMaterialProducts")->count(), 0);
    EXPECT_EQ(Cells(*window, "sgdData1"), QStringList({"|", "|"}));
    EXPECT_FALSE(Find<QTableWidget>(*window, "sgdData2")->isVisible());
    EXPECT_FALSE(Find<QComboBox>(*window, "cbxEstimatedAges")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(*window, "bbtnSave")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>(*window, "bbtnAddProduct")->isEnabled());
    for (const char* edit : {"bbtnDeleteProduct", "bbtnCopyProduct", "bbtnRenameProduct"})
        EXPECT_FALSE(Find<QPushButton>(*window, edit)->isEnabled()) << edit;
    EXPECT_TRUE(m_services.Boxes().empty());
}

TEST_F(CatalogueBrowser, EachCategoryKeepsTheLevelsCharacterisationsAndAppearancesThatApplyToIt)
{
    struct Case
    {
        int category;
        QStringList levels;
        QStringList characterizations;
        QStringList appearances;
    };
    const Case cases[] = {
        {0,
         {"Couche de roulement", "Couche de base"},
         {"Enrobé classique", "Enrobé à modules connus", "Sans objet"},
         {"Bon", "Moyen"}},
        {1, {"Sans objet"}, {"Enrobé classique", "Sans objet"}, {"Bon", "Moyen", "Mauvais"}},
        {2, {"Sans objet"}, {"Enrobé classique", "Sans objet"}, {"Bon", "Mauvais"}},
        {3, {"Sans objet"}, {"Enrobé classique", "Sans objet"}, {"Bon", "Mauvais"}},
        {4, {"Sans objet"}, {"Enrobé classique", "Sans objet"}, {"Très bon"}},
    };
    const auto window = Shown();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.category);
        Choose(*window, "cbxMaterialTypes", c.category);
        EXPECT_EQ(window->MaterialCategory(), c.category);
        EXPECT_EQ(Items(*window, "cbxMaterialLevels"), c.levels);
        EXPECT_EQ(Items(*window, "cbxMaterialCharactTypes"), c.characterizations);
        EXPECT_EQ(Items(*window, "cbxVisualAppearances"), c.appearances);
        EXPECT_GT(Find<QListWidget>(*window, "lbxMaterialProducts")->count(), 0);
        EXPECT_EQ(window->ProductId(), Window::kNoProduct);
    }
}

TEST_F(CatalogueBrowser, AChosenProductShowsItsCharacteristicsForTheAppearance)
{
    struct Case
    {
        const char* name;
        int category;
        int characterization;
        QStringList rowLabels;  // column 0 of the property grid
        int temperatureColumns; // 0: the temperature grid stays hidden
    };
    const Case cases[] = {
        {"classic mix",
         0,
         0,
         {"", "% Liant", "% Vides", "Pén. (1/10mm)", "Temp. A&B (°C)", "Rhéol.", "Fréq. (Hz)",
          "Coef. Poisson"},
         3},
        {"mix with known moduli", 0, 1, {"", "Fréq. (Hz)", "Coef. Poisson"}, 4},
        {"bound foundation",
         1,
         0,
         {"", "Module (N/mm²)", "Rés. tract. (N/mm²)", "Module fiss. (N/mm²)", "Coef. Poisson",
          "Coef. Poiss. fiss.", "Ind. fiabilité"},
         0},
        {"unbound foundation", 2, 0, {"", "Module (N/mm²)", "Coef. Poisson", "Ind. fiabilité"}, 0},
        {"sub-foundation", 3, 0, {"", "Module (N/mm²)", "Coef. Poisson", "Ind. fiabilité"}, 0},
        {"soil", 4, 0, {"", "Module (N/mm²)", "Coef. Poisson", "k (N/mm³)"}, 0},
    };
    const auto window = Shown();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Choose(*window, "cbxMaterialTypes", c.category);
        Choose(*window, "cbxMaterialCharactTypes", c.characterization);
        ChooseProduct(*window, 0);
        ASSERT_NE(window->ProductId(), Window::kNoProduct);
        const auto* properties = Find<QTableWidget>(*window, "sgdData1");
        QStringList labels;
        for (int row = 0; row < properties->rowCount(); ++row)
            labels << properties->item(row, 0)->text();
        EXPECT_EQ(labels, c.rowLabels);
        EXPECT_EQ(properties->item(0, 1)->text(), "Valeur");
        for (int row = 1; row < properties->rowCount(); ++row)
        {
            if (labels[row] != "Rhéol.")
            {
                EXPECT_FALSE(properties->item(row, 1)->text().isEmpty()) << labels[row].toStdString();
            }
        }
        const auto* temperatures = Find<QTableWidget>(*window, "sgdData2");
        EXPECT_EQ(temperatures->isVisible(), c.temperatureColumns > 0);
        if (c.temperatureColumns > 0)
        {
            EXPECT_EQ(temperatures->columnCount(), c.temperatureColumns);
            EXPECT_EQ(temperatures->item(1, 0)->text(), "T0 = 0°C");
        }
        // No cell takes an edit, whatever the product's status.
        for (const QTableWidget* grid : {properties, temperatures})
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                {
                    if (grid->item(row, column))
                    {
                        EXPECT_FALSE(grid->item(row, column)->flags() &
                                     (Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
                    }
                }
    }
}

TEST_F(CatalogueBrowser, TheRheologyCellIsACheckBoxAndTheValuesFollowTheAppearance)
{
    const auto window = Shown();
    ChooseProduct(*window, 0);
    const auto* properties = Find<QTableWidget>(*window, "sgdData1");
    ASSERT_EQ(properties->item(5, 0)->text(), "Rhéol.");
    EXPECT_NE(properties->item(5, 1)->data(Qt::CheckStateRole), QVariant());
    const QStringList good = Cells(*window, "sgdData2");
    Choose(*window, "cbxVisualAppearances", 1);
    EXPECT_EQ(window->VisualAppearance(), 2);
    EXPECT_EQ(Cells(*window, "sgdData2").size(), good.size());
    EXPECT_NE(Cells(*window, "sgdData2"), good); // an older-looking mix is reduced more
}

TEST_F(CatalogueBrowser, OnlyAUserProductOffersDeleteAndRenameAndEveryEditAnswersNotImplemented)
{
    // The shipped products are reference products; make the first soil one of the user's.
    std::string text = testsupport::ReadBytes(kShipped);
    const std::size_t soil = text.find("<product_definition mat=\"4\"");
    ASSERT_NE(soil, std::string::npos);
    text = text.substr(0, soil) + ReplaceFirst(text.substr(soil), "sts=\"0\"", "sts=\"1\"");
    Load(text);
    const auto window = Shown();
    Choose(*window, "cbxMaterialTypes", 4);
    struct Case
    {
        int row;
        bool editable;
    };
    for (const Case c : {Case{0, true}, Case{1, false}})
    {
        SCOPED_TRACE(c.row);
        ChooseProduct(*window, c.row);
        EXPECT_EQ(window->ProductStatus(), c.editable ? 1 : 0);
        EXPECT_EQ(Find<QLabel>(*window, "lblStatusDesc")->text(),
                  c.editable ? "Produit de l'utilisateur" : "Produit de référence");
        EXPECT_EQ(Find<QPushButton>(*window, "bbtnDeleteProduct")->isEnabled(), c.editable);
        EXPECT_EQ(Find<QPushButton>(*window, "bbtnRenameProduct")->isEnabled(), c.editable);
        EXPECT_TRUE(Find<QPushButton>(*window, "bbtnCopyProduct")->isEnabled());
    }

    ChooseProduct(*window, 0);
    const QStringList before = Cells(*window, "sgdData1");
    m_services.Clear();
    for (const char* button :
         {"bbtnAddProduct", "bbtnDeleteProduct", "bbtnCopyProduct", "bbtnRenameProduct", "bbtnSave"})
        Find<QPushButton>(*window, button)->click();
    for (const char* item : {"mnuMPCopy", "mnuMPRename", "mnuMPDelete"})
        Find<QAction>(*window, item)->trigger();
    EXPECT_EQ(m_services.Texts(ui::TScriptedUiServices::Kind::Info), QStringList(8, "Non implémenté !"));
    EXPECT_EQ(Cells(*window, "sgdData1"), before);
    EXPECT_EQ(testsupport::ReadBytes(m_folder / "simplified_computation.xml"), text);
}

TEST_F(CatalogueBrowser, ACatalogueListThatCannotBeReadIsReportedAndLeavesSaveDisabled)
{
    // In English the first age term has no name.
    Load(ReplaceFirst(testsupport::ReadBytes(kShipped), "<name lng=\"1\">Less than 10 years</name>", ""), 1);
    const auto window = Shown();
    EXPECT_EQ(m_services.Errors().size(), 1);
    EXPECT_EQ(Find<QComboBox>(*window, "cbxEstimatedAges")->count(), 0);
    EXPECT_FALSE(Find<QPushButton>(*window, "bbtnSave")->isEnabled());
    EXPECT_EQ(window->EstimatedAge(), Window::kNoAge);
    ChooseProduct(*window, 0);
    EXPECT_EQ(Cells(*window, "sgdData1"), QStringList({"|", "|"})); // no age: nothing to show
    EXPECT_TRUE(window->isVisible());
}

} // namespace
