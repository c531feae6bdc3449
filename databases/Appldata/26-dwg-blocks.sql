-- Block manager: last symbol chosen and how it is inserted.
CREATE TABLE tbl_Dwg_Blocks (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Blocks');

INSERT INTO tbl_Dwg_Blocks (dataName, dataValue, dataType) VALUES
    ('blkmanLastCategory', '0', 0),
    ('blkmanLastRegister', '0', 0),
    ('blkmanLastBlock',    '0', 0),
    -- user scale 0.5 to 1.8
    ('blkmanLastScale',    '1.00', 1),
    -- 1: current layer / current colour; 0: the layer and colour below
    ('blkmanLayerMode',    '1', 0),
    ('blkmanLastLayer',    '0', 2),
    ('blkmanColorMode',    '1', 0),
    ('blkmanLastColor',    '256', 0);
