#pragma once
#include "gi/AcGiGeometry.h"

// The geometry of a drawing that is the same in every viewport.
class AcGiWorldGeometry : public AcGiGeometry {};
