// How a placed-bar label draws itself and answers grips, stretching, snapping and intersections.
#include "BezVerlegtDrivingMark.h"
#include "BezVerlegtTextRules.h"
#include "ObjectsService.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkLinie.h"

#include "CommandNames.h"
#include "NumberText.h"
#include "TextWidth.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbCircle.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

#include <cmath>

namespace {

// The gap between the circle and the texts beside it, mm on paper.
constexpr double kTextGap = 1.2;
// The info texts sit at 135 and 225 degrees off the circle, their corners half the gap from it:
// nearer, a heavy circle runs into their letters.
constexpr double kDiagonal = 0.71;
// Colours of a label of the shown position and of a label that counts nothing.
constexpr Adesk::UInt16 kShownCountingColour = 1;
constexpr Adesk::UInt16 kShownEmptyColour = 2;
// For the line from the circle to the marker, so that it stands out from the circle and texts of
// the same label.
constexpr Adesk::UInt16 kShownLeaderColour = 57;
constexpr Adesk::UInt16 kNothingCountedColour = 130;

// The lengths are already multiplied by f. The factor itself is kept for the constants given in mm
// on paper, such as kTextGap.
struct LabelSizes {
    double f = 1.0;
    double radius = 0.0;
    double number = 0.0;
    double descr = 0.0;
    double memo = 0.0;
    double pieces = 0.0;
};

LabelSizes labelSizes(KOBAR_ArxService& service, double f)
{
    // The table is chosen first, as the reads below name only the value. The values must stand in
    // the order of the struct's fields: all are doubles, so a swap would compile unnoticed.
    service.getTblGeom(L"BezVerlegt");
    return {f,
            service.getDblGeom(L"radiusCircle") * f,
            service.getDblGeom(L"heightTextNumber") * f,
            service.getDblGeom(L"heightTextDescr") * f,
            service.getDblGeom(L"heightTextMemo") * f,
            service.getDblGeom(L"heightTextPieces") * f};
}

AcGiTextStyle textStyle(AcDbObjectId styleId, double height, AcDbDatabase* database)
{
    AcGiTextStyle style;
    fromAcDbTextStyle(style, styleId);
    style.loadStyleRec(database);
    // Set after the style has been filled from its record, so that the label's height replaces the
    // one from the record.
    style.setTextSize(height);
    return style;
}

double widthOf(const AcGiTextStyle& style, const CString& text)
{
    return std::abs(getTextWidth(style, text));
}

// Draws the texts of one label: offsets are turned by the text angle and taken from the circle
// centre; on the flipped side texts run the other way round.
class LabelPainter {
public:
    LabelPainter(AcGiWorldDraw* worldDraw, const AcGePoint3d& centre, const AcGeVector3d& baseVector, bool flipped)
        : worldDraw_(worldDraw), centre_(centre), angle_(AcGeVector3d::kXAxis.angleTo(baseVector, AcGeVector3d::kZAxis)),
          flipped_(flipped)
    {
    }

    // Turns an offset from the label's own directions into a drawing point: with a text angle of
    // 90 degrees, at(5, 0) lies 5 units above the centre.
    AcGePoint3d at(double x, double y) const
    {
        return centre_ + AcGeVector3d(x, y, 0.0).rotateBy(angle_, AcGeVector3d::kZAxis);
    }

    void text(AcDbObjectId layer, const AcGePoint3d& position, const CString& text, const AcGiTextStyle& style)
    {
        AcGeVector3d direction = AcGeVector3d::kXAxis;
        direction.rotateBy(angle_, AcGeVector3d::kZAxis);
        // A flipped text runs back towards negative x in the label's own directions. The caller
        // therefore passes the far end as its start, and above and below change places.
        if (flipped_)
            direction = -direction;
        worldDraw_->subEntityTraits().setLayer(layer);
        worldDraw_->geometry().text(position, AcGeVector3d::kZAxis, direction, text, -1, Adesk::kFalse, style);
    }

    bool flipped() const { return flipped_; }

private:
    AcGiWorldDraw* worldDraw_;
    AcGePoint3d centre_;
    double angle_;
    bool flipped_;
};

// On screen the text is drawn in any case. During a plot command it is drawn only if its layer is
// plottable.
bool isDrawnWhilePlotting(KOBAR_ArxService& service, AcDbObjectId layer)
{
    return !service.isCommandPlot() || service.isLayerPlotable(layer);
}

} // namespace

Adesk::Boolean QZTRBezVerlegt::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (isCommandGripTransform() || isCommandGripScale())
        return Adesk::kFalse;
    // A label not yet in the database is drawn only when drawTemp_ asks for it.
    if (objectId().isNull() && !drawTemp_)
        return Adesk::kFalse;
    for (const std::unique_ptr<AcDbEntity>& temp : tempMarks_)
        if (temp != nullptr)
            worldDraw->geometry().draw(temp.get());
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return Adesk::kTrue;

    int number = 0;
    CString memo;
    int total = 0;
    CString gridText;
    // Number, remark, total and grid text come from the same call as the description, so the
    // objects are read once for the whole drawing. The values set above remain if the shape is
    // missing.
    const CString description = getDrawText(number, memo, total, gridText);
    CString memo1 = memoLine1(memo);
    CString memo2 = memoLine2(memo);
    // A remark with only a second line moves up to the first, so no gap is left and the tests
    // below need to look at memo1 alone.
    if (memo1.IsEmpty()) {
        memo1 = memo2;
        memo2.Empty();
    }

    // c1 colours circle and texts, c2 the line to the marker. Both are the label's own colour
    // unless its shape is the one the service shows at present.
    Adesk::UInt16 c1 = colorIndex();
    Adesk::UInt16 c2 = colorIndex();
    const AcDbObjectId shown = service->getVisibleHeraus();
    const bool isShown = !shown.isNull() && shown == getPosHeraus();
    if (isShown) {
        c2 = kShownLeaderColour;
        c1 = total > 0 ? kShownCountingColour : kShownEmptyColour;
    }
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setColor(c1);
    traits.setLineWeight(lineWeight());

    const LabelSizes size = labelSizes(*service, getPBF());
    const double r = size.radius;
    LabelPainter painter(worldDraw, basePoint_, baseVector_, service->getVectorSide(baseVector_, getRotation()));
    const bool side = painter.flipped();
    // Carries the flip into the offsets: on the flipped side x starts and y heights change sign,
    // so the texts cover the same places round the circle.
    const double sign = side ? -1.0 : 1.0;

    traits.setLayer(layerRing_);
    worldDraw->geometry().circle(basePoint_, r, AcGeVector3d::kZAxis);

    const AcGiTextStyle numberStyle = textStyle(styleNumber_, size.number, database());
    const CString numberText = intToString(number);
    const double numberWidth = widthOf(numberStyle, numberText);
    // Centres the number in the circle. At width 4 and height 2 it starts at (-2, -1), or flipped
    // at (2, 1), from where it runs back over the centre.
    painter.text(layerNumber_, painter.at(-sign * numberWidth / 2.0, -sign * size.number / 2.0), numberText,
                 numberStyle);

    const double besideCircle = r + kTextGap * size.f;
    const AcGiTextStyle descrStyle = textStyle(styleText_, size.descr, database());
    const double descrWidth = widthOf(descrStyle, description);
    // The text begins one gap outside the circle. Flipped it starts at its far end: with a radius
    // of 5, factor 1 and width 30 it starts at 36.2 and ends at 6.2. textVec_, the shift made with
    // the text grip, is added after the turn and so is in drawing coordinates.
    painter.text(layerText_,
                 painter.at(besideCircle + (side ? descrWidth : 0.0), -sign * size.descr / 2.0) + textVec_,
                 description, descrStyle);

    if (!memo1.IsEmpty()) {
        const AcGiTextStyle memoStyle = textStyle(styleMemo_, size.memo, database());
        const double half = size.descr / 2.0;
        double x1 = besideCircle;
        double y1 = 0.0;
        double x2 = besideCircle;
        double y2 = 0.0;
        // 0 puts the remark below the description, 1 behind it, any other value above. With
        // heights of 3 for the description and 2 for the remark, the lines below start at -4.5 and
        // -7.5. Above, a single line stands at 2.5; of two lines the first moves up to 5.5 and the
        // second takes 2.5.
        if (memoPos_ == 0) {
            y1 = -(half + 1.5 * size.memo);
            y2 = -(half + 3.0 * size.memo);
        } else if (memoPos_ == 1) {
            x1 = x2 = besideCircle + descrWidth + kTextGap * size.f;
            y1 = -half;
            y2 = -half - 1.5 * size.memo;
        } else {
            y1 = memo2.IsEmpty() ? half + 0.5 * size.memo : half + 2.0 * size.memo;
            y2 = half + 0.5 * size.memo;
        }
        const auto drawMemo = [&](const CString& line, double x, double y) {
            // The width serves only to find the start of a flipped line, so it is not measured
            // otherwise.
            const double width = side ? widthOf(memoStyle, line) : 0.0;
            painter.text(layerMemo_, painter.at(x + width, sign * y) + textVec_, line, memoStyle);
        };
        drawMemo(memo1, x1, y1);
        if (!memo2.IsEmpty())
            drawMemo(memo2, x2, y2);
    }

    const AcGiTextStyle infoStyle = textStyle(stylePieces_, size.pieces, database());
    // The distance along x and y to the corner of the info texts: a radius of 5 and factor 1 give
    // 0.71 * 5.6, about 3.98.
    const double corner = kDiagonal * (r + kTextGap * size.f / 2.0);
    if (!gridText.IsEmpty() && isDrawnWhilePlotting(*service, layerInfo_)) {
        const double width = widthOf(infoStyle, gridText);
        // The text lies below and to the left of the circle and ends at the corner. Flipped it
        // starts at the corner and runs away from it, which covers the same area without the
        // width.
        painter.text(layerInfo_,
                     side ? painter.at(-corner, -corner) : painter.at(-corner - width, -corner - size.pieces),
                     gridText, infoStyle);
    }

    CString countText;
    // This comparison relies on the numeric order of the marker types, so a new type must not be
    // put in carelessly. A free label with a total of 12 reads "F12"; an M at the end tells of
    // more than one marker.
    if (markType_ <= kSpiderSingle)
        countText = L"N";
    else if (markType_ == kFree)
        countText = L"F";
    else if (markType_ == kLinked)
        countText = L"V";
    countText += intToString(total);
    if (markIds_.length() > 1)
        countText += L"M";
    if (isDrawnWhilePlotting(*service, layerPieces_)) {
        // The traits hold for whatever is drawn next, so the colour is changed for this text alone
        // and set back to c1 after it.
        if (!isShown && total <= 0)
            traits.setColor(kNothingCountedColour);
        const double width = widthOf(infoStyle, countText);
        painter.text(layerPieces_,
                     side ? painter.at(-corner, corner + size.pieces) : painter.at(-corner - width, corner),
                     countText, infoStyle);
        traits.setColor(c1);
    }

    if (markType_ == kComb || markType_ == kLine) {
        bool onExtension = false;
        AcGePoint3d closest;
        // The label needs a connecting line when it stands off the marker's line or only on its
        // extension. isOnLine() runs first, since it sets both onExtension and closest.
        if (!isOnLine(onExtension, closest) || onExtension) {
            const DrivingMark driving(*this);
            const QZTRMark* marker = markType_ == kComb ? static_cast<const QZTRMark*>(driving.as<QZTRMarkKamm>())
                                                        : static_cast<const QZTRMark*>(driving.as<QZTRMarkLinie>());
            // Without a marker of the expected class the connecting line is still drawn, in the
            // layer and colour set last.
            if (marker != nullptr) {
                traits.setLayer(marker->layerId());
                traits.setColor(c2);
            }
            const AcGeVector3d towards = basePoint_ - closest;
            // The line stops at the circle: from 20 units away with a radius of 5 it is 15 long.
            // If the closest point is inside the circle or on it, nothing is drawn.
            const double length = towards.length() - r;
            if (length > 0.0) {
                const AcGePoint3d points[2] = {closest, closest + towards.normal() * length};
                worldDraw->geometry().polyline(2, points);
            }
        }
    }
    return Adesk::kTrue;
}

// The order of the points matters: index 0 is the circle's centre and index 1 the start of the
// text, and subMoveGripPointsAt() tells them apart by it.
Acad::ErrorStatus QZTRBezVerlegt::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(basePoint_);
    double radius = 0.0;
    if (KOBAR_ArxService* service = objectsService()) {
        service->getTblGeom(L"BezVerlegt");
        radius = service->getDblGeom(L"radiusCircle");
    }
    // A zero vector has no direction to normalise, so the text grip then lies along the x axis.
    const AcGeVector3d direction = baseVector_.isZeroLength() ? AcGeVector3d::kXAxis : baseVector_.normal();
    gripPoints.append(basePoint_ + direction * (getPBF() * (radius + kTextGap)) + textVec_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezVerlegt::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    // Only the first index is looked at. The text grip shifts the text alone; circle and markers
    // stay where they are.
    if (indices[0] != 0) {
        textVec_ += offset;
        return Acad::eOk;
    }
    // Moved before the type is looked at, so that the checks below work with the new position.
    basePoint_ += offset;
    switch (markType_) {
    case kDash:
    case kSpider:
    case kSpiderSingle: {
        // A label not yet in the database has to set up its temporary marker before markers can be
        // moved. If that fails, only the base point has moved.
        if (objectId().isNull() && !initTempMark())
            return Acad::eOk;
        AcGeMatrix3d move;
        move.setToTranslation(offset);
        // The markers of these types move by the same offset as the circle, and only then is the
        // base point checked against them. Comb and line labels move alone and leave their markers
        // in place.
        for (int i = 0; i < markIds_.length(); ++i)
            transformMark(i, move, 0);
        checkBasePoint(true);
        break;
    }
    case kComb:
        checkBasePointComb(true);
        break;
    case kLine:
        checkBasePointLine(true);
        break;
    default:
        // A label of the remaining types gives up its set direction and side when it is moved by
        // hand.
        directMode_ = kFreeAngle;
        sideMode_ = 0;
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezVerlegt::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    // Comb and line labels offer no stretch point, so a stretch window does not catch them by
    // their circle.
    if (markType_ == kComb || markType_ == kLine)
        return Acad::eNotApplicable;
    stretchPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezVerlegt::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // A label that goes with its mark is left alone here and the call still reports success.
    // Otherwise the base point moves first, since the dashes are placed from the new position.
    if (!indices.isEmpty() && !goesWithItsMark()) {
        basePoint_ += offset;
        placeDashesHere();
    }
    return Acad::eOk;
}

namespace {

// A circle in memory with the radius the label is drawn with, for the geometry of snapping and
// intersecting. Without a service its radius is 0. It must follow any change to how subWorldDraw()
// sizes the circle.
AcDbCircle labelCircle(const AcGePoint3d& centre, double pbf)
{
    double radius = 0.0;
    if (KOBAR_ArxService* service = objectsService()) {
        service->getTblGeom(L"BezVerlegt");
        radius = service->getDblGeom(L"radiusCircle");
    }
    return AcDbCircle(centre, AcGeVector3d::kZAxis, radius * pbf);
}

} // namespace

// Snapping works on the circle only; the texts offer no points. A mode not handled here adds none
// and still returns eOk.
Acad::ErrorStatus QZTRBezVerlegt::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const
{
    assertReadEnabled();
    const AcDbCircle circle = labelCircle(basePoint_, getPBF());
    const double r = circle.radius();
    switch (osnapMode) {
    case AcDb::kOsModeCen:
        snapPoints.append(basePoint_);
        break;
    case AcDb::kOsModeQuad:
        // The four points lie along the drawing's x and y axes and do not turn with the label's
        // text direction.
        snapPoints.append(basePoint_ + AcGeVector3d(r, 0, 0));
        snapPoints.append(basePoint_ + AcGeVector3d(0, r, 0));
        snapPoints.append(basePoint_ - AcGeVector3d(r, 0, 0));
        snapPoints.append(basePoint_ - AcGeVector3d(0, r, 0));
        break;
    case AcDb::kOsModePerp:
        circle.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
        break;
    case AcDb::kOsModeNear: {
        AcGePoint3d nearest;
        if (circle.getClosestPointTo(pickPoint, nearest) == Acad::eOk)
            snapPoints.append(nearest);
        break;
    }
    default:
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezVerlegt::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                                   AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                   Adesk::GsMarker otherGsMarker) const
{
    assertReadEnabled();
    const AcDbCircle circle = labelCircle(basePoint_, getPBF());
    // The other object is asked to intersect with the circle, so its own class does the work for
    // its geometry. The roles are swapped by this, and so are the two markers. A null object adds
    // no points.
    if (other != nullptr)
        other->intersectWith(&circle, intType, points, otherGsMarker, thisGsMarker);
    return Acad::eOk;
}

// The projection plane is not used: the result is the same as without one.
Acad::ErrorStatus QZTRBezVerlegt::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                                   AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                   Adesk::GsMarker otherGsMarker) const
{
    return subIntersectWith(other, intType, points, thisGsMarker, otherGsMarker);
}
