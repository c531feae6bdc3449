/*
 * Adds up the segment entries of a bar into its cut length, its lengths at either end of a
 * variable-length position and its growth between them. What an entry contributes depends on its
 * lenType; a type that no branch names adds nothing. Sums run in double and are cut to whole
 * centimetres once, at the end, while the growth keeps its millimetres.
 */
#include "BarTotals.h"

#include "BarShapeValues.h"
#include "CentimetreLengths.h"
#include "NarrowValues.h"
#include "SegmentLengthTypes.h"
#include "VariableLengths.h"

#include <cmath>

namespace {

enum class VariableEnd { kStart, kEnd };

// The running-metre segment stands for its run; -1 is a marker, never a length.
double fixedSegmentLength(int segmentLength, std::optional<int> runningMeter)
{
    // Without running-metre data the segment counts as 0, so the marker -1 never reaches a sum.
    if (segmentLength == kRunningMeterLength)
        return runningMeter.value_or(0);
    return segmentLength;
}

// Only variable segments differ between the two ends; both circle types add their startLength
// either way. Each such length loses its fraction of a millimetre before it is added.
int barLengthAtEnd(const std::vector<SegmentLengthEntry>& entries, std::optional<int> runningMeter, VariableEnd end)
{
    double sum = 0.0;
    for (const SegmentLengthEntry& entry : entries) {
        if (entry.lenType == kLenTypeFixed)
            sum += fixedSegmentLength(entry.segmentLength, runningMeter);
        else if (isVariableLenType(entry.lenType))
            sum += std::trunc(end == VariableEnd::kStart ? entry.startLength : entry.endLength);
        else if (entry.lenType == kLenTypeCircleOverlap || entry.lenType == kLenTypeCircleEntry)
            sum += std::trunc(entry.startLength);
    }
    return truncateToCentimetres(sum);
}

} // namespace

int barTotalLength(const std::vector<SegmentLengthEntry>& entries, const std::optional<AcArray<int>>& bundles,
                   std::optional<int> runningMeter)
{
    // A variable segment counts with its average: the one over the bundle groups when bundles are
    // given, else the midpoint, so 1000 to 1501 adds 1250.
    double sum = 0.0;
    for (const SegmentLengthEntry& entry : entries) {
        if (entry.lenType == kLenTypeFixed)
            sum += fixedSegmentLength(entry.segmentLength, runningMeter);
        else if (isVariableLenType(entry.lenType))
            sum += std::trunc(bundles ? bundleAverage(entry.startLength, entry.endLength, *bundles)
                                      : (entry.startLength + entry.endLength) * 0.5);
        else if (entry.lenType == kLenTypeCircleOverlap)
            sum += entry.startLength;
        else if (entry.lenType == kLenTypeCircleEntry)
            sum += entry.segmentLength;
    }
    return truncateToCentimetres(sum);
}

int barStartLength(const std::vector<SegmentLengthEntry>& entries, std::optional<int> runningMeter)
{
    return barLengthAtEnd(entries, runningMeter, VariableEnd::kStart);
}

int barEndLength(const std::vector<SegmentLengthEntry>& entries, std::optional<int> runningMeter)
{
    return barLengthAtEnd(entries, runningMeter, VariableEnd::kEnd);
}

int barTotalDelta(const std::vector<SegmentLengthEntry>& entries)
{
    double delta = 0.0;
    // Truncates each difference, not the lengths themselves: 1000.6 to 1250.2 adds 249, while the
    // truncated lengths lie 250 apart.
    for (const SegmentLengthEntry& entry : entries)
        if (isVariableLenType(entry.lenType))
            delta += std::trunc(entry.endLength - entry.startLength);
    return clampedTo<int>(delta);
}

CString variableSegmentLetter(int variablesBefore)
{
    constexpr int kLetters = 10;
    // The count doubles as an index from A: 0 gives A and 9 gives J. A negative count gets Z too.
    if (variablesBefore < 0 || variablesBefore >= kLetters)
        return CString(L"Z");
    return CString(static_cast<wchar_t>(L'A' + variablesBefore));
}

AcArray<double> variableBarLengths(double fixedLength, const std::vector<AcArray<double>>& variableLengths, int steps)
{
    AcArray<double> lengths;
    // A variable segment with fewer lengths than steps adds nothing to the bars past its end; with
    // steps at 0 the list stays empty.
    for (int k = 0; k < steps; ++k) {
        double length = fixedLength;
        for (const AcArray<double>& variable : variableLengths)
            if (k < variable.length())
                length += variable[k];
        lengths.append(length);
    }
    return lengths;
}
