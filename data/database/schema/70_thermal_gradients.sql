-- Tables of the design databases: thermal gradients and joint links ("dimension.sqlite" of each language
-- and "dimbydefault.sqlite").
-- Every read takes the columns by position, so each table lists its columns in the order the program
-- reads them. Keys are INTEGER PRIMARY KEY, so rows read back in key order (the editor relies on a
-- model's layers and periods coming back in the order it wrote them). Booleans are INTEGER 0/1.
-- The tables declare no foreign keys: deleting a model or a joint type leaves its links in place.

-- ---- thermal gradients and joint links -------------------------------------------------------------

CREATE TABLE GrThModels (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    LargeurChaussee INTEGER NOT NULL, -- total width L of the roadway, mm
    CoordCalcul REAL NOT NULL,        -- smallest distance Y of the wheel axis from the roadway axis, mm
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

CREATE TABLE GrThLayers (
    Id INTEGER PRIMARY KEY,
    LayerNumber INTEGER NOT NULL,     -- 1 concrete, 2 asphalt, 3 lean concrete
    ModelId INTEGER NOT NULL,
    Dilatation REAL NOT NULL          -- coefficient of thermal dilatation, 1/°C
);

CREATE TABLE GrThPeriodes (
    Id INTEGER PRIMARY KEY,
    PeriodNumber INTEGER NOT NULL,    -- 1 winter, 2 spring-autumn, 3 summer
    ModelId INTEGER NOT NULL,
    Percentage REAL NOT NULL          -- share of the year, %
);

CREATE TABLE GrThValues (
    Id INTEGER PRIMARY KEY,
    Gradient REAL NOT NULL,           -- °C/mm
    LayerId INTEGER NOT NULL,
    PeriodeId INTEGER NOT NULL
);

CREATE TABLE LoadTransferAtJoints_ThermalGradientModel (
    Id INTEGER PRIMARY KEY,
    id_LoadTransferAtJoints_fk INTEGER NOT NULL,
    id_ThermalGradientModel_fk INTEGER NOT NULL,
    IsDefault INTEGER NOT NULL
);
