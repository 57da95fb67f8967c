#include "foundation/AboutTexts.h"

#include "foundation/md5Cls.h"

#include <optional>

namespace
{

constexpr TAboutTexts kBuiltIn{"Administration routière de Brelvan, direction technique",
                               "Conception et réalisation : bureau d'études Stratova",
                               "En partenariat avec la fédération routière Cendrix",
                               "2004 - 2026",
                               {"Responsable du programme", "Expert chaussées neuves", "Expert renforcement"},
                               {"Chef de projet logiciel", "Ingénieur calcul de structures",
                                "Ingénieur matériaux bitumineux", "Ingénieur béton", "Développeur interfaces",
                                "Développeur bases de données", "Responsable qualité"},
                               {"Délégué technique", "Coordinateur des essais"}};

// One character of a line: only plain ASCII letters and digits are taken, so that the composed text
// is the same whatever encoding the texts travel in.
std::optional<char> CharAt(std::string_view text, std::size_t position)
{
    if (position >= text.size())
        return std::nullopt;
    const char c = text[position];
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!plain)
        return std::nullopt;
    return c;
}

struct TPick
{
    std::string_view text;
    std::size_t position;
};

template <std::size_t N>
std::optional<std::string> Compose(const std::array<TPick, N>& picks)
{
    std::string result;
    for (const TPick& pick : picks)
    {
        const auto c = CharAt(pick.text, pick.position);
        if (!c)
            return std::nullopt;
        result += *c;
    }
    return result;
}

} // namespace

const TAboutTexts& BuiltInAboutTexts()
{
    return kBuiltIn;
}

std::string BuildPrimaryKeySource(const TAboutTexts& t)
{
    const std::array<TPick, 9> letters = {{{t.AdministrationCredits[0], 3},
                                           {t.MakerCredits[1], 5},
                                           {t.AdministrationCredits[2], 9},
                                           {t.Years, 2},
                                           {t.MakerCredits[4], 3},
                                           {t.MakerCredits[6], 12},
                                           {t.AdministrationCredits[1], 7},
                                           {t.MakerCredits[3], 2},
                                           {t.Years, 10}}};
    auto composed = Compose(letters);
    const auto digit = CharAt(t.Years, 3);
    const auto tail =
        Compose(std::array<TPick, 2>{{{t.FederationCredits[0], 3}, {t.FederationCredits[1], 9}}});
    if (!composed || !digit || !tail || *digit < '0' || *digit > '9')
        return {};
    char& raised = (*composed)[4];
    if (raised >= 'a' && raised <= 'z')
        raised = static_cast<char>(raised - 'a' + 'A');
    return *composed + std::to_string((*digit - '0') + 1) + *tail;
}

std::string BuildSecondaryKeySource(const TAboutTexts& t)
{
    const std::array<TPick, 11> letters = {{{t.Administration, 4},
                                            {t.Maker, 12},
                                            {t.Federation, 3},
                                            {t.Administration, 18},
                                            {t.Maker, 30},
                                            {t.Federation, 23},
                                            {t.Administration, 1},
                                            {t.Maker, 6},
                                            {t.Federation, 40},
                                            {t.Administration, 33},
                                            {t.Maker, 47}}};
    return Compose(letters).value_or(std::string());
}

std::string DeriveDatabasePassword(std::string_view keySource)
{
    const Tmd5Cls md5;
    return Tmd5Cls::TrimAndCutTo20(Tmd5Cls::DigestToHex(md5.DigestString(keySource)));
}
