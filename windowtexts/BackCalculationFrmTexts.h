#pragma once
// Built-in French texts of TBackCalculationFrm, the back-calculation window.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kBackCalculationFrmTexts = JoinTexts<105>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Calcul inverse", // 1
        "Nombre maximum d'itérations", // 2
        "Nombre de couches", // 3
        "Module (N/mm²)", // 4
        "E connu, cochez", // 5
        "Degré d' anisotropie (Ev/Eh)", // 6
        "Coefficient de Poisson", // 7
        "Epaisseur (mm)", // 8
        "Adhérence Totale = 1; Gliss. parfait = 0", // 9
        "Couche d'usure", // 10
        "Sous-Couche 1", // 11
        "Sous-Couche 2", // 12
        "Sous-Couche 3", // 13
        "Appareil de mesures de déflexion", // 14
        "Curviamètre", // 15
        "Falling Weight", // 16
        "Rayon (mm)", // 17
        "Pression (N/mm²)", // 18
        "Coord. x (mm)", // 19
        "Coord. y (mm)", // 20
        "Positions et déflexions mesurées", // 21
        "Nombre de capteurs", // 22
        "Positions des capteurs", // 23
        "Calcul", // 24
        "Capteurs", // 25
        "x(mm)", // 26
        "y(mm)", // 27
        "Déflexions(µm)", // 28
        "Modules élastiques de surface (N/mm²)", // 29
        "Calcul", // 30
        "Modules élastiques estimés (N/mm²)", // 31
        "(*)Modules fixés", // 32
        "E1", // 33
        "E2", // 34
        "E3", // 35
        "E4", // 36
        "Résultats de déflexions", // 37
        "Différence moyenne (µm)", // 38
        "Nombre d'itérations", // 39
        "Critère", // 40
        "1 = Convergence obtenue", // 41
        "2 = 2 modules élastiques égaux", // 42
        "3 = Ajustement non stabilisé", // 43
        "4 = Modules estimés inappropriés", // 44
        "Capteurs", // 45
        "Déflexions calculées(µm)", // 46
        "Différences(µm)", // 47
        "Retour", // 48
        "Erreur du format de donnée! Ce champ doit être un entier.", // 49
        "Remarque : 1 module peut être fixé", // 50
        "Remarque : 2 modules peuvent être fixés", // 51
        "Erreur du format de donnée! Ce champ doit être un réel.", // 52
        "Erreur d'initialisation!", // 53
        "E1(*)", // 54
        "E1", // 55
        "E2(*)", // 56
        "E2", // 57
        "E3(*)", // 58
        "E3", // 59
        "E4(*)", // 60
        "E4", // 61
        "Charge par essieu (kN): ", // 62
        "Pression (N/mm²): ", // 63
        "Coordonnée X (mm): ", // 64
        "Coordonnée Y (mm): ", // 65
        "Charge (kN): ", // 66
        "Rayon (mm): ", // 67
        "Erreur dans le nombre de capteurs!", // 68
        "Erreur de format de donnée pour la structure!", // 69
        "Erreur de format de donnée pour la charge ou les déflections!", // 70
        "Erreur dans le calcul des modules en surface!", // 71
        "Erreur d'exécution du calcul inverse!", // 72
        "Erreur de format de donnée pour la charge ou les déflections!", // 73
        "Erreur dans le calcul des modules en surface!", // 74
    }),
    // The chart of the basins, the warning after a run that did not converge, and why a run failed
    // (after text 72, by failure code 1 to 9).
    Own({
        "Déflexions mesurées", // 75
        "Déflexions calculées", // 76
        "Distance au centre de la charge (mm)", // 77
        "Déflexion (µm)", // 78
        "Le calcul inverse n'a pas convergé : les modules obtenus sont affichés mais ne sont pas retenus pour le dimensionnement. Modifiez les modules de départ ou le nombre maximum d'itérations.", // 79
        "Le calcul inverse prend 3 ou 4 couches.", // 80
        "Le calcul inverse prend de 1 à 10 capteurs.", // 81
        "Trop de modules fixés : 1 au plus avec 3 couches, 2 au plus avec 4 couches.", // 82
        "Il faut au moins un capteur de plus que de modules à calculer : fixez un module ou ajoutez des capteurs.", // 83
        "La déflexion mesurée au capteur %1 est nulle ou négative : une chaussée s'enfonce sous une charge. Vérifiez la déflexion du capteur %1.", // 84
        "Division par zéro, opération invalide ou dépassement dans le calcul : vérifiez les modules, les coefficients de Poisson, Ev/Eh, les épaisseurs et la charge.", // 85
        "Les interfaces glissent trop (adhérence proche de 0) pour le modèle multicouche : augmentez les adhérences.", // 86
        "L'intégrale des déflexions ne converge pas en un million d'évaluations : vérifiez les épaisseurs et les positions des capteurs.", // 87
        "Les déflexions ne permettent pas de distinguer les modules à calculer : fixez un module ou déplacez les capteurs.", // 88
    }),
    // Why a run was refused or failed (failure codes 10 to 13), and the warning after a run that stopped
    // at the iteration limit.
    Own({
        "Le bassin croît avec la distance : le capteur %1, le plus éloigné de la charge, mesure au moins autant que le capteur %2, le plus proche. Vérifiez les positions et les déflexions des capteurs.", // 89
        "Le capteur %1 mesure plus que le capteur %2, plus proche de la charge : un bassin de déflexion décroît avec la distance. Vérifiez la position et la déflexion du capteur %1.", // 90
        "Tous les capteurs sont à la même distance du centre de la charge : le bassin n'a pas de forme à ajuster. Placez les capteurs à des distances différentes.", // 91
        "Les modules obtenus donnent une déflexion calculée négative au capteur %1 : l'ajustement a échoué. Vérifiez la structure et les déflexions mesurées.", // 92
        "Le calcul inverse s'est arrêté au nombre maximum d'itérations : les modules obtenus sont retenus, mais l'ajustement n'était pas stabilisé. Vérifiez la différence moyenne avant de les utiliser.", // 93
    }),
    // The warning after a run that found no step lowering the misfit, why a run refused a reading (failure
    // codes 14 to 16), the reference sensors a refusal names, and an unreadable value of the sensor grid.
    Own({
        "Le calcul inverse s'est arrêté sans trouver de modules qui réduisent l'écart aux déflexions mesurées : les modules obtenus sont retenus, mais l'ajustement n'est pas établi. Vérifiez la différence moyenne avant de les utiliser.", // 94
        "La position ou la déflexion du capteur %1 n'est pas un nombre.", // 95
        "La déflexion du capteur %1 dépasse %3 µm, ce que fléchirait sous cette charge un sol de 1 N/mm², le plus souple que le calcul inverse admette : aucune chaussée ne la donne. Vérifiez la déflexion du capteur %1 et son unité (µm).", // 96
        "Les capteurs %2 et %1 sont à la même position mais mesurent des déflexions différentes. Vérifiez leurs positions et leurs déflexions.", // 97
        "Le capteur %1 est l'un des capteurs de référence du calcul (capteurs %4), qui règlent ses perturbations.", // 98
        "La valeur de la colonne « %2 » du capteur %1 ne se lit pas comme un nombre.", // 99
    }),
    // A field of the load that is refused, named by its caption (%1), and the warning after a run that
    // stopped on two equal moduli without fitting the readings.
    Own({
        "« %1 » ne se lit pas comme un nombre.", // 100
        "« %1 » doit être supérieur à 0.", // 101
        "« %1 » ne peut pas être négatif.", // 102
        "Le calcul inverse s'est arrêté sur deux modules égaux (une perturbation s'est annulée) sans ajuster les déflexions mesurées : les modules obtenus sont retenus, mais l'ajustement n'est pas établi. Vérifiez la différence moyenne avant de les utiliser.", // 103
    }),
    // The warning after a fit that gives a layer (%1) a modulus (%2) stiffer than any pavement material.
    Own({
        "Le calcul inverse donne à la couche %1 un module de %2 N/mm², plus raide que tout matériau de chaussée : même proche des déflexions mesurées, cet ajustement n'est pas établi. Les modules obtenus sont retenus ; vérifiez-les ou modifiez les modules de départ avant de les utiliser.", // 104
    }),
});
// clang-format on
static_assert(kTextCountChecked<kBackCalculationFrmTexts>);

} // namespace windowtexts
