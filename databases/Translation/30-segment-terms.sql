-- The terms the segment texts of bar shapes are drawn with: the running metre and its base and
-- lap lengths, the radius, the steps of variable lengths and radii, a circle bar's overlap.
INSERT INTO tbl_WorkTranslation (tid, german, english) VALUES
    ('Lfm',        'Lfm',        'rm'),
    ('Basislänge', 'Basislänge', 'base length'),
    ('Stosslänge', 'Stosslänge', 'lap length'),
    ('Ra',         'Ra',         'R'),
    ('dl',         'dl',         'dl'),
    ('dr',         'dr',         'dr'),
    ('ü',          'ü',          'ov');
