#pragma once
// How the known plot configurations feed the paper: the rotation that plots a sheet upright on
// the medium of its paper.
#include "db/AcDbPlotSettings.h"
#include "mfc/CString.h"

// Turned: the paper list holds the sheet with width and height exchanged. A configuration the
// module does not know plots unturned.
AcDbPlotSettings::PlotRotation plotRotationFor(const CString& configuration, bool turned);
