#pragma once
// Built-in French texts of TfrmTraficData, the traffic model editor.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/CorrectedTrucksDailyNumberFrmTexts.h"
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"
#include "windowtexts/TrafficRefusalTexts.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kTraficDataTexts = JoinTexts<121>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Base de données - Trafic", // 1
        "Trafics :", // 2
        "Nombre journalier de poids lourds :", // 3
        "Nombre de jours ouvrables :", // 4
        "Taux de croissance annuel (%) :", // 5
        "Durée de service en années :", // 6
        "Nombre moyen d'essieux par poids lourd :", // 7
        "Nom :", // 8
        "Valeurs par défaut", // 9
        "Nombre de poids lourds observés :", // 10
        "Valeur par défaut", // 11
        "Calculer", // 12
        "Ajouter", // 13
        "Modifier", // 14
        "Copier", // 15
        "Supprimer", // 16
        "Sauver", // 17
        "Quitter", // 18
        "Ajouter classe", // 19
        "Effacer classe", // 20
        "Simple", // 21
        "WIM", // 22
        "Retour au menu principal", // 23
        "Modification :", // 24
        "Histogramme :", // 25
        "Gestion de classes de l'histogramme :", // 26
        "Histogramme simple", // 27
        "Classe", // 28
        "Charge par essieu (kN)", // 29
        "Fréquence", // 30
        "Simple", // 31
        "Tandem", // 32
        "Tridem", // 33
        "Le nombre moyen d'essieux par poids lourd calculé est différent de celui que vous avez introduit, voulez-vous garder ce dernier ?", // 34
        "Une erreur inconnue s'est produite!", // 35
        "Le nom du modèle de trafic est manquant!", // 36
        "Le nombre journalier de poids lourd est manquant!", // 37
        "Le nombre journalier de poids lourd est non valide!", // 38
        "Le nombre de jours ouvrables est manquant!", // 39
        "Le nombre de jours ouvrables est non valide!", // 40
        "Le taux d'acroissement annuel est manquant!", // 41
        "Le taux d'acroissement annuel est non valide!", // 42
        "La durée de service est manquante!", // 43
        "La durée de service est non valide!", // 44
        "Le nombre moyen d'essieux par poids lourd est manquant!", // 45
        "Le nombre moyen d'essieux par poids lourd est non valide!", // 46
        "Le nombre moyen d'essieux par poids lourd doit être > à 0!", // 47
        "Le nombre de poids lourds observés est manquant!", // 48
        "Le nombre de poids lourds observés est non valide!", // 49
        "Donnée(s) manquante(s) dans l'histogramme!", // 50
        "Donnée(s) erronée(s) dans l'histogramme!", // 51
        "La somme des fréquences doit être égale à 100% !", // 52
        "Nom de trafic déjà utilisé!", // 53
        "Etes-vous certain de vouloir modifier cet enregistrement!", // 54
        "Voulez-vous supprimer le trafic \"", // 55
        "\" ?", // 56
        "Erreur de lecture dans la base de données par défaut!", // 57
        "Histogramme WIM", // 58
        "Nombres journaliers de poids lourds corrigés :", // 59
        "", // 60
        "Calcul", // 61
        "Voulez-vous introduire VOS propres nombres journaliers de poids lourds corrigés ?", // 62
        "Le nombre journalier de poids lourds est corrigé afin de prendre en compte les caractéristiques géométriques de la chaussée et du trafic dans le calcul de la durée de vie", // 63
        "Le nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple est manquant!", // 64
        "Le nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple n'est pas un entier!", // 65
        "Une erreur s'est produite durant le chargement des paramètres pour les calculs des nombres de poids lourds corrigés!", // 66
        "Impossible de trouver les paramètres pour les calculs des nombres de poids lourds corrigés!", // 67
        "Il y a trop de paramètres pour les calculs des nombres de poids lourds corrigés!", // 68
    }),
    Entries(kCorrectedTrucksDailyNumberFrmTexts, 1, 28), // 69-96
    Own({
        "Impossible d'enregistrer le nouveau modèle!", // 97
        "Impossible de supprimer les paramètres du calcul du nombre journalier de poids lourds corrigé!", // 98
        "Impossible de d'enregistrer les paramètres du calcul du nombre journalier de poids lourds corrigé!", // 99
        "Pour structure semi-rigide et souple :", // 100
        "Pour structure rigide :", // 101
        "Le nombre journalier de poids lourds corrigé pour la structure rigide est manquant!", // 102
        "Le nombre journalier de poids lourds corrigé pour la structure rigide n'est pas un entier!", // 103
    }),
    Entries(kCorrectedTrucksDailyNumberFrmTexts, 29, 29), // 104
    Own({
        "Copie de ", // 105
    }),
    kNumberWordsTexts, // 106-113
    Entries(kCorrectedTrucksDailyNumberFrmTexts, 30, 30), // 114
    Own({
        "Impossible d'enregistrer les modifications du modèle de trafic!", // 115
        "Impossible de supprimer le modèle de trafic!", // 116
    }),
    kTrafficRefusalTexts, // 117-120
});
// clang-format on
static_assert(kTextCountChecked<kTraficDataTexts>);

} // namespace windowtexts
