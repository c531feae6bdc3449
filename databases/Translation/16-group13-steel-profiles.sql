-- Group 13, the steel profiles: the prompts of placing a profile, its messages and dialog text
-- set 58.
CREATE TABLE tbl_DialogElement_058 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('063', 'Einfügepunkt des Stahlprofils:', 'Insertion point of the steel profile:'),
    ('064', 'Drehwinkel des Stahlprofils <0>:', 'Rotation angle of the steel profile <0>:');

INSERT INTO tbl_MessageText_013 (tid, german, english) VALUES
    ('023', 'Die Stahlprofil-Datenbank Steelprofiles.db3 kann nicht geöffnet werden.',
            'The steel profile database Steelprofiles.db3 cannot be opened.'),
    ('024', 'Die Länge muss zwischen 5 und 50000 mm liegen.', 'The length must lie between 5 and 50000 mm.');

-- The steel profiles dialog: caption; groups 205, 206, 207 to 212, 213, 214; radio buttons 260 to
-- 264; check box 300; labels 215, 218, 221, 224, 227, 230, 233, 143; OK, Abbrechen.
INSERT INTO tbl_DialogElement_058 (tid, german, english) VALUES
    ('000', 'Kobar Stahlprofile', 'Kobar steel profiles'),
    ('001', 'Profiltyp', 'Profile type'),
    ('002', 'Darstellung', 'Representation'),
    ('003', 'Layer Stahl Sichtbar', 'Layer of visible steel'),
    ('004', 'Farbe Stahl Sichtbar', 'Colour of visible steel'),
    ('005', 'Layer Stahl Verdeckt', 'Layer of hidden steel'),
    ('006', 'Farbe Stahl Verdeckt', 'Colour of hidden steel'),
    ('007', 'Layer Achsen', 'Layer of the axes'),
    ('008', 'Farbe Achsen', 'Colour of the axes'),
    ('009', 'Profildaten', 'Profile data'),
    ('010', 'Voransicht', 'Preview'),
    ('011', 'Querschnitt', 'Section'),
    ('012', 'Ansicht oben', 'View from above'),
    ('013', 'Ansicht unten', 'View from below'),
    ('014', 'Ansicht links', 'View from the left'),
    ('015', 'Ansicht rechts', 'View from the right'),
    ('016', 'Achsen anzeigen', 'Show axes'),
    ('017', 'Profilhöhe:', 'Height:'),
    ('018', 'Profilbreite:', 'Width:'),
    ('019', 'Stegstärke:', 'Web thickness:'),
    ('020', 'Flanschdicke:', 'Flange thickness:'),
    ('021', 'Querschnitt:', 'Section area:'),
    ('022', 'Oberfläche:', 'Surface:'),
    ('023', 'Gewicht:', 'Weight:'),
    ('024', 'Länge:', 'Length:'),
    ('025', 'OK', 'OK'),
    ('026', 'Abbrechen', 'Cancel');
