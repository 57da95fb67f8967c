-- Tables of the design databases: materials ("dimension.sqlite" of each language and "dimbydefault.sqlite").
-- Every read takes the columns by position, so each table lists its columns in the order the program
-- reads them. Keys are INTEGER PRIMARY KEY, so rows read back in key order. Booleans are INTEGER 0/1.
-- Besides the keys, only the columns of "TypeTransfertJoint" are named by the program's queries.

-- ---- materials -------------------------------------------------------------------------------------

-- The material families the materials browser offers; columns 2 and 3 stand where the other tables keep
-- their lock flag and state, and nothing reads them.
CREATE TABLE Materials (
    MaterialId INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

-- Asphalt mixes of wearing courses; Epsi6 (fatigue strain at 10 °C) comes after Locked and Etat.
CREATE TABLE CouchesRoulEnrobe (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    BinderInMass REAL NOT NULL,
    VoidsInVol REAL NOT NULL,
    Penetration REAL NOT NULL,
    RandBTemp REAL NOT NULL,
    RheoData INTEGER NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL,
    Epsi6 REAL NOT NULL
);

-- Asphalt mixes of the layers under the wearing course: the same columns.
CREATE TABLE SousCouchesEnrobe (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    BinderInMass REAL NOT NULL,
    VoidsInVol REAL NOT NULL,
    Penetration REAL NOT NULL,
    RandBTemp REAL NOT NULL,
    RheoData INTEGER NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL,
    Epsi6 REAL NOT NULL
);

CREATE TABLE Beton (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    CylComprSigma REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

CREATE TABLE FondationNonLiee (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    Modulus REAL NOT NULL,
    PoissonCoefficient REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

-- Bound foundations hold no Poisson ratio: the structure forms take a numbered parameter instead.
CREATE TABLE FondationLiee (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    Modulus REAL NOT NULL,
    TensileStrength REAL NOT NULL,
    CrackModulus REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

CREATE TABLE SousFondation (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    Modulus REAL NOT NULL,
    PoissonCoefficient REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

CREATE TABLE Sol (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    Modulus REAL NOT NULL,
    PoissonCoefficient REAL NOT NULL,
    WestergaardK REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

-- Load-transfer types at the joints of concrete slabs; the join with the thermal-gradient models names
-- these columns, and DynamicFactor comes after Locked and Etat.
CREATE TABLE TypeTransfertJoint (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    CoefficientTransfert REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL,
    DynamicFactor REAL NOT NULL
);
