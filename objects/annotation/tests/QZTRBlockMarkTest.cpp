// Block marks: their sizes at the drawing's scale and their leaders to the circle.
#include "QZTRBlockMark.h"
#include "AnnotationFixture.h"

#include "gi/PrimitiveRecorder.h"

#include <cmath>

namespace {

// The tests build marks on the stack, outside any database, set their points by hand or take scale
// and unit through getDrawSpaceData, and compare getters or recorded primitives with worked
// numbers. Calling drawn turns a mark into plain records, so radii, heights and leader points can
// be checked without a screen.
class QZTRBlockMarkTest : public AnnotationFixture {
protected:
    static std::vector<RecordedPrimitive> drawn(QZTRBlockMark& mark)
    {
        PrimitiveRecorder recorder;
        recorder.draw(&mark);
        return recorder.takePrimitives();
    }
};

TEST_F(QZTRBlockMarkTest, DrawsItsPaperSizesAtTheDrawingsScale)
{
    QZTRBlockMark mark;
    // Scale 50 over unit 10 gives a factor of 5: the paper radius of 4 becomes 20, and a text
    // height of 2.5 becomes 12.5.
    mark.getDrawSpaceData();
    EXPECT_EQ(mark.scale(), 50);
    EXPECT_EQ(mark.unit(), 10);
    double radius = 0.0;
    double height = 0.0;
    for (const RecordedPrimitive& primitive : drawn(mark)) {
        if (primitive.kind == RecordedPrimitive::Kind::kCircle)
            radius = primitive.radius;
        if (primitive.kind == RecordedPrimitive::Kind::kText)
            height = primitive.height;
    }
    EXPECT_DOUBLE_EQ(radius, 20.0);
    EXPECT_DOUBLE_EQ(height, 12.5);
}

TEST_F(QZTRBlockMarkTest, LeadersRunToTheCircleFromOutsideInsideButNotFromTheCentre)
{
    QZTRBlockMark mark;
    mark.setCirclePoint({10, 10, 0});
    mark.addLinePoint({30, 10, 0});
    mark.addLinePoint({11, 10, 0});
    // The centre gives no direction to run in, so this point stays its own end and gets no leader:
    // three points, two leaders.
    mark.addLinePoint({10, 10, 0});
    const AcGePoint3dArray ends = mark.getLinePoints();
    ASSERT_EQ(ends.length(), 3);
    EXPECT_TRUE(ends[0].isEqualTo(AcGePoint3d(14, 10, 0)));
    EXPECT_TRUE(ends[1].isEqualTo(AcGePoint3d(14, 10, 0))) << "from inside outwards to the circle";
    EXPECT_TRUE(ends[2].isEqualTo(AcGePoint3d(10, 10, 0)));
    int leaders = 0;
    for (const RecordedPrimitive& primitive : drawn(mark))
        if (primitive.kind == RecordedPrimitive::Kind::kPolyline) {
            ++leaders;
            for (const AcGePoint3d& point : primitive.points)
                EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
        }
    EXPECT_EQ(leaders, 2);
}

TEST_F(QZTRBlockMarkTest, LeaderPointsStayDistinctAndTheLastGoesOnlyWithTheClosestLine)
{
    QZTRBlockMark mark;
    mark.addLinePoint({100, 0, 0});
    // Only 1e-7 from the first point, this one counts as equal and is not added.
    mark.addLinePoint({100, 1e-7, 0});
    ASSERT_EQ(mark.getLinePoints().length(), 1);
    mark.removeLinePoint(0);
    mark.removeLinePoint(AcGePoint3d(100, 0, 0));
    ASSERT_EQ(mark.getLinePoints().length(), 1);
    mark.removeClosestLine({50, 50, 0});
    EXPECT_TRUE(mark.getLinePoints().isEmpty());
    mark.addLinePoint({0, 100, 0});
    mark.addLinePoint({100, 0, 0});
    const AcGeVector3d offset(1, 1, 0);
    // The circle, index 0, is listed second: a grip drag leaves it in place, while the stretch
    // below moves it.
    mark.moveGripPointsAt(AcDbIntArray{2, 0}, offset);
    EXPECT_EQ(mark.circlePoint(), AcGePoint3d::kOrigin);
    mark.moveStretchPointsAt(AcDbIntArray{2, 0}, offset);
    EXPECT_EQ(mark.circlePoint(), AcGePoint3d(1, 1, 0));
}

} // namespace
