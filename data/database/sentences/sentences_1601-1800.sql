-- Sentences 1601 to 1800: number (the reading position), French, English.
-- A run of rows that a window receives as one slice of its text table is headed by that window and its entries;
-- the French of such a run is checked against the window's built-in table.
-- TMatbetForm entries 593-606
INSERT INTO Sentences VALUES (1601, 'Endommagement', 'Damage');
INSERT INTO Sentences VALUES (1602, 'Sur enrobé', 'On asphalt');
INSERT INTO Sentences VALUES (1603, 'Sur béton', 'On concrete');
INSERT INTO Sentences VALUES (1604, 'Sur sol', 'On subgrade');
INSERT INTO Sentences VALUES (1605, 'Tableau récapitulatif de l''endommagement', 'Damage summary table');
INSERT INTO Sentences VALUES (1606, 'Probabilité de rupture définie par l''utilisateur (%):', 'Failure probability set by the user (%):');
INSERT INTO Sentences VALUES (1607, 'Période {0} : Fondation liée ', 'Period {0}: Bound base ');
INSERT INTO Sentences VALUES (1608, 'Endommagement', 'Damage');
INSERT INTO Sentences VALUES (1609, 'Nombre de poids lourds pendant la période considérée', 'Number of heavy vehicles during the period considered');
INSERT INTO Sentences VALUES (1610, 'Sur enrobé', 'On asphalt');
INSERT INTO Sentences VALUES (1611, 'Sur béton', 'On concrete');
INSERT INTO Sentences VALUES (1612, 'Sur fond. liée', 'On bound base');
INSERT INTO Sentences VALUES (1613, 'Sur sol', 'On subgrade');
INSERT INTO Sentences VALUES (1614, 'Dommage totale', 'Total damage');
-- messages and captions given by sentence number
INSERT INTO Sentences VALUES (1615, 'Ce cas nécessite le module béton, qui n''est pas activé! Le cas ne peut pas être ouvert.', 'This case needs the concrete module, which is not enabled! The case cannot be opened.');
INSERT INTO Sentences VALUES (1616, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1617, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1618, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1619, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1620, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1621, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1622, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1623, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1624, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1625, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1626, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1627, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1628, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1629, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1630, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1631, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1632, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1633, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1634, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1635, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1636, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1637, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1638, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1639, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1640, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1641, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1642, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1643, '(phrase non utilisée)', '(unused sentence)');
INSERT INTO Sentences VALUES (1644, '(phrase non utilisée)', '(unused sentence)');
-- TMataspForm entries 752-753
INSERT INTO Sentences VALUES (1645, ' épaisseur de la structure >= ', ' structure thickness >= ');
INSERT INTO Sentences VALUES (1646, ')', ')');
-- TMatbetForm entries 607-608
INSERT INTO Sentences VALUES (1647, ' épaisseur de la structure >= ', ' structure thickness >= ');
INSERT INTO Sentences VALUES (1648, ')', ')');
-- TMainform: the status tip of a command whose window is not part of the program yet
INSERT INTO Sentences VALUES (1649, 'Cette commande n''est pas encore disponible.', 'This command is not available yet.');
-- The words from which number fields word their refusals, joined to a window's table by the windows
-- whose fields use them
INSERT INTO Sentences VALUES (1650, 'Erreur du format de donnée! Ce champ doit être un réel.', 'Data format error! This field must be a real number.');
INSERT INTO Sentences VALUES (1651, 'Erreur du format de donnée! Ce champ doit être un entier.', 'Data format error! This field must be an integer.');
INSERT INTO Sentences VALUES (1652, 'Ce champ est vide! Veuillez introduire une valeur!', 'This field is empty! Please enter a value!');
INSERT INTO Sentences VALUES (1653, 'est inférieure au minimum de ', 'is below the minimum of ');
INSERT INTO Sentences VALUES (1654, 'est supérieure au maximum de ', 'is above the maximum of ');
INSERT INTO Sentences VALUES (1655, 'doit être supérieure à ', 'must be greater than ');
INSERT INTO Sentences VALUES (1656, 'doit être inférieure à ', 'must be less than ');
INSERT INTO Sentences VALUES (1657, ' !', '!');
-- TCorrectedTrucksDailyNumberFrm entry 30, handed in by TfrmTrafic (entry 118) and TfrmTraficData (entry 114)
INSERT INTO Sentences VALUES (1658, 'Le nombre journalier de bus ne peut pas être négatif!', 'The daily number of buses cannot be negative!');
-- TfrmTraficData entries 115-116
INSERT INTO Sentences VALUES (1659, 'Impossible d''enregistrer les modifications du modèle de trafic!', 'The changes of the traffic model cannot be saved!');
INSERT INTO Sentences VALUES (1660, 'Impossible de supprimer le modèle de trafic!', 'The traffic model cannot be deleted!');
-- TBackCalculationFrm entries 75-88: the chart of the basins, the warning after a run that did not
-- converge, and why a run failed
INSERT INTO Sentences VALUES (1661, 'Déflexions mesurées', 'Measured deflections');
INSERT INTO Sentences VALUES (1662, 'Déflexions calculées', 'Computed deflections');
INSERT INTO Sentences VALUES (1663, 'Distance au centre de la charge (mm)', 'Distance from the load centre (mm)');
INSERT INTO Sentences VALUES (1664, 'Déflexion (µm)', 'Deflection (µm)');
INSERT INTO Sentences VALUES (1665, 'Le calcul inverse n''a pas convergé : les modules obtenus sont affichés mais ne sont pas retenus pour le dimensionnement. Modifiez les modules de départ ou le nombre maximum d''itérations.', 'The back-calculation did not converge: the moduli reached are shown but not kept for the design. Change the starting moduli or the maximum number of iterations.');
INSERT INTO Sentences VALUES (1666, 'Le calcul inverse prend 3 ou 4 couches.', 'A back-calculation takes 3 or 4 layers.');
INSERT INTO Sentences VALUES (1667, 'Le calcul inverse prend de 1 à 10 capteurs.', 'A back-calculation takes 1 to 10 sensors.');
INSERT INTO Sentences VALUES (1668, 'Trop de modules fixés : 1 au plus avec 3 couches, 2 au plus avec 4 couches.', 'Too many fixed moduli: at most 1 with 3 layers, 2 with 4 layers.');
INSERT INTO Sentences VALUES (1669, 'Il faut au moins un capteur de plus que de modules à calculer : fixez un module ou ajoutez des capteurs.', 'At least one sensor more than the moduli to back-calculate is needed: fix a modulus or add sensors.');
INSERT INTO Sentences VALUES (1670, 'Une déflexion mesurée à un capteur de référence est nulle ou négative.', 'A deflection measured at a reference sensor is zero or negative.');
INSERT INTO Sentences VALUES (1671, 'Division par zéro, opération invalide ou dépassement dans le calcul : vérifiez les modules, les coefficients de Poisson, Ev/Eh, les épaisseurs et la charge.', 'Division by zero, invalid operation or overflow in the computation: check the moduli, Poisson''s ratios, Ev/Eh, the thicknesses and the load.');
INSERT INTO Sentences VALUES (1672, 'Les interfaces glissent trop (adhérence proche de 0) pour le modèle multicouche : augmentez les adhérences.', 'The interfaces slide too freely (adherence near 0) for the layered model: raise the adherences.');
INSERT INTO Sentences VALUES (1673, 'L''intégrale des déflexions ne converge pas en un million d''évaluations : vérifiez les épaisseurs et les positions des capteurs.', 'The deflection integral does not settle within a million evaluations: check the thicknesses and the sensor positions.');
INSERT INTO Sentences VALUES (1674, 'Les déflexions ne permettent pas de distinguer les modules à calculer : fixez un module ou déplacez les capteurs.', 'The deflections do not tell the moduli apart: fix a modulus or move the sensors.');
-- TRegionalMapForm entry 47: an unreadable or negative ground-water depth
INSERT INTO Sentences VALUES (1675, 'La profondeur de la nappe phréatique doit être un nombre positif ou nul!', 'The ground-water depth must be a number, zero or positive!');
-- TfrmShowClimat entries 59-60 (59 handed to TClimatDataForm as its entry 35): a locality not written, not deleted
INSERT INTO Sentences VALUES (1676, 'Erreur d''écriture dans la base de données! La localité n''a pas été enregistrée.', 'Write error in the database! The locality was not saved.');
INSERT INTO Sentences VALUES (1677, 'Impossible de supprimer la localité! Rien n''a été supprimé.', 'The locality cannot be deleted! Nothing was deleted.');
-- TfrmShowClimat entries 61-66, handed to TfrmImportExport as its entries 8-13
INSERT INTO Sentences VALUES (1678, 'Erreur de lecture du fichier : ', 'Error reading the file: ');
INSERT INTO Sentences VALUES (1679, 'La localité "%s" existe déjà. Voulez-vous remplacer ses valeurs ?', 'The locality "%s" already exists. Do you want to replace its values?');
INSERT INTO Sentences VALUES (1680, 'Localité(s) protégée(s), non remplacée(s) : %s', 'Protected localities, not replaced: %s');
INSERT INTO Sentences VALUES (1681, 'Impossible d''écrire le fichier : ', 'The file cannot be written: ');
INSERT INTO Sentences VALUES (1682, 'Erreur d''écriture dans la base de données! Aucune localité n''a été importée.', 'Write error in the database! No locality was imported.');
INSERT INTO Sentences VALUES (1683, 'Localité(s) aux données incomplètes, non exportée(s) : %s', 'Localities with incomplete data, not exported: %s');
-- TMainform: a save that wrote the case file but not its check file
INSERT INTO Sentences VALUES (1684, 'Le cas a été enregistré dans ', 'The case was saved in ');
INSERT INTO Sentences VALUES (1685, ', mais son fichier de contrôle n''a pas pu être écrit : à sa prochaine ouverture, le programme demandera si vous voulez l''ouvrir quand même.', ', but its check file could not be written: when it is next opened, the program will ask whether to open it anyway.');
-- TMataspForm entries 766-767: a material the design database no longer holds, no adherence model chosen
INSERT INTO Sentences VALUES (1686, 'Matériau introuvable dans la base de données : ', 'Material not found in the design database: ');
INSERT INTO Sentences VALUES (1687, 'Aucun modèle d''adhérence n''est sélectionné! Calcul abandonné', 'No adherence model is selected! Computation abandoned');
-- TMainform: the database access command when neither the viewer nor the associated program starts
INSERT INTO Sentences VALUES (1688, 'Impossible de lancer le programme d''affichage de la base de données!', 'Impossible to open the software to display the database!');
-- The design computations' refusals and warnings (TComputeTexts): %s is the number the text names
INSERT INTO Sentences VALUES (1689, 'Les fréquences de l''histogramme des charges à l''essieu du trafic totalisent %s %, et non 100 % : corrigez-les dans la fenêtre du trafic.', 'The frequencies of the traffic''s axle-load histogram sum to %s %, not 100 %: correct them in the traffic window.');
INSERT INTO Sentences VALUES (1690, 'Le nombre cumulé de poids lourds du trafic vaut %s : saisissez le nombre de poids lourds par jour, le nombre de jours ouvrés et la durée de service dans la fenêtre du trafic pour qu''il soit calculé.', 'The cumulative number of trucks of the traffic is %s: enter the trucks per day, the working days and the service life in the traffic window so that it is computed.');
INSERT INTO Sentences VALUES (1691, 'La durée de vie combinée de la structure semi-rigide ne croît pas régulièrement avec la probabilité de rupture : elle atteint le trafic de dimensionnement à plusieurs probabilités. La plus élevée est retenue.', 'The combined life of the semi-rigid structure does not grow steadily with the failure probability: it reaches the design traffic at several probabilities. The highest of them is reported.');
INSERT INTO Sentences VALUES (1692, 'La durée de vie médiane de la dalle est inférieure à un poids lourd (%s poids lourds) : la structure ne peut pas porter ce trafic. Vérifiez l''épaisseur de la dalle, sa résistance à la traction et la pente de fatigue.', 'The median life of the slab is below one truck (%s trucks): the structure cannot carry this traffic. Check the slab''s thickness, its tensile strength and the fatigue slope.');
