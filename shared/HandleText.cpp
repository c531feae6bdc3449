#include "HandleText.h"

CString idToHandleString(AcDbObjectId id)
{
    return CString(id.handle().text());
}
