#pragma once
#include "ge/AcGeMatrix3d.h"

class AcGeCircArc3d;

// The plane of a planar entity after a transform. The new normal stays on the side the transform
// turns the old one to, so that a mirror within the drawing plane keeps the normal +Z as a CAD
// host does; the entity's turning sense then reverses (arcs run the other way, bulges change sign).
// A transform that leaves the plane no direction (it flattens it, or its numbers are not finite)
// gives no plane: an entity refuses it rather than keep a zero normal.
struct TransformedPlane {
    AcGeVector3d normal;
    bool reversed = false;

    bool isValid() const;
};
TransformedPlane transformPlane(const AcGeMatrix3d& xform, const AcGeVector3d& normal);
// The unit direction the transform turns a direction to, however much it scales it; zero when it
// leaves none.
AcGeVector3d transformedDirection(const AcGeMatrix3d& xform, const AcGeVector3d& direction);

// Entities drawn with circles and text keep their shape only under transforms that scale all
// directions alike.
bool keepsShape(const AcGeMatrix3d& xform);

// The path of an arc or circle entity: counter-clockwise about the normal from the start angle to
// the end angle (a full turn more when the end does not lie above the start), angles measured
// from the arbitrary-axis X direction of the normal.
AcGeCircArc3d entityArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                        double endAngle);
// The angle of a point about a centre, in the entity plane of the normal, within [0, 2pi).
double entityAngle(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGePoint3d& point);
