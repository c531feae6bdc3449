#pragma once
// The direction of the bars of an edge or free grid distribution, shown by the user with a rubber
// band: of all bars (the request to change the main direction), of the first or of the last bar.
// The angle counts from the square to the distribution's line and may lean at most 75 degrees.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// request is kRowRequestMainDirection, kRowRequestFirstDirection or kRowRequestSecondDirection.
// True when an angle was set; false when the user ended the input or the distribution has no such
// direction (an arc's end bars).
bool inputBarAngle(KOBAR_ArxService& service, AcDbObjectId distributionId, int request);
