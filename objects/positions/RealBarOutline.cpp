/*
 * Turns a bar drawn with sharp corners into its outline as bent, made of straight pieces and arcs
 * with the bending radius. The builder walks the bar's segments and holds one current element
 * back, because the bend at either end may still trim it; it is emitted once both ends are
 * settled. The elements therefore come out in order from the first hook to the second. Vertices 0
 * and 1 and the last two belong to the hooks, those between to the bar. For the drawing, the
 * elements become temporary lines and arcs, which are joined into one hidden polyline that takes
 * the place of the former one.
 */
#include "RealBarOutline.h"

#include "BarPolylineGeometry.h"
#include "BendFillets.h"
#include "DrawingScale.h"
#include "HookGeometry.h"
#include "PolylineSegments.h"
#include "QZTRPosHeraus.h"
#include "QZTRSegmentChain.h"
#include "ServiceBendingRadius.h"
#include "ServiceHookLength.h"

#include "EraseObject.h"
#include "GeometryHelpers.h"
#include "LockedLayers.h"
#include "ModelSpace.h"
#include "RealComparisons.h"

#include "db/AcDbArc.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"

#include <algorithm>

namespace {

// Ends closer than this (mm) are one point when the pieces are joined.
constexpr double kJoinToleranceMm = 0.01;

OutlineElement lineElement(const AcGePoint3d& start, const AcGePoint3d& end)
{
    OutlineElement element;
    element.line.set(start, end);
    return element;
}

// The bulge tells the fillets which way a bar segment's arc runs. A bend is emitted at once and
// not filleted again here, so the default does for it.
OutlineElement arcElement(const AcGeCircArc3d& arc, double bulge = 1.0)
{
    OutlineElement element;
    element.isArc = true;
    element.arc = arc;
    normalizeArc(element.arc);
    element.bulge = bulge;
    return element;
}

OutlineElement segmentElement(const AcDbPolyline& polyline, int index)
{
    if (!isArcSegment(polyline, index))
        return lineElement(vertexAt(polyline, index), vertexAt(polyline, index + 1));
    return arcElement(segmentArc(polyline, index), bulgeAt(polyline, index));
}

struct Hook {
    int type = kHookNone;
    // The sense of its turns about Z: -firstDir for the first hook, +secondDir for the second.
    int turnSign = 1;
    int mode = 0;
    int length = 0;
};

// The hook's leg from its free end to its end next to the bar. away points from the bar's end out
// of the bar. The outline's 90-degree hooks start at the bar's end, closed or not.
AcGeLineSeg3d hookLeg(const AcGePoint3d& barEnd, const AcGeVector3d& away, const Hook& hook,
                      const BarShapeValues& shape, const HookLengthLookup& hookLength)
{
    HookSizes sizes = hookSizesOf(hookLength, shape.diameter, hook.type, hook.mode, hook.length, shape.unit);
    // A negative leg would point the hook the wrong way; it becomes a leg of no length.
    sizes.leg = std::max(sizes.leg, 0.0);
    // Any type other than 90 or 135 is laid out as a 180-degree hook, as filletHook treats it too.
    const int type = hook.type == kHook90 || hook.type == kHook135 ? hook.type : kHook180;
    const auto leg = hookVertices(type, convertTo2d(barEnd), AcGeVector2d(away.x, away.y), hook.turnSign, sizes);
    // At the bar's elevation, so that the leg joins the bar.
    const auto atBar = [&barEnd](const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, barEnd.z); };
    return AcGeLineSeg3d(atBar(leg->freeEnd), atBar(leg->nearBar));
}

bool filletHook(AcGeLineSeg3d& leg, OutlineElement& bar, bool atBarStart, int type, AcGeCircArc3d& bend,
                const BendRadius& radius)
{
    // The leg of a 180-degree hook runs back beside the bar, so there is no corner between the two
    // to round; it has fillets of its own.
    if (type != kHook90 && type != kHook135)
        return bar.isArc ? filletHookArc180(leg, bar.arc, bar.bulge, atBarStart, bend, radius)
                         : filletHookLine180(leg, bar.line, bend, radius);
    // The arguments follow the run of the bar: the leg comes before the bar at its start and after
    // it at its end.
    if (atBarStart)
        return bar.isArc ? filletLineArc(leg, bar.arc, bar.bulge, bend, radius)
                         : filletLineLine(leg, bar.line, bend, radius);
    return bar.isArc ? filletArcLine(bar.arc, bar.bulge, leg, bend, radius) : filletLineLine(bar.line, leg, bend, radius);
}

bool filletCorner(OutlineElement& incoming, OutlineElement& outgoing, AcGeCircArc3d& bend, const BendRadius& radius)
{
    if (incoming.isArc && outgoing.isArc)
        return filletArcArc(incoming.arc, incoming.bulge, outgoing.arc, outgoing.bulge, bend, radius);
    if (incoming.isArc)
        return filletArcLine(incoming.arc, incoming.bulge, outgoing.line, bend, radius);
    if (outgoing.isArc)
        return filletLineArc(incoming.line, outgoing.arc, outgoing.bulge, bend, radius);
    return filletLineLine(incoming.line, outgoing.line, bend, radius);
}

// Serves for one call of build, which moves the elements out. It keeps references to the polyline
// and the hook length lookup, so both must outlive it.
class OutlineBuilder {
public:
    OutlineBuilder(const AcDbPolyline& polyline, const BarShapeValues& shape, const BendingRadiusLookup& bendingRadius,
                   const HookLengthLookup& hookLength)
        : polyline_(polyline), shape_(shape), hookLength_(hookLength),
          radius_{bendingRadius, shape.diameter, std::max(shape.unit, 1)}, n_(vertexCount(polyline))
    {
        // Hook sizes and bend radii must use the same unit; a unit of 0 or less counts as 1 for
        // both.
        shape_.unit = radius_.unit;
    }

    std::vector<OutlineElement> build()
    {
        const std::vector<int> segments = barSegmentsWithLength(polyline_);
        // Two hook vertices at each end and two bar points make 6 the least that can be outlined.
        if (n_ < 6 || segments.empty())
            return {};
        // With 8 vertices and no segment of zero length, the bar runs over segments 2, 3 and 4:
        // the first hook trims the start of 2, the corners lie between 2 and 3 and between 3 and
        // 4, and the second hook trims the end of 4.
        OutlineElement current = segmentElement(polyline_, segments.front());
        firstHook(current, segments.front());
        for (size_t k = 1; k < segments.size(); ++k)
            corner(current, segments[k - 1], segments[k]);
        secondHook(current, segments.back());
        return std::move(elements_);
    }

private:
    void emit(const OutlineElement& element)
    {
        // Two bends may use up the whole straight piece between them; what is left without length
        // is dropped.
        const bool hasLength = element.isArc ? !isEqualDouble(element.arc.endAng() - element.arc.startAng(), 0.0)
                                             : !isEqualDouble(element.line.length(), 0.0);
        if (hasLength)
            elements_.push_back(element);
    }

    void emitVertexLine(int from, int to) { emit(lineElement(vertexAt(polyline_, from), vertexAt(polyline_, to))); }

    void firstHook(OutlineElement& current, int firstSegment)
    {
        if (shape_.firstHook < kHook90)
            return;
        const Hook hook{shape_.firstHook, -shape_.firstDir, shape_.firstMode, shape_.firstLength};
        AcGeLineSeg3d leg = hookLeg(vertexAt(polyline_, 2), barTangentAt(polyline_, firstSegment, true), hook,
                                    shape_, hookLength_);
        AcGeCircArc3d bend;
        // The fillet trims the leg and the start of current, which stays held back for the next
        // corner. Without a bend the drawn hook is taken instead, a 90-degree one straight from
        // vertex 0 to 2 and the others by way of vertex 1.
        if (filletHook(leg, current, true, hook.type, bend, radius_)) {
            emit(lineElement(leg.startPoint(), leg.endPoint()));
            emit(arcElement(bend));
        } else if (hook.type == kHook90) {
            emitVertexLine(0, 2);
        } else {
            emitVertexLine(0, 1);
            emitVertexLine(1, 2);
        }
    }

    // A turn straight back has no room for its bend in the drawn shape and stays sharp, as a
    // smooth run on does.
    void corner(OutlineElement& current, int previous, int next)
    {
        const AcGeVector3d arriving = barTangentAt(polyline_, previous, false);
        const AcGeVector3d leaving = barTangentAt(polyline_, next, true);
        OutlineElement following = segmentElement(polyline_, next);
        AcGeCircArc3d bend;
        // Parallel covers both senses, running on and turning back. In either case, or when the
        // fillet fails, the two elements meet without a bend.
        const bool bent = !isParallel(arriving, leaving) && filletCorner(current, following, bend, radius_);
        // Emitted only now, because the fillet may have shortened its end; following, already
        // trimmed at its start, is held back in its place.
        emit(current);
        if (bent)
            emit(arcElement(bend));
        current = following;
    }

    void secondHook(OutlineElement& current, int lastSegment)
    {
        if (shape_.secondHook < kHook90) {
            // The last element is still held back and would be lost without this.
            emit(current);
            return;
        }
        const Hook hook{shape_.secondHook, shape_.secondDir, shape_.secondMode, shape_.secondLength};
        AcGeLineSeg3d leg = hookLeg(vertexAt(polyline_, n_ - 3), barTangentAt(polyline_, lastSegment, false), hook,
                                    shape_, hookLength_);
        AcGeCircArc3d bend;
        const bool bent = filletHook(leg, current, false, hook.type, bend, radius_);
        emit(current);
        if (bent) {
            emit(arcElement(bend));
            emit(lineElement(leg.startPoint(), leg.endPoint()));
        } else if (hook.type == kHook90) {
            emitVertexLine(n_ - 3, n_ - 1);
        } else {
            emitVertexLine(n_ - 3, n_ - 2);
            emitVertexLine(n_ - 2, n_ - 1);
        }
    }

    const AcDbPolyline& polyline_;
    BarShapeValues shape_;
    const HookLengthLookup& hookLength_;
    BendRadius radius_;
    int n_;
    std::vector<OutlineElement> elements_;
};

AcDbEntity* createEntity(const OutlineElement& element)
{
    if (!element.isArc)
        return new AcDbLine(element.line.startPoint(), element.line.endPoint());
    const AcGeCircArc3d& arc = element.arc;
    // The geometry arc counts its angles from its reference vector, the drawn arc from the X axis.
    // With the reference along Y, angles from 0 to 90 degrees become 90 to 180.
    const double reference = directionAngle(arc.refVec());
    return new AcDbArc(arc.center(), arc.radius(), reference + arc.startAng(), reference + arc.endAng());
}

} // namespace

std::vector<OutlineElement> realOutlineElements(const AcDbPolyline& polyline, const BarShapeValues& shape,
                                                const BendingRadiusLookup& bendingRadius,
                                                const HookLengthLookup& hookLength)
{
    return OutlineBuilder(polyline, shape, bendingRadius, hookLength).build();
}

void updateRealPoly(const QZTRPosHeraus& shape, const AcDbPolyline& polyline, AcDbObjectId& outlineId)
{
    AcDbObjectIdArray pieces;
    for (const OutlineElement& element :
         realOutlineElements(polyline, shape.shapeValues(), serviceBendingRadius(), serviceHookLength())) {
        AcDbObjectId id;
        AcDbEntity* entity = createEntity(element);
        if (appendToModelSpace(id, entity, true))
            pieces.append(id);
        else
            delete entity;
    }
    QZTRSegmentChain chain;
    chain.setInputIds(pieces);
    // The drawing's own unit, not the shape's: the tolerance is one of the drawing.
    chain.setTolerance(kJoinToleranceMm / validDrawingUnit(0));
    AcDbObjectId newId;
    chain.createPolyline(newId);
    // The pieces served only as input for the chain; all go, joined or not.
    for (int i = 0; i < pieces.length(); ++i)
        eraseObject(pieces[i], kFollowOnLockedLayer);

    AcDbEntityPointer outline(newId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    // When no polyline was made, the former outline and its id stay.
    if (outline.openStatus() != Acad::eOk)
        return;
    outline->setVisibility(AcDb::kInvisible);
    // Closed before the old outline is tried, as eraseObject may have to open this one again.
    outline.close();
    AcDbObjectPointer<AcDbPolyline> old(outlineId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    // With the old outline out of reach, the new one is erased rather than left in the drawing
    // with nothing naming it, and outlineId keeps its value.
    if (old.openStatus() != Acad::eOk) {
        eraseObject(newId, kFollowOnLockedLayer);
        return;
    }
    old->erase();
    outlineId = newId;
}
