-- English names of the material families and materials. The values come from rows/common/40_materials.sql
-- (see rows/common/10_parametres.sql for the layout); this file only renames its rows by Id. Every Id of a
-- table must be listed: a missing one leaves its name Null and the build of the database fails.

CREATE TEMP TABLE EnglishNames (TableName TEXT NOT NULL, Id INTEGER NOT NULL, Nom TEXT NOT NULL,
                                PRIMARY KEY (TableName, Id));
INSERT INTO EnglishNames (TableName, Id, Nom) VALUES
('Materials', 1, 'Asphalt mixes'),
('Materials', 2, 'Concretes and joints'),
('Materials', 3, 'Bound bases'),
('Materials', 4, 'Unbound bases'),
('Materials', 5, 'Sub-bases'),
('Materials', 6, 'Soils'),
('Materials', 7, 'Asphalt mixes with known moduli'),
('CouchesRoulEnrobe', 1, 'Asphalt concrete AC 10 surf 50/70'),
('CouchesRoulEnrobe', 2, 'Asphalt concrete AC 10 surf 70/100'),
('CouchesRoulEnrobe', 3, 'Asphalt concrete AC 14 surf 35/50'),
('CouchesRoulEnrobe', 4, 'Stone mastic asphalt SMA 11 surf PmB 45/80-55'),
('CouchesRoulEnrobe', 5, 'Asphalt concrete AC-14Surf1-x 35/50'),
('SousCouchesEnrobe', 1, 'Asphalt concrete AC 14 bin 50/70'),
('SousCouchesEnrobe', 2, 'Asphalt concrete AC 20 base 35/50'),
('SousCouchesEnrobe', 3, 'Asphalt concrete AC 20 base 50/70'),
('SousCouchesEnrobe', 4, 'High modulus asphalt AC 14 base 10/20'),
('SousCouchesEnrobe', 5, 'Asphalt concrete AC-14base3-x 35/50'),
('Beton', 1, 'Concrete C25/30'),
('Beton', 2, 'Concrete C30/37'),
('Beton', 3, 'Concrete C35/45'),
('Beton', 4, 'Concrete C40/50'),
('TypeTransfertJoint', 1, 'Dowelled joint'),
('TypeTransfertJoint', 2, 'Undowelled joint (aggregate interlock)'),
('TypeTransfertJoint', 3, 'Free edge, no load transfer'),
('FondationLiee', 1, 'Cement-bound granular mixture'),
('FondationLiee', 2, 'Lean concrete'),
('FondationLiee', 3, 'Cement-bound sand'),
('FondationNonLiee', 1, 'Unbound granular mixture 0/31.5 on a 75 MPa support'),
('FondationNonLiee', 2, 'Unbound granular mixture 0/31.5 on a 100 MPa support'),
('FondationNonLiee', 3, 'Unbound granular mixture 0/31.5 on a 125 MPa support'),
('FondationNonLiee', 4, 'Crushed rock 0/31.5 on a support of 150 MPa or more'),
('FondationNonLiee', 5, 'Crushed recycled aggregate 0/31.5 on a support of 150 MPa or more'),
('FondationNonLiee', 6, 'Natural gravel 0/31.5 on a support of 150 MPa or more'),
('SousFondation', 1, 'Granular sub-base on CBR 3 soil'),
('SousFondation', 2, 'Granular sub-base on CBR 5 soil'),
('SousFondation', 3, 'Sub-base gravel 0/63 on CBR 10 soil'),
('SousFondation', 4, 'Sub-base sand on CBR 10 soil'),
('Sol', 1, 'Very weak soil (CBR 3)'),
('Sol', 2, 'Weak soil (CBR 5)'),
('Sol', 3, 'Medium soil (CBR 10)'),
('Sol', 4, 'Strong soil (CBR 20)');
UPDATE Materials SET Nom = (SELECT Nom FROM EnglishNames WHERE TableName = 'Materials' AND Id = MaterialId);
UPDATE CouchesRoulEnrobe SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'CouchesRoulEnrobe' AND e.Id = CouchesRoulEnrobe.Id);
UPDATE SousCouchesEnrobe SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'SousCouchesEnrobe' AND e.Id = SousCouchesEnrobe.Id);
UPDATE Beton SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'Beton' AND e.Id = Beton.Id);
UPDATE TypeTransfertJoint SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'TypeTransfertJoint' AND e.Id = TypeTransfertJoint.Id);
UPDATE FondationLiee SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'FondationLiee' AND e.Id = FondationLiee.Id);
UPDATE FondationNonLiee SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'FondationNonLiee' AND e.Id = FondationNonLiee.Id);
UPDATE SousFondation SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'SousFondation' AND e.Id = SousFondation.Id);
UPDATE Sol SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'Sol' AND e.Id = Sol.Id);
DROP TABLE EnglishNames;
