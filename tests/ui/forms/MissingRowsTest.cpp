// What an opened case names that the design database lacks: every row a structure form's Compute would
// refuse, found as the forms find names (here, else through the other language's rows), nothing for a layer
// given by its modulus or a foundation that is absent, and a table that cannot be read told apart.
#include "tests/foundation/DesignDatabaseFixture.h"

#include "casemodel/untCas.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "ui/forms/MissingRows.h"

#include <gtest/gtest.h>

namespace
{

// The rows of the current language's database; the other language's holds the same Ids under other names.
constexpr const char* kRows = R"(
INSERT INTO CouchesRoulEnrobe VALUES (7, 'BB 0/10', 5.8, 5.0, 50, 50, 0, 0, 10, 100);
INSERT INTO SousCouchesEnrobe VALUES (8, 'GB 0/14', 4.5, 7.0, 35, 55, 1, 0, 10, 90);
INSERT INTO Beton VALUES (9, 'C30/37', 30, 0, 10);
INSERT INTO TypeTransfertJoint VALUES (1, 'Goujons', 0.8, 0, 10, 1.0);
INSERT INTO KnownModuliAsphaltName VALUES (11, 'EME mesuré', 1, 0, 10, 110);
INSERT INTO FondationLiee VALUES (1, 'GC', 23000, 0.9, 3000, 0, 10);
INSERT INTO FondationNonLiee VALUES (1, 'GNT', 250, 0.30, 0, 10);
INSERT INTO SousFondation VALUES (1, 'Sable', 120, 0.33, 0, 10);
INSERT INTO Sol VALUES (1, 'PF2', 50, 0.35, 0.05, 0, 10);
INSERT INTO ModelAdherence VALUES (1, 'Collé', 0, 10);
)";
constexpr const char* kOtherLanguageRows = R"(
INSERT INTO Sol VALUES (1, 'Subgrade PF2', 50, 0.35, 0.05, 0, 10);
INSERT INTO ModelAdherence VALUES (1, 'Bonded', 0, 10);
)";

using K = TCaseRowKind;
using M = TSurfaceLayerMaterial;

TSurfaceLayer Layer(double thickness, const char* name, TSurfaceLayerMaterial material, std::int32_t id)
{
    TSurfaceLayer layer;
    layer.Thickness = thickness;
    layer.Name = name;
    layer.Material = material;
    layer.MaterialId = id;
    return layer;
}

struct TRow
{
    K kind;
    int layer;
    std::string name;
    bool operator==(const TRow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TRow& row)
{
    return os << static_cast<int>(row.kind) << "/" << row.layer << "/" << row.name;
}

class MissingRowsTest : public DesignDatabaseTest
{
protected:
    void SetUp() override
    {
        Build(kRows);
        BuildDefaults(kOtherLanguageRows);
    }

    // A complete flexible structure naming rows that all exist: a wearing course of known moduli on a lower
    // layer of the catalogue, an unbound foundation and a subfoundation, the soil, the adherence model.
    static void Flexible(TCasCls& cas)
    {
        cas.SetStructureType(TStructureKind::Flexible);
        TStructureSoupleCls& s = *cas.Souple();
        s.SurfaceLayerCount = 2;
        s.Layer(1) = Layer(60, "EME mesuré", M::KnownModuliWearingCourse, 11);
        s.Layer(2) = Layer(120, "GB 0/14", M::CatalogueLowerLayer, 8);
        s.FoundationName = "GNT";
        s.FoundationThickness = 250;
        s.SubfoundationName = "Sable";
        s.SubfoundationThickness = 300;
        s.GroundName = "PF2";
        s.IsComplete = true;
        cas.Adherence.SetName("Collé");
    }

    std::vector<TRow> Missing(const TCasCls& cas, bool otherLanguage = true)
    {
        const TMissingRows missing = MissingCaseRows(cas, m_db, otherLanguage ? &m_default : nullptr);
        EXPECT_FALSE(missing.Unreadable);
        std::vector<TRow> rows;
        for (const TMissingRow& row : missing.Rows)
            rows.push_back({row.Kind, row.Layer, row.Name});
        return rows;
    }
};

} // namespace

TEST_F(MissingRowsTest, NamesEveryRowTheComputeWouldRefuseAndNothingElse)
{
    struct Case
    {
        const char* what;
        std::function<void(TCasCls&)> change;
        std::vector<TRow> missing;
    };
    const auto s = [](TCasCls& cas) -> TStructureSoupleCls& { return *cas.Souple(); };
    const Case cases[] = {
        {"every row held", [](TCasCls&) {}, {}},
        {"a soil, a subfoundation and a model of another installation, and a renamed mix",
         [&](TCasCls& cas)
         {
             s(cas).GroundName = "Limon argileux";
             s(cas).SubfoundationName = "Grave non traitée";
             s(cas).Layer(2).Name = "GB 0/20";
             cas.Adherence.SetName("Collage partiel");
         },
         {{K::SurfaceLayer, 2, "GB 0/20"},
          {K::Subfoundation, 0, "Grave non traitée"},
          {K::Soil, 0, "Limon argileux"},
          {K::AdherenceModel, 0, "Collage partiel"}}},
        {"a known-moduli mix named but not held under its number, which a save needs",
         [&](TCasCls& cas) { s(cas).Layer(1).MaterialId = 12; },
         {{K::SurfaceLayer, 1, "EME mesuré"}}},
        {"foundations given by their modulus, a subfoundation left out",
         [&](TCasCls& cas)
         {
             s(cas).FoundationName.clear();
             s(cas).SubfoundationName = "Grave non traitée";
             s(cas).SubfoundationThickness = 0;
             s(cas).GroundName.clear();
         },
         {}},
        {"names of the other language, found through their Ids",
         [](TCasCls& cas)
         {
             cas.Souple()->GroundName = "Subgrade PF2";
             cas.Adherence.SetName("Bonded");
         },
         {}},
        {"a concrete wearing course with a joint type of another installation",
         [&](TCasCls& cas)
         {
             s(cas).Layer(1) = Layer(200, "C30/37", M::NewConcrete, 9);
             s(cas).Layer(1).JointTransferName = "Sans goujons";
         },
         {{K::JointType, 0, "Sans goujons"}}},
        {"a structure not completely entered: only the adherence model",
         [&](TCasCls& cas)
         {
             s(cas).IsComplete = false;
             s(cas).GroundName = "Limon argileux";
             cas.Adherence.SetName("Collage partiel");
         },
         {{K::AdherenceModel, 0, "Collage partiel"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TCasCls cas("Essai", "", "", 0, false, 1.03);
        Flexible(cas);
        c.change(cas);
        EXPECT_EQ(Missing(cas), c.missing);
    }
    TCasCls translated("Essai", "", "", 0, false, 1.03);
    Flexible(translated);
    translated.Souple()->GroundName = "Subgrade PF2";
    EXPECT_EQ(Missing(translated, false), (std::vector<TRow>{{K::Soil, 0, "Subgrade PF2"}}))
        << "without the other language's database only the names here are known";
}

TEST_F(MissingRowsTest, NamesTheRowsOfASemiRigidAndOfARigidStructure)
{
    TCasCls semi("Essai", "", "", 0, false, 1.03);
    semi.SetStructureType(TStructureKind::SemiRigid);
    TStructureSemiRigideCls& s = *semi.SemiRigide();
    s.SurfaceLayerCount = 1;
    s.Layer(1) = Layer(60, "BB 0/10", M::CatalogueWearingCourse, 7);
    s.LeafConcreteName = "Grave-ciment";
    s.LeafConcreteThickness = 200;
    s.GroundName = "PF2";
    s.IsComplete = true;
    EXPECT_EQ(Missing(semi), (std::vector<TRow>{{K::BoundFoundation, 0, "Grave-ciment"}}));

    TCasCls rigid("Essai", "", "", 0, false, 1.03);
    rigid.SetStructureType(TStructureKind::Rigid);
    TStructureRigideCls& r = *rigid.Rigide();
    r.ConcreteName = "C35/45";
    r.ConcreteThickness = 220;
    r.JointName = "Goujons";
    r.LeafConcreteName = "Grave-ciment";
    r.LeafConcreteThickness = 0; // no bound base: its name is not read
    r.FoundationName = "GNT";
    r.FoundationThickness = 200;
    r.GroundName = "Argile";
    r.IsComplete = 1;
    EXPECT_EQ(Missing(rigid), (std::vector<TRow>{{K::Concrete, 0, "C35/45"}, {K::Soil, 0, "Argile"}}));
}

TEST_F(MissingRowsTest, AnUnreadableTableIsNotATableWithoutTheRow)
{
    Sql("DROP TABLE Sol;");
    TCasCls cas("Essai", "", "", 0, false, 1.03);
    Flexible(cas);
    cas.Souple()->SubfoundationName = "Grave non traitée";
    const TMissingRows missing = MissingCaseRows(cas, m_db, &m_default);
    EXPECT_TRUE(missing.Unreadable);
    ASSERT_EQ(missing.Rows.size(), 1u);
    EXPECT_EQ(missing.Rows[0].Kind, K::Subfoundation);

    // The save's mix source tells a lookup that failed from a mix that is not there.
    TDimensionDBKnownModuliSource database(m_db);
    TCheckedMixSource mixes(database);
    TKnownModuliAsphaltCls mix;
    EXPECT_EQ(mixes.LoadKnownModuliAsphalt(12, mix), 0);
    EXPECT_FALSE(mixes.Unreadable());
    Sql("DROP TABLE KnownModuliAsphaltValue;");
    mixes.LoadKnownModuliAsphalt(11, mix);
    EXPECT_TRUE(mixes.Unreadable());
}

TEST_F(MissingRowsTest, TheWarningNamesEachRowOnItsLineAndTheUnreadableDatabaseApart)
{
    const TMissingRowsWords words{.opening = "Absent :",
                                  .surfaceLayer = "Couche %1 : %2 (%3)",
                                  .boundFoundation = "FL %1",
                                  .unboundFoundation = "FNL %1",
                                  .subfoundation = "SF %1",
                                  .soil = "Sol %1",
                                  .jointType = "Joint %1",
                                  .concrete = "Béton %1",
                                  .adherenceModel = "Modèle %1",
                                  .advice = "Choisissez.",
                                  .unreadable = "Illisible."};
    TMissingRows missing;
    EXPECT_EQ(MissingRowsText(missing, words), "");
    missing.Rows = {
        {K::SurfaceLayer, 2, "GB", 8}, {K::Soil, 0, "Limon", 0}, {K::AdherenceModel, 0, "Partiel", 0}};
    EXPECT_EQ(MissingRowsText(missing, words),
              "Absent :\nCouche 2 : GB (8)\nSol Limon\nModèle Partiel\nChoisissez.");
    missing.Unreadable = true;
    EXPECT_EQ(MissingRowsText(missing, words),
              "Absent :\nCouche 2 : GB (8)\nSol Limon\nModèle Partiel\nChoisissez.\n\nIllisible.");
    missing.Rows.clear();
    EXPECT_EQ(MissingRowsText(missing, words), "Illisible.");
}
