-- Group 9: the message of the creation commands when every position number is taken.
INSERT INTO tbl_MessageText_009 (tid, german, english) VALUES
    ('018', 'Alle Positionsnummern von 1 bis 1000 sind vergeben: es kann keine weitere Position erzeugt werden.',
            'Every position number from 1 to 1000 is in use: no further position can be made.');
