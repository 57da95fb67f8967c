-- Sentences 2001 to 2200: number (the reading position), French, English.
-- A run of rows that a window receives as one slice of its text table is headed by that window and its entries;
-- the French of such a run is checked against the window's built-in table.
-- TSimplifiedComputationDBCls, the reader of the simplified method's catalogue: texts 1 to 111 but for the
-- quote mark, the empty and the never raised ones (19, 29, 46, 49, 60, 61) (continued)
INSERT INTO Sentences VALUES (2001, 'Aucune langue n''est déclarée', 'No language is declared');
INSERT INTO Sentences VALUES (2002, 'La langue affichée n''est pas disponible', 'The displayed language is not available');
INSERT INTO Sentences VALUES (2003, 'Aucun matériau n''est déclaré', 'No material is declared');
INSERT INTO Sentences VALUES (2004, 'Aucun matériau n''est disponible', 'No material is available');
INSERT INTO Sentences VALUES (2005, 'Aucune apparence visuelle n''est déclarée', 'No visual appearance is declared');
INSERT INTO Sentences VALUES (2006, 'Aucun apparence visuelle n''est disponible', 'No visual appearance is available');
INSERT INTO Sentences VALUES (2007, 'Aucun âge estimé n''est déclaré', 'No estimated age is declared');
INSERT INTO Sentences VALUES (2008, 'Aucun âge estimé n''est disponible', 'No estimated age is available');
INSERT INTO Sentences VALUES (2009, 'Problème de configuration dans les matériaux', 'Configuration problem in the materials');
INSERT INTO Sentences VALUES (2010, 'Problème de configuration dans les apparences visuelles', 'Configuration problem in the visual appearances');
INSERT INTO Sentences VALUES (2011, 'Problème de configuration dans les âges estimés', 'Configuration problem in the estimated ages');
INSERT INTO Sentences VALUES (2012, 'Aucune fondation liée n''est disponible', 'No bound foundation is available');
INSERT INTO Sentences VALUES (2013, 'Aucun nom attribué à la fondation liée portant l''ID "', 'No name is given to the bound foundation with the ID "');
INSERT INTO Sentences VALUES (2014, 'Aucune fondation non liée n''est disponible', 'No unbound foundation is available');
INSERT INTO Sentences VALUES (2015, 'Aucun nom attribué à la fondation non liée portant l''ID "', 'No name is given to the unbound foundation with the ID "');
INSERT INTO Sentences VALUES (2016, 'Aucun sol n''est disponible', 'No soil is available');
INSERT INTO Sentences VALUES (2017, 'Aucun nom attribué au sol portant l''ID "', 'No name is given to the soil with the ID "');
INSERT INTO Sentences VALUES (2018, 'Aucun niveau de matériau n''est déclaré', 'No material level is declared');
INSERT INTO Sentences VALUES (2019, 'Aucun type de définition de matériau n''est déclaré', 'No material definition type is declared');
INSERT INTO Sentences VALUES (2020, 'Aucun enrobé bitumineux classique (couche de roulement) n''est disponible', 'No classic asphalt mix (wearing course) is available');
INSERT INTO Sentences VALUES (2021, 'Problème de lecture de l''enrobé bitumineux portant l''ID "', 'Reading problem in the asphalt mix with the ID "');
INSERT INTO Sentences VALUES (2022, 'Aucun enrobé bitumineux classique (couche de base) n''est disponible', 'No classic asphalt mix (base course) is available');
INSERT INTO Sentences VALUES (2023, 'Aucune sous-fondation n''est disponible', 'No sub-foundation is available');
INSERT INTO Sentences VALUES (2024, 'Aucun nom attribué à la sous-fondation portant l''ID "', 'No name is given to the sub-foundation with the ID "');
INSERT INTO Sentences VALUES (2025, 'Le nombre de valeurs d''attributs passé pour le sol est incorrecte', 'The number of attribute values passed for the soil is not correct');
INSERT INTO Sentences VALUES (2026, 'L''ID du sol est invalide', 'The ID of the soil is not valid');
INSERT INTO Sentences VALUES (2027, 'Le paramètre d''opération est invalide pour le sol !', 'The operation parameter is not valid for the soil!');
INSERT INTO Sentences VALUES (2028, 'Le nombre de valeurs d''attributs passé pour la sous-fondation est incorrecte', 'The number of attribute values passed for the sub-foundation is not correct');
INSERT INTO Sentences VALUES (2029, 'L''ID de la sous-fondation est invalide', 'The ID of the sub-foundation is not valid');
INSERT INTO Sentences VALUES (2030, 'Le paramètre d''opération est invalide pour la sous-fondation !', 'The operation parameter is not valid for the sub-foundation!');
INSERT INTO Sentences VALUES (2031, 'Le nombre de valeurs d''attributs passé pour la fondation non liée est incorrecte', 'The number of attribute values passed for the unbound foundation is not correct');
INSERT INTO Sentences VALUES (2032, 'L''ID de la fondation non liée est invalide', 'The ID of the unbound foundation is not valid');
INSERT INTO Sentences VALUES (2033, 'Le paramètre d''opération est invalide pour la fondation non liée !', 'The operation parameter is not valid for the unbound foundation!');
INSERT INTO Sentences VALUES (2034, 'Le nombre de valeurs d''attributs passé pour la fondation liée est incorrecte', 'The number of attribute values passed for the bound foundation is not correct');
INSERT INTO Sentences VALUES (2035, 'L''ID de la fondation liée est invalide', 'The ID of the bound foundation is not valid');
INSERT INTO Sentences VALUES (2036, 'Le paramètre d''opération est invalide pour la fondation liée !', 'The operation parameter is not valid for the bound foundation!');
INSERT INTO Sentences VALUES (2037, 'Le nombre de valeurs d''attributs passé pour l''enrobé bitumineux classique (couche de roulement) est incorrecte', 'The number of attribute values passed for the classic asphalt mix (wearing course) is not correct');
INSERT INTO Sentences VALUES (2038, 'L''ID de l''enrobé bitumineux classique (couche de roulement) est invalide', 'The ID of the classic asphalt mix (wearing course) is not valid');
INSERT INTO Sentences VALUES (2039, 'Le nombre de valeurs d''attributs passé pour l''enrobé bitumineux classique (couche de base) est incorrecte', 'The number of attribute values passed for the classic asphalt mix (base course) is not correct');
INSERT INTO Sentences VALUES (2040, 'L''ID de l''enrobé bitumineux classique (couche de base) est invalide', 'The ID of the classic asphalt mix (base course) is not valid');
INSERT INTO Sentences VALUES (2041, 'Le paramètre de niveau est inconnu pour les enrobés bitumineux classiques !', 'The level parameter is unknown for the classic asphalt mixes!');
INSERT INTO Sentences VALUES (2042, 'Aucun enrobé bitumineux à modules connus (couche de roulement) n''est disponible', 'No asphalt mix with known moduli (wearing course) is available');
INSERT INTO Sentences VALUES (2043, 'Aucun enrobé bitumineux à modules connus (couche de base) n''est disponible', 'No asphalt mix with known moduli (base course) is available');
INSERT INTO Sentences VALUES (2044, 'Le paramètre de niveau est inconnu pour les enrobés bitumineux à modules connus !', 'The level parameter is unknown for the asphalt mixes with known moduli!');
INSERT INTO Sentences VALUES (2045, 'Le nombre de valeurs d''attributs passé pour l''enrobé bitumineux à modules connus (couche de roulement) est incorrecte', 'The number of attribute values passed for the asphalt mix with known moduli (wearing course) is not correct');
INSERT INTO Sentences VALUES (2046, 'L''ID de l''enrobé bitumineux à modules connus (couche de roulement) est invalide', 'The ID of the asphalt mix with known moduli (wearing course) is not valid');
INSERT INTO Sentences VALUES (2047, 'Le nombre de valeurs d''attributs passé pour l''enrobé bitumineux à modules connus (couche de base) est incorrecte', 'The number of attribute values passed for the asphalt mix with known moduli (base course) is not correct');
INSERT INTO Sentences VALUES (2048, 'L''ID de l''enrobé bitumineux à modules connus (couche de base) est invalide', 'The ID of the asphalt mix with known moduli (base course) is not valid');
INSERT INTO Sentences VALUES (2049, 'Les caractéristiques de l''enrobé bitumineux à modules connus (couche de roulement) sont introuvables', 'The characteristics of the asphalt mix with known moduli (wearing course) cannot be found');
INSERT INTO Sentences VALUES (2050, 'Les caractéristiques de l''enrobé bitumineux à modules connus (couche de base) sont introuvables', 'The characteristics of the asphalt mix with known moduli (base course) cannot be found');
INSERT INTO Sentences VALUES (2051, 'Les caractéristiques de l''enrobé bitumineux classique (couche de roulement) sont introuvables', 'The characteristics of the classic asphalt mix (wearing course) cannot be found');
INSERT INTO Sentences VALUES (2052, 'Les caractéristiques de l''enrobé bitumineux classique (couche de base) sont introuvables', 'The characteristics of the classic asphalt mix (base course) cannot be found');
INSERT INTO Sentences VALUES (2053, 'Aucune adhérence visuelle n''est déclarée', 'No visual adherence is declared');
INSERT INTO Sentences VALUES (2054, 'Aucun adhérence visuelle n''est disponible', 'No visual adherence is available');
INSERT INTO Sentences VALUES (2055, 'Problème de configuration dans les adhérences visuelles', 'Configuration problem in the visual adherences');
INSERT INTO Sentences VALUES (2056, 'Les définitions des adhérences sont manquantes', 'The adherence definitions are missing');
INSERT INTO Sentences VALUES (2057, 'Aucune définition d''adhérence n''est disponible', 'No adherence definition is available');
INSERT INTO Sentences VALUES (2058, 'Aucune valeur dans la définition d''adhérence n''est disponible', 'No value is available in the adherence definition');
INSERT INTO Sentences VALUES (2059, 'Erreur de lecture des valeurs dans la définition d''adhérence', 'Error reading the values of the adherence definition');
INSERT INTO Sentences VALUES (2060, 'Aucune estimation visuelle de fissure n''est déclarée', 'No visual estimate of cracks is declared');
INSERT INTO Sentences VALUES (2061, 'Aucune estimation visuelle de fissure n''est disponible', 'No visual estimate of cracks is available');
INSERT INTO Sentences VALUES (2062, 'Problème de configuration dans les estimations visuelles de fissure', 'Configuration problem in the visual estimates of cracks');
INSERT INTO Sentences VALUES (2063, 'Aucune estimation visuelle de faïençage n''est déclarée', 'No visual estimate of crazing is declared');
INSERT INTO Sentences VALUES (2064, 'Aucune estimation visuelle de faïençage n''est disponible', 'No visual estimate of crazing is available');
INSERT INTO Sentences VALUES (2065, 'Problème de configuration dans les estimations visuelles de faïençage', 'Configuration problem in the visual estimates of crazing');
INSERT INTO Sentences VALUES (2066, 'Aucune estimation visuelle d''orniérage n''est déclarée', 'No visual estimate of rutting is declared');
INSERT INTO Sentences VALUES (2067, 'Aucune estimation visuelle d''orniérage n''est disponible', 'No visual estimate of rutting is available');
INSERT INTO Sentences VALUES (2068, 'Problème de configuration dans les estimations visuelles d''orniérage', 'Configuration problem in the visual estimates of rutting');
INSERT INTO Sentences VALUES (2069, 'Aucune définition de présence d''eau stagnante n''est déclarée', 'No definition of standing water is declared');
INSERT INTO Sentences VALUES (2070, 'Aucune définition de présence d''eau stagnante n''est disponible', 'No definition of standing water is available');
INSERT INTO Sentences VALUES (2071, 'Problème de configuration dans les définitions de présence d''eau stagnante', 'Configuration problem in the definitions of standing water');
INSERT INTO Sentences VALUES (2072, 'Aucune donnée XML présente !', 'No XML data present!');
INSERT INTO Sentences VALUES (2073, 'Les paramètres de configuration des matériaux sont incorrectes', 'The configuration parameters of the materials are not correct');
INSERT INTO Sentences VALUES (2074, 'Les paramètres de configuration des niveaux des matériaux sont incorrectes', 'The configuration parameters of the material levels are not correct');
INSERT INTO Sentences VALUES (2075, 'Les paramètres de configuration des types de matériaux sont incorrectes', 'The configuration parameters of the material types are not correct');
INSERT INTO Sentences VALUES (2076, 'Les paramètres de configuration des apparences visuelles sont incorrectes', 'The configuration parameters of the visual appearances are not correct');
INSERT INTO Sentences VALUES (2077, 'Les paramètres de configuration des âges estimés sont incorrectes', 'The configuration parameters of the estimated ages are not correct');
INSERT INTO Sentences VALUES (2078, 'Les paramètres de configuration des adhérences visuelles sont incorrectes', 'The configuration parameters of the visual adherences are not correct');
INSERT INTO Sentences VALUES (2079, 'Aucun objet représenté n''est déclaré', 'No represented object is declared');
INSERT INTO Sentences VALUES (2080, 'Aucun objet représenté n''est disponible', 'No represented object is available');
INSERT INTO Sentences VALUES (2081, 'Problème de configuration dans les objets représentés', 'Configuration problem in the represented objects');
INSERT INTO Sentences VALUES (2082, 'Aucun niveau de matériau n''est disponible', 'No material level is available');
INSERT INTO Sentences VALUES (2083, 'Problème de configuration dans les niveaux de matériau', 'Configuration problem in the material levels');
INSERT INTO Sentences VALUES (2084, 'Aucun type de définition de matériau n''est disponible', 'No material definition type is available');
INSERT INTO Sentences VALUES (2085, 'Problème de configuration dans les types de définition de matériau', 'Configuration problem in the material definition types');
INSERT INTO Sentences VALUES (2086, 'Aucun statut par défaut n''est déclaré', 'No default status is declared');
INSERT INTO Sentences VALUES (2087, 'Aucun statut par défaut n''est disponible', 'No default status is available');
INSERT INTO Sentences VALUES (2088, 'Problème de configuration dans les statuts par défaut', 'Configuration problem in the default statuses');
INSERT INTO Sentences VALUES (2089, 'Les paramètres de configuration des statuts par défaut sont incorrectes', 'The configuration parameters of the default statuses are not correct');
INSERT INTO Sentences VALUES (2090, 'L''ID du matériau est hors limite !', 'The ID of the material is out of range!');
INSERT INTO Sentences VALUES (2091, 'Le matériau est introuvable pour l''ID : ', 'No material can be found for the ID: ');
INSERT INTO Sentences VALUES (2092, 'Les noms du matériau ne sont pas déclarés !', 'The names of the material are not declared!');
INSERT INTO Sentences VALUES (2093, 'Les noms du matériau sont introuvables !', 'The names of the material cannot be found!');
INSERT INTO Sentences VALUES (2094, 'Le nombre de noms du matériau ne correspond pas au nombre de langages disponibles !', 'The number of names of the material does not match the number of available languages!');
INSERT INTO Sentences VALUES (2095, 'Attribut introuvable !', 'Attribute not found!');
INSERT INTO Sentences VALUES (2096, 'Impossible de sauvegarder le nom du matériau !', 'The name of the material cannot be saved!');
INSERT INTO Sentences VALUES (2097, 'Le fichier est introuvable ou illisible', 'The file cannot be found or read');
INSERT INTO Sentences VALUES (2098, 'Le fichier n''est pas un document XML bien formé', 'The file is not a well-formed XML document');
INSERT INTO Sentences VALUES (2099, '"%1" n''est pas un nombre entier valide', '"%1" is not a valid integer');
INSERT INTO Sentences VALUES (2100, 'Impossible de convertir "%1" en nombre réel', '"%1" cannot be converted into a real number');
-- TfrmWebBrowser entry 16: why Print is greyed
INSERT INTO Sentences VALUES (2101, 'Aucune imprimante n''est installée.', 'No printer is installed.');
-- The administrator settings at start-up and at log-in: %1 the file, %2 the reason
INSERT INTO Sentences VALUES (2102, 'Le chargement du fichier [%1] a échoué : %2 - Les paramètres administrateur ne sont pas utilisés !', 'The loading of the [%1] file has failed: %2 - The administrator parameters are not used!');
INSERT INTO Sentences VALUES (2103, 'Le fichier ne peut être déchiffré : il est endommagé ou a été chiffré avec un autre mot de passe.', 'The file could not be decrypted: it is damaged or was encrypted with another password.');
INSERT INTO Sentences VALUES (2104, 'Les numéros de série des volumes ne sont pas les mêmes !', 'The Volume serial numbers are not the same!');
INSERT INTO Sentences VALUES (2105, 'Les noms d''ordinateur ne sont pas les mêmes !', 'The Computer names are not the same!');
INSERT INTO Sentences VALUES (2106, 'Les paramètres de votre ordinateur sont vides !', 'The parameters of your personnal computer are empty!');
INSERT INTO Sentences VALUES (2107, 'Le fichier [%1] ne peut être lu : %2. Il est conservé ; le mode administrateur n''est pas activé pour cette session.', 'The file [%1] cannot be read: %2. It is kept; administrator mode is off for this session.');
INSERT INTO Sentences VALUES (2108, 'Le fichier [%1] ne peut être supprimé : %2.', 'The file [%1] cannot be deleted: %2.');
INSERT INTO Sentences VALUES (2109, 'Les paramètres administrateur ne peuvent être enregistrés dans [%1] : %2. Le mode administrateur n''est pas activé.', 'The administrator settings cannot be saved in [%1]: %2. Administrator mode is not turned on.');
-- Why the system refused a file operation
INSERT INTO Sentences VALUES (2110, 'permission refusée', 'permission denied');
INSERT INTO Sentences VALUES (2111, 'le système de fichiers est en lecture seule', 'the file system is read-only');
INSERT INTO Sentences VALUES (2112, 'c''est un dossier', 'it is a folder');
INSERT INTO Sentences VALUES (2113, 'ce n''est pas un fichier ordinaire', 'it is not a regular file');
INSERT INTO Sentences VALUES (2114, 'le disque est plein', 'the disk is full');
INSERT INTO Sentences VALUES (2115, 'un élément du chemin n''est pas un dossier', 'a part of the path is not a folder');
INSERT INTO Sentences VALUES (2116, 'erreur d''entrée-sortie du disque', 'input/output error of the disk');
INSERT INTO Sentences VALUES (2117, 'le fichier ou son dossier n''existe pas', 'the file or its folder does not exist');
-- A database that does not open: the first line of the box, and the reason of an empty or damaged file (%1)
INSERT INTO Sentences VALUES (2118, 'Erreur à l''ouverture de la base de données !', 'Error opening of the database!');
INSERT INTO Sentences VALUES (2119, 'La base de données [%1] est vide ou endommagée.', 'The database [%1] is empty or damaged.');
-- The messages of the administrator settings' reader: a missing file, section or key
INSERT INTO Sentences VALUES (2120, 'Le fichier "', 'The file "');
INSERT INTO Sentences VALUES (2121, '" n''existe pas !', '" does not exist!');
INSERT INTO Sentences VALUES (2122, 'La section "', 'The section "');
INSERT INTO Sentences VALUES (2123, 'La clef "', 'The key "');
INSERT INTO Sentences VALUES (2124, '" est manquante dans le fichier : ', '" is missing in the file: ');
-- TfrmShowClimat 70-74, the climate-file window's texts 15-19: a record that does not read or holds a value
-- outside its limits, the words for its name and its end, and a locality that cannot be exported
INSERT INTO Sentences VALUES (2125, 'L''enregistrement n° %1 du fichier %2 ne se lit pas à la ligne %3 : %4. Le fichier ne peut être importé.', 'Record no. %1 of the file %2 does not read at line %3: %4. The file cannot be imported.');
INSERT INTO Sentences VALUES (2126, 'L''enregistrement n° %1 (%2) du fichier %3 est refusé : %4 Le fichier ne peut être importé.', 'Record no. %1 (%2) of the file %3 is refused: %4 The file cannot be imported.');
INSERT INTO Sentences VALUES (2127, 'le nom de la localité', 'the name of the locality');
INSERT INTO Sentences VALUES (2128, 'la fin de l''enregistrement', 'the end of the record');
INSERT INTO Sentences VALUES (2129, 'La localité "%1" ne peut être exportée : %2', 'The locality "%1" cannot be exported: %2');
-- TBackCalculationFrm entries 94-99: the warning after a run that found no step lowering the misfit, why a
-- run refused a reading, the reference sensors a refusal names, and an unreadable value of the sensor grid
INSERT INTO Sentences VALUES (2130, 'Le calcul inverse s''est arrêté sans trouver de modules qui réduisent l''écart aux déflexions mesurées : les modules obtenus sont retenus, mais l''ajustement n''est pas établi. Vérifiez la différence moyenne avant de les utiliser.', 'The back-calculation stopped without finding moduli that reduce the difference from the measured deflections: the moduli found are kept, but the fit is not established. Check the average difference before using them.');
INSERT INTO Sentences VALUES (2131, 'La position ou la déflexion du capteur %1 n''est pas un nombre.', 'The position or the deflection of sensor %1 is not a number.');
INSERT INTO Sentences VALUES (2132, 'La déflexion du capteur %1 dépasse %3 µm, ce que fléchirait sous cette charge un sol de 1 N/mm², le plus souple que le calcul inverse admette : aucune chaussée ne la donne. Vérifiez la déflexion du capteur %1 et son unité (µm).', 'The deflection of sensor %1 exceeds %3 µm, what a soil of 1 N/mm², the softest the back-calculation admits, would deflect under this load: no pavement gives it. Check the deflection of sensor %1 and its unit (µm).');
INSERT INTO Sentences VALUES (2133, 'Les capteurs %2 et %1 sont à la même position mais mesurent des déflexions différentes. Vérifiez leurs positions et leurs déflexions.', 'Sensors %2 and %1 are at the same position but read different deflections. Check their positions and deflections.');
INSERT INTO Sentences VALUES (2134, 'Le capteur %1 est l''un des capteurs de référence du calcul (capteurs %4), qui règlent ses perturbations.', 'Sensor %1 is one of the run''s reference sensors (sensors %4), which size its perturbations.');
INSERT INTO Sentences VALUES (2135, 'La valeur de la colonne « %2 » du capteur %1 ne se lit pas comme un nombre.', 'The value in the %2 column of sensor %1 does not read as a number.');
-- TMataspForm entry 781: the failure probability the soil would give where it is left out
INSERT INTO Sentences VALUES (2136, 'Probabilité de rupture si le sol était pris en compte (%) : ', 'Failure probability were the subgrade taken into account (%): ');
-- TfrmTrafic entry 119: the name an accepted traffic keeps after the model it was edited from
INSERT INTO Sentences VALUES (2137, ' (modifié)', ' (modified)');
-- The design computations' refusals an engineer can meet from a form (TComputeRefusal): %1, %2 are the words below
INSERT INTO Sentences VALUES (2138, 'La contrainte de tuilage de %1 %2 atteint à elle seule la résistance en fatigue : la loi de fatigue n''a plus de sens. Vérifiez le modèle de gradient thermique et la résistance de la couche.', 'The curling stress of %1 %2 reaches the fatigue strength by itself: the fatigue law has no meaning. Check the thermal-gradient model and the strength of the layer.');
INSERT INTO Sentences VALUES (2139, 'en hiver', 'in winter');
INSERT INTO Sentences VALUES (2140, 'au printemps et en automne', 'in spring and autumn');
INSERT INTO Sentences VALUES (2141, 'en été', 'in summer');
INSERT INTO Sentences VALUES (2142, 'la dalle', 'the slab');
INSERT INTO Sentences VALUES (2143, 'la fondation liée', 'the bound base');
INSERT INTO Sentences VALUES (2144, 'Aucune classe du trafic n''a de charge à l''essieu : il n''y a rien à dimensionner.', 'No class of the traffic has an axle load: there is nothing to design for.');
INSERT INTO Sentences VALUES (2145, 'Aucune classe du trafic n''a à la fois une charge et des groupes d''essieux : il n''y a rien à dimensionner.', 'No class of the traffic has a load and axle groups: there is nothing to design for.');
-- TSimplifiedComputationFrm entry 483: what the name of a road-network category adds
INSERT INTO Sentences VALUES (2146, ' (grand gabarit ou interurbain)', ' (large-gauge or interurban)');
-- TBackCalculationFrm entries 100 to 103: a refused field of the load, named by its caption (%1), and the warning after a run that stopped on two equal moduli off the readings
INSERT INTO Sentences VALUES (2147, '« %1 » ne se lit pas comme un nombre.', '“%1” does not read as a number.');
INSERT INTO Sentences VALUES (2148, '« %1 » doit être supérieur à 0.', '“%1” must be greater than 0.');
INSERT INTO Sentences VALUES (2149, '« %1 » ne peut pas être négatif.', '“%1” cannot be negative.');
INSERT INTO Sentences VALUES (2150, 'Le calcul inverse s''est arrêté sur deux modules égaux (une perturbation s''est annulée) sans ajuster les déflexions mesurées : les modules obtenus sont retenus, mais l''ajustement n''est pas établi. Vérifiez la différence moyenne avant de les utiliser.', 'The back-calculation stopped on two equal moduli (a perturbation vanished) without fitting the measured deflections: the moduli found are kept, but the fit is not established. Check the average difference before using them.');
-- The program's title, the caption of its message boxes
INSERT INTO Sentences VALUES (2151, 'Dimensionnement des chaussées', 'Pavement design');
-- The start form's comment on the simplified method, beside the expert method's (sentence 1205)
INSERT INTO Sentences VALUES (2152, 'La méthode simplifiée donne accès au renforcement des routes du réseau à l''aide du catalogue.', 'The simplified method gives access to the strengthening of network roads with the catalogue.');
-- TfrmParametres entry 21: a save refused because another program changed some of the rows since the window
-- read them; the rows follow on lines of their own
INSERT INTO Sentences VALUES (2153, 'Ces paramètres ont été modifiés par un autre programme depuis l''ouverture de la fenêtre ; rien n''a été enregistré. Fermez la fenêtre et rouvrez-la pour repartir des valeurs enregistrées :', 'These parameters were changed by another program since the window was opened; nothing was saved. Close the window and open it again to start from the stored values:');
-- TMainform: a case's traffic or climate value outside its limits, where it stands, why a save failed, and what
-- an opened case names that the design database lacks
INSERT INTO Sentences VALUES (2154, 'La valeur %1 de « %2 » ', 'The value %1 of “%2” ');
INSERT INTO Sentences VALUES (2155, 'Dans la section du trafic :', 'In the traffic section:');
INSERT INTO Sentences VALUES (2156, 'Dans la classe %1 du trafic :', 'In traffic class %1:');
INSERT INTO Sentences VALUES (2157, 'Dans les données du nombre journalier de poids lourds corrigé :', 'In the data of the corrected daily truck number:');
INSERT INTO Sentences VALUES (2158, 'Dans la section du climat :', 'In the climate section:');
INSERT INTO Sentences VALUES (2159, 'Dans le mois %1 du climat :', 'In month %1 of the climate:');
INSERT INTO Sentences VALUES (2160, 'La couche %1 (« %2 ») est un enrobé à modules connus (n° %3) que la base de données de conception ne contient pas. Choisissez pour cette couche un enrobé de la base dans le formulaire de la structure.', 'Layer %1 (“%2”) is a known-moduli asphalt mix (no. %3) that the design database does not hold. Choose a mix of the database for this layer in the structure form.');
INSERT INTO Sentences VALUES (2161, 'La partie « %1 » du cas ne peut être écrite.', 'The “%1” part of the case cannot be written.');
INSERT INTO Sentences VALUES (2162, 'Le système de fichiers refuse l''écriture : %1', 'The file system refuses the write: %1');
INSERT INTO Sentences VALUES (2163, 'ce chemin ne désigne pas un fichier ordinaire.', 'this path does not name a regular file.');
INSERT INTO Sentences VALUES (2164, 'Le cas est ouvert, mais la base de données de conception ne contient pas ce qu''il nomme :', 'The case is open, but the design database does not hold what it names:');
INSERT INTO Sentences VALUES (2165, 'Couche %1 : « %2 » (n° %3)', 'Layer %1: “%2” (no. %3)');
INSERT INTO Sentences VALUES (2166, 'Choisissez à leur place des données de la base dans le formulaire de la structure : le calcul les refuse.', 'Choose data of the database in their place in the structure form: the computation refuses them.');
-- TBackCalculationFrm entry 104: the warning after a fit that gives a layer a modulus stiffer than any
-- pavement material
INSERT INTO Sentences VALUES (2167, 'Le calcul inverse donne à la couche %1 un module de %2 N/mm², plus raide que tout matériau de chaussée : même proche des déflexions mesurées, cet ajustement n''est pas établi. Les modules obtenus sont retenus ; vérifiez-les ou modifiez les modules de départ avant de les utiliser.', 'The back-calculation gives layer %1 a modulus of %2 N/mm², stiffer than any pavement material: however close to the measured deflections, this fit is not established. The moduli found are kept; check them or change the starting moduli before using them.');
-- TMainform: the other rows an opened case names that the design database lacks, one line each (%1 the name);
-- a design database that cannot be read, on opening and when a save needs a known-moduli mix from it
INSERT INTO Sentences VALUES (2168, 'Fondation liée : « %1 »', 'Bound base: “%1”');
INSERT INTO Sentences VALUES (2169, 'Fondation non liée : « %1 »', 'Unbound base: “%1”');
INSERT INTO Sentences VALUES (2170, 'Sous-fondation : « %1 »', 'Sub-base: “%1”');
INSERT INTO Sentences VALUES (2171, 'Sol : « %1 »', 'Subgrade: “%1”');
INSERT INTO Sentences VALUES (2172, 'Transfert de charge aux joints : « %1 »', 'Load transfer at joints: “%1”');
INSERT INTO Sentences VALUES (2173, 'Béton : « %1 »', 'Concrete: “%1”');
INSERT INTO Sentences VALUES (2174, 'Modèle d''adhérence : « %1 »', 'Adherence model: “%1”');
INSERT INTO Sentences VALUES (2175, 'Le cas est ouvert, mais la base de données de conception ne peut être lue : on ne peut dire si elle contient les matériaux et le modèle d''adhérence qu''il nomme.', 'The case is open, but the design database cannot be read: whether it holds the materials and the adherence model the case names cannot be told.');
INSERT INTO Sentences VALUES (2176, 'La couche %1 (« %2 ») est un enrobé à modules connus (n° %3) que la base de données de conception n''a pu fournir : elle ne peut être lue.', 'Layer %1 (“%2”) is a known-moduli asphalt mix (no. %3) that the design database could not give: it cannot be read.');
-- TMatbetForm entry 637: the thermal-gradient model accepted does not serve the joint type, which moves (%1 the
-- model, %2 and %3 the former joint type and dynamic factor, %4 and %5 the new ones)
INSERT INTO Sentences VALUES (2177, 'Le modèle « %1 » ne s''applique pas au type de joint « %2 » (facteur dynamique %3) : le type de joint devient « %4 » (facteur dynamique %5).', 'The model “%1” does not apply to the joint type “%2” (dynamic factor %3): the joint type becomes “%4” (dynamic factor %5).');
-- TMainform: back-calculation data, which no case file keeps: before a case holding back-calculated moduli is
-- left, before the design window closes on a back-calculation, and after a save of a case holding them
INSERT INTO Sentences VALUES (2178, 'Les modules du calcul inverse de ce cas ne sont pas enregistrés dans son fichier : ils seront perdus. Continuer ?', 'The back-calculated moduli of this case are not stored in its file: they will be lost. Go on?');
INSERT INTO Sentences VALUES (2179, 'Les données du calcul inverse (la mesure et les modules obtenus) ne sont pas enregistrées : elles seront perdues à la fermeture de la fenêtre. Continuer ?', 'The back-calculation data (the measurement and the moduli found) are not stored: they will be lost when the window closes. Go on?');
INSERT INTO Sentences VALUES (2180, 'Le fichier du cas ne garde pas les modules du calcul inverse : ils restent disponibles jusqu''à la fermeture du cas.', 'The case file does not keep the back-calculated moduli: they stay available until the case is closed.');
-- TfrmTrafic entries 122-123 and TfrmTraficData entries 119-120: a refused value that is no number, or no whole
-- number, after the value and its field (sentence 2154)
INSERT INTO Sentences VALUES (2181, 'n''est pas un nombre !', 'is not a number!');
INSERT INTO Sentences VALUES (2182, 'n''est pas un nombre entier !', 'is not a whole number!');
-- The design computations' refusals of a numbered parameter they cannot use (TComputeRefusal): %1 the parameter
-- as sentence 2184 names it, %2 its value, %3 what is wrong with it (sentences 2185, 2186, or the number words
-- 1653 to 1656 followed by the limit); the temperature polynomial of a measured modulus, %1 and %2 the
-- temperatures, %3 and %4 its first and last parameters
INSERT INTO Sentences VALUES (2183, 'Le calcul ne peut utiliser le paramètre %1 : sa valeur, %2, %3. Corrigez-la dans la fenêtre « Base de données - Paramètres ».', 'The design cannot use parameter %1: its value, %2, %3. Correct it in the “Database - Parameters” window.');
INSERT INTO Sentences VALUES (2184, '%1 « %2 »', '%1 “%2”');
INSERT INTO Sentences VALUES (2185, 'n''est pas un nombre fini', 'is not a finite number');
INSERT INTO Sentences VALUES (2186, 'n''est pas un nombre entier', 'is not a whole number');
INSERT INTO Sentences VALUES (2187, 'Le module mesuré de l''enrobé ne peut être ramené de %1 °C à %2 °C : le polynôme de température (paramètres %3 à %4) s''annule ou change de signe entre ces températures. Corrigez ses coefficients dans la fenêtre « Base de données - Paramètres ».', 'The measured asphalt modulus cannot be shifted from %1 °C to %2 °C: the temperature polynomial (parameters %3 to %4) is 0 at or changes sign between these temperatures. Correct its coefficients in the “Database - Parameters” window.');
INSERT INTO Sentences VALUES (2188, 'Le module mesuré de l''enrobé ne peut être ramené de %1 °C à %2 °C : le polynôme de température (paramètres %3 à %4) donne entre elles un rapport trop grand. Vérifiez ses coefficients dans la fenêtre « Base de données - Paramètres » et le module mesuré.', 'The measured asphalt modulus cannot be shifted from %1 °C to %2 °C: the temperature polynomial (parameters %3 to %4) gives too large a ratio between them. Check its coefficients in the “Database - Parameters” window and the measured modulus.');
-- TMainform: where a refused value of a case file stands (its header, a section or surface layer of the
-- structure, the thermal gradient and its records, the adherence model), and why a value read is refused
-- (after "La valeur %1 de « %2 » ", or for an element without a value)
INSERT INTO Sentences VALUES (2189, 'Dans l''en-tête du cas :', 'In the header of the case:');
INSERT INTO Sentences VALUES (2190, 'Dans la section « %1 » de la structure :', 'In the “%1” section of the structure:');
INSERT INTO Sentences VALUES (2191, 'Dans la couche de surface %1 de la structure :', 'In surface layer %1 of the structure:');
INSERT INTO Sentences VALUES (2192, 'Dans la section du gradient thermique :', 'In the thermal gradient section:');
INSERT INTO Sentences VALUES (2193, 'Dans l''enregistrement %1 de « %2 » du gradient thermique :', 'In record %1 of “%2” of the thermal gradient:');
INSERT INTO Sentences VALUES (2194, 'Dans la section de l''adhérence :', 'In the adherence section:');
INSERT INTO Sentences VALUES (2195, 'n''est pas un nombre fini !', 'is not a finite number!');
INSERT INTO Sentences VALUES (2196, 'n''est pas un nombre entier !', 'is not a whole number!');
INSERT INTO Sentences VALUES (2197, '« %1 » n''a pas de valeur !', '“%1” has no value!');
-- Why the system refused a file operation, for an error number no other sentence words (%1: the system's name of it)
INSERT INTO Sentences VALUES (2198, 'erreur %1 du système', 'system error %1');
