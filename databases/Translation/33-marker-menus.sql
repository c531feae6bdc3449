-- Group 2: the items of the comb and spider markers' right-click menus, which choose the bars a
-- marker marks and how a comb marks them.
INSERT INTO tbl_ContextText_002 (tid, german, english) VALUES
    ('021', 'Automatisch', 'Automatic'),
    ('022', 'Alle Striche', 'All ticks'),
    ('023', 'Am Ende 1 Strich', '1 tick at each end'),
    ('024', 'Am Ende 2 Striche', '2 ticks at each end'),
    ('025', 'Am Ende 3 Striche', '3 ticks at each end'),
    ('026', 'Am Ende 4 Striche', '4 ticks at each end'),
    ('027', 'Am Ende 5 Striche', '5 ticks at each end'),
    ('028', 'Strichmarkierung', 'Tick marking'),
    ('029', 'Schnittmarkierung', 'Section marking'),
    ('031', 'Alle Striche', 'All rays'),
    ('032', 'Am Ende 1 Strich', '1 ray at each end'),
    ('033', 'Am Ende 2 Striche', '2 rays at each end'),
    ('034', 'Am Ende 3 Striche', '3 rays at each end'),
    ('035', 'Am Ende 4 Striche', '4 rays at each end'),
    ('036', 'Am Ende 5 Striche', '5 rays at each end'),
    ('037', 'Jeder 2. Strich', 'Every 2nd ray'),
    ('038', 'Jeder 3. Strich', 'Every 3rd ray');
