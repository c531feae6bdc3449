-- Group 2: the items of the distributions' right-click menus.
INSERT INTO tbl_ContextText_002 (tid, german, english) VALUES
    -- section distributions: the dots to the other side of their path
    ('011', 'Seite wechseln', 'Change side'),
    -- edge distributions: cover, edge bars indented or normal, order and side of variable lengths
    ('101', 'Betondeckung', 'Concrete cover'),
    ('102', 'Randeisen eingerückt', 'Edge bars indented'),
    ('103', 'Randeisen normal', 'Edge bars normal'),
    ('104', 'Delta spiegeln', 'Mirror variable lengths'),
    ('105', 'Delta wechseln', 'Change variable lengths'),
    -- line distributions: the offset of the drawn bar
    ('111', 'Versatz', 'Offset'),
    -- grid distributions: edge bars indented or normal, order and side of variable lengths
    ('141', 'Randeisen eingerückt', 'Edge bars indented'),
    ('142', 'Randeisen normal', 'Edge bars normal'),
    ('143', 'Delta spiegeln', 'Mirror variable lengths'),
    ('144', 'Delta wechseln', 'Change variable lengths');
