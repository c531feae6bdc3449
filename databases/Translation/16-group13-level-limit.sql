-- Group 13: the note of every place a height mark's level is entered when the level is too large
-- for the mark to show; "%1" stands for the limit in metres (14).
INSERT INTO tbl_CommandText_013 (tid, german, english) VALUES
    ('014', 'Die Höhe muss zwischen -%1 m und %1 m liegen; eine größere kann die Höhenkote nicht zeigen.',
            'The level must lie between -%1 m and %1 m; the height mark cannot show a larger one.');
