/*
 * Keeps a leader between a marker's base point and a point on one bar, and draws a short diagonal
 * or a circle where it meets the bar. The stored object point and segment index belong together:
 * setClosestPoint and findObjectPoint renew both from the marked object, and the segment queries,
 * normals and cross mark then read them. Transformations pass through transformKobar, whose mode
 * decides which of the two points moves and whether the label goes along. The base point is shared
 * with the label, so it is taken from there when a drawing is read and after most moves without
 * it.
 */
#include "QZTRMarkStrich.h"

#include "DistributionMarkers.h"
#include "DrawingLoadPass.h"
#include "MarkLabel.h"
#include "MarkSymbols.h"
#include "MarkedObject.h"
#include "ObjectsModuleClasses.h"
#include "QZTRAusLinie.h"
#include "QZTRBezVerlegt.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosVerlegt.h"

#include "CommandNames.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbLine.h"
#include "ge/AcGeLine3d.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr const wchar_t* kPosBezDbAppText = L"\"KOBAR_POSBEZDBAPP\"|Company: Kobar|WEB Address: ";
constexpr Adesk::UInt16 kStrichVersion = 1;
constexpr int kStrichLayer = 32;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// Calls use(polyline, bounded) on the placed bar or placed special shape the marker marks; bounded
// tells a placed bar, whose hook segments never carry the mark.
template <class Use> bool usePlacedPolyline(const QZTRMark& mark, Use&& use)
{
    // The two types are tried in turn, and false tells the caller that neither was found, so it
    // can try a line distribution or keep its defaults.
    if (useMarked<QZTRPosVerlegt>(mark, [&](const QZTRPosVerlegt& bar) { use(bar, true); }))
        return true;
    return useMarked<QZTRDivVerlegt>(mark, [&](const QZTRDivVerlegt& special) { use(special, false); });
}

// Finds the segment at a point and, on a placed bar, keeps it off the two segments at either end.
// With 8 vertices (segments 0 to 6 when open) the result lies in 2 to 4: 0 becomes 2 and 6 becomes
// 4.
template <class Placed> int boundedIndex(const Placed& placed, const AcGePoint3d& point, bool bounded)
{
    int index = placed.getElementIndexAtPoint(point);
    if (bounded) {
        index = std::max(index, 2);
        index = std::min(index, static_cast<int>(placed.numVerts()) - 4);
    }
    // With 3 vertices the upper limit above is -1, so this last step brings the result back to 0.
    // It also keeps a negative index from wrapping when it is later cast to unsigned.
    return std::max(index, 0);
}

} // namespace

ACRX_DXF_DEFINE_MEMBERS(QZTRMarkStrich, QZTRMark, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMARKSTRICH, kPosBezDbAppText)

QZTRMarkStrich::QZTRMarkStrich() = default;
QZTRMarkStrich::~QZTRMarkStrich() = default;

AcDbObjectId QZTRMarkStrich::layerQuer() const
{
    assertReadEnabled();
    return layerQuer_;
}

Acad::ErrorStatus QZTRMarkStrich::setLayerQuer(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerQuer_ = layerId;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMarkStrich::index() const
{
    assertReadEnabled();
    return index_;
}

// Stores the index as given, without a check against the bar; setClosestPoint and findObjectPoint
// are the places that derive it from the object point.
Acad::ErrorStatus QZTRMarkStrich::setIndex(Adesk::UInt16 index)
{
    assertWriteEnabled();
    index_ = index;
    return Acad::eOk;
}

AcGePoint3d QZTRMarkStrich::objectPoint() const
{
    assertReadEnabled();
    return objectPoint_;
}

Acad::ErrorStatus QZTRMarkStrich::setObjectPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    objectPoint_ = point;
    return Acad::eOk;
}

// The empty callbacks make useMarked serve as a mere type test; the first type that matches
// decides.
int QZTRMarkStrich::getType() const
{
    int kind = kNotMarked;
    if (useMarked<QZTRPosVerlegt>(*this, [](const QZTRPosVerlegt&) {}))
        kind = kPlacedBar;
    else if (useMarked<QZTRDivVerlegt>(*this, [](const QZTRDivVerlegt&) {}))
        kind = kPlacedSpecial;
    else if (useMarked<QZTRAusLinie>(*this, [](const QZTRAusLinie&) {}))
        kind = kLineDistribution;
    return kind;
}

int QZTRMarkStrich::getSegmentType() const
{
    int segment = -1;
    const unsigned int at = index();
    if (usePlacedPolyline(*this, [&](const auto& placed, bool) { segment = placed.getElementTypeAtIndex(at); }))
        return segment;
    // A line distribution counts as one straight segment, whatever the stored index says.
    if (useMarked<QZTRAusLinie>(*this, [](const QZTRAusLinie&) {}))
        return 0;
    return -1;
}

// Segment n runs from vertex n to vertex n + 1. When nothing is marked, both points keep the
// values the caller gave them.
void QZTRMarkStrich::findEndPoints(AcGePoint3d& start, AcGePoint3d& end) const
{
    const unsigned int at = index();
    const bool placed = usePlacedPolyline(*this, [&](const auto& polyline, bool) {
        polyline.getPointAt(at, start);
        polyline.getPointAt(at + 1, end);
    });
    if (!placed)
        useMarked<QZTRAusLinie>(*this, [&](const QZTRAusLinie& line) {
            start = line.getStartPoint();
            end = line.getEndPoint();
        });
}

AcGeLineSeg3d QZTRMarkStrich::getLineSegment() const
{
    // Without a bar, a unit segment along x keeps every direction defined.
    AcGeLineSeg3d segment(AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0));
    const unsigned int at = index();
    const bool placed =
        usePlacedPolyline(*this, [&](const auto& polyline, bool) { polyline.getLineSegAt(at, segment); });
    if (!placed)
        useMarked<QZTRAusLinie>(*this, [&](const QZTRAusLinie& line) {
            segment = AcGeLineSeg3d(line.getStartPoint(), line.getEndPoint());
        });
    return segment;
}

AcGeCircArc3d QZTRMarkStrich::getArcSegment() const
{
    // This unit circle about the origin is also the answer on a line distribution, which is never
    // asked for an arc.
    AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    const unsigned int at = index();
    usePlacedPolyline(*this, [&](const auto& polyline, bool) { polyline.getArcSegAt(at, arc); });
    return arc;
}

// Symbol mode 1 forces the circle and any mode other than 0 and 1 gives no mark; mode 0 lets the
// geometry decide. The direction stays a zero vector unless the result is the diagonal.
int QZTRMarkStrich::findQuerType(AcGeVector3d& direction) const
{
    direction = AcGeVector3d(0.0, 0.0, 0.0);
    const int symbolMode = markSymbolMode();
    if (symbolMode == 1)
        return kCrossCircle;
    if (symbolMode != 0)
        return kCrossNone;
    if (getSegmentType() == 1)
        return kCrossCircle;
    const AcGeLineSeg3d segment = getLineSegment();
    const AcGeVector3d along = segment.endPoint() - segment.startPoint();
    const AcGeVector3d leader = basePoint() - objectPoint();
    // The diagonal is used only where the leader meets a straight bar at a right angle. Turned by
    // 45 degrees from the leader, it then also stands at 45 degrees to the bar.
    if (!isPerpendicular(along, leader))
        return kCrossCircle;
    direction = turnedAboutZ(leader.normal(), std::numbers::pi / 4.0);
    return kCrossDiagonal;
}

void QZTRMarkStrich::setClosestPoint()
{
    AcGePoint3d point = objectPoint();
    int at = index();
    const bool placed = usePlacedPolyline(*this, [&](const auto& polyline, bool bounded) {
        AcGePoint3d closest;
        // Leaving here still counts as placed, so the old point and index are written back
        // unchanged.
        if (polyline.getClosestPointTo(point, closest) != Acad::eOk)
            return;
        point = closest;
        at = boundedIndex(polyline, closest, bounded);
    });
    // With nothing marked, neither the point nor the index is touched.
    if (!placed &&
        !useMarked<QZTRAusLinie>(*this, [&](const QZTRAusLinie& line) { point = line.getClosestPointTo(point); }))
        return;
    if (!placed)
        at = 0;
    setObjectPoint(point);
    setIndex(static_cast<Adesk::UInt16>(at));
}

// Reads the base point as it is now: in mode 2 transformKobar has already moved it, in mode 5 it
// has stayed. A leader from (0,500) to (0,0) moved by (0,100) is still vertical, so the bar is
// sought along that vertical; moved by (100,0) it is oblique at this moment, and the object point
// takes the matrix first.
void QZTRMarkStrich::findObjectPoint(const AcGeMatrix3d& matrix)
{
    const AcGePoint3d base = basePoint();
    AcGePoint3d point = objectPoint();
    // The angle has no sign and lies between 0 and pi, so three values cover all four axis
    // directions: a leader pointing down gives a quarter turn just like one pointing up.
    const double angle = AcGeVector3d::kXAxis.angleTo(point - base);
    const bool axisParallel =
        isEqualDouble(angle, 0.0) || isEqualDouble(angle, kQuarterTurn) || isEqualDouble(angle, 2.0 * kQuarterTurn);
    if (!axisParallel)
        point.transformBy(matrix);
    int at = index();
    const bool placed = usePlacedPolyline(*this, [&](const auto& polyline, bool bounded) {
        AcGePoint3d found;
        bool haveFound = false;
        // Coinciding points give the leader no direction to extend, so that case falls through to
        // the closest point.
        if (axisParallel && !isEqualPoint(base, point)) {
            AcDbLine leader(base, point);
            AcGePoint3dArray crossings;
            // Only the leader is extended, not the bar, so a bar that now lies beyond the leader's
            // old end is still found.
            polyline.intersectWith(&leader, AcDb::kExtendArg, crossings);
            for (const AcGePoint3d& crossing : crossings)
                if (!haveFound || crossing.distanceTo(base) < found.distanceTo(base)) {
                    found = crossing;
                    haveFound = true;
                }
        }
        // Without a crossing, an axis-parallel leader takes the bar point nearest its base point,
        // and an oblique one the point nearest its moved object point.
        if (!haveFound && polyline.getClosestPointTo(axisParallel ? base : point, found) != Acad::eOk)
            return;
        point = found;
        at = boundedIndex(polyline, found, bounded);
    });
    // For a line distribution or no bar nothing is stored, not even the point transformed above.
    if (!placed)
        return;
    setObjectPoint(point);
    setIndex(static_cast<Adesk::UInt16>(at));
}

void QZTRMarkStrich::transObjectPoint(const AcGeMatrix3d& matrix)
{
    AcGePoint3d point = objectPoint();
    // On a line distribution the matrix is ignored and the point comes from the distribution. The
    // segment index is not changed in either case.
    if (!useMarked<QZTRAusLinie>(*this, [&](const QZTRAusLinie& line) { point = line.getBarPoint(); }))
        point.transformBy(matrix);
    setObjectPoint(point);
}

bool QZTRMarkStrich::isPreviewAllowed() const
{
    return isRayPreviewAllowed();
}

int QZTRMarkStrich::getTransformMode() const
{
    // The whole chain of conditions selects mode 2, which finds the bar point again; otherwise
    // mode 0 moves the base point alone.
    return getSelectMode() == 2 && getType() != kLineDistribution && !isCommandCopy() ? 2 : 0;
}

// Mode 0 moves the base point only, 1 the object point only, 3 both. Mode 2 moves the base point
// and finds the object point again, 5 only finds it again. Mode 4 moves both and lets the label
// go. -1 asks getTransformMode; other values do nothing.
void QZTRMarkStrich::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    if (mode == -1)
        mode = getTransformMode();
    if (mode < 0 || mode > 5)
        return;
    const bool baseMoves = mode != 1 && mode != 5;
    // Decided before anything moves. Mode 4 never carries the label, because it drops the link
    // further down.
    const bool carries = baseMoves && mode != 4 && carriesLabel();
    if (baseMoves)
        moveBasePoint(matrix, carries || mode == 4);
    switch (mode) {
    case 1:
    case 3:
        transObjectPoint(matrix);
        break;
    case 2:
    case 5:
        findObjectPoint(matrix);
        break;
    case 4:
        transObjectPoint(matrix);
        setBezVerlegt(AcDbObjectId::kNull);
        break;
    default:
        break;
    }
    // The label then gives its point to its other dashes.
    if (carries)
        transformBez(matrix, 0);
}

bool QZTRMarkStrich::carriesLabel() const
{
    if (!QZTRBezVerlegt::goesWithDashMark(getSelectMode()))
        return false;
    // A label of several markers goes with its first, once.
    const AcDbObjectIdArray marks = marksOfLabel(bezVerlegt());
    // If a label has the markers A, B and C and all are transformed, only A answers true, so the
    // label does not receive the same matrix three times.
    return !marks.isEmpty() && marks.first() == selfId();
}

void QZTRMarkStrich::moveBasePoint(const AcGeMatrix3d& matrix, bool ownPoint)
{
    // The label holds the point, as reading a drawing gives it: a dash moved without it stays at
    // its label, wherever the label goes or stays. A label that cannot be read (open for write)
    // is the one moving the dash, by the same matrix.
    AcGePoint3d point = basePoint();
    // The label is asked only if the point is not the marker's own and the marker is in a
    // database. With the base point at (0,0), its label at (50,0) and a move by (100,0), an own
    // point goes to (100,0), otherwise it takes (50,0).
    if (ownPoint || database() == nullptr || !labelBasePoint(bezVerlegt(), point))
        point.transformBy(matrix);
    setBasePoint(point);
}

AcGePoint3d QZTRMarkStrich::getJigPoint(const AcGePoint3d& cursor) const
{
    if (labelOrthoMode(tempBez()))
        return objectPoint();
    if (getSegmentType() != 0) {
        const AcGeCircArc3d arc = getArcSegment();
        // A full circle is built from the arc, so the jig point may lie past the arc's ends; the
        // straight case below uses an endless line for the same effect.
        return AcGeCircArc3d(arc.center(), AcGeVector3d::kZAxis, arc.radius()).closestPointTo(cursor);
    }
    const AcGeLineSeg3d segment = getLineSegment();
    return AcGeLine3d(segment.startPoint(), segment.endPoint()).closestPointTo(cursor);
}

AcGeVector3d QZTRMarkStrich::normalVector(const AcGePoint3d& point) const
{
    if (getSegmentType() != 0)
        return (point - getArcSegment().center()).normal();
    // The direction runs from the bar to the given point, so it shows the side on which the point
    // lies.
    return (point - getLineSegment().closestPointTo(point)).normal();
}

AcGeVector3d QZTRMarkStrich::normalVector() const
{
    if (getSegmentType() != 0)
        return (objectPoint() - getArcSegment().center()).normal();
    const AcGeLineSeg3d segment = getLineSegment();
    // The object point lies on the bar, so a difference to the closest point would have no length;
    // the segment's own direction is turned instead.
    return turnedAboutZ((segment.startPoint() - segment.endPoint()).normal(), kQuarterTurn);
}

Adesk::Boolean QZTRMarkStrich::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    QZTRMark::subWorldDraw(worldDraw);
    // Returning false lets the graphics system go on to the viewport-dependent drawing.
    if (!drawsHere())
        return Adesk::kFalse;
    AcGePoint3dArray bar;
    bar.append(objectPoint());
    drawRays(worldDraw, bar);
    // Set after the rays, so that only the cross mark lands on this layer.
    worldDraw->subEntityTraits().setLayer(layerQuer_);
    const double factor = getPBF();
    AcGeVector3d direction;
    switch (findQuerType(direction)) {
    case kCrossDiagonal:
        drawMarkDash(worldDraw, objectPoint(), direction, markGeometry(L"lengthDiagonal") * factor);
        break;
    case kCrossCircle:
        drawMarkCircle(worldDraw, objectPoint(), markGeometry(L"radiusCircle") * factor);
        break;
    default:
        break;
    }
    return Adesk::kTrue;
}

// The order of the tests matters: a paste and a marker outside the selection move both points
// (mode 3), while a marker not yet in a database or a selected one uses its own mode. A selected
// marker that may not be transformed stays put, and the call still reports success.
Acad::ErrorStatus QZTRMarkStrich::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    if (isCommandPaste())
        transformKobar(xform, 3);
    else if (objectId().isNull())
        transformKobar(xform, -1);
    else if (!isInSelectionSet(objectId()))
        transformKobar(xform, 3);
    else if (isTransformAllowed())
        transformKobar(xform, -1);
    return Acad::eOk;
}

bool QZTRMarkStrich::hasObjectPointGrip() const
{
    // kNotMarked is -1 and so passes too: only a line distribution's marker has no grip here.
    return getType() < kLineDistribution;
}

Acad::ErrorStatus QZTRMarkStrich::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                    const AcGePoint3d&, const AcGeMatrix3d&,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    if (osnapMode != AcDb::kOsModeEnd)
        return Acad::eOk;
    snapPoints.append(objectPoint());
    appendFreeBasePoint(snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkStrich::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    if (hasObjectPointGrip())
        gripPoints.append(objectPoint());
    appendFreeBasePoint(gripPoints);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkStrich::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (indices.isEmpty())
        return Acad::eOk;
    // Must match the order in subGetGripPoints: the object point is grip 0 when it has one,
    // otherwise the base point is. Only the first index is looked at.
    if (indices[0] == 0 && hasObjectPointGrip()) {
        setObjectPoint(objectPoint() + offset);
        // Puts the dragged point back on the bar. On a straight bar along x, a drag from (100,0)
        // by (30,40) ends at (130,0).
        setClosestPoint();
    } else {
        setBasePoint(basePoint() + offset);
    }
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRMarkStrich::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (const Acad::ErrorStatus status = writeKindBlockVersion(filer, kStrichVersion); status != Acad::eOk)
        return status;
    // dwgInFields reads these in the same order; a change here needs the same change there.
    filer->writeItem(layerQuer_);
    filer->writeItem(index_);
    filer->writeItem(objectPoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkStrich::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    Acad::ErrorStatus status = Acad::eOk;
    if (!readKindBlockVersion(filer, kStrichVersion, version, status))
        return status;
    filer->readItem(&layerQuer_);
    filer->readItem(&index_);
    filer->readItem(&objectPoint_);
    // Only a drawing read from a file may find its label moved; undo and copies keep the point.
    if (filer->filerType() == AcDb::kFileFiler)
        afterDrawingRead(this, &QZTRMarkStrich::takeLabelBasePoint);
    return filer->filerStatus();
}

void QZTRMarkStrich::takeLabelBasePoint()
{
    // Set only where the label moved: an unchanged marker stays unchanged by the open.
    AcGePoint3d point;
    if (labelBasePoint(bezVerlegt(), point) && point != basePoint())
        setBasePoint(point);
}

Acad::ErrorStatus QZTRMarkStrich::dwgInOldVersion(AcDbDwgFiler* filer, int)
{
    AcGePoint3d base;
    AcDbHardPointerId objectId;
    AcDbSoftPointerId labelId;
    // Read only to bring the filer to the layer id that follows it.
    AcDbHardPointerId dropped;
    filer->readItem(&objectPoint_);
    filer->readItem(&base);
    filer->readItem(&objectId);
    filer->readItem(&labelId);
    filer->readItem(&index_);
    filer->readItem(&dropped);
    filer->readItem(&layerQuer_);
    setOldFormatLinks(base, objectId, labelId);
    takeServiceLayerAfterRead(kStrichLayer);
    return filer->filerStatus();
}
