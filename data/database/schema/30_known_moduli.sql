-- Tables of the design databases: asphalt mixes with measured moduli ("dimension.sqlite" of each
-- language and "dimbydefault.sqlite"). Columns are read by position, keys are INTEGER PRIMARY KEY (rows
-- read back in key order), booleans are INTEGER 0/1.

-- ---- asphalt mixes with known moduli ---------------------------------------------------------------

-- One row per mix; Epsi6 is the fatigue strain at one million load cycles.
CREATE TABLE KnownModuliAsphaltName (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    IsWearingCourse INTEGER NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL,
    Epsi6 REAL NOT NULL
);

-- One row per measured point of a mix: temperature (°C), modulus (N/mm²) and loading frequency (Hz).
-- The modulus comes before the frequency here, unlike in case files.
CREATE TABLE KnownModuliAsphaltValue (
    Id INTEGER PRIMARY KEY,
    KnownModuliAsphaltNameId INTEGER NOT NULL,
    Temperature REAL NOT NULL,
    Modulus REAL NOT NULL,
    Frequency REAL NOT NULL
);
