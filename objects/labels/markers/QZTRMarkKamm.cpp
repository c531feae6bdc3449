/*
 * Computes and draws a comb: a straight or curved line through the base point, with one mark for
 * each chosen bar of a multi-bar distribution. getMarkMode sorts the distribution into a case, and
 * the geometry methods branch on that case. Mark points are not stored; getMarkPoints derives them
 * anew from the distribution and the base point for drawing and snapping. Changes of position go
 * through transformKobar, which moves the base point, brings it back opposite the middle of the
 * distribution with centerBasePoint and then lets the label follow.
 */
#include "QZTRMarkKamm.h"

#include "DrawnBars.h"
#include "MarkLabel.h"
#include "MarkSymbols.h"
#include "MarkedObject.h"
#include "ObjectsModuleClasses.h"
#include "QZTRAusMulti.h"
#include "QZTRAusRand.h"
#include "QZTRAusRandRadial.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittRadial.h"

#include "CommandNames.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <numbers>

ACRX_DXF_DEFINE_MEMBERS(QZTRMarkKamm, QZTRMark, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMARKKAMM, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kKammVersion = 2;
// The marking mode came with version 2.
constexpr Adesk::UInt16 kVersionMode = 2;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// The centre of the arc through three points; false when they lie on one line.
bool arcCenter(const AcGePoint3d& first, const AcGePoint3d& mid, const AcGePoint3d& last, AcGePoint3d& center)
{
    // Coinciding points define no circle, so they are refused before the arc is built.
    if (isEqualPoint(first, mid) || isEqualPoint(mid, last) || isEqualPoint(first, last))
        return false;
    const AcGeCircArc3d arc(first, mid, last);
    // Written as a negated comparison so that a radius that is not a number is refused too.
    if (!(arc.radius() > 0.0) || !std::isfinite(arc.radius()))
        return false;
    center = arc.center();
    return true;
}

} // namespace

QZTRMarkKamm::QZTRMarkKamm() = default;
QZTRMarkKamm::~QZTRMarkKamm() = default;

Adesk::Int16 QZTRMarkKamm::type() const
{
    assertReadEnabled();
    return type_;
}

// A positive n marks the first and last n bars, 0 marks all of them, and -1 leaves the choice to
// the distribution where it is an edge distribution.
Acad::ErrorStatus QZTRMarkKamm::setType(Adesk::Int16 type)
{
    assertWriteEnabled();
    type_ = type;
    return Acad::eOk;
}

Adesk::Int8 QZTRMarkKamm::mode() const
{
    assertReadEnabled();
    return mode_;
}

// 0 draws one long tick from the comb towards the bar; any other value draws a short dash, with a
// further symbol depending on markSymbolMode.
Acad::ErrorStatus QZTRMarkKamm::setMode(Adesk::Int8 mode)
{
    assertWriteEnabled();
    mode_ = mode;
    return Acad::eOk;
}

Adesk::Int8 QZTRMarkKamm::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus QZTRMarkKamm::setNormal(Adesk::Int8 normal)
{
    assertWriteEnabled();
    normal_ = normal;
    return Acad::eOk;
}

// The middle of the comb, not of the distribution: centerBasePoint keeps the base point opposite
// the latter.
AcGePoint3d QZTRMarkKamm::midPoint() const
{
    return basePoint();
}

int QZTRMarkKamm::getMarkMode() const
{
    // Stays the answer when the marked object is no multi-bar distribution or is neither a section
    // nor an edge, and getMarkPoints then returns no marks.
    int markMode = kNoComb;
    useMarked<QZTRAusMulti>(*this, [&](const QZTRAusMulti& distribution) {
        if (distribution.isKindOf(QZTRAusSchnitt::desc())) {
            markMode = distribution.isArc() ? kSectionArc : kSectionStraight;
            return;
        }
        const QZTRAusRand* edge = QZTRAusRand::cast(&distribution);
        if (edge == nullptr)
            return;
        if (edge->isArc())
            markMode = edge->isNormal() ? kEdgeArcNormal : kEdgeArc;
        else if (edge->isNormal())
            markMode = kEdgeNormal;
        else
            markMode = isEqualDouble(edge->startAngle(), edge->endAngle()) ? kEdgeParallel : kEdgeFan;
    });
    return markMode;
}

AcArray<int> QZTRMarkKamm::getDrawnPoints(int count, const QZTRAus& distribution) const
{
    const Adesk::Int16 chosen = type();
    const QZTRAusRand* edge = QZTRAusRand::cast(&distribution);
    if (chosen == -1 && edge != nullptr)
        return drawnBarIndices(count, edge->countVisible(), edge->showSingle() != 0, edge->singleIndex());
    // Automatic on a distribution that shows every bar marks every bar.
    AcArray<int> indices;
    // With 10 bars and a choice of 2, the indices 0, 1, 8 and 9 pass. With 3 bars and a choice of
    // 2 the two ends overlap, and 0, 1 and 2 are still listed once each, in rising order.
    for (int i = 0; i < count; ++i)
        if (chosen <= 0 || i < chosen || i > count - 1 - chosen)
            indices.append(i);
    return indices;
}

// `directions` grows in step with the returned points and holds, at the same index, the unit
// vector from the mark to its bar. `mid` becomes the third point for drawing an arc comb. Without
// a comb both stay as the caller passed them.
AcGePoint3dArray QZTRMarkKamm::getMarkPoints(AcGeVector3dArray& directions, AcGePoint3d& mid) const
{
    AcGePoint3dArray points;
    const int markMode = getMarkMode();
    if (markMode == kNoComb)
        return points;
    const AcGePoint3d base = basePoint();
    useMarked<QZTRAusMulti>(*this, [&](const QZTRAusMulti& distribution) {
        AcGeVector3d normal;
        const AcGePoint3dArray bars = distribution.getMarkPoints(mid, normal, true);
        if (bars.isEmpty())
            return;
        const AcArray<int> chosen = getDrawnPoints(bars.length(), distribution);
        AcGePoint3d center;
        const bool circular = (markMode == kSectionArc || markMode == kEdgeArc) &&
                              arcCenter(bars.first(), mid, bars.last(), center);
        if (circular) {
            // The comb is concentric with the bars and passes through the base point. Bars on
            // radius 5 and a base point 8 from the centre put the marks on radius 8, each on the
            // ray through its bar, with directions pointing inwards. `mid` moves to the same
            // radius so that it lies on the drawn arc.
            const double radius = (base - center).length();
            mid = center + (mid - center).normal() * radius;
            for (const int i : chosen) {
                const AcGePoint3d point = center + (bars[i] - center).normal() * radius;
                points.append(point);
                directions.append((bars[i] - point).normal());
            }
            return;
        }
        if (markMode == kEdgeFan) {
            // The comb line meets each ray from the fan's centre; a ray parallel to it gets no mark.
            const AcGePoint3d rayCenter = getRayCenter();
            const AcGeLine3d comb(base, bars.last() - bars.first());
            for (const int i : chosen) {
                AcGePoint3d point;
                // A bar on the centre itself gives no ray. Skipped bars add neither a point nor a
                // direction, so the result can be shorter than `chosen`.
                if (isEqualPoint(rayCenter, bars[i]) || !comb.intersectWith(AcGeLine3d(rayCenter, bars[i]), point))
                    continue;
                points.append(point);
                directions.append((bars[i] - point).normal());
            }
            return;
        }
        // Straight, parallel and normal combs are the row of bars shifted as a whole. With the
        // middle at (5, 0) and the base at (5, 3), the bar at (2, 0) gets its mark at (2, 3) with
        // direction (0, -1). The offset must be taken before `mid` is overwritten below.
        const AcGeVector3d offset = base - mid;
        if (markMode == kEdgeArcNormal)
            mid = base;
        for (const int i : chosen) {
            points.append(bars[i] + offset);
            directions.append((-offset).normal());
        }
    });
    return points;
}

AcGePoint3dArray QZTRMarkKamm::getMarkPoints() const
{
    AcGeVector3dArray directions;
    AcGePoint3d mid;
    return getMarkPoints(directions, mid);
}

// Turns the middle point about the arc's centre in quarter turns and returns the candidate nearest
// to the cursor. Candidates off the arc are dropped: on a half circle from 0 to 180 degrees, 90,
// 180 and 0 remain and 270 falls out. The middle point is the answer if none remains.
AcGePoint3d QZTRMarkKamm::getOrthoPoint(const AcGeCircArc3d& arc, const AcGePoint3d& cursor, const AcGePoint3d& mid)
{
    AcGePoint3d best = mid;
    // A negative value means that no candidate has been accepted yet.
    double nearest = -1.0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        AcGePoint3d candidate = mid;
        candidate.rotateBy(quarter * kQuarterTurn, AcGeVector3d::kZAxis, arc.center());
        if (!isEqualPoint(arc.closestPointTo(candidate), candidate))
            continue;
        const double distance = candidate.distanceTo(cursor);
        if (nearest < 0.0 || distance < nearest) {
            nearest = distance;
            best = candidate;
        }
    }
    return best;
}

// Places the base point on the ray from the centre through the middle, `offset` beyond the bars:
// radius 5 and offset 2 give a distance of 7, a negative offset lies inside. It reads the
// in-memory copy alone, so without a radial tempAus the base point stays as it is.
void QZTRMarkKamm::calculateBasePoint(double offset)
{
    AcGePoint3d center;
    double radius = 0.0;
    AcGePoint3d mid;
    if (const QZTRAusSchnittRadial* section = QZTRAusSchnittRadial::cast(tempAus())) {
        center = section->centerPoint();
        radius = section->radius();
        mid = section->getMidPoint();
    } else if (const QZTRAusRandRadial* edge = QZTRAusRandRadial::cast(tempAus())) {
        center = edge->centerPoint();
        radius = edge->radius();
        mid = edge->getMidPoint();
    } else {
        return;
    }
    setBasePoint(center + (mid - center).normal() * (radius + offset));
}

// Slides the base point along the comb until it faces the middle of the distribution, keeping its
// distance from the bars. False tells transformKobar to put the old base point back; true with an
// unchanged point means that the moved one is accepted.
bool QZTRMarkKamm::centerBasePoint(int mode)
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return false;
    const AcGePoint3d base = basePoint();
    switch (getMarkMode()) {
    case kSectionStraight:
    case kEdgeNormal:
    case kEdgeFan:
    case kEdgeParallel: {
        AcGePoint3d crossing;
        // The comb line through the base point is cut with the normal through the middle: middle
        // (5, 0), normal (0, 1) and base (7, 3) give (5, 3).
        if (three[2] == three[1] || normal.isZeroLength() ||
            !AcGeLine3d(base, three[2] - three[1]).intersectWith(AcGeLine3d(three[1], normal), crossing))
            return true;
        setBasePoint(crossing);
        return true;
    }
    case kSectionArc:
    case kEdgeArc: {
        AcGePoint3d center;
        if (arcCenter(three[0], three[1], three[2], center))
            setBasePoint(center + (three[1] - center).normal() * (base - center).length());
        return true;
    }
    case kEdgeArcNormal: {
        const AcGeCircArc3d arc(three[0], three[1], three[2]);
        if (mode == 1) {
            // A full circle is used because the closest point on the arc itself would stop at its
            // ends.
            const AcGeCircArc3d circle(arc.center(), AcGeVector3d::kZAxis, arc.radius());
            const AcGePoint3d closest = circle.closestPointTo(base);
            double distance = base.distanceTo(closest);
            const double angle = (base - closest).angleTo(normal, AcGeVector3d::kZAxis);
            // The distance counts as negative when the base point lies against the normal. With
            // middle (0, 5), normal (0, 1) and radius 5, a base at (0, 3) has distance 2 and angle
            // 180 degrees, so -2 leads back to (0, 3) rather than to (0, 7).
            if (angle > kQuarterTurn && angle < 3.0 * kQuarterTurn)
                distance = -distance;
            setBasePoint(three[1] + normal * distance);
            return true;
        }
        int count = 0;
        AcGePoint3d first;
        AcGePoint3d second;
        // The shift can be measured only from a single hit. On an upper half circle of radius 5
        // with normal (0, 1), a base at (3, 7) hits (3, 4), and the shift (0, 3) carries the
        // middle (0, 5) to (0, 8).
        if (normal.isZeroLength() || !arc.intersectWith(AcGeLine3d(base, normal), count, first, second) || count != 1)
            return false;
        setBasePoint(three[1] + (base - first));
        return true;
    }
    default:
        return true;
    }
}

AcGeLineSeg3d QZTRMarkKamm::getLineSeg3d(AcGeVector3d& towardsComb) const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGeLineSeg3d(AcGePoint3d::kOrigin, AcGePoint3d(0, 1, 0));
    // The comb's segment is as long as the chord between the end bars when the middle halves it,
    // and is centred on the base point. If the distribution gives no three points, a one-unit
    // segment at the origin is returned and `towardsComb` is left alone.
    const AcGeVector3d half = three[1] - three[0];
    const AcGePoint3d base = basePoint();
    const AcGeLineSeg3d segment(base - half, base + half);
    towardsComb = (segment.closestPointTo(three[1]) - three[1]).normal();
    return segment;
}

AcGeLineSeg3d QZTRMarkKamm::getLineSeg3d() const
{
    AcGeVector3d towardsComb;
    return getLineSeg3d(towardsComb);
}

void QZTRMarkKamm::getLine3d(AcGeLine3d& line, AcGeVector3d& towardsComb) const
{
    const AcGeLineSeg3d segment = getLineSeg3d(towardsComb);
    line = AcGeLine3d(segment.startPoint(), segment.endPoint());
}

void QZTRMarkKamm::getLine3d(AcGeLine3d& line) const
{
    AcGeVector3d towardsComb;
    getLine3d(line, towardsComb);
}

// The full comb arc for the current base point. `inner` becomes 1 when the comb lies on the
// centre's side of the bars or level with them; in the concentric cases it is never set to 0, so
// callers must pass it in as 0.
AcGeCircArc3d QZTRMarkKamm::getArcSeg3d(int& inner) const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGeCircArc3d(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
    AcGeCircArc3d arc(three[0], three[1], three[2]);
    const AcGePoint3d base = basePoint();
    switch (getMarkMode()) {
    case kSectionArc:
    case kEdgeArc: {
        const double radius = (base - arc.center()).length();
        if (radius <= (three[1] - arc.center()).length())
            inner = 1;
        arc.setRadius(radius);
        break;
    }
    case kEdgeArcNormal: {
        // This comb keeps the radius of the bars and is moved as a whole, unlike the concentric
        // ones above, whose radius changes.
        const AcGeVector3d shift = base - three[1];
        arc.transformBy(AcGeMatrix3d::translation(shift));
        inner = isSameDirection(shift, normal) ? 0 : 1;
        break;
    }
    default:
        break;
    }
    return arc;
}

AcGeCircArc3d QZTRMarkKamm::getArcSeg3d() const
{
    int inner = 0;
    return getArcSeg3d(inner);
}

// The point lies on the path of the bars, not on the comb. With the label's ortho mode on, it is
// the middle or, on concentric arcs, a quarter point.
AcGePoint3d QZTRMarkKamm::getJigPoint(const AcGePoint3d& cursor) const
{
    AcGeVector3d normal;
    const AcGePoint3dArray three = getAusPoints(normal);
    if (three.length() != 3)
        return AcGePoint3d::kOrigin;
    const bool ortho = labelOrthoMode(tempBez());
    switch (getMarkMode()) {
    case kSectionStraight:
    case kEdgeNormal:
    case kEdgeFan:
    case kEdgeParallel:
        if (ortho || three[0] == three[2])
            return three[1];
        // The line has no ends, so the point can follow the cursor beyond the outer bars; the full
        // circle below does the same for arcs.
        return AcGeLine3d(three[0], three[2]).closestPointTo(cursor);
    case kSectionArc:
    case kEdgeArc: {
        const AcGeCircArc3d arc(three[0], three[1], three[2]);
        if (ortho)
            return getOrthoPoint(arc, cursor, three[1]);
        return AcGeCircArc3d(arc.center(), AcGeVector3d::kZAxis, arc.radius()).closestPointTo(cursor);
    }
    case kEdgeArcNormal: {
        if (ortho || normal.isZeroLength())
            return three[1];
        int count = 0;
        AcGePoint3d first;
        AcGePoint3d second;
        const AcGeCircArc3d arc(three[0], three[1], three[2]);
        if (arc.intersectWith(AcGeLine3d(cursor, normal), count, first, second) && count == 1)
            return first;
        return three[1];
    }
    default:
        return AcGePoint3d::kOrigin;
    }
}

void QZTRMarkKamm::checkBezPosition(bool keepPreview)
{
    checkCombOrLineLabel(*this, keepPreview, LabelPlacement::kComb);
}

bool QZTRMarkKamm::isPreviewAllowed() const
{
    // Asked first, since isMoveAllowed below may refuse while grips are at work.
    if (isCommandGripStretch())
        return true;
    if (!isMoveAllowed() || isCommandCopy())
        return false;
    const int selectMode = getSelectMode();
    // 5 is the marker without its marked object, 9 adds the label, and 2 occurs without a label.
    // Codes that include the marked object, such as 6 and 10, get no preview.
    return selectMode == 2 || selectMode == 5 || selectMode == 9;
}

int QZTRMarkKamm::getTransformMode() const
{
    const int selectMode = getSelectMode();
    // Mode 3 recentres the comb on a distribution that stays behind. In the other cases mode 0
    // moves the base point and does nothing more.
    return (selectMode == 5 || selectMode == 9) && !isCommandCopy() ? 3 : 0;
}

void QZTRMarkKamm::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    const AcGePoint3d before = basePoint();
    // Modes 5 and 6 concern the label alone and leave the base point where it is.
    if (mode < 5) {
        AcGePoint3d moved = before;
        setBasePoint(moved.transformBy(matrix));
    }
    // Resolved after the base point has moved, so both possible results, 0 and 3, start from the
    // transformed point.
    if (mode == -1)
        mode = getTransformMode();
    // A failed recentring undoes the move and leaves the label untouched, so marker and label stay
    // together.
    if ((mode == 1 || mode == 3 || mode == 4) && !centerBasePoint(mode)) {
        setBasePoint(before);
        return;
    }
    switch (mode) {
    case 1:
        checkBezPosition(false);
        break;
    case 2:
        transformBez(matrix, 0);
        break;
    case 3:
        checkBezPosition(true);
        break;
    case 4:
        // The label is moved first, so that the placement check starts from its new position.
        transformBez(matrix, 0);
        checkBezPosition(false);
        break;
    case 5:
        transformBez(matrix, 0);
        checkBezPosition(true);
        break;
    case 6:
        setDrawTemp(false);
        transformBez(matrix, 2);
        break;
    default:
        break;
    }
}

Adesk::Boolean QZTRMarkKamm::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    // Runs before the drawsHere test, so the label copy and the rubber band can appear while the
    // comb itself is hidden.
    QZTRMark::subWorldDraw(worldDraw);
    if (!drawsHere())
        return Adesk::kFalse;
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(layerId());
    traits.setColor(drawColor());
    traits.setLineWeight(lineWeight());
    const double factor = getPBF();
    const double lengthCross = markGeometry(L"lengthCross") * factor;
    const double lengthShort = markGeometry(L"lengthShort") * factor;
    const double lengthDiagonal = markGeometry(L"lengthDiagonal") * factor;
    const double radiusCircle = markGeometry(L"radiusCircle") * factor;
    const int symbolMode = markSymbolMode();

    AcGeVector3dArray directions;
    AcGePoint3d mid;
    const AcGePoint3dArray points = getMarkPoints(directions, mid);
    if (points.isEmpty())
        return Adesk::kTrue;
    const bool arc = isAusArc();
    const AcGeVector3d along = points.last() - points.first();
    // A single mark gets no comb line, as there is no second point to draw to.
    if (points.length() > 1) {
        if (arc)
            worldDraw->geometry().circularArc(points.first(), mid, points.last());
        else
            drawMarkLine(worldDraw, points.first(), points.last());
    }
    for (int i = 0; i < points.length(); ++i) {
        const AcGePoint3d& point = points[i];
        const AcGeVector3d& direction = directions[i];
        if (mode() == 0) {
            drawMarkLine(worldDraw, point, point + direction * lengthCross);
            continue;
        }
        drawMarkDash(worldDraw, point, direction, lengthShort);
        // The slanted dash needs a straight comb with marks at right angles to it. For a comb
        // along x and direction (0, -1), the turn by 135 degrees gives a dash rising at 45
        // degrees. Arcs and slanting fan rays get the circle instead.
        const bool diagonal =
            symbolMode == 0 && !arc && isEqualDouble(along.angleTo(direction), kQuarterTurn);
        if (diagonal)
            drawMarkDash(worldDraw, point, turnedAboutZ(direction, 3.0 * std::numbers::pi / 4.0), lengthDiagonal);
        else if (symbolMode == 0 || symbolMode == 1)
            drawMarkCircle(worldDraw, point, radiusCircle);
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRMarkKamm::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                  const AcGePoint3d&, const AcGeMatrix3d&,
                                                  AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    if (osnapMode == AcDb::kOsModeEnd)
        snapPoints.append(getMarkPoints());
    else if (osnapMode == AcDb::kOsModeMid)
        snapPoints.append(basePoint());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkKamm::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    gripPoints.append(basePoint());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMarkKamm::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (!indices.isEmpty())
        transformKobar(AcGeMatrix3d::translation(offset), 3);
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRMarkKamm::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (const Acad::ErrorStatus status = writeKindBlockVersion(filer, kKammVersion); status != Acad::eOk)
        return status;
    filer->writeItem(type_);
    filer->writeItem(normal_);
    filer->writeItem(mode_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkKamm::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Adesk::UInt16 version = 0;
    Acad::ErrorStatus status = Acad::eOk;
    // False is not always a failure: after a first-format record has been read whole, `status` is
    // eOk and reading on would run past its end.
    if (!readKindBlockVersion(filer, kKammVersion, version, status))
        return status;
    filer->readItem(&type_);
    filer->readItem(&normal_);
    // Version 1 records hold no mode, so the value the object had before must not survive.
    mode_ = 0;
    if (version >= kVersionMode)
        filer->readItem(&mode_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMarkKamm::dwgInOldVersion(AcDbDwgFiler* filer, int)
{
    // The links come first in this format and the type follows; it holds no normal, which is
    // therefore set to 0.
    readOldFormatLinks(filer);
    filer->readItem(&type_);
    normal_ = 0;
    return filer->filerStatus();
}
