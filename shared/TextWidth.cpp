#include "TextWidth.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"
#include "db/AcDbTextStyleTable.h"

std::optional<double> getStyleWidthFactor(const AcGiTextStyle& style)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr)
        return std::nullopt;
    AcDbObjectPointer<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
    AcDbTextStyleTableRecord* record = nullptr;
    if (table.openStatus() != Acad::eOk || table->getAt(style.styleName(), record, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    const double widthFactor = record->xScale();
    record->close();
    return widthFactor;
}

double getTextWidthWithFactor(double widthFactor, const CString& text, double height)
{
    // A text that is never added to the drawing, right-aligned at the origin: its position is then
    // minus its width.
    AcDbText measured(AcGePoint3d::kOrigin, text, AcDbObjectId::kNull, height, 0.0);
    measured.setHorizontalMode(AcDb::kTextRight);
    measured.setWidthFactor(widthFactor);
    measured.adjustAlignment(acdbHostApplicationServices()->workingDatabase());
    return measured.position().x;
}

double getTextWidth(const AcGiTextStyle& style, const CString& text)
{
    const std::optional<double> widthFactor = getStyleWidthFactor(style);
    return widthFactor ? getTextWidthWithFactor(*widthFactor, text, style.textSize()) : 0.0;
}

double getTextWidthByStyleId(AcDbObjectId styleId, const CString& text, double height)
{
    AcDbObjectPointer<AcDbTextStyleTableRecord> record(styleId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return 0.0;
    const double widthFactor = record->xScale();
    record.close();
    return getTextWidthWithFactor(widthFactor, text, height);
}

double getHalfTextWidth(const AcGiTextStyle& style, const CString& text)
{
    return 0.5 * getTextWidth(style, text);
}
