#include "ObjectScales.h"

#include "KOBAR_DimRecord.h"

#include "DrawSpaceRecords.h"
#include "QZTRHkote.h"

#include "ap/AcAxDocLock.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbDimension.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"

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

bool setObjectValue(AcDbObjectId objectId, ScaleItem item, int value)
{
    AcAxDocLock lock(objectId);
    if (lock.lockStatus() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbEntity> entity(objectId, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk)
        return false;
    if (QZTRHkote* mark = QZTRHkote::cast(entity.object())) {
        const auto stored = static_cast<Adesk::Int16>(value);
        return (item == ScaleItem::kScale ? mark->setDrawingScale(stored) : mark->setDrawingUnit(stored)) == Acad::eOk;
    }
    if (AcDbDimension::cast(entity.object()) != nullptr) {
        entity.close();
        KOBAR_DimRecord record(objectId);
        return item == ScaleItem::kScale ? record.setScale(value) : record.setUnit(value);
    }
    return false;
}

} // namespace

bool getObjectScale(AcDbObjectId objectId, int& scale) { return getObjectValue(objectId, ScaleItem::kScale, scale); }

bool getObjectUnit(AcDbObjectId objectId, int& unit) { return getObjectValue(objectId, ScaleItem::kUnit, unit); }

bool setObjectScale(AcDbObjectId objectId, int scale) { return setObjectValue(objectId, ScaleItem::kScale, scale); }

bool setObjectUnit(AcDbObjectId objectId, int unit) { return setObjectValue(objectId, ScaleItem::kUnit, unit); }

bool getPaperTextHeight(AcDbObjectId textId, double& height)
{
    AcDbObjectPointer<AcDbText> text(textId, AcDb::kForRead);
    TextXData data;
    if (text.openStatus() != Acad::eOk || !readTextXData(text.object(), data) || shortValue(data.scale) == 0)
        return false;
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
    return unit != 0 && height > 0.0 && text->setHeight(shortValue(data.scale) * height / unit) == Acad::eOk;
}
