#pragma once
// Built-in French texts of TSimplifiedComputationFrm, the window of the simplified strengthening method,
// and of the rules it applies (step checks, thickness bounds, the technical-note and family checks, the
// result text). The window is handed no sentences: it always shows these texts, while the catalogue's
// terms come in the current language. Entry k is text k of the window. Texts 71 to 77, 384, 416 and 417
// are the method's own wording of the plain result and of the justification editor; texts 454 to 461 its
// own refusals of design data that cannot be read; 462 to 464 its own wording of a former wearing course
// under the new layers, a new layer's thickness that is not a whole number and a remaining thickness out of
// its bounds; 465 to 481 the texts of the justification editor's formatting tool bar; 482 the report
// viewer's reason for a greyed Print.
#include "windowtexts/HTMLTexts.h"
#include "windowtexts/RichEditMgrTexts.h"
#include "windowtexts/SolutionGeliviteFormTexts.h"
#include "windowtexts/TextTable.h"
#include "windowtexts/WebBrowserTexts.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kSimplifiedComputationFrmTexts = JoinTexts<484>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Calcul simplifié", // 1
        "Analyse", // 2
        "Sortir", // 3
        "Etat actuel", // 4
        "Nombre de couches :", // 5
        "Sol", // 6
        "Type :", // 7
        "Enlèvement de couches", // 8
        "Ajout de couches", // 9
        "Couche", // 10
        "Type de matériaux", // 11
        "Type de produit", // 12
        "Etat", // 13
        "Epaisseur (mm)", // 14
        "Ancienneté estimée (ans)", // 15
        "Le contrôle \"", // 16
        "\" n'est pas trouvé !", // 17
        "(**)", // 18
        "(**) Enrobé à modules connus", // 19
        "Le nombre de couches n'est pas correct !", // 20
        "", // 21
        "Problème avec la définition du trafic : La somme des fréquences doit être égale à 100% !", // 22
        "Aucune ville n'est sélectionnée !", // 23
        "Dimensionnement sécuritaire au gel", // 24
        "(*)", // 25
        "(*)Bitume modifié", // 26
        "C. d'usure", // 27
        "Nombre journalier actuel de poids lourds :", // 28
        "Aspect visuel de la couche de roulement (Couche 1)", // 29
        "Fissures :", // 30
        "Faïençage :", // 31
        "Orniérage de grand rayon :", // 32
        "Climat", // 33
        "Ville principale :", // 34
        "Gélivité du sol", // 35
        "Non Gélif", // 36
        "Moyennement Gélif", // 37
        "Fortement Gélif", // 38
        "Lecture des villes dans la base de données a échoué!", // 39
        "C.B.R.", // 40
        "Structure des couches de l'état actuel :", // 41
        "Structure après enlèvement de couche(s) :", // 42
        "Structure après enlèvement de couche(s) :", // 43
        "Le type de matériau (\"", // 44
        "\") utilisé pour la couche de revêtement est incorrect !", // 45
        "Nombre de couches à enlever :", // 46
        "Dernière couche à enlever", // 47
        "Totallement", // 48
        "Partiellement", // 49
        "Epaisseur restante (mm) :", // 50
        "Nombre de couches à ajouter :", // 51
        "Calcul impossible !", // 52
        "\") renseigné pour la couche n° ", // 53
        " ne peut être utilisé avec celui de la couche supérieure !", // 54
        "Rapport", // 55
        "Rapport détaillé", // 56
        "Dimensionnement", // 57
        " - Rapport détaillé", // 58
        "Réseau = ", // 59
        "Aide", // 60
        "Sous-couche", // 61
        "Manquant", // 62
        "Manquant", // 63
        "Manquant", // 64
        "Les pavés sont acceptés dans le cadre de cette méthode simplifiée de Stratova à Titre exceptionnel afin de prendre en compte les cas de réhabilitation pour lesquels on souhaiterait conserver à tout prix ces pavés au niveau d'une couche équivalente à une couche de fondation/sous-fondation.", // 65
        "La valeur du champ \"", // 66
        "\" est incorrecte ou manquante !", // 67
        "Structure finale :", // 68
        "Aucune sol n'est sélectionné !", // 69
        "Couche cible non trouvée!", // 70
        "Résultats du calcul simplifié :", // 71
        "Trafic cumulé sur %d ans : %.3e poids lourds", // 72
        "Probabilité de fissuration", // 73
        " après %d ans : %5.1f %%", // 74
        "", // 75
        "", // 76
        "Nombre de poids lourds admissibles : %.3e", // 77
        "Structure Semi-Rigide", // 78
        "Rapport de la structure semi-rigide", // 79
        "rapportCSR", // 80
        "Structure Souple", // 81
        "Rapport de la structure souple", // 82
        "rapportCS", // 83
    }),
    Entries(kHTMLTexts, 1, 227), // 84 to 310: the report writer's texts
    Entries(kWebBrowserTexts, 1, 15), // 311 to 325: the report viewer's texts
    Own({
        "La couche \"", // 326
        "\" a une mauvaise apparance et elle ne peut participer au calcul", // 327
    }),
    Entries(kHTMLTexts, 228, 229), // 328, 329
    Own({
        "Une erreur inconnue est survenue durant la vérification de(s) couche(s)", // 330
        "d'enrobé bitumineux !", // 331
        "de fondation liée !", // 332
        "de fondation non liée !", // 333
        "de sous-fondation !", // 334
        "La structure n'a pas été créée !", // 335
        "\" sera considérée comme une fondation non liée", // 336
        "\" a une moyenne apparance et elle ne peut participer au calcul", // 337
        "Le nombre maximum de couches de type \"", // 338
        "\" est de ", // 339
        " . Le calcul ne peut être effectué !", // 340
        "Enrobé bitumineux", // 341
        " + ", // 342
        "Adhérence entre :", // 343
        "Enrobé bitumineux (Couche de base) et fondation", // 344
        "Aucune estimation d'adhérence n'est sélectionnée !", // 345
        "Aucune valeur d'adhérence n'a été trouvée ", // 346
        "pour la jonction \"Enrobé bitumineux - Fondation non liée\". ", // 347
        "pour la jonction \"Fondation liée - Fondation non liée\". ", // 348
        "pour la jonction \"Enrobé bitumineux - Fondation liée\". ", // 349
        "La valeur par défaut est appliquée.", // 350
        "Le fichier \"", // 351
        "\" n'existe pas!", // 352
        "Impossible d'ouvrir l'application Acrobat Reader!", // 353
        "Observations supplémentaires", // 354
        "Présence d'eau stagnante dans fondation ou sous-fondation :", // 355
        "Données non impliquées dans le calcul sont marquées en vert", // 356
        "L'âge estimé du matériau (\"", // 357
        "Veuillez choisir une valeur différente de celle par défaut pour le champ : ", // 358
    }),
    Entries(kHTMLTexts, 230, 253), // 359 to 382
    Own({
        "Avant de commencer des travaux, il est recommandé d'étudier au mieux les problèmes éventuels de drainage de la structure routière.", // 383
        "Présence d'eau stagnante dans fondation ou sous-fondation !", // 384
        "Un rapport est disponible via le menu : ", // 385
        " - Rapport simplifié", // 386
    }),
    Entries(kSolutionGeliviteFormTexts, 1, 7), // 387 to 393: the frost solutions window
    Own({
        "La structure ne résiste pas au gel! Redimensionner?", // 394
        "Le type de matériaux pour la couche est inconnu !", // 395
        "L'épaisseur ", // 396
        "de l'enrobé bitumineux \"", // 397
        "de la fondation liée \"", // 398
        "de la fondation non liée \"", // 399
        "de la sous-fondation \"", // 400
        "Le CBR du sol ne respecte pas les limites [", // 401
        "Rapport simplifié", // 402
        "\" ne respecte pas les limites [", // 403
        ", ", // 404
        "] imposées ! Veuillez modififier la valeur.", // 405
        "L'épaisseur totale de l'enrobé bitumineux (", // 406
        ") est en-dehors des bornes [", // 407
        ",", // 408
        "] en relation avec le réseau ", // 409
        "L'épaisseur totale de la fondation non liée (", // 410
        "L'épaisseur totale de la fondation en Béton maigre et Béton Sec Compacté (", // 411
        "L'épaisseur totale de la fondation en empierrement stabilisé (", // 412
        "(*)", // 413
        "(*) Utiliser les matériaux de la couche de roulement", // 414
        "Justification à fournir", // 415
        "Vérification de la note technique 3.1", // 416
        "Veuillez justifier le non-respect de la note technique 3.1 :", // 417
        "Aucune justification fournie", // 418
        "La couche de roulement (EB)", // 419
        " n'est pas de l'enrobé bitumineux!", // 420
        " n'est pas un des produits suivants : ", // 421
        "Le nombre de couches d'enrobés bitumineux doit s'élever à ", // 422
        "La couche de liaison (EB)", // 423
        "La couche de base (EB)", // 424
        "La couche de base 2 (EB)", // 425
        " n'est pas de l'enrobé bitumineux ou de l'empierrement!", // 426
        " doit avoir une épaisseur (mm)dans les limites autorisées ]%d, %d]!", // 427
        " doit être à moins de %d mm de la surface!", // 428
        " doit être à plus de %d mm de la surface!", // 429
    }),
    Entries(kHTMLTexts, 255, 257), // 430 to 432
    Own({
        "Ok", // 433
        "Quitter", // 434
        "Présentation des résultats", // 435
        "Ok", // 436
        "Le fichier \"", // 437
        "\" est introuvable !", // 438
        "L'affichage des résultats sera dégradée !", // 439
        "\\cf1\\b Pr\\'e9sence d'eau stagnante dans fondation ou sous-fondation !\\cf0\\b0\\par\r\n\\par", // 440
        "\\cf2\\b La route est bien dimensionn\\'e9e.\\cf0\\b0\\par", // 441
        "\\cf3\\b La dur\\'e9e de vie de la chauss\\'e9e est insuffisante.\\cf0\\b0\\par", // 442
        "\\cf4\\b La route est surdimensionn\\'e9e.\\cf0\\b0\\par\r\n\\par", // 443
        "Note technique 3.1", // 444
        "Choix des revêtements bitumineux", // 445
        "Aide", // 446
        "Le fichier \"", // 447
        "\" n'existe pas!", // 448
        "Impossible d'ouvrir l'application pour le fichier: ", // 449
    }),
    Entries(kHTMLTexts, 258, 261), // 450 to 453
    Own({
        "Le modèle de trafic n° %1 est introuvable dans la base de données !", // 454
        "Les classes du modèle de trafic n° %1 sont introuvables dans la base de données !", // 455
        "Le modèle de trafic n° %1 n'a pas d'histogramme utilisable !", // 456
        "La ville n° %1 ou son climat est introuvable dans la base de données !", // 457
        "Le modèle d'adhérence n° %1 est introuvable dans la base de données !", // 458
        "Le produit \"%1\" est introuvable dans la base de données !", // 459
        "Le catalogue ne donne aucun produit \"%1\" pour l'état et l'ancienneté choisis !", // 460
        "Le trafic cumulé sur la durée de vie n'est pas positif : le calcul ne peut être effectué !", // 461
        " est l'ancienne couche de roulement conservée sous le renforcement, non une couche de liaison ou de base !", // 462
        "L'épaisseur de la nouvelle couche %1 (\"%2\") n'est pas un nombre entier de millimètres !", // 463
        "L'épaisseur restante de la couche %1, fraisée en partie, doit être supérieure à 0 mm et inférieure à son épaisseur de %2 mm (%3 mm saisis) !", // 464
    }),
    Entries(kRichEditMgrTexts, 0, 16), // 465 to 481
    Entries(kWebBrowserTexts, 16, 16), // 482: the report viewer's text 16
    Own({
        " (grand gabarit ou interurbain)", // 483: what the name of a road-network category adds
    }),
});
// clang-format on
static_assert(kTextCountChecked<kSimplifiedComputationFrmTexts>);

} // namespace windowtexts
