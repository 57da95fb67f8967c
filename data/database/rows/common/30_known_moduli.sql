-- Reference rows of the design databases: asphalt mixes with known moduli.
-- Numbers with French names; rows/English/30_known_moduli.sql renames the mixes by Id (see rows/common/
-- 10_parametres.sql for the layout). Every delivered mix: Locked 0, Etat 10 (reference row).
--
-- The design reads each mix's moduli at exactly 0, 15 and 30 °C, in ascending temperature, at the
-- design loading frequency of parameter 66 (10 Hz). These are representative values for the mix types,
-- not measurements of one job's mix (OWNER: to be replaced by the owner's EN 12697-26 test results):
--   - at 15 °C, 10 Hz they sit in the usual range of EN 12697-26 stiffness results: surface courses
--     about 5000-8000 MPa (stone mastic asphalt with its rich mastic lower), base courses with 35/50
--     about 8000-11000 MPa, high-modulus mixes at least 14000 MPa (minimum-stiffness categories of
--     EN 13108-1 cover these levels);
--   - 0 °C and 30 °C follow the usual temperature sensitivity of such mixes, about 2 times the 15 °C
--     value at 0 °C and one quarter to one third of it at 30 °C (softer binders and stone mastic asphalt
--     more sensitive, hard-binder mixes less), and above a quarter of it: the design extends the 15-30 °C
--     segment beyond 30 °C, which must stay positive up to the 35 °C of a hot month's pavement;
--   - each stands for a catalogue mix of rows/common/40_materials.sql of the same name and agrees with the
--     moduli the program's mix law gives that mix within a factor 1.25 at each temperature (tests/
--     referencedata check it), so that a design does not change much with the way a mix is described;
--   - epsi6 (µstrain at 10^6 cycles, EN 12697-24) as that catalogue mix; high-modulus mixes are specified
--     for at least 130.
-- Ids: value Id = 3 (mix - 1) + 1, 2, 3 for 0, 15, 30 °C.

INSERT INTO KnownModuliAsphaltName (Id, Nom, IsWearingCourse, Locked, Etat, Epsi6) VALUES
(1, 'Béton bitumineux AC 10 surf 50/70, modules types', 1, 0, 10, 100),
(2, 'Enrobé SMA 11 surf PmB 45/80-55, modules types', 1, 0, 10, 120),
(3, 'Béton bitumineux AC 20 base 35/50, modules types', 0, 0, 10, 90),
(4, 'Enrobé à module élevé AC 14 base 10/20, modules types', 0, 0, 10, 130);

INSERT INTO KnownModuliAsphaltValue (Id, KnownModuliAsphaltNameId, Temperature, Modulus, Frequency) VALUES
(1, 1, 0, 15000, 10), (2, 1, 15, 6300, 10), (3, 1, 30, 1700, 10),
(4, 2, 0, 10000, 10), (5, 2, 15, 4500, 10), (6, 2, 30, 1200, 10),
(7, 3, 0, 19000, 10), (8, 3, 15, 10000, 10), (9, 3, 30, 3000, 10),
(10, 4, 0, 24000, 10), (11, 4, 15, 14000, 10), (12, 4, 30, 5500, 10);
