-- Group 13: the texts of the inscription command and its dialog.
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('008', 'Einfügepunkt der Beschriftung:', 'Insertion point of the inscription:'),
    ('009', 'Drehwinkel der Beschriftung <0>:', 'Rotation of the inscription <0>:');

-- The inscription dialog: caption; group boxes 205 to 212; radio buttons 260 to 271; group boxes and
-- labels 213 to 216; OK, Abbrechen.
CREATE TABLE tbl_DialogElement_041 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
INSERT INTO tbl_DialogElement_041 (tid, german, english) VALUES
    ('000', 'Kobar Beschriftung', 'Kobar inscription'),
    ('001', 'Text', 'Text'),
    ('002', 'Ausrichtung', 'Alignment'),
    ('003', 'Textstil', 'Text style'),
    ('004', 'Layer', 'Layer'),
    ('005', 'Farbe', 'Colour'),
    ('006', 'Texthöhe', 'Text height'),
    ('007', 'Zeilenabstand', 'Line spacing'),
    ('008', 'Zeilenfaktor', 'Line factor'),
    ('009', 'OL', 'TL'),
    ('010', 'OZ', 'TC'),
    ('011', 'OR', 'TR'),
    ('012', 'ML', 'ML'),
    ('013', 'MZ', 'MC'),
    ('014', 'MR', 'MR'),
    ('015', 'L', 'L'),
    ('016', 'Z', 'C'),
    ('017', 'R', 'R'),
    ('018', 'UL', 'BL'),
    ('019', 'UZ', 'BC'),
    ('020', 'UR', 'BR'),
    ('021', 'Sonderzeichen', 'Special characters'),
    ('022', 'mm', 'mm'),
    ('023', 'mm', 'mm'),
    ('024', 'x Texthöhe', 'x text height'),
    ('025', 'OK', 'OK'),
    ('026', 'Abbrechen', 'Cancel');
