-- Tables of the design databases: the factors of the corrected daily truck number and the choices made
-- for each traffic model. Columns are read by position, so each table lists them in reading order.

-- ---- corrected daily truck number ------------------------------------------------------------------

-- Factor for the number of traffic lanes per direction.
CREATE TABLE CTDNLaneNumber (
    Id INTEGER PRIMARY KEY,
    Libelle TEXT NOT NULL,
    Coefficient REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

-- Factor for the lane width: one for a two-way roadway at most 5 m wide, one for wider roadways.
CREATE TABLE CTDNLaneWidth (
    Id INTEGER PRIMARY KEY,
    Libelle TEXT NOT NULL,
    CoefLower5m REAL NOT NULL,
    CoefGreater5m REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL,
    IsAvailableForWidthLower5m INTEGER NOT NULL
);

-- Factor for the design speed.
CREATE TABLE CTDNDimSpeed (
    Id INTEGER PRIMARY KEY,
    Libelle TEXT NOT NULL,
    Coefficient REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);

-- The inputs of one traffic model's corrected daily truck number. The narrow-roadway flag stands between
-- the lane-number and the lane-width choices.
CREATE TABLE CorrectedTrucksDailyNumberParams (
    Id INTEGER PRIMARY KEY,
    NbBusStandard INTEGER NOT NULL,        -- standard buses per day
    NbBusArticules INTEGER NOT NULL,       -- articulated buses per day
    LaneNumberId INTEGER NOT NULL,
    Is2DirectRoadwayWidthLower5m INTEGER NOT NULL,
    LaneWidthId INTEGER NOT NULL,
    DimSpeedId INTEGER NOT NULL,
    IsSpecialItemPresent INTEGER NOT NULL
);
