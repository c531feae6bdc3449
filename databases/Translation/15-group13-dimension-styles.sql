-- Group 13, the program dimension styles of DIMSET: its messages, the dialog text sets 36 (style
-- list), 37 (new style) and 38 (settings), the settings dialog's arrow texts and the name of the
-- template's style among the bases of a new style.
CREATE TABLE tbl_DialogElement_036 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_037 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_038 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tbl_DialogText_038 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

-- 005 to 007 refuse a new style's name, 008 to 013 a value of the settings; 090 a new style whose
-- base could not be read.
INSERT INTO tbl_MessageText_013 (tid, german, english) VALUES
    ('005', 'Die Tabelle der Bemaßungsstile kann nicht geändert werden.',
            'The table of dimension styles cannot be changed.'),
    ('006', 'Einen Bemaßungsstil dieses Namens gibt es bereits.', 'A dimension style of this name exists already.'),
    ('007', 'Dieser Name ist für einen Bemaßungsstil nicht zulässig.', 'This name is not allowed for a dimension style.'),
    ('008', 'Der Abstand vom Ursprung muss zwischen 0 und 1000 mm liegen.',
            'The offset from the origin must lie between 0 and 1000 mm.'),
    ('009', 'Die Länge der Hilfslinien muss zwischen 0 und 1000 mm liegen.',
            'The length of the extension lines must lie between 0 and 1000 mm.'),
    ('010', 'Die Höhe des Maßtexts muss zwischen 0.1 und 100 mm liegen.',
            'The height of the dimension text must lie between 0.1 and 100 mm.'),
    ('011', 'Die Größe des Maßpfeils muss zwischen 0.1 und 20 mm liegen.',
            'The size of the arrow must lie between 0.1 and 20 mm.'),
    ('012', 'Der Überstand der Maßlinie muss zwischen 0 und 20 mm liegen.',
            'The extension of the dimension line must lie between 0 and 20 mm.'),
    ('013', 'Der Überstand der Hilfslinie muss zwischen 0 und 20 mm liegen.',
            'The extension of the extension line must lie between 0 and 20 mm.'),
    ('090', 'Der Basisstil oder die Vorlage der Programmstile konnte nicht gelesen werden; es wurde kein Stil erstellt.',
            'The base style or the template of the program styles could not be read; no style was made.');

-- The style list: caption; group 205; buttons 250, 252, 251.
INSERT INTO tbl_DialogElement_036 (tid, german, english) VALUES
    ('000', 'Kobar Bemaßungsstile', 'Kobar dimension styles'),
    ('001', 'Programmstile', 'Program styles'),
    ('002', 'Ändern', 'Change'),
    ('003', 'Neuer Stil', 'New style'),
    ('004', 'Beenden', 'Close');

-- The new style: caption; labels 205, 206; Erstellen, Abbrechen.
INSERT INTO tbl_DialogElement_037 (tid, german, english) VALUES
    ('000', 'Kobar neuer Bemaßungsstil', 'Kobar new dimension style'),
    ('001', 'Name:', 'Name:'),
    ('002', 'Basisstil:', 'Base style:'),
    ('003', 'Erstellen', 'Create'),
    ('004', 'Abbrechen', 'Cancel');

-- The settings: caption; groups 205 to 219; check boxes 300, 301, 302; label 220; check boxes 303,
-- 304; labels 222, 223; OK, Abbrechen.
INSERT INTO tbl_DialogElement_038 (tid, german, english) VALUES
    ('000', 'Kobar Bemaßungsstil bearbeiten', 'Kobar edit dimension style'),
    ('001', 'Layer', 'Layer'),
    ('002', 'Textstil', 'Text style'),
    ('003', 'Farbe Maßtext', 'Colour of the text'),
    ('004', 'Farbe Maßlinie', 'Colour of the dimension line'),
    ('005', 'Farbe Hilfslinien', 'Colour of the extension lines'),
    ('006', 'Farbe Maßpfeile', 'Colour of the arrows'),
    ('007', 'Von Ursprung', 'From the origin'),
    ('008', 'Länge Hilfslinien', 'Length of the extension lines'),
    ('009', 'Höhe Maßtext', 'Height of the text'),
    ('010', 'Einheiten', 'Units'),
    ('011', 'Null in Nachkomma', 'Zeros in decimals'),
    ('012', 'Genauigkeit', 'Precision'),
    ('013', 'Maßpfeil', 'Arrow'),
    ('014', 'Darstellung mm', 'Millimetre digits'),
    ('015', 'Überstand', 'Extension'),
    ('016', 'Host-Standard', 'Host-Standard'),
    ('017', 'Einheit schreiben', 'Write the unit'),
    ('018', 'max. eine Null', 'at most one zero'),
    ('019', 'Pfeiltyp:', 'Arrow type:'),
    ('020', 'hochstellen', 'raised'),
    ('021', 'auf 5mm runden', 'round to 5 mm'),
    ('022', 'Maßlinie:', 'Dimension line:'),
    ('023', 'Hilfslinie:', 'Extension line:'),
    ('024', 'OK', 'OK'),
    ('025', 'Abbrechen', 'Cancel');

-- The size label of each arrow type (001 to 004) and the arrow types' names (005 to 008), which
-- the property palette shows too.
INSERT OR IGNORE INTO tbl_DialogText_038 (tid, german, english) VALUES
    ('001', 'Punktgröße', 'Dot size'),
    ('002', 'Strichlänge', 'Stroke length'),
    ('003', 'Pfeilgröße', 'Arrow size'),
    ('004', 'Größe', 'Size'),
    ('005', 'Punkt klein', 'Small dot'),
    ('006', 'Schrägstrich', 'Oblique stroke'),
    ('007', 'Pfeil geschlossen', 'Closed filled'),
    ('008', 'Kein', 'None');

INSERT INTO tbl_ApplTranslation (tid, german, english) VALUES
    ('<Kobar_Basisstil>', '<Kobar_Basisstil>', '<Kobar_base_style>');
