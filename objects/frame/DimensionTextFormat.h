#pragma once
// The contents of a system dimension's text: the measurement in the dimension unit, rounded and
// padded by the style's precision and zero settings, digits raised and the unit written where the
// style says, framed by the dimension's prefixes and suffixes (MText codes).
struct DimensionState;
class AcDbDimension;

// Fills fixedText, primaryText and, for a dimension that shows alternate units, alternateText of
// the module's dimension state; the automatic unit settles dimensionUnit and zeroMode there.
void formatDimensionText(const AcDbDimension* dimension);
void formatDimensionText(DimensionState& state, bool showsAlternate, double alternateFactor);
