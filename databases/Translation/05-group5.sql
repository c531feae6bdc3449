-- Group 5: the texts of the scale module (KOBAR_ScaleUI): local command names, the command-line
-- texts of the scale and drawing-space commands and the texts of the drawing-space pane.
CREATE TABLE tbl_CommandText_005 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_ContextText_005 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

INSERT INTO tbl_ApplCommands (tid, german, english) VALUES
    ('SCALING',      'SKALIERUNG',      'SCALING'),
    ('DRAWSPACE',    'ZEICHENBEREICH',  'DRAWSPACE'),
    ('SETDRAWSPACE', 'SETZEBEREICH',    'SETDRAWSPACE'),
    ('LAYOUTWND',    'LAYOUTFENSTER',   'LAYOUTWND'),
    ('SETSCALE',     'SETZEMASZSTAB',   'SETSCALE');

-- 015 shows the current scale in place of %1.
INSERT INTO tbl_CommandText_005 (tid, german, english) VALUES
    ('001', 'Es wurde kein Objekt gefunden.', 'No object was found.'),
    ('002', 'Polylinie oder Zeichenbereich wählen:', 'Select a polyline or a drawing space:'),
    ('003', 'Das Objekt ist weder eine Polylinie noch ein Zeichenbereich.', 'The object is neither a polyline nor a drawing space.'),
    ('004', 'Ursprung des Zeichenbereichs angeben:', 'Specify the origin of the drawing space:'),
    ('005', 'Punkt auf der X-Achse angeben:', 'Specify a point on the X axis:'),
    ('006', 'Der Punkt liegt auf dem Ursprung.', 'The point lies on the origin.'),
    ('007', 'Zeichenbereich wählen:', 'Select a drawing space:'),
    ('008', 'Zeichenbereich wählen oder [Fenster]:', 'Select a drawing space or [Window]:'),
    ('009', 'Das Objekt ist kein Zeichenbereich.', 'The object is not a drawing space.'),
    ('010', 'Fenster im Modellbereich aufziehen.', 'Drag a window in model space.'),
    ('011', 'Erste Ecke angeben:', 'Specify the first corner:'),
    ('012', 'Gegenüberliegende Ecke angeben:', 'Specify the opposite corner:'),
    ('013', 'Das Fenster hat keine Breite.', 'The window has no width.'),
    ('014', 'Das Fenster hat keine Höhe.', 'The window has no height.'),
    ('015', 'Maßstab 1: eingeben <%1>:', 'Enter the scale 1: <%1>:'),
    ('016', 'Dieser Maßstab ist nicht vorgesehen.', 'This scale is not one of the drawing scales.'),
    ('017', 'Polylinie oder Zeichenbereich wählen <aktiver Zeichenbereich>:', 'Select a polyline or a drawing space <active drawing space>:'),
    ('018', 'Ansichtsfenster platzieren oder [Drehen]:', 'Place the viewport or [Rotate]:');

INSERT INTO tbl_ContextText_005 (tid, german, english) VALUES
    ('003', 'Zeichenbereich aus', 'Drawing space off'),
    ('004', 'Zeichenbereich aktiv', 'Drawing space active');
