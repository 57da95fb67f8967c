-- Sentences 1201 to 1400: number (the reading position), French, English.
-- A run of rows that a window receives as one slice of its text table is headed by that window and its entries;
-- the French of such a run is checked against the window's built-in table.
-- messages and captions given by sentence number
INSERT INTO Sentences VALUES (1201, '&Quitter', '&Quit');
-- TMatbetForm entries 457-459
INSERT INTO Sentences VALUES (1202, 'Vérification de la note technique 3.1 du Brelvan', 'Check against technical note 3.1 of the Brelvan');
INSERT INTO Sentences VALUES (1203, 'Résumé des points non-concordants :', 'Summary of the non-compliant points:');
INSERT INTO Sentences VALUES (1204, 'Commentaire de l''opérateur :', 'Operator''s comment:');
-- messages and captions given by sentence number
INSERT INTO Sentences VALUES (1205, 'La méthode experte donne accès au dimensionnement complet des chaussées.', 'The expert method gives access to the full pavement design.');
-- TMatbetForm entries 460-470
INSERT INTO Sentences VALUES (1206, 'Introduction', 'Introduction');
INSERT INTO Sentences VALUES (1207, 'Toutes les valeurs par défaut proviennent de l''interface Expert.', 'All default values come from the Expert interface.');
INSERT INTO Sentences VALUES (1208, 'Nom du logiciel :', 'Software name:');
INSERT INTO Sentences VALUES (1209, 'Version du logiciel :', 'Software version:');
INSERT INTO Sentences VALUES (1210, 'Durée de vie totale', 'Total service life');
INSERT INTO Sentences VALUES (1211, 'Tableau récapitulatif de la durée de vie ', 'Service life summary table ');
INSERT INTO Sentences VALUES (1212, 'Nombre autorisé de Poids lourds', 'Allowed number of heavy vehicles');
INSERT INTO Sentences VALUES (1213, 'Sur enrobé', 'On asphalt');
INSERT INTO Sentences VALUES (1214, 'Sur sol', 'On subgrade');
INSERT INTO Sentences VALUES (1215, 'Sur béton', 'On concrete');
INSERT INTO Sentences VALUES (1216, 'Sur structure totale', 'On whole structure');
-- TMaterialsDataform entries 89-90
INSERT INTO Sentences VALUES (1217, 'Epsi6 (10°C)', 'Epsi6 (10°C)');
INSERT INTO Sentences VALUES (1218, 'Epsi6 (10°C)', 'Epsi6 (10°C)');
-- TMataspForm entries 556-557
INSERT INTO Sentences VALUES (1219, 'Epsilon6 (µStrain) : ', 'Epsilon6 (µStrain): ');
INSERT INTO Sentences VALUES (1220, 'Epsilon6 (µStrain) : ', 'Epsilon6 (µStrain): ');
-- TMatbetForm entry 471
INSERT INTO Sentences VALUES (1221, 'Epsilon6 (µStrain)', 'Epsilon6 (µStrain)');
-- TMataspForm entry 559
INSERT INTO Sentences VALUES (1222, 'L''option C.B.R. n''est plus disponible!', 'The C.B.R. option is no longer available!');
-- TMatbetForm entry 472
INSERT INTO Sentences VALUES (1223, 'L''option C.B.R. n''est plus disponible!', 'The C.B.R. option is no longer available!');
-- TMataspForm entries 560-563
INSERT INTO Sentences VALUES (1224, 'Probabilité de rupture (%) :', 'Failure probability (%):');
INSERT INTO Sentences VALUES (1225, 'Erreur dans la valeur de la probabilité de rupture encodée!', 'Error in the failure probability entered!');
INSERT INTO Sentences VALUES (1226, 'La valeur de la probabilité de rupture ', 'The failure probability ');
INSERT INTO Sentences VALUES (1227, '%', '%');
-- TMatbetForm entries 473-498
INSERT INTO Sentences VALUES (1228, 'Probabilité de rupture', 'Failure probability');
INSERT INTO Sentences VALUES (1229, 'Valeur définie par l''utilisateur (%):', 'Value set by the user (%):');
INSERT INTO Sentences VALUES (1230, '%', '%');
INSERT INTO Sentences VALUES (1231, 'Structure globale', 'Whole structure');
INSERT INTO Sentences VALUES (1232, 'Adhérence initiale', 'Initial bonding');
INSERT INTO Sentences VALUES (1233, 'Module initial à 15°C (MPa)', 'Initial modulus at 15°C (MPa)');
INSERT INTO Sentences VALUES (1234, 'Infini', 'Infinite');
INSERT INTO Sentences VALUES (1235, 'Gélivité du sol :', 'Frost susceptibility of the soil:');
INSERT INTO Sentences VALUES (1236, 'Non Gélif', 'Not frost-susceptible');
INSERT INTO Sentences VALUES (1237, 'Moyennement Gélif', 'Moderately frost-susceptible');
INSERT INTO Sentences VALUES (1238, 'Fortement Gélif', 'Highly frost-susceptible');
INSERT INTO Sentences VALUES (1239, 'La structure', 'The structure');
INSERT INTO Sentences VALUES (1240, 'ne résiste pas', 'does not resist');
INSERT INTO Sentences VALUES (1241, 'résiste', 'resists');
INSERT INTO Sentences VALUES (1242, 'au gel :', 'frost:');
INSERT INTO Sentences VALUES (1243, 'épaisseur de la structure <', 'structure thickness <');
INSERT INTO Sentences VALUES (1244, ' Il n''est pas nécessaire de procéder au dimensionnement au gel-dégel (', ' No freeze-thaw design is needed (');
INSERT INTO Sentences VALUES (1245, 'cm (', 'cm (');
INSERT INTO Sentences VALUES (1246, 'Sol non gélif', 'Non-frost-susceptible soil');
INSERT INTO Sentences VALUES (1247, 'Sol moyennement gélif', 'Moderately frost-susceptible soil');
INSERT INTO Sentences VALUES (1248, 'Sol fortement gélif', 'Highly frost-susceptible soil');
INSERT INTO Sentences VALUES (1249, '(Rupture inconnue)', '(Unknown failure)');
INSERT INTO Sentences VALUES (1250, '(Rupture par déformation excessive à la base de l''enrobé)', '(Failure by excessive strain at the bottom of the asphalt)');
INSERT INTO Sentences VALUES (1251, '(Rupture par déformation excessive à la base de l''enrobé, après fissuration de la fondation liée)', '(Failure by excessive strain at the bottom of the asphalt, after cracking of the bound base)');
INSERT INTO Sentences VALUES (1252, '(Rupture par déformation excessive au niveau du sol)', '(Failure by excessive strain at subgrade level)');
INSERT INTO Sentences VALUES (1253, '(Rupture par déformation excessive au niveau du sol, après fissuration de la fondation liée)', '(Failure by excessive strain at subgrade level, after cracking of the bound base)');
-- TMataspForm entries 590-604
INSERT INTO Sentences VALUES (1254, 'La structure ', 'The structure ');
INSERT INTO Sentences VALUES (1255, 'ne résiste pas', 'does not resist');
INSERT INTO Sentences VALUES (1256, 'résiste', 'resists');
INSERT INTO Sentences VALUES (1257, ' au gel :', ' frost:');
INSERT INTO Sentences VALUES (1258, ' épaisseur de la structure < ', ' structure thickness < ');
INSERT INTO Sentences VALUES (1259, ' Il n''est pas nécessaire de procéder au dimensionnement au gel-dégel (', ' No freeze-thaw design is needed (');
INSERT INTO Sentences VALUES (1260, ' cm (', ' cm (');
INSERT INTO Sentences VALUES (1261, 'Sol non gélif', 'Non-frost-susceptible soil');
INSERT INTO Sentences VALUES (1262, 'Sol moyennement gélif', 'Moderately frost-susceptible soil');
INSERT INTO Sentences VALUES (1263, 'Sol fortement gélif', 'Highly frost-susceptible soil');
INSERT INTO Sentences VALUES (1264, 'Rupture inconnue', 'Unknown failure');
INSERT INTO Sentences VALUES (1265, 'Rupture par déformation excessive à la base de l''enrobé', 'Failure by excessive strain at the bottom of the asphalt');
INSERT INTO Sentences VALUES (1266, 'Rupture par déformation excessive à la base de l''enrobé, après fissuration de la fondation liée', 'Failure by excessive strain at the bottom of the asphalt, after cracking of the bound base');
INSERT INTO Sentences VALUES (1267, 'Rupture par déformation excessive au niveau du sol', 'Failure by excessive strain at subgrade level');
INSERT INTO Sentences VALUES (1268, 'Rupture par déformation excessive au niveau du sol, après fissuration de la fondation liée', 'Failure by excessive strain at subgrade level, after cracking of the bound base');
-- TMatbetForm entries 499-503
INSERT INTO Sentences VALUES (1269, 'Module à ', 'Modulus at ');
INSERT INTO Sentences VALUES (1270, '°C (N/mm²)', '°C (N/mm²)');
INSERT INTO Sentences VALUES (1271, 'Profondeur de la nappe phréatique (mm):', 'Depth of the water table (mm):');
INSERT INTO Sentences VALUES (1272, 'Aucune', 'None');
INSERT INTO Sentences VALUES (1273, 'La rupture se produit dans le sol (déformation permanente qui peut se traduire par un affaissement). Néanmoins, nous considérons que celle-ci ne doit pas être prise en compte dans le dimensionnement. En contre-partie, nous conseillons de prévoir un revêtement en dalles goujonnées ou en béton armé continu', 'Failure occurs in the subgrade (permanent deformation, which may show as settlement). Nevertheless, we consider that it need not be taken into account in the design. In return, we advise providing a surfacing of dowelled slabs or continuously reinforced concrete');
-- TfrmTrafic entries 58-108
INSERT INTO Sentences VALUES (1274, 'Nombre journalier de poids lourds corrigé :', 'Corrected daily number of heavy vehicles:');
INSERT INTO Sentences VALUES (1275, '', '');
INSERT INTO Sentences VALUES (1276, 'Calcul', 'Compute');
INSERT INTO Sentences VALUES (1277, 'Voulez-vous introduire VOTRE propre nombre journalier de poids lourds corrigé ?', 'Do you want to enter YOUR own corrected daily number of heavy vehicles?');
INSERT INTO Sentences VALUES (1278, 'Le nombre journalier de poids-lourds est corrigé afin de prendre en compte  les caractéristiques géométriques de la chaussée et du trafic dans le calcul de la durée de vie', 'The daily number of heavy vehicles is corrected in order to take into account  the geometric characteristics of the road and of the traffic in the computation of the service life');
INSERT INTO Sentences VALUES (1279, '', '');
INSERT INTO Sentences VALUES (1280, 'Le nombre journalier de poids lourds corrigé n''est pas un entier!', 'The corrected daily number of heavy vehicles is not an integer!');
INSERT INTO Sentences VALUES (1281, 'Une erreur s''est produite durant le chargement des paramètres pour le calcul du nombre de poids lourds corrigé!', 'An error occurred while loading the parameters for the computation of the corrected number of heavy vehicles!');
INSERT INTO Sentences VALUES (1282, 'Impossible de trouver les paramètres pour le calcul du nombre de poids lourds corrigé!', 'The parameters for the computation of the corrected number of heavy vehicles cannot be found!');
INSERT INTO Sentences VALUES (1283, 'Il y a trop de paramètres pour le calcul du nombre de poids lourds corrigé!', 'There are too many parameters for the computation of the corrected number of heavy vehicles!');
INSERT INTO Sentences VALUES (1284, 'Calculs des nombres de poids lourds corrigés', 'Computation of the corrected numbers of heavy vehicles');
INSERT INTO Sentences VALUES (1285, '', '');
INSERT INTO Sentences VALUES (1286, 'Nombre de poids lourds / jour  par direction (sauf bus) :', 'Number of heavy vehicles / day  per direction (excluding buses):');
INSERT INTO Sentences VALUES (1287, 'Accepter', 'Accept');
INSERT INTO Sentences VALUES (1288, 'Quitter', 'Quit');
INSERT INTO Sentences VALUES (1289, 'Nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple :', 'Corrected daily number of heavy vehicles for semi-rigid and flexible structures:');
INSERT INTO Sentences VALUES (1290, 'Nombre de bus / jour :', 'Number of buses / day:');
INSERT INTO Sentences VALUES (1291, 'Standard', 'Standard');
INSERT INTO Sentences VALUES (1292, 'Articulé', 'Articulated');
INSERT INTO Sentences VALUES (1293, 'Nombre de bandes de circulation par direction :', 'Number of traffic lanes per direction:');
INSERT INTO Sentences VALUES (1294, 'Chaussée bidirectionnelle de largeur <= 5 m :', 'Two-way road with a width <= 5 m:');
INSERT INTO Sentences VALUES (1295, 'Largeur des bandes de circulation (m) :', 'Width of the traffic lanes (m):');
INSERT INTO Sentences VALUES (1296, 'Vitesse de dimensionnement (km/h) :', 'Design speed (km/h):');
INSERT INTO Sentences VALUES (1297, 'Carrefour, rond-point, arrêt de bus,…', 'Crossroads, roundabout, bus stop,…');
INSERT INTO Sentences VALUES (1298, 'Une erreur s''est produite durant le chargement des données des bandes de circulation!', 'An error occurred while loading the data of the traffic lanes!');
INSERT INTO Sentences VALUES (1299, 'Une erreur s''est produite durant le chargement des données des largeurs des bandes de circulation!', 'An error occurred while loading the data of the traffic lane widths!');
INSERT INTO Sentences VALUES (1300, 'Une erreur s''est produite durant le chargement des données des vitesses de dimensionnement!', 'An error occurred while loading the data of the design speeds!');
INSERT INTO Sentences VALUES (1301, 'Le nombre journalier de poids lourds n''est pas un entier!', 'The daily number of heavy vehicles is not an integer!');
INSERT INTO Sentences VALUES (1302, 'Le nombre journalier de bus standards n''est pas un entier!', 'The daily number of standard buses is not an integer!');
INSERT INTO Sentences VALUES (1303, 'Le nombre journalier de bus articulés n''est pas un entier!', 'The daily number of articulated buses is not an integer!');
INSERT INTO Sentences VALUES (1304, 'Le nombre journalier de poids lourds doit être supérieur à zéro!', 'The daily number of heavy vehicles must be greater than zero!');
INSERT INTO Sentences VALUES (1305, 'Le nombre total de bus étant supérieur à %.0f', 'As the total number of buses is greater than %.0f');
INSERT INTO Sentences VALUES (1306, '% du nombre de poids lourds, il est recommandé de faire un calcul plus détaillé en utilisant un histogramme spécifique!', '% of the number of heavy vehicles, a more detailed computation with a specific histogram is recommended!');
INSERT INTO Sentences VALUES (1307, 'Impossible de trouver les données de la bande de circulation sélectionnée!', 'The data of the selected traffic lane cannot be found!');
INSERT INTO Sentences VALUES (1308, 'Impossible de trouver les données de la largeur des bandes de circulation sélectionnée!', 'The data of the selected traffic lane width cannot be found!');
INSERT INTO Sentences VALUES (1309, 'Impossible de trouver les données de la vitesse de dimensionnement sélectionnée!', 'The data of the selected design speed cannot be found!');
INSERT INTO Sentences VALUES (1310, 'Une erreur inconnue est survenue!', 'An unknown error occurred!');
INSERT INTO Sentences VALUES (1311, 'Les calculs des nombres de poids lourds corrigés ne peuvent être effectués !', 'The corrected numbers of heavy vehicles cannot be computed!');
INSERT INTO Sentences VALUES (1312, '', '');
INSERT INTO Sentences VALUES (1313, 'Les paramètres du calcul du nombre journalier de poids lourds corrigé sont introuvables!', 'The parameters for the computation of the corrected daily number of heavy vehicles cannot be found!');
INSERT INTO Sentences VALUES (1314, 'Impossible de d''enregistrer les paramètres du calcul du nombre journalier de poids lourds corrigé!', 'The parameters for the computation of the corrected daily number of heavy vehicles cannot be saved!');
INSERT INTO Sentences VALUES (1315, 'Impossible de supprimer les paramètres du calcul du nombre journalier de poids lourds corrigé!', 'The parameters for the computation of the corrected daily number of heavy vehicles cannot be deleted!');
INSERT INTO Sentences VALUES (1316, 'Une erreur s''est produite durant le chargement des données de la bande de circulation!', 'An error occurred while loading the data of the traffic lane!');
INSERT INTO Sentences VALUES (1317, 'Impossible de trouver les données de la bande de circulation!', 'The data of the traffic lane cannot be found!');
INSERT INTO Sentences VALUES (1318, 'Il y a trop de paramètres pour le chargement des données de la bande de circulation!', 'There are too many parameters for loading the data of the traffic lane!');
INSERT INTO Sentences VALUES (1319, 'Une erreur s''est produite durant le chargement des données de la vitesse de dimensionnement!', 'An error occurred while loading the data of the design speed!');
INSERT INTO Sentences VALUES (1320, 'Impossible de trouver les données de la vitesse de dimensionnement!', 'The data of the design speed cannot be found!');
INSERT INTO Sentences VALUES (1321, 'Il y a trop de paramètres pour le chargement des données de la vitesse de dimensionnement!', 'There are too many parameters for loading the data of the design speed!');
INSERT INTO Sentences VALUES (1322, 'Une erreur s''est produite durant le chargement des données de la largeur des bandes de circulation!', 'An error occurred while loading the data of the traffic lane width!');
INSERT INTO Sentences VALUES (1323, 'Impossible de trouver les données de la largeur des bandes de circulation!', 'The data of the traffic lane width cannot be found!');
INSERT INTO Sentences VALUES (1324, 'Il y a trop de paramètres pour le chargement des données de la largeur des bandes de circulation!', 'There are too many parameters for loading the data of the traffic lane width!');
-- TMatbetForm entries 504-517
INSERT INTO Sentences VALUES (1325, 'Nombre de poids lourds corrigé', 'Corrected number of heavy vehicles');
INSERT INTO Sentences VALUES (1326, 'Méthode:', 'Method:');
INSERT INTO Sentences VALUES (1327, 'Manuelle', 'Manual');
INSERT INTO Sentences VALUES (1328, 'Par calcul', 'By computation');
INSERT INTO Sentences VALUES (1329, 'Valeur:', 'Value:');
INSERT INTO Sentences VALUES (1330, 'Nombre de bus / jour Standard(s):', 'Number of standard buses / day:');
INSERT INTO Sentences VALUES (1331, 'Nombre de bus / jour Articulé(s):', 'Number of articulated buses / day:');
INSERT INTO Sentences VALUES (1332, 'Nombre de bandes de circulation par direction:', 'Number of traffic lanes per direction:');
INSERT INTO Sentences VALUES (1333, 'Chaussée bidirectionnelle de largeur <= 5 m:', 'Two-way road with a width <= 5 m:');
INSERT INTO Sentences VALUES (1334, 'Oui', 'Yes');
INSERT INTO Sentences VALUES (1335, 'Non', 'No');
INSERT INTO Sentences VALUES (1336, 'Largeur des bandes de circulation (m):', 'Width of the traffic lanes (m):');
INSERT INTO Sentences VALUES (1337, 'Vitesse de dimensionnement (km/h):', 'Design speed (km/h):');
INSERT INTO Sentences VALUES (1338, 'Carrefour, rond-point, arrêt de bus,…:', 'Crossroads, roundabout, bus stop,…:');
-- TMataspForm entry 624
INSERT INTO Sentences VALUES (1339, 'Probabilité de rupture choisie pour calculer la durée de vie et le nombre de poids lourds admissible', 'Failure probability chosen to compute the service life and the allowable number of heavy vehicles');
-- messages and captions given by sentence number
INSERT INTO Sentences VALUES (1340, 'La table "CorrectedTrucksDailyNumberParams" est absente de la base de données de dimensionnement! Le programme ne peut pas continuer.', 'The table "CorrectedTrucksDailyNumberParams" is missing from the design database! The program cannot continue.');
INSERT INTO Sentences VALUES (1341, 'Ce fichier a été enregistré par une version du programme antérieure à 1.4.4.0 et ne peut plus être lu : ', 'This file was saved by a program version older than 1.4.4.0 and can no longer be read: ');
-- TfrmTraficData entries 59-99
INSERT INTO Sentences VALUES (1342, 'Nombres journaliers de poids lourds corrigés :', 'Corrected daily numbers of heavy vehicles:');
INSERT INTO Sentences VALUES (1343, '', '');
INSERT INTO Sentences VALUES (1344, 'Calcul', 'Compute');
INSERT INTO Sentences VALUES (1345, 'Voulez-vous introduire VOS propres nombres journaliers de poids lourds corrigés ?', 'Do you want to enter YOUR own corrected daily numbers of heavy vehicles?');
INSERT INTO Sentences VALUES (1346, 'Le nombre journalier de poids lourds est corrigé afin de prendre en compte les caractéristiques géométriques de la chaussée et du trafic dans le calcul de la durée de vie', 'The daily number of heavy vehicles is corrected in order to take into account the geometric characteristics of the road and of the traffic in the computation of the service life');
INSERT INTO Sentences VALUES (1347, 'Le nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple est manquant!', 'The corrected daily number of heavy vehicles for semi-rigid and flexible structures is missing!');
INSERT INTO Sentences VALUES (1348, 'Le nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple n''est pas un entier!', 'The corrected daily number of heavy vehicles for semi-rigid and flexible structures is not an integer!');
INSERT INTO Sentences VALUES (1349, 'Une erreur s''est produite durant le chargement des paramètres pour les calculs des nombres de poids lourds corrigés!', 'An error occurred while loading the parameters for the computations of the corrected numbers of heavy vehicles!');
INSERT INTO Sentences VALUES (1350, 'Impossible de trouver les paramètres pour les calculs des nombres de poids lourds corrigés!', 'The parameters for the computations of the corrected numbers of heavy vehicles cannot be found!');
INSERT INTO Sentences VALUES (1351, 'Il y a trop de paramètres pour les calculs des nombres de poids lourds corrigés!', 'There are too many parameters for the computations of the corrected numbers of heavy vehicles!');
INSERT INTO Sentences VALUES (1352, 'Calculs des nombres de poids lourds corrigés', 'Computation of the corrected numbers of heavy vehicles');
INSERT INTO Sentences VALUES (1353, '', '');
INSERT INTO Sentences VALUES (1354, 'Nombre de poids lourds / jour  par direction (sauf bus) :', 'Number of heavy vehicles / day  per direction (excluding buses):');
INSERT INTO Sentences VALUES (1355, 'Accepter', 'Accept');
INSERT INTO Sentences VALUES (1356, 'Quitter', 'Quit');
INSERT INTO Sentences VALUES (1357, 'Nombre journalier de poids lourds corrigé pour les structures semi-rigide et souple :', 'Corrected daily number of heavy vehicles for semi-rigid and flexible structures:');
INSERT INTO Sentences VALUES (1358, 'Nombre de bus / jour :', 'Number of buses / day:');
INSERT INTO Sentences VALUES (1359, 'Standard', 'Standard');
INSERT INTO Sentences VALUES (1360, 'Articulé', 'Articulated');
INSERT INTO Sentences VALUES (1361, 'Nombre de bandes de circulation par direction :', 'Number of traffic lanes per direction:');
INSERT INTO Sentences VALUES (1362, 'Chaussée bidirectionnelle de largeur <= 5 m :', 'Two-way road with a width <= 5 m:');
INSERT INTO Sentences VALUES (1363, 'Largeur des bandes de circulation (m) :', 'Width of the traffic lanes (m):');
INSERT INTO Sentences VALUES (1364, 'Vitesse de dimensionnement (km/h) :', 'Design speed (km/h):');
INSERT INTO Sentences VALUES (1365, 'Carrefour, rond-point, arrêt de bus,…', 'Crossroads, roundabout, bus stop,…');
INSERT INTO Sentences VALUES (1366, 'Une erreur s''est produite durant le chargement des données des bandes de circulation!', 'An error occurred while loading the data of the traffic lanes!');
INSERT INTO Sentences VALUES (1367, 'Une erreur s''est produite durant le chargement des données des largeurs des bandes de circulation!', 'An error occurred while loading the data of the traffic lane widths!');
INSERT INTO Sentences VALUES (1368, 'Une erreur s''est produite durant le chargement des données des vitesses de dimensionnement!', 'An error occurred while loading the data of the design speeds!');
INSERT INTO Sentences VALUES (1369, 'Le nombre journalier de poids lourds n''est pas un entier!', 'The daily number of heavy vehicles is not an integer!');
INSERT INTO Sentences VALUES (1370, 'Le nombre journalier de bus standards n''est pas un entier!', 'The daily number of standard buses is not an integer!');
INSERT INTO Sentences VALUES (1371, 'Le nombre journalier de bus articulés n''est pas un entier!', 'The daily number of articulated buses is not an integer!');
INSERT INTO Sentences VALUES (1372, 'Le nombre journalier de poids lourds doit être supérieur à zéro!', 'The daily number of heavy vehicles must be greater than zero!');
INSERT INTO Sentences VALUES (1373, 'Le nombre total de bus étant supérieur à %.0f', 'As the total number of buses is greater than %.0f');
INSERT INTO Sentences VALUES (1374, '% du nombre de poids lourds, il est recommandé de faire un calcul plus détaillé en utilisant un histogramme spécifique!', '% of the number of heavy vehicles, a more detailed computation with a specific histogram is recommended!');
INSERT INTO Sentences VALUES (1375, 'Impossible de trouver les données de la bande de circulation sélectionnée!', 'The data of the selected traffic lane cannot be found!');
INSERT INTO Sentences VALUES (1376, 'Impossible de trouver les données de la largeur des bandes de circulation sélectionnée!', 'The data of the selected traffic lane width cannot be found!');
INSERT INTO Sentences VALUES (1377, 'Impossible de trouver les données de la vitesse de dimensionnement sélectionnée!', 'The data of the selected design speed cannot be found!');
INSERT INTO Sentences VALUES (1378, 'Une erreur inconnue est survenue!', 'An unknown error occurred!');
INSERT INTO Sentences VALUES (1379, 'Les calculs des nombres de poids lourds corrigés ne peuvent être effectués !', 'The corrected numbers of heavy vehicles cannot be computed!');
INSERT INTO Sentences VALUES (1380, 'Impossible d''enregistrer le nouveau modèle!', 'The new model cannot be saved!');
INSERT INTO Sentences VALUES (1381, 'Impossible de supprimer les paramètres du calcul du nombre journalier de poids lourds corrigé!', 'The parameters for the computation of the corrected daily number of heavy vehicles cannot be deleted!');
INSERT INTO Sentences VALUES (1382, 'Impossible de d''enregistrer les paramètres du calcul du nombre journalier de poids lourds corrigé!', 'The parameters for the computation of the corrected daily number of heavy vehicles cannot be saved!');
-- TAboutForm entries 11-15
INSERT INTO Sentences VALUES (1383, 'Propriété intellectuelle - limitations de responsabilité - règles d’utilisation-responsabilité de l’utilisateur:', 'Intellectual property - limitations of liability - terms of use - user''s responsibility:');
INSERT INTO Sentences VALUES (1384, 'Ce programme et sa documentation sont la propriété intellectuelle de leur auteur; toute reproduction ou diffusion sans son accord écrit est interdite.', 'This program and its documentation are the intellectual property of their author; any reproduction or distribution without the author''s written consent is forbidden.');
INSERT INTO Sentences VALUES (1385, 'L''utilisateur emploie le programme et interprète ses résultats sous sa seule responsabilité; les résultats ne dispensent pas du jugement de l''ingénieur.', 'The user runs the program and interprets its results under his or her sole responsibility; the results do not replace the engineer''s judgement.');
INSERT INTO Sentences VALUES (1386, 'L''auteur peut à tout moment modifier, suspendre ou mettre fin à la mise à disposition du programme, sans préavis.', 'The author may change, suspend or end the provision of the program at any time, without notice.');
INSERT INTO Sentences VALUES (1387, 'L''auteur ne pourra être tenu responsable d''aucun dommage direct ou indirect résultant de l''utilisation du programme ou de ses résultats.', 'The author cannot be held liable for any direct or indirect damage resulting from the use of the program or of its results.');
-- TMaterialsDataform entries 91-103
INSERT INTO Sentences VALUES (1388, 'Facteur dynamique', 'Dynamic factor');
INSERT INTO Sentences VALUES (1389, 'Modèles de gradients thermiques:', 'Thermal gradient models:');
INSERT INTO Sentences VALUES (1390, 'Aucun', 'None');
INSERT INTO Sentences VALUES (1391, 'Facteur dynamique', 'Dynamic factor');
INSERT INTO Sentences VALUES (1392, 'Modèle de gradients thermiques', 'Thermal gradient model');
INSERT INTO Sentences VALUES (1393, 'Aucun', 'None');
INSERT INTO Sentences VALUES (1394, 'Liste', 'List');
INSERT INTO Sentences VALUES (1395, 'Par défaut', 'Default');
INSERT INTO Sentences VALUES (1396, 'Pour le type de transfert aux joints [%s], erreur de synchronisation entre le nombre de modèles thermiques et le nombre d''IDs associés', 'For the joint transfer type [%s], the number of thermal models and the number of associated IDs do not match');
INSERT INTO Sentences VALUES (1397, 'Pour le type de transfert aux joints [%s], impossible d''obtenir un ID libre pour le modèle de gradients thermiques [%s]!', 'For the joint transfer type [%s], no free ID can be obtained for the thermal gradient model [%s]!');
INSERT INTO Sentences VALUES (1398, 'Pour le type de transfert aux joints [%s], impossible de lier le modèle de gradients thermiques [%s]!', 'For the joint transfer type [%s], the thermal gradient model [%s] cannot be linked!');
INSERT INTO Sentences VALUES (1399, 'Pour le type de transfert aux joints [%s], impossible de récupérer les modèles de gradients thermiques associés!', 'For the joint transfer type [%s], the associated thermal gradient models cannot be retrieved!');
INSERT INTO Sentences VALUES (1400, 'Pour le type de transfert aux joints [%s], impossible de supprimer l''id [%d] dans la table [%s]!', 'For the joint transfer type [%s], the id [%d] cannot be deleted from the table [%s]!');
