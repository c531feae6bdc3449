// The drawing's side of AcGiTextStyle: a text style of the graphics from a text style record.
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTableRecord.h"
#include "gi/AcGiTextStyle.h"

// Copies the record's names, sizes and flags into the style. A record that fails to open returns
// its status before the style is touched. The one text pointer serves three names in turn, so each
// must reach its setter before the next call overwrites it.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle, const AcDbObjectId& textStyleId)
{
    AcDbObjectPointer<AcDbTextStyleTableRecord> record(textStyleId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return record.openStatus();
    const ACHAR* text = nullptr;
    record->getName(text);
    textStyle.setStyleName(text);
    record->fileName(text);
    textStyle.setFileName(text);
    record->bigFontFileName(text);
    textStyle.setBigFontFileName(text);
    textStyle.setTextSize(record->textSize());
    textStyle.setXScale(record->xScale());
    textStyle.setObliquingAngle(record->obliquingAngle());
    textStyle.setBackward((record->flagBits() & AcDbTextStyleTableRecord::kBackwards) != 0);
    textStyle.setUpsideDown((record->flagBits() & AcDbTextStyleTableRecord::kUpsideDown) != 0);
    return Acad::eOk;
}
