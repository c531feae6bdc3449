// The system's dimensions in a drawing with both modules loaded: drawn with a system style they
// take their drawing space's scale and the system's look, through the module's database reactor.
#include "DrawSpaceFixtures.h"
#include "DrawSpaceRecords.h"
#include "ObjectsModuleFixture.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosVerlegt.h"
#include "QZTRScaledEntity.h"
#include "ResbufItems.h"

#include "HandleText.h"
#include "KOBAR_ArxService.h"

#include "db/AcDbAlignedDimension.h"
#include "db/AcDbLine.h"
#include "db/AcDbMText.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbRotatedDimension.h"
#include "db/AcDbText.h"
#include "db/BlockEntities.h"
#include "db/MemoryFiler.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class SystemDimension : public ObjectsModuleFixture {
protected:
    void SetUp() override
    {
        ObjectsModuleFixture::SetUp();
        ASSERT_TRUE(load(L"KOBAR_DataDB"));
        ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
        service_ = service();
        ASSERT_NE(service_, nullptr);

        // 1:50 in centimetres, the drawing space active.
        service_->setData(L"drawingScale", 50);
        service_->setData(L"drawingUnit", 10);
        space_ = appendTo(*db_, AcDbDatabase::kModelSpace, newDrawSpace(50, 10));
        service_->setData(L"drawSpaceId", space_);
        service_->setData(L"drawSpaceActiv", 1);
        layer_ = addLayer(*db_, L"Bemassung");
        style_ = addSystemDimensionStyle(*db_, L"Kobar", layer_);
        runCommand(L"DIMLINEAR");
    }

    // 100 drawing units along x, the dimension line 26 above; the host keeps its point at the
    // second extension line.
    AcDbObjectId drawDimension(AcDbDatabase::RootObject space = AcDbDatabase::kModelSpace)
    {
        return appendTo(*db_, space,
                        new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0),
                                                 AcGePoint3d(100, 26, 0), nullptr, style_));
    }

    struct Scales {
        double dimscale;
        double dimlfac;
    };
    static Scales scalesOf(AcDbObjectId dimensionId)
    {
        AcDbObjectPointer<AcDbDimension> dimension(dimensionId, AcDb::kForRead);
        return {dimension->dimscale(), dimension->dimlfac()};
    }

    // The block's lines across the dimension line, seen in the dimension's own frame (turned back by
    // its direction), as "x: y1..y2" (lower end first, to 1e-6).
    static std::vector<std::string> crossLines(AcDbObjectId dimensionId, double direction = 0.0)
    {
        auto rounded = [](double value) { return std::round(value * 1e6) / 1e6 + 0.0; };
        const AcGeMatrix3d turnBack = AcGeMatrix3d::rotation(-direction, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
        AcDbObjectPointer<AcDbDimension> dimension(dimensionId, AcDb::kForRead);
        std::vector<std::string> lines;
        forEachBlockEntity(dimension->dimBlockId(), AcDb::kForRead, [&](AcDbEntity* entity) {
            const AcDbLine* line = AcDbLine::cast(entity);
            if (line == nullptr)
                return;
            const AcGePoint3d start = turnBack * line->startPoint();
            const AcGePoint3d end = turnBack * line->endPoint();
            if (std::abs(start.x - end.x) > 1e-9)
                return;
            char text[64];
            std::snprintf(text, sizeof text, "%g: %g..%g", rounded(start.x), rounded(std::min(start.y, end.y)),
                          rounded(std::max(start.y, end.y)));
            lines.emplace_back(text);
        });
        return lines;
    }

    static std::vector<std::wstring> textsOf(AcDbObjectId dimensionId)
    {
        AcDbObjectPointer<AcDbDimension> dimension(dimensionId, AcDb::kForRead);
        std::vector<std::wstring> texts;
        forEachBlockEntity(dimension->dimBlockId(), AcDb::kForRead, [&](AcDbEntity* entity) {
            if (const AcDbMText* text = AcDbMText::cast(entity)) {
                ACHAR* contents = text->contents();
                texts.emplace_back(contents);
                acutDelString(contents);
            }
        });
        return texts;
    }

    static std::vector<int> arrowColours(AcDbObjectId dimensionId)
    {
        AcDbObjectPointer<AcDbDimension> dimension(dimensionId, AcDb::kForRead);
        std::vector<int> colours;
        forEachBlockEntity(dimension->dimBlockId(), AcDb::kForRead, [&](AcDbEntity* entity) {
            const std::wstring name = entity->isA()->name();
            if (name == L"AcDbSolid" || name == L"AcDbBlockReference")
                colours.push_back(entity->colorIndex());
        });
        return colours;
    }

    void touch(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        entity->setLayer(entity->layerId());
    }

    KOBAR_ArxService* service_ = nullptr;
    AcDbObjectId space_;
    AcDbObjectId layer_;
    AcDbObjectId style_;
};

TEST_F(SystemDimension, NewDimensionJoinsTheActiveSpaceAndTakesTheSystemLook)
{
    const AcDbObjectId id = drawDimension();

    const ResbufItems record = dimensionRecordOf(id);
    ASSERT_EQ(record.size(), 16);
    EXPECT_EQ(record.textAt(1, 1), L"Version 2.0");
    EXPECT_EQ(record.intAt(2, 90, 0), 10);
    EXPECT_EQ(record.intAt(3, 90, 0), 50);
    EXPECT_EQ(record.textAt(4, 1), idToHandleString(space_));
    for (int item = 5; item <= 16; ++item)
        EXPECT_EQ(item == 5 || item == 10 ? record.realAt(item, 40, 0.0) : record.intAt(item, 90, 0), -1) << item;
    {
        AcDbObjectPointer<QZTRDrawSpace> space(space_, AcDb::kForRead);
        ASSERT_EQ(space->getEntities().length(), 1);
        EXPECT_EQ(space->getEntityAt(0), id);
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForRead);
        EXPECT_EQ(dimension->layerId(), layer_);
    }
    // 1:50 in centimetres: 5 drawing units a plotted millimetre; the text in millimetres.
    const Scales scales = scalesOf(id);
    EXPECT_DOUBLE_EQ(scales.dimscale, 5.0);
    EXPECT_DOUBLE_EQ(scales.dimlfac, 10.0);
    EXPECT_EQ(textsOf(id), std::vector<std::wstring>{L"\\A1;1000"});
    for (int colour : arrowColours(id))
        EXPECT_EQ(colour, 1);
    // Fixed extension lines of 5 plotted mm (25 units), 1.25 beyond the dimension line; the first,
    // whose origin lies nearer than offset and length, stops the offset short of it; the second
    // tests the length alone.
    EXPECT_EQ(crossLines(id), (std::vector<std::string>{"0: 3.125..32.25", "100: 1..32.25"}));

    // Modified again, it keeps that look.
    touch(id);
    EXPECT_EQ(crossLines(id), (std::vector<std::string>{"0: 3.125..32.25", "100: 1..32.25"}));
    EXPECT_EQ(textsOf(id), std::vector<std::wstring>{L"\\A1;1000"});
}

struct ScaleCase {
    const char* name;
    AcDbDatabase::RootObject space;
    int dimensionUnit;
    double dimscale;
    double dimlfac;
};

class SystemDimensionScales : public SystemDimension, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SystemDimensionScales, FollowTheSpaceAndTheTextUnit)
{
    const ScaleCase& expected = GetParam();
    SystemStyle style;
    style.dimensionUnit = expected.dimensionUnit;
    putDimensionRecord(style_, systemStyleRecord(layer_, style));
    const AcDbObjectId id = drawDimension(expected.space);
    const Scales scales = scalesOf(id);
    EXPECT_DOUBLE_EQ(scales.dimscale, expected.dimscale);
    EXPECT_DOUBLE_EQ(scales.dimlfac, expected.dimlfac);
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemDimensionScales,
                         ::testing::Values(ScaleCase{"ModelSpaceMillimetres", AcDbDatabase::kModelSpace, 1, 5.0, 10.0},
                                           ScaleCase{"PaperSpaceIsNotScaled", AcDbDatabase::kPaperSpace, 1, 1.0, 10.0},
                                           ScaleCase{"AutomaticUnitMeasuresInCentimetres", AcDbDatabase::kModelSpace, 0,
                                                     5.0, 1.0},
                                           ScaleCase{"MetresText", AcDbDatabase::kModelSpace, 1000, 5.0, 0.01}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST_F(SystemDimension, KeptExtensionLinesAreTheHosts)
{
    SystemStyle style;
    style.keepExtLines = 1;
    putDimensionRecord(style_, systemStyleRecord(layer_, style));
    const AcDbObjectId id = drawDimension();
    // Both reach from the offset to beyond the dimension line, and none is added.
    EXPECT_EQ(crossLines(id), (std::vector<std::string>{"0: 3.125..32.25", "100: 3.125..32.25"}));
}

TEST_F(SystemDimension, ADamagedStyleRecordTakesTheDimensionsRecordAway)
{
    const AcDbObjectId id = drawDimension();
    ASSERT_EQ(dimensionRecordOf(id).size(), 16);
    // The extension-line length written as a whole number.
    resbuf* damaged = systemStyleRecord(layer_, {});
    damaged->rbnext->rbnext->restype = 90;
    putDimensionRecord(style_, damaged);
    touch(id);
    EXPECT_EQ(dimensionRecordOf(id).size(), 0);
}

// Records without the handle hold their overrides one item earlier; a damaged unit or scale of
// zero falls back to the drawing's.
TEST_F(SystemDimension, ShortAndDamagedRecordsAreReadSafely)
{
    const AcDbObjectId id = drawDimension();
    putDimensionRecord(id, acutBuildList(1, L"Version 2.0", 90, 0, 90, 0, 40, -1.0, 90, 10, 0));
    touch(id);
    const Scales scales = scalesOf(id);
    EXPECT_DOUBLE_EQ(scales.dimscale, 5.0);
    EXPECT_DOUBLE_EQ(scales.dimlfac, 1.0);
    EXPECT_EQ(textsOf(id), std::vector<std::wstring>{L"\\A1;100"});
}

TEST_F(SystemDimension, AFixedTextStaysAsTheUserWroteIt)
{
    const AcDbObjectId id = drawDimension();
    {
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForWrite);
        dimension->setDimensionText(L"approx. 1 m");
    }
    EXPECT_EQ(textsOf(id), std::vector<std::wstring>{L"approx. 1 m"});
    {
        AcDbObjectPointer<AcDbDimension> dimension(id, AcDb::kForWrite);
        dimension->setDimensionText(L"ca. <> mm");
    }
    EXPECT_EQ(textsOf(id), std::vector<std::wstring>{L"\\A1;ca. 1000 mm"});
}

// An aligned dimension along a slope gets the same lines in its own direction; a dimension line
// point picked anywhere on the line counts as the one at the second extension line.
TEST_F(SystemDimension, AlignedAndRotatedDimensionsGetTheSameLinesInTheirDirection)
{
    const double slope = std::atan2(80.0, 60.0);
    const AcDbObjectId aligned = appendTo(*db_, AcDbDatabase::kModelSpace,
                                          new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(60, 80, 0),
                                                                   AcGePoint3d(39.2, 95.6, 0), nullptr, style_));
    EXPECT_EQ(dimensionRecordOf(aligned).size(), 16);
    const std::vector<std::string> expected{"0: 3.125..32.25", "100: 1..32.25"};
    EXPECT_EQ(crossLines(aligned, slope), expected);

    const AcDbObjectId rotated = appendTo(*db_, AcDbDatabase::kModelSpace,
                                          new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0),
                                                                   AcGePoint3d(30, 26, 0), nullptr, style_));
    EXPECT_EQ(crossLines(rotated), expected);
}

// Saving and closing change nothing; a pasted dimension is only noted until it is modified again.
TEST_F(SystemDimension, SavingLeavesDimensionsAndPastingOnlyNotesThem)
{
    runCommand(L"QSAVE");
    const AcDbObjectId saved = drawDimension();
    EXPECT_EQ(dimensionRecordOf(saved).size(), 0);

    runCommand(L"PASTECLIP");
    const AcDbObjectId pasted = drawDimension();
    EXPECT_TRUE(service_->hasDimensionId(pasted));
    EXPECT_EQ(dimensionRecordOf(pasted).size(), 0);
    runCommand(L"MOVE");
    touch(pasted);
    EXPECT_EQ(dimensionRecordOf(pasted).size(), 16);
}

// Texts join the drawing space their record names when appended, the system's own entities the
// one their field names, and they leave it when erased.
TEST_F(SystemDimension, EntitiesJoinAndLeaveTheirDrawingSpace)
{
    auto* text = new AcDbText(AcGePoint3d(10, 10, 0), L"A");
    acdbRegApp(kTextXDataApp);
    resbuf* xdata =
        acutBuildList(1001, kTextXDataApp, 1071, 50, 1071, 10, 1000, idToHandleString(space_).GetString(), 0);
    text->setXData(xdata);
    acutRelRb(xdata);
    const AcDbObjectId id = appendTo(*db_, AcDbDatabase::kModelSpace, text);
    auto members = [&] {
        AcDbObjectPointer<QZTRDrawSpace> space(space_, AcDb::kForRead);
        return space->getEntities().length();
    };
    EXPECT_EQ(members(), 1);
    auto* placed = new QZTRPosVerlegt();
    placed->setDrawSpace(space_);
    auto* special = new QZTRDivHeraus();
    special->setDrawSpace(space_);
    const AcDbObjectId ids[] = {id, appendTo(*db_, AcDbDatabase::kModelSpace, placed),
                                appendTo(*db_, AcDbDatabase::kModelSpace, special)};
    EXPECT_EQ(members(), 3);
    for (const AcDbObjectId& member : ids) {
        AcDbObjectPointer<AcDbEntity> erased(member, AcDb::kForWrite);
        erased->erase();
    }
    EXPECT_EQ(members(), 0);
}

// A unit or scale of zero in a file would make every length conversion divide by zero: it falls
// back to the drawing's setting, and to 1 where that is not usable either.
TEST_F(SystemDimension, DamagedUnitAndScaleInAFileFallBack)
{
    auto readBack = [&](AcDbObject& written, AcDbObject& read) {
        MemoryFiler filer(AcDb::kFileFiler, db_.get());
        EXPECT_EQ(written.dwgOutFields(&filer), Acad::eOk);
        filer.rewind();
        EXPECT_EQ(read.dwgInFields(&filer), Acad::eOk);
    };
    std::unique_ptr<QZTRDrawSpace> damagedSpace(newDrawSpace(0, 0));
    QZTRScaledEntity damagedEntity;
    damagedEntity.setEntScale(0);
    damagedEntity.setEntUnit(0);

    QZTRDrawSpace space;
    QZTRScaledEntity entity;
    readBack(*damagedSpace, space);
    readBack(damagedEntity, entity);
    EXPECT_EQ(space.unit(), 10);
    EXPECT_EQ(space.scale(), 50);
    EXPECT_EQ(entity.entUnit(), 10);
    EXPECT_EQ(entity.entScale(), 50);
    EXPECT_DOUBLE_EQ(entity.getEntPbf(), 5.0);

    service_->setData(L"drawingScale", 0);
    service_->setData(L"drawingUnit", -10);
    readBack(*damagedSpace, space);
    readBack(damagedEntity, entity);
    EXPECT_EQ(space.unit(), 1);
    EXPECT_EQ(space.scale(), 1);
    EXPECT_EQ(entity.entUnit(), 1);
    EXPECT_DOUBLE_EQ(entity.getEntPbf(), 1.0);

    // A damaged dimension record takes the fallback too: nothing divides by zero.
    const AcDbObjectId id = drawDimension();
    putDimensionRecord(id, acutBuildList(1, L"Version 2.0", 90, 0, 90, -5, 1, L"0", 0));
    touch(id);
    EXPECT_DOUBLE_EQ(scalesOf(id).dimscale, 1.0);
    EXPECT_DOUBLE_EQ(scalesOf(id).dimlfac, 1.0);
}

} // namespace
