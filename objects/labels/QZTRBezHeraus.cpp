/*
 * Draws the label of a shape: a circle holding the shape's number, a description beside it and a
 * line with the single pieces above that. The entity files its place, styles, layers and the id of
 * the shape, while the numbers shown are read from the shape during the draw. Sizes come from a
 * geometry table in paper measure and are multiplied by the shape's scale / unit. The piece counts
 * are cached by a draw with an object id and reused by one without. Copying and transforming are
 * refused during certain commands, and erasing the label normally takes the shape with it.
 */
#include "QZTRBezHeraus.h"

#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"
#include "ShownPosition.h"

#include "CommandNames.h"
#include "NumberText.h"
#include "TextWidth.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbCircle.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

// The names given here identify the class in saved drawings, so changing them would leave stored
// labels without their class.
ACRX_DXF_DEFINE_MEMBERS(QZTRBezHeraus, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRBEZHERAUS, kObjectsDbAppText)

namespace {

// Filed ahead of the label's own fields and checked on reading; it has to rise when the list of
// fields changes.
constexpr Adesk::UInt16 kBezHerausVersion = 1;
// The gap between the number circle and the texts beside it, mm on paper.
constexpr double kTextGap = 1.2;
// The single-pieces line stands this many description heights above the description.
constexpr double kSingleLineRise = 0.8;

// What the label shows of its shape, read from a bar shape or a special shape alike.
struct LabelledShape {
    double scale = 1.0;
    double unit = 1.0;
    double rotation = 0.0;
    int number = 0;
    int diameter = 0;
    int multi = 1;
    int length = 0;
    int pieces = 0;
    AcArray<int> singlePieces;
};

// A template, because the two shape classes are told apart by casts but offer the same getter
// names. Without withCounts the pieces stay 0 and singlePieces stays empty, so a caller must not
// take these for real counts.
template <class Shape> LabelledShape readShape(const Shape& shape, bool withCounts)
{
    LabelledShape values;
    values.scale = shape.scale();
    // Callers divide the scale by the unit, so a unit of zero or below is replaced by 1.0.
    values.unit = shape.unit() > 0 ? shape.unit() : 1.0;
    values.rotation = shape.rotation();
    values.number = shape.number();
    values.diameter = shape.diameter();
    values.multi = shape.multi();
    values.length = shape.getLength();
    if (withCounts) {
        values.pieces = shape.getPieces();
        values.singlePieces = shape.getSinglePieces();
    }
    return values;
}

// False when the shape cannot be opened or is neither kind of shape.
bool readLabelledShape(AcDbObjectId shapeId, bool withCounts, LabelledShape& values)
{
    AcDbEntityPointer shape(shapeId, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return false;
    if (const QZTRPosHeraus* bar = QZTRPosHeraus::cast(shape.object())) {
        values = readShape(*bar, withCounts);
        return true;
    }
    if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(shape.object())) {
        values = readShape(*special, withCounts);
        return true;
    }
    // values is left as it was, so callers have to go by the result.
    return false;
}

// Joins the counts with plus signs and adds the total when there is more than one: {2, 3} with 5
// pieces gives "2+3=5", {5} gives "5" and an empty list gives an empty text. The total is the
// figure passed in, not a sum made here.
CString singlePiecesText(const AcArray<int>& singlePieces, int pieces)
{
    CString text;
    for (int count : singlePieces) {
        if (!text.IsEmpty())
            text += L"+";
        text += intToString(count);
    }
    if (singlePieces.length() > 1)
        text += L"=" + intToString(pieces);
    return text;
}

CString diameterSymbol(KOBAR_ArxService& service)
{
    // 0 and 1 pick a fixed sign; any other value takes the text kept in the setting
    // "symbolDefined".
    switch (service.getIntData(L"symbolDiameter")) {
    case 0:
        return L"ø";
    case 1:
        return L"Ø";
    default:
        return service.getStrData(L"symbolDefined", -1);
    }
}

// The length comes in millimetres and the setting changes only how it is written: 1250 is shown as
// 1250mm for 0, as 125cm for 1 and in metres, 1.25, for any other value.
CString lengthText(KOBAR_ArxService& service, int length)
{
    switch (service.getIntData(L"unitTotalLengthSteel")) {
    case 0:
        return doubleToString(length, 0, 0) + L"mm";
    case 1:
        return doubleToString(length / 10.0, 0, 0) + L"cm";
    default:
        return doubleToString(length / 1000.0, 2, 0) + L"m";
    }
}

// "2*5=10Ø12 lg.=125cm": the multiplier only when it is not 1.
CString descriptionText(KOBAR_ArxService& service, const LabelledShape& shape, int pieces)
{
    // pieces counts one multiple, so the figure after the equals sign is the product: multi 2 and
    // 5 pieces give "2*5=10". A multiplier of 0 also takes the long form.
    CString text = shape.multi == 1 ? intToString(pieces)
                                    : intToString(shape.multi) + L"*" + intToString(pieces) + L"=" +
                                          intToString(shape.multi * pieces);
    text += diameterSymbol(service) + intToString(shape.diameter) + L" " + service.getTranslation(L"lg.", true) +
            L"=" + lengthText(service, shape.length);
    return text;
}

AcGiTextStyle textStyle(AcDbObjectId styleId, double height, AcDbDatabase* database)
{
    AcGiTextStyle style;
    fromAcDbTextStyle(style, styleId);
    style.loadStyleRec(database);
    // Set last, because filling the style from the table record also brings that record's own text
    // size.
    style.setTextSize(height);
    return style;
}

double textWidth(const AcGiTextStyle& style, const CString& text)
{
    // The width helper answers where a right-aligned text starts: minus the width.
    return -getTextWidth(style, text);
}

// Turns an offset given in the label's axes into a world vector. The draw passes the angle of the
// base vector, so x runs along that vector and y at right angles to its left.
AcGeVector3d turned(double x, double y, double angle)
{
    return AcGeVector3d(x, y, 0.0).rotateBy(angle, AcGeVector3d::kZAxis);
}

double labelCircleRadius(KOBAR_ArxService* service)
{
    // Without a service or the table the radius is 0.0, and the snap points then fall together on
    // the base point.
    if (service == nullptr || !service->getTblGeom(L"BezHeraus"))
        return 0.0;
    return service->getDblGeom(L"radiusCircle");
}

} // namespace

QZTRBezHeraus::QZTRBezHeraus() = default;
QZTRBezHeraus::~QZTRBezHeraus() = default;

AcGePoint3d QZTRBezHeraus::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus QZTRBezHeraus::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

AcGeVector3d QZTRBezHeraus::baseVector() const
{
    assertReadEnabled();
    return baseVector_;
}

Acad::ErrorStatus QZTRBezHeraus::setBaseVector(const AcGeVector3d& vector)
{
    // Stored as given and not normalised; the draw takes an angle from it.
    assertWriteEnabled();
    baseVector_ = vector;
    return Acad::eOk;
}

Adesk::Int16 QZTRBezHeraus::showSingle() const
{
    assertReadEnabled();
    return showSingle_;
}

Acad::ErrorStatus QZTRBezHeraus::setShowSingle(Adesk::Int16 show)
{
    assertWriteEnabled();
    showSingle_ = show;
    return Acad::eOk;
}

// Makes the getter and setter of one id member. The setter calls assertWriteEnabled before the
// assignment, because that call records the old state for undo; assigning first would lose it.
#define KOBAR_BEZHERAUS_ID(getter, setter, member)                                                                     \
    AcDbObjectId QZTRBezHeraus::getter() const                                                                         \
    {                                                                                                                  \
        assertReadEnabled();                                                                                           \
        return member;                                                                                                 \
    }                                                                                                                  \
    Acad::ErrorStatus QZTRBezHeraus::setter(AcDbObjectId id)                                                           \
    {                                                                                                                  \
        assertWriteEnabled();                                                                                          \
        member = id;                                                                                                   \
        return Acad::eOk;                                                                                              \
    }

KOBAR_BEZHERAUS_ID(posHeraus, setPosHeraus, posHeraus_)
KOBAR_BEZHERAUS_ID(styleNumber, setStyleNumber, styleNumber_)
KOBAR_BEZHERAUS_ID(styleText, setStyleText, styleText_)
KOBAR_BEZHERAUS_ID(styleSingle, setStyleSingle, styleSingle_)
KOBAR_BEZHERAUS_ID(layerRing, setLayerRing, layerRing_)
KOBAR_BEZHERAUS_ID(layerNumber, setLayerNumber, layerNumber_)
KOBAR_BEZHERAUS_ID(layerText, setLayerText, layerText_)
KOBAR_BEZHERAUS_ID(layerSingle, setLayerSingle, layerSingle_)

#undef KOBAR_BEZHERAUS_ID

double QZTRBezHeraus::getPBF() const
{
    // The factor from paper millimetres to drawing units: scale 50 and unit 10 give 5, so a gap of
    // 1.2 mm becomes 6 units. A shape that cannot be read gives 1.0.
    LabelledShape shape;
    if (!readLabelledShape(posHeraus(), false, shape))
        return 1.0;
    return shape.scale / shape.unit;
}

double QZTRBezHeraus::getRotation() const
{
    LabelledShape shape;
    return readLabelledShape(posHeraus(), false, shape) ? shape.rotation : 0.0;
}

// True while a copy, grip transform or grip scale command runs. copyFrom and subTransformBy both
// ask it, so they refuse under the same conditions.
bool QZTRBezHeraus::lockedTransform() const
{
    return isCommandCopy() || isCommandGripTransform() || isCommandGripScale();
}

Acad::ErrorStatus QZTRBezHeraus::copyFrom(const AcRxObject* other)
{
    const Acad::ErrorStatus status = AcDbEntity::copyFrom(other);
    if (status != Acad::eOk)
        return status;
    return lockedTransform() ? Acad::eNotApplicable : Acad::eOk;
}

// The order and types of the items are the file format and must match dwgInFields one for one. The
// same fields serve undo and cloning, not just saved drawings. The cached piece counts are not
// filed, as a draw with an object id reads them afresh.
Acad::ErrorStatus QZTRBezHeraus::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kBezHerausVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(baseVector_);
    filer->writeItem(showSingle_);
    filer->writeItem(posHeraus_);
    filer->writeItem(styleNumber_);
    filer->writeItem(styleText_);
    filer->writeItem(styleSingle_);
    filer->writeItem(layerRing_);
    filer->writeItem(layerNumber_);
    filer->writeItem(layerText_);
    filer->writeItem(layerSingle_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRBezHeraus::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // A status other than eOk from the version check ends the reading before any of the label's
    // own fields is touched.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kBezHerausVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&basePoint_);
    filer->readItem(&baseVector_);
    filer->readItem(&showSingle_);
    filer->readItem(&posHeraus_);
    filer->readItem(&styleNumber_);
    filer->readItem(&styleText_);
    filer->readItem(&styleSingle_);
    filer->readItem(&layerRing_);
    filer->readItem(&layerNumber_);
    filer->readItem(&layerText_);
    filer->readItem(&layerSingle_);
    return filer->filerStatus();
}

// Reads the shape, works out sizes and texts, then draws circle, number, description and single
// pieces. Answering kTrue tells AutoCAD that no separate draw per viewport is needed, also where
// there is nothing to show.
Adesk::Boolean QZTRBezHeraus::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (isCommandGripTransform() || isCommandGripScale())
        return Adesk::kFalse;
    const bool inDrawing = !objectId().isNull();
    LabelledShape shape;
    // Counts are asked for only with an object id. Without one the shape's counts would come back
    // as 0 and empty, so the members cached by an earlier draw are shown instead.
    if (!readLabelledShape(posHeraus_, inDrawing, shape))
        return Adesk::kTrue;
    if (inDrawing) {
        cachedPieces_ = shape.pieces;
        cachedSinglePieces_ = shape.singlePieces;
    }
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return Adesk::kTrue;
    const double factor = shape.scale / shape.unit;
    // The getDblGeom calls below name no table, so this call has to come before them.
    service->getTblGeom(L"BezHeraus");
    const double radius = service->getDblGeom(L"radiusCircle") * factor;
    const double numberHeight = service->getDblGeom(L"heightTextNumber") * factor;
    const double descrHeight = service->getDblGeom(L"heightTextDescr") * factor;
    const double singleHeight = service->getDblGeom(L"heightTextSingle") * factor;
    const CString description = descriptionText(*service, shape, cachedPieces_);
    const CString singles = singlePiecesText(cachedSinglePieces_, cachedPieces_);

    // The common traits come first and the layer is set again before each part, because traits
    // hold for whatever is drawn after them.
    setPositionTraits(worldDraw, *this, posHeraus_, kShownShapeColour);
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(layerRing_);
    worldDraw->geometry().circle(basePoint_, radius, AcGeVector3d::kZAxis);

    const double angle = AcGeVector3d::kXAxis.angleTo(baseVector_, AcGeVector3d::kZAxis);
    AcGeVector3d shapeDirection = baseVector_;
    // The shape's rotation is taken out before the side is tested, so upright is judged relative
    // to the turned shape: a base vector at 200 degrees on a shape rotated by 30 is tested at 170.
    shapeDirection.rotateBy(-shape.rotation, AcGeVector3d::kZAxis);
    // A label turned to the left writes its texts the other way round, so that they read upright.
    const bool flipped = service->getVectorSide(shapeDirection, 0.0);
    // Positions are reckoned along the base vector, but the letters run along direction. When
    // flipped the two are opposite, and sign turns the offsets to match.
    AcGeVector3d direction = turned(1.0, 0.0, angle);
    if (flipped)
        direction = -direction;
    const double sign = flipped ? -1.0 : 1.0;

    const AcGiTextStyle numberStyle = textStyle(styleNumber_, numberHeight, database());
    // A negative number is shown as 0.
    const CString number = intToString(shape.number < 0 ? 0 : shape.number);
    // Half the width and height, so that the number's middle falls on the base point. With width
    // 4, height 3 and angle 0 the text starts at (-2, -1.5) from it; flipped, it starts at (2,
    // 1.5) and runs back towards -x.
    const AcGeVector3d centring = turned(textWidth(numberStyle, number) / 2.0, numberHeight / 2.0, angle);
    traits.setLayer(layerNumber_);
    worldDraw->geometry().text(basePoint_ - sign * centring, AcGeVector3d::kZAxis, direction, number, -1,
                               Adesk::kFalse, numberStyle);

    const AcGiTextStyle descrStyle = textStyle(styleText_, descrHeight, database());
    // radius already carries the factor, which is divided out so that the gap can be added in
    // paper millimetres: a circle of 4 mm at factor 5 gives (4 + 1.2) * 5 = 26.
    const double besideCircle = (radius / factor + kTextGap) * factor;
    // A flipped text begins at its far end and runs back to the circle: with besideCircle 26 and a
    // width of 40 it starts at 66 and ends at 26. The y offset below, half the height, centres the
    // line on the base vector.
    const double descrX = besideCircle + (flipped ? textWidth(descrStyle, description) : 0.0);
    traits.setLayer(layerText_);
    worldDraw->geometry().text(basePoint_ + turned(descrX, -sign * descrHeight / 2.0, angle), AcGeVector3d::kZAxis,
                               direction, description, -1, Adesk::kFalse, descrStyle);

    // Tested after the circle, number and description are drawn, so a layer that does not plot
    // costs only the single-pieces line. Anything added below this return would be dropped with
    // it.
    if (service->isCommandPlot() && !service->isLayerPlotable(layerSingle_))
        return Adesk::kTrue;
    const AcGiTextStyle singleStyle = textStyle(styleSingle_, singleHeight, database());
    const double singleX = besideCircle + (flipped ? textWidth(singleStyle, singles) : 0.0);
    traits.setLayer(layerSingle_);
    // The rise is 0.8 of the description height, 8 for a height of 10, and takes the sign so that
    // the line stands above the description as read, flipped or not.
    worldDraw->geometry().text(basePoint_ + turned(singleX, sign * kSingleLineRise * descrHeight, angle),
                               AcGeVector3d::kZAxis, direction, singles, -1, Adesk::kFalse, singleStyle);
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRBezHeraus::subErase(Adesk::Boolean erasing)
{
    // Only erasing is refused here; bringing a label back passes on even while this command runs.
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    const AcDbObjectId shapeId = posHeraus();
    // U and REDO bring the shape back, or take it, by its own record.
    if (isInSelectionSet(shapeId) || isCommandUndo())
        return AcDbEntity::subErase(erasing);
    // A label does not stand alone: the user means its shape. An erased shape is opened to bring
    // it back.
    AcDbEntityPointer shape(shapeId, AcDb::kForWrite, !erasing, kFollowOnLockedLayer);
    // A shape that does not open is passed over, and the label itself is still erased or brought
    // back.
    if (shape.openStatus() == Acad::eOk)
        shape->erase(erasing);
    // Closed by hand so that the shape is no longer held for write while the base class erases the
    // label and its reactors are told.
    shape.close();
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRBezHeraus::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const
{
    // Outside explode and insert cloning no copy is made and clone stays as it was passed in. The
    // answer is still eOk, so the cloning of the other objects goes on.
    if (!isExplodeOrInsertClone(idMap))
        return Acad::eOk;
    return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus QZTRBezHeraus::subTransformBy(const AcGeMatrix3d& xform)
{
    // Refused ahead of assertWriteEnabled, so a refused transform leaves neither an undo record
    // nor a modified mark.
    if (lockedTransform())
        return Acad::eNotApplicable;
    assertWriteEnabled();
    // Only the place and direction change. The drawn sizes follow the shape's scale and unit, so
    // scaling the label moves it without enlarging it, and a plain move leaves the vector as it
    // is.
    basePoint_.transformBy(xform);
    baseVector_.transformBy(xform);
    return Acad::eOk;
}

// Answers success without points, so a command looking for crossings finds none on the label,
// whatever the other entity is.
Acad::ErrorStatus QZTRBezHeraus::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                  Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

// The variant with a projection plane answers the same way.
Acad::ErrorStatus QZTRBezHeraus::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                  AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezHeraus::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                   AcDbIntArray& geomIds) const
{
    assertReadEnabled();
    // Reckoned like the radius in subWorldDraw, the table value times scale / unit, so that the
    // snap points lie on the drawn circle.
    const double radius = labelCircleRadius(objectsService()) * getPBF();
    switch (osnapMode) {
    case AcDb::kOsModeCen:
        snapPoints.append(basePoint_);
        break;
    case AcDb::kOsModeQuad:
        // The quadrant points lie on the world axes and do not turn with the base vector.
        snapPoints.append(basePoint_ + AcGeVector3d(radius, 0, 0));
        snapPoints.append(basePoint_ + AcGeVector3d(0, radius, 0));
        snapPoints.append(basePoint_ - AcGeVector3d(radius, 0, 0));
        snapPoints.append(basePoint_ - AcGeVector3d(0, radius, 0));
        break;
    case AcDb::kOsModeNear:
    case AcDb::kOsModePerp: {
        // A temporary circle outside the database lets AutoCAD's own circle work out the near and
        // perpendicular points.
        const AcDbCircle circle(basePoint_, AcGeVector3d::kZAxis, radius);
        circle.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
        break;
    }
    default:
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezHeraus::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    // The one grip of the label; subMoveGripPointsAt relies on there being no other.
    gripPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezHeraus::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // With a single grip, a list that is not empty can only mean the base point. The base vector
    // and the shape stay as they are.
    if (!indices.isEmpty())
        basePoint_ += offset;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezHeraus::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBezHeraus::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // Holds as long as the stretch points and the grip points are the same single point; a point
    // added to one list has to be handled here.
    return subMoveGripPointsAt(indices, offset);
}
