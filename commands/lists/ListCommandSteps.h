#pragma once
// What the list commands share: the checks that the drawing has something to list, the placing of
// a new list and the messages that end an export.
#include "mfc/CString.h"

class AcDbEntity;
class KOBAR_ArxService;

// True when the drawing holds positions; otherwise the user is told (message 3), or nothing is
// said when the position container cannot be read.
bool drawingHasPositions(KOBAR_ArxService& service);
// The same for welded meshes (message 1).
bool drawingHasMeshes(KOBAR_ArxService& service);

// A new list that the user placed is appended to paper space while paper space itself is current,
// to model space otherwise, and closed (a list that cannot be appended is deleted). One that the
// user did not place is deleted, and the command is taken back with all it did before the drag:
// the layers and block the list was given, the recalculation and the texts stored.
void keepOrTakeBack(AcDbEntity* list, bool placed);

// The message (7, number) with every "*" a line break and every "$" the value.
CString listMessageWith(KOBAR_ArxService& service, int number, const CString& value);
// The end of an export: the success message (information) or the failure message (warning), each
// naming the file of lastExportPath.
void showExportResult(KOBAR_ArxService& service, bool written, int writtenMessage, int failedMessage);
