-- Page set-up and batch plotting.
CREATE TABLE tbl_Dwg_Plot (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Plot');

INSERT INTO tbl_Dwg_Plot (dataName, dataValue, dataType) VALUES
    -- plot style table preselected (empty: none)
    ('defaultPlotStyle', '', 2),
    -- plot file name prefix (empty: the drawing name), written into a subfolder of the drawing
    ('plotPräfixName',   '', 2),
    ('plotInSubfolder',  '1', 0);
