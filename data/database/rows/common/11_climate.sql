-- Reference rows of the design databases: the towns of the region with their frost index, twelve monthly
-- mean air temperatures (°C) and twelve monthly radiations (kJ/cm² per month), January first.
-- The names are proper names, the same in every language, so no language folder renames them.
-- Every delivered row: Locked 0, Etat 10 (reference value, changed only in administrator mode).
--
-- The region is Wallonia (southern Belgium). The regional map window gives each locality id a rectangle
-- of a 575 x 336 pixel picture; the towns below were chosen so that each one lies inside its rectangle
-- when the picture is drawn in the plain latitude/longitude projection
--     x = (longitude - 3.02) / 3.42 x 575,   y = (50.79 - latitude) / 1.25 x 336   (degrees, pixels),
-- which covers 3.02-6.44 E and 49.54-50.79 N. The comment of each town gives its latitude, longitude,
-- the altitude used below and its point on that picture. Ids 17 (Tournai) and 20 (Arlon) carry no
-- rectangle: they are chosen from the list only. The ids run from 1 in table order, as the map window
-- requires (a click selects list entry id - 1).
--
-- Values are stored with the precision the climate editors show and write back (temperatures 0.1 °C,
-- radiation and frost index whole numbers), so that opening and saving a town changes nothing.
--
-- Sources and derivation:
--   RMI91   Royal Meteorological Institute of Belgium, climate normals 1991-2020 of the stations
--           Uccle (100 m) and Saint-Hubert (557 m), monthly mean air temperature:
--             Uccle         3.6  4.0  7.1 10.4 14.0 16.9 18.9 18.5 15.2 11.3  7.1  4.1
--             Saint-Hubert  0.7  1.2  4.1  7.6 11.3 14.4 16.3 16.0 12.6  8.7  4.4  1.4
--           Each town takes the values interpolated linearly in altitude between the two stations,
--           month by month: T = T_Uccle + (T_StHubert - T_Uccle) x (z - 100) / 457 (the difference of
--           the two stations, 2.5-3.0 °C for 457 m, is the regional lapse rate of about 0.6 °C per 100 m).
--           Towns below 100 m take Uccle's values (the rate is not extrapolated downwards). Rounded to
--           0.1 °C. Valley floors and town centres can be a few tenths warmer; RMI's per-municipality
--           climate sheets (normals 1991-2020) are the check for each row.
--   SOLAR   Monthly global horizontal irradiation, long-term means of the PVGIS-SARAH2 and NASA POWER
--           (ALLSKY_SFC_SW_DWN) data sets for Brussels-Uccle (50.80 N), in kJ/cm² per month
--           (1 kWh/m² = 0.36 kJ/cm²; 1 kJ/cm² = 10 MJ/m²):
--             7.9 13.7 27.4 42.1 53.6 56.2 55.8 47.9 33.1 19.1 9.4 6.1   (about 1030 kWh/m² a year)
--           scaled for each town by 1 + 0.035 x (50.80 - latitude) / 1.25, the north-south rise of the
--           annual sum across the region in those data sets, and rounded to whole kJ/cm². This is the unit
--           the pavement-temperature rule 1.02 Ta + 0.19 Rad - 2.1 takes (a July surface of about 28 °C).
--   FROST   Frost index (°C·days): the sum of the negative daily mean air temperatures, taken positive, of
--           the reference winter, defined here as the winter that is colder than this once in ten years.
--           Estimated from the town's monthly normals: in that winter each month runs 1.28 x 1.6 °C below
--           its normal (1.6 °C being the year-to-year standard deviation of the winter mean temperature
--           in Belgium, 1.28 the normal quantile of one in ten), and the daily means of a month scatter
--           normally about that with a standard deviation of 4.0 °C. The expected sum over the year is
--               sum over the months of  days x (s phi(m / s) - m (1 - Phi(m / s))),
--           m the month's shifted mean, s = 4.0 °C, phi and Phi the standard normal density and
--           distribution (February counted 28.25 days). Rounded to a whole number. The two scatters are
--           the project's choice (OWNER); the frost index of the ECA&D daily series of the nearest station
--           over 1991-2020 is the check. With parameter 147 (50 mm per square root of °C·day) it gives
--           frost depths of about 0.47 m in the lowlands and 0.78 m on the Ardenne plateau.
--   The anchor series of RMI91 and SOLAR were entered without access to the data sets and are approximate
--   (a few tenths of a degree, a few per cent): they are to be checked against them before release, and
--   every row recomputed by the rules above if they change.

INSERT INTO Villes (VilleId, Nom, IndiceGel, Locked, Etat) VALUES
(1, 'Frasnes-lez-Anvaing', 89, 0, 10),      -- 50.667 N 3.606 E, 40 m; map (99, 33)
(2, 'Mons', 89, 0, 10),                     -- 50.454 N 3.952 E, 40 m; map (157, 90)
(3, 'Namur', 89, 0, 10),                    -- 50.467 N 4.872 E, 85 m; map (311, 87)
(4, 'Liège', 89, 0, 10),                    -- 50.633 N 5.567 E, 70 m; map (428, 42)
(5, 'Eupen', 133, 0, 10),                   -- 50.630 N 6.036 E, 270 m; map (507, 43)
(6, 'La Louvière', 93, 0, 10),              -- 50.480 N 4.187 E, 110 m; map (196, 83)
(7, 'Charleroi', 93, 0, 10),                -- 50.411 N 4.444 E, 120 m; map (239, 102)
(8, 'Marche-en-Famenne', 116, 0, 10),       -- 50.227 N 5.344 E, 210 m; map (391, 151)
(9, 'Bastogne', 222, 0, 10),                -- 50.000 N 5.715 E, 510 m; map (453, 212)
(10, 'Aubange', 149, 0, 10),                -- 49.567 N 5.805 E, 320 m; map (468, 329)
(11, 'Habay', 160, 0, 10),                  -- 49.727 N 5.647 E, 350 m; map (442, 286)
(12, 'Mouscron', 89, 0, 10),                -- 50.744 N 3.214 E, 45 m; map (33, 12)
(13, 'Lessines', 89, 0, 10),                -- 50.712 N 3.836 E, 30 m; map (137, 21)
(14, 'Tubize', 89, 0, 10),                  -- 50.690 N 4.205 E, 45 m; map (199, 27)
(15, 'Péruwelz', 89, 0, 10),                -- 50.510 N 3.593 E, 35 m; map (96, 75)
(16, 'Erquelinnes', 93, 0, 10),             -- 50.306 N 4.110 E, 115 m; map (183, 130)
(17, 'Tournai', 89, 0, 10),                 -- 50.606 N 3.389 E, 35 m; map (62, 49)
(18, 'Beaumont', 119, 0, 10),               -- 50.237 N 4.239 E, 220 m; map (205, 149)
(19, 'Chimay', 119, 0, 10),                 -- 50.048 N 4.316 E, 220 m; map (218, 199)
(20, 'Arlon', 181, 0, 10),                  -- 49.683 N 5.817 E, 410 m; map (470, 298)
(21, 'Wavre', 89, 0, 10),                   -- 50.717 N 4.601 E, 70 m; map (266, 20)
(22, 'Philippeville', 133, 0, 10),          -- 50.196 N 4.543 E, 270 m; map (256, 160)
(23, 'Jodoigne', 89, 0, 10),                -- 50.723 N 4.870 E, 75 m; map (311, 18)
(24, 'Dinant', 89, 0, 10),                  -- 50.261 N 4.912 E, 100 m; map (318, 142)
(25, 'Waremme', 97, 0, 10),                 -- 50.697 N 5.255 E, 130 m; map (376, 25)
(26, 'Huy', 89, 0, 10),                     -- 50.519 N 5.239 E, 80 m; map (373, 73)
(27, 'Spa', 129, 0, 10),                    -- 50.492 N 5.864 E, 250 m; map (478, 80)
(28, 'Verviers', 114, 0, 10),               -- 50.590 N 5.862 E, 200 m; map (478, 54)
(29, 'Malmedy', 154, 0, 10),                -- 50.426 N 6.028 E, 330 m; map (506, 98)
(30, 'Vielsalm', 178, 0, 10),               -- 50.284 N 5.915 E, 400 m; map (487, 136)
(31, 'Couvin', 112, 0, 10),                 -- 50.052 N 4.494 E, 190 m; map (248, 198)
(32, 'Gedinne', 178, 0, 10),                -- 49.980 N 4.938 E, 400 m; map (322, 218)
(33, 'Saint-Hubert', 244, 0, 10),           -- 50.026 N 5.374 E, 557 m; map (396, 205)
(34, 'Bouillon', 119, 0, 10),               -- 49.794 N 5.067 E, 220 m; map (344, 268)
(35, 'Saint-Vith', 205, 0, 10),             -- 50.282 N 6.127 E, 470 m; map (522, 137)
(36, 'Neufchâteau', 186, 0, 10),            -- 49.841 N 5.435 E, 420 m; map (406, 255)
(37, 'Virton', 119, 0, 10);                 -- 49.568 N 5.533 E, 220 m; map (423, 328)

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
