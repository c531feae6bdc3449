-- Basic drawing settings: what the position and distribution commands take as defaults (the
-- module defaults dialog edits them and its "save" makes this table the default of new drawings),
-- the drawing norm and the two work languages that the set-up program writes here.
CREATE TABLE tbl_Dwg_Common (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Common');

INSERT INTO tbl_Dwg_Common (dataName, dataValue, dataType) VALUES
    -- row of tbl_WorkLanguage in Translation.db3: texts the objects draw, names of layers and styles
    ('textLanguage',            '0', 0),
    ('tableLanguage',           '0', 0),
    -- norm of tbl_Appl_General_NORM; hookMulti is that norm's hook multiple (x bar diameter)
    ('drawingNorm',             'OENORM', 2),
    ('hookMulti',               '10', 0),
    -- bar diameter in mm, and its symbol: 0 "ø", 1 "Ø", other: the text symbolDefined
    ('dwgDiameter',             '12', 0),
    ('symbolDiameter',          '1', 0),
    ('symbolDefined',           'Ø', 2),
    -- bar spacing in mm, shown in 0 mm / 1 cm, rounded to 0: 1, 1: 5, 2: 10, 3: 25, 4: 50 mm
    ('dwgGrid',                 '150', 0),
    ('unitGrid',                '1', 0),
    ('modeGrid',                '1', 0),
    -- materials: names of tbl_Appl_Concrete and tbl_Appl_Steel, shown behind their symbols
    ('dwgConcrete',             'C25/30', 2),
    ('symbolConcrete',          'Beton', 2),
    ('dwgSteel',                'B550B', 2),
    ('symbolSteel',             'Betonstahl', 2),
    -- anchorage length calculator: rows of tbl_Appl_BondType and tbl_Appl_BondMulti (from 0)
    ('bondType',                '0', 0),
    ('bondMulti',               '1', 0),
    -- nominal concrete cover, mm
    ('dwgCover',                '30', 0),
    -- factory length of a bar, cm
    ('standardLength',          '1400', 0),
    -- bar lengths in labels 0 mm, 1 cm, 2 m; single lengths in schedules 0 mm, 1 cm
    ('unitTotalLengthSteel',    '1', 0),
    ('unitSingleLengthSteel',   '1', 0),
    -- default hooks: angle 1 = 90 degrees, 2 = 135 degrees; length 0 = norm minimum, 1 = hookMulti
    ('hookAngleStirrup',        '2', 0),
    ('hookLengthStirrup',       '0', 0),
    ('hookAngleBar',            '1', 0),
    ('hookLengthBar',           '0', 0),
    -- grid distributions: show one bar and this many bars at each end, drawn this long (mm on
    -- paper); bars from the position (0) or at plot length (2)
    ('rasterizeShowSingle',     '1', 0),
    ('rasterizeCountSide',      '1', 0),
    ('rasterizePlotLength',     '10', 0),
    ('offsetDiameterRasterize', '0', 0),
    ('rasterizeModeSingle',     '0', 0),
    ('rasterizeModeSide',       '2', 0),
    -- edge distributions, the same
    ('borderShowSingle',        '1', 0),
    ('borderCountSide',         '1', 0),
    ('borderPlotLength',        '10', 0),
    ('offsetDiameterBorder',    '0', 0),
    ('borderModeSingle',        '0', 0),
    ('borderModeSide',          '2', 0),
    -- variable-length list: 0 small, 1 large; large list with sums
    ('modeDeltaList',           '0', 0),
    ('modeDeltaSum',            '0', 0),
    -- smallest drawn bar diameter, mm on paper (0.4 to 2.0)
    ('minDiameter',             '0.50', 1),
    -- mark too short legs; draw placed bars with their bending radii
    ('showError',               '1', 0),
    ('showBending',             '0', 0);
