-- Reference rows of the design databases: the numbered design parameters.
--
-- How the reference rows are laid out: the files of rows/common/ hold every number once, with the French
-- designations (French is the program's built-in language). They go into both design databases and into
-- the default-values database "dimbydefault.sqlite", whose names therefore read in French. The English
-- database then renames the same rows by Id from rows/English/ (same file names); a row that the English
-- file forgets makes its build fail, so the two languages always share every number.
--
-- Parameter n is row Id n + 1 (the program reads the rows in key order; row position = parameter number).
-- A value of -1 means "not given": a bound read from it is not applied. Numbers 39, 40 and 47 to 58 are
-- read by nothing and hold -1.
-- Units are those of the database: mm, N/mm² (= MPa), N/mm³, %, °C.
-- Every delivered row: Locked 0 (an administrator may change it), Etat 10 (reference value, cannot be
-- deleted, changed only in administrator mode).
--
-- Sources, abbreviated in the comments:
--   EC2      EN 1992-1-1:2004, Eurocode 2, design of concrete structures
--   EN13108  EN 13108-1:2016, asphalt concrete specification; EN12697 the asphalt test methods
--   AASHTO93 AASHTO Guide for Design of Pavement Structures, 1993
--   Shell78  Shell Pavement Design Manual, 1978
--   Huang    Y. H. Huang, Pavement Analysis and Design, 2nd ed., 2004
--   DIR9653  Council Directive 96/53/EC, maximum weights and dimensions of road vehicles
--   OWNER    no public table gives the value: the project's choice, made on the safe side, to be confirmed
--            by the owner's pavement engineer.

INSERT INTO Parametres (Id, Nom, Valeur, Locked, Etat) VALUES
-- 0: concrete form. EN13108 base/binder mixes reach 5000-9000 MPa at 15 °C, 10 Hz (EN 12697-26); the low
--    end is kept because a softer interlayer supports the slab less (OWNER).
(1, 'Module par défaut de l''enrobé sous la dalle (N/mm²)', 5000, 0, 10),
-- 1-3: Poisson ratios. EC2 3.1.3(4) gives 0.2 for uncracked concrete; 0.35 for asphalt and 0.25 for
--      cement-bound material are the usual layered-elastic values (Huang).
(2, 'Coefficient de Poisson du béton', 0.20, 0, 10),
(3, 'Coefficient de Poisson de l''enrobé', 0.35, 0, 10),
(4, 'Coefficient de Poisson de la fondation liée', 0.25, 0, 10),
-- 4-11: frost factors, the share of the frost depth to be made of non-frost-susceptible material.
--       1.0 is complete protection of the soil; lower values admit limited frost penetration into the
--       soil, the two approaches of the frost design of pavements in UFC 3-250-01 (Unified Facilities
--       Criteria, Pavement Design for Roads and Parking Areas). Full protection is kept for a strongly
--       susceptible soil with a shallow water table (OWNER).
(5, 'Gel, structures rigides : facteur 1 (sol peu gélif, nappe profonde)', 0.5, 0, 10),
(6, 'Gel, structures rigides : facteur 2 (sol peu gélif, nappe proche)', 0.7, 0, 10),
(7, 'Gel, structures rigides : facteur 3 (sol très gélif, nappe profonde)', 0.8, 0, 10),
(8, 'Gel, structures rigides : facteur 4 (sol très gélif, nappe proche)', 1.0, 0, 10),
(9, 'Gel, structures souples et semi-rigides : facteur 1 (sol peu gélif, nappe profonde)', 0.5, 0, 10),
(10, 'Gel, structures souples et semi-rigides : facteur 2 (sol peu gélif, nappe proche)', 0.7, 0, 10),
(11, 'Gel, structures souples et semi-rigides : facteur 3 (sol très gélif, nappe profonde)', 0.8, 0, 10),
(12, 'Gel, structures souples et semi-rigides : facteur 4 (sol très gélif, nappe proche)', 1.0, 0, 10),
-- 12: G = p12 x k. For an elastic layer of depth H and Poisson ratio v, the continuum reduction of the
--     two-parameter foundation gives k = E/H and G = E H / (6 (1 + v)) (Kerr, J. Appl. Mech. 1964), so
--     G/k = H² / (6 (1 + v)); H = 1 m and v = 0.35 give 1.2e5 mm², rounded down to 1e5 (OWNER).
(13, 'Rapport G de Pasternak / k du sol (mm²)', 100000, 0, 10),
-- 13: a traffic of rigid 2- and 3-axle lorries and 5-axle articulated vehicles (OWNER).
(14, 'Nombre moyen d''essieux par poids lourd (par défaut)', 3.5, 0, 10),
-- 14: base-10 slope of the slab concrete fatigue law N = 10^(p14 (1 - stress ratio)); the program
--     multiplies the stored value by ln 10. Plain concrete: S = 1 - 0.0685 log10 N (Tepfers and Kutti,
--     ACI Journal 1979), p14 = 1 / 0.0685.
(15, 'Pente de fatigue du béton de la dalle (base 10)', 14.6, 0, 10),
-- 15: the same for the cement-bound base: cement-treated materials lose strength ratio faster than
--     concrete; S-N relations of this form for cement-treated bases (see the review in NCHRP Report 789,
--     2014) put the loss at about 0.07-0.09 per decade of life; 0.08 kept, p15 = 1 / 0.08 (OWNER, medium
--     to low confidence: to be checked against the owner's cement-bound material tests).
(16, 'Pente de fatigue de la fondation liée (base 10)', 12.5, 0, 10),
-- 16-18: gap between the transverse joint and the wheel of each axle of a group (mm). The first wheel
--        stands just clear of the joint (0 would put its edge on the joint line, where the slab solver
--        switches to its edge-load correction); the next ones follow at the 1.35 m spacing of tandem and
--        tridem axles of full weight (DIR9653 Annex I: 1.3 m to 1.8 m for the heaviest tandems).
(17, 'Position du 1er essieu : distance joint - roue (mm)', 20, 0, 10),
(18, 'Position du 2e essieu : distance joint - roue (mm)', 1370, 0, 10),
(19, 'Position du 3e essieu : distance joint - roue (mm)', 2720, 0, 10),
-- 19, 21, 22: concrete slab thickness (concrete form); plain concrete road slabs are 150-350 mm (Huang)
--             (OWNER).
(20, 'Epaisseur de la dalle par défaut (mm)', 220, 0, 10),
-- 20: tyre contact pressure of truck tyres, about 0.5-0.9 MPa (Huang); 0.70 kept (OWNER).
(21, 'Pression de contact des pneus (N/mm²)', 0.70, 0, 10),
(22, 'Epaisseur minimale de la dalle (mm)', 150, 0, 10),
(23, 'Epaisseur maximale de la dalle (mm)', 350, 0, 10),
-- 23-30: thickness bounds of the concrete form and of the simplified method (OWNER, usual lift and layer
--        thicknesses; each range holds the defaults of the forms). The cement-bound base is at least 150 mm
--        thick under a slab as under asphalt (parameter 120): below that it cannot be compacted and cured
--        as one sound layer, whatever it carries.
(24, 'Epaisseur minimale de l''enrobé sous la dalle (mm)', 30, 0, 10),
(25, 'Epaisseur maximale de l''enrobé sous la dalle (mm)', 150, 0, 10),
(26, 'Epaisseur minimale de la fondation liée (mm)', 150, 0, 10),
(27, 'Epaisseur maximale de la fondation liée (mm)', 300, 0, 10),
(28, 'Epaisseur minimale de la fondation non liée (mm)', 100, 0, 10),
(29, 'Epaisseur maximale de la fondation non liée (mm)', 600, 0, 10),
(30, 'Epaisseur minimale de la sous-fondation (mm)', 100, 0, 10),
(31, 'Epaisseur maximale de la sous-fondation (mm)', 800, 0, 10),
-- 31, 32: reaction modulus on top of the foundation; 0.4 N/mm³ is the cap of the program's own k
--         formula; 0.01 N/mm³ (about 40 pci) is below any soil worth building on (OWNER).
(32, 'Portance k minimale (N/mm³)', 0.01, 0, 10),
(33, 'Portance k maximale (N/mm³)', 0.4, 0, 10),
-- 33, 34: Pasternak G. Its default is also its minimum: 0 starts from the one-parameter (Winkler)
--         foundation, the safer assumption; 20000 N/mm is twice p12 x the stiffest soil k (OWNER).
(34, 'Module de Pasternak G par défaut et minimal (N/mm)', 0, 0, 10),
(35, 'Module de Pasternak G maximal (N/mm)', 20000, 0, 10),
-- 35, 36: dynamic factor of the wheel load; 1.0 (static) is also the form's reset value (OWNER).
(36, 'Facteur dynamique minimal (et par défaut)', 1.0, 0, 10),
(37, 'Facteur dynamique maximal', 1.5, 0, 10),
-- 37, 38: calibration coefficient of the concrete computation (OWNER).
(38, 'Coefficient de calage minimal', 0.5, 0, 10),
(39, 'Coefficient de calage maximal', 2.0, 0, 10),
(40, 'Réservé (non utilisé)', -1, 0, 10),
(41, 'Réservé (non utilisé)', -1, 0, 10),
-- 41-46: back-calculation bounds. Poisson ratios of pavement materials lie within 0.15-0.50 (Huang);
--        Ev/Eh of soils and granular layers within 1-3 (OWNER); adherence 0 (slip) to 1 (bonded),
--        full bond being the default.
(42, 'Rétrocalcul : coefficient de Poisson minimal', 0.15, 0, 10),
(43, 'Rétrocalcul : coefficient de Poisson maximal', 0.50, 0, 10),
(44, 'Anisotropie Ev/Eh minimale', 1, 0, 10),
(45, 'Anisotropie Ev/Eh maximale', 3, 0, 10),
(46, 'Rétrocalcul : adhérence minimale', 0, 0, 10),
(47, 'Rétrocalcul : adhérence maximale (et par défaut)', 1, 0, 10),
(48, 'Réservé (non utilisé)', -1, 0, 10),
(49, 'Réservé (non utilisé)', -1, 0, 10),
(50, 'Réservé (non utilisé)', -1, 0, 10),
(51, 'Réservé (non utilisé)', -1, 0, 10),
(52, 'Réservé (non utilisé)', -1, 0, 10),
(53, 'Réservé (non utilisé)', -1, 0, 10),
(54, 'Réservé (non utilisé)', -1, 0, 10),
(55, 'Réservé (non utilisé)', -1, 0, 10),
(56, 'Réservé (non utilisé)', -1, 0, 10),
(57, 'Réservé (non utilisé)', -1, 0, 10),
(58, 'Réservé (non utilisé)', -1, 0, 10),
(59, 'Réservé (non utilisé)', -1, 0, 10),
-- 59, 60: soil CBR; below 2 a subgrade needs improvement before any design (Huang); above 30 the
--         material is a granular foundation rather than a soil (OWNER).
(60, 'CBR minimal du sol', 2, 0, 10),
(61, 'CBR maximal du sol', 30, 0, 10),
-- 61-64: asphalt layer thicknesses; thin wearing courses are laid from about 25 mm, and a base layer of
--        one mix may be laid in several lifts (OWNER).
(62, 'Epaisseur minimale de la couche de roulement (mm)', 25, 0, 10),
(63, 'Epaisseur maximale de la couche de roulement (mm)', 80, 0, 10),
(64, 'Epaisseur minimale d''une sous-couche d''enrobé (mm)', 40, 0, 10),
(65, 'Epaisseur maximale d''une sous-couche d''enrobé (mm)', 250, 0, 10),
-- 65: binder mass / aggregate mass is turned into a volume ratio with the aggregate-to-binder density
--     ratio: aggregate particle density about 2.65-2.70 Mg/m³ (EN 1097-6), bitumen about 1.02-1.04 Mg/m³
--     at 25 °C (EN 15326): 2.67 / 1.03 = 2.6.
(66, 'Rapport des masses volumiques granulats / liant', 2.6, 0, 10),
-- 66: design loading frequency, the reference frequency of stiffness testing (EN 12697-26; EN13108
--     stiffness classes at 15 °C, 10 Hz).
(67, 'Fréquence de sollicitation (Hz)', 10, 0, 10),
-- 67: rutting grows under slow heavy traffic (climbs, junctions): half the design frequency (OWNER).
(68, 'Fréquence de sollicitation pour l''orniérage (Hz)', 5, 0, 10),
-- 68: glassy (limiting) stiffness of bitumen, about 3 GPa: the upper limit of the Van der Poel
--     nomograph (Van der Poel, J. Appl. Chem. 1954) and of Heukelom's bitumen test data chart.
(69, 'Module vitreux du bitume Eg (N/mm²)', 3000, 0, 10),
(70, 'Epaisseur par défaut de la sous-fondation, structures rigides (mm)', 200, 0, 10),
-- 70, 71: cracked cement-bound base: a granular-like Poisson ratio (Huang) and half bond with the
--         asphalt above, since cracking opens the interface (OWNER).
(71, 'Coefficient de Poisson de la fondation liée fissurée', 0.35, 0, 10),
(72, 'Adhérence sous les couches de surface après fissuration', 0.5, 0, 10),
-- 72: asphalt fatigue slope: eps = eps6 (N / 1e6)^p72. Shell78 uses eps proportional to N^-0.2, the
--     usual exponent 5 on strain.
(73, 'Pente de fatigue de l''enrobé (négative)', -0.2, 0, 10),
-- 73, 74, 78, 96: Poisson ratios of sub-foundation, unbound foundation, soil and asphalt with known moduli
--                 (Huang; 0.35 as for every unbound layer and asphalt).
(74, 'Coefficient de Poisson de la sous-fondation (module saisi)', 0.35, 0, 10),
(75, 'Coefficient de Poisson de la fondation non liée (module saisi)', 0.35, 0, 10),
-- 75, 76: cement-bound base given by its modulus only: the values of the cement-bound granular mixture
--         of table FondationLiee (EN 14227-1 mixtures: tensile strength about 0.3-1.5 MPa; cracked modulus
--         about one fifth of the sound one, OWNER).
(76, 'Résistance en traction de la fondation liée (module saisi) (N/mm²)', 0.75, 0, 10),
(77, 'Module fissuré de la fondation liée (module saisi) (N/mm²)', 3000, 0, 10),
-- 77: void content given to a measured existing asphalt layer in the rutting prediction; aged dense
--     asphalt in place holds about 3-7 % voids (OWNER).
(78, 'Teneur en vides d''une couche d''enrobé existante mesurée (%)', 5, 0, 10),
(79, 'Coefficient de Poisson du sol (saisie par CBR, rétrocalcul)', 0.35, 0, 10),
-- 79-84: deflection sensors; the back-calculation handles 4 to 10 sensors. A falling-weight
--        deflectometer usually carries 7 geophones at 300 mm spacing (OWNER).
(80, 'Curviamètre : nombre minimal de capteurs', 4, 0, 10),
(81, 'Curviamètre : nombre maximal de capteurs', 10, 0, 10),
(82, 'Déflectomètre à masse tombante : nombre minimal de capteurs', 4, 0, 10),
(83, 'Déflectomètre à masse tombante : nombre maximal de capteurs', 10, 0, 10),
(84, 'Curviamètre : nombre de capteurs par défaut', 10, 0, 10),
(85, 'Déflectomètre à masse tombante : nombre de capteurs par défaut', 7, 0, 10),
-- 85: calibration coefficient of the concrete computation: 1 leaves the model as it is (OWNER).
(86, 'Coefficient de calage par défaut', 1.0, 0, 10),
-- 86-91: P(T) = p86 T^5 + p87 T^4 + p88 T^3 + p89 T^2 + p90 T + p91. A modulus Em measured at Tm is
--        moved to T as Em P(Tm) / P(T), so P follows the reciprocal of the mix modulus, P(T) = E(15) / E(T):
--        it rises with temperature and the shifted modulus falls. Fitted by data/database/
--        fit_temperature_polynomial.py (least squares weighted by 1/P over -10..50 °C) to the program's own
--        internal mix law for AC 20 base 35/50 (binder 4.8 %, voids 7 %, pen 42, R&B 54 °C) at 10 Hz with
--        p65, p68 as above:
--          T (°C)        -10     0    10    20    30    40    50
--          E (MPa)     24085 19802 13870  7692  3190   967   235
--          P = E15/E   0.443 0.539 0.770 1.389 3.348 11.04 45.50
--          fit         0.402 0.521 0.794 1.366 3.295 11.72 39.00
--        positive and rising everywhere on -10..50 °C; relative error within 7 % on -5..45 °C, 14 % at 50 °C.
(87, 'Polynôme de température : coefficient de T^5', 2.6301447705e-07, 0, 10),
(88, 'Polynôme de température : coefficient de T^4', -9.3262179614e-06, 0, 10),
(89, 'Polynôme de température : coefficient de T^3', 7.8791719390e-05, 0, 10),
(90, 'Polynôme de température : coefficient de T^2', 1.7070083227e-03, 0, 10),
(91, 'Polynôme de température : coefficient de T', 9.1314936045e-03, 0, 10),
(92, 'Polynôme de température : terme constant', 5.2057177719e-01, 0, 10),
-- 92-95: as 61-64 for the mixes with known moduli.
(93, 'Modules connus : épaisseur minimale de la couche de roulement (mm)', 25, 0, 10),
(94, 'Modules connus : épaisseur maximale de la couche de roulement (mm)', 80, 0, 10),
(95, 'Modules connus : épaisseur minimale d''une sous-couche (mm)', 40, 0, 10),
(96, 'Modules connus : épaisseur maximale d''une sous-couche (mm)', 250, 0, 10),
(97, 'Coefficient de Poisson de l''enrobé à modules connus', 0.35, 0, 10),
-- 97, 98: fatigue strain of an existing, aged asphalt layer: the low end of the 80-130 µstrain that new
--         dense mixes give in EN 12697-24 tests (OWNER).
(98, 'Epsilon 6 d''un enrobé existant (µdef)', 80, 0, 10),
(99, 'Epsilon 6 d''un enrobé existant à modules connus (µdef)', 80, 0, 10),
-- 99-101: failure probability chosen by the user (%). AASHTO93 (suggested levels of reliability) recommends
--         reliabilities of 50 % to 99.9 % by road class; 95 % (5 %) suits main roads; 1 % and 50 % bound
--         the choice (the lognormal inversion needs 0 < p < 100).
(100, 'Probabilité de rupture par défaut (%)', 5, 0, 10),
(101, 'Probabilité de rupture minimale (%)', 1, 0, 10),
(102, 'Probabilité de rupture maximale (%)', 50, 0, 10),
-- 102, 110: standard deviation of log10 of the life of the soil and of the bound surface layers. The
--           scatter of asphalt fatigue lives and of subgrade strain criteria is about 0.4-0.5 in log10 N;
--           AASHTO93 (reliability) takes an overall standard deviation of 0.40-0.50 for flexible pavements;
--           0.45 kept for both. A concrete layer of a flexible structure takes the bound-layer value too.
(103, 'Ecart type de log10 N : sol', 0.45, 0, 10),
-- 103: default depth of the ground water (mm), on the shallow side of p146 when nothing is known.
(104, 'Profondeur de la nappe phréatique par défaut (mm)', 1000, 0, 10),
-- 104-107: corrected daily number of trucks (OWNER): an articulated bus counts as two trucks; junctions,
--          roundabouts and bus stops raise the load by half; buses may make up at most 25 % of the trucks.
(105, 'Poids d''un bus articulé (en poids lourds)', 2, 0, 10),
(106, 'Facteur d''aménagement spécial : absent', 1.0, 0, 10),
(107, 'Facteur d''aménagement spécial : carrefour, giratoire ou arrêt de bus', 1.5, 0, 10),
(108, 'Part maximale des bus parmi les poids lourds (fraction)', 0.25, 0, 10),
(109, 'Epaisseur par défaut de la fondation liée, structures rigides (mm)', 150, 0, 10),
(110, 'Epaisseur par défaut de la fondation non liée, structures rigides (mm)', 200, 0, 10),
(111, 'Ecart type de log10 N : couche liée (enrobé ou béton)', 0.45, 0, 10),
-- 111, 113: standard deviation of log10 N of the concrete slab and of the cement-bound base. These lives
--           come from strength-ratio fatigue laws, whose scatter is that of the material and of the layer
--           as laid, not an overall performance error of whole pavements:
--             - the fatigue lives of laboratory series of plain concrete at one stress ratio scatter by
--               about 0.5-0.8 in log10 N (e.g. Holmen, Fatigue of concrete by constant and variable
--               amplitude loading, ACI SP-75, 1982), cement-bound mixtures a little more;
--             - the thickness of the layer as laid scatters by about 10 mm (slab, slipformed) to 12 mm
--               (compacted base); the bending stress grows as about h^-2, so the stress ratio S moves by
--               2 S sigma_h / h, and log10 N by the fatigue slope (p14 = 14.6, p15 = 12.5) times that:
--               slab 14.6 x 2 x 0.55 x 10 / 220 = 0.73, base 12.5 x 2 x 0.6 x 12 / 200 = 0.90;
--             - combined, sqrt(0.6² + 0.73²) = 0.95 for the slab and sqrt(0.7² + 0.90²) = 1.14 for the
--               base, inside the 0.8-1.2 that material-based design methods take for these layers.
--           1.0 kept for the slab and 1.1 for the cement-bound base (OWNER within that reasoning).
(112, 'Ecart type de log10 N : dalle en béton', 1.0, 0, 10),
-- 112: isotropic soil by default.
(113, 'Anisotropie du sol par défaut', 1, 0, 10),
(114, 'Ecart type de log10 N : fondation liée', 1.1, 0, 10),
-- 114-119: up-down steps of the concrete form (mm), and the default asphalt interlayer thickness.
(115, 'Incrément de l''épaisseur de la dalle (mm)', 10, 0, 10),
(116, 'Epaisseur par défaut de l''enrobé sous la dalle (mm)', 50, 0, 10),
(117, 'Incrément de l''épaisseur de l''enrobé sous la dalle (mm)', 5, 0, 10),
(118, 'Incrément de l''épaisseur de la fondation liée, structures rigides (mm)', 10, 0, 10),
(119, 'Incrément de l''épaisseur de la fondation non liée, structures rigides (mm)', 10, 0, 10),
(120, 'Incrément de l''épaisseur de la sous-fondation, structures rigides (mm)', 10, 0, 10),
-- 120-131: foundation thicknesses of the asphalt form: minimum, maximum, default, step (OWNER; a
--          cement-bound base below 150 mm cannot be compacted and cured as one sound layer).
(121, 'Fondation liée : épaisseur minimale (mm)', 150, 0, 10),
(122, 'Fondation liée : épaisseur maximale (mm)', 400, 0, 10),
(123, 'Fondation liée : épaisseur par défaut (mm)', 200, 0, 10),
(124, 'Fondation liée : incrément d''épaisseur (mm)', 10, 0, 10),
(125, 'Fondation non liée : épaisseur minimale (mm)', 100, 0, 10),
(126, 'Fondation non liée : épaisseur maximale (mm)', 600, 0, 10),
(127, 'Fondation non liée : épaisseur par défaut (mm)', 250, 0, 10),
(128, 'Fondation non liée : incrément d''épaisseur (mm)', 10, 0, 10),
(129, 'Sous-fondation : épaisseur minimale (mm)', 100, 0, 10),
(130, 'Sous-fondation : épaisseur maximale (mm)', 800, 0, 10),
(131, 'Sous-fondation : épaisseur par défaut (mm)', 300, 0, 10),
(132, 'Sous-fondation : incrément d''épaisseur (mm)', 10, 0, 10),
(133, 'CBR du sol par défaut', 5, 0, 10),
(134, 'Incrément du CBR du sol', 1, 0, 10),
-- 134-137: concrete layer of the asphalt form, as the slab of the concrete form.
(135, 'Couche de béton : épaisseur minimale (mm)', 150, 0, 10),
(136, 'Couche de béton : épaisseur maximale (mm)', 350, 0, 10),
(137, 'Couche de béton : épaisseur par défaut (mm)', 220, 0, 10),
(138, 'Couche de béton : incrément d''épaisseur (mm)', 10, 0, 10),
-- 138-145: defaults and steps of the asphalt layers (within the bounds 61-64 and 92-95).
(139, 'Couche de roulement : épaisseur par défaut (mm)', 40, 0, 10),
(140, 'Couche de roulement : incrément d''épaisseur (mm)', 5, 0, 10),
(141, 'Sous-couche d''enrobé : épaisseur par défaut (mm)', 80, 0, 10),
(142, 'Sous-couche d''enrobé : incrément d''épaisseur (mm)', 10, 0, 10),
(143, 'Modules connus : couche de roulement, épaisseur par défaut (mm)', 40, 0, 10),
(144, 'Modules connus : couche de roulement, incrément d''épaisseur (mm)', 5, 0, 10),
(145, 'Modules connus : sous-couche, épaisseur par défaut (mm)', 80, 0, 10),
(146, 'Modules connus : sous-couche, incrément d''épaisseur (mm)', 10, 0, 10),
-- 146: ground water at or deeper than 1.5 m counts as deep: a water table within about 1.5 m of the
--      surface feeds ice lenses in frost-susceptible soils (UFC 3-250-01 frost design) (OWNER).
(147, 'Gel : profondeur de nappe au-delà de laquelle la nappe est profonde (mm)', 1500, 0, 10),
-- 147: frost depth = p147 x sqrt(frost index in °C.days), in mm. Stefan's solution z = sqrt(2 k I / L)
--      with a frozen conductivity k = 1.5 W/(m.K) and a latent heat L = 113 MJ/m³ (a moist subgrade,
--      w = 20 %, dry density 1.7 Mg/m³) gives 48 mm per sqrt(°C.day); 50 kept (the usual 3-6 cm rule).
(148, 'Gel : coefficient de profondeur de gel (mm par racine de °C.jour)', 50, 0, 10);
