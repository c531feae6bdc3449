-- Terms the special shapes (helix, chairs, angle loop) write into their sketches, in the drawing's
-- text language. The dashed letters mark lines of the sketch; without dashes they stand in the legends.
-- The base and lap lengths and the radius share the bar shapes' terms (30-segment-terms.sql).
INSERT INTO tbl_WorkTranslation (tid, german, english) VALUES
    ('Wendel',        'Wendel',        'Helix'),
    ('Unterstellung', 'Unterstellung', 'Chair'),
    ('aussen',        'aussen',        'outside'),
    ('Ganghöhe',      'Ganghöhe',      'Pitch'),
    ('Anzahl',        'Anzahl',        'Number of'),
    ('Gänge',         'Gänge',         'turns'),
    ('Windungen',     'Windungen',     'coils'),
    ('Gesamthöhe',    'Gesamthöhe',    'Total height'),
    ('-H-',           '-H-',           '-H-'),
    ('-B-',           '-B-',           '-W-'),
    ('-D-',           '-D-',           '-D-'),
    ('-G-',           '-G-',           '-P-');
