#include "EntityColours.h"

#include "ModelSpace.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "rx/SwallowedShortage.h"

int getEntityColor(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForRead);
    return entity.openStatus() == Acad::eOk ? entity->colorIndex() : 0;
}

void setEntityColor(AcDbObjectId id, int colour)
{
    {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk)
            entity->setColorIndex(static_cast<Adesk::UInt16>(colour));
    }
    flushGraphics();
}

HighlightedEntity::HighlightedEntity(AcDbObjectId id, int highlight) : id_(id), colour_(getEntityColor(id))
{
    setEntityColor(id_, highlight);
}

// Short of memory, the colour stays: the command's walk back puts it back.
HighlightedEntity::~HighlightedEntity()
{
    if (!id_.isNull())
        noteShortageOf([this] { setEntityColor(id_, colour_); });
}
