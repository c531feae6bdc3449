#pragma once
// A shape's link reactor: one object in the shape's extension dictionary under its class name,
// attached to the shape as a persistent reactor, that lists what hangs on the shape.
#include "db/AcDbObjectId.h"

class AcDbObject;

// Adds `reactor` (new, owned by the call) under `key` to the extension dictionary of `shape`
// (open for write) and attaches it; false, with the reactor deleted, when the key is taken or the
// dictionary cannot be written.
bool attachLinkReactor(AcDbObject* shape, const wchar_t* key, AcDbObject* reactor);
// The id of the object's persistent reactor whose class has that name; null when there is none.
AcDbObjectId findLinkReactorId(const AcDbObject* object, const wchar_t* className);
