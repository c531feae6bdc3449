-- Group 13, the coordinate list's spreadsheet export (COORDEXPORT): its pick prompt, the question
-- before a file is replaced, the confirmation, and the messages of a drawing without a file and of
-- a workbook that could not be written (80 and 81).
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('025', 'Zu exportierende Koordinatenliste wählen:', 'Select the coordinate list to export:');

INSERT INTO tbl_MessageText_013 (tid, german, english) VALUES
    ('021', 'Die Datei dieser Koordinatenliste gibt es bereits. Soll sie ersetzt werden?',
            'The file of this coordinate list exists already. Replace it?'),
    ('022', 'Die Koordinatenliste wurde in die Datei $ geschrieben.',
            'The coordinate list was written to the file $.'),
    ('080', 'Bitte speichern Sie die Zeichnung zuerst: die Koordinatenliste wird neben ihr abgelegt.',
            'Please save the drawing first: the coordinate list is stored beside it.'),
    ('081', 'Die Koordinatenliste konnte nicht in die Datei $ geschrieben werden.',
            'The coordinate list could not be written to the file $.');

-- The word in the workbook's file name (Plan_Koordliste_3.xlsx), in the drawing's text language.
INSERT INTO tbl_WorkTranslation (tid, german, english) VALUES
    ('Koordliste', 'Koordliste', 'Coordlist');
