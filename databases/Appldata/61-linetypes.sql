-- Linetypes the layers use, with the patterns of the host's metric linetype file (acadiso.lin):
-- dash lengths in drawing units, separated by ";", negative values are gaps, 0 a dot.
-- "Continuous" needs no row.
CREATE TABLE tbl_Appl_Linetypes (
    Id          INTEGER PRIMARY KEY,
    description TEXT NOT NULL,
    dashes      TEXT NOT NULL,
    typeName    TEXT NOT NULL UNIQUE
);
INSERT INTO tbl_Appl_Linetypes (Id, description, dashes, typeName) VALUES
    (1, '__ __ __ __ __ __ __ __ __ __ __ __ __ __', '6.35;-3.175', 'HIDDEN'),
    (2, '____ _ ____ _ ____ _ ____ _ ____ _ ____', '31.75;-6.35;6.35;-6.35', 'CENTER'),
    (3, '__ __ __ __ __ __ __ __ __ __ __ __ __ _', '12.7;-6.35', 'DASHED'),
    (4, '__ . __ . __ . __ . __ . __ . __ . __', '12.7;-6.35;0;-6.35', 'DASHDOT');
