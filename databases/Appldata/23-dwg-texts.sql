-- Inscription texts, leader texts and numbered texts (heights in mm on paper).
CREATE TABLE tbl_Dwg_Texts (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_Texts');

INSERT INTO tbl_Dwg_Texts (dataName, dataValue, dataType) VALUES
    -- layer and style by name; empty takes the application's inscription layer and style
    ('itextLayer',      '', 2),
    ('itextStyle',      '', 2),
    ('itextLastText',   '', 2),
    -- alignment code: T/M/B (top, middle, bottom) or none (baseline), then L/C/R
    ('itextAlign',      'L', 2),
    ('itextColor',      '256', 0),
    ('itextHeight',     '2.50', 1),
    -- line height = text height x factor (0: typed freely)
    ('itextLineFactor', '1.50', 1),
    ('itextLineHeight', '3.75', 1),
    ('ltextLayer',      '', 2),
    ('ltextStyle',      '', 2),
    ('ltextLastText',   '', 2),
    ('ltextHeight',     '2.50', 1),
    ('ltextTextColor',  '256', 0),
    ('ltextLeadColor',  '256', 0),
    ('ltextMode',       '0', 0),
    ('ltextVert',       '0', 0),
    ('textNumNext',     '1', 0),
    ('textNumPräfix',   '', 2),
    ('textNumSuffix',   '', 2);
