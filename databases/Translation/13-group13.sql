-- Group 13: the texts of the formwork module (KOBAR_FormworkUI): the command-line texts and
-- messages of its commands and the texts of its dialogs.
CREATE TABLE tbl_CommandText_013 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);
CREATE TABLE tbl_MessageText_013 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_046 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_047 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_054 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('001', 'Es wurde nichts gewählt.', 'Nothing was selected.'),
    ('003', 'Einfügepunkt des Koordinatenpunkts [ObenLinks/ObenRechts/UntenLinks/UntenRechts]:',
            'Insertion point of the coordinate point [UpperLeft/UpperRight/LowerLeft/LowerRight]:'),
    ('004', 'Textecke [ObenLinks/ObenRechts/UntenLinks/UntenRechts] <ObenRechts>:',
            'Text corner [UpperLeft/UpperRight/LowerLeft/LowerRight] <UpperRight>:'),
    ('005', 'Koordinatenpunkt wählen:', 'Select a coordinate point:'),
    ('016', 'Das gewählte Objekt ist kein Koordinatenpunkt.', 'The selected object is not a coordinate point.'),
    ('021', 'Linke obere Ecke der Koordinatenliste:', 'Upper left corner of the coordinate list:'),
    ('022', 'Koordinatenliste wählen:', 'Select a coordinate list:'),
    ('024', 'Das gewählte Objekt ist keine Koordinatenliste.', 'The selected object is not a coordinate list.');

INSERT INTO tbl_MessageText_013 (tid, german, english) VALUES
    ('020', 'Die Zeichnung enthält keine Koordinatenpunkte.', 'The drawing holds no coordinate points.');

-- The coordinate point dialog: caption; group boxes 205, 206; check box 300; labels 207, 208; OK,
-- Abbrechen.
INSERT INTO tbl_DialogElement_046 (tid, german, english) VALUES
    ('000', 'Kobar Koordinatenpunkt', 'Kobar coordinate point'),
    ('001', 'Punktname', 'Point name'),
    ('002', 'Nummerierung', 'Numbering'),
    ('003', 'Automatisch nummerieren', 'Number automatically'),
    ('004', 'Startnummer:', 'Start number:'),
    ('005', 'Gruppe:', 'Group:'),
    ('006', 'OK', 'OK'),
    ('007', 'Abbrechen', 'Cancel');

-- The coordinate list dialog: caption; group boxes 205 to 208; check box 300; radio buttons 260 to
-- 263; OK, Abbrechen.
INSERT INTO tbl_DialogElement_047 (tid, german, english) VALUES
    ('000', 'Kobar Koordinatenliste', 'Kobar coordinate list'),
    ('001', 'Gruppe', 'Group'),
    ('002', 'Koordinatensystem', 'Coordinate system'),
    ('003', 'Format', 'Format'),
    ('004', 'Spalten', 'Columns'),
    ('005', 'Z-Koordinate', 'Z coordinate'),
    ('006', 'Weltkoordinaten', 'World coordinates'),
    ('007', 'System des Punkts', 'The point''s own system'),
    ('008', 'Kartesisch (X, Y)', 'Cartesian (X, Y)'),
    ('009', 'Geodätisch (Rechts, Hoch)', 'Geodetic (easting, northing)'),
    ('010', 'OK', 'OK'),
    ('011', 'Abbrechen', 'Cancel');

-- The text change dialog: the captions of point names, list texts and height point texts; group
-- box 205; OK, Abbrechen.
INSERT INTO tbl_DialogElement_054 (tid, german, english) VALUES
    ('000', 'Kobar Punktname ändern', 'Kobar change point name'),
    ('001', 'Kobar Text ändern', 'Kobar change text'),
    ('002', 'Kobar Höhenpunkt-Text ändern', 'Kobar change height point text'),
    ('003', 'Text', 'Text'),
    ('004', 'OK', 'OK'),
    ('005', 'Abbrechen', 'Cancel');

INSERT INTO tbl_ApplTranslation (tid, german, english) VALUES
    ('Gruppe', 'Gruppe', 'Group');
