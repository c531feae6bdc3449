-- Group 5, the scaling dialog (set 4): caption; the scale and unit groups; the three units; set and
-- assign, assign, store as defaults; OK, Cancel.
CREATE TABLE tbl_DialogElement_004 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_DialogElement_004 (tid, german, english) VALUES
    ('000', 'KOBAR Skalierung', 'KOBAR scaling'),
    ('001', 'Maßstab', 'Scale'),
    ('002', 'Zeichnungseinheit', 'Drawing unit'),
    ('003', '1 ZE = 1 mm', '1 DU = 1 mm'),
    ('004', '1 ZE = 1 cm', '1 DU = 1 cm'),
    ('005', '1 ZE = 1 m', '1 DU = 1 m'),
    ('006', 'Setzen && Zuweisen', 'Set && assign'),
    ('007', 'Zuweisen', 'Assign'),
    ('008', 'Speichern', 'Save'),
    ('009', 'OK', 'OK'),
    ('010', 'Abbrechen', 'Cancel');
