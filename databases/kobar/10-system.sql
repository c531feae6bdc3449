-- Installation settings. The set-up program and the start program only update rows, they never
-- insert one, so every setting the start-up chain knows must be shipped here. The readers take the
-- name from the first column and the value from the second, whatever the columns are called.
CREATE TABLE tbl_System (
    sysName  TEXT NOT NULL UNIQUE,
    sysValue TEXT NOT NULL DEFAULT ''
);

INSERT INTO tbl_System (sysName, sysValue) VALUES
    -- row of tbl_AppLanguage in Translation.db3, counted from 0 (0 German, 1 English)
    ('ApplLang',     '0'),
    ('ApplType',     'Full'),
    ('MainVersion',  '12'),
    ('SubVersion',   '0'),
    -- the host installation, filled by the set-up program
    ('CadName',      ''),
    ('CadPath',      ''),
    ('CadReg',       ''),
    -- the start program's profile choice
    ('ShowProfiles', '1'),
    ('UseProfile',   '');
