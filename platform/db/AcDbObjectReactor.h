#pragma once
#include "db/AcDbObjectId.h"
#include "rx/AcRxObject.h"

class AcDbObject;

// A transient reactor: attached to objects with addReactor, not filed, owned by whoever made it.
// The defaults do nothing.
class AcDbObjectReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbObjectReactor);

    virtual void cancelled(const AcDbObject* object);
    virtual void copied(const AcDbObject* object, const AcDbObject* newObject);
    virtual void erased(const AcDbObject* object, Adesk::Boolean erasing = true);
    virtual void goodbye(const AcDbObject* object);
    virtual void openedForModify(const AcDbObject* object);
    virtual void modified(const AcDbObject* object);
    virtual void modifiedXData(const AcDbObject* object);
    virtual void modifyUndone(const AcDbObject* object);
    virtual void unappended(const AcDbObject* object);
    virtual void reappended(const AcDbObject* object);
    virtual void objectClosed(AcDbObjectId objectId);
};
