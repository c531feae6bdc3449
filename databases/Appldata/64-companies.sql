-- The companies the PDF lists print in their header block, shared by all drawings. A drawing keeps
-- the Id of its company in "companyIndex" (0: the company of its own settings). The first row is
-- never deleted.
CREATE TABLE tbl_Appl_Companys (
    Id           INTEGER PRIMARY KEY,
    companyName  TEXT NOT NULL DEFAULT '',
    companyData2 TEXT NOT NULL DEFAULT '',
    companyData3 TEXT NOT NULL DEFAULT '',
    companyData4 TEXT NOT NULL DEFAULT '',
    pictureShow  INTEGER NOT NULL DEFAULT 0,
    picturePath  TEXT NOT NULL DEFAULT ''
);
INSERT INTO tbl_Appl_Companys (Id, companyName, companyData2, companyData3, companyData4, pictureShow, picturePath)
VALUES (1, 'Firmenname', 'Firmendaten', 'Firmendaten', 'Firmendaten', 0, '');
