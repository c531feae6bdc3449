#pragma once
// The values of one position's row in the bending schedule and the bar list, and the rule both
// total them by: what is summed is the printed, rounded value, so that the totals add up to the
// rows the user reads.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

#include <functional>
#include <vector>

// What a row reads of its bar shape or special shape; zeros for anything that cannot be opened.
struct SchedulePosition {
    int pieces = 0;
    int multi = 0;
    int diameter = 0;
    // Cut length of one bar, mm.
    int length = 0;
    // A bar shape with variable lengths shows its mean length.
    bool variable = false;
    bool operator==(const SchedulePosition& other) const = default;
};
SchedulePosition readSchedulePosition(AcDbObjectId shapeId);

struct ScheduleRowTexts {
    CString pieces;
    CString diameter;
    // Of one bar, in m.
    CString length;
    // Running metres of the row and their weight, printed and read back.
    CString metres;
    CString weight;
    double printedMetres = 0.0;
    double printedWeight = 0.0;
};
// The weight is that of the unrounded metres.
ScheduleRowTexts scheduleRowTexts(const SchedulePosition& position, double weightPerMetre);

// A value as printed with its decimals, read back; the decimal separator may be a point or a comma.
double printedValue(const CString& text);
// With two decimals, as the schedules print metres and kilograms.
CString twoDecimals(double value);

// The weight groups of the diameters (mm): 1 up to 11, 2 from 12 to 19, 3 from 20 to 35, 4 above.
int weightGroup(int diameter);
inline constexpr int kWeightGroups = 4;

// A column heading of one or two lines, centred at x.
struct ColumnHeading {
    double x;
    CString first;
    CString second;
};
// The headings of the number, pieces, diameter and length columns at the lists' common places, and
// of the running metres and the weight where the list puts them.
std::vector<ColumnHeading> quantityHeadings(const std::function<CString(const wchar_t*)>& translate,
                                            bool plainDiameterSign, double metresX, double weightX);
