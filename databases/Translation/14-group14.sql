-- Group 14: the texts of the layer tools (KOBAR_LayerToolsUI): local command names and the
-- command-line texts of the layer visibility commands and the layer-state history.
CREATE TABLE tbl_CommandText_014 (
    tid     TEXT PRIMARY KEY,
    german  TEXT NOT NULL,
    english TEXT NOT NULL
);

INSERT INTO tbl_ApplCommands (tid, german, english) VALUES
    ('LAYSTATBEFORE', 'LAYSTATVORHER',  'LAYSTATBEFORE'),
    ('LAYSTATNEXT',   'LAYSTATNACHHER', 'LAYSTATNEXT'),
    ('LAYSTATDELETE', 'LAYSTATLOESCHEN', 'LAYSTATDELETE'),
    ('LAYSTATSAVE',   'LAYSTATSICHERN', 'LAYSTATSAVE'),
    ('LAYSTATLOAD',   'LAYSTATLADEN',   'LAYSTATLOAD'),
    ('ALLLAYERON',    'ALLELAYEREIN',   'ALLLAYERON'),
    ('LAYEROFF',      'LAYERAUS',       'LAYEROFF'),
    ('LAYERONLY',     'LAYERNUR',       'LAYERONLY'),
    ('ALLLAYERTHAW',  'ALLELAYERTAUEN', 'ALLLAYERTHAW'),
    ('LAYERFREEZE',   'LAYERFRIEREN',   'LAYERFREEZE');

INSERT INTO tbl_CommandText_014 (tid, german, english) VALUES
    ('001', 'Kein früherer Layerstatus vorhanden.', 'No earlier layer state is stored.'),
    ('002', 'Vorheriger Layerstatus wiederhergestellt.', 'Previous layer state restored.'),
    ('003', 'Kein späterer Layerstatus vorhanden.', 'No later layer state is stored.'),
    ('004', 'Nächster Layerstatus wiederhergestellt.', 'Next layer state restored.'),
    ('005', 'Layerstatus-Verlauf gelöscht.', 'Layer state history deleted.'),
    ('006', 'Kein Layerstatus-Verlauf zum Löschen vorhanden.', 'There is no layer state history to delete.'),
    ('007', 'Alle Layer eingeschaltet.', 'All layers turned on.'),
    ('008', 'Es wurde nichts gewählt.', 'Nothing was selected.'),
    ('009', 'Objekte auf den Layern wählen, die ausgeschaltet werden:', 'Select objects on the layers to turn off:'),
    ('010', 'Objekte auf den Layern wählen, die eingeschaltet bleiben:', 'Select objects on the layers to keep on:'),
    ('011', 'Alle Layer getaut.', 'All layers thawed.'),
    ('012', 'Objekte auf den Layern wählen, die gefroren werden:', 'Select objects on the layers to freeze:'),
    ('013', 'Layerstatus wurde gespeichert.', 'Layer state saved.'),
    ('014', 'Gespeicherter Layerstatus wiederhergestellt.', 'Saved layer state restored.'),
    ('015', 'Kein Layerstatus gespeichert.', 'No layer state is saved.'),
    ('016', 'Die Zeichnung wird am Ende des laufenden Befehls regeneriert.', 'The drawing is regenerated when the running command ends.'),
    ('017', 'Zeichnung wird regeneriert.', 'Regenerating the drawing.'),
    ('018', 'Im Layout werden alle Ansichtsfenster regeneriert.', 'In a layout all viewports are regenerated.'),
    ('019', 'Der aktuelle Layer kann nicht gefroren werden.', 'The current layer cannot be frozen.');
