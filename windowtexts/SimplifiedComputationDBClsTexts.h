#pragma once
// Built-in French texts of TSimplifiedComputationDBCls, the reader of the simplified method's XML
// catalogue: the faults it finds in the file or in a query. Entry k is text k of the reader; the code that
// starts the method replaces the whole table by the sentences of the current language. Entries 108 and 109
// word a file that cannot be read or is not well-formed XML, 110 and 111 a value of the file that is no
// number (%1 the value), so that no fault of the catalogue reaches the engineer in another language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kSimplifiedComputationDBClsTexts = JoinTexts<112>({
    Own({
        "The array passed as argument is not correct !", // 0
        " dans le fichier : ", // 1
        "Problème de lecture", // 2
        "Problème de structure", // 3
        "La configuration est manquante", // 4
        "Les définitions des matériaux sont manquantes", // 5
        "Aucune langue n'est déclarée", // 6
        "La langue affichée n'est pas disponible", // 7
        "Aucun matériau n'est déclaré", // 8
        "Aucun matériau n'est disponible", // 9
        "Aucune apparence visuelle n'est déclarée", // 10
        "Aucun apparence visuelle n'est disponible", // 11
        "Aucun âge estimé n'est déclaré", // 12
        "Aucun âge estimé n'est disponible", // 13
        "Problème de configuration dans les matériaux", // 14
        "Problème de configuration dans les apparences visuelles", // 15
        "Problème de configuration dans les âges estimés", // 16
        "Aucune fondation liée n'est disponible", // 17
        "Aucun nom attribué à la fondation liée portant l'ID \"", // 18
        "\"", // 19
        "Aucune fondation non liée n'est disponible", // 20
        "Aucun nom attribué à la fondation non liée portant l'ID \"", // 21
        "Aucun sol n'est disponible", // 22
        "Aucun nom attribué au sol portant l'ID \"", // 23
        "Aucun niveau de matériau n'est déclaré", // 24
        "Aucun type de définition de matériau n'est déclaré", // 25
        "Aucun enrobé bitumineux classique (couche de roulement) n'est disponible", // 26
        "Problème de lecture de l'enrobé bitumineux portant l'ID \"", // 27
        "Aucun enrobé bitumineux classique (couche de base) n'est disponible", // 28
        "", // 29
        "Aucune sous-fondation n'est disponible", // 30
        "Aucun nom attribué à la sous-fondation portant l'ID \"", // 31
        "Le nombre de valeurs d'attributs passé pour le sol est incorrecte", // 32
        "L'ID du sol est invalide", // 33
        "Le paramètre d'opération est invalide pour le sol !", // 34
        "Le nombre de valeurs d'attributs passé pour la sous-fondation est incorrecte", // 35
        "L'ID de la sous-fondation est invalide", // 36
        "Le paramètre d'opération est invalide pour la sous-fondation !", // 37
        "Le nombre de valeurs d'attributs passé pour la fondation non liée est incorrecte", // 38
        "L'ID de la fondation non liée est invalide", // 39
        "Le paramètre d'opération est invalide pour la fondation non liée !", // 40
        "Le nombre de valeurs d'attributs passé pour la fondation liée est incorrecte", // 41
        "L'ID de la fondation liée est invalide", // 42
        "Le paramètre d'opération est invalide pour la fondation liée !", // 43
        "Le nombre de valeurs d'attributs passé pour l'enrobé bitumineux classique (couche de roulement) est incorrecte", // 44
        "L'ID de l'enrobé bitumineux classique (couche de roulement) est invalide", // 45
        "", // 46
        "Le nombre de valeurs d'attributs passé pour l'enrobé bitumineux classique (couche de base) est incorrecte", // 47
        "L'ID de l'enrobé bitumineux classique (couche de base) est invalide", // 48
        "", // 49
        "Le paramètre de niveau est inconnu pour les enrobés bitumineux classiques !", // 50
        "Aucun enrobé bitumineux à modules connus (couche de roulement) n'est disponible", // 51
        "Aucun enrobé bitumineux à modules connus (couche de base) n'est disponible", // 52
        "Le paramètre de niveau est inconnu pour les enrobés bitumineux à modules connus !", // 53
        "Le nombre de valeurs d'attributs passé pour l'enrobé bitumineux à modules connus (couche de roulement) est incorrecte", // 54
        "L'ID de l'enrobé bitumineux à modules connus (couche de roulement) est invalide", // 55
        "Le nombre de valeurs d'attributs passé pour l'enrobé bitumineux à modules connus (couche de base) est incorrecte", // 56
        "L'ID de l'enrobé bitumineux à modules connus (couche de base) est invalide", // 57
        "Les caractéristiques de l'enrobé bitumineux à modules connus (couche de roulement) sont introuvables", // 58
        "Les caractéristiques de l'enrobé bitumineux à modules connus (couche de base) sont introuvables", // 59
        "(*)", // 60
        "(**)", // 61
        "Les caractéristiques de l'enrobé bitumineux classique (couche de roulement) sont introuvables", // 62
        "Les caractéristiques de l'enrobé bitumineux classique (couche de base) sont introuvables", // 63
        "Aucune adhérence visuelle n'est déclarée", // 64
        "Aucun adhérence visuelle n'est disponible", // 65
        "Problème de configuration dans les adhérences visuelles", // 66
        "Les définitions des adhérences sont manquantes", // 67
        "Aucune définition d'adhérence n'est disponible", // 68
        "Aucune valeur dans la définition d'adhérence n'est disponible", // 69
        "Erreur de lecture des valeurs dans la définition d'adhérence", // 70
        "Aucune estimation visuelle de fissure n'est déclarée", // 71
        "Aucune estimation visuelle de fissure n'est disponible", // 72
        "Problème de configuration dans les estimations visuelles de fissure", // 73
        "Aucune estimation visuelle de faïençage n'est déclarée", // 74
        "Aucune estimation visuelle de faïençage n'est disponible", // 75
        "Problème de configuration dans les estimations visuelles de faïençage", // 76
        "Aucune estimation visuelle d'orniérage n'est déclarée", // 77
        "Aucune estimation visuelle d'orniérage n'est disponible", // 78
        "Problème de configuration dans les estimations visuelles d'orniérage", // 79
        "Aucune définition de présence d'eau stagnante n'est déclarée", // 80
        "Aucune définition de présence d'eau stagnante n'est disponible", // 81
        "Problème de configuration dans les définitions de présence d'eau stagnante", // 82
        "Aucune donnée XML présente !", // 83
        "Les paramètres de configuration des matériaux sont incorrectes", // 84
        "Les paramètres de configuration des niveaux des matériaux sont incorrectes", // 85
        "Les paramètres de configuration des types de matériaux sont incorrectes", // 86
        "Les paramètres de configuration des apparences visuelles sont incorrectes", // 87
        "Les paramètres de configuration des âges estimés sont incorrectes", // 88
        "Les paramètres de configuration des adhérences visuelles sont incorrectes", // 89
        "Aucun objet représenté n'est déclaré", // 90
        "Aucun objet représenté n'est disponible", // 91
        "Problème de configuration dans les objets représentés", // 92
        "Aucun niveau de matériau n'est disponible", // 93
        "Problème de configuration dans les niveaux de matériau", // 94
        "Aucun type de définition de matériau n'est disponible", // 95
        "Problème de configuration dans les types de définition de matériau", // 96
        "Aucun statut par défaut n'est déclaré", // 97
        "Aucun statut par défaut n'est disponible", // 98
        "Problème de configuration dans les statuts par défaut", // 99
        "Les paramètres de configuration des statuts par défaut sont incorrectes", // 100
        "L'ID du matériau est hors limite !", // 101
        "Le matériau est introuvable pour l'ID : ", // 102
        "Les noms du matériau ne sont pas déclarés !", // 103
        "Les noms du matériau sont introuvables !", // 104
        "Le nombre de noms du matériau ne correspond pas au nombre de langages disponibles !", // 105
        "Attribut introuvable !", // 106
        "Impossible de sauvegarder le nom du matériau !", // 107
        "Le fichier est introuvable ou illisible", // 108
        "Le fichier n'est pas un document XML bien formé", // 109
        "\"%1\" n'est pas un nombre entier valide", // 110
        "Impossible de convertir \"%1\" en nombre réel", // 111
    }),
});
// clang-format on
static_assert(kTextCountChecked<kSimplifiedComputationDBClsTexts>);

} // namespace windowtexts
