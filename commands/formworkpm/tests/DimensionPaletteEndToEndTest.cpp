// A dimension of a program dimension style in the palette: the values its own record overrides
// and those it takes from its style, changed through the palette into its own record, and its
// scale, which sets its overall scale and takes it out of its drawing space.
#include "PaletteSessionTest.h"

#include "DrawSpaceFixtures.h"
#include "HandleText.h"

#include "db/AcDbDimStyleTable.h"
#include "db/AcDbDimension.h"

#include <cmath>

namespace {

// The style's values: extension lines 6, unit mm, no unit text, small dots, arrow colour by
// layer, arrow size 0.6, raised mm, no rounding, mm precision, zero form 2, one zero, fixed lines.
resbuf* styleRecord(AcDbObjectId layer)
{
    ads_name layerName;
    acdbGetAdsName(layerName, layer);
    return acutBuildList(1, L"QZTR_BEMLIN", 340, layerName, 40, 6.0, 90, 1, 90, 0, 90, 0, 90, 256, 40, 0.6, 90, 1, 90, 0,
                         90, 3, 90, 2, 90, 1, 90, 0, 0);
}

class DimensionPaletteEndToEndTest : public PaletteSessionTest {
protected:
    // A dimension drawn with the system's style in a drawing space at 1:50 in centimetres; its handle.
    std::wstring placeDimension()
    {
        startPalette();
        EXPECT_TRUE(run(L"TESTDIMSTYLE\nLAYOUT\nSet\nLayout1\nTESTDRAWSPACE\n0,0\n4000,2000\n50\n10\n20,20\n"
                        L"LAYOUT\nSet\nModel\nDIMLINEAR\n0,0\n500,0\n500,-100\n"))
            << session->error();
        const std::vector<FiledObject> dimensions = objects("AcDbRotatedDimension");
        EXPECT_EQ(dimensions.size(), 1u);
        if (dimensions.empty())
            return L"";
        const std::wstring handle(dimensions.front().handle.begin(), dimensions.front().handle.end());
        style = dimensionOf(handle).style;
        putDimensionRecord(style, styleRecord(layerOf(style)));
        return handle;
    }

    struct DimensionState {
        AcDbObjectId style;
        std::wstring arrowBlock;
        double arrowSize = 0.0;
        double overallScale = 0.0;
    };
    DimensionState dimensionOf(const std::wstring& handle)
    {
        AcDbObjectPointer<AcDbDimension> dimension(idOf(handle), AcDb::kForRead);
        EXPECT_EQ(dimension.openStatus(), Acad::eOk);
        if (dimension.openStatus() != Acad::eOk)
            return {};
        return {dimension->dimensionStyle(), dimension->dimblkName(), dimension->dimasz(), dimension->dimscale()};
    }
    static AcDbObjectId layerOf(AcDbObjectId styleId) { return dimensionRecordOf(styleId).idAt(2, 340); }
    // Replaces the dimension's own record.
    void putOwnRecord(const std::wstring& handle, resbuf* items) { putDimensionRecord(idOf(handle), items); }

    AcDbObjectId style;
};

resbuf* ownRecord(int unit, int scale, double arrowSize)
{
    return acutBuildList(1, L"Version 2.0", 90, unit, 90, scale, 1, L"0", 40, -1.0, 90, -1, 90, -1, 90, -1, 90, -1, 40,
                         arrowSize, 90, -1, 90, -1, 90, -1, 90, -1, 90, -1, 90, -1, 0);
}

TEST_F(DimensionPaletteEndToEndTest, ShowsTheStyleValuesItDoesNotOverride)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    EXPECT_EQ(shown(dimension, L"Pfeilgröße"), L"0.6");
    EXPECT_EQ(shown(dimension, L"Pfeiltyp"), L"Punkt klein");
    EXPECT_EQ(shown(dimension, L"Pfeilfarbe"), L"ByLayer");
    EXPECT_EQ(shown(dimension, L"Genauigkeit"), L"mm");
    EXPECT_EQ(shown(dimension, L"Maßstab"), L"1:50");
    EXPECT_EQ(shown(dimension, L"Einheit"), L"cm");

    EXPECT_EQ(set(dimension, L"Pfeilgröße", L"0.8"), L"");
    EXPECT_DOUBLE_EQ(dimensionRecordOf(idOf(dimension)).realAt(10, 40, 0.0), 0.8);
    EXPECT_DOUBLE_EQ(dimensionRecordOf(style).realAt(8, 40, 0.0), 0.6) << "the style keeps its value";
    EXPECT_EQ(shown(dimension, L"Pfeilgröße"), L"0.8");

    EXPECT_EQ(set(dimension, L"Einheit Maß", L"cm/m"), L"");
    EXPECT_EQ(dimensionRecordOf(idOf(dimension)).intAt(6, 90, -5), 0);
    EXPECT_EQ(set(dimension, L"mm hochgestellt", L"No"), L"");
    EXPECT_EQ(dimensionRecordOf(idOf(dimension)).intAt(11, 90, -5), 0);
    EXPECT_EQ(dimensionRecordOf(idOf(dimension)).intAt(12, 90, -5), -1) << "values that followed the style still do";

    const std::string before = dump();
    ASSERT_TRUE(saveAndReopen("dimension-values")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(shown(dimension, L"Einheit Maß"), L"cm/m");
}

// The arrow type sets the arrow block and a size made from the record's arrow size.
TEST_F(DimensionPaletteEndToEndTest, TheArrowTypeSetsTheArrowBlockAndSize)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    putOwnRecord(dimension, ownRecord(10, 50, 0.6));
    struct Case {
        const wchar_t* type;
        const wchar_t* block;
        double size;
    };
    for (const Case& c : {Case{L"Schrägstrich", L"_oblique", 0.6 * std::sqrt(2.0) / 2.0}, Case{L"Punkt klein", L"_small", 2.4},
                          Case{L"Kein", L"_none", 0.0}, Case{L"Pfeil geschlossen", L"", 0.6}}) {
        EXPECT_EQ(set(dimension, L"Pfeiltyp", c.type), L"");
        const DimensionState state = dimensionOf(dimension);
        EXPECT_EQ(state.arrowBlock, c.block) << c.type;
        EXPECT_NEAR(state.arrowSize, c.size, 1e-9) << c.type;
    }
}

// A new scale sets the overall scale (scale ÷ unit); the dimension then no longer belongs to its
// drawing space, and its record says so.
TEST_F(DimensionPaletteEndToEndTest, ANewScaleTakesTheDimensionOutOfItsDrawingSpace)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    const AcDbObjectId space = handleStringToId(dimensionRecordOf(idOf(dimension)).textAt(4, 1));
    ASSERT_FALSE(space.isNull());
    EXPECT_DOUBLE_EQ(dimensionOf(dimension).overallScale, 5.0);

    EXPECT_EQ(set(dimension, L"Pfeilgröße", L"0.7"), L"");
    EXPECT_EQ(dimensionRecordOf(idOf(dimension)).textAt(4, 1), idToHandleString(space)) << "the same scale keeps the space";

    EXPECT_EQ(set(dimension, L"Maßstab", L"1:100"), L"");
    EXPECT_DOUBLE_EQ(dimensionOf(dimension).overallScale, 10.0);
    const ResbufItems record = dimensionRecordOf(idOf(dimension));
    EXPECT_EQ(record.intAt(3, 90, 0), 100);
    EXPECT_EQ(record.textAt(4, 1), L"0");
    AcDbObjectPointer<QZTRDrawSpace> opened(space, AcDb::kForRead);
    EXPECT_FALSE(opened->getEntities().contains(idOf(dimension)));
}

// U takes back a scale set through the palette whole: the record's scale and space, the overall
// scale and the space's list; REDO gives it again.
TEST_F(DimensionPaletteEndToEndTest, UndoOfANewScaleGivesTheDrawingBeforeIt)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    const std::string before = dump();
    EXPECT_EQ(set(dimension, L"Maßstab", L"1:100"), L"");
    const std::string changed = dump();
    EXPECT_DOUBLE_EQ(dimensionOf(dimension).overallScale, 10.0);
    ASSERT_TRUE(run(L"U\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"REDO\n")) << session->error();
    EXPECT_EQ(changedSince(changed), "");
    ASSERT_TRUE(run(L"U\n")) << session->error();
    ASSERT_TRUE(saveAndReopen("scale-undone")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

// A size the dimension cannot draw is refused, and record and arrows stay as they were.
TEST_F(DimensionPaletteEndToEndTest, ANegativeOrBoundlessSizeIsRefused)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    putOwnRecord(dimension, ownRecord(10, 50, 0.6));
    EXPECT_EQ(set(dimension, L"Pfeiltyp", L"Pfeil geschlossen"), L"");
    const std::string before = dump();
    for (const wchar_t* size : {L"-0.5", L"1e300"})
        EXPECT_EQ(set(dimension, L"Pfeilgröße", size),
                  std::wstring(L"The palette: Pfeilgröße did not take the value \"") + size + L"\".");
    EXPECT_EQ(changedSince(before), "");
    EXPECT_DOUBLE_EQ(dimensionOf(dimension).arrowSize, 0.6);
    EXPECT_EQ(set(dimension, L"Pfeilgröße", L"0"), L"") << "no arrow at all";
    EXPECT_DOUBLE_EQ(dimensionOf(dimension).arrowSize, 0.0);
}

// A record without the drawing space's handle is read as it is and written back whole.
TEST_F(DimensionPaletteEndToEndTest, AShortRecordIsWrittenBackInFullForm)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    putOwnRecord(dimension, acutBuildList(1, L"Version 2.0", 90, 10, 90, 50, 40, -1.0, 90, -1, 90, -1, 90, -1, 90, 3, 40,
                                          0.5, 90, -1, 90, -1, 90, -1, 90, -1, 90, -1, 90, -1, 0));
    EXPECT_EQ(shown(dimension, L"Pfeilgröße"), L"0.5");
    EXPECT_EQ(shown(dimension, L"Pfeilfarbe"), L"Green");
    EXPECT_EQ(set(dimension, L"Nur eine Null", L"No"), L"");
    const ResbufItems record = dimensionRecordOf(idOf(dimension));
    EXPECT_EQ(record.size(), 16);
    EXPECT_EQ(record.textAt(4, 1), L"0");
    EXPECT_EQ(record.intAt(9, 90, 0), 3);
    EXPECT_DOUBLE_EQ(record.realAt(10, 40, 0.0), 0.5);
    EXPECT_EQ(record.intAt(15, 90, -5), 0);
}

// Without a style record only scale and unit are offered.
TEST_F(DimensionPaletteEndToEndTest, AStyleWithoutRecordOffersScaleAndUnitOnly)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> opened(style, AcDb::kForRead);
        AcDbObjectPointer<AcDbDictionary> dictionary(opened->extensionDictionary(), AcDb::kForWrite);
        AcDbObjectId recordId;
        ASSERT_EQ(dictionary->getAt(kDimensionRecordKey, recordId), Acad::eOk);
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
        ASSERT_EQ(record->erase(), Acad::eOk);
    }
    const std::wstring rows = palette(dimension);
    EXPECT_NE(rows.find(L"] Maßstab: 1:50"), std::wstring::npos) << rows;
    EXPECT_NE(rows.find(L"] Einheit: cm"), std::wstring::npos) << rows;
    EXPECT_EQ(rows.find(L"Pfeil"), std::wstring::npos) << rows;
}

// A dimension the user may not change keeps its record and its arrows together.
TEST_F(DimensionPaletteEndToEndTest, ADimensionThatCannotBeChangedKeepsItsRecord)
{
    const std::wstring dimension = placeDimension();
    ASSERT_FALSE(dimension.empty());
    moveToLockedLayer(dimension);
    const std::string before = dump();
    EXPECT_NE(set(dimension, L"Pfeiltyp", L"Kein"), L"");
    EXPECT_NE(set(dimension, L"Maßstab", L"1:100"), L"");
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
