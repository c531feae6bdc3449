/*
 * Places bars along an arc-shaped edge, either on rays through the centre or parallel to one
 * another and, if a main angle is set, turned by it. The usable length drives the count, the
 * spacing and the positions, and each of these has one way for rays, measured along the arc, and
 * one for parallel bars, measured straight across them. After a grip edit the arc is corrected
 * until the minimum length fits, parallel bars span no more than half a turn and the main angle is
 * within its limit. The radius is kept in drawing units, while getRadius and the lengths are
 * scaled by validUnit, so results are divided by it before they become points.
 */
#include "QZTRAusRandRadial.h"

#include "BarCounting.h"
#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "NarrowValues.h"
#include "ObjectsModuleClasses.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbArc.h"
#include "db/AcDbDwgFiler.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLine3d.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusRandRadial, QZTRAusRand, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSRANDRADIAL, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusRandRadialVersion = 5;
// Versions up to 3 filed the arc's angles here; 4 brought the parallel bars, 5 the main angle.
constexpr Adesk::UInt16 kVersionNormal = 4;
constexpr Adesk::UInt16 kVersionMainAngle = 5;

enum Grip { kGripStart = 0, kGripEnd = 1, kGripSingle = 2 };

// The main angle turns the bars at most this far (75 degrees).
const double kMainAngleLimit = kKobarPi / 2.4;
// Passes in which a grip edit of turned parallel bars lets the arc and the main angle settle.
constexpr int kSettlingPasses = 100;
// The largest value a side distance holds.
constexpr double kLargestSideDistance = 65535.0;

AcGeCircArc3d arcBetween(const AcGePoint3d& centre, double radius, double from, double sweep)
{
    // The end is given as start plus sweep, so it stays beyond the start when the arc passes zero:
    // from 350 degrees with a sweep of 30 it ends at 380, not at 20.
    return AcGeCircArc3d(centre, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, radius, from, from + sweep);
}

} // namespace

QZTRAusRandRadial::QZTRAusRandRadial() = default;
QZTRAusRandRadial::~QZTRAusRandRadial() = default;

double QZTRAusRandRadial::radius() const
{
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus QZTRAusRandRadial::setRadius(double radius)
{
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

AcGePoint3d QZTRAusRandRadial::centerPoint() const
{
    assertReadEnabled();
    return centerPoint_;
}

Acad::ErrorStatus QZTRAusRandRadial::setCenterPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    centerPoint_ = point;
    return Acad::eOk;
}

// 0 stands for bars on rays through the centre, any other value for parallel bars.
Adesk::UInt16 QZTRAusRandRadial::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus QZTRAusRandRadial::setNormal(Adesk::UInt16 normal)
{
    assertWriteEnabled();
    normal_ = normal;
    return Acad::eOk;
}

// In radians, counter-clockwise from the middle of the arc; kNoMainAngle when the bars are not
// turned.
double QZTRAusRandRadial::mainAngle() const
{
    assertReadEnabled();
    return mainAngle_;
}

Acad::ErrorStatus QZTRAusRandRadial::setMainAngle(double angle)
{
    // Stores the value as given; the limit is applied in checkMainAngle, not here.
    assertWriteEnabled();
    mainAngle_ = angle;
    return Acad::eOk;
}

// --- Derived values

double QZTRAusRandRadial::inTurn(double angle)
{
    // Takes off or adds one turn at most, which is enough for the sum or difference of two angles
    // within a turn: -30 degrees becomes 330.
    if (angle < 0.0)
        angle += 2.0 * kKobarPi;
    if (angle > 2.0 * kKobarPi)
        angle -= 2.0 * kKobarPi;
    return angle;
}

double QZTRAusRandRadial::includeAngle() const
{
    return getAngleBetween(startAngle(), endAngle());
}

double QZTRAusRandRadial::sweep() const
{
    // A circle's start and end angle are one: its lengths and limits take the full turn.
    return isCircle() ? 2.0 * kKobarPi : includeAngle();
}

bool QZTRAusRandRadial::hasMainAngle() const
{
    // The marker value is compared exactly, so it has to be assigned as it is and must not pass
    // through any arithmetic.
    return mainAngle() != kNoMainAngle;
}

bool QZTRAusRandRadial::isNormal() const
{
    return normal() != 0;
}

BarRowPath QZTRAusRandRadial::barRowPath() const
{
    return BarRowPath::arc(centerPoint(), radius(), startAngle(), endAngle());
}

void QZTRAusRandRadial::setBarRowPath(const BarRowPath& path)
{
    // Counterpart of barRowPath: the same four values come back, so changes made to the path reach
    // the stored arc.
    setCenterPoint(path.centre());
    setRadius(path.radius());
    setStartAngle(path.startAngle());
    setEndAngle(path.endAngle());
}

AcGePoint3d QZTRAusRandRadial::calculateStartPoint() const
{
    return getStartPoint();
}

AcGePoint3d QZTRAusRandRadial::calculateEndPoint() const
{
    return getEndPoint();
}

double QZTRAusRandRadial::getRadius() const
{
    // The radius of the bar positions, in scaled units. With radius 3, unit 1000 and a cover of 50
    // it is 2950 on side 0 and 3050 on side 1.
    const double edge = validUnit() * radius();
    return side() == 0 ? edge - mainDis() : edge + mainDis();
}

AcGeVector3d QZTRAusRandRadial::getDirection() const
{
    AcGeVector3d direction = getNormal();
    // The main angle has an effect on parallel bars alone; rays keep their normal even if an angle
    // is stored.
    if (isNormal() && hasMainAngle())
        direction.rotateBy(mainAngle(), AcGeVector3d::kZAxis);
    return direction;
}

int QZTRAusRandRadial::getBorderType() const
{
    // 1 is for rays, 2 for parallel bars and 3 for parallel bars turned by a main angle.
    if (!isNormal())
        return 1;
    return hasMainAngle() ? 3 : 2;
}

double QZTRAusRandRadial::getArcLength(double r, double x)
{
    // Written as a negated comparison so that an undefined radius ends here too, ahead of the
    // division.
    if (!(r > 0.0))
        return 0.0;
    // The arc that lies a straight distance x away from the radius at its start: with r 1000, an x
    // of 500 gives 523.6. Beyond r the arcsine has no value, and the result stays at a quarter
    // turn, 1570.8.
    return x <= r ? r * std::asin(x / r) : r * kKobarPi / 2.0;
}

AcGeCircArc3d QZTRAusRandRadial::barArc() const
{
    // Uses sweep rather than the end angle, so that a circle gives a full arc and not an empty
    // one.
    return arcBetween(centerPoint(), getRadius() / validUnit(), startAngle(), sweep());
}

// --- Length, count and spacing

double QZTRAusRandRadial::getAusLength(double& radiusOut, double& firstAngle, double& lastAngle) const
{
    const double r = getRadius();
    const double d = getDiameter();
    const double c = sideDiameterShare();
    radiusOut = r;
    firstAngle = 0.0;
    lastAngle = 0.0;
    if (!isNormal()) {
        // Length is measured half a diameter further from the edge than the bar positions: inwards
        // on side 0, outwards on side 1.
        const double ra = side() == 0 ? r - d / 2.0 : r + d / 2.0;
        // Both radii are divisors below; an arc used up by the cover has no length.
        if (!(r > 0.0) || !(ra > 0.0))
            return 0.0;
        firstAngle = startAngle();
        lastAngle = endAngle();
        // A ring has no ends, so side distances are ignored. First and last angle stay equal,
        // which getMarkPoints reads as a full turn.
        if (isCircle())
            return 2.0 * kKobarPi * ra;
        // The side distance is turned into an arc at the bars' radius and then scaled to the
        // measuring radius. The scale drops out of the angles: 50 at radius 1000 moves the start
        // by 0.05 radians on either side.
        const double s1 = getArcLength(r, sideDis1() + c) * ra / r;
        const double s2 = getArcLength(r, sideDis2() + c) * ra / r;
        firstAngle = startAngle() + s1 / ra;
        lastAngle = endAngle() - s2 / ra;
        return includeAngle() * ra - s1 - s2;
    }
    // Parallel bars are counted across the chord, so the two angles stay 0 and mean nothing to the
    // caller.
    const double chord = (calculateEndPoint() - calculateStartPoint()).length() * validUnit();
    double across = chord;
    if (hasMainAngle()) {
        // A unit vector square to the turned bars; the chord's share along it is the width the
        // bars really cover. Turned by 30 degrees, a chord of 4000 leaves 4000 * cos 30 = 3464.
        const AcGeVector3d w = unitAt(includeAngle() / 2.0 + startAngle() + mainAngle() + kKobarPi / 2.0);
        double phi = w.angleTo(calculateEndPoint() - calculateStartPoint(), AcGeVector3d::kZAxis);
        if (phi > kKobarPi)
            phi -= kKobarPi;
        across = isEqualDouble(phi, kKobarPi) ? chord : std::fabs(std::cos(phi)) * chord;
    }
    // May turn negative when the side distances exceed the width; checkPossibility relies on
    // comparing it with the minimum length.
    return across - sideDis1() - sideDis2() - 2.0 * c;
}

double QZTRAusRandRadial::getAusLength() const
{
    double r = 0.0, first = 0.0, last = 0.0;
    return getAusLength(r, first, last);
}

int QZTRAusRandRadial::calcPieces(bool withMinGrid) const
{
    // An arc without radius holds no bars yet.
    if (!(radius() > 0.0))
        return 0;
    const double minimum = getMinGrid();
    const double r = getRadius();
    BarCountRule rule;
    rule.length = getAusLength();
    // With withMinGrid the closest permitted spacing replaces the set one, which gives the largest
    // count.
    rule.spacing = withMinGrid ? minimum : grid();
    if (!isNormal()) {
        // The spacing is a straight distance between bars, while the length runs along the arc. At
        // radius 1000, 150 becomes an arc of 150.6.
        rule.spacing = getArcLength(r, rule.spacing);
        rule.chordRadius = r;
    }
    rule.minimum = minimum;
    rule.closed = isCircle();
    rule.emptySlots = emptySlots();
    return countBars(rule);
}

int QZTRAusRandRadial::getGrid(bool computed) const
{
    if (!computed)
        return grid();
    // Ten bars with the first one hidden hold 11 positions. A ring or a row with offset gets one
    // more, because it has as many gaps as bars. getMarkPoints counts its slots the same way, and
    // the two have to stay in step.
    const int positions =
        getPieces() + (showStart() == 0 ? 1 : 0) + (showEnd() == 0 ? 1 : 0) + (isCircle() || offset() == 1 ? 1 : 0);
    // Radius 0 tells the helper that parallel bars are spaced along a straight line.
    return wholeMillimetres(spacingOfPositions(getAusLength(), positions, false, isNormal() ? 0.0 : getRadius()));
}

// --- Bar positions and angles

AcGePoint3dArray QZTRAusRandRadial::getMarkPoints(AcGePoint3d& labelPoint, AcGeVector3d& direction, bool) const
{
    // Set ahead of the early returns, so the direction is valid even without bars; the label point
    // is not touched in that case.
    direction = getNormal();
    AcGePoint3dArray points;
    const int count = getPieces();
    const int first = showStart() == 0 ? 1 : 0;
    // Slots less one is the number of steps: a ring of 12 bars has 13 slots and so 12 steps of 30
    // degrees.
    const int slots = count + first + (showEnd() == 0 ? 1 : 0) + (isCircle() || offset() == 1 ? 1 : 0);
    double r = 0.0, a1 = 0.0, a2 = 0.0;
    const double length = getAusLength(r, a1, a2);
    const double unit = validUnit();
    const double rd = r / unit;
    // Fewer than two slots would divide by zero below.
    if (count <= 0 || slots < 2 || !(rd > 0.0))
        return points;
    if (!isNormal()) {
        // An arc passing zero gives a negative difference, so 350 to 20 degrees becomes 30. A ring
        // gives 0 and becomes a full turn.
        double turn = a2 - a1;
        if (turn <= 0.0)
            turn += 2.0 * kKobarPi;
        const double step = turn / (slots - 1);
        if (offset() == 1)
            a1 += step / 2.0;
        for (int i = first; i < first + count; ++i)
            points.append(centerPoint() + unitAt(a1 + i * step) * rd);
        labelPoint = centerPoint() + unitAt(getMidAngle(a1, a2)) * rd;
        return points;
    }
    const AcGePoint3d s = calculateStartPoint();
    const AcGePoint3d e = calculateEndPoint();
    AcGeVector3d across = e - s;
    if (hasMainAngle()) {
        const double a = includeAngle() / 2.0 + startAngle() + mainAngle();
        direction = unitAt(a);
        AcGePoint3d corner;
        // The corner lies square to the bars from the start point and in line with them from the
        // end point. Going from start to corner therefore gives the right sign as well as the
        // direction of the row.
        if (AcGeLine3d(s, unitAt(a + kKobarPi / 2.0)).intersectWith(AcGeLine3d(e, unitAt(a)), corner))
            across = corner - s;
    }
    // A row without extent cannot be normalized and holds no bars.
    if (across.isZeroLength())
        return points;
    across.normalize();
    AcGeVector3d along = across;
    along.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
    const double step = length / unit / (slots - 1);
    // The row starts at the edge's start point, moved in by the same side distance and diameter
    // share that getAusLength took off.
    AcGePoint3d origin = s + across * ((sideDis1() + sideDiameterShare()) / unit);
    if (offset() == 1)
        origin += across * (step / 2.0);
    AcGePoint3d arcCentre = centerPoint();
    double arcRadius = rd;
    // Bars beyond the edge lie on an arc of the edge's radius moved along the bars.
    if (mainDis() < 0) {
        along = -along;
        // The signed difference suits both sides. With unit 1 and a cover of -50, rd is 50 larger
        // than the radius on side 0 and the arc moves outwards; on side 1 it is 50 smaller and the
        // arc moves towards the centre.
        arcCentre = centerPoint() + along * (rd - radius());
        arcRadius = radius();
    }
    const AcGeCircArc3d arc = arcBetween(arcCentre, arcRadius, startAngle(), sweep());
    for (int i = first; i < first + count; ++i) {
        int found = 0;
        AcGePoint3d p1, p2;
        // Each bar's line has to cross the arc exactly once to give a position. Others are
        // dropped, so the array can be shorter than getPieces and callers should go by its length.
        if (arc.intersectWith(AcGeLine3d(origin + across * (step * i), along), found, p1, p2) && found == 1)
            points.append(p1);
    }
    // The label sits midway on the arc between the first and last bar found; with fewer than two
    // it keeps the caller's value.
    if (points.length() >= 2) {
        const double from = angleOf(points.first() - arcCentre);
        const double to = angleOf(points.last() - arcCentre);
        labelPoint = getArcMidPoint(arcBetween(arcCentre, arcRadius, from, getAngleBetween(from, to)));
    }
    return points;
}

AcGePoint3dArray QZTRAusRandRadial::getSectionPoints() const
{
    AcGePoint3d labelPoint;
    AcGeVector3d direction;
    return getMarkPoints(labelPoint, direction, false);
}

AcGeDoubleArray QZTRAusRandRadial::getSectionAngles() const
{
    AcGeDoubleArray angles;
    // Side 0 turns the direction by half a turn, side 1 leaves it; one angle serves all parallel
    // bars.
    const double parallel = inTurn(angleOf(getDirection()) + (side() == 0 ? kKobarPi : 0.0));
    for (const AcGePoint3d& point : getSectionPoints()) {
        if (isNormal())
            angles.append(parallel);
        else
            angles.append(inTurn(angleOf(centerPoint() - point) + (side() == 1 ? kKobarPi : 0.0)));
    }
    return angles;
}

// --- Limits for the dialog

int QZTRAusRandRadial::getMaxMainDis() const
{
    // Only rays on side 0 lose length as the cover grows; the other cases get a flat bound.
    if (isNormal() || side() != 0)
        return roundDown(5000.0);
    const double need = (getPieces() - 1) * getMinGrid() + sideDis1() + sideDis2();
    // The smallest radius on which the bars still fit is need / sweep. With radius 3000, 11 bars
    // at 100 and a quarter circle, need is 1000, that radius 636.6 and the largest cover 2363.
    return roundDown(std::fabs(validUnit() * radius() - need / sweep()));
}

int QZTRAusRandRadial::getMinMainDis() const
{
    if (isNormal() || side() == 0)
        return roundUp(-5000.0);
    // The reverse of getMaxMainDis: on side 1 a negative cover is what shrinks the bars' radius,
    // so the lower limit depends on the room needed.
    const double need = getMinLength() + sideDis1() + sideDis2() + getDiameter();
    return roundUp(-(validUnit() * radius() - need / sweep()));
}

int QZTRAusRandRadial::maxSideDis(bool first) const
{
    const double current = first ? sideDis1() : sideDis2();
    // Across parallel bars the length falls one for one with the side distance, so the spare
    // length is simply added: 2000 long, minimum 400 and 50 set give 1650.
    if (isNormal())
        return roundDown(getAusLength() - getMinLength() + current);
    // Starting from the current value means the limit is not below what is already set, even if
    // the first trial fails.
    double accepted = current;
    // Each step tries a copy of the whole distribution; the side distance's field bounds the run.
    for (double value = current + 1.0; value <= kLargestSideDistance; value += 1.0) {
        if (!(first ? checkTempSideDis1(value) : checkTempSideDis2(value)))
            break;
        accepted = value;
    }
    return roundDown(accepted);
}

int QZTRAusRandRadial::getMaxSideDis1() const
{
    return maxSideDis(true);
}

int QZTRAusRandRadial::getMaxSideDis2() const
{
    return maxSideDis(false);
}

int QZTRAusRandRadial::minSideDis(int end) const
{
    if (!isNormal())
        return 0;
    double value = 0.0;
    // Moving the bars inwards by the cover shortens half the chord by this amount. A cover of 50
    // needs 25 at a sweep of 60 degrees and 50 at 180.
    if (!hasMainAngle())
        value = std::sin(sweep() / 2.0) * mainDis();
    else if (!hasIntPoint(end))
        value = (getIntPoint(end) - (end == 0 ? calculateStartPoint() : calculateEndPoint())).length() * validUnit();
    // A negative cover gives a negative value, which counts as no minimum.
    return std::max(0, roundUp(value));
}

int QZTRAusRandRadial::getMinSideDis1() const
{
    return minSideDis(0);
}

int QZTRAusRandRadial::getMinSideDis2() const
{
    return minSideDis(1);
}

bool QZTRAusRandRadial::hasIntPoint(int end) const
{
    int found = 0;
    AcGePoint3d p1, p2;
    const AcGePoint3d through = end == 0 ? calculateStartPoint() : calculateEndPoint();
    // Asks whether a bar drawn through this end of the edge would have one clear position on the
    // bars' arc.
    return barArc().intersectWith(AcGeLine3d(through, getDirection()), found, p1, p2) && found == 1;
}

AcGePoint3d QZTRAusRandRadial::getIntPoint(int end) const
{
    const AcGeCircArc3d arc = barArc();
    AcGeVector3d across = getDirection();
    across.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
    const AcGePoint3d through = end == 0 ? calculateStartPoint() : calculateEndPoint();
    // The end of the bars' arc dropped square onto the line across the bars. Its distance from the
    // edge's end is the side distance at which the arc begins, as minSideDis uses it.
    return AcGeLine3d(through, across).closestPointTo(end == 0 ? arc.startPoint() : arc.endPoint());
}

bool QZTRAusRandRadial::checkTempSideDis1(double value) const
{
    // Beyond the radius getArcLength stands still at a quarter turn, so larger values would no
    // longer shorten the row and have to be refused here.
    if (value > getRadius())
        return false;
    // The value is tried on a copy, so this object keeps its side distance and need not be open
    // for writing.
    QZTRAusRandRadial trial;
    trial.copyFrom(this);
    trial.setSideDis1(clampedTo<Adesk::UInt16>(value));
    return trial.getAusLength() >= trial.getMinLength();
}

bool QZTRAusRandRadial::checkTempSideDis2(double value) const
{
    // The same limit and trial as for the start, applied to the other side distance.
    if (value > getRadius())
        return false;
    QZTRAusRandRadial trial;
    trial.copyFrom(this);
    trial.setSideDis2(clampedTo<Adesk::UInt16>(value));
    return trial.getAusLength() >= trial.getMinLength();
}

// --- Making room for the bars

void QZTRAusRandRadial::checkPossibility(int end)
{
    // The arc is left alone while the minimum length fits. Otherwise the given end moves, 0 the
    // start and 1 the end, and the opposite one stays fixed.
    if (getAusLength() >= getMinLength())
        return;
    const double r = getRadius();
    double angle = 0.0;
    if (!isNormal()) {
        const double ra = r - getDiameter() / 2.0;
        if (!(ra > 0.0))
            return;
        // Both side distances and the minimum length as arcs, divided by the radius they are
        // measured on. Without side distances, 495 at radius 990 needs 0.5 radians.
        angle = (getArcLength(r, sideDis1()) * ra / r + getMinLength() + getArcLength(r, sideDis2()) * ra / r) / ra;
    } else {
        // The side distances are raised to their minimum first, because they go into the width
        // needed below.
        setSideDis1(static_cast<Adesk::UInt16>(std::max<int>(sideDis1(), getMinSideDis1())));
        setSideDis2(static_cast<Adesk::UInt16>(std::max<int>(sideDis2(), getMinSideDis2())));
        const double x = (sideDis1() + getMinLength() + sideDis2()) / validUnit();
        if (hasMainAngle()) {
            const AcGeVector3d d = getDirection();
            AcGeVector3d p = d;
            p.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
            // A point at the needed width from the fixed end, measured across the bars. The bar
            // line through it meets the edge's circle where the moving end has to go.
            const AcGePoint3d p0 = end == 0 ? calculateEndPoint() - p * x : calculateStartPoint() + p * x;
            int found = 0;
            AcGePoint3d q1, q2;
            const AcGeCircArc3d circle(centerPoint(), AcGeVector3d::kZAxis, radius());
            // A line that misses or just touches the circle offers no new end, and the arc stays
            // as it is.
            if (!circle.intersectWith(AcGeLine3d(p0, d), found, q1, q2) || found != 2)
                return;
            const AcGeVector3d v1 = q1 - p0;
            const AcGeVector3d v2 = q2 - p0;
            AcGePoint3d chosen;
            // If both crossings lie in the same direction the nearer one is taken, otherwise the
            // one that lies along the bars.
            if (v1.dotProduct(v2) > 0.0)
                chosen = v1.length() < v2.length() ? q1 : q2;
            else
                chosen = v1.dotProduct(d) > 0.0 ? q1 : q2;
            const double w = angleOf(chosen - centerPoint());
            if (end == 0)
                setStartAngle(inTurn(endAngle() - getAngleBetween(w, endAngle())));
            else
                setEndAngle(inTurn(startAngle() + getAngleBetween(startAngle(), w)));
            return;
        }
        if (!(radius() > 0.0))
            return;
        // The angle whose chord has the needed width: a width equal to the radius gives 60
        // degrees. Capping at 1 keeps the arcsine defined and the result at half a turn.
        angle = 2.0 * std::asin(std::min(1.0, x / 2.0 / radius()));
    }
    if (end == 0)
        setStartAngle(inTurn(endAngle() - angle));
    else
        setEndAngle(inTurn(startAngle() + angle));
}

void QZTRAusRandRadial::checkIncAngle(int end)
{
    // Rays may run further round. The equality test keeps an arc of half a turn from being set
    // again over a rounding difference.
    if (!isNormal() || !(includeAngle() > kKobarPi) || isEqualDouble(includeAngle(), kKobarPi))
        return;
    // The end being edited gives way: from 0 to 200 degrees with end 1, the end goes back to 180.
    if (end == 1)
        setEndAngle(inTurn(startAngle() + kKobarPi));
    else
        setStartAngle(inTurn(endAngle() - kKobarPi));
}

void QZTRAusRandRadial::checkMainAngle(int, const AcGeVector3d& direction)
{
    // Expresses a direction fixed in the drawing as an angle from the arc's present middle,
    // brought to the range around zero: 350 degrees becomes -10.
    double angle = unitAt(includeAngle() / 2.0 + startAngle()).angleTo(direction, AcGeVector3d::kZAxis);
    while (angle > kKobarPi)
        angle -= 2.0 * kKobarPi;
    if (std::fabs(angle) > kMainAngleLimit && !isEqualDouble(std::fabs(angle), kMainAngleLimit))
        angle = angle < 0.0 ? -kMainAngleLimit : kMainAngleLimit;
    setMainAngle(angle);
}

void QZTRAusRandRadial::setClosed()
{
    // A ring has no ends to hide, indent or keep a distance from; leftover values would still
    // enter the slot count or the start of the row.
    setOffset(0);
    setShowStart(1);
    setShowEnd(1);
    setSideDis1(0);
    setSideDis2(0);
}

// --- Transformation and conversion

void QZTRAusRandRadial::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    // transformPath has to stand first in the condition: it moves the arc as well as reporting the
    // mirroring, and with the tests swapped an arc without a main angle would not be moved.
    // Testing hasMainAngle also keeps the marker value from being negated.
    assertWriteEnabled();
    // A mirrored arc runs the other way round, and so does the main angle.
    if (transformPath(matrix) && hasMainAngle())
        mainAngle_ = -mainAngle_;
    QZTRAusRand::transformKobar(matrix, mode);
}

void QZTRAusRandRadial::upDateOldVersion()
{
    if (pieces() == 0)
        setGrid(static_cast<Adesk::UInt16>(
            oldLayoutSpacing(getAusLength(), getAusLength(), grid(), getMinGrid(), false, false)));
    // A ring's end bars are stored as shown, matching what setClosed sets up.
    if (isCircle())
        storeShowEnds(1, 1);
    transformMark(AcGeMatrix3d::kIdentity, 1);
}

// --- Grips and stretching

Acad::ErrorStatus QZTRAusRandRadial::moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    const int grip = indices[0];
    if (grip == kGripStart || grip == kGripEnd) {
        const bool start = grip == kGripStart;
        const int end = start ? 0 : 1;
        // The dragged point is reduced to an angle on the arc, so an end grip changes neither
        // radius nor centre.
        const double f = barRowPath().angleNearest((start ? calculateStartPoint() : calculateEndPoint()) + offset);
        // Taken before the arc changes, because the bars' direction hangs on the arc's middle,
        // which moves with either end.
        const AcGeVector3d directionBefore = getDirection();
        if (isNormal()) {
            // Parallel bars span at most half a turn.
            const double turn = start ? getAngleBetween(f, endAngle()) : getAngleBetween(startAngle(), f);
            // A drag past half a turn is dropped as a whole, before anything is changed.
            if (turn > kKobarPi && !isEqualDouble(turn, kKobarPi))
                return Acad::eOk;
            start ? setStartAngle(f) : setEndAngle(f);
            checkIncAngle(end);
            if (hasMainAngle()) {
                // The bars keep their direction in the drawing while the arc changes.
                for (int pass = 0; pass < kSettlingPasses; ++pass) {
                    // The new main angle changes the room needed, making room can move the end,
                    // and that shifts the middle the main angle is measured from. The passes stop
                    // once the end no longer moves.
                    const double before = start ? startAngle() : endAngle();
                    checkMainAngle(end, directionBefore);
                    checkPossibility(end);
                    if (isEqualDouble(before, start ? startAngle() : endAngle()))
                        break;
                }
            } else {
                checkPossibility(end);
            }
        } else {
            start ? setStartAngle(f) : setEndAngle(f);
            checkPossibility(end);
        }
        // Dragging one end onto the other closes the ring.
        if (isCircle())
            setClosed();
    } else {
        // Every index other than the two ends is treated as the single bar.
        moveSingleBarGrip(offset);
    }
    followMarkerAfterGripEdit();
    return Acad::eOk;
}

void QZTRAusRandRadial::stretchEndPoints(const AcGeVector3d& offset, bool atStart)
{
    // The arc is held as centre, radius and angles, with no end points to shift, so the offset
    // goes to the general path stretching.
    stretchPathEnd(offset, atStart);
}

Acad::ErrorStatus QZTRAusRandRadial::moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // Turned parallel bars keep their arc against a stretch.
    if (isNormal() && hasMainAngle())
        return Acad::eOk;
    stretchWithMarker(indices, offset);
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRAusRandRadial::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusRand::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // dwgInFields reads in this order; a further field belongs at the end, with a higher version.
    filer->writeItem(kAusRandRadialVersion);
    filer->writeItem(centerPoint_);
    filer->writeItem(radius_);
    filer->writeItem(normal_);
    filer->writeItem(mainAngle_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRandRadial::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusRand::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kPassOn, kAusRandRadialVersion, version, status))
        return status;
    filer->readItem(&centerPoint_);
    filer->readItem(&radius_);
    // Defaults for records without these fields: version 3 has neither, version 4 has the parallel
    // flag but no main angle.
    normal_ = 0;
    mainAngle_ = kNoMainAngle;
    if (version < kVersionNormal) {
        double startAngle = 0.0;
        double endAngle = 0.0;
        // These two values have to be read even if unneeded, or all later reads would be out of
        // step.
        filer->readItem(&startAngle);
        filer->readItem(&endAngle);
        setStartAngle(startAngle);
        setEndAngle(endAngle);
        // The old layout's direction stood for parallel bars.
        if (legacyDirection_.length() > kKobarTolerance)
            normal_ = 1;
        // Its meaning has passed into the flag, so it is cleared.
        legacyDirection_ = AcGeVector3d::kIdentity;
    } else {
        filer->readItem(&normal_);
        if (version >= kVersionMainAngle)
            filer->readItem(&mainAngle_);
    }
    // Comes after the arc and the flags are complete, in old and new records alike.
    finishOldLayoutRead();
    return filer->filerStatus();
}
