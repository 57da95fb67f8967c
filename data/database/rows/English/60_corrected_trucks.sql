-- English wordings of the corrected-daily-truck factors. The values come from
-- rows/common/60_corrected_trucks.sql (see rows/common/10_parametres.sql for the layout); this file only
-- renames its rows by Id. Every Id of a table must be listed: a missing one leaves its wording Null and the
-- build of the database fails.

CREATE TEMP TABLE EnglishNames (TableName TEXT NOT NULL, Id INTEGER NOT NULL, Nom TEXT NOT NULL,
                                PRIMARY KEY (TableName, Id));
INSERT INTO EnglishNames (TableName, Id, Nom) VALUES
('CTDNLaneNumber', 1, '1 lane per direction'),
('CTDNLaneNumber', 2, '2 lanes per direction'),
('CTDNLaneNumber', 3, '3 lanes per direction'),
('CTDNLaneNumber', 4, '4 lanes or more per direction'),
('CTDNLaneWidth', 1, '3.50 m or more'),
('CTDNLaneWidth', 2, '3.00 m to 3.50 m'),
('CTDNLaneWidth', 3, '2.50 m to 3.00 m'),
('CTDNLaneWidth', 4, 'Less than 2.50 m'),
('CTDNDimSpeed', 1, 'Less than 20 km/h'),
('CTDNDimSpeed', 2, '20 to 40 km/h'),
('CTDNDimSpeed', 3, '40 to 60 km/h'),
('CTDNDimSpeed', 4, '60 to 80 km/h'),
('CTDNDimSpeed', 5, '80 km/h or more');
UPDATE CTDNLaneNumber SET Libelle = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'CTDNLaneNumber' AND e.Id = CTDNLaneNumber.Id);
UPDATE CTDNLaneWidth SET Libelle = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'CTDNLaneWidth' AND e.Id = CTDNLaneWidth.Id);
UPDATE CTDNDimSpeed SET Libelle = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'CTDNDimSpeed' AND e.Id = CTDNDimSpeed.Id);
DROP TABLE EnglishNames;
