-- Labels of placed bars and the markers of distributions.
CREATE TABLE tbl_Dwg_Labels (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Labels');

INSERT INTO tbl_Dwg_Labels (dataName, dataValue, dataType) VALUES
    -- open the label dialog after a label is placed
    ('showDescrDialog',    '0', 0),
    -- free label offset: 0 none, 1 right, 2 left, 3 up, 4 down; aligned text read 0 along, 1 reversed
    ('descrFreePos',       '0', 0),
    ('descrLineMode',      '0', 0),
    -- where the remark stands in the label
    ('remarkPosition',     '0', 0),
    -- bars laid at each place of a distribution that gets a marker
    ('defaultMulti',       '1', 0),
    -- distance offered by the marker jigs, mm on paper
    ('combDistance',       '10', 0),
    ('dashDistance',       '10', 0),
    ('spiderDistance',     '10', 0),
    -- marker types for edge and section distributions
    ('combBorderType',     '0', 0),
    ('combCutType',        '0', 0),
    ('spiderBorderType',   '0', 0),
    ('spiderCutType',      '0', 0),
    -- label text direction (0 aligned, 2 horizontal, 3 vertical) and ortho mode, per marker kind
    -- on straight and on curved distributions
    ('dashLinearDirect',   '0', 0),
    ('dashLinearOrtho',    '0', 0),
    ('dashRadialDirect',   '2', 0),
    ('dashRadialOrtho',    '0', 0),
    ('spiderLinearDirect', '0', 0),
    ('spiderLinearOrtho',  '0', 0),
    ('spiderRadialDirect', '2', 0),
    ('spiderRadialOrtho',  '0', 0),
    ('spiderSingleDirect', '0', 0),
    ('spiderSingleOrtho',  '0', 0),
    ('combLinearDirect',   '0', 0),
    ('combLinearOrtho',    '0', 0),
    ('combRadialDirect',   '2', 0),
    ('combRadialOrtho',    '0', 0),
    ('lineLinearDirect',   '0', 0),
    ('lineLinearOrtho',    '0', 0),
    ('lineRadialDirect',   '2', 0),
    ('lineRadialOrtho',    '0', 0);
