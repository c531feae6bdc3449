-- Channels with tapered flanges (U-NP, DIN 1026-1), nominal dimensions in mm; the flange slope
-- is 8 % up to a height of 300 mm and 5 % above.
-- h: height; b: flange width; s: web thickness; t: flange thickness at the middle of the flange;
-- r1: root radius (equal to t); r2: radius of the flange tips.
CREATE TABLE tbl_profile_UNP (h INTEGER NOT NULL, b INTEGER NOT NULL, s NUMERIC NOT NULL, t NUMERIC NOT NULL,
                              r1 NUMERIC NOT NULL, r2 NUMERIC NOT NULL, UNIQUE (h, b, s));

INSERT INTO tbl_profile_UNP (h, b, s, t, r1, r2) VALUES
    (30, 15, 4.0, 4.5, 4.5, 2.0),
    (30, 33, 5.0, 7.0, 7.0, 3.5),
    (40, 20, 5.0, 5.5, 5.0, 2.5),
    (40, 35, 5.0, 7.0, 7.0, 3.5),
    (50, 25, 5.0, 6.0, 6.0, 3.0),
    (50, 38, 5.0, 7.0, 7.0, 3.5),
    (60, 30, 6.0, 6.0, 6.0, 3.0),
    (65, 42, 5.5, 7.5, 7.5, 4.0),
    (80, 45, 6.0, 8.0, 8.0, 4.0),
    (100, 50, 6.0, 8.5, 8.5, 4.5),
    (120, 55, 7.0, 9.0, 9.0, 4.5),
    (140, 60, 7.0, 10.0, 10.0, 5.0),
    (160, 65, 7.5, 10.5, 10.5, 5.5),
    (180, 70, 8.0, 11.0, 11.0, 5.5),
    (200, 75, 8.5, 11.5, 11.5, 6.0),
    (220, 80, 9.0, 12.5, 12.5, 6.5),
    (240, 85, 9.5, 13.0, 13.0, 6.5),
    (260, 90, 10.0, 14.0, 14.0, 7.0),
    (280, 95, 10.0, 15.0, 15.0, 7.5),
    (300, 100, 10.0, 16.0, 16.0, 8.0),
    (320, 100, 14.0, 17.5, 17.5, 8.75),
    (350, 100, 14.0, 16.0, 16.0, 8.0),
    (380, 102, 13.5, 16.0, 16.0, 8.0),
    (400, 110, 14.0, 18.0, 18.0, 9.0);
