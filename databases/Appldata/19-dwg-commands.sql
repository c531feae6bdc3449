-- Values that commands remember from their last run.
CREATE TABLE tbl_Dwg_Commands (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Commands');

INSERT INTO tbl_Dwg_Commands (dataName, dataValue, dataType) VALUES
    -- position numbers proposed by the placing, label and position manager commands
    ('lastNumber',       '1', 0),
    ('lastFreeNumber',   '1', 0),
    ('lastLinkedNumber', '1', 0),
    ('lastManager',      '1', 0),
    -- handle of the segment label taken last (hex text, empty for none)
    ('lastLengthId',     '', 2),
    -- colour the colour chooser starts with (256 by layer)
    ('lastColor',        '256', 0),
    -- joining tolerance of MAKEPOLYLINE, drawing units
    ('fuzzyValue',       '0.10', 1);
