#include "db/DrawnExtents.h"

#include "gi/PrimitiveRecorder.h"

#include <cmath>

namespace {
// Enough points along an arc that the box of the points lies within a thousandth of the radius.
constexpr int kArcSamples = 72;

void addArc(AcDbExtents& extents, const RecordedPrimitive& arc, double sweep)
{
    AcGeVector3d start = arc.startVector.isZeroLength() ? AcGeVector3d::kXAxis : arc.startVector.normal();
    AcGeVector3d normal = arc.normal.isZeroLength() ? AcGeVector3d::kZAxis : arc.normal.normal();
    for (int i = 0; i <= kArcSamples; ++i) {
        AcGeVector3d direction = start;
        direction.rotateBy(sweep * i / kArcSamples, normal);
        extents.addPoint((arc.center + direction * arc.radius).transformBy(arc.modelTransform));
    }
}
} // namespace

AcDbExtents drawnExtents(AcGiDrawable* drawable)
{
    PrimitiveRecorder recorder;
    recorder.draw(drawable);
    AcDbExtents extents;
    for (const RecordedPrimitive& primitive : recorder.primitives()) {
        switch (primitive.kind) {
        case RecordedPrimitive::Kind::kPolyline:
        case RecordedPrimitive::Kind::kPolygon:
            for (AcGePoint3d point : primitive.points)
                extents.addPoint(point.transformBy(primitive.modelTransform));
            break;
        case RecordedPrimitive::Kind::kCircle:
            addArc(extents, primitive, 2.0 * M_PI);
            break;
        case RecordedPrimitive::Kind::kArc:
            addArc(extents, primitive, primitive.sweepAngle);
            break;
        case RecordedPrimitive::Kind::kText: {
            AcGePoint3d position = primitive.position;
            extents.addPoint(position.transformBy(primitive.modelTransform));
            break;
        }
        }
    }
    return extents;
}
