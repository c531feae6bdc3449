#pragma once
// The totals of a bar over its segment labels: its cut length, its length with every variable
// segment at its start or end, the letters and lengths of a variable-length position. Millimetres;
// totals are truncated to whole centimetres.
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <optional>
#include <vector>

// What one segment label that could be opened contributes, in list order.
struct SegmentLengthEntry {
    int lenType = 0;
    double startLength = 0.0;
    double endLength = 0.0;
    // The shape's cut length of the entry's segment (segment 3 for a circle entry);
    // kRunningMeterLength for the running-metre segment.
    int segmentLength = 0;
};

// The bar's cut length. bundles: the position's bundle groups when a variable segment is cut in
// bundles; runningMeter: the running-metre data's length, none when the data cannot be opened.
int barTotalLength(const std::vector<SegmentLengthEntry>& entries, const std::optional<AcArray<int>>& bundles,
                   std::optional<int> runningMeter);
// The bar with every variable segment at its start / end length. The running-metre segment counts
// its run here as well.
int barStartLength(const std::vector<SegmentLengthEntry>& entries, std::optional<int> runningMeter);
int barEndLength(const std::vector<SegmentLengthEntry>& entries, std::optional<int> runningMeter);
// The sum of the variable segments' growth from start to end.
int barTotalDelta(const std::vector<SegmentLengthEntry>& entries);

// The letter of the variable segment that has that many variable segments before it: A .. J, then Z.
CString variableSegmentLetter(int variablesBefore);

// Bar k's length: the fixed part plus every variable segment's k-th length.
AcArray<double> variableBarLengths(double fixedLength, const std::vector<AcArray<double>>& variableLengths, int steps);
