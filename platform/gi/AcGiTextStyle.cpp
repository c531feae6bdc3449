#include "gi/AcGiTextStyle.h"

#include "gi/TextControlCodes.h"
#include "gi/TextMetrics.h"

namespace {
constexpr int kFontLoaded = 1;
constexpr int kBigFontLoaded = 2;
} // namespace

AcGiTextStyle::AcGiTextStyle(const ACHAR* fileName, const ACHAR* bigFontFileName, double textSize,
                             double xScale, double obliquingAngle, bool isBackward, bool isUpsideDown,
                             const ACHAR* styleName)
    : textSize_(textSize), xScale_(xScale), obliquingAngle_(obliquingAngle), isBackward_(isBackward),
      isUpsideDown_(isUpsideDown) {
    setFileName(fileName);
    setBigFontFileName(bigFontFileName);
    setStyleName(styleName);
}

int AcGiTextStyle::loadStyleRec(AcDbDatabase*) const {
    return kFontLoaded | (bigFontFileName_.empty() ? 0 : kBigFontLoaded);
}

AcGePoint2d AcGiTextStyle::extents(const ACHAR* text, Adesk::Boolean penups, int length, Adesk::Boolean raw,
                                   AcGiWorldDraw* context) const {
    AcGePoint2d extMin;
    AcGePoint2d extMax;
    extentsBox(text, penups, length, raw, extMin, extMax, context);
    return {extMax.x - extMin.x, extMax.y - extMin.y};
}

void AcGiTextStyle::extentsBox(const ACHAR* text, Adesk::Boolean penups, int length, Adesk::Boolean raw,
                               AcGePoint2d& extMin, AcGePoint2d& extMax, AcGiWorldDraw*) const {
    const TextMetrics::TextBox box =
        TextMetrics::textBox(shownText(text, length, raw), textSize_, xScale_, obliquingAngle_, penups);
    extMin = box.min;
    extMax = box.max;
}
