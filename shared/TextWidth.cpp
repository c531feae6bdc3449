#include "TextWidth.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "db/AcDbTextStyleTable.h"

namespace {

// A text that is never added to the drawing, right-aligned at the origin: its position is then
// minus its width.
double rightAlignedPosition(AcDbObjectId styleId, double widthFactor, const CString& text, double height)
{
    AcDbText measured(AcGePoint3d::kOrigin, text, styleId, height, 0.0);
    measured.setHorizontalMode(AcDb::kTextRight);
    measured.setWidthFactor(widthFactor);
    measured.adjustAlignment(acdbHostApplicationServices()->workingDatabase());
    return measured.position().x;
}

} // namespace

double getTextWidth(const AcGiTextStyle& style, const CString& text)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr)
        return 0.0;
    AcDbObjectPointer<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
    AcDbTextStyleTableRecord* record = nullptr;
    if (table.openStatus() != Acad::eOk || table->getAt(style.styleName(), record, AcDb::kForRead) != Acad::eOk)
        return 0.0;
    const AcDbObjectId styleId = record->objectId();
    const double widthFactor = record->xScale();
    record->close();
    table.close();
    return rightAlignedPosition(styleId, widthFactor, text, style.textSize());
}

double getTextWidthByStyleId(AcDbObjectId styleId, const CString& text, double height)
{
    AcDbObjectPointer<AcDbTextStyleTableRecord> record(styleId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return 0.0;
    const double widthFactor = record->xScale();
    record.close();
    return rightAlignedPosition(styleId, widthFactor, text, height);
}

double getHalfTextWidth(const AcGiTextStyle& style, const CString& text)
{
    return 0.5 * getTextWidth(style, text);
}
