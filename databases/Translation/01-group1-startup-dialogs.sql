-- The dialogs of the start-up programs: the set-up program's host choice (set 1), the start
-- program's splash screen (set 2) and its profile choice (set 52).
CREATE TABLE tbl_DialogElement_001 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_002 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_052 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

-- Caption (followed by ": Kobar 2012"); host list frame, language frame, OK, Cancel.
INSERT INTO tbl_DialogElement_001 (tid, german, english) VALUES
    ('000', 'Einrichtung', 'Set-up'),
    ('001', 'Applikation ausführen mit', 'Run the application with'),
    ('002', 'Applikationssprache', 'Application language'),
    ('003', 'OK', 'OK'),
    ('004', 'Abbrechen', 'Cancel');

-- "<host> wird gestartet ...", "Version <main>.<sub>".
INSERT INTO tbl_DialogElement_002 (tid, german, english) VALUES
    ('000', 'wird gestartet', 'is starting'),
    ('001', 'Version', 'Version');

-- Caption; profile list frame, the check box that hides the dialog, OK.
INSERT INTO tbl_DialogElement_052 (tid, german, english) VALUES
    ('000', 'Kobar CAD Profil', 'Kobar CAD profile'),
    ('001', 'Kobar starten mit', 'Start Kobar with'),
    ('002', 'Dieses Dialogfeld nicht mehr anzeigen', 'Do not show this dialog again'),
    ('003', 'OK', 'OK');
