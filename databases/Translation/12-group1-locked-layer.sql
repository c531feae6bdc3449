-- Group 1: the message of every command that would change an object on a locked layer.
INSERT INTO tbl_MessageText_001 (tid, german, english) VALUES
    ('210', 'Das Objekt liegt auf einem gesperrten Layer und wird nicht geändert. Entsperren Sie den Layer, um es zu bearbeiten.',
            'The object is on a locked layer and is not changed. Unlock the layer to edit it.');
