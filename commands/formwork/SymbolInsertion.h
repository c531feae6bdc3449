#pragma once
// Inserting a symbol drawing of the library: it becomes a block definition of the drawing, and a
// reference to it is placed and turned by the user, then tagged with the extended data
// "QZTR_Block" that drawing-space rescaling reads.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class AcDbBlockReference;
class KOBAR_ArxService;

// The symbol at the path as block definition (the symbol's block name, SymbolLibrary.h; a drawing
// that has a block of that name keeps it and uses it); a
// reference scaled by the factor and aligned with the current UCS follows the jig. The id of the
// placed reference; null when the file cannot be read or inserted, or the user cancels the jig (the
// block definition then stays in the drawing).
AcDbObjectId insertSymbolBlock(KOBAR_ArxService& service, const CString& path, double scale, double userScale,
                               const CString& mode);
// One attribute on the reference (in the drawing, open for write) for every attribute definition
// of the block that is not constant, with the definition's properties and default text, placed by
// the reference's transform. A reference takes attributes only once it is in a drawing, so a
// placed symbol gets them after the jig.
void addBlockAttributes(AcDbObjectId blockId, AcDbBlockReference& reference);
