-- Paper formats of the sheets and of the PDF printer's custom forms, upright, in 1/10 mm, smallest
-- first (the first format that holds a sheet is taken): the ISO 216 A series A4 to A0 under the
-- application's own form names, so that they never clash with the driver's built-in forms.
-- "Kobar_A4" is the format of a new sheet.
CREATE TABLE tbl_Appl_Papersizes (
    Id     INTEGER PRIMARY KEY,
    name   TEXT NOT NULL UNIQUE CHECK (length(name) < 260),
    width  INTEGER NOT NULL,
    height INTEGER NOT NULL
);
INSERT INTO tbl_Appl_Papersizes (Id, name, width, height) VALUES
    (1, 'Kobar_A4', 2100, 2970),
    (2, 'Kobar_A3', 2970, 4200),
    (3, 'Kobar_A2', 4200, 5940),
    (4, 'Kobar_A1', 5940, 8410),
    (5, 'Kobar_A0', 8410, 11890);
