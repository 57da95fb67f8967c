-- Reference rows of the design databases: interlayer adherence models.
-- Numbers with French names; rows/English/20_adherence.sql renames the models by Id (see rows/common/
-- 10_parametres.sql for the layout). Every delivered model: Locked 0, Etat 10 (reference row).
--
-- A coefficient is the fraction of full bond of an interface: 1 fully bonded, 0 free to slip. Each model
-- gives every interface kind 1 to 10 (upper material over lower) for the four periods: 1 the new
-- structure, 2 to 4 the age classes of an existing pavement, oldest last.
-- No public table gives these coefficients (OWNER: the project's choice, on the safe side, to be confirmed
-- by the owner's pavement engineer). The choices:
--   - layered-elastic design takes sound interfaces as bonded; an asphalt course on asphalt keeps most of
--     its bond with age, bond on cement-bound bases and on concrete is lost faster (tack-coat debonding
--     under traffic and water), so those fall by 0.2 per age class;
--   - a concrete slab cast on asphalt, on a bound base or on concrete is only half bonded even when new,
--     and loses more with age, since less bond raises the bending stress of the slab;
--   - interfaces on unbound material keep full bond, as in layered-elastic design, except under a
--     concrete slab, which slides on its granular support.
-- Model 2 (full bond) and model 3 (every bound interface debonded) bracket the standard model.
--
-- Ids: TypeAdherence Id = 10 (model - 1) + interface kind; AdherenceCouches Id = 4 (TypeAdherence Id - 1)
-- + period, code = 10 x period. They are derived below from one grid, which is the table to review.

INSERT INTO ModelAdherence (Id, Nom, Locked, Etat) VALUES
(1, 'Modèle standard (collage décroissant avec l''âge)', 0, 10),
(2, 'Collage parfait', 0, 10),
(3, 'Interfaces liées décollées', 0, 10);

CREATE TEMP TABLE AdherenceGrid (
    ModelID INTEGER NOT NULL, TypeInterface INTEGER NOT NULL,
    Period1 REAL NOT NULL, Period2 REAL NOT NULL, Period3 REAL NOT NULL, Period4 REAL NOT NULL,
    PRIMARY KEY (ModelID, TypeInterface)
);
INSERT INTO AdherenceGrid VALUES
--  model, interface kind                   new   age 1  age 2  age 3
(1,  1, /* concrete over asphalt */         0.50, 0.40, 0.30, 0.20),
(1,  2, /* asphalt over bound foundation */ 1.00, 0.80, 0.60, 0.40),
(1,  3, /* concrete over bound foundation */0.50, 0.40, 0.30, 0.20),
(1,  4, /* asphalt over asphalt */          1.00, 0.90, 0.80, 0.70),
(1,  5, /* asphalt over concrete */         1.00, 0.80, 0.60, 0.40),
(1,  6, /* asphalt over unbound */          1.00, 1.00, 1.00, 1.00),
(1,  7, /* concrete over unbound */         0.00, 0.00, 0.00, 0.00),
(1,  8, /* unbound over unbound */          1.00, 1.00, 1.00, 1.00),
(1,  9, /* bound over unbound */            1.00, 1.00, 1.00, 1.00),
(1, 10, /* concrete over concrete */        0.50, 0.40, 0.30, 0.20),
(2,  1, 1.00, 1.00, 1.00, 1.00), (2,  2, 1.00, 1.00, 1.00, 1.00), (2,  3, 1.00, 1.00, 1.00, 1.00),
(2,  4, 1.00, 1.00, 1.00, 1.00), (2,  5, 1.00, 1.00, 1.00, 1.00), (2,  6, 1.00, 1.00, 1.00, 1.00),
(2,  7, 1.00, 1.00, 1.00, 1.00), (2,  8, 1.00, 1.00, 1.00, 1.00), (2,  9, 1.00, 1.00, 1.00, 1.00),
(2, 10, 1.00, 1.00, 1.00, 1.00),
(3,  1, 0.00, 0.00, 0.00, 0.00), (3,  2, 0.00, 0.00, 0.00, 0.00), (3,  3, 0.00, 0.00, 0.00, 0.00),
(3,  4, 0.00, 0.00, 0.00, 0.00), (3,  5, 0.00, 0.00, 0.00, 0.00), (3,  6, 1.00, 1.00, 1.00, 1.00),
(3,  7, 0.00, 0.00, 0.00, 0.00), (3,  8, 1.00, 1.00, 1.00, 1.00), (3,  9, 1.00, 1.00, 1.00, 1.00),
(3, 10, 0.00, 0.00, 0.00, 0.00);

INSERT INTO TypeAdherence (Id, ModelID, TypeInterface)
SELECT 10 * (ModelID - 1) + TypeInterface, ModelID, TypeInterface FROM AdherenceGrid;

INSERT INTO AdherenceCouches (Id, CodePeriode, Coefficient, TypeAdherenceID)
SELECT 4 * (TypeId - 1) + Period, 10 * Period, Coefficient, TypeId
FROM (SELECT 10 * (ModelID - 1) + TypeInterface AS TypeId, 1 AS Period, Period1 AS Coefficient FROM AdherenceGrid
      UNION ALL SELECT 10 * (ModelID - 1) + TypeInterface, 2, Period2 FROM AdherenceGrid
      UNION ALL SELECT 10 * (ModelID - 1) + TypeInterface, 3, Period3 FROM AdherenceGrid
      UNION ALL SELECT 10 * (ModelID - 1) + TypeInterface, 4, Period4 FROM AdherenceGrid);

DROP TABLE AdherenceGrid;
