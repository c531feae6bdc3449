/*
 * Checks what layer records accept, refuse and keep. Each layer test builds its own database,
 * changes a layer through an AcDbObjectPointer opened for write, and compares the returned status
 * and the values read back. Where a test goes on to save, undo or switch the current layer, the
 * write pointer sits in an inner scope, so the layer is closed before that step runs. The colour
 * test works on AcCmColor alone and feeds it a hand-written record through a MemoryFiler.
 */
#include "SymbolTableTestSupport.h"

#include "db/AcDbLayerTable.h"
#include "db/AcDbLinetypeTable.h"
#include "db/MemoryFiler.h"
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
        EXPECT_EQ(orange.setNames(L"RAL 2011", L"RAL CLASSIC"), Acad::eOk);
        EXPECT_EQ(layer->setColor(orange), Acad::eOk);
        layer->setIsOff(true);
        EXPECT_EQ(layer->setIsFrozen(true), Acad::eOk);
        layer->setIsLocked(true);
        EXPECT_EQ(layer->setIsPlottable(false), Acad::eOk);
        EXPECT_EQ(layer->setIsHidden(true), Acad::eOk);
        // ByBlock is a linetype the database brings along, so the reopened drawing has a
        // counterpart to compare with.
        EXPECT_EQ(layer->setLinetypeObjectId(db.byBlockLinetype()), Acad::eOk);
        EXPECT_EQ(layer->setLineWeight(AcDb::kLnWt035), Acad::eOk);
        EXPECT_EQ(layer->setPlotStyleName(L"Color_30"), Acad::eOk);
    }

    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    // The name was stored in mixed case and is looked up in capitals, so this also relies on table
    // lookup ignoring case.
    AcDbObjectPointer<AcDbLayerTableRecord> layer(recordIdIn(reopened->layerTableId(), L"BEWEHRUNG SICHTBAR"),
                                                  AcDb::kForRead);
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    EXPECT_TRUE(layer->color().isByColor());
    // The components pack as red, green, blue: 255 is FF, 128 is 80 and 0 is 00, which gives
    // 0xFF8000.
    EXPECT_EQ(layer->color().getRGB(), 0xFF8000u);
    EXPECT_STREQ(layer->color().colorName(), L"RAL 2011");
    EXPECT_STREQ(layer->color().bookName(), L"RAL CLASSIC");
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_TRUE(layer->isLocked());
    EXPECT_FALSE(layer->isPlottable());
    EXPECT_TRUE(layer->isHidden());
    // Object ids belong to one database, so the expected linetype must come from the reopened
    // database and not from db.
    EXPECT_EQ(layer->linetypeObjectId(), reopened->byBlockLinetype());
    EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt035);
    // The getter hands over a string that the caller must free, hence the acutDelString after the
    // comparison.
    ACHAR* plotStyle = layer->plotStyleName();
    EXPECT_STREQ(plotStyle, L"Color_30");
    acutDelString(plotStyle);
}

// A colour book's colour is a true colour with its names; any new colour drops them.
TEST(Layer, OnlyATrueColourHasTheNamesOfAColourBook)
{
    AcCmColor colour;
    // An index colour cannot carry names, so setNames refuses until setRGB has made it a true
    // colour.
    colour.setColorIndex(5);
    EXPECT_EQ(colour.setNames(L"RAL 3000", L"RAL CLASSIC"), Acad::eNotApplicable);
    colour.setRGB(161, 35, 18);
    // The book name is optional: null is accepted and reads back as null, not as an empty string.
    EXPECT_EQ(colour.setNames(L"RAL 3000", nullptr), Acad::eOk);
    EXPECT_STREQ(colour.colorName(), L"RAL 3000");
    EXPECT_EQ(colour.bookName(), nullptr);
    // Setting the very same components again still counts as a new colour and drops the name.
    colour.setRGB(161, 35, 18);
    EXPECT_FALSE(colour.hasColorName());
    // A true colour files which names follow; a flag no name has is a damaged record.
    MemoryFiler filer(AcDb::kFileFiler);
    filer.writeUInt8(AcCmEntityColor::kByColor);
    // 4 is the flag that belongs to no name; the three bytes after it are the colour's components.
    filer.writeUInt16(4);
    filer.writeUInt8(1);
    filer.writeUInt8(2);
    filer.writeUInt8(3);
    // Without the rewind, reading would start behind the last byte written and not at the colour
    // method.
    filer.rewind();
    EXPECT_EQ(colour.dwgInFields(&filer), Acad::eInvalidInput);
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
    // Both refused calls must leave the old colour in place, which is index 7 for a new layer.
    EXPECT_EQ(layer->color().colorIndex(), 7);
    EXPECT_EQ(layer->setLineWeight(AcDb::kLnWtByLayer), Acad::eInvalidInput);
    // The cast is needed because 33 is not one of the enumerated line weights; a number between
    // valid ones is refused, not rounded.
    EXPECT_EQ(layer->setLineWeight(static_cast<AcDb::LineWeight>(33)), Acad::eInvalidInput);
    EXPECT_EQ(layer->setLineWeight(AcDb::kLnWtByLwDefault), Acad::eOk);
    // The text style is an existing object of the wrong class; a null id gets the same status.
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
        // Layer zero is current in a new database, so freezing it fails and the flag stays false.
        EXPECT_EQ(zero->setIsFrozen(true), Acad::eCannotFreezeCurrentLayer);
        // Pins the numeric value of the status, so that renumbering the enumeration fails here.
        EXPECT_EQ(static_cast<int>(Acad::eCannotFreezeCurrentLayer), 173);
        EXPECT_FALSE(zero->isFrozen());
        // Only freezing is refused; setting the flag to false is accepted on the current layer
        // too.
        EXPECT_EQ(zero->setIsFrozen(false), Acad::eOk);
    }
    // Once another layer is current, the same call on layer zero succeeds, so the refusal depends
    // on the current layer and not on the name "0".
    ASSERT_EQ(db.setClayer(other), Acad::eOk);
    AcDbObjectPointer<AcDbLayerTableRecord> zero(db.layerZero(), AcDb::kForWrite);
    EXPECT_EQ(zero->setIsFrozen(true), Acad::eOk);
    EXPECT_TRUE(zero->isFrozen());
}

TEST(Layer, UndoBringsBackTheFlags)
{
    AcDbDatabase db;
    const AcDbObjectId id = addLayer(db, L"Stahl");
    // The layer is added before the group begins, so undoing the group reverts its properties but
    // leaves the layer itself.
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
