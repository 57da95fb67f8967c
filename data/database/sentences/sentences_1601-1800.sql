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
INSERT INTO Sentences VALUES (1670, 'La déflexion mesurée au capteur %1 est nulle ou négative : une chaussée s''enfonce sous une charge. Vérifiez la déflexion du capteur %1.', 'The deflection measured at sensor %1 is zero or negative: a pavement sinks under a load. Check the deflection of sensor %1.');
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
-- TMataspForm entries 766-767 and TMatbetForm entries 621-622: a material the design database no longer holds,
-- no adherence model chosen
INSERT INTO Sentences VALUES (1686, 'Matériau introuvable dans la base de données : ', 'Material not found in the design database: ');
INSERT INTO Sentences VALUES (1687, 'Aucun modèle d''adhérence n''est sélectionné! Calcul abandonné', 'No adherence model is selected! Computation abandoned');
-- TMainform: the database access command when neither the viewer nor the associated program starts
INSERT INTO Sentences VALUES (1688, 'Impossible de lancer le programme d''affichage de la base de données!', 'Impossible to open the software to display the database!');
-- The design computations' refusals and warnings (TComputeTexts): %s is the number the text names
INSERT INTO Sentences VALUES (1689, 'Les fréquences de l''histogramme des charges à l''essieu du trafic totalisent %s %, et non 100 % : corrigez-les dans la fenêtre du trafic.', 'The frequencies of the traffic''s axle-load histogram sum to %s %, not 100 %: correct them in the traffic window.');
INSERT INTO Sentences VALUES (1690, 'Le nombre cumulé de poids lourds du trafic vaut %s : saisissez le nombre de poids lourds par jour, le nombre de jours ouvrés et la durée de service dans la fenêtre du trafic pour qu''il soit calculé.', 'The cumulative number of trucks of the traffic is %s: enter the trucks per day, the working days and the service life in the traffic window so that it is computed.');
INSERT INTO Sentences VALUES (1691, 'La durée de vie combinée de la structure semi-rigide ne croît pas régulièrement avec la probabilité de rupture : elle atteint le trafic de dimensionnement à plusieurs probabilités. La plus élevée est retenue.', 'The combined life of the semi-rigid structure does not grow steadily with the failure probability: it reaches the design traffic at several probabilities. The highest of them is reported.');
INSERT INTO Sentences VALUES (1692, 'La durée de vie médiane de la dalle est inférieure à un poids lourd (%s poids lourds) : la structure ne peut pas porter ce trafic. Vérifiez l''épaisseur de la dalle, sa résistance à la traction et la pente de fatigue.', 'The median life of the slab is below one truck (%s trucks): the structure cannot carry this traffic. Check the slab''s thickness, its tensile strength and the fatigue slope.');
-- TSimplifiedComputationFrm entries 1-83
INSERT INTO Sentences VALUES (1693, 'Calcul simplifié', 'Simplified computation');
INSERT INTO Sentences VALUES (1694, 'Analyse', 'Analyze');
INSERT INTO Sentences VALUES (1695, 'Sortir', 'Exit');
INSERT INTO Sentences VALUES (1696, 'Etat actuel', 'Current state');
INSERT INTO Sentences VALUES (1697, 'Nombre de couches :', 'Number of layers:');
INSERT INTO Sentences VALUES (1698, 'Sol', 'Soil');
INSERT INTO Sentences VALUES (1699, 'Type :', 'Type:');
INSERT INTO Sentences VALUES (1700, 'Enlèvement de couches', 'Removing layers');
INSERT INTO Sentences VALUES (1701, 'Ajout de couches', 'Adding layers');
INSERT INTO Sentences VALUES (1702, 'Couche', 'Layer');
INSERT INTO Sentences VALUES (1703, 'Type de matériaux', 'Material type');
INSERT INTO Sentences VALUES (1704, 'Type de produit', 'Product type');
INSERT INTO Sentences VALUES (1705, 'Etat', 'Condition');
INSERT INTO Sentences VALUES (1706, 'Epaisseur (mm)', 'Thickness (mm)');
INSERT INTO Sentences VALUES (1707, 'Ancienneté estimée (ans)', 'Estimated age (years)');
INSERT INTO Sentences VALUES (1708, 'Le contrôle "', 'The control "');
INSERT INTO Sentences VALUES (1709, '" n''est pas trouvé !', '" is not found!');
INSERT INTO Sentences VALUES (1710, '(**)', '(**)');
INSERT INTO Sentences VALUES (1711, '(**) Enrobé à modules connus', '(**) Asphalt with known moduli');
INSERT INTO Sentences VALUES (1712, 'Le nombre de couches n''est pas correct !', 'The number of layers is not correct!');
INSERT INTO Sentences VALUES (1713, '', '');
INSERT INTO Sentences VALUES (1714, 'Problème avec la définition du trafic : La somme des fréquences doit être égale à 100% !', 'Problem with the traffic definition: the frequencies must add up to 100%!');
INSERT INTO Sentences VALUES (1715, 'Aucune ville n''est sélectionnée !', 'No city is selected!');
INSERT INTO Sentences VALUES (1716, 'Dimensionnement sécuritaire au gel', 'Frost design on the safe side');
INSERT INTO Sentences VALUES (1717, '(*)', '(*)');
INSERT INTO Sentences VALUES (1718, '(*)Bitume modifié', '(*)Modified bitumen');
INSERT INTO Sentences VALUES (1719, 'C. d''usure', 'Wearing c.');
INSERT INTO Sentences VALUES (1720, 'Nombre journalier actuel de poids lourds :', 'Current daily number of trucks:');
INSERT INTO Sentences VALUES (1721, 'Aspect visuel de la couche de roulement (Couche 1)', 'Visual appearance of the wearing course (Layer 1)');
INSERT INTO Sentences VALUES (1722, 'Fissures :', 'Cracks:');
INSERT INTO Sentences VALUES (1723, 'Faïençage :', 'Crazing:');
INSERT INTO Sentences VALUES (1724, 'Orniérage de grand rayon :', 'Wide-radius rutting:');
INSERT INTO Sentences VALUES (1725, 'Climat', 'Climate');
INSERT INTO Sentences VALUES (1726, 'Ville principale :', 'Main city:');
INSERT INTO Sentences VALUES (1727, 'Gélivité du sol', 'Soil frost susceptibility');
INSERT INTO Sentences VALUES (1728, 'Non Gélif', 'Not frost-susceptible');
INSERT INTO Sentences VALUES (1729, 'Moyennement Gélif', 'Moderately frost-susceptible');
INSERT INTO Sentences VALUES (1730, 'Fortement Gélif', 'Strongly frost-susceptible');
INSERT INTO Sentences VALUES (1731, 'Lecture des villes dans la base de données a échoué!', 'Reading the cities from the database failed!');
INSERT INTO Sentences VALUES (1732, 'C.B.R.', 'C.B.R.');
INSERT INTO Sentences VALUES (1733, 'Structure des couches de l''état actuel :', 'Layers of the current state:');
INSERT INTO Sentences VALUES (1734, 'Structure après enlèvement de couche(s) :', 'Structure after removing layer(s):');
INSERT INTO Sentences VALUES (1735, 'Structure après enlèvement de couche(s) :', 'Structure after removing layer(s):');
INSERT INTO Sentences VALUES (1736, 'Le type de matériau ("', 'The material type ("');
INSERT INTO Sentences VALUES (1737, '") utilisé pour la couche de revêtement est incorrect !', '") used for the surface layer is incorrect!');
INSERT INTO Sentences VALUES (1738, 'Nombre de couches à enlever :', 'Number of layers to remove:');
INSERT INTO Sentences VALUES (1739, 'Dernière couche à enlever', 'Last layer to remove');
INSERT INTO Sentences VALUES (1740, 'Totallement', 'Totally');
INSERT INTO Sentences VALUES (1741, 'Partiellement', 'Partially');
INSERT INTO Sentences VALUES (1742, 'Epaisseur restante (mm) :', 'Remaining thickness (mm):');
INSERT INTO Sentences VALUES (1743, 'Nombre de couches à ajouter :', 'Number of layers to add:');
INSERT INTO Sentences VALUES (1744, 'Calcul impossible !', 'Computation impossible!');
INSERT INTO Sentences VALUES (1745, '") renseigné pour la couche n° ', '") given for layer no. ');
INSERT INTO Sentences VALUES (1746, ' ne peut être utilisé avec celui de la couche supérieure !', ' cannot be used with that of the layer above!');
INSERT INTO Sentences VALUES (1747, 'Rapport', 'Report');
INSERT INTO Sentences VALUES (1748, 'Rapport détaillé', 'Detailed report');
INSERT INTO Sentences VALUES (1749, 'Dimensionnement', 'Design');
INSERT INTO Sentences VALUES (1750, ' - Rapport détaillé', ' - Detailed report');
INSERT INTO Sentences VALUES (1751, 'Réseau = ', 'Network = ');
INSERT INTO Sentences VALUES (1752, 'Aide', 'Help');
INSERT INTO Sentences VALUES (1753, 'Sous-couche', 'Sub-layer');
INSERT INTO Sentences VALUES (1754, 'Manquant', 'Missing');
INSERT INTO Sentences VALUES (1755, 'Manquant', 'Missing');
INSERT INTO Sentences VALUES (1756, 'Manquant', 'Missing');
INSERT INTO Sentences VALUES (1757, 'Les pavés sont acceptés dans le cadre de cette méthode simplifiée de Stratova à Titre exceptionnel afin de prendre en compte les cas de réhabilitation pour lesquels on souhaiterait conserver à tout prix ces pavés au niveau d''une couche équivalente à une couche de fondation/sous-fondation.', 'Paving stones are accepted in this simplified method of Stratova as an exception, for rehabilitations that must keep them at all costs as a layer equivalent to a foundation or sub-foundation layer.');
INSERT INTO Sentences VALUES (1758, 'La valeur du champ "', 'The value of the field "');
INSERT INTO Sentences VALUES (1759, '" est incorrecte ou manquante !', '" is incorrect or missing!');
INSERT INTO Sentences VALUES (1760, 'Structure finale :', 'Final structure:');
INSERT INTO Sentences VALUES (1761, 'Aucune sol n''est sélectionné !', 'No soil is selected!');
INSERT INTO Sentences VALUES (1762, 'Couche cible non trouvée!', 'Target layer not found!');
INSERT INTO Sentences VALUES (1763, 'Résultats du calcul simplifié :', 'Results of the simplified computation:');
INSERT INTO Sentences VALUES (1764, 'Trafic cumulé sur %d ans : %.3e poids lourds', 'Cumulative traffic over %d years: %.3e trucks');
INSERT INTO Sentences VALUES (1765, 'Probabilité de fissuration', 'Cracking probability');
INSERT INTO Sentences VALUES (1766, ' après %d ans : %5.1f %%', ' after %d years: %5.1f %%');
INSERT INTO Sentences VALUES (1767, '', '');
INSERT INTO Sentences VALUES (1768, '', '');
INSERT INTO Sentences VALUES (1769, 'Nombre de poids lourds admissibles : %.3e', 'Allowed number of trucks: %.3e');
INSERT INTO Sentences VALUES (1770, 'Structure Semi-Rigide', 'Semi-rigid structure');
INSERT INTO Sentences VALUES (1771, 'Rapport de la structure semi-rigide', 'Report of the semi-rigid structure');
INSERT INTO Sentences VALUES (1772, 'rapportCSR', 'rapportCSR');
INSERT INTO Sentences VALUES (1773, 'Structure Souple', 'Flexible structure');
INSERT INTO Sentences VALUES (1774, 'Rapport de la structure souple', 'Report of the flexible structure');
INSERT INTO Sentences VALUES (1775, 'rapportCS', 'rapportCS');
-- TSimplifiedComputationFrm entries 326-327
INSERT INTO Sentences VALUES (1776, 'La couche "', 'The layer "');
INSERT INTO Sentences VALUES (1777, '" a une mauvaise apparance et elle ne peut participer au calcul', '" looks bad and cannot take part in the computation');
-- TSimplifiedComputationFrm entries 330-358
INSERT INTO Sentences VALUES (1778, 'Une erreur inconnue est survenue durant la vérification de(s) couche(s)', 'An unknown error occurred while checking the layer(s)');
INSERT INTO Sentences VALUES (1779, 'd''enrobé bitumineux !', 'of asphalt!');
INSERT INTO Sentences VALUES (1780, 'de fondation liée !', 'of bound foundation!');
INSERT INTO Sentences VALUES (1781, 'de fondation non liée !', 'of unbound foundation!');
INSERT INTO Sentences VALUES (1782, 'de sous-fondation !', 'of sub-foundation!');
INSERT INTO Sentences VALUES (1783, 'La structure n''a pas été créée !', 'The structure was not created!');
INSERT INTO Sentences VALUES (1784, '" sera considérée comme une fondation non liée', '" will be treated as an unbound foundation');
INSERT INTO Sentences VALUES (1785, '" a une moyenne apparance et elle ne peut participer au calcul', '" looks medium and cannot take part in the computation');
INSERT INTO Sentences VALUES (1786, 'Le nombre maximum de couches de type "', 'The maximum number of layers of the type "');
INSERT INTO Sentences VALUES (1787, '" est de ', '" is ');
INSERT INTO Sentences VALUES (1788, ' . Le calcul ne peut être effectué !', ' . The computation cannot be done!');
INSERT INTO Sentences VALUES (1789, 'Enrobé bitumineux', 'Asphalt');
INSERT INTO Sentences VALUES (1790, ' + ', ' + ');
INSERT INTO Sentences VALUES (1791, 'Adhérence entre :', 'Adherence between:');
INSERT INTO Sentences VALUES (1792, 'Enrobé bitumineux (Couche de base) et fondation', 'Asphalt (base course) and foundation');
INSERT INTO Sentences VALUES (1793, 'Aucune estimation d''adhérence n''est sélectionnée !', 'No adherence estimate is selected!');
INSERT INTO Sentences VALUES (1794, 'Aucune valeur d''adhérence n''a été trouvée ', 'No adherence value was found ');
INSERT INTO Sentences VALUES (1795, 'pour la jonction "Enrobé bitumineux - Fondation non liée". ', 'for the interface "Asphalt - Unbound foundation". ');
INSERT INTO Sentences VALUES (1796, 'pour la jonction "Fondation liée - Fondation non liée". ', 'for the interface "Bound foundation - Unbound foundation". ');
INSERT INTO Sentences VALUES (1797, 'pour la jonction "Enrobé bitumineux - Fondation liée". ', 'for the interface "Asphalt - Bound foundation". ');
INSERT INTO Sentences VALUES (1798, 'La valeur par défaut est appliquée.', 'The default value is applied.');
INSERT INTO Sentences VALUES (1799, 'Le fichier "', 'The file "');
INSERT INTO Sentences VALUES (1800, '" n''existe pas!', '" does not exist!');
