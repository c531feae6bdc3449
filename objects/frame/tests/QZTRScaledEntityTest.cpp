/*
 * These tests check an entity that carries two axes, a scale and a unit, without adding it to a
 * drawing. The suite registers the classes once, and each test then builds its own entities. The
 * cases cover the coordinate system derived from the axes, the plot factor derived from scale and
 * unit, and the field record written to and read back from a memory filer.
 */
#include "QZTRScaledEntity.h"

#include "db/MemoryFiler.h"
#include "ed/PlatformClasses.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

namespace {

class ScaledEntity : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // As the host does before any module starts.
        registerPlatformClasses();
        QZTRScaledEntity::rxInit();
        acrxBuildClassHierarchy();
    }
};

TEST_F(ScaledEntity, AxesAreKeptAtUnitLength)
{
    QZTRScaledEntity entity;
    entity.setEntAxisX(AcGeVector3d(2, 0, 0));
    entity.setEntAxisY(AcGeVector3d(0, 0, 3));
    EXPECT_EQ(entity.entAxisX(), AcGeVector3d(1, 0, 0));
    EXPECT_EQ(entity.getEntAxisY(), AcGeVector3d(0, 0, 1));
    // The normal is X cross Y: (1,0,0) × (0,0,1) gives (0,-1,0), so swapping the axes would flip
    // its sign.
    EXPECT_TRUE(entity.getNormal().isEqualTo(AcGeVector3d(0, -1, 0)));

    const AcGeMatrix3d ecs = entity.getEntEcs(AcGePoint3d(5, 6, 7));
    // Entity Y runs along world Z, so (1,1,0) from base (5,6,7) lands on (5+1, 6, 7+1). The base
    // passed to getEntEcs does not become the entity's own origin.
    EXPECT_TRUE((ecs * AcGePoint3d(1, 1, 0)).isEqualTo(AcGePoint3d(6, 6, 8)));
    EXPECT_EQ(entity.getEntOrigin(), AcGePoint3d::kOrigin);
}

TEST_F(ScaledEntity, PlotFactorIsScaleOverUnit)
{
    struct Case {
        Adesk::UInt16 scale;
        Adesk::UInt16 unit;
        double factor;
    };
    // Without a drawing to fall back on, a unit or scale of 0 counts as 1.
    for (const Case& c : {Case{50, 10, 5.0}, Case{100, 1, 100.0}, Case{50, 0, 50.0}, Case{0, 10, 0.1}}) {
        QZTRScaledEntity entity;
        entity.setEntScale(c.scale);
        entity.setEntUnit(c.unit);
        EXPECT_DOUBLE_EQ(entity.getEntPbf(), c.factor) << c.scale << "/" << c.unit;
    }
}

TEST_F(ScaledEntity, RecordRoundTripsAndANewerVersionBecomesAProxy)
{
    QZTRScaledEntity written;
    written.setEntScale(25);
    written.setEntUnit(10);
    written.setEntAxisX(AcGeVector3d(0, 1, 0));
    written.setEntAxisY(AcGeVector3d(-1, 0, 0));
    MemoryFiler filer(AcDb::kCopyFiler);
    ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);

    QZTRScaledEntity read;
    filer.rewind();
    ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read.entScale(), 25);
    EXPECT_EQ(read.entUnit(), 10);
    EXPECT_EQ(read.entAxisX(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(read.entAxisY(), AcGeVector3d(-1, 0, 0));

    MemoryFiler newer(AcDb::kCopyFiler);
    // The qualified call writes just the base class part, which the reader consumes before it
    // reaches the version number 2.
    written.AcDbEntity::dwgOutFields(&newer);
    newer.writeItem(Adesk::UInt16(2));
    newer.writeItem(Adesk::UInt16(99));
    newer.rewind();
    QZTRScaledEntity proxy;
    EXPECT_EQ(proxy.dwgInFields(&newer), Acad::eMakeMeProxy);
    // Reading stops before the 99 is taken, so the scale is still that of a new entity.
    EXPECT_EQ(proxy.entScale(), 1);
}

} // namespace
