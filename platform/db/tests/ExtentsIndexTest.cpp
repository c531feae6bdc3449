// The extents index measures again what changed since it last measured, also when a shortage of
// memory stopped it on the way: the next search, or the next asking for the drawn extents, finds
// the entity where it went.
#include "EntityTestSupport.h"
#include "FailingAllocations.h"

#include "db/AcDbLine.h"
#include "db/DatabaseCore.h"

#include <new>

namespace {

using Box = ExtentsIndex::Box;
using Measured = ExtentsIndex::Measured;

Measured measureFlat(AcDbObjectId entityId, Box& box)
{
    AcDbEntityPointer entity(entityId, AcDb::kForRead);
    AcDbExtents extents;
    if (entity.openStatus() != Acad::eOk || entity->getGeomExtents(extents) != Acad::eOk)
        return Measured::kNothing;
    box = {extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
    return Measured::kBox;
}

Measured runShort(AcDbObjectId, Box&)
{
    throw std::bad_alloc();
}

std::vector<AcDbObjectId> found(ExtentsIndex& index, AcDbObjectId blockId, const Box& area,
                                const ExtentsIndex::Measure& measure)
{
    std::vector<AcDbObjectId> ids;
    index.forEachMeeting(blockId, area, measure, [&](AcDbObjectId id) { ids.push_back(id); });
    return ids;
}

double rightmostDrawn(ExtentsIndex& index, AcDbObjectId blockId)
{
    AcDbExtents all;
    index.forEachDrawnExtents(blockId, [&](const AcDbExtents& extents) { all.addExt(extents); });
    return all.maxPoint().x;
}

TEST(ExtentsIndexTest, WhatChangedIsMeasuredAfterAShortageStoppedTheMeasuring)
{
    AcDbDatabase db;
    const AcDbObjectId model = db.rootObjectId(AcDbDatabase::kModelSpace);
    const AcDbObjectId moved = addToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    addToModelSpace(db, new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0)));
    ExtentsIndex& index = db.core().extentsIndex();
    index.prepare(model, measureFlat);
    EXPECT_DOUBLE_EQ(rightmostDrawn(index, model), 10.0);
    {
        AcDbObjectPointer<AcDbLine> line(moved, AcDb::kForWrite);
        ASSERT_EQ(line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    }
    const Box whereItWent{99, -1, 111, 1};

    EXPECT_THROW(found(index, model, whereItWent, runShort), std::bad_alloc);
    EXPECT_EQ(found(index, model, whereItWent, measureFlat), std::vector<AcDbObjectId>{moved});

    FailingAllocations::failFrom(1);
    EXPECT_THROW(rightmostDrawn(index, model), std::bad_alloc);
    FailingAllocations::stop();
    EXPECT_DOUBLE_EQ(rightmostDrawn(index, model), 110.0);
}

} // namespace
