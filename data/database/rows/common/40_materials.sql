-- Reference rows of the design databases: material families and the materials of each family.
-- Numbers with French names; rows/English/40_materials.sql renames them by Id (see rows/common/
-- 10_parametres.sql for the layout). Every delivered row: Locked 0, Etat 10 (reference row).
--
-- Sources, abbreviated in the comments:
--   EN12591  EN 12591:2009, paving grade bitumens (penetration and softening point ranges by grade)
--   EN13924  EN 13924-1:2015, hard paving grade bitumens
--   EN14023  EN 14023:2010, polymer modified bitumens (grade "45/80-55": penetration 45-80, R&B >= 55 °C)
--   EN13108  EN 13108-1:2016 (asphalt concrete) and EN 13108-5 (stone mastic asphalt): mix types and
--            their usual binder contents and void contents
--   EN12697  EN 12697-24 (fatigue, strain at 10^6 cycles) and EN 12697-26 (stiffness)
--   EC2      EN 1992-1-1:2004, Table 3.1 (concrete strength classes)
--   EN14227  EN 14227-1:2013, cement-bound granular mixtures
--   HK       Heukelom and Klomp (1962): soil modulus E = 10 x CBR (MPa), the forms' own rule
--   PCA84    Portland Cement Association, Thickness Design for Concrete Highway and Street Pavements
--            (1984): correlation chart of the modulus of subgrade reaction k with the CBR
--   Huang    Y. H. Huang, Pavement Analysis and Design, 2nd ed., 2004
--   OWNER    no public table gives the value: the project's choice, made on the safe side, to be confirmed
--            by the owner's pavement engineer.
-- Penetration and softening point are the middle of the grade's range (EN12591 / EN13924 / EN14023);
-- the real binder of a job should replace them.

-- ---- families of the materials browser ---------------------------------------------------------------
-- MaterialId is the family code the browser maps to its tables; the two columns after the name are not
-- read by the program (the families are fixed, hence locked).
INSERT INTO Materials (MaterialId, Nom, Locked, Etat) VALUES
(1, 'Enrobés bitumineux', 1, 10),
(2, 'Bétons et joints', 1, 10),
(3, 'Fondations liées', 1, 10),
(4, 'Fondations non liées', 1, 10),
(5, 'Sous-fondations', 1, 10),
(6, 'Sols', 1, 10),
(7, 'Enrobés à modules connus', 1, 10);

-- ---- asphalt mixes ------------------------------------------------------------------------------------
-- Columns: binder % by mass, voids % by volume, penetration (0.1 mm), ring-and-ball (°C), non-classic
-- binder flag, Locked, Etat, epsi6 (µstrain at 10^6 cycles, 10 °C). Binder and voids: usual values of
-- the EN13108 mix types; epsi6: the usual results of EN12697-24 fatigue tests on such mixes, 80-130
-- µstrain, higher for richer and polymer-modified mixes (OWNER within that range).
INSERT INTO CouchesRoulEnrobe (Id, Nom, BinderInMass, VoidsInVol, Penetration, RandBTemp, RheoData, Locked, Etat, Epsi6) VALUES
-- 50/70: pen 50-70, R&B 46-54 °C (EN12591)
(1, 'Béton bitumineux AC 10 surf 50/70', 5.6, 4.5, 60, 50, 0, 0, 10, 100),
-- 70/100: pen 70-100, R&B 43-51 °C (EN12591)
(2, 'Béton bitumineux AC 10 surf 70/100', 5.8, 4.0, 85, 47, 0, 0, 10, 105),
-- 35/50: pen 35-50, R&B 50-58 °C (EN12591)
(3, 'Béton bitumineux AC 14 surf 35/50', 5.2, 5.0, 42, 54, 0, 0, 10, 95),
-- PmB 45/80-55 (EN14023): a non-classic binder, shown with "(*)"; pen 45-80, R&B taken at 60 °C
(4, 'Enrobé SMA 11 surf PmB 45/80-55', 6.6, 3.5, 62, 60, 1, 0, 10, 120);

INSERT INTO SousCouchesEnrobe (Id, Nom, BinderInMass, VoidsInVol, Penetration, RandBTemp, RheoData, Locked, Etat, Epsi6) VALUES
(1, 'Béton bitumineux AC 14 bin 50/70', 4.8, 5.0, 60, 50, 0, 0, 10, 100),
-- This mix is the one the temperature polynomial of parameters 86 to 91 was fitted to.
(2, 'Béton bitumineux AC 20 base 35/50', 4.3, 6.0, 42, 54, 0, 0, 10, 90),
(3, 'Béton bitumineux AC 20 base 50/70', 4.3, 6.0, 60, 50, 0, 0, 10, 95),
-- High-modulus base with a hard 10/20 binder: pen 10-20, R&B 58-78 °C (EN13924), richer in binder
-- (EN13108 high-modulus mixes, about 5.5 % binder) and of better fatigue resistance.
(4, 'Enrobé à module élevé AC 14 base 10/20', 5.5, 4.0, 15, 65, 0, 0, 10, 130);

-- ---- concretes and joints -----------------------------------------------------------------------------
-- Characteristic cylinder compressive strength fck (N/mm²) of the strength classes (EC2 Table 3.1).
INSERT INTO Beton (Id, Nom, CylComprSigma, Locked, Etat) VALUES
(1, 'Béton C25/30', 25, 0, 10),
(2, 'Béton C30/37', 30, 0, 10),
(3, 'Béton C35/45', 35, 0, 10),
(4, 'Béton C40/50', 40, 0, 10);

-- Share of the load carried across the joint (0 free edge .. 1 full transfer) and dynamic factor of the
-- wheel load at the joint. Dowelled joints keep a load-transfer efficiency of about 80-95 %, joints
-- relying on aggregate interlock about 30-70 %, falling as the joint opens (Huang); the lower
-- ends are kept. Dynamic factors (OWNER): impact grows as transfer is lost and joints fault.
INSERT INTO TypeTransfertJoint (Id, Nom, CoefficientTransfert, Locked, Etat, DynamicFactor) VALUES
(1, 'Joint goujonné', 0.8, 0, 10, 1.0),
(2, 'Joint non goujonné (engrènement des granulats)', 0.3, 0, 10, 1.1),
(3, 'Bord libre, sans transfert de charge', 0.0, 0, 10, 1.2);

-- ---- foundations and soils ----------------------------------------------------------------------------
-- Bound foundations: modulus, tensile strength, modulus once cracked (N/mm²). EN14227 mixtures cover
-- about 5000-25000 MPa and 0.3-1.5 MPa; the cracked modulus is one fifth of the sound one (OWNER).
INSERT INTO FondationLiee (Id, Nom, Modulus, TensileStrength, CrackModulus, Locked, Etat) VALUES
(1, 'Grave-ciment (mélange granulaire traité au ciment)', 15000, 0.75, 3000, 0, 10),
(2, 'Béton maigre', 20000, 1.2, 4000, 0, 10),
(3, 'Sable-ciment', 8000, 0.4, 1600, 0, 10);

-- Unbound foundations: modulus (N/mm²) and Poisson ratio. Granular bases in layered-elastic design take
-- about 150-500 MPa and 0.35 (Huang); crushed rock at the upper end, natural gravel lower.
INSERT INTO FondationNonLiee (Id, Nom, Modulus, PoissonCoefficient, Locked, Etat) VALUES
(1, 'Empierrement concassé 0/31,5', 400, 0.35, 0, 10),
(2, 'Granulats recyclés concassés 0/31,5', 300, 0.35, 0, 10),
(3, 'Grave naturelle 0/31,5', 250, 0.35, 0, 10);

-- Sub-foundations: about 100-250 MPa (Huang).
INSERT INTO SousFondation (Id, Nom, Modulus, PoissonCoefficient, Locked, Etat) VALUES
(1, 'Sable', 120, 0.35, 0, 10),
(2, 'Grave sableuse', 150, 0.35, 0, 10),
(3, 'Grave de sous-fondation 0/63', 200, 0.35, 0, 10);

-- Soils by CBR class: E = 10 x CBR (HK); Poisson ratio 0.35, 0.40 for the weak clayey soils (Huang);
-- k read off the PCA84 chart (about 100, 140, 200 and 250 pci for CBR 3, 5, 10 and 20;
-- 1 pci = 2.71e-4 N/mm³), rounded down.
INSERT INTO Sol (Id, Nom, Modulus, PoissonCoefficient, WestergaardK, Locked, Etat) VALUES
(1, 'Sol très peu portant (CBR 3)', 30, 0.40, 0.025, 0, 10),
(2, 'Sol peu portant (CBR 5)', 50, 0.40, 0.035, 0, 10),
(3, 'Sol moyennement portant (CBR 10)', 100, 0.35, 0.05, 0, 10),
(4, 'Sol portant (CBR 20)', 200, 0.35, 0.065, 0, 10);
