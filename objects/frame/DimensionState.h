#pragma once
// What the adaptation of one system dimension works with: the settings of its style's record,
// overridden by its own record, the drawing space's unit and scale, the dimension's own text
// settings, and the texts formatted for its block. One record for the module: each adaptation
// fills it afresh, and a run never re-enters while it works.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

// The unit the dimension text is written in: chosen by size, or millimetres, centimetres, metres.
inline constexpr int kDimensionUnitAutomatic = 0;
inline constexpr int kDimensionUnitMillimetre = 1;
inline constexpr int kDimensionUnitCentimetre = 10;
inline constexpr int kDimensionUnitMetre = 1000;

struct DimensionState {
    AcDbObjectId layer;
    // Length of the fixed extension lines, in plotted units.
    double extLineLength = 0.0;
    int dimensionUnit = kDimensionUnitAutomatic;
    bool showUnit = false;
    int arrowColor = 0;
    // Raise the last digits.
    bool superscript = false;
    // Round to half centimetres.
    bool roundHalf = false;
    int precision = 0;
    int zeroMode = 0;
    // Pad with a single zero only.
    bool padOne = false;
    // 0: the block's extension lines are replaced by lines of fixed length.
    int keepExtLines = 0;
    // Of the dimension's drawing space: millimetres per drawing unit and the scale N of 1:N.
    int unit = 1;
    int scale = 1;
    CString spaceHandle;

    int extLineColor = 0;
    double extLineOffset = 0.0;
    double extLineExtension = 0.0;
    AcDbObjectId dimBlock;
    CString textOverride;
    CString linetype;
    CString decimalSeparator;
    // Prefix and suffix of primary units ("<>" for the number) and of alternate units ("[]").
    CString primaryAffix;
    CString alternateAffix;
    // In drawing units.
    double measurement = 0.0;

    // The text is the user's own: the block's texts stay as they are.
    bool fixedText = false;
    CString primaryText;
    CString alternateText;
};

DimensionState& dimensionState();
