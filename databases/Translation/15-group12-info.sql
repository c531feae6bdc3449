-- Group 12: the texts of the information module (KOBAR_InfoUI): local command names, messages,
-- command-line texts ("%1" the position number or a count, "%2" a number refused), the dialog text sets 32 (anchorage
-- length), 33 (drawing check) and 34 (position manager), the report lines of the drawing check
-- (dialog text group 33) and the tooltips of the position manager's buttons (dialog text group 34).
-- The number dialog of the position manager takes set 13 of the creation module.
CREATE TABLE tbl_MessageText_012 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_CommandText_012 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_032 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_033 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_034 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogText_033 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogText_034 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_ApplCommands (tid, german, english) VALUES
    ('BONDLENGTH', 'VERANKERUNG',    'BONDLENGTH'),
    ('POSMANAGER', 'POSMANAGER',     'POSMANAGER'),
    ('DWGCHECK',   'PRUEFUNG',       'DWGCHECK');

INSERT INTO tbl_MessageText_012 (tid, german, english) VALUES
    ('001', 'Die Zeichnung enthält keine Positionen.', 'The drawing holds no positions.'),
    ('002', 'Die Toleranz darf höchstens $ mm betragen.', 'The tolerance must not exceed $ mm.'),
    ('003', 'Bitte mindestens eine Prüfung wählen.', 'Please choose at least one check.'),
    ('004', 'Die Positionsnummer muss größer als 0 sein.', 'The position number must be greater than 0.'),
    ('005', 'Die Positionsnummer darf höchstens 1000 betragen.', 'The position number must not exceed 1000.'),
    ('006', 'Es gibt keine Position mit dieser Nummer.', 'There is no position with this number.');

INSERT INTO tbl_CommandText_012 (tid, german, english) VALUES
    ('001', 'Position %1 kann nicht geändert werden (gesperrter Layer oder in Bearbeitung); keine Nummer wurde geändert.',
            'Position %1 cannot be changed (locked layer or open elsewhere); no number was changed.'),
    ('002', '%1 Objekte und Layer konnten nicht zurückgesetzt werden; sie bleiben zum erneuten Zurücksetzen vermerkt.',
            '%1 objects and layers could not be restored; they stay recorded for the next restore.'),
    ('003', 'Position %1 würde die Nummer %2 erhalten; Positionsnummern reichen von 1 bis 1000. Keine Nummer wurde geändert.',
            'Position %1 would get the number %2; position numbers run from 1 to 1000. No number was changed.');

-- Caption; Betongüte, Stahlgruppe, Verbundbereich, Durchmesser, Multiplikator,
-- Verankerungslänge, Senden, Beenden.
INSERT INTO tbl_DialogElement_032 (tid, german, english) VALUES
    ('000', 'Kobar Verankerungslänge', 'Kobar anchorage length'),
    ('001', 'Betongüte', 'Concrete grade'),
    ('002', 'Stahlgruppe', 'Steel group'),
    ('003', 'Verbundbereich', 'Bond condition'),
    ('004', 'Durchmesser', 'Diameter'),
    ('005', 'Multiplikator', 'Multiplier'),
    ('006', 'Verankerungslänge', 'Anchorage length'),
    ('007', 'Senden', 'Send'),
    ('008', 'Beenden', 'Close');

-- Caption; Prüfen auf:, the three checks, Toleranz:, Prüfung, Beenden.
INSERT INTO tbl_DialogElement_033 (tid, german, english) VALUES
    ('000', 'Kobar Prüfung', 'Kobar drawing check'),
    ('001', 'Prüfen auf:', 'Check for:'),
    ('002', 'Stückzahl = 0', 'Pieces = 0'),
    ('003', 'Gleiche Stäbe', 'Identical bars'),
    ('004', 'Fehlende Markierung / Bezeichnung', 'Missing marker / label'),
    ('005', 'Toleranz:', 'Tolerance:'),
    ('006', 'Prüfung', 'Check'),
    ('007', 'Beenden', 'Close');

-- Caption; Aktuelle Position, Info, Stück, Beenden.
INSERT INTO tbl_DialogElement_034 (tid, german, english) VALUES
    ('000', 'Kobar Positionsmanager', 'Kobar position manager'),
    ('001', 'Aktuelle Position', 'Current position'),
    ('002', 'Info', 'Info'),
    ('003', 'Stück', 'Pieces'),
    ('004', 'Beenden', 'Close');

INSERT INTO tbl_DialogText_033 (tid, german, english) VALUES
    ('001', 'Prüfbericht', 'Check report'),
    ('002', 'Positionen ohne Stückzahl', 'Positions without pieces'),
    ('003', 'Keine Position ohne Stückzahl.', 'No position without pieces.'),
    ('004', 'Position(en) ohne Stückzahl', 'position(s) without pieces'),
    ('005', 'Gleiche gerade Stäbe', 'Identical straight bars'),
    ('006', 'Keine gleichen Stäbe.', 'No identical bars.'),
    ('007', 'Paar(e) gleicher Stäbe', 'pair(s) of identical bars'),
    ('008', 'Ende der Prüfung', 'End of the check'),
    ('009', 'Stückzahl 0: Position', 'Pieces 0: position'),
    ('010', 'Gleiche Stäbe: Position', 'Identical bars: position'),
    ('011', 'Verlegte Stäbe und Verteilungen ohne Bezeichnung', 'Placed bars and distributions without a label'),
    ('012', 'Alle verlegten Stäbe und Verteilungen sind bezeichnet.', 'Every placed bar and distribution is labelled.'),
    ('013', 'ohne Bezeichnung, rot markiert', 'without a label, coloured red');

INSERT INTO tbl_DialogText_034 (tid, german, english) VALUES
    ('001', 'Zur Position zoomen', 'Zoom to the position'),
    ('002', 'Position hervorheben', 'Highlight the position'),
    ('003', 'Farben wiederherstellen', 'Restore the colours'),
    ('004', 'Neue Positionsnummer', 'New position number'),
    ('005', 'Nummer mit einer anderen Position tauschen', 'Swap the number with another position'),
    ('006', 'Lücke einfügen: diese und alle höheren Nummern plus 1', 'Open a gap: this and every higher number plus 1'),
    ('007', 'Alle Positionen neu nummerieren: 1, 2, 3, ...', 'Renumber every position: 1, 2, 3, ...'),
    ('008', 'Mit der vorigen Position tauschen', 'Swap with the previous position'),
    ('009', 'Mit der nächsten Position tauschen', 'Swap with the next position');
