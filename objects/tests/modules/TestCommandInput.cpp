#include "TestCommandInput.h"

#include "QZTRPosHeraus.h"

#include "ModelSpace.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "ed/acedSelection.h"
#include "ed/acutPrint.h"

AcDbObjectId pickEntity(const ACHAR* prompt)
{
    ads_name picked;
    ads_point where;
    AcDbObjectId id;
    if (acedEntSel(prompt, picked, where) == RTNORM)
        acdbGetObjectId(id, picked);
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
    auto* shape = new QZTRPosHeraus();
    std::vector<AcGePoint2d> vertices{bar.front(), bar.front()};
    vertices.insert(vertices.end(), bar.begin(), bar.end());
    vertices.insert(vertices.end(), {bar.back(), bar.back()});
    for (unsigned int i = 0; i < vertices.size(); ++i)
        shape->addVertexAt(i, vertices[i]);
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
