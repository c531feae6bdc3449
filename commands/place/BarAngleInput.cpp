#include "BarAngleInput.h"

#include "BarRowDialogIds.h"
#include "PlaceTexts.h"

#include "QZTRAusRandLinear.h"
#include "QZTRAusRandRadial.h"
#include "QZTRAusRasterFrei.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kAnglePrompt = 40;
constexpr int kAngleTooSteep = 41;
constexpr int kArcTooShort = 43;
// How far a bar may lean from the square to the distribution's line.
const double kSteepestLean = 5.0 * kKobarPi / 12.0;

struct AngleReference {
    AcGePoint3d rubberBandFrom;
    // Square to the line from the distribution's start to its end.
    AcGeVector3d square;
};

std::optional<AngleReference> referenceOf(AcDbObjectId id, int request)
{
    AcDbObjectPointer<QZTRAusMulti> distribution(id, AcDb::kForRead);
    if (distribution.openStatus() != Acad::eOk)
        return std::nullopt;
    const bool straight =
        distribution->isKindOf(QZTRAusRandLinear::desc()) || distribution->isKindOf(QZTRAusRasterFrei::desc());
    const bool arc = distribution->isKindOf(QZTRAusRandRadial::desc());
    // An arc's bars take one direction only.
    if (!straight && !(arc && request == kRowRequestMainDirection))
        return std::nullopt;
    const AcGePoint3d start = distribution->getStartPoint();
    const AcGePoint3d end = distribution->getEndPoint();
    AngleReference reference;
    reference.rubberBandFrom = request == kRowRequestFirstDirection    ? start
                               : request == kRowRequestSecondDirection ? end
                                                                       : distribution->getMidPoint();
    reference.square = (end - start).normal().rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
    return reference;
}

// The user's angle against the square, in (-90, 90] degrees; nothing when the input ended.
std::optional<double> askLean(KOBAR_ArxService& service, const AngleReference& reference)
{
    const CommandPrompt prompt = placePrompt(service, kAnglePrompt);
    const AcGePoint3d base = wcsToUcs(reference.rubberBandFrom);
    const ads_point basePoint = {base.x, base.y, base.z};
    for (;;) {
        acedInitGet(0, nullptr);
        double angle = 0.0;
        if (acedGetOrient(basePoint, prompt.text, &angle) != RTNORM)
            return std::nullopt;
        // The user's x axis turned by the angle, in the world.
        const AcGeVector3d shown =
            ucsToWcs(AcGePoint3d(std::cos(angle), std::sin(angle), 0.0)) - ucsToWcs(AcGePoint3d::kOrigin);
        // A bar has no head: directions half a turn apart are one.
        double lean = reference.square.angleTo(shown, AcGeVector3d::kZAxis);
        while (lean > kKobarPi / 2.0 && !isEqualDouble(lean, kKobarPi / 2.0))
            lean -= kKobarPi;
        if (std::fabs(lean) <= kSteepestLean || isEqualDouble(std::fabs(lean), kSteepestLean))
            return lean;
        printPlaceText(service, kAngleTooSteep);
    }
}

// Parallel bars on an arc turned by the angle need room at the ends; an arc too short for that
// keeps the direction it had.
void turnArcBars(KOBAR_ArxService& service, QZTRAusRandRadial& arc, double lean)
{
    const double oldAngle = arc.mainAngle();
    const Adesk::UInt16 oldSide1 = arc.sideDis1();
    const Adesk::UInt16 oldSide2 = arc.sideDis2();
    arc.setMainAngle(lean);
    if (arc.sideDis1() < arc.getMinSideDis1())
        arc.setSideDis1(static_cast<Adesk::UInt16>(arc.getMinSideDis1()));
    if (arc.sideDis2() < arc.getMinSideDis2())
        arc.setSideDis2(static_cast<Adesk::UInt16>(arc.getMinSideDis2()));
    if (arc.getMinLength() > arc.getAusLength()) {
        arc.setMainAngle(oldAngle);
        arc.setSideDis1(oldSide1);
        arc.setSideDis2(oldSide2);
        printPlaceText(service, kArcTooShort);
    }
}

template <class T> void setEndAngles(T& distribution, int request, double lean)
{
    if (request != kRowRequestSecondDirection)
        distribution.setStartAngle(lean);
    if (request != kRowRequestFirstDirection)
        distribution.setEndAngle(lean);
}

} // namespace

bool inputBarAngle(KOBAR_ArxService& service, AcDbObjectId distributionId, int request)
{
    const std::optional<AngleReference> reference = referenceOf(distributionId, request);
    if (!reference)
        return false;
    const std::optional<double> lean = askLean(service, *reference);
    if (!lean)
        return false;
    AcDbEntityPointer entity(distributionId, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk)
        return false;
    if (QZTRAusRandRadial* arc = QZTRAusRandRadial::cast(entity.object()))
        turnArcBars(service, *arc, *lean);
    else if (QZTRAusRand* edge = QZTRAusRand::cast(entity.object()))
        setEndAngles(*edge, request, *lean);
    else if (QZTRAusRasterFrei* grid = QZTRAusRasterFrei::cast(entity.object()))
        setEndAngles(*grid, request, *lean);
    return true;
}
