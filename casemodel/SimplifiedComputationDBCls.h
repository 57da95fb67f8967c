#pragma once
// The read-only XML catalogue of the simplified strengthening method: its visual-inspection vocabulary
// and material categories in each language, its products (asphalt mixes, foundations, soils) with their
// characteristics by visual appearance and age, and the bond coefficients each visual adherence answer
// stands for. Every query that the windows make to fill a list reads the file again, so a catalogue
// replaced or damaged while the method is open is noticed; the answers come from the elements checked
// when it was loaded. Its faults (a file that does not read, a missing part, a value that is no number, a
// query it cannot answer) are worded with its text table: French until the code that starts the method
// hands it the sentences of the user's language.
#include "casemodel/AdherenceMgrCls.h"
#include "casemodel/ClassicAsphaltMgrCls.h"
#include "casemodel/LayerCls.h"
#include "casemodel/NetworkTrafficCls.h"
#include "casemodel/XMLTools.h"
#include "foundation/KnownModuliAsphaltCls.h"
#include "foundation/LanguageTypesCls.h"
#include "foundation/untDimDB.h"
#include "foundation/untTypesDB.h"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The catalogue id behind a displayed name.
class TCtrlLinkCls
{
public:
    explicit TCtrlLinkCls(std::int32_t id)
        : Id(id)
    {
    }

    std::int32_t Id;
    std::uint8_t Status = 2; // product lists: the product's default-status term id
};

struct TCtrlLinkItem
{
    std::string Text;
    TCtrlLinkCls Link;
};
using TCtrlLinkList = std::vector<TCtrlLinkItem>;
using TLayerList = std::vector<TLayerListItem>;
// The appearance term id and the age term id, as decimal texts.
using TTermValues = std::vector<std::string>;

class TSimplifiedComputationDBCls : public TLanguageObject
{
public:
    static constexpr std::size_t kMessageCount = 112;

    TSimplifiedComputationDBCls();
    ~TSimplifiedComputationDBCls() override;

    // Reads and checks the file; on failure the object holds no document and the failure is passed on.
    void LoadFromFile(const std::filesystem::path& path);
    // Stores the language, then checks that the catalogue declares it. Call after loading.
    void SetLanguage(std::uint8_t language) override;
    void ApplyMessages() override {}
    void ReleaseDocument();

    // Term lists: appends the names in the current language, each with its term id; the list is not
    // cleared first.
    void GetMaterials(TCtrlLinkList& list);
    void GetMaterialLevels(TCtrlLinkList& list);
    void GetMaterialCharacterizationTypes(TCtrlLinkList& list);
    void GetVisualAppearanceTerms(TCtrlLinkList& list);
    void GetAgeTerms(TCtrlLinkList& list);
    void GetDefaultStatusTerms(TCtrlLinkList& list);
    void GetVisualAdherenceTerms(TCtrlLinkList& list);
    void GetVisualFailureTerms(TCtrlLinkList& list);
    void GetVisualCrazingTerms(TCtrlLinkList& list);
    void GetVisualRuttingTerms(TCtrlLinkList& list);
    void GetStandingWaterTerms(TCtrlLinkList& list);
    void GetObjectRepresentedTerms(TCtrlLinkList& list);

    // Product names of one category with their ids and default statuses; not cleared first.
    void GetBoundFoundationNames(TCtrlLinkList& list);
    void GetUnboundFoundationNames(TCtrlLinkList& list);
    void GetSubFoundationNames(TCtrlLinkList& list);
    void GetSoilNames(TCtrlLinkList& list);

    // Product records for the appearance and age of termValues: every product of the category that has
    // them (rkAll), or the product of that id (the category's key kind). The result is emptied first.
    void GetBoundFoundations(std::int32_t id, TDBRequestKind kind, const TTermValues& termValues,
                             std::vector<TFondationL>& result);
    void GetUnboundFoundations(std::int32_t id, TDBRequestKind kind, const TTermValues& termValues,
                               std::vector<TFondationNL>& result);
    void GetSubFoundations(std::int32_t id, TDBRequestKind kind, const TTermValues& termValues,
                           std::vector<TSousFondation>& result);
    void GetSoils(std::int32_t id, TDBRequestKind kind, const TTermValues& termValues,
                  std::vector<TSol>& result);

    // The mix of that id and level (0 wearing course, 1 base course), filled in place: pass a fresh or
    // cleared object.
    void GetClassicAsphalts(std::int32_t id, const TTermValues& termValues, std::uint8_t level,
                            TClassicAsphaltCls& mix);
    void GetKnownModuliAsphaltValues(std::int32_t id, const TTermValues& termValues, std::uint8_t level,
                                     TKnownModuliAsphaltCls& mix);
    // Asphalt products passing three filters: level 0/1 or 3 (any), characterization 0/1 or 2 (any),
    // default status 0/1 or 2 (any); any other filter value selects nothing. Not cleared first.
    void GetAsphaltProducts(std::uint8_t levelFilter, std::uint8_t characterizationFilter,
                            std::uint8_t statusFilter, TLayerList& list);

    // Clears the list, then appends the interfaces of the adherence definition of that term.
    void GetAdherenceDefinition(std::uint8_t adherenceTermId, TAdherenceInterfacesCls& interfaces);

    // Reads nothing from the catalogue.
    void ClassifyNetworkTraffic(std::int32_t trucksPerDay, TNetworkTrafficCls& category) const;

    const std::string& FileName() const { return m_fileName; }

private:
    struct TTermList;
    struct TProductCategory;
    struct TMixQuery;

    [[noreturn]] void Fail(std::size_t text) const;      // text k, " dans le fichier : ", file name
    [[noreturn]] void FailAlone(std::size_t text) const; // text k alone
    [[noreturn]] void FailWithId(std::size_t text, std::int32_t id) const;
    void RequireDocument() const;
    // Reads and parses the file into the document; a file that cannot be read or parsed fails with the
    // reader's words for it.
    void LoadDocument(pugi::xml_document& document) const;
    // Reads and parses the file again, failing as loading would; the parsed tree is dropped.
    void Reopen() const;
    // A value of the file that is no number, worded in the reader's language, with the file name.
    std::string ConversionText(const TNodeConversionError& error) const;
    // Runs the query, rewording a value that is no number in the reader's language.
    template <class Query>
    void InUserLanguage(Query query) const;
    void Parse();
    std::string ListAttribute(const char* list, std::size_t missingText, std::size_t noAbbrText) const;

    void GetTerms(const TTermList& terms, TCtrlLinkList& list);
    void GetProductNames(const TProductCategory& category, TCtrlLinkList& list);
    template <class Record, class Fill>
    void GetRecords(const TProductCategory& category, std::int32_t id, TDBRequestKind kind,
                    const TTermValues& termValues, std::vector<Record>& result, Fill fill);
    // Checks the arguments and finds the mix's definition.
    pugi::xml_node FindMix(const TMixQuery& query, std::int32_t id, const TTermValues& termValues,
                           std::uint8_t level) const;
    pugi::xml_node FindMixSet(const TMixQuery& query, const pugi::xml_node& definition,
                              const TTermValues& termValues, std::uint8_t level) const;
    // A value a mix cannot do without: a missing element, or one without text, fails with the mix's
    // reading text; a text that is no number with the conversion message.
    double RequiredMixValue(const pugi::xml_node& owner, const char* name, std::int32_t id) const;
    std::string NameOf(const pugi::xml_node& namesOwner) const; // throws when none
    bool HasName(const pugi::xml_node& namesOwner) const;

    std::filesystem::path m_path;
    std::string m_fileName;
    std::unique_ptr<pugi::xml_document> m_document;
    pugi::xml_node m_root;
    pugi::xml_node m_configuration;
    pugi::xml_node m_materialDefinitions;
    pugi::xml_node m_adherenceDefinitions;
    std::string m_categoryAttribute;
    std::string m_levelAttribute;
    std::string m_characterizationAttribute;
    std::string m_appearanceAttribute;
    std::string m_ageAttribute;
    std::string m_adherenceAttribute;
    std::string m_defaultStatusAttribute;
};
