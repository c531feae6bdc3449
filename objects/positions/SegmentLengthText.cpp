/*
 * Turns the plain values of one segment label into its text, without opening any drawing object.
 * segmentLabelText picks the form: the running-metre length is tested first, then the length type,
 * and each form has its own helper or a short expression. Lengths and radii come in as millimetres
 * and are brought to the label's unit only as they are written. showsSegmentLabel answers
 * separately whether there is anything to show; segmentLabelText does not consult it.
 */
#include "SegmentLengthText.h"

#include "BarShapeValues.h"
#include "NarrowValues.h"
#include "SegmentLengthTypes.h"

#include "NumberText.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerMetre = 1000.0;

CString inUnit(int millimetres, bool centimetres)
{
    // Integer division drops the odd millimetres: 1259 reads 125 in centimetres.
    return intToString(centimetres ? millimetres / 10 : millimetres);
}

CString inUnit(double millimetres, bool centimetres)
{
    return inUnit(clampedTo<int>(millimetres), centimetres);
}

// The difference from one bar to the next.
CString stepText(double difference, int pieces)
{
    // n bars have n - 1 steps between them: 5 bars from 1000 to 1400 give 400 / 4 = 100mm. Below
    // two bars the divisor stays 1, which avoids dividing by zero.
    const int steps = pieces < 2 ? 1 : pieces - 1;
    return doubleToString(difference / steps, 0, 0) + L"mm";
}

// Whole centimetres of the radius an arc of that length has at that included angle.
double radiusCentimetres(double length, double angle)
{
    // A segment without an included angle has no arc radius to compute, so 0 stands in and the
    // division is avoided.
    if (angle == 0.0)
        return 0.0;
    // Formatting without decimals and reading the text back makes later sums use the whole
    // centimetres.
    return textToDouble(doubleToString(length / angle / 10.0, 0, 0));
}

CString runningMeterText(const SegmentLabelValues& values, const TermTranslation& translate)
{
    const SegmentLabelRunningMeter run = values.runningMeter.value_or(SegmentLabelRunningMeter{});
    CString text = doubleToString(run.run / kMillimetresPerMetre, 2, 0) + L" " + translate(L"Lfm") + L", " +
                   translate(L"Basislänge") + L" ";
    // Without the data the run above is 0 and the text ends after the base length's term.
    if (!values.runningMeter)
        return text;
    const CString lap = values.centimetres ? intToString(run.lap / 10) + L"cm" : intToString(run.lap) + L"mm";
    return text + doubleToString(run.base / kMillimetresPerMetre, 1, 0) + L"m,  " + translate(L"Stosslänge") + L" >" +
           lap;
}

CString variableArcText(const SegmentLabelValues& values, const TermTranslation& translate)
{
    const double angle = std::fabs(values.angle);
    const double start = radiusCentimetres(values.startLength, angle);
    const double end = radiusCentimetres(values.endLength, angle);
    // The radii are whole centimetres, so a millimetre label multiplies by 10: 52 reads 520.
    const int shownFactor = values.centimetres ? 1 : 10;
    // The step is taken from the rounded radii, so it agrees with the range, and stays in
    // millimetres for either unit: 50 to 80 cm over 4 bars gives 300 / 3 = 100mm.
    return translate(L"Ra") + doubleToString(start * shownFactor, 0, 0) + L"-" +
           doubleToString(end * shownFactor, 0, 0) + L" " + translate(L"dr") + L"=" +
           stepText((end - start) * 10.0, values.pieces);
}

CString variableStraightText(const SegmentLabelValues& values, const TermTranslation& translate)
{
    // Here the step comes from the unrounded lengths.
    return inUnit(values.startLength, values.centimetres) + L"-" + inUnit(values.endLength, values.centimetres) + L" " +
           translate(L"dl") + L"=" + stepText(values.endLength - values.startLength, values.pieces);
}

} // namespace

bool showsSegmentLabel(const SegmentLabelValues& values)
{
    return values.length != 0 || values.lenType == kLenTypeCircleOverlap;
}

CString segmentLabelText(const SegmentLabelValues& values, const TermTranslation& translate)
{
    const bool cm = values.centimetres;
    // Must come before the length types, or the marker value would be printed as an ordinary
    // length.
    if (values.length == kRunningMeterLength)
        return runningMeterText(values, translate);
    if (values.lenType == kLenTypeFixed) {
        CString text = inUnit(values.length, cm);
        if (values.radius != 0)
            text += L" " + translate(L"Ra") + inUnit(values.radius, cm);
        return text;
    }
    if (isVariableLenType(values.lenType)) {
        if (values.showsLetter)
            return values.letter;
        return values.radius != 0 ? variableArcText(values, translate) : variableStraightText(values, translate);
    }
    // The overlap is read from startLength, which is why it can show while length is 0.
    if (values.lenType == kLenTypeCircleOverlap)
        return translate(L"ü") + L" " + inUnit(values.startLength, cm);
    if (values.lenType == kLenTypeCircleEntry)
        return inUnit(values.length, cm) + L" " + translate(L"Ra") + inUnit(values.radius, cm);
    return CString();
}
