-- Group 13: the texts of the numbered-text and leader-text commands.
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('026', 'Text zum Nummerieren wählen:', 'Select the text to number:'),
    ('027', 'Das gewählte Objekt ist kein Text.', 'The selected object is not a text.'),
    ('028', 'Basispunkt:', 'Base point:'),
    ('030', 'Nächste Nummer <%1>:', 'Next number <%1>:'),
    ('031', 'Präfix (bisher "§", Eingabe ohne Text für keins):', 'Prefix (so far "§", an empty answer for none):'),
    ('032', 'Suffix (bisher "§", Eingabe ohne Text für keins):', 'Suffix (so far "§", an empty answer for none):'),
    ('033', 'Einfügepunkt des Texts:', 'Insertion point of the text:'),
    ('060', 'Textseite [Links/Rechts] <Rechts>:', 'Text side [Left/Right] <Right>:'),
    ('061', 'Linienmodus [Kurz/Zwischen/Aussen] <Zwischen>:', 'Line mode [Short/Between/Outside] <Between>:'),
    ('062', 'Aufbaurichtung [Aufwärts/Abwärts] <Abwärts>:', 'Build direction [Up/Down] <Down>:');

INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('056', 'Hinweistext wählen:', 'Select a leader text:'),
    ('057', 'Das gewählte Objekt ist kein Hinweistext.', 'The selected object is not a leader text.'),
    ('058', 'Hinweispunkt:', 'Leader point:'),
    ('059', 'Textpunkt [Links/Rechts]:', 'Text point [Left/Right]:');

-- The leader-text dialog: caption; group boxes 205 to 208; label 209; group boxes 210 to 214; radio
-- buttons 260 to 264; OK, Abbrechen.
CREATE TABLE tbl_DialogElement_057 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
INSERT INTO tbl_DialogElement_057 (tid, german, english) VALUES
    ('000', 'Kobar Hinweistext', 'Kobar leader text'),
    ('001', 'Text', 'Text'),
    ('002', 'Textstil', 'Text style'),
    ('003', 'Layer', 'Layer'),
    ('004', 'Texthöhe', 'Text height'),
    ('005', 'mm', 'mm'),
    ('006', 'Textfarbe', 'Text colour'),
    ('007', 'Linienfarbe', 'Leader colour'),
    ('008', 'Linie', 'Line'),
    ('009', 'Textaufbau', 'Rows'),
    ('010', 'Sonderzeichen', 'Special characters'),
    ('011', 'keine Linie zwischen Text', 'no line between the rows'),
    ('012', 'Linie zwischen Text', 'line between the rows'),
    ('013', 'Linie über/unter Text', 'line above or below the text'),
    ('014', 'oberhalb', 'upwards'),
    ('015', 'unterhalb', 'downwards'),
    ('016', 'OK', 'OK'),
    ('017', 'Abbrechen', 'Cancel');
