-- Factory lengths of straight bars from the rolling mill, cm.
CREATE TABLE tbl_Appl_StandardLengths (
    Id     INTEGER PRIMARY KEY,
    length INTEGER NOT NULL UNIQUE
);
INSERT INTO tbl_Appl_StandardLengths (Id, length) VALUES
    (1, 600), (2, 1200), (3, 1400), (4, 1500), (5, 1600);
