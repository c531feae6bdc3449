// How a placed bar answers the host's editing: grips, stretching, transforming, copying and
// erasing. Reshaping it reshapes its shape, and through the shape every bar placed from it.
#include "QZTRPosVerlegt.h"

#include "BarShapeValues.h"
#include "DependantErasure.h"
#include "DistributionMarkers.h"
#include "DrawingScale.h"
#include "LinkReactors.h"
#include "LongestBar.h"
#include "ModuleHelpers.h"
#include "PolylineSegments.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosLaenge.h"
#include "ShapeGrips.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "LockedLayers.h"
#include "RealComparisons.h"

#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <cmath>

namespace {

// No bar vertex comes closer than this to its neighbour (mm).
constexpr double kMinimumVertexDistance = 10.0;
// The smallest radius a circle bar is dragged to (mm).
constexpr double kMinimumCircleRadius = 40.0;

enum StretchMode {
    kStretchWhole = 1,
    kStretchMarker = 2,
    kStretchWholeAndMarker = 3,
    kStretchPart = 4,
    kStretchPartAndMarker = 5
};

// The lap of a circle bar (mm) as its shape's overlap label, the third segment label, states it.
double circleLapOf(AcDbObjectId shapeId)
{
    constexpr int kOverlapLabel = 2;
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    // The index counts from 0, so a shape with two labels or fewer states no lap and gives 0.
    if (shape.openStatus() != Acad::eOk || shape->getPosLaengeIdsCount() <= kOverlapLabel)
        return 0.0;
    AcDbObjectPointer<QZTRPosLaenge> overlap(shape->getPosLaengeIdAt(kOverlapLabel), AcDb::kForRead);
    return overlap.openStatus() == Acad::eOk ? overlap->startLength() : 0.0;
}

} // namespace

void QZTRPosVerlegt::testMarkPoint(const AcGeMatrix3d& matrix)
{
    if (!mark().isNull() && !PlacementMarker::markPointLiesOn(*this, mark()))
        transformMark(matrix, kMarkFinds);
}

bool QZTRPosVerlegt::isCircleBar() const
{
    return getPosType() == kPosTypeCircleBar;
}

double QZTRPosVerlegt::minimumVertexDistance() const
{
    return kMinimumVertexDistance / validDrawingUnit(unit_);
}

int QZTRPosVerlegt::getStretchMode(const AcDbIntArray& indices) const
{
    const int k = indices.length();
    if (isCircleBar()) {
        if (k == 2)
            return kStretchWholeAndMarker;
        if (k == 0)
            return kStretchMarker;
        return indices.contains(0) ? kStretchWhole : kStretchMarker;
    }
    // The bar's stretch points come first, the marker point after them.
    const int markerIndex = vertexCount(*this) - 4;
    // With 8 vertices the bar has stretch points 0 to 3 and the marker is 4: {0, 1, 2, 3} moves
    // the whole, {0, 1} a part, {4} the marker, and all five move both. The counts rely on each
    // point being listed once.
    if (!indices.contains(markerIndex))
        return k == markerIndex ? kStretchWhole : kStretchPart;
    if (k == 1)
        return kStretchMarker;
    return k == markerIndex + 1 ? kStretchWholeAndMarker : kStretchPartAndMarker;
}

void QZTRPosVerlegt::transformPosHeraus()
{
    assertReadEnabled();
    // A bar without an id, such as a drag copy, must not reshape the shape in the drawing.
    if (objectId().isNull())
        return;
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForWrite, false, kFollowOnLockedLayer);
    // A placed bar that no longer matches its shape vertex for vertex (a damaged drawing) would
    // change the shape's segments: the shape keeps them and lays the placement out anew with its
    // next change.
    if (shape.openStatus() != Acad::eOk || shape->numVerts() != numVerts())
        return;
    // Vertices go from the bar's system into the shape's, so a turned or mirrored placement can
    // still edit it. The hooks follow because they hang on the moved ends, and the placed bars
    // come last, from the finished shape.
    bool mirrored = false;
    const AcGeMatrix3d shapeMatrix = shape->getPosHerausMatrix(mirrored);
    carryVertices(*this, barSystem(), *shape.object(), BarSystem{shapeMatrix, mirrored});
    shape->calculateFirstHook();
    shape->calculateSecondHook();
    shape->transformPosVerlegt();
}

Acad::ErrorStatus QZTRPosVerlegt::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(shapeGripPoints(*this, isCircleBar()));
    return Acad::eOk;
}

// Declining this newer form makes the host fall back on the plain grip points of the form above.
Acad::ErrorStatus QZTRPosVerlegt::subGetGripPoints(AcDbGripDataPtrArray&, double, int, const AcGeVector3d&, int) const
{
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus QZTRPosVerlegt::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // Refusal is settled on a copy before the bar is changed, so a refused move leaves bar, shape
    // and marker as they were.
    if (!indices.isEmpty() && refusesGripMove(indices[0], offset))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    const int grip = indices[0];
    const int n = vertexCount(*this);
    if (isCircleBar()) {
        if (grip < 0 || grip >= 5)
            return Acad::eInvalidIndex;
        if (grip == 0) {
            // The centre moves the whole circle.
            AcDbPolyline::subTransformBy(AcGeMatrix3d::translation(offset));
            basePoint_ += offset;
        } else {
            resizeCircleBar(*this, grip, offset);
            calculateFirstHook();
            calculateSecondHook();
        }
    } else {
        // Grip g stands for vertex g + 2, as two hook vertices come first and two last: 8 vertices
        // give grips 0 to 3 for vertices 2 to 5.
        if (grip < 0 || grip + 2 > n - 3)
            return Acad::eInvalidIndex;
        AcDbIntArray moved;
        moved.append(grip + 2);
        moveVerticesKeepingApart(*this, moved, offset);
        calculateFirstHook();
        calculateSecondHook();
    }
    transformPosHeraus();
    testMarkPoint();
    return Acad::eOk;
}

// A quadrant point gives the new radius, at least 4 cm; the lap is the shape's.
void QZTRPosVerlegt::resizeCircleBar(AcDbPolyline& bar, int grip, const AcGeVector3d& offset) const
{
    const std::array<AcGePoint3d, 5> points = circleBarPoints(bar);
    const AcGePoint3d& centre = points[0];
    const double unit = validDrawingUnit(unit_);
    // The radius is compared in mm and turned back into drawing units. At 10 mm to the unit, a
    // point dragged to 3 units from the centre means 30 mm, is raised to 40 and gives a radius of
    // 4.
    const double radius = std::max(kMinimumCircleRadius, (points[grip] + offset).distanceTo(centre) * unit) / unit;
    layCircleBar(bar, centre, radius, circleLapOf(posHeraus_) / unit);
}

// Works on the polyline given, so that a move can be tried on a copy first. Returns false, with no
// vertex moved, when one would come too near a neighbour that does not move along.
bool QZTRPosVerlegt::moveVerticesKeepingApart(AcDbPolyline& bar, const AcDbIntArray& vertices,
                                              const AcGeVector3d& offset) const
{
    const int n = vertexCount(bar);
    const double minimum = minimumVertexDistance();
    for (const int v : vertices) {
        const AcGePoint3d moved = vertexAt(bar, v) + offset;
        for (const int neighbour : {v - 1, v + 1})
            if (neighbour >= 0 && neighbour < n && !vertices.contains(neighbour) &&
                isLessDouble(moved.distanceTo(vertexAt(bar, neighbour)), minimum))
                return false;
    }
    // Moving starts only after every vertex has passed; otherwise a refusal could leave the bar
    // half moved.
    for (const int v : vertices)
        bar.setPointAt(static_cast<unsigned int>(v), convertTo2d(vertexAt(bar, v) + offset));
    return true;
}

bool QZTRPosVerlegt::refusesBarOf(const AcDbPolyline& edited) const
{
    return refusesBarLength(barLengthAlong(edited, validDrawingUnit(unit_)), !objectId().isNull());
}

// Repeats the coming move on a copy and judges the resulting length. The circle's centre, a grip
// out of range and a vertex held back by its neighbour change no length and are not refused here.
bool QZTRPosVerlegt::refusesGripMove(int grip, const AcGeVector3d& offset) const
{
    const std::unique_ptr<AcDbPolyline> edited = barGeometry(*this);
    if (isCircleBar()) {
        if (grip < 1 || grip >= 5)
            return false;
        resizeCircleBar(*edited, grip, offset);
        return refusesBarOf(*edited);
    }
    AcDbIntArray moved;
    moved.append(grip + 2);
    return grip >= 0 && grip + 2 <= vertexCount(*this) - 3 && moveVerticesKeepingApart(*edited, moved, offset) &&
           refusesBarOf(*edited);
}

Acad::ErrorStatus QZTRPosVerlegt::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(shapeStretchPoints(*this, isCircleBar()));
    // The marker point must come last: getStretchMode takes the index after the bar's own points
    // for it.
    PlacementMarker::appendMarkPoint(stretchPoints, mark_);
    return Acad::eOk;
}

AcDbIntArray QZTRPosVerlegt::stretchedVertices(const AcDbIntArray& indices) const
{
    // A bar end takes its hook along; the marker point is no bar point.
    const int n = vertexCount(*this);
    const int barPoints = n - 4;
    AcDbIntArray vertices;
    for (const int i : indices) {
        if (i < 0 || i >= barPoints)
            continue;
        // With 8 vertices, point 0 gives vertices 2, 0 and 1, point 1 gives vertex 3 alone, and
        // point 3 gives 5, 6 and 7.
        vertices.append(i + 2);
        if (i == 0) {
            vertices.append(0);
            vertices.append(1);
        }
        if (i + 2 == n - 3) {
            vertices.append(n - 2);
            vertices.append(n - 1);
        }
    }
    return vertices;
}

Acad::ErrorStatus QZTRPosVerlegt::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    const int mode = getStretchMode(indices);
    const AcDbIntArray vertices = stretchedVertices(indices);
    // A shift of the whole bar keeps its length, so only a part stretch is tried on the copy,
    // before the bar itself changes.
    if (const std::unique_ptr<AcDbPolyline> edited = barGeometry(*this);
        (mode == kStretchPart || mode == kStretchPartAndMarker) &&
        moveVerticesKeepingApart(*edited, vertices, offset) && refusesBarOf(*edited))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    if (mode == kStretchMarker) {
        unhighlightOrigin();
        transformMark(translation, kMarkBaseOnly);
        return Acad::eOk;
    }
    if (mode == kStretchWhole || mode == kStretchWholeAndMarker) {
        // The base class is called directly, past this class's own subTransformBy with its
        // selection and clipboard cases. The axes need no change, since a shift leaves directions
        // as they are.
        basePoint_.transformBy(translation);
        const Acad::ErrorStatus status = AcDbPolyline::subTransformBy(translation);
        transformMark(translation, mode == kStretchWholeAndMarker ? kMarkMovesWhole : kMarkFollowsBar);
        return status;
    }
    // If a vertex would come too near its neighbour, the bar and its shape stay, but the marker
    // still gets its share below.
    if (moveVerticesKeepingApart(*this, vertices, offset))
        transformPosHeraus();
    if (mode == kStretchPartAndMarker)
        transformMark(translation, kMarkMovesAndFinds);
    else
        testMarkPoint(translation);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosVerlegt::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    if (!isMoveAllowed())
        return Acad::eOk;
    // Base point and axes are stored beside the vertices and must take the same transform, or they
    // would no longer fit the drawn line.
    basePoint_.transformBy(xform);
    xAxis_.transformBy(xform);
    yAxis_.transformBy(xform);
    const Acad::ErrorStatus status = AcDbPolyline::subTransformBy(xform);
    if (isCommandCopyClip() || isCommandPaste()) {
        // A pasted bar belongs to no drawing space; it keeps the turn it was pasted with. Its
        // marker comes along as it was copied.
        rotation_ = getTransformedAngle(rotation_, xform);
        drawSpace_ = AcDbObjectId::kNull;
    } else if (objectId().isNull() || isInSelectionSet(objectId())) {
        // Moved by the host's selection (or its drag copy): the marker takes its share of it.
        transformKobar(xform, -1);
    }
    return status;
}

Acad::ErrorStatus QZTRPosVerlegt::subErase(Adesk::Boolean erasing)
{
    const CString command = getCommandNames();
    if (erasing && command == L"BLOCKERASE")
        return Acad::eNotApplicable;
    // Bringing a bar back, or erasing it during an undo, leaves marker and links alone.
    if (erasing && !isCommandUndo()) {
        eraseUnlessSelected(mark_);
        // The shape's list of placed bars must not go on naming an erased one.
        AcDbObjectPointer<QZTRPosHerausReact> links(getLinkReactorId(posHeraus_, QZTRPosHerausReact::desc()), AcDb::kForWrite);
        if (links.openStatus() == Acad::eOk)
            links->removePosVerlegt(objectId());
    }
    return AcDbPolyline::subErase(erasing);
}

Acad::ErrorStatus QZTRPosVerlegt::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const
{
    clone = nullptr;
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    // In other contexts the bar is not copied: clone stays null and the call still succeeds.
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    const Acad::ErrorStatus status = AcDbPolyline::subDeepClone(owner, clone, idMap, isPrimary);
    QZTRPosVerlegt* copy = QZTRPosVerlegt::cast(clone);
    if (status != Acad::eOk || copy == nullptr || context != AcDb::kDcCopy)
        return status;
    // The copy keeps its marker reference only when the marker is selected too; otherwise two bars
    // would name one marker.
    if (!isInSelectionSet(mark_))
        copy->setMark(AcDbObjectId::kNull);
    // The copy is placed from the same shape, so it joins that shape's list; subErase takes it off
    // again.
    AcDbObjectPointer<QZTRPosHerausReact> links(getLinkReactorId(posHeraus_, QZTRPosHerausReact::desc()), AcDb::kForWrite);
    if (links.openStatus() == Acad::eOk)
        links->addPosVerlegt(copy->objectId());
    resetDeltaCounts(copy);
    return status;
}
