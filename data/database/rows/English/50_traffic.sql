-- English names of the traffic models and loading devices. The values come from rows/common/50_traffic.sql
-- (see rows/common/10_parametres.sql for the layout); this file only renames its rows by Id. Every Id of a
-- table must be listed: a missing one leaves its name Null and the build of the database fails.

CREATE TEMP TABLE EnglishNames (TableName TEXT NOT NULL, Id INTEGER NOT NULL, Nom TEXT NOT NULL,
                                PRIMARY KEY (TableName, Id));
INSERT INTO EnglishNames (TableName, Id, Nom) VALUES
('Trafics', 1, 'Conservative fatigue spectrum, long distance (motorway)'),
('Trafics', 2, 'Conservative fatigue spectrum, medium distance (main road)'),
('Trafics', 3, 'Conservative fatigue spectrum, local traffic (local road)'),
('Trafics', 4, 'Weigh-in-motion, conservative long-distance fatigue spectrum'),
('Trafics', 5, 'Typical traffic, motorway'),
('Trafics', 6, 'Typical traffic, main road'),
('Trafics', 7, 'Typical traffic, local road'),
('Trafics', 8, 'Weigh-in-motion, typical motorway traffic'),
('LoadsByDevice', 1, 'Falling-weight deflectometer, 50 kN, 300 mm plate'),
('LoadsByDevice', 2, 'Falling-weight deflectometer, 50 kN, 450 mm plate'),
('LoadsByDevice', 3, 'Falling-weight deflectometer, 65 kN, 300 mm plate'),
('LoadsByDevice', 4, 'Curviameter, 130 kN axle');
UPDATE Trafics SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'Trafics' AND e.Id = Trafics.Id);
UPDATE LoadsByDevice SET Nom = (SELECT e.Nom FROM EnglishNames e WHERE e.TableName = 'LoadsByDevice' AND e.Id = LoadsByDevice.Id);
DROP TABLE EnglishNames;
