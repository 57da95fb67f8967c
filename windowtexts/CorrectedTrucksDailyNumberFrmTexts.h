#pragma once
// Built-in French texts of TCorrectedTrucksDailyNumberFrm, the corrected daily truck number calculator.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kCorrectedTrucksDailyNumberFrmTexts = JoinTexts<31>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Calculs des nombres de poids lourds corrigés", // 1
        "", // 2
        "Nombre de poids lourds / jour  par direction (sauf bus) :", // 3
        "Accepter", // 4
        "Quitter", // 5
        "Nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple :", // 6
        "Nombre de bus / jour :", // 7
        "Standard", // 8
        "Articulé", // 9
        "Nombre de bandes de circulation par direction :", // 10
        "Chaussée bidirectionnelle de largeur <= 5 m :", // 11
        "Largeur des bandes de circulation (m) :", // 12
        "Vitesse de dimensionnement (km/h) :", // 13
        "Carrefour, rond-point, arrêt de bus,…", // 14
        "Une erreur s'est produite durant le chargement des données des bandes de circulation!", // 15
        "Une erreur s'est produite durant le chargement des données des largeurs des bandes de circulation!", // 16
        "Une erreur s'est produite durant le chargement des données des vitesses de dimensionnement!", // 17
        "Le nombre journalier de poids lourds n'est pas un entier!", // 18
        "Le nombre journalier de bus standards n'est pas un entier!", // 19
        "Le nombre journalier de bus articulés n'est pas un entier!", // 20
        "Le nombre journalier de poids lourds doit être supérieur à zéro!", // 21
        "Le nombre total de bus étant supérieur à %.0f", // 22
        "% du nombre de poids lourds, il est recommandé de faire un calcul plus détaillé en utilisant un histogramme spécifique!", // 23
        "Impossible de trouver les données de la bande de circulation sélectionnée!", // 24
        "Impossible de trouver les données de la largeur des bandes de circulation sélectionnée!", // 25
        "Impossible de trouver les données de la vitesse de dimensionnement sélectionnée!", // 26
        "Une erreur inconnue est survenue!", // 27
        "Les calculs des nombres de poids lourds corrigés ne peuvent être effectués !", // 28
        "Nombre journalier de poids lourds corrigé pour la structure rigide :", // 29
        "Le nombre journalier de bus ne peut pas être négatif!", // 30
    }),
});
// clang-format on
static_assert(kTextCountChecked<kCorrectedTrucksDailyNumberFrmTexts>);

} // namespace windowtexts
