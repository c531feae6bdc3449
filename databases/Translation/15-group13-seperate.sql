-- Group 13, SEPERATE: the two selections and the running count of splits, which stands where "%1"
-- is (36).
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('034', 'Schneidende Kurven wählen <alle>:', 'Select the cutting curves <all>:'),
    ('035', 'Zu teilende Kurven wählen <die schneidenden>:', 'Select the curves to split <the cutting ones>:'),
    ('036', 'Teilungen: %1', 'Splits: %1');
