-- Names of the application's text styles in each work language (tid: the name of tbl_Appl_Styles).
CREATE TABLE tbl_StyleNames (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);
INSERT INTO tbl_StyleNames (tid, german, english) VALUES
    ('KOBAR_Matten_Nummer', 'KOBAR_Matten_Nummer', 'KOBAR_Meshes_Number'),
    ('KOBAR_Matten_Text', 'KOBAR_Matten_Text', 'KOBAR_Meshes_Text'),
    ('KOBAR_Listen_Titel', 'KOBAR_Listen_Titel', 'KOBAR_Lists_Title'),
    ('KOBAR_Listen_Text', 'KOBAR_Listen_Text', 'KOBAR_Lists_Text'),
    ('KOBAR_Positionen_Längen', 'KOBAR_Positionen_Längen', 'KOBAR_BarShapes_Lengths'),
    ('KOBAR_Positionen_Nummer', 'KOBAR_Positionen_Nummer', 'KOBAR_BarShapes_Number'),
    ('KOBAR_Positionen_Text', 'KOBAR_Positionen_Text', 'KOBAR_BarShapes_Text'),
    ('KOBAR_Positionen_Einzellänge', 'KOBAR_Positionen_Einzellänge', 'KOBAR_BarShapes_SingleLength'),
    ('KOBAR_Verlegt_Nummer', 'KOBAR_Verlegt_Nummer', 'KOBAR_PlacedBars_Number'),
    ('KOBAR_Verlegt_Text', 'KOBAR_Verlegt_Text', 'KOBAR_PlacedBars_Text'),
    ('KOBAR_Verlegt_Stückzahl', 'KOBAR_Verlegt_Stückzahl', 'KOBAR_PlacedBars_Count'),
    ('KOBAR_Verlegt_Bemerkung', 'KOBAR_Verlegt_Bemerkung', 'KOBAR_PlacedBars_Remark'),
    ('KOBAR_Verteilung_Hinweise', 'KOBAR_Verteilung_Hinweise', 'KOBAR_Distribution_Hints'),
    ('KOBAR_Beschriftung', 'KOBAR_Beschriftung', 'KOBAR_Inscriptions'),
    ('KOBAR_Höhenkoten', 'KOBAR_Höhenkoten', 'KOBAR_HeightMarks'),
    ('KOBAR_Bemaßung', 'KOBAR_Bemaßung', 'KOBAR_Dimensions'),
    ('KOBAR_Biegeliste_Nummer', 'KOBAR_Biegeliste_Nummer', 'KOBAR_BendingSchedule_Number'),
    ('KOBAR_Zeichenbereiche', 'KOBAR_Zeichenbereiche', 'KOBAR_DrawingSpaces'),
    ('KOBAR_Koordinatenpunkte', 'KOBAR_Koordinatenpunkte', 'KOBAR_CoordinatePoints'),
    ('KOBAR_Blatt_Bemaßung', 'KOBAR_Blatt_Bemaßung', 'KOBAR_Sheet_Dimensions'),
    ('KOBAR_Höhenpunkte', 'KOBAR_Höhenpunkte', 'KOBAR_HeightPoints'),
    ('KOBAR_Hinweistexte', 'KOBAR_Hinweistexte', 'KOBAR_LeaderTexts'),
    ('KOBAR_Blockmarken', 'KOBAR_Blockmarken', 'KOBAR_BlockMarks'),
    ('KOBAR_Biegeliste_Bemaßung', 'KOBAR_Biegeliste_Bemaßung', 'KOBAR_BendingSchedule_Dimensions');
