-- Group 13, MAKEPOLYLINE: the joining tolerance and its keyword while the curves are selected. The
-- tolerance stands where "%1" is (82, 85, 86).
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('082', 'Toleranz beim Verbinden: %1', 'Joining tolerance: %1'),
    ('083', 'Linien, Bögen und Polylinien wählen [Toleranz]:', 'Select lines, arcs and polylines [Fuzz]:'),
    ('085', 'Toleranz beim Verbinden <%1>:', 'Joining tolerance <%1>:'),
    ('086', 'Die Toleranz darf höchstens %1 sein.', 'The tolerance may be at most %1.');
