-- Group 7, the lists module: the messages of the mesh-list export, and the words of the PDF mesh
-- lists (quantity list, stock order list, cutting list, rest meshes) in the drawing's text
-- language. The words they share with the bending schedule are in 31-schedule-terms.sql and
-- 32-mesh-terms.sql. "*" in a message is a line break, "$" the file written.
INSERT INTO tbl_MessageText_007 (tid, german, english) VALUES
    ('004', 'Die Mattenliste wurde exportiert:*$', 'The mesh lists were exported:*$'),
    ('005', 'Die Mattenliste konnte nicht exportiert werden:*$*Eine frühere Datei dieses Namens ist unverändert.',
            'The mesh lists could not be exported:*$*An earlier file of that name is unchanged.');

INSERT INTO tbl_WorkTranslation (tid, german, english) VALUES
    ('Mattenliste',  'Mattenliste',  'Mesh list'),
    ('Bestellliste', 'Bestellliste', 'Order list'),
    ('Lagermatten',  'Lagermatten',  'Stock meshes'),
    ('Restmatten',   'Restmatten',   'Rest meshes'),
    ('Schnittliste', 'Schnittliste', 'Cutting list'),
    ('Lager',        'Lager',        'Stock'),
    ('Type',         'Type',         'Type'),
    ('Stück',        'Stück',        'Pieces'),
    ('Einzel',       'Einzel',       'Single'),
    ('Position',     'Position',     'Position'),
    ('bedeutet',     'bedeutet',     'means'),
    ('Rest geht an', 'Rest geht an', 'rest goes to'),
    ('Matte',        'Matte',        'Mesh'),
    ('Reste',        'Reste',        'Rests'),
    ('Schneiden',    'Schneiden',    'Cut');
