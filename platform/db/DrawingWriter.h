#pragma once
#include "win/ByteSink.h"

#include <vector>

class AcDbDatabase;

// Writes the drawing file of a database (layout: DrawingFileFormat.h) to the sink in pieces of
// about a megabyte, so that a large drawing is never held twice in memory. False when the sink
// refuses a piece.
bool writeDrawing(AcDbDatabase* database, const ByteSink& sink);
// The drawing file in memory.
std::vector<Adesk::UInt8> writeDrawing(AcDbDatabase* database);
