-- Reinforcing steel grades (ÖNORM B 4707, EN 10080 with EN 1992-1-1 annex C). Lists show them
-- behind the drawing setting symbolSteel ("Betonstahl B550B"). The value the anchorage length
-- takes is the design yield strength fyd = fyk / 1.15 (N/mm2, rounded).
CREATE TABLE tbl_Appl_Steel (
    Id        INTEGER PRIMARY KEY,
    name      TEXT NOT NULL UNIQUE,
    fyd       INTEGER NOT NULL,  -- N/mm2
    fyk       INTEGER NOT NULL,  -- characteristic yield strength, N/mm2
    ductility TEXT NOT NULL      -- class A, B or C
);
INSERT INTO tbl_Appl_Steel (Id, name, fyd, fyk, ductility) VALUES
    (1, 'B550B', 478, 550, 'B'),
    (2, 'B550A', 478, 550, 'A'),
    (3, 'B500B', 435, 500, 'B'),
    (4, 'B500A', 435, 500, 'A'),
    (5, 'B500C', 435, 500, 'C');
