#pragma once
// The host's plot output of a paper layout into a PDF file (platform/pdf): one page of the
// layout's medium, showing its plot window (or, for other plot types, its paper from the origin)
// at its print scale, turned by its plot rotation and moved by its plot origin, as the sheet and
// its viewports show it, leaving out what is drawn on a layer that is off, frozen or not plottable.
// Lines are black at their lineweights, with round ends and corners; texts stay texts, so that a
// reader finds them. The file is replaced only when it was written completely.
#include "db/AcDbObjectId.h"
#include "db/AcDbPlotSettings.h"
#include "ge/AcGeMatrix3d.h"

#include <string>

class AcDbDatabase;

// eKeyNotFound for a layout the drawing does not have (or "Model"), eInvalidInput for one whose
// settings have no medium (the device "None" plots nothing) or no window, eFileAccessErr when
// the file cannot be written.
Acad::ErrorStatus plotLayoutToPdf(AcDbDatabase* database, const ACHAR* layoutName, const std::wstring& path);

// Paper coordinates to the medium's, in millimetres from its lower left corner; false when the
// settings plot nothing.
bool paperToMedium(const AcDbPlotSettings& settings, AcGeMatrix3d& transform);
