// Leader texts: how their rows are split and laid out, and the lines they draw.
#include "QZTRLtext.h"
#include "AnnotationFixture.h"

#include "gi/PrimitiveRecorder.h"

namespace {

class QZTRLtextTest : public AnnotationFixture {
protected:
    // The polylines it draws: the leader, then the horizontal line.
    static std::vector<std::vector<AcGePoint3d>> lines(QZTRLtext& text)
    {
        PrimitiveRecorder recorder;
        recorder.draw(&text);
        std::vector<std::vector<AcGePoint3d>> found;
        for (const RecordedPrimitive& primitive : recorder.primitives())
            if (primitive.kind == RecordedPrimitive::Kind::kPolyline)
                found.push_back(primitive.points);
        return found;
    }
};

TEST_F(QZTRLtextTest, RowsDropTheCarriageReturnBeforeALineFeedAndNothingElse)
{
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> rows;
    };
    const Case cases[] = {
        {L"A\r\nB", {L"A", L"B"}},
        {L"first\nsecond\nlast", {L"first", L"second", L"last"}},
        {L"", {L""}},
        {L"A\r\n\r\nC", {L"A", L"", L"C"}},
    };
    for (const Case& c : cases) {
        QZTRLtext text;
        text.setTextString(c.text);
        AcArray<CString> rows;
        text.calculateTextPoints(rows);
        std::vector<std::wstring> found;
        for (const CString& row : rows)
            found.push_back(row.str());
        EXPECT_EQ(found, c.rows) << CString(c.text);
    }
}

TEST_F(QZTRLtextTest, LinesBetweenOverOrUnderTheRows)
{
    // Two rows in mode 2 built upwards: B next to the line, A above it.
    QZTRLtext twoRows;
    twoRows.setTextString(L"A\r\nB");
    twoRows.setTextMode(2);
    twoRows.setTextVert(0);
    AcArray<CString> rows;
    AcGePoint3dArray points = twoRows.calculateTextPoints(rows);
    ASSERT_EQ(rows.length(), 2);
    EXPECT_EQ(rows[0], CString(L"B"));
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(1.5, 1.25, 0.0)));
    EXPECT_EQ(rows[1], CString(L"A"));
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(1.5, 5.0, 0.0)));

    // Three rows in mode 1: built upwards the last line lies below the line, built downwards the
    // first lies above it.
    for (const Adesk::UInt16 vertical : {0, 1}) {
        QZTRLtext threeRows;
        threeRows.setTextString(L"one\r\ntwo\r\nthree");
        threeRows.setTextMode(1);
        threeRows.setTextVert(vertical);
        points = threeRows.calculateTextPoints(rows);
        ASSERT_EQ(points.length(), 3);
        EXPECT_EQ(rows[0], CString(vertical == 0 ? L"three" : L"one"));
        const double below = vertical == 0 ? points[0].y : points[1].y;
        EXPECT_LT(below + 2.5, 0.0) << "the rows below keep their distance from the line";
        EXPECT_GT(vertical == 0 ? points[1].y : points[0].y, 0.0);
    }
}

TEST_F(QZTRLtextTest, ShortLineModeAtItsScale)
{
    QZTRLtext text;
    text.setTextString(L"Text");
    text.setTextMode(0);
    text.setScale(50);
    AcArray<CString> rows;
    const AcGePoint3dArray points = text.calculateTextPoints(rows);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(175.0, -62.5, 0.0)));
    const auto drawn = lines(text);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(drawn[1][1].isEqualTo(AcGePoint3d(100.0, 0.0, 0.0)));
}

TEST_F(QZTRLtextTest, TextLeftOfItsPointIsLeftJustifiedAndItsLineRunsLeft)
{
    QZTRLtext text;
    text.setTextString(L"long row\r\nrow");
    text.setTextAlign(2);
    text.setTextStyle(standardStyle());
    PrimitiveRecorder recorder;
    recorder.draw(&text);
    std::vector<double> starts;
    AcGePoint3d lineEnd;
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        if (primitive.kind == RecordedPrimitive::Kind::kText)
            starts.push_back(primitive.position.x);
        else if (primitive.points.front() == AcGePoint3d::kOrigin)
            lineEnd = primitive.points.back();
    }
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_DOUBLE_EQ(starts[0], starts[1]);
    EXPECT_LT(starts[0], -1.5);
    EXPECT_DOUBLE_EQ(lineEnd.x, starts[0]) << "the line runs along the longest row to its start";
}

TEST_F(QZTRLtextTest, GripsMoveTheFirstPointAndStretchingMovesEvery)
{
    QZTRLtext text;
    text.setLeaderPoint({-10.0, -10.0, 0.0});
    const AcGeVector3d offset(1.0, 2.0, 0.0);
    text.moveGripPointsAt(AcDbIntArray{1, 0}, offset);
    EXPECT_EQ(text.textPoint(), AcGePoint3d(1.0, 2.0, 0.0));
    EXPECT_EQ(text.leaderPoint(), AcGePoint3d(-10.0, -10.0, 0.0));
    text.moveStretchPointsAt(AcDbIntArray{1, 0}, offset);
    EXPECT_EQ(text.textPoint(), AcGePoint3d(2.0, 4.0, 0.0));
    EXPECT_EQ(text.leaderPoint(), AcGePoint3d(-9.0, -8.0, 0.0));
}

} // namespace
