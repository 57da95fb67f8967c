#include "tests/simplified/SimplifiedDesignFixture.h"

#include <cmath>

using namespace simplifiedtest;

namespace
{
using T = TMaterialType;
} // namespace

TEST_F(SimplifiedDesign, ASoundBoundFoundationMakesASemiRigidCaseWithMergedUnboundLayers)
{
    // New wearing course, existing base course, cement-bound base, two existing unbound layers.
    SetResultLayers({Asphalt(1, 1, 40, 0), Asphalt(0, 3, 80, 1), Layer(T::matPerviousLeanConcrete, 0, 0, 200),
                     Layer(T::matUnboundGranular, 0, 0, 200), Layer(T::matUnboundGranular, 0, 1, 150)});
    Build();
    ASSERT_EQ(m_design.StructType(), TStructureKind::SemiRigid);
    const TStructureSemiRigideCls& s = *m_design.SemiRigide();
    EXPECT_EQ(s.SurfaceLayerCount, 2);
    EXPECT_EQ(s.TotalLayerCount, 5);
    EXPECT_EQ(s.GetLayerMaterial(1), TSurfaceLayerMaterial::CatalogueWearingCourse);
    EXPECT_EQ(s.GetLayerMaterial(2), TSurfaceLayerMaterial::CatalogueLowerLayer);
    EXPECT_EQ(s.Layer(2).Condition, 0) << "an existing layer's moduli are reduced";
    EXPECT_DOUBLE_EQ(s.Layer(2).Epsi6, m_parameters->GetValue(97));
    EXPECT_EQ(s.LeafConcreteName, "Grave traitée au ciment (EN 14227-1)");
    EXPECT_DOUBLE_EQ(s.LeafConcreteThickness, 200);
    EXPECT_EQ(s.FoundationName, "Grave non traitée concassée + Grave non traitée roulée");
    EXPECT_DOUBLE_EQ(s.FoundationThickness, 350);
    EXPECT_EQ(s.SubfoundationThickness, 0);
    // The catalogue gives 276 N/mm² for the crushed rock; the thickness-weighted mean with the gravel.
    const double gravel = (s.FoundationModulus * 350 - 276.0 * 200) / 150;
    EXPECT_GT(gravel, 0);
    EXPECT_DOUBLE_EQ(s.GroundModulus, 50);
    EXPECT_TRUE(s.GroundUsesCbr);
    EXPECT_DOUBLE_EQ(s.GroundPoisson, 0.5) << "1.5 a / (a + 2) of the isotropic soil";
    // Interfaces: under the base the bound-over-unbound kind, between unbound layers the granular one.
    EXPECT_EQ(m_solver.g_intLayerCount, 5);
    EXPECT_DOUBLE_EQ(m_solver.g_arrInterfaceAdherence[3], m_design.Adherence.GetAdherence(9, 1));
    EXPECT_DOUBLE_EQ(m_solver.g_arrInterfaceAdherence[4], m_design.Adherence.GetAdherence(8, 1));
    EXPECT_EQ(m_solver.g_intDepthCount, 3);
    EXPECT_EQ(m_solver.g_arrDepthLayer[2], 3);
    EXPECT_DOUBLE_EQ(m_solver.g_arrDepth[2], 40 + 80 + 200) << "the bottom of the bound base";
    EXPECT_TRUE(m_warnings.empty());
    EXPECT_TRUE(s.IsComplete);
}

TEST_F(SimplifiedDesign, ACrackedBoundFoundationIsTreatedAsUnboundWithAWarning)
{
    SetResultLayers({Asphalt(1, 1, 40, 0), Asphalt(0, 3, 80, 1),
                     Layer(T::matPerviousLeanConcrete, 0, 0, 200, 2), Layer(T::matUnboundGranular, 0, 0, 200),
                     Layer(T::matUnboundGranular, 0, 1, 150)});
    Build();
    ASSERT_EQ(m_design.StructType(), TStructureKind::Flexible);
    const TStructureSoupleCls& s = *m_design.Souple();
    EXPECT_EQ(
        s.FoundationName,
        "Grave traitée au ciment (EN 14227-1) + Grave non traitée concassée + Grave non traitée roulée");
    EXPECT_DOUBLE_EQ(s.FoundationThickness, 550);
    ASSERT_EQ(m_warnings.size(), 1u);
    EXPECT_EQ(m_warnings[0], "La couche \"produit 0\" sera considérée comme une fondation non liée");
}

TEST_F(SimplifiedDesign, LayersInTooBadAStateStopTheBuild)
{
    struct Case
    {
        const char* what;
        std::vector<TMaterialLayerCls> layers;
        const char* refusal;
    };
    const Case cases[] = {
        {"five asphalt layers",
         {Asphalt(1, 1, 40, 0), Asphalt(1, 1, 60, 1), Asphalt(1, 1, 60, 1), Asphalt(1, 1, 60, 1),
          Asphalt(1, 1, 60, 1)},
         "Le nombre maximum de couches de type \"Enrobé bitumineux\" est de 4 . Le calcul ne peut être "
         "effectué !"},
        {"bad asphalt",
         {Layer(T::matBituminousMixture, 0, 0, 40, 3, 0)},
         "La couche \"produit 0\" a une mauvaise apparance et elle ne peut participer au calcul"},
        {"medium unbound",
         {Asphalt(1, 1, 40, 0), Layer(T::matUnboundGranular, 0, 0, 200, 2)},
         "La couche \"produit 0\" a une moyenne apparance et elle ne peut participer au calcul"},
        {"empty structure", {}, "La structure n'a pas été créée !"},
    };
    for (const Case& c : cases)
    {
        m_case.ResultLayers.Clear();
        for (const TMaterialLayerCls& layer : c.layers)
            m_case.ResultLayers.Add(layer);
        EXPECT_EQ(RefusalOf([this] { Build(); }), c.refusal) << c.what;
    }
}

TEST_F(SimplifiedDesign, ASoilByTypeGivesItsCBRBack)
{
    SetResultLayers({Asphalt(1, 1, 60, 0), Layer(T::matUnboundGranular, 1, 1, 250)});
    m_site.SoilByCBR = false;
    m_site.SoilProductId = 1;
    const TDesignCaseBuild build = Build();
    const TStructureSoupleCls& s = *m_design.Souple();
    EXPECT_FALSE(s.GroundUsesCbr);
    EXPECT_EQ(s.GroundName, "Sol peu portant (CBR 5)");
    EXPECT_DOUBLE_EQ(s.GroundPoisson, 0.35) << "the catalogue soil's own";
    EXPECT_EQ(s.GroundCbr, static_cast<int>(std::trunc(s.GroundModulus / 10)));
    ASSERT_TRUE(build.ShownCBR.has_value());
    EXPECT_EQ(*build.ShownCBR, std::to_string(s.GroundCbr));
    EXPECT_DOUBLE_EQ(s.FoundationPoisson, 0.35) << "a new unbound layer takes its row's Poisson ratio";

    m_site.SoilProductId.reset();
    EXPECT_EQ(RefusalOf([this] { Build(); }), "Aucune sol n'est sélectionné !");
}

TEST_F(SimplifiedDesign, ASecondBuildKeepsNothingOfARecordItNoLongerFills)
{
    SetResultLayers(
        {Asphalt(1, 1, 60, 0), Layer(T::matUnboundGranular, 1, 1, 250), Layer(T::matSubBase, 1, 1, 300)});
    Build();
    EXPECT_DOUBLE_EQ(m_design.Souple()->SubfoundationThickness, 300);
    EXPECT_EQ(m_solver.g_intLayerCount, 4);

    SetResultLayers({Asphalt(1, 1, 60, 0), Layer(T::matUnboundGranular, 1, 1, 250)});
    Build();
    EXPECT_DOUBLE_EQ(m_design.Souple()->SubfoundationThickness, 0);
    EXPECT_TRUE(m_design.Souple()->SubfoundationName.empty());
    EXPECT_EQ(m_solver.g_intLayerCount, 3);
}

TEST_F(SimplifiedDesign, KnownModuliLayersTakeTheirModuliNewAsTheyAreExistingReduced)
{
    SetResultLayers(
        {Asphalt(1, 1, 50, 0, 1), Asphalt(0, 7, 80, 1, 1), Layer(T::matUnboundGranular, 1, 1, 250)});
    m_case.ResultLayers.GetItem(1).VisualAppearanceId = 2;
    m_case.ResultLayers.GetItem(1).AgeTermId = 2;
    Build();
    const TStructureSoupleCls& s = *m_design.Souple();
    EXPECT_EQ(s.GetLayerMaterial(1), TSurfaceLayerMaterial::KnownModuliWearingCourse);
    EXPECT_DOUBLE_EQ(s.GetLayerPoisson(1), m_parameters->GetValue(96));
    TKnownModuliAsphaltCls databaseMix;
    ASSERT_EQ(m_db.LoadKnownModuliAsphalt(1, databaseMix), 0);
    EXPECT_DOUBLE_EQ(s.GetLayerModulusPeriod2(1), databaseMix.GetModulusAt(2));

    EXPECT_EQ(s.GetLayerMaterial(2), TSurfaceLayerMaterial::KnownModuliLowerLayer);
    TKnownModuliAsphaltCls catalogueMix;
    m_catalogue.GetKnownModuliAsphaltValues(7, {"2", "2"}, 1, catalogueMix);
    ASSERT_LT(catalogueMix.GetReductionFactorAt(2), 1.0);
    EXPECT_DOUBLE_EQ(s.GetLayerModulusPeriod2(2),
                     catalogueMix.GetModulusAt(2) * catalogueMix.GetReductionFactorAt(2));
    // The design reads the layer's mix by its id: the reduced catalogue mix, not a database mix.
    TKnownModuliAsphaltCls designMix;
    ASSERT_EQ(m_mixes.LoadKnownModuliAsphalt(s.GetLayerMaterialId(2), designMix), 0);
    EXPECT_DOUBLE_EQ(*designMix.ModulusAtTemperature(15),
                     catalogueMix.GetModulusAt(2) * catalogueMix.GetReductionFactorAt(2));
}

TEST_F(SimplifiedDesign, MissingOrFaultySiteDataAreRefusedByName)
{
    SetResultLayers({Asphalt(1, 1, 60, 0), Layer(T::matUnboundGranular, 1, 1, 250)});
    m_case.TrafficModelId = kBadHistogramModel;
    EXPECT_EQ(RefusalOf([this] { Build(); }),
              "Problème avec la définition du trafic : La somme des fréquences doit être égale à 100% !");
    EXPECT_EQ(m_design.Trafic.TrafficType, 0);
    m_case.TrafficModelId = 77;
    EXPECT_EQ(RefusalOf([this] { Build(); }),
              "Le modèle de trafic n° 77 est introuvable dans la base de données !");
    m_case.TrafficModelId = 1;
    m_site.CityId = 999;
    EXPECT_EQ(RefusalOf([this] { Build(); }),
              "La ville n° 999 ou son climat est introuvable dans la base de données !");
    m_site.CityId.reset();
    EXPECT_EQ(RefusalOf([this] { Build(); }), "Aucune ville n'est sélectionnée !");
    m_site.CityId = 1;
    m_site.DailyTrucksText = "x";
    EXPECT_EQ(
        RefusalOf([this] { Build(); }),
        "La valeur du champ \"Nombre journalier actuel de poids lourds :\" est incorrecte ou manquante !");
}

TEST_F(SimplifiedDesign, TheTrafficAndClimateComeFromTheModelTheTrucksAndTheCity)
{
    SetResultLayers({Asphalt(1, 1, 60, 0), Layer(T::matUnboundGranular, 1, 1, 250)});
    m_site.FrostSusceptibility.reset();
    const TDesignCaseBuild build = Build();
    const TTraficCls& traffic = m_design.Trafic;
    EXPECT_EQ(traffic.TrucksByDay, 300);
    EXPECT_EQ(traffic.TrafficType, 2);
    EXPECT_EQ(traffic.LifeExpectancy, 30);
    // 300 trucks a day, 300 days, 2 % growth over 30 years.
    EXPECT_NEAR(traffic.TruckTotal, 300.0 * 300.0 * (std::pow(1.02, 30) - 1) / 0.02, 1e-6);
    EXPECT_EQ(m_design.Climat.CityId, 1);
    EXPECT_EQ(m_design.Climat.Name, "Plaine Nord-Ouest");
    EXPECT_DOUBLE_EQ(m_design.Climat.WaterslickDepth, m_parameters->GetValue(103));
    EXPECT_EQ(build.FrostSusceptibility, 2);
    EXPECT_EQ(m_design.Climat.GroundFreezing, 2);
    EXPECT_EQ(m_warnings, std::vector<std::string>{"Dimensionnement sécuritaire au gel"});
}
