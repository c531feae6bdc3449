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
#include "gi/TextMetrics.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

#include <algorithm>
#include <array>
#include <cmath>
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

    // A shape as the example draws it: centimetres at 1:50, bars of 12 mm, both ends hooked alike,
    // turned by the directions (a stirrup's both into it, as POSMAIN turns them).
    static AcDbObjectId appendHookedShape(const std::vector<BarVertex>& bar, int hook, int firstDir, int secondDir)
    {
        const AcDbObjectId id = appendShape(bar);
        AcDbObjectPointer<QZTRPosHeraus> shape(id, AcDb::kForWrite);
        shape->setUnit(10);
        shape->setScale(50);
        shape->setDiameter(12);
        shape->setFirstHook(static_cast<Adesk::Int16>(hook));
        shape->setSecondHook(static_cast<Adesk::Int16>(hook));
        shape->setFirstDir(static_cast<Adesk::Int16>(firstDir));
        shape->setSecondDir(static_cast<Adesk::Int16>(secondDir));
        shape->calculateFirstHook();
        shape->calculateSecondHook();
        shape->calculatePosLaenge();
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

// The corners of a drawn text's capitals, as the platform measures them.
std::array<AcGePoint3d, 4> textCorners(const RecordedPrimitive& text)
{
    const TextMetrics::TextBox box = TextMetrics::textBox(text.text, text.height, text.widthFactor, text.oblique, false);
    const AcGeVector3d up = AcGeVector3d::kZAxis.crossProduct(text.direction);
    auto at = [&](double x, double y) { return text.position + text.direction * x + up * y; };
    return {at(box.min.x, box.min.y), at(box.max.x, box.min.y), at(box.max.x, box.max.y), at(box.min.x, box.max.y)};
}

// How near the point comes to the box of the corners (0 inside it).
double distanceToBox(const std::array<AcGePoint3d, 4>& corners, const AcGePoint3d& point)
{
    const AcGeVector3d along = (corners[1] - corners[0]).normal();
    const AcGeVector3d up = (corners[3] - corners[0]).normal();
    const AcGeVector3d offset = point - corners[0];
    const double x = offset.dotProduct(along);
    const double y = offset.dotProduct(up);
    const double width = corners[0].distanceTo(corners[1]);
    const double height = corners[0].distanceTo(corners[3]);
    const double dx = std::max({0.0, -x, x - width});
    const double dy = std::max({0.0, -y, y - height});
    return std::hypot(dx, dy);
}

// Whether a point of either box's outline lies in the other.
bool boxesMeet(const std::array<AcGePoint3d, 4>& first, const std::array<AcGePoint3d, 4>& second)
{
    constexpr int kSteps = 50;
    for (const auto& [outline, other] : {std::pair{&first, &second}, {&second, &first}})
        for (int corner = 0; corner < 4; ++corner)
            for (int step = 0; step < kSteps; ++step) {
                const AcGePoint3d from = (*outline)[corner];
                const AcGePoint3d to = (*outline)[(corner + 1) % 4];
                if (distanceToBox(*other, from + (to - from) * (static_cast<double>(step) / kSteps)) == 0.0)
                    return true;
            }
    return false;
}

// The shape's lines, a millimetre apart.
std::vector<AcGePoint3d> shapeLines(AcDbObjectId shapeId)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    std::vector<AcGePoint3d> points;
    double end = 0.0;
    shape->getDistAtParam(shape->numVerts() - 1, end);
    for (double at = 0.0; at <= end; at += 0.1) {
        AcGePoint3d point;
        double param = 0.0;
        shape->getParamAtDist(at, param);
        shape->getPointAtParam(param, point);
        points.push_back(point);
    }
    return points;
}

// A hook is shorter than its text: at its own place beside the leg the text reached over the bar
// the hook hangs on. Wherever the hook is, its text stands clear of every line of the shape and of
// the other hook's text, close to its hook.
TEST_F(SegmentLabelDrawing, HookTextsStandClearOfTheShapesLines)
{
    struct Shape {
        const char* name;
        std::vector<BarVertex> bar;
        int hook;
        int firstDir;
        int secondDir;
    };
    const std::vector<BarVertex> square = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};
    const std::vector<Shape> shapes = {
        {"stirrup round an opening, 135-degree hooks", {{0, 0}, {80, 0, 1.0}, {80, 80}, {0, 80}, {0, 0}}, kHook135, 1, 1},
        {"square stirrup, 135-degree hooks", square, kHook135, 1, 1},
        {"square stirrup drawn clockwise, 135-degree hooks", {{0, 0}, {0, 40}, {40, 40}, {40, 0}, {0, 0}}, kHook135, -1, -1},
        {"narrow stirrup, 135-degree hooks", {{0, 0}, {20, 0}, {20, 60}, {0, 60}, {0, 0}}, kHook135, 1, 1},
        {"square stirrup, 90-degree hooks", square, kHook90, 1, 1},
        {"straight bar, 90-degree hooks", {{0, 0}, {100, 0}}, kHook90, 1, -1},
        {"straight bar, 135-degree hooks", {{0, 0}, {100, 0}}, kHook135, 1, -1},
        {"straight bar, 180-degree hooks", {{0, 0}, {100, 0}}, kHook180, 1, -1},
        {"U-bar, 90-degree hooks", {{0, 40}, {0, 0}, {60, 0}, {60, 40}}, kHook90, 1, -1},
    };
    for (const Shape& each : shapes) {
        SCOPED_TRACE(each.name);
        const AcDbObjectId shapeId = appendHookedShape(each.bar, each.hook, each.firstDir, each.secondDir);
        const std::vector<AcGePoint3d> lines = shapeLines(shapeId);
        const int last = static_cast<int>(each.bar.size()) + 2;
        std::vector<std::array<AcGePoint3d, 4>> hookTexts;
        for (const int leg : {0, last}) {
            const std::vector<RecordedPrimitive> drawn = draw(labelAt(shapeId, leg));
            ASSERT_EQ(drawn.size(), 1u) << leg;
            const std::array<AcGePoint3d, 4> corners = textCorners(drawn[0]);
            double nearest = 1e300;
            for (const AcGePoint3d& point : lines)
                nearest = std::min(nearest, distanceToBox(corners, point));
            // A tenth of the text's height: a line drawn heavy still leaves paper between.
            EXPECT_GT(nearest, 0.1 * drawn[0].height) << "hook text " << leg;
            AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
            AcGePoint3d legStart;
            shape->getPointAtParam(leg + 0.5, legStart);
            EXPECT_LT(distanceToBox(corners, legStart), 2.0 * drawn[0].height) << "hook text " << leg;
            hookTexts.push_back(corners);
        }
        EXPECT_FALSE(boxesMeet(hookTexts[0], hookTexts[1])) << "the hook texts overlap";
    }
}

} // namespace
