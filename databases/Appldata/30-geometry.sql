-- Fixed sizes of the drawn symbols, in mm on paper (the objects multiply them by scale / unit).
-- The objects read them as reals, so every size is a type-1 row; fillArrow is a switch (type 0).
CREATE TABLE tbl_Geom_BezHeraus (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
-- label of a bar shape: number circle, number, description and single-length texts
INSERT INTO tbl_Geom_BezHeraus (dataName, dataValue, dataType) VALUES
    ('radiusCircle',     '4.00', 1),
    ('heightTextNumber', '3.50', 1),
    ('heightTextDescr',  '2.50', 1),
    ('heightTextSingle', '2.50', 1);

CREATE TABLE tbl_Geom_BezVerlegt (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
-- label of placed bars and distributions
INSERT INTO tbl_Geom_BezVerlegt (dataName, dataValue, dataType) VALUES
    ('radiusCircle',     '3.50', 1),
    ('heightTextNumber', '3.50', 1),
    ('heightTextDescr',  '2.50', 1),
    ('heightTextMemo',   '2.00', 1),
    ('heightTextPieces', '2.50', 1);

CREATE TABLE tbl_Geom_DeltaListe (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
-- variable-length list
INSERT INTO tbl_Geom_DeltaListe (dataName, dataValue, dataType) VALUES
    ('heightTextTitle', '3.50', 1),
    ('heightTextList',  '2.50', 1);

CREATE TABLE tbl_Geom_PosHeraus (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
-- bar shape: title and segment length texts; set-back of a 90 degree hook at a stirrup corner
INSERT INTO tbl_Geom_PosHeraus (dataName, dataValue, dataType) VALUES
    ('heightTextTitle',  '3.50', 1),
    ('heightTextLength', '2.50', 1),
    ('hookOffset',       '1.00', 1);

CREATE TABLE tbl_Geom_Mark (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
-- distribution markers: bar circle, 45 degree stroke, comb teeth, arrows;
-- markMode 0 stroke on straight bars and circle on curved ones, 1 always a circle, 2 nothing
INSERT INTO tbl_Geom_Mark (dataName, dataValue, dataType) VALUES
    ('radiusCircle',   '0.75', 1),
    ('lengthDiagonal', '2.50', 1),
    ('lengthCross',    '3.00', 1),
    ('lengthShort',    '2.00', 1),
    ('lengthArrow',    '3.00', 1),
    ('widthArrow',     '1.00', 1),
    ('markMode',       '0', 1),
    ('fillArrow',      '1', 0);

CREATE TABLE tbl_Geom_Meshes (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
-- welded meshes and their markers: texts, number box, direction arrow, marker box
INSERT INTO tbl_Geom_Meshes (dataName, dataValue, dataType) VALUES
    ('heightTextDescr',  '2.50', 1),
    ('heightTextNumber', '3.50', 1),
    ('widthNumberBox',   '8.00', 1),
    ('directLength',     '10.00', 1),
    ('heightMarkNumber', '3.50', 1),
    ('widthMarkBox',     '8.00', 1);
