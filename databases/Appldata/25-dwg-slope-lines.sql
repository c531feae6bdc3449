-- Slope hatching between an upper and a lower edge.
CREATE TABLE tbl_Dwg_SlopeLines (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_SlopeLines');

INSERT INTO tbl_Dwg_SlopeLines (dataName, dataValue, dataType) VALUES
    -- construction curves: upper edge red, lower edge green, guide line grey
    ('upperColorIndex',   '1', 0),
    ('lowerColorIndex',   '3', 0),
    ('normalColorIndex',  '8', 0),
    ('slopeLineWidth',    '0.00', 1),
    ('polyFuzzy',         '1.00', 1),
    -- stroke spacing in mm on paper; long and short strokes in percent of the edge distance;
    -- first and last stroke in percent of the spacing; gap at a point edge in percent
    ('slopeNormDist',     '1.00', 1),
    ('slopeLongPercent',  '100', 0),
    ('slopeShortPercent', '50', 0),
    ('slopeStartPercent', '50', 0),
    ('slopeEndPercent',   '50', 0),
    ('slopeTrimPercent',  '5', 0);
