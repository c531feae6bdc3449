/*
 * Spreads bar lengths evenly between two end lengths and works out which neighbouring bars share
 * one cut length. The counts from bundleGroups go on to bundleLengths and bundleAverage with the
 * same start and end lengths, because the step is derived again from the sum of the counts.
 */
#include "VariableLengths.h"

#include "CentimetreLengths.h"

#include "RealComparisons.h"

#include <cmath>

namespace {

// The step from bar to bar; nothing to step over with a single bar.
double barStep(double startLength, double endLength, int bars)
{
    return bars > 1 ? (endLength - startLength) / (bars - 1) : 0.0;
}

int sumOf(const AcArray<int>& values)
{
    int sum = 0;
    for (int i = 0; i < values.length(); ++i)
        sum += values[i];
    return sum;
}

} // namespace

AcArray<double> singleBarLengths(double startLength, double endLength, int count)
{
    AcArray<double> lengths;
    const double step = barStep(startLength, endLength, count);
    for (int i = 0; i < count; ++i)
        lengths.append(roundToCentimetres(startLength + step * i));
    return lengths;
}

// From 1000 to 1300 with 4 bars and a bundle step of 200 the bar step is 100: the sum reaches 200
// at the third bar, which opens a new bundle, and the result is {2, 2}.
AcArray<int> bundleGroups(double startLength, double endLength, int bundleStep, int pieces)
{
    AcArray<int> groups;
    if (pieces <= 0)
        return groups;
    if (pieces == 1) {
        groups.append(1);
        return groups;
    }
    const double step = std::fabs(barStep(startLength, endLength, pieces));
    int groupSize = 1;
    double sum = 0.0;
    for (int bar = 0; bar < pieces - 2; ++bar) {
        sum += step;
        if (isGreaterEqualDouble(sum, bundleStep)) {
            groups.append(groupSize);
            groupSize = 1;
            // The remainder is carried over, so rounding to whole bars does not add up along the
            // run.
            sum -= bundleStep;
        } else {
            ++groupSize;
        }
    }
    // The loop stops one bar short; the last bar joins the open bundle, which makes the counts add
    // up to pieces.
    groups.append(groupSize + 1);
    if (endLength < startLength)
        groups.reverse();
    return groups;
}

AcArray<double> bundleLengths(double startLength, double endLength, const AcArray<int>& groups)
{
    AcArray<int> ordered = groups;
    double step = barStep(startLength, endLength, sumOf(groups));
    double length = startLength;
    const bool decreasing = step < 0.0;
    // Works from the shorter end up, then turns the result round to match the order of groups
    // again.
    if (decreasing) {
        ordered.reverse();
        step = -step;
        length = endLength;
    }
    AcArray<double> lengths;
    for (int i = 0; i < ordered.length(); ++i) {
        lengths.append(roundToCentimetres(length));
        length += ordered[i] * step;
    }
    if (decreasing)
        lengths.reverse();
    return lengths;
}

double bundleAverage(double startLength, double endLength, const AcArray<int>& groups)
{
    const int bars = sumOf(groups);
    if (bars == 0)
        return (startLength + endLength) / 2.0;
    const AcArray<double> lengths = bundleLengths(startLength, endLength, groups);
    double sum = 0.0;
    for (int i = 0; i < groups.length(); ++i)
        sum += groups[i] * lengths[i];
    return sum / bars;
}
