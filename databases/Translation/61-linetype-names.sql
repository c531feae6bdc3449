-- Names of the application's linetypes in each work language (tid: typeName of tbl_Appl_Linetypes).
CREATE TABLE tbl_LinetypeNames (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);
INSERT INTO tbl_LinetypeNames (tid, german, english) VALUES
    ('HIDDEN',  'VERDECKT',    'HIDDEN'),
    ('CENTER',  'MITTE',       'CENTER'),
    ('DASHED',  'STRICHLINIE', 'DASHED'),
    ('DASHDOT', 'STRICHPUNKT', 'DASHDOT');
