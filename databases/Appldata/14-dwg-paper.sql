-- Sheet defaults (millimetres); the sheet dialog's "save" updates them for new drawings.
CREATE TABLE tbl_Dwg_Paper (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Paper');

INSERT INTO tbl_Dwg_Paper (dataName, dataValue, dataType) VALUES
    -- margins of the drawing frame; the left one takes the binding strip (DIN 824 filing margin)
    ('leftBorder',   '20', 0),
    ('rightBorder',  '5', 0),
    ('topBorder',    '5', 0),
    ('bottomBorder', '5', 0),
    ('bindingSize',  '20', 0),
    -- binding 0 at the left edge, 1 at the top edge
    ('bindingType',  '0', 0),
    ('showBinding',  '1', 0),
    ('showBorder',   '1', 0),
    ('showMarker',   '1', 0),
    ('showCross',    '1', 0),
    ('showCutting',  '1', 0),
    -- 1: the sheet takes the nearest paper of tbl_Appl_Papersizes
    ('systemPaper',  '1', 0),
    -- folding scheme DIN 824: 0 form A, 1 form B, 2 form C
    ('foldNorm',     '0', 0);
