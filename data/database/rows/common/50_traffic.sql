-- Reference rows of the design databases: traffic models with their axle-load classes, and the loads of
-- the deflection-measuring devices. Numbers with French names; rows/English/50_traffic.sql renames them
-- by Id. Every delivered row: Locked 0, Etat 10 (reference value, changed only in administrator mode).
--
-- Sources, abbreviated in the comments:
--   EN1991   EN 1991-2:2003, Eurocode 1 part 2 (traffic loads on bridges), Table 4.7: fatigue load model 4,
--            the set of five equivalent lorries with their axle loads and their shares of the heavy
--            traffic for "long distance", "medium distance" and "local traffic":
--              lorry 1: 70 130 kN                 shares 20 / 40 / 80 %
--              lorry 2: 70 120 120 kN             shares  5 / 10 /  5 %
--              lorry 3: 70 150 90 90 90 kN        shares 50 / 30 /  5 %
--              lorry 4: 70 140 90 90 kN           shares 15 / 15 /  5 %
--              lorry 5: 70 130 90 80 80 kN        shares 10 /  5 /  5 %
--            Its loads are fatigue-equivalent loads, heavier than the legal axle limits (115 kN on a drive
--            axle, Council Directive 96/53/EC), so the models below are on the safe side.
--   DIR9653  Council Directive 96/53/EC, maximum weights and dimensions of road vehicles
--   COST336  COST Action 336, Use of falling weight deflectometers in pavement evaluation, final report: 50 kN
--            on a 300 mm plate as the usual road test load, a 450 mm plate for weak or unbound layers
--   OWNER    no public table gives the value: the project's choice, to be confirmed by the owner's
--            pavement engineer.
--
-- Histogram models (kind 1): each class is one axle load with the share of all axles it carries; every
-- axle of a tandem or tridem counts as one axle, which is how the design loads a simple histogram. The
-- shares are the EN1991 axle counts of the traffic type divided by its total, rounded to 0.01 % by the
-- largest remainder so that each model sums to exactly 100 %. The mean number of axles per truck is
-- the number of axles of the mix per lorry. Axle loads are whole kN (the traffic window and the case
-- file keep whole kN).
-- Truck counts, working days, growth and service life (OWNER): typical of the three road classes; trucks
-- per day and direction. Working days 250-300, growth 1-2 %, lives of 20-30 years are usual for roads
-- of these classes.
-- Each model has its own row of CorrectedTrucksDailyNumberParams (60_corrected_trucks.sql): the model
-- editor deletes and rewrites a model's row when the model changes, so no two models share one. The two
-- corrected numbers are the ones the corrected daily truck calculator gives for that row with the
-- factors of 60_corrected_trucks.sql and parameters 104-106 (see there).

INSERT INTO Trafics (Id, Nom, TypeHistogramme, NbPLComptes, NbPLJour, NbJoursOuvrables, TauxAccroissement,
                     DureeService, NbMoyEssieuxPL, Locked, Etat, CTDNParamsId, CTDNManuel, CTDN_CSR_CS, CTDN_CR) VALUES
-- 1: motorway, two lanes per direction: 3000 trucks a day, 2 x 0.90 (lanes) = 2700 corrected.
(1, 'Trafic longue distance (autoroute)', 1, 0, 3000, 300, 2.0, 30, 4.15, 0, 10, 1, 0, 2700, 2700),
-- 2: main road, one lane of 3.00-3.50 m, 60-80 km/h, 20 standard and 10 articulated buses:
--    T = 800 + 20 + 2 x 10 = 840; flexible 840 x 1.10 x 1.09 = 1007.16 -> 1007; rigid 840 x 1.10 = 924.
(2, 'Trafic moyenne distance (route principale)', 1, 0, 800, 300, 1.5, 20, 3.45, 0, 10, 2, 0, 1007, 924),
-- 3: local road, two-way roadway at most 5 m wide with lanes of 2.50-3.00 m, 40-60 km/h, a bus stop,
--    10 standard buses: T = 150 + 10 = 160; flexible 160 x 2.00 x 1.23 x 1.5 = 590.4 -> 590; rigid
--    160 x 2.00 = 320.
(3, 'Trafic local (route locale)', 1, 0, 150, 250, 1.0, 20, 2.45, 0, 10, 3, 0, 590, 320),
-- 4: the long-distance mix of model 1 as a weigh-in-motion survey of 1000 lorries (20 % lorry 1, 5 %
--    lorry 2, 50 % lorry 3, 15 % lorry 4, 10 % lorry 5), counted by axle group: 2050 single axles,
--    300 tandems and 500 tridems, 2050 + 2 x 300 + 3 x 500 = 4150 axles, 4.15 axles per lorry. Same
--    road and corrected numbers as model 1.
(4, 'Pesage en marche, trafic longue distance', 2, 1000, 3000, 300, 2.0, 30, 4.15, 0, 10, 4, 0, 2700, 2700);

INSERT INTO HistogrammesTrafic (Id, TraficId, ChargeEssieu, Frequence, NbEssieuxSimples, NbEssieuxTandem,
                                NbEssieuxTridem) VALUES
-- model 1, EN1991 long distance: 415 axles per 100 lorries.
(1, 1, 70, 24.10, 0, 0, 0),     -- 100 / 415
(2, 1, 80, 4.82, 0, 0, 0),      --  20 / 415
(3, 1, 90, 45.78, 0, 0, 0),     -- 190 / 415
(4, 1, 120, 2.41, 0, 0, 0),     --  10 / 415
(5, 1, 130, 7.23, 0, 0, 0),     --  30 / 415
(6, 1, 140, 3.61, 0, 0, 0),     --  15 / 415
(7, 1, 150, 12.05, 0, 0, 0),    --  50 / 415
-- model 2, EN1991 medium distance: 345 axles per 100 lorries.
(8, 2, 70, 28.98, 0, 0, 0),     -- 100 / 345
(9, 2, 80, 2.90, 0, 0, 0),      --  10 / 345
(10, 2, 90, 36.23, 0, 0, 0),    -- 125 / 345
(11, 2, 120, 5.80, 0, 0, 0),    --  20 / 345
(12, 2, 130, 13.04, 0, 0, 0),   --  45 / 345
(13, 2, 140, 4.35, 0, 0, 0),    --  15 / 345
(14, 2, 150, 8.70, 0, 0, 0),    --  30 / 345
-- model 3, EN1991 local traffic: 245 axles per 100 lorries.
(15, 3, 70, 40.82, 0, 0, 0),    -- 100 / 245
(16, 3, 80, 4.08, 0, 0, 0),     --  10 / 245
(17, 3, 90, 12.25, 0, 0, 0),    --  30 / 245
(18, 3, 120, 4.08, 0, 0, 0),    --  10 / 245
(19, 3, 130, 34.69, 0, 0, 0),   --  85 / 245
(20, 3, 140, 2.04, 0, 0, 0),    --   5 / 245
(21, 3, 150, 2.04, 0, 0, 0),    --   5 / 245
-- model 4: weigh-in-motion classes by axle-group load (the load of the whole group, as the design reads
-- a weigh-in-motion class); frequencies unused.
(22, 4, 70, 0, 1000, 0, 0),     -- steering axle of every lorry
(23, 4, 90, 0, 100, 0, 0),      -- lorry 5
(24, 4, 130, 0, 300, 0, 0),     -- lorries 1 and 5
(25, 4, 140, 0, 150, 0, 0),     -- lorry 4
(26, 4, 150, 0, 500, 0, 0),     -- lorry 3
(27, 4, 160, 0, 0, 100, 0),     -- lorry 5: 80 + 80
(28, 4, 180, 0, 0, 150, 0),     -- lorry 4: 90 + 90
(29, 4, 240, 0, 0, 50, 0),      -- lorry 2: 120 + 120
(30, 4, 270, 0, 0, 0, 500);     -- lorry 3: 90 + 90 + 90

-- Loading devices of deflection measurements. Kind 2, falling-weight deflectometer: plate load and plate
-- radius (the window derives the pressure, load / (pi r²), shown here for reference); the load acts at the
-- origin of the sensor positions. Kind 1, curviameter: axle load and tyre pressure (the window derives the
-- radius of one of the four tyres of the twin-wheeled axle, sqrt(1000 load / (4 pi p))).
INSERT INTO LoadsByDevice (Id, Nom, TypeAppareil, Charge, Pression, Rayon, X, Y, Locked, Etat) VALUES
-- COST336: 50 kN on a 300 mm plate, p = 50000 / (pi 150²) = 0.707 N/mm².
(1, 'Déflectomètre à masse tombante, 50 kN, plaque de 300 mm', 2, 50, 0.707, 150, 0, 0, 0, 10),
-- COST336: the 450 mm plate for weak or unbound layers, p = 50000 / (pi 225²) = 0.314 N/mm².
(2, 'Déflectomètre à masse tombante, 50 kN, plaque de 450 mm', 2, 50, 0.314, 225, 0, 0, 0, 10),
-- Heavier drop for thick or stiff pavements (motorways), same plate: p = 65000 / (pi 150²) = 0.920 N/mm²
-- (OWNER: 65 kN is a usual setting of road deflectometers).
(3, 'Déflectomètre à masse tombante, 65 kN, plaque de 300 mm', 2, 65, 0.920, 150, 0, 0, 0, 10),
-- Curviameter: a lorry whose rear axle carries 130 kN on twin wheels, the sensor chain running between
-- the twins. Tyre pressure 0.70 N/mm² (usual lorry tyres, OWNER: the maker's figure replaces it); one tyre
-- is modelled, its centre 175 mm beside the chain (half the usual 350 mm centre distance of twin tyres,
-- OWNER). Radius sqrt(130000 / (4 pi 0.70)) = 121.6 mm, shown for reference.
(4, 'Curviamètre, essieu de 130 kN', 1, 130, 0.70, 121.6, 0, 175, 0, 10);
