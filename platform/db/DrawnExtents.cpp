/*
 * Adds up the box around what a drawable draws, each primitive carried to world coordinates by its
 * own model transform. drawnExtents draws into a PrimitiveRecorder whose callback passes the
 * primitives to addDrawnExtents. geomExtentsOf asks the entity itself; given a box already added
 * up, it leaves it in a thread-local entry during that call, where drawnExtents for the same
 * drawable finds it instead of drawing.
 */
#include "db/DrawnExtents.h"

#include "db/AcDbEntity.h"
#include "ge/ArcBounds.h"
#include "gi/PrimitiveRecorder.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace {

// The drawn extents known of one drawable while geomExtentsOf asks its entity for its extents.
class KnownDrawnExtents {
public:
    // Holds the box by reference, so the box must outlive the entry. Entries nest on a thread, and
    // each puts back the one before it when it ends.
    KnownDrawnExtents(const AcGiDrawable* drawable, const AcDbExtents& extents)
        : drawable_(drawable), extents_(extents), outer_(known_)
    {
        known_ = this;
    }
    ~KnownDrawnExtents() { known_ = outer_; }
    KnownDrawnExtents(const KnownDrawnExtents&) = delete;
    KnownDrawnExtents& operator=(const KnownDrawnExtents&) = delete;

    // The extents known of the drawable, or null.
    static const AcDbExtents* of(const AcGiDrawable* drawable)
    {
        // Looks at the innermost entry alone: while a nested entity is asked, an outer drawable's
        // box is not found.
        return known_ != nullptr && known_->drawable_ == drawable ? &known_->extents_ : nullptr;
    }

private:
    const AcGiDrawable* drawable_;
    const AcDbExtents& extents_;
    const KnownDrawnExtents* outer_;
    static thread_local const KnownDrawnExtents* known_;
};
thread_local const KnownDrawnExtents* KnownDrawnExtents::known_ = nullptr;

void addArc(AcDbExtents& extents, const RecordedPrimitive& arc, double sweep)
{
    const AcGeVector3d normal = arc.normal.isZeroLength() ? AcGeVector3d::kZAxis : arc.normal.normal();
    const AcGeVector3d start = arc.startVector.isZeroLength() ? AcGeVector3d::kXAxis : arc.startVector.normal();
    // The start direction turns about the normal: what of it lies along the normal stays where it
    // is, the rest goes round.
    const AcGeVector3d along = normal * start.dotProduct(normal);
    const AcGeMatrix3d& toWorld = arc.modelTransform;
    // With normal Z, start (0.6, 0, 0.8) and radius 10, along is (0, 0, 0.8): the centre rises by
    // 8 and both axes have length 0.6. A sweep of -1 gives the range -1 to 0, so the lower bound
    // never exceeds the upper.
    const AcGeBoundBlock3d box =
        arcBounds(toWorld * (arc.center + along * arc.radius), toWorld * (start - along),
                  toWorld * normal.crossProduct(start), arc.radius, std::min(sweep, 0.0), std::max(sweep, 0.0));
    AcGePoint3d low;
    AcGePoint3d high;
    box.getMinMaxPoints(low, high);
    extents.addPoint(low);
    extents.addPoint(high);
}

} // namespace

AcDbExtents drawnExtents(AcGiDrawable* drawable)
{
    if (const AcDbExtents* known = KnownDrawnExtents::of(drawable))
        return *known;
    AcDbExtents extents;
    PrimitiveRecorder recorder([&](const RecordedPrimitive& primitive) { addDrawnExtents(extents, primitive); });
    recorder.draw(drawable);
    return extents;
}

void addDrawnExtents(AcDbExtents& extents, const RecordedPrimitive& primitive)
{
    switch (primitive.kind) {
    case RecordedPrimitive::Kind::kPolyline:
    case RecordedPrimitive::Kind::kPolygon:
        // The point is a copy because transformBy changes the point it is called on.
        for (AcGePoint3d point : primitive.points)
            extents.addPoint(point.transformBy(primitive.modelTransform));
        break;
    case RecordedPrimitive::Kind::kCircle:
        addArc(extents, primitive, 2.0 * std::numbers::pi);
        break;
    case RecordedPrimitive::Kind::kArc:
        addArc(extents, primitive, primitive.sweepAngle);
        // The curve's box can miss the centre: from 45 to 135 degrees at radius 1 it starts at y
        // 0.71.
        if (primitive.arcType == kAcGiArcSector)
            extents.addPoint(primitive.modelTransform * primitive.center);
        break;
    case RecordedPrimitive::Kind::kText: {
        AcGePoint3d position = primitive.position;
        extents.addPoint(position.transformBy(primitive.modelTransform));
        break;
    }
    }
}

bool geomExtentsOf(const AcDbEntity& entity, AcDbExtents& extents, const AcDbExtents* drawn)
{
    std::optional<KnownDrawnExtents> known;
    if (drawn != nullptr)
        known.emplace(&entity, *drawn);
    // An eOk with an empty box counts as having no extents.
    if (entity.getGeomExtents(extents) == Acad::eOk && !extents.isEmpty())
        return true;
    extents = AcDbExtents();
    return false;
}
