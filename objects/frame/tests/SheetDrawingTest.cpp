/*
 * Each test sets up one sheet, draws it into a recorder and compares the resulting lines and texts
 * with exact coordinates. The fixture gives cutting, marker and dimension graphics separate
 * layers, so a test can pick out one kind of line by its layer. The sheet is a plain member that
 * is not added to the drawing, which matters for the size preview. Lines are compared as text, so
 * their direction and point order count as well.
 */
#include "SheetTestSupport.h"

#include "TextWidth.h"

#include <algorithm>

namespace {

// Matches whole strings, so a mark drawn from its other end counts as 0.
int countOf(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class SheetDrawing : public SheetDrawingTest {
protected:
    void SetUp() override
    {
        SheetDrawingTest::SetUp();
        cutting_ = addLayer(*db_, L"Cutting");
        marker_ = addLayer(*db_, L"Marker");
        dimension_ = addLayer(*db_, L"Dimension");
        sheet_.setLayerCutting(cutting_);
        sheet_.setLayerMarker(marker_);
        sheet_.setLayerBorder(db_->layerZero());
        sheet_.setLayerDimension(dimension_);
        sheet_.setStyleDimension(standardTextStyle(*db_));
    }

    // Texts on the layer are dropped too, because polylines() keeps polylines alone. The drawing
    // order is preserved, which lets tests compare the result with an ordered list.
    std::vector<std::string> onLayer(const std::vector<RecordedPrimitive>& primitives, AcDbObjectId layer) const
    {
        std::vector<RecordedPrimitive> selected;
        std::copy_if(primitives.begin(), primitives.end(), std::back_inserter(selected),
                     [&](const RecordedPrimitive& p) { return p.traits.layerId == layer; });
        return polylines(selected);
    }

    AcDbObjectId cutting_;
    AcDbObjectId marker_;
    AcDbObjectId dimension_;
    QZTRPaper sheet_;
};

TEST_F(SheetDrawing, NewSheetDrawsEdgeCornerMarksBorderAndBindingMark)
{
    const auto primitives = drawn(sheet_);
    const std::vector<std::string> expected = {
        "0,0 210,0 210,297 0,297 0,0",
        "0,0 0,0", "0.15,0.15 5.15,0.15", "0.15,0.15 0.15,5.15",
        "0,297 0,297", "0.15,296.85 5.15,296.85", "0.15,296.85 0.15,291.85",
        "210,0 210,0", "209.85,0.15 204.85,0.15", "209.85,0.15 209.85,5.15",
        "210,297 210,297", "209.85,296.85 204.85,296.85", "209.85,296.85 209.85,291.85",
        "20,5 205,5 205,292 20,292 20,5",
        "0,148.5 15,148.5"};
    // The order is part of the check, and the indexes 1 and 2 below rely on it: the edge comes
    // first, then a corner dot, then that corner's first mark.
    EXPECT_EQ(polylines(primitives), expected);
    // The corner dots are drawn with the thinnest lineweight, the marks with the sheet's.
    EXPECT_EQ(primitives[1].traits.lineWeight, AcDb::kLnWt000);
    EXPECT_EQ(primitives[2].traits.lineWeight, sheet_.lineWeight());
    EXPECT_EQ(onLayer(primitives, marker_), std::vector<std::string>{"0,148.5 15,148.5"});

    const auto found = texts(primitives);
    ASSERT_EQ(found.size(), 1u);
    // The area is in square metres with two decimals: 0.210 × 0.297 = 0.06237, shown as 0.06.
    EXPECT_EQ(found[0]->text, L"210x297=0.06m2");
    EXPECT_EQ(found[0]->traits.layerId, dimension_);
    EXPECT_DOUBLE_EQ(found[0]->height, 2.0);
    // It ends at the right border line, 1.5 above the paper edge.
    const double width = -getTextWidthByStyleId(standardTextStyle(*db_), L"210x297=0.06m2", 2.0);
    // The width function's result is negated above; this guards the sign and rules out a zero
    // width, which would make the position check below meaningless.
    EXPECT_GT(width, 10.0);
    EXPECT_NEAR(found[0]->position.x + width, 205.0, 1e-9);
    EXPECT_DOUBLE_EQ(found[0]->position.y, 1.5);
}

TEST_F(SheetDrawing, A3FoldsTwiceBehindTheBindingStrip)
{
    sheet_.setPaperWidth(420);
    const auto primitives = drawn(sheet_);
    const auto marks = onLayer(primitives, marker_);
    // The strip of 20 plus one panel of 105 gives 125, and another 105 gives 230, leaving a front
    // panel of 190. Each fold is marked at the bottom and at the top edge, 5 long and pointing
    // inwards.
    for (const char* fold : {"125,0 125,5", "125,297 125,292", "230,0 230,5", "230,297 230,292"})
        EXPECT_EQ(countOf(marks, fold), 1) << fold;
    // The side view: the first panel flat from (W - 4, 5), then 105 and 190 in a zigzag at 1:70.
    const auto diagram = onLayer(primitives, dimension_);
    ASSERT_EQ(diagram.size(), 3u);
    // The first panel is 125 wide, and 125 / 70 = 1.786, hence 416 to 417.786.
    EXPECT_EQ(diagram[0], "416,5 417.786,5");
    EXPECT_EQ(texts(primitives)[0]->text, L"420x297=0.12m2");
}

TEST_F(SheetDrawing, WithoutFoldMarksTheCrossMarksShowTheFrontPanel)
{
    sheet_.setPaperWidth(420);
    sheet_.setShowMarker(0);
    const auto marks = onLayer(drawn(sheet_), marker_);
    // The fold at 125 is gone. What stays is 420 - 190 = 230, where the front panel begins, and
    // the binding mark, which does not depend on the setting.
    const std::vector<std::string> expected = {"230,0 230,5", "230,297 230,292", "0,148.5 15,148.5"};
    EXPECT_EQ(marks, expected);
}

TEST_F(SheetDrawing, DoubleHeightSheetIsMarkedAtA4HeightOnBothSides)
{
    sheet_.setPaperHeight(594);
    auto marks = onLayer(drawn(sheet_), marker_);
    EXPECT_EQ(countOf(marks, "0,297 5,297"), 1);
    EXPECT_EQ(countOf(marks, "210,297 205,297"), 1);

    // Going back to 297 on the same sheet shows that the marks follow the current height and are
    // not kept from the previous drawing.
    sheet_.setPaperHeight(297);
    marks = onLayer(drawn(sheet_), marker_);
    EXPECT_EQ(countOf(marks, "0,297 5,297"), 0);
}

TEST_F(SheetDrawing, FoldingFromTheFarEdgeNeedsASheetWiderThanA4)
{
    sheet_.setFoldNorm(2);
    // The area text lies on this layer as well, but onLayer() ignores texts, so empty means that
    // no side view was drawn.
    EXPECT_TRUE(onLayer(drawn(sheet_), dimension_).empty());
    sheet_.setPaperWidth(500);
    const auto marks = onLayer(drawn(sheet_), marker_);
    // Panels of 210 are counted back from the right edge: 500 - 210 = 290 and 290 - 210 = 80. The
    // remaining 80 stays as the last panel.
    EXPECT_EQ(countOf(marks, "290,0 290,5"), 1);
    EXPECT_EQ(countOf(marks, "80,0 80,5"), 1);
}

TEST_F(SheetDrawing, TopBindingReadsTheAreaTextDownwards)
{
    sheet_.setBindingType(1);
    const auto primitives = drawn(sheet_);
    EXPECT_EQ(countOf(onLayer(primitives, marker_), "148.5,297 148.5,293.25"), 1);
    const auto found = texts(primitives);
    ASSERT_EQ(found.size(), 1u);
    // With this binding the two sizes swap places in the text, while the area stays the same.
    EXPECT_EQ(found[0]->text, L"297x210=0.06m2");
    EXPECT_TRUE(found[0]->direction.isEqualTo(AcGeVector3d(0, -1, 0)));
    const double width = -getTextWidthByStyleId(standardTextStyle(*db_), L"297x210=0.06m2", 2.0);
    // The text runs down the page, so its end is the start minus the width, and it stops at the
    // lower border line at y = 5.
    EXPECT_NEAR(found[0]->position.y - width, 5.0, 1e-9);
    EXPECT_DOUBLE_EQ(found[0]->position.x, 1.5);
}

// The preview depends on two things: the running command and whether the sheet is stored in the
// drawing. The member sheet_ plays the dragged copy because it has never been appended to a
// database.
TEST_F(SheetDrawing, SizePreviewOnlyForTheDraggedCopy)
{
    sheet_.setPaperWidth(420);
    for (const wchar_t* command : {L"GRIP_STRETCH", L"LAYOUTPAPER"}) {
        runCommand(command);
        const auto primitives = drawn(sheet_);
        const auto found = texts(primitives);
        ASSERT_EQ(found.size(), 2u) << command;
        // The preview is drawn ahead of the area text, so it is the first of the two.
        EXPECT_EQ(found[0]->text, L"420x297");
        EXPECT_DOUBLE_EQ(found[0]->height, 40.0);
        const double width = -getTextWidthByStyleId(standardTextStyle(*db_), L"420x297", 40.0);
        EXPECT_NEAR(found[0]->position.x + width / 2, 210.0, 1e-9);
        // Half the text height below the middle of the sheet: 297 / 2 - 40 / 2 = 128.5.
        EXPECT_DOUBLE_EQ(found[0]->position.y, 128.5);
    }
    runCommand(L"MOVE");
    EXPECT_EQ(texts(drawn(sheet_)).size(), 1u);

    auto* stored = new QZTRPaper();
    stored->setPaperWidth(420);
    const AcDbObjectId id = appendTo(*db_, AcDbDatabase::kPaperSpace, stored);
    runCommand(L"GRIP_STRETCH");
    AcDbObjectPointer<QZTRPaper> sheet(id, AcDb::kForRead);
    ASSERT_EQ(sheet.openStatus(), Acad::eOk);
    // Same command and same size as above, but this sheet lives in paper space, so just the area
    // text remains.
    EXPECT_EQ(texts(drawn(*sheet.object())).size(), 1u);
}

// The snap points are collected while the sheet draws itself, so a sheet that has not been drawn
// offers none.
TEST_F(SheetDrawing, EndpointSnapOffersWhatTheLastDrawingMarked)
{
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    const AcGePoint3d pick;
    sheet_.getOsnapPoints(AcDb::kOsModeEnd, 0, pick, pick, AcGeMatrix3d::kIdentity, snaps, geomIds);
    EXPECT_TRUE(snaps.isEmpty());

    drawn(sheet_);
    // The pick point is the origin, yet far corners are returned too: the sheet lists its points
    // without filtering by distance. The first call left the array empty, so the count of 9 is
    // exact.
    sheet_.getOsnapPoints(AcDb::kOsModeEnd, 0, pick, pick, AcGeMatrix3d::kIdentity, snaps, geomIds);
    // Four paper corners, four border corners, the binding mark.
    ASSERT_EQ(snaps.length(), 9);
    EXPECT_TRUE(snaps.contains(AcGePoint3d(20, 5, 0)));
    EXPECT_TRUE(snaps.contains(AcGePoint3d(0, 148.5, 0)));

    // A separate array is needed, since snaps already holds the endpoints.
    AcGePoint3dArray midpoints;
    sheet_.getOsnapPoints(AcDb::kOsModeMid, 0, pick, pick, AcGeMatrix3d::kIdentity, midpoints, geomIds);
    EXPECT_TRUE(midpoints.isEmpty());
}

} // namespace
