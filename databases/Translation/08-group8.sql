-- Group 8: the texts of the settings module (KOBAR_InitUI): command-line texts, messages and the
-- dialogs' text sets 50 (page set-up), 51 (sheet definition) and 53 (languages). The module's
-- commands keep their global names in every language. "§1" and "§2" in a command text and "$1"
-- and "$2" in a message are values the command puts in.
CREATE TABLE tbl_CommandText_008 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_MessageText_008 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_DialogElement_050 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_051 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_053 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_CommandText_008 (tid, german, english) VALUES
    -- a setting by its key and its current value, then the range it takes
    ('001', 'Neuer Wert für §1 <§2>:', 'New value of §1 <§2>:'),
    ('002', 'Bitte einen Wert von §1 bis §2 eingeben:', 'Please enter a value from §1 to §2:'),
    -- page set-up: the plot window, without and with a sheet on the layout
    ('003', 'Erste Ecke des Plotfensters zeigen:', 'Show the first corner of the plot window:'),
    ('004', 'Erste Ecke des Plotfensters zeigen oder Enter für das Blatt:', 'Show the first corner of the plot window or Enter for the sheet:'),
    ('005', 'Gegenüberliegende Ecke des Plotfensters zeigen:', 'Show the opposite corner of the plot window:'),
    -- sheet definition: the corner of a new sheet, then its size
    ('006', 'Linke untere Ecke des Blattes zeigen:', 'Show the lower left corner of the sheet:'),
    ('007', 'Rechte obere Ecke des Blattes zeigen:', 'Show the upper right corner of the sheet:');

INSERT INTO tbl_MessageText_008 (tid, german, english) VALUES
    ('001', 'Dieser Befehl arbeitet in einem Layout. Bitte wechseln Sie in den Papierbereich.',
            'This command works in a layout. Please change to paper space.'),
    ('002', 'Die Layoutverwaltung des CAD-Programms steht nicht zur Verfügung.',
            'The layout manager of the CAD program is not available.'),
    ('004', 'Die Papiergrößen von Kobar fehlen: es kann kein Papier gewählt werden.',
            'Kobar''s paper sizes are missing: no paper can be chosen.'),
    ('005', 'Die Prüfung der Ploteinstellungen des CAD-Programms steht nicht zur Verfügung.',
            'The plot settings validator of the CAD program is not available.'),
    ('006', 'Das Layout kann nicht geändert werden.',
            'The layout cannot be changed.'),
    ('007', 'Die Druckerkonfiguration kann dem Layout nicht zugewiesen werden.',
            'The plot configuration cannot be given to the layout.'),
    ('008', 'Die Plotstiltabelle kann dem Layout nicht zugewiesen werden.',
            'The plot style table cannot be given to the layout.'),
    ('009', 'Die Druckerkonfiguration bietet das gewählte Papier nicht an.',
            'The plot configuration does not offer the paper chosen.'),
    ('016', 'Bitte geben Sie einen Wert von $1 bis $2 ein.',
            'Please enter a value from $1 to $2.'),
    ('017', 'Die Blatteinstellungen wurden als Vorgabe für diese Zeichnung gespeichert.',
            'The sheet settings were saved as defaults for this drawing.'),
    ('018', 'Die Blatteinstellungen wurden als Vorgabe für neue Zeichnungen gespeichert.',
            'The sheet settings were saved as defaults for new drawings.'),
    ('019', 'Die Blatteinstellungen konnten nicht als Vorgabe für neue Zeichnungen gespeichert werden.',
            'The sheet settings could not be saved as defaults for new drawings.'),
    ('020', 'Die Blatteinstellungen wurden auf die anderen Blätter der Zeichnung übertragen.',
            'The sheet settings were copied to the other sheets of the drawing.'),
    ('021', 'Die Blatteinstellungen konnten nicht auf alle Blätter der Zeichnung übertragen werden.',
            'The sheet settings could not be copied to every sheet of the drawing.'),
    ('022', 'Es steht keine Druckerkonfiguration von Kobar zur Verfügung: weder ein PDF-Drucker noch eine eigene Konfiguration ist eingerichtet.',
            'No Kobar plot configuration is available: neither a PDF printer nor a configuration of your own is set up.'),
    ('023', 'Das CAD-Programm hat keine Plotstiltabellen. Trotzdem fortfahren?',
            'The CAD program has no plot style tables. Go on all the same?'),
    ('024', 'Keine Druckerkonfiguration von Kobar ist im CAD-Programm eingerichtet.',
            'None of Kobar''s plot configurations is set up in the CAD program.'),
    ('026', 'Die Druckerkonfiguration wurde als Vorgabe gespeichert.',
            'The plot configuration was saved as the default.'),
    ('027', 'Die Plotstiltabelle wurde als Vorgabe gespeichert.',
            'The plot style table was saved as the default.');

-- page set-up: caption, paper, plot configuration, plot style table, OK, Cancel
INSERT INTO tbl_DialogElement_050 (tid, german, english) VALUES
    ('000', 'KOBAR Seiteneinrichtung', 'KOBAR page set-up'),
    ('001', 'Gewählte Papiergröße', 'Paper size chosen'),
    ('002', 'Druckerkonfiguration', 'Plot configuration'),
    ('003', 'Plotstiltabelle', 'Plot style table'),
    ('004', 'OK', 'OK'),
    ('005', 'Abbrechen', 'Cancel');

-- sheet definition: caption, then the controls in the dialog's order
INSERT INTO tbl_DialogElement_051 (tid, german, english) VALUES
    ('000', 'KOBAR Blattdefinition', 'KOBAR sheet definition'),
    ('001', 'Blattgröße', 'Sheet size'),
    ('002', 'Name:', 'Name:'),
    ('003', 'Breite:', 'Width:'),
    ('004', 'Höhe:', 'Height:'),
    ('005', 'Zeichnungsrahmen', 'Drawing frame'),
    ('006', 'Links:', 'Left:'),
    ('007', 'Rechts:', 'Right:'),
    ('008', 'Oben:', 'Top:'),
    ('009', 'Unten:', 'Bottom:'),
    ('010', 'Faltung', 'Folding'),
    ('011', 'Heftrand', 'Binding'),
    ('012', 'Breite:', 'Width:'),
    ('013', 'Ecke Titelblatt', 'Title block corner'),
    ('014', 'Schnittrand', 'Cutting edge'),
    ('015', 'Aktuelle Zeichnung', 'This drawing'),
    ('016', 'Neue Zeichnungen', 'New drawings'),
    ('017', 'Automatisch', 'Automatic'),
    ('018', 'Zeichnen', 'Draw'),
    ('019', 'Faltmarken', 'Fold marks'),
    ('020', 'Rahmen zeichnen', 'Draw the frame'),
    ('021', 'Einstellungen übertragen', 'Copy the settings'),
    ('022', 'Vorhandene Blattdefinitionen', 'Existing sheets'),
    ('023', 'Als Vorgabe speichern', 'Save as default'),
    ('024', 'Zeichnen', 'Draw'),
    ('025', 'Links', 'Left'),
    ('026', 'Oben', 'Top'),
    ('027', 'Heftmarke', 'Binding mark'),
    ('028', 'DIN 824-A', 'DIN 824-A'),
    ('029', 'DIN 824-B', 'DIN 824-B'),
    ('030', 'DIN 824-C', 'DIN 824-C'),
    ('031', 'OK', 'OK'),
    ('032', 'Abbrechen', 'Cancel');

-- languages: caption, text language, table language, save as default, OK, Cancel
INSERT INTO tbl_DialogElement_053 (tid, german, english) VALUES
    ('000', 'KOBAR Spracheinstellungen', 'KOBAR languages'),
    ('001', 'Sprache Textausgabe', 'Language of the texts'),
    ('002', 'Sprache Layer, Textstile', 'Language of layers and text styles'),
    ('003', 'Speichern', 'Save'),
    ('004', 'OK', 'OK'),
    ('005', 'Abbrechen', 'Cancel');

-- the page set-up's size text and its style table list's first entry
INSERT INTO tbl_ApplTranslation (tid, german, english) VALUES
    ('Länge', 'Länge', 'Length'),
    ('Höhe',  'Höhe',  'Height'),
    ('Keine', 'Keine', 'None');
