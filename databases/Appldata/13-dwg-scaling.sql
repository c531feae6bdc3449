-- Scale and drawing spaces; the scale dialog's "save" makes this table the default of new drawings.
CREATE TABLE tbl_Dwg_Scaling (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Scaling');

INSERT INTO tbl_Dwg_Scaling (dataName, dataValue, dataType) VALUES
    -- scale 1:N and millimetres per drawing unit (1 mm, 10 cm, 1000 m)
    ('drawingScale',   '50', 0),
    ('drawingUnit',    '10', 0),
    -- the drawing space activated last (handle) and whether it is active
    ('drawSpaceId',    '0', 3),
    ('drawSpaceActiv', '0', 0),
    -- viewport made from a window: target layout (empty: the first), scale and unit
    ('layoutName',     '', 2),
    ('layoutScale',    '50', 0),
    ('layoutUnit',     '10', 0);
