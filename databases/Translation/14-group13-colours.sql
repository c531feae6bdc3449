-- The names of the colours that the formwork dialogs show beside their colour swatches.
INSERT INTO tbl_ApplTranslation (tid, german, english) VALUES
    ('VonBlock', 'VonBlock', 'ByBlock'),
    ('Rot', 'Rot', 'Red'),
    ('Gelb', 'Gelb', 'Yellow'),
    ('Grün', 'Grün', 'Green'),
    ('Cyan', 'Cyan', 'Cyan'),
    ('Blau', 'Blau', 'Blue'),
    ('Magenta', 'Magenta', 'Magenta'),
    ('Weiss', 'Weiss', 'White'),
    ('VonLayer', 'VonLayer', 'ByLayer');
