-- Group 7: the texts of the list commands (KOBAR_ListUI): local command names, command-line texts
-- (prompts with their keywords between "[" and "]", notes), messages and dialog text set 6 (the
-- bar-list texts). "§1" in a command text is the number the command proposes; in a message "*" is
-- a line break and "$" the file or the positions the command names.
CREATE TABLE tbl_CommandText_007 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_MessageText_007 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_DialogElement_006 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_ApplCommands (tid, german, english) VALUES
    ('STEELBARLIST',   'STABSTAHLLISTE',   'BARLIST'),
    ('BENDINGLIST',    'BIEGELISTE',       'BENDINGSCHEDULE'),
    ('BENDINGHEIGHT',  'BIEGELISTEHOEHE',  'SCHEDULEHEIGHT'),
    ('BENDINGEXPORT',  'BIEGELISTEEXPORT', 'SCHEDULEEXPORT'),
    ('MESHLIST',       'MATTENLISTE',      'MESHLIST'),
    ('MESHEXPORT',     'MATTENEXPORT',     'MESHEXPORT'),
    ('STEELBARRANGE',  'STABSTAHLBEREICH', 'BARLISTRANGE'),
    ('ABSBENDINGLIST', 'ABSBIEGELISTE',    'BVBSEXPORT');

INSERT INTO tbl_CommandText_007 (tid, german, english) VALUES
    ('001', 'Einfügepunkt der Mattenliste zeigen:', 'Show the insertion point of the mesh list:'),
    ('002', 'Einfügepunkt der Stabstahlliste zeigen:', 'Show the insertion point of the bar list:'),
    ('004', 'Es wurde nichts gewählt.', 'Nothing was selected.'),
    ('006', 'Stabstahlliste wählen:', 'Select bar list:'),
    ('007', 'Das gewählte Objekt ist keine Stabstahlliste.', 'The selected object is not a bar list.'),
    ('008', 'Erste Positionsnummer der Liste <§1> [Alle]:', 'First position number of the list <§1> [All]:'),
    ('009', 'Letzte Positionsnummer der Liste <§1> [Abbrechen]:', 'Last position number of the list <§1> [Cancel]:'),
    ('010', 'Die erste Positionsnummer muss unter 1000 liegen.', 'The first position number must be below 1000.'),
    ('011', 'Die letzte Positionsnummer muss unter 1000 liegen.', 'The last position number must be below 1000.'),
    ('012', 'Die letzte Positionsnummer muss über der ersten liegen.', 'The last position number must be above the first.'),
    ('013', 'Einfügepunkt der Biegeliste zeigen [Höhe]:', 'Show the insertion point of the bending schedule [Height]:'),
    ('014', 'Größte Höhe der Biegeliste in mm (ab 287):', 'Largest height of the bending schedule in mm (287 or more):'),
    ('015', 'Die Höhe muss mindestens 287 mm betragen.', 'The height must be at least 287 mm.'),
    ('016', 'Biegeliste wählen:', 'Select bending schedule:'),
    ('017', 'Das gewählte Objekt ist keine Biegeliste.', 'The selected object is not a bending schedule.');

INSERT INTO tbl_MessageText_007 (tid, german, english) VALUES
    ('001', 'Die Zeichnung enthält keine Matten.', 'The drawing holds no meshes.'),
    ('003', 'Die Zeichnung enthält keine Positionen.', 'The drawing holds no positions.'),
    ('009', 'Die BVBS-Datei wurde geschrieben:*$', 'The BVBS file was written:*$'),
    ('010', 'Die BVBS-Datei konnte nicht geschrieben werden:*$*Eine frühere Datei dieses Namens ist unverändert.', 'The BVBS file could not be written:*$*An earlier file of that name is unchanged.'),
    ('011', 'Diese Positionen stehen ohne Biegeform in der BVBS-Datei:*$', 'These positions are in the BVBS file without their bending shape:*$'),
    ('012', 'Die Zeichnung ist noch nicht gespeichert. Die Liste wird neben der Zeichnung abgelegt: bitte speichern Sie die Zeichnung zuerst.', 'The drawing has not been saved yet. The list is written beside the drawing: please save the drawing first.');

INSERT INTO tbl_DialogElement_006 (tid, german, english) VALUES
    ('000', 'KOBAR Stabstahlliste', 'KOBAR bar list'),
    ('001', 'Zusatztexte Eisenliste', 'Additional texts of the lists'),
    ('002', 'Anzahl Ausführungen', 'Number of productions'),
    ('003', 'Stahlgüte:', 'Steel grade:'),
    ('004', 'Betongüte 1:', 'Concrete grade 1:'),
    ('005', 'Betongüte 2:', 'Concrete grade 2:'),
    ('006', 'Betondeckung 1:', 'Concrete cover 1:'),
    ('007', 'Betondeckung 2:', 'Concrete cover 2:'),
    ('008', 'Anzahl:', 'Number:'),
    ('009', 'Einfügen', 'Insert'),
    ('010', 'Ändern', 'Update'),
    ('011', 'Abbrechen', 'Cancel');
