/*
 * Tests how single-line and multiline texts are placed, mirrored, measured and drawn. Expected
 * widths come from TextMetrics rather than from fixed numbers, so the checks follow the font
 * metrics in use. Alignment tests set the modes and the alignment point first and then call
 * adjustAlignment, which works out the position, and for fitted and aligned texts the size and
 * rotation as well. Drawing tests send the entity through a PrimitiveRecorder and inspect the
 * recorded texts.
 */
#include "db/AcDbMText.h"
#include "db/AcDbText.h"
#include "ge/AcGePlane.h"
#include "gi/PrimitiveRecorder.h"
#include "gi/TextMetrics.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

// Compares x and y only; z is not checked.
void expectPoint(const AcGePoint3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, kTol);
    EXPECT_NEAR(actual.y, y, kTol);
}

// Width at a width factor of 1. The advance is given in cap heights, so it scales linearly with
// the text height.
double widthOf(const wchar_t* text, double height) { return TextMetrics::advanceInCapHeights(text) * height; }

// The mirror plane passes through the origin with X as its normal, so x changes sign: (10, 0) goes
// to (-10, 0). The next one does the same for y.
AcGeMatrix3d mirrorInYAxis() { return AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)); }
AcGeMatrix3d mirrorInXAxis() { return AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis)); }

// The modules measure a text as a right-aligned temporary text at the origin: its adjusted
// position lies the text's width to the left.
TEST(TextTest, RightAlignedTextEndsAtItsAlignmentPoint)
{
    AcDbText text(AcGePoint3d::kOrigin, L"ABC", AcDbObjectId::kNull, 2.5);
    text.setHorizontalMode(AcDb::kTextRight);
    text.setWidthFactor(0.8);
    ASSERT_EQ(text.adjustAlignment(), Acad::eOk);
    // The alignment point stays at the origin, so the position moves left by the width, narrowed
    // by the width factor of 0.8.
    EXPECT_NEAR(text.position().x, -0.8 * widthOf(L"ABC", 2.5), kTol);
    EXPECT_NEAR(text.position().y, 0.0, kTol);
}

struct AlignmentCase {
    AcDb::TextHorzMode horizontal;
    AcDb::TextVertMode vertical;
    double xInWidths;   // of the alignment point from the position, along the baseline
    double yInHeights;
};

TEST(TextTest, AlignmentPointsOfTheModes)
{
    // Middle mode centres the text in height as well, even with the base vertical mode, so it
    // gives the same offsets as centre with vertical middle.
    const AlignmentCase cases[] = {
        {AcDb::kTextCenter, AcDb::kTextBase, 0.5, 0.0}, {AcDb::kTextRight, AcDb::kTextTop, 1.0, 1.0},
        {AcDb::kTextLeft, AcDb::kTextVertMid, 0.0, 0.5}, {AcDb::kTextMid, AcDb::kTextBase, 0.5, 0.5},
        {AcDb::kTextCenter, AcDb::kTextVertMid, 0.5, 0.5},
    };
    const double width = widthOf(L"Kobar", 2.0);
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << "/" << c.vertical);
        // Turned a quarter: the baseline runs up.
        AcDbText text(AcGePoint3d::kOrigin, L"Kobar", AcDbObjectId::kNull, 2.0, 0.5 * kPi);
        text.setHorizontalMode(c.horizontal);
        text.setVerticalMode(c.vertical);
        text.setAlignmentPoint(AcGePoint3d(10, 10, 0));
        text.adjustAlignment();
        // With the baseline along +Y, the text's own up direction is -X. Going back from the
        // alignment point to the position therefore adds the height share to x and takes the width
        // share from y: right/top gives (12, 10 - width).
        expectPoint(text.position(), 10 + c.yInHeights * 2.0, 10 - c.xInWidths * width);
    }
}

TEST(TextTest, FittedAndAlignedTextsSpanTheirPoints)
{
    const double naturalWidth = widthOf(L"AB", 1.0);
    AcDbText fitted(AcGePoint3d::kOrigin, L"AB", AcDbObjectId::kNull, 1.0);
    fitted.setHorizontalMode(AcDb::kTextFit);
    // Fit keeps the height and stretches the letters: a span of twice the natural width gives a
    // width factor of 2. The rotation follows the line from the position to the alignment point,
    // here straight up.
    fitted.setAlignmentPoint(AcGePoint3d(0, 2 * naturalWidth, 0));
    fitted.adjustAlignment();
    EXPECT_NEAR(fitted.widthFactor(), 2.0, kTol);
    EXPECT_NEAR(fitted.height(), 1.0, kTol);
    EXPECT_NEAR(fitted.rotation(), 0.5 * kPi, kTol);

    AcDbText aligned(AcGePoint3d::kOrigin, L"AB", AcDbObjectId::kNull, 1.0);
    aligned.setHorizontalMode(AcDb::kTextAlign);
    // Align keeps the width factor and scales the height instead: three times the natural width
    // turns height 1 into 3.
    aligned.setAlignmentPoint(AcGePoint3d(3 * naturalWidth, 0, 0));
    aligned.adjustAlignment();
    EXPECT_NEAR(aligned.height(), 3.0, kTol);
    EXPECT_NEAR(aligned.widthFactor(), 1.0, kTol);
}

struct MirrorCase {
    const char* name;
    AcGeMatrix3d xform;
    AcDb::TextHorzMode horizontal;
    AcGePoint3d position;       // expected
    AcGePoint3d alignmentPoint; // expected, when not left aligned
    double rotation;
};

// A mirror lands the text where its mirror image would stand, still reading forwards and upright.
TEST(TextTest, MirrorKeepsTextReadable)
{
    const double w = widthOf(L"AB", 2.0);
    // The text covers x from 10 to 10 + w and y from 0 to 2. Mirrored in the Y axis it covers -10
    // - w to -10, so a readable text starts at -10 - w; mirrored in the X axis its baseline drops
    // to -2. A right-aligned text takes its alignment point at the image's right end, -10, not at
    // the mirrored point -10 - w. The half turn is no mirror and does change the rotation.
    const MirrorCase cases[] = {
        {"left text in the Y axis", mirrorInYAxis(), AcDb::kTextLeft, {-10 - w, 0, 0}, {}, 0.0},
        {"left text in the X axis", mirrorInXAxis(), AcDb::kTextLeft, {10, -2, 0}, {}, 0.0},
        {"right text in the Y axis", mirrorInYAxis(), AcDb::kTextRight, {-10 - w, 0, 0}, {-10, 0, 0}, 0.0},
        {"turned", AcGeMatrix3d::rotation(kPi, AcGeVector3d::kZAxis), AcDb::kTextLeft, {-10, 0, 0}, {}, kPi},
    };
    for (const MirrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbText text(AcGePoint3d(10, 0, 0), L"AB", AcDbObjectId::kNull, 2.0);
        if (c.horizontal != AcDb::kTextLeft) {
            text.setHorizontalMode(c.horizontal);
            // Puts the right-aligned text on the same span as the left-aligned one, so its
            // position is again x = 10.
            text.setAlignmentPoint(AcGePoint3d(10 + w, 0, 0));
            text.adjustAlignment();
        }
        ASSERT_EQ(text.transformBy(c.xform), Acad::eOk);
        expectPoint(text.position(), c.position.x, c.position.y);
        if (c.horizontal != AcDb::kTextLeft)
            expectPoint(text.alignmentPoint(), c.alignmentPoint.x, c.alignmentPoint.y);
        EXPECT_NEAR(text.rotation(), c.rotation, kTol);
        // The mirror must be absorbed by the placement alone, with neither a mirror flag nor a
        // reversed normal left behind.
        EXPECT_FALSE(text.isMirroredInX());
        EXPECT_FALSE(text.isMirroredInY());
        EXPECT_TRUE(text.normal().isEqualTo(AcGeVector3d::kZAxis));
        EXPECT_NEAR(text.height(), 2.0, kTol);
    }
}

TEST(TextTest, ExtentsAndDrawingFollowTheMetrics)
{
    AcDbText text(AcGePoint3d(1, 2, 0), L"%%c12", AcDbObjectId::kNull, 3.0);
    AcDbExtents extents;
    ASSERT_EQ(text.getGeomExtents(extents), Acad::eOk);
    // The control code is measured as the one sign it stands for. The escape takes exactly four
    // hex digits, so the final 12 is ordinary text.
    EXPECT_NEAR(extents.maxPoint().x - extents.minPoint().x, widthOf(L"\u220512", 3.0), kTol);
    // Baseline at 2 plus the height of 3.
    EXPECT_NEAR(extents.maxPoint().y, 5.0, kTol);

    PrimitiveRecorder recorder;
    recorder.draw(&text);
    ASSERT_EQ(recorder.primitives().size(), 1u);
    EXPECT_EQ(recorder.primitives()[0].text, L"\u220512"); // %%c: the diameter sign
    EXPECT_NEAR(recorder.primitives()[0].height, 3.0, kTol);
}

TEST(TextTest, MTextBreaksLinesAndKeepsItsBoxWhereTheMirrorImageIs)
{
    AcDbMText text;
    // Two paragraphs split by \P; the first holds 12 followed by a 5 stacked as an upper part at
    // 0.75 of the height. That makes three drawn texts.
    text.setContents(L"\\A1;12{\\H0.75x;\\S5^;}\\Pzweite Zeile");
    text.setTextHeight(2.0);
    text.setAttachment(AcDbMText::kBottomCenter);
    text.setLocation(AcGePoint3d(10, 0, 0));
    PrimitiveRecorder recorder;
    recorder.draw(&text);
    const auto& drawn = recorder.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].text, L"12");
    EXPECT_EQ(drawn[1].text, L"5");
    EXPECT_LT(drawn[1].height, 2.0 * 0.75); // stacked and smaller
    EXPECT_GT(drawn[1].position.y, drawn[0].position.y);
    EXPECT_EQ(drawn[2].text, L"zweite Zeile");
    // Baselines lie 5/3 of the text height apart, about 3.33 for a height of 2.
    EXPECT_NEAR(drawn[0].position.y - drawn[2].position.y, 2.0 * 5.0 / 3.0, kTol);
    EXPECT_NEAR(drawn[2].position.y, 0.0, kTol); // bottom attachment: the last baseline

    ASSERT_EQ(text.transformBy(mirrorInYAxis()), Acad::eOk);
    EXPECT_EQ(text.attachment(), AcDbMText::kBottomCenter);
    EXPECT_TRUE(text.direction().isEqualTo(AcGeVector3d::kXAxis));
    expectPoint(text.location(), -10, 0);
    ASSERT_EQ(text.transformBy(mirrorInXAxis()), Acad::eOk);
    // The box stood above its location, so its image in the X axis hangs below it. The location is
    // on the axis and stays put, and the attachment changes from bottom to top to keep the box
    // there.
    EXPECT_EQ(text.attachment(), AcDbMText::kTopCenter);
}

} // namespace
