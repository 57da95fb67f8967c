-- English names of the example localities. The values come from rows/common/11_climate.sql (see
-- rows/common/10_parametres.sql for the layout); this file only renames its rows by Id. Every Id must be
-- listed: a missing one leaves its name Null and the build of the database fails.

CREATE TEMP TABLE EnglishNames (Id INTEGER PRIMARY KEY, Nom TEXT NOT NULL);
INSERT INTO EnglishNames (Id, Nom) VALUES
(1, 'North-West Plain'),
(2, 'West Plain'),
(3, 'Central Confluence'),
(4, 'North-East Plain'),
(5, 'North-East Hills'),
(6, 'Centre-West Slopes'),
(7, 'Middle Basin'),
(8, 'Centre-East Hills'),
(9, 'South-East Heights'),
(10, 'Far South Plateau'),
(11, 'South Plateau'),
(12, 'North-West Lowland'),
(13, 'North Meadows'),
(14, 'North Plain'),
(15, 'West Lowland'),
(16, 'West Slopes'),
(17, 'West Marshes'),
(18, 'Centre-West Hills'),
(19, 'South-West Hills'),
(20, 'South-East Uplands'),
(21, 'North Valley'),
(22, 'Central Hills'),
(23, 'North Farmland'),
(24, 'Middle Valley'),
(25, 'North Slopes'),
(26, 'Centre-East Valley'),
(27, 'East Foothills'),
(28, 'North-East Slopes'),
(29, 'East Plateau'),
(30, 'East Uplands'),
(31, 'South-West Slopes'),
(32, 'Centre-South Plateau'),
(33, 'High Plateau'),
(34, 'South Valley'),
(35, 'East Heights'),
(36, 'South-East Plateau'),
(37, 'Far South Valley');
UPDATE Villes SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.Id = Villes.VilleId);
DROP TABLE EnglishNames;
