-- The defaults of a new program dimension style: the values its host style takes and the settings
-- of its "QZTR_Bemlin" record. Read as a whole by the dimension-style commands, not by the settings
-- store, so its keys stand beside those of the settings tables.
CREATE TABLE tbl_Appl_Dimstyle (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL
);

INSERT INTO tbl_Appl_Dimstyle (dataName, dataValue) VALUES
    -- colour indices of text, dimension line and extension lines
    ('dimClrt',  '31'),
    ('dimClrd',  '256'),
    ('dimClre',  '256'),
    -- text height, extension-line offset and extension, dimension-line extension (paper mm)
    ('dimTxt',   '2.5'),
    ('dimExo',   '1.0'),
    ('dimExe',   '1.2'),
    ('dimDle',   '1.2'),
    -- unit of the text: 1 mm, 0 or 10 cm, 1000 m
    ('dimCunit', '0'),
    ('dimUmod',  '0'),
    -- arrow: 0 small, 1 tick, 2 closed, 3 none
    ('dimAtype', '0'),
    ('dimClra',  '256'),
    ('dimSup',   '1'),
    ('dimRnd',   '0'),
    -- step of the shown value: 0 m, 1 dm, 2 cm, 3 mm, 4 and 5 tenths and hundredths of a mm
    ('dimDec',   '3'),
    ('dimZin',   '2'),
    ('dimZbm',   '1'),
    ('dimHmod',  '0'),
    ('dimLeex',  '6.0'),
    ('dimAsz',   '0.6');
