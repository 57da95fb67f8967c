-- Tables of the design databases: interlayer adherence models ("dimension.sqlite" of each language and
-- "dimbydefault.sqlite"). Columns are read by position, keys are INTEGER PRIMARY KEY (rows read back in
-- key order), booleans are INTEGER 0/1.

-- ---- adherence -------------------------------------------------------------------------------------

-- One row per adherence model.
CREATE TABLE ModelAdherence (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

-- One row per interface kind of a model; TypeInterface is the row (1 to 10) of the case's adherence
-- table that the row fills.
CREATE TABLE TypeAdherence (
    Id INTEGER PRIMARY KEY,
    ModelID INTEGER NOT NULL,
    TypeInterface INTEGER NOT NULL
);

-- The coefficients of one interface kind, one row per age period: CodePeriode div 10 is the period
-- (10 to 19 period 1 ... 40 to 49 period 4); Coefficient is the fraction of full bond, two decimals.
CREATE TABLE AdherenceCouches (
    Id INTEGER PRIMARY KEY,
    CodePeriode INTEGER NOT NULL,
    Coefficient REAL NOT NULL,
    TypeAdherenceID INTEGER NOT NULL
);
