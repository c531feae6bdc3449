-- Group 13: the prompts of the layout's four cover fields ("§" stands for the field's value).
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('095', 'Kürzel des Projekts (2 Zeichen) <§>:', 'Project code (2 characters) <§>:'),
    ('096', 'Kürzel des Bauteils (2 Zeichen) <§>:', 'Building part code (2 characters) <§>:'),
    ('097', 'Plannummer (5 Zeichen) <§>:', 'Drawing number (5 characters) <§>:'),
    ('098', 'Index (1 Zeichen) <§>:', 'Revision (1 character) <§>:');
