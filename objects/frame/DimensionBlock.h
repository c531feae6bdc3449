#pragma once
// The system's look of a dimension's block, worked over what the host built: the host's
// extension lines replaced by lines of a fixed plotted length (unless the style keeps them),
// the arrowheads in the style's colour and the text in the system's format.
class AcDbDimension;

// Rotated and aligned dimensions; the dimension state holds the style's and the dimension's
// settings (saveDimensionProperties first).
void rebuildDimensionBlock(AcDbDimension* dimension);
