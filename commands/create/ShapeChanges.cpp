#include "ShapeChanges.h"

#include "QZTRPosHeraus.h"

#include "db/AcDbObjectPointer.h"

void followShapeChange(QZTRPosHeraus& position)
{
    position.transformPosVerlegt();
    position.downgradeOpen();
    position.updateBezVerlegt();
    position.updateDeltaListe();
    position.updateListe();
}

void followShapeChange(AcDbObjectId positionId)
{
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite);
    if (position.openStatus() == Acad::eOk)
        followShapeChange(*position.object());
}
