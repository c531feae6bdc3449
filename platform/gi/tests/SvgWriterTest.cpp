/*
 * Records a few primitives, renders them with SvgWriter and compares the SVG text, in full for a
 * small scene and by fragments elsewhere. Drawing calls fill the recorder; add or addClipped hands
 * its list to a writer, and document produces the text, with layer colours, weights and visibility
 * taken from the callback where the writer was given one. Two conversions explain many of the
 * expected numbers: y is negated, because SVG counts it downwards, and the view box is the extent
 * of what is shown plus a margin of 2 percent of its larger side.
 */
#include "TestDrawable.h"

#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldGeometry.h"
#include "gi/PrimitiveRecorder.h"
#include "gi/SvgWriter.h"

#include <gtest/gtest.h>

#include "ge/AcGePlane.h"

#include <algorithm>
#include <cctype>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const AcDbObjectId kWalls = testId(0x10);
const AcDbObjectId kHidden = testId(0x20);

SvgLayerStyle styleOf(const AcDbObjectId& layer) {
    SvgLayerStyle style;
    if (layer == kWalls) {
        style.color = AcCmEntityColor::fromColorIndex(1);
        style.lineWeight = AcDb::kLnWt050;
    }
    style.isVisible = layer != kHidden;
    return style;
}

class SvgWriterTest : public ::testing::Test {
protected:
    AcGiWorldGeometry& geometry() { return recorder.worldDraw().geometry(); }
    AcGiSubEntityTraits& traits() { return recorder.worldDraw().subEntityTraits(); }
    // A new writer for each call reads the same recorder, so the scene stays and can be rendered
    // again, while layerQuestions adds up over the calls.
    std::string svg() {
        SvgWriter writer([this](const AcDbObjectId& layer) {
            ++layerQuestions;
            return styleOf(layer);
        });
        writer.add(recorder.primitives());
        return writer.document();
    }

    PrimitiveRecorder recorder;
    int layerQuestions = 0;
};

TEST_F(SvgWriterTest, SmallSceneRendersUprightInLayerAndIndexColours) {
    traits().setLayer(kWalls);
    const AcGePoint3d walls[] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
    geometry().polyline(3, walls);

    // The writer asks for the style of the null layer too, which accounts for one of the three
    // questions counted at the end.
    traits().setLayer({});
    traits().setColor(3);
    traits().setFillType(kAcGiFillAlways);
    const AcGePoint3d arrow[] = {{10, 10, 0}, {20, 10, 0}, {15, 20, 0}};
    geometry().polygon(3, arrow);

    // Index 7 is white, but on the white page it is drawn as #000000.
    traits().setColor(7);
    traits().setFillType(kAcGiFillNever);
    // 1.00 mm is 1.00 / 25.4 * 96 = 3.780 pixels, as 0.50 mm gives the 1.890 of the walls. The
    // weight is not set again, so the dot at the end has it too.
    traits().setLineWeight(AcDb::kLnWt100);
    // The box of this arc runs from (0, 50) to (10, 60), not over the full circle, so the scene
    // still starts at x = 0 and ends at y = 60.
    geometry().circularArc({0, 50, 0}, 10, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kPi / 2);
    geometry().circularArc({0, 50, 0}, 10, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, -kPi / 2);

    traits().setTrueColor(AcCmEntityColor(0x12, 0x34, 0x56));
    AcGiTextStyle style(L"arial.ttf", L"", 2.5, 1.0, 0.0);
    geometry().text({50, 20, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, L"A&b", -1, false, style);

    traits().setColor(256);
    traits().setLayer(kHidden);
    geometry().circle({500, 500, 0}, 5, AcGeVector3d::kZAxis); // not shown, not in the view box
    traits().setLayer(kWalls);
    // With radius 0 there is no outline to stroke. The writer emits the empty step h0, which the
    // round line caps show as a dot.
    geometry().circle({100, 50, 0}, 0, AcGeVector3d::kZAxis);

    // The height follows from the view box: 1000 * 64 / 104 = 615.385. The text length is 3871 /
    // 2048 of the font size 3.634, which is 6.868.
    EXPECT_EQ(
        svg(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        // Everything lies in x 0..100, y 0..60; a margin of 2 % of the larger side.
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000.000\" height=\"615.385\""
        " viewBox=\"-2.000 -62.000 104.000 64.000\">\n"
        "<rect x=\"-2.000\" y=\"-62.000\" width=\"104.000\" height=\"64.000\" fill=\"#ffffff\"/>\n"
        "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\""
        " font-family=\"Liberation Sans, Arial\">\n"
        // y flipped: (100, 50) is drawn at (100, -50).
        "<polyline points=\"0.000,0.000 100.000,0.000 100.000,-50.000\" stroke=\"#ff0000\""
        " stroke-width=\"1.890\" vector-effect=\"non-scaling-stroke\"/>\n"
        "<polygon fill=\"#00ff00\" points=\"10.000,-10.000 20.000,-10.000 15.000,-20.000\" stroke=\"#00ff00\""
        " stroke-width=\"1.000\" vector-effect=\"non-scaling-stroke\"/>\n"
        // Counter-clockwise from (10, 50) up to (0, 60): SVG sweep flag 0; clockwise down: 1.
        "<path d=\"M10.000 -50.000 A10.000 10.000 0 0 0 0.000 -60.000\" stroke=\"#000000\""
        " stroke-width=\"3.780\" vector-effect=\"non-scaling-stroke\"/>\n"
        "<path d=\"M10.000 -50.000 A10.000 10.000 0 0 1 0.000 -40.000\" stroke=\"#000000\""
        " stroke-width=\"3.780\" vector-effect=\"non-scaling-stroke\"/>\n"
        // Along +Y, letters up towards -X; capitals 2.5 high in a 2.5 * 2048 / 1409 em; A & b
        // advance 1366 + 1366 + 1139 font units.
        "<text transform=\"matrix(0.000000 -1.000000 1.000000 0.000000 50.000 -20.000)\" font-size=\"3.634\""
        " textLength=\"6.868\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\""
        " fill=\"#123456\">A&amp;b</text>\n"
        "<path d=\"M100.000 -50.000 h0\" stroke=\"#ff0000\" stroke-width=\"3.780\""
        " vector-effect=\"non-scaling-stroke\"/>\n"
        "</g>\n"
        "</svg>\n");
    EXPECT_EQ(layerQuestions, 3); // once per layer, not per primitive
}

// The path data of the one arc element of a document.
std::string arcPathOf(const std::string& svg) {
    const std::size_t start = svg.find("<path d=\"");
    if (start == std::string::npos)
        return "no path";
    // 9 is the length of the searched text, so the result starts at the M and ends before the
    // closing quote.
    const std::size_t from = start + 9;
    return svg.substr(from, svg.find('"', from) - from);
}

struct ArcCase {
    const char* name;
    AcGeVector3d normal;
    double sweep;
    AcGeMatrix3d transform;
    const char* path;
    const char* viewBox; // the arc's box, not its circle's
};

class SvgArcDirection : public ::testing::TestWithParam<ArcCase> {};

TEST_P(SvgArcDirection, FollowsTheDrawingSeenFromAbove) {
    const ArcCase& c = GetParam();
    PrimitiveRecorder recorder;
    recorder.pushModelTransform(c.transform);
    recorder.worldDraw().geometry().circularArc(AcGePoint3d::kOrigin, 10, c.normal, AcGeVector3d::kXAxis,
                                                c.sweep);
    SvgWriter writer;
    writer.add(recorder.primitives());
    const std::string document = writer.document();
    EXPECT_EQ(arcPathOf(document), c.path) << c.name;
    EXPECT_NE(document.find(std::string("viewBox=\"") + c.viewBox + "\""), std::string::npos)
        << c.name << document;
}

// Mirrors across the plane through the origin whose normal is X: (10, 0) goes to (-10, 0) and y
// stays.
const AcGeMatrix3d kMirrorX = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));

// The first row traced: the arc covers x 0..10 and y 0..10, the margin is 0.2, and the flipped top
// edge gives -10.2. For three quarters the sweep of 270 degrees splits at 135, at (-7.071, 7.071)
// before the flip, and its box is that of the whole circle, as the arc touches both extremes of x
// and y.
INSTANTIATE_TEST_SUITE_P(
    Table, SvgArcDirection,
    ::testing::Values(
        // Quarter from (10, 0) to (0, 10) counter-clockwise: on screen from (10, 0) up to (0, -10), flag 0.
        ArcCase{"counter-clockwise", AcGeVector3d::kZAxis, kPi / 2, AcGeMatrix3d::kIdentity,
                "M10.000 0.000 A10.000 10.000 0 0 0 0.000 -10.000", "-0.200 -10.200 10.400 10.400"},
        ArcCase{"clockwise", AcGeVector3d::kZAxis, -kPi / 2, AcGeMatrix3d::kIdentity,
                "M10.000 0.000 A10.000 10.000 0 0 1 0.000 10.000", "-0.200 -0.200 10.400 10.400"},
        // Counter-clockwise about -Z is clockwise seen from above.
        ArcCase{"normal down", -AcGeVector3d::kZAxis, kPi / 2, AcGeMatrix3d::kIdentity,
                "M10.000 0.000 A10.000 10.000 0 0 1 0.000 10.000", "-0.200 -0.200 10.400 10.400"},
        // A mirrored block turns its arcs round.
        ArcCase{"mirrored", AcGeVector3d::kZAxis, kPi / 2, kMirrorX,
                "M-10.000 0.000 A10.000 10.000 0 0 1 0.000 -10.000", "-10.200 -10.200 10.400 10.400"},
        ArcCase{"turned and doubled", AcGeVector3d::kZAxis, kPi / 2,
                AcGeMatrix3d::scaling(2.0) * AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis),
                "M0.000 -20.000 A20.000 20.000 0 0 0 -20.000 0.000", "-20.400 -20.400 20.800 20.800"},
        // Beyond half a turn in two halves, so that no large-arc flag is needed and a full turn draws.
        ArcCase{"three quarters", AcGeVector3d::kZAxis, 3 * kPi / 2, AcGeMatrix3d::kIdentity,
                "M10.000 0.000 A10.000 10.000 0 0 0 -7.071 -7.071 A10.000 10.000 0 0 0 0.000 10.000",
                "-10.400 -10.400 20.800 20.800"},
        ArcCase{"full turn", AcGeVector3d::kZAxis, 2 * kPi, AcGeMatrix3d::kIdentity,
                "M10.000 0.000 A10.000 10.000 0 0 0 -10.000 0.000 A10.000 10.000 0 0 0 10.000 0.000",
                "-10.400 -10.400 20.800 20.800"}),
    [](const ::testing::TestParamInfo<ArcCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a test name, so three quarters
        // becomes three_quarters. The names must still differ after that.
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST_F(SvgWriterTest, ClosedArcsFillAndSquashedCirclesBecomePolygons) {
    traits().setFillType(kAcGiFillAlways);
    // Clockwise from (0, 10) to (10, 0). A sector path starts at the centre, so the fill takes the
    // whole wedge; the chord below closes straight from its end to its start.
    geometry().circularArc(AcGePoint3d::kOrigin, 10, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, -kPi / 2,
                           kAcGiArcSector);
    geometry().circularArc({30, 0, 0}, {40, 10, 0}, {50, 0, 0}, kAcGiArcChord);
    geometry().circularArc({30, 0, 0}, {40, 10, 0}, {50, 0, 0}); // open: never filled
    // A new matrix is the identity, so this stretches x by 2 and leaves y. The circle is then no
    // circle, and the point (10, 100) on it comes out at (20, -100).
    AcGeMatrix3d squash;
    squash.entry[0][0] = 2.0;
    geometry().pushModelTransform(squash);
    geometry().circle({0, 100, 0}, 10, AcGeVector3d::kZAxis);

    const std::string document = svg();
    EXPECT_NE(document.find("<path d=\"M0.000 0.000 L0.000 -10.000 A10.000 10.000 0 0 1 10.000 0.000 Z\""
                            " fill=\"#000000\""),
              std::string::npos);
    EXPECT_NE(document.find("<path d=\"M30.000 0.000 A10.000 10.000 0 0 1 50.000 0.000 Z\" fill=\"#000000\""),
              std::string::npos);
    EXPECT_NE(document.find("<path d=\"M30.000 0.000 A10.000 10.000 0 0 1 50.000 0.000\" stroke="),
              std::string::npos);
    // The squashed circle: an ellipse 40 wide, drawn as a filled polygon of 72 sides.
    const std::size_t polygon = document.find("<polygon fill=\"#000000\" points=\"20.000,-100.000 ");
    ASSERT_NE(polygon, std::string::npos);
    const std::string points = document.substr(polygon, document.find("\" stroke", polygon) - polygon);
    // One comma per vertex. As 72 is even, vertex 36 lies exactly opposite the first, at (-20,
    // 100), which the next check relies on.
    EXPECT_EQ(std::count(points.begin(), points.end(), ','), 72);
    EXPECT_NE(points.find(" -20.000,-100.000 "), std::string::npos);
}

TEST(SvgWriter, ViewportContentShowsOnlyInsideItsBoundary) {
    PrimitiveRecorder paper;
    const AcGePoint3d frame[] = {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}, {0, 30, 0}, {0, 0, 0}};
    paper.worldDraw().geometry().polyline(5, frame);

    // Model space at 1:100 in the viewport: the far line reaches well beyond the frame.
    PrimitiveRecorder model;
    model.pushModelTransform(AcGeMatrix3d::scaling(0.01));
    // At 0.01 the ends become (5, 5) and (1000, 5), while the frame is 40 wide.
    const AcGePoint3d longLine[] = {{500, 500, 0}, {100000, 500, 0}};
    model.worldDraw().geometry().polyline(2, longLine);

    SvgWriter writer;
    writer.add(paper.primitives());
    // The boundary is in sheet units, not model units. It crops the display alone: the polyline
    // keeps its far point at 1000, and the view box is 40 by 30 plus a margin of 0.8.
    writer.addClipped(model.primitives(), {{0, 0}, {40, 0}, {40, 30}, {0, 30}});
    const std::string document = writer.document();

    // The view box holds the sheet, not the clipped line's far end.
    EXPECT_NE(document.find("viewBox=\"-0.800 -30.800 41.600 31.600\""), std::string::npos);
    EXPECT_NE(document.find("<clipPath id=\"clip1\"><polygon points=\"0.000,0.000 40.000,0.000 40.000,-30.000"
                            " 0.000,-30.000\"/></clipPath>\n<g clip-path=\"url(#clip1)\">\n"
                            "<polyline points=\"5.000,-5.000 1000.000,-5.000\""),
              std::string::npos);
}

TEST_F(SvgWriterTest, SameInputGivesTheSameBytesAndMarkupIsEscaped) {
    traits().setColor(2);
    AcGiTextStyle style(L"arial.ttf", L"", 3.0, 0.75, 0.2, true, true);
    // The control character U+0001 is not allowed in XML 1.0 and is left out of the output, while
    // the space before it stays.
    geometry().text({1, 2, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"<%%c12> \x01", -1, false, style);
    geometry().text({1, 2, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"", -1, false, style);

    const std::string first = svg();
    EXPECT_EQ(first, svg());
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 7) << first; // the empty text draws nothing
    // Backward and upside down: both axes turn round; the slant leans the letters along the text.
    EXPECT_NE(first.find("<text transform=\"matrix(-0.750000 0.000000 0.202710 -1.000000 1.000 -2.000)\""),
              std::string::npos)
        << first;
    EXPECT_NE(first.find(">&lt;&#x2205;12&gt; </text>"), std::string::npos) << first;
    EXPECT_NE(first.find("fill=\"#ffff00\""), std::string::npos);
}

} // namespace
