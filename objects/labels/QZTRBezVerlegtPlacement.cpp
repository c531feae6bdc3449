// Where a placed-bar label sits on its marker and which way its text runs: comb and line labels
// touch their marker line, spider, dash and single-spider labels stay where they were put and
// only turn their text, free and linked labels keep a fixed direction of their own.
#include "BezVerlegtDrivingMark.h"
#include "BezVerlegtTextRules.h"
#include "ObjectsService.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkLinie.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneSingle.h"
#include "QZTRMarkStrich.h"

#include "RealComparisons.h"
#include "TextWidth.h"

#include "KOBAR_ArxService.h"

#include "gi/AcGiTextStyle.h"

#include <algorithm>

namespace {

// The circle radius at size factor 1.
double circleRadius()
{
    // Without the service the radius is 0, and labels are then placed on the marker line itself.
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return 0.0;
    service->getTblGeom(L"BezVerlegt");
    return service->getDblGeom(L"radiusCircle");
}

// A zero vector has no direction, so the fallback is returned as it is; it must already have unit
// length.
AcGeVector3d unitOr(const AcGeVector3d& vector, const AcGeVector3d& fallback)
{
    return vector.isZeroLength() ? fallback : vector.normal();
}

// A straight marker line through A (parameter 0) and B (parameter 1).
struct MarkLine {
    AcGePoint3d a;
    AcGePoint3d b;

    double paramOf(const AcGePoint3d& p) const
    {
        // For a = (0,0), b = (10,0) and p = (15,3) the parameter is 150 / 100 = 1.5, beyond B. A
        // line of no length gives 0, which is A.
        const AcGeVector3d ab = b - a;
        const double length2 = ab.lengthSqrd();
        return length2 > 0.0 ? (p - a).dotProduct(ab) / length2 : 0.0;
    }
    AcGePoint3d at(double t) const { return a + (b - a) * t; }
    bool isBeside(double t) const { return isGreaterEqualDouble(t, 0.0) && !isGreaterDouble(t, 1.0); }
    AcGeVector3d direction() const { return unitOr(b - a, AcGeVector3d::kXAxis); }
    AcGePoint3d closestOnSegment(const AcGePoint3d& p) const { return at(std::clamp(paramOf(p), 0.0, 1.0)); }
};

MarkLine lineOf(const AcGeLine3d& line)
{
    return {line.evalPoint(0.0), line.evalPoint(1.0)};
}

// Along the marker towards the point, or along the marker read left to right where the point is its
// reference point.
AcGeVector3d alongFrom(const AcGePoint3d& point, const AcGePoint3d& reference, const MarkLine& line)
{
    const AcGeVector3d along = point - reference;
    return along.isZeroLength() ? madeRightwardUnsigned(unitOr(line.a - line.b, AcGeVector3d::kXAxis)) : along.normal();
}

} // namespace

// The argument matters for combs and lines: true computes the place on the marker line afresh,
// false corrects a label that is too close. The other types keep their base point and at most turn
// their text, whatever the argument.
void QZTRBezVerlegt::checkBasePoint(bool recalculate)
{
    switch (markType_) {
    case kDash:
        checkBasePointDash();
        break;
    case kSpider:
        checkBasePointSpiderMulti();
        break;
    case kComb:
        checkBasePointComb(recalculate);
        break;
    case kLine:
        checkBasePointLine(recalculate);
        break;
    case kSpiderSingle:
        checkBasePointSpiderSingle();
        break;
    default:
        checkBasePointFree();
        break;
    }
}

// Moves the base point so that the circle touches the comb line, and hands back the two directions
// that calculateTextVec() needs. The side comes from the comb, not from where the label stands. If
// the marker is no comb, nothing is changed.
void QZTRBezVerlegt::calculateBasePointComb(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along,
                                            bool& beyondEnd)
{
    const QZTRMarkKamm* comb = QZTRMarkKamm::cast(marker);
    if (comb == nullptr)
        return;
    const double r = circleRadius() * comb->getPBF();
    beyondEnd = false;
    if (comb->isAusArc()) {
        int side = 0;
        const AcGeCircArc3d arc = comb->getArcSeg3d(side);
        const AcGePoint3d c = arc.closestPointTo(basePoint_);
        across = unitOr(c - arc.center(), AcGeVector3d::kXAxis);
        if (side > 0)
            across = -across;
        // At an end of the arc the label may stand farther out along the radius. With r = 4, a
        // label 9 out on the right side of the end keeps 9, and one 3 out is moved to 4.
        double offset = r;
        for (const AcGePoint3d& end : {arc.startPoint(), arc.endPoint()}) {
            if (!isEqualPoint(c, end))
                continue;
            const MarkLine radial{end, arc.center()};
            const AcGePoint3d q = radial.at(radial.paramOf(basePoint_));
            const double d = (q - c).length();
            if (!isLessDouble(d, r) && isSameDirection(q - c, across))
                offset = d;
        }
        basePoint_ = c + across * offset;
        along = madeRightward(turnedLeft(across));
        return;
    }
    AcGeLine3d line;
    comb->getLine3d(line, across);
    const MarkLine l = lineOf(line);
    const AcGePoint3d m = comb->basePoint();
    const AcGeVector3d u = l.direction();
    // The line is lengthened by one radius at both ends, so a circle just past an end still sits
    // beside it. For a line from 0 to 100 and r = 4 the range is -4 to 104: a label at 102 is set
    // off sideways, one at 120 counts as beyond the end.
    const MarkLine extended{l.a - u * r, l.b + u * r};
    AcGePoint3d c = extended.at(extended.paramOf(basePoint_));
    if (extended.isBeside(extended.paramOf(basePoint_))) {
        if (orthoMode_ != 0)
            c = m;
        basePoint_ = c + across * r;
        along = alongFrom(c, m, l);
    } else {
        // Beyond the end the circle's centre lies on the line's extension: over a line along X,
        // (120,7) becomes (120,0).
        basePoint_ = c;
        along = unitOr(c - m, u);
        across = madeRightward(turnedLeft(along));
        beyondEnd = true;
    }
}

void QZTRBezVerlegt::calculateBasePointLine(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along,
                                            bool& beyondEnd)
{
    const QZTRMarkLinie* lineMark = QZTRMarkLinie::cast(marker);
    if (lineMark == nullptr)
        return;
    const double r = circleRadius() * lineMark->getPBF();
    AcGeLine3d line;
    lineMark->getLine3d(line);
    const MarkLine l = lineOf(line);
    const AcGePoint3d m = lineMark->midPoint();
    const AcGeVector3d u = l.direction();
    const MarkLine extended{l.a - u * r, l.b + u * r};
    const double t = extended.paramOf(basePoint_);
    AcGePoint3d c = extended.at(t);
    beyondEnd = false;
    if (extended.isBeside(t)) {
        // Taken before orthoMode_ moves c to the middle; afterwards the vector from c to the label
        // would run at a slant. A label exactly on the line goes to the left of the line's
        // direction.
        across = unitOr(basePoint_ - c, turnedLeft(u));
        if (orthoMode_ != 0)
            c = m;
        basePoint_ = c + across * r;
        along = alongFrom(c, m, l);
    } else {
        basePoint_ = c;
        along = unitOr(c - m, u);
        across = madeRightward(turnedLeft(along));
        beyondEnd = true;
    }
}

// Finds directions without moving the label, so the line is not lengthened by the radius here as
// it is for combs and lines. On an arc, a label nearer the centre than the radius gets across
// pointing inwards.
void QZTRBezVerlegt::calculateBasePointSpider(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along,
                                              bool& beyondEnd) const
{
    const QZTRMarkSpinne* spider = QZTRMarkSpinne::cast(marker);
    if (spider == nullptr)
        return;
    beyondEnd = false;
    if (spider->isAusArc()) {
        const AcGeCircArc3d arc = spider->getArcSeg3d();
        const AcGePoint3d c = arc.closestPointTo(basePoint_);
        across = unitOr(c - arc.center(), AcGeVector3d::kXAxis);
        if (arc.radius() > (basePoint_ - arc.center()).length())
            across = -across;
        along = madeRightward(turnedLeft(across));
        return;
    }
    AcGeLine3d line;
    spider->getLine3d(line);
    const MarkLine l = lineOf(line);
    const AcGePoint3d mid = l.a + (l.b - l.a) / 2.0;
    const double t = l.paramOf(basePoint_);
    AcGePoint3d c = l.at(t);
    if (l.isBeside(t)) {
        across = unitOr(basePoint_ - c, turnedLeft(l.direction()));
        if (orthoMode_ != 0)
            c = mid;
        along = alongFrom(c, mid, l);
    } else {
        along = unitOr(c - mid, l.direction());
        across = madeRightward(turnedLeft(along));
        beyondEnd = true;
    }
}

namespace {

// The common part of correcting a straight comb or line label: the circle stays unless it comes
// closer to the marker line than r.
void correctAgainstLine(AcGePoint3d& basePoint, const MarkLine& l, const AcGePoint3d& reference, bool ortho, double r,
                        AcGeVector3d& across, AcGeVector3d& along, bool& beyondEnd)
{
    // The caller must set across for a label beside the line; beyond an end it is set here. With
    // ortho the text direction is taken as if the label stood at the reference point, but the
    // label is not moved there, unlike in the calculating functions.
    const double t = l.paramOf(basePoint);
    AcGePoint3d c = l.at(t);
    beyondEnd = false;
    if (l.isBeside(t)) {
        if (ortho)
            c = reference;
        along = alongFrom(c, reference, l);
    } else {
        along = unitOr(c - reference, l.direction());
        across = madeRightward(turnedLeft(along));
        beyondEnd = true;
    }
    // The distance is measured to the segment, ends included. For a line along X, r = 4 and across
    // pointing up, a label at (30,1) moves to (30,4), while one at (30,9) stays.
    const AcGePoint3d f = l.closestOnSegment(basePoint);
    if (isLessDouble((basePoint - f).length(), r))
        basePoint = f + across * r;
}

} // namespace

void QZTRBezVerlegt::correctBasePointComb(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along,
                                          bool& beyondEnd)
{
    const QZTRMarkKamm* comb = QZTRMarkKamm::cast(marker);
    if (comb == nullptr)
        return;
    const double r = circleRadius() * comb->getPBF();
    if (comb->isAusArc()) {
        int side = 0;
        const AcGeCircArc3d arc = comb->getArcSeg3d(side);
        const AcGePoint3d c = arc.closestPointTo(basePoint_);
        across = unitOr(c - arc.center(), AcGeVector3d::kXAxis);
        if (side > 0)
            across = -across;
        if (isLessDouble((basePoint_ - c).length(), r))
            basePoint_ = c + across * r;
        along = madeRightward(turnedLeft(across));
        beyondEnd = false;
        return;
    }
    AcGeLine3d line;
    comb->getLine3d(line, across);
    correctAgainstLine(basePoint_, lineOf(line), comb->basePoint(), orthoMode_ != 0, r, across, along, beyondEnd);
}

void QZTRBezVerlegt::correctBasePointLine(const QZTRMark* marker, AcGeVector3d& across, AcGeVector3d& along,
                                          bool& beyondEnd)
{
    const QZTRMarkLinie* lineMark = QZTRMarkLinie::cast(marker);
    if (lineMark == nullptr)
        return;
    const double r = circleRadius() * lineMark->getPBF();
    AcGeLine3d line;
    lineMark->getLine3d(line);
    const MarkLine l = lineOf(line);
    const double t = l.paramOf(basePoint_);
    // This is the same test as in correctAgainstLine(), so across is set here beside the line and
    // there beyond its ends.
    if (l.isBeside(t))
        across = unitOr(basePoint_ - l.at(t), turnedLeft(l.direction()));
    correctAgainstLine(basePoint_, l, lineMark->midPoint(), orthoMode_ != 0, r, across, along, beyondEnd);
}

void QZTRBezVerlegt::checkBasePointComb(bool recalculate)
{
    assertWriteEnabled();
    const DrivingMark driving(*this);
    const QZTRMarkKamm* comb = driving.as<QZTRMarkKamm>();
    if (comb == nullptr)
        return;
    AcGeVector3d across;
    AcGeVector3d along;
    bool beyondEnd = false;
    AcGeVector3d direction = baseVector_;
    // A comb label gets a fresh place even at a free angle; just its text direction is then left
    // alone. checkBasePointLine() differs: at a free angle it corrects the place and no more.
    if (recalculate) {
        calculateBasePointComb(comb, across, along, beyondEnd);
        direction = calculateTextVec(across, along, directMode_, sideMode_, beyondEnd, orthoMode_ != 0,
                                     comb->getRotation());
        // The circle stands at the comb's reference point here; moving it back along the text
        // centres circle and text together on that point. An arc has no such placement and is left
        // out.
        if (orthoMode_ != 0 && directMode_ == kAligned && !comb->isAusArc())
            basePoint_ -= direction * getCenterMovement();
    } else {
        correctBasePointComb(comb, across, along, beyondEnd);
        if (directMode_ < kFreeAngle)
            direction = calculateTextVec(across, along, directMode_, sideMode_, beyondEnd, false, comb->getRotation());
    }
    // At a free angle the direction belongs to the user, so the computed one is dropped.
    if (directMode_ < kFreeAngle)
        baseVector_ = direction;
}

void QZTRBezVerlegt::checkBasePointLine(bool recalculate)
{
    assertWriteEnabled();
    const DrivingMark driving(*this);
    const QZTRMarkLinie* lineMark = driving.as<QZTRMarkLinie>();
    if (lineMark == nullptr)
        return;
    AcGeVector3d across;
    AcGeVector3d along;
    bool beyondEnd = false;
    // Without a recalculation, or at a free angle, the label keeps its place unless the circle
    // comes closer to the line than its radius.
    if (recalculate && directMode_ < kFreeAngle) {
        calculateBasePointLine(lineMark, across, along, beyondEnd);
        baseVector_ = calculateTextVec(across, along, directMode_, sideMode_, beyondEnd, orthoMode_ != 0,
                                       lineMark->getRotation());
        if (orthoMode_ != 0 && directMode_ == kAligned)
            basePoint_ -= baseVector_ * getCenterMovement();
        return;
    }
    correctBasePointLine(lineMark, across, along, beyondEnd);
    if (directMode_ < kFreeAngle)
        baseVector_ = calculateTextVec(across, along, directMode_, sideMode_, beyondEnd, false, lineMark->getRotation());
}

void QZTRBezVerlegt::checkBasePointSpiderMulti()
{
    assertWriteEnabled();
    const DrivingMark driving(*this);
    const QZTRMarkSpinne* spider = driving.as<QZTRMarkSpinne>();
    if (spider == nullptr || directMode_ >= kFreeAngle)
        return;
    AcGeVector3d across;
    AcGeVector3d along;
    bool beyondEnd = false;
    calculateBasePointSpider(spider, across, along, beyondEnd);
    baseVector_ = calculateTextVec(across, along, directMode_, sideMode_, beyondEnd, false, spider->getRotation());
}

void QZTRBezVerlegt::turnTextFromMarkedPoint(const AcGePoint3d& marked, double rotation)
{
    const AcGeVector3d v = unitOr(basePoint_ - marked, AcGeVector3d::kXAxis);
    // The direction from the marked point to the label serves as both across and along. For a
    // marked point (0,0) and a label at (3,4) it is (0.6,0.8); a label on the marked point uses
    // the X axis.
    baseVector_ = calculateTextVec(v, v, directMode_, sideMode_, false, false, rotation);
}

void QZTRBezVerlegt::checkBasePointDash()
{
    assertWriteEnabled();
    const DrivingMark driving(*this);
    // In modes above kVertical the text keeps its present direction.
    if (const QZTRMarkStrich* dash = driving.as<QZTRMarkStrich>(); dash != nullptr && directMode_ <= kVertical)
        turnTextFromMarkedPoint(dash->objectPoint(), dash->getRotation());
}

void QZTRBezVerlegt::checkBasePointSpiderSingle()
{
    assertWriteEnabled();
    const DrivingMark driving(*this);
    if (const QZTRMarkSpinneSingle* single = driving.as<QZTRMarkSpinneSingle>();
        single != nullptr && directMode_ <= kVertical)
        turnTextFromMarkedPoint(single->getObjectPoint(), single->getRotation());
}

void QZTRBezVerlegt::checkBasePointFree()
{
    assertWriteEnabled();
    // A free angle is the user's: turning it by the rotation on every call would let it drift with
    // each grip edit and transformation.
    if (directMode_ != kHorizontal && directMode_ != kVertical)
        return;
    // The direction starts from an axis, not from the present baseVector_, so repeated calls give
    // the same result. Horizontal text with a rotation of 90 degrees runs along (0,1), and with
    // sideMode_ set along (0,-1).
    AcGeVector3d direction = directMode_ == kHorizontal ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
    direction.rotateBy(getRotation(), AcGeVector3d::kZAxis);
    baseVector_ = sideMode_ != 0 ? -direction : direction;
}

double QZTRBezVerlegt::getCenterMovement() const
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return 0.0;
    const CString text = getDrawText();
    const double f = getPBF();
    service->getTblGeom(L"BezVerlegt");
    const double r = service->getDblGeom(L"radiusCircle") * f;
    const double h = service->getDblGeom(L"heightTextDescr") * f;
    AcGiTextStyle style;
    fromAcDbTextStyle(style, styleText_);
    style.loadStyleRec(database());
    // Set after the style has been filled from the drawing, so that the label's own height
    // replaces the one in the style.
    style.setTextSize(h);
    const double width = std::abs(getTextWidth(style, text));
    // Circle and text together reach from r behind the circle's centre to 1.2 r plus the text
    // width before it, 2.2 r + width in all. The result is the distance from the circle's centre
    // to the middle: for r = 5 and width 20 it is 31 / 2 - 5 = 10.5.
    return (2.2 * r + width) / 2.0 - r;
}

// The result is also kept in onLine_, which this const method updates. Label types without a
// marker line, and labels whose marker can't be had, count as being on the line; closest is then
// left unset.
bool QZTRBezVerlegt::isOnLine(bool& onExtension, AcGePoint3d& closest) const
{
    onExtension = false;
    onLine_ = true;
    if (markType_ != kComb && markType_ != kLine)
        return onLine_;
    const DrivingMark driving(*this);
    const QZTRMark* marker = markType_ == kComb ? static_cast<const QZTRMark*>(driving.as<QZTRMarkKamm>())
                                                : static_cast<const QZTRMark*>(driving.as<QZTRMarkLinie>());
    if (marker == nullptr)
        return onLine_;
    const double d = circleRadius() * marker->getPBF();
    AcGeLine3d line;
    if (const QZTRMarkKamm* comb = QZTRMarkKamm::cast(marker)) {
        if (comb->isAusArc()) {
            const AcGePoint3d c = comb->getArcSeg3d().closestPointTo(basePoint_);
            onLine_ = isEqualDouble((basePoint_ - c).length(), d);
            if (!onLine_)
                closest = c;
            return onLine_;
        }
        comb->getLine3d(line);
    } else {
        const QZTRMarkLinie* lineMark = QZTRMarkLinie::cast(marker);
        if (lineMark->isAusArc())
            return onLine_;
        lineMark->getLine3d(line);
    }
    const MarkLine l = lineOf(line);
    const double t = l.paramOf(basePoint_);
    const double e = (basePoint_ - l.at(t)).length();
    if (l.isBeside(t)) {
        onLine_ = isEqualDouble(e, d);
        if (!onLine_)
            closest = l.at(t);
        return onLine_;
    }
    // Beyond an end the circle's centre must lie on the extension itself. For a line from (0,0) to
    // (100,0), (120,0) is on the extension and (120,3) is not; the nearer end (100,0) is returned
    // in both cases.
    closest = t < 0.0 ? l.a : l.b;
    onLine_ = isEqualDouble(e, 0.0);
    onExtension = onLine_;
    return onLine_;
}

bool QZTRBezVerlegt::isOnLine() const
{
    bool onExtension = false;
    AcGePoint3d closest;
    return isOnLine(onExtension, closest);
}

void QZTRBezVerlegt::getBoxLines(AcGeLineSeg3d& first, AcGeLineSeg3d& second) const
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return;
    const CString text = getDrawText();
    const double f = getPBF();
    service->getTblGeom(L"BezVerlegt");
    const double r = service->getDblGeom(L"radiusCircle") * f;
    AcGiTextStyle style;
    fromAcDbTextStyle(style, styleText_);
    style.loadStyleRec(database());
    style.setTextSize(service->getDblGeom(L"heightTextDescr") * f);
    const double width = std::abs(getTextWidth(style, text));
    const double height = style.textSize();
    const AcGeVector3d n = turnedLeft(baseVector_);
    // Both lines start level with the circle's centre and end where the text ends. With r = 5,
    // width 20 and height 5 they are 26 long and lie 2.5 to either side of the base point,
    // provided baseVector_ has unit length.
    const double length = 1.2 * r + width;
    const AcGePoint3d upper = basePoint_ + n * (height / 2.0);
    const AcGePoint3d lower = basePoint_ - n * (height / 2.0);
    first.set(upper, upper + baseVector_ * length);
    second.set(lower, lower + baseVector_ * length);
}

double QZTRBezVerlegt::getRotation() const
{
    // A temporary marker comes first, because it may differ from the stored one. After that a free
    // or linked label uses its own rotation, and the others ask their first marker.
    if (tempMark_ != nullptr)
        return tempMark_->getRotation();
    if (isFreeOrLinked())
        return rotation();
    AcDbObjectPointer<QZTRMark> mark(getMarkIdAt(0), AcDb::kForRead);
    return mark.openStatus() == Acad::eOk ? mark->getRotation() : 0.0;
}

void QZTRBezVerlegt::getScaling(int& unitOut, int& scaleOut) const
{
    // These values remain when the first marker can't be opened, so the caller gets usable numbers
    // either way.
    unitOut = 1;
    scaleOut = 1;
    if (tempMark_ != nullptr) {
        tempMark_->getScaling(unitOut, scaleOut);
        return;
    }
    if (isFreeOrLinked()) {
        const FreeBezVerlegtData data = getFreeBezVerlegt();
        unitOut = data.unit;
        scaleOut = data.scale;
        return;
    }
    AcDbObjectPointer<QZTRMark> mark(getMarkIdAt(0), AcDb::kForRead);
    if (mark.openStatus() == Acad::eOk)
        mark->getScaling(unitOut, scaleOut);
}
