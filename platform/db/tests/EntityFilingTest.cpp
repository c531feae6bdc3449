/*
 * Fills a drawing with entities, sends it through DrawingRoundTrip and compares what comes back
 * with what went in. For the standard entities the comparison is between text dumps of the two
 * databases, so one filler function and one string check cover them together. A polyline subclass
 * with a field of its own is checked field by field instead, first after reopening and then after
 * cloning, because its data has to follow the base class's in the same filer stream.
 */
#include "EntityTestSupport.h"
#include "SymbolTableTestSupport.h"

#include "db/AcDbArc.h"
#include "db/AcDbAttribute.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbCircle.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbLine.h"
#include "db/AcDbMText.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbRegion.h"
#include "db/AcDbRotatedDimension.h"
#include "db/AcDbSolid.h"
#include "db/AcDbText.h"
#include "db/dumpDatabase.h"

#include <gtest/gtest.h>

namespace {

// A module's bar drawn as a polyline: its own data filed after the polyline's.
class TestBarPolyline : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(TestBarPolyline);
    // Filed ahead of the class's own data, and the highest version dwgInFields accepts.
    static constexpr Adesk::UInt16 kVersion = 1;

    Adesk::Int32 number = 0;

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        // The base class files first and a failure there ends the filing; dwgInFields must read in
        // exactly this order, or every later value is taken from the wrong place.
        Acad::ErrorStatus status = AcDbPolyline::dwgOutFields(filer);
        if (status != Acad::eOk)
            return status;
        filer->writeUInt16(kVersion);
        filer->writeInt32(number);
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        Acad::ErrorStatus status = AcDbPolyline::dwgInFields(filer);
        if (status != Acad::eOk)
            return status;
        Adesk::UInt16 version = 0;
        filer->readUInt16(&version);
        // Checked before anything of the newer layout is read: a filed 2 is above 1 and gives
        // eMakeMeProxy, by which ObjectARX classes ask to be held as a proxy, while 0 and 1 read
        // on.
        if (version > kVersion)
            return Acad::eMakeMeProxy;
        filer->readInt32(&number);
        return filer->filerStatus();
    }
};

ACRX_DXF_DEFINE_MEMBERS(TestBarPolyline, AcDbPolyline, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TESTBARPOLYLINE,
                        L"KOBAR_TESTS")

void fillModelSpace(AcDbDatabase& db)
{
    addToModelSpace(db, new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)));
    addToModelSpace(db, new AcDbArc(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, -1), 2.5, 0.25, 3.0));
    addToModelSpace(db, new AcDbCircle(AcGePoint3d(7, 8, 0), AcGeVector3d::kZAxis, 1.5));

    auto* polyline = new AcDbPolyline();
    // A bulge is the tangent of a quarter of the arc's angle, so 0.5 bends this segment by about
    // 106 degrees; the negative one at the next vertex bends clockwise.
    polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
    polyline->addVertexAt(1, AcGePoint2d(3, 1), -0.25);
    polyline->addVertexAt(2, AcGePoint2d(6, 0));
    polyline->setClosed(true);
    polyline->setElevation(1.25);
    addToModelSpace(db, polyline);

    auto* text = new AcDbText(AcGePoint3d(2, 2, 0), L"Pos. 12 \u00e4", AcDbObjectId::kNull, 2.5, 0.3);
    text->setHorizontalMode(AcDb::kTextRight);
    text->setVerticalMode(AcDb::kTextVertMid);
    text->setAlignmentPoint(AcGePoint3d(9, 2, 0));
    // Works out the position from the alignment point and the two modes, so it comes after they
    // are set.
    text->adjustAlignment();
    text->setWidthFactor(0.8);
    text->setOblique(0.1);
    text->mirrorInX(true);
    addToModelSpace(db, text);

    auto* mtext = new AcDbMText();
    mtext->setContents(L"\\A1;100\\P2. Zeile");
    mtext->setTextHeight(3.5);
    mtext->setWidth(40);
    mtext->setAttachment(AcDbMText::kMiddleRight);
    mtext->setRotation(0.5);
    addToModelSpace(db, mtext);

    // The corners run in a zigzag, as a solid expects: the third lies opposite the second, which
    // makes this a unit square and not a bow tie.
    addToModelSpace(db, new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0),
                                      AcGePoint3d(1, 1, 0)));
    // The dimension measures along 0.2 radians: 30 cos 0.2 + 5 sin 0.2, about 30.4, which takes
    // the place of <> in the text.
    addToModelSpace(db, new AcDbRotatedDimension(0.2, AcGePoint3d(0, 0, 0), AcGePoint3d(30, 5, 0),
                                                 AcGePoint3d(10, 20, 0), L"<> cm"));

    // The circle only lends its shape and stays on the stack; the region made from it is a new
    // object that goes to the drawing.
    AcDbCircle outline(AcGePoint3d(20, 20, 0), AcGeVector3d::kZAxis, 4.0);
    AcDbVoidPtrArray curves{&outline};
    AcDbVoidPtrArray regions;
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    addToModelSpace(db, static_cast<AcDbRegion*>(regions[0]));

    const AcDbObjectId referenceId =
        addToModelSpace(db, new AcDbBlockReference(AcGePoint3d(5, 5, 0), db.rootObjectId(AcDbDatabase::kPaperSpace)));
    // addToModelSpace has closed the reference, so it is opened again for writing to take its
    // attribute.
    AcDbObjectPointer<AcDbBlockReference> reference(referenceId, AcDb::kForWrite);
    auto* attribute = new AcDbAttribute();
    attribute->setTag(L"POS");
    attribute->setTextString(L"7");
    reference->appendAttribute(attribute);
    attribute->close();
}

TEST(EntityFilingTest, EveryStandardEntityReadsBackAsItWasWritten)
{
    AcDbDatabase db;
    fillModelSpace(db);
    // Dumped before the save, so the expectation owes nothing to what saving might do to the
    // drawing.
    const std::string before = dumpDatabase(&db);
    DrawingRoundTrip files;
    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    EXPECT_EQ(dumpDatabase(reopened.get()), before);
}

TEST(EntityFilingTest, DerivedPolylinesFileTheirDataAfterThePolylines)
{
    // As in the host, the platform's classes are there before a module registers its own.
    AcDbPolyline::desc();
    TestBarPolyline::rxInit();
    acrxBuildClassHierarchy();
    AcDbDatabase db;
    auto* bar = new TestBarPolyline();
    bar->addVertexAt(0, AcGePoint2d(0, 0));
    bar->addVertexAt(1, AcGePoint2d(10, 0), 0.5);
    bar->addVertexAt(2, AcGePoint2d(10, 10));
    bar->number = 17;
    const AcDbObjectId id = addToModelSpace(db, bar);

    DrawingRoundTrip files;
    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    AcDbObjectId reopenedId;
    // Object ids belong to one open database, whereas the handle is kept in the file and finds the
    // same entity again.
    ASSERT_EQ(reopened->getAcDbObjectId(reopenedId, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<TestBarPolyline> read(reopenedId, AcDb::kForRead);
    // Opening succeeds only if the entity came back as a TestBarPolyline and not as a proxy or a
    // plain polyline.
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    EXPECT_EQ(read->number, 17);
    ASSERT_EQ(read->numVerts(), 3u);
    double bulge = 0.0;
    read->getBulgeAt(1, bulge);
    EXPECT_DOUBLE_EQ(bulge, 0.5);

    // The copy a host makes for a drag is a clone through the same filing.
    std::unique_ptr<TestBarPolyline> copy(TestBarPolyline::cast(read->clone()));
    ASSERT_TRUE(copy);
    // A clone belongs to no database until it is appended, hence the null id and the unique_ptr
    // that owns it.
    EXPECT_TRUE(copy->objectId().isNull());
    EXPECT_EQ(copy->number, 17);
    EXPECT_EQ(copy->numVerts(), 3u);
}

} // namespace
