#pragma once
// Built-in French texts of TfrmGradientThermiqueData, the thermal-gradient model editor.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/NumberWordsTexts.h"
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kGradientThermiqueDataTexts = JoinTexts<66>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Base de données - Gradient thermique", // 1
        "Gradient thermique type :", // 2
        "Couche Béton (°C/mm) :", // 3
        "Couche Enrobé bit. (°C/mm) :", // 4
        "Couche Béton maigre (°C/mm) :", // 5
        "Pourcentage annuel (%) :", // 6
        "Largeur (L) totale de la chaussée (mm) :", // 7
        "Distance minimale (Y) de l'axe de la roue à l'axe de la chaussée (mm)", // 8
        "Hiver", // 9
        "Printemps - Automne", // 10
        "Eté", // 11
        "Coefficient de dilatation (1/°C)", // 12
        "Nom :", // 13
        "Sauver", // 14
        "Quitter", // 15
        "Valeurs par défaut", // 16
        "Ajouter", // 17
        "Retour au menu principal", // 18
        "Modifier", // 19
        "Copier", // 20
        "Supprimer", // 21
        "Modification :", // 22
        "Problème de lecture dans la base de données !", // 23
        "Donnée(s) manquante(s)!", // 24
        "Etes-vous certain de vouloir modifier cet enregistrement!", // 25
        "Nom de modèle déjà utilisé!", // 26
        "Problème d'écriture dans la table \"GrThModels\"!", // 27
        "Problème d'écriture dans la table \"GrThLayers\"!", // 28
        "Problème d'écriture dans la table \"GrThPeriodes\"!", // 29
        "Problème d'écriture dans la table \"GrThValues\"!", // 30
        "Voulez-vous supprimer le modèle \"", // 31
        "\" ?", // 32
        "Problème d'effacement dans la table \"GrThValues\"!", // 33
        "Problème d'effacement dans la table \"GrThPeriodes\"!", // 34
        "Problème d'effacement dans la table \"GrThLayers\"!", // 35
        "Problème d'effacement dans la table \"GrThModels\"!", // 36
        "Erreur de lecture dans la base de données par défaut!", // 37
        "Problème de lecture dans la base de données par défaut!", // 38
        "Type(s) de transfert de charge aux joints", // 39
        "Disponible(s):", // 40
        "Associé(s):", // 41
        "Impossible de lire les modèles de gradients thermiques!", // 42
        "Impossible de lire les types de transfert de charge aux joints!", // 43
        "Une erreur est survenue lors de la lecture des types de transfert de charge aux joints liés au modèle de gradients thermiques [%s] (ID [%d])!", // 44
        "Impossible de lire les types de transfert de charge aux joints liés au modèle de gradients thermiques [%s] (ID [%d])!", // 45
        "Une erreur est survenue lors de la sélection d'un ou plusieurs type(s) de transfert de charge aux joints", // 46
        "Aucun type de transfert de charge aux joints sélectionné. Veuillez lier un ou plusieurs type(s) de transfert de charge aux joints!", // 47
        "Une erreur est survenue durant la sauvegarde de ou des liaisons avec le ou les type(s) de transfert de charge aux joints: %s", // 48
        "Erreur de synchronisation entre le modèle de gradients thermiques et le ou les type(s) de transfert de charge aux joints", // 49
        "Impossible d'obtenir un ID libre pour le type de transfert de charge aux joints [%s]!", // 50
        "Impossible de lier le type de transfert de charge aux joints [%s]!", // 51
        "Impossible de récupérer les liens avec le ou les type(s) de transfert de charge aux joints!", // 52
        "Impossible de supprimer l'id [%d] dans la table [%s]!", // 53
        "Incompatibilité entre le nombre de type(s) de transfert de charge aux joints et les liens avec le modèle de gradients thermiques sélectionné!", // 54
        "Impossible de récupérer tous les liens type de transfert de charge aux joints/modèle de gradients thermiques!", // 55
        "Le type de transfert de charge aux joints [%s] sélectionné possède déjà un modèle de gradients thermiques par défaut ! Veuillez le désélectionner !", // 56
        "Le ou les types de transfert de charge aux joints [%s] ne possède(nt) aucun modèle de gradients thermiques par défaut ! Voulez-vous le ou les sélectionner ?", // 57
    }),
    kNumberWordsTexts, // 58-65
});
// clang-format on
static_assert(kTextCountChecked<kGradientThermiqueDataTexts>);

} // namespace windowtexts
