-- Colours the application draws with, as host colour indexes.
CREATE TABLE tbl_Appl_Colors (
    Id          INTEGER PRIMARY KEY,
    color       INTEGER NOT NULL CHECK (color BETWEEN 1 AND 255),
    description TEXT NOT NULL
);
INSERT INTO tbl_Appl_Colors (Id, color, description) VALUES
    (1, 6, 'object being edited (magenta)'),
    (2, 3, 'its label and side hints (green)'),
    (3, 1, 'rubber band of the marker jigs (red)');
