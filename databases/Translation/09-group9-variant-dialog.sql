-- Group 9, the variable-length dialog (set 11): caption; groups Modus, Deltadaten, Optionen and the
-- arc check box; the three modes and the start, end and step labels for straight segments (5 to
-- 10) and over the arc's radius (11 to 16); Stückzahl:, Entfernen, Kopieren, bündeln, OK, Abbrechen.
CREATE TABLE tbl_DialogElement_011 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_DialogElement_011 (tid, german, english) VALUES
    ('000', 'KOBAR Deltalänge', 'KOBAR variable length'),
    ('001', 'Modus', 'Mode'),
    ('002', 'Deltadaten', 'Variable data'),
    ('003', 'Optionen', 'Options'),
    ('004', 'über Bogenradius', 'by arc radius'),
    ('005', 'Start- und Endlänge', 'Start and end length'),
    ('006', 'Start- und Deltalänge', 'Start length and step'),
    ('007', 'End- und Deltalänge', 'End length and step'),
    ('008', 'Startlänge:', 'Start length:'),
    ('009', 'Endlänge:', 'End length:'),
    ('010', 'Deltalänge:', 'Step:'),
    ('011', 'Start- und Endradius', 'Start and end radius'),
    ('012', 'Startradius und Delta', 'Start radius and step'),
    ('013', 'Endradius und Delta', 'End radius and step'),
    ('014', 'Startradius:', 'Start radius:'),
    ('015', 'Endradius:', 'End radius:'),
    ('016', 'Deltalänge:', 'Step:'),
    ('017', 'Stückzahl:', 'Pieces:'),
    ('018', 'Entfernen', 'Remove'),
    ('019', 'Kopieren', 'Copy'),
    ('020', 'bündeln', 'bundle'),
    ('021', 'OK', 'OK'),
    ('022', 'Abbrechen', 'Cancel');
