#pragma once
#include "win/ByteSink.h"

#include <string>
#include <vector>

class AcDbDatabase;

// Writes the drawing file of a database (layout: DrawingFileFormat.h) to the sink in pieces of
// about a megabyte, so that a large drawing is never held twice in memory. False when the sink
// refuses a piece, or when an object cannot be written (its writer fails or throws): problem then
// names the object's handle and class, and the file must not be kept. Memory running short, in a
// writer too, goes on to the caller as std::bad_alloc.
bool writeDrawing(AcDbDatabase* database, const ByteSink& sink, std::wstring& problem);
// The drawing file in memory; empty when an object cannot be written.
std::vector<Adesk::UInt8> writeDrawing(AcDbDatabase* database);
