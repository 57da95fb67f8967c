#include "casemodel/SimplifiedComputationDBCls.h"

#include "casemodel/XMLTools.h"
#include "foundation/TextTools.h"
#include "platform/StratovaError.h"
#include "windowtexts/SimplifiedComputationDBClsTexts.h"

namespace
{

using platform::StratovaError;

TLanguageMessages DefaultMessages()
{
    const auto& table = windowtexts::kSimplifiedComputationDBClsTexts;
    return TLanguageMessages(table.begin(), table.end());
}

constexpr std::size_t kTextSuffix = 1;
constexpr std::size_t kTextReading = 2;
constexpr std::size_t kTextStructure = 3;
constexpr std::size_t kTextQuote = 19;
constexpr std::size_t kTextMixReading = 27;
constexpr std::size_t kTextUnreadableFile = 108;
constexpr std::size_t kTextMalformedFile = 109;
constexpr std::size_t kTextNotAnInteger = 110;
constexpr std::size_t kTextNotAReal = 111;

bool IsTextNode(const pugi::xml_node& node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

std::uint8_t ByteOf(std::int32_t value)
{
    if (value < 0 || value > 255)
        throw TNodeConversionError(TNodeConversionError::Kind::Integer, std::to_string(value));
    return static_cast<std::uint8_t>(value);
}

} // namespace

struct TSimplifiedComputationDBCls::TTermList
{
    const char* element;
    std::size_t notDeclared;
    std::size_t notAvailable;
    std::size_t configurationProblem;
    bool emptyIsUnavailable; // the visual adherence list must hold terms
};

struct TSimplifiedComputationDBCls::TProductCategory
{
    TMaterialType category;
    std::size_t noneAvailable;
    std::size_t noName;
    TDBRequestKind keyKind;
    std::size_t wrongCount;
    std::size_t badKind;
    std::size_t negativeId;
};

struct TSimplifiedComputationDBCls::TMixQuery
{
    const char* characterization;
    std::size_t wrongCount[2];
    std::size_t negativeId[2];
    std::size_t noMix[2];
    std::size_t noCharacteristics[2];
    std::size_t badLevel;
};

TSimplifiedComputationDBCls::TSimplifiedComputationDBCls()
    : TLanguageObject(DefaultMessages())
{
    ApplyMessages();
}

TSimplifiedComputationDBCls::~TSimplifiedComputationDBCls()
{
    ReleaseDocument();
}

void TSimplifiedComputationDBCls::Fail(std::size_t text) const
{
    throw StratovaError(Message(text) + Message(kTextSuffix) + m_fileName);
}

void TSimplifiedComputationDBCls::FailAlone(std::size_t text) const
{
    throw StratovaError(Message(text));
}

void TSimplifiedComputationDBCls::FailWithId(std::size_t text, std::int32_t id) const
{
    throw StratovaError(Message(text) + std::to_string(id) + Message(kTextQuote) + Message(kTextSuffix) +
                        m_fileName);
}

void TSimplifiedComputationDBCls::RequireDocument() const
{
    if (!m_document)
        FailAlone(kTextStructure);
}

void TSimplifiedComputationDBCls::LoadDocument(pugi::xml_document& document) const
{
    const pugi::xml_parse_result result = document.load_file(m_path.c_str());
    switch (result.status)
    {
        case pugi::status_ok:
            return;
        case pugi::status_no_document_element:
            Fail(kTextReading);
        case pugi::status_file_not_found:
        case pugi::status_io_error:
        case pugi::status_out_of_memory:
            Fail(kTextUnreadableFile);
        default:
            Fail(kTextMalformedFile);
    }
}

void TSimplifiedComputationDBCls::Reopen() const
{
    pugi::xml_document document;
    LoadDocument(document);
}

std::string TSimplifiedComputationDBCls::ConversionText(const TNodeConversionError& error) const
{
    const std::size_t text =
        error.ValueKind() == TNodeConversionError::Kind::Integer ? kTextNotAnInteger : kTextNotAReal;
    return FillMarks(Message(text), {error.Text()}) + Message(kTextSuffix) + m_fileName;
}

template <class Query>
void TSimplifiedComputationDBCls::InUserLanguage(Query query) const
{
    try
    {
        query();
    }
    catch (const TNodeConversionError& error)
    {
        throw StratovaError(ConversionText(error));
    }
}

void TSimplifiedComputationDBCls::LoadFromFile(const std::filesystem::path& path)
{
    ReleaseDocument();
    m_path = path;
    m_fileName = path.filename().string();
    m_document = std::make_unique<pugi::xml_document>();
    try
    {
        Parse();
    }
    catch (...)
    {
        ReleaseDocument();
        throw;
    }
}

std::string TSimplifiedComputationDBCls::ListAttribute(const char* list, std::size_t missingText,
                                                       std::size_t noAbbrText) const
{
    const pugi::xml_node element = m_configuration.child(list);
    if (!element)
        Fail(missingText);
    const pugi::xml_attribute abbr = element.attribute("abbr");
    if (!abbr)
        Fail(noAbbrText);
    return abbr.value();
}

void TSimplifiedComputationDBCls::Parse()
{
    LoadDocument(*m_document);
    m_root = m_document->document_element();
    if (std::string_view(m_root.name()) != "simplified_computation")
        Fail(kTextStructure);
    m_configuration = m_root.child("configuration");
    if (!m_configuration)
        Fail(4);
    m_categoryAttribute = ListAttribute("materials", 8, 84);
    m_levelAttribute = ListAttribute("material_levels", 24, 85);
    m_characterizationAttribute = ListAttribute("material_characterization_types", 25, 86);
    m_appearanceAttribute = ListAttribute("visual_appearance_terms", 10, 87);
    m_ageAttribute = ListAttribute("age_terms", 12, 88);
    m_defaultStatusAttribute = ListAttribute("default_status_terms", 97, 100);
    m_materialDefinitions = m_root.child("material_definitions");
    if (!m_materialDefinitions)
        Fail(5);
    m_adherenceAttribute = ListAttribute("visual_adherence_terms", 64, 89);
    m_adherenceDefinitions = m_root.child("adherence_definitions");
    if (!m_adherenceDefinitions)
        Fail(67);
}

void TSimplifiedComputationDBCls::ReleaseDocument()
{
    m_root = m_configuration = m_materialDefinitions = m_adherenceDefinitions = pugi::xml_node();
    m_document.reset();
}

void TSimplifiedComputationDBCls::SetLanguage(std::uint8_t language)
{
    TLanguageObject::SetLanguage(language);
    RequireDocument();
    Reopen();
    const pugi::xml_node languages = m_configuration.child("languages");
    if (!languages)
        Fail(6);
    if (!FindChildByAttribute(languages, "id", LanguageText()))
        Fail(7);
}

// ---- term lists --------------------------------------------------------------------------------------

void TSimplifiedComputationDBCls::GetTerms(const TTermList& terms, TCtrlLinkList& list)
{
    InUserLanguage(
        [&]
        {
            RequireDocument();
            Reopen();
            const pugi::xml_node element = m_configuration.child(terms.element);
            if (!element)
                Fail(terms.notDeclared);
            const pugi::xml_node first = element.first_child();
            const bool onlyText = first && IsTextNode(first) && !first.next_sibling();
            if (terms.emptyIsUnavailable ? !first : onlyText)
                Fail(terms.notAvailable);
            for (const pugi::xml_node& term : element.children())
            {
                const std::int32_t id = NodeToInteger(term.attribute("id"));
                const pugi::xml_node name = FindChildByAttribute(term, "lng", LanguageText());
                if (!name)
                    Fail(terms.configurationProblem);
                list.push_back({name.child_value(), TCtrlLinkCls(id)});
            }
        });
}

void TSimplifiedComputationDBCls::GetMaterials(TCtrlLinkList& list)
{
    GetTerms({"materials", 8, 9, 14, false}, list);
}

void TSimplifiedComputationDBCls::GetMaterialLevels(TCtrlLinkList& list)
{
    GetTerms({"material_levels", 24, 93, 94, false}, list);
}

void TSimplifiedComputationDBCls::GetMaterialCharacterizationTypes(TCtrlLinkList& list)
{
    GetTerms({"material_characterization_types", 25, 95, 96, false}, list);
}

void TSimplifiedComputationDBCls::GetVisualAppearanceTerms(TCtrlLinkList& list)
{
    GetTerms({"visual_appearance_terms", 10, 11, 15, false}, list);
}

void TSimplifiedComputationDBCls::GetAgeTerms(TCtrlLinkList& list)
{
    GetTerms({"age_terms", 12, 13, 16, false}, list);
}

void TSimplifiedComputationDBCls::GetDefaultStatusTerms(TCtrlLinkList& list)
{
    GetTerms({"default_status_terms", 97, 98, 99, false}, list);
}

void TSimplifiedComputationDBCls::GetVisualAdherenceTerms(TCtrlLinkList& list)
{
    GetTerms({"visual_adherence_terms", 64, 65, 66, true}, list);
}

void TSimplifiedComputationDBCls::GetVisualFailureTerms(TCtrlLinkList& list)
{
    GetTerms({"visual_failure_terms", 71, 72, 73, false}, list);
}

void TSimplifiedComputationDBCls::GetVisualCrazingTerms(TCtrlLinkList& list)
{
    GetTerms({"visual_crazing_terms", 74, 75, 76, false}, list);
}

void TSimplifiedComputationDBCls::GetVisualRuttingTerms(TCtrlLinkList& list)
{
    GetTerms({"visual_rutting_terms", 77, 78, 79, false}, list);
}

void TSimplifiedComputationDBCls::GetStandingWaterTerms(TCtrlLinkList& list)
{
    GetTerms({"standing_water_terms", 80, 81, 82, false}, list);
}

void TSimplifiedComputationDBCls::GetObjectRepresentedTerms(TCtrlLinkList& list)
{
    GetTerms({"object_represented_terms", 90, 91, 92, false}, list);
}

// ---- product names -----------------------------------------------------------------------------------

bool TSimplifiedComputationDBCls::HasName(const pugi::xml_node& namesOwner) const
{
    return static_cast<bool>(FindChildByAttribute(namesOwner, "lng", LanguageText()));
}

std::string TSimplifiedComputationDBCls::NameOf(const pugi::xml_node& namesOwner) const
{
    const pugi::xml_node name = FindChildByAttribute(namesOwner, "lng", LanguageText());
    if (!name)
        throw StratovaError(Message(kTextMixReading));
    return name.child_value();
}

void TSimplifiedComputationDBCls::GetProductNames(const TProductCategory& category, TCtrlLinkList& list)
{
    InUserLanguage(
        [&]
        {
            RequireDocument();
            Reopen();
            bool appended = false;
            for (const pugi::xml_node& product : m_materialDefinitions.children())
            {
                if (NodeToInteger(product.attribute(m_categoryAttribute.c_str())) !=
                    static_cast<int>(category.category))
                    continue;
                const std::int32_t id = NodeToInteger(product.attribute("id"));
                TCtrlLinkCls link(id);
                try
                {
                    link.Status = ByteOf(NodeToInteger(product.attribute(m_defaultStatusAttribute.c_str())));
                }
                catch (const StratovaError&)
                {
                    FailWithId(category.noName, id);
                }
                const pugi::xml_node names = product.child("product");
                if (!HasName(names))
                    FailWithId(category.noName, id);
                list.push_back({NameOf(names), link});
                appended = true;
            }
            if (!appended)
                Fail(category.noneAvailable);
        });
}

void TSimplifiedComputationDBCls::GetBoundFoundationNames(TCtrlLinkList& list)
{
    GetProductNames({TMaterialType::matPerviousLeanConcrete, 17, 18, {}, 0, 0, 0}, list);
}

void TSimplifiedComputationDBCls::GetUnboundFoundationNames(TCtrlLinkList& list)
{
    GetProductNames({TMaterialType::matUnboundGranular, 20, 21, {}, 0, 0, 0}, list);
}

void TSimplifiedComputationDBCls::GetSubFoundationNames(TCtrlLinkList& list)
{
    GetProductNames({TMaterialType::matSubBase, 30, 31, {}, 0, 0, 0}, list);
}

void TSimplifiedComputationDBCls::GetSoilNames(TCtrlLinkList& list)
{
    GetProductNames({TMaterialType::matGround, 22, 23, {}, 0, 0, 0}, list);
}

// ---- product records ---------------------------------------------------------------------------------

template <class Record, class Fill>
void TSimplifiedComputationDBCls::GetRecords(const TProductCategory& category, std::int32_t id,
                                             TDBRequestKind kind, const TTermValues& termValues,
                                             std::vector<Record>& result, Fill fill)
{
    InUserLanguage(
        [&]
        {
            if (termValues.size() != 2)
                Fail(category.wrongCount);
            if (kind != TDBRequestKind::rkAll && kind != category.keyKind)
                FailAlone(category.badKind);
            const bool byKey = kind == category.keyKind;
            if (byKey && id < 0)
                Fail(category.negativeId);
            RequireDocument();
            result.clear();
            const std::vector<std::string> setAttributes = {m_appearanceAttribute, m_ageAttribute};
            bool counted = false;
            for (const pugi::xml_node& product : m_materialDefinitions.children())
            {
                if (NodeToInteger(product.attribute(m_categoryAttribute.c_str())) !=
                    static_cast<int>(category.category))
                    continue;
                const std::int32_t productId = NodeToInteger(product.attribute("id"));
                if (byKey && productId != id)
                    continue;
                const pugi::xml_node names = product.child("product");
                const pugi::xml_node set = FindChildByAttributes(product.child("material_characteristics"),
                                                                 setAttributes, termValues);
                if (set && HasName(names))
                {
                    try
                    {
                        Record record;
                        record.Id = productId;
                        record.Nom = NameOf(names);
                        fill(record, set);
                        record.Locked = false;
                        record.Etat = 10;
                        result.push_back(std::move(record));
                        counted = true;
                    }
                    catch (const StratovaError&)
                    {
                        // An unreadable product is passed over; the others may still serve.
                    }
                }
                if (byKey)
                    break;
            }
            if (!counted)
                Fail(category.noneAvailable);
        });
}

void TSimplifiedComputationDBCls::GetBoundFoundations(std::int32_t id, TDBRequestKind kind,
                                                      const TTermValues& termValues,
                                                      std::vector<TFondationL>& result)
{
    GetRecords({TMaterialType::matPerviousLeanConcrete, 17, 18, TDBRequestKind::rkFondation, 41, 43, 42}, id,
               kind, termValues, result,
               [](TFondationL& record, const pugi::xml_node& set)
               {
                   record.Modulus = NodeToFloat(set.child("modulus"));
                   record.TensileStrength = NodeToFloat(set.child("tensile_strength"));
                   record.CrackModulus = NodeToFloat(set.child("crack_modulus"));
                   record.PoissonCoefficient = NodeToFloat(set.child("poisson_coefficient"));
                   record.CrackPoissonCoefficient = NodeToFloat(set.child("crack_poisson_coefficient"));
                   record.ReliabilityIndicator = NodeToFloat(set.child("reliability_indicator"));
               });
}

namespace
{

template <class Record>
void FillUnbound(Record& record, const pugi::xml_node& set)
{
    record.Modulus = NodeToFloat(set.child("modulus"));
    record.PoissonCoefficient = NodeToFloat(set.child("poisson_coefficient"));
    record.ReliabilityIndicator = NodeToFloat(set.child("reliability_indicator"));
}

} // namespace

void TSimplifiedComputationDBCls::GetUnboundFoundations(std::int32_t id, TDBRequestKind kind,
                                                        const TTermValues& termValues,
                                                        std::vector<TFondationNL>& result)
{
    GetRecords({TMaterialType::matUnboundGranular, 20, 21, TDBRequestKind::rkFondation, 38, 40, 39}, id, kind,
               termValues, result, FillUnbound<TFondationNL>);
}

void TSimplifiedComputationDBCls::GetSubFoundations(std::int32_t id, TDBRequestKind kind,
                                                    const TTermValues& termValues,
                                                    std::vector<TSousFondation>& result)
{
    GetRecords({TMaterialType::matSubBase, 30, 31, TDBRequestKind::rkSousFondation, 35, 37, 36}, id, kind,
               termValues, result, FillUnbound<TSousFondation>);
}

void TSimplifiedComputationDBCls::GetSoils(std::int32_t id, TDBRequestKind kind,
                                           const TTermValues& termValues, std::vector<TSol>& result)
{
    GetRecords({TMaterialType::matGround, 22, 23, TDBRequestKind::rkSol, 32, 34, 33}, id, kind, termValues,
               result,
               [](TSol& record, const pugi::xml_node& set)
               {
                   record.Modulus = NodeToFloat(set.child("modulus"));
                   record.PoissonCoefficient = NodeToFloat(set.child("poisson_coefficient"));
                   record.WestergaardK = NodeToFloat(set.child("westergaard_k"));
               });
}

// ---- asphalt mixes -----------------------------------------------------------------------------------

pugi::xml_node TSimplifiedComputationDBCls::FindMix(const TMixQuery& query, std::int32_t id,
                                                    const TTermValues& termValues, std::uint8_t level) const
{
    if (level > 1)
        FailAlone(query.badLevel);
    if (termValues.size() != 2)
        Fail(query.wrongCount[level]);
    if (id < 0)
        Fail(query.negativeId[level]);
    RequireDocument();
    const pugi::xml_node definition = FindChildByAttributes(
        m_materialDefinitions, {m_categoryAttribute, m_levelAttribute, m_characterizationAttribute, "id"},
        {"0", std::to_string(level), query.characterization, std::to_string(id)});
    if (!definition)
        Fail(query.noMix[level]);
    if (!HasName(definition.child("product")))
        FailWithId(kTextMixReading, id);
    return definition;
}

double TSimplifiedComputationDBCls::RequiredMixValue(const pugi::xml_node& owner, const char* name,
                                                     std::int32_t id) const
{
    const pugi::xml_node element = owner.child(name);
    if (!IsTextElement(element))
        FailWithId(kTextMixReading, id);
    return NodeToFloat(element);
}

pugi::xml_node TSimplifiedComputationDBCls::FindMixSet(const TMixQuery& query,
                                                       const pugi::xml_node& definition,
                                                       const TTermValues& termValues,
                                                       std::uint8_t level) const
{
    const pugi::xml_node set = FindChildByAttributes(definition.child("material_characteristics"),
                                                     {m_appearanceAttribute, m_ageAttribute}, termValues);
    if (!set)
        Fail(query.noCharacteristics[level]);
    return set;
}

void TSimplifiedComputationDBCls::GetClassicAsphalts(std::int32_t id, const TTermValues& termValues,
                                                     std::uint8_t level, TClassicAsphaltCls& mix)
{
    InUserLanguage(
        [&]
        {
            static const TMixQuery kClassic = {"0", {44, 47}, {45, 48}, {26, 28}, {62, 63}, 50};
            const pugi::xml_node definition = FindMix(kClassic, id, termValues, level);
            mix.Id = id;
            mix.Name = NameOf(definition.child("product"));
            mix.WearingCourse = level == 0;
            mix.Locked = false;
            mix.State = 10;

            const pugi::xml_node characteristics = definition.child("material_characteristics");
            mix.BinderInMass = NodeToFloat(characteristics.child("binder_in_mass"));
            mix.VoidsInVol = NodeToFloat(characteristics.child("voids_in_vol"));
            mix.Penetration = NodeToFloat(characteristics.child("penetration"));
            mix.RandBTemp = NodeToFloat(characteristics.child("randb_temp"));
            mix.RheoData = static_cast<std::uint8_t>(NodeToIntegerOrZero(characteristics.child("rheo_data")));
            mix.LoadingFrequency = NodeToFloat(characteristics.child("frequency"));
            mix.PoissonRatio = NodeToFloat(characteristics.child("poisson_coefficient"));

            const pugi::xml_node set = FindMixSet(kClassic, definition, termValues, level);
            for (const pugi::xml_node& entry : set.child("temperatures").children())
            {
                TCATempValueCls value;
                value.Temperature = NodeToInteger(entry.attribute("value"));
                value.ReductionFactor = RequiredMixValue(entry, "reduction_factor", id);
                value.ReliabilityIndicator = RequiredMixValue(entry, "reliability_indicator", id);
                mix.TemperatureValues.Add(value);
            }
        });
}

void TSimplifiedComputationDBCls::GetKnownModuliAsphaltValues(std::int32_t id, const TTermValues& termValues,
                                                              std::uint8_t level, TKnownModuliAsphaltCls& mix)
{
    InUserLanguage(
        [&]
        {
            static const TMixQuery kKnownModuli = {"1", {54, 56}, {55, 57}, {51, 52}, {58, 59}, 53};
            const pugi::xml_node definition = FindMix(kKnownModuli, id, termValues, level);
            mix.Id = id;
            mix.Name = NameOf(definition.child("product"));
            mix.WearingCourse = level == 0;
            mix.Locked = false;
            mix.State = 10;

            const pugi::xml_node set = FindMixSet(kKnownModuli, definition, termValues, level);
            mix.LoadingFrequency = RequiredMixValue(set, "frequency", id);
            mix.PoissonRatio = RequiredMixValue(set, "poisson_coefficient", id);
            for (const pugi::xml_node& entry : set.child("temperatures").children())
            {
                THMAValueCls value;
                value.NameId = id;
                value.Frequency = mix.LoadingFrequency;
                value.Temperature = NodeToInteger(entry.attribute("value"));
                value.Modulus = RequiredMixValue(entry, "modulus", id);
                value.ReductionFactor = RequiredMixValue(entry, "reduction_factor", id);
                value.ReliabilityIndicator = RequiredMixValue(entry, "reliability_indicator", id);
                mix.Values.Add(value);
            }
        });
}

void TSimplifiedComputationDBCls::GetAsphaltProducts(std::uint8_t levelFilter,
                                                     std::uint8_t characterizationFilter,
                                                     std::uint8_t statusFilter, TLayerList& list)
{
    InUserLanguage(
        [&]
        {
            RequireDocument();
            Reopen();
            const bool levelAccepted = levelFilter <= 1 || levelFilter == 3;
            const bool characterizationAccepted = characterizationFilter <= 2;
            const bool statusAccepted = statusFilter <= 2;
            if (!levelAccepted || !characterizationAccepted || !statusAccepted)
                return;
            auto passes = [](const pugi::xml_node& product, const std::string& attribute, std::uint8_t filter,
                             std::uint8_t any)
            { return filter == any || NodeToInteger(product.attribute(attribute.c_str())) == filter; };
            for (const pugi::xml_node& product : m_materialDefinitions.children())
            {
                if (NodeToInteger(product.attribute(m_categoryAttribute.c_str())) != 0)
                    continue;
                const std::int32_t id = NodeToInteger(product.attribute("id"));
                try
                {
                    if (!passes(product, m_levelAttribute, levelFilter, 3) ||
                        !passes(product, m_characterizationAttribute, characterizationFilter, 2) ||
                        !passes(product, m_defaultStatusAttribute, statusFilter, 2))
                        continue;
                    TLayerCls layer;
                    layer.Id = id;
                    layer.Status = ByteOf(NodeToInteger(product.attribute(m_defaultStatusAttribute.c_str())));
                    const std::int32_t characterization =
                        NodeToInteger(product.attribute(m_characterizationAttribute.c_str()));
                    layer.IsKnownModuli = characterization == 1 ? 1 : 0;
                    if (characterization == 0)
                        layer.HasRheoData = static_cast<std::uint8_t>(NodeToIntegerOrZero(
                            product.child("material_characteristics").child("rheo_data")));
                    list.push_back({NameOf(product.child("product")), layer});
                }
                catch (const StratovaError&)
                {
                    FailWithId(kTextMixReading, id);
                }
            }
        });
}

// ---- adherence ---------------------------------------------------------------------------------------

void TSimplifiedComputationDBCls::GetAdherenceDefinition(std::uint8_t adherenceTermId,
                                                         TAdherenceInterfacesCls& interfaces)
{
    RequireDocument();
    interfaces.Clear();
    const pugi::xml_node definition =
        FindChildByAttribute(m_adherenceDefinitions, m_adherenceAttribute, std::to_string(adherenceTermId));
    if (!definition)
        Fail(68);
    if (!definition.first_child())
        Fail(69);
    const std::string upperAttribute = m_categoryAttribute + "1";
    const std::string lowerAttribute = m_categoryAttribute + "2";
    for (const pugi::xml_node& entry : definition.children())
    {
        TAdherenceInterfaceCls item;
        try
        {
            item.UpperCategory =
                MaterialTypeFromNumber(NodeToInteger(entry.attribute(upperAttribute.c_str())));
            item.LowerCategory =
                MaterialTypeFromNumber(NodeToInteger(entry.attribute(lowerAttribute.c_str())));
            item.BondCoefficient = NodeToFloat(entry);
        }
        catch (const StratovaError&)
        {
            Fail(70);
        }
        interfaces.Add(item);
    }
}

void TSimplifiedComputationDBCls::ClassifyNetworkTraffic(std::int32_t trucksPerDay,
                                                         TNetworkTrafficCls& category) const
{
    ::ClassifyNetworkTraffic(trucksPerDay, category);
}
