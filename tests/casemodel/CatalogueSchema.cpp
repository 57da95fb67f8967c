#include "CatalogueSchema.h"

#include "foundation/RegionalSettings.h"

#include <pugixml.hpp>

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace testsupport
{
namespace
{

const char* const kRequiredLists[] = {
    "materials", "material_levels",      "material_characterization_types", "visual_appearance_terms",
    "age_terms", "default_status_terms", "visual_adherence_terms"};
const char* const kOptionalLists[] = {"visual_failure_terms", "visual_crazing_terms", "visual_rutting_terms",
                                      "standing_water_terms", "object_represented_terms"};

std::optional<int> Integer(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

class TChecker
{
public:
    explicit TChecker(std::vector<std::string>& problems)
        : m_problems(problems)
    {
    }

    void Problem(const std::string& where, const std::string& what)
    {
        m_problems.push_back(where + ": " + what);
    }

    // A child element holding a number, as the reader converts it.
    void Number(const pugi::xml_node& owner, const char* name, const std::string& where)
    {
        const pugi::xml_node element = owner.child(name);
        TRegionalSettings settings('.');
        if (!element)
            Problem(where, std::string("no ") + name);
        else if (settings.StringToFloat(element.child_value()),
                 settings.ErrorCode() != TRegionalSettings::Code::Done)
            Problem(where, std::string(name) + " is not a number");
    }

    void Names(const pugi::xml_node& owner, const std::string& where)
    {
        for (const char* language : {"0", "1"})
        {
            const pugi::xml_node name = owner.find_child_by_attribute("lng", language);
            if (!name || std::string_view(name.child_value()).empty())
                Problem(where, std::string("no name in language ") + language);
        }
    }

    // The term ids of a list, checked to be their positions.
    std::vector<int> Terms(const pugi::xml_node& configuration, const char* list, bool required)
    {
        std::vector<int> ids;
        const pugi::xml_node element = configuration.child(list);
        if (!element)
        {
            Problem(list, "missing");
            return ids;
        }
        if (required && !element.attribute("abbr"))
            Problem(list, "no abbr");
        for (const pugi::xml_node& term : element.children())
        {
            const std::string where = std::string(list) + " term " + std::to_string(ids.size());
            if (Integer(term.attribute("id").value()) != static_cast<int>(ids.size()))
                Problem(where, "id is not its position");
            Names(term, where);
            ids.push_back(static_cast<int>(ids.size()));
        }
        if (ids.empty())
            Problem(list, "no terms");
        return ids;
    }

private:
    std::vector<std::string>& m_problems;
};

struct TConfiguration
{
    std::map<std::string, std::string> abbr; // list -> attribute name
    std::map<std::string, std::vector<int>> ids;
};

std::string Attribute(const TConfiguration& c, const char* list)
{
    const auto found = c.abbr.find(list);
    return found == c.abbr.end() ? std::string() : found->second;
}

void CheckTemperatures(TChecker& check, const pugi::xml_node& set, bool knownModuli, const std::string& where)
{
    std::multiset<int> temperatures;
    for (const pugi::xml_node& entry : set.child("temperatures").children())
    {
        const std::optional<int> value = Integer(entry.attribute("value").value());
        const std::string at = where + " at " + entry.attribute("value").value();
        if (!value)
            check.Problem(at, "temperature is not an integer");
        else
            temperatures.insert(*value);
        if (knownModuli)
            check.Number(entry, "modulus", at);
        check.Number(entry, "reduction_factor", at);
        check.Number(entry, "reliability_indicator", at);
    }
    if (temperatures != std::multiset<int>{0, 15, 30})
        check.Problem(where, "temperatures are not 0, 15 and 30");
}

void CheckProduct(TChecker& check, const TConfiguration& c, const pugi::xml_node& product, int category,
                  const std::string& where)
{
    static const std::vector<std::vector<const char*>> kSetValues = {
        {},
        {"modulus", "tensile_strength", "crack_modulus", "poisson_coefficient", "crack_poisson_coefficient",
         "reliability_indicator"},
        {"modulus", "poisson_coefficient", "reliability_indicator"},
        {"modulus", "poisson_coefficient", "reliability_indicator"},
        {"modulus", "poisson_coefficient", "westergaard_k"}};
    const pugi::xml_node characteristics = product.child("material_characteristics");
    const std::string app = Attribute(c, "visual_appearance_terms");
    const std::string age = Attribute(c, "age_terms");
    const int characterization =
        category == 0
            ? Integer(product.attribute(Attribute(c, "material_characterization_types").c_str()).value())
                  .value_or(-1)
            : -1;
    if (category == 0)
    {
        const auto level = Integer(product.attribute(Attribute(c, "material_levels").c_str()).value());
        if (level != 0 && level != 1)
            check.Problem(where, "level is neither 0 nor 1");
        if (characterization != 0 && characterization != 1)
            check.Problem(where, "characterization is neither 0 nor 1");
        if (characterization == 0)
            for (const char* name : {"binder_in_mass", "voids_in_vol", "penetration", "randb_temp",
                                     "rheo_data", "frequency", "poisson_coefficient"})
                check.Number(characteristics, name, where);
    }
    // Soils are read for appearance 0 and age 0 only; every other product for each pair.
    const std::vector<int> appearances =
        category == 4 ? std::vector<int>{0} : c.ids.at("visual_appearance_terms");
    const std::vector<int> ages = category == 4 ? std::vector<int>{0} : c.ids.at("age_terms");
    for (int a : appearances)
        for (int g : ages)
        {
            const std::string at = where + " set " + std::to_string(a) + "/" + std::to_string(g);
            pugi::xml_node set;
            for (const pugi::xml_node& candidate : characteristics.children())
                if (candidate.attribute(app.c_str()).value() == std::to_string(a) &&
                    candidate.attribute(age.c_str()).value() == std::to_string(g))
                    set = candidate;
            if (!set)
            {
                check.Problem(at, "missing");
                continue;
            }
            if (category == 0)
            {
                if (characterization == 1)
                {
                    check.Number(set, "frequency", at);
                    check.Number(set, "poisson_coefficient", at);
                }
                CheckTemperatures(check, set, characterization == 1, at);
            }
            else
                for (const char* name : kSetValues[static_cast<std::size_t>(category)])
                    check.Number(set, name, at);
        }
}

void CheckProducts(TChecker& check, const TConfiguration& c, const pugi::xml_node& definitions)
{
    std::set<std::pair<int, int>> keys;
    const std::vector<int>& statuses = c.ids.at("default_status_terms");
    for (const pugi::xml_node& product : definitions.children())
    {
        const auto category = Integer(product.attribute(Attribute(c, "materials").c_str()).value());
        const auto id = Integer(product.attribute("id").value());
        const std::string where = std::string("product ") + product.attribute("id").value();
        if (!category || *category < 0 || *category > 4 || !id || *id < 0)
        {
            check.Problem(where, "category or id is not valid");
            continue;
        }
        if (!keys.insert({*category, *id}).second)
            check.Problem(where, "id repeated in its category");
        const auto status = Integer(product.attribute(Attribute(c, "default_status_terms").c_str()).value());
        if (!status || *status < 0 || *status >= static_cast<int>(statuses.size()))
            check.Problem(where, "no default status term");
        check.Names(product.child("product"), where);
        CheckProduct(check, c, product, *category, where);
    }
}

// The interfaces the design reads for each visual adherence answer.
void CheckAdherence(TChecker& check, const TConfiguration& c, const pugi::xml_node& definitions)
{
    const std::string category = Attribute(c, "materials");
    for (int term : c.ids.at("visual_adherence_terms"))
    {
        const std::string where = "adherence definition " + std::to_string(term);
        const pugi::xml_node definition = definitions.find_child_by_attribute(
            Attribute(c, "visual_adherence_terms").c_str(), std::to_string(term).c_str());
        std::set<std::pair<int, int>> pairs;
        for (const pugi::xml_node& entry : definition.children())
        {
            const auto upper = Integer(entry.attribute((category + "1").c_str()).value());
            const auto lower = Integer(entry.attribute((category + "2").c_str()).value());
            TRegionalSettings settings('.');
            const double bond = settings.StringToFloat(entry.child_value());
            if (!upper || !lower || settings.ErrorCode() != TRegionalSettings::Code::Done || bond < 0.0 ||
                bond > 1.0)
                check.Problem(where, "an interface is not valid");
            else
                pairs.insert({*upper, *lower});
        }
        for (const auto& pair : {std::pair{0, 2}, std::pair{1, 2}, std::pair{0, 1}})
            if (!pairs.contains(pair))
                check.Problem(where, "no interface " + std::to_string(pair.first) + " on " +
                                         std::to_string(pair.second));
    }
}

} // namespace

std::vector<std::string> CatalogueProblems(const std::filesystem::path& catalogue)
{
    std::vector<std::string> problems;
    TChecker check(problems);
    pugi::xml_document document;
    if (!document.load_file(catalogue.c_str()))
        return {"not readable XML"};
    const pugi::xml_node root = document.child("simplified_computation");
    const pugi::xml_node configuration = root.child("configuration");
    for (const char* language : {"0", "1"})
        if (!configuration.child("languages").find_child_by_attribute("id", language))
            check.Problem("languages", std::string("language ") + language + " not declared");
    TConfiguration c;
    for (const char* list : kRequiredLists)
    {
        c.ids[list] = check.Terms(configuration, list, true);
        c.abbr[list] = configuration.child(list).attribute("abbr").value();
    }
    for (const char* list : kOptionalLists)
        c.ids[list] = check.Terms(configuration, list, false);
    if (c.ids["object_represented_terms"].size() != 3)
        check.Problem("object_represented_terms", "not the three photo subjects");
    CheckProducts(check, c, root.child("material_definitions"));
    CheckAdherence(check, c, root.child("adherence_definitions"));
    return problems;
}

} // namespace testsupport
