#pragma once
// Dictionaries that an application keeps under a key of another dictionary (the named-object
// dictionary of a drawing, most often).
#include "db/AcDbObjectId.h"

// The dictionary under the key of the parent; null when the parent or the entry is missing,
// unless create asks for a new one to be added.
AcDbObjectId subDictionaryId(AcDbObjectId parentId, const ACHAR* key, bool create = false);
