-- Group 11: the texts of the label and marker commands (KOBAR_DescrUI): local command names,
-- command-line texts (prompts with their keywords between "[" and "]", notes), messages and the
-- dialogs' text sets 23 (spacing), 29 (label), 30 (stored remarks) and 31 (new remark); the
-- position-number dialog shares set 13. "%1" in a command text is a value the command puts in.
CREATE TABLE tbl_CommandText_011 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_MessageText_011 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

CREATE TABLE tbl_DialogElement_029 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_030 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_031 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_ApplCommands (tid, german, english) VALUES
    ('MARKDASH',      'MARKSTRICH',     'MARKDASH'),
    ('MARKSPIDER',    'MARKSPINNE',     'MARKSPIDER'),
    ('MARKCOMB',      'MARKKAMM',       'MARKCOMB'),
    ('MARKCIRCLE',    'MARKKREIS',      'MARKCIRCLE'),
    ('MARKLINERI',    'MARKLINIERE',    'MARKLINERIGHT'),
    ('MARKLINELE',    'MARKLINIELI',    'MARKLINELEFT'),
    ('MARKLINE',      'MARKLINIE',      'MARKLINE'),
    ('DESCRPLACED',   'BEZVERLEGT',     'PLACEDLABEL'),
    ('DESCREDIT',     'BEZBEARBEITEN',  'LABELEDIT'),
    ('DESCRPOSITION', 'BEZURSPRUNG',    'LABELORIGIN'),
    ('DESCRCHANGE',   'BEZWECHSELN',    'LABELSIDE'),
    ('DESCRDIRECT',   'BEZRICHTUNG',    'LABELDIRECTION'),
    ('DESCRANGLE',    'BEZWINKEL',      'LABELTEXTANGLE'),
    ('DESCRMULTI',    'BEZMULTI',       'LABELMULTI'),
    ('DESCRMEMOPOS',  'BEZBEMERKUNG',   'LABELREMARK'),
    ('MODESPIDER',    'SPINNENMODUS',   'SPIDERMODE'),
    ('MODECOMB',      'KAMMMODUS',      'COMBMODE'),
    ('TYPECOMB',      'KAMMTYP',        'COMBTYPE'),
    ('DESCRGRID',     'BEZRASTER',      'LABELSPACING');

INSERT INTO tbl_CommandText_011 (tid, german, english) VALUES
    ('001', 'Position des Symbols zeigen:', 'Show the position of the symbol:'),
    ('002', 'Rand- oder Schnittverteilung wählen:', 'Select edge or section distribution:'),
    ('003', 'Es wurde nichts gewählt.', 'Nothing was selected.'),
    ('004', 'Das gewählte Objekt ist keine Rand- oder Schnittverteilung.', 'The selected object is not an edge or section distribution.'),
    ('005', 'Das gewählte Objekt hat schon eine Markierung.', 'The selected object has a marker already.'),
    ('006', 'Position der Spinne zeigen [Ortho/Verbinden/Ausgerichtet/Horizontal/Vertikal/Seite]:', 'Show the position of the spider [Ortho/Join/Aligned/Horizontal/Vertical/Side]:'),
    ('007', 'Bezeichnung einer Spinne wählen:', 'Select the label of a spider:'),
    ('008', 'Bezeichnung einer Einzelspinne wählen:', 'Select the label of a single spider:'),
    ('009', 'Die Bezeichnung gehört zu einer anderen Markierungsart.', 'The label belongs to another kind of marker.'),
    ('010', 'Die Bezeichnung gehört zu einer anderen Verteilungsart.', 'The label belongs to another kind of distribution.'),
    ('011', 'Die Bezeichnung hat eine andere Positionsnummer.', 'The label has another position number.'),
    ('012', 'Das gewählte Objekt ist keine Bezeichnung.', 'The selected object is not a label.'),
    ('013', 'Position der Spinne zeigen oder Enter für %1 mm [Ortho/Verbinden/Ausgerichtet/Normal/Horizontal/Vertikal/Seite/Typ0/Typ1/Typ2/Typ3/Typ4/Typ5/Auto/Alle]:', 'Show the position of the spider or Enter for %1 mm [Ortho/Join/Aligned/Normal/Horizontal/Vertical/Side/Type0/Type1/Type2/Type3/Type4/Type5/Auto/All]:'),
    ('014', 'Position der Randspinne zeigen oder Enter für %1 mm [Ortho/Verbinden/Ausgerichtet/Normal/Horizontal/Vertikal/Seite/Typ0/Typ1/Typ2/Typ3/Typ4/Typ5/Auto/Alle]:', 'Show the position of the edge spider or Enter for %1 mm [Ortho/Join/Aligned/Normal/Horizontal/Vertical/Side/Type0/Type1/Type2/Type3/Type4/Type5/Auto/All]:'),
    ('015', 'Das gewählte Objekt ist keine Rand- oder Schnittverteilung.', 'The selected object is not an edge or section distribution.'),
    ('016', 'Position des Kamms zeigen oder Enter für %1 mm [Ortho/Ausgerichtet/Normal/Horizontal/Vertikal/Seite/Typ0/Typ1/Typ2/Typ3/Typ4/Typ5/Auto]:', 'Show the position of the comb or Enter for %1 mm [Ortho/Aligned/Normal/Horizontal/Vertical/Side/Type0/Type1/Type2/Type3/Type4/Type5/Auto]:'),
    ('017', 'Position des Randkamms zeigen oder Enter für %1 mm [Ortho/Ausgerichtet/Normal/Horizontal/Vertikal/Seite/Typ0/Typ1/Typ2/Typ3/Typ4/Typ5/Auto]:', 'Show the position of the edge comb or Enter for %1 mm [Ortho/Aligned/Normal/Horizontal/Vertical/Side/Type0/Type1/Type2/Type3/Type4/Type5/Auto]:'),
    ('018', 'Rasterverteilung wählen:', 'Select grid distribution:'),
    ('019', 'Das gewählte Objekt ist keine Rasterverteilung.', 'The selected object is not a grid distribution.'),
    ('020', 'Rand- oder Schnittverteilung wählen:', 'Select edge or section distribution:'),
    ('021', 'Verlegten Stab, Sonderform oder Linienverteilung wählen:', 'Select placed bar, special shape or line distribution:'),
    ('022', 'Das gewählte Objekt ist kein verlegter Stab, keine Sonderform und keine Linienverteilung.', 'The selected object is no placed bar, special shape or line distribution.'),
    ('023', 'Position des Strichs zeigen oder Enter für %1 mm [Ortho/Verbinden/Ausgerichtet/Horizontal/Vertikal/Seite]:', 'Show the position of the dash or Enter for %1 mm [Ortho/Join/Aligned/Horizontal/Vertical/Side]:'),
    ('024', 'Bezeichnung eines Strichs wählen:', 'Select the label of a dash:'),
    ('026', 'Position der Bezeichnung zeigen [Ausgerichtet/Normal/Horizontal/Vertikal/Seite]:', 'Show the position of the label [Aligned/Normal/Horizontal/Vertical/Side]:'),
    ('027', 'Markierung oder Bezeichnung wählen [Frei/Verknüpft]:', 'Select marker or label [Free/Linked]:'),
    ('028', 'Die Markierung hat schon eine Bezeichnung.', 'The marker has a label already.'),
    ('029', 'Das gewählte Objekt ist weder Markierung noch Bezeichnung.', 'The selected object is neither marker nor label.'),
    ('030', 'Bezeichnung wählen, die wiederholt wird:', 'Select the label to repeat:'),
    ('031', 'Position der Bezeichnung zeigen [Mitte/Rechts/Links/Oben/Unten/Horizontal/Vertikal/Seite]:', 'Show the position of the label [Center/Right/Left/Up/Down/Horizontal/Vertical/Side]:'),
    ('032', 'Bezeichnung wählen:', 'Select label:'),
    ('033', 'Stellung der Bemerkung [Unten/Hinter/Oben] <Unten>:', 'Position of the remark [Below/Behind/Above] <Below>:'),
    ('034', 'Winkel des Textes <0>:', 'Angle of the text <0>:'),
    ('035', 'Multiplikator <0>:', 'Multiplier <0>:'),
    ('036', 'Raster [Zeigen/Ausblenden] <Zeigen>:', 'Spacing [Show/Hide] <Show>:'),
    ('037', 'Spinnentyp -2 bis 5 <0>:', 'Spider type -2 to 5 <0>:'),
    ('038', 'Kammtyp -1 bis 5 <0>:', 'Comb type -1 to 5 <0>:'),
    ('039', 'Textrichtung [Ausgerichtet/Normal/Horizontal/Vertikal] <Ausgerichtet>:', 'Text direction [Aligned/Normal/Horizontal/Vertical] <Aligned>:'),
    ('040', 'Kammmodus 0 oder 1 <0>:', 'Comb mode 0 or 1 <0>:');

INSERT INTO tbl_MessageText_011 (tid, german, english) VALUES
    ('001', 'Die Zeichnung hat keine Positionen.', 'The drawing has no positions.'),
    ('002', 'Bitte eine Bemerkung eingeben.', 'Please type a remark.'),
    ('003', 'Diese Bemerkung ist schon gespeichert.', 'This remark is stored already.');

-- The spacing dialog's texts are dialog set 23, which the placing module's spacing dialog uses too.

-- The label dialog: caption, then 207, 208, 209, 210, 233, 212, 213, 234, 235, 214, 230, 231, 232,
-- 211, 215, 201, 202, 203, 216, 239, 241, 242, 238, 1, 2.
INSERT INTO tbl_DialogElement_029 (tid, german, english) VALUES
    ('000', 'Kobar Bezeichnung', 'Kobar label'),
    ('001', 'Positionsinfo', 'Position'),
    ('002', 'Stückzahl', 'Pieces'),
    ('003', 'Position:', 'Position:'),
    ('004', 'Text:', 'Text:'),
    ('005', 'Nummer', 'Number'),
    ('006', 'Gezählte Stück:', 'Counted pieces:'),
    ('007', 'Gezeigte Stück:', 'Shown pieces:'),
    ('008', 'Eingabe', 'Enter'),
    ('009', 'Bearbeiten', 'Edit'),
    ('010', 'Multiplikator:', 'Multiplier:'),
    ('011', 'Nur Summe', 'Sum only'),
    ('012', 'Raster ausblenden', 'Hide spacing'),
    ('013', 'Stückzahl ausblenden', 'Hide pieces'),
    ('014', 'Raster', 'Spacing'),
    ('015', 'Bemerkung', 'Remark'),
    ('016', 'Oben', 'Above'),
    ('017', 'Mitte', 'Behind'),
    ('018', 'Unten', 'Below'),
    ('019', 'Text Raster:', 'Spacing text:'),
    ('020', 'Text Stück:', 'Pieces text:'),
    ('021', 'Erste Zeile:', 'First line:'),
    ('022', 'Zweite Zeile:', 'Second line:'),
    ('023', 'Multiplikator ausblenden', 'Hide multiplier'),
    ('024', 'OK', 'OK'),
    ('025', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_030 (tid, german, english) VALUES
    ('000', 'Kobar Bemerkungen', 'Kobar remarks'),
    ('001', 'Vorhandene Bemerkungen', 'Stored remarks'),
    ('002', 'Neu', 'New'),
    ('003', 'Löschen', 'Delete'),
    ('004', 'OK', 'OK'),
    ('005', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_031 (tid, german, english) VALUES
    ('000', 'Kobar Neue Bemerkung', 'Kobar new remark'),
    ('001', 'Neue Bemerkung', 'New remark'),
    ('002', 'OK', 'OK'),
    ('003', 'Abbrechen', 'Cancel');
