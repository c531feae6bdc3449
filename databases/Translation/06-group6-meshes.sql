-- Group 6: the texts of the mesh commands (KOBAR_MeshesUI): local command names, command-line texts
-- (prompts with their keywords between "[" and "]", notes), messages and the dialogs' text sets 5
-- (mesh dialog: the caption of a new mesh, that of an edit, then the controls) and 59 (marker
-- dialog). "%1" in a command text is the norm, group or type the command names. The marker jig's
-- prompt is text 11: text 3 is the note of a failed selection.
CREATE TABLE tbl_CommandText_006 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_MessageText_006 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_DialogElement_005 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_059 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_ApplCommands (tid, german, english) VALUES
    ('RFMESHNEW',    'MATTENEU',            'MESHNEW'),
    ('RFMESHEDIT',   'MATTEBEARBEITEN',     'MESHEDIT'),
    ('MESHMARK',     'MATTEMARKIEREN',      'MESHMARK'),
    ('MESHMARKEDIT', 'MATTEMARKBEARBEITEN', 'MESHMARKEDIT');

INSERT INTO tbl_CommandText_006 (tid, german, english) VALUES
    ('001', 'Es wurde nichts gewählt.', 'Nothing was selected.'),
    ('002', 'Einfügepunkt der Matte zeigen [UntenLinks/ObenLinks/UntenRechts/ObenRechts]:', 'Show the insertion point of the mesh [LowerLeft/UpperLeft/LowerRight/UpperRight]:'),
    ('003', 'Die Auswahl ist fehlgeschlagen.', 'The selection failed.'),
    ('004', 'Markierung Matte wählen:', 'Select mesh marker:'),
    ('005', 'Das gewählte Objekt ist keine Markierung Matte.', 'The selected object is not a mesh marker.'),
    ('006', 'Matte wählen:', 'Select mesh:'),
    ('007', 'Das gewählte Objekt ist keine Matte.', 'The selected object is not a mesh.'),
    ('008', 'Endpunkt der Hinweislinie zeigen <ohne Linie>:', 'Show the end point of the leader line <no line>:'),
    ('009', 'Endpunkt der neuen Hinweislinie zeigen:', 'Show the end point of the new leader line:'),
    ('010', 'Markierung an der zu entfernenden Linie wählen:', 'Select the marker at the line to remove:'),
    ('011', 'Position der Nummer zeigen:', 'Show the position of the number:'),
    ('012', 'Der Mattenkatalog enthält keine Mattengruppe der Norm %1.', 'The mesh catalogue holds no mesh group of the norm %1.'),
    ('013', 'Der Mattenkatalog enthält keinen Mattentyp der Gruppe %1.', 'The mesh catalogue holds no mesh type of the group %1.'),
    ('014', 'Der Mattenkatalog enthält keine Tafelgröße der Matte %1.', 'The mesh catalogue holds no sheet size of the mesh %1.');

INSERT INTO tbl_MessageText_006 (tid, german, english) VALUES
    ('001', 'Die Stückzahl muss mindestens 1 betragen.', 'The number of pieces must be at least 1.');

INSERT INTO tbl_DialogElement_005 (tid, german, english) VALUES
    ('000', 'KOBAR Matten', 'KOBAR meshes'),
    ('001', 'KOBAR Matten ändern', 'KOBAR change meshes'),
    ('002', 'Aktuelle Norm', 'Current norm'),
    ('003', 'Mattengruppe', 'Mesh group'),
    ('004', 'Mattentyp', 'Mesh type'),
    ('005', 'Dimensionen', 'Dimensions'),
    ('006', 'Breite', 'Width'),
    ('007', 'Länge', 'Length'),
    ('008', 'Gewicht', 'Weight'),
    ('009', 'Stück', 'Pieces'),
    ('010', 'OK', 'OK'),
    ('011', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_059 (tid, german, english) VALUES
    ('000', 'Kobar Markierung Matte ändern', 'Kobar change mesh marker'),
    ('001', 'Zugehörige Matte', 'Marked mesh'),
    ('002', 'Linien', 'Lines'),
    ('003', 'Ändern', 'Change'),
    ('004', 'Linie hinzufügen', 'Add line'),
    ('005', 'Linie entfernen', 'Remove line'),
    ('006', 'OK', 'OK'),
    ('007', 'Abbrechen', 'Cancel');
