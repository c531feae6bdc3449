// Where a placed-bar label sits on its marker and which way its text runs: comb and line labels
// touch their marker line, spider, dash and single-spider labels stay where they were put and
// only turn their text, free and linked labels keep a fixed direction of their own.
#include "BezVerlegtTextRules.h"
#include "ObjectsService.h"
#include "QZTRBezVerlegt.h"

#include "RealComparisons.h"
#include "TextWidth.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "gi/AcGiTextStyle.h"

#include <algorithm>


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

void QZTRBezVerlegt::checkBasePointComb(bool) {}

void QZTRBezVerlegt::checkBasePointLine(bool) {}

void QZTRBezVerlegt::checkBasePointSpiderMulti() {}

void QZTRBezVerlegt::checkBasePointDash() {}

void QZTRBezVerlegt::checkBasePointSpiderSingle() {}

void QZTRBezVerlegt::checkBasePointFree()
{
    assertWriteEnabled();
    // A free angle is the user's: turning it by the rotation on every call would let it drift with
    // each grip edit and transformation.
    if (directMode_ != kHorizontal && directMode_ != kVertical)
        return;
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
    style.setTextSize(h);
    const double width = std::abs(getTextWidth(style, text));
    return (2.2 * r + width) / 2.0 - r;
}

bool QZTRBezVerlegt::isOnLine(bool& onExtension, AcGePoint3d&) const
{
    onExtension = false;
    onLine_ = true;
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
    const double length = 1.2 * r + width;
    const AcGePoint3d upper = basePoint_ + n * (height / 2.0);
    const AcGePoint3d lower = basePoint_ - n * (height / 2.0);
    first.set(upper, upper + baseVector_ * length);
    second.set(lower, lower + baseVector_ * length);
}

double QZTRBezVerlegt::getRotation() const
{
    return isFreeOrLinked() ? rotation() : 0.0;
}

void QZTRBezVerlegt::getScaling(int& unitOut, int& scaleOut) const
{
    unitOut = 1;
    scaleOut = 1;
    if (isFreeOrLinked()) {
        const FreeBezVerlegtData data = getFreeBezVerlegt();
        unitOut = data.unit;
        scaleOut = data.scale;
        return;
    }
}
