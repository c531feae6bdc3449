-- Bar diameters of each norm (EN 10080, ÖNORM B 4707) with the nominal mass per metre that the
-- schedules use: 0.00617 x d^2 kg/m (steel 7850 kg/m3 times the bar area), to three decimals.
CREATE TABLE tbl_Appl_Diameter (
    Id       INTEGER PRIMARY KEY,
    norm     TEXT NOT NULL REFERENCES tbl_Appl_General_NORM (norm),
    diameter INTEGER NOT NULL,  -- mm
    mass     REAL NOT NULL,     -- kg/m
    UNIQUE (norm, diameter)
);
INSERT INTO tbl_Appl_Diameter (Id, norm, diameter, mass) VALUES
    (1, 'OENORM', 6, 0.222),
    (2, 'OENORM', 8, 0.395),
    (3, 'OENORM', 10, 0.617),
    (4, 'OENORM', 12, 0.888),
    (5, 'OENORM', 14, 1.209),
    (6, 'OENORM', 16, 1.580),
    (7, 'OENORM', 20, 2.468),
    (8, 'OENORM', 25, 3.856),
    (9, 'OENORM', 28, 4.837),
    (10, 'OENORM', 32, 6.318),
    (11, 'OENORM', 40, 9.872),
    (12, 'EN', 6, 0.222),
    (13, 'EN', 8, 0.395),
    (14, 'EN', 10, 0.617),
    (15, 'EN', 12, 0.888),
    (16, 'EN', 14, 1.209),
    (17, 'EN', 16, 1.580),
    (18, 'EN', 20, 2.468),
    (19, 'EN', 25, 3.856),
    (20, 'EN', 28, 4.837),
    (21, 'EN', 32, 6.318),
    (22, 'EN', 40, 9.872);
