/*
 * Limits a straight curve to parameters 0 to 1.
 */
#include "ge/AcGeLineSeg3d.h"

#include <algorithm>

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
    setOriginAndVector(start, end - start);
    return *this;
}

AcGeLineSeg3d& AcGeLineSeg3d::transformBy(const AcGeMatrix3d& m) {
    transformDefinitionBy(m);
    return *this;
}

bool AcGeLineSeg3d::isInBounds(double param, const AcGeTol& tol) const {
    // The overshoot is a fraction of the segment, so the length converts it to a distance: 1.01 on
    // a segment of length 50 is 0.5 outside.
    double outside = param < 0.0 ? -param : param > 1.0 ? param - 1.0 : 0.0;
    return outside * length() <= tol.equalPoint();
}

double AcGeLineSeg3d::clampParam(double param) const {
    return std::clamp(param, 0.0, 1.0);
}
