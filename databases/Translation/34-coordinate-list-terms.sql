-- Terms of the coordinate list's title and header row, in the drawing's text language.
INSERT INTO tbl_WorkTranslation (tid, german, english) VALUES
    ('Koordinatenliste', 'Koordinatenliste', 'Coordinate list'),
    ('Pkt.Nr.',          'Pkt.Nr.',          'Pt.No.'),
    ('X-Koord',          'X-Koord',          'X-Coord'),
    ('Y-Koord',          'Y-Koord',          'Y-Coord'),
    ('Z-Koord',          'Z-Koord',          'Z-Coord');
