// The extents index measures again what changed since it last measured, also when a shortage of
// memory stopped it on the way: the next search, or the next asking for the drawn extents, finds
// the entity where it went. An entity names its place in a block's tree or list only once that
// holds it, so that a shortage at any allocation of a measuring, or of a change's mark, leaves
// the index to answer as a whole one does.
#include "EntityTestSupport.h"
#include "FailingAllocations.h"

#include "db/AcDbLine.h"
#include "db/DatabaseCore.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <tuple>

namespace {

using Box = ExtentsIndex::Box;
using Measured = ExtentsIndex::Measured;

Measured measureFlat(AcDbObjectId entityId, Box& box, AcDbExtents* drawn)
{
    AcDbEntityPointer entity(entityId, AcDb::kForRead);
    AcDbExtents extents;
    if (entity.openStatus() != Acad::eOk || entity->getGeomExtents(extents) != Acad::eOk)
        return Measured::kNothing;
    box = {extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
    if (drawn != nullptr)
        *drawn = extents;
    return Measured::kBox;
}

Measured runShort(AcDbObjectId, Box&, AcDbExtents*)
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

// Lines in model space, some of them changed since the index measured them.
class Drawing {
public:
    Drawing()
    {
        for (int i = 0; i < 6; ++i)
            lines_.push_back(
                addToModelSpace(db_, new AcDbLine(AcGePoint3d(10.0 * i, 0, 0), AcGePoint3d(10.0 * i + 5, 5, 0))));
    }

    AcDbObjectId model() const { return db_.rootObjectId(AcDbDatabase::kModelSpace); }
    ExtentsIndex& index() { return db_.core().extentsIndex(); }
    void prepare() { index().prepare(model(), measureFlat); }

    // Measures what changed, as a search and a ZOOM Extents do.
    void update()
    {
        found(index(), model(), {0, 0, 0, 0}, measureFlat);
        index().forEachDrawnExtents(model(), [](const AcDbExtents&) {});
    }

    // A new line far off: its drawn extents take a new entry.
    void append() { addToModelSpace(db_, new AcDbLine(AcGePoint3d(500, 500, 0), AcGePoint3d(510, 520, 0))); }

    // One line moved, one erased; memory may run short anywhere in it.
    void moveAndErase()
    {
        move(lines_[1], AcGeVector3d(0, 300, 0));
        AcDbObjectPointer<AcDbLine> erased(lines_[2], AcDb::kForWrite);
        if (erased.openStatus() == Acad::eOk)
            erased->erase();
    }

    // The lines moveAndErase changes moved again, with memory enough (the erased one stays so).
    void moveAgain()
    {
        move(lines_[1], AcGeVector3d(7, 11, 0));
        move(lines_[2], AcGeVector3d(7, 11, 0));
    }

    // The index answers as one made now: each line not erased kept once, with its extents, and
    // found where it lies and nowhere else.
    void expectWhole()
    {
        using Corners = std::tuple<double, double, double, double>;
        auto cornersOf = [](const AcDbExtents& extents) {
            return Corners{extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
        };
        std::vector<Corners> kept;
        index().forEachDrawnExtents(model(), [&](const AcDbExtents& extents) { kept.push_back(cornersOf(extents)); });
        std::vector<Corners> measured;
        std::vector<AcDbObjectId> shown = shownLines();
        for (const AcDbObjectId& id : shown) {
            AcDbEntityPointer line(id, AcDb::kForRead);
            AcDbExtents extents;
            ASSERT_EQ(line->getGeomExtents(extents), Acad::eOk);
            measured.push_back(cornersOf(extents));
            const Box at{extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x, extents.maxPoint().y};
            const std::vector<AcDbObjectId> there = found(index(), model(), at, measureFlat);
            EXPECT_NE(std::find(there.begin(), there.end(), id), there.end()) << "a line is not found where it lies";
        }
        std::ranges::sort(kept);
        std::ranges::sort(measured);
        EXPECT_EQ(kept, measured);
        std::vector<AcDbObjectId> everywhere = found(index(), model(), {-1e6, -1e6, 1e6, 1e6}, measureFlat);
        std::sort(everywhere.begin(), everywhere.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(everywhere, shown);
    }

private:
    void move(AcDbObjectId id, const AcGeVector3d& by)
    {
        AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
        if (line.openStatus() == Acad::eOk)
            line->transformBy(AcGeMatrix3d::translation(by));
    }

    // The lines of model space not erased.
    std::vector<AcDbObjectId> shownLines() const
    {
        std::vector<AcDbObjectId> shown;
        AcDbObjectPointer<AcDbBlockTableRecord> space(model(), AcDb::kForRead);
        for (const AcDbObjectId& id : space->entityIds())
            if (!id.isErased())
                shown.push_back(id);
        return shown;
    }

    AcDbDatabase db_;
    std::vector<AcDbObjectId> lines_;
};

// Each allocation of a step failing in turn, on a drawing made anew each time; then the lines the
// step may have changed changed again with memory enough: the index answers as a whole one does.
TEST(ExtentsIndexTest, AShortageAtAnyAllocationOfAMeasuringOrAMarkLeavesTheIndexWhole)
{
    struct Step {
        const char* name;
        std::function<void(Drawing&)> before;
        std::function<void(Drawing&)> step;
    };
    const Step steps[] = {
        {"the first measuring of a block", [](Drawing&) {}, [](Drawing& d) { d.prepare(); }},
        {"the measuring of what changed, new extents kept",
         [](Drawing& d) {
             d.prepare();
             d.append();
             d.moveAndErase();
         },
         [](Drawing& d) { d.update(); }},
        {"the marks of a change", [](Drawing& d) { d.prepare(); }, [](Drawing& d) { d.moveAndErase(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        long total = 0;
        {
            Drawing drawing;
            step.before(drawing);
            FailingAllocations::count();
            step.step(drawing);
            FailingAllocations::stop();
            total = FailingAllocations::counted();
            ASSERT_GT(total, 0);
        }
        for (long at = 1; at <= total; ++at) {
            SCOPED_TRACE("allocation " + std::to_string(at) + " of " + std::to_string(total));
            auto drawing = std::make_unique<Drawing>();
            step.before(*drawing);
            FailingAllocations::failFrom(at);
            try {
                step.step(*drawing);
            } catch (const std::bad_alloc&) {
            }
            FailingAllocations::stop();
            drawing->prepare();
            drawing->moveAgain();
            drawing->update();
            drawing->expectWhole();
            if (::testing::Test::HasFailure())
                break;
        }
    }
}

} // namespace
