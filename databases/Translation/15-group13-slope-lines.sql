-- Group 13, the slope lines: the prompts and notes of SLOPELINES and dialog text set 56.
CREATE TABLE tbl_DialogElement_056 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

-- §1 and §2 of 053 are the segments of the joined edge and those the picked curve brought.
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('043', 'Obere Kante wählen (Linie, Bogen, Polylinie) <Punkt>:',
            'Select the upper edge (line, arc, polyline) <point>:'),
    ('044', 'Untere Kante wählen (Linie, Bogen, Polylinie) <Punkt>:',
            'Select the lower edge (line, arc, polyline) <point>:'),
    ('045', 'Das gewählte Objekt ist keine Linie, kein Bogen und keine Polylinie.',
            'The selected object is no line, arc or polyline.'),
    ('046', 'Punkt der oberen Kante:', 'Point of the upper edge:'),
    ('047', 'Untere Kante wählen (Linie, Bogen, Polylinie):', 'Select the lower edge (line, arc, polyline):'),
    ('048', 'Punkt der unteren Kante:', 'Point of the lower edge:'),
    ('049', 'Leitlinie wählen oder [Oberkante/Unterkante] <keine>:',
            'Select the guide line or [Upper/Lower] <none>:'),
    ('050', 'Eine geschlossene Kurve kann keine Kante sein.', 'A closed curve cannot be an edge.'),
    ('051', 'Weiteres Segment wählen <fertig>:', 'Select a further segment <done>:'),
    ('052', 'Aus den Segmenten entstand keine Polylinie.', 'The segments made no polyline.'),
    ('053', 'Polylinie aus §1 Segmenten, davon §2 neu.', 'Polyline of §1 segments, §2 of them new.'),
    ('054', 'Neuer Startpunkt der Kante:', 'New start point of the edge:'),
    ('055', 'Neuer Endpunkt der Kante:', 'New end point of the edge:');

-- The slope lines dialog: caption; group 205, labels 206, 207; group 208, labels 209 to 211;
-- check box 300; groups 212, 213, 214; buttons 250, 252; group 215; buttons 251, 253; OK, Abbrechen.
INSERT INTO tbl_DialogElement_056 (tid, german, english) VALUES
    ('000', 'Kobar Böschungslinien', 'Kobar slope lines'),
    ('001', 'Linienabstand', 'Line spacing'),
    ('002', 'Abstand [mm]:', 'Spacing [mm]:'),
    ('003', 'Stückzahl:', 'Count:'),
    ('004', 'Linien', 'Lines'),
    ('005', 'Länge der langen Linien:', 'Length of the long lines:'),
    ('006', 'Länge der kurzen Linien:', 'Length of the short lines:'),
    ('007', 'Trimmung bei Punkt:', 'Trim at a point:'),
    ('008', 'mit langer Linie beginnen', 'begin with a long line'),
    ('009', 'Beginn', 'Start'),
    ('010', 'Ende', 'End'),
    ('011', 'Obere Kante', 'Upper edge'),
    ('012', 'Startpunkt ändern', 'Change start point'),
    ('013', 'Endpunkt ändern', 'Change end point'),
    ('014', 'Untere Kante', 'Lower edge'),
    ('015', 'Startpunkt ändern', 'Change start point'),
    ('016', 'Endpunkt ändern', 'Change end point'),
    ('017', 'OK', 'OK'),
    ('018', 'Abbrechen', 'Cancel');
