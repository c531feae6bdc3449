// Segment labels drawn with the drawing's settings, texts and styles from the data module's
// service: sizes, sides, units, terms and the colour of the shown position.
#include "ShapeDrawingFixture.h"

#include "ObjectsService.h"
#include "SegmentLengthTypes.h"

#include "KOBAR_ArxService.h"
#include "QZTRVisible.h"

#include "ed/PlatformClasses.h"
#include "ge/AcGeMatrix3d.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

#include <cstdlib>
#include <filesystem>

namespace {

const std::vector<BarVertex> kLBar = {{0, 0}, {1000, 0}, {1000, 500}};
// heightTextLength of the reference data (2.5 mm on paper) at 1:50 in a millimetre drawing.
constexpr double kTextHeight = 2.5 * 50;

class SegmentLabelDrawing : public ShapeDrawingTest {
protected:
    void SetUp() override
    {
        const char* build = std::getenv("KOBAR_BUILD_DIR");
        ASSERT_NE(build, nullptr) << "KOBAR_BUILD_DIR names the build folder";
        registerPlatformClasses();
        acrxDynamicLinker->setModuleFolder(std::filesystem::path(build) / "app" / "system");
        ShapeDrawingTest::SetUp();
        acrxDynamicLinker->setDrawingVisitor([](const std::function<void()>& perDrawing) { perDrawing(); });
        ASSERT_TRUE(acrxDynamicLinker->loadModule(L"KOBAR_DataDB", false));
        service_ = KOBAR_ArxService::cast(acrxServiceDictionary->at(L"QZTRDATADB"));
        ASSERT_NE(service_, nullptr) << "the data module did not start";
        setObjectsService(service_);
    }

    void TearDown() override
    {
        setObjectsService(nullptr);
        acrxDynamicLinker->unloadAll();
        acrxDynamicLinker->setDrawingVisitor(nullptr);
        ShapeDrawingTest::TearDown();
    }

    static AcDbObjectId appendShapeAt(const std::vector<BarVertex>& bar, Adesk::UInt16 scale)
    {
        const AcDbObjectId id = appendShape(bar);
        AcDbObjectPointer<QZTRPosHeraus> shape(id, AcDb::kForWrite);
        shape->setScale(scale);
        return id;
    }

    // The texts a label draws; its anchor after drawing.
    static std::vector<RecordedPrimitive> draw(AcDbObjectId labelId, AcGePoint3d* anchor = nullptr)
    {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        PrimitiveRecorder recorder;
        recorder.draw(label.object());
        if (anchor != nullptr)
            *anchor = label->textAnchor();
        return recorder.takePrimitives();
    }

    static std::wstring textOf(AcDbObjectId labelId)
    {
        const std::vector<RecordedPrimitive> drawn = draw(labelId);
        return drawn.size() == 1 && drawn[0].kind == RecordedPrimitive::Kind::kText ? drawn[0].text : L"<none>";
    }

    KOBAR_ArxService* service_ = nullptr;
};

TEST_F(SegmentLabelDrawing, LegsOfAnLBarBesideThemInTheDrawingsUnit)
{
    const AcDbObjectId shapeId = appendShapeAt(kLBar, 50);
    AcGePoint3d anchor;
    const std::vector<RecordedPrimitive> longLeg = draw(labelAt(shapeId, 2), &anchor);
    ASSERT_EQ(longLeg.size(), 1u);
    EXPECT_EQ(longLeg[0].text, L"100");
    EXPECT_DOUBLE_EQ(longLeg[0].height, kTextHeight);
    EXPECT_TRUE(longLeg[0].direction.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(longLeg[0].traits.color.isByLayer());
    EXPECT_EQ(longLeg[0].traits.layerId, service_->getLayerId(16));
    // Outside the L, 0.9 text heights off the leg, the text centred on that point.
    EXPECT_TRUE(anchor.isEqualTo(AcGePoint3d(500, -0.9 * kTextHeight, 0)));
    EXPECT_NEAR(longLeg[0].position.y, anchor.y - kTextHeight / 2, 1e-9);
    EXPECT_LT(longLeg[0].position.x, 500);

    const std::vector<RecordedPrimitive> shortLeg = draw(labelAt(shapeId, 3), &anchor);
    ASSERT_EQ(shortLeg.size(), 1u);
    EXPECT_EQ(shortLeg[0].text, L"50");
    EXPECT_TRUE(shortLeg[0].direction.isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_TRUE(anchor.isEqualTo(AcGePoint3d(1000 + 0.9 * kTextHeight, 250, 0)));

    // Hooks and their connecting pieces have no length and show nothing.
    for (int position : {0, 1, 4, 5})
        EXPECT_TRUE(draw(labelAt(shapeId, position)).empty()) << position;

    service_->setData(L"unitSingleLengthSteel", 0);
    EXPECT_EQ(textOf(labelAt(shapeId, 2)), L"1000");
    EXPECT_EQ(textOf(labelAt(shapeId, 3)), L"500");
}

// A scale of 0, as a damaged record holds it, sizes the texts by the drawing's scale as the shape
// itself does, not down to nothing.
TEST_F(SegmentLabelDrawing, AShapeWithoutScaleSizesItsTextsByTheDrawingsScale)
{
    service_->setData(L"drawingScale", 50);
    const AcDbObjectId shapeId = appendShapeAt(kLBar, 0);
    const std::vector<RecordedPrimitive> drawn = draw(labelAt(shapeId, 2));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(drawn[0].height, kTextHeight);
}

TEST_F(SegmentLabelDrawing, ADraggedShapeDrawsItsTextsAlong)
{
    const AcDbObjectId shapeId = appendShapeAt(kLBar, 50);
    std::unique_ptr<QZTRPosHeraus> dragged;
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        dragged.reset(QZTRPosHeraus::cast(shape->clone()));
    }
    ASSERT_NE(dragged, nullptr);
    // The host drags in steps; the texts follow each.
    AcGeMatrix3d step;
    step.setToTranslation(AcGeVector3d(0, 150, 0));
    for (int i = 0; i < 2; ++i)
        dragged->transformBy(step);
    PrimitiveRecorder recorder;
    recorder.draw(dragged.get());
    std::vector<std::wstring> texts;
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        if (primitive.kind != RecordedPrimitive::Kind::kText)
            continue;
        texts.push_back(primitive.text);
        if (primitive.text == L"100") {
            EXPECT_NEAR(primitive.position.y, 300 - 0.9 * kTextHeight - kTextHeight / 2, 1e-9);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"100", L"50"}));
    // The labels in the drawing stay where they are.
    AcGePoint3d anchor;
    draw(labelAt(shapeId, 2), &anchor);
    EXPECT_TRUE(anchor.isEqualTo(AcGePoint3d(500, -0.9 * kTextHeight, 0)));
}

TEST_F(SegmentLabelDrawing, TextsAreNeverUpsideDown)
{
    // Drawn right to left, the bar's text would stand on its head: it turns and keeps its place.
    const AcDbObjectId shapeId = appendShapeAt({{1000, 0}, {0, 0}}, 50);
    const AcDbObjectId labelId = labelAt(shapeId, 2);
    AcGePoint3d anchor;
    const std::vector<RecordedPrimitive> drawn = draw(labelId, &anchor);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].direction.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(anchor.isEqualTo(AcGePoint3d(500, -0.9 * kTextHeight, 0)));
    AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
    EXPECT_EQ(label->textSide(), 1);
}

// A damaged record may name a segment the shape does not have: such a label shows nothing.
TEST_F(SegmentLabelDrawing, ALabelOfNoSegmentShowsNothing)
{
    const AcDbObjectId shapeId = appendShapeAt(kLBar, 50);
    const AcDbObjectId labelId = labelAt(shapeId, 2);
    for (const Adesk::Int16 index : {Adesk::Int16(-1), Adesk::Int16(6), Adesk::Int16(999)}) {
        editLabel(labelId, [&](QZTRPosLaenge& label) {
            label.setIndex(index);
            label.calculatePosition();
            AcGePoint3dArray grips;
            AcDbIntArray modes, ids;
            label.getGripPoints(grips, modes, ids);
            label.moveGripPointsAt(AcDbIntArray{0}, AcGeVector3d(10, 10, 0));
            label.moveGripPointsAt(AcDbIntArray{1}, AcGeVector3d(10, 10, 0));
        });
        EXPECT_TRUE(draw(labelId).empty()) << index;
    }
}

TEST_F(SegmentLabelDrawing, TheShownPositionStandsOutInItsColour)
{
    const AcDbObjectId shapeId = appendShapeAt(kLBar, 50);
    {
        AcDbObjectPointer<QZTRVisible> visible(service_->createVisible(), AcDb::kForWrite);
        ASSERT_EQ(visible.openStatus(), Acad::eOk);
        visible->setPosHeraus(shapeId);
    }
    const std::vector<RecordedPrimitive> drawn = draw(labelAt(shapeId, 2));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].traits.color.colorIndex(), 160);
}

TEST_F(SegmentLabelDrawing, TermsOfTheDrawingsTextLanguage)
{
    const AcDbObjectId shapeId = appendShapeAt(kLBar, 50);
    const AcDbObjectId labelId = labelAt(shapeId, 2);
    editLabel(labelId, [](QZTRPosLaenge& label) {
        label.setLenType(1);
        label.setStartLength(1000);
        label.setEndLength(1400);
    });
    // No placed bars: one step takes the whole difference.
    EXPECT_EQ(textOf(labelId), L"100-140 dl=400mm");
    service_->setData(L"textLanguage", 1);
    editLabel(labelAt(shapeId, 3), [](QZTRPosLaenge& label) {
        label.setLenType(kLenTypeCircleOverlap);
        label.setStartLength(400);
    });
    EXPECT_EQ(textOf(labelAt(shapeId, 3)), L"ov 40");
}

TEST_F(SegmentLabelDrawing, RunningMetreBarShowsItsRun)
{
    const AcDbObjectId shapeId = appendShapeAt(kLBar, 50);
    auto* run = new QZTRPosLaufmeter();
    run->setLfmMeter(25000);
    run->setLfmBasis(12500);
    run->setLfmStoss(600);
    AcDbObjectId runId;
    ASSERT_EQ(db_->addAcDbObject(runId, run), Acad::eOk);
    run->close();
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->setPosType(kPosTypeRunningMeter);
        shape->setLaufMeter(runId);
    }
    // Two laps make 26.2 m of bars.
    EXPECT_EQ(textOf(labelAt(shapeId, 2)), L"26.20 Lfm, Basislänge 12.5m,  Stosslänge >60cm");
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        EXPECT_EQ(shape->getBiegeTextAt(2), L"26.20 lfm, basislänge 12.5 m");
        EXPECT_EQ(shape->getLength(), 26200 + 500);
    }

    // The lap follows the anchorage length of the drawing's concrete and steel.
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->calculateLfmLaenge();
    }
    const int anchorage = service_->getAnchorageLength(L"C25/30", L"B550B", 10, 1.0, 1.0);
    ASSERT_GT(anchorage, 0);
    AcDbObjectPointer<QZTRPosLaufmeter> updated(runId, AcDb::kForRead);
    EXPECT_EQ(updated->lfmStoss(), static_cast<Adesk::UInt32>(anchorage));
}

} // namespace
