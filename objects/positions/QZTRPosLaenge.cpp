/*
 * Draws the length text of one bar segment and handles its grips, filing, copying and erasing.
 * Most values are not stored but asked of the shape through readShape, which lends out the shape
 * in memory or opens the one in the drawing. calculatePosition settles basePoint_, and each
 * drawText derives textAnchor_ from it. The grip methods work with that anchor, so they rely on
 * the label having been drawn. Copying and moving depend on the running command, since the label
 * otherwise follows its shape.
 */
#include "QZTRPosLaenge.h"

#include "DrawingScale.h"
#include "HookTextPlacement.h"
#include "ModuleHelpers.h"
#include "NarrowValues.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "PolylineSegments.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaufmeter.h"
#include "SegmentLengthText.h"
#include "SegmentLengthTypes.h"
#include "SegmentTextGeometry.h"
#include "ShownPosition.h"
#include "VariableLengths.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"
#include "LockedLayers.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(QZTRPosLaenge, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRPOSLAENGE, kObjectsDbAppText)

namespace {

// A new field needs a higher number here, a place at the end of the record and a version check in
// dwgInFields, as onOrigin_ and bundle_ have.
constexpr Adesk::UInt16 kPosLaengeVersion = 3;
// Versions that first filed a field.
constexpr Adesk::UInt16 kVersionOnOrigin = 2;
constexpr Adesk::UInt16 kVersionBundle = 3;

constexpr int kCircleBarVertices = 7;
// The grip numbers are the order in which subGetGripPoints appends its points; change both
// together.
constexpr int kBasePointGrip = 0;
constexpr int kTextAnchorGrip = 1;
// The gap between segment and text, in text heights.
constexpr double kTextGap = 0.9;

// Any value but 0 counts as side 1, so the result is 0 or 1.
Adesk::Int16 otherSide(Adesk::Int16 side)
{
    return side == 0 ? 1 : 0;
}

// The label's own place on a circle bar: the overlap opposite vertex 3, the circumference at it.
AcGePoint3d circleEntryPoint(const AcDbPolyline& shape, int lenType)
{
    if (lenType == kLenTypeCircleEntry)
        return vertexAt(shape, 3);
    // Reflects vertex 3 through the centre of segment 2's arc: with the centre at (10, 0) and the
    // vertex at (14, 0) the result is (6, 0).
    const AcGePoint3d center = segmentArc(shape, 2).center();
    return center + (center - vertexAt(shape, 3));
}

} // namespace

QZTRPosLaenge::QZTRPosLaenge() = default;
QZTRPosLaenge::~QZTRPosLaenge() = default;

Adesk::UInt16 QZTRPosLaenge::lenType() const
{
    assertReadEnabled();
    return lenType_;
}

// The value is stored unchecked and the base point is not moved. After a new type or index,
// calculatePosition has to run before the label sits at its new place.
Acad::ErrorStatus QZTRPosLaenge::setLenType(Adesk::UInt16 type)
{
    // Has to come before the change: it records the old state for undo and marks the object as
    // modified.
    assertWriteEnabled();
    lenType_ = type;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosLaenge::textSide() const
{
    assertReadEnabled();
    return textSide_;
}

Acad::ErrorStatus QZTRPosLaenge::setTextSide(Adesk::Int16 side)
{
    assertWriteEnabled();
    textSide_ = side;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosLaenge::index() const
{
    assertReadEnabled();
    return index_;
}

Acad::ErrorStatus QZTRPosLaenge::setIndex(Adesk::Int16 index)
{
    assertWriteEnabled();
    index_ = index;
    return Acad::eOk;
}

double QZTRPosLaenge::startLength() const
{
    assertReadEnabled();
    return startLength_;
}

Acad::ErrorStatus QZTRPosLaenge::setStartLength(double length)
{
    assertWriteEnabled();
    startLength_ = length;
    return Acad::eOk;
}

double QZTRPosLaenge::endLength() const
{
    assertReadEnabled();
    return endLength_;
}

Acad::ErrorStatus QZTRPosLaenge::setEndLength(double length)
{
    assertWriteEnabled();
    endLength_ = length;
    return Acad::eOk;
}

AcDbObjectId QZTRPosLaenge::posHeraus() const
{
    assertReadEnabled();
    return posHeraus_;
}

// Only the id is stored; the shape is neither opened nor told about the label.
Acad::ErrorStatus QZTRPosLaenge::setPosHeraus(AcDbObjectId shapeId)
{
    assertWriteEnabled();
    posHeraus_ = shapeId;
    return Acad::eOk;
}

AcDbObjectId QZTRPosLaenge::styleLaenge() const
{
    assertReadEnabled();
    return styleLaenge_;
}

Acad::ErrorStatus QZTRPosLaenge::setStyleLaenge(AcDbObjectId styleId)
{
    assertWriteEnabled();
    styleLaenge_ = styleId;
    return Acad::eOk;
}

AcGePoint3d QZTRPosLaenge::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

// While onOrigin_ is 1, the next calculatePosition can replace this point with the segment's own
// place. A point that is to stay needs setOnOrigin(0) too, as the base point grip does it.
Acad::ErrorStatus QZTRPosLaenge::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

Adesk::UInt16 QZTRPosLaenge::onOrigin() const
{
    assertReadEnabled();
    return onOrigin_;
}

Acad::ErrorStatus QZTRPosLaenge::setOnOrigin(Adesk::UInt16 onOrigin)
{
    assertWriteEnabled();
    onOrigin_ = onOrigin;
    return Acad::eOk;
}

Adesk::UInt8 QZTRPosLaenge::isBundle() const
{
    assertReadEnabled();
    return isBundle_;
}

// The flag is only kept and filed: getBundleArray groups by bundle_ whatever the flag says.
Acad::ErrorStatus QZTRPosLaenge::setIsBundle(Adesk::UInt8 isBundle)
{
    assertWriteEnabled();
    isBundle_ = isBundle;
    return Acad::eOk;
}

Adesk::UInt16 QZTRPosLaenge::bundle() const
{
    assertReadEnabled();
    return bundle_;
}

Acad::ErrorStatus QZTRPosLaenge::setBundle(Adesk::UInt16 bundle)
{
    assertWriteEnabled();
    bundle_ = bundle;
    return Acad::eOk;
}

// The shape in memory goes first, so a dragged copy shows the dragged state and not the one in the
// drawing. A shape opened here is closed on return, so read must hand back a value and keep no
// reference to the shape.
template <class Result, class Read> Result QZTRPosLaenge::readShape(Result fallback, Read read) const
{
    assertReadEnabled();
    if (shapeInMemory_ != nullptr)
        return read(*shapeInMemory_);
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus_, AcDb::kForRead);
    if (shape.openStatus() != Acad::eOk)
        return fallback;
    return read(*shape.object());
}

int QZTRPosLaenge::getLength() const
{
    // Kinds above the last variable one carry their own length in startLength_, and the shape is
    // not opened for them.
    if (lenType() > kLenTypeLastVariable)
        return clampedTo<int>(startLength_);
    return readShape(0, [this](const QZTRPosHeraus& shape) { return shape.getLengthOnIndex(index_); });
}

int QZTRPosLaenge::getLengthForGrid() const
{
    return readShape(0, [this](const QZTRPosHeraus& shape) { return shape.getLengthForGridAt(index_); });
}

int QZTRPosLaenge::getRadius() const
{
    return readShape(0, [this](const QZTRPosHeraus& shape) { return shape.getRadiusOnIndex(index_); });
}

double QZTRPosLaenge::getAngle() const
{
    return readShape(0.0, [this](const QZTRPosHeraus& shape) { return shape.getAngleOnIndex(index_); });
}

double QZTRPosLaenge::getBulge() const
{
    return readShape(0.0, [this](const QZTRPosHeraus& shape) { return bulgeAt(shape, index_); });
}

CString QZTRPosLaenge::getDeltaString() const
{
    return readShape(CString(), [this](const QZTRPosHeraus& shape) { return shape.getDeltaString(index_); });
}

int QZTRPosLaenge::getPieces() const
{
    return readShape(0, [](const QZTRPosHeraus& shape) { return shape.getPieces(); });
}

bool QZTRPosLaenge::isDelta() const
{
    return isVariableLenType(lenType());
}

int QZTRPosLaenge::getStartLengthForGrid(double& angle) const
{
    return chordForGrid(startLength(), angle);
}

int QZTRPosLaenge::getEndLengthForGrid(double& angle) const
{
    return chordForGrid(endLength(), angle);
}

// Turns a bar length into the straight width it takes. A label that is not variable uses the
// shape's own grid length, and a straight segment uses the length itself.
int QZTRPosLaenge::chordForGrid(double length, double& angle) const
{
    // Set before the early returns, so that each of them reports a straight segment.
    angle = 0.0;
    if (!isDelta())
        return getLengthForGrid();
    const double bulge = getBulge();
    if (isEqualDouble(bulge, 0.0))
        return clampedTo<int>(length);
    // A bulge is the tangent of a quarter of the included angle, and its sign gives only the
    // direction of the arc. A bulge of 1 gives 4 * atan(1), a half circle.
    double included = std::fabs(4.0 * std::atan(bulge));
    double radius = 0.0;
    if (lenType_ <= kLenTypeLastRadiusKept) {
        radius = getRadius();
        // The arc's radius stays; its angle follows the length.
        if (radius == 0.0)
            return clampedTo<int>(length);
        // With a radius of 500 and a length of 785.4 the angle is 1.571 and the chord 707.
        included = length / radius;
    } else {
        // Here the angle stays and the radius follows the length: a half circle of length 1000
        // gets a radius of 318.3. The angle is not zero, as straight segments have returned above.
        radius = length / included;
    }
    angle = included;
    // Past a half circle the chord shrinks again, but the arc stays as wide as its diameter. At
    // radius 100 and three quarters of a circle the chord would be 141, while the bar takes 200.
    const double chord = included <= kKobarPi ? 2.0 * radius * std::sin(included / 2.0) : 2.0 * radius;
    return clampedTo<int>(chord);
}

AcGeDoubleArray QZTRPosLaenge::getSingleLengths(int count) const
{
    assertReadEnabled();
    return singleBarLengths(startLength_, endLength_, count);
}

AcArray<int> QZTRPosLaenge::getBundleArray(int pieces) const
{
    assertReadEnabled();
    return bundleGroups(startLength_, endLength_, bundle_, pieces);
}

AcGeDoubleArray QZTRPosLaenge::getBundleLengths(const AcArray<int>& groups) const
{
    assertReadEnabled();
    return bundleLengths(startLength_, endLength_, groups);
}

double QZTRPosLaenge::getBundleAverage(const AcArray<int>& groups) const
{
    assertReadEnabled();
    return bundleAverage(startLength_, endLength_, groups);
}

void QZTRPosLaenge::calculatePosition(const QZTRPosHeraus& shape)
{
    // Needed on every path, so the label must be open for write even if its point turns out not to
    // move.
    assertWriteEnabled();
    if (onOrigin_ == 0) {
        // A point that is on its segment already stays where it is: placed again, as reading a
        // drawing places it, it must not creep by the last digits.
        const AcGePoint3d onSegment = shape.getPointForLength(index_, lenType_, basePoint_);
        if (!isEqualPoint(onSegment, basePoint_))
            basePoint_ = onSegment;
        return;
    }
    // Circle kinds never fall through to the middle of a segment: an overlap on a shape with
    // another vertex count keeps the base point it has.
    if (lenType_ == kLenTypeCircleOverlap || lenType_ == kLenTypeCircleEntry) {
        // The overlap has its place only on a circle bar of its own seven vertices.
        if (lenType_ == kLenTypeCircleEntry || vertexCount(shape) == kCircleBarVertices)
            basePoint_ = circleEntryPoint(shape, lenType_);
        return;
    }
    // Polyline parameters run from i to i + 1 along segment i, so index 2 gives 2.5, the middle of
    // segment 2.
    shape.getPointAtParam(index_ + 0.5, basePoint_);
}

// Opens the shape in the drawing, even when a shape in memory is set, and leaves the base point
// alone if that fails. A caller that holds the shape open for write must use the other overload,
// because opening it for read would fail.
void QZTRPosLaenge::calculatePosition()
{
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus(), AcDb::kForRead);
    if (shape.openStatus() == Acad::eOk)
        calculatePosition(*shape.object());
}

bool QZTRPosLaenge::lockedTransform() const
{
    return !(isCommandGripStretch() || isCommandCopyClip() || isCommandPaste());
}

AcRxObject* QZTRPosLaenge::clone() const
{
    QZTRPosLaenge* copy = QZTRPosLaenge::cast(AcDbEntity::clone());
    // textAnchor_ is not filed and is carried over by hand, so that the copy's text grip lies
    // where the text was drawn. The shape in memory is not handed on here; the copy gets it
    // through setShapeInMemory.
    if (copy != nullptr)
        copy->textAnchor_ = textAnchor_;
    return copy;
}

Acad::ErrorStatus QZTRPosLaenge::copyFrom(const AcRxObject* other)
{
    const Acad::ErrorStatus status = AcDbEntity::copyFrom(other);
    if (status != Acad::eOk)
        return status;
    return lockedTransform() ? Acad::eNotApplicable : Acad::eOk;
}

Acad::ErrorStatus QZTRPosLaenge::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // dwgInFields must read the same fields in the same order. textAnchor_ and shapeInMemory_ are
    // left out, as they matter only in the running session.
    filer->writeItem(kPosLaengeVersion);
    filer->writeItem(lenType_);
    filer->writeItem(basePoint_);
    // Filed as a hard pointer, which keeps the text style from being purged while a label uses it.
    filer->writeItem(styleLaenge_);
    filer->writeItem(posHeraus_);
    filer->writeItem(startLength_);
    filer->writeItem(endLength_);
    filer->writeItem(index_);
    filer->writeItem(textSide_);
    filer->writeItem(onOrigin_);
    filer->writeItem(isBundle_);
    filer->writeItem(bundle_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRPosLaenge::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kPosLaengeVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&lenType_);
    filer->readItem(&basePoint_);
    filer->readItem(&styleLaenge_);
    filer->readItem(&posHeraus_);
    filer->readItem(&startLength_);
    filer->readItem(&endLength_);
    filer->readItem(&index_);
    filer->readItem(&textSide_);
    // Fields missing from an older record keep the values the object has: in a new object
    // onOrigin_ is 1 and both bundle fields are 0. A version 2 record supplies onOrigin_ but no
    // bundle fields.
    if (version >= kVersionOnOrigin)
        filer->readItem(&onOrigin_);
    if (version >= kVersionBundle) {
        filer->readItem(&isBundle_);
        filer->readItem(&bundle_);
    }
    return filer->filerStatus();
}

Adesk::Boolean QZTRPosLaenge::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // The host draws the dragged copies then.
    if (isCommandGripTransform() || isCommandGripScale())
        return Adesk::kFalse;
    // The 0 only satisfies readShape, which needs a result. If the shape cannot be opened, nothing
    // is drawn.
    readShape(0, [&](const QZTRPosHeraus& shape) {
        drawText(worldDraw, shape);
        return 0;
    });
    // True means the label looks the same in all viewports, so no drawing per viewport is asked
    // for.
    return Adesk::kTrue;
}

void QZTRPosLaenge::drawText(AcGiWorldDraw* worldDraw, const QZTRPosHeraus& shape)
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return;
    SegmentLabelValues values;
    values.lenType = lenType_;
    values.length = shape.getLengthOnIndex(index_);
    // The check needs only the kind and the length; the other values are fetched once it is clear
    // that the label shows.
    if (!showsSegmentLabel(values))
        return;
    values.radius = shape.getRadiusOnIndex(index_);
    values.startLength = startLength_;
    values.endLength = endLength_;
    if (isVariableLenType(lenType_)) {
        values.angle = shape.getAngleOnIndex(index_);
        values.pieces = shape.getPieces();
        values.showsLetter = shape.deltaType() == 1;
        if (values.showsLetter)
            values.letter = shape.getDeltaString(index_);
    }
    values.centimetres = service->getIntData(L"unitSingleLengthSteel") != 0;
    // Only this special length value brings in the running metre data. If its object cannot be
    // opened, runningMeter keeps its default.
    if (values.length == kRunningMeterLength) {
        AcDbObjectPointer<QZTRPosLaufmeter> run(shape.laufMeter(), AcDb::kForRead);
        if (run.openStatus() == Acad::eOk)
            values.runningMeter = SegmentLabelRunningMeter{run->calculateLaufmeter(), static_cast<int>(run->lfmBasis()),
                                                           static_cast<int>(run->lfmStoss())};
    }
    const CString text =
        segmentLabelText(values, [service](const wchar_t* term) { return service->getTranslation(term, true); });

    service->getTblGeom(L"PosHeraus");
    // A table height of 2.5 at scale 50 and unit 10 gives a text 12.5 drawing units high.
    const double height =
        service->getDblGeom(L"heightTextLength") * validDrawingScale(shape.scale()) / shape.shapeValues().unit;
    double angle = shape.getTextAngle(index_, basePoint_);
    Adesk::Int16 side = textSide_;
    // Texts are not written upside down: such a text turns half round and changes sides.
    if (service->mustBeRotated(angle - shape.rotation())) {
        // Turning the text and swapping the side cancel out in the offset below, so the text stays
        // where it was. Side 1 at 180 degrees points to 270; side 0 at 0 degrees points to -90,
        // the same direction. The stored textSide_ does not change.
        side = otherSide(textSide_);
        angle -= kKobarPi;
    }
    AcGeVector3d offset(kTextGap * height, 0.0, 0.0);
    // Side 1 lies a quarter turn counterclockwise from the writing direction, side 0 a quarter
    // turn clockwise.
    offset.rotateBy(side != 0 ? angle + kKobarPi / 2.0 : angle - kKobarPi / 2.0, AcGeVector3d::kZAxis);
    // Set without assertWriteEnabled because a draw has the label open only for read; the anchor
    // is not filed and needs no undo.
    textAnchor_ = basePoint_ + offset;

    AcGiTextStyle style;
    fromAcDbTextStyle(style, styleLaenge_);
    // The font has to be loaded before the text can be measured.
    style.loadStyleRec(database());
    // Comes after fromAcDbTextStyle, which would put the size from the style record over it.
    style.setTextSize(height);
    // The length of -1 takes the whole string. Measuring and drawing use the same flags, so that
    // the measured size fits the drawn text.
    const AcGePoint2d extents = style.extents(text, Adesk::kFalse, -1, Adesk::kFalse);
    AcGePoint2d lowerLeft;
    AcGePoint2d upperRight;
    style.extentsBox(text, Adesk::kFalse, -1, Adesk::kFalse, lowerLeft, upperRight);
    // Text is drawn from its start on the baseline, but the anchor is its middle, so this vector
    // is subtracted when drawing. A text 120 wide and 25 high with a left edge at 2 gives (62,
    // 12.5), then turned to the text's angle.
    AcGeVector3d centring(extents.x * 0.5 + lowerLeft.x, extents.y * 0.5, 0.0);
    centring.rotateBy(angle, AcGeVector3d::kZAxis);
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    direction.rotateBy(angle, AcGeVector3d::kZAxis);
    // Done last, because the hook placement needs the finished anchor, direction and size. The
    // text grip follows the moved anchor.
    if (isHookLeg(shape, index_))
        textAnchor_ = hookTextCentre(shape, index_, shape.shapeValues(), {textAnchor_, direction, extents.x, extents.y},
                                     basePoint_, offset);

    // Traits apply to geometry drawn after them, so they are set before the text.
    setPositionTraits(worldDraw, *this, posHeraus_, kShownShapeColour);
    worldDraw->geometry().text(textAnchor_ - centring, AcGeVector3d::kZAxis, direction, text, -1, Adesk::kFalse, style);
}

Acad::ErrorStatus QZTRPosLaenge::subErase(Adesk::Boolean erasing)
{
    const CString command = getCommandNames();
    // Undo restores the shape by itself, and SEGMREMOVE takes away single labels, so the shape is
    // left alone in both cases.
    if (isCommandUndo() || command == L"SEGMREMOVE")
        return AcDbEntity::subErase(erasing);
    // Refuses erasing only; bringing a label back still goes on below.
    if (erasing && command == L"BLOCKERASE")
        return Acad::eNotApplicable;
    const AcDbObjectId shapeId = posHeraus();
    // The command handles a selected shape itself, so only the label is dealt with here.
    if (isInSelectionSet(shapeId))
        return AcDbEntity::subErase(erasing);
    // A label does not stand alone: the user means its position. An erased shape is opened to
    // bring it back.
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite, !erasing, kFollowOnLockedLayer);
    if (shape.openStatus() == Acad::eOk)
        shape->erase(erasing);
    // Also reached when the shape could not be opened: the label then goes or comes back alone.
    return AcDbEntity::subErase(erasing);
}

Acad::ErrorStatus QZTRPosLaenge::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const
{
    // eOk with no clone made passes over the label without stopping the copying of the other
    // objects.
    if (!isExplodeOrInsertClone(idMap))
        return Acad::eOk;
    return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus QZTRPosLaenge::subTransformBy(const AcGeMatrix3d& xform)
{
    // Asked before assertWriteEnabled, so that a refused move leaves no undo record. A permitted
    // one moves the base point only; the text anchor follows at the next draw.
    if (lockedTransform())
        return Acad::eNotApplicable;
    assertWriteEnabled();
    basePoint_.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosLaenge::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                  Adesk::GsMarker, Adesk::GsMarker) const
{
    // Success without points: the label offers nothing to intersect with.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosLaenge::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                  AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosLaenge::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    gripPoints.append(basePoint());
    // Beside an arc the text has no side to change to.
    const bool straight =
        readShape(false, [this](const QZTRPosHeraus& shape) { return bulgeAt(shape, index_) == 0.0; });
    // Also false when the shape cannot be read; the label then has its base point grip only.
    if (straight)
        gripPoints.append(textAnchor_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosLaenge::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (indices.isEmpty())
        return Acad::eOk;
    // Only the first index counts when several grips are moved together.
    const int grip = indices[0];
    readShape(0, [&](const QZTRPosHeraus& shape) {
        if (grip == kBasePointGrip) {
            assertWriteEnabled();
            // The dragged point is brought back onto the segment, and clearing onOrigin_ makes
            // calculatePosition keep it there.
            basePoint_ = shape.getPointForLength(index_, lenType_, basePoint_ + offset);
            onOrigin_ = 0;
        } else if (grip == kTextAnchorGrip) {
            moveTextGrip(shape, offset);
        }
        return 0;
    });
    return Acad::eOk;
}

void QZTRPosLaenge::moveTextGrip(const QZTRPosHeraus& shape, const AcGeVector3d& offset)
{
    // The anchor is not kept: the side it was dragged to is.
    auto fromSegment = [&](const AcGePoint3d& anchor) {
        return (anchor - shape.getPointForLength(index_, lenType_, anchor)).normal();
    };
    const AcGeVector3d before = fromSegment(textAnchor_);
    const AcGeVector3d after = fromSegment(textAnchor_ + offset);
    // An anchor on the segment itself has no side, so the label stays as it is.
    if (before.isZeroLength() || after.isZeroLength())
        return;
    // Parallel directions with different angles are opposite ones. Dragging from 90 to 270 degrees
    // crosses the segment and swaps the side; dragging farther out at 90 degrees changes nothing.
    if (before.isParallelTo(after) && !isEqualDouble(directionAngle(before), directionAngle(after))) {
        assertWriteEnabled();
        textSide_ = otherSide(textSide_);
    }
}
