#pragma once
#include "ge/AcGePoint3d.h"
#include "rx/AcArray.h"

using AcGePoint3dArray = AcArray<AcGePoint3d>;
