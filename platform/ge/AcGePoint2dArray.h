#pragma once
#include "ge/AcGePoint2d.h"
#include "rx/AcArray.h"

using AcGePoint2dArray = AcArray<AcGePoint2d>;
