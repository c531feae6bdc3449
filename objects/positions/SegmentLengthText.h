#pragma once
// The text a segment label shows: the segment's length in the drawing's length unit (centimetres
// or millimetres) with its radius, the range of a variable segment with its step from bar to bar,
// a circle bar's overlap, or the run of a running-metre bar.
#include "mfc/CString.h"

#include <functional>
#include <optional>

struct SegmentLabelRunningMeter {
    // Millimetres: the length to be ordered, the stock bar's length and the lap.
    int run = 0;
    int base = 0;
    int lap = 0;
};

struct SegmentLabelValues {
    int lenType = 0;
    // The shape's cut length and radius of the segment (mm); kRunningMeterLength for the run.
    int length = 0;
    int radius = 0;
    // The segment's signed included angle (radians).
    double angle = 0.0;
    double startLength = 0.0;
    double endLength = 0.0;
    // Bars of the position.
    int pieces = 0;
    // The position lists its variable bars by letter: the segment shows its letter.
    bool showsLetter = false;
    CString letter;
    bool centimetres = true;
    // None when the running-metre data cannot be opened.
    std::optional<SegmentLabelRunningMeter> runningMeter;
};

// The German term in the drawing's text language.
using TermTranslation = std::function<CString(const wchar_t* term)>;

// Nothing is shown for a segment without length, except a circle bar's overlap.
bool showsSegmentLabel(const SegmentLabelValues& values);
CString segmentLabelText(const SegmentLabelValues& values, const TermTranslation& translate);
