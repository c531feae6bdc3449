#include "DrawingDataLookup.h"
#include "ServiceFixture.h"

#include "db/AcDbLayerTable.h"
#include "db/AcDbLinetypeTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTable.h"

namespace {

constexpr int kPositionLayer = 15;
constexpr int kAxesLayer = 23;
constexpr int kAuxiliaryLayer = 24;
constexpr int kLengthStyle = 5;

class SymbolRecordsTest : public ServiceFixture {
protected:
    int layerCount()
    {
        AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
        return static_cast<int>(table->recordIds().size());
    }
    AcDbObjectId layerNamed(const wchar_t* name)
    {
        AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(name, id);
        return id;
    }
    AcDbObjectId makeLayer(const wchar_t* name)
    {
        AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForWrite);
        AcDbObjectPointer<AcDbLayerTableRecord> layer;
        layer.create();
        layer->setName(name);
        AcDbObjectId id;
        table->add(id, layer.object());
        return id;
    }
    AcDbObjectId cachedStyle(int number)
    {
        AcDbObjectPointer<QZTRKobarDwgData> data;
        openDrawingData(db.get(), data);
        return data->getStyleIdAt(number);
    }
};

} // namespace

TEST_F(SymbolRecordsTest, ALayerByNumberIsMadeOnceAndFollowedThroughRenaming)
{
    const int before = layerCount();
    const AcDbObjectId layer = service->getLayerId(kPositionLayer);
    ASSERT_FALSE(layer.isNull());
    EXPECT_EQ(service->getLayerId(kPositionLayer), layer);
    EXPECT_EQ(layerCount(), before + 1);
    EXPECT_EQ(service->getLayerName(kPositionLayer), CString(L"KOBAR_Positionen"));
    EXPECT_EQ(service->getLayerColor(L"KOBAR_Positionen"), 1);
    EXPECT_TRUE(service->isLayerPlotable(layer));
    {
        AcDbObjectPointer<AcDbLayerTableRecord> record(layer, AcDb::kForWrite);
        EXPECT_EQ(record->lineWeight(), AcDb::kLnWt050);
        record->setName(L"Meine Positionen");
    }
    EXPECT_EQ(service->getLayerId(kPositionLayer), layer);
    EXPECT_EQ(service->getLayerName(kPositionLayer), CString(L"Meine Positionen"));
    // The assignment is the drawing's: it survives saving and opening.
    saveAndReopen();
    EXPECT_EQ(service->getLayerName(kPositionLayer), CString(L"Meine Positionen"));
    EXPECT_TRUE(service->getLayerId(999).isNull());
}

TEST_F(SymbolRecordsTest, LayersTakeTheDrawingsTableLanguageAndAnExistingLayerOfThatName)
{
    service->setData(L"tableLanguage", 1);
    const AcDbObjectId mine = makeLayer(L"KOBAR_BarShapes");
    const int before = layerCount();
    EXPECT_EQ(service->getLayerId(kPositionLayer), mine);
    EXPECT_EQ(layerCount(), before);
    const AcDbObjectId axes = service->getLayerId(kAxesLayer);
    EXPECT_EQ(service->getLayerName(axes), CString(L"KOBAR_SpecialShapes_Axes"));
    EXPECT_EQ(service->getLinetypeId(axes), service->getLinetypeId(L"CENTER"));
}

TEST_F(SymbolRecordsTest, LinetypesAreMadeFromTheirRowsInTheTableLanguage)
{
    EXPECT_EQ(service->getLinetypeId(L"Continuous"), db->continuousLinetype());
    EXPECT_TRUE(service->getLinetypeId(L"NOSUCH").isNull());
    const AcDbObjectId center = service->getLinetypeId(L"CENTER");
    AcDbObjectPointer<AcDbLinetypeTableRecord> linetype(center, AcDb::kForRead);
    ASSERT_EQ(linetype.openStatus(), Acad::eOk);
    CString name;
    linetype->getName(name);
    EXPECT_EQ(name, CString(L"MITTE"));
    EXPECT_EQ(linetype->numDashes(), 4);
    EXPECT_DOUBLE_EQ(linetype->dashLengthAt(1), -6.35);
    EXPECT_DOUBLE_EQ(linetype->patternLength(), 50.8);
    linetype.close();
    EXPECT_EQ(service->getLinetypeId(L"CENTER"), center);
}

TEST_F(SymbolRecordsTest, StylesByNumberAreMadeAgainWhenDeletedAndTheStandardStyleIsNeverCached)
{
    const AcDbObjectId style = service->getStyleId(kLengthStyle);
    ASSERT_FALSE(style.isNull());
    EXPECT_EQ(service->getStyleName(kLengthStyle), CString(L"KOBAR_Positionen_Längen"));
    EXPECT_EQ(cachedStyle(kLengthStyle), style);
    {
        AcDbObjectPointer<AcDbTextStyleTableRecord> record(style, AcDb::kForWrite);
        record->erase();
    }
    const AcDbObjectId again = service->getStyleId(kLengthStyle);
    EXPECT_FALSE(again.isNull());
    EXPECT_NE(again, style);
    EXPECT_EQ(cachedStyle(kLengthStyle), again);

    folder.exec("databases/Appldata.db3", "INSERT INTO tbl_Appl_Styles VALUES (99, 'Standard', 'txt.shx', 0, 1, 0)");
    EXPECT_EQ(service->getStyleId(99), service->getStyleId(L"Standard"));
    EXPECT_TRUE(cachedStyle(99).isNull());
    EXPECT_TRUE(service->getStyleId(998).isNull());
}

TEST_F(SymbolRecordsTest, AnOldLayerTakesTheRowOfItsNumberWhenAsked)
{
    const AcDbObjectId old = makeLayer(L"Hilfslinien alt");
    const AcDbObjectId ownLinetype = service->getLinetypeId(old);
    service->addLayerAt(kAuxiliaryLayer, old, true);
    EXPECT_EQ(service->getLayerId(kAuxiliaryLayer), old);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(old, AcDb::kForRead);
    CString name;
    layer->getName(name);
    EXPECT_EQ(name, CString(L"KOBAR_Sonderformen_Hilfslinien"));
    EXPECT_EQ(layer->color().colorIndex(), 8);
    EXPECT_FALSE(layer->isPlottable());
    // The row's linetype is loaded into the drawing, the layer keeps its own.
    EXPECT_EQ(layer->linetypeObjectId(), ownLinetype);
    AcDbObjectPointer<AcDbLinetypeTable> linetypes(db->linetypeTableId(), AcDb::kForRead);
    EXPECT_TRUE(linetypes->has(L"DASHED"));
}

TEST_F(SymbolRecordsTest, LookupsByNameAndIdAnswerTheirFallBacks)
{
    const AcDbObjectId notALayer = db->textstyle();
    EXPECT_TRUE(service->isLayerOn(notALayer));
    EXPECT_TRUE(service->isLayerPlotable(notALayer));
    EXPECT_EQ(service->getLayerName(notALayer), CString(L"0"));
    EXPECT_EQ(service->getLayerColor(notALayer), 0);
    EXPECT_EQ(service->getLayerColor(L"nonexistent"), 0);
    EXPECT_TRUE(service->getLinetypeId(notALayer).isNull());
    EXPECT_EQ(service->getLayerNullId(), db->layerZero());
    EXPECT_EQ(service->getStyleName(db->layerZero()), CString(L"Standard"));
    EXPECT_EQ(service->getDimStyleName(db->layerZero()), CString(L"Standard"));
    const AcDbObjectId off = makeLayer(L"Off");
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(off, AcDb::kForWrite);
        layer->setIsOff(true);
    }
    EXPECT_FALSE(service->isLayerOn(off));
}

TEST_F(SymbolRecordsTest, TheUsersOwnLayersAndStyles)
{
    folder.exec("databases/Appldata.db3",
                "INSERT INTO tbl_User_Layers VALUES (1, 'Eigene Achsen', 5, 'DASHED', 'Color_5', 25, 1);"
                "INSERT INTO tbl_User_Styles VALUES (1, 'Eigene Schrift', 'isocp.shx', 2.5, 0.8, 15);");
    service->loadUserLayers();
    service->loadUserStyles();
    const AcDbObjectId layer = layerNamed(L"Eigene Achsen");
    ASSERT_FALSE(layer.isNull());
    EXPECT_EQ(service->getLayerColor(layer), 5);
    const AcDbObjectId style = service->getStyleId(L"Eigene Schrift");
    AcDbObjectPointer<AcDbTextStyleTableRecord> record(style, AcDb::kForRead);
    ASSERT_EQ(record.openStatus(), Acad::eOk);
    EXPECT_DOUBLE_EQ(record->xScale(), 0.8);
    EXPECT_NEAR(record->obliquingAngle(), 15.0 * 3.14159265358979 / 180.0, 1e-9);
}
