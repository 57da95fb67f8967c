#pragma once
// Built-in French texts of TfrmTrafic, the traffic input of a case.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/CorrectedTrucksDailyNumberFrmTexts.h"
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"
#include "windowtexts/TrafficRefusalTexts.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kTraficTexts = JoinTexts<124>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Trafic", // 1
        "Connu", // 2
        "Trafics :", // 3
        "Nombre journalier de poids lourds :", // 4
        "Nombre de jours ouvrables :", // 5
        "Taux de croissance annuel (%) :", // 6
        "Durée de service en années :", // 7
        "Nombre moyen d'essieux par poids lourd :", // 8
        "Retour au menu principal", // 9
        "Nombre de poids lourds observés :", // 10
        "Valeur par défaut", // 11
        "Calculer", // 12
        "Sauver dans base de données", // 13
        "Accepter", // 14
        "Histogramme simple", // 15
        "Histogramme WIM", // 16
        "Classe", // 17
        "Charge par essieu (kN)", // 18
        "Fréquence", // 19
        "Simple", // 20
        "Tandem", // 21
        "Tridem", // 22
        "Une erreur inconnue s'est produite!", // 23
        "Le nombre journalier de poids lourd est manquant!", // 24
        "Le nombre journalier de poids lourd est non valide!", // 25
        "Le nombre de jours ouvrables est manquant!", // 26
        "Le nombre de jours ouvrables est non valide!", // 27
        "Le taux d'acroissement annuel est manquant!", // 28
        "Le taux d'acroissement annuel est non valide!", // 29
        "La durée de service est manquante!", // 30
        "La durée de service est non valide!", // 31
        "Le nombre moyen d'essieux par poids lourd est manquant!", // 32
        "Le nombre moyen d'essieux par poids lourd est non valide!", // 33
        "Le nombre moyen d'essieux par poids lourd doit être > à 0!", // 34
        "Le nombre de poids lourds observés est manquant!", // 35
        "Le nombre de poids lourds observés est non valide!", // 36
        "Donnée(s) manquante(s) dans l'histogramme!", // 37
        "Donnée(s) erronée(s) dans l'histogramme!", // 38
        "La somme des fréquences doit être égale à 100% !", // 39
        "Le nombre moyen d'essieux par poids lourd calculé est différent de celui que vous avez introduit, voulez-vous garder ce dernier ?", // 40
        "Erreur dans le type d'histogramme choisi!. Impossible de continuer le chargement de la feuille!", // 41
        "Erreur du format de donnée! ", // 42
        "Ce champ doit être un entier.", // 43
        "Erreur d'initialisation!", // 44
        "Ce champ doit être un réel.", // 45
        "Ce champ est vide! Veuillez introduire une valeur!", // 46
        "Le nombre moyen d'essieux est incorrecte!", // 47
        "La somme des fréquences doit être égale à 100% !", // 48
        "Acquisition du nom du modèle", // 49
        "Nom du modèle :", // 50
        "Ce nom est déjà enregistré! Veuillez donner un autre nom.", // 51
        "Impossible de d'enregistrer le nouveau modèle!", // 52
        "Impossible de d'enregistrer l'histogramme!", // 53
        "Le modèle a été enregistré!", // 54
        "Annuler", // 55
        "Ok", // 56
        "Le champ est vide! Impossible de continuer.", // 57
        "Nombre journalier de poids lourds corrigé :", // 58
        "", // 59
        "Calcul", // 60
        "Voulez-vous introduire VOTRE propre nombre journalier de poids lourds corrigé ?", // 61
        "Le nombre journalier de poids-lourds est corrigé afin de prendre en compte  les caractéristiques géométriques de la chaussée et du trafic dans le calcul de la durée de vie", // 62
        "", // 63
        "Le nombre journalier de poids lourds corrigé n'est pas un entier!", // 64
        "Une erreur s'est produite durant le chargement des paramètres pour le calcul du nombre de poids lourds corrigé!", // 65
        "Impossible de trouver les paramètres pour le calcul du nombre de poids lourds corrigé!", // 66
        "Il y a trop de paramètres pour le calcul du nombre de poids lourds corrigé!", // 67
    }),
    Entries(kCorrectedTrucksDailyNumberFrmTexts, 1, 28), // 68-95
    Own({
        "", // 96
    }),
    Own({
        "Les paramètres du calcul du nombre journalier de poids lourds corrigé sont introuvables!", // 97
        "Impossible de d'enregistrer les paramètres du calcul du nombre journalier de poids lourds corrigé!", // 98
        "Impossible de supprimer les paramètres du calcul du nombre journalier de poids lourds corrigé!", // 99
        "Une erreur s'est produite durant le chargement des données de la bande de circulation!", // 100
        "Impossible de trouver les données de la bande de circulation!", // 101
        "Il y a trop de paramètres pour le chargement des données de la bande de circulation!", // 102
        "Une erreur s'est produite durant le chargement des données de la vitesse de dimensionnement!", // 103
        "Impossible de trouver les données de la vitesse de dimensionnement!", // 104
        "Il y a trop de paramètres pour le chargement des données de la vitesse de dimensionnement!", // 105
        "Une erreur s'est produite durant le chargement des données de la largeur des bandes de circulation!", // 106
        "Impossible de trouver les données de la largeur des bandes de circulation!", // 107
        "Il y a trop de paramètres pour le chargement des données de la largeur des bandes de circulation!", // 108
    }),
    Entries(kCorrectedTrucksDailyNumberFrmTexts, 29, 29), // 109
    kNumberWordsTexts, // 110-117
    Entries(kCorrectedTrucksDailyNumberFrmTexts, 30, 30), // 118
    Own({
        " (modifié)", // 119: after the name of the model an accepted entry was edited from
    }),
    kTrafficRefusalTexts, // 120-123
});
// clang-format on
static_assert(kTextCountChecked<kTraficTexts>);

} // namespace windowtexts
