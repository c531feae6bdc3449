#pragma once
#include "db/AcDb.h"

// True for the lineweights of the standard list (0.00 to 2.11 mm).
bool isStandardLineWeight(int lineWeight);
