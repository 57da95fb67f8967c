-- Tables of the design databases: traffic models, their axle-load histograms and the loading devices of
-- deflection measurements. Columns are read by position, so each table lists them in reading order.

-- ---- traffic and loading devices -------------------------------------------------------------------

-- One traffic model. CTDNParamsId names its row of CorrectedTrucksDailyNumberParams; it stays Null when
-- the model has none (a hand-typed corrected number). The two corrected numbers may be Null in older
-- rows; the program reads a Null in any of these three columns as -1.
CREATE TABLE Trafics (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    TypeHistogramme INTEGER NOT NULL,      -- 1 simple histogram, 2 weigh-in-motion histogram
    NbPLComptes INTEGER NOT NULL,          -- trucks counted during the weigh-in-motion survey
    NbPLJour INTEGER NOT NULL,             -- trucks per day
    NbJoursOuvrables INTEGER NOT NULL,     -- working days per year
    TauxAccroissement REAL NOT NULL,       -- annual growth, %
    DureeService INTEGER NOT NULL,         -- years
    NbMoyEssieuxPL REAL NOT NULL,          -- mean axles per truck
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL,
    CTDNParamsId INTEGER,
    CTDNManuel INTEGER NOT NULL,
    CTDN_CSR_CS INTEGER,                   -- corrected daily trucks, flexible and semi-rigid structures
    CTDN_CR INTEGER                        -- corrected daily trucks, rigid structures
);

-- The axle-load classes of every traffic model.
CREATE TABLE HistogrammesTrafic (
    Id INTEGER PRIMARY KEY,
    TraficId INTEGER NOT NULL,
    ChargeEssieu REAL NOT NULL,            -- kN
    Frequence REAL NOT NULL,               -- % of the axles (simple histogram)
    NbEssieuxSimples INTEGER NOT NULL,     -- counts (weigh-in-motion histogram)
    NbEssieuxTandem INTEGER NOT NULL,
    NbEssieuxTridem INTEGER NOT NULL
);

CREATE INDEX HistogrammesTraficByTrafic ON HistogrammesTrafic (TraficId);

-- The loads of the deflection-measuring devices.
CREATE TABLE LoadsByDevice (
    Id INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    TypeAppareil INTEGER NOT NULL,         -- 1 curviameter, 2 falling-weight deflectometer
    Charge REAL NOT NULL,                  -- kN
    Pression REAL NOT NULL,                -- contact pressure, N/mm²
    Rayon REAL NOT NULL,                   -- radius of the loaded area, mm
    X REAL NOT NULL,                       -- position of the load, mm
    Y REAL NOT NULL,
    Locked INTEGER NOT NULL,
    Etat INTEGER NOT NULL
);
