// The height mark's level and its text, what it draws, explodes into and covers, its grips, and
// its older records.
#include "QZTRHkote.h"
#include "AnnotationFixture.h"


#include "db/AcDbExtents.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSolid.h"
#include "db/AcDbText.h"
#include "db/MemoryFiler.h"
#include "db/resbuf.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <cwctype>
#include <string>

namespace {

// A mark in a 1:50 drawing in centimetres whose base point (0, 0) lies at 1.0 m.
void setUpMark(QZTRHkote& mark, double apexHeight)
{
    mark.setDrawingScale(50);
    mark.setDrawingUnit(10);
    mark.setBaseHeight(1.0);
    mark.setInsertPoint({300.0, apexHeight, 0.0});
    mark.setKoteHeight(2.5);
    mark.setTextHeight(2.5);
}

class QZTRHkoteTest : public AnnotationFixture {};

TEST_F(QZTRHkoteTest, LevelTextFollowsUnitsDecimalsAndSigns)
{
    struct Case {
        double apex;
        double baseHeight;
        int textUnit;
        int showUnit;
        int dimDec;
        int dimZin;
        const wchar_t* text;
    };
    const Case cases[] = {
        {250.0, 1.0, 1000, 0, 3, 0, L"+3.500"},
        {250.0, 1.0, 1000, 1, 3, 0, L"+3.500 m"},
        {250.0, 1.0, 10, 1, 3, 0, L"+350.000 cm"},
        {250.0, 1.0, 1, 1, 0, 0, L"+3500 mm"},
        {250.0, 1.0, 1000, 0, 3, 1, L"+3.5"},
        {200.0, 1.0, 1000, 0, 3, 1, L"+3"},
        {900.0, 1.0, 1000, 0, 0, 1, L"+10"},
        {0.0, 0.0, 1000, 0, 3, 0, L"\u00B10.000"},
        // A level that rounds to zero is zero, on either side.
        {-0.04, 0.0, 1000, 0, 3, 0, L"\u00B10.000"},
        {0.04, 0.0, 1000, 0, 3, 0, L"\u00B10.000"},
        {-0.06, 0.0, 1000, 0, 3, 0, L"-0.001"},
        {-150.0, 0.0, 1000, 0, 2, 0, L"-1.50"},
        {0.04, 0.0, 1, 0, 0, 0, L"\u00B10"},
    };
    for (const Case& c : cases) {
        QZTRHkote mark;
        setUpMark(mark, c.apex);
        mark.setBaseHeight(c.baseHeight);
        mark.setTextUnit(static_cast<Adesk::Int16>(c.textUnit));
        mark.setShowUnit(c.showUnit);
        mark.setDimDec(static_cast<Adesk::Int16>(c.dimDec));
        mark.setDimZin(c.dimZin);
        EXPECT_EQ(mark.calculateTextString(), CString(c.text)) << c.apex << " " << c.textUnit;
    }
    QZTRHkote unsigned_;
    setUpMark(unsigned_, 0.0);
    unsigned_.setBaseHeight(0.0);
    unsigned_.setSignZero(0);
    EXPECT_EQ(unsigned_.calculateTextString(), CString(L"0.000"));
}

// The limit of the levels a user may enter is what the text shows: every level within it shows as
// a number in every unit and with every number of decimals, the limit itself no longer in
// millimetres.
TEST_F(QZTRHkoteTest, EveryLevelWithinTheEnteredLimitShowsInEveryUnit)
{
    const auto text = [](double level, int textUnit, int dimDec) {
        QZTRHkote mark;
        setUpMark(mark, 0.0);
        mark.setBaseHeight(level);
        mark.setTextUnit(static_cast<Adesk::Int16>(textUnit));
        mark.setDimDec(static_cast<Adesk::Int16>(dimDec));
        return std::wstring(mark.calculateTextString().GetString());
    };
    const double within = std::nextafter(kLevelLimitMetres, 0.0);
    for (const double level : {within, -within})
        for (const int textUnit : {1, 10, 1000})
            for (const int dimDec : {0, 3, 8}) {
                const std::wstring shown = text(level, textUnit, dimDec);
                SCOPED_TRACE(shown);
                ASSERT_GE(shown.size(), 2u);
                EXPECT_EQ(shown[0], level > 0.0 ? L'+' : L'-');
                EXPECT_TRUE(std::iswdigit(shown[1]));
            }
    // Past the limit in millimetres the mark shows no number at all, never a zero.
    EXPECT_EQ(text(kLevelLimitMetres, 1, 3), L"");
    EXPECT_EQ(text(-1e13, 10, 0), L"");
    EXPECT_TRUE(isShowableLevel(within));
    EXPECT_TRUE(isShowableLevel(-within));
    EXPECT_FALSE(isShowableLevel(kLevelLimitMetres));
    EXPECT_FALSE(isShowableLevel(-kLevelLimitMetres));
}

TEST_F(QZTRHkoteTest, HeightIsMeasuredAcrossTheMarksOwnAxis)
{
    QZTRHkote mark;
    setUpMark(mark, 0.0);
    mark.setBasePoint({10.0, 0.0, 5.0});
    // Turned by a right angle, the mark's up is world -x; the elevation does not count.
    mark.setRotation(std::atan(1.0) * 2.0);
    mark.setInsertPoint({-90.0, 400.0, 0.0});
    EXPECT_NEAR(mark.calculateHeight(), 100.0, 1e-9);
    EXPECT_EQ(mark.calculateTextString(), CString(L"+2.000"));
}

TEST_F(QZTRHkoteTest, DrawsItsTextOverAndExplodesIntoWhatItDraws)
{
    QZTRHkote mark;
    setUpMark(mark, 250.0);
    mark.setTextOver(L"OK <> FFB");
    mark.setKoteType(6);
    mark.setKoteColor(0);
    mark.setColorIndex(3);
    mark.setTextColor(2);
    // Turned by a right angle the mark's up is world -x.
    mark.setRotation(std::atan(1.0) * 2.0);
    mark.setInsertPoint({-250.0, 300.0, 0.0});
    PrimitiveRecorder recorder;
    recorder.draw(&mark);
    std::wstring drawn;
    for (const RecordedPrimitive& primitive : recorder.primitives())
        if (primitive.kind == RecordedPrimitive::Kind::kText)
            drawn = primitive.text;
    EXPECT_EQ(drawn, L"OK +3.500 FFB");

    AcDbVoidPtrArray pieces;
    ASSERT_EQ(mark.explode(pieces), Acad::eOk);
    // Text, triangle, solid, reference line, flag.
    ASSERT_EQ(pieces.length(), 5);
    auto* text = AcDbText::cast(static_cast<AcRxObject*>(pieces[0]));
    ASSERT_NE(text, nullptr);
    ACHAR* exploded = text->textString();
    EXPECT_EQ(CString(exploded), CString(L"OK +3.500 FFB"));
    acutDelString(exploded);
    EXPECT_NEAR(text->rotation(), std::atan(1.0) * 2.0, 1e-12);
    EXPECT_EQ(text->colorIndex(), 2);
    auto* triangle = AcDbPolyline::cast(static_cast<AcRxObject*>(pieces[1]));
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->colorIndex(), 3) << "colour 0 is the mark's own";
    AcGePoint3d corner;
    triangle->getPointAt(1, corner);
    // Turned by a right angle: the base corner lies left of the apex, not above it.
    EXPECT_NEAR(corner.x, -250.0 - 12.5, 1e-9);
    EXPECT_NE(AcDbSolid::cast(static_cast<AcRxObject*>(pieces[2])), nullptr);
    for (void* piece : pieces)
        delete static_cast<AcDbEntity*>(piece);
}

TEST_F(QZTRHkoteTest, ExtentsCoverTheTextAsItIsDrawn)
{
    QZTRHkote mark;
    setUpMark(mark, 250.0);
    mark.setTextOver(L"a long text beside the mark <>");
    AcDbExtents extents;
    ASSERT_EQ(mark.getGeomExtents(extents), Acad::eOk);
    PrimitiveRecorder recorder;
    recorder.draw(&mark);
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        if (primitive.kind != RecordedPrimitive::Kind::kText)
            continue;
        // Type 3 at corner 1: the text starts at the base's left corner and runs to the right.
        EXPECT_LE(extents.minPoint().x, primitive.position.x + 1e-9);
        EXPECT_GT(extents.maxPoint().x, primitive.position.x + 100.0);
        EXPECT_GE(extents.maxPoint().y, primitive.position.y + primitive.height - 1e-9);
    }
}

TEST_F(QZTRHkoteTest, StretchingTheTextAloneMovesItsOffsetOnly)
{
    QZTRHkote mark;
    setUpMark(mark, 250.0);
    const AcGeVector3d offset(10.0, 5.0, 0.0);
    mark.moveStretchPointsAt(AcDbIntArray{1}, offset);
    EXPECT_EQ(mark.textVector(), offset);
    mark.moveStretchPointsAt(AcDbIntArray{0, 1, 2}, offset);
    EXPECT_EQ(mark.textVector(), offset) << "a window round the whole mark keeps the offset";
    EXPECT_EQ(mark.insertPoint(), AcGePoint3d(310.0, 255.0, 0.0));
    EXPECT_EQ(mark.basePoint(), AcGePoint3d(10.0, 5.0, 0.0));
    // Grips move the first one given only.
    mark.moveGripPointsAt(AcDbIntArray{1, 0}, offset);
    EXPECT_EQ(mark.basePoint(), AcGePoint3d(20.0, 10.0, 0.0));
    EXPECT_EQ(mark.insertPoint(), AcGePoint3d(310.0, 255.0, 0.0));
}

// A mark filed as an older version did: up to version 3 the text's middle at a place of its own
// and an old text mode and text, from version 1 the text over the level, from version 3 the
// rotation and the drawing space, version 4 the text's offset instead and no linked points.
class OlderHkote : public QZTRHkote {
public:
    ACRX_DECLARE_MEMBERS(OlderHkote);

    Adesk::UInt16 version = 0;
    AcGePoint3d oldText;
    Adesk::Int32 oldMode = 0;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbEntity::dwgOutFields(filer);
        filer->writeItem(version);
        filer->writeItem(insertPoint());
        filer->writeItem(basePoint());
        if (version <= 3)
            filer->writeItem(oldText);
        else
            filer->writeItem(textVector());
        for (const Adesk::Int16 value : {koteAlign(), koteType(), textColor(), koteColor()})
            filer->writeItem(value);
        filer->writeItem(AcDbHardPointerId(textStyle()));
        for (const double value : {baseHeight(), textHeight(), koteHeight()})
            filer->writeItem(value);
        for (const Adesk::Int16 value : {dimDec(), drawingUnit(), textUnit(), drawingScale()})
            filer->writeItem(value);
        for (const Adesk::Int32 value : {koteFill(), signPositiv(), signZero(), showUnit(), dimZin()})
            filer->writeItem(value);
        if (version <= 3) {
            filer->writeItem(oldMode);
            filer->writeItem(CString(L"old"));
        }
        if (version >= 1)
            filer->writeItem(textOver());
        if (version >= 3) {
            filer->writeItem(rotation());
            filer->writeItem(AcDbSoftPointerId(drawSpace()));
        }
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(OlderHkote, QZTRHkote, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, OLDERHKOTE, nullptr)

TEST_F(QZTRHkoteTest, OlderRecordsReadWithTheirTextPositionConverted)
{
    OlderHkote::rxInit();
    acrxBuildClassHierarchy();
    for (Adesk::UInt16 version = 0; version <= 4; ++version) {
        SCOPED_TRACE(version);
        OlderHkote old;
        old.version = version;
        setUpMark(old, 250.0);
        old.setKoteType(1);
        old.setTextOver(L"kept <>");
        old.setRotation(0.25);
        old.setTextVector({1.0, 2.0, 0.0});
        old.oldText = {320.0, 300.0, 0.0};
        MemoryFiler filer(AcDb::kCopyFiler, nullptr);
        ASSERT_EQ(old.dwgOutFields(&filer), Acad::eOk);
        filer.rewind();
        QZTRHkote mark;
        mark.setRotation(1.0);
        mark.addHpoint(AcDbObjectId::kNull);
        ASSERT_EQ(mark.dwgInFields(&filer), Acad::eOk);
        EXPECT_EQ(filer.remaining(), 0u);
        EXPECT_EQ(mark.rotation(), version >= 3 ? 0.25 : 0.0);
        EXPECT_EQ(mark.textOver(), version >= 1 ? CString(L"kept <>") : CString());
        EXPECT_TRUE(mark.getHpointIds().isEmpty());
        if (version == 4) {
            EXPECT_EQ(mark.textVector(), AcGeVector3d(1.0, 2.0, 0.0));
            continue;
        }
        // Type 1 centres its text over the apex: the old middle lies half a text height above
        // the text point.
        AcGeVector3d half(0.0, 0.5 * 12.5, 0.0);
        half.rotateBy(mark.rotation(), AcGeVector3d::kZAxis);
        const AcGePoint3d middle = mark.calculateTextPoint() + half;
        EXPECT_TRUE(middle.isEqualTo(old.oldText)) << middle.x << "," << middle.y;
    }
    // A text at its automatic place keeps no offset.
    OlderHkote automatic;
    automatic.version = 2;
    automatic.oldMode = 1;
    automatic.oldText = {320.0, 300.0, 0.0};
    MemoryFiler filer(AcDb::kCopyFiler, nullptr);
    automatic.dwgOutFields(&filer);
    filer.rewind();
    QZTRHkote mark;
    ASSERT_EQ(mark.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(mark.textVector(), AcGeVector3d::kIdentity);
    deleteAcRxClass(OlderHkote::desc());
}

TEST_F(QZTRHkoteTest, ANewerRecordMakesAProxyAndADamagedCountIsAReadError)
{
    QZTRHkote written;
    setUpMark(written, 250.0);
    MemoryFiler newer(AcDb::kCopyFiler, nullptr);
    written.AcDbEntity::dwgOutFields(&newer);
    newer.writeItem(Adesk::UInt16(6));
    newer.rewind();
    QZTRHkote read;
    EXPECT_EQ(read.dwgInFields(&newer), Acad::eMakeMeProxy);

    MemoryFiler damaged(AcDb::kCopyFiler, nullptr);
    written.dwgOutFields(&damaged);
    // The count of linked points ends the record of a mark without points: say a million.
    const Adesk::UInt32 count = 1000000;
    damaged.overwrite(damaged.writePosition() - sizeof count, &count, sizeof count);
    damaged.rewind();
    EXPECT_NE(read.dwgInFields(&damaged), Acad::eOk);
}

} // namespace
