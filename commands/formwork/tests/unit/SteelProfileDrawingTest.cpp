// What the steel-profile record draws into its scratch block: the outlines, edges and axes of
// every section and view, on their layers and in their colours, and the figures of the section.
#include "QZTR_Beam.h"
#include "SteelProfileDrawing.h"

#include "TestAppFolder.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Draws steel sections and side views with drawSteelProfile and compares the entities read back
// from the block with coordinates worked out by hand. SetUp makes a drawing with one layer per
// edge kind and fills request_; a test sets the fields it needs and calls draw, which makes a
// block, has it drawn and returns its contents as Drawn items. lines then picks out one edge kind
// by its layer. request_ keeps its values from one draw to the next, so a loop must set each field
// that it varies. The last test goes through QZTR_Beam and its own block instead.
constexpr double kCoordinateTolerance = 1e-9;

// The values stand in the order h, b, s, t, r1, r2, in millimetres. For HE-B 200 that is a web of
// 9, flanges of 15 and a root radius of 18.
const SteelProfileDimensions kHEB200{200, 200, 9, 15, 18, 0};
const SteelProfileDimensions kINP200{200, 90, 7.5, 11.3, 4.5, 0};
const SteelProfileDimensions kL100x10{100, 100, 10, 0, 12, 6};
const SteelProfileDimensions kUNP200{200, 75, 8.5, 11.5, 0, 6};

// One drawn entity: an outline with its vertices and bulges, or a line.
struct Drawn {
    // False for a line, whose points are then its start and end and whose bulges stay empty.
    bool outline = false;
    std::vector<AcGePoint2d> points;
    // bulges[i] belongs to the segment that starts at vertex i. It is the tangent of a quarter of
    // the arc's angle, negative when the arc runs clockwise, so a quarter circle has 0.41421 and a
    // straight segment 0.
    std::vector<double> bulges;
    AcDbObjectId layer;
    int colour = 0;
};

class SteelProfileDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(drawing_.get());
        AcDbObjectPointer<AcDbLayerTable> layers(drawing_->layerTableId(), AcDb::kForWrite);
        // The order has to match the values of SteelProfileEdge, since layers, colours and
        // layerIds_ are all indexed by the edge kind.
        for (const wchar_t* name : {L"visible", L"hidden", L"axes"}) {
            auto* layer = new AcDbLayerTableRecord();
            layer->setName(name);
            AcDbObjectId id;
            ASSERT_EQ(layers->add(id, layer), Acad::eOk);
            layer->close();
            // The size of layerIds_ is the index of the new layer only until the push_back below,
            // so this line has to come first.
            request_.layers[layerIds_.size()] = id;
            layerIds_.push_back(id);
        }
        // Three different colours, so that a mix-up between edge kinds shows.
        request_.colours = {1, 2, 3};
        request_.specificGravity = 7850;
    }
    // Runs before the members are destroyed, so the host services are not left pointing to a
    // deleted drawing.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Draws the request into a new block and reads back what it holds, in the order it was drawn.
    std::vector<Drawn> draw(SteelProfileFigures* figures = nullptr)
    {
        AcDbObjectId blockId;
        {
            // The inner scope closes the block table, and the block is closed at its end, before
            // contents opens the block for reading.
            AcDbObjectPointer<AcDbBlockTable> table(drawing_->blockTableId(), AcDb::kForWrite);
            auto* block = new AcDbBlockTableRecord();
            // Each drawing gets a block name of its own (B1, B2 and so on), so nothing from an
            // earlier call is read back with it.
            block->setName((L"B" + std::to_wstring(++blocks_)).c_str());
            EXPECT_EQ(table->add(blockId, block), Acad::eOk);
            const SteelProfileFigures measured = drawSteelProfile(request_, block);
            if (figures != nullptr)
                *figures = measured;
            block->close();
        }
        return contents(blockId);
    }

    // Keeps the order in which the block holds its entities. The tests rely on it when they take
    // the outline from the front of the list and the axes by index.
    static std::vector<Drawn> contents(AcDbObjectId blockId)
    {
        std::vector<Drawn> drawn;
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        EXPECT_EQ(block.openStatus(), Acad::eOk);
        // The EXPECT above only reports the failure; this return keeps the code below from using a
        // block that is not open.
        if (block.openStatus() != Acad::eOk)
            return drawn;
        AcDbBlockTableRecordIterator* iterator = nullptr;
        block->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            AcDbEntity* entity = nullptr;
            // The entity comes back open and is closed at the end of the pass.
            iterator->getEntity(entity, AcDb::kForRead);
            Drawn item;
            item.layer = entity->layerId();
            item.colour = entity->colorIndex();
            if (auto* polyline = AcDbPolyline::cast(entity)) {
                item.outline = true;
                // The outline is closed by its flag and not by repeating the first point, so a
                // rectangle has 4 vertices.
                EXPECT_TRUE(polyline->isClosed());
                for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
                    AcGePoint2d point;
                    double bulge = 0.0;
                    polyline->getPointAt(i, point);
                    polyline->getBulgeAt(i, bulge);
                    item.points.push_back(point);
                    item.bulges.push_back(bulge);
                }
            } else if (auto* line = AcDbLine::cast(entity)) {
                item.points = {AcGePoint2d(line->startPoint().x, line->startPoint().y),
                               AcGePoint2d(line->endPoint().x, line->endPoint().y)};
            }
            entity->close();
            // An entity that is neither polyline nor line is kept too, without points, so that it
            // still counts in the size of the list.
            drawn.push_back(item);
        }
        // newIterator hands the iterator over to the caller, who has to delete it.
        delete iterator;
        return drawn;
    }

    // The lines of one edge kind, each as its two points.
    std::vector<std::vector<AcGePoint2d>> lines(const std::vector<Drawn>& drawn, SteelProfileEdge edge) const
    {
        std::vector<std::vector<AcGePoint2d>> found;
        for (const Drawn& item : drawn) {
            // Outlines are left out because they share the visible layer with the visible edges.
            // The colour is checked along the way for each line found.
            if (!item.outline && item.layer == layerIds_[edge]) {
                EXPECT_EQ(item.colour, request_.colours[edge]);
                found.push_back(item.points);
            }
        }
        return found;
    }

    static void expectPoint(const AcGePoint2d& point, double x, double y)
    {
        EXPECT_NEAR(point.x, x, 1e-6);
        EXPECT_NEAR(point.y, y, 1e-6);
    }

    std::unique_ptr<AcDbDatabase> drawing_ = std::make_unique<AcDbDatabase>();
    SteelProfileDrawingRequest request_;
    std::vector<AcDbObjectId> layerIds_;
    int blocks_ = 0;
};

TEST_F(SteelProfileDrawingTest, AWideFlangeSectionIsItsOutlineWithRoundedRootsAndFourAxes)
{
    request_.family = kFamilyHEB;
    request_.dimensions = kHEB200;
    SteelProfileFigures figures;
    const std::vector<Drawn> drawn = draw(&figures);
    // Area in square centimetres: two flanges of 200 x 15 give 6000, the web of 170 x 9 gives 1530
    // and the four root fillets 278, together 7808 square millimetres. The weight per metre is
    // 0.007808 x 7850 = 61.29.
    EXPECT_NEAR(figures.area, 78.08, 0.01);
    EXPECT_NEAR(figures.surface, 1.151, 0.001);
    EXPECT_NEAR(figures.weight, 61.3, 0.05);

    // The outline and four axis lines.
    ASSERT_EQ(drawn.size(), 5u);
    const Drawn& outline = drawn.front();
    ASSERT_TRUE(outline.outline);
    EXPECT_EQ(outline.layer, layerIds_[kVisibleEdge]);
    EXPECT_EQ(outline.colour, 1);
    ASSERT_EQ(outline.points.size(), 16u);
    // The outline runs counterclockwise from the lower left corner. The four root fillets are its
    // only concave arcs and turn the other way, hence the minus sign on a quarter circle.
    for (size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(outline.bulges[i], (i == 3 || i == 5 || i == 11 || i == 13) ? -0.41421 : 0.0, 1e-5) << i;
    expectPoint(outline.points[0], -100, -100);
    // Half the web (4.5) plus the root radius (18) from the middle, at the inner face of the lower
    // flange: -100 + 15 = -85.
    expectPoint(outline.points[3], 4.5 + 18, -85);
    expectPoint(outline.points[12], -4.5, 85 - 18);

    // Four separate lines, each starting at the centroid, in the order left, right, up, down.
    const auto axes = lines(drawn, kAxisEdge);
    ASSERT_EQ(axes.size(), 4u);
    // Beyond the flanges by 0.15 h (30), across them by 0.15 b.
    expectPoint(axes[0][1], -130, 0);
    expectPoint(axes[1][1], 130, 0);
    expectPoint(axes[2][1], 0, 130);
    expectPoint(axes[3][1], 0, -130);
    for (const auto& axis : axes)
        expectPoint(axis[0], 0, 0);
}

TEST_F(SteelProfileDrawingTest, ACentimetreDrawingDrawsTenTimesSmallerWithTheSameFigures)
{
    request_.family = kFamilyHEB;
    request_.dimensions = kHEB200;
    // Scales only what is drawn: half the width of 100 becomes 10. Area, surface and weight still
    // describe the real section and must not change with the drawing's unit.
    request_.unitFactor = 0.1;
    SteelProfileFigures figures;
    const std::vector<Drawn> drawn = draw(&figures);
    EXPECT_NEAR(figures.area, 78.08, 0.01);
    EXPECT_NEAR(figures.surface, 1.151, 0.001);
    EXPECT_NEAR(figures.weight, 61.3, 0.05);
    expectPoint(drawn.front().points[1], 10, -10);
    const auto axes = lines(drawn, kAxisEdge);
    ASSERT_EQ(axes.size(), 4u);
    expectPoint(axes[0][1], -13, 0);
    expectPoint(axes[2][1], 0, 13);
}

// The vertical axis reaches 0.15 h beyond the flanges, but never more than 50 drawing units.
TEST_F(SteelProfileDrawingTest, TheOvershootOfADeepSectionsAxisIsCapped)
{
    request_.family = kFamilyHEB;
    request_.dimensions = {1000, 300, 19, 36, 30, 0};
    const auto axes = lines(draw(), kAxisEdge);
    ASSERT_EQ(axes.size(), 4u);
    // 0.15 x 1000 would be 150, so the cap of 50 applies and the axis ends at 500 + 50. The
    // horizontal axis below stays under the cap with 0.15 x 300 = 45 and ends at 150 + 45.
    expectPoint(axes[2][1], 0, 550);
    expectPoint(axes[0][1], -195, 0);
}

TEST_F(SteelProfileDrawingTest, TaperedChannelAndAngleSectionsFollowTheirOwnOutlines)
{
    struct Case {
        int family;
        SteelProfileDimensions dimensions;
        size_t vertices;
        double area;
        double weight;
        double tipBulge; // of the first vertex that has one
        AcGePoint2d centroid;
    };
    const std::vector<Case> cases = {
        {kFamilyINP, kINP200, 20, 33.4, 26.2, 0.37404, {0, 0}},
        {kFamilyEqualAngle, kL100x10, 9, 19.2, 15.0, 0.41421, {28.2, 28.2}},
        {kFamilyUnequalAngle, {150, 100, 10, 0, 12, 6}, 9, 24.2, 19.0, 0.41421, {23.4, 48.1}},
        {kFamilyUNP, kUNP200, 12, 32.9, 25.8, 0.39102, {20.6, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        request_.family = c.family;
        request_.dimensions = c.dimensions;
        SteelProfileFigures figures;
        const std::vector<Drawn> drawn = draw(&figures);
        EXPECT_NEAR(figures.area, c.area, 0.05);
        EXPECT_NEAR(figures.weight, c.weight, 0.05);
        EXPECT_NEAR(figures.centroid.x, c.centroid.x, 0.05);
        EXPECT_NEAR(figures.centroid.y, c.centroid.y, 0.05);
        ASSERT_EQ(drawn.front().points.size(), c.vertices);
        // Vertex 2 starts the first rounded tip in all four outlines. On an angle it is a full
        // quarter circle. On the channel the flange face slopes 8 %, or 4.57 degrees, so the arc
        // turns only 85.43 degrees and its bulge is tan(21.36°) = 0.391.
        EXPECT_NEAR(drawn.front().bulges[2], c.tipBulge, 1e-5);
        EXPECT_EQ(lines(drawn, kAxisEdge).size(), 4u);
    }
}

// The inner flange face of a channel slopes 8 % up to 300 mm of height and 5 % above, whatever
// the unit of the drawing.
TEST_F(SteelProfileDrawingTest, DeepChannelsHaveTheFlatterFlangeSlope)
{
    request_.family = kFamilyUNP;
    // The second unit shows that the limit is compared with the real height: in centimetres the
    // channel of 320 is drawn 32 high, and a comparison with that number would give it the steeper
    // slope.
    for (double unit : {1.0, 0.1}) {
        request_.unitFactor = unit;
        for (const auto& [dimensions, slope] : {std::pair{SteelProfileDimensions{300, 100, 10, 16, 0, 8}, 0.08},
                                                std::pair{SteelProfileDimensions{320, 100, 14, 17.5, 0, 8.75}, 0.05}}) {
            request_.dimensions = dimensions;
            // Taken as a copy, because the list that draw returns is gone at the end of this
            // statement.
            const std::vector<AcGePoint2d> points = draw().front().points;
            // Vertices 3 and 4 are the ends of the sloped face of the lower flange.
            const double rise = points[4].y - points[3].y, run = points[3].x - points[4].x;
            EXPECT_NEAR(rise / run, slope, 1e-9) << dimensions.h << " at " << unit;
        }
    }
}

TEST_F(SteelProfileDrawingTest, TheAngleAxesRunThroughTheCentroidSymmetricAboutIt)
{
    request_.family = kFamilyEqualAngle;
    request_.dimensions = kL100x10;
    SteelProfileFigures figures;
    const auto axes = lines(draw(&figures), kAxisEdge);
    ASSERT_EQ(axes.size(), 4u);
    // Read only after draw has filled the figures in the line above.
    const AcGePoint2d c = figures.centroid;
    expectPoint(axes[0][0], c.x, c.y);
    expectPoint(axes[0][1], -15, c.y);
    // The left end lies 0.15 x 100 = 15 outside the leg, which makes that half c.x + 15 long. The
    // right half has the same length from the centroid, so it ends at 2 * c.x + 15, inside the
    // leg's width.
    expectPoint(axes[1][1], 2 * c.x + 15, c.y);
    expectPoint(axes[2][1], c.x, -15);
    expectPoint(axes[3][1], c.x, 2 * c.y + 15);
}

TEST_F(SteelProfileDrawingTest, AWideFlangeViewFromAboveShowsTheWebHidden)
{
    request_.family = kFamilyHEB;
    request_.dimensions = kHEB200;
    request_.lengthMm = 1000;
    for (int view : {kViewFromAbove, kViewFromBelow}) {
        request_.view = view;
        const std::vector<Drawn> drawn = draw();
        // The outline, two hidden web lines and one axis.
        ASSERT_EQ(drawn.size(), 4u);
        ASSERT_TRUE(drawn.front().outline);
        ASSERT_EQ(drawn.front().points.size(), 4u);
        // Vertex 2 is the corner opposite the origin, so it gives length and width of the view at
        // once.
        expectPoint(drawn.front().points[2], 1000, 200);
        const auto hidden = lines(drawn, kHiddenEdge);
        ASSERT_EQ(hidden.size(), 2u);
        // The web of 9 lies in the middle of the width of 200, so its faces are at 100 - 4.5 and
        // 100 + 4.5.
        expectPoint(hidden[0][0], 0, 95.5);
        expectPoint(hidden[1][1], 1000, 104.5);
        const auto axes = lines(drawn, kAxisEdge);
        ASSERT_EQ(axes.size(), 1u);
        // Reaches beyond both ends by the same 0.15 h = 30 as in the section.
        expectPoint(axes[0][0], -30, 100);
        expectPoint(axes[0][1], 1030, 100);
    }
}

TEST_F(SteelProfileDrawingTest, EveryViewDrawsItsEdgesAtTheirHeights)
{
    struct Case {
        int family;
        SteelProfileDimensions dimensions;
        int view;
        double width;
        std::vector<double> edges;
        SteelProfileEdge edgeKind;
    };
    // The edges are wall thicknesses measured from one side of the view. I-NP 200 has them at 11.3
    // and 200 - 11.3. The channel's web of 8.5 lies at 8.5 from below and, mirrored, at 75 - 8.5 =
    // 66.5 from above. From the left the web covers the channel's flanges, so their edges are
    // hidden; from the right, the open side, they are visible.
    const std::vector<Case> cases = {
        {kFamilyINP, kINP200, kViewFromLeft, 200, {11.3, 188.7}, kVisibleEdge},
        {kFamilyINP, kINP200, kViewFromRight, 200, {11.3, 188.7}, kVisibleEdge},
        {kFamilyUNP, kUNP200, kViewFromAbove, 75, {66.5}, kHiddenEdge},
        {kFamilyUNP, kUNP200, kViewFromBelow, 75, {8.5}, kHiddenEdge},
        {kFamilyUNP, kUNP200, kViewFromLeft, 200, {11.5, 188.5}, kHiddenEdge},
        {kFamilyUNP, kUNP200, kViewFromRight, 200, {11.5, 188.5}, kVisibleEdge},
        {kFamilyEqualAngle, kL100x10, kViewFromAbove, 100, {90}, kVisibleEdge},
        {kFamilyEqualAngle, kL100x10, kViewFromBelow, 100, {10}, kHiddenEdge},
        {kFamilyEqualAngle, kL100x10, kViewFromLeft, 100, {10}, kHiddenEdge},
        {kFamilyEqualAngle, kL100x10, kViewFromRight, 100, {10}, kVisibleEdge},
    };
    request_.lengthMm = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + " view " + std::to_string(c.view));
        request_.family = c.family;
        request_.dimensions = c.dimensions;
        request_.view = c.view;
        SteelProfileFigures figures;
        const std::vector<Drawn> drawn = draw(&figures);
        expectPoint(drawn.front().points[2], 500, c.width);
        const auto edges = lines(drawn, c.edgeKind);
        ASSERT_EQ(edges.size(), c.edges.size());
        for (size_t i = 0; i < edges.size(); ++i) {
            expectPoint(edges[i][0], 0, c.edges[i]);
            expectPoint(edges[i][1], 500, c.edges[i]);
        }
        // The axis lies on the section's centroid line as the view sees it: mirrored from above.
        const auto axes = lines(drawn, kAxisEdge);
        ASSERT_EQ(axes.size(), 1u);
        const double expectedAxis = c.family == kFamilyINP                ? 100.0
                                    : c.view == kViewFromAbove             ? c.width - figures.centroid.x
                                    : c.view == kViewFromBelow             ? figures.centroid.x
                                                                            : figures.centroid.y;
        EXPECT_NEAR(axes[0][0].y, expectedAxis, kCoordinateTolerance);
    }
}

TEST_F(SteelProfileDrawingTest, WithoutAxesNoSectionOrViewDrawsAnAxis)
{
    request_.axes = false;
    request_.lengthMm = 5;
    // Runs through all combinations by number, so families have to count up from 0 and views
    // without a gap from kSectionView to kViewFromRight.
    for (int family = 0; family < kSteelProfileFamilyCount; ++family) {
        for (int view = kSectionView; view <= kViewFromRight; ++view) {
            request_.family = family;
            request_.dimensions = family == kFamilyUNP ? kUNP200 : family >= kFamilyEqualAngle ? kL100x10 : kHEB200;
            request_.view = view;
            EXPECT_TRUE(lines(draw(), kAxisEdge).empty()) << family << " view " << view;
        }
    }
}

TEST_F(SteelProfileDrawingTest, AShortMemberStillShowsItsAxisBeyondBothEnds)
{
    request_.family = kFamilyHEB;
    request_.dimensions = kHEB200;
    request_.view = kViewFromRight;
    request_.lengthMm = 5;
    const std::vector<Drawn> drawn = draw();
    expectPoint(drawn.front().points[1], 5, 0);
    const auto axes = lines(drawn, kAxisEdge);
    ASSERT_EQ(axes.size(), 1u);
    // The member's 5 plus 30 at each end. The overshoot comes from the section's height, not from
    // the length of the member.
    EXPECT_NEAR(axes[0][1].x - axes[0][0].x, 65.0, kCoordinateTolerance);
}

// The record draws into a scratch block of its own, made anew for every drawing, and finds a
// block an earlier run left behind.
TEST_F(SteelProfileDrawingTest, TheRecordRedrawsIntoOneScratchBlock)
{
    TestAppFolder folder;
    // Opens the block table anew on each call and closes it on return, so it can be used between
    // drawing steps without blocking them.
    auto scratchBlocks = [this] {
        int count = 0;
        AcDbObjectPointer<AcDbBlockTable> table(drawing_->blockTableId(), AcDb::kForRead);
        AcDbBlockTableIterator* iterator = nullptr;
        table->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            AcDbBlockTableRecord* block = nullptr;
            iterator->getRecord(block, AcDb::kForRead);
            const ACHAR* name = nullptr;
            block->getName(name);
            // Made into a string first, since comparing the two pointers would not compare the
            // text.
            count += std::wstring(name) == L"QZTR_Temp_Profile" ? 1 : 0;
            block->close();
        }
        delete iterator;
        return count;
    };
    AcDbObjectId leftOver;
    {
        // This scope ends the record's life while its last block stays in the drawing for the next
        // record to find.
        QZTR_Beam earlier(drawing_.get());
        ASSERT_TRUE(earlier.openDatabase(folder.windowsFile("databases/Steelprofiles.db3")));
        earlier.setFamily(kFamilyHEB);
        // Row 5 is HE-B 200, after 100, 120, 140, 160 and 180; the area checked below confirms it.
        earlier.setProfile(5);
        ASSERT_TRUE(earlier.loadProfiles());
        earlier.readProfile();
        ASSERT_EQ(earlier.drawProfile(), Acad::eOk);
        const AcDbObjectId first = earlier.blockId();
        ASSERT_EQ(earlier.drawProfile(), Acad::eOk);
        // The second drawing has a block with a new id, so an id kept from before a redraw no
        // longer leads to the current block.
        EXPECT_NE(earlier.blockId(), first);
        leftOver = earlier.blockId();
        EXPECT_EQ(scratchBlocks(), 1);
        EXPECT_NEAR(earlier.sectionArea(), 78.08, 0.01);
        // Start values that differ from the expected ones, so the call has to set both points. The
        // extents of 130 come from the ends of the axes, as the outline reaches only 100.
        AcGePoint3d minimum(1, 1, 1), maximum(2, 2, 2);
        ASSERT_TRUE(earlier.getBlockExtents(minimum, maximum));
        EXPECT_NEAR(minimum.x, -130, 1e-6);
        EXPECT_NEAR(maximum.y, 130, 1e-6);
        earlier.closeDatabase();
    }
    QZTR_Beam next(drawing_.get());
    // The constructor alone has already removed the block left behind; nothing has been drawn yet.
    EXPECT_EQ(scratchBlocks(), 0);
    AcGePoint3d untouched(7, 7, 7);
    // Without a drawing there is no block to measure, so the call reports failure and the block id
    // is still null.
    EXPECT_FALSE(next.getBlockExtents(untouched, untouched));
    EXPECT_EQ(next.blockId(), AcDbObjectId::kNull);
}

} // namespace
