// Fuzzes the catalogue of the simplified method and its queries. Whatever the bytes, loading either
// succeeds or refuses with a message (platform::StratovaError, which the windows show); every query of a
// loaded catalogue, in each language it holds, on every product and term it lists and on ids it does not
// hold, answers or refuses with a message, never otherwise.
#include "casemodel/SimplifiedComputationDBCls.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FileIO.h"
#include "platform/StratovaError.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace
{

const fuzzing::TWorkFolder& Work()
{
    static const fuzzing::TWorkFolder folder("catalogue");
    return folder;
}

// Runs a query: an answer or a refusal with a message; anything else is a fault.
void Query(const char* what, const std::function<void()>& query)
{
    try
    {
        query();
    }
    catch (const platform::StratovaError&)
    {
    }
    catch (const std::exception& e)
    {
        fuzzing::Fail("catalogue",
                      std::string(what) + " failed without a message: " + typeid(e).name() + " " + e.what());
    }
}

// The ids of the first entries of a list (enough to reach every branch, few enough to keep runs fast).
std::vector<std::int32_t> IdsOf(const TCtrlLinkList& list)
{
    constexpr std::size_t kEntries = 3;
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < list.size() && i < kEntries; ++i)
        ids.push_back(list[i].Link.Id);
    // One id that no entry has.
    ids.push_back(ids.empty() ? 1 : ids.back() + 1000);
    return ids;
}

// Every pair of an appearance term and an age term the catalogue lists, as the queries take them.
std::vector<TTermValues> TermPairs(TSimplifiedComputationDBCls& catalogue)
{
    TCtrlLinkList appearances;
    TCtrlLinkList ages;
    Query("GetVisualAppearanceTerms", [&] { catalogue.GetVisualAppearanceTerms(appearances); });
    Query("GetAgeTerms", [&] { catalogue.GetAgeTerms(ages); });
    std::vector<TTermValues> pairs{{"0", "0"}, {"x"}};
    for (std::int32_t appearance : IdsOf(appearances))
        for (std::int32_t age : IdsOf(ages))
            pairs.push_back({std::to_string(appearance), std::to_string(age)});
    return pairs;
}

void QueryProducts(TSimplifiedComputationDBCls& c)
{
    const std::vector<TTermValues> terms = TermPairs(c);
    TCtrlLinkList names;
    Query("GetBoundFoundationNames", [&] { c.GetBoundFoundationNames(names); });
    for (std::int32_t id : IdsOf(names))
        for (const TTermValues& t : terms)
        {
            std::vector<TFondationL> records;
            Query("GetBoundFoundations",
                  [&] { c.GetBoundFoundations(id, TDBRequestKind::rkFondation, t, records); });
        }
    Query("GetUnboundFoundationNames", [&] { c.GetUnboundFoundationNames(names); });
    for (std::int32_t id : IdsOf(names))
        for (const TTermValues& t : terms)
        {
            std::vector<TFondationNL> records;
            Query("GetUnboundFoundations",
                  [&] { c.GetUnboundFoundations(id, TDBRequestKind::rkFondation, t, records); });
        }
    Query("GetSubFoundationNames", [&] { c.GetSubFoundationNames(names); });
    for (std::int32_t id : IdsOf(names))
        for (const TTermValues& t : terms)
        {
            std::vector<TSousFondation> records;
            Query("GetSubFoundations",
                  [&] { c.GetSubFoundations(id, TDBRequestKind::rkSousFondation, t, records); });
        }
    Query("GetSoilNames", [&] { c.GetSoilNames(names); });
    for (std::int32_t id : IdsOf(names))
        for (const TTermValues& t : terms)
        {
            std::vector<TSol> records;
            Query("GetSoils", [&] { c.GetSoils(id, TDBRequestKind::rkSol, t, records); });
        }
    std::vector<TSol> all;
    Query("GetSoils (all)", [&] { c.GetSoils(0, TDBRequestKind::rkAll, terms.back(), all); });

    TLayerList asphalts;
    Query("GetAsphaltProducts", [&] { c.GetAsphaltProducts(3, 2, 2, asphalts); });
    TCtrlLinkList asphaltIds;
    for (const TLayerListItem& item : asphalts)
        asphaltIds.push_back({item.Text, TCtrlLinkCls(item.Layer.Id)});
    for (std::int32_t id : IdsOf(asphaltIds))
        for (const TTermValues& t : terms)
            for (const std::uint8_t level : {0, 1})
            {
                TClassicAsphaltCls classic;
                Query("GetClassicAsphalts", [&] { c.GetClassicAsphalts(id, t, level, classic); });
                TKnownModuliAsphaltCls known;
                Query("GetKnownModuliAsphaltValues",
                      [&] { c.GetKnownModuliAsphaltValues(id, t, level, known); });
            }
    for (const std::uint8_t level : {0, 1, 3, 4})
        for (const std::uint8_t characterization : {0, 1, 2, 3})
            for (const std::uint8_t status : {0, 1, 2, 3})
            {
                TLayerList list;
                Query("GetAsphaltProducts",
                      [&] { c.GetAsphaltProducts(level, characterization, status, list); });
            }
}

void QueryTerms(TSimplifiedComputationDBCls& c)
{
    const std::pair<const char*, void (TSimplifiedComputationDBCls::*)(TCtrlLinkList&)> lists[] = {
        {"GetMaterials", &TSimplifiedComputationDBCls::GetMaterials},
        {"GetMaterialLevels", &TSimplifiedComputationDBCls::GetMaterialLevels},
        {"GetMaterialCharacterizationTypes", &TSimplifiedComputationDBCls::GetMaterialCharacterizationTypes},
        {"GetDefaultStatusTerms", &TSimplifiedComputationDBCls::GetDefaultStatusTerms},
        {"GetVisualFailureTerms", &TSimplifiedComputationDBCls::GetVisualFailureTerms},
        {"GetVisualCrazingTerms", &TSimplifiedComputationDBCls::GetVisualCrazingTerms},
        {"GetVisualRuttingTerms", &TSimplifiedComputationDBCls::GetVisualRuttingTerms},
        {"GetStandingWaterTerms", &TSimplifiedComputationDBCls::GetStandingWaterTerms},
        {"GetObjectRepresentedTerms", &TSimplifiedComputationDBCls::GetObjectRepresentedTerms},
    };
    for (const auto& query : lists)
    {
        TCtrlLinkList items;
        const auto list = query.second;
        Query(query.first, [&] { (c.*list)(items); });
    }
    TCtrlLinkList adherences;
    Query("GetVisualAdherenceTerms", [&] { c.GetVisualAdherenceTerms(adherences); });
    for (std::int32_t id : IdsOf(adherences))
    {
        TAdherenceInterfacesCls interfaces;
        Query("GetAdherenceDefinition",
              [&] { c.GetAdherenceDefinition(static_cast<std::uint8_t>(id), interfaces); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = Work() / "simplified_computation.xml";
    platform::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(data), size));
    TSimplifiedComputationDBCls catalogue;
    bool loaded = false;
    Query("LoadFromFile",
          [&]
          {
              catalogue.LoadFromFile(file);
              loaded = true;
          });
    if (!loaded)
        return 0;
    for (const std::uint8_t language : {0, 1})
    {
        // A catalogue may lack a language: the refusal is its message, and that language has no queries.
        bool languageSet = false;
        Query("SetLanguage",
              [&]
              {
                  catalogue.SetLanguage(language);
                  languageSet = true;
              });
        if (!languageSet)
            continue;
        QueryTerms(catalogue);
        QueryProducts(catalogue);
    }
    return 0;
}
