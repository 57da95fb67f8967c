-- Tables of the design databases: parameters and climate ("dimension.sqlite" of each language and "dimbydefault.sqlite").
-- Every read takes the columns by position, so each table lists its columns in the order the program
-- reads them. Keys are INTEGER PRIMARY KEY, so rows read back in key order. Booleans are INTEGER 0/1.

-- ---- parameters and climate ------------------------------------------------------------------------

CREATE TABLE Parametres (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    Valeur REAL NOT NULL,
    Locked INTEGER NOT NULL DEFAULT 0,
    Etat INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Villes (
    VilleId INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    IndiceGel REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

CREATE TABLE HistoTemperatures (
    VilleId INTEGER PRIMARY KEY,
    Janvier REAL NOT NULL, Fevrier REAL NOT NULL, Mars REAL NOT NULL, Avril REAL NOT NULL,
    Mai REAL NOT NULL, Juin REAL NOT NULL, Juillet REAL NOT NULL, Aout REAL NOT NULL,
    Septembre REAL NOT NULL, Octobre REAL NOT NULL, Novembre REAL NOT NULL, Decembre REAL NOT NULL
);

CREATE TABLE RayonnementMensuel (
    VilleId INTEGER PRIMARY KEY,
    Janvier REAL NOT NULL, Fevrier REAL NOT NULL, Mars REAL NOT NULL, Avril REAL NOT NULL,
    Mai REAL NOT NULL, Juin REAL NOT NULL, Juillet REAL NOT NULL, Aout REAL NOT NULL,
    Septembre REAL NOT NULL, Octobre REAL NOT NULL, Novembre REAL NOT NULL, Decembre REAL NOT NULL
);
