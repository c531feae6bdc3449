-- Height marks and height points (sizes in mm on paper).
CREATE TABLE tbl_Dwg_HeightMarks (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_HeightMarks');

INSERT INTO tbl_Dwg_HeightMarks (dataName, dataValue, dataType) VALUES
    -- layer and text style by name; empty takes the application's height-mark layer and style
    ('hkoteLayer',         '', 2),
    ('hkoteStyle',         '', 2),
    -- symbol type 1 to 6, filled
    ('hkoteType',          '1', 0),
    ('hkoteFillMode',      '1', 0),
    ('hkoteArrowHeight',   '2.50', 1),
    ('hkoteTextHeight',    '2.50', 1),
    ('hkoteArrowColor',    '256', 0),
    ('hkoteTextColor',     '256', 0),
    -- levels in metres with two decimals: +1.25, ±0.00, no unit written, zeros kept
    ('hkoteUnit',          '1000', 0),
    ('hkoteDimDec',        '2', 0),
    ('hkotePositivPräfix', '1', 0),
    ('hkoteZeroPräfix',    '1', 0),
    ('hkoteDrawUnit',      '0', 0),
    ('hkoteDimZin',        '0', 0),
    -- reference point and its level
    ('hkoteBaseX',         '0.00', 1),
    ('hkoteBaseY',         '0.00', 1),
    ('hkoteBaseHeight',    '0.00', 1),
    ('hpointTextHeight',   '2.00', 1);
