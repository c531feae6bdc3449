#pragma once
// The repair of a loaded drawing whose objects the service reported faulty: each faulty object is
// replaced by a fresh copy under its own id, then the links between the positions and everything
// that hangs on them are set right again.
class KOBAR_ArxService;
class AcDbDatabase;

// Runs both steps when the service's faulty flag is set, and clears the flag and the list.
void repairLoadedDrawing(KOBAR_ArxService& service, AcDbDatabase* database);
// Replaces the faulty objects of the drawing and prints how many there were.
void repairObjects(const KOBAR_ArxService& service, AcDbDatabase* database);
