-- Group 10: the texts of the distribution placing commands (KOBAR_PlaceUI): local command names,
-- command-line texts (prompts with their keywords between "[" and "]", notes), messages and the
-- placing dialogs' text sets. "%1" in a command text and "$" in a message are values the command
-- puts in.
CREATE TABLE tbl_CommandText_010 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_MessageText_010 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

-- Dialog text sets: element 0 the caption, then the controls in the order each dialog expects.
CREATE TABLE tbl_DialogElement_021 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_022 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_023 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_024 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_025 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_026 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_027 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_028 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_ApplCommands (tid, german, english) VALUES
    ('POSPLACED',       'VERLEGEN',          'PLACEBAR'),
    ('POSCUTMULTI',     'SCHNITT',           'SECTION'),
    ('POSRASTERFREE',   'RASTERFREI',        'FREEGRID'),
    ('POSBORDER',       'RAND',              'EDGE'),
    ('POSCUTSINGLE',    'SCHNITTEINZEL',     'SECTIONSINGLE'),
    ('POSBARSINGLE',    'EINZELSTAB',        'LINEBARS'),
    ('POSRASTSECT',     'RASTERSCHNITT',     'SECTIONGRID'),
    ('EDITCUTMULTI',    'SCHNITTAENDERN',    'EDITSECTION'),
    ('EDITBORDER',      'RANDAENDERN',       'EDITEDGE'),
    ('BORDERCOVER',     'RANDDECKUNG',       'EDGECOVER'),
    ('EDITRASTER',      'RASTERAENDERN',     'EDITGRID'),
    ('EDITCUTSINGLE',   'EINZELSCHNITTAENDERN', 'EDITSECTIONSINGLE'),
    ('BARSINGLEOFFSET', 'EINZELSTABVERSATZ', 'LINEBARSOFFSET'),
    ('EDITBARSINGLE',   'EINZELSTABAENDERN', 'EDITLINEBARS'),
    ('POSCUTSIDE',      'SCHNITTSEITE',      'SECTIONSIDE'),
    ('BORDEROFFSET',    'RANDEINRUECKEN',    'EDGEINDENT'),
    ('RASTERIZEOFFSET', 'RASTEREINRUECKEN',  'GRIDINDENT'),
    ('CHANGEVARIANT',   'VARIANTE',          'VARIANT'),
    ('MIRRORVARIANT',   'VARIANTESPIEGELN',  'MIRRORVARIANT');

INSERT INTO tbl_CommandText_010 (tid, german, english) VALUES
    ('001', 'Linie, Bogen, Kreis, Polylinie oder verlegten Stab wählen [Punkte]:',
            'Select line, arc, circle, polyline or placed bar [Points]:'),
    ('002', 'Es wurde nichts gewählt.', 'Nothing was selected.'),
    ('004', 'Ersten Punkt zeigen:', 'Specify first point:'),
    ('005', 'Zweiten Punkt zeigen:', 'Specify second point:'),
    ('006', 'Neuen Anfangspunkt zeigen [Beibehalten]:', 'Specify new start point [Keep]:'),
    ('007', 'Anfangs- und Endpunkt dürfen nicht zusammenfallen.', 'Start and end point must not coincide.'),
    ('008', 'Neuen Endpunkt zeigen [Beibehalten]:', 'Specify new end point [Keep]:'),
    ('009', 'Seite der Bewehrung zeigen [Abbrechen]:', 'Specify the side of the reinforcement [Cancel]:'),
    ('010', 'Schnittverteilung wählen:', 'Select section distribution:'),
    ('011', 'Das gewählte Objekt ist keine Schnittverteilung.', 'The selected object is not a section distribution.'),
    ('012', 'Position oder Sonderform wählen:', 'Select position or special shape:'),
    ('013', 'Das gewählte Objekt ist keine Position und keine Sonderform.',
            'The selected object is neither a position nor a special shape.'),
    ('014', 'Bezugspunkt zeigen:', 'Specify reference point:'),
    ('015', 'Einfügepunkt zeigen:', 'Specify insertion point:'),
    ('016', 'Einfügepunkt zeigen [Z/L/R/O/U/OL/OR/UL/UR]:', 'Specify insertion point [C/L/R/T/B/TL/TR/BL/BR]:'),
    ('017', 'Einzelstab im Schnitt wählen:', 'Select single bar in section:'),
    ('018', 'Das gewählte Objekt ist kein Einzelstab im Schnitt.', 'The selected object is not a single bar in section.'),
    ('019', 'Gerade Schnittverteilung wählen:', 'Select straight section distribution:'),
    ('020', 'Das gewählte Objekt ist keine gerade Schnittverteilung.',
            'The selected object is not a straight section distribution.'),
    ('021', 'Linie, Polyliniensegment oder Einzelstabverteilung wählen [Punkte]:',
            'Select line, polyline segment or line distribution [Points]:'),
    ('022', 'Bitte eine Linie oder Polylinie wählen.', 'Please select a line or polyline.'),
    ('023', 'Bogensegmente können nicht gewählt werden.', 'Arc segments cannot be selected.'),
    ('024', 'Einzelstabverteilung wählen:', 'Select line distribution:'),
    ('025', 'Das gewählte Objekt ist keine Einzelstabverteilung.', 'The selected object is not a line distribution.'),
    ('026', 'Betondeckung in mm <%1>:', 'Concrete cover in mm <%1>:'),
    ('027', 'Linie, Bogen, Kreis, Polylinie oder Randverteilung wählen [Punkte]:',
            'Select line, arc, circle, polyline or edge distribution [Points]:'),
    ('028', 'Bitte eine Linie, einen Bogen, einen Kreis oder eine Polylinie wählen.',
            'Please select a line, arc, circle or polyline.'),
    ('030', 'Segmentlänge wählen:', 'Select segment length:'),
    ('031', 'Segmentlänge wählen <letzte>:', 'Select segment length <last>:'),
    ('032', 'Das gewählte Objekt ist keine Segmentlänge.', 'The selected object is not a segment length.'),
    ('033', 'Ersten Punkt der Rasterlinie zeigen [Ändern]:', 'Specify first point of the grid line [Edit]:'),
    ('034', 'Zweiten Punkt der Rasterlinie zeigen:', 'Specify second point of the grid line:'),
    ('035', 'Freie Rasterverteilung wählen:', 'Select free grid distribution:'),
    ('036', 'Das gewählte Objekt ist keine freie Rasterverteilung.', 'The selected object is not a free grid distribution.'),
    ('037', 'Versatz in mm <%1>:', 'Offset in mm <%1>:'),
    ('038', 'Randverteilung wählen:', 'Select edge distribution:'),
    ('039', 'Das gewählte Objekt ist keine Randverteilung.', 'The selected object is not an edge distribution.'),
    ('040', 'Winkel zeigen:', 'Specify angle:'),
    ('041', 'Der Winkel darf höchstens 75° betragen.', 'The angle may be at most 75°.'),
    ('042', 'Randeisen [Eingerückt/Normal] <Eingerückt>:', 'Edge bars [Indented/Normal] <Indented>:'),
    ('043', 'Die Verteilung würde kürzer als ihre Mindestlänge.', 'The distribution would become shorter than its minimum length.'),
    ('044', 'Der verlegte Stab kann nicht mit seiner Form verknüpft werden und wurde nicht erzeugt.',
            'The placed bar cannot be linked to its shape and was not created.');

INSERT INTO tbl_MessageText_010 (tid, german, english) VALUES
    ('001', 'Die Zeichnung enthält keine Position.', 'The drawing holds no position.'),
    ('002', 'Die Stückzahl muss mindestens 2 sein.', 'The bar count must be at least 2.'),
    ('003', 'Die Stückzahl darf höchstens $ sein.', 'The bar count may be at most $.'),
    ('004', 'Das Raster muss mindestens $ mm sein.', 'The spacing must be at least $ mm.'),
    ('005', 'Das Raster darf höchstens $ mm sein.', 'The spacing may be at most $ mm.'),
    ('006', 'Das Raster ist kleiner als das Mindestraster von $ mm für diesen Durchmesser.',
            'The spacing is below the minimum spacing of $ mm for this diameter.'),
    ('007', 'Parallele Stäbe sind auf einem Bogen über einem Halbkreis nicht möglich.',
            'Parallel bars are not possible on an arc of more than a half circle.');

INSERT INTO tbl_DialogElement_021 (tid, german, english) VALUES
    ('000', 'Kobar Einzelstab', 'Kobar line distribution'),
    ('001', 'Nummer', 'Number'),
    ('002', 'Versatz', 'Offset'),
    ('003', 'Dargestellte Länge', 'Drawn length'),
    ('004', 'OK', 'OK'),
    ('005', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_023 (tid, german, english) VALUES
    ('000', 'Kobar Raster', 'Kobar spacing'),
    ('001', 'Raster', 'Spacing'),
    ('002', 'OK', 'OK'),
    ('003', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_024 (tid, german, english) VALUES
    ('000', 'Kobar Stück', 'Kobar bar count'),
    ('001', 'neue Stückzahl', 'New bar count'),
    ('002', 'Stk.', 'pcs.'),
    ('003', 'OK', 'OK'),
    ('004', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_028 (tid, german, english) VALUES
    ('000', 'Kobar Ansicht Bewehrung', 'Kobar reinforcement view'),
    ('001', 'Ansicht wählen', 'Choose view'),
    ('002', 'Oben', 'Top'),
    ('003', 'Vorne', 'Front'),
    ('004', 'Seite', 'Side'),
    ('005', 'OK', 'OK'),
    ('006', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_026 (tid, german, english) VALUES
    ('000', 'Kobar Schnittverteilung', 'Kobar section distribution'),
    ('001', 'Nummer', 'Number'),
    ('002', 'Erstes Ende', 'First end'),
    ('003', 'Zweites Ende', 'Second end'),
    ('004', 'Austeilung', 'Distribution'),
    ('005', 'Durchmesser', 'Diameter'),
    ('006', 'Geometrie', 'Geometry'),
    ('007', 'sichtbar', 'visible'),
    ('008', 'sichtbar', 'visible'),
    ('009', 'nach Raster', 'by spacing'),
    ('010', 'nach Stück', 'by count'),
    ('011', 'Stk.', 'pcs.'),
    ('012', 'Automatisch', 'Automatic'),
    ('013', 'Manuell', 'Manual'),
    ('014', 'versetzt', 'offset'),
    ('015', 'OK', 'OK'),
    ('016', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_027 (tid, german, english) VALUES
    ('000', 'Kobar Geschnittene Bewehrung', 'Kobar bar in section'),
    ('001', 'Nummer', 'Number'),
    ('002', 'Ausrichtung zum Einfügepunkt', 'Alignment to the insertion point'),
    ('003', 'Durchmesser', 'Diameter'),
    ('004', 'Automatisch', 'Automatic'),
    ('005', 'Manuell', 'Manual'),
    ('006', 'OK', 'OK'),
    ('007', 'Abbrechen', 'Cancel');
