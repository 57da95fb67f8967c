// The concrete structure form read into the rigid structure: the readings' messages, resets and range
// checks, the material rows, the bound-layer packing and the adherence model, without a window.
#include "ui/concrete/ConcreteFormRules.h"
#include "casemodel/untParametres.h"
#include "foundation/NumberFormat.h"
#include "ui/concrete/MatbetText.h"
#include "windowtexts/MatbetFormTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace
{

TLanguageMessages FormTexts()
{
    return {windowtexts::kMatbetFormTexts.begin(), windowtexts::kMatbetFormTexts.end()};
}

// The design database's rows as the readings see them; a table can be made unreadable.
class TFakeMaterials final : public IConcreteMaterials
{
public:
    TFakeMaterials()
    {
        beton = {{1, "C30/37", 30}, {2, "C35/45", 35}};
        joints = {{1, "Goujons", 0.7, false, 0, 1.1}, {2, "Sans goujons", 0.3, false, 0, 1.3}};
        lean = {{1, "Béton maigre", 20000, 1.6, 4000}};
        foundations = {{1, "Grave", 400, 0.35}};
        subfoundations = {{1, "Sable", 150, 0.35}};
        soils = {{1, "Limon", 50, 0.35, 0.03}};
    }
    int Beton(std::vector<TBeton>& rows) override { return Give(beton, rows, "beton"); }
    int JointTypes(std::vector<TTypeTransfertJoint>& rows) override { return Give(joints, rows, "joints"); }
    int LeanConcretes(std::vector<TFondationL>& rows) override { return Give(lean, rows, "lean"); }
    int Foundations(std::vector<TFondationNL>& rows) override
    {
        return Give(foundations, rows, "foundations");
    }
    int Subfoundations(std::vector<TSousFondation>& rows) override
    {
        return Give(subfoundations, rows, "subfoundations");
    }
    int Soils(std::vector<TSol>& rows) override { return Give(soils, rows, "soils"); }
    int AdherenceTypes(std::int32_t, std::vector<TTypeADH>& rows) override
    {
        return Give(adherenceTypes, rows, "types");
    }
    int AdherenceValues(std::int32_t typeId, TACoucheADH& values) override
    {
        if (unreadable == "values" && typeId == 2)
            return -1;
        for (int p = 1; p <= 4; ++p)
            values[static_cast<std::size_t>(p)].Coefficient = typeId / 10.0 + p / 100.0;
        return 0;
    }

    std::vector<TBeton> beton;
    std::vector<TTypeTransfertJoint> joints;
    std::vector<TFondationL> lean;
    std::vector<TFondationNL> foundations;
    std::vector<TSousFondation> subfoundations;
    std::vector<TSol> soils;
    std::vector<TTypeADH> adherenceTypes;
    std::string unreadable; // the table that fails

private:
    template <class Row>
    int Give(const std::vector<Row>& from, std::vector<Row>& to, const char* table)
    {
        if (unreadable == table)
            return -1;
        to = from;
        return 0;
    }
};

class ConcreteFormRules : public ::testing::Test
{
protected:
    ConcreteFormRules()
    {
        for (int n = 0; n <= kHighestParameterNumber; ++n)
            parameters.SetValue(n, -1);
        const std::map<int, double> values = {
            {0, 5400},  {1, 0.25},  {2, 0.35},  {3, 0.25}, {19, 220}, {21, 120}, {22, 400},
            {23, 20},   {24, 100},  {25, 100},  {26, 250}, {27, 100}, {28, 500}, {29, 100},
            {30, 600},  {31, 0.01}, {32, 0.2},  {33, 0},   {35, 1.0}, {85, 1.1}, {73, 0.3},
            {74, 0.31}, {75, 1.5},  {76, 3000}, {99, 50},
        };
        for (const auto& [number, value] : values)
            parameters.SetValue(number, value);
        entries.concrete = {true, "C30/37", "", "220"};
        entries.jointType = "Goujons";
        entries.asphaltModulus = "5400";
        entries.asphaltThickness = "0";
        entries.lean = {true, "Béton maigre", "", "0"};
        entries.foundation = {true, "Grave", "", "0"};
        entries.subfoundation = {true, "Sable", "", "0"};
        entries.soilName = "Limon";
        entries.kWestergaard = "0,050";
        entries.pasternakG = "0";
        entries.failureProbability = "50";
        entries.dynamicFactor = "1.1";
        entries.calibration = "1,1";
    }

    TConcreteFormContext Context() { return {materials, parameters, texts, ','}; }
    const std::string& T(std::size_t n) const { return texts.at(n); }

    TFakeMaterials materials;
    TParametresCls parameters{kHighestParameterNumber + 1};
    TLanguageMessages texts = FormTexts();
    TConcreteFormEntries entries;
    TStructureRigideCls structure;
};

} // namespace

TEST_F(ConcreteFormRules, ReadsTheSlabGeometryWithEitherSeparator)
{
    for (const char* text : {"230,5", "230.5"})
    {
        entries.concrete.thickness = text;
        ASSERT_TRUE(ReadSlabGeometry(entries, structure, Context()).ok) << text;
        EXPECT_DOUBLE_EQ(structure.ConcreteThickness, 230.5);
        EXPECT_DOUBLE_EQ(structure.PseudoCoefficient, 1.1);
    }
}

TEST_F(ConcreteFormRules, RefusesUnreadableAndNegativeGeometryWithTheFieldsTextAndReset)
{
    using C = TConcreteControl;
    struct Case
    {
        std::string TConcreteFormEntries::*field;
        std::string TConcreteLayerEntries::*layerField;
        TConcreteLayerEntries TConcreteFormEntries::*layer;
        const char* text;
        std::size_t message;
        C control;
        const char* reset;
    };
    const Case cases[] = {
        {nullptr, &TConcreteLayerEntries::thickness, &TConcreteFormEntries::concrete, "abc", 42,
         C::ConcreteThickness, "220"},
        {nullptr, &TConcreteLayerEntries::thickness, &TConcreteFormEntries::concrete, "-200", 42,
         C::ConcreteThickness, "220"},
        {&TConcreteFormEntries::asphaltThickness, nullptr, nullptr, "-5", 43, C::AsphaltThickness, "0"},
        {nullptr, &TConcreteLayerEntries::thickness, &TConcreteFormEntries::lean, "-1", 44, C::LeanThickness,
         "0"},
        {&TConcreteFormEntries::pasternakG, nullptr, nullptr, "x", 45, C::PasternakG, "0"},
        {&TConcreteFormEntries::dynamicFactor, nullptr, nullptr, "", 46, C::DynamicFactor, "1,0"},
        {&TConcreteFormEntries::calibration, nullptr, nullptr, "1e3", 47, C::Calibration, "1,1"},
        {&TConcreteFormEntries::failureProbability, nullptr, nullptr, "?", 519, C::FailureProbability, "50"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        TConcreteFormEntries e = entries;
        if (c.field != nullptr)
            e.*c.field = c.text;
        else
            (e.*c.layer).*c.layerField = c.text;
        const TConcreteReadOutcome outcome = ReadSlabGeometry(e, structure, Context());
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, T(c.message));
        EXPECT_EQ(outcome.box, TConcreteBox::Error);
        EXPECT_EQ(outcome.control, c.control);
        EXPECT_EQ(outcome.resetText.value_or("<none>"), c.reset);
        EXPECT_EQ(outcome.failureProbabilityReset, c.control == C::FailureProbability);
    }
}

TEST_F(ConcreteFormRules, ChecksTheGeometryAgainstTheParametersThatAreGiven)
{
    struct Case
    {
        int number;
        double parameter;
        std::string TConcreteFormEntries::*field;
        const char* text;
        std::string message; // empty: passes
    };
    const Case cases[] = {
        // A minimum that is not given is not applied; the maximum still is.
        {21, -1, nullptr, "80", ""},
        {21, -1, nullptr, "450", "La hauteur de béton est supérieure au maximum de 400 !"},
        {21, 120, nullptr, "100", "La hauteur de béton est inférieure au minimum de 120 !"},
        {23, 20, &TConcreteFormEntries::asphaltThickness, "10",
         "La hauteur de l'enrobé hydrocarboné est inférieure au minimum de 20 !"},
        {23, 20, &TConcreteFormEntries::asphaltThickness, "0", ""}, // no interlayer: no range
        {34, 100, &TConcreteFormEntries::pasternakG, "150",
         "Le module de Pasternak est supérieure au maximum de 100 !"},
        {36, 1.5, &TConcreteFormEntries::dynamicFactor, "1,6",
         "Le facteur dynamique est supérieure au maximum de 1,5 !"},
        {100, 10, &TConcreteFormEntries::failureProbability, "5",
         "La valeur de la probabilité de rupture est inférieure au minimum de 10 !"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        parameters.SetValue(c.number, c.parameter);
        TConcreteFormEntries e = entries;
        if (c.field != nullptr)
            e.*c.field = c.text;
        else
            e.concrete.thickness = c.text;
        const TConcreteReadOutcome outcome = ReadSlabGeometry(e, structure, Context());
        EXPECT_EQ(outcome.ok, c.message.empty());
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(outcome.resetText.has_value()); // the typed text stays
        parameters.SetValue(c.number, c.number == 21 ? 120 : -1);
    }
    // The refused failure probability is kept as typed.
    entries.failureProbability = "5";
    parameters.SetValue(100, 10);
    ReadSlabGeometry(entries, structure, Context());
    EXPECT_DOUBLE_EQ(structure.UserFailureProbability, 5);
}

TEST_F(ConcreteFormRules, ReadsTheConcreteByClassOrByModulusThroughTheModulusRule)
{
    ASSERT_TRUE(ReadSlabMaterials(entries, structure, Context()).ok);
    EXPECT_EQ(structure.ConcreteName, "C30/37");
    EXPECT_DOUBLE_EQ(structure.ConcreteCompressiveStrength, 30);
    EXPECT_NEAR(structure.ConcreteModulus, 23100 * std::pow(0.073 * 1.1645 * 30, 0.3), 1e-9);
    EXPECT_NEAR(structure.ConcreteTensileStrength, 0.04250425 * 30 + 4, 1e-12);
    EXPECT_DOUBLE_EQ(structure.ConcretePoisson, 0.25);
    EXPECT_EQ(structure.JointName, "Goujons");
    EXPECT_DOUBLE_EQ(structure.JointCoefficient, 0.7);

    // The class's own modulus typed by hand gives back its strength.
    entries.concrete.byType = false;
    entries.concrete.modulus = FormatFixed(structure.ConcreteModulus, 6, ',');
    ASSERT_TRUE(ReadSlabMaterials(entries, structure, Context()).ok);
    EXPECT_TRUE(structure.ConcreteName.empty());
    EXPECT_NEAR(structure.ConcreteCompressiveStrength, 30, 1e-6);
}

TEST_F(ConcreteFormRules, StopsOnAMaterialTheDatabaseDoesNotHold)
{
    using C = TConcreteControl;
    struct Case
    {
        const char* what;
        std::function<void(TConcreteFormEntries&, TFakeMaterials&)> change;
        bool slab; // ReadSlabMaterials, else ReadFoundationMaterials
        C control;
        std::string name;
    };
    const Case cases[] = {
        {"unknown class", [](auto& e, auto&) { e.concrete.name = "C99"; }, true, C::ConcreteClass, "C99"},
        {"class table unreadable", [](auto&, auto& m) { m.unreadable = "beton"; }, true, C::ConcreteClass,
         "C30/37"},
        {"name differing by a blank", [](auto& e, auto&) { e.jointType = "Goujons "; }, true, C::JointType,
         "Goujons "},
        {"bound foundation",
         [](auto& e, auto&) {
             e.lean = {true, "Autre", "", "150"};
         },
         true, C::LeanType, "Autre"},
        {"soil", [](auto& e, auto&) { e.soilName = "limon"; }, false, C::SoilType, "limon"},
        {"foundation", [](auto& e, auto&) { e.foundation.name = "X"; }, false, C::FoundationType, "X"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TFakeMaterials m;
        TConcreteFormEntries e = entries;
        c.change(e, m);
        TStructureRigideCls s;
        s.LeafConcreteThickness = 150;
        s.FoundationThickness = 200;
        const TConcreteFormContext context{m, parameters, texts, ','};
        const TConcreteReadOutcome outcome =
            c.slab ? ReadSlabMaterials(e, s, context) : ReadFoundationMaterials(e, s, context);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, "Matériau introuvable dans la base de données : " + c.name);
        EXPECT_EQ(outcome.control, c.control);
    }
}

TEST_F(ConcreteFormRules, ReadsTheAsphaltModulusWhateverTheInterlayerAndTheBaseOnlyWhenPresent)
{
    entries.asphaltModulus = "";
    entries.lean = {false, "", "oops", "0"}; // no base: its modulus is not read
    ASSERT_TRUE(ReadSlabMaterials(entries, structure, Context()).ok);
    EXPECT_DOUBLE_EQ(structure.AsphaltModulus, 5400);
    EXPECT_DOUBLE_EQ(structure.AsphaltPoisson, 0.35);

    entries.asphaltModulus = "abc";
    TConcreteReadOutcome outcome = ReadSlabMaterials(entries, structure, Context());
    EXPECT_EQ(outcome.message, T(72));
    EXPECT_EQ(outcome.box, TConcreteBox::Plain);
    EXPECT_TRUE(outcome.emptyControl);

    entries.asphaltModulus = "6000";
    structure.LeafConcreteThickness = 150;
    outcome = ReadSlabMaterials(entries, structure, Context());
    EXPECT_EQ(outcome.message, T(73));
    entries.lean.modulus = "18000";
    ASSERT_TRUE(ReadSlabMaterials(entries, structure, Context()).ok);
    EXPECT_DOUBLE_EQ(structure.LeafConcreteModulus, 18000);
    EXPECT_DOUBLE_EQ(structure.LeafConcreteTensileStrength, 1.5);
    EXPECT_DOUBLE_EQ(structure.LeafConcreteCrackedModulus, 3000);
}

// Each unbound base reads by its own row or, given by its modulus, takes its own Poisson parameter (74 for
// the foundation, 73 for the sub-foundation, which the fixture sets apart); an absent base reads nothing.
TEST_F(ConcreteFormRules, ReadsEachUnboundBaseByTypeOrByModulusWithItsOwnPoissonRatio)
{
    using C = TConcreteControl;
    using S = TStructureRigideCls;
    struct Base
    {
        const char* what;
        TConcreteLayerEntries TConcreteFormEntries::*entries;
        double S::*thickness;
        std::string S::*name;
        double S::*modulus;
        double S::*poisson;
        std::string rowName;
        double rowModulus;
        double parameterPoisson;
        std::size_t unreadable;
        C modulusControl;
    };
    const Base bases[] = {
        {"foundation", &TConcreteFormEntries::foundation, &S::FoundationThickness, &S::FoundationName,
         &S::FoundationModulus, &S::FoundationPoisson, "Grave", 400, 0.31,
         matbet::kFoundationModulusUnreadable, C::FoundationModulus},
        {"sub-foundation", &TConcreteFormEntries::subfoundation, &S::SubfoundationThickness,
         &S::SubfoundationName, &S::SubfoundationModulus, &S::SubfoundationPoisson, "Sable", 150, 0.3,
         matbet::kSubfoundationModulusUnreadable, C::SubfoundationModulus},
    };
    struct Case
    {
        const char* what;
        bool present;
        bool byType;
        const char* modulus;
        bool ok;
    };
    const Case cases[] = {
        {"by type", true, true, "", true},
        {"by modulus", true, false, "250,5", true},
        {"unreadable modulus", true, false, "abc", false},
        {"absent", false, false, "abc", true},
    };
    for (const Base& base : bases)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(base.what) + ", " + c.what);
            TConcreteFormEntries e = entries;
            (e.*base.entries).byType = c.byType;
            (e.*base.entries).modulus = c.modulus;
            TStructureRigideCls s;
            s.*base.thickness = c.present ? 200 : 0;
            s.*base.name = "before";
            s.*base.modulus = s.*base.poisson = -1;
            const TConcreteReadOutcome outcome = ReadFoundationMaterials(e, s, Context());
            ASSERT_EQ(outcome.ok, c.ok) << outcome.message;
            if (!c.ok)
            {
                EXPECT_EQ(outcome.message, T(base.unreadable));
                EXPECT_EQ(outcome.control, base.modulusControl);
                EXPECT_EQ(outcome.box, TConcreteBox::Plain);
                EXPECT_TRUE(outcome.emptyControl);
                continue;
            }
            if (!c.present)
            {
                EXPECT_EQ(s.*base.name, "before");
                EXPECT_DOUBLE_EQ(s.*base.poisson, -1);
                continue;
            }
            EXPECT_EQ(s.*base.name, c.byType ? base.rowName : "");
            EXPECT_DOUBLE_EQ(s.*base.modulus, c.byType ? base.rowModulus : 250.5);
            EXPECT_DOUBLE_EQ(s.*base.poisson, c.byType ? 0.35 : base.parameterPoisson);
        }
}

TEST_F(ConcreteFormRules, ShowsFoundationThicknessesOutOfRangeOnTheirPicturesWithoutABox)
{
    struct Case
    {
        const char* foundation;
        const char* subfoundation;
        bool ok;
        bool foundationShown;
        bool subfoundationShown;
        std::string hint;
        std::size_t unreadable; // 0: readable
    };
    const Case cases[] = {
        {"600", "0", false, true, false, "La hauteur de la fondation est supérieure au maximum de 500 !", 0},
        {"50", "0", false, true, false, "La hauteur de la fondation est inférieure au minimum de 100 !", 0},
        {"200", "700", false, false, true,
         "La hauteur de la sous-fondation est supérieure au maximum de 600 !", 0},
        {"0", "0", true, false, false, "", 0},
        {"-10", "0", false, false, false, "", 64},
        {"200", "x", false, false, false, "", 65},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.foundation) + " / " + c.subfoundation);
        entries.foundation.thickness = c.foundation;
        entries.subfoundation.thickness = c.subfoundation;
        const TConcreteReadOutcome outcome = ReadFoundationThicknesses(entries, structure, Context());
        EXPECT_EQ(outcome.ok, c.ok);
        if (c.unreadable != 0)
        {
            EXPECT_EQ(outcome.message, T(c.unreadable));
            EXPECT_EQ(outcome.resetText.value_or(""), "0");
            continue;
        }
        EXPECT_EQ(outcome.box, TConcreteBox::None);
        ASSERT_TRUE(outcome.foundationPicture.has_value());
        EXPECT_EQ(outcome.foundationPicture->shown, c.foundationShown);
        EXPECT_EQ(outcome.subfoundationPicture.has_value() && outcome.subfoundationPicture->shown,
                  c.subfoundationShown);
        const std::string hint = c.foundationShown      ? outcome.foundationPicture->hint
                                 : c.subfoundationShown ? outcome.subfoundationPicture->hint
                                                        : "";
        EXPECT_EQ(hint, c.hint);
    }
}

TEST_F(ConcreteFormRules, ShowsTheBoundsOfKWithThreeDecimals)
{
    entries.kWestergaard = "0,005";
    EXPECT_EQ(ReadWestergaardK(entries, structure, Context()).message,
              "La portance est inférieure au minimum de 0,010 !");
    entries.kWestergaard = "0.3";
    EXPECT_EQ(ReadWestergaardK(entries, structure, Context()).message,
              "La portance est supérieure au maximum de 0,200 !");
    entries.kWestergaard = "";
    const TConcreteReadOutcome outcome = ReadWestergaardK(entries, structure, Context());
    EXPECT_EQ(outcome.message, T(61));
    EXPECT_TRUE(outcome.emptyControl);
}

TEST(ConcreteBoundLayers, PacksThePresentLayersFromTheTop)
{
    struct Case
    {
        double asphalt;
        double base;
        int count;
        std::vector<double> thicknesses;
    };
    const Case cases[] = {
        {50, 150, 3, {220, 50, 150}},
        {0, 150, 2, {220, 150}},
        {50, 0, 2, {220, 50}},
        {0, 0, 1, {220}},
    };
    for (const Case& c : cases)
    {
        TStructureRigideCls s;
        s.ConcreteThickness = 220;
        s.ConcreteModulus = 35000;
        s.AsphaltThickness = c.asphalt;
        s.AsphaltModulus = 5400;
        s.LeafConcreteThickness = c.base;
        s.LeafConcreteModulus = 20000;
        s.WestergaardK = 0.07;
        s.PasternakG = 30;
        ArrangeBoundLayers(s);
        ASSERT_EQ(s.BoundLayerCount, c.count);
        for (int layer = 1; layer <= c.count; ++layer)
            EXPECT_DOUBLE_EQ(s.BoundLayerThickness(layer),
                             c.thicknesses[static_cast<std::size_t>(layer - 1)]);
        EXPECT_DOUBLE_EQ(s.BoundLayerModulus(c.count), c.base > 0 ? 20000 : c.asphalt > 0 ? 5400 : 35000);
        EXPECT_DOUBLE_EQ(s.ComputationK, 0.07);
        EXPECT_DOUBLE_EQ(s.ComputationG, 30);
    }
}

TEST_F(ConcreteFormRules, LoadsTheAdherenceOfTheSlabInterfacesOnly)
{
    for (int kind = 1; kind <= 6; ++kind)
        materials.adherenceTypes.push_back({kind, 7, kind});
    TAdherenceCls adherence;
    ASSERT_EQ(LoadAdherenceModel(7, " Modèle A ", materials, adherence), 0);
    EXPECT_EQ(adherence.Id, 7);
    EXPECT_EQ(adherence.Name(), "Modèle A");
    for (int kind = 1; kind <= 6; ++kind)
        for (int period = 1; period <= 4; ++period)
            EXPECT_DOUBLE_EQ(adherence.GetAdherence(kind, period),
                             kind < 4 ? kind / 10.0 + period / 100.0 : 0.0);

    materials.unreadable = "values";
    EXPECT_EQ(LoadAdherenceModel(7, "A", materials, adherence), -2);
    materials.unreadable = "types";
    EXPECT_EQ(LoadAdherenceModel(7, "A", materials, adherence), -1);
}

TEST(ConcreteStructureTypeLabel, TakesThePartAfterTheDashOrTheWholeCaption)
{
    EXPECT_EQ(StructureTypeLabel("Dimensionnement - Structure rigide"), "Structure rigide");
    EXPECT_EQ(StructureTypeLabel("Structure rigide"), "Structure rigide");
}
