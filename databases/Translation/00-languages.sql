-- Languages. The application language is the row index (in tid order, from 0) that ApplLang of
-- tbl_System names; its column name is the column of every text table that holds that language.
-- Work languages are chosen per drawing (textLanguage, tableLanguage) for the texts the objects draw
-- and for the names of layers, linetypes and text styles.
CREATE TABLE tbl_AppLanguage (
    tid      INTEGER PRIMARY KEY,
    language TEXT NOT NULL UNIQUE,  -- column name of the language in the text tables
    name     TEXT NOT NULL          -- suffix of the per-language menu files
);
INSERT INTO tbl_AppLanguage (tid, language, name) VALUES
    (0, 'german',  'Deutsch'),
    (1, 'english', 'English');

CREATE TABLE tbl_WorkLanguage (
    tid      INTEGER PRIMARY KEY,
    language TEXT NOT NULL UNIQUE   -- column name of the language in the work-language tables
);
INSERT INTO tbl_WorkLanguage (tid, language) VALUES
    (0, 'german'),
    (1, 'english');

-- Source texts translated into the application language. The language dialogs show the language
-- column names through this table.
CREATE TABLE tbl_ApplTranslation (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);
INSERT INTO tbl_ApplTranslation (tid, german, english) VALUES
    ('german',  'Deutsch',  'German'),
    ('english', 'Englisch', 'English');
