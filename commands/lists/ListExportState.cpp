/*
 * Each function returns one shared object, created at its first call.
 */
#include "ListExportState.h"

CString& lastExportPath()
{
    static CString path;
    return path;
}

AcDbObjectIdArray& deltaPositionIds()
{
    static AcDbObjectIdArray ids;
    return ids;
}
