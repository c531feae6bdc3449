#pragma once
// Moving one end of a construction path: the user shows a new point with a rubber band from the
// end, or keeps the end with Enter or the prompt's keyword. A point on the other end is refused
// and asked again.
#include "ge/AcGePoint3d.h"

#include <functional>

class KOBAR_ArxService;

struct TrimPoint {
    enum class Answer { Keep, Moved, Cancelled };
    Answer answer = Answer::Cancelled;
    // World coordinates, moved onto the path by the caller's projection.
    AcGePoint3d point;
};

// prompt is the number of the text (10, n) with its keyword; from is the end in world coordinates.
// project moves a shown point (world coordinates) onto the path; coincides tells a projected point
// that would make the path empty.
TrimPoint askTrimPoint(KOBAR_ArxService& service, int prompt, const AcGePoint3d& from,
                       const std::function<AcGePoint3d(const AcGePoint3d&)>& project,
                       const std::function<bool(const AcGePoint3d&)>& coincides);
