#pragma once
#include "db/AcDbSymbolTableRecord.h"

// A text style: the font files, a fixed height (0 = asked for each text), the width factor, the
// obliquing angle and the generation flags.
class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);

    // Generation flags.
    static constexpr Adesk::UInt8 kBackwards = 0x2;
    static constexpr Adesk::UInt8 kUpsideDown = 0x4;

    AcDbTextStyleTableRecord();
    ~AcDbTextStyleTableRecord() override;

    // The first forms are copies freed with acutDelString.
    Acad::ErrorStatus fileName(ACHAR*& name) const;
    Acad::ErrorStatus fileName(const ACHAR*& name) const;
    Acad::ErrorStatus setFileName(const ACHAR* name);
    Acad::ErrorStatus bigFontFileName(ACHAR*& name) const;
    Acad::ErrorStatus bigFontFileName(const ACHAR*& name) const;
    Acad::ErrorStatus setBigFontFileName(const ACHAR* name);

    double textSize() const;
    // eInvalidInput for a negative height.
    Acad::ErrorStatus setTextSize(double height);
    double xScale() const;
    // eInvalidInput unless the factor is positive.
    Acad::ErrorStatus setXScale(double factor);
    // Radians from the vertical, positive to the right.
    double obliquingAngle() const;
    // eInvalidInput beyond 85 degrees either way.
    Acad::ErrorStatus setObliquingAngle(double angle);
    // The height last used with this style.
    double priorSize() const;
    Acad::ErrorStatus setPriorSize(double height);

    Adesk::UInt8 flagBits() const;
    void setFlagBits(Adesk::UInt8 flags);
    bool isVertical() const;
    void setIsVertical(bool vertical);
    bool isShapeFile() const;
    void setIsShapeFile(bool shapeFile);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The current text style cannot be erased.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    std::wstring fileName_;
    std::wstring bigFontFileName_;
    double textSize_ = 0.0;
    double xScale_ = 1.0;
    double obliquingAngle_ = 0.0;
    double priorSize_ = 2.5;
    Adesk::UInt8 flagBits_ = 0;
    bool vertical_ = false;
    bool shapeFile_ = false;
};
