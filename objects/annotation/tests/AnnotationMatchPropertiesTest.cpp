// What MATCHPROP copies between formwork annotations of one class, group by group.
#include "AnnotationMatchProperties.h"
#include "AnnotationFixture.h"
#include "QZTRCoordPoint.h"
#include "QZTRHkote.h"
#include "QZTRLtext.h"

namespace {

// Used to show that even a request for all these groups copies nothing between different classes.
constexpr unsigned int kAllGroups = AcDbMatchProperties::kColorFlag | AcDbMatchProperties::kLayerFlag |
                                    AcDbMatchProperties::kLtypeFlag | AcDbMatchProperties::kLtscaleFlag |
                                    AcDbMatchProperties::kTextFlag | AcDbMatchProperties::kDimensionFlag |
                                    AcDbMatchProperties::kLweightFlag;

class AnnotationMatchPropertiesTest : public AnnotationFixture {
protected:
    // The values must differ from a new mark's, or a copy could not be told from no copy: type 5
    // against 3, text height 3.5 against 0.0, mark colour 1 against 7.
    static void setUpSource(QZTRHkote& mark)
    {
        mark.setColorIndex(5);
        mark.setKoteColor(1);
        mark.setTextColor(2);
        mark.setKoteType(5);
        mark.setKoteHeight(4.0);
        mark.setTextUnit(10);
        mark.setDimDec(1);
        mark.setSignPositiv(0);
        mark.setSignZero(0);
        mark.setShowUnit(1);
        mark.setDimZin(1);
        mark.setTextHeight(3.5);
        mark.setLineWeight(AcDb::kLnWt050);
    }
};

// Copies two groups one after the other onto the same target, so each step also shows what the
// group before it left alone.
TEST_F(AnnotationMatchPropertiesTest, HeightMarksTakeTheirColoursAndNumberFormatButNotTheEntityColour)
{
    QZTRHkote source;
    setUpSource(source);
    QZTRHkote target;
    target.setColorIndex(3);
    KOBAR_MatchProp_Hkote().copyProperties(&source, &target, AcDbMatchProperties::kColorFlag);
    EXPECT_EQ(target.koteColor(), 1);
    EXPECT_EQ(target.textColor(), 2);
    // The target keeps its own 3 although the source has 5: for height marks the colour group
    // means the colours of mark and text.
    EXPECT_EQ(target.colorIndex(), 3);
    EXPECT_EQ(target.koteType(), 3) << "the colour group alone";

    // Adds the symbol type and height and the number format, eight values in all, to the colours
    // already copied.
    KOBAR_MatchProp_Hkote().copyProperties(&source, &target, AcDbMatchProperties::kDimensionFlag);
    EXPECT_EQ(target.koteType(), 5);
    EXPECT_EQ(target.koteHeight(), 4.0);
    EXPECT_EQ(target.textUnit(), 10);
    EXPECT_EQ(target.dimDec(), 1);
    EXPECT_EQ(target.signPositiv(), 0);
    EXPECT_EQ(target.signZero(), 0);
    EXPECT_EQ(target.showUnit(), 1);
    EXPECT_EQ(target.dimZin(), 1);
    // The source's 3.5 must not arrive with this group.
    EXPECT_EQ(target.textHeight(), 0.0) << "the text group is not the dimension group";
}

TEST_F(AnnotationMatchPropertiesTest, NothingCrossesClassesAndLineweightAloneChangesNothing)
{
    QZTRHkote source;
    setUpSource(source);
    QZTRCoordPoint point;
    point.setColorIndex(3);
    // The matcher for coordinate points is given a height mark as its source; the point keeps the
    // colour set above and its default text height.
    KOBAR_MatchProp_Cpoint().copyProperties(&source, &point, kAllGroups);
    EXPECT_EQ(point.colorIndex(), 3);
    EXPECT_EQ(point.textHeight(), 2.5);

    QZTRHkote target;
    KOBAR_MatchProp_Hkote().copyProperties(&source, &target, AcDbMatchProperties::kLweightFlag);
    // Compared with a fresh mark rather than a fixed value, so the test does not depend on what
    // the default is. The source has kLnWt050.
    EXPECT_EQ(target.lineWeight(), QZTRHkote().lineWeight());
    EXPECT_EQ(target.koteColor(), 7);
}

// Both pairs request two groups in one call, which shows that flags can be combined.
TEST_F(AnnotationMatchPropertiesTest, LeaderTextsAndPointsTakeTheirOwnColoursTextAndSymbol)
{
    QZTRLtext sourceText;
    sourceText.setTextColor(4);
    sourceText.setLeadColor(6);
    sourceText.setTextHeight(5.0);
    QZTRLtext targetText;
    // The targets start from the class defaults, colours 256 and height 2.5, so each expected
    // value can only come from the source.
    KOBAR_MatchProp_Ltext().copyProperties(&sourceText, &targetText,
                                           AcDbMatchProperties::kColorFlag | AcDbMatchProperties::kTextFlag);
    EXPECT_EQ(targetText.textColor(), 4);
    EXPECT_EQ(targetText.leadColor(), 6);
    EXPECT_EQ(targetText.textHeight(), 5.0);

    // A real block in the drawing gives the points a valid id to copy.
    const AcDbObjectId block = squareBlock(1.0);
    QZTRCoordPoint sourcePoint;
    sourcePoint.setBlockTableRecord(block);
    sourcePoint.setColorIndex(1);
    QZTRCoordPoint targetPoint;
    KOBAR_MatchProp_Cpoint().copyProperties(&sourcePoint, &targetPoint,
                                            AcDbMatchProperties::kColorFlag | AcDbMatchProperties::kDimensionFlag);
    // Unlike a height mark, a coordinate point does take the entity colour with the colour group.
    EXPECT_EQ(targetPoint.colorIndex(), 1);
    // The symbol belongs to the dimension group, as the mark type does for height marks.
    EXPECT_EQ(targetPoint.blockTableRecord(), block);
}

} // namespace
