-- Installation-wide options: the same for every drawing, stored back with saveAppData.
CREATE TABLE tbl_Appl_Setting (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Appl_Tables (tableName) VALUES ('tbl_Appl_Setting');

INSERT INTO tbl_Appl_Setting (dataName, dataValue, dataType) VALUES
    -- activating a drawing space zooms to it (1) and lets the view follow its UCS (1)
    ('drawSpaceZoom',     '1', 0),
    ('drawSpaceRotate',   '0', 0),
    -- narrowest last panel of a folded sheet, mm (10 to 100)
    ('minPlaitSize',      '30', 0),
    -- plot configurations: the one preselected, the user's own, and the ones used last
    ('defaultPlotConfig', '', 2),
    ('userPlotConfig',    '', 2),
    ('lastPlotConfig',    '', 2),
    ('lastPrintConfig',   '', 2),
    ('lastPrintedConfig', '', 2),
    -- size limits of a sheet, mm (A5 short side up to a 5 m roll of A0 height)
    ('minPaperWidth',     '148', 0),
    ('minPaperHeight',    '148', 0),
    ('maxPaperWidth',     '5000', 0),
    ('maxPaperHeight',    '1189', 0),
    -- upper limits of values the user types
    ('maxGrid',           '500', 0),    -- bar spacing, mm
    ('maxFuzzy',          '10.00', 1),  -- joining tolerance of polylines, drawing units
    ('checkMaxTol',       '100', 0);    -- tolerance of the drawing check, mm
