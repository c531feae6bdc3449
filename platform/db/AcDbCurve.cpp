/*
 * Supplies what curve kinds share. The basic questions answer eNotApplicable until a kind
 * overrides them, while the combined ones chain two virtual calls through a parameter and hand on
 * the first failure. splitRanges turns raw cut parameters into ordered pieces from which an
 * override of getSplitCurves can build its curves. Snaps, intersections and extents are answered
 * from the entity's edges rather than from the parameterisation.
 */
#include "db/AcDbCurve.h"

#include "db/EntityEdges.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbCurve, AcDbEntity, nullptr, L"CURVE")

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

// Open is the default. A closed kind must override this, because splitRanges uses the answer to
// decide whether the last piece wraps round to the first cut.
Adesk::Boolean AcDbCurve::isClosed() const { return false; }

Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotApplicable; }

// The virtual calls reach the kind's own answers: for AcDbCircle this is the point at angle 0.
// When no start parameter is available, point is left untouched.
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const
{
    double param = 0.0;
    Acad::ErrorStatus status = getStartParam(param);
    return status == Acad::eOk ? getPointAtParam(param, point) : status;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const
{
    double param = 0.0;
    Acad::ErrorStatus status = getEndParam(param);
    return status == Acad::eOk ? getPointAtParam(param, point) : status;
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::getParamAtDist(double, double&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const
{
    double param = 0.0;
    Acad::ErrorStatus status = getParamAtPoint(point, param);
    return status == Acad::eOk ? getDistAtParam(param, dist) : status;
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const
{
    double param = 0.0;
    Acad::ErrorStatus status = getParamAtDist(dist, param);
    return status == Acad::eOk ? getPointAtParam(param, point) : status;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double, AcGeVector3d&) const { return Acad::eNotApplicable; }

// A kind overrides only the form by parameter and gets this one with it. AcDbCircle names it in a
// using declaration, since its own override would otherwise hide it.
Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const
{
    double param = 0.0;
    Acad::ErrorStatus status = getParamAtPoint(point, param);
    return status == Acad::eOk ? getFirstDeriv(param, firstDeriv) : status;
}

Acad::ErrorStatus AcDbCurve::getSecondDeriv(double, AcGeVector3d&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const
{
    double param = 0.0;
    Acad::ErrorStatus status = getParamAtPoint(point, param);
    return status == Acad::eOk ? getSecondDeriv(param, secondDeriv) : status;
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&, Adesk::Boolean) const
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray&, AcDbVoidPtrArray&) const
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const
{
    AcGeDoubleArray params;
    for (const AcGePoint3d& point : points) {
        double param = 0.0;
        // A point off the curve is dropped instead of failing the whole split, so the parameter
        // form may receive fewer cuts than there were points, or none.
        if (getParamAtPoint(point, param) == Acad::eOk)
            params.append(param);
    }
    return getSplitCurves(params, curveSegments);
}

Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotApplicable; }

// Filters and sorts the cuts, adds the limits that the curve's ends or its wrap call for, then
// keeps the stretches between neighbours. An empty list of cuts gives the whole curve as one
// range, provided it is longer than the tolerance.
Acad::ErrorStatus AcDbCurve::splitRanges(const AcGeDoubleArray& params, std::vector<ParamRange>& ranges) const
{
    ranges.clear();
    double startParam = 0.0;
    double endParam = 0.0;
    Acad::ErrorStatus status = getStartParam(startParam);
    if (status == Acad::eOk)
        status = getEndParam(endParam);
    if (status != Acad::eOk)
        return status;
    // A cut lying outside an end by less than this is pulled onto the end; one further out is
    // ignored.
    const double tol = AcGeContext::gTol.equalPoint();
    std::vector<double> cuts;
    for (double param : params)
        if (param > startParam - tol && param < endParam + tol)
            cuts.push_back(std::clamp(param, startParam, endParam));
    std::sort(cuts.begin(), cuts.end());
    const bool closed = isClosed();
    if (closed && !cuts.empty() && cuts.back() > endParam - tol)
        cuts.back() = startParam; // the end of a closed curve is its start
    // The cut just moved to the start sits at the back of the list and must come to the front: on
    // a circle, cuts pi and 2pi became pi and 0 and are now 0 and pi.
    std::sort(cuts.begin(), cuts.end());
    // An open curve, or one without cuts, is bracketed by its two ends. A cut closed curve instead
    // gets its first cut again, one full length later: cuts pi/2 and pi on a circle are followed
    // by 5pi/2, giving pi/2 to pi and pi to 5pi/2.
    if (!closed || cuts.empty()) {
        cuts.insert(cuts.begin(), startParam);
        cuts.push_back(endParam);
    }
    else
        cuts.push_back(cuts.front() + (endParam - startParam));
    // Stretches no longer than the tolerance are left out, which absorbs repeated cuts and cuts
    // placed at the ends of an open curve.
    for (size_t i = 1; i < cuts.size(); ++i)
        if (cuts[i] - cuts[i - 1] > tol)
            ranges.push_back({cuts[i - 1], cuts[i]});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                               const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                               AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    edgeOsnapPoints(entityEdges(this), osnapMode, pickPoint, lastPoint, snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                              AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    assertReadEnabled();
    if (other == nullptr)
        return Acad::eNullEntityPointer;
    intersectEntities(this, other, intType, points);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                              const AcGePlane& projPlane, AcGePoint3dArray& points,
                                              Adesk::GsMarker, Adesk::GsMarker) const
{
    assertReadEnabled();
    if (other == nullptr)
        return Acad::eNullEntityPointer;
    intersectEntities(this, other, intType, projPlane, points);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    const EntityEdges edges = entityEdges(this);
    // Without edges there is nothing to measure, and the caller's extents stay as they were.
    if (edges.empty())
        return Acad::eInvalidExtents;
    addEdgeExtents(edges, extents);
    return Acad::eOk;
}
