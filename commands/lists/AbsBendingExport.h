#pragma once
// The BVBS file of a bar list's number range: the records of every bar shape and special shape
// whose number lies in the range, in ascending number, written beside the drawing.
#include "KOBAR_AbsData.h"

#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// Names the file in lastExportPath and writes it; a null id or one of no bar list exports every
// position. True once the whole file is in place (also when it holds no record); false when the
// drawing has no file yet, the positions cannot be read or the file cannot be written, and then
// an earlier file of that name is left as it was. Shapes written without geometry are named in a
// warning afterwards.
bool writeAbsBendingList(KOBAR_ArxService& service, AcDbObjectId barListId, const KOBAR_AbsData& data);
