#include "DragOrigin.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"

void DragOrigin::hide(const AcDbObject& placement)
{
    if (!placement.objectId().isNull())
        return;
    AcDbObjectPointer<AcDbEntity> source(sourceId_, AcDb::kForRead);
    if (source.openStatus() == Acad::eOk)
        source->unhighlight();
    drawn_ = false;
}

bool DragOrigin::draws(const AcDbObject& placement) const
{
    return !placement.objectId().isNull() || drawn_;
}

AcDbObjectId DragOrigin::selfId(const AcDbObject& placement) const
{
    return placement.objectId().isNull() ? sourceId_ : placement.objectId();
}
