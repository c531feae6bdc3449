-- I beams: parallel flanges (I-PE, EN 10365 / DIN 1025-5) and tapered flanges with a 14 % slope
-- (I-NP, DIN 1025-1), nominal dimensions in mm.
-- tid: nominal size; h: height; b: flange width; s: web thickness; t: flange thickness (I-NP: at a
-- quarter of the flange width from the tip); r: I-PE root radius, I-NP radius of the flange tips;
-- r1 (I-NP): root radius between web and flange, which equals the web thickness.
CREATE TABLE tbl_profile_IPE (tid TEXT NOT NULL UNIQUE, h INTEGER NOT NULL, b INTEGER NOT NULL,
                              s NUMERIC NOT NULL, t NUMERIC NOT NULL, r NUMERIC NOT NULL);
CREATE TABLE tbl_profile_INP (tid TEXT NOT NULL UNIQUE, h INTEGER NOT NULL, b INTEGER NOT NULL,
                              s NUMERIC NOT NULL, t NUMERIC NOT NULL, r NUMERIC NOT NULL, r1 NUMERIC NOT NULL);

INSERT INTO tbl_profile_IPE (tid, h, b, s, t, r) VALUES
    ('80', 80, 46, 3.8, 5.2, 5),
    ('100', 100, 55, 4.1, 5.7, 7),
    ('120', 120, 64, 4.4, 6.3, 7),
    ('140', 140, 73, 4.7, 6.9, 7),
    ('160', 160, 82, 5.0, 7.4, 9),
    ('180', 180, 91, 5.3, 8.0, 9),
    ('200', 200, 100, 5.6, 8.5, 12),
    ('220', 220, 110, 5.9, 9.2, 12),
    ('240', 240, 120, 6.2, 9.8, 15),
    ('270', 270, 135, 6.6, 10.2, 15),
    ('300', 300, 150, 7.1, 10.7, 15),
    ('330', 330, 160, 7.5, 11.5, 18),
    ('360', 360, 170, 8.0, 12.7, 18),
    ('400', 400, 180, 8.6, 13.5, 21),
    ('450', 450, 190, 9.4, 14.6, 21),
    ('500', 500, 200, 10.2, 16.0, 21),
    ('550', 550, 210, 11.1, 17.2, 24),
    ('600', 600, 220, 12.0, 19.0, 24);

INSERT INTO tbl_profile_INP (tid, h, b, s, t, r, r1) VALUES
    ('80', 80, 42, 3.9, 5.9, 2.3, 3.9),
    ('100', 100, 50, 4.5, 6.8, 2.7, 4.5),
    ('120', 120, 58, 5.1, 7.7, 3.1, 5.1),
    ('140', 140, 66, 5.7, 8.6, 3.4, 5.7),
    ('160', 160, 74, 6.3, 9.5, 3.8, 6.3),
    ('180', 180, 82, 6.9, 10.4, 4.1, 6.9),
    ('200', 200, 90, 7.5, 11.3, 4.5, 7.5),
    ('220', 220, 98, 8.1, 12.2, 4.9, 8.1),
    ('240', 240, 106, 8.7, 13.1, 5.2, 8.7),
    ('260', 260, 113, 9.4, 14.1, 5.6, 9.4),
    ('280', 280, 119, 10.1, 15.2, 6.1, 10.1),
    ('300', 300, 125, 10.8, 16.2, 6.5, 10.8),
    ('320', 320, 131, 11.5, 17.3, 6.9, 11.5),
    ('340', 340, 137, 12.2, 18.3, 7.3, 12.2),
    ('360', 360, 143, 13.0, 19.5, 7.8, 13.0),
    ('380', 380, 149, 13.7, 20.5, 8.2, 13.7),
    ('400', 400, 155, 14.4, 21.6, 8.6, 14.4),
    ('450', 450, 170, 16.2, 24.3, 9.7, 16.2),
    ('500', 500, 185, 18.0, 27.0, 10.8, 18.0),
    ('550', 550, 200, 19.0, 30.0, 11.9, 19.0),
    ('600', 600, 215, 21.6, 32.4, 13.0, 21.6);
