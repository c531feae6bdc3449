-- Nominal concrete covers offered, mm (EN 1992-1-1, 4.4.1: cmin,dur from 10 mm up, plus the
-- allowance for deviation of 10 mm).
CREATE TABLE tbl_Appl_Cover (
    Id    INTEGER PRIMARY KEY,
    cover INTEGER NOT NULL UNIQUE
);
INSERT INTO tbl_Appl_Cover (Id, cover) VALUES
    (1, 10), (2, 15), (3, 20), (4, 25), (5, 30), (6, 35), (7, 40), (8, 45), (9, 50), (10, 55),
    (11, 60), (12, 65), (13, 70), (14, 75), (15, 80);
