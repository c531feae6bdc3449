#pragma once
// The text the bending schedule writes at one segment of a bar: its length in whole centimetres
// (and its radius), the letter of a variable segment, the overlap of a circle bar, or the run of a
// running-metre bar.
#include "mfc/CString.h"

struct ScheduleSegment {
    int lenType = 0;
    // Millimetres: the overlap of a circle bar.
    double startLength = 0.0;
    // The letter of a variable segment.
    CString letter;
    // The shape's cut length and radius of the segment (mm).
    int length = 0;
    int radius = 0;
};

struct ScheduleRunningMeter {
    // Millimetres; 0 when the running-metre data cannot be opened.
    int run = 0;
    int base = 0;
    // The translations of "Lfm" and "Basislänge".
    CString runWord;
    CString baseWord;
};

CString bendingScheduleText(const ScheduleSegment& segment, const ScheduleRunningMeter& runningMeter);
