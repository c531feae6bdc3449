#include "TestCommandInput.h"

#include "BarShapeFixtures.h"
#include "QZTRPosHeraus.h"

#include "ModelSpace.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"

#include <iterator>

AcDbObjectId pickEntity(const ACHAR* prompt)
{
    ads_name picked;
    ads_point where;
    AcDbObjectId id;
    if (acedEntSel(prompt, picked, where) == RTNORM)
        acdbGetObjectId(id, picked);
    return id;
}

AcDbObjectId askHandle()
{
    ACHAR text[64] = L"";
    if (acedGetString(0, L"\nHandle: ", text, std::size(text)) != RTNORM || text[0] == 0)
        return AcDbObjectId::kNull;
    AcDbObjectId id;
    acdbHostApplicationServices()->workingDatabase()->getAcDbObjectId(id, false, AcDbHandle(text));
    return id;
}

std::vector<AcGePoint2d> askPoints(const ACHAR* prompt)
{
    std::vector<AcGePoint2d> points;
    ads_point point = {0.0, 0.0, 0.0};
    while (acedGetPoint(nullptr, prompt, point) == RTNORM)
        points.emplace_back(point[0], point[1]);
    return points;
}

AcDbObjectId appendToCurrentSpace(AcDbEntity* entity)
{
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    if (space.openStatus() != Acad::eOk || space->appendAcDbEntity(id, entity) != Acad::eOk) {
        delete entity;
        return AcDbObjectId::kNull;
    }
    entity->close();
    return id;
}

QZTRPosHeraus* newBarShape(const std::vector<AcGePoint2d>& bar)
{
    std::vector<BarVertex> vertices;
    for (const AcGePoint2d& point : bar)
        vertices.push_back({point.x, point.y});
    auto* shape = new QZTRPosHeraus();
    buildShape(*shape, vertices);
    return shape;
}

QZTRPosHeraus* appendBarShape(const std::vector<AcGePoint2d>& bar, int diameter)
{
    QZTRPosHeraus* shape = newBarShape(bar);
    shape->setDiameter(static_cast<Adesk::UInt16>(diameter));
    AcDbObjectId id;
    if (!appendToModelSpace(id, shape, false)) {
        delete shape;
        return nullptr;
    }
    shape->createRealPoly();
    return shape;
}

std::wstring handleOf(AcDbObjectId id)
{
    return id.handle().text();
}

void printMade(const ACHAR* what, AcDbObjectId id)
{
    acutPrintf(L"\n%s %s made.", what, handleOf(id).c_str());
}
