-- Reference rows of the design databases: the example localities with their frost index, twelve monthly
-- mean air temperatures (°C) and twelve monthly radiations (kJ/cm² per month), January first.
-- The localities are invented: each is named after its place on the regional map (a compass direction)
-- and its landform, which follows its altitude (plain or lowland below 100 m, slopes and valleys up to
-- about 250 m, hills, plateaus and uplands above). rows/English/11_climate.sql renames them by Id. An owner
-- replaces them with the towns and climate normals of the network the program serves.
-- Every delivered row: Locked 0, Etat 10 (reference value, changed only in administrator mode).
--
-- The regional map window gives each locality id a rectangle of its picture; ids 17 and 20 carry no
-- rectangle and are chosen from the list only. The ids run from 1 in table order, as the map window
-- requires (a click selects list entry id - 1).
--
-- Values are stored with the precision the climate editors show and write back (temperatures 0.1 °C,
-- radiation and frost index whole numbers), so that opening and saving a locality changes nothing.
--
-- Sources and derivation:
--   NORMALS 1991-2020 climate normals of monthly mean air temperature of a lowland station (100 m) and an
--           upland station (557 m) of a temperate oceanic climate:
--             lowland (100 m)  3.6  4.0  7.1 10.4 14.0 16.9 18.9 18.5 15.2 11.3  7.1  4.1
--             upland  (557 m)  0.7  1.2  4.1  7.6 11.3 14.4 16.3 16.0 12.6  8.7  4.4  1.4
--           Each locality takes the values interpolated linearly in altitude between the two stations,
--           month by month: T = T_low + (T_up - T_low) x (z - 100) / 457 (the difference of the two
--           stations, 2.5-3.0 °C for 457 m, is the usual lapse rate of about 0.6 °C per 100 m). Localities
--           below 100 m take the lowland values (the rate is not extrapolated downwards). Rounded to
--           0.1 °C. Valley floors and town centres can be a few tenths warmer.
--   SOLAR   Monthly global horizontal irradiation, long-term means of satellite-derived irradiation data
--           for a lowland site of the same climate near the northern edge of the map, in kJ/cm² per month
--           (1 kWh/m² = 0.36 kJ/cm²; 1 kJ/cm² = 10 MJ/m²):
--             7.9 13.7 27.4 42.1 53.6 56.2 55.8 47.9 33.1 19.1 9.4 6.1   (about 1030 kWh/m² a year)
--           scaled for each locality by up to 1.035 from the northern to the southern edge of the map (the
--           rise of the annual sum towards the equator over such a distance, about 140 km), in proportion
--           to its distance from the northern edge, and rounded to whole kJ/cm². This is the unit the
--           pavement-temperature rule 1.02 Ta + 0.19 Rad - 2.1 takes (a July surface of about 28 °C).
--   FROST   Frost index (°C·days): the sum of the negative daily mean air temperatures, taken positive, of
--           the reference winter, defined here as the winter that is colder than this once in ten years.
--           Estimated from the locality's monthly normals: in that winter each month runs 1.28 x 1.6 °C
--           below its normal (1.6 °C being the year-to-year standard deviation of the winter mean
--           temperature in such a climate, 1.28 the normal quantile of one in ten), and the daily means of
--           a month scatter normally about that with a standard deviation of 4.0 °C. The expected sum over
--           the year is
--               sum over the months of  days x (s phi(m / s) - m (1 - Phi(m / s))),
--           m the month's shifted mean, s = 4.0 °C, phi and Phi the standard normal density and
--           distribution (February counted 28.25 days). Rounded to a whole number. The two scatters are
--           the project's choice (OWNER); the frost index of a daily series of the nearest station over
--           1991-2020 is the check. With parameter 147 (50 mm per square root of °C·day) it gives frost
--           depths of about 0.47 m in the lowlands and 0.78 m on the highest upland.
--   The anchor series of NORMALS and SOLAR are representative values, entered without access to the
--   data sets, and approximate (a few tenths of a degree, a few per cent): an owner replaces them with
--   the normals of his own stations and recomputes every row by the rules above.

INSERT INTO Villes (VilleId, Nom, IndiceGel, Locked, Etat) VALUES
(1, 'Plaine Nord-Ouest', 89, 0, 10),        -- 40 m
(2, 'Plaine Ouest', 89, 0, 10),             -- 40 m
(3, 'Confluent Central', 89, 0, 10),        -- 85 m
(4, 'Plaine Nord-Est', 89, 0, 10),          -- 70 m
(5, 'Collines Nord-Est', 133, 0, 10),       -- 270 m
(6, 'Coteaux Centre-Ouest', 93, 0, 10),     -- 110 m
(7, 'Bassin Médian', 93, 0, 10),            -- 120 m
(8, 'Collines Centre-Est', 116, 0, 10),     -- 210 m
(9, 'Hauts Sud-Est', 222, 0, 10),           -- 510 m
(10, 'Plateau Extrême-Sud', 149, 0, 10),    -- 320 m
(11, 'Plateau Sud', 160, 0, 10),            -- 350 m
(12, 'Bas-pays Nord-Ouest', 89, 0, 10),     -- 45 m
(13, 'Prairies du Nord', 89, 0, 10),        -- 30 m
(14, 'Plaine Nord', 89, 0, 10),             -- 45 m
(15, 'Bas-pays Ouest', 89, 0, 10),          -- 35 m
(16, 'Coteaux Ouest', 93, 0, 10),           -- 115 m
(17, 'Marais Ouest', 89, 0, 10),            -- 35 m
(18, 'Collines Centre-Ouest', 119, 0, 10),  -- 220 m
(19, 'Collines Sud-Ouest', 119, 0, 10),     -- 220 m
(20, 'Hautes Terres Sud-Est', 181, 0, 10),  -- 410 m
(21, 'Vallée Nord', 89, 0, 10),             -- 70 m
(22, 'Collines Centrales', 133, 0, 10),     -- 270 m
(23, 'Campagne Nord', 89, 0, 10),           -- 75 m
(24, 'Vallée Médiane', 89, 0, 10),          -- 100 m
(25, 'Coteaux Nord', 97, 0, 10),            -- 130 m
(26, 'Vallée Centre-Est', 89, 0, 10),       -- 80 m
(27, 'Piémont Est', 129, 0, 10),            -- 250 m
(28, 'Coteaux Nord-Est', 114, 0, 10),       -- 200 m
(29, 'Plateau Est', 154, 0, 10),            -- 330 m
(30, 'Hautes Terres Est', 178, 0, 10),      -- 400 m
(31, 'Coteaux Sud-Ouest', 112, 0, 10),      -- 190 m
(32, 'Plateau Centre-Sud', 178, 0, 10),     -- 400 m
(33, 'Haut Plateau', 244, 0, 10),           -- 557 m
(34, 'Vallée Sud', 119, 0, 10),             -- 220 m
(35, 'Hauts de l''Est', 205, 0, 10),        -- 470 m
(36, 'Plateau Sud-Est', 186, 0, 10),        -- 420 m
(37, 'Vallée Extrême-Sud', 119, 0, 10);     -- 220 m

INSERT INTO HistoTemperatures (VilleId, Janvier, Fevrier, Mars, Avril, Mai, Juin, Juillet, Aout, Septembre,
                               Octobre, Novembre, Decembre) VALUES
(1, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(2, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(3, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(4, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(5, 2.5, 3.0, 6.0, 9.4, 13.0, 16.0, 17.9, 17.6, 14.2, 10.3, 6.1, 3.1),
(6, 3.5, 3.9, 7.0, 10.3, 13.9, 16.8, 18.8, 18.4, 15.1, 11.2, 7.0, 4.0),
(7, 3.5, 3.9, 7.0, 10.3, 13.9, 16.8, 18.8, 18.4, 15.1, 11.2, 7.0, 4.0),
(8, 2.9, 3.3, 6.4, 9.7, 13.4, 16.3, 18.3, 17.9, 14.6, 10.7, 6.5, 3.5),
(9, 1.0, 1.5, 4.4, 7.9, 11.6, 14.7, 16.6, 16.3, 12.9, 9.0, 4.7, 1.7),
(10, 2.2, 2.7, 5.7, 9.1, 12.7, 15.7, 17.6, 17.3, 13.9, 10.0, 5.8, 2.8),
(11, 2.0, 2.5, 5.5, 8.9, 12.5, 15.5, 17.5, 17.1, 13.8, 9.9, 5.6, 2.6),
(12, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(13, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(14, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(15, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(16, 3.5, 3.9, 7.0, 10.3, 13.9, 16.8, 18.8, 18.4, 15.1, 11.2, 7.0, 4.0),
(17, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(18, 2.8, 3.3, 6.3, 9.7, 13.3, 16.2, 18.2, 17.8, 14.5, 10.6, 6.4, 3.4),
(19, 2.8, 3.3, 6.3, 9.7, 13.3, 16.2, 18.2, 17.8, 14.5, 10.6, 6.4, 3.4),
(20, 1.6, 2.1, 5.1, 8.5, 12.2, 15.2, 17.1, 16.8, 13.4, 9.5, 5.3, 2.3),
(21, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(22, 2.5, 3.0, 6.0, 9.4, 13.0, 16.0, 17.9, 17.6, 14.2, 10.3, 6.1, 3.1),
(23, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(24, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(25, 3.4, 3.8, 6.9, 10.2, 13.8, 16.7, 18.7, 18.3, 15.0, 11.1, 6.9, 3.9),
(26, 3.6, 4.0, 7.1, 10.4, 14.0, 16.9, 18.9, 18.5, 15.2, 11.3, 7.1, 4.1),
(27, 2.6, 3.1, 6.1, 9.5, 13.1, 16.1, 18.0, 17.7, 14.3, 10.4, 6.2, 3.2),
(28, 3.0, 3.4, 6.4, 9.8, 13.4, 16.4, 18.3, 18.0, 14.6, 10.7, 6.5, 3.5),
(29, 2.1, 2.6, 5.6, 9.0, 12.6, 15.6, 17.6, 17.2, 13.9, 10.0, 5.7, 2.7),
(30, 1.7, 2.2, 5.1, 8.6, 12.2, 15.3, 17.2, 16.9, 13.5, 9.6, 5.3, 2.3),
(31, 3.0, 3.4, 6.5, 9.8, 13.5, 16.4, 18.4, 18.0, 14.7, 10.8, 6.6, 3.6),
(32, 1.7, 2.2, 5.1, 8.6, 12.2, 15.3, 17.2, 16.9, 13.5, 9.6, 5.3, 2.3),
(33, 0.7, 1.2, 4.1, 7.6, 11.3, 14.4, 16.3, 16.0, 12.6, 8.7, 4.4, 1.4),
(34, 2.8, 3.3, 6.3, 9.7, 13.3, 16.2, 18.2, 17.8, 14.5, 10.6, 6.4, 3.4),
(35, 1.3, 1.7, 4.7, 8.1, 11.8, 14.9, 16.8, 16.5, 13.1, 9.2, 4.9, 1.9),
(36, 1.6, 2.0, 5.0, 8.4, 12.1, 15.1, 17.1, 16.7, 13.4, 9.5, 5.2, 2.2),
(37, 2.8, 3.3, 6.3, 9.7, 13.3, 16.2, 18.2, 17.8, 14.5, 10.6, 6.4, 3.4);

INSERT INTO RayonnementMensuel (VilleId, Janvier, Fevrier, Mars, Avril, Mai, Juin, Juillet, Aout, Septembre,
                                Octobre, Novembre, Decembre) VALUES
(1, 8, 14, 28, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(2, 8, 14, 28, 43, 54, 57, 56, 48, 33, 19, 9, 6),
(3, 8, 14, 28, 42, 54, 57, 56, 48, 33, 19, 9, 6),
(4, 8, 14, 28, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(5, 8, 14, 28, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(6, 8, 14, 28, 42, 54, 57, 56, 48, 33, 19, 9, 6),
(7, 8, 14, 28, 43, 54, 57, 56, 48, 33, 19, 10, 6),
(8, 8, 14, 28, 43, 54, 57, 57, 49, 34, 19, 10, 6),
(9, 8, 14, 28, 43, 55, 57, 57, 49, 34, 20, 10, 6),
(10, 8, 14, 28, 44, 55, 58, 58, 50, 34, 20, 10, 6),
(11, 8, 14, 28, 43, 55, 58, 57, 49, 34, 20, 10, 6),
(12, 8, 14, 27, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(13, 8, 14, 27, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(14, 8, 14, 27, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(15, 8, 14, 28, 42, 54, 57, 56, 48, 33, 19, 9, 6),
(16, 8, 14, 28, 43, 54, 57, 57, 49, 34, 19, 10, 6),
(17, 8, 14, 28, 42, 54, 57, 56, 48, 33, 19, 9, 6),
(18, 8, 14, 28, 43, 54, 57, 57, 49, 34, 19, 10, 6),
(19, 8, 14, 28, 43, 55, 57, 57, 49, 34, 20, 10, 6),
(20, 8, 14, 28, 43, 55, 58, 58, 49, 34, 20, 10, 6),
(21, 8, 14, 27, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(22, 8, 14, 28, 43, 55, 57, 57, 49, 34, 19, 10, 6),
(23, 8, 14, 27, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(24, 8, 14, 28, 43, 54, 57, 57, 49, 34, 19, 10, 6),
(25, 8, 14, 27, 42, 54, 56, 56, 48, 33, 19, 9, 6),
(26, 8, 14, 28, 42, 54, 57, 56, 48, 33, 19, 9, 6),
(27, 8, 14, 28, 42, 54, 57, 56, 48, 33, 19, 9, 6),
(28, 8, 14, 28, 42, 54, 57, 56, 48, 33, 19, 9, 6),
(29, 8, 14, 28, 43, 54, 57, 56, 48, 33, 19, 9, 6),
(30, 8, 14, 28, 43, 54, 57, 57, 49, 34, 19, 10, 6),
(31, 8, 14, 28, 43, 55, 57, 57, 49, 34, 20, 10, 6),
(32, 8, 14, 28, 43, 55, 57, 57, 49, 34, 20, 10, 6),
(33, 8, 14, 28, 43, 55, 57, 57, 49, 34, 20, 10, 6),
(34, 8, 14, 28, 43, 55, 58, 57, 49, 34, 20, 10, 6),
(35, 8, 14, 28, 43, 54, 57, 57, 49, 34, 19, 10, 6),
(36, 8, 14, 28, 43, 55, 58, 57, 49, 34, 20, 10, 6),
(37, 8, 14, 28, 44, 55, 58, 58, 50, 34, 20, 10, 6);
