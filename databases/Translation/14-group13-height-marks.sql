-- Group 13: the texts of the height-mark and height-point commands and of their settings and type
-- dialogs.
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('002', 'Textecke der Höhenkote [ObenLinks/ObenRechts/UntenLinks/UntenRechts] <ObenRechts>:',
            'Text corner of the height mark [UpperLeft/UpperRight/LowerLeft/LowerRight] <UpperRight>:'),
    ('010', 'Der rote Kreis zeigt den Basispunkt der Höhenkote.',
            'The red circle shows the base point of the height mark.'),
    ('011', 'Basispunkt X = %1, Y = %2, Höhe = %3 m', 'Base point X = %1, Y = %2, level = %3 m'),
    ('012', 'Spitze der Höhenkote [ObenLinks/ObenRechts/UntenLinks/UntenRechts/Basispunkt] <Basispunkt>:',
            'Apex of the height mark [UpperLeft/UpperRight/LowerLeft/LowerRight/BasePoint] <BasePoint>:'),
    ('013', 'Basispunkt [Höhenkote] <%1, %2>:', 'Base point [HeightMark] <%1, %2>:'),
    ('015', 'Höhenkote mit dem Basispunkt wählen:', 'Select the height mark with the base point:'),
    ('017', 'Das gewählte Objekt ist keine Höhenkote.', 'The selected object is not a height mark.'),
    ('018', 'Höhe des Basispunkts in m <%1>:', 'Level of the base point in m <%1>:'),
    ('037', 'Höhenkote oder Höhenpunkt wählen <freier Höhenpunkt>:',
            'Select a height mark or height point <free height point>:'),
    ('038', 'Einfügepunkt des Höhenpunkts [ObenLinks/ObenRechts/UntenLinks/UntenRechts]:',
            'Insertion point of the height point [UpperLeft/UpperRight/LowerLeft/LowerRight]:'),
    ('039', 'Textecke der Höhenpunkte [ObenLinks/ObenRechts/UntenLinks/UntenRechts] <ObenRechts>:',
            'Text corner of the height points [UpperLeft/UpperRight/LowerLeft/LowerRight] <UpperRight>:'),
    ('040', 'Höhenpunkt wählen:', 'Select a height point:'),
    ('041', 'Das gewählte Objekt ist kein Höhenpunkt.', 'The selected object is not a height point.'),
    ('065', 'Das gewählte Objekt ist weder Höhenkote noch Höhenpunkt.',
            'The selected object is neither a height mark nor a height point.'),
    ('066', 'Der gewählte Höhenpunkt gehört zu keiner Höhenkote.',
            'The selected height point belongs to no height mark.'),
    ('067', 'Neue Höhenkote der Höhenpunkte wählen:', 'Select the new height mark of the height points:');

INSERT INTO tbl_MessageText_013 (tid, german, english) VALUES
    ('001', 'Die Kotenhöhe muss zwischen 0.1 und 1000 mm liegen.',
            'The height of the mark must lie between 0.1 and 1000 mm.'),
    ('002', 'Die Texthöhe muss zwischen 0.1 und 1000 mm liegen.',
            'The text height must lie between 0.1 and 1000 mm.');

-- The height-mark type dialog: caption; group box 205; OK, Abbrechen.
CREATE TABLE tbl_DialogElement_039 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
INSERT INTO tbl_DialogElement_039 (tid, german, english) VALUES
    ('000', 'Kobar Typen Höhenkote', 'Kobar height mark types'),
    ('001', 'Typen', 'Types'),
    ('002', 'OK', 'OK'),
    ('003', 'Abbrechen', 'Cancel');

-- The height-mark settings dialog: caption; group boxes 205 to 213; label 214; check boxes 300 to
-- 304; labels 215, 216; OK, Abbrechen.
CREATE TABLE tbl_DialogElement_040 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
INSERT INTO tbl_DialogElement_040 (tid, german, english) VALUES
    ('000', 'Kobar Höhenkote', 'Kobar height mark'),
    ('001', 'Kotentyp', 'Mark type'),
    ('002', 'Kotenhöhe', 'Mark height'),
    ('003', 'Kotenfarbe', 'Mark colour'),
    ('004', 'Eigenschaften', 'Properties'),
    ('005', 'Layer', 'Layer'),
    ('006', 'Texthöhe', 'Text height'),
    ('007', 'Textstil', 'Text style'),
    ('008', 'Textfarbe', 'Text colour'),
    ('009', 'Einheit', 'Unit'),
    ('010', 'aktuell:', 'current:'),
    ('011', 'gefüllt', 'filled'),
    ('012', 'positives Vorzeichen', 'positive sign'),
    ('013', '± wenn Höhe Null', '± when the level is zero'),
    ('014', 'Einheit schreiben', 'write the unit'),
    ('015', 'Null unterdrücken', 'suppress zeros'),
    ('016', 'aktuell:', 'current:'),
    ('017', 'Nachkomma:', 'Decimals:'),
    ('018', 'OK', 'OK'),
    ('019', 'Abbrechen', 'Cancel');
