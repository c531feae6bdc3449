-- Coordinate points and coordinate lists.
CREATE TABLE tbl_Dwg_Coordinates (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Coordinates');

INSERT INTO tbl_Dwg_Coordinates (dataName, dataValue, dataType) VALUES
    -- name of new points, or with numbering on the prefix of P01, P02 ...
    ('coordPointName',       'P', 2),
    ('coordPointAuto',       '1', 0),
    ('coordPointNumber',     '1', 0),
    ('coordPointGroup',      '1', 0),
    ('coordPointTextHeight', '2.00', 1),
    -- new list: group, 0 world / 1 each point's system, 0 cartesian / 1 geodetic headers, Z column
    ('coordPointListGroup',  '1', 0),
    ('coordPointListSystem', '0', 0),
    ('coordPointListMode',   '0', 0),
    ('coordPointListZcoord', '1', 0),
    -- column widths of the list, mm on paper (5 to 100): number, X, Y, Z
    ('coordListCol1',        '20', 0),
    ('coordListCol2',        '30', 0),
    ('coordListCol3',        '30', 0),
    ('coordListCol4',        '25', 0);
