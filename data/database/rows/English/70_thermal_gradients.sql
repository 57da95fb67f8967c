-- English names of the thermal-gradient models. The values come from rows/common/70_thermal_gradients.sql
-- (see rows/common/10_parametres.sql for the layout); this file only renames its rows by Id. Every Id must
-- be listed: a missing one leaves its name Null and the build of the database fails.

CREATE TEMP TABLE EnglishNames (Id INTEGER PRIMARY KEY, Nom TEXT NOT NULL);
INSERT INTO EnglishNames (Id, Nom) VALUES
(1, 'Two-way road 2 x 3.50 m'),
(2, 'Motorway carriageway, 2 lanes and hard shoulder');
UPDATE GrThModels SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.Id = GrThModels.Id);
DROP TABLE EnglishNames;
