-- Group 8, the batch plot of the settings module: its command-line reports, its messages and the
-- text set 49 of its dialog. "$" in a message is the number the dialog puts in, "%1" in a
-- command-line text the layout's name.
CREATE TABLE tbl_DialogElement_049 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_CommandText_008 (tid, german, english) VALUES
    ('008', 'Die Speicheroptionen des PDF-Druckers konnten nicht gesichert werden.',
            'The save options of the PDF printer could not be backed up.'),
    ('009', 'Der Dateiname konnte dem PDF-Drucker nicht übergeben werden.',
            'The file name could not be handed to the PDF printer.'),
    ('010', 'Die Speicheroptionen des PDF-Druckers konnten nicht wiederhergestellt werden.',
            'The save options of the PDF printer could not be restored.'),
    ('011', 'Die Datei des PDF-Druckers für das Layout %1 ist nicht erschienen oder konnte nicht verschoben werden.',
            'The PDF printer''s file of the layout %1 did not appear or could not be moved.');

INSERT INTO tbl_MessageText_008 (tid, german, english) VALUES
    ('010', 'Die Automatisierungsschnittstelle des CAD-Programms steht nicht zur Verfügung: es wird nicht geplottet.',
            'The automation interface of the CAD program is not available: nothing is plotted.'),
    ('011', 'Der Unterordner für die Plotdateien kann nicht angelegt werden.',
            'The subfolder for the plot files cannot be made.'),
    ('015', 'Das Layout konnte nicht geplottet werden.',
            'The layout could not be plotted.'),
    ('025', 'Bei $ Layouts fehlt die Plotstiltabelle im CAD-Programm.',
            'The CAD program lacks the plot style table of $ layouts.'),
    ('028', 'Der Dateiname darf weder Ordner noch Laufwerk, ".." oder eines der Zeichen \ / : * ? " < > | enthalten.',
            'The file name may hold no folder or drive, no ".." and none of the characters \ / : * ? " < > |.'),
    ('029', 'Es ist kein Layout zum Plotten gewählt.', 'No layout is chosen to plot.');

-- batch plot: caption, output folder, file name, plottable layouts, plot configuration, layouts
-- that cannot be plotted, the layout name after the prefix, select all, select none, without
-- subfolder, OK, Cancel
INSERT INTO tbl_DialogElement_049 (tid, german, english) VALUES
    ('000', 'KOBAR Layouts plotten', 'KOBAR plot layouts'),
    ('001', 'Zielordner', 'Output folder'),
    ('002', 'Dateiname', 'File name'),
    ('003', 'Plotbare Layouts', 'Layouts to plot'),
    ('004', 'Druckerkonfiguration', 'Plot configuration'),
    ('005', 'Nicht plotbare Layouts', 'Layouts that cannot be plotted'),
    ('006', '_Layoutname', '_layout name'),
    ('007', 'Alle markieren', 'Select all'),
    ('008', 'Keines markieren', 'Select none'),
    ('009', 'ohne Unterordner', 'without subfolder'),
    ('010', 'Plotten', 'Plot'),
    ('011', 'Abbrechen', 'Cancel');
