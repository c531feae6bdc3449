#pragma once
#include "gi/AcGi.h"
#include "rx/Adesk.h"

class AcGeMatrix3d;
class AcGePoint3d;
class AcGeVector3d;
class AcGiDrawable;
class AcGiTextStyle;

// The primitives a drawable draws itself with, in model coordinates: the model transforms pushed
// so far map them into the world. Every call answers true when the host wants the drawing
// abandoned (a stand-in never does), so that a drawable can stop early.
class AcGiGeometry {
public:
    virtual ~AcGiGeometry() = default;

    // Open unless the first and last points coincide; pNormal only orients the polyline's plane.
    virtual Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                    const AcGeVector3d* pNormal = nullptr,
                                    Adesk::GsMarker lBaseSubEntMarker = -1) = 0;
    // Closed; filled when the fill type trait says so.
    virtual Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) = 0;
    // Radius 0 draws a dot.
    virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
    virtual Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) = 0;
    // From startVector counter-clockwise about normal through sweepAngle (negative: clockwise).
    virtual Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                       const AcGeVector3d& startVector, double sweepAngle,
                                       AcGiArcType arcType = kAcGiArcSimple) = 0;
    virtual Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                       const AcGePoint3d& end, AcGiArcType arcType = kAcGiArcSimple) = 0;
    // Height is that of a capital letter; width the width factor; oblique the slant in radians. The
    // string's %% and \U+ codes are replaced.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, double height, double width, double oblique,
                                const ACHAR* pMsg) = 0;
    // length -1 takes the whole string; a text that is not raw has its %% and \U+ codes replaced.
    virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                const AcGeVector3d& direction, const ACHAR* pMsg, Adesk::Int32 length,
                                Adesk::Boolean raw, const AcGiTextStyle& textStyle) = 0;

    // The new transform applies inside the ones already pushed.
    virtual Adesk::Boolean pushModelTransform(const AcGeMatrix3d& xMat) = 0;
    virtual Adesk::Boolean popModelTransform() = 0;

    // Draws another drawable inside this one: it sets its own traits, inherits what it leaves by
    // block, and draws under the model transforms in force.
    virtual Adesk::Boolean draw(AcGiDrawable* pDrawable) = 0;
};
