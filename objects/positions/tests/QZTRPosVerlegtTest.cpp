/*
 * Checks a placed bar by itself: its defaults, what it writes and reads, how it takes its vertices
 * from its shape, and what it draws, copies and explodes into. The fixture registers the classes
 * and supplies the drawing database; bars that need no place in it live on the stack. fillPlaced
 * and lShape supply shared data. Whatever has to be found after saving and opening is kept as a
 * handle, because object ids belong to the database that was open before. The hook tests in
 * between call hookVertices directly, without a drawing.
 */
#include "QZTRPosVerlegt.h"

#include "BarShapeFixtures.h"
#include "DrawingFixture.h"
#include "DrawingLoadPass.h"
#include "HookGeometry.h"
#include "PlacedBarRecords.h"
#include "QZTRDrawSpace.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegtReact.h"

#include "ModelSpace.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/DrawingFileFiler.h"
#include "db/MemoryFiler.h"
#include "db/resbuf.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

// atan(1) is an eighth of a turn, so this is a right angle in radians, about 1.5708.
const double kQuarter = 2.0 * std::atan(1.0);

class PosVerlegt : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        QZTRPosVerlegt::rxInit();
        QZTRPosVerlegtReact::rxInit();
        QZTRDrawSpace::rxInit();
        acrxBuildClassHierarchy();
    }

    // Handles are stored in the drawing and outlast a reopening, which ids do not. The false asks
    // only for a lookup, so an unknown handle fails here and is not created.
    AcDbObjectId byHandle(const AcDbHandle& handle) const
    {
        AcDbObjectId id;
        EXPECT_EQ(db_->getAcDbObjectId(id, false, handle), Acad::eOk);
        return id;
    }

    // An L-bar of 1000 and 500 along +x then +y, in the world system.
    static QZTRPosHeraus* lShape()
    {
        // The caller owns the shape until it is handed to append.
        auto* shape = new QZTRPosHeraus();
        buildShape(*shape, {{0, 0}, {1000, 0}, {1000, 500}});
        return shape;
    }
};

// Axes, scale, unit, grid, memo and the bending switch get values other than those of a new bar,
// so a field lost in a record or a copy shows up. The rotation of 0.5 does not follow from the
// axes, which stand at a quarter turn: the setters do not tie the two together. The memo holds a
// letter outside ASCII, which tests its text encoding too.
void fillPlaced(QZTRPosVerlegt& placed, AcDbObjectId shape, AcDbObjectId mark, AcDbObjectId layer)
{
    buildShape(placed, {{0, 0}, {1000, 0}, {1000, 500}});
    placed.setBasePoint(AcGePoint3d(5, 6, 0));
    placed.setXAxis(AcGeVector3d(0, 1, 0));
    placed.setYAxis(AcGeVector3d(-1, 0, 0));
    placed.setScale(25);
    placed.setUnit(10);
    placed.setRotation(0.5);
    placed.setPosHeraus(shape);
    placed.setMark(mark);
    placed.setPieces(4);
    placed.setTotal(12);
    placed.setShowBending(0);
    placed.setGrid(150);
    placed.setMemo(L"Stütze");
    placed.setLayerMark(layer);
    placed.setLayerDef(layer);
}

TEST_F(PosVerlegt, NewPlacedBarHasItsDefaults)
{
    const QZTRPosVerlegt placed;
    EXPECT_EQ(placed.scale(), 1);
    EXPECT_EQ(placed.unit(), 1);
    EXPECT_EQ(placed.showBending(), 1);
    EXPECT_EQ(placed.grid(), 0);
    EXPECT_EQ(placed.xAxis(), AcGeVector3d::kXAxis);
    EXPECT_EQ(placed.yAxis(), AcGeVector3d::kYAxis);
    EXPECT_TRUE(placed.posHeraus().isNull());
    // memo hands out a string that the caller has to free with acutDelString.
    ACHAR* memo = placed.memo();
    EXPECT_STREQ(memo, L"");
    acutDelString(memo);
    // No shape: no number, no type.
    EXPECT_EQ(placed.getNumber(), 0);
    EXPECT_EQ(placed.getPosType(), 0);
}

TEST_F(PosVerlegt, SurvivesSaveAndOpenByteForByte)
{
    auto* shape = lShape();
    // The number belongs to the shape, and the placed bar answers it by following its link.
    // Reading 7 after the reopening therefore shows that the link still leads to the shape.
    shape->setNumber(7);
    const AcDbObjectId shapeId = append(shape);
    const AcDbObjectId mark = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    auto* placed = new QZTRPosVerlegt();
    fillPlaced(*placed, shapeId, mark, db_->layerZero());
    const AcDbHandle handle = append(placed).handle();
    const AcDbHandle shapeHandle = shapeId.handle(), markHandle = mark.handle();

    const auto first = testFile("-first.kdw");
    const auto second = testFile("-second.kdw");
    reopenFrom(first);
    {
        AcDbObjectPointer<QZTRPosVerlegt> read(byHandle(handle), AcDb::kForRead);
        ASSERT_EQ(read.openStatus(), Acad::eOk);
        EXPECT_EQ(read->numVerts(), 7u);
        EXPECT_EQ(read->basePoint(), AcGePoint3d(5, 6, 0));
        EXPECT_EQ(read->xAxis(), AcGeVector3d(0, 1, 0));
        EXPECT_EQ(read->yAxis(), AcGeVector3d(-1, 0, 0));
        EXPECT_EQ(read->scale(), 25);
        EXPECT_EQ(read->unit(), 10);
        EXPECT_EQ(read->rotation(), 0.5);
        EXPECT_EQ(read->posHeraus().handle(), shapeHandle);
        EXPECT_EQ(read->mark().handle(), markHandle);
        EXPECT_EQ(read->pieces(), 4u);
        EXPECT_EQ(read->total(), 12u);
        EXPECT_EQ(read->showBending(), 0);
        EXPECT_EQ(read->grid(), 150);
        ACHAR* memo = read->memo();
        EXPECT_STREQ(memo, L"Stütze");
        acutDelString(memo);
        // layerZero is asked of the database now open; an id taken before the reopening could not
        // be compared.
        EXPECT_EQ(read->layerDef(), db_->layerZero());
        EXPECT_EQ(read->getNumber(), 7);
    }
    // Saves the drawing that was just read. A field the reader dropped or altered would be written
    // differently, and the two files would no longer match.
    ASSERT_EQ(db_->saveAs(second.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(bytesOf(first), bytesOf(second));
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

TEST_F(PosVerlegt, ReadsEveryVersionOfItsRecord)
{
    const AcDbObjectId shapeId = append(lShape());
    QZTRPosVerlegt source;
    fillPlaced(source, shapeId, AcDbObjectId::kNull, db_->layerZero());
    // The record grew in steps: the layers are read from version 3 on, the bending switch from 4
    // and the rotation from 5. For an older record the bar has to end up with a default, such as a
    // rotation of 0 and its bending shown.
    for (Adesk::UInt16 version = 1; version <= 5; ++version) {
        std::vector<Adesk::UInt8> bytes = olderRecord(db_.get(), source, version);
        DrawingFileFiler filer(db_.get());
        filer.startReading(bytes.data(), bytes.size());
        QZTRPosVerlegt read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk) << version;
        EXPECT_EQ(read.numVerts(), 7u);
        EXPECT_EQ(read.unit(), 10);
        EXPECT_EQ(read.pieces(), 4u) << version;
        EXPECT_EQ(read.total(), 12u) << version;
        EXPECT_EQ(read.rotation(), version >= 5 ? 0.5 : 0.0) << version;
        EXPECT_EQ(read.showBending(), version >= 4 ? 0 : 1) << version;
        // Version 1 spaced in centimetres: 15 is 150 mm.
        EXPECT_EQ(read.grid(), 150) << version;
        // Without the data module there are no system layers to give older records.
        EXPECT_EQ(read.layerDef(), version >= 3 ? db_->layerZero() : AcDbObjectId::kNull) << version;
        EXPECT_EQ(read.posHeraus(), shapeId);
    }

    MemoryFiler newer(AcDb::kCopyFiler);
    source.AcDbPolyline::dwgOutFields(&newer);
    // Nothing follows the version number 6, so the reader has to refuse on the number alone,
    // before it reads any field. eMakeMeProxy makes the database keep such an object as a proxy.
    newer.writeItem(Adesk::UInt16(6));
    newer.rewind();
    QZTRPosVerlegt proxy;
    EXPECT_EQ(proxy.dwgInFields(&newer), Acad::eMakeMeProxy);
}

TEST_F(PosVerlegt, OpeningDropsTheReactorObjectOfEarlierVersions)
{
    auto* placed = new QZTRPosVerlegt();
    buildShape(*placed, {{0, 0}, {1000, 0}});
    const AcDbObjectId placedId = append(placed);
    AcDbHandle reactorHandle;
    {
        AcDbObjectPointer<QZTRPosVerlegt> open(placedId, AcDb::kForWrite);
        ASSERT_EQ(open->createExtensionDictionary(), Acad::eOk);
        AcDbObjectPointer<AcDbDictionary> dictionary(open->extensionDictionary(), AcDb::kForWrite);
        auto* reactor = new QZTRPosVerlegtReact();
        AcDbObjectId reactorId;
        // setAt puts the reactor into the database and leaves it open, hence the close. The bar
        // then refers to it twice, through this dictionary entry and as a persistent reactor, and
        // both references have to be gone after loading.
        ASSERT_EQ(dictionary->setAt(L"QZTRPosVerlegtReact", reactor, reactorId), Acad::eOk);
        reactor->close();
        open->addPersistentReactor(reactorId);
        reactorHandle = reactorId.handle();
    }
    const AcDbHandle handle = placedId.handle();
    reopen();
    // The module's load-drawing message works off what the readers left.
    runDrawingLoadWork(db_.get());
    AcDbObjectPointer<QZTRPosVerlegt> read(byHandle(handle), AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    AcDbObjectPointer<AcDbDictionary> dictionary(read->extensionDictionary(), AcDb::kForRead);
    ASSERT_EQ(dictionary.openStatus(), Acad::eOk);
    // The extension dictionary itself stays and can be opened; only the entry is taken out of it.
    EXPECT_FALSE(dictionary->has(L"QZTRPosVerlegtReact"));
    EXPECT_TRUE(read->reactors()->isEmpty());
    AcDbObjectId reactorId;
    // Looked up without byHandle, which would fail the test if the database no longer answered for
    // this handle.
    db_->getAcDbObjectId(reactorId, false, reactorHandle);
    EXPECT_TRUE(reactorId.isErased());
}

// type selects the bend: 1 for 90 degrees, 2 for 135 and 3 for 180. turn selects the side as seen
// along the direction off the bar: for (-1, 0), -1 leads to +y and 1 to -y. nearBar and freeEnd
// are the two vertices expected.
struct HookCase {
    const char* name;
    int type;
    double turn;
    AcGePoint2d nearBar;
    AcGePoint2d freeEnd;
};

class Hooks : public ::testing::TestWithParam<HookCase> {};

// A bar starting at the origin along +x: its start points off the bar along -x. Offset 60, leg 100.
TEST_P(Hooks, LieOnTheSideTheyBendTo)
{
    const HookCase& c = GetParam();
    // The offset of 60 matters only for the 135 and 180 degree hooks, whose legs start 60 to the
    // side of the bar. The leg of a 90 degree hook starts at the bar's end itself.
    const HookSizes sizes{0, 60.0, 100.0};
    const std::optional<HookVertices> hook =
        hookVertices(c.type, AcGePoint2d(0, 0), AcGeVector2d(-1, 0), c.turn, sizes);
    ASSERT_TRUE(hook.has_value());
    EXPECT_TRUE(hook->nearBar.isEqualTo(c.nearBar)) << hook->nearBar.x << "," << hook->nearBar.y;
    EXPECT_TRUE(hook->freeEnd.isEqualTo(c.freeEnd)) << hook->freeEnd.x << "," << hook->freeEnd.y;
}

// The x and y share of a leg of 100 at 45 degrees, about 70.71, which puts the free end of the 135
// degree hook near (70.71, 130.71).
const double kDiagonal = 100.0 / std::sqrt(2.0);

// The function at the end names the cases after their first field; googletest wants such names
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(FirstHookOfABarAlongX, Hooks,
                         ::testing::Values(HookCase{"Hook90", 1, -1.0, {0, 0}, {0, 100}},
                                           // Mirrored against its shape the hook turns to the other side.
                                           HookCase{"Hook90Mirrored", 1, 1.0, {0, 0}, {0, -100}},
                                           // The 135-degree leg runs back along the bar at 45 degrees.
                                           HookCase{"Hook135", 2, -1.0, {0, 60}, {kDiagonal, 60 + kDiagonal}},
                                           HookCase{"Hook180", 3, -1.0, {0, 60}, {100, 60}}),
                         [](const ::testing::TestParamInfo<HookCase>& info) { return info.param.name; });

TEST(HookGeometry, ANinetyDegreeHookStartsBackFromAClosedCornerAndNoHookHasNoVertices)
{
    // The last argument sets the hook back by 30 along the direction off the bar, from (0, 0) to
    // (-30, 0), and the leg of 100 rises from there.
    const std::optional<HookVertices> hook =
        hookVertices(1, AcGePoint2d(0, 0), AcGeVector2d(-1, 0), -1.0, HookSizes{0, 0.0, 100.0}, 30.0);
    ASSERT_TRUE(hook.has_value());
    EXPECT_TRUE(hook->nearBar.isEqualTo(AcGePoint2d(-30, 0)));
    EXPECT_TRUE(hook->freeEnd.isEqualTo(AcGePoint2d(-30, 100)));
    // Type 4 lies beyond the three bends and gives an empty optional, so callers have to test the
    // result before using the vertices.
    EXPECT_FALSE(hookVertices(4, AcGePoint2d(0, 0), AcGeVector2d(-1, 0), -1.0, HookSizes{}).has_value());
}

TEST_F(PosVerlegt, CarriesItsShapeIntoItsOwnSystem)
{
    auto* shape = new QZTRPosHeraus();
    // An arc bar: a half circle from (0,0) to (1000,0) counter-clockwise, then a leg up.
    buildShape(*shape, {{0, 0, 1.0}, {1000, 0}, {1000, 500}});
    const AcDbObjectId shapeId = append(shape);

    QZTRPosVerlegt placed;
    placed.setPosHeraus(shapeId);
    placed.setBasePoint(AcGePoint3d(100, 200, 0));
    // Turned a quarter: x along world y.
    placed.setXAxis(AcGeVector3d(0, 1, 0));
    placed.setYAxis(AcGeVector3d(-1, 0, 0));
    {
        AcDbObjectPointer<QZTRPosHeraus> open(shapeId, AcDb::kForRead);
        open->calculatePosVerlegt(&placed);
    }
    ASSERT_EQ(placed.numVerts(), 7u);
    AcGePoint2d point;
    placed.getPointAt(3, point);
    // Shape point (1000, 0) is 1000 along the placed x axis (0, 1) from the base point (100, 200),
    // which gives (100, 1200). The next one, (1000, 500), goes a further 500 along (-1, 0), to
    // (-400, 1200).
    EXPECT_TRUE(point.isEqualTo(AcGePoint2d(100, 1200)));
    placed.getPointAt(4, point);
    EXPECT_TRUE(point.isEqualTo(AcGePoint2d(-400, 1200)));
    double bulge = 0.0;
    // Both axes were turned together, so the arc keeps its sense and its bulge stays 1.
    placed.getBulgeAt(2, bulge);
    EXPECT_DOUBLE_EQ(bulge, 1.0);

    // Mirrored: the arc turns the other way; and a shorter placed bar grows to the shape's count.
    QZTRPosVerlegt mirrored;
    // Two bar points and four hook vertices make six, one fewer than the shape has.
    buildShape(mirrored, {{0, 0}, {1, 0}});
    mirrored.setPosHeraus(shapeId);
    // Flipping y alone makes the axes left-handed: (1000, 500) lands on (1000, -500), and the
    // bulge has to change its sign or the arc would swell to the wrong side.
    mirrored.setYAxis(AcGeVector3d(0, -1, 0));
    {
        AcDbObjectPointer<QZTRPosHeraus> open(shapeId, AcDb::kForRead);
        open->calculatePosVerlegt(&mirrored);
    }
    ASSERT_EQ(mirrored.numVerts(), 7u);
    mirrored.getPointAt(4, point);
    EXPECT_TRUE(point.isEqualTo(AcGePoint2d(1000, -500)));
    mirrored.getBulgeAt(2, bulge);
    EXPECT_DOUBLE_EQ(bulge, -1.0);
}

TEST_F(PosVerlegt, WithoutHooksTheHookVerticesSitOnTheBarEnds)
{
    const AcDbObjectId shapeId = append(lShape());
    QZTRPosVerlegt placed;
    // The hook vertices start away from the bar, so finding them on its ends shows that the two
    // calls moved them.
    buildShape(placed, {{0, 0}, {1000, 0}, {1000, 500}}, {{-50, 80}, {-10, 10}}, {{1010, 510}, {1100, 600}});
    placed.setPosHeraus(shapeId);
    placed.calculateFirstHook();
    placed.calculateSecondHook();
    AcGePoint2d point;
    for (unsigned int i : {0u, 1u}) {
        placed.getPointAt(i, point);
        EXPECT_TRUE(point.isEqualTo(AcGePoint2d(0, 0))) << i;
    }
    for (unsigned int i : {5u, 6u}) {
        placed.getPointAt(i, point);
        EXPECT_TRUE(point.isEqualTo(AcGePoint2d(1000, 500))) << i;
    }
    // Without its shape nothing moves.
    QZTRPosVerlegt orphan;
    buildShape(orphan, {{0, 0}, {1000, 0}}, {{-50, 80}, {-10, 10}});
    // No shape was set, so there is nothing to take a hook from, and the vertices keep the places
    // they were given.
    orphan.calculateFirstHook();
    orphan.getPointAt(0, point);
    EXPECT_TRUE(point.isEqualTo(AcGePoint2d(-50, 80)));
}

// Draws the bar as it stands in the database. It is closed again on return, so a test can open it
// for writing between two drawings.
std::vector<RecordedPrimitive> drawn(AcDbObjectId id)
{
    AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForRead);
    PrimitiveRecorder recorder;
    recorder.draw(placed.object());
    return recorder.takePrimitives();
}

TEST_F(PosVerlegt, ShowsItsBendingRadiiWhenItsShapeHasAnOutline)
{
    auto* shape = lShape();
    const AcDbObjectId shapeId = append(shape);
    // Placed 1000 above the shape.
    auto* placed = new QZTRPosVerlegt();
    buildShape(*placed, {{0, 1000}, {1000, 1000}, {1000, 1500}});
    placed->setPosHeraus(shapeId);
    placed->setBasePoint(AcGePoint3d(0, 1000, 0));
    const AcDbObjectId placedId = append(placed);

    // No outline yet: the schematic polyline, all seven vertices.
    std::vector<RecordedPrimitive> primitives = drawn(placedId);
    ASSERT_EQ(primitives.size(), 1u);
    EXPECT_EQ(primitives[0].points.size(), 7u);
    {
        AcDbObjectPointer<QZTRPosVerlegt> open(placedId, AcDb::kForRead);
        EXPECT_EQ(open->getRealPolyline(), nullptr);
    }

    // An outline with a rounded corner: line, arc, line.
    auto* outline = new AcDbPolyline();
    outline->addVertexAt(0, AcGePoint2d(0, 0));
    // A bulge is the tangent of a quarter of the arc's angle. For the right angle that is tan(22.5
    // degrees), about 0.414, which rounds the corner from (960, 0) to (1000, 40) with a radius of
    // 40.
    outline->addVertexAt(1, AcGePoint2d(960, 0), std::tan(kQuarter / 4));
    outline->addVertexAt(2, AcGePoint2d(1000, 40));
    outline->addVertexAt(3, AcGePoint2d(1000, 500));
    const AcDbObjectId outlineId = append(outline);
    {
        AcDbObjectPointer<QZTRPosHeraus> open(shapeId, AcDb::kForWrite);
        open->setRealPolyId(outlineId);
    }
    primitives = drawn(placedId);
    ASSERT_FALSE(primitives.empty());
    // The outline is kept in the shape's coordinates and lifted by the base point for drawing: (0,
    // 0) appears at (0, 1000) and the end (1000, 500) at (1000, 1500).
    EXPECT_TRUE(primitives.front().points.front().isEqualTo(AcGePoint3d(0, 1000, 0)));
    EXPECT_TRUE(primitives.back().points.back().isEqualTo(AcGePoint3d(1000, 1500, 0)));

    AcDbObjectPointer<QZTRPosVerlegt> open(placedId, AcDb::kForWrite);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(open->explode(pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 1);
    // explode hands over new entities that are in no database, so the caller has to delete them.
    std::unique_ptr<AcDbPolyline> real(static_cast<AcDbPolyline*>(pieces[0]));
    EXPECT_EQ(real->numVerts(), 4u);
    AcGePoint3d closest;
    ASSERT_EQ(open->getClosestPointTo(AcGePoint3d(1000, 1000, 0), closest), Acad::eOk);
    // The rounded bar misses the sharp corner: with the arc's centre at (960, 1040) the gap is 40
    // * sqrt(2) - 40, about 16.6. A distance near zero would mean that the schematic polyline had
    // been measured.
    EXPECT_GT(closest.distanceTo(AcGePoint3d(1000, 1000, 0)), 1.0);

    // Schematically it explodes into the bar without its hooks.
    open->setShowBending(0);
    // Empties the array without deleting anything; the first piece stays with real.
    pieces.removeAll();
    ASSERT_EQ(open->explode(pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 1);
    std::unique_ptr<AcDbPolyline> bar(static_cast<AcDbPolyline*>(pieces[0]));
    EXPECT_EQ(bar->numVerts(), 3u);
    ASSERT_EQ(open->getClosestPointTo(AcGePoint3d(1000, 1000, 0), closest), Acad::eOk);
    EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(1000, 1000, 0)));
}

TEST_F(PosVerlegt, CopiesItsDataButNotItsMarkerLayersIntoAnother)
{
    const AcDbObjectId shapeId = append(lShape());
    QZTRPosVerlegt source;
    fillPlaced(source, shapeId, AcDbObjectId::kNull, db_->layerZero());
    source.setColorIndex(3);
    QZTRPosVerlegt target;
    buildShape(target, {{0, 0}, {1, 0}});
    source.copyData(&target);
    // The target started with six vertices and takes on the source's seven. The layers set by
    // fillPlaced must not come along, so both are expected to be null further down.
    EXPECT_EQ(target.numVerts(), 7u);
    EXPECT_EQ(target.colorIndex(), 3);
    EXPECT_EQ(target.basePoint(), AcGePoint3d(5, 6, 0));
    EXPECT_EQ(target.posHeraus(), shapeId);
    EXPECT_EQ(target.total(), 12u);
    EXPECT_EQ(target.showBending(), 0);
    EXPECT_TRUE(target.layerDef().isNull());
    EXPECT_TRUE(target.layerMark().isNull());
    // This polyline keeps the hook vertices, seven in all, unlike the three-vertex bar that
    // explode makes. Vertex 4 is therefore the end of the bar.
    const std::unique_ptr<AcDbPolyline> schema = source.getShemaPolyline();
    ASSERT_EQ(schema->numVerts(), 7u);
    AcGePoint2d point;
    schema->getPointAt(4, point);
    EXPECT_EQ(point, AcGePoint2d(1000, 500));
}

TEST_F(PosVerlegt, TakesItsScaleUnitAndRotationFromItsDrawingSpace)
{
    QZTRPosVerlegt placed;
    placed.setDrawSpace(appendTurnedDrawSpace());
    placed.getDrawSpaceData();
    EXPECT_EQ(placed.scale(), 20);
    EXPECT_EQ(placed.unit(), 10);
    EXPECT_DOUBLE_EQ(placed.rotation(), kQuarter);
    // Without a drawing space and without the data module: full size in millimetres.
    placed.setDrawSpace(AcDbObjectId::kNull);
    // The same bar is used again, so the 20, the 10 and the quarter turn have to be replaced;
    // leaving them in place would fail the checks below.
    placed.getDrawSpaceData();
    EXPECT_EQ(placed.scale(), 1);
    EXPECT_EQ(placed.unit(), 1);
    EXPECT_EQ(placed.rotation(), 0.0);
}

TEST_F(PosVerlegt, KeepsItsSegmentsOneByOneAsProxyGraphics)
{
    QZTRPosVerlegt placed;
    buildShape(placed, {{0, 0, 1.0}, {1000, 0}, {1000, 500}});
    PrimitiveRecorder recorder;
    // Tells the bar that it is being drawn for proxy graphics, the picture a host shows when the
    // class is not loaded.
    recorder.setRegenType(kAcGiSaveWorldDrawForProxy);
    placed.saveAs(&recorder.worldDraw(), AcDb::kR13Save);
    const std::vector<RecordedPrimitive> primitives = recorder.takePrimitives();
    // The hooks have no length.
    ASSERT_EQ(primitives.size(), 2u);
    EXPECT_EQ(primitives[0].kind, RecordedPrimitive::Kind::kArc);
    // A bulge of 1 is a half circle, so the chord of 1000 is its diameter and the radius is 500.
    EXPECT_NEAR(primitives[0].radius, 500.0, 1e-9);
    EXPECT_EQ(primitives[1].kind, RecordedPrimitive::Kind::kPolyline);
    EXPECT_EQ(primitives[1].points.size(), 2u);
}

TEST_F(PosVerlegt, IsNotSplitAndAnswersTheDirectionAcrossTheBar)
{
    QZTRPosVerlegt placed;
    buildShape(placed, {{0, 0}, {1000, 0}});
    placed.setShowBending(0);
    AcDbVoidPtrArray pieces;
    // Both forms of getSplitCurves, by parameter and by point, have to decline and leave the array
    // empty.
    EXPECT_EQ(placed.getSplitCurves(AcGeDoubleArray{2.5}, pieces), Acad::eNotApplicable);
    AcGePoint3dArray points;
    points.append(AcGePoint3d(500, 0, 0));
    EXPECT_EQ(placed.getSplitCurves(points, pieces), Acad::eNotApplicable);
    EXPECT_TRUE(pieces.isEmpty());
    AcGeVector3d across;
    // A straight segment has a second derivative of zero and so no direction to offer. The bar
    // answers with the direction across itself, here +y, and only that makes normal() meaningful.
    ASSERT_EQ(placed.getSecondDeriv(AcGePoint3d(500, 0, 0), across), Acad::eOk);
    EXPECT_TRUE(across.normal().isEqualTo(AcGeVector3d::kYAxis));
    // Segment 2 runs from vertex 2 to vertex 3, the first stretch of the bar proper, since
    // segments 0 and 1 belong to the first hook. A point 10 off the bar lies on no segment and
    // gives -1.
    EXPECT_EQ(placed.getElementIndexAtPoint(AcGePoint3d(500, 0, 0)), 2);
    EXPECT_EQ(placed.getElementIndexAtPoint(AcGePoint3d(500, 10, 0)), -1);
    EXPECT_EQ(placed.getElementTypeAtIndex(2), 0);
}

} // namespace
