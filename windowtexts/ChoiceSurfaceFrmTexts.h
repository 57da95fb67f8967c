#pragma once
// Built-in French texts of TChoiceSurfaceFrm, the surfacing choice.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kChoiceSurfaceFrmTexts = JoinTexts<14>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Choix d'un revêtement", // 1
        "Couche existante", // 2
        "Enrobé bitumineux", // 3
        "Béton", // 4
        "Aucune", // 5
        "Veuillez choisir un revêtement :", // 6
        "Ok", // 7
        "Retour", // 8
        "Veuillez sélectionner un revêtement!", // 9
        "Aucune image trouvée, l'installation n'est pas complète !", // 10
        "Impossible de charger les images des revêtements dont la structure est composée de ", // 11
        "couche(s) car le chemin d'accès est introuvable !", // 12
        "Le chargement de la 2ème image est impossible!\rMais la sélection s'est effectuée correctement.", // 13
    }),
});
// clang-format on
static_assert(kTextCountChecked<kChoiceSurfaceFrmTexts>);

} // namespace windowtexts
