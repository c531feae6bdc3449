-- Bending schedules, bar lists and their exports: title block data and footer texts. In the footer
-- "<>" stands for the steel grade, the concrete class or the cover of the drawing.
CREATE TABLE tbl_Dwg_Lists (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Lists');

INSERT INTO tbl_Dwg_Lists (dataName, dataValue, dataType) VALUES
    ('drawingProject',     '', 2),
    ('drawingNumber',      '', 2),
    ('drawingIndex',       '', 2),
    ('drawingContent',     '', 2),
    ('drawingDate',        '', 2),
    ('listSteelText',      '<>', 2),
    ('listConcreteText1',  '<>', 2),
    ('listConcreteText2',  '', 2),
    ('listCoverText1',     '<>', 2),
    ('listCoverText2',     '', 2),
    -- how many times the drawn structure is built
    ('numberProduction',   '1', 0),
    -- PDF export: concrete and cover lines in the bending schedule; mesh quantities only
    ('exportConcreteData', '1', 0),
    ('exportMeshes',       '0', 0),
    -- company block of the PDF lists: 0 the values below, otherwise a row of tbl_Appl_Companys
    ('companyIndex',       '0', 0),
    ('companyName',        '', 2),
    ('companyData2',       '', 2),
    ('companyData3',       '', 2),
    ('companyData4',       '', 2),
    ('pictureShow',        '0', 0),
    ('picturePath',        '', 2);
