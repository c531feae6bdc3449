#pragma once
// Dimensions drawn with one of the system's dimension styles follow the scale of their drawing
// space: each modification sets their overall scale and linear factor for the space, and once
// these match, reworks their block in the system's manner (fixed extension lines, coloured
// arrowheads, the system's text format). A dimension of such a style without a record of its own
// gets one for the active drawing space; one whose style lost its record loses its own.
class AcDbDimension;
class AcDbObject;

// The dimension arrives open for read, as the modification notice hands it over.
void adaptDimension(AcDbDimension* dimension);

// The active drawing space's handle and the drawing's scale and unit into the dimension state.
void getActiveDrawSpaceSettings();
// The object lies in the current layout's paper space ("*Paper_Space").
bool isOnPaperSpace(const AcDbObject* object);
// The dimension's extension-line and text settings, block and linetype into the dimension state.
void saveDimensionProperties(const AcDbDimension* dimension);
// dimscale and dimlfac for the state's drawing space and text unit; the dimension open for write.
void applyDimensionScale(AcDbDimension* dimension);
