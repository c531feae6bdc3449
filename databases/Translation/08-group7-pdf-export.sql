-- Group 7, the lists module (KOBAR_ListUI): the texts of the PDF bending schedule's export, the
-- project and company dialog (dialog text set 7: caption, then the controls 202, 203, 204, 205,
-- 206, 207, 208, 209, 210, 211, 240, 242, 260, 212, 261, 262, OK and Cancel) and the words of the
-- PDF lists' header block. "*" in a message is a line break, "$" the file written.
CREATE TABLE IF NOT EXISTS tbl_MessageText_007 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);
CREATE TABLE tbl_DialogElement_007 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_MessageText_007 (tid, german, english) VALUES
    ('006', 'Die Biegeliste wurde exportiert:*$', 'The bending schedule was exported:*$'),
    ('007', 'Die Biegeliste konnte nicht exportiert werden:*$*Eine frühere Datei dieses Namens ist unverändert.',
            'The bending schedule could not be exported:*$*An earlier file of that name is unchanged.');

INSERT INTO tbl_DialogElement_007 (tid, german, english) VALUES
    ('000', 'KOBAR Projektdaten', 'KOBAR project data'),
    ('001', 'Projektdaten', 'Project data'),
    ('002', 'Firmendaten', 'Company data'),
    ('003', 'Projektname:', 'Project name:'),
    ('004', 'Plannummer:', 'Drawing number:'),
    ('005', 'Planinhalt:', 'Drawing content:'),
    ('006', 'Datum:', 'Date:'),
    ('007', 'Firmenname:', 'Company name:'),
    ('008', 'Daten Zeile 1:', 'Data line 1:'),
    ('009', 'Daten Zeile 2:', 'Data line 2:'),
    ('010', 'Daten Zeile 3:', 'Data line 3:'),
    ('011', 'Neu', 'New'),
    ('012', 'Löschen', 'Delete'),
    ('013', 'Grafik verwenden', 'Use picture'),
    ('014', 'Mattenexport', 'Mesh export'),
    ('015', 'nur Mengenliste exportieren', 'export the quantity list only'),
    ('016', 'aus Datenbank', 'from database'),
    ('017', 'OK', 'OK'),
    ('018', 'Abbrechen', 'Cancel');

-- The data line a new company starts with, in the user's language.
INSERT INTO tbl_ApplTranslation (tid, german, english) VALUES
    ('Firmendaten', 'Firmendaten', 'Company data');

-- The words of the PDF lists' header block, page numbers and carry-over, in the drawing's text
-- language; the schedule's own words are in 31-schedule-terms.sql.
INSERT INTO tbl_WorkTranslation (tid, german, english) VALUES
    ('Übertrag', 'Übertrag', 'Carried forward'),
    ('Projekt',  'Projekt',  'Project'),
    ('Plan',     'Plan',     'Drawing'),
    ('Nr.',      'Nr.',      'No.'),
    ('Inhalt',   'Inhalt',   'Content'),
    ('Datum',    'Datum',    'Date'),
    ('Seite',    'Seite',    'Page');
