#pragma once
// How many steps the user has gone back through the history since its last new state, kept in
// each drawing: the xrecord "QZTR_Layertools" of the dictionary "QZTR_Applikations" holds it as
// its one item (90).
class AcDbDatabase;

// 0 when the dictionary, the record or its item is missing; a value outside the ring counts as
// its nearest bound.
int readBackPosition(AcDbDatabase* database);
// Makes the dictionary and the record when they are missing.
void writeBackPosition(AcDbDatabase* database, int steps);
