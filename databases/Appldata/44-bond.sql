-- Factors on the basic anchorage length lb,rqd (EN 1992-1-1, 8.4.2 and 8.4.4).
-- Bond conditions: fbd is taken x 0.7 outside good bond conditions, so the length x 1 / 0.7.
CREATE TABLE tbl_Appl_BondType (
    Id     INTEGER PRIMARY KEY,
    name   TEXT NOT NULL UNIQUE,
    factor REAL NOT NULL
);
INSERT INTO tbl_Appl_BondType (Id, name, factor) VALUES
    (1, 'guter Verbund',  1.0),
    (2, 'mäßiger Verbund', 1.43);

-- Multipliers offered for the anchorage or lap: 0.7 for a hook or bend in tension (alpha1),
-- 1.0 straight, 1.4 for laps of half of the bars in one section and 1.5 for more (alpha6),
-- 2.0 as a generous upper value.
CREATE TABLE tbl_Appl_BondMulti (
    Id         INTEGER PRIMARY KEY,
    multiplier REAL NOT NULL UNIQUE
);
INSERT INTO tbl_Appl_BondMulti (Id, multiplier) VALUES
    (1, 0.7),
    (2, 1.0),
    (3, 1.4),
    (4, 1.5),
    (5, 2.0);
