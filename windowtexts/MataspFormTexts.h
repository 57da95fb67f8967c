#pragma once
// Built-in French texts of TMataspForm, the asphalt structure form; it hands slices of its table to the
// windows it opens and to its reports. Entry k is text k of the window; a creator replaces the whole table by
// sentences of the current language.
#include "windowtexts/AdherenceTexts.h"
#include "windowtexts/ChoiceSurfaceFrmTexts.h"
#include "windowtexts/ConfigRapHTMLTexts.h"
#include "windowtexts/GradientThermiqueFormTexts.h"
#include "windowtexts/HTMLTexts.h"
#include "windowtexts/MatbetFormTexts.h"
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/RuttingFormTexts.h"
#include "windowtexts/SolutionGeliviteFormTexts.h"
#include "windowtexts/TextTable.h"
#include "windowtexts/WebBrowserTexts.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kMataspFormTexts = JoinTexts<782>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Structure semi-rigide ou souple", // 1
        "Sauver la structure", // 2
        "Charger une structure", // 3
        "Rapport", // 4
        "Configuration du rapport", // 5
        "Rapport élémentaire", // 6
        "-", // 7
        "Rapport détaillé", // 8
        "Type de renforcement", // 9
        "Overlay", // 10
        "Inlay", // 11
        "Couches bitumineuses", // 12
        "Nombre de couches :", // 13
        "Choix du revêtement...", // 14
        "Type", // 15
        "Epaisseur (mm)", // 16
        "Couche d'usure", // 17
        "Sous-Couche 1", // 18
        "Sous-Couche 2", // 19
        "Sous-Couche 3", // 20
        "Module (N/mm²)", // 21
        "Température (°C)", // 22
        "Bitume modifié : orniérage non calculé", // 23
        "Fondation liée", // 24
        "Fondation non liée", // 25
        "Sous-fondation", // 26
        "Sol", // 27
        "C.B.R.", // 28
        "Degré d'anisotropie (Ev/Eh)", // 29
        "Adhérence", // 30
        "Modèle :", // 31
        "Age de la chaussée :", // 32
        "...", // 33
        "Couches en béton", // 34
        "Transfert de charge aux joints :", // 35
        "Gradients thermiques", // 36
        "Modèle de gradients thermiques", // 37
        "Calcul", // 38
        "Nombre cumulé de poids lourds :", // 39
        "Structure globale", // 40
        "1. Probabilité de rupture (%) pour une durée de service de ", // 41
        "2. Pour une probabilité de rupture de ", // 42
        "Durée de vie (années) :", // 43
        "Nombre de poids lourds :", // 44
        "Orniérage", // 45
        "Retour", // 46
        "Dimensionnement - Structure semi-rigide ou souple", // 47
        "Semi-rigide", // 48
        "Souple", // 49
        "Dimensionnement", // 50
        "Renforcement", // 51
        "Overlay sur béton existant", // 52
        "Overlay sur enrobé existant", // 53
        "Inlay sur béton existant", // 54
        "Inlay sur enrobé existant", // 55
        "Inlay", // 56
        "Nouvelle structure", // 57
        "Structure existante", // 58
        "Couche existante", // 59
        "Nouvelle couche", // 60
        "Erreur dans le nombre de couches d'enrobés!", // 61
        "Erreur dans l'épaisseur de la couche d'usure!", // 62
        "La valeur de l'épaisseur de la couche d'usure doit être supérieure à zéro!", // 63
        "Erreur dans l'épaisseur de la sous-couche 1!", // 64
        "La valeur de l'épaisseur de la sous-couche 1 doit être supérieure à zéro!", // 65
        "Erreur dans l'épaisseur de la sous-couche 2!", // 66
        "La valeur de l'épaisseur de la sous-couche 2 doit être supérieure à zéro!", // 67
        "Erreur dans l'épaisseur de la sous-couche 3!", // 68
        "La valeur de l'épaisseur de la sous-couche 3 doit être supérieure à zéro!", // 69
        "Erreur dans l'épaisseur de la fondation non liée!", // 70
        "La valeur de l'épaisseur de la fondation non liée doit être supérieure ou égale à zéro!", // 71
        "Erreur dans l'épaisseur de la sous-fondation!", // 72
        "La valeur de l'épaisseur de la sous-fondation doit être supérieure ou égale à zéro!", // 73
        "Erreur dans la valeur du CBR!", // 74
        "Erreur dans la valeur du module du sol!", // 75
        "Erreur dans la valeur du module de la sous-fondation!", // 76
        "Erreur dans la valeur du module de la fondationnon liée!", // 77
        "Erreur dans la valeur du module du béton!", // 78
        "La hauteur de la couche d'usure ", // 79
        "La hauteur de la sous-couche ", // 80
        "Erreur dans la valeur du module de l'enrobé!", // 81
        "Erreur dans la valeur de température de l'enrobé!", // 82
        "est inférieure au minimum de ", // 83
        " !", // 84
        "est supérieure au maximum de ", // 85
        "La hauteur de la fondation non liée ", // 86
        "La hauteur de la sous-fondation ", // 87
        "La valeur du CBR ", // 88
        "La valeur de l'anisotropie ", // 89
        "Couche cible non trouvée!", // 90
        "Erreur dans l'épaisseur de la fondation liée!", // 91
        "La valeur de l'épaisseur de la fondation liée doit être supérieure à zéro!", // 92
        "Erreur dans la valeur du module de la fondation liée!", // 93
        "La hauteur de la fondation liée ", // 94
        "Béton", // 95
        "Enr. Bit.", // 96
        "La rupture se produit dans le sol (déformation permanente qui peut se traduire par un affaissement). Néanmoins, nous considérons que celle-ci ne doit pas être prise en compte dans le dimensionnement. En contre-partie, nous conseillons de prévoir un revêtement en dalles goujonnées ou en béton armé continu", // 97
        " années", // 98
        "La structure ne résiste pas au gel! Redimensionner?", // 99
        "Dimensionnement au gel", // 100
        "Le type de structure n'a pas été défini! Calcul abandonné", // 101
        "Les caractéristiques du trafic n'ont pas été introduites! Calcul abandonné", // 102
        "Les données climatiques ne sont pas définies! Calcul abandonné", // 103
        "Structure Semi-Rigide", // 104
        "Rapport de la structure semi-rigide", // 105
        "rapportCSR", // 106
        "Structure Souple", // 107
        "Rapport de la structure souple", // 108
        "rapportCS", // 109
        "Durée de vie résiduelle", // 110
        "Rapport de renforcement", // 111
        "Overlay sur revêtement ", // 112
        "en béton existant", // 113
        "bitumineux existant", // 114
        "Inlay sur revêtement ", // 115
        " - Rapport élémentaire", // 116
        " - Rapport détaillé", // 117
        "Erreur du format de donnée! ", // 118
        "Ce champ doit être un entier.", // 119
        "Ce champ doit être un réel.", // 120
        "Erreur d'initialisation!", // 121
        "Le calcul de l'orniérage est désactivé pour les enrobés contenant un bitume modifié (voir aide).", // 122
        "Caractéristiques du matériau", // 123
        "Fondation liée : ", // 124
        "Module (N/mm²) : ", // 125
        "Résistance-traction (N/mm²): ", // 126
        "Module fissuré (N/mm²): ", // 127
        "Coefficient de Poisson : ", // 128
        "Fondation non liée : ", // 129
        "Sous-fondation : ", // 130
        "Sol : ", // 131
        "C.B.R. : ", // 132
        "Renforcement - ", // 133
        "Inlay Béton", // 134
        "Inlay Enrobé bitumineux", // 135
        "Enrobé : ", // 136
        "Liant (%): ", // 137
        "Vide (%): ", // 138
        "Pénétration (1/10mm): ", // 139
        "Température A&B (°C): ", // 140
        "Béton : ", // 141
        "Résistance à la compression sur cylindre caractéristique (N/mm²) : ", // 142
        "Durée de vie (Béton)", // 143
        "Durée de vie (Enrobé)", // 144
        "Type de Transfert au joint : ", // 145
        "Coefficient de transfert au joint : ", // 146
        "Base de données - Adhérence", // 147
        "Problème de lecture des caractéristiques du modèle!", // 148
        "Problème de lecture dans la base de données !", // 149
        "Problème de lecture des modèles de gradients thermiques!", // 150
    }),
    Entries(kChoiceSurfaceFrmTexts, 1, 13), // 151-163
    Entries(kConfigRapHTMLTexts, 1, 9), // 164-172
    Entries(kGradientThermiqueFormTexts, 1, 26), // 173-198
    Entries(kRuttingFormTexts, 1, 20), // 199-218
    Entries(kHTMLTexts, 1, 225), // 219-443
    Entries(kWebBrowserTexts, 1, 15), // 444-458
    Entries(kSolutionGeliviteFormTexts, 2, 7), // 459-464
    Entries(kAdherenceTexts, 2, 38), // 465-501
    Own({
        "MC", // 502
        "MC : enrobé à module connu", // 503
        "Durée de vie (Enrobé à module connu)", // 504
        "Overlay sur enrobé à module connu existant", // 505
        "Inlay sur enrobé à module connu existant", // 506
        "Enr. Bit. MC", // 507
        "Enrobé MC : ", // 508
        "T (°C) : ", // 509
        " - E (N/mm²) : ", // 510
        " - F (Hz) : ", // 511
        "bitumineux à module connu existant", // 512
    }),
    Entries(kHTMLTexts, 226, 268), // 513-555
    Own({
        "Epsilon6 (µStrain) : ", // 556
        "Epsilon6 (µStrain) : ", // 557
    }),
    Entries(kHTMLTexts, 269, 269), // 558
    Own({
        "L'option C.B.R. n'est plus disponible!", // 559
        "Probabilité de rupture (%) :", // 560
        "Erreur dans la valeur de la probabilité de rupture encodée!", // 561
        "La valeur de la probabilité de rupture ", // 562
        "%", // 563
    }),
    Entries(kHTMLTexts, 270, 295), // 564-589
    Own({
        "La structure ", // 590
        "ne résiste pas", // 591
        "résiste", // 592
        " au gel :", // 593
        " épaisseur de la structure < ", // 594
        " Il n'est pas nécessaire de procéder au dimensionnement au gel-dégel (", // 595
        " cm (", // 596
        "Sol non gélif", // 597
        "Sol moyennement gélif", // 598
        "Sol fortement gélif", // 599
        "Rupture inconnue", // 600
        "Rupture par déformation excessive à la base de l'enrobé", // 601
        "Rupture par déformation excessive à la base de l'enrobé, après fissuration de la fondation liée", // 602
        "Rupture par déformation excessive au niveau du sol", // 603
        "Rupture par déformation excessive au niveau du sol, après fissuration de la fondation liée", // 604
    }),
    Entries(kHTMLTexts, 296, 314), // 605-623
    Own({
        "Probabilité de rupture choisie pour calculer la durée de vie et le nombre de poids lourds admissible", // 624
    }),
    Entries(kHTMLTexts, 315, 320), // 625-630
    Entries(kGradientThermiqueFormTexts, 27, 29), // 631-633
    Entries(kHTMLTexts, 321, 324), // 634-637
    Entries(kAdherenceTexts, 39, 39), // 638
    Entries(kAdherenceTexts, 25, 28), // 639-642
    Own({
        "Erreur dans base de données: Limite minimale de la fondation liée n'est pas spécifiée!", // 643
        "Erreur dans base de données: Limite maximale de la fondation liée n'est pas spécifiée!", // 644
        "Erreur dans base de données: Limites de la fondation liée ne sont pas correctes!", // 645
        "Erreur dans base de données: Hauteur de la fondation liée par défaut n'est pas spécifiée!", // 646
        "Erreur dans base de données: Hauteur de la fondation liée par défaut n'est pas correcte!", // 647
        "Erreur dans base de données: Incrément de la hauteur de la fondation liée n'est pas spécifié!", // 648
        "Erreur dans base de données: Incrément de la hauteur de la fondation liée n'est pas correct!", // 649
        "Erreur dans base de données: Limite minimale de la fondation non liée n'est pas spécifiée!", // 650
        "Erreur dans base de données: Limite maximale de la fondation non liée n'est pas spécifiée!", // 651
        "Erreur dans base de données: Limites de la fondation non liée ne sont pas correctes!", // 652
        "Erreur dans base de données: Hauteur de la fondation non liée par défaut n'est pas spécifiée!", // 653
        "Erreur dans base de données: Hauteur de la fondation non liée par défaut n'est pas correcte!", // 654
        "Erreur dans base de données: Incrément de la hauteur de la fondation non liée n'est pas spécifié!", // 655
        "Erreur dans base de données: Incrément de la hauteur de la fondation non liée n'est pas correct!", // 656
        "Erreur dans base de données: Limite minimale de la sous-fondation n'est pas spécifiée!", // 657
        "Erreur dans base de données: Limite maximale de la sous-fondation n'est pas spécifiée!", // 658
        "Erreur dans base de données: Limites de la sous-fondation ne sont pas correctes!", // 659
        "Erreur dans base de données: Hauteur de la sous-fondation par défaut n'est pas spécifiée!", // 660
        "Erreur dans base de données: Hauteur de la sous-fondation par défaut n'est pas correcte!", // 661
        "Erreur dans base de données: Incrément de la hauteur de la sous-fondation n'est pas spécifié!", // 662
        "Erreur dans base de données: Incrément de la hauteur de la sous-fondation n'est pas correct!", // 663
        "Erreur dans base de données: Limite minimale du CBR n'est pas spécifiée!", // 664
        "Erreur dans base de données: Limite maximale du CBR n'est pas spécifiée!", // 665
        "Erreur dans base de données: Limites du CBR ne sont pas correctes!", // 666
        "Erreur dans base de données: Valeur du CBR par défaut n'est pas spécifiée!", // 667
        "Erreur dans base de données: Valeur du CBR par défaut n'est pas correcte!", // 668
        "Erreur dans base de données: Incrément du CBR n'est pas spécifié!", // 669
        "Erreur dans base de données: Incrément du CBR n'est pas correct!", // 670
        "Le calcul est impossible !", // 671
        "Le mode de rupture affiché correspond au risque fourni par l'utilisateur [", // 672
        "%].", // 673
        "Le mode de rupture le plus probable reste néanmoins celui calculé avec un risque de 50 % :", // 674
        "Erreur dans base de données: Limite minimale de la hauteur du béton n'est pas spécifiée!", // 675
        "Erreur dans base de données: Limite maximale de la hauteur du béton n'est pas spécifiée!", // 676
        "Erreur dans base de données: Limites de la hauteur du béton ne sont pas correctes!", // 677
        "Erreur dans base de données: Hauteur de béton par défaut n'est pas spécifiée!", // 678
        "Erreur dans base de données: Hauteur de béton par défaut n'est pas correcte!", // 679
        "Erreur dans base de données: Incrément de la hauteur de béton n'est pas spécifié!", // 680
        "Erreur dans base de données: Incrément de la hauteur de béton n'est pas correct!", // 681
        "Erreur dans base de données: Limite minimale de la hauteur de l'enrobé bitumineux (EH) n'est pas spécifiée!", // 682
        "Erreur dans base de données: Limite maximale de la hauteur de l'enrobé bitumineux (EH) n'est pas spécifiée!", // 683
        "Erreur dans base de données: Limites de la hauteur de l'enrobé bitumineux (EH) ne sont pas correctes!", // 684
        "Erreur dans base de données: Hauteur de l'enrobé bitumineux (EH) par défaut n'est pas spécifiée!", // 685
        "Erreur dans base de données: Hauteur de l'enrobé bitumineux (EH) par défaut n'est pas correcte!", // 686
        "Erreur dans base de données: Incrément de la hauteur de l'enrobé bitumineux (EH) n'est pas spécifié!", // 687
        "Erreur dans base de données: Incrément de la hauteur de l'enrobé bitumineux (EH) n'est pas correct!", // 688
        "Erreur dans base de données: Limite minimale de la hauteur de la couche d'usure (EH) n'est pas spécifiée!", // 689
        "Erreur dans base de données: Limite maximale de la hauteur de la couche d'usure (EH) n'est pas spécifiée!", // 690
        "Erreur dans base de données: Limites de la hauteur de la couche d'usure (EH) ne sont pas correctes!", // 691
        "Erreur dans base de données: Hauteur de la couche d'usure (EH) par défaut n'est pas spécifiée!", // 692
        "Erreur dans base de données: Hauteur de la couche d'usure (EH) par défaut n'est pas correcte!", // 693
        "Erreur dans base de données: Incrément de la hauteur de la couche d'usure (EH) n'est pas spécifié!", // 694
        "Erreur dans base de données: Incrément de la hauteur de la couche d'usure (EH) n'est pas correct!", // 695
        "Erreur dans base de données: Limite minimale de la hauteur de la sous-couche (EH) n'est pas spécifiée!", // 696
        "Erreur dans base de données: Limite maximale de la hauteur de la sous-couche (EH) n'est pas spécifiée!", // 697
        "Erreur dans base de données: Limites de la hauteur de la sous-couche (EH) ne sont pas correctes!", // 698
        "Erreur dans base de données: Hauteur de la sous-couche (EH) par défaut n'est pas spécifiée!", // 699
        "Erreur dans base de données: Hauteur de la sous-couche (EH) par défaut n'est pas correcte!", // 700
        "Erreur dans base de données: Incrément de la hauteur de la sous-couche (EH) n'est pas spécifié!", // 701
        "Erreur dans base de données: Incrément de la hauteur de la sous-couche (EH) n'est pas correct!", // 702
        "Erreur dans base de données: Limite minimale de la hauteur du béton n'est pas spécifiée!", // 703
        "Erreur dans base de données: Limite maximale de la hauteur du béton n'est pas spécifiée!", // 704
        "Erreur dans base de données: Limites de la hauteur du béton ne sont pas correctes!", // 705
        "Erreur dans base de données: Hauteur de béton par défaut n'est pas spécifiée!", // 706
        "Erreur dans base de données: Hauteur de béton par défaut n'est pas correcte!", // 707
        "Erreur dans base de données: Incrément de la hauteur de béton n'est pas spécifié!", // 708
        "Erreur dans base de données: Incrément de la hauteur de béton n'est pas correct!", // 709
        "Erreur dans base de données: Limite minimale de la hauteur de la couche d'usure (EMC) n'est pas spécifiée!", // 710
        "Erreur dans base de données: Limite maximale de la hauteur de la couche d'usure (EMC) n'est pas spécifiée!", // 711
        "Erreur dans base de données: Limites de la hauteur de la couche d'usure (EMC) ne sont pas correctes!", // 712
        "Erreur dans base de données: Hauteur de la couche d'usure (EMC) par défaut n'est pas spécifiée!", // 713
        "Erreur dans base de données: Hauteur de la couche d'usure (EMC) par défaut n'est pas correcte!", // 714
        "Erreur dans base de données: Incrément de la hauteur de la couche d'usure (EMC) n'est pas spécifié!", // 715
        "Erreur dans base de données: Incrément de la hauteur de la couche d'usure (EMC) n'est pas correct!", // 716
        "Erreur dans base de données: Limite minimale de la hauteur de la sous-couche (EMC) n'est pas spécifiée!", // 717
        "Erreur dans base de données: Limite maximale de la hauteur de la sous-couche (EMC) n'est pas spécifiée!", // 718
        "Erreur dans base de données: Limites de la hauteur de la sous-couche (EMC) ne sont pas correctes!", // 719
        "Erreur dans base de données: Hauteur de la sous-couche (EMC) par défaut n'est pas spécifiée!", // 720
        "Erreur dans base de données: Hauteur de la sous-couche (EMC) par défaut n'est pas correcte!", // 721
        "Erreur dans base de données: Incrément de la hauteur de la sous-couche (EMC) n'est pas spécifié!", // 722
        "Erreur dans base de données: Incrément de la hauteur de la sous-couche (EMC) n'est pas correct!", // 723
        "Erreur dans base de données: Limite minimale de la hauteur de l'enrobé bitumineux (EMC) n'est pas spécifiée!", // 724
        "Erreur dans base de données: Limite maximale de la hauteur de l'enrobé bitumineux (EMC) n'est pas spécifiée!", // 725
        "Erreur dans base de données: Limites de la hauteur de l'enrobé bitumineux (EMC) ne sont pas correctes!", // 726
        "Erreur dans base de données: Hauteur de l'enrobé bitumineux (EMC) par défaut n'est pas spécifiée!", // 727
        "Erreur dans base de données: Hauteur de l'enrobé bitumineux (EMC) par défaut n'est pas correcte!", // 728
        "Erreur dans base de données: Incrément de la hauteur de l'enrobé bitumineux (EMC) n'est pas spécifié!", // 729
        "Erreur dans base de données: Incrément de la hauteur de l'enrobé bitumineux (EMC) n'est pas correct!", // 730
        "Le calcul de la probabilité de rupture pour la durée de vie souhaitée a échoué!", // 731
        "Le nombre d'itération lié au calcul de la probabilité de rupture pour la durée de vie souhaitée est arrivé à son maximum (10)", // 732
        "Erreur inconnue durant le calcul des déformations", // 733
        "Remarque sur l'endommagement", // 734
        "L'endommagement est la somme, sur toute la durée de service, des rapports entre le nombre de poids lourds qui passent et le nombre admissible de chaque couche; une valeur de 1 correspond à la fin de la durée de vie de la couche.", // 735
    }),
    Entries(kHTMLTexts, 325, 354), // 736-765
    Own({
        "Matériau introuvable dans la base de données : ", // 766
        "Aucun modèle d'adhérence n'est sélectionné! Calcul abandonné", // 767
    }),
    kNumberWordsTexts, // 768-775, handed to the adherence-model editor and the thermal-gradient chooser
    Own({
        "Modules d'un calcul inverse dont l'ajustement n'était pas stabilisé. Vérifiez la différence moyenne du calcul inverse avant de les utiliser.", // 776
    }),
    Entries(kWebBrowserTexts, 16, 16), // 777: the report viewer's reason for a greyed Print
    Own({
        "Les matériaux de ce cas ont été enregistrés dans l'autre langue : ils sont choisis ici sous leur nom dans "
        "cette langue. Vérifiez-les avant le calcul.", // 778
    }),
    Entries(kMatbetFormTexts, 547, 548), // 779-780: the failure of a concrete layer that governs
    Own({
        "Probabilité de rupture si le sol était pris en compte (%) : ", // 781
    }),
});
// clang-format on
static_assert(kTextCountChecked<kMataspFormTexts>);

} // namespace windowtexts
