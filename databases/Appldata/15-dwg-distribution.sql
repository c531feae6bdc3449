-- Placing bars and distributions (lengths in mm unless noted).
CREATE TABLE tbl_Dwg_Distribution (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Distribution');

INSERT INTO tbl_Dwg_Distribution (dataName, dataValue, dataType) VALUES
    -- distance of the first bar from the edge, for grid, edge and single-bar distributions
    ('rasterizeOffset',      '50', 0),
    ('borderOffset',         '50', 0),
    ('singleBarOffset',      '50', 0),
    -- side distances at the ends of the path
    ('rasterizeSideOffset',  '50', 0),
    ('borderSideOffset',     '50', 0),
    -- shortened bars drawn at the ends, and how lengths and bars are shown
    ('rasterizeShortLength', '10', 0),
    ('borderShortLength',    '10', 0),
    ('rasterizeModeLength',  '0', 0),
    ('borderModeLength',     '1', 0),
    ('rasterizeModeBar',     '0', 0),
    ('borderModeBar',        '0', 0),
    -- drawn length of a single placed bar, mm on paper
    ('singleBarLength',      '10', 0),
    -- bars cut in a section: diameter drawn 0 automatic, 1 cutDiameter (mm on paper)
    ('cutMode',              '0', 0),
    ('cutDiameter',          '0.80', 1),
    -- deduction at a trimmed bar end
    ('trimValue',            '50', 0);
