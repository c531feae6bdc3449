-- Layers the application creates by number, and the user's own layers (created by USERSET).
-- The name is the system's own name; the drawing gets it in its table language (tbl_LayerNames of
-- Translation.db3). Colour: host colour index; lineweight: host code in 1/100 mm; plot style: the
-- colour-dependent style of the layer's colour; plottable 0 for construction layers.
CREATE TABLE tbl_Appl_Layers (
    Id         INTEGER PRIMARY KEY,
    name       TEXT NOT NULL UNIQUE,
    color      INTEGER NOT NULL CHECK (color BETWEEN 1 AND 255),
    linetype   TEXT NOT NULL,
    plotStyle  TEXT NOT NULL,
    lineweight INTEGER NOT NULL,
    plottable  INTEGER NOT NULL CHECK (plottable IN (0, 1))
);
INSERT INTO tbl_Appl_Layers (Id, name, color, linetype, plotStyle, lineweight, plottable) VALUES
    -- definition points of placed bars and distributions; kept off
    (1, 'KOBAR_Definitionspunkte', 8, 'Continuous', 'Color_8', 0, 0),
    -- end points of the extent of placed bars
    (2, 'KOBAR_Markierungspunkte', 2, 'Continuous', 'Color_2', 18, 1),
    -- welded meshes
    (3, 'KOBAR_Matten', 3, 'Continuous', 'Color_3', 25, 1),
    (4, 'KOBAR_Matten_Kontur', 3, 'Continuous', 'Color_3', 35, 1),
    (5, 'KOBAR_Matten_Strich', 3, 'Continuous', 'Color_3', 18, 1),
    (6, 'KOBAR_Matten_Ring', 7, 'Continuous', 'Color_7', 25, 1),
    (7, 'KOBAR_Matten_Nummer', 7, 'Continuous', 'Color_7', 35, 1),
    (8, 'KOBAR_Matten_Text', 7, 'Continuous', 'Color_7', 25, 1),
    -- schedules and lists
    (9, 'KOBAR_Listen', 7, 'Continuous', 'Color_7', 25, 1),
    (10, 'KOBAR_Listen_Rahmen', 7, 'Continuous', 'Color_7', 50, 1),
    (11, 'KOBAR_Listen_Horizontal', 8, 'Continuous', 'Color_8', 18, 1),
    (12, 'KOBAR_Listen_Vertikal', 8, 'Continuous', 'Color_8', 18, 1),
    (13, 'KOBAR_Listen_Titel', 7, 'Continuous', 'Color_7', 35, 1),
    (14, 'KOBAR_Listen_Text', 7, 'Continuous', 'Color_7', 25, 1),
    -- bar shapes
    (15, 'KOBAR_Positionen', 1, 'Continuous', 'Color_1', 50, 1),
    (16, 'KOBAR_Positionen_Längen', 7, 'Continuous', 'Color_7', 25, 1),
    (17, 'KOBAR_Positionen_Bezeichnung', 7, 'Continuous', 'Color_7', 25, 1),
    (18, 'KOBAR_Positionen_Ring', 7, 'Continuous', 'Color_7', 25, 1),
    (19, 'KOBAR_Positionen_Nummer', 7, 'Continuous', 'Color_7', 35, 1),
    (20, 'KOBAR_Positionen_Text', 7, 'Continuous', 'Color_7', 25, 1),
    (21, 'KOBAR_Positionen_Einzellänge', 7, 'Continuous', 'Color_7', 25, 1),
    -- placed bars
    (22, 'KOBAR_Verlegt', 1, 'Continuous', 'Color_1', 35, 1),
    -- special shapes
    (23, 'KOBAR_Sonderformen_Achsen', 8, 'CENTER', 'Color_8', 18, 1),
    (24, 'KOBAR_Sonderformen_Hilfslinien', 8, 'DASHED', 'Color_8', 13, 0),
    -- viewports of the layouts
    (25, 'KOBAR_Ansichtsfenster', 8, 'Continuous', 'Color_8', 13, 0),
    -- distributions
    (26, 'KOBAR_Verteilung_Schnitt', 1, 'Continuous', 'Color_1', 35, 1),
    (27, 'KOBAR_Verteilung_Rand', 1, 'Continuous', 'Color_1', 35, 1),
    -- distribution markers
    (28, 'KOBAR_Markierung_Quer', 2, 'Continuous', 'Color_2', 18, 1),
    (29, 'KOBAR_Markierung_Spinne', 2, 'Continuous', 'Color_2', 18, 1),
    (30, 'KOBAR_Markierung_Kamm', 2, 'Continuous', 'Color_2', 18, 1),
    (31, 'KOBAR_Markierung_Linie', 2, 'Continuous', 'Color_2', 18, 1),
    (32, 'KOBAR_Markierung_Strich', 2, 'Continuous', 'Color_2', 18, 1),
    -- labels of placed bars
    (33, 'KOBAR_Verlegt_Bezeichnung', 7, 'Continuous', 'Color_7', 25, 1),
    (34, 'KOBAR_Verlegt_Ring', 7, 'Continuous', 'Color_7', 25, 1),
    (35, 'KOBAR_Verlegt_Nummer', 7, 'Continuous', 'Color_7', 35, 1),
    (36, 'KOBAR_Verlegt_Text', 7, 'Continuous', 'Color_7', 25, 1),
    (37, 'KOBAR_Verlegt_Stückzahl', 7, 'Continuous', 'Color_7', 25, 1),
    (38, 'KOBAR_Verlegt_Bemerkung', 7, 'Continuous', 'Color_7', 25, 1),
    -- formwork drawing
    (39, 'KOBAR_Beschriftung', 7, 'Continuous', 'Color_7', 25, 1),
    (40, 'KOBAR_Höhenkoten', 7, 'Continuous', 'Color_7', 25, 1),
    (41, 'KOBAR_Bemaßung', 4, 'Continuous', 'Color_4', 18, 1),
    (42, 'KOBAR_Zeichenbereiche', 8, 'Continuous', 'Color_8', 13, 0),
    (43, 'KOBAR_Koordinatenpunkte', 7, 'Continuous', 'Color_7', 25, 1),
    -- sheets
    (44, 'KOBAR_Blatt_Schnittkante', 8, 'Continuous', 'Color_8', 13, 1),
    (45, 'KOBAR_Blatt_Rahmen', 7, 'Continuous', 'Color_7', 50, 1),
    (46, 'KOBAR_Blatt_Faltmarken', 7, 'Continuous', 'Color_7', 25, 1),
    (47, 'KOBAR_Blatt_Bemaßung', 7, 'Continuous', 'Color_7', 18, 1),
    -- formwork drawing
    (48, 'KOBAR_Höhenpunkte', 7, 'Continuous', 'Color_7', 25, 1),
    (49, 'KOBAR_Höhenpunkte_Bezug', 8, 'Continuous', 'Color_8', 18, 1),
    (50, 'KOBAR_Böschung', 7, 'Continuous', 'Color_7', 18, 1),
    (51, 'KOBAR_Hinweistexte', 7, 'Continuous', 'Color_7', 25, 1),
    (52, 'KOBAR_Stahlprofile_Sichtbar', 7, 'Continuous', 'Color_7', 35, 1),
    (53, 'KOBAR_Stahlprofile_Verdeckt', 8, 'HIDDEN', 'Color_8', 18, 1),
    (54, 'KOBAR_Stahlprofile_Achsen', 1, 'CENTER', 'Color_1', 13, 1),
    -- labels of placed bars: spacing text
    (55, 'KOBAR_Verlegt_Info', 7, 'Continuous', 'Color_7', 25, 1),
    -- formwork drawing
    (56, 'KOBAR_Blockmarken', 7, 'Continuous', 'Color_7', 25, 1),
    -- bending schedules
    (57, 'KOBAR_Biegeliste_Biegeform', 1, 'Continuous', 'Color_1', 35, 1),
    (58, 'KOBAR_Biegeliste_Konstruktion', 8, 'Continuous', 'Color_8', 13, 1),
    (59, 'KOBAR_Biegeliste_Bemaßung', 7, 'Continuous', 'Color_7', 18, 1);

CREATE TABLE tbl_User_Layers (
    Id         INTEGER PRIMARY KEY,
    name       TEXT NOT NULL UNIQUE,
    color      INTEGER NOT NULL CHECK (color BETWEEN 1 AND 255),
    linetype   TEXT NOT NULL,
    plotStyle  TEXT NOT NULL,
    lineweight INTEGER NOT NULL,
    plottable  INTEGER NOT NULL CHECK (plottable IN (0, 1))
);
