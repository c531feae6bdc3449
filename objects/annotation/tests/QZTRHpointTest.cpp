// Height points: the label they show from their mark, their block scale and their older records.
#include "QZTRHpoint.h"
#include "AnnotationFixture.h"
#include "QZTRHkote.h"

#include "db/MemoryFiler.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

namespace {

class QZTRHpointTest : public AnnotationFixture {
protected:
    // A mark of 1:50 in centimetres showing +2.450.
    AcDbObjectId addMark()
    {
        auto* mark = new QZTRHkote();
        mark->setDrawingScale(50);
        mark->setDrawingUnit(10);
        mark->setBaseHeight(1.0);
        mark->setInsertPoint({0.0, 145.0, 0.0});
        return append(mark);
    }
};

TEST_F(QZTRHpointTest, ShowsTheLevelOfItsMarkInItsLabelText)
{
    const AcDbObjectId markId = addMark();
    struct Case {
        const wchar_t* textOver;
        bool linked;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"<>", true, L"+2.450"},   {L"", true, L"+2.450"}, {L"OK <> FFB", true, L"OK +2.450 FFB"},
        {L"Sohle", true, L"Sohle"}, {L"<>", false, L""},    {L"OK <>", false, L"OK "},
    };
    for (const Case& c : cases) {
        QZTRHpoint point;
        point.setTextOver(c.textOver);
        if (c.linked)
            point.setHkoteId(markId);
        EXPECT_EQ(point.getPointHeight(), CString(c.shown)) << CString(c.textOver);
    }
}

TEST_F(QZTRHpointTest, BlockScaleIsScaleOverUnitAsAReal)
{
    QZTRHpoint point;
    point.setUnit(10);
    point.setScale(50);
    EXPECT_EQ(point.scaleFactors().sx, 5.0);
    point.setUnit(1000);
    point.setScale(50);
    EXPECT_DOUBLE_EQ(point.scaleFactors().sx, 0.05) << "a metre drawing must not give a zero scale";
}

TEST_F(QZTRHpointTest, LabelCornersPlaceTheTextBesideTheSymbol)
{
    const AcDbObjectId block = squareBlock(2.0);
    // Upper right starts at the 45° point of half the symbol's width; lower left ends left of the
    // 225° point and hangs one text height below it.
    for (const int corner : {1, 4}) {
        QZTRHpoint point;
        point.setBlockTableRecord(block);
        point.setTextOver(L"Sohle");
        point.setTextHeight(1.0);
        point.setTextStyle(standardStyle());
        point.setTextPosition(static_cast<Adesk::UInt16>(corner));
        PrimitiveRecorder recorder;
        recorder.draw(&point);
        const RecordedPrimitive* label = nullptr;
        for (const RecordedPrimitive& primitive : recorder.primitives())
            if (primitive.kind == RecordedPrimitive::Kind::kText)
                label = &primitive;
        ASSERT_NE(label, nullptr);
        const double diagonal = std::sqrt(0.5);
        if (corner == 1) {
            EXPECT_TRUE(label->position.isEqualTo(AcGePoint3d(diagonal, diagonal, 0.0)));
        } else {
            EXPECT_LT(label->position.x, -diagonal - 1.0);
            EXPECT_NEAR(label->position.y, -diagonal - 1.0, 1e-9);
        }
    }
}

// A point filed as version 1 did: one more point at its end.
class FirstVersionHpoint : public QZTRHpoint {
public:
    ACRX_DECLARE_MEMBERS(FirstVersionHpoint);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbBlockReference::dwgOutFields(filer);
        filer->writeItem(Adesk::UInt16(1));
        filer->writeItem(AcDbHardPointerId(hkoteId()));
        filer->writeItem(textOver());
        filer->writeItem(AcDbHardPointerId(textStyle()));
        filer->writeItem(textHeight());
        filer->writeItem(textPosition());
        filer->writeItem(scale());
        filer->writeItem(unit());
        filer->writeItem(AcDbSoftPointerId(drawSpace()));
        filer->writeItem(AcGePoint3d(1.0, 2.0, 3.0));
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(FirstVersionHpoint, QZTRHpoint, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        FIRSTVERSIONHPOINT, nullptr)

TEST_F(QZTRHpointTest, AFirstVersionRecordDropsItsLastPointAndANewerOneMakesAProxy)
{
    FirstVersionHpoint::rxInit();
    acrxBuildClassHierarchy();
    FirstVersionHpoint old;
    old.setTextOver(L"alt <>");
    old.setTextPosition(3);
    MemoryFiler filer(AcDb::kCopyFiler, nullptr);
    ASSERT_EQ(old.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    QZTRHpoint point;
    ASSERT_EQ(point.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(filer.remaining(), 0u);
    EXPECT_EQ(point.textOver(), CString(L"alt <>"));
    EXPECT_EQ(point.textPosition(), 3);
    deleteAcRxClass(FirstVersionHpoint::desc());

    MemoryFiler newer(AcDb::kCopyFiler, nullptr);
    point.AcDbBlockReference::dwgOutFields(&newer);
    newer.writeItem(Adesk::UInt16(3));
    newer.rewind();
    EXPECT_EQ(point.dwgInFields(&newer), Acad::eMakeMeProxy);
}

} // namespace
