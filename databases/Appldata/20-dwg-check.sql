-- Drawing check and position manager.
CREATE TABLE tbl_Dwg_Check (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Check');

INSERT INTO tbl_Dwg_Check (dataName, dataValue, dataType) VALUES
    -- checks as a bit mask: 1 zero pieces, 2 identical bars, 4 missing labels
    ('checkMode',           '7', 0),
    -- length tolerance of "identical bars", mm
    ('checkTolerance',      '10', 2),
    -- colour of every layer while the position manager shows one position: light grey
    ('posmanRGBColorRed',   '192', 0),
    ('posmanRGBColorGreen', '192', 0),
    ('posmanRGBColorBlue',  '192', 0);
