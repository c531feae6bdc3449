#pragma once
// Counts the changes of the objects it watches.
#include "db/AcDbObject.h"
#include "db/AcDbObjectReactor.h"

#include <map>

class ModifiedCounter : public AcDbObjectReactor {
public:
    void modified(const AcDbObject* object) override { ++changes[object->objectId()]; }
    std::map<AcDbObjectId, int> changes;
};
