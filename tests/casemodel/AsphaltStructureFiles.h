#pragma once
// Flexible and semi-rigid structures as the fixtures tests/fixtures/casefiles/asphalt_*.dca hold them,
// a fixed set of known-moduli mixes in place of the design database, and the helpers that write a
// structure to bytes and read bytes back.
#include "casemodel/KnownModuliSource.h"
#include "casemodel/StructureSemiRigideCls.h"
#include "casemodel/StructureSoupleCls.h"
#include "foundation/CaseFileIO.h"
#include "foundation/KnownModuliAsphaltCls.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

inline constexpr double kBinderDensityRatio = 2.5;

inline std::string AsphaltFile(std::string_view name)
{
    return testsupport::ReadBytes(std::filesystem::path(STRATOVA_FIXTURES_DIR) / "casefiles" /
                                  ("asphalt_" + std::string(name) + ".dca"));
}

// The bytes with the first occurrence of `from` replaced by `to` (which must occur).
inline std::string WithReplaced(std::string bytes, std::string_view from, std::string_view to)
{
    const std::size_t at = bytes.find(from);
    if (at == std::string::npos)
        throw std::invalid_argument("Not in the fixture: " + std::string(from));
    return bytes.replace(at, from.size(), to);
}

// Mixes by Id; an Id it does not hold gives 0 with the mix cleared, as the design database does.
class TFixedMixSource : public IKnownModuliSource
{
public:
    int LoadKnownModuliAsphalt(std::int32_t id, TKnownModuliAsphaltCls& mix) override
    {
        mix.Clear();
        if (failing)
            return -2;
        if (const auto found = mixes.find(id); found != mixes.end())
            mix = found->second;
        return 0;
    }

    std::map<std::int32_t, TKnownModuliAsphaltCls> mixes;
    bool failing = false;
};

inline THMAValueCls MixValue(std::int32_t id, std::int32_t mixId, double temperature, double modulus)
{
    THMAValueCls value;
    value.Id = id;
    value.NameId = mixId;
    value.Temperature = temperature;
    value.Frequency = 10.0;
    value.Modulus = modulus;
    return value;
}

// Mix 7 of the fixtures: moduli 14000, 7000 and 2000 at 0, 15 and 30 °C.
inline TFixedMixSource FixtureMixes()
{
    TKnownModuliAsphaltCls mix;
    mix.Id = 7;
    mix.Name = "BBSG 0/10 à modules connus";
    mix.WearingCourse = true;
    mix.Epsi6 = 100.0;
    mix.Values.Add(MixValue(1, 7, 0.0, 14000.0));
    mix.Values.Add(MixValue(2, 7, 15.0, 7000.0));
    mix.Values.Add(MixValue(3, 7, 30.0, 2000.0));
    TFixedMixSource source;
    source.mixes[7] = mix;
    return source;
}

// The layers of asphalt_flexible_complete.dca: a known-moduli wearing course over a catalogue base.
inline void FillFixtureLayers(TAsphaltStructureCls& s)
{
    s.IsComplete = true;
    s.SurfaceLayerCount = 2;
    s.SetLayerMaterial(1, TSurfaceLayerMaterial::KnownModuliWearingCourse);
    s.SetLayerName(1, "BBSG 0/10 à modules connus");
    s.SetLayerThickness(1, 60.0);
    s.SetLayerBinderContent(1, 5.4);
    s.SetLayerVoids(1, 5.0);
    s.SetLayerPenetration(1, 50.0);
    s.SetLayerRingBallTemp(1, 49.0);
    s.SetLayerMaterialId(1, 7);
    s.SetLayerEpsi6(1, 100.0);
    s.SetLayerMaterial(2, TSurfaceLayerMaterial::CatalogueLowerLayer);
    s.SetLayerName(2, "Grave-bitume classe 3");
    s.SetLayerThickness(2, 120.0);
    s.SetLayerBinderContent(2, 4.2);
    s.SetLayerVoids(2, 7.5);
    s.SetLayerPenetration(2, 35.0);
    s.SetLayerRingBallTemp(2, 52.5);
    s.SetLayerRheoData(2, true);
    s.SetLayerMaterialId(2, 12);
    s.SetLayerEpsi6(2, 90.0);
    // Values the file does not keep.
    s.SetLayerPoisson(1, 0.35);
    s.SetLayerReferenceModulus(2, 9300.0);
}

inline TStructureSoupleCls FixtureFlexible()
{
    TStructureSoupleCls s(kBinderDensityRatio);
    FillFixtureLayers(s);
    s.SubfoundationName = "Grave non traitée";
    s.SubfoundationThickness = 250.0;
    s.SubfoundationModulus = 400.0;
    s.SubfoundationPoisson = 0.35;
    s.GroundName = "Limon argileux";
    s.GroundModulus = 50.0;
    s.GroundPoisson = 0.35;
    s.GroundCbr = 5;
    s.GroundAnisotropy = 1.0;
    s.UserFailureProbability = 2.5;
    return s;
}

// asphalt_semirigid_complete.dca: one catalogue wearing course, a cement-bound base, a foundation and a
// soil given by its CBR (no name).
inline TStructureSemiRigideCls FixtureSemiRigid()
{
    TStructureSemiRigideCls s(kBinderDensityRatio);
    s.IsComplete = true;
    s.SurfaceLayerCount = 1;
    s.SetLayerMaterial(1, TSurfaceLayerMaterial::CatalogueWearingCourse);
    s.SetLayerName(1, "BBSG 0/10 classe 2");
    s.SetLayerThickness(1, 80.0);
    s.SetLayerBinderContent(1, 5.6);
    s.SetLayerVoids(1, 6.0);
    s.SetLayerPenetration(1, 50.0);
    s.SetLayerRingBallTemp(1, 49.0);
    s.SetLayerMaterialId(1, 3);
    s.SetLayerEpsi6(1, 100.0);
    s.LeafConcreteName = "Grave-ciment classe 3";
    s.LeafConcreteThickness = 200.0;
    s.LeafConcreteModulus = 23000.0;
    s.LeafConcreteTensileStrength = 0.75;
    s.LeafConcretePoisson = 0.25;
    s.LeafConcreteCrackedModulus = 4600.0;
    s.FoundationName = "Grave non traitée";
    s.FoundationThickness = 150.0;
    s.FoundationModulus = 400.0;
    s.FoundationPoisson = 0.35;
    s.GroundModulus = 40.0;
    s.GroundPoisson = 0.35;
    s.GroundCbr = 8;
    s.GroundUsesCbr = true;
    s.GroundAnisotropy = 1.0;
    s.UserFailureProbability = 10.0;
    return s;
}

// The structure's sections as the file holds them, or "<failed N>" with the writer's code.
template <class Structure>
std::string Written(const Structure& structure, IKnownModuliSource& mixes, char separator = '.')
{
    TCaseFileWriter writer(separator);
    const int result = structure.WriteToCaseFile(writer, mixes);
    return result == 0 ? writer.Bytes() : "<failed " + std::to_string(result) + ">";
}

template <class Structure>
int ReadInto(Structure& structure, const std::string& bytes, std::string_view version = "1.4.4.0")
{
    TCaseFileReader reader = TCaseFileReader::FromBytes(bytes);
    return structure.ReadFromCaseFile(reader, version);
}

// Every value that the case file keeps, compared.
inline void ExpectSameKeptValues(const TAsphaltStructureCls& actual, const TAsphaltStructureCls& expected)
{
    EXPECT_EQ(actual.IsComplete, expected.IsComplete);
    EXPECT_EQ(actual.SurfaceLayerCount, expected.SurfaceLayerCount);
    EXPECT_EQ(actual.ReinforceLayer, expected.ReinforceLayer);
    EXPECT_EQ(actual.ReinforceModulus, expected.ReinforceModulus);
    EXPECT_EQ(actual.ReinforceMeasureTemp, expected.ReinforceMeasureTemp);
    for (int i = 1; i <= std::min(actual.SurfaceLayerCount, 4); ++i)
    {
        SCOPED_TRACE("surface layer " + std::to_string(i));
        const TSurfaceLayer& a = actual.Layer(i);
        const TSurfaceLayer& e = expected.Layer(i);
        EXPECT_EQ(a.Material, e.Material);
        EXPECT_EQ(a.Name, e.Name);
        EXPECT_EQ(a.Thickness, e.Thickness);
        EXPECT_EQ(a.BinderContent, e.BinderContent);
        EXPECT_EQ(a.Voids, e.Voids);
        EXPECT_EQ(a.Penetration, e.Penetration);
        EXPECT_EQ(a.RingBallTemp, e.RingBallTemp);
        EXPECT_EQ(a.RheoData, e.RheoData);
        EXPECT_EQ(a.CompressiveStrength, e.CompressiveStrength);
        EXPECT_EQ(a.JointTransferName, e.JointTransferName);
        EXPECT_EQ(a.JointTransferCoef, e.JointTransferCoef);
        EXPECT_EQ(a.MaterialId, e.MaterialId);
        EXPECT_EQ(a.Epsi6, e.Epsi6);
    }
    EXPECT_EQ(actual.FoundationName, expected.FoundationName);
    EXPECT_EQ(actual.FoundationThickness, expected.FoundationThickness);
    EXPECT_EQ(actual.FoundationModulus, expected.FoundationModulus);
    EXPECT_EQ(actual.FoundationPoisson, expected.FoundationPoisson);
    EXPECT_EQ(actual.SubfoundationName, expected.SubfoundationName);
    EXPECT_EQ(actual.SubfoundationThickness, expected.SubfoundationThickness);
    EXPECT_EQ(actual.SubfoundationModulus, expected.SubfoundationModulus);
    EXPECT_EQ(actual.SubfoundationPoisson, expected.SubfoundationPoisson);
    EXPECT_EQ(actual.GroundName, expected.GroundName);
    EXPECT_EQ(actual.GroundModulus, expected.GroundModulus);
    EXPECT_EQ(actual.GroundPoisson, expected.GroundPoisson);
    EXPECT_EQ(actual.GroundCbr, expected.GroundCbr);
    EXPECT_EQ(actual.GroundUsesCbr, expected.GroundUsesCbr);
    EXPECT_EQ(actual.GroundAnisotropy, expected.GroundAnisotropy);
    EXPECT_EQ(actual.UserFailureProbability, expected.UserFailureProbability);
}
