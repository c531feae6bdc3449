#include "EditCommandFixture.h"

#include "db/AcDbArc.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"

class ExplodeCommandTest : public EditCommandFixture {
protected:
    // A block of the one entity, added to the working drawing's block table.
    static AcDbObjectId addBlock(const ACHAR* name, AcDbEntity* entity)
    {
        AcDbObjectPointer<AcDbBlockTable> table(working()->blockTableId(), AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord();
        block->setName(name);
        AcDbObjectId blockId;
        EXPECT_EQ(table->add(blockId, block), Acad::eOk);
        block->appendAcDbEntity(entity);
        entity->close();
        block->close();
        return blockId;
    }
};

TEST_F(ExplodeCommandTest, APolylineBecomesLinesAndArcsInItsPlace)
{
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    polyline->addVertexAt(2, AcGePoint2d(10, 10));
    const AcDbObjectId id = append(polyline);
    AcDbEntityPointer(id, AcDb::kForWrite)->setColorIndex(3);

    script({L"EXPLODE", L"pick 5,0", L""});

    EXPECT_TRUE(isErased(id));
    const AcDbObjectIdArray pieces = modelSpace();
    ASSERT_EQ(pieces.length(), 2);
    AcDbObjectPointer<AcDbLine> line(pieces[0], AcDb::kForRead);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    expectPoint(line->startPoint(), AcGePoint3d(0, 0, 0));
    expectPoint(line->endPoint(), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(line->colorIndex(), 3);
    AcDbObjectPointer<AcDbArc> arc(pieces[1], AcDb::kForRead);
    ASSERT_EQ(arc.openStatus(), Acad::eOk);
    expectPoint(arc->center(), AcGePoint3d(10, 5, 0));
    EXPECT_NEAR(arc->radius(), 5.0, 1e-9);
}

TEST_F(ExplodeCommandTest, AnEntityThatCannotExplodeIsReportedAndKept)
{
    const AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0));
    script({L"EXPLODE", kEverything, L""});
    EXPECT_NE(transcript().find(L"1 was not able to be exploded."), std::wstring::npos);
    EXPECT_FALSE(isErased(circle));
    EXPECT_EQ(modelSpace().length(), 1);
}

TEST_F(ExplodeCommandTest, ABlockReferenceLeavesItsBlockEntitiesPlacedAndClonedInTheExplodeContext)
{
    const AcDbObjectId blockId =
        addBlock(L"MARK", new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    auto* reference = new AcDbBlockReference(AcGePoint3d(10, 10, 0), blockId);
    reference->setScaleFactors(AcGeScale3d(2.0));
    const AcDbObjectId referenceId = append(reference);

    script({L"EXPLODE", kEverything, L""});

    EXPECT_TRUE(isErased(referenceId));
    const AcDbObjectIdArray pieces = modelSpace();
    ASSERT_EQ(pieces.length(), 1);
    AcDbObjectPointer<EditCommandTestEntity> piece(pieces[0], AcDb::kForRead);
    ASSERT_EQ(piece.openStatus(), Acad::eOk);
    expectPoint(piece->start(), AcGePoint3d(10, 10, 0));
    expectPoint(piece->end(), AcGePoint3d(12, 10, 0));
    const auto& events = EditCommandTestEntity::events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().what, L"deepClone");
    EXPECT_EQ(events.front().cloneContext, AcDb::kDcExplode);
    EXPECT_EQ(events.front().commandNames, L"EXPLODE");
}

// A reference whose block cannot come apart as it places it (a circle stretched along one axis) is
// refused and kept, and the refused command leaves nothing for U or REDO to change.
TEST_F(ExplodeCommandTest, ARefusedReferenceStaysThroughUndoAndRedo)
{
    const AcDbObjectId blockId = addBlock(L"RING", new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0));
    auto* reference = new AcDbBlockReference(AcGePoint3d(10, 10, 0), blockId);
    reference->setScaleFactors(AcGeScale3d(2.0, 1.0, 1.0));
    const AcDbObjectId referenceId = append(reference);

    script({L"EXPLODE", kEverything, L""});
    EXPECT_NE(transcript().find(L"1 was not able to be exploded."), std::wstring::npos);
    EXPECT_FALSE(isErased(referenceId));
    EXPECT_EQ(modelSpace().length(), 1);
    for (const wchar_t* step : {L"U", L"REDO", L"U", L"REDO"}) {
        script({step});
        EXPECT_FALSE(isErased(referenceId)) << "after " << step;
        EXPECT_EQ(modelSpace().length(), 1) << "after " << step;
    }
}
