-- Group 9, the dialogs of the edge commands: trimming a bar end (set 14, and its captions by end)
-- and the anchorage length (set 15).
CREATE TABLE tbl_DialogElement_014 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogElement_015 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);
CREATE TABLE tbl_DialogText_014 (tid TEXT PRIMARY KEY, german TEXT NOT NULL, english TEXT NOT NULL);

INSERT INTO tbl_DialogText_014 (tid, german, english) VALUES
    ('001', 'Kobar Trimmen: Stabanfang', 'Kobar trim: bar start'),
    ('002', 'Kobar Trimmen: Stabende', 'Kobar trim: bar end');

-- Caption; Ende bearbeiten, Segmentlänge:, Ende Trimmen, Verankerungslänge, Verankerung addieren,
-- Abzug, OK, Abbrechen.
INSERT INTO tbl_DialogElement_014 (tid, german, english) VALUES
    ('000', 'Kobar Trimmen', 'Kobar trim'),
    ('001', 'Ende bearbeiten', 'Edit end'),
    ('002', 'Segmentlänge:', 'Segment length:'),
    ('003', 'Ende Trimmen', 'Trim end'),
    ('004', 'Verankerungslänge', 'Anchorage length'),
    ('005', 'Verankerung addieren', 'Add anchorage'),
    ('006', 'Abzug', 'Deduct'),
    ('007', 'OK', 'OK'),
    ('008', 'Abbrechen', 'Cancel');

-- Caption; Betongüte, Stahlgruppe, Verbundbereich, Durchmesser, Multiplikator, Verankerungslänge,
-- OK, Abbrechen.
INSERT INTO tbl_DialogElement_015 (tid, german, english) VALUES
    ('000', 'Kobar Verankerungslänge', 'Kobar anchorage length'),
    ('001', 'Betongüte', 'Concrete grade'),
    ('002', 'Stahlgruppe', 'Steel group'),
    ('003', 'Verbundbereich', 'Bond condition'),
    ('004', 'Durchmesser', 'Diameter'),
    ('005', 'Multiplikator', 'Multiplier'),
    ('006', 'Verankerungslänge', 'Anchorage length'),
    ('007', 'OK', 'OK'),
    ('008', 'Abbrechen', 'Cancel');
