-- Group 13: the block manager (BLOCKMAN) and the block change (BLOCKCHANGE): the prompts of the
-- symbol placement, the messages of the symbol library, the dialog text sets 43 and 55.
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('019', 'Einfügepunkt des Symbols:', 'Insertion point of the symbol:'),
    ('020', 'Drehwinkel <0>:', 'Rotation angle <0>:'),
    ('042', 'Blockreferenzen, Höhenpunkte und Koordinatenpunkte wählen, die einen anderen Block zeigen sollen.',
            'Select the block references, height points and coordinate points that are to show another block.');

INSERT INTO tbl_MessageText_013 (tid, german, english) VALUES
    ('017', 'Die Kategorie enthält keine Symbole.', 'The category holds no symbols.'),
    ('018', 'Der Ordner der Symbolbibliothek wurde nicht gefunden.', 'The folder of the symbol library was not found.'),
    ('019', 'Die Symbolbibliothek enthält keine Kategorien.', 'The symbol library holds no categories.');

-- The block manager: caption; group boxes 205 to 209; the page captions 210, 211; check boxes 300,
-- 301; Einfügen, Abbrechen. Its dialog text 1 names the scale shown beside the spin control.
CREATE TABLE tbl_DialogElement_043 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
INSERT INTO tbl_DialogElement_043 (tid, german, english) VALUES
    ('000', 'Kobar Blockmanager', 'Kobar block manager'),
    ('001', 'Symbole', 'Symbols'),
    ('002', 'Kategorien', 'Categories'),
    ('003', 'Layer', 'Layer'),
    ('004', 'Farbe', 'Colour'),
    ('005', 'Skalierung', 'Scale'),
    ('006', 'zurück', 'back'),
    ('007', 'weiter', 'next'),
    ('008', 'aktueller Layer', 'current layer'),
    ('009', 'aktuelle Farbe', 'current colour'),
    ('010', 'Einfügen', 'Insert'),
    ('011', 'Abbrechen', 'Cancel');
CREATE TABLE tbl_DialogText_043 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
INSERT INTO tbl_DialogText_043 (tid, german, english) VALUES
    ('001', 'Maßstab', 'Scale');

-- The block change dialog: caption; group box 205; OK, Abbrechen.
CREATE TABLE tbl_DialogElement_055 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
INSERT INTO tbl_DialogElement_055 (tid, german, english) VALUES
    ('000', 'Kobar Block ändern', 'Kobar change block'),
    ('001', 'Blöcke', 'Blocks'),
    ('002', 'OK', 'OK'),
    ('003', 'Abbrechen', 'Cancel');
