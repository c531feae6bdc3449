-- Concrete strength classes of EN 206 with the strengths of EN 1992-1-1 table 3.1 (N/mm2). Lists
-- show them behind the drawing setting symbolConcrete ("Beton C25/30").
-- The value the anchorage length takes is fctk,0.05; fbd is the design bond strength of ribbed
-- bars in good bond conditions up to 32 mm, 2.25 x fctk,0.05 / 1.5 (EN 1992-1-1, 8.4.2).
CREATE TABLE tbl_Appl_Concrete (
    Id      INTEGER PRIMARY KEY,
    name    TEXT NOT NULL UNIQUE,
    fctk005 REAL NOT NULL,
    fck     INTEGER NOT NULL,
    fctm    REAL NOT NULL,
    fbd     REAL NOT NULL
);
INSERT INTO tbl_Appl_Concrete (Id, name, fctk005, fck, fctm, fbd) VALUES
    (1, 'C12/15', 1.1, 12, 1.6, 1.65),
    (2, 'C16/20', 1.3, 16, 1.9, 1.95),
    (3, 'C20/25', 1.5, 20, 2.2, 2.25),
    (4, 'C25/30', 1.8, 25, 2.6, 2.7),
    (5, 'C30/37', 2.0, 30, 2.9, 3.0),
    (6, 'C35/45', 2.2, 35, 3.2, 3.3),
    (7, 'C40/50', 2.5, 40, 3.5, 3.75),
    (8, 'C45/55', 2.7, 45, 3.8, 4.05),
    (9, 'C50/60', 2.9, 50, 4.1, 4.35);
