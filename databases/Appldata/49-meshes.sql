-- Welded fabric stocked by the mills, per norm. Square meshes with the same bar both ways at
-- 150 mm: AQS stock meshes of ÖNORM B 4707 (AQ60 = 6.0 mm bars) and Q stock meshes of DIN 488
-- (Q188A = 6.0 mm bars, 1.88 cm2/m). The weight is that of the bar grid, 2 x 0.00617 d^2 / 0.15
-- kg/m2; widths and lengths of the sheets are in cm, several sizes separated by "/".
CREATE TABLE tbl_Appl_Meshes_Groups (
    Id   INTEGER PRIMARY KEY,
    norm TEXT NOT NULL REFERENCES tbl_Appl_General_NORM (norm),
    name TEXT NOT NULL
);
INSERT INTO tbl_Appl_Meshes_Groups (Id, norm, name) VALUES
    (1, 'OENORM', 'AQS-Lagermatten'),
    (2, 'EN',     'Q-Lagermatten');

CREATE TABLE tbl_Appl_Meshes_Types (
    Id      INTEGER PRIMARY KEY,
    sId     INTEGER NOT NULL REFERENCES tbl_Appl_Meshes_Groups (Id),
    name    TEXT NOT NULL,
    weight  REAL NOT NULL,  -- kg/m2
    widths  TEXT NOT NULL,  -- cm
    lengths TEXT NOT NULL,  -- cm
    UNIQUE (sId, name)
);
INSERT INTO tbl_Appl_Meshes_Types (Id, sId, name, weight, widths, lengths) VALUES
    (1, 1, 'AQ50', 2.06, '240', '600'),
    (2, 1, 'AQ55', 2.49, '240', '600'),
    (3, 1, 'AQ60', 2.96, '240', '600'),
    (4, 1, 'AQ65', 3.48, '240', '600'),
    (5, 1, 'AQ70', 4.03, '240', '600'),
    (6, 1, 'AQ76', 4.75, '240', '600'),
    (7, 1, 'AQ80', 5.27, '240', '600'),
    (8, 1, 'AQ90', 6.66, '240', '600'),
    (9, 1, 'AQ100', 8.23, '240', '600'),
    (10, 2, 'Q188A', 2.96, '235', '600'),
    (11, 2, 'Q257A', 4.03, '235', '600'),
    (12, 2, 'Q335A', 5.27, '235', '600'),
    (13, 2, 'Q424A', 6.66, '235', '600'),
    (14, 2, 'Q524A', 8.23, '235', '600');
