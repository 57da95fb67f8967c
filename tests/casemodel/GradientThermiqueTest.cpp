#include "casemodel/untGradientThermique.h"

#include "SectionFiles.h"

#include <gtest/gtest.h>

#include <limits>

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
