-- Steel profile views.
CREATE TABLE tbl_Dwg_SteelProfiles (
    dataName  TEXT NOT NULL UNIQUE,
    dataValue TEXT NOT NULL,
    dataType  INTEGER NOT NULL CHECK (dataType IN (0, 1, 2, 3))
);
INSERT INTO tbl_Dwg_Tables (tableName) VALUES ('tbl_Dwg_SteelProfiles');

INSERT INTO tbl_Dwg_SteelProfiles (dataName, dataValue, dataType) VALUES
    -- profile family, row of its table, view (0 section, 1 above, 2 below, 3 left, 4 right)
    ('steelBeamLastType',     '0', 0),
    ('steelBeamLastProfile',  '0', 0),
    ('steelBeamLastView',     '0', 0),
    -- member length of the views, mm (5 to 50000)
    ('steelBeamLastLength',   '1000', 0),
    -- density of structural steel, kg/m3
    ('steelBeamSpecGrav',     '7850', 0),
    ('steelBeamDrawAxis',     '1', 0),
    -- layers by name (empty: the application's steel-profile layers) and colours (256 by layer)
    ('steelBeamLayerVisible', '', 2),
    ('steelBeamLayerHidden',  '', 2),
    ('steelBeamLayerAxis',    '', 2),
    ('steelBeamColorVisible', '256', 0),
    ('steelBeamColorHidden',  '256', 0),
    ('steelBeamColorAxis',    '256', 0);
