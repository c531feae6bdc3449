// Placed bars with the data module's service over the shipped databases: the norm's hooks and the
// system layers; and the drawing scale a bar shape without a drawing space takes.
#include "ServiceFixture.h"

#include "BarShapeFixtures.h"
#include "ObjectsService.h"
#include "PlacedBarRecords.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegt.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

namespace {

class PosVerlegtWithService : public ServiceFixture {
protected:
    static void SetUpTestSuite()
    {
        registerDataClasses();
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        QZTRPosVerlegt::rxInit();
        acrxBuildClassHierarchy();
    }

    void SetUp() override
    {
        ServiceFixture::SetUp();
        setObjectsService(service.get());
    }

    void TearDown() override
    {
        setObjectsService(nullptr);
        ServiceFixture::TearDown();
    }

    // The leg (mm) of the norm's 90-degree hook for the diameter in the length mode.
    double leg(int diameter, int mode) const
    {
        double offset = 0.0;
        double leg = 0.0;
        service->getHookLength(diameter, 1, mode, 0, offset, leg);
        return leg;
    }
};

TEST_F(PosVerlegtWithService, OlderRecordsTakeTheSystemLayersOfPlacedBarsAndMarkers)
{
    QZTRPosVerlegt source;
    buildShape(source, {{0, 0}, {1000, 0}});
    for (Adesk::UInt16 version : {1, 2}) {
        std::vector<Adesk::UInt8> bytes = olderRecord(db.get(), source, version);
        DrawingFileFiler filer(db.get());
        filer.startReading(bytes.data(), bytes.size());
        QZTRPosVerlegt read;
        ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk) << version;
        EXPECT_FALSE(read.layerDef().isNull()) << version;
        EXPECT_EQ(read.layerDef(), service->getLayerId(1)) << version;
        EXPECT_EQ(read.layerMark(), service->getLayerId(2)) << version;
    }
}

// An L-bar along +x then +y with 90-degree hooks at both ends: the first in the norm's length, the
// second a multiple of the diameter, both bending to the right of the bar.
TEST_F(PosVerlegtWithService, HooksTakeTheirOwnModeAndTurnWithAMirroredPlacement)
{
    auto* shape = new QZTRPosHeraus();
    buildShape(*shape, {{0, 0}, {1000, 0}, {1000, 500}});
    shape->setDiameter(12);
    shape->setFirstHook(1);
    shape->setFirstMode(0);
    shape->setSecondHook(1);
    shape->setSecondMode(1);
    AcDbObjectId shapeId;
    ASSERT_TRUE(appendToModelSpace(shapeId, shape, true));
    const double firstLeg = leg(12, 0);
    const double secondLeg = leg(12, 1);
    ASSERT_GT(firstLeg, 0.0);
    ASSERT_NE(firstLeg, secondLeg);

    for (const bool mirrored : {false, true}) {
        QZTRPosVerlegt placed;
        placed.setPosHeraus(shapeId);
        placed.setYAxis(mirrored ? -AcGeVector3d::kYAxis : AcGeVector3d::kYAxis);
        {
            AcDbObjectPointer<QZTRPosHeraus> open(shapeId, AcDb::kForRead);
            open->calculatePosVerlegt(&placed);
        }
        placed.calculateFirstHook();
        placed.calculateSecondHook();
        const double side = mirrored ? -1.0 : 1.0;
        AcGePoint2d point;
        placed.getPointAt(0, point);
        EXPECT_TRUE(point.isEqualTo(AcGePoint2d(0, side * firstLeg))) << mirrored << " " << point.x << "," << point.y;
        placed.getPointAt(6, point);
        EXPECT_TRUE(point.isEqualTo(AcGePoint2d(1000 + secondLeg, side * 500)))
            << mirrored << " " << point.x << "," << point.y;
    }
}

using ShapeWithService = PosVerlegtWithService;

// A shape outside any drawing space is drawn at the drawing's own scale and unit.
TEST_F(ShapeWithService, TakesTheDrawingsScaleAndUnitWithoutADrawingSpace)
{
    service->setData(L"drawingScale", 25);
    service->setData(L"drawingUnit", 10);
    QZTRPosHeraus shape;
    shape.setRotation(0.5);
    shape.getDrawSpaceData();
    EXPECT_EQ(shape.scale(), 25);
    EXPECT_EQ(shape.unit(), 10);
    EXPECT_EQ(shape.rotation(), 0.0);
}

} // namespace
