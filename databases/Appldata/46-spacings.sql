-- Bar spacings offered, mm (the largest is limited by the setting maxGrid).
CREATE TABLE tbl_Appl_Grid (
    Id      INTEGER PRIMARY KEY,
    spacing INTEGER NOT NULL UNIQUE
);
INSERT INTO tbl_Appl_Grid (Id, spacing) VALUES
    (1, 50), (2, 60), (3, 70), (4, 75), (5, 80), (6, 90), (7, 100), (8, 110), (9, 120), (10, 125),
    (11, 130), (12, 140), (13, 150), (14, 160), (15, 170), (16, 175), (17, 180), (18, 190),
    (19, 200), (20, 220), (21, 225), (22, 250), (23, 275), (24, 300), (25, 350), (26, 400),
    (27, 450), (28, 500);
