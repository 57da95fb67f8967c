#include "casemodel/untGradientThermique.h"

#include "SectionFiles.h"

#include "foundation/DatabaseBuilder.h"
#include "foundation/untDimDB.h"
#include "platform/FileIO.h"
#include "platform/UserMessages.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace
{

// The model of the fixture sections_gradient_active.dca, as the chooser assigns it: 4 x 4 gradients
// [period][layer] and two 4-entry vectors, entries 0 unused.
TGradientThermiqueCls ContinentalModel()
{
    TGradientThermiqueCls model;
    model.IsUsed = true;
    model.Name = "Modèle continental";
    model.RoadWidth = 7000;
    model.CoordY = 583.33;
    model.DilatationCoefs = {0.0, 1e-5, 1.2e-5, 8e-6};
    model.PercentValues = {0.0, 25.0, 50.0, 25.0};
    const double byLayer[3][3] = {{-0.05, 0.03, 0.07}, {-0.04, 0.02, 0.06}, {-0.03, 0.01, 0.05}};
    model.GradientValues.SizeZeroed(4, 4);
    for (std::size_t layer = 1; layer <= 3; ++layer)
        for (std::size_t period = 1; period <= 3; ++period)
            model.GradientValues.At(period, layer) = byLayer[layer - 1][period - 1];
    return model;
}

void ExpectSameModel(const TGradientThermiqueCls& read, const TGradientThermiqueCls& written)
{
    EXPECT_EQ(read.IsUsed, written.IsUsed);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.RoadWidth, written.RoadWidth);
    EXPECT_EQ(read.CoordY, written.CoordY);
    EXPECT_EQ(read.DilatationCoefs, written.DilatationCoefs);
    EXPECT_EQ(read.PercentValues, written.PercentValues);
    ASSERT_EQ(read.GradientValues.Rows(), written.GradientValues.Rows());
    ASSERT_EQ(read.GradientValues.Columns(), written.GradientValues.Columns());
    for (std::size_t period = 0; period < read.GradientValues.Rows(); ++period)
        for (std::size_t layer = 0; layer < read.GradientValues.Columns(); ++layer)
            EXPECT_EQ(read.GradientValues.At(period, layer), written.GradientValues.At(period, layer))
                << "[" << period << "][" << layer << "]";
}

bool ReadGradient(const std::string& bytes, TGradientThermiqueCls& model)
{
    TCaseFileReader reader = TCaseFileReader::FromBytes(bytes);
    return model.ReadFromCaseFile(reader) == 0;
}

} // namespace

TEST(ThermalGradientSection, IsWrittenAsTheGoldenFilesAndReadsBackEqual)
{
    const TGradientThermiqueCls active = ContinentalModel();
    EXPECT_EQ(WrittenBytes(active), SectionFile("gradient_active"));
    TGradientThermiqueCls read;
    ASSERT_TRUE(ReadGradient(SectionFile("gradient_active"), read));
    ExpectSameModel(read, active);
    EXPECT_FALSE(read.IsModified);

    TGradientThermiqueCls unused = ContinentalModel();
    unused.IsUsed = false;
    EXPECT_EQ(WrittenBytes(unused), SectionFile("gradient_empty"));
}

TEST(ThermalGradientSection, AnEmptyRecordLeavesTheModelUnusedAndUntouched)
{
    TGradientThermiqueCls model = ContinentalModel();
    ASSERT_TRUE(ReadGradient(SectionFile("gradient_empty"), model));
    EXPECT_FALSE(model.IsUsed);
    EXPECT_EQ(model.Name, "Modèle continental");
    EXPECT_EQ(model.PercentValues.size(), 4u);
}

TEST(ThermalGradientSection, AModelWithoutNameIsWrittenAndReadBack)
{
    TGradientThermiqueCls model = ContinentalModel();
    model.Name = "";
    TGradientThermiqueCls read;
    ASSERT_TRUE(ReadGradient(WrittenBytes(model), read)) << "an empty name must not make the case unreadable";
    ExpectSameModel(read, model);
}

TEST(ThermalGradientSection, FailsOnHostileSizesAndDamagedTablesWithoutTouchingTheModel)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
    };
    const char* layers = "<layers_nr>3</layers_nr>";
    const char* periods = "<periodes_nr>3</periodes_nr>";
    const char* oneLayer =
        "        <th_grad_layer_record>\r\n          <layer_type>3</layer_type>\r\n"
        "          <dilatation_coef>8E-6</dilatation_coef>\r\n        </th_grad_layer_record>\r\n";
    const std::string twoLayers = std::string(oneLayer) + oneLayer;
    const Case cases[] = {
        {"a million layers", layers, "<layers_nr>1000000</layers_nr>"},
        {"-1 layers", layers, "<layers_nr>-1</layers_nr>"},
        {"2 layers", layers, "<layers_nr>2</layers_nr>"},
        {"a billion periods", periods, "<periodes_nr>1000000000</periodes_nr>"},
        {"0 periods", periods, "<periodes_nr>0</periodes_nr>"},
        {"no layer count", layers, "<layers_nr />"},
        {"a layer record more than counted", oneLayer, twoLayers.c_str()},
        {"a layer record less than counted", oneLayer, ""},
        {"no dilatation coefficient", "<dilatation_coef>1E-5</dilatation_coef>", "<dilatation_coef />"},
        {"no percentage", "<percent_value>50</percent_value>", "<percent_value />"},
        {"a gradient that is not a number", "<value>0.02</value>", "<value>NaN</value>"},
        {"a gradient record missing",
         "        <th_grad_value_record>\r\n          <value>0.05</value>\r\n"
         "        </th_grad_value_record>\r\n",
         ""},
        {"no road width", "<road_width>7000</road_width>", "<road_width />"},
        {"no Y", "<coordy>583.33</coordy>", "<coordy />"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TGradientThermiqueCls model;
        EXPECT_FALSE(ReadGradient(Replaced(SectionFile("gradient_active"), c.from, c.to), model));
        EXPECT_FALSE(model.IsUsed);
        EXPECT_TRUE(model.DilatationCoefs.empty());
        EXPECT_EQ(model.GradientValues.Rows(), 0u);
    }
}

TEST(ThermalGradientSection, NullNameReadsAsEmpty)
{
    TGradientThermiqueCls read;
    ASSERT_TRUE(ReadGradient(
        Replaced(SectionFile("gradient_active"), "<name>Modèle continental</name>", "<name />"), read));
    EXPECT_EQ(read.Name, "");
    EXPECT_TRUE(read.IsUsed);
}

TEST(ThermalGradientSection, RefusesToWriteAModelItCouldNotReadBack)
{
    TGradientThermiqueCls twoLayers = ContinentalModel();
    twoLayers.DilatationCoefs.pop_back();
    TGradientThermiqueCls smallMatrix = ContinentalModel();
    smallMatrix.GradientValues.SizeZeroed(3, 4);
    TGradientThermiqueCls notFinite = ContinentalModel();
    notFinite.GradientValues.At(2, 3) = std::numeric_limits<double>::infinity();
    for (const TGradientThermiqueCls* model : {&twoLayers, &smallMatrix, &notFinite})
        EXPECT_EQ(WrittenBytes(*model), "<writer failed>");
}

TEST(ThermalGradient, ClearZeroesTheStressesAndEmptiesTheModel)
{
    TGradientThermiqueCls model = ContinentalModel();
    model.IsModified = true;
    model.SetThermalStress(3, 3, 1.25);
    EXPECT_EQ(model.GetThermalStress(3, 3), 1.25);
    model.Clear();
    EXPECT_EQ(model.GetThermalStress(3, 3), 0.0) << "no stress of an earlier computation survives";
    EXPECT_FALSE(model.IsUsed);
    EXPECT_FALSE(model.IsModified);
    EXPECT_EQ(model.Name, "");
    EXPECT_EQ(model.RoadWidth, 0);
    EXPECT_TRUE(model.PercentValues.empty());
    EXPECT_EQ(model.GradientValues.Rows(), 0u);
    EXPECT_THROW(model.GetThermalStress(4, 1), std::out_of_range);
    EXPECT_THROW(model.SetThermalStress(1, 4, 0.0), std::out_of_range);
    EXPECT_THROW(model.GetThermalStress(-1, 1), std::out_of_range);
}

TEST(ThermalGradient, AReopenedCaseIsMarkedModifiedWhenItsModelDiffersFromTheStoredOne)
{
    // The stored model holds more decimals than the chooser's fields show: a model accepted unchanged
    // carries the shown values (gradients and Y with 2 decimals, coefficients with 5).
    TGradientThermiqueCls stored = ContinentalModel();
    stored.GradientValues.At(1, 1) = -0.0512;
    stored.DilatationCoefs[1] = 9.6e-6; // shown as 0.00001
    stored.CoordY = 583.334;

    struct Case
    {
        const char* what;
        void (*change)(TGradientThermiqueCls&);
        bool modified;
    };
    const Case cases[] = {
        {"accepted unchanged", [](TGradientThermiqueCls&) {}, false},
        {"a gradient edited", [](TGradientThermiqueCls& m) { m.GradientValues.At(3, 2) = 0.065; }, true},
        {"a percentage edited", [](TGradientThermiqueCls& m) { m.PercentValues[1] = 30.0; }, true},
        {"a coefficient edited", [](TGradientThermiqueCls& m) { m.DilatationCoefs[3] = 9e-6; }, true},
        {"the width edited", [](TGradientThermiqueCls& m) { m.RoadWidth = 7500; }, true},
        {"Y edited", [](TGradientThermiqueCls& m) { m.CoordY = 0.0; }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TGradientThermiqueCls read;
        ASSERT_TRUE(ReadGradient(SectionFile("gradient_active"), read));
        c.change(read);
        read.MarkModifiedAgainst(&stored);
        EXPECT_EQ(read.IsModified, c.modified);
    }

    TGradientThermiqueCls gone;
    ASSERT_TRUE(ReadGradient(SectionFile("gradient_active"), gone));
    gone.MarkModifiedAgainst(nullptr);
    EXPECT_TRUE(gone.IsModified) << "the stored model was deleted";

    TGradientThermiqueCls unused;
    unused.MarkModifiedAgainst(nullptr);
    EXPECT_FALSE(unused.IsModified) << "no model in use, nothing to mark";
}

namespace
{

// Three stored models, rows inserted out of key order. Models 2 and 3 share the continental model's name:
// model 2 holds its values (layers 4-6, periods 4-6); model 3, a later copy, has other values and no
// rows. Model 1 differs from that name only by its case and has values of its own.
constexpr const char* kStoredModels =
    "INSERT INTO GrThModels VALUES (3, 'Modèle continental', 9000, 0, 0, 0);"
    "INSERT INTO GrThModels VALUES (1, 'modèle continental', 7500, 100, 0, 0);"
    "INSERT INTO GrThModels VALUES (2, 'Modèle continental', 7000, 583.33, 0, 10);"
    "INSERT INTO GrThLayers VALUES (1, 1, 1, 0.00002), (2, 2, 1, 0.00002), (3, 3, 1, 0.00002);"
    "INSERT INTO GrThLayers VALUES (4, 1, 2, 0.00001), (5, 2, 2, 0.000012), (6, 3, 2, 0.000008);"
    "INSERT INTO GrThPeriodes VALUES (1, 1, 1, 10), (2, 2, 1, 80), (3, 3, 1, 10);"
    "INSERT INTO GrThPeriodes VALUES (4, 1, 2, 25), (5, 2, 2, 50), (6, 3, 2, 25);"
    "INSERT INTO GrThValues VALUES (18, 0.05, 6, 6), (10, -0.05, 4, 4), (14, 0.02, 5, 5), (11, 0.03, 4, 5),"
    " (16, -0.03, 6, 4), (12, 0.07, 4, 6), (13, -0.04, 5, 4), (17, 0.01, 6, 5), (15, 0.06, 5, 6);"
    "INSERT INTO GrThValues SELECT Id - 9, 0.5, LayerId - 3, PeriodeId - 3 FROM GrThValues;";

// A design database of the shipped schema with the stored models, then the given SQL.
class StoredModels
{
public:
    explicit StoredModels(const std::string& damage = "")
    {
        std::vector<std::string> scripts;
        for (const auto& schema :
             DesignSchemaFiles(std::filesystem::path(STRATOVA_DATA_DIR) / "database" / "schema"))
            scripts.push_back(platform::ReadFileBytes(schema));
        scripts.push_back(std::string(kStoredModels) + damage);
        BuildDatabase(m_folder / "dimension.sqlite", kKey, scripts);
        if (db.Open(m_folder / "dimension.sqlite", kKey) != 0)
            throw std::runtime_error("The test database does not open.");
    }

    TDimensionDB db;

private:
    static constexpr const char* kKey = "0123456789abcdef0123";
    testsupport::TempFolder m_folder;
    platform::TRecordingMessages m_messages;
    platform::ScopedUserMessages m_installed{m_messages};
};

} // namespace

TEST(StoredThermalGradient, IsTheFirstModelOfExactlyThatNameFilledAsTheChooserFillsIt)
{
    StoredModels stored;
    const std::optional<TGradientThermiqueCls> continental =
        LoadStoredGradientModel(stored.db, "Modèle continental");
    ASSERT_TRUE(continental.has_value());
    ExpectSameModel(*continental, ContinentalModel());
    EXPECT_FALSE(continental->IsModified);

    const std::optional<TGradientThermiqueCls> otherCase =
        LoadStoredGradientModel(stored.db, "modèle continental");
    ASSERT_TRUE(otherCase.has_value());
    EXPECT_EQ(otherCase->RoadWidth, 7500);
    EXPECT_EQ(otherCase->PercentValues, (TGrThVector{0.0, 10.0, 80.0, 10.0}));
    EXPECT_EQ(otherCase->GradientValues.At(3, 2), 0.5);

    EXPECT_FALSE(LoadStoredGradientModel(stored.db, "Modèle alpin").has_value());
    EXPECT_FALSE(LoadStoredGradientModel(stored.db, "").has_value());
}

TEST(StoredThermalGradient, TellsAReopenedCaseWhetherItsGradientsWereEdited)
{
    StoredModels stored;
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        bool modified;
    };
    const Case cases[] = {
        {"accepted unchanged", "", "", false},
        {"a gradient edited", "<value>0.06</value>", "<value>0.065</value>", true},
        {"the model deleted since", "<name>Modèle continental</name>", "<name>Modèle alpin</name>", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TGradientThermiqueCls read;
        const std::string file =
            *c.from ? Replaced(SectionFile("gradient_active"), c.from, c.to) : SectionFile("gradient_active");
        ASSERT_TRUE(ReadGradient(file, read));
        const std::optional<TGradientThermiqueCls> model = LoadStoredGradientModel(stored.db, read.Name);
        read.MarkModifiedAgainst(model ? &*model : nullptr);
        EXPECT_EQ(read.IsModified, c.modified);
    }
}

TEST(StoredThermalGradient, ThrowsWhenTheStoredModelCannotBeReadWhole)
{
    const char* damages[] = {
        "DELETE FROM GrThValues WHERE Id = 14;",      // no gradient for the asphalt layer in spring-autumn
        "UPDATE GrThLayers SET Id = 0 WHERE Id = 4;", // a layer row of Id 0 has no gradients to look up
        "DROP TABLE GrThModels;",
        "DROP TABLE GrThLayers;",
        "DROP TABLE GrThPeriodes;",
        "DROP TABLE GrThValues;",
    };
    for (const char* damage : damages)
    {
        SCOPED_TRACE(damage);
        StoredModels stored(damage);
        EXPECT_THROW(LoadStoredGradientModel(stored.db, "Modèle continental"), std::runtime_error);
    }
}
