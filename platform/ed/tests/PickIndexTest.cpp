// Picks and windows come from the database's index of extents, which draws only the entities near
// them: they take exactly what drawing every entity of the space finds (the nearest drawn line, of
// equally near ones the one drawn last), through moves, erasures, undo, the draw order, hidden
// layers, an entity held open, a block redefined, and the drawing saved and read again.
#include "EditCommandFixture.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSortentsTable.h"
#include "db/AcDbText.h"
#include "db/DatabaseCore.h"
#include "ed/EntityFinder.h"
#include "ed/EntityOutline.h"
#include "win/WindowsPath.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <numbers>
#include <random>

#include <unistd.h>

namespace {

constexpr double kAperture = 3.0;
constexpr double kSceneSize = 100.0;

AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

bool isShown(const AcDbEntity& entity)
{
    if (entity.visibility() != AcDb::kVisible)
        return false;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(entity.layerId(), AcDb::kForRead);
    return layer.openStatus() != Acad::eOk || (!layer->isOff() && !layer->isFrozen());
}

// Every shown entity of the current space, drawn, in drawing order: what picks searched before
// there was an index.
std::vector<std::pair<AcDbObjectId, EntityOutline>> everyShownEntity()
{
    std::vector<std::pair<AcDbObjectId, EntityOutline>> shown;
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    for (const AcDbObjectId& id : drawOrderOfBlock(database->currentSpaceId())) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && isShown(*entity.object()))
            shown.emplace_back(id, EntityOutline::of(entity.object()));
    }
    return shown;
}

AcDbObjectIdArray pickedFromEveryEntity(const std::vector<std::pair<AcDbObjectId, EntityOutline>>& shown,
                                        const AcGePoint3d& point)
{
    struct Hit {
        AcDbObjectId id;
        double distance;
        size_t order;
    };
    std::vector<Hit> hits;
    for (size_t order = 0; order < shown.size(); ++order) {
        const double distance = shown[order].second.distanceTo(flat(point));
        if (distance <= kAperture)
            hits.push_back({shown[order].first, distance, order});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order > b.order;
    });
    AcDbObjectIdArray ids;
    for (const Hit& hit : hits)
        ids.append(hit.id);
    return ids;
}

class PickIndexTest : public EditCommandFixture {
protected:
    // Lines, arcs, circles, polylines and texts of every size across the scene, some of them
    // drawn twice at the same place, so that picks meet several and ties.
    void drawScene()
    {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> place(0.0, kSceneSize);
        std::uniform_real_distribution<double> size(0.5, 30.0);
        std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
        for (int i = 0; i < 80; ++i) {
            const AcGePoint3d at(place(random), place(random), 0.0);
            AcDbEntity* entity = nullptr;
            switch (i % 5) {
            case 0:
                entity = new AcDbLine(at, at + AcGeVector3d(size(random), size(random) - 15.0, 0.0));
                break;
            case 1:
                entity = new AcDbArc(at, size(random), angle(random), angle(random));
                break;
            case 2:
                entity = new AcDbCircle(at, AcGeVector3d::kZAxis, size(random) / 3.0);
                break;
            case 3: {
                auto* polyline = new AcDbPolyline();
                polyline->addVertexAt(0, AcGePoint2d(at.x, at.y), 0.5);
                polyline->addVertexAt(1, AcGePoint2d(at.x + size(random), at.y + 2.0));
                polyline->addVertexAt(2, AcGePoint2d(at.x + 4.0, at.y + size(random)));
                entity = polyline;
                break;
            }
            default: {
                auto* text = new AcDbText();
                text->setPosition(at);
                text->setHeight(size(random) / 6.0);
                text->setRotation(angle(random));
                text->setTextString(L"Pos 12");
                entity = text;
                break;
            }
            }
            const AcDbObjectId id = append(entity);
            ids_.push_back(id);
            if (i % 9 == 0)
                ids_.push_back(append(AcDbEntity::cast(copyOf(id))));
        }
    }

    static AcDbObject* copyOf(AcDbObjectId id)
    {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        return AcDbObject::cast(entity->clone());
    }

    // Clicks on a grid across the scene and windows and crossings across it take what a search of
    // every entity takes, in the same order.
    void expectSameAsEveryEntity(const char* when)
    {
        SCOPED_TRACE(when);
        const auto shown = everyShownEntity();
        int picked = 0;
        for (double x = -2.0; x <= kSceneSize + 2.0; x += 2.9)
            for (double y = -2.0; y <= kSceneSize + 2.0; y += 2.9) {
                const AcGePoint3d point(x, y, 0.0);
                const AcDbObjectIdArray expected = pickedFromEveryEntity(shown, point);
                ASSERT_EQ(handlesOf(EntityFinder::pickAt(point, kAperture)), handlesOf(expected))
                    << "at " << x << "," << y;
                picked += expected.isEmpty() ? 0 : 1;
            }
        EXPECT_GT(picked, 100) << "the clicks meet entities";
        std::mt19937 random(5);
        std::uniform_real_distribution<double> place(-10.0, kSceneSize + 10.0);
        for (int i = 0; i < 40; ++i) {
            const AcGePoint3d a(place(random), place(random), 0.0);
            const AcGePoint3d b(place(random), place(random), 0.0);
            for (bool crossing : {false, true}) {
                AcDbObjectIdArray expected;
                for (const auto& [id, outline] : shown)
                    if (crossing ? outline.crosses(flat(a), flat(b)) : outline.isInside(flat(a), flat(b)))
                        expected.append(id);
                ASSERT_EQ(handlesOf(EntityFinder::window(a, b, crossing)), handlesOf(expected))
                    << (crossing ? "crossing " : "window ") << a.x << "," << a.y << " " << b.x << "," << b.y;
            }
        }
    }

    std::wstring handles(std::initializer_list<size_t> which) const
    {
        std::wstring text = L"handles";
        for (size_t index : which)
            text += L" " + handleOf(ids_[index]);
        return text;
    }

    void putOnLayer(const wchar_t* name, std::initializer_list<size_t> which)
    {
        {
            AcDbObjectPointer<AcDbLayerTable> layers(working()->layerTableId(), AcDb::kForWrite);
            auto* layer = new AcDbLayerTableRecord();
            layer->setName(name);
            ASSERT_EQ(layers->add(layer), Acad::eOk);
            layer->close();
        }
        for (size_t index : which) {
            AcDbEntityPointer entity(ids_[index], AcDb::kForWrite);
            entity->setLayer(name);
        }
    }

    void setLayer(const wchar_t* name, bool off, bool frozen)
    {
        AcDbObjectId layerId;
        {
            AcDbObjectPointer<AcDbLayerTable> layers(working()->layerTableId(), AcDb::kForRead);
            ASSERT_EQ(layers->getAt(name, layerId), Acad::eOk);
        }
        AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
        layer->setIsOff(off);
        layer->setIsFrozen(frozen);
    }

    static void moveToTopOfModelSpace(const AcDbObjectIdArray& moved)
    {
        withDrawOrderTable([&](AcDbSortentsTable& table) { ASSERT_EQ(table.moveToTop(moved), Acad::eOk); });
    }

    std::vector<AcDbObjectId> ids_;
};

TEST_F(PickIndexTest, ClicksAndWindowsTakeWhatASearchOfEveryEntityTakes)
{
    drawScene();
    expectSameAsEveryEntity("drawn");

    script({L"MOVE", handles({0, 3, 7, 12}).c_str(), L"", L"0,0", L"6,-4"});
    expectSameAsEveryEntity("after MOVE");
    script({L"ERASE", handles({1, 5, 8, 20, 33}).c_str(), L""});
    expectSameAsEveryEntity("after ERASE");
    script({L"U"});
    expectSameAsEveryEntity("after U of the ERASE");
    script({L"U"});
    expectSameAsEveryEntity("after U of the MOVE");

    moveToTopOfModelSpace(AcDbObjectIdArray{ids_[2], ids_[40]});
    expectSameAsEveryEntity("after moving two to the top");

    putOnLayer(L"Hidden", {4, 9, 14, 15, 16});
    setLayer(L"Hidden", true, false);
    expectSameAsEveryEntity("with a layer off");
    setLayer(L"Hidden", false, true);
    expectSameAsEveryEntity("with a layer frozen");
    setLayer(L"Hidden", false, false);
    expectSameAsEveryEntity("with the layer thawed");
}

TEST_F(PickIndexTest, AnEntityHeldOpenIsLeftOutAndFoundWhereItWentOnceClosed)
{
    drawScene();
    expectSameAsEveryEntity("drawn");
    {
        AcDbObjectPointer<AcDbLine> line(ids_[0], AcDb::kForWrite);
        line->setStartPoint(AcGePoint3d(50, 50, 0));
        line->setEndPoint(AcGePoint3d(90, 10, 0));
        expectSameAsEveryEntity("while held open for write");
    }
    expectSameAsEveryEntity("closed");
}

TEST_F(PickIndexTest, ADrawingReadAgainIsSearchedAsItWasSaved)
{
    drawScene();
    moveToTopOfModelSpace(AcDbObjectIdArray{ids_[3]});
    expectSameAsEveryEntity("before the save");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kobar-pick-index-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = folder / "scene.kdw";
    ASSERT_EQ(drawing_->saveAs(pathText(saved).c_str()), Acad::eOk);
    AcDbDatabase reopened(false, true);
    ASSERT_EQ(reopened.readDwgFile(pathText(saved).c_str()), Acad::eOk);
    std::filesystem::remove_all(folder);
    const std::vector<std::wstring> before = handlesOf(EntityFinder::pickAt(AcGePoint3d(40, 40, 0), 30.0));
    work(&reopened);
    expectSameAsEveryEntity("read again");
    EXPECT_EQ(handlesOf(EntityFinder::pickAt(AcGePoint3d(40, 40, 0), 30.0)), before);
    work(drawing_.get());
}

// A reference draws its block: redefined, the block is found where it now draws, and U puts it back.
TEST_F(PickIndexTest, AReferenceIsFoundWhereItsRedefinedBlockDraws)
{
    script({L"LINE", L"0,0", L"10,0", L"", L"-BLOCK", L"MARK", L"0,0", L"pick 5,0", L"", L"Delete", L"-INSERT", L"MARK",
            L"50,50", L"", L"", L""});
    const AcDbObjectIdArray reference = EntityFinder::pickAt(AcGePoint3d(55, 50, 0), kAperture);
    ASSERT_EQ(reference.length(), 1);
    script({L"CIRCLE", L"0,0", L"30", L"-BLOCK", L"MARK", L"Yes", L"0,0", L"pick 30,0", L"", L"Delete"});
    EXPECT_EQ(handlesOf(EntityFinder::pickAt(AcGePoint3d(80, 50, 0), kAperture)), handlesOf(reference));
    EXPECT_TRUE(EntityFinder::pickAt(AcGePoint3d(55, 50, 0), kAperture).isEmpty());
    script({L"U"});
    EXPECT_EQ(handlesOf(EntityFinder::pickAt(AcGePoint3d(55, 50, 0), kAperture)), handlesOf(reference));
    EXPECT_TRUE(EntityFinder::pickAt(AcGePoint3d(80, 50, 0), kAperture).isEmpty());
}

// A space measured as the host shows a drawing it opened keeps, from the same drawing of each
// entity, the extents each answers (getGeomExtents): drawn ones for an entity that draws them, as
// the module's entities do, and the computed ones of the host's own.
TEST_F(PickIndexTest, TheExtentsMeasuredWithTheOutlinesAreTheOnesEachEntityAnswers)
{
    drawScene();
    for (int i = 0; i < 8; ++i)
        ids_.push_back(append(new EditCommandTestEntity(AcGePoint3d(12.0 * i, 3, 0), AcGePoint3d(12.0 * i + 4, 9, 1))));
    EntityFinder::measureCurrentSpace();

    using Corners = std::array<double, 6>;
    auto cornersOf = [](const AcDbExtents& extents) {
        const AcGePoint3d& low = extents.minPoint();
        const AcGePoint3d& high = extents.maxPoint();
        return Corners{low.x, low.y, low.z, high.x, high.y, high.z};
    };
    std::vector<Corners> kept;
    working()->core().extentsIndex().forEachDrawnExtents(
        working()->currentSpaceId(), [&](const AcDbExtents& extents) { kept.push_back(cornersOf(extents)); });
    std::vector<Corners> answered;
    for (const AcDbObjectId& id : ids_) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        AcDbExtents extents;
        ASSERT_EQ(entity->getGeomExtents(extents), Acad::eOk);
        answered.push_back(cornersOf(extents));
    }
    std::sort(kept.begin(), kept.end());
    std::sort(answered.begin(), answered.end());
    EXPECT_EQ(kept, answered);
}

// `last` is the entity appended last that is shown, whatever the draw order says, and it draws
// nothing to find it.
TEST_F(PickIndexTest, LastIsTheShownEntityAppendedLast)
{
    drawScene();
    const AcDbObjectId newest = ids_.back();
    const AcDbObjectId before = ids_[ids_.size() - 2];
    moveToTopOfModelSpace(AcDbObjectIdArray{ids_[0]});
    EXPECT_EQ(EntityFinder::last(), newest);
    script({L"ERASE", (L"handles " + handleOf(newest)).c_str(), L""});
    EXPECT_EQ(EntityFinder::last(), before);
    script({L"U"});
    EXPECT_EQ(EntityFinder::last(), newest);
    putOnLayer(L"Off", {ids_.size() - 1});
    setLayer(L"Off", true, false);
    EXPECT_EQ(EntityFinder::last(), before);
}

} // namespace
