-- English names of the asphalt mixes with known moduli; the values come from rows/common/
-- 30_known_moduli.sql (see rows/common/10_parametres.sql for the layout). Every mix must be listed: a
-- missing one leaves its name Null and the build of the database fails.

CREATE TEMP TABLE EnglishNames (Id INTEGER PRIMARY KEY, Nom TEXT NOT NULL);
INSERT INTO EnglishNames (Id, Nom) VALUES
(1, 'Asphalt concrete AC 10 surf 50/70, typical moduli'),
(2, 'Stone mastic asphalt SMA 11 surf PmB 45/80-55, typical moduli'),
(3, 'Asphalt concrete AC 20 base 35/50, typical moduli'),
(4, 'High modulus asphalt AC 14 base 10/20, typical moduli');
UPDATE KnownModuliAsphaltName SET Nom = (SELECT Nom FROM EnglishNames WHERE EnglishNames.Id = KnownModuliAsphaltName.Id);
DROP TABLE EnglishNames;
