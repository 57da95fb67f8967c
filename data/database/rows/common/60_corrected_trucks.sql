-- Reference rows of the design databases: the factors of the corrected daily truck number and the
-- choices made for each traffic model. Numbers with French wordings; rows/English/60_corrected_trucks.sql
-- renames them by Id. Every delivered row: Locked 0, Etat 10. No window edits the factor tables.
--
-- The corrected number of a model is T x lanes x width x speed x special item for flexible and
-- semi-rigid structures and T x lanes x width for rigid ones, T = trucks + standard buses + p104 x
-- articulated buses (p104 = 2, p105 = 1.0 without and p106 = 1.5 with a junction, roundabout or bus stop:
-- rows/common/10_parametres.sql).
--
-- Sources, abbreviated in the comments:
--   AASHTO93 AASHTO Guide for Design of Pavement Structures, 1993, Part II, lane distribution factor D_L:
--            1 lane per direction 100 %, 2 lanes 80-100 %, 3 lanes 60-80 %, 4 lanes 50-75 %
--   OWNER    no public table gives the value: the project's choice, to be confirmed by the owner's
--            pavement engineer.
-- The calculator shows the first lane number and the last design speed until the model says otherwise;
-- both lists are ordered so that this default is the neutral factor 1.00.

-- Lanes per direction (AASHTO93): 0.90 for two lanes (the middle of 80-100 %: the slow lane carries most
-- lorries), the upper, safe ends of the ranges for three and four lanes.
INSERT INTO CTDNLaneNumber (Id, Libelle, Coefficient, Locked, Etat) VALUES
(1, '1 bande par direction', 1.00, 0, 10),
(2, '2 bandes par direction', 0.90, 0, 10),
(3, '3 bandes par direction', 0.80, 0, 10),
(4, '4 bandes ou plus par direction', 0.75, 0, 10);

-- Lane width (OWNER, low confidence). Roadways wider than 5 m: the narrower the lane, the less the wheels
-- wander across it and the more often the same strip is loaded; +0.10 per class below 3.50 m. A two-way
-- roadway at most 5 m wide: the lorries of both directions run in the same wheel paths, so the count of
-- one direction is doubled whatever the width. Lanes of 3.00 m and more do not fit twice in 5 m and are
-- not offered for such a roadway (their narrow-roadway factor is the same 2.00, should a row name one).
INSERT INTO CTDNLaneWidth (Id, Libelle, CoefLower5m, CoefGreater5m, Locked, Etat, IsAvailableForWidthLower5m) VALUES
(1, '3,50 m ou plus', 2.00, 1.00, 0, 10, 0),
(2, 'De 3,00 m à 3,50 m', 2.00, 1.10, 0, 10, 0),
(3, 'De 2,50 m à 3,00 m', 2.00, 1.20, 0, 10, 1),
(4, 'Moins de 2,50 m', 2.00, 1.30, 0, 10, 1);

-- Design speed (OWNER). A slower wheel loads the asphalt longer, at a lower frequency, where it is softer
-- and strains more. With the mix stiffness rising as the 0.1 power of the loading frequency (frequency
-- proportional to speed), the tensile strain under the asphalt falling as the 0.6 power of its stiffness
-- and fatigue life as the 5th power of strain (parameter 72 = -0.2), damage grows as
-- (80 / v)^(0.1 x 0.6 x 5) = (80 / v)^0.3, taken at the lower speed of each class (10 km/h for the
-- slowest). Rigid structures do not use this factor.
INSERT INTO CTDNDimSpeed (Id, Libelle, Coefficient, Locked, Etat) VALUES
(1, 'Moins de 20 km/h', 1.87, 0, 10),       -- (80 / 10)^0.3 = 1.866
(2, 'De 20 à 40 km/h', 1.52, 0, 10),        -- (80 / 20)^0.3 = 1.516
(3, 'De 40 à 60 km/h', 1.23, 0, 10),        -- (80 / 40)^0.3 = 1.231
(4, 'De 60 à 80 km/h', 1.09, 0, 10),        -- (80 / 60)^0.3 = 1.090
(5, '80 km/h ou plus', 1.00, 0, 10);

-- The choices of each traffic model of 50_traffic.sql (row Id = model Id). Columns: standard buses,
-- articulated buses per day, lane-number Id, two-way roadway at most 5 m wide, lane-width Id, design-speed
-- Id, junction, roundabout or bus stop present. Bus shares stay below the 25 % of parameter 107.
INSERT INTO CorrectedTrucksDailyNumberParams (Id, NbBusStandard, NbBusArticules, LaneNumberId,
                                              Is2DirectRoadwayWidthLower5m, LaneWidthId, DimSpeedId,
                                              IsSpecialItemPresent) VALUES
(1, 0, 0, 2, 0, 1, 5, 0),       -- motorway: 2 lanes of 3.50 m, 80 km/h or more
(2, 20, 10, 1, 0, 2, 4, 0),     -- main road: 1 lane of 3.00-3.50 m, 60-80 km/h; buses 30 / 800 = 3.8 %
(3, 10, 0, 1, 1, 3, 3, 1),      -- local road 5 m wide, 40-60 km/h, a bus stop; buses 10 / 150 = 6.7 %
(4, 0, 0, 2, 0, 1, 5, 0),       -- the weigh-in-motion model's motorway, as row 1
(5, 0, 0, 2, 0, 1, 5, 0),       -- models 5 to 8: the roads of rows 1, 2, 3 and 1
(6, 20, 10, 1, 0, 2, 4, 0),
(7, 10, 0, 1, 1, 3, 3, 1),
(8, 0, 0, 2, 0, 1, 5, 0);
