-- Text tables that every module's group fills with its own rows (in its own file): local command
-- names, property-palette texts and the terms that objects draw in the drawing's text language.
CREATE TABLE tbl_ApplCommands (
    tid     TEXT PRIMARY KEY,  -- global command name
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_PropManager (
    tid     INTEGER NOT NULL,  -- entry number
    sid     INTEGER NOT NULL,  -- 0 category, 1 display name, 2 description
    german  TEXT NOT NULL,
    english TEXT NOT NULL,
    PRIMARY KEY (tid, sid)
);

CREATE TABLE tbl_WorkTranslation (
    tid     TEXT PRIMARY KEY,  -- the German source term
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);
