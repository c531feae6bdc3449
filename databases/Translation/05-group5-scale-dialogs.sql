-- Group 5, the scale module's dialogs. The scaling dialog (set 4): caption; the scale and unit
-- groups; the three units; set and assign, assign, store as defaults; OK, Cancel.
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

-- The drawing-space dialog (set 45): caption; the scale, unit and coordinate-system groups; the
-- three units; origin and x-axis picks; the objects group, add, remove and the count's label;
-- OK, Cancel.
CREATE TABLE tbl_DialogElement_045 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_DialogElement_045 (tid, german, english) VALUES
    ('000', 'KOBAR Zeichenbereich', 'KOBAR drawing space'),
    ('001', 'Maßstab', 'Scale'),
    ('002', 'Zeichnungseinheit', 'Drawing unit'),
    ('003', 'Koordinatensystem', 'Coordinate system'),
    ('004', '1 ZE = 1 mm', '1 DU = 1 mm'),
    ('005', '1 ZE = 1 cm', '1 DU = 1 cm'),
    ('006', '1 ZE = 1 m', '1 DU = 1 m'),
    ('007', 'Basispunkt', 'Base point'),
    ('008', 'X-Achse', 'X axis'),
    ('009', 'Objekte', 'Objects'),
    ('010', 'Hinzufügen', 'Add'),
    ('011', 'Entfernen', 'Remove'),
    ('012', 'zugewiesene Objekte', 'assigned objects'),
    ('013', 'OK', 'OK'),
    ('014', 'Abbrechen', 'Cancel');

-- The layout viewport dialog (set 42): caption; the scale, unit and target-layout groups; the
-- three units; OK, Cancel.
CREATE TABLE tbl_DialogElement_042 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_DialogElement_042 (tid, german, english) VALUES
    ('000', 'KOBAR Ansichtsfenster', 'KOBAR viewport'),
    ('001', 'Maßstab', 'Scale'),
    ('002', 'Zeichnungseinheit', 'Drawing unit'),
    ('003', 'Ziellayout', 'Target layout'),
    ('004', ' 1 ZE = 1 mm', ' 1 DU = 1 mm'),
    ('005', ' 1 ZE = 1 cm', ' 1 DU = 1 cm'),
    ('006', ' 1 ZE = 1 m', ' 1 DU = 1 m'),
    ('007', 'OK', 'OK'),
    ('008', 'Abbrechen', 'Cancel');
