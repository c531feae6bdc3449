// Coordinate points: their coordinates in metres and as surveyors write them, and older records.
#include "QZTRCoordPoint.h"
#include "AnnotationFixture.h"

#include "db/MemoryFiler.h"
#include "rx/AcRxClass.h"

#include <cmath>

namespace {

// The tests give a point its position, unit, origin and rotation and check the coordinates it
// derives, as numbers and as text. The last argument of getCoordNum and getCoordText picks the
// system: 0 for the world, 1 for the point's own. The rest covers the values a point takes from
// the drawing and from the settings when it has none of its own.
class QZTRCoordPointTest : public AnnotationFixture {};

TEST_F(QZTRCoordPointTest, CoordinateTextsAreMetresWithADecimalCommaAndGroupedDigits)
{
    struct Case {
        double x;
        int unit;
        const wchar_t* text;
    };
    // Metres are the coordinate times the unit, divided by 1000: 1234567 in unit 10 is 12345.67 m.
    // Three digits before the comma get no group point after the minus sign, and -0.0004 rounds to
    // a zero without a sign.
    const Case cases[] = {
        {1234567.0, 1, L"1.234,567"}, {1234567.0, 10, L"12.345,670"}, {500.0, 1, L"0,500"},
        {-123456.0, 1, L"-123,456"},  {-1234567.0, 1, L"-1.234,567"}, {-0.0004, 1, L"0,000"},
        {1.5, 1000, L"1,500"},
    };
    for (const Case& c : cases) {
        QZTRCoordPoint point;
        point.setPosition({c.x, 0.0, 0.0});
        point.setUnit(static_cast<Adesk::UInt16>(c.unit));
        CString x;
        CString y;
        CString z;
        point.getCoordText(x, y, z, 0);
        EXPECT_EQ(x, CString(c.text)) << c.x << " in unit " << c.unit;
        EXPECT_EQ(y, CString(L"0,000"));
    }
}

TEST_F(QZTRCoordPointTest, OwnSystemTurnsWithTheBlockAboutItsOrigin)
{
    QZTRCoordPoint point;
    point.setUnit(1000);
    point.setUcsPoint({10.0, 20.0, 0.0});
    point.setPosition({10.0, 22.0, 1.0});
    // Twice the arc tangent of 1 is a right angle. The offset from the origin is (0, 2, 1) in the
    // world, which becomes (2, 0, 1) in the turned system.
    point.setRotation(std::atan(1.0) * 2.0);
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    point.getCoordNum(x, y, z, 1);
    // Two metres along world y is two metres along the point's own x.
    EXPECT_NEAR(x, 2.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 1.0, 1e-12);
    // With the origin on the point itself both texts are zero, although the block is still turned.
    point.setUcsPoint(point.position());
    CString tx;
    CString ty;
    CString tz;
    point.getCoordText(tx, ty, tz, 1);
    EXPECT_EQ(tx, CString(L"0,000"));
    EXPECT_EQ(ty, CString(L"0,000"));
}

TEST_F(QZTRCoordPointTest, DrawingSpaceDataFallsBackToTheDrawingsSettingsAndUcs)
{
    QZTRCoordPoint point;
    point.getDrawSpaceData();
    EXPECT_EQ(point.scale(), 50);
    EXPECT_EQ(point.unit(), 10);
    // Scale 50 over unit 10 gives the block a factor of 5.
    EXPECT_EQ(point.scaleFactors().sx, 5.0);
    EXPECT_EQ(point.ucsPoint(), AcGePoint3d::kOrigin);
}

// A point filed as version 1 did: no text height.
class FirstVersionCoordPoint : public QZTRCoordPoint {
public:
    ACRX_DECLARE_MEMBERS(FirstVersionCoordPoint);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        // Files the block reference's part and passes over QZTRCoordPoint's own, so that the
        // version number 1 and the fields of that version can follow in their order.
        AcDbBlockReference::dwgOutFields(filer);
        filer->writeItem(Adesk::UInt16(1));
        filer->writeItem(coordName());
        filer->writeItem(AcDbHardPointerId(textStyle()));
        filer->writeItem(textPosition());
        filer->writeItem(group());
        filer->writeItem(scale());
        filer->writeItem(unit());
        filer->writeItem(AcDbSoftPointerId(drawSpace()));
        filer->writeItem(ucsPoint());
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(FirstVersionCoordPoint, QZTRCoordPoint, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        FIRSTVERSIONCOORDPOINT, nullptr)

TEST_F(QZTRCoordPointTest, AFirstVersionRecordTakesTheTextHeightOfTheSettings)
{
    // Registration comes before the first object of the class.
    FirstVersionCoordPoint::rxInit();
    acrxBuildClassHierarchy();
    FirstVersionCoordPoint old;
    old.setCoordName(L"P7");
    old.setGroup(4);
    MemoryFiler filer(AcDb::kCopyFiler, nullptr);
    ASSERT_EQ(old.dwgOutFields(&filer), Acad::eOk);
    filer.rewind();
    QZTRCoordPoint point;
    ASSERT_EQ(point.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(point.coordName(), CString(L"P7"));
    EXPECT_EQ(point.group(), 4);
    // Compared with the setting itself and not with a number, so the test holds whatever height
    // the settings give.
    EXPECT_EQ(point.textHeight(), service->getDblData(L"coordPointTextHeight"));
    deleteAcRxClass(FirstVersionCoordPoint::desc());
}

} // namespace
