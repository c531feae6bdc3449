#include "ConstructionArc.h"

#include "PlacingRoutines.h"
#include "TrimPointInput.h"

#include "DrawOrder.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbArc.h"
#include "db/AcDbObjectPointer.h"

#include <memory>

namespace {

constexpr int kConstructionColourRow = 1;
constexpr int kNewStartPrompt = 6;
constexpr int kNewEndPrompt = 8;

AcGePoint3d inSpace(const AcGePoint2d& point)
{
    return AcGePoint3d(point.x, point.y, 0.0);
}

} // namespace

AcDbObjectId createConstructionArc(KOBAR_ArxService& service, const AcGeCircArc2d& arc, bool trim)
{
    const AcGePoint3d centre = inSpace(arc.center());
    // The construction arc runs counter-clockwise: a clockwise arc's end is its start.
    const AcGePoint3d arcStart = inSpace(arc.isClockWise() ? arc.endPoint() : arc.startPoint());
    const AcGePoint3d arcEnd = inSpace(arc.isClockWise() ? arc.startPoint() : arc.endPoint());
    const double startAngle = getAngle(centre, arcStart);
    const double endAngle = getAngle(centre, arcEnd);
    auto entity = std::make_unique<AcDbArc>(centre, arc.radius(), startAngle, endAngle);
    entity->setColorIndex(static_cast<Adesk::UInt16>(service.getColor(kConstructionColourRow)));
    AcDbObjectId id;
    if (!appendToModelSpace(id, entity.get(), true))
        return AcDbObjectId();
    entity.release();
    if (!trim)
        return id;

    // A shown point counts by its direction from the centre, as if it lay on the full circle.
    const auto onCircle = [&](const AcGePoint3d& point) {
        return getPolarPoint(centre, getAngle(centre, point), arc.radius());
    };
    const auto trimEnd = [&](int prompt, const AcGePoint3d& from, double otherAngle, bool atStart) {
        const TrimPoint shown = askTrimPoint(service, prompt, from, onCircle, [&](const AcGePoint3d& point) {
            return isEqualDouble(getAngle(centre, point), otherAngle);
        });
        if (shown.answer == TrimPoint::Answer::Moved) {
            AcDbObjectPointer<AcDbArc> construction(id, AcDb::kForWrite);
            if (construction.openStatus() == Acad::eOk)
                atStart ? construction->setStartAngle(getAngle(centre, shown.point))
                        : construction->setEndAngle(getAngle(centre, shown.point));
            construction.close();
            moveToTop(id);
        }
        return shown.answer != TrimPoint::Answer::Cancelled;
    };
    // Each new end is checked against the other end of the arc as it was picked. The rubber band
    // starts at the end that moves, also for an arc picked clockwise.
    if (!trimEnd(kNewStartPrompt, arcStart, endAngle, true) || !trimEnd(kNewEndPrompt, arcEnd, startAngle, false)) {
        eraseEntity(id);
        return AcDbObjectId();
    }
    return id;
}
