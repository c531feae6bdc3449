-- Drawing scales 1:N offered, and the four on the status-bar buttons.
CREATE TABLE tbl_Appl_Scales (
    Id    INTEGER PRIMARY KEY,
    scale INTEGER NOT NULL UNIQUE
);
INSERT INTO tbl_Appl_Scales (Id, scale) VALUES
    (1, 1), (2, 2), (3, 5), (4, 10), (5, 20), (6, 25), (7, 50), (8, 75), (9, 100), (10, 200),
    (11, 250), (12, 500);

CREATE TABLE tbl_Appl_ScaleButtons (
    Id    INTEGER PRIMARY KEY,
    scale INTEGER NOT NULL UNIQUE
);
INSERT INTO tbl_Appl_ScaleButtons (Id, scale) VALUES
    (1, 20), (2, 25), (3, 50), (4, 100);
