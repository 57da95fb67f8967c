// The asphalt mixes described by their composition against the mixes with known moduli that stand for the
// same types, in the design databases and in the simplified method's catalogue. A design must not change
// much with the way the engineer describes a mix, so the program's own mix law, fed the catalogue mix, has
// to give about the typical moduli at the three temperatures the design reads.
#include "ShippedDatabases.h"

#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "casemodel/untParametres.h"
#include "compute/CalaspMaterialLaws.h"
#include "foundation/KnownModuliAsphaltCls.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{

// Each modulus of a twin lies within this factor of the mix law's modulus of the catalogue mix.
constexpr double kAgreementFactor = 1.25;
constexpr std::array<double, 3> kTemperatures = {0, 15, 30}; // known moduli 1, 2, 3

struct TComposition
{
    std::string name;
    double binder; // % by mass
    double voids;  // % by volume
    double penetration;
    double ringBall;
};

// The modulus the flexible design gives a catalogue layer of this composition, through the structure's
// volumes and the material law, with the shipped parameters.
double LawModulus(const TParametresCls& parameters, const TComposition& mix, double temperature)
{
    TStructureSoupleCls structure(parameters.GetValue(65));
    structure.SurfaceLayerCount = 1;
    TSurfaceLayer& layer = structure.Layer(1);
    layer.BinderContent = mix.binder;
    layer.Voids = mix.voids;
    const TAsphaltMaterialLaws laws([&](int number) { return parameters.GetValue(number); });
    return laws.AsphaltModulus({.temperature = temperature,
                                .ringBallTemperature = mix.ringBall,
                                .penetration = mix.penetration,
                                .frequency = parameters.GetValue(66),
                                .aggregateVolume = structure.AggregateVolume(1),
                                .binderVolume = structure.BinderVolume(1),
                                .voids = mix.voids});
}

// The EN 13108 designation in a mix name: from "AC " or "SMA " up to a comma or an opening bracket.
std::string Designation(const std::string& name)
{
    std::size_t start = name.find("AC ");
    if (start == std::string::npos)
        start = name.find("SMA ");
    if (start == std::string::npos)
        return {};
    const std::size_t end = name.find_first_of(",(", start);
    std::string designation = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!designation.empty() && designation.back() == ' ')
        designation.pop_back();
    return designation;
}

void ExpectTwins(const TParametresCls& parameters, const TComposition& mix,
                 const TKnownModuliAsphaltCls& twin)
{
    SCOPED_TRACE(mix.name + " / " + twin.Name);
    EXPECT_FALSE(Designation(mix.name).empty());
    EXPECT_EQ(Designation(twin.Name), Designation(mix.name)) << "the twin stands for the same mix type";
    for (std::size_t i = 0; i < kTemperatures.size(); ++i)
    {
        const double law = LawModulus(parameters, mix, kTemperatures[i]);
        const double known = twin.GetModulusAt(static_cast<int>(i + 1));
        EXPECT_LE(known / law, kAgreementFactor)
            << kTemperatures[i] << " degrees C: " << known << " / " << law;
        EXPECT_GE(known / law, 1 / kAgreementFactor)
            << kTemperatures[i] << " degrees C: " << known << " / " << law;
    }
}

template <class Mix>
TComposition CompositionOf(const Mix& mix)
{
    return {mix.Nom, mix.BinderInMass, mix.VoidsInVol, mix.Penetration, mix.RandBTemp};
}

class ShippedMixTwins : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ShippedMixTwins, EveryMixWithTypicalModuliAgreesWithTheCatalogueMixOfItsType)
{
    const auto db = referencedata::OpenDesignDatabase(GetParam());
    std::unique_ptr<TParametresCls> parameters;
    ASSERT_EQ(LoadDesignParameters(*db, parameters), 0);
    std::vector<TCouchesREnrobe> wearing;
    std::vector<TSousCouchesEnrobe> lower;
    ASSERT_EQ(db->LoadCouchesRoulEnrobe(0, TDBRequestKind::rkAll, wearing), 0);
    ASSERT_EQ(db->LoadSousCouchesEnrobe(0, TDBRequestKind::rkAll, lower), 0);

    // Typical-moduli Id, then its catalogue mix: a wearing course or a lower layer, by Id.
    struct TPair
    {
        std::int32_t twin;
        bool wearingCourse;
        std::int32_t mix;
    };
    const TPair pairs[] = {{1, true, 1}, {2, true, 4}, {3, false, 2}, {4, false, 4}};
    for (const TPair& pair : pairs)
    {
        TKnownModuliAsphaltCls twin;
        ASSERT_EQ(db->LoadKnownModuliAsphalt(pair.twin, twin), 0);
        ASSERT_EQ(twin.Id, pair.twin);
        const auto composition = [&]() -> TComposition
        {
            if (pair.wearingCourse)
                return CompositionOf(wearing.at(static_cast<std::size_t>(pair.mix - 1)));
            return CompositionOf(lower.at(static_cast<std::size_t>(pair.mix - 1)));
        }();
        ExpectTwins(*parameters, composition, twin);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedMixTwins, ::testing::Values("Francais", "English"));

TEST(ShippedCatalogueMixTwins, EveryMixWithKnownModuliAgreesWithTheClassicMixOfItsType)
{
    const auto db = referencedata::OpenDesignDatabase("Francais");
    std::unique_ptr<TParametresCls> parameters;
    ASSERT_EQ(LoadDesignParameters(*db, parameters), 0);
    TSimplifiedComputationDBCls catalogue;
    catalogue.LoadFromFile(referencedata::DataFolder() / "database" / "simplified_computation.xml");

    // Known-moduli product, classic product, level (0 wearing course, 1 base course); a sound, recent layer.
    const std::array<std::int32_t, 3> pairs[] = {{6, 0, 0}, {7, 3, 1}};
    for (const std::uint8_t language : {0, 1})
    {
        catalogue.SetLanguage(language);
        for (const auto& [known, classic, level] : pairs)
        {
            TKnownModuliAsphaltCls twin;
            TClassicAsphaltCls mix;
            catalogue.GetKnownModuliAsphaltValues(known, {"0", "0"}, static_cast<std::uint8_t>(level), twin);
            catalogue.GetClassicAsphalts(classic, {"0", "0"}, static_cast<std::uint8_t>(level), mix);
            ExpectTwins(*parameters,
                        {mix.Name, mix.BinderInMass, mix.VoidsInVol, mix.Penetration, mix.RandBTemp}, twin);
        }
    }
}

} // namespace
