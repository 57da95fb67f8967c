#pragma once
// Built-in French texts of TGradientThermiqueForm, the thermal-gradient chooser.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kGradientThermiqueFormTexts = JoinTexts<38>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Gradient thermique", // 1
        "Modèle :", // 2
        "Gradients thermiques", // 3
        "gradient (°C/mm)", // 4
        "Couche Béton", // 5
        "Couche Enrobé bit.", // 6
        "Couche Béton Maigre", // 7
        "Pourcentage annuel (%)", // 8
        "Hiver", // 9
        "Printemps - Automne", // 10
        "Eté", // 11
        "Coeff de dilatation (1/°C)", // 12
        "Modifié", // 13
        "Caractéristiques de la chaussée en béton", // 14
        "Le joint longitudinal est un joint d'ancrage", // 15
        "Largeur totale de la chaussée L (mm)", // 16
        "Distance minimale de l'axe de la roue à l'axe de la chaussée", // 17
        "Y: origine y = 0", // 18
        "Si la chaussée a deux voies, Y ~ 0 mm", // 19
        "Si la chaussée a trois voies, Y ~ L/6", // 20
        "Y :", // 21
        "Retour", // 22
        "Accepter", // 23
        "Problème de lecture des modèles!", // 24
        "Problème de lecture des caractéristiques du modèle!", // 25
        "Problème de lecture dans la base de données!", // 26
        "Type(s) de transfert de charge aux joints:", // 27
        "Impossible de lire les types de transfert de charge aux joints liés au modèle de gradients thermiques [%s] (ID [%d])!", // 28
        "Impossible de récupérer les liens avec le ou les type(s) de transfert de charge aux joints!", // 29
    }),
    kNumberWordsTexts, // 30-37
});
// clang-format on
static_assert(kTextCountChecked<kGradientThermiqueFormTexts>);

} // namespace windowtexts
