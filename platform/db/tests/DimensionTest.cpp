/*
 * The tests check the block a dimension draws itself with: its parts, their positions, and the
 * text made from the measured value. A dimension is added to the model space of a new database,
 * changed inside a scope, and looked at once that scope has closed it, when the block has been
 * rebuilt. Several tests pick parts by index, so they depend on the order extension lines,
 * dimension line, arrows, text. The last test calls the text formatting functions directly,
 * without a database.
 */
#include "EntityTestSupport.h"
#include "SymbolTableTestSupport.h"

#include "db/AcDbAlignedDimension.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbLine.h"
#include "db/AcDbMText.h"
#include "db/AcDbRotatedDimension.h"
#include "db/AcDbSolid.h"
#include "db/DimensionText.h"
#include "db/resbuf.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kTol = 1e-9;

// Measures from the origin along x, with the dimension line at y = 10 and its given point halfway
// along.
AcDbObjectId addHorizontalDimension(AcDbDatabase& db, double length)
{
    return addToModelSpace(db, new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0),
                                                        AcGePoint3d(length / 2, 10, 0)));
}

// The contents and the height of the block's one text.
struct BlockText {
    std::wstring contents;
    double height = 0.0;
};

// Finds the text by opening each entity of the block as an AcDbMText; other classes fail to open
// and are passed over. A block without a text gives empty contents and height 0.
BlockText blockText(AcDbObjectId dimensionId)
{
    AcDbObjectPointer<AcDbDimension> dimension(dimensionId, AcDb::kForRead);
    BlockText found;
    for (const AcDbObjectId& id : blockEntityIds(dimension->dimBlockId())) {
        AcDbObjectPointer<AcDbMText> text(id, AcDb::kForRead);
        if (text.openStatus() != Acad::eOk)
            continue;
        ACHAR* contents = text->contents();
        found = {contents, text->textHeight()};
        // contents() hands out an allocated string, which must be freed here. The assignment above
        // has already copied it.
        acutDelString(contents);
    }
    return found;
}

TEST(DimensionTest, MeasurementIncludesTheLinearFactorAndTheBlockFollowsEveryChange)
{
    AcDbDatabase db;
    const AcDbObjectId id = addHorizontalDimension(db, 12.5);
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
        double measured = 0.0;
        ASSERT_EQ(dimension->measurement(measured), Acad::eOk);
        EXPECT_NEAR(measured, 12.5, kTol);
        ASSERT_FALSE(dimension->dimBlockId().isNull());
        const std::vector<std::wstring> expected{L"AcDbLine", L"AcDbLine", L"AcDbLine", L"AcDbSolid", L"AcDbSolid",
                                                 L"AcDbMText"};
        EXPECT_EQ(blockEntityClasses(dimension->dimBlockId()), expected);
    }
    EXPECT_EQ(blockText(id).contents, L"12,5"); // ISO-25: decimal comma, trailing zeros dropped

    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        ASSERT_EQ(dimension->setDimlfac(10.0), Acad::eOk);
        double measured = 0.0;
        dimension->measurement(measured);
        // The factor is set on this dimension alone and multiplies the measurement itself, not
        // just its text: 12.5 * 10 = 125.
        EXPECT_NEAR(measured, 125.0, kTol); // the modules divide it back by DIMLFAC
        // The <> stands for the formatted measurement; the rest of the text is shown as it is.
        dimension->setDimensionText(L"L=<> mm");
    }
    EXPECT_EQ(blockText(id).contents, L"L=125 mm");

    // The extension lines stand across the dimension line at its feet, from DIMEXO off the origin
    // to DIMEXE beyond the line.
    AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
    const std::vector<AcDbObjectId> parts = blockEntityIds(dimension->dimBlockId());
    AcDbObjectPointer<AcDbLine> extension(parts[1], AcDb::kForRead);
    // At the second point x is 12.5. The line starts at 0 + 0.625 (DIMEXO) and ends at 10 + 1.25
    // (DIMEXE) = 11.25.
    EXPECT_TRUE(extension->startPoint().isEqualTo(AcGePoint3d(12.5, 0.625, 0)));
    EXPECT_TRUE(extension->endPoint().isEqualTo(AcGePoint3d(12.5, 11.25, 0)));
    AcDbObjectPointer<AcDbSolid> arrow(parts[3], AcDb::kForRead);
    AcGePoint3d tip;
    // Point 0 of the solid is the tip of the arrow, here at the left end of the dimension line.
    arrow->getPointAt(0, tip);
    EXPECT_TRUE(tip.isEqualTo(AcGePoint3d(0, 10, 0)));
}

// The modules adapt a dimension when they hear it was modified: they set its scale from inside the
// notification; the host rebuilds the block and tells them again, and the second time they find
// the block drawn at the new scale.
class AdaptingReactor : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        auto* dimension = AcDbRotatedDimension::cast(object);
        if (dimension == nullptr)
            return;
        ++calls;
        // This test ends the cycle. The first notice finds another scale, sets 5.0 and returns;
        // the second finds 5.0, changes nothing and reads the block. Without it each change would
        // bring another notice.
        if (dimension->dimscale() != 5.0) {
            auto* writable = const_cast<AcDbRotatedDimension*>(dimension);
            const Acad::ErrorStatus status = writable->upgradeOpen();
            // Both answers mean that the object can be written to now. The second comes when the
            // notice arrives while it is still open for write.
            ASSERT_TRUE(status == Acad::eOk || status == Acad::eWasOpenForWrite);
            writable->setDimscale(5.0);
            writable->downgradeOpen();
            return;
        }
        seen = blockText(dimension->objectId());
    }
    int calls = 0;
    BlockText seen;
};

TEST(DimensionTest, ChangesMadeWhileNotifyingRebuildTheBlockBeforeTheNextNotice)
{
    AcDbDatabase db;
    const AcDbObjectId id = addHorizontalDimension(db, 100.0);
    AdaptingReactor reactor;
    // Added after the dimension was made, so that calls counts just the notices that follow from
    // the change below.
    db.addReactor(&reactor);
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        dimension->setDimLinePoint(AcGePoint3d(50, 20, 0));
    }
    // The reactor is a local declared after the database and is destroyed first, so it must be
    // taken out before the test ends.
    db.removeReactor(&reactor);
    EXPECT_EQ(reactor.calls, 2);
    EXPECT_EQ(reactor.seen.contents, L"100");
    // The text height is the style's 2.5 times the new scale 5, so the block seen was drawn at
    // that scale.
    EXPECT_NEAR(reactor.seen.height, 2.5 * 5.0, kTol);
}

TEST(DimensionTest, NamedArrowsAreBlocksAndTicksLetTheLineRunOn)
{
    AcDbDatabase db;
    const AcDbObjectId id = addHorizontalDimension(db, 40.0);
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForWrite);
        dimension->setDimblk(L"_oblique");
        dimension->setDimdle(1.5);
        dimension->setDimasz(2.0);
    }
    AcDbObjectPointer<AcDbRotatedDimension> dimension(id, AcDb::kForRead);
    const std::vector<AcDbObjectId> parts = blockEntityIds(dimension->dimBlockId());
    ASSERT_EQ(parts.size(), 6u);
    AcDbObjectPointer<AcDbLine> line(parts[2], AcDb::kForRead);
    // DIMDLE lets the line run 1.5 past each end: from 0 - 1.5 to 40 + 1.5.
    EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(-1.5, 10, 0)));
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(41.5, 10, 0)));
    // With a named arrow, parts 3 and 4 are block references in place of solids. Part 4 stands at
    // the second end and is scaled by the arrow size of 2.
    AcDbObjectPointer<AcDbBlockReference> tick(parts[4], AcDb::kForRead);
    ASSERT_EQ(tick.openStatus(), Acad::eOk);
    EXPECT_TRUE(tick->position().isEqualTo(AcGePoint3d(40, 10, 0)));
    EXPECT_NEAR(tick->scaleFactors().sx, 2.0, kTol);
    EXPECT_EQ(recordName(tick->blockTableRecord()), L"_oblique");
}

TEST(DimensionTest, AlignedDimensionMeasuresAlongItsPointsAndSurvivesTheFile)
{
    AcDbDatabase db;
    // The points are 50 apart (30, 40, 50). (-8, 6) lies square to that direction, 10 away from
    // the first point.
    auto* aligned = new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0), AcGePoint3d(-8, 6, 0));
    const AcDbObjectId id = addToModelSpace(db, aligned);
    {
        AcDbObjectPointer<AcDbAlignedDimension> dimension(id, AcDb::kForWrite);
        // One decimal and no zero suppression give "50,0"; the style's own settings would drop the
        // trailing zero.
        dimension->setDimdec(1);
        dimension->setDimzin(0);
    }
    EXPECT_EQ(blockText(id).contents, L"50,0");

    DrawingRoundTrip files;
    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    AcDbObjectId reopenedId;
    ASSERT_EQ(reopened->getAcDbObjectId(reopenedId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<AcDbAlignedDimension> dimension(reopenedId, AcDb::kForRead);
    ASSERT_EQ(dimension.openStatus(), Acad::eOk);
    EXPECT_EQ(dimension->dimdec(), 1);
    EXPECT_TRUE(dimension->dimLinePoint().isEqualTo(AcGePoint3d(-8, 6, 0)));
    double measured = 0.0;
    dimension->measurement(measured);
    EXPECT_NEAR(measured, 50.0, kTol);
    EXPECT_EQ(blockText(reopenedId).contents, L"50,0");
}

TEST(DimensionTest, TextFormatting)
{
    DimensionTextFormat format;
    format.decimals = 2;
    // 8 drops trailing zeros, so 2.50 becomes 2.5. 12 is 8 + 4 and drops the leading zero too, so
    // 0.25 becomes .25.
    format.zeroSuppression = 8;
    EXPECT_EQ(formatDimensionValue(2.5, format), L"2.5");
    format.zeroSuppression = 12;
    EXPECT_EQ(formatDimensionValue(0.25, format), L".25");
    format.zeroSuppression = 0;
    // 12.3 is rounded to the nearest multiple of 0.5, which is 12.5, and shown with two decimals.
    format.rounding = 0.5;
    format.decimalSeparator = L',';
    format.post = L"<> cm";
    EXPECT_EQ(formatDimensionValue(12.3, format), L"12,50 cm");
    format.alternateUnits = true;
    format.alternateFactor = 10.0;
    format.alternatePost = L"[]mm";
    // The alternate value comes from the unrounded 12.3, times 10; taken from the rounded 12.5 it
    // would be 125.
    EXPECT_EQ(formatDimensionValue(12.3, format), L"12,50 cm [123,00mm]");
    // A single space hides the text, and a text without <> replaces the measurement altogether.
    EXPECT_EQ(dimensionShownText(L" ", L"12"), L"");
    EXPECT_EQ(dimensionShownText(L"fix", L"12"), L"fix");
}

} // namespace
