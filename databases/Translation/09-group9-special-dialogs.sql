-- Group 9, the special-shape dialogs: the chooser (set 16), the helix (17), chair support 1 (18),
-- chair support 2 (19), the helix height (20) and the angle loop (44).
CREATE TABLE tbl_DialogElement_016 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_017 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_018 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_019 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_020 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_044 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

-- Caption; Typen, the four type labels, Ändern, Abbrechen.
INSERT INTO tbl_DialogElement_016 (tid, german, english) VALUES
    ('000', 'Kobar Sonderbewehrung', 'Kobar special reinforcement'),
    ('001', 'Typen', 'Types'),
    ('002', 'Wendel', 'Helix'),
    ('003', 'Unterstellung 1', 'Chair support 1'),
    ('004', 'Unterstellung 2', 'Chair support 2'),
    ('005', 'Winkelbügel', 'Angle loop'),
    ('006', 'Ändern', 'Edit'),
    ('007', 'Abbrechen', 'Cancel');

-- Caption; Nummer, Durchmesser, Daten Wendel, Ändern, D, G, turns, height, factory length, Stk.,
-- lap length, OK, Abbrechen.
INSERT INTO tbl_DialogElement_017 (tid, german, english) VALUES
    ('000', 'Kobar Wendel', 'Kobar helix'),
    ('001', 'Nummer', 'Number'),
    ('002', 'Durchmesser', 'Diameter'),
    ('003', 'Daten Wendel', 'Helix data'),
    ('004', 'Ändern', 'Change'),
    ('005', 'Aussendurchmesser D:', 'Outer diameter D:'),
    ('006', 'Ganghöhe G:', 'Pitch G:'),
    ('007', 'Anzahl Gänge :', 'Turns :'),
    ('008', ' Gesamthöhe H:', ' Total height H:'),
    ('009', 'Werkslänge:', 'Factory length:'),
    ('010', 'Stk.', 'pcs.'),
    ('011', ' Stosslänge:', ' Lap length:'),
    ('012', 'OK', 'OK'),
    ('013', 'Abbrechen', 'Cancel');

-- Caption; Nummer, Durchmesser, the data group, Ändern, the three dimensions, OK, Abbrechen.
INSERT INTO tbl_DialogElement_018 (tid, german, english) VALUES
    ('000', 'Kobar Unterstellung 1', 'Kobar chair support 1'),
    ('001', 'Nummer', 'Number'),
    ('002', 'Durchmesser', 'Diameter'),
    ('003', 'Daten Unterstellung 1', 'Chair support data'),
    ('004', 'Ändern', 'Change'),
    ('005', 'Höhe H:', 'Height H:'),
    ('006', 'Breite B:', 'Width B:'),
    ('007', 'Länge L:', 'Length L:'),
    ('008', 'OK', 'OK'),
    ('009', 'Abbrechen', 'Cancel');

INSERT INTO tbl_DialogElement_019 (tid, german, english) VALUES
    ('000', 'Kobar Unterstellung 2', 'Kobar chair support 2'),
    ('001', 'Nummer', 'Number'),
    ('002', 'Durchmesser', 'Diameter'),
    ('003', 'Daten Unterstellung 2', 'Chair support data'),
    ('004', 'Ändern', 'Change'),
    ('005', 'Höhe H:', 'Height H:'),
    ('006', 'Länge Lo:', 'Upper length Lo:'),
    ('007', 'Länge Lu:', 'Lower length Lu:'),
    ('008', 'OK', 'OK'),
    ('009', 'Abbrechen', 'Cancel');

-- Caption; Höhe, OK, Abbrechen.
INSERT INTO tbl_DialogElement_020 (tid, german, english) VALUES
    ('000', 'Kobar Gesamthöhe Wendel', 'Kobar helix total height'),
    ('001', 'Höhe', 'Height'),
    ('002', 'OK', 'OK'),
    ('003', 'Abbrechen', 'Cancel');

-- As the chair supports, with Schlaufe before OK.
INSERT INTO tbl_DialogElement_044 (tid, german, english) VALUES
    ('000', 'Kobar Winkelschlaufe', 'Kobar angle loop'),
    ('001', 'Nummer', 'Number'),
    ('002', 'Durchmesser', 'Diameter'),
    ('003', 'Daten Winkelschlaufe', 'Angle loop data'),
    ('004', 'Ändern', 'Change'),
    ('005', 'Höhe H:', 'Height H:'),
    ('006', 'Breite B:', 'Width B:'),
    ('007', 'Länge L:', 'Length L:'),
    ('008', 'Schlaufe', 'Loop'),
    ('009', 'OK', 'OK'),
    ('010', 'Abbrechen', 'Cancel');
