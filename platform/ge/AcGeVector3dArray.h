#pragma once
#include "ge/AcGeVector3d.h"
#include "rx/AcArray.h"

using AcGeVector3dArray = AcArray<AcGeVector3d>;
