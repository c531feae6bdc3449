-- Remarks offered for labels of placed bars; the user adds and deletes his own.
CREATE TABLE tbl_Appl_Remarks (
    Id     INTEGER PRIMARY KEY,
    remark TEXT NOT NULL
);
INSERT INTO tbl_Appl_Remarks (Id, remark) VALUES
    (1, 'oben'),
    (2, 'unten'),
    (3, 'außen'),
    (4, 'innen'),
    (5, 'je Seite'),
    (6, 'Zulage'),
    (7, 'Montagebewehrung'),
    (8, 'verschränkt');
