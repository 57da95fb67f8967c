// The materials of the shipped databases, read through the program's table readers: the seven families
// of the browser, rows in every family, names the forms can find, and values the design laws accept.
#include "ShippedDatabases.h"

#include "casemodel/untParametres.h"
#include "foundation/KnownModuliAsphaltCls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

class ShippedMaterials : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_db = referencedata::OpenDesignDatabase(GetParam());
        ASSERT_EQ(LoadDesignParameters(*m_db, m_parameters), 0);
    }

    double P(int number) const { return m_parameters->GetValue(number); }

    std::unique_ptr<TDimensionDB> m_db;
    std::unique_ptr<TParametresCls> m_parameters;
};

// The forms and the add-and-modify dialog find a row by its exact name.
template <class Record>
void ExpectNamedRows(const std::vector<Record>& rows, const char* table)
{
    EXPECT_FALSE(rows.empty()) << table;
    std::set<std::string> names;
    for (const Record& row : rows)
    {
        EXPECT_FALSE(row.Nom.empty()) << table << " " << row.Id;
        EXPECT_TRUE(names.insert(row.Nom).second) << table << " repeats " << row.Nom;
    }
}

TEST_P(ShippedMaterials, OfferTheSevenFamiliesOfTheBrowser)
{
    std::vector<TMaterial> families;
    ASSERT_EQ(m_db->LoadMaterials(0, TDBRequestKind::rkAll, families), 0);
    ASSERT_EQ(families.size(), 7U);
    for (std::size_t i = 0; i < families.size(); ++i)
        EXPECT_EQ(families[i].MaterialId, static_cast<std::int32_t>(i + 1));
    std::set<std::string> names;
    for (const TMaterial& family : families)
        EXPECT_TRUE(names.insert(family.Nom).second && !family.Nom.empty()) << family.MaterialId;
}

TEST_P(ShippedMaterials, AsphaltMixesWorkInTheMixLaw)
{
    std::vector<TCouchesREnrobe> wearing;
    std::vector<TSousCouchesEnrobe> lower;
    ASSERT_EQ(m_db->LoadCouchesRoulEnrobe(0, TDBRequestKind::rkAll, wearing), 0);
    ASSERT_EQ(m_db->LoadSousCouchesEnrobe(0, TDBRequestKind::rkAll, lower), 0);
    ExpectNamedRows(wearing, "CouchesRoulEnrobe");
    ExpectNamedRows(lower, "SousCouchesEnrobe");
    const auto check = [](const auto& mix)
    {
        SCOPED_TRACE(mix.Nom);
        EXPECT_GE(mix.BinderInMass, 3.0);
        EXPECT_LE(mix.BinderInMass, 8.0);
        EXPECT_GE(mix.VoidsInVol, 1.0);
        EXPECT_LE(mix.VoidsInVol, 10.0);
        // Penetration below 800 and softening above 25 °C keep the temperature susceptibility positive.
        EXPECT_GE(mix.Penetration, 10.0);
        EXPECT_LE(mix.Penetration, 220.0);
        EXPECT_GE(mix.RandBTemp, 35.0);
        EXPECT_LE(mix.RandBTemp, 80.0);
        EXPECT_GE(mix.Epsi6, 50.0);
        EXPECT_LE(mix.Epsi6, 200.0);
    };
    for (const auto& mix : wearing)
        check(mix);
    for (const auto& mix : lower)
        check(mix);
}

TEST_P(ShippedMaterials, ConcretesAndJointsPassTheConcreteForm)
{
    std::vector<TBeton> concretes;
    std::vector<TTypeTransfertJoint> joints;
    ASSERT_EQ(m_db->LoadBeton(0, TDBRequestKind::rkAll, concretes), 0);
    ASSERT_EQ(m_db->LoadTypeTransfertJoint(0, TDBRequestKind::rkAll, joints), 0);
    ExpectNamedRows(concretes, "Beton");
    ExpectNamedRows(joints, "TypeTransfertJoint");
    for (const TBeton& concrete : concretes)
    {
        EXPECT_GE(concrete.CylComprSigma, 12) << concrete.Nom;
        EXPECT_LE(concrete.CylComprSigma, 50) << concrete.Nom;
    }
    for (const TTypeTransfertJoint& joint : joints)
    {
        EXPECT_GE(joint.CoefficientTransfert, 0) << joint.Nom;
        EXPECT_LE(joint.CoefficientTransfert, 1) << joint.Nom;
        // Within the dynamic-factor range of the concrete form.
        EXPECT_GE(joint.DynamicFactor, P(35)) << joint.Nom;
        EXPECT_LE(joint.DynamicFactor, P(36)) << joint.Nom;
    }
}

TEST_P(ShippedMaterials, FoundationsAndSoilsHavePhysicalModuli)
{
    std::vector<TFondationL> bound;
    std::vector<TFondationNL> unbound;
    std::vector<TSousFondation> subFoundations;
    ASSERT_EQ(m_db->LoadFondationLiee(0, TDBRequestKind::rkAll, bound), 0);
    ASSERT_EQ(m_db->LoadFondationNonLiee(0, TDBRequestKind::rkAll, unbound), 0);
    ASSERT_EQ(m_db->LoadSousFondation(0, TDBRequestKind::rkAll, subFoundations), 0);
    ExpectNamedRows(bound, "FondationLiee");
    ExpectNamedRows(unbound, "FondationNonLiee");
    ExpectNamedRows(subFoundations, "SousFondation");
    for (const TFondationL& base : bound)
    {
        EXPECT_GE(base.Modulus, 1000) << base.Nom;
        EXPECT_LE(base.Modulus, 40000) << base.Nom;
        EXPECT_GT(base.TensileStrength, 0) << base.Nom;
        EXPECT_LT(base.TensileStrength, 3) << base.Nom;
        EXPECT_GT(base.CrackModulus, 0) << base.Nom;
        EXPECT_LT(base.CrackModulus, base.Modulus) << base.Nom;
    }
    const auto checkUnbound = [](const auto& layer)
    {
        EXPECT_GE(layer.Modulus, 50) << layer.Nom;
        EXPECT_LE(layer.Modulus, 1000) << layer.Nom;
        EXPECT_GT(layer.PoissonCoefficient, 0.1) << layer.Nom;
        EXPECT_LT(layer.PoissonCoefficient, 0.5) << layer.Nom;
    };
    for (const auto& layer : unbound)
        checkUnbound(layer);
    for (const auto& layer : subFoundations)
        checkUnbound(layer);
}

TEST_P(ShippedMaterials, SoilsPassTheFormsCbrBearingAndPasternakLimits)
{
    std::vector<TSol> soils;
    ASSERT_EQ(m_db->LoadSol(0, TDBRequestKind::rkAll, soils), 0);
    ExpectNamedRows(soils, "Sol");
    for (const TSol& soil : soils)
    {
        SCOPED_TRACE(soil.Nom);
        // The forms show the CBR as the modulus / 10, truncated.
        EXPECT_GE(std::trunc(soil.Modulus / 10), P(59));
        EXPECT_LE(std::trunc(soil.Modulus / 10), P(60));
        EXPECT_GT(soil.PoissonCoefficient, 0.1);
        EXPECT_LT(soil.PoissonCoefficient, 0.5);
        EXPECT_GE(soil.WestergaardK, P(31));
        EXPECT_LE(soil.WestergaardK, P(32));
        // The concrete form's G button gives p12 x k, which its own G range must accept.
        EXPECT_LE(P(12) * soil.WestergaardK, P(34));
        EXPECT_GE(P(12) * soil.WestergaardK, P(33));
    }
}

TEST_P(ShippedMaterials, KnownModuliMixesServeTheDesignTemperatures)
{
    for (const bool wearingCourse : {true, false})
    {
        std::vector<TKnownModuliAsphaltCls> mixes;
        ASSERT_EQ(m_db->LoadKnownModuliAsphaltList(wearingCourse, mixes), 0);
        EXPECT_FALSE(mixes.empty()) << wearingCourse;
        for (const TKnownModuliAsphaltCls& mix : mixes)
        {
            SCOPED_TRACE(mix.Name);
            EXPECT_EQ(mix.WearingCourse, wearingCourse);
            EXPECT_GE(mix.Epsi6, 50);
            EXPECT_LE(mix.Epsi6, 200);
            double previousTemperature = -1e9;
            for (const THMAValueCls& value : mix.Values)
            {
                EXPECT_GT(value.Temperature, previousTemperature) << "ascending temperatures";
                EXPECT_EQ(value.Frequency, P(66));
                previousTemperature = value.Temperature;
            }
            // The case reads exactly 0, 15 and 30 °C; stiffness falls as the mix warms.
            EXPECT_GT(mix.GetModulusAt(1), mix.GetModulusAt(2));
            EXPECT_GT(mix.GetModulusAt(2), mix.GetModulusAt(3));
            EXPECT_GT(mix.GetModulusAt(3), 0);
            // Beyond 30 °C the last segment is extended: it must stay positive over the monthly pavement
            // temperatures a design meets.
            for (const double t : {-10.0, 0.0, 20.0, 35.0})
                EXPECT_GT(mix.ModulusAtTemperature(t).value_or(0), 0) << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedMaterials, ::testing::Values("Francais", "English"));

// The moduli of the supports a row of the unbound bases or sub-bases was derived for, as its French name
// gives them: "sur sol CBR n" is the shipped soil of that CBR, "sur support de n MPa" that modulus, and
// "sur support de n MPa ou plus" every shipped soil or sub-base from n up. Empty when the name gives none.
std::vector<double> SupportsNamedBy(const std::string& name, const std::vector<TSol>& soils,
                                    const std::vector<double>& allSupports)
{
    const auto numberAfter = [&](const std::string& words) -> std::optional<int>
    {
        const std::size_t at = name.find(words);
        if (at == std::string::npos)
            return std::nullopt;
        const std::string rest = name.substr(at + words.size());
        const std::size_t digits = rest.find_first_not_of("0123456789");
        return digits == 0 ? std::nullopt : std::optional<int>(std::stoi(rest.substr(0, digits)));
    };
    if (const auto cbr = numberAfter("sur sol CBR "))
    {
        for (const TSol& soil : soils)
            if (soil.Nom.find("(CBR " + std::to_string(*cbr) + ")") != std::string::npos)
                return {soil.Modulus};
        return {};
    }
    const auto lowest = numberAfter("sur support de ");
    if (!lowest)
        return {};
    std::vector<double> supports{double(*lowest)};
    if (name.ends_with(std::to_string(*lowest) + " MPa ou plus"))
    {
        for (const double modulus : allSupports)
            if (modulus >= *lowest)
                supports.push_back(modulus);
    }
    return supports;
}

// A granular layer is compacted and confined only as far as its support allows: about 2 to 3 times the
// modulus of the layer under it, and not less stiff than that layer.
TEST(ShippedUnboundLayers, FollowTheModularRatioRuleOverTheSupportsTheyNameAndServeEverySubBase)
{
    const auto db = referencedata::OpenDesignDatabase("Francais");
    std::vector<TSol> soils;
    std::vector<TFondationNL> bases;
    std::vector<TSousFondation> subBases;
    ASSERT_EQ(db->LoadSol(0, TDBRequestKind::rkAll, soils), 0);
    ASSERT_EQ(db->LoadFondationNonLiee(0, TDBRequestKind::rkAll, bases), 0);
    ASSERT_EQ(db->LoadSousFondation(0, TDBRequestKind::rkAll, subBases), 0);
    std::vector<double> allSupports;
    for (const TSol& soil : soils)
        allSupports.push_back(soil.Modulus);
    for (const TSousFondation& subBase : subBases)
        allSupports.push_back(subBase.Modulus);

    const auto expectRatios = [&](const std::string& name, double modulus)
    {
        SCOPED_TRACE(name);
        const std::vector<double> supports = SupportsNamedBy(name, soils, allSupports);
        ASSERT_FALSE(supports.empty()) << "the name gives no support";
        for (const double support : supports)
        {
            EXPECT_LE(modulus / support, 3.0) << "over " << support << " MPa";
            EXPECT_GE(modulus / support, 1.0) << "over " << support << " MPa";
        }
    };
    for (const TSousFondation& subBase : subBases)
        expectRatios(subBase.Nom, subBase.Modulus);
    for (const TFondationNL& base : bases)
        expectRatios(base.Nom, base.Modulus);

    // Every sub-base carries some base variant.
    for (const TSousFondation& subBase : subBases)
    {
        const bool carried =
            std::any_of(bases.begin(), bases.end(),
                        [&](const TFondationNL& base)
                        {
                            const auto on = SupportsNamedBy(base.Nom, soils, allSupports);
                            return std::find(on.begin(), on.end(), subBase.Modulus) != on.end();
                        });
        EXPECT_TRUE(carried) << subBase.Nom;
    }
}

} // namespace
