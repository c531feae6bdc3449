-- Text styles the application creates by number, and the user's own styles (created by USERSET).
-- Height 0 leaves the height to each text (the objects take theirs from the geometry tables);
-- ISO lettering (isocp.shx, EN ISO 3098) upright at width factor 1. The oblique angle is in degrees.
CREATE TABLE tbl_Appl_Styles (
    Id          INTEGER PRIMARY KEY,
    name        TEXT NOT NULL UNIQUE,
    font        TEXT NOT NULL,
    height      REAL NOT NULL,
    widthFactor REAL NOT NULL,
    oblique     INTEGER NOT NULL
);
INSERT INTO tbl_Appl_Styles (Id, name, font, height, widthFactor, oblique) VALUES
    -- welded meshes and mesh markers
    (1, 'KOBAR_Matten_Nummer', 'isocp.shx', 0.0, 1.0, 0),
    (2, 'KOBAR_Matten_Text', 'isocp.shx', 0.0, 1.0, 0),
    -- schedules and lists
    (3, 'KOBAR_Listen_Titel', 'isocp.shx', 0.0, 1.0, 0),
    (4, 'KOBAR_Listen_Text', 'isocp.shx', 0.0, 1.0, 0),
    -- bar shapes and their labels
    (5, 'KOBAR_Positionen_Längen', 'isocp.shx', 0.0, 1.0, 0),
    (6, 'KOBAR_Positionen_Nummer', 'isocp.shx', 0.0, 1.0, 0),
    (7, 'KOBAR_Positionen_Text', 'isocp.shx', 0.0, 1.0, 0),
    (8, 'KOBAR_Positionen_Einzellänge', 'isocp.shx', 0.0, 1.0, 0),
    -- labels of placed bars
    (9, 'KOBAR_Verlegt_Nummer', 'isocp.shx', 0.0, 1.0, 0),
    (10, 'KOBAR_Verlegt_Text', 'isocp.shx', 0.0, 1.0, 0),
    (11, 'KOBAR_Verlegt_Stückzahl', 'isocp.shx', 0.0, 1.0, 0),
    (12, 'KOBAR_Verlegt_Bemerkung', 'isocp.shx', 0.0, 1.0, 0),
    -- side hints of distributions
    (13, 'KOBAR_Verteilung_Hinweise', 'isocp.shx', 0.0, 1.0, 0),
    -- formwork drawing
    (14, 'KOBAR_Beschriftung', 'isocp.shx', 0.0, 1.0, 0),
    (15, 'KOBAR_Höhenkoten', 'isocp.shx', 0.0, 1.0, 0),
    (16, 'KOBAR_Bemaßung', 'isocp.shx', 0.0, 1.0, 0),
    -- bending schedules
    (17, 'KOBAR_Biegeliste_Nummer', 'isocp.shx', 0.0, 1.0, 0),
    -- drawing spaces
    (18, 'KOBAR_Zeichenbereiche', 'isocp.shx', 0.0, 1.0, 0),
    -- formwork drawing
    (19, 'KOBAR_Koordinatenpunkte', 'isocp.shx', 0.0, 1.0, 0),
    -- sheets
    (20, 'KOBAR_Blatt_Bemaßung', 'isocp.shx', 0.0, 1.0, 0),
    -- formwork drawing
    (21, 'KOBAR_Höhenpunkte', 'isocp.shx', 0.0, 1.0, 0),
    (22, 'KOBAR_Hinweistexte', 'isocp.shx', 0.0, 1.0, 0),
    (23, 'KOBAR_Blockmarken', 'isocp.shx', 0.0, 1.0, 0),
    -- bending schedules
    (24, 'KOBAR_Biegeliste_Bemaßung', 'isocp.shx', 0.0, 1.0, 0);

CREATE TABLE tbl_User_Styles (
    Id          INTEGER PRIMARY KEY,
    name        TEXT NOT NULL UNIQUE,
    font        TEXT NOT NULL,
    height      REAL NOT NULL,
    widthFactor REAL NOT NULL,
    oblique     INTEGER NOT NULL
);
