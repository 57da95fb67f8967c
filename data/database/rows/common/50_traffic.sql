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
--            Its loads are fatigue-equivalent loads for bridges, heavier than the legal axle limits (115 kN
--            on a drive axle, Council Directive 96/53/EC), and it has no light or empty lorries: as pavement
--            spectra they give about 2.0 (long distance), 1.7 (medium) and 1.2 (local) equivalent 130 kN
--            axles per lorry (fourth power), 2 to 3 times what lorries usually do to a pavement. Models 1 to
--            4 keep them as conservative fatigue-equivalent spectra, for an upper-bound check.
--   SPECTRA  data/database/axle_load_spectra.py: typical lorry traffic as a weigh-in-motion survey finds
--            it, a mix of lorry types, loaded (at the DIR9653 maximum weights), part-loaded or empty, each
--            axle load scattered about the load of its state (see the script for the shares and scatters,
--            OWNER); about 0.80, 0.55 and 0.35 equivalent 130 kN axles per lorry on a motorway, a main road
--            and a local road, the usual figures of such surveys (about 0.8-1.0 for long-distance and
--            0.3-0.5 for local traffic). Models 5 to 8 are these, the ones to design with until the owner
--            has his own survey.
--   DIR9653  Council Directive 96/53/EC, maximum weights and dimensions of road vehicles
--   AASHO    AASHO Road Test, Highway Research Board Special Report 61E, 1962: damage of an axle as the
--            fourth power of its load, the rule the equivalent-axle figures above use
--   COST336  COST Action 336, Use of falling weight deflectometers in pavement evaluation, final report: 50 kN
--            on a 300 mm plate as the usual road test load, a 450 mm plate for weak or unbound layers
--   OWNER    no public table gives the value: the project's choice, to be confirmed by the owner's
--            pavement engineer.
--
-- Histogram models (kind 1): each class is one axle load with the share of all axles it carries; every
-- axle of a tandem or tridem counts as one axle, which is how the design loads a simple histogram. The
-- shares are the axle counts of the traffic type divided by its total (EN1991 lorries for models 1-3,
-- SPECTRA classes of 10 kN for models 5-7), rounded to 0.01 % by the largest remainder so that each model
-- sums to exactly 100 %. The mean number of axles per truck is the number of axles of the mix per lorry. Axle loads are whole kN (the traffic window and the case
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
(1, 'Spectre de fatigue sécuritaire, longue distance (autoroute)', 1, 0, 3000, 300, 2.0, 30, 4.15, 0, 10, 1, 0, 2700, 2700),
-- 2: main road, one lane of 3.00-3.50 m, 60-80 km/h, 20 standard and 10 articulated buses:
--    T = 800 + 20 + 2 x 10 = 840; flexible 840 x 1.10 x 1.09 = 1007.16 -> 1007; rigid 840 x 1.10 = 924.
(2, 'Spectre de fatigue sécuritaire, moyenne distance (route principale)', 1, 0, 800, 300, 1.5, 20, 3.45, 0, 10, 2, 0, 1007, 924),
-- 3: local road, two-way roadway at most 5 m wide with lanes of 2.50-3.00 m, 40-60 km/h, a bus stop,
--    10 standard buses: T = 150 + 10 = 160; flexible 160 x 2.00 x 1.23 x 1.5 = 590.4 -> 590; rigid
--    160 x 2.00 = 320.
(3, 'Spectre de fatigue sécuritaire, trafic local (route locale)', 1, 0, 150, 250, 1.0, 20, 2.45, 0, 10, 3, 0, 590, 320),
-- 4: the long-distance mix of model 1 as a weigh-in-motion survey of 1000 lorries (20 % lorry 1, 5 %
--    lorry 2, 50 % lorry 3, 15 % lorry 4, 10 % lorry 5), counted by axle group: 2050 single axles,
--    300 tandems and 500 tridems, 2050 + 2 x 300 + 3 x 500 = 4150 axles, 4.15 axles per lorry. Same
--    road and corrected numbers as model 1.
(4, 'Pesage en marche, spectre de fatigue sécuritaire longue distance', 2, 1000, 3000, 300, 2.0, 30, 4.15, 0, 10, 4, 0,
 2700, 2700),
-- 5 to 7: the roads of models 1 to 3 with their SPECTRA traffic; 8: the SPECTRA motorway mix as a
--    weigh-in-motion survey of 1000 lorries, 4460 axles. Same corrected numbers as their roads.
(5, 'Trafic courant, autoroute', 1, 0, 3000, 300, 2.0, 30, 4.46, 0, 10, 5, 0, 2700, 2700),
(6, 'Trafic courant, route principale', 1, 0, 800, 300, 1.5, 20, 3.67, 0, 10, 6, 0, 1007, 924),
(7, 'Trafic courant, route locale', 1, 0, 150, 250, 1.0, 20, 2.81, 0, 10, 7, 0, 590, 320),
(8, 'Pesage en marche, trafic courant d''autoroute', 2, 1000, 3000, 300, 2.0, 30, 4.46, 0, 10, 8, 0, 2700, 2700);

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
(30, 4, 270, 0, 0, 0, 500),     -- lorry 3: 90 + 90 + 90
-- model 5, typical motorway traffic: 4.46 axles per lorry, 0.80 equivalent 130 kN axles per lorry.
(31, 5, 20, 3.06, 0, 0, 0), (32, 5, 30, 5.00, 0, 0, 0), (33, 5, 40, 5.52, 0, 0, 0), (34, 5, 50, 10.49, 0, 0, 0),
(35, 5, 60, 15.08, 0, 0, 0), (36, 5, 70, 20.07, 0, 0, 0), (37, 5, 80, 15.88, 0, 0, 0), (38, 5, 90, 8.51, 0, 0, 0),
(39, 5, 100, 5.20, 0, 0, 0), (40, 5, 110, 4.17, 0, 0, 0), (41, 5, 120, 3.28, 0, 0, 0), (42, 5, 130, 2.14, 0, 0, 0),
(43, 5, 140, 1.07, 0, 0, 0), (44, 5, 150, 0.40, 0, 0, 0), (45, 5, 160, 0.11, 0, 0, 0), (46, 5, 170, 0.02, 0, 0, 0),
-- model 6, typical main road traffic: 3.67 axles per lorry, 0.55 equivalent 130 kN axles per lorry.
(47, 6, 10, 0.01, 0, 0, 0), (48, 6, 20, 4.77, 0, 0, 0), (49, 6, 30, 9.40, 0, 0, 0), (50, 6, 40, 8.98, 0, 0, 0),
(51, 6, 50, 12.82, 0, 0, 0), (52, 6, 60, 14.11, 0, 0, 0), (53, 6, 70, 16.17, 0, 0, 0), (54, 6, 80, 12.28, 0, 0, 0),
(55, 6, 90, 7.10, 0, 0, 0), (56, 6, 100, 4.80, 0, 0, 0), (57, 6, 110, 3.76, 0, 0, 0), (58, 6, 120, 2.78, 0, 0, 0),
(59, 6, 130, 1.74, 0, 0, 0), (60, 6, 140, 0.86, 0, 0, 0), (61, 6, 150, 0.32, 0, 0, 0), (62, 6, 160, 0.08, 0, 0, 0),
(63, 6, 170, 0.02, 0, 0, 0),
-- model 7, typical local road traffic: 2.81 axles per lorry, 0.34 equivalent 130 kN axles per lorry.
(64, 7, 10, 0.03, 0, 0, 0), (65, 7, 20, 6.46, 0, 0, 0), (66, 7, 30, 14.83, 0, 0, 0), (67, 7, 40, 12.58, 0, 0, 0),
(68, 7, 50, 12.98, 0, 0, 0), (69, 7, 60, 13.00, 0, 0, 0), (70, 7, 70, 13.32, 0, 0, 0), (71, 7, 80, 9.53, 0, 0, 0),
(72, 7, 90, 5.70, 0, 0, 0), (73, 7, 100, 4.08, 0, 0, 0), (74, 7, 110, 3.12, 0, 0, 0), (75, 7, 120, 2.16, 0, 0, 0),
(76, 7, 130, 1.29, 0, 0, 0), (77, 7, 140, 0.62, 0, 0, 0), (78, 7, 150, 0.23, 0, 0, 0), (79, 7, 160, 0.06, 0, 0, 0),
(80, 7, 170, 0.01, 0, 0, 0),
-- model 8: 1000 lorries of the typical motorway mix by axle-group load (the load of the whole group).
(81, 8, 20, 0, 6, 0, 0), (82, 8, 30, 0, 26, 0, 0), (83, 8, 40, 0, 106, 2, 0), (84, 8, 50, 0, 230, 9, 0),
(85, 8, 60, 0, 276, 13, 7), (86, 8, 70, 0, 322, 13, 33), (87, 8, 80, 0, 215, 7, 33), (88, 8, 90, 0, 121, 5, 10),
(89, 8, 100, 0, 118, 8, 6), (90, 8, 110, 0, 137, 11, 8), (91, 8, 120, 0, 130, 13, 12), (92, 8, 130, 0, 92, 17, 16),
(93, 8, 140, 0, 47, 20, 20), (94, 8, 150, 0, 18, 25, 23), (95, 8, 160, 0, 5, 29, 27), (96, 8, 170, 0, 1, 32, 31),
(97, 8, 180, 0, 0, 32, 38), (98, 8, 190, 0, 0, 28, 45), (99, 8, 200, 0, 0, 23, 52), (100, 8, 210, 0, 0, 17, 56),
(101, 8, 220, 0, 0, 12, 56), (102, 8, 230, 0, 0, 7, 51), (103, 8, 240, 0, 0, 4, 43), (104, 8, 250, 0, 0, 2, 32),
(105, 8, 260, 0, 0, 1, 22), (106, 8, 270, 0, 0, 0, 14), (107, 8, 280, 0, 0, 0, 8), (108, 8, 290, 0, 0, 0, 4),
(109, 8, 300, 0, 0, 0, 2), (110, 8, 310, 0, 0, 0, 1);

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
