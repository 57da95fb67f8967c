-- English names of the traffic models and loading devices. The values come from rows/common/50_traffic.sql
-- (see rows/common/10_parametres.sql for the layout); this file only renames its rows by Id. Every Id of a
-- table must be listed: a missing one leaves its name Null and the build of the database fails.

CREATE TEMP TABLE EnglishNames (TableName TEXT NOT NULL, Id INTEGER NOT NULL, Nom TEXT NOT NULL,
                                PRIMARY KEY (TableName, Id));
INSERT INTO EnglishNames (TableName, Id, Nom) VALUES
('Trafics', 1, 'Long-distance traffic (motorway)'),
('Trafics', 2, 'Medium-distance traffic (main road)'),
('Trafics', 3, 'Local traffic (local road)'),
('Trafics', 4, 'Weigh-in-motion, long-distance traffic'),
('LoadsByDevice', 1, 'Falling-weight deflectometer, 50 kN, 300 mm plate'),
('LoadsByDevice', 2, 'Falling-weight deflectometer, 50 kN, 450 mm plate'),
('LoadsByDevice', 3, 'Falling-weight deflectometer, 65 kN, 300 mm plate'),
('LoadsByDevice', 4, 'Curviameter, 130 kN axle');
UPDATE Trafics SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'Trafics' AND e.Id = Trafics.Id);
UPDATE LoadsByDevice SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'LoadsByDevice' AND e.Id = LoadsByDevice.Id);
DROP TABLE EnglishNames;
