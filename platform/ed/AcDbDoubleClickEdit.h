#pragma once
#include "ge/AcGePoint3d.h"
#include "rx/AcRxObject.h"

class AcDbEntity;

// The protocol extension a module adds to an entity class (AcRxClass::addX) to edit its objects
// on a double-click. The host calls startEdit with the entity open for read (the editor may close
// it), then finishEdit.
class AcDbDoubleClickEdit : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDoubleClickEdit);

    virtual void startEdit(AcDbEntity* entity, AcGePoint3d point) = 0;
    virtual void finishEdit() = 0;
};
