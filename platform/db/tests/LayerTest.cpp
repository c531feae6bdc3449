#include "SymbolTableTestSupport.h"

#include "db/AcDbLayerTable.h"
#include "db/AcDbLinetypeTable.h"
#include "db/resbuf.h"

TEST(Layer, KeepsItsPropertiesThroughSaveAndOpen)
{
    DrawingRoundTrip files;
    AcDbDatabase db;
    const AcDbObjectId id = addLayer(db, L"Bewehrung sichtbar");
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
        AcCmColor orange;
        orange.setRGB(255, 128, 0);
        EXPECT_EQ(layer->setColor(orange), Acad::eOk);
        layer->setIsOff(true);
        EXPECT_EQ(layer->setIsFrozen(true), Acad::eOk);
        layer->setIsLocked(true);
        EXPECT_EQ(layer->setIsPlottable(false), Acad::eOk);
        EXPECT_EQ(layer->setIsHidden(true), Acad::eOk);
        EXPECT_EQ(layer->setLinetypeObjectId(db.byBlockLinetype()), Acad::eOk);
        EXPECT_EQ(layer->setLineWeight(AcDb::kLnWt035), Acad::eOk);
        EXPECT_EQ(layer->setPlotStyleName(L"Color_30"), Acad::eOk);
    }

    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(recordIdIn(reopened->layerTableId(), L"BEWEHRUNG SICHTBAR"),
                                                  AcDb::kForRead);
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    EXPECT_TRUE(layer->color().isByColor());
    EXPECT_EQ(layer->color().getRGB(), 0xFF8000u);
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_TRUE(layer->isLocked());
    EXPECT_FALSE(layer->isPlottable());
    EXPECT_TRUE(layer->isHidden());
    EXPECT_EQ(layer->linetypeObjectId(), reopened->byBlockLinetype());
    EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt035);
    ACHAR* plotStyle = layer->plotStyleName();
    EXPECT_STREQ(plotStyle, L"Color_30");
    acutDelString(plotStyle);
}

TEST(Layer, RefusesValuesALayerCannotHave)
{
    AcDbDatabase db;
    const AcDbObjectId id = addLayer(db, L"Prüfung");
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    AcCmColor byLayer;
    byLayer.setByLayer();
    AcCmColor byBlock;
    byBlock.setByBlock();
    EXPECT_EQ(layer->setColor(byLayer), Acad::eInvalidInput);
    EXPECT_EQ(layer->setColor(byBlock), Acad::eInvalidInput);
    EXPECT_EQ(layer->color().colorIndex(), 7);
    EXPECT_EQ(layer->setLineWeight(AcDb::kLnWtByLayer), Acad::eInvalidInput);
    EXPECT_EQ(layer->setLineWeight(static_cast<AcDb::LineWeight>(33)), Acad::eInvalidInput);
    EXPECT_EQ(layer->setLineWeight(AcDb::kLnWtByLwDefault), Acad::eOk);
    EXPECT_EQ(layer->setLinetypeObjectId(db.textstyle()), Acad::eWrongObjectType);
    EXPECT_EQ(layer->setLinetypeObjectId(AcDbObjectId::kNull), Acad::eWrongObjectType);
    EXPECT_EQ(layer->setPlotStyleName(nullptr), Acad::eInvalidInput);
}

TEST(Layer, TheCurrentLayerCannotBeFrozen)
{
    AcDbDatabase db;
    const AcDbObjectId other = addLayer(db, L"Andere");
    {
        AcDbObjectPointer<AcDbLayerTableRecord> zero(db.layerZero(), AcDb::kForWrite);
        EXPECT_EQ(zero->setIsFrozen(true), Acad::eCannotFreezeCurrentLayer);
        EXPECT_EQ(static_cast<int>(Acad::eCannotFreezeCurrentLayer), 173);
        EXPECT_FALSE(zero->isFrozen());
        EXPECT_EQ(zero->setIsFrozen(false), Acad::eOk);
    }
    ASSERT_EQ(db.setClayer(other), Acad::eOk);
    AcDbObjectPointer<AcDbLayerTableRecord> zero(db.layerZero(), AcDb::kForWrite);
    EXPECT_EQ(zero->setIsFrozen(true), Acad::eOk);
    EXPECT_TRUE(zero->isFrozen());
}

TEST(Layer, UndoBringsBackTheFlags)
{
    AcDbDatabase db;
    const AcDbObjectId id = addLayer(db, L"Stahl");
    db.beginUndoGroup();
    {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
        layer->setIsOff(true);
        layer->setIsFrozen(true);
        AcCmColor red;
        red.setColorIndex(1);
        layer->setColor(red);
    }
    db.endUndoGroup();
    ASSERT_EQ(db.undoLastGroup(), Acad::eOk);
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    EXPECT_FALSE(layer->isOff());
    EXPECT_FALSE(layer->isFrozen());
    EXPECT_EQ(layer->color().colorIndex(), 7);
}
