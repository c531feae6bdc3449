#pragma once
// What the list module keeps from one export to the next.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

// The file the last export started, named in the message that reports it.
CString& lastExportPath();
// The bar shapes with variable lengths that the last PDF bending schedule sketched, for its appendix.
AcDbObjectIdArray& deltaPositionIds();
