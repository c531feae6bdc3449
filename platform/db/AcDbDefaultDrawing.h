#pragma once
class AcDbDatabase;

// Fills a new, empty database with what a metric drawing template holds: the symbol tables with
// their standard records, model space and the first paper-space layout with its viewport, and the
// named-object dictionary entries a CAD host keeps.
void acdbBuildDefaultDrawing(AcDbDatabase* database);
