/*
 * Stores the plot settings of an object and files them to and from a drawing. Setters check their
 * input first, then assert write access and then assign, so a refused value changes nothing;
 * getters assert read access and copy out or return the field. The text accessors share getText
 * and setText. dwgOutFields and dwgInFields must handle the same fields in the same order, after
 * those of AcDbObject and a version number.
 */
#include "db/AcDbPlotSettings.h"

#include "db/FiledFields.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbPlotSettings, AcDbObject, ACRX_CONSTRUCTOR(AcDbPlotSettings), L"PLOTSETTINGS")

namespace {
// Written ahead of the fields by dwgOutFields and passed to readFiledVersion by dwgInFields. A
// change to the fields or their order alters the filed layout, which this number identifies.
constexpr Adesk::Int16 kPlotSettingsVersion = 1;

// True when no value is NaN or infinite. The setters need it beside their range tests because
// comparisons with NaN are false: a NaN width would pass `width < 0.0` unnoticed.
bool allFinite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}
} // namespace

AcDbPlotSettings::AcDbPlotSettings() = default;
AcDbPlotSettings::~AcDbPlotSettings() = default;

// Hands out a pointer into the field's own buffer, not a copy, so a later setText on that field
// can leave the caller's pointer dangling. An empty field gives an empty string, not null.
Acad::ErrorStatus AcDbPlotSettings::getText(const std::wstring& field, const ACHAR*& text) const
{
    assertReadEnabled();
    text = field.c_str();
    return Acad::eOk;
}

// Null is refused before write access is asserted; an empty string is accepted and clears the
// field. The text is copied, so the caller keeps its own buffer.
Acad::ErrorStatus AcDbPlotSettings::setText(std::wstring& field, const ACHAR* text)
{
    if (text == nullptr)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    field = text;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotSettingsName(const ACHAR*& name) const
{
    return getText(plotSettingsName_, name);
}

Acad::ErrorStatus AcDbPlotSettings::setPlotSettingsName(const ACHAR* name)
{
    return setText(plotSettingsName_, name);
}

Acad::ErrorStatus AcDbPlotSettings::getPlotCfgName(const ACHAR*& name) const
{
    return getText(plotCfgName_, name);
}

Acad::ErrorStatus AcDbPlotSettings::setPlotCfgName(const ACHAR* name)
{
    return setText(plotCfgName_, name);
}

Acad::ErrorStatus AcDbPlotSettings::getCanonicalMediaName(const ACHAR*& name) const
{
    return getText(canonicalMediaName_, name);
}

Acad::ErrorStatus AcDbPlotSettings::setCanonicalMediaName(const ACHAR* name)
{
    return setText(canonicalMediaName_, name);
}

Acad::ErrorStatus AcDbPlotSettings::getCurrentStyleSheet(const ACHAR*& name) const
{
    return getText(currentStyleSheet_, name);
}

Acad::ErrorStatus AcDbPlotSettings::setCurrentStyleSheet(const ACHAR* name)
{
    return setText(currentStyleSheet_, name);
}

Acad::ErrorStatus AcDbPlotSettings::getPlotPaperSize(double& width, double& height) const
{
    assertReadEnabled();
    width = paperWidth_;
    height = paperHeight_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotPaperSize(double width, double height)
{
    // Zero is allowed, since 0 by 0 is what a new object holds before a medium is taken.
    if (!allFinite({width, height}) || width < 0.0 || height < 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    paperWidth_ = width;
    paperHeight_ = height;
    return Acad::eOk;
}

AcDbPlotSettings::PlotPaperUnits AcDbPlotSettings::plotPaperUnits() const
{
    assertReadEnabled();
    return paperUnits_;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotPaperUnits(PlotPaperUnits units)
{
    // An enum argument can carry a cast integer outside its enumerators. The two comparisons
    // suffice because the values run without gaps from kInches (0) to kPixels (2); a new unit has
    // to extend that run and this bound.
    if (units < kInches || units > kPixels)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    paperUnits_ = units;
    return Acad::eOk;
}

AcDbPlotSettings::PlotRotation AcDbPlotSettings::plotRotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotRotation(PlotRotation rotation)
{
    // The values count quarter turns, not degrees: k270degrees is 3, so a caller who casts the
    // number 90 is refused.
    if (rotation < k0degrees || rotation > k270degrees)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcDbPlotSettings::PlotType AcDbPlotSettings::plotType() const
{
    assertReadEnabled();
    return plotType_;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotType(PlotType type)
{
    if (type < kDisplay || type > kLayout)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    plotType_ = type;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getCustomPrintScale(double& numerator, double& denominator) const
{
    assertReadEnabled();
    numerator = scaleNumerator_;
    denominator = scaleDenominator_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setCustomPrintScale(double numerator, double denominator)
{
    // Both parts must be above zero, so that the quotient is defined and positive. For example, 1
    // and 50 are accepted and mean a scale of 0.02, while 1 and 0 are refused.
    if (!allFinite({numerator, denominator}) || numerator <= 0.0 || denominator <= 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    scaleNumerator_ = numerator;
    scaleDenominator_ = denominator;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotOrigin(double& x, double& y) const
{
    assertReadEnabled();
    x = originX_;
    y = originY_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotOrigin(double x, double y)
{
    // Negative offsets are fine here, unlike in the paper size; the values need only be finite.
    if (!allFinite({x, y}))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    originX_ = x;
    originY_ = y;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::getPlotWindowArea(double& xMin, double& yMin, double& xMax, double& yMax) const
{
    assertReadEnabled();
    xMin = windowXMin_;
    yMin = windowYMin_;
    xMax = windowXMax_;
    yMax = windowYMax_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotWindowArea(double xMin, double yMin, double xMax, double yMax)
{
    if (!allFinite({xMin, yMin, xMax, yMax}))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // The corners may come in any order and are stored sorted on each axis, so min never exceeds
    // max. For example, (10, 2, 4, 8) is kept as xMin 4, yMin 2, xMax 10, yMax 8.
    windowXMin_ = std::fmin(xMin, xMax);
    windowYMin_ = std::fmin(yMin, yMax);
    windowXMax_ = std::fmax(xMin, xMax);
    windowYMax_ = std::fmax(yMin, yMax);
    return Acad::eOk;
}

bool AcDbPlotSettings::plotPlotStyles() const
{
    assertReadEnabled();
    return plotPlotStyles_;
}

Acad::ErrorStatus AcDbPlotSettings::setPlotPlotStyles(bool plot)
{
    assertWriteEnabled();
    plotPlotStyles_ = plot;
    return Acad::eOk;
}

bool AcDbPlotSettings::showPlotStyles() const
{
    assertReadEnabled();
    return showPlotStyles_;
}

Acad::ErrorStatus AcDbPlotSettings::setShowPlotStyles(bool show)
{
    assertWriteEnabled();
    showPlotStyles_ = show;
    return Acad::eOk;
}

// Reads what dwgOutFields wrote, in the same order. Text and doubles go straight into the members,
// while the three enums wait in locals until they are checked; after an error the object may
// therefore hold a mixture of new and previous values.
Acad::ErrorStatus AcDbPlotSettings::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 version = 0;
    if ((status = readFiledVersion(filer, kPlotSettingsVersion, version)) != Acad::eOk)
        return status;
    readFiledText(filer, plotSettingsName_);
    readFiledText(filer, plotCfgName_);
    readFiledText(filer, canonicalMediaName_);
    readFiledText(filer, currentStyleSheet_);
    filer->readDouble(&paperWidth_);
    filer->readDouble(&paperHeight_);
    // The enums are filed as 16-bit integers, so they are read into that type and not through a
    // pointer to the enum, whose size may differ.
    Adesk::Int16 units = 0;
    Adesk::Int16 rotation = 0;
    Adesk::Int16 type = 0;
    filer->readInt16(&units);
    filer->readInt16(&rotation);
    filer->readInt16(&type);
    filer->readDouble(&scaleNumerator_);
    filer->readDouble(&scaleDenominator_);
    filer->readDouble(&originX_);
    filer->readDouble(&originY_);
    filer->readDouble(&windowXMin_);
    filer->readDouble(&windowYMin_);
    filer->readDouble(&windowXMax_);
    filer->readDouble(&windowYMax_);
    filer->readBool(&plotPlotStyles_);
    filer->readBool(&showPlotStyles_);
    // The single reads are not tested one by one; the filer's status is asked once after the last.
    // It comes before the range test so that a failed read reports the filer's own error.
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // Filed numbers get the same limits as the setters apply, before any is cast. A rotation of 4,
    // for instance, ends the read with an error and leaves all three enum members as they were.
    if (units < kInches || units > kPixels || rotation < k0degrees || rotation > k270degrees || type < kDisplay ||
        type > kLayout)
        return Acad::eDwgObjectImproperlyRead;
    paperUnits_ = static_cast<PlotPaperUnits>(units);
    rotation_ = static_cast<PlotRotation>(rotation);
    plotType_ = static_cast<PlotType>(type);
    return Acad::eOk;
}

// The order of the writes is the filed format, so a reordering here needs the same one in
// dwgInFields. A failure in the base class ends it before any field of this class is written.
Acad::ErrorStatus AcDbPlotSettings::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeInt16(kPlotSettingsVersion);
    filer->writeString(plotSettingsName_.c_str());
    filer->writeString(plotCfgName_.c_str());
    filer->writeString(canonicalMediaName_.c_str());
    filer->writeString(currentStyleSheet_.c_str());
    filer->writeDouble(paperWidth_);
    filer->writeDouble(paperHeight_);
    // Enums are filed by number, so renumbering their enumerators would change the meaning of
    // drawings already saved.
    filer->writeInt16(static_cast<Adesk::Int16>(paperUnits_));
    filer->writeInt16(static_cast<Adesk::Int16>(rotation_));
    filer->writeInt16(static_cast<Adesk::Int16>(plotType_));
    filer->writeDouble(scaleNumerator_);
    filer->writeDouble(scaleDenominator_);
    filer->writeDouble(originX_);
    filer->writeDouble(originY_);
    filer->writeDouble(windowXMin_);
    filer->writeDouble(windowYMin_);
    filer->writeDouble(windowXMax_);
    filer->writeDouble(windowYMax_);
    filer->writeBool(plotPlotStyles_);
    filer->writeBool(showPlotStyles_);
    return filer->filerStatus();
}
