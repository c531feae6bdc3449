#include "BendingScheduleText.h"

#include "BarShapeValues.h"
#include "NarrowValues.h"
#include "SegmentLengthTypes.h"

#include "NumberText.h"

namespace {

CString lowerCase(CString text)
{
    text.MakeLower();
    return text;
}

CString runningMeterText(const ScheduleRunningMeter& runningMeter)
{
    return doubleToString(runningMeter.run / 1000.0, 2, 0) + L" " + lowerCase(runningMeter.runWord) + L", " +
           lowerCase(runningMeter.baseWord) + L" " + doubleToString(runningMeter.base / 1000.0, 1, 0) + L" m";
}

} // namespace

CString bendingScheduleText(const ScheduleSegment& segment, const ScheduleRunningMeter& runningMeter)
{
    if (isVariableLenType(segment.lenType))
        return segment.letter;
    if (segment.lenType == kLenTypeCircleOverlap)
        return CString(L"\u00FC ") + intToString(clampedTo<int>(segment.startLength) / 10);
    if (segment.lenType != kLenTypeFixed && segment.lenType != kLenTypeCircleEntry)
        return CString();
    if (segment.length == kRunningMeterLength)
        return runningMeterText(runningMeter);
    if (segment.length <= 0)
        return CString();
    CString text = intToString(segment.length / 10);
    if (segment.radius > 0)
        text += CString(L" Ra") + intToString(segment.radius / 10);
    return text;
}
