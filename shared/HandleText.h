#pragma once
// Object ids as the hexadecimal handle text that settings and records keep.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

// "0" for the null id.
CString idToHandleString(AcDbObjectId id);

// The object of a handle text in the working drawing; null for text that names none.
AcDbObjectId handleStringToId(const CString& handle);
