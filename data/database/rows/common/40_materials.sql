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
--   Shell78  Shell Pavement Design Manual, 1978: modulus of an unbound layer from its support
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
-- binder flag, Locked, Etat, epsi6 (µstrain at 10^6 cycles, 10 °C). epsi6: the usual results of EN12697-24
-- fatigue tests on such mixes, 80-130 µstrain, higher for richer and polymer-modified mixes (OWNER within
-- that range).
-- Binder and voids: values inside the EN13108 categories of the mix type, chosen so that the program's own
-- mix law (bitumen stiffness from penetration and softening point, mix modulus from the volumes) gives at
-- 15 °C and 10 Hz the stiffness that EN12697-26 tests usually give for the type: surface courses about
-- 5000-8000 MPa, binder courses about 8000 MPa, base courses with 35/50 about 8000-11000 MPa, high-modulus
-- mixes at least 14000 MPa (OWNER). The voids are those of the layer as laid, a point or two above the
-- laboratory voids of the type-test. The law's moduli, E(0 / 15 / 30 °C) in MPa, are shown beside each row;
-- the mixes with known moduli of 30_known_moduli.sql that stand for the same types agree with them within
-- a factor 1.25 at each temperature (tests/referencedata check both).
INSERT INTO CouchesRoulEnrobe (Id, Nom, BinderInMass, VoidsInVol, Penetration, RandBTemp, RheoData, Locked, Etat, Epsi6) VALUES
-- 50/70: pen 50-70, R&B 46-54 °C (EN12591); E 16004 / 6784 / 1471
(1, 'Béton bitumineux AC 10 surf 50/70', 5.8, 5.0, 60, 50, 0, 0, 10, 100),
-- 70/100: pen 70-100, R&B 43-51 °C (EN12591); E 14737 / 5480 / 1016
(2, 'Béton bitumineux AC 10 surf 70/100', 5.8, 4.0, 85, 47, 0, 0, 10, 105),
-- 35/50: pen 35-50, R&B 50-58 °C (EN12591); E 16539 / 7861 / 2068
(3, 'Béton bitumineux AC 14 surf 35/50', 5.8, 5.5, 42, 54, 0, 0, 10, 95),
-- PmB 45/80-55 (EN14023): a non-classic binder, shown with "(*)"; pen 45-80, R&B taken at the class minimum
-- of 55 °C, since the polymer raises the softening point without stiffening the bitumen as a harder grade
-- would, which is what the law reads from it. Stone mastic asphalt is softer than asphalt concrete of the
-- same binder (its rich mastic); E 10455 / 4216 / 1084.
(4, 'Enrobé SMA 11 surf PmB 45/80-55', 6.2, 4.0, 62, 55, 1, 0, 10, 120),
-- The mix of row 3 under the designation of the regional specification for road works, as the simplified
-- method's technical note lists it and as its fixed thicknesses (40 to 60 mm) are laid; E as row 3.
(5, 'Béton bitumineux AC-14Surf1-x 35/50', 5.8, 5.5, 42, 54, 0, 0, 10, 95);

INSERT INTO SousCouchesEnrobe (Id, Nom, BinderInMass, VoidsInVol, Penetration, RandBTemp, RheoData, Locked, Etat, Epsi6) VALUES
-- E 17752 / 8135 / 1899
(1, 'Béton bitumineux AC 14 bin 50/70', 5.2, 6.0, 60, 50, 0, 0, 10, 100),
-- This mix is the one the temperature polynomial of parameters 86 to 91 was fitted to; E 19802 / 10680 / 3190
(2, 'Béton bitumineux AC 20 base 35/50', 4.8, 7.0, 42, 54, 0, 0, 10, 90),
-- E 18859 / 9153 / 2255
(3, 'Béton bitumineux AC 20 base 50/70', 4.8, 7.0, 60, 50, 0, 0, 10, 95),
-- High-modulus base with a hard 10/20 binder: pen 10-20, R&B 58-78 °C (EN13924), richer in binder
-- (EN13108 high-modulus mixes, about 5.5 % binder) and of better fatigue resistance; E 22860 / 14350 / 5904
(4, 'Enrobé à module élevé AC 14 base 10/20', 5.5, 4.0, 15, 65, 0, 0, 10, 130),
-- The base-course mix of row 2 under the regional designation that the simplified method's technical note
-- lists for the binder and base courses; E as row 2.
(5, 'Grave-bitume AC-14base3-x 35/50', 4.8, 7.0, 42, 54, 0, 0, 10, 90);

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

-- Unbound bases and sub-bases: modulus (N/mm²) and Poisson ratio 0.35 (Huang). A granular layer is only as
-- stiff as its support lets it be compacted and confined: layered-elastic design takes its modulus as
-- k times the modulus of the layer under it, k = 0.2 h^0.45 (h in mm) between 2 and 4 (Shell78), about
-- 2.2-2.6 for the usual 200-300 mm, and the layer's own stiffness caps it (granular bases about
-- 150-500 MPa, crushed rock at the upper end, natural gravel lower; sub-bases about 100-250 MPa; Huang).
-- So each row is a variant for one support, which its name gives, with E = min(2.5 x support, cap):
-- a fixed modulus over any soil would give modular ratios of 4 to 13 over a CBR 3 soil. The soils are the
-- rows of table Sol below; a sub-base of this table is the support of the bases on it. Caps: sub-base
-- gravel 250, sand 150, crushed rock 450, crushed recycled aggregate 400, natural gravel 350 (OWNER within
-- Huang's ranges). On weak supports the support governs and the material does not matter.
INSERT INTO FondationNonLiee (Id, Nom, Modulus, PoissonCoefficient, Locked, Etat) VALUES
(1, 'Grave non traitée 0/31,5 sur support de 75 MPa', 190, 0.35, 0, 10),      -- 2.5 x 75 (sub-base, CBR 3)
(2, 'Grave non traitée 0/31,5 sur support de 100 MPa', 250, 0.35, 0, 10),     -- 2.5 x 100 (soil CBR 10)
(3, 'Grave non traitée 0/31,5 sur support de 125 MPa', 310, 0.35, 0, 10),     -- 2.5 x 125 (sub-base, CBR 5)
-- On 150 MPa or more (sub-bases on CBR 10, soil CBR 20) the material's cap governs: 3 x 150 at most.
(4, 'Empierrement concassé 0/31,5 sur support de 150 MPa ou plus', 450, 0.35, 0, 10),
(5, 'Granulats recyclés concassés 0/31,5 sur support de 150 MPa ou plus', 400, 0.35, 0, 10),
(6, 'Grave naturelle 0/31,5 sur support de 150 MPa ou plus', 350, 0.35, 0, 10);

INSERT INTO SousFondation (Id, Nom, Modulus, PoissonCoefficient, Locked, Etat) VALUES
(1, 'Sous-fondation granulaire sur sol CBR 3', 75, 0.35, 0, 10),             -- 2.5 x 30
(2, 'Sous-fondation granulaire sur sol CBR 5', 125, 0.35, 0, 10),            -- 2.5 x 50
(3, 'Grave de sous-fondation 0/63 sur sol CBR 10', 250, 0.35, 0, 10),        -- 2.5 x 100
(4, 'Sable de sous-fondation sur sol CBR 10', 150, 0.35, 0, 10);             -- the sand's cap

-- Soils by CBR class: E = 10 x CBR (HK); Poisson ratio 0.35, 0.40 for the weak clayey soils (Huang);
-- k read off the PCA84 chart (about 100, 140, 200 and 250 pci for CBR 3, 5, 10 and 20;
-- 1 pci = 2.71e-4 N/mm³), rounded down.
INSERT INTO Sol (Id, Nom, Modulus, PoissonCoefficient, WestergaardK, Locked, Etat) VALUES
(1, 'Sol très peu portant (CBR 3)', 30, 0.40, 0.025, 0, 10),
(2, 'Sol peu portant (CBR 5)', 50, 0.40, 0.035, 0, 10),
(3, 'Sol moyennement portant (CBR 10)', 100, 0.35, 0.05, 0, 10),
(4, 'Sol portant (CBR 20)', 200, 0.35, 0.065, 0, 10);
