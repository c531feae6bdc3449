#pragma once
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3dArray.h"
#include "ge/BoxTree.h"

#include <memory>
#include <vector>

class AcDbCurve;
class AcDbLine;

// A curve's straight and circular pieces, taken once and indexed by their boxes, for crossing it
// with many lines: each line costs the pieces it passes near, not the whole curve.
class CurveCrossings {
public:
    explicit CurveCrossings(const AcDbCurve& curve);

    // Where the line, run on both ways, meets the curve: what line.intersectWith(curve, kExtendThis)
    // finds, in the curve's order.
    AcGePoint3dArray along(const AcDbLine& line) const;

private:
    std::vector<std::unique_ptr<AcDbEntity>> pieces_;
    BoxTree index_;
};
