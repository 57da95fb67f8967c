#pragma once
// Built-in French texts of TfrmChangeMaterials, the material record dialog.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kChangeMaterialsTexts = JoinTexts<76>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Sauver", // 1
        "Quitter", // 2
        "Valeurs par défaut", // 3
        "Type de matériaux :", // 4
        "Bitume non classique", // 5
        "Ajouter Matériaux", // 6
        "Enrobés Hydrocarbonés", // 7
        "Dénomination :", // 8
        "% Liant :", // 9
        "% Vide :", // 10
        "Pénétration (1/10mm):", // 11
        "Température A&B (°C):", // 12
        " - Couche de roulement", // 13
        " - Couche de base", // 14
        "Béton", // 15
        "Résistance à la compression sur cylindre caractéristique (N/mm²) :", // 16
        " - Type de transfert au joint", // 17
        "Coefficient de transfert :", // 18
        "Fondation", // 19
        "Module (N/mm²):", // 20
        " liée", // 21
        "Résistance à la traction (N/mm²):", // 22
        "Module à la fissure (N/mm²):", // 23
        " non liée", // 24
        "Coefficient de Poisson :", // 25
        "Sous-fondation", // 26
        "Sol", // 27
        "k (N/mm³)", // 28
        "Modifier Matériaux", // 29
        "Donnée(s) manquante(s)!", // 30
        "Dénomination déjà utilisée!", // 31
        "Erreur d'écriture pour la couche d'usure dans la base de données!", // 32
        "Erreur d'écriture pour la sous-couche dans la base de données!", // 33
        "Erreur d'écriture pour le béton dans la base de données!", // 34
        "Erreur d'écriture pour le transfert au joint dans la base de données!", // 35
        "Erreur d'écriture pour la fondation liée dans la base de données!", // 36
        "Erreur d'écriture pour la fondation non liée dans la base de données!", // 37
        "Erreur d'écriture pour la sous-fondation dans la base de données!", // 38
        "Erreur d'écriture pour le sol dans la base de données!", // 39
        "Erreur de lecture pour la couche d'usure dans la base de données par défaut!", // 40
        "Erreur de lecture pour la sous-couche dans la base de données par défaut!", // 41
        "Erreur de lecture pour le béton dans la base de données par défaut!", // 42
        "Erreur de lecture pour le transfert au joint dans la base de données par défaut!", // 43
        "Erreur de lecture pour la fondation liée dans la base de données par défaut!", // 44
        "Erreur de lecture pour la fondation non liée dans la base de données par défaut!", // 45
        "Erreur de lecture pour la sous-fondation dans la base de données par défaut!", // 46
        "Erreur de lecture pour le sol dans la base de données par défaut!", // 47
        "Enrobé à module connu", // 48
        "Dénomination", // 49
        "Fréquence (Hz)", // 50
        "E (T1 = 0°C - N/mm²)", // 51
        "E (T2 = 15°C - N/mm²)", // 52
        "E (T3 = 30°C - N/mm²)", // 53
        "Erreur d'écriture pour l'enrobé à module connu dans la base de données!", // 54
        "Erreur de lecture pour l'enrobé à module connu dans la base de données!", // 55
        "Epsi6 (10°C)", // 56
        "Epsi6 (10°C)", // 57
        "Facteur dynamique", // 58
        "Modèles de gradients thermiques:", // 59
        "Aucun", // 60
        "Liste", // 61
        "Par défaut", // 62
        "Pour le type de transfert aux joints [%s], erreur de synchronisation entre le nombre de modèles thermiques et le nombre d'IDs associés", // 63
        "Pour le type de transfert aux joints [%s], impossible d'obtenir un ID libre pour le modèle de gradients thermiques [%s]!", // 64
        "Pour le type de transfert aux joints [%s], impossible de lier le modèle de gradients thermiques [%s]!", // 65
        "Pour le type de transfert aux joints [%s], impossible de récupérer les modèles de gradients thermiques associés!", // 66
        "Pour le type de transfert aux joints [%s], impossible de supprimer l'id [%d] dans la table [%s]!", // 67
    }),
    kNumberWordsTexts, // 68-75
});
// clang-format on
static_assert(kTextCountChecked<kChangeMaterialsTexts>);

} // namespace windowtexts
