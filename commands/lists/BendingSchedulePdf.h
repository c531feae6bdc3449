#pragma once
// The PDF bending schedule of a bar list's positions: one row per position with its sketch, 15 rows
// a page with the weight carried over, the totals per diameter and per diameter group, the
// drawing's steel, concrete and cover data with the number of productions, the appendix of
// variable lengths, and the header block and page number on every page. The drawing is only read.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class KOBAR_ArxService;

// The positions in the number range of the bar list (all of them for a null id, an id that is no
// bar list, or a range with a bound 0), into the drawing's folder (ExportFileName.h). True only
// when the file was written completely; a file of the same name is replaced only then. Sets
// lastExportPath once the file is started.
bool exportBendingSchedulePdf(KOBAR_ArxService& service, AcDbObjectId barListId);
// The same into the file given (a Windows or Linux path).
bool writeBendingSchedulePdf(KOBAR_ArxService& service, AcDbObjectId barListId, const CString& path);
