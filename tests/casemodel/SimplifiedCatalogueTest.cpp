#include "casemodel/SimplifiedComputationDBCls.h"
#include "casemodel/XMLTools.h"

#include "CatalogueSchema.h"
#include "platform/StratovaError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace
{

const std::filesystem::path kFixtures = std::filesystem::path(STRATOVA_FIXTURES_DIR) / "catalogue";
const std::filesystem::path kShipped =
    std::filesystem::path(STRATOVA_DATA_DIR) / "database" / "simplified_computation.xml";
const std::string kSuffix = " dans le fichier : ";

std::string FailureOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const platform::StratovaError& error)
    {
        return error.what();
    }
    return "(no failure)";
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::pair<std::string, std::int32_t>> Entries(const TCtrlLinkList& list)
{
    std::vector<std::pair<std::string, std::int32_t>> entries;
    for (const TCtrlLinkItem& item : list)
        entries.emplace_back(item.Text, item.Link.Id);
    return entries;
}

std::vector<std::int32_t> Ids(const TLayerList& list)
{
    std::vector<std::int32_t> ids;
    for (const TLayerListItem& item : list)
        ids.push_back(item.Layer.Id);
    return ids;
}

// The small fixture loaded under the name the program gives its catalogue, in the given language.
class SmallCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_text = testsupport::ReadBytes(kFixtures / "small_catalogue.xml");
        m_path = m_folder.Write("simplified_computation.xml", m_text);
        m_catalogue.LoadFromFile(m_path);
    }

    std::string Suffix() const { return kSuffix + "simplified_computation.xml"; }
    std::string Text(std::size_t index) const { return m_catalogue.Message(index); }

    testsupport::TempFolder m_folder;
    std::string m_text;
    std::filesystem::path m_path;
    TSimplifiedComputationDBCls m_catalogue;
};

} // namespace

// ---- node lookups and conversions --------------------------------------------------------------------

TEST(SimplifiedCatalogueNodes, ReadNumbersFromTextElementsAndAttributesOnly)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<r empty="" comma="2,5" seven="7" word="x">
        <comma>3,25</comma><point>-1.5</point><none/><bad>12a</bad><int>-4</int><nested><x>1</x></nested>
        </r>)"));
    const pugi::xml_node r = document.child("r");
    struct Case
    {
        const char* what;
        std::function<double()> read;
        double value;
        std::string failure;
    };
    const Case cases[] = {
        {"real with a comma", [&] { return NodeToFloat(r.child("comma")); }, 3.25, ""},
        {"real with a point", [&] { return NodeToFloat(r.child("point")); }, -1.5, ""},
        {"real attribute", [&] { return NodeToFloat(r.attribute("comma")); }, 2.5, ""},
        {"real of an element without text", [&] { return NodeToFloat(r.child("none")); }, 0.0, ""},
        {"real of a missing element", [&] { return NodeToFloat(r.child("missing")); }, 0.0, ""},
        {"real of an element holding elements", [&] { return NodeToFloat(r.child("nested")); }, 0.0, ""},
        {"real of an empty attribute", [&] { return NodeToFloat(r.attribute("empty")); }, 0.0,
         "Impossible to convert \"\" in a float value !"},
        {"real of a word", [&] { return NodeToFloat(r.child("bad")); }, 0.0,
         "Impossible to convert \"12a\" in a float value !"},
        {"integer element", [&] { return NodeToInteger(r.child("int")); }, -4, ""},
        {"integer attribute", [&] { return NodeToInteger(r.attribute("seven")); }, 7, ""},
        {"integer of an element without text", [&] { return NodeToInteger(r.child("none")); }, 0, ""},
        {"integer or zero of an element holding elements",
         [&] { return NodeToIntegerOrZero(r.child("nested")); }, 0, ""},
        {"integer of a real", [&] { return NodeToInteger(r.child("point")); }, 0,
         "\"-1.5\" is not a valid integer value"},
        {"integer of an empty attribute", [&] { return NodeToInteger(r.attribute("empty")); }, 0,
         "\"\" is not a valid integer value"},
        {"integer of a missing attribute", [&] { return NodeToInteger(r.attribute("missing")); }, 0,
         "\"\" is not a valid integer value"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        double value = 0.0;
        EXPECT_EQ(FailureOf([&] { value = c.read(); }), c.failure.empty() ? "(no failure)" : c.failure);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

TEST(SimplifiedCatalogueNodes, FindTheFirstChildCarryingEveryAttributeWithItsTextValue)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<list>
        <t n="one" k="1"/><t n="two" k="1" j="2"/><t n="three" j="2" k="1" extra="x"/><t n="four" id="07"/>
        </list><text>words</text>)"));
    const pugi::xml_node list = document.child("list");
    auto nameOf = [](const pugi::xml_node& node) { return std::string(node.attribute("n").value()); };
    EXPECT_EQ(nameOf(FindChildByAttribute(list, "k", "1")), "one");
    EXPECT_EQ(nameOf(FindChildByAttribute(list, "j", "2")), "two");
    EXPECT_EQ(nameOf(FindChildByAttribute(list, "id", "7")), ""); // texts are compared, not numbers
    EXPECT_EQ(nameOf(FindChildByAttribute(list, "id", "07")), "four");
    EXPECT_EQ(nameOf(FindChildByAttribute(document.child("text"), "k", "1")), "");
    EXPECT_EQ(nameOf(FindChildByAttribute(document.child("text").first_child(), "k", "1")), ""); // no element

    EXPECT_EQ(nameOf(FindChildByAttributes(list, {"k", "j"}, {"1", "2"})), "two"); // "one" has too few
    EXPECT_EQ(nameOf(FindChildByAttributes(list, {"extra", "j"}, {"x", "2"})), "three");
    EXPECT_EQ(nameOf(FindChildByAttributes(list, {"k"}, {"1"})), "one");
    EXPECT_EQ(nameOf(FindChildByAttributes(list, {"k", "j"}, {"1"})), ""); // lists of different lengths
    EXPECT_EQ(nameOf(FindChildByAttributes(list, {"k", "j"}, {"1", "3"})), "");
    EXPECT_EQ(nameOf(FindChildByAttributes(document.child("text"), {}, {})), "");
}

// ---- loading -----------------------------------------------------------------------------------------

TEST(SimplifiedCatalogueLoad, RefusesABrokenSkeletonWithTheTextOfWhatIsMissing)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        std::size_t text;
    };
    const Case cases[] = {
        {"root named otherwise", "simplified_computation>", "catalogue>", 3},
        {"no configuration", "configuration>", "setup>", 4},
        {"no material list", "materials", "matters", 8},
        {"materials without abbr", "<materials abbr=\"mat\">", "<materials>", 84},
        {"levels without abbr", "<material_levels abbr=\"lvl\">", "<material_levels>", 85},
        {"characterizations without abbr", "types abbr=\"chr\">", "types>", 86},
        {"appearances without abbr", "<visual_appearance_terms abbr=\"app\">", "<visual_appearance_terms>",
         87},
        {"ages without abbr", "<age_terms abbr=\"age\">", "<age_terms>", 88},
        {"default statuses without abbr", "<default_status_terms abbr=\"sts\">", "<default_status_terms>",
         100},
        {"adherences without abbr", "<visual_adherence_terms abbr=\"adh\">", "<visual_adherence_terms>", 89},
        {"no adherence list", "visual_adherence_terms", "adherence_terms", 64},
        {"no material definitions", "material_definitions>", "products>", 5},
        {"no adherence definitions", "adherence_definitions>", "bonds>", 67},
    };
    testsupport::TempFolder folder;
    const std::string text = testsupport::ReadBytes(kFixtures / "small_catalogue.xml");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto path = folder.Write("simplified_computation.xml", ReplaceAll(text, c.from, c.to));
        TSimplifiedComputationDBCls catalogue;
        EXPECT_EQ(FailureOf([&] { catalogue.LoadFromFile(path); }),
                  catalogue.Message(c.text) + kSuffix + "simplified_computation.xml");
        // A failed load leaves no document: every query fails.
        TCtrlLinkList list;
        EXPECT_EQ(FailureOf([&] { catalogue.GetMaterials(list); }), "Problème de structure");
    }
}

TEST(SimplifiedCatalogueLoad, TellsInItsOwnWordsWhyAFileIsNoCatalogue)
{
    testsupport::TempFolder folder;
    TSimplifiedComputationDBCls catalogue;
    EXPECT_EQ(FailureOf([&] { catalogue.LoadFromFile(folder / "simplified_computation.xml"); }),
              "Le fichier est introuvable ou illisible" + kSuffix + "simplified_computation.xml");
    const auto empty = folder.Write("empty.xml", "");
    EXPECT_EQ(FailureOf([&] { catalogue.LoadFromFile(empty); }),
              "Problème de lecture" + kSuffix + "empty.xml");
    const auto malformed = folder.Write("malformed.xml", "<simplified_computation><configuration>");
    EXPECT_EQ(FailureOf([&] { catalogue.LoadFromFile(malformed); }),
              "Le fichier n'est pas un document XML bien formé" + kSuffix + "malformed.xml");
}

TEST_F(SmallCatalogue, AcceptsOnlyADeclaredLanguage)
{
    m_catalogue.SetLanguage(1);
    EXPECT_EQ(m_catalogue.LanguageText(), "1");

    const auto onlyFrench = m_folder.Write("simplified_computation.xml",
                                           ReplaceAll(m_text, "<language id=\"1\">English</language>", ""));
    TSimplifiedComputationDBCls catalogue;
    catalogue.LoadFromFile(onlyFrench);
    EXPECT_EQ(FailureOf([&] { catalogue.SetLanguage(1); }), Text(7) + Suffix());
    EXPECT_EQ(FailureOf([&] { catalogue.SetLanguage(0); }), "(no failure)");

    m_folder.Write("simplified_computation.xml", ReplaceAll(m_text, "languages>", "tongues>"));
    catalogue.LoadFromFile(onlyFrench);
    EXPECT_EQ(FailureOf([&] { catalogue.SetLanguage(0); }), Text(6) + Suffix());

    TSimplifiedComputationDBCls unloaded;
    EXPECT_NE(FailureOf([&] { unloaded.SetLanguage(0); }), "(no failure)");
}

// ---- term lists --------------------------------------------------------------------------------------

TEST_F(SmallCatalogue, ListsTermsInDocumentOrderWithTheirIdsInTheCurrentLanguage)
{
    TCtrlLinkList list = {{"déjà là", TCtrlLinkCls(99)}};
    m_catalogue.GetMaterials(list);
    EXPECT_EQ(Entries(list), (std::vector<std::pair<std::string, std::int32_t>>{
                                 {"déjà là", 99}, {"Enrobé", 0}, {"Sol", 4}}));
    EXPECT_EQ(list[1].Link.Status, 2);

    m_catalogue.SetLanguage(1);
    list.clear();
    m_catalogue.GetMaterialLevels(list);
    m_catalogue.GetObjectRepresentedTerms(list);
    EXPECT_EQ(Entries(list),
              (std::vector<std::pair<std::string, std::int32_t>>{
                  {"Wearing course", 0}, {"Wearing course", 0}, {"Road core", 1}, {"Unknown", 2}}));
}

TEST_F(SmallCatalogue, TellsWhyATermListCannotBeGiven)
{
    using Query = void (TSimplifiedComputationDBCls::*)(TCtrlLinkList&);
    struct Case
    {
        const char* what;
        Query query;
        std::uint8_t language;
        std::string failure; // empty: the query succeeds
        std::size_t entries; // entries in the list afterwards
    };
    const Case cases[] = {
        {"empty characterization list", &TSimplifiedComputationDBCls::GetMaterialCharacterizationTypes, 0, "",
         0},
        {"age list holding only text", &TSimplifiedComputationDBCls::GetAgeTerms, 0, Text(13) + Suffix(), 0},
        {"empty adherence list", &TSimplifiedComputationDBCls::GetVisualAdherenceTerms, 0,
         Text(65) + Suffix(), 0},
        {"failure terms in French", &TSimplifiedComputationDBCls::GetVisualFailureTerms, 0, "", 2},
        {"a failure term without English name", &TSimplifiedComputationDBCls::GetVisualFailureTerms, 1,
         Text(73) + Suffix(), 1},
        {"a term id that is no integer", &TSimplifiedComputationDBCls::GetVisualCrazingTerms, 0,
         "\"x\" n'est pas un nombre entier valide" + Suffix(), 0},
        {"a term without id", &TSimplifiedComputationDBCls::GetStandingWaterTerms, 0,
         "\"\" n'est pas un nombre entier valide" + Suffix(), 0},
        {"undeclared rutting list", &TSimplifiedComputationDBCls::GetVisualRuttingTerms, 0,
         Text(77) + Suffix(), 0},
        {"appearance terms", &TSimplifiedComputationDBCls::GetVisualAppearanceTerms, 1, "", 2},
        {"default status terms", &TSimplifiedComputationDBCls::GetDefaultStatusTerms, 1, "", 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_catalogue.SetLanguage(c.language);
        TCtrlLinkList list;
        const std::string failure = FailureOf([&] { (m_catalogue.*c.query)(list); });
        EXPECT_EQ(failure, c.failure.empty() ? "(no failure)" : c.failure);
        EXPECT_EQ(list.size(), c.entries);
    }
}

TEST_F(SmallCatalogue, ReadsTheFileAgainForEveryListQuery)
{
    TCtrlLinkList list;
    m_folder.Write("simplified_computation.xml", "<simplified_computation><configuration>");
    EXPECT_EQ(FailureOf([&] { m_catalogue.GetMaterials(list); }), Text(109) + Suffix());
    EXPECT_TRUE(list.empty());

    // The records come from the elements checked at loading, without reading the file.
    std::vector<TSol> soils;
    m_catalogue.GetSoils(1, TDBRequestKind::rkSol, {"0", "0"}, soils);
    EXPECT_EQ(soils.size(), 1u);

    m_folder.Write("simplified_computation.xml", m_text);
    m_catalogue.GetMaterials(list);
    EXPECT_EQ(list.size(), 2u);
}

// ---- product names and records -----------------------------------------------------------------------

TEST_F(SmallCatalogue, NamesTheProductsOfACategoryWithIdAndDefaultStatus)
{
    TCtrlLinkList soils;
    m_catalogue.GetSoilNames(soils);
    EXPECT_EQ(Entries(soils),
              (std::vector<std::pair<std::string, std::int32_t>>{{"Limon", 1}, {"Argile", 2}, {"Grave", 7}}));
    EXPECT_EQ(soils[0].Link.Status, 0);
    EXPECT_EQ(soils[1].Link.Status, 1);

    m_catalogue.SetLanguage(1);
    TCtrlLinkList unbound;
    EXPECT_EQ(FailureOf([&] { m_catalogue.GetUnboundFoundationNames(unbound); }),
              Text(21) + "5\"" + Suffix());

    TSimplifiedComputationDBCls noBound;
    noBound.LoadFromFile(kFixtures / "missing_required_value.xml");
    TCtrlLinkList bound;
    EXPECT_EQ(FailureOf([&] { noBound.GetBoundFoundationNames(bound); }),
              noBound.Message(17) + kSuffix + "missing_required_value.xml");
}

TEST_F(SmallCatalogue, ReadsTheRecordOfAProductForAnAppearanceAndAge)
{
    std::vector<TSol> soils = {TSol{}};
    m_catalogue.GetSoils(1, TDBRequestKind::rkSol, {"0", "0"}, soils);
    ASSERT_EQ(soils.size(), 1u);
    EXPECT_EQ(soils[0].Id, 1);
    EXPECT_EQ(soils[0].Nom, "Limon");
    EXPECT_DOUBLE_EQ(soils[0].Modulus, 50.0);
    EXPECT_DOUBLE_EQ(soils[0].PoissonCoefficient, 0.35); // written "0,35"
    EXPECT_DOUBLE_EQ(soils[0].WestergaardK, 0.101);
    EXPECT_FALSE(soils[0].Locked);
    EXPECT_EQ(soils[0].Etat, 10);

    // The record queries read ids as numbers: "07" is product 7; its missing k reads as 0.
    m_catalogue.GetSoils(7, TDBRequestKind::rkSol, {"0", "0"}, soils);
    ASSERT_EQ(soils.size(), 1u);
    EXPECT_EQ(soils[0].Nom, "Grave");
    EXPECT_DOUBLE_EQ(soils[0].WestergaardK, 0.0);

    std::vector<TFondationL> bound;
    m_catalogue.GetBoundFoundations(1, TDBRequestKind::rkFondation, {"0", "1"}, bound);
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_DOUBLE_EQ(bound[0].Modulus, 23000.0);
    EXPECT_DOUBLE_EQ(bound[0].TensileStrength, 0.75);
    EXPECT_DOUBLE_EQ(bound[0].CrackModulus, 690.0);
    EXPECT_DOUBLE_EQ(bound[0].PoissonCoefficient, 0.25);
    EXPECT_DOUBLE_EQ(bound[0].CrackPoissonCoefficient, 0.35);
    EXPECT_DOUBLE_EQ(bound[0].ReliabilityIndicator, 1.0);
}

TEST_F(SmallCatalogue, SkipsUnusableProductsAndStopsAKeySearchAtTheFirstCandidate)
{
    std::vector<TSousFondation> subbases;
    m_catalogue.GetSubFoundations(0, TDBRequestKind::rkAll, {"0", "0"}, subbases);
    ASSERT_EQ(subbases.size(), 2u); // 1 has no such set, 4 a modulus that is no number
    EXPECT_EQ(subbases[0].Id, 2);
    EXPECT_DOUBLE_EQ(subbases[0].ReliabilityIndicator, 0.9);
    EXPECT_EQ(subbases[1].Nom, "Second");

    EXPECT_EQ(FailureOf(
                  [&] {
                      m_catalogue.GetSubFoundations(3, TDBRequestKind::rkSousFondation, {"0", "0"}, subbases);
                  }),
              Text(30) + Suffix());
}

TEST_F(SmallCatalogue, ChecksTheArgumentsOfARecordQueryInOrder)
{
    struct Case
    {
        const char* what;
        std::function<void()> query;
        std::string failure;
    };
    std::vector<TFondationL> bound;
    std::vector<TFondationNL> unbound;
    std::vector<TSousFondation> subbases;
    std::vector<TSol> soils;
    const Case cases[] = {
        {"three term values, bad kind",
         [&] {
             m_catalogue.GetSubFoundations(0, TDBRequestKind::rkSol, {"0", "0", "0"}, subbases);
         },
         Text(35) + Suffix()},
        {"one term value", [&] { m_catalogue.GetSoils(1, TDBRequestKind::rkSol, {"0"}, soils); },
         Text(32) + Suffix()},
        {"soil kind for bound foundations",
         [&] {
             m_catalogue.GetBoundFoundations(1, TDBRequestKind::rkSol, {"0", "0"}, bound);
         },
         Text(43)},
        {"sub-foundation kind for unbound foundations",
         [&] {
             m_catalogue.GetUnboundFoundations(5, TDBRequestKind::rkSousFondation, {"0", "0"}, unbound);
         },
         Text(40)},
        {"negative id by key",
         [&] {
             m_catalogue.GetBoundFoundations(-1, TDBRequestKind::rkFondation, {"0", "0"}, bound);
         },
         Text(42) + Suffix()},
        {"negative id for every product",
         [&] {
             m_catalogue.GetSoils(-1, TDBRequestKind::rkAll, {"0", "0"}, soils);
         },
         ""},
        {"no set for the appearance and age",
         [&] {
             m_catalogue.GetSoils(2, TDBRequestKind::rkSol, {"0", "0"}, soils);
         },
         Text(22) + Suffix()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FailureOf(c.query), c.failure.empty() ? "(no failure)" : c.failure);
    }

    m_catalogue.SetLanguage(1); // the unbound foundation has no English name: it is not usable
    EXPECT_EQ(FailureOf(
                  [&] {
                      m_catalogue.GetUnboundFoundations(5, TDBRequestKind::rkFondation, {"0", "0"}, unbound);
                  }),
              Text(20) + Suffix());
}

// ---- asphalt mixes -----------------------------------------------------------------------------------

TEST_F(SmallCatalogue, FillsAClassicMixWithTheLastValueAtEachTemperature)
{
    TClassicAsphaltCls mix;
    m_catalogue.GetClassicAsphalts(1, {"0", "0"}, 0, mix);
    EXPECT_EQ(mix.Id, 1);
    EXPECT_EQ(mix.Name, "BBSG");
    EXPECT_TRUE(mix.WearingCourse);
    EXPECT_EQ(mix.State, 10);
    EXPECT_DOUBLE_EQ(mix.BinderInMass, 5.4);
    EXPECT_DOUBLE_EQ(mix.VoidsInVol, 5.0);
    EXPECT_DOUBLE_EQ(mix.Penetration, 42.0);
    EXPECT_DOUBLE_EQ(mix.RandBTemp, 54.0);
    EXPECT_EQ(mix.RheoData, 1);
    EXPECT_DOUBLE_EQ(mix.LoadingFrequency, 10.0);
    EXPECT_DOUBLE_EQ(mix.PoissonRatio, 0.35);
    EXPECT_EQ(mix.TemperatureValues.Count(), 6);
    const double factors[] = {0.0, 0.9, 0.8, 0.7, 0.0};
    const double reliabilities[] = {0.0, 0.91, 0.81, 0.71, 0.0};
    for (int selector = 0; selector <= 4; ++selector)
    {
        SCOPED_TRACE(selector);
        EXPECT_DOUBLE_EQ(mix.GetReductionFactor(selector), factors[selector]);
        EXPECT_DOUBLE_EQ(mix.GetReliabilityIndicator(selector), reliabilities[selector]);
    }

    // Values at 10 and 20 degC only: no interpolation.
    TClassicAsphaltCls medium;
    m_catalogue.GetClassicAsphalts(1, {"2", "0"}, 0, medium);
    for (int selector = 1; selector <= 3; ++selector)
        EXPECT_EQ(medium.GetReductionFactor(selector), 0.0);

    // A missing intrinsic value reads as 0.
    TClassicAsphaltCls base;
    m_catalogue.GetClassicAsphalts(2, {"0", "0"}, 1, base);
    EXPECT_FALSE(base.WearingCourse);
    EXPECT_EQ(base.BinderInMass, 0.0);
    EXPECT_DOUBLE_EQ(base.VoidsInVol, 8.0);
}

TEST_F(SmallCatalogue, FillsAKnownModuliMixFromItsSet)
{
    TKnownModuliAsphaltCls mix;
    m_catalogue.GetKnownModuliAsphaltValues(3, {"0", "0"}, 0, mix);
    EXPECT_EQ(mix.Name, "BBSG mesuré");
    EXPECT_EQ(mix.State, 10);
    EXPECT_DOUBLE_EQ(mix.LoadingFrequency, 10.0);
    EXPECT_DOUBLE_EQ(mix.PoissonRatio, 0.35);
    ASSERT_EQ(mix.Values.Count(), 3);
    EXPECT_EQ(mix.Values.GetValue(1).NameId, 3);
    EXPECT_DOUBLE_EQ(mix.Values.GetValue(1).Frequency, 10.0);
    EXPECT_DOUBLE_EQ(mix.GetModulusAt(2), 5400.0);
    EXPECT_DOUBLE_EQ(mix.GetReductionFactorAt(3), 0.8);
}

TEST_F(SmallCatalogue, TellsWhyAMixCannotBeRead)
{
    struct Case
    {
        const char* what;
        std::function<void()> query;
        std::string failure;
    };
    TClassicAsphaltCls classic;
    TKnownModuliAsphaltCls known;
    const Case cases[] = {
        {"classic level 2 with bad values", [&] { m_catalogue.GetClassicAsphalts(-1, {"0"}, 2, classic); },
         Text(50)},
        {"known level 2 with bad values", [&] { m_catalogue.GetKnownModuliAsphaltValues(-1, {}, 2, known); },
         Text(53)},
        {"three values, level 0",
         [&] {
             m_catalogue.GetClassicAsphalts(1, {"0", "0", "0"}, 0, classic);
         },
         Text(44) + Suffix()},
        {"negative id, level 1",
         [&] {
             m_catalogue.GetClassicAsphalts(-1, {"0", "0"}, 1, classic);
         },
         Text(48) + Suffix()},
        {"negative id, known, level 0",
         [&] {
             m_catalogue.GetKnownModuliAsphaltValues(-1, {"0", "0"}, 0, known);
         },
         Text(55) + Suffix()},
        {"id written 07",
         [&] {
             m_catalogue.GetClassicAsphalts(7, {"0", "0"}, 0, classic);
         },
         Text(26) + Suffix()},
        {"wearing-course mix asked as base course",
         [&] {
             m_catalogue.GetClassicAsphalts(1, {"0", "0"}, 1, classic);
         },
         Text(28) + Suffix()},
        {"classic mix asked as known moduli",
         [&] {
             m_catalogue.GetKnownModuliAsphaltValues(1, {"0", "0"}, 0, known);
         },
         Text(51) + Suffix()},
        {"no set for the appearance",
         [&] {
             m_catalogue.GetClassicAsphalts(1, {"3", "0"}, 0, classic);
         },
         Text(62) + Suffix()},
        {"known set without frequency",
         [&] {
             m_catalogue.GetKnownModuliAsphaltValues(4, {"0", "0"}, 1, known);
         },
         Text(27) + "4\"" + Suffix()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FailureOf(c.query), c.failure);
    }
}

TEST_F(SmallCatalogue, KeepsTheTemperaturesReadBeforeAValueThatIsNoNumber)
{
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        std::string failure;
    };
    const Case cases[] = {
        {"a modulus that is no number", "<modulus>5400</modulus>", "<modulus>beaucoup</modulus>",
         "Impossible de convertir \"beaucoup\" en nombre réel" + Suffix()},
        {"a modulus without text", "<modulus>5400</modulus>", "<modulus/>", Text(27) + "3\"" + Suffix()},
        {"a temperature that is no integer", "<t value=\"15\"><modulus>", "<t value=\"15,5\"><modulus>",
         "\"15,5\" n'est pas un nombre entier valide" + Suffix()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto path = m_folder.Write("variant.xml", ReplaceAll(m_text, c.from, c.to));
        TSimplifiedComputationDBCls catalogue;
        catalogue.LoadFromFile(path);
        TKnownModuliAsphaltCls mix;
        EXPECT_EQ(FailureOf(
                      [&] {
                          catalogue.GetKnownModuliAsphaltValues(3, {"0", "0"}, 0, mix);
                      }),
                  ReplaceAll(c.failure, "simplified_computation.xml", "variant.xml"));
        ASSERT_EQ(mix.Values.Count(), 1); // the value at 0 degC stays
        EXPECT_DOUBLE_EQ(mix.GetModulusAt(1), 11000.0);
    }
}

TEST_F(SmallCatalogue, FiltersAsphaltProductsByLevelCharacterizationAndStatus)
{
    struct Case
    {
        std::uint8_t level, characterization, status;
        std::vector<std::int32_t> ids;
    };
    const Case cases[] = {
        {3, 2, 2, {1, 7, 2, 3, 4}},
        {0, 2, 2, {1, 7, 3}},
        {1, 1, 2, {4}},
        {3, 2, 1, {2}},
        {2, 2, 2, {}},
        {3, 3, 2, {}},
        {3, 2, 3, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << int(c.level) << " " << int(c.characterization) << " " << int(c.status));
        TLayerList list;
        m_catalogue.GetAsphaltProducts(c.level, c.characterization, c.status, list);
        EXPECT_EQ(Ids(list), c.ids);
    }
    TLayerList all;
    m_catalogue.GetAsphaltProducts(3, 2, 2, all);
    EXPECT_EQ(all[0].Text, "BBSG");
    EXPECT_EQ(all[0].Layer.HasRheoData, 1);
    EXPECT_EQ(all[0].Layer.IsKnownModuli, 0);
    EXPECT_EQ(all[2].Layer.Status, 1);
    EXPECT_EQ(all[3].Layer.IsKnownModuli, 1);
    EXPECT_EQ(all[3].Layer.MaterialCode, 0);
}

// ---- adherence ---------------------------------------------------------------------------------------

TEST_F(SmallCatalogue, ReadsTheBondCoefficientsOfAVisualAdherenceAnswer)
{
    TAdherenceInterfacesCls interfaces;
    interfaces.Add({});
    m_catalogue.GetAdherenceDefinition(0, interfaces);
    ASSERT_EQ(interfaces.Count(), 4);
    using enum TMaterialType;
    ASSERT_NE(interfaces.FindByCategories(matBituminousMixture, matPerviousLeanConcrete), nullptr);
    EXPECT_DOUBLE_EQ(
        interfaces.FindByCategories(matBituminousMixture, matPerviousLeanConcrete)->BondCoefficient, 0.6);
    ASSERT_NE(interfaces.FindByCategories(matUnknown, matUnboundGranular), nullptr); // written as category 7
    EXPECT_DOUBLE_EQ(interfaces.FindByCategories(matUnknown, matUnboundGranular)->BondCoefficient, 0.5);
    EXPECT_EQ(interfaces.FindByCategories(matPerviousLeanConcrete, matUnboundGranular), nullptr);

    EXPECT_EQ(FailureOf([&] { m_catalogue.GetAdherenceDefinition(1, interfaces); }), Text(69) + Suffix());
    EXPECT_EQ(FailureOf([&] { m_catalogue.GetAdherenceDefinition(3, interfaces); }), Text(68) + Suffix());
    EXPECT_EQ(FailureOf([&] { m_catalogue.GetAdherenceDefinition(2, interfaces); }), Text(70) + Suffix());
    EXPECT_EQ(interfaces.Count(), 1); // the interface read before the failure stays
}

TEST(SimplifiedCatalogueNetwork, ClassifiesWithoutReadingTheCatalogue)
{
    TSimplifiedComputationDBCls unloaded;
    TNetworkTrafficCls category;
    unloaded.ClassifyNetworkTraffic(6000, category);
    EXPECT_EQ(category.Name, "RIa");
}

// ---- the shipped catalogue ---------------------------------------------------------------------------

TEST(ShippedSimplifiedCatalogue, IsComplete)
{
    const std::vector<std::string> problems = testsupport::CatalogueProblems(kShipped);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

TEST(ShippedSimplifiedCatalogue, CompletenessCheckRejectsAMissingRequiredValue)
{
    const std::filesystem::path broken = kFixtures / "missing_required_value.xml";
    EXPECT_EQ(testsupport::CatalogueProblems(broken), std::vector<std::string>{"product 0: no voids_in_vol"});
    // Why the check matters: the reader would take the missing value as 0.
    TSimplifiedComputationDBCls catalogue;
    catalogue.LoadFromFile(broken);
    TClassicAsphaltCls mix;
    catalogue.GetClassicAsphalts(0, {"0", "0"}, 0, mix);
    EXPECT_EQ(mix.VoidsInVol, 0.0);
}

TEST(ShippedSimplifiedCatalogue, CompletenessCheckNamesEveryGapItFinds)
{
    // The fixture made complete, then broken one way at a time.
    const std::string complete = ReplaceAll(testsupport::ReadBytes(kFixtures / "missing_required_value.xml"),
                                            "<penetration>", "<voids_in_vol>4,5</voids_in_vol><penetration>");
    struct Case
    {
        const char* what;
        const char* from;
        const char* to;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"nothing broken", "", "", {}},
        {"a soil without its k",
         "<westergaard_k>0.1</westergaard_k>",
         "",
         {"product 0 set 0/0: no westergaard_k"}},
        {"a modulus that is no number",
         "<modulus>50</modulus>",
         "<modulus>fifty</modulus>",
         {"product 0 set 0/0: modulus is not a number"}},
        {"a reduction factor missing at 15 degC",
         "<t value=\"15\"><reduction_factor>1</reduction_factor>",
         "<t value=\"15\">",
         {"product 0 set 0/0 at 15: no reduction_factor"}},
        {"no values at 30 degC",
         "value=\"30\"",
         "value=\"20\"",
         {"product 0 set 0/0: temperatures are not 0, 15 and 30"}},
        {"a term without its English name",
         "<term id=\"2\"><name lng=\"0\">t2</name><name lng=\"1\">t2</name>",
         "<term id=\"2\"><name lng=\"0\">t2</name>",
         {"materials term 2: no name in language 1",
          "object_represented_terms term 2: no name in language 1"}},
        {"a term id that is not its position",
         "<age_terms abbr=\"age\"><term id=\"0\">",
         "<age_terms abbr=\"age\"><term id=\"1\">",
         {"age_terms term 0: id is not its position"}},
        {"English not declared", "<language id=\"1\"/>", "", {"languages: language 1 not declared"}},
        {"a product without its default status",
         " sts=\"0\">",
         ">",
         {"product 0: no default status term", "product 0: no default status term"}},
        {"a bond coefficient above 1",
         "<i mat1=\"0\" mat2=\"1\">1</i>",
         "<i mat1=\"0\" mat2=\"1\">1.2</i>",
         {"adherence definition 0: an interface is not valid",
          "adherence definition 0: no interface 0 on 1"}},
        {"an interface missing",
         "<i mat1=\"1\" mat2=\"2\">1</i>",
         "",
         {"adherence definition 0: no interface 1 on 2"}},
    };
    testsupport::TempFolder folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string text = *c.from == '\0' ? complete : ReplaceAll(complete, c.from, c.to);
        ASSERT_TRUE(*c.from == '\0' || text != complete);
        EXPECT_EQ(testsupport::CatalogueProblems(folder.Write("catalogue.xml", text)), c.problems);
    }
}

TEST(ShippedSimplifiedCatalogue, AnswersEveryQueryOfTheMethodInBothLanguages)
{
    TSimplifiedComputationDBCls catalogue;
    catalogue.LoadFromFile(kShipped);
    for (std::uint8_t language : {0, 1})
    {
        SCOPED_TRACE(int(language));
        catalogue.SetLanguage(language);
        TCtrlLinkList terms;
        for (auto query :
             {&TSimplifiedComputationDBCls::GetMaterials, &TSimplifiedComputationDBCls::GetMaterialLevels,
              &TSimplifiedComputationDBCls::GetMaterialCharacterizationTypes,
              &TSimplifiedComputationDBCls::GetVisualAppearanceTerms,
              &TSimplifiedComputationDBCls::GetAgeTerms, &TSimplifiedComputationDBCls::GetDefaultStatusTerms,
              &TSimplifiedComputationDBCls::GetVisualAdherenceTerms,
              &TSimplifiedComputationDBCls::GetVisualFailureTerms,
              &TSimplifiedComputationDBCls::GetVisualCrazingTerms,
              &TSimplifiedComputationDBCls::GetVisualRuttingTerms,
              &TSimplifiedComputationDBCls::GetStandingWaterTerms,
              &TSimplifiedComputationDBCls::GetObjectRepresentedTerms})
        {
            terms.clear();
            (catalogue.*query)(terms);
            EXPECT_FALSE(terms.empty());
        }

        TLayerList mixes;
        catalogue.GetAsphaltProducts(3, 2, 2, mixes);
        ASSERT_FALSE(mixes.empty());
        for (const TLayerListItem& item : mixes)
            for (std::uint8_t level : {0, 1})
            {
                TClassicAsphaltCls classic;
                TKnownModuliAsphaltCls known;
                const std::string failure = FailureOf(
                    [&]
                    {
                        if (item.Layer.IsKnownModuli)
                            catalogue.GetKnownModuliAsphaltValues(item.Layer.Id, {"3", "2"}, level, known);
                        else
                            catalogue.GetClassicAsphalts(item.Layer.Id, {"3", "2"}, level, classic);
                    });
                // Each mix is found at exactly one of the two levels.
                if (failure == "(no failure)")
                {
                    EXPECT_GT(item.Layer.IsKnownModuli ? known.GetModulusAt(2) : classic.BinderInMass, 0.0)
                        << item.Text;
                }
            }

        TCtrlLinkList soils;
        catalogue.GetSoilNames(soils);
        for (const TCtrlLinkItem& soil : soils)
        {
            std::vector<TSol> records;
            catalogue.GetSoils(soil.Link.Id, TDBRequestKind::rkSol, {"0", "0"}, records);
            EXPECT_GT(records.at(0).Modulus, 0.0);
        }

        TCtrlLinkList adherenceTerms;
        catalogue.GetVisualAdherenceTerms(adherenceTerms);
        for (const TCtrlLinkItem& term : adherenceTerms)
        {
            TAdherenceInterfacesCls interfaces;
            catalogue.GetAdherenceDefinition(static_cast<std::uint8_t>(term.Link.Id), interfaces);
            using enum TMaterialType;
            EXPECT_NE(interfaces.FindByCategories(matBituminousMixture, matUnboundGranular), nullptr);
            EXPECT_NE(interfaces.FindByCategories(matPerviousLeanConcrete, matUnboundGranular), nullptr);
            EXPECT_NE(interfaces.FindByCategories(matBituminousMixture, matPerviousLeanConcrete), nullptr);
        }
    }
}

// The method refuses an inspection answer left on term 0 and warns about standing water on term 1: term 0
// must mean "not informed" in each of these lists, so that every real answer ("no cracks", "no standing
// water") remains choosable; the report's warnings are about term 4, the most severe, of the other lists.
TEST(ShippedSimplifiedCatalogue, InspectionListsStartWithNotInformed)
{
    using Query = void (TSimplifiedComputationDBCls::*)(TCtrlLinkList&);
    struct Case
    {
        const char* list;
        Query query;
        std::size_t count;
    };
    const Case cases[] = {
        {"cracks", &TSimplifiedComputationDBCls::GetVisualFailureTerms, 5},
        {"crazing", &TSimplifiedComputationDBCls::GetVisualCrazingTerms, 5},
        {"rutting", &TSimplifiedComputationDBCls::GetVisualRuttingTerms, 5},
        {"standing water", &TSimplifiedComputationDBCls::GetStandingWaterTerms, 3},
    };
    TSimplifiedComputationDBCls catalogue;
    catalogue.LoadFromFile(kShipped);
    for (const auto& [language, notInformed, standingWater] :
         {std::tuple{0, "Non renseigné", "Eau stagnante"}, std::tuple{1, "Not informed", "Standing water"}})
    {
        catalogue.SetLanguage(static_cast<std::uint8_t>(language));
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(c.list) + " in language " + std::to_string(language));
            TCtrlLinkList terms;
            (catalogue.*c.query)(terms);
            ASSERT_EQ(terms.size(), c.count);
            EXPECT_EQ(terms[0].Text, notInformed);
            for (std::size_t position = 0; position < terms.size(); ++position)
                EXPECT_EQ(terms[position].Link.Id, static_cast<std::int32_t>(position));
            if (c.query == &TSimplifiedComputationDBCls::GetStandingWaterTerms)
            {
                EXPECT_EQ(terms[1].Text, standingWater);
            }
        }
    }
}
