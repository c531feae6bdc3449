/*
 * Reads and changes the scale, the unit and the paper text height of a drawing object. Texts,
 * height marks, dimensions and block references each keep these numbers in a different place, so
 * both reading and writing branch on the object's class. The scale and unit setters first read the
 * present value, which turns away objects without such data, then lock the document and change the
 * object. The paper height is not stored: it is worked out from the text's height, scale and unit.
 */
#include "ObjectScales.h"

#include "FormworkPMModule.h"
#include "KOBAR_DimRecord.h"

#include "DrawSpaceRecords.h"
#include "QZTRHkote.h"

#include "EntityScale.h"
#include "HeightMarkLevels.h"

#include "ap/AcAxDocLock.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "rx/AcRxClass.h"

#include <cstdint>

namespace {

enum class ScaleItem { kScale, kUnit };

// Group-1071 items are read as 16-bit values.
int shortValue(int value) { return static_cast<std::int16_t>(value); }

bool getObjectValue(AcDbObjectId objectId, ScaleItem item, int& value)
{
    AcDbObjectPointer<AcDbEntity> entity(objectId, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk)
        return false;
    if (AcDbText::cast(entity.object()) != nullptr) {
        TextXData data;
        if (!readTextXData(entity.object(), data))
            return false;
        value = shortValue(item == ScaleItem::kScale ? data.scale : data.unit);
        return true;
    }
    if (const QZTRHkote* mark = QZTRHkote::cast(entity.object())) {
        value = item == ScaleItem::kScale ? mark->drawingScale() : mark->drawingUnit();
        return true;
    }
    if (AcDbDimension::cast(entity.object()) != nullptr) {
        // KOBAR_DimRecord is given the id and not the open pointer, so this open ends before the
        // record goes to work.
        entity.close();
        KOBAR_DimRecord record(objectId);
        return item == ScaleItem::kScale ? record.scale(value) : record.unit(value);
    }
    if (AcDbBlockReference::cast(entity.object()) != nullptr) {
        BlockXData data;
        if (!readBlockXData(entity.object(), data))
            return false;
        value = shortValue(item == ScaleItem::kScale ? data.scale : data.unit);
        return true;
    }
    return false;
}

// Asks the id for its class, so the object need not be opened; an id without a class counts as no
// height mark.
bool isHeightMark(AcDbObjectId objectId)
{
    const AcRxClass* classObj = objectId.objectClass();
    return classObj != nullptr && classObj->isDerivedFrom(QZTRHkote::desc());
}

// The value must fit 16 bits; scaleOf and the fixed unit list see to that for values from the
// palette. A unit is tested against the level before it is stored, so a refused one leaves the
// mark's unit unchanged.
bool setHeightMarkValue(AcDbObjectId objectId, ScaleItem item, int value)
{
    AcDbObjectPointer<QZTRHkote> mark(objectId, AcDb::kForWrite);
    if (mark.openStatus() != Acad::eOk)
        return false;
    const auto stored = static_cast<Adesk::Int16>(value);
    // The unit turns the apex's height into metres: in another one the mark may not show its level.
    if (item == ScaleItem::kUnit && !acceptsLevel(formworkPMService(), mark->apexLevelFor(mark->baseHeight(), stored)))
        return false;
    return (item == ScaleItem::kScale ? mark->setDrawingScale(stored) : mark->setDrawingUnit(stored)) == Acad::eOk;
}

// A text or block reference keeps its size on paper in the new unit; its record no longer names
// a drawing space.
bool setEntityUnit(AcDbObjectId objectId, int unit)
{
    AcDbObjectPointer<AcDbEntity> entity(objectId, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk)
        return false;
    if (auto* text = AcDbText::cast(entity.object())) {
        TextXData data;
        if (!readTextXData(text, data))
            return false;
        // Old unit over new unit: a height of 250 in millimetres (1) becomes 250 * 1 / 10 = 25 in
        // centimetres (10). At 1:100 both are 2.5 on paper. The new unit must not be 0.
        text->setHeight(text->height() * shortValue(data.unit) / unit);
        return setTextXData(text, data.scale, unit, AcDbObjectId::kNull);
    }
    if (auto* block = AcDbBlockReference::cast(entity.object())) {
        BlockXData data;
        if (!readBlockXData(block, data))
            return false;
        // The factor is worked out afresh from the recorded scale, mode and block scale with the
        // new unit, not from the reference's present factor.
        setBlockScaleFactor(block, getUnitFactor(data.scale, unit, data.scaleMode, data.blockScale));
        return setBlockXData(block, data.scale, unit, data.scaleMode, data.blockScale, AcDbObjectId::kNull);
    }
    return false;
}

} // namespace

bool getObjectScale(AcDbObjectId objectId, int& scale) { return getObjectValue(objectId, ScaleItem::kScale, scale); }

bool getObjectUnit(AcDbObjectId objectId, int& unit) { return getObjectValue(objectId, ScaleItem::kUnit, unit); }

bool setObjectScale(AcDbObjectId objectId, int scale)
{
    int oldScale = 0;
    // Only the success of this read matters, not the number: an object without a scale is refused
    // before the document is locked.
    if (!getObjectScale(objectId, oldScale))
        return false;
    // The lock lasts until the function returns and so covers the whole change. The palette writes
    // outside any command, where the host has not locked the document.
    AcAxDocLock lock(objectId);
    if (lock.lockStatus() != Acad::eOk)
        return false;
    // The system's texts, block references and dimensions change scale one way, here as in the scale
    // command; a height mark only keeps the number.
    return isHeightMark(objectId) ? setHeightMarkValue(objectId, ScaleItem::kScale, scale)
                                  : setEntityScale(objectId, scale);
}

bool setObjectUnit(AcDbObjectId objectId, int unit)
{
    int oldUnit = 0;
    if (!getObjectUnit(objectId, oldUnit))
        return false;
    AcAxDocLock lock(objectId);
    if (lock.lockStatus() != Acad::eOk)
        return false;
    if (isHeightMark(objectId))
        return setHeightMarkValue(objectId, ScaleItem::kUnit, unit);
    // A dimension's unit is changed through its record, because setEntityUnit handles only texts
    // and block references.
    const AcRxClass* classObj = objectId.objectClass();
    if (classObj != nullptr && classObj->isDerivedFrom(AcDbDimension::desc()))
        return KOBAR_DimRecord(objectId).setUnit(unit);
    return setEntityUnit(objectId, unit);
}

bool getPaperTextHeight(AcDbObjectId textId, double& height)
{
    AcDbObjectPointer<AcDbText> text(textId, AcDb::kForRead);
    TextXData data;
    // The open status is tested first, as the text may be used only after a successful open. A
    // scale of 0 is refused because the height is divided by it.
    if (text.openStatus() != Acad::eOk || !readTextXData(text.object(), data) || shortValue(data.scale) == 0)
        return false;
    // A height of 250 at 1:50 in millimetres gives 250 / 50 * 1 = 5; the same text in centimetres
    // is 25 high and gives 25 / 50 * 10 = 5.
    height = text->height() / shortValue(data.scale) * shortValue(data.unit);
    return true;
}

bool setPaperTextHeight(AcDbObjectId textId, double height)
{
    AcAxDocLock lock(textId);
    if (lock.lockStatus() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbText> text(textId, AcDb::kForWrite);
    if (text.openStatus() != Acad::eOk)
        return false;
    // A text without the program's data counts as drawn at 1:1 in millimetres.
    TextXData data;
    readTextXData(text.object(), data);
    const int unit = shortValue(data.unit);
    // The reverse of getPaperTextHeight: 5 on paper at 1:50 in centimetres gives 50 * 5 / 10 = 25.
    // The unit is tested first, so a stored 0 ends in false and not in a division by zero.
    return unit != 0 && height > 0.0 && text->setHeight(shortValue(data.scale) * height / unit) == Acad::eOk;
}
