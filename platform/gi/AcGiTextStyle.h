#pragma once
#include "ge/AcGePoint2d.h"
#include "rx/Acad.h"
#include "rx/Adesk.h"

#include <string>

class AcDbDatabase;
class AcDbObjectId;
class AcGiWorldDraw;

// A text style as graphics use it: the font, the text size (height of a capital letter), the
// width factor (x scale), the obliquing angle and the backward and upside-down flags. Every font
// measures with the platform's one set of metrics, so that widths are the same on every machine.
class AcGiTextStyle {
public:
    AcGiTextStyle() = default;
    AcGiTextStyle(const ACHAR* fileName, const ACHAR* bigFontFileName, double textSize, double xScale,
                  double obliquingAngle, bool isBackward = false, bool isUpsideDown = false,
                  const ACHAR* styleName = nullptr);

    const ACHAR* fileName() const { return fileName_.c_str(); }
    void setFileName(const ACHAR* fileName) { fileName_ = fileName ? fileName : L""; }
    const ACHAR* bigFontFileName() const { return bigFontFileName_.c_str(); }
    void setBigFontFileName(const ACHAR* fileName) { bigFontFileName_ = fileName ? fileName : L""; }
    const ACHAR* styleName() const { return styleName_.c_str(); }
    void setStyleName(const ACHAR* styleName) { styleName_ = styleName ? styleName : L""; }

    double textSize() const { return textSize_; }
    void setTextSize(double size) { textSize_ = size; }
    double xScale() const { return xScale_; }
    void setXScale(double xScale) { xScale_ = xScale; }
    double obliquingAngle() const { return obliquingAngle_; }
    void setObliquingAngle(double angle) { obliquingAngle_ = angle; }
    bool isBackward() const { return isBackward_; }
    void setBackward(bool isBackward) { isBackward_ = isBackward; }
    bool isUpsideDown() const { return isUpsideDown_; }
    void setUpsideDown(bool isUpsideDown) { isUpsideDown_ = isUpsideDown; }

    // Makes the style's fonts ready for measuring and drawing; answers which loaded (1 the font,
    // 2 the big font). The platform's metrics are always there, so the font always loads.
    int loadStyleRec(AcDbDatabase* database = nullptr) const;

    // The width and height of the text: the size of extentsBox's box.
    AcGePoint2d extents(const ACHAR* text, Adesk::Boolean penups, int length, Adesk::Boolean raw,
                        AcGiWorldDraw* context = nullptr) const;
    // The text's box in its own frame: x along the baseline from the insertion point, y up from the
    // baseline to the top of the capitals; length -1 measures the whole string; a text that is not
    // raw is measured as shown (%% and \U+ codes replaced); without penups the spaces at either
    // end do not count.
    void extentsBox(const ACHAR* text, Adesk::Boolean penups, int length, Adesk::Boolean raw,
                    AcGePoint2d& extMin, AcGePoint2d& extMax, AcGiWorldDraw* context = nullptr) const;

private:
    std::wstring fileName_;
    std::wstring bigFontFileName_;
    std::wstring styleName_;
    double textSize_ = 1.0;
    double xScale_ = 1.0;
    double obliquingAngle_ = 0.0;
    bool isBackward_ = false;
    bool isUpsideDown_ = false;
};

// Fills the style from a text style record of the drawing (fonts, size, width factor, obliquing
// angle, flags, name). The drawing's side lives with the database.
Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& textStyle, const AcDbObjectId& textStyleId);
