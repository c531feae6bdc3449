/*
 * Checks how an insert of one small block explodes, draws, measures, snaps, mirrors and copies.
 * Each test starts with a database of its own, in which addMarkBlock defines the block and
 * insertMark places it at (10, 10, 0), scaled by 2 and turned by 90 degrees, with one attribute
 * reading 42. The expected coordinates follow from that placement, so a change to either helper
 * moves them. Block points are scaled, turned and shifted: (1, 0, 0) becomes (2, 0, 0), then (0,
 * 2, 0), then (10, 12, 0).
 */
#include "EntityTestSupport.h"

#include "db/AcDbAttribute.h"
#include "db/AcDbAttributeDefinition.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectIterator.h"
#include "ge/AcGePlane.h"
#include "gi/PrimitiveRecorder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// A block "Mark": a unit line along X, a constant attribute "NR" reading 7 and an attribute "POS"
// each insert asks for.
AcDbObjectId addMarkBlock(AcDbDatabase& db)
{
    AcDbObjectPointer<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord();
    block->setName(L"Mark");
    AcDbObjectId blockId;
    EXPECT_EQ(table->add(blockId, block), Acad::eOk);
    // The order of the appends matters: insertMark takes the third entity by its index, and the
    // tests read the exploded and drawn pieces in this order.
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    block->appendAcDbEntity(line);
    line->close();
    auto* constant = new AcDbAttributeDefinition();
    constant->setTag(L"nr");
    constant->setTextString(L"7");
    constant->setHeight(0.5);
    constant->setConstant(true);
    block->appendAcDbEntity(constant);
    constant->close();
    auto* asked = new AcDbAttributeDefinition();
    asked->setTag(L"POS");
    asked->setPosition(AcGePoint3d(0, 1, 0));
    asked->setHeight(0.5);
    block->appendAcDbEntity(asked);
    asked->close();
    block->close();
    return blockId;
}

// Inserts the block into model space and gives the insert its attribute by hand, since creating a
// reference makes no attributes from the definitions. The reference goes into the database first
// and is reopened for write, so that the attribute can be appended to it.
AcDbObjectId insertMark(AcDbDatabase& db, AcDbObjectId blockId)
{
    auto* reference = new AcDbBlockReference(AcGePoint3d(10, 10, 0), blockId);
    reference->setScaleFactors(AcGeScale3d(2.0));
    reference->setRotation(0.5 * kPi);
    const AcDbObjectId referenceId = addToModelSpace(db, reference);
    AcDbObjectPointer<AcDbBlockReference> opened(referenceId, AcDb::kForWrite);
    AcDbObjectPointer<AcDbAttributeDefinition> definition(blockEntityIds(blockId)[2], AcDb::kForRead);
    auto* attribute = new AcDbAttribute();
    // The definition's position (0, 1, 0) goes through the block transform: scaled to (0, 2, 0),
    // turned to (-2, 0, 0), shifted to (8, 10, 0). The insert's own text is set afterwards, as the
    // definition was given none.
    attribute->setAttributeFromBlock(definition.object(), opened->blockTransform());
    attribute->setTextString(L"42");
    EXPECT_EQ(opened->appendAttribute(attribute), Acad::eOk);
    attribute->close();
    return referenceId;
}

TEST(BlockReferenceTest, ExplodesIntoTransformedCopiesWithItsAttributes)
{
    AcDbDatabase db;
    const AcDbObjectId referenceId = insertMark(db, addMarkBlock(db));
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(reference->explode(pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 3); // the line, the constant attribute's text, the attribute's text
    // The pieces are in no database, so the test owns them and the unique_ptrs delete them. The
    // array holds void pointers, which go back to AcRxObject before cast checks the class; a
    // mismatch gives null.
    std::unique_ptr<AcDbLine> line(AcDbLine::cast(static_cast<AcRxObject*>(pieces[0])));
    std::unique_ptr<AcDbText> constant(AcDbText::cast(static_cast<AcRxObject*>(pieces[1])));
    std::unique_ptr<AcDbText> asked(AcDbText::cast(static_cast<AcRxObject*>(pieces[2])));
    ASSERT_TRUE(line && constant && asked);
    EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(10, 10, 0)));
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(10, 12, 0)));
    EXPECT_STREQ(constant->textStringConst(), L"7");
    // The definition's height 0.5 times the insert's scale of 2.
    EXPECT_NEAR(constant->height(), 1.0, 1e-12);
    EXPECT_STREQ(asked->textStringConst(), L"42");
    EXPECT_TRUE(asked->position().isEqualTo(AcGePoint3d(8, 10, 0)));
    EXPECT_NEAR(asked->rotation(), 0.5 * kPi, 1e-12);

    // The constant attribute is part of the block and not of the insert, so the iterator yields
    // POS alone.
    std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
    int count = 0;
    for (; !attributes->done(); attributes->step()) {
        AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
        EXPECT_STREQ(attribute->tagConst(), L"POS");
        ++count;
    }
    EXPECT_EQ(count, 1);

    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    // The end snap comes from the line inside the block and is answered in world coordinates.
    reference->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d::kIdentity, snaps, geomIds);
    EXPECT_TRUE(snaps.contains(AcGePoint3d(10, 12, 0)));
}

TEST(BlockReferenceTest, DrawsItsBlockThroughItsTransformAndItsAttributesWhereTheyStand)
{
    AcDbDatabase db;
    const AcDbObjectId referenceId = insertMark(db, addMarkBlock(db));
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    PrimitiveRecorder recorder;
    recorder.draw(reference.object());
    const auto& drawn = recorder.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, RecordedPrimitive::Kind::kPolyline);
    // The recorded points are in block coordinates with the transform beside them, so the line's
    // end has to be multiplied out. The attribute is stored in world coordinates already and is
    // drawn with the identity.
    EXPECT_TRUE((drawn[0].modelTransform * drawn[0].points[1]).isEqualTo(AcGePoint3d(10, 12, 0)));
    EXPECT_EQ(drawn[1].text, L"7");
    EXPECT_EQ(drawn[2].text, L"42");
    EXPECT_TRUE(drawn[2].modelTransform.isEqualTo(AcGeMatrix3d::kIdentity));

    // What it draws is what it measures: the turned line reaches up to y 12.
    AcDbExtents extents;
    ASSERT_EQ(reference->getGeomExtents(extents), Acad::eOk);
    EXPECT_NEAR(extents.maxPoint().y, 12.0, 1e-9);
    EXPECT_LT(extents.minPoint().x, 8.0); // the attribute's text reads upwards left of the line
}

TEST(BlockReferenceTest, MirrorGivesANegativeXScaleAndTakesTheAttributesAlong)
{
    AcDbDatabase db;
    const AcDbObjectId referenceId = insertMark(db, addMarkBlock(db));
    {
        AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForWrite);
        ASSERT_EQ(reference->transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis))),
                  Acad::eOk);
        EXPECT_TRUE(reference->position().isEqualTo(AcGePoint3d(10, -10, 0)));
        // A turn alone cannot express the mirroring, so one scale becomes negative. With the 90
        // degree turn kept, the block's x axis maps to -2 times (0, 1, 0), which is (0, -2, 0).
        EXPECT_NEAR(reference->scaleFactors().sx, -2.0, 1e-12);
        EXPECT_NEAR(reference->scaleFactors().sy, 2.0, 1e-12);
        // The block's unit line now runs down from the position.
        EXPECT_TRUE((reference->blockTransform() * AcGePoint3d(1, 0, 0)).isEqualTo(AcGePoint3d(10, -12, 0)));
        std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
        AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
        // The attribute is moved by the mirroring, but its text stays readable and its normal is
        // not turned over.
        EXPECT_FALSE(attribute->isMirroredInX());
        EXPECT_TRUE(attribute->normal().isEqualTo(AcGeVector3d::kZAxis));
    }
    AcDbObjectId attributeId;
    {
        AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForWrite);
        std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
        // The id is taken while the iterator still reaches the attribute, and checked once the
        // reference is erased and closed.
        attributeId = attributes->objectId();
        ASSERT_EQ(reference->erase(), Acad::eOk);
    }
    EXPECT_TRUE(attributeId.isErased());
}

// The host previews a move with a copy in no database; that copy names the same attributes.
TEST(BlockReferenceTest, ADragCopyLeavesTheAttributesItNamesAlone)
{
    AcDbDatabase db;
    const AcDbObjectId referenceId = insertMark(db, addMarkBlock(db));
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForRead);
    std::unique_ptr<AcDbBlockReference> dragged(AcDbBlockReference::cast(reference->clone()));
    ASSERT_TRUE(dragged);
    // Had the copy moved the attribute it names, that attribute would stand at (13, 10, 0) and not
    // at (8, 10, 0).
    ASSERT_EQ(dragged->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
    std::unique_ptr<AcDbObjectIterator> attributes(reference->attributeIterator());
    AcDbObjectPointer<AcDbAttribute> attribute(attributes->objectId(), AcDb::kForRead);
    EXPECT_TRUE(attribute->position().isEqualTo(AcGePoint3d(8, 10, 0)));
}

} // namespace
