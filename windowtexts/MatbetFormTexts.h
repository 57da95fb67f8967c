#pragma once
// Built-in French texts of TMatbetForm, the concrete structure form; it hands slices of its table to the
// windows it opens and to its reports. Entry k is text k of the window; a creator replaces the whole table by
// sentences of the current language.
#include "windowtexts/AdherenceTexts.h"
#include "windowtexts/ConfigRapHTMLTexts.h"
#include "windowtexts/GradientThermiqueFormTexts.h"
#include "windowtexts/HTMLTexts.h"
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/SolutionGeliviteFormTexts.h"
#include "windowtexts/TextTable.h"
#include "windowtexts/WebBrowserTexts.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kMatbetFormTexts = JoinTexts<638>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Dimensionnement - Structure rigide", // 1
        "Rapport", // 2
        "Sauver la structure", // 3
        "Charger une structure", // 4
        "Configuration du rapport", // 5
        "Rapport élémentaire", // 6
        "Rapport détaillé", // 7
        "Dalle en béton", // 8
        "Classe de résistance", // 9
        "Module (N/mm²)", // 10
        "Epaisseur (mm)", // 11
        "Transfert de charge aux joints :", // 12
        "Couche intermédiaire en enrobé bitumineux", // 13
        "Valeur par défaut", // 14
        "Fondation liée", // 15
        "Type", // 16
        "Fondation non liée", // 17
        "Sous-fondation", // 18
        "Sol", // 19
        "C.B.R.", // 20
        "Portance équivalente k (N/mm³)", // 21
        "Module de Pasternak G (N/mm)", // 22
        "Adhérence", // 23
        "Modèle :", // 24
        "...", // 25
        "Nombre cumulé de poids lourds :", // 26
        "Performances de la structure", // 27
        "1. Probabilité de rupture (%) pour une durée de service de ", // 28
        "2. Pour une probabilité de rupture de ", // 29
        "Durée de vie (années) :", // 30
        "Nombre de poids lourds :", // 31
        "Surlargeur", // 32
        "Surlargeur de la dalle (mm) :", // 33
        "Facteur dynamique :", // 34
        "Coefficient de calage :", // 35
        "Gradients thermiques", // 36
        "Période d'adhérence en cours de calcul :", // 37
        "Modèle de gradients thermiques", // 38
        "Modifié", // 39
        "Calcul", // 40
        "Retour", // 41
        "Erreur dans la lecture de la hauteur du béton!", // 42
        "Erreur dans la lecture de la hauteur de l'enrobé hydrocarboné!", // 43
        "Erreur dans la lecture de la hauteur de la fondation liée!", // 44
        "Erreur dans la lecture du module de Pasternak!", // 45
        "Erreur dans la lecture du facteur dynamique!", // 46
        "Erreur dans la lecture du coefficient de calage!", // 47
        "La hauteur de béton est inférieure au minimum de ", // 48
        " !", // 49
        "La hauteur de béton est supérieure au maximum de ", // 50
        "La hauteur de l'enrobé hydrocarboné est ", // 51
        "inférieure au minimum de ", // 52
        "supérieure au maximum de ", // 53
        "La hauteur de la fondation liée est ", // 54
        "Le module de Pasternak est inférieure au minimum de ", // 55
        "Le module de Pasternak est supérieure au maximum de ", // 56
        "Le facteur dynamique est inférieure au minimum de ", // 57
        "Le facteur dynamique est supérieure au maximum de ", // 58
        "Le coefficient de calage est inférieure au minimum de ", // 59
        "Le coefficient de calage est supérieure au maximum de ", // 60
        "Erreur dans la lecture de la portance équivalente!", // 61
        "La portance est inférieure au minimum de ", // 62
        "La portance est supérieure au maximum de ", // 63
        "Erreur dans la lecture de la hauteur de la fondation!", // 64
        "Erreur dans la lecture de la hauteur de la sous-fondation!", // 65
        "La hauteur de la fondation est ", // 66
        "La hauteur de la sous-fondation est ", // 67
        "Erreur dans la valeur du module de la fondation non liée!", // 68
        "Erreur dans la valeur du module de la sous-fondation!", // 69
        "Erreur dans la valeur du C.B.R. du sol!", // 70
        "Erreur dans la valeur du module du béton!", // 71
        "Erreur dans la valeur du module de l'enrobé!", // 72
        "Erreur dans la valeur du module de la fondation liée!", // 73
        "Erreur dans les propriétés géométriques de la structure!", // 74
        "Erreur dans les propriétés mécaniques de la structure!", // 75
        "Cette structure est irréaliste!", // 76
        "Rigide", // 77
        "La structure ne résiste pas au gel! Redimensionner?", // 78
        "Dimensionnement au gel", // 79
        "Les caractéristiques du trafic ne sont pas définies! Calcul impossible.", // 80
        "Les données climatiques ne sont pas définies! Calcul impossible.", // 81
        "Erreur du format de donnée! ", // 82
        "Ce champ doit être un entier.", // 83
        "Ce champ doit être un réel.", // 84
        "Erreur d'initialisation!", // 85
        "rapportCR", // 86
        "Structure Rigide", // 87
        "Renforcement - Rapport élémentaire", // 88
        "Dimensionnement - Rapport élémentaire", // 89
        "Rapport de la structure rigide", // 90
        "Renforcement - Rapport détaillé", // 91
        "Dimensionnement - Rapport détaillé", // 92
        "Problème de lecture des modèles!", // 93
        "Problème de lecture des caractéristiques du modèle!", // 94
        "Problème de lecture dans la base de données !", // 95
        "Béton : ", // 96
        "Résistance à la compression sur cylindre caractéristique (N/mm²) : ", // 97
        "Type de Transfert au joint : ", // 98
        "Coefficient de transfert au joint : ", // 99
        "Fondation liée : ", // 100
        "Module (N/mm²) : ", // 101
        "Résistance-traction (N/mm²): ", // 102
        "Module fissuré (N/mm²): ", // 103
        "Coefficient de Poisson : ", // 104
        "Fondation non liée : ", // 105
        "Sous-fondation : ", // 106
        "Sol : ", // 107
        "C.B.R. : ", // 108
    }),
    Entries(kConfigRapHTMLTexts, 1, 9), // 109-117
    Entries(kGradientThermiqueFormTexts, 1, 26), // 118-143
    Entries(kHTMLTexts, 1, 225), // 144-368
    Entries(kWebBrowserTexts, 1, 15), // 369-383
    Entries(kSolutionGeliviteFormTexts, 2, 7), // 384-389
    Entries(kAdherenceTexts, 1, 38), // 390-427
    Entries(kHTMLTexts, 226, 269), // 428-471
    Own({
        "L'option C.B.R. n'est plus disponible!", // 472
    }),
    Entries(kHTMLTexts, 270, 314), // 473-517
    Own({
        "Probabilité de rupture (%) :", // 518
        "Erreur dans la valeur de la probabilité de rupture encodée!", // 519
        "La valeur de la probabilité de rupture ", // 520
        "%", // 521
        "Probabilité de rupture choisie pour calculer la durée de vie et le nombre de poids lourds admissible", // 522
        " années", // 523
        "est inférieure au minimum de ", // 524
        " !", // 525
        "est supérieure au maximum de ", // 526
    }),
    Entries(kHTMLTexts, 315, 317), // 527-529
    Own({
        "Durée de vie (Béton)", // 530
    }),
    Entries(kHTMLTexts, 318, 320), // 531-533
    Entries(kGradientThermiqueFormTexts, 27, 29), // 534-536
    Own({
        "La structure ", // 537
        "ne résiste pas", // 538
        "résiste", // 539
        " au gel :", // 540
        " épaisseur de la structure < ", // 541
        " Il n'est pas nécessaire de procéder au dimensionnement au gel-dégel (", // 542
        " cm (", // 543
        "Sol non gélif", // 544
        "Sol moyennement gélif", // 545
        "Sol fortement gélif", // 546
        "Rupture par fissuration du revêtement en béton", // 547
        "Rupture par fissuration du revêtement en béton, après fissuration de la fondation liée", // 548
    }),
    Entries(kHTMLTexts, 321, 324), // 549-552
    Entries(kAdherenceTexts, 39, 39), // 553
    Own({
        "Rigide", // 554
        "Erreur dans base de données: Limite minimale de la hauteur du béton n'est pas spécifiée!", // 555
        "Erreur dans base de données: Limite maximale de la hauteur du béton n'est pas spécifiée!", // 556
        "Erreur dans base de données: Limites de la hauteur du béton ne sont pas correctes!", // 557
        "Erreur dans base de données: Hauteur de béton par défaut n'est pas spécifiée!", // 558
        "Erreur dans base de données: Hauteur de béton par défaut n'est pas correcte!", // 559
        "Erreur dans base de données: Incrément de la hauteur de béton n'est pas spécifié!", // 560
        "Erreur dans base de données: Incrément de la hauteur de béton n'est pas correct!", // 561
        "Erreur dans base de données: Limite minimale de l'enrobé bitumineux n'est pas spécifiée!", // 562
        "Erreur dans base de données: Limite maximale de l'enrobé bitumineux n'est pas spécifiée!", // 563
        "Erreur dans base de données: Limites de l'enrobé bitumineux ne sont pas correctes!", // 564
        "Erreur dans base de données: Hauteur de l'enrobé bitumineux par défaut n'est pas spécifiée!", // 565
        "Erreur dans base de données: Hauteur de l'enrobé bitumineux par défaut n'est pas correcte!", // 566
        "Erreur dans base de données: Incrément de la hauteur de l'enrobé bitumineux n'est pas spécifié!", // 567
        "Erreur dans base de données: Incrément de la hauteur de l'enrobé bitumineux n'est pas correct!", // 568
        "Erreur dans base de données: Limite minimale de la fondation liée n'est pas spécifiée!", // 569
        "Erreur dans base de données: Limite maximale de la fondation liée n'est pas spécifiée!", // 570
        "Erreur dans base de données: Limites de la fondation liée ne sont pas correctes!", // 571
        "Erreur dans base de données: Hauteur de la fondation liée par défaut n'est pas spécifiée!", // 572
        "Erreur dans base de données: Hauteur de la fondation liée par défaut n'est pas correcte!", // 573
        "Erreur dans base de données: Incrément de la hauteur de la fondation liée n'est pas spécifié!", // 574
        "Erreur dans base de données: Incrément de la hauteur de la fondation liée n'est pas correct!", // 575
        "Erreur dans base de données: Limite minimale de la fondation non liée n'est pas spécifiée!", // 576
        "Erreur dans base de données: Limite maximale de la fondation non liée n'est pas spécifiée!", // 577
        "Erreur dans base de données: Limites de la fondation non liée ne sont pas correctes!", // 578
        "Erreur dans base de données: Hauteur de la fondation non liée par défaut n'est pas spécifiée!", // 579
        "Erreur dans base de données: Hauteur de la fondation non liée par défaut n'est pas correcte!", // 580
        "Erreur dans base de données: Incrément de la hauteur de la fondation non liée n'est pas spécifié!", // 581
        "Erreur dans base de données: Incrément de la hauteur de la fondation non liée n'est pas correct!", // 582
        "Erreur dans base de données: Limite minimale de la sous-fondation n'est pas spécifiée!", // 583
        "Erreur dans base de données: Limite maximale de la sous-fondation n'est pas spécifiée!", // 584
        "Erreur dans base de données: Limites de la sous-fondation ne sont pas correctes!", // 585
        "Erreur dans base de données: Hauteur de la sous-fondation par défaut n'est pas spécifiée!", // 586
        "Erreur dans base de données: Hauteur de la sous-fondation par défaut n'est pas correcte!", // 587
        "Erreur dans base de données: Incrément de la hauteur de la sous-fondation n'est pas spécifié!", // 588
        "Erreur dans base de données: Incrément de la hauteur de la sous-fondation n'est pas correct!", // 589
        "Impossible de récupérer les liens avec le ou les type(s) de transfert de charge aux joints!", // 590
    }),
    Entries(kHTMLTexts, 325, 354), // 591-620
    Own({
        "Matériau introuvable dans la base de données : ", // 621
        "Aucun modèle d'adhérence n'est sélectionné! Calcul abandonné", // 622
        "Impossible de lire le modèle d'adhérence dans la base de données! Calcul abandonné", // 623
        "non déterminé", // 624
        "non trouvée, limite de recherche atteinte : ", // 625
    }),
    Entries(kNumberWordsTexts, 0, 7), // 626-633: the refusal words of the thermal-gradient chooser and the
                                      // adherence-model editor
    Own({
        "Les matériaux de ce cas ont été enregistrés dans l'autre langue : ils sont choisis ici sous leur nom dans "
        "cette langue. Vérifiez-les avant le calcul.", // 634
        "Modules d'un calcul inverse dont l'ajustement n'était pas stabilisé. Vérifiez la différence moyenne du calcul inverse avant de les utiliser.", // 635
    }),
    Entries(kWebBrowserTexts, 16, 16), // 636: the report viewer's reason for a greyed Print
    Own({
        "Le modèle « %1 » ne s'applique pas au type de joint « %2 » (facteur dynamique %3) : le type de joint "
        "devient « %4 » (facteur dynamique %5).", // 637
    }),
});
// clang-format on
static_assert(kTextCountChecked<kMatbetFormTexts>);

} // namespace windowtexts
