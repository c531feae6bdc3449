#pragma once
// What happens to a drawing when it becomes active: the objects older generations of the
// application kept their settings in (height-mark and inscription defaults, the old drawing
// settings, layer and style slots, mesh data) are carried into the current settings and removed,
// the drawing's settings are loaded and its drawing spaces collected. Once the old objects are
// gone only the last two remain to do.
class AcDbDatabase;
class KOBAR_ArxService;

void prepareActivatedDrawing(AcDbDatabase* db, KOBAR_ArxService& service);
