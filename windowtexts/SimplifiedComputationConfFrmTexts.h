#pragma once
// Built-in French texts of TSimplifiedComputationConfFrm, the confirmation window that opens the simplified
// method. Entry k is text k of the window; a creator replaces the whole table by sentences of the current
// language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kSimplifiedComputationConfFrmTexts = JoinTexts<39>({
    Own({
        "The array passed as argument is not correct !", // 0
        "Confirmation", // 1
        "Pour utiliser cette fonctionnalité, il est absolument nécessaire d'avoir inspecté visuellement la route, d'avoir fait un échantillonnage et d'avoir rassemblé des informations indispensables (voir formulaire préparatoire). Les informations demandées sont détaillées dans le formulaire préparatoire disponible ci-dessous.", // 2
        "Vous confirmez disposer des données suivantes :", // 3
        "- Inspection visuelle ;\n\r- Carotte ou fouille permettant de déterminer les épaisseurs des couches ;\n\r- Information et/ou documentation des interventions précédentes ;\n\r- Données du trafic passé et du trafic espéré.", // 4
        "Pour pouvoir établir un rapport complet, vous devez ajouter une photo de la carotte ou de la fouille", // 5
        "Nom :", // 6
        "Adresse :", // 7
        "Auteur :", // 8
        "Formulaire préparatoire", // 9
        "Suivant", // 10
        "Ajout...", // 11
        "Projet :", // 12
        "Aucune image n'est enregistrée !", // 13
        "Aucunes images d'une carotte et d'une surface de route ne sont enregistrées !", // 14
        "(*)", // 15
        "(*) Champs obligatoires", // 16
        "Veuillez cocher la case de confirmation.", // 17
        "Veuillez introduire un auteur.", // 18
        "Le fichier \"", // 19
        "\" n'existe pas!", // 20
        "Impossible d'ouvrir l'application Acrobat Reader!", // 21
        "Aucune image d'une carotte n'est enregistrée !", // 22
        "Aucune image d'une surface de route n'est enregistrée !", // 23
        "Veuillez introduire un nom de projet", // 24
        "Gestionnaire de photos", // 25
        "Fichier", // 26
        "Ajouter", // 27
        "-", // 28
        "Supprimer", // 29
        "Sortir", // 30
        "Tout (*.bmp;*.jpg;*.jpeg;*.ico;*.emf;*.wmf)|*.BMP;*.JPG;*.JPEG;*.ICO;*.EMF;*.WMF", // 31
        "Nom", // 32
        "Type", // 33
        "Description :", // 34
        "Type d'objet représenté :", // 35
        "Ok", // 36
        "La liste des dénominations des types d'objet représenté est en inadéquation avec les énumérations disponibles !", // 37
        "Base de données...", // 38
    }),
});
// clang-format on
static_assert(kTextCountChecked<kSimplifiedComputationConfFrmTexts>);

} // namespace windowtexts
