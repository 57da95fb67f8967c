-- Reference rows of the design databases: thermal-gradient models of concrete pavements and their links
-- to the joint load-transfer types. Numbers with French names; rows/English/70_thermal_gradients.sql
-- renames the models by Id. Every delivered model: Locked 0, Etat 10.
--
-- A model has three layer kinds written in the order 1 concrete, 2 asphalt, 3 lean concrete, and three
-- periods in the order 1 winter, 2 spring-autumn, 3 summer (the windows take them by position), with one
-- gradient per layer kind and period. Values are stored with the precision the thermal-gradient windows
-- show and write back (gradients and percentages 0.01, dilatation 0.00001, Y 0.01 mm, L whole mm), so
-- that accepting a model unchanged changes nothing.
--
-- Sources, abbreviated in the comments:
--   EC2      EN 1992-1-1:2004, 3.1.3(5): coefficient of thermal expansion of concrete 10 x 10^-6 /°C
--   GRAD     Daytime (top warmer) temperature gradients measured through concrete slabs in the literature
--            on slab curling (Westergaard 1927; Teller and Sutherland, Public Roads 1935; Armaghani,
--            Larsen and Smith, Transportation Research Record, 1987): daily peaks up to about 0.09 °C/mm
--            on summer days, 0.03-0.05 °C/mm in winter. The design values are taken positive (top
--            warmer), the sign that puts the bottom of the slab, where the wheel stresses are read, in
--            tension.
--   NCHRP    NCHRP Project 1-37A (2004), Guide for Mechanistic-Empirical Design of New and Rehabilitated
--            Pavement Structures: thermal coefficients of asphalt mixes, about 2 to 3.5 x 10^-5 /°C; a
--            permanent curl and warp of jointed slabs (construction gradient, drying shrinkage) equivalent
--            to a temperature difference of -10 °F (-5.6 °C) through the slab, top cooler.
--   OWNER    no public table gives the value: the project's choice, to be confirmed by the owner's
--            pavement engineer.
--
-- Gradients (°C/mm) are fatigue-equivalent gradients: the design holds one gradient for every load of a
-- season, so it takes the mean the slab sees while the lorries pass, not the daily peak, which lasts an
-- hour or two. Slab (OWNER, from GRAD and NCHRP): the positive gradient of a day follows about a half sine
-- over the daytime hours, whose mean is 2 / pi = 0.64 of the peak; with peaks of 0.04 (winter), 0.065
-- (spring-autumn) and 0.09 (summer) the daytime means are 0.025, 0.041 and 0.057. The permanent curl of
-- NCHRP, -5.6 °C through the default 220 mm slab, takes 0.025 off, leaving 0.000, 0.016 and 0.032; rounded
-- up to the 0.01 the windows keep, and at least 0.01: 0.01 / 0.02 / 0.04 (night loads, under a top cooler
-- than the bottom, add no bottom tension and are counted at the daytime value, on the safe side). Held
-- for a whole season, the summer value gives about 1.4 MPa of curling stress in a 220 mm slab, against
-- about 2.4 MPa for a near-peak 0.07 held all summer.
-- An asphalt interlayer under the slab and a lean-concrete base lie deeper, where the daily wave is
-- damped, and see about half and one third of the slab's peaks; they creep or crack rather than keep the
-- slab's permanent curl, so only the daytime mean is taken: 0.5 x 0.64 x (0.04 / 0.065 / 0.09) = 0.013 /
-- 0.021 / 0.029 and one third: 0.009 / 0.014 / 0.019, rounded up: 0.01 / 0.02 / 0.03 and 0.01 / 0.02 /
-- 0.02 (OWNER).
-- Dilatation: concrete 0.00001 (EC2), asphalt 0.00003 (NCHRP range, upper half: a larger coefficient
-- gives larger curling stresses), lean concrete 0.00001 (a cement-bound material, as EC2, OWNER).
-- Periods: 25 / 50 / 25 % of the year, the months of the seasonal pavement temperatures (December to
-- February, March to May with September to November, June to August).

INSERT INTO GrThModels (Id, Nom, LargeurChaussee, CoordCalcul, Locked, Etat) VALUES
-- Two-way road of two 3.50 m lanes: L = 7000 mm; a lorry centred in its lane with a 2.00 m wheel track has
-- its inner wheels 1750 - 1000 = 750 mm from the road axis.
(1, 'Chaussée bidirectionnelle 2 x 3,50 m', 7000, 750, 0, 10),
-- One carriageway of a motorway: 3.50 m fast lane, 3.75 m slow lane and 3.00 m hard shoulder, L = 10250 mm,
-- axis at 5125 mm from the left edge; a lorry centred in the slow lane (centre 5375 mm) has its inner
-- wheels at 4375 mm, 750 mm from the axis.
(2, 'Chaussée autoroutière 2 bandes et bande d''arrêt d''urgence', 10250, 750, 0, 10);

INSERT INTO GrThLayers (Id, LayerNumber, ModelId, Dilatation) VALUES
(1, 1, 1, 0.00001),
(2, 2, 1, 0.00003),
(3, 3, 1, 0.00001),
(4, 1, 2, 0.00001),
(5, 2, 2, 0.00003),
(6, 3, 2, 0.00001);

INSERT INTO GrThPeriodes (Id, PeriodNumber, ModelId, Percentage) VALUES
(1, 1, 1, 25),
(2, 2, 1, 50),
(3, 3, 1, 25),
(4, 1, 2, 25),
(5, 2, 2, 50),
(6, 3, 2, 25);

INSERT INTO GrThValues (Id, Gradient, LayerId, PeriodeId) VALUES
-- model 1: concrete, asphalt, lean concrete; winter, spring-autumn, summer
(1, 0.01, 1, 1), (2, 0.02, 1, 2), (3, 0.04, 1, 3),
(4, 0.01, 2, 1), (5, 0.02, 2, 2), (6, 0.03, 2, 3),
(7, 0.01, 3, 1), (8, 0.02, 3, 2), (9, 0.02, 3, 3),
-- model 2: the same gradients
(10, 0.01, 4, 4), (11, 0.02, 4, 5), (12, 0.04, 4, 6),
(13, 0.01, 5, 4), (14, 0.02, 5, 5), (15, 0.03, 5, 6),
(16, 0.01, 6, 4), (17, 0.02, 6, 5), (18, 0.02, 6, 6);

-- Every joint type of 40_materials.sql (1 dowelled, 2 undowelled, 3 free edge) serves both models, with
-- the two-way road as its default: the gradients do not depend on the joint, and the editor allows one
-- default per joint type.
INSERT INTO LoadTransferAtJoints_ThermalGradientModel (Id, id_LoadTransferAtJoints_fk, id_ThermalGradientModel_fk,
                                                       IsDefault) VALUES
(1, 1, 1, 1),
(2, 1, 2, 0),
(3, 2, 1, 1),
(4, 2, 2, 0),
(5, 3, 1, 1),
(6, 3, 2, 0);
