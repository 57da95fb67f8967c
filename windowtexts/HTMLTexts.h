#pragma once
// Built-in French texts of THTMLCls, the report writer: every word a design report prints.
// Entry k is text k of the window; a creator replaces the whole table by sentences of the current language.
#include "windowtexts/TextTable.h"

namespace windowtexts
{

// clang-format off
inline constexpr auto kHTMLTexts = JoinTexts<355>({
    Own({
        "The array passed as argument is not correct !", // 0
        "0-10 ans", // 1
        "10-20 ans", // 2
        "20-30 ans", // 3
        "30-... ans", // 4
        "Béton", // 5
        "Enrobé bitumineux", // 6
        "Fondation liée", // 7
        "Pourcentage annuel (%)", // 8
        "béton - enrobé bitumineux", // 9
        "enrobé bitumineux - fondation liée", // 10
        "béton - fondation liée", // 11
        "enrobé bitumineux - enrobé bitumineux", // 12
        "enrobé bitumineux - béton", // 13
        "enrobé bitumineux - granulaire", // 14
        "béton - granulaire", // 15
        "granulaire - granulaire", // 16
        "fondation liée - granulaire", // 17
        "béton - béton", // 18
        "(°C/mm)", // 19
        "Hiver", // 20
        "Printemps-Automne", // 21
        "Eté", // 22
        "Simple", // 23
        "Tandem", // 24
        "Tridem", // 25
        "sous essieu individuel", // 26
        "sous essieu central", // 27
        "sous essieu externe", // 28
        "Enrobé bitumineux", // 29
        "Sol", // 30
        "Fondation liée", // 31
        "Béton", // 32
        "Asphalte avec fondation liée non fissurée :", // 33
        "Asphalte avec fondation liée fissurée :", // 34
        "SOL avec fondation liée non fissurée :", // 35
        "SOL avec fondation liée fissurée :", // 36
        "Fondation liée :", // 37
        "Déformation traction - Asphalte :", // 38
        "Déformation - SOL :", // 39
        "Type de rapport : ", // 40
        "Dénomination du cas : ", // 41
        "Identification:", // 42
        "Dénomination:", // 43
        "Type de trafic:", // 44
        "Trafic simple", // 45
        "Trafic WIM", // 46
        "Nombre journalier de poids lourds :", // 47
        "Nombre de jours ouvrables :", // 48
        "Taux de croissance annuel (%) :", // 49
        "Durée de service en années :", // 50
        "Nombre moyen d'essieux par poids lourd :", // 51
        "Nombre observé de poids lourds :", // 52
        "Histogramme:", // 53
        "Classe", // 54
        "Charge par essieu (kN)", // 55
        "Fréquence", // 56
        "Nombre de groupe d'essieux", // 57
        "Pourcentage de groupe d'essieux", // 58
        "Climat", // 59
        "Ville ciblée :", // 60
        "Indice de gel :", // 61
        "Histogramme de températures et rayonnements :", // 62
        "Mois", // 63
        "Température (°C)", // 64
        "Rayonnement (kJ/cm²)", // 65
        "Adhérence", // 66
        "Nom du modèle :", // 67
        "Type", // 68
        "Structure rigide", // 69
        "Caractéristiques géométriques de la structure :", // 70
        "Couche", // 71
        "Béton", // 72
        "Enrobé bitumineux", // 73
        "Fondation liée", // 74
        "Fondation non liée", // 75
        "Sous-Fondation", // 76
        "Sol", // 77
        "saine", // 78
        "fissurée", // 79
        "Dénomination", // 80
        "Epaisseur (mm)", // 81
        "Autres caractéristiques :", // 82
        "Transfert au joint", // 83
        "Coefficient de transfert", // 84
        "k (N/mm³)", // 85
        "Caractéristiques mécaniques de la structure :", // 86
        "Résistance à la compression sur cylindre caractéristique (N/mm²)", // 87
        "Résistance à la traction (N/mm²)", // 88
        "Module (N/mm²)", // 89
        "Coefficient de Poisson", // 90
        "Adhérence :", // 91
        "Nom du modèle :", // 92
        "Portance équivalente et module de Pasternak :", // 93
        "Portance équivalente(N/mm³) :", // 94
        "Module de Pasternak(N/mm) :", // 95
        "Coefficients :", // 96
        "Facteur dynamique :", // 97
        "Coefficient de calage :", // 98
        "Gradients thermiques", // 99
        "Les gradients thermiques ne sont pas pris en compte", // 100
        "Nom du modèle : ", // 101
        " (modifié)", // 102
        "Modèle :", // 103
        "Nom :", // 104
        "Gradients :", // 105
        "Coeff. de dilatation (1/°C)", // 106
        "Caractéristiques de la chaussée en béton :", // 107
        "Largeur totale de la chaussée (mm) :", // 108
        "Distance minimale de l'axe de la roue à l'axe de la chaussée :", // 109
        "Résultats détaillés - Contraintes thermiques", // 110
        "Contrainte (N/mm²)", // 111
        "Résultats élémentaires", // 112
        "Trafic :", // 113
        "Nombre prévu de poids lourds :", // 114
        "Détermination des performances de la structure globale :", // 115
        "1. Probabilité de rupture(%) après ", // 116
        " années :", // 117
        "2. Pour une probabilité de rupture de ", // 118
        "- Nombre d'années :", // 119
        "- Nombre de poids lourds :", // 120
        "Détermination de la surlargeur :", // 121
        "Surlageur (mm) :", // 122
        "Tableaux de la durée de vie", // 123
        "Tableau récapitulatif de la durée de vie", // 124
        "Nombre admissible de poids lourds pour structure neuve", // 125
        "Périodes d'adhérence", // 126
        "Nombre autorisé de poids lourds pour structure neuve", // 127
        "Béton sur fondation liée", // 128
        "Fondation liée saine", // 129
        "Période ", // 130
        "Nombre de poids lourds pour structure fatiguée", // 131
        "Nombre de poids lourds", // 132
        "Etat de la fondation liée", // 133
        "prévu", // 134
        "autorisé sur structure réelle", // 135
        "Résultats détaillés", // 136
        "Détails des calculs ", // 137
        " :", // 138
        "Cas de la fond. liée saine", // 139
        "Cas de la fond. liée fissurée", // 140
        "Contrainte (N/mm²) à la base", // 141
        "Nadm", // 142
        "du béton", // 143
        "de la fond. liée", // 144
        "pour le béton", // 145
        "pour la fond. liée", // 146
        "Nadm = Nombre admissible d'essieux", // 147
        "Résultats détaillés - Contraintes à la base du béton", // 148
        " - Cas de la fond. liée saine", // 149
        " - Cas de la fond. liée Fissurée", // 150
        "Essieu simple", // 151
        "Contrainte (N/mm²) ", // 152
        "à la base du béton induite au joint par la charge", // 153
        "Charge par essieu(kN)", // 154
        "au joint", // 155
        "Essieu tandem", // 156
        "à la base de la fond. liée induite au joint par la charge", // 157
        "Trafic", // 158
        "à 1m avant le joint", // 159
        "à 1m après le joint", // 160
        "Essieu tridem", // 161
        "à 1m", // 162
        "à 2m", // 163
        "avant le joint", // 164
        "après le joint", // 165
        "Résultats détaillés - Durées de vie - ", // 166
        "Charge (kN)", // 167
        "Nadm pour le béton au joint", // 168
        "Nadm = Nombre admissible d'essieux", // 169
        "Structure semi-rigide", // 170
        "Béton existant", // 171
        "Enrobé bitumineux existant", // 172
        "(*) Bitume modifié : le calcul des modules ne tient pas compte des propriétés spécifiques des bitumes modifiés. Pour une meilleure précision, il est recommandé d'encoder ce matériau en tant qu'enrobé à module connu.", // 173
        "Liant en masse (%)", // 174
        "Vide en volume (%)", // 175
        "Pénétration (1/10mm)", // 176
        "Températures A & B (°C)", // 177
        "CBR (%)", // 178
        "Type de transfert au joint", // 179
        "Module - ", // 180
        " (N/mm²)", // 181
        "Température de mesures (°C)", // 182
        "Tableau récapitulatif de la durée de vie ", // 183
        "Période {0} : Fondation liée ", // 184
        "Nombre autorisé de Poids lourds", // 185
        "Sur sol", // 186
        "Sur enrobé", // 187
        "Sur béton", // 188
        "Sur fond. liée", // 189
        "Sur structure totale", // 190
        "Résultats détaillés - Durée de vie", // 191
        "Structure avec fondation liée non fissurée :", // 192
        "Rayon (mm)", // 193
        "Nombre admissible d'essieux", // 194
        "T = ", // 195
        "°C", // 196
        "Structure avec fondation liée fissurée :", // 197
        "Résultats détaillés - Contraintes et déformations", // 198
        "Structure avec fondation liée non fissurée", // 199
        "Déformation (µStrain)", // 200
        "à la base de l'enrobé bitumineux", // 201
        "sur le sol", // 202
        "de la fondation liée", // 203
        "Structure avec fondation liée fissurée", // 204
        "Essieu ", // 205
        " sous essieu individuel", // 206
        "Déformation (µStrain) sous essieu", // 207
        "Contrainte (N/mm²) sous essieu", // 208
        ": T = ", // 209
        "central", // 210
        "externe", // 211
        "Structure souple", // 212
        "Résultats détaillés - Déformations", // 213
        "Résultats détaillés - Contraintes à la base de la fond. liée - Cas de la fond. liée saine", // 214
        "Résultats détaillés - Durées de vie", // 215
        "Résultats", // 216
        "Année", // 217
        "Profondeur d'ornière (mm)", // 218
        "Couche d'usure", // 219
        "Sous-couche 1", // 220
        "Sous-couche 2", // 221
        "Sous-couche 3", // 222
        "Couche primaire totale", // 223
        "Graphique", // 224
        "(*)", // 225
        "Enrobé bitumineux à module connu", // 226
        "Enrobé bitumineux existant à module connu", // 227
        "Facteur de réduction - ", // 228
        "Indicateur de fiabilité - ", // 229
        "Général", // 230
        "Nom du projet : ", // 231
        "Adresse : ", // 232
        "Nom de l'auteur : ", // 233
        "Informations supplémentaires", // 234
        "Aucunes données sur l'existant !", // 235
        "Caractéristiques de la structure :", // 236
        "Etat visuel", // 237
        "Ancienneté", // 238
        "Aspect visuel de la couche de roulement (Couche 1)", // 239
        "Fissures :", // 240
        "Faïençages :", // 241
        "Orniérage de grand rayon :", // 242
        "Adhérence", // 243
        "Enrobé bitumineux (Couche de base) et fondation :", // 244
        "Observations supplémentaires", // 245
        "Présence d'eau stagnante dans fondation ou sous-fondation :", // 246
        "Incohérence avec la couche 1 !", // 247
        "Incohérence avec la couche 1 !", // 248
        "Incohérence avec la couche ", // 249
        " !", // 250
        "Diaporama", // 251
        "Image", // 252
        "Description", // 253
        "Il est recommandé d'étudier mieux les problèmes éventuelles de drainage de la structure routière avant de commencer des travaux de portance sur la structure routière même.", // 254
        "Vérification de la note technique 3.1 du Brelvan", // 255
        "Résumé des points non-concordants :", // 256
        "Commentaire de l'opérateur :", // 257
        "Introduction", // 258
        "Toutes les valeurs par défaut proviennent de l'interface Expert.", // 259
        "Nom du logiciel :", // 260
        "Version du logiciel :", // 261
        "Durée de vie totale", // 262
        "Tableau récapitulatif de la durée de vie ", // 263
        "Nombre autorisé de Poids lourds", // 264
        "Sur enrobé", // 265
        "Sur sol", // 266
        "Sur béton", // 267
        "Sur structure totale", // 268
        "Epsilon6 (µStrain)", // 269
        "Probabilité de rupture", // 270
        "Valeur définie par l'utilisateur (%):", // 271
        "%", // 272
        "Structure globale", // 273
        "Adhérence initiale", // 274
        "Module initial à 15°C (MPa)", // 275
        "Infini", // 276
        "Gélivité du sol :", // 277
        "Non Gélif", // 278
        "Moyennement Gélif", // 279
        "Fortement Gélif", // 280
        "La structure", // 281
        "ne résiste pas", // 282
        "résiste", // 283
        "au gel :", // 284
        "épaisseur de la structure <", // 285
        " Il n'est pas nécessaire de procéder au dimensionnement au gel-dégel (", // 286
        "cm (", // 287
        "Sol non gélif", // 288
        "Sol moyennement gélif", // 289
        "Sol fortement gélif", // 290
        "(Rupture inconnue)", // 291
        "(Rupture par déformation excessive à la base de l'enrobé)", // 292
        "(Rupture par déformation excessive à la base de l'enrobé, après fissuration de la fondation liée)", // 293
        "(Rupture par déformation excessive au niveau du sol)", // 294
        "(Rupture par déformation excessive au niveau du sol, après fissuration de la fondation liée)", // 295
        "Module à ", // 296
        "°C (N/mm²)", // 297
        "Profondeur de la nappe phréatique (mm):", // 298
        "Aucune", // 299
        "La rupture se produit dans le sol (déformation permanente qui peut se traduire par un affaissement). Néanmoins, nous considérons que celle-ci ne doit pas être prise en compte dans le dimensionnement. En contre-partie, nous conseillons de prévoir un revêtement en dalles goujonnées ou en béton armé continu", // 300
        "Nombre de poids lourds corrigé", // 301
        "Méthode:", // 302
        "Manuelle", // 303
        "Par calcul", // 304
        "Valeur:", // 305
        "Nombre de bus / jour Standard(s):", // 306
        "Nombre de bus / jour Articulé(s):", // 307
        "Nombre de bandes de circulation par direction:", // 308
        "Chaussée bidirectionnelle de largeur <= 5 m:", // 309
        "Oui", // 310
        "Non", // 311
        "Largeur des bandes de circulation (m):", // 312
        "Vitesse de dimensionnement (km/h):", // 313
        "Carrefour, rond-point, arrêt de bus,…:", // 314
        "Probabilité de rupture", // 315
        "Valeur définie par l'utilisateur (%):", // 316
        "Probabilité de rupture définie par l'utilisateur (%):", // 317
        " pour structure rigide", // 318
        " pour structure semi-rigide", // 319
        " pour structure souple", // 320
        "(Rupture par fissuration du revêtement en béton)", // 321
        "(Rupture par fissuration du revêtement en béton, après fissuration de la fondation liée)", // 322
        "Fissuration de la fondation liée après %s poids lourds", // 323
        "Anisotropie", // 324
        "Tableau récapitulatif de l'endommagement", // 325
        "Probabilité de rupture définie par l'utilisateur (%):", // 326
        "Endommagement", // 327
        "Sur enrobé", // 328
        "Sur béton", // 329
        "Sur sol", // 330
        "Tableau récapitulatif de l'endommagement", // 331
        "Probabilité de rupture définie par l'utilisateur (%):", // 332
        "Période {0} : Fondation liée ", // 333
        "Endommagement", // 334
        "Nombre de poids lourds pendant la période considérée", // 335
        "Sur enrobé", // 336
        "Sur béton", // 337
        "Sur fond. liée", // 338
        "Sur sol", // 339
        "Dommage totale", // 340
        " épaisseur de la structure >= ", // 341
        ")", // 342
        "Janvier", // 343
        "Février", // 344
        "Mars", // 345
        "Avril", // 346
        "Mai", // 347
        "Juin", // 348
        "Juillet", // 349
        "Août", // 350
        "Septembre", // 351
        "Octobre", // 352
        "Novembre", // 353
        "Décembre", // 354
    }),
});
// clang-format on
static_assert(kTextCountChecked<kHTMLTexts>);

} // namespace windowtexts
