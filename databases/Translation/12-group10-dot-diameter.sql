-- Group 10: the message of the section dialogs when a manual dot diameter of 0 or below is typed.
INSERT INTO tbl_MessageText_010 (tid, german, english) VALUES
    ('008', 'Der Punktdurchmesser muss grösser als 0 sein.', 'The dot diameter must be greater than 0.');
