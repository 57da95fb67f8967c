-- English names of the adherence models; the coefficients come from rows/common/20_adherence.sql (see
-- rows/common/10_parametres.sql for the layout). Every model must be listed: a missing one leaves its name
-- Null and the build of the database fails.

CREATE TEMP TABLE EnglishNames (Id INTEGER PRIMARY KEY, Nom TEXT NOT NULL);
INSERT INTO EnglishNames (Id, Nom) VALUES
(1, 'Standard model (bond decreasing with age)'),
(2, 'Full bond'),
(3, 'Debonded bound interfaces');
UPDATE ModelAdherence SET Nom = (SELECT Nom FROM EnglishNames WHERE EnglishNames.Id = ModelAdherence.Id);
DROP TABLE EnglishNames;
