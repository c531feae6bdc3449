-- The design norms the application knows, with the rules for bending and hooks.
--   EN     EN 1992-1-1 (Eurocode 2) without national choices
--   OENORM EN 1992-1-1 with the Austrian national annex ÖNORM B 1992-1-1
CREATE TABLE tbl_Appl_General_NORM (
    Id          INTEGER PRIMARY KEY,
    norm        TEXT NOT NULL UNIQUE,
    hookMulti   INTEGER NOT NULL,  -- hook length as a multiple of the bar diameter
    description TEXT NOT NULL
);
INSERT INTO tbl_Appl_General_NORM (Id, norm, hookMulti, description) VALUES
    (1, 'OENORM', 10, 'ÖNORM EN 1992-1-1 mit ÖNORM B 1992-1-1'),
    (2, 'EN',     10, 'EN 1992-1-1');

-- Minimum mandrel diameter for bends, hooks and loops of bars (EN 1992-1-1 table 8.1N, adopted
-- unchanged by ÖNORM B 1992-1-1): 4 x bar diameter up to 16 mm, 7 x above. A row holds for bend
-- angles up to its angle; diameters are thresholds ("up to"), multiples one per threshold.
CREATE TABLE tbl_Appl_Bend_Diameter (
    Id        INTEGER PRIMARY KEY,
    norm      TEXT NOT NULL REFERENCES tbl_Appl_General_NORM (norm),
    angle     INTEGER NOT NULL,
    diameters TEXT NOT NULL,
    multiples TEXT NOT NULL,
    UNIQUE (norm, angle)
);
INSERT INTO tbl_Appl_Bend_Diameter (Id, norm, angle, diameters, multiples) VALUES
    (1, 'OENORM',  90, '16/99', '4/7'),
    (2, 'OENORM', 135, '16/99', '4/7'),
    (3, 'OENORM', 180, '16/99', '4/7'),
    (4, 'EN',      90, '16/99', '4/7'),
    (5, 'EN',     135, '16/99', '4/7'),
    (6, 'EN',     180, '16/99', '4/7');

-- Straight end of a hook behind the bend, as a multiple of the bar diameter (EN 1992-1-1
-- figures 8.1 and 8.5): 10 after a 90 degree bend, 5 after a 135 or 180 degree hook. The
-- application takes at least 50 mm on top of the bend as well.
CREATE TABLE tbl_Appl_HookLength (
    Id       INTEGER PRIMARY KEY,
    norm     TEXT NOT NULL REFERENCES tbl_Appl_General_NORM (norm),
    angle    INTEGER NOT NULL,
    multiple INTEGER NOT NULL,
    UNIQUE (norm, angle)
);
INSERT INTO tbl_Appl_HookLength (Id, norm, angle, multiple) VALUES
    (1, 'OENORM',  90, 10),
    (2, 'OENORM', 135,  5),
    (3, 'OENORM', 180,  5),
    (4, 'EN',      90, 10),
    (5, 'EN',     135,  5),
    (6, 'EN',     180,  5);
