#pragma once
// What a jig's sampler answers for the point it acquired.
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"

// A normal answer becomes the current point, or no change when the cursor did not move; any other
// status stands as it is and leaves the current point.
inline AcEdJig::DragStatus followSampledPoint(AcEdJig::DragStatus status, const AcGePoint3d& point,
                                              AcGePoint3d& current)
{
    if (status != AcEdJig::kNormal)
        return status;
    if (point == current)
        return AcEdJig::kNoChange;
    current = point;
    return AcEdJig::kNormal;
}
