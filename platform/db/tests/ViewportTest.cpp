/*
 * Checks paper space viewports: saving and reopening, the refusal of bad sizes, the effect of
 * transforms and grips on the frame, and what gets drawn. The scale ties the tests together: it is
 * the frame's height divided by the height of the view, so 60 at a scale of 0.02 shows 3000. Tests
 * of plain geometry use a viewport outside any database; those with a clip outline need one,
 * because the outline is referred to by id.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbLine.h"
#include "db/AcDbViewport.h"
#include "gi/PrimitiveRecorder.h"

#include <numbers>

namespace {

// A viewport on Layout1 with a clip outline beside it; answers both ids.
void addViewport(AcDbDatabase& db, AcDbObjectId& viewportId, AcDbObjectId& clipId)
{
    // The ids go out through references because ASSERT needs a function returning void. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    AcDbObjectPointer<AcDbBlockTableRecord> paper(db.rootObjectId(AcDbDatabase::kPaperSpace), AcDb::kForWrite);
    auto* clip = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0));
    ASSERT_EQ(paper->appendAcDbEntity(clipId, clip), Acad::eOk);
    // Appending leaves the entity open, so it is closed before others use its id.
    clip->close();
    auto* viewport = new AcDbViewport();
    viewport->setCenterPoint(AcGePoint3d(100, 80, 0));
    viewport->setWidth(120);
    viewport->setHeight(60);
    ASSERT_EQ(paper->appendAcDbEntity(viewportId, viewport), Acad::eOk);
    viewport->close();
}

std::vector<AcGePoint3d> grips(const AcDbViewport* viewport)
{
    AcGePoint3dArray points;
    AcDbIntArray modes;
    AcDbIntArray ids;
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(viewport->getGripPoints(points, modes, ids), Acad::eOk);
    return std::vector<AcGePoint3d>(points.begin(), points.end());
}

} // namespace

TEST(Viewport, KeepsItsViewThroughSaveAndOpen)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    AcDbObjectId viewportId;
    AcDbObjectId clipId;
    addViewport(db, viewportId, clipId);
    {
        AcDbObjectPointer<AcDbViewport> viewport(viewportId, AcDb::kForWrite);
        EXPECT_EQ(viewport->ownerId(), db.rootObjectId(AcDbDatabase::kPaperSpace));
        // A viewport starts switched off, so the later check that it is on proves that the switch
        // was saved.
        EXPECT_FALSE(viewport->isOn());
        EXPECT_EQ(viewport->setCustomScale(0.02), Acad::eOk);
        // The view height follows from the frame and the scale: 60 / 0.02 = 3000.
        EXPECT_DOUBLE_EQ(viewport->viewHeight(), 3000.0);
        EXPECT_EQ(viewport->setViewTarget(AcGePoint3d(0, 0, 0)), Acad::eOk);
        EXPECT_EQ(viewport->setViewCenter(AcGePoint2d(2500, 1500)), Acad::eOk);
        EXPECT_EQ(viewport->setTwistAngle(-std::numbers::pi / 2.0), Acad::eOk);
        EXPECT_EQ(viewport->setNonRectClipEntityId(clipId), Acad::eOk);
        // A layer is no entity, so it is refused. The outline set just before stays, as the
        // reopened drawing confirms.
        EXPECT_EQ(viewport->setNonRectClipEntityId(db.layerZero()), Acad::eWrongObjectType);
        EXPECT_EQ(viewport->setNonRectClipOn(), Acad::eOk);
        EXPECT_EQ(viewport->setOn(), Acad::eOk);
        EXPECT_EQ(viewport->setLocked(), Acad::eOk);
        EXPECT_EQ(viewport->updateDisplay(), Acad::eOk);
    }

    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    AcDbObjectId reopenedId;
    // Object ids belong to one database; the handle is what carries over into the reopened one.
    ASSERT_EQ(reopened->getAcDbObjectId(reopenedId, false, viewportId.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbViewport> viewport(reopenedId, AcDb::kForRead);
    ASSERT_EQ(viewport.openStatus(), Acad::eOk);
    // Compared by name, since the block has a different id in this database.
    EXPECT_EQ(recordName(viewport->ownerId()), ACDB_PAPER_SPACE);
    EXPECT_EQ(viewport->centerPoint(), AcGePoint3d(100, 80, 0));
    EXPECT_DOUBLE_EQ(viewport->width(), 120.0);
    EXPECT_DOUBLE_EQ(viewport->height(), 60.0);
    EXPECT_DOUBLE_EQ(viewport->customScale(), 0.02);
    EXPECT_EQ(viewport->viewCenter().x, 2500.0);
    EXPECT_EQ(viewport->viewCenter().y, 1500.0);
    // Set as minus a quarter turn and read back as three quarters: -π/2 + 2π = 1.5π.
    EXPECT_DOUBLE_EQ(viewport->twistAngle(), 1.5 * std::numbers::pi);
    EXPECT_EQ(viewport->nonRectClipEntityId().handle(), clipId.handle());
    EXPECT_TRUE(viewport->isNonRectClipOn());
    EXPECT_TRUE(viewport->isOn());
    EXPECT_TRUE(viewport->isLocked());
}

TEST(Viewport, RefusesSizesThatAreNotPositive)
{
    AcDbViewport viewport;
    EXPECT_EQ(viewport.setWidth(0.0), Acad::eInvalidInput);
    EXPECT_EQ(viewport.setHeight(-5.0), Acad::eInvalidInput);
    EXPECT_EQ(viewport.setCustomScale(0.0), Acad::eInvalidInput);
    // Both attempts to set a size were refused, so the frame has no height yet and no scale could
    // be derived from a view height.
    EXPECT_EQ(viewport.setViewHeight(100.0), Acad::eInvalidInput);
    viewport.setHeight(50.0);
    EXPECT_EQ(viewport.setViewHeight(100.0), Acad::eOk);
    // 50 / 100 = 0.5: setting the view height sets the scale.
    EXPECT_DOUBLE_EQ(viewport.customScale(), 0.5);
    // The scale stays when the frame is resized.
    viewport.setHeight(80.0);
    EXPECT_DOUBLE_EQ(viewport.customScale(), 0.5);
    // With the scale kept at 0.5, the view height grows along with the frame: 80 / 0.5 = 160.
    EXPECT_DOUBLE_EQ(viewport.viewHeight(), 160.0);
}

TEST(Viewport, MovesTurnsAndStretchesItsFrame)
{
    AcDbViewport viewport;
    viewport.setCenterPoint(AcGePoint3d(10, 10, 0));
    viewport.setWidth(20);
    viewport.setHeight(10);
    viewport.setCustomScale(0.5);

    ASSERT_EQ(viewport.transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, -5, 0))), Acad::eOk);
    // (10, 10) moved by (5, -5).
    EXPECT_EQ(viewport.centerPoint(), AcGePoint3d(15, 5, 0));
    EXPECT_DOUBLE_EQ(viewport.twistAngle(), 0.0);

    ASSERT_EQ(viewport.transformBy(
                  AcGeMatrix3d::rotation(std::numbers::pi / 2.0, AcGeVector3d::kZAxis, AcGePoint3d(15, 5, 0))),
              Acad::eOk);
    EXPECT_NEAR(viewport.twistAngle(), std::numbers::pi / 2.0, 1e-12);
    // The turn goes into the view's twist; the frame stays upright, so width and height do not
    // swap.
    EXPECT_DOUBLE_EQ(viewport.width(), 20.0);

    ASSERT_EQ(viewport.transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(15, 5, 0))), Acad::eOk);
    EXPECT_DOUBLE_EQ(viewport.width(), 40.0);
    // The scale doubles with the frame, from 0.5 to 1.0, so the view height stays the same: 10 /
    // 0.5 and 20 / 1.0 are both 20.
    EXPECT_DOUBLE_EQ(viewport.customScale(), 1.0);

    // Dragging the upper right corner grows the frame; the lower left stays.
    const std::vector<AcGePoint3d> corners = grips(&viewport);
    ASSERT_EQ(corners.size(), 4u);
    // The frame is now 40 by 20 around (15, 5). Grip 0 is its lower left corner and grip 2 its
    // upper right one.
    EXPECT_EQ(corners[0], AcGePoint3d(-5, -5, 0));
    EXPECT_EQ(corners[2], AcGePoint3d(35, 15, 0));
    ASSERT_EQ(viewport.moveGripPointsAt(AcDbIntArray{2}, AcGeVector3d(10, 4, 0)), Acad::eOk);
    // The corner goes from (35, 15) to (45, 19) while (-5, -5) stays, giving 50 by 24 around the
    // midpoint (20, 7).
    EXPECT_EQ(viewport.centerPoint(), AcGePoint3d(20, 7, 0));
    EXPECT_DOUBLE_EQ(viewport.width(), 50.0);
    EXPECT_DOUBLE_EQ(viewport.height(), 24.0);

    AcDbExtents extents;
    ASSERT_EQ(viewport.getGeomExtents(extents), Acad::eOk);
    EXPECT_EQ(extents.minPoint(), AcGePoint3d(-5, -5, 0));
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d(45, 19, 0));
}

TEST(Viewport, DrawsItsFrameUnlessAnOutlineClipsIt)
{
    AcDbViewport viewport;
    viewport.setCenterPoint(AcGePoint3d(0, 0, 0));
    viewport.setWidth(4);
    viewport.setHeight(2);
    PrimitiveRecorder recorder;
    recorder.draw(&viewport);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    // Five points for four corners: the outline ends where it began, at the lower left.
    const std::vector<AcGePoint3d> expected = {AcGePoint3d(-2, -1, 0), AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0),
                                               AcGePoint3d(-2, 1, 0), AcGePoint3d(-2, -1, 0)};
    EXPECT_EQ(recorder.primitives()[0].points, expected);

    AcDbDatabase db;
    AcDbObjectId viewportId;
    AcDbObjectId clipId;
    addViewport(db, viewportId, clipId);
    AcDbObjectPointer<AcDbViewport> clipped(viewportId, AcDb::kForWrite);
    clipped->setNonRectClipEntityId(clipId);
    clipped->setNonRectClipOn();
    // Without this, the frame drawn above would still be in the list and the check for emptiness
    // would fail.
    recorder.clear();
    recorder.draw(clipped.object());
    // With the clip on, the viewport draws no rectangle of its own.
    EXPECT_TRUE(recorder.primitives().empty());
}
