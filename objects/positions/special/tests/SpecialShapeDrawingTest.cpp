// The sketches as a user sees them: the shape in a drawing with the data module's service over the
// shipped databases, its primitives recorded.
#include "ServiceFixture.h"

#include "ObjectsService.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "ShownPosition.h"
#include "SpecialShapeDrawing.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "QZTRVisible.h"

#include "db/AcDbObjectPointer.h"
#include "db/DrawingFileFiler.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Fixture for tests that draw a special shape and check what was recorded. newShape builds the
// shape, drawn records it, and texts, count and has pick out what a test compares. The service
// reached through setObjectsService is a raw pointer, so SetUp publishes it after the base fixture
// has run and TearDown withdraws it before the base fixture goes.
class SpecialShapeDrawing : public ServiceFixture {
protected:
    static void SetUpTestSuite()
    {
        registerDataClasses();
        // Asking for the descriptor makes the platform register the polyline class. QZTRDivVerlegt
        // derives from it, so it has to be there before the hierarchy is built.
        AcDbPolyline::desc();
        QZTRDivHeraus::rxInit();
        QZTRDivVerlegt::rxInit();
        // Has to follow the rxInit calls: it links the classes registered so far into the runtime
        // class tree.
        acrxBuildClassHierarchy();
    }

    void SetUp() override
    {
        ServiceFixture::SetUp();
        setObjectsService(service.get());
        // 0 gives piece lengths in millimetres, 1 in centimetres. Setting it here makes the tests
        // start from the same unit; the table of piece lengths switches it per case.
        service->setData(L"unitSingleLengthSteel", 0);
    }

    void TearDown() override
    {
        // Cleared first, so that no object can reach the service through a stale pointer while the
        // base fixture tears down.
        setObjectsService(nullptr);
        ServiceFixture::TearDown();
    }

    // On a layer of its own, the texts, axes and auxiliary lines on three more.
    QZTRDivHeraus* newShape(int type, Adesk::UInt32 a, Adesk::UInt32 b, Adesk::UInt32 c, Adesk::UInt32 d = 0,
                            Adesk::UInt32 e = 0)
    {
        // The caller owns the returned shape: tests either hold it in a unique_ptr or hand it to
        // appendToModelSpace. What a to e mean depends on the type. For a helix they are outer
        // diameter, pitch, number of pitched turns, bar length and lap, in millimetres apart from
        // the count.
        auto* shape = new QZTRDivHeraus();
        shape->setType(static_cast<Adesk::UInt8>(type));
        shape->setScale(50);
        shape->setItem_a(a);
        shape->setItem_b(b);
        shape->setItem_c(c);
        shape->setItem_d(d);
        shape->setItem_e(e);
        // The body's layer differs from the three below, so counting by shape->layerId() leaves
        // out axes, auxiliary lines and texts.
        shape->setLayer(db->layerZero());
        shape->setLayerLaenge(service->getLayerId(1));
        shape->setLayerAchsen(service->getLayerId(2));
        shape->setLayerTempline(service->getLayerId(3));
        return shape;
    }

    static std::vector<RecordedPrimitive> drawn(QZTRDivHeraus* shape)
    {
        // A new recorder per call, so a second drawing of the same shape doesn't contain the
        // primitives of the first.
        PrimitiveRecorder recorder;
        recorder.draw(shape);
        return recorder.takePrimitives();
    }

    static std::vector<std::wstring> texts(const std::vector<RecordedPrimitive>& primitives)
    {
        // Keeps the order of drawing, which lets tests compare the whole list or address a legend
        // line by its index.
        std::vector<std::wstring> found;
        for (const RecordedPrimitive& primitive : primitives)
            if (primitive.kind == RecordedPrimitive::Kind::kText)
                found.push_back(primitive.text);
        return found;
    }

    static int count(const std::vector<RecordedPrimitive>& primitives, RecordedPrimitive::Kind kind, AcDbObjectId layer)
    {
        // Kind and layer must both match; a polyline on the axes layer, for example, doesn't count
        // towards the body.
        return static_cast<int>(std::count_if(primitives.begin(), primitives.end(), [&](const RecordedPrimitive& p) {
            return p.kind == kind && p.traits.layerId == layer;
        }));
    }

    static bool has(const std::vector<std::wstring>& found, const std::wstring& text)
    {
        return std::find(found.begin(), found.end(), text) != found.end();
    }
};

TEST_F(SpecialShapeDrawing, HelixWithinOneBarDrawsEveryTurnAndFiveLegendLines)
{
    // The helix needs 11320 mm and the bar has 12000, so one bar is enough. The lap of 500 then
    // plays no part and no bar lines appear in the legend.
    std::unique_ptr<QZTRDivHeraus> shape(newShape(kSpecialHelix, 300, 50, 10, 12000, 500));
    const std::vector<RecordedPrimitive> primitives = drawn(shape.get());
    // Bottom turn, ten zigzag turns, top turn; the plan circle.
    EXPECT_EQ(count(primitives, RecordedPrimitive::Kind::kPolyline, shape->layerId()), 12);
    EXPECT_EQ(count(primitives, RecordedPrimitive::Kind::kCircle, shape->layerId()), 1);
    const std::vector<std::wstring> written = texts(primitives);
    // The full list is compared, order included: three dimension marks, the title, then five
    // legend lines. The 12 windings are the 10 pitched turns plus the two flat end turns, and the
    // height is 10 × 5 cm.
    EXPECT_EQ(written,
              (std::vector<std::wstring>{L"-G-", L"-H-", L"-D-", L"Wendel", L"ø aussen D = 30 cm", L"Ganghöhe G = 5 cm",
                                         L"Anzahl Gänge G = 10", L"Anzahl Windungen = 12", L"Gesamthöhe H = 50 cm"}));
}

TEST_F(SpecialShapeDrawing, HelixOfSeveralBarsDrawsFiveTurnsAndItsBarsInTheLegend)
{
    // The same helix with bars of 6000 mm: 11320 no longer fits in one, so the sketch is shortened
    // instead of showing all ten turns.
    std::unique_ptr<QZTRDivHeraus> shape(newShape(kSpecialHelix, 300, 50, 10, 6000, 500));
    std::vector<RecordedPrimitive> primitives = drawn(shape.get());
    // Bottom turn, five turns, a broken-off top.
    EXPECT_EQ(count(primitives, RecordedPrimitive::Kind::kPolyline, shape->layerId()), 7);
    std::vector<std::wstring> written = texts(primitives);
    // The nine texts of the one-bar helix plus two for the bars. Asserted, because the next lines
    // index the last two.
    ASSERT_EQ(written.size(), 11u);
    EXPECT_EQ(written[9], L"Basislänge = 6.00 m");
    EXPECT_EQ(written[10], L"Stosslänge = 50 cm");

    // Without a lap the bars are not shown.
    shape->setItem_e(0);
    primitives = drawn(shape.get());
    EXPECT_EQ(count(primitives, RecordedPrimitive::Kind::kPolyline, shape->layerId()), 7);
    EXPECT_EQ(texts(primitives).size(), 9u);
}

TEST_F(SpecialShapeDrawing, PieceLengthsInMillimetresOrWholeCentimetres)
{
    struct Case {
        const char* what;
        int type;
        Adesk::UInt32 a, b, c, d;
        bool centimetres;
        // Texts that must occur somewhere in the drawing. Others may be there too, so a row names
        // just those that matter for its unit or end form.
        std::vector<std::wstring> expected;
    };
    // 205 mm tells truncation from rounding: it becomes 20 cm, where rounding up would give 21.
    // The round end is chosen by d = 1, and its arc is π × 100 / 2 = 157.1 before it is cut as
    // 160.
    const Case cases[] = {
        {"chair in mm", kSpecialChairVertical, 205, 300, 150, 0, false, {L"150", L"205", L"300", L"Unterstellung"}},
        {"chair in cm, truncated", kSpecialChairVertical, 205, 300, 150, 0, true, {L"15", L"20", L"30"}},
        // Legs of 577.4 mm are cut as 580; the legend always in cm.
        {"inclined chair in mm", kSpecialChairInclined, 500, 300, 150, 0, false, {L"580", L"H = 50 cm", L"B = 58 cm"}},
        {"inclined chair in cm", kSpecialChairInclined, 500, 300, 150, 0, true, {L"58", L"-H-", L"-B-"}},
        {"angle loop, square end", kSpecialAngleLoop, 200, 100, 400, 0, false, {L"100", L"200", L"400"}},
        // Arc 157.1 cut as 160, radius 50; arms 400 - 50.
        {"angle loop, round end", kSpecialAngleLoop, 200, 100, 400, 1, false, {L"160 Ra50", L"350"}},
        {"angle loop, round end in cm", kSpecialAngleLoop, 200, 100, 400, 1, true, {L"16 Ra5", L"35"}},
    };
    for (const Case& test : cases) {
        // Set for both units, since the value would otherwise carry over from the previous row. It
        // is in place before the shape is built and drawn.
        service->setData(L"unitSingleLengthSteel", test.centimetres ? 1 : 0);
        std::unique_ptr<QZTRDivHeraus> shape(newShape(test.type, test.a, test.b, test.c, test.d));
        const std::vector<RecordedPrimitive> primitives = drawn(shape.get());
        const std::vector<std::wstring> written = texts(primitives);
        for (const std::wstring& text : test.expected)
            EXPECT_TRUE(has(written, text)) << test.what << ": " << std::string(text.begin(), text.end());
        // The round end of the angle loop is the one arc expected on the body's layer. Rows with d
        // = 0 must draw their corners without any.
        EXPECT_EQ(count(primitives, RecordedPrimitive::Kind::kArc, shape->layerId()), test.d != 0 ? 1 : 0) << test.what;
    }
}

TEST_F(SpecialShapeDrawing, AScaleOfZeroFromADamagedRecordTakesTheDrawingsScale)
{
    std::unique_ptr<QZTRDivHeraus> shape(newShape(kSpecialChairVertical, 200, 300, 150));
    // Overrides the 50 set by newShape. Texts must still get a positive height, which a plain
    // product with the stored scale would not give.
    shape->setScale(0);
    for (const RecordedPrimitive& primitive : drawn(shape.get())) {
        if (primitive.kind == RecordedPrimitive::Kind::kText) {
            EXPECT_GT(primitive.height, 0.0) << std::string(primitive.text.begin(), primitive.text.end());
        }
    }
}

TEST_F(SpecialShapeDrawing, TurnsWithItsRotation)
{
    std::unique_ptr<QZTRDivHeraus> shape(newShape(kSpecialChairVertical, 200, 300, 150));
    const std::vector<RecordedPrimitive> straight = drawn(shape.get());
    shape->setRotation(kKobarPi / 2);
    const std::vector<RecordedPrimitive> turned = drawn(shape.get());
    // Asserted, because the loop pairs the primitives of both drawings by index and relies on the
    // same order in each.
    ASSERT_EQ(straight.size(), turned.size());
    // The rotation is about the shape's base point, not the origin: a point 10 to its right must
    // end up 10 above it.
    const AcGeMatrix3d quarter = AcGeMatrix3d::rotation(kKobarPi / 2, AcGeVector3d::kZAxis, shape->basePoint());
    for (size_t i = 0; i < straight.size(); ++i) {
        if (straight[i].kind == RecordedPrimitive::Kind::kText) {
            // transformBy changes its object in place, so direction, position and points are
            // copied first and the recorded drawing stays as it was.
            AcGeVector3d direction = straight[i].direction;
            EXPECT_TRUE(direction.transformBy(quarter).isEqualTo(turned[i].direction)) << i;
            EXPECT_TRUE(AcGePoint3d(straight[i].position).transformBy(quarter).isEqualTo(turned[i].position)) << i;
        }
        for (size_t k = 0; k < straight[i].points.size(); ++k)
            EXPECT_TRUE(AcGePoint3d(straight[i].points[k]).transformBy(quarter).isEqualTo(turned[i].points[k])) << i;
    }
}

TEST_F(SpecialShapeDrawing, TheShownPositionIsDrawnInItsColour)
{
    AcDbObjectId shapeId;
    ASSERT_TRUE(appendToModelSpace(shapeId, newShape(kSpecialAngleLoop, 200, 100, 400), true));
    AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead);
    for (const RecordedPrimitive& primitive : drawn(shape.object()))
        EXPECT_NE(primitive.traits.color.colorIndex(), kShownShapeColour);
    {
        // The inner scope closes the object opened for writing before the shape is drawn again.
        // The shape itself stays open for reading throughout, so its new colour must come from the
        // drawing, not from a change to the shape.
        AcDbObjectPointer<QZTRVisible> visible(service->createVisible(), AcDb::kForWrite);
        ASSERT_EQ(visible.openStatus(), Acad::eOk);
        visible->setPosHeraus(shapeId);
    }
    for (const RecordedPrimitive& primitive : drawn(shape.object()))
        EXPECT_EQ(primitive.traits.color.colorIndex(), kShownShapeColour);
}

TEST_F(SpecialShapeDrawing, PlacementsOfTheShownShapeAreDrawnInTheirColour)
{
    AcDbObjectId shapeId, otherId, placementId;
    ASSERT_TRUE(appendToModelSpace(shapeId, newShape(kSpecialChairVertical, 200, 300, 150), true));
    ASSERT_TRUE(appendToModelSpace(otherId, newShape(kSpecialChairVertical, 200, 300, 150), true));
    auto* placement = new QZTRDivVerlegt();
    placement->setDivHeraus(shapeId);
    placement->setView(kViewFront);
    // Called once the shape and the view are set, as the outline of the placement depends on both.
    placement->updateGeometry();
    ASSERT_TRUE(appendToModelSpace(placementId, placement, true));
    AcDbObjectPointer<QZTRDivVerlegt> open(placementId, AcDb::kForRead);
    // Draws the placement anew on each call and returns the colour of its single primitive. A
    // lambda returning a value can't use ASSERT, so an empty drawing is reported by EXPECT and
    // yields -1 instead of reading front() of an empty vector.
    const auto colour = [&] {
        PrimitiveRecorder recorder;
        recorder.draw(open.object());
        const std::vector<RecordedPrimitive> primitives = recorder.takePrimitives();
        EXPECT_EQ(primitives.size(), 1u);
        return primitives.empty() ? -1 : primitives.front().traits.color.colorIndex();
    };
    // Taken before createVisible, so it is the colour with nothing shown.
    const int ownColour = colour();
    const AcDbObjectId visibleId = service->createVisible();
    // Opens and closes the object on each call, so the change is complete before colour() draws.
    const auto show = [&](AcDbObjectId shown) {
        AcDbObjectPointer<QZTRVisible> visible(visibleId, AcDb::kForWrite);
        ASSERT_EQ(visible.openStatus(), Acad::eOk);
        visible->setPosHeraus(shown);
    };
    // Another shape shown, or the placement's own id given, leave it as it is.
    for (const AcDbObjectId shown : {otherId, placementId}) {
        show(shown);
        EXPECT_EQ(colour(), ownColour);
    }
    // Comes after the two ids that must have no effect, so the change of colour is due to this id
    // alone.
    show(shapeId);
    EXPECT_EQ(colour(), kShownPlacementColour);
}

TEST_F(SpecialShapeDrawing, FirstVersionPlacementTakesTheServiceLayers)
{
    DrawingFileFiler filer(db.get());
    QZTRDivVerlegt source;
    // The qualified call writes just the polyline part. The fields of the first version follow by
    // hand, in the order and with the integer widths the reader expects; the casts pick the
    // writeItem overload and so fix the width.
    source.AcDbPolyline::dwgOutFields(&filer);
    filer.writeItem(static_cast<Adesk::UInt16>(1));
    filer.writeItem(AcGePoint3d::kOrigin);
    filer.writeItem(static_cast<Adesk::UInt8>(kViewFront));
    filer.writeItem(static_cast<Adesk::UInt16>(50));
    filer.writeItem(static_cast<Adesk::UInt16>(1));
    filer.writeItem(AcGeVector3d::kXAxis);
    filer.writeItem(AcGeVector3d::kYAxis);
    filer.writeItem(static_cast<Adesk::UInt32>(2));
    // The value that total() must return below, which shows the reader is still in step with the
    // record at this field.
    filer.writeItem(static_cast<Adesk::UInt32>(4));
    filer.writeItem(static_cast<Adesk::UInt16>(0));
    filer.writeItem(L"");
    filer.writeItem(AcDbHardPointerId());
    filer.writeItem(AcDbSoftPointerId());
    const std::vector<Adesk::UInt8> bytes = filer.takeBytes();
    DrawingFileFiler reader(db.get());
    reader.startReading(bytes.data(), bytes.size());
    QZTRDivVerlegt read;
    // The record carries no layer ids, so the reading has to fetch them from the service published
    // in SetUp.
    ASSERT_EQ(read.dwgInFields(&reader), Acad::eOk);
    EXPECT_EQ(read.total(), 4u);
    EXPECT_EQ(read.layerDef(), service->getLayerId(1));
    EXPECT_EQ(read.layerMark(), service->getLayerId(2));
    // The comparison with the service would also hold if both ids were null; this rules that out.
    EXPECT_FALSE(read.layerDef().isNull());
}

} // namespace
