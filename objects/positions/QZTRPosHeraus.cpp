/*
 * Keeps a bar shape as a polyline with a hook at either end, together with the hook values,
 * segment labels and outline that belong to it. Most calculations go to free functions, which get
 * the polyline and a snapshot from shapeValues. An edit changes the bar first, lays the hooks out
 * from it, and then brings labels, placements or outline up to date, so that these see the
 * finished shape. Edits that could make the bar too long are tried on a copy beforehand.
 * dwgOutFields and dwgInFields share one field order, with the version telling which fields a
 * record has.
 */
#include "QZTRPosHeraus.h"

#include "BarErrorPoints.h"
#include "BarHooks.h"
#include "BarPolylineGeometry.h"
#include "BarSegmentLengths.h"
#include "DrawingScale.h"
#include "HerausContainer.h"
#include "LinkReactors.h"
#include "LongestBar.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "PolylineSegments.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosLaufmeter.h"
#include "RealBarOutline.h"
#include "SegmentLengthTypes.h"
#include "SegmentProxyGraphics.h"
#include "SegmentTextGeometry.h"
#include "ServiceBendingRadius.h"
#include "ServiceHookLength.h"
#include "ShapeGrips.h"
#include "ShownPosition.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(QZTRPosHeraus, AcDbPolyline, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRPOSHERAUS, kObjectsDbAppText)

namespace {

// Filed at the head of each record. A field added to dwgOutFields needs a higher number here and a
// test in dwgInFields, or older records would be read out of step from that field on.
constexpr Adesk::UInt16 kPosHerausVersion = 7;
constexpr Adesk::UInt16 kErrorColour = 1;
// A new shape's bar diameter (mm) until its properties are set.
constexpr Adesk::UInt16 kDefaultDiameter = 10;
// Closest a dragged bar vertex may come to its neighbours, and the smallest circle bar radius (mm).
constexpr double kClosestVertexMm = 10.0;
constexpr double kSmallestCircleRadiusMm = 40.0;
// Versions that first filed a field.
constexpr Adesk::UInt16 kVersionRealPoly = 3;
constexpr Adesk::UInt16 kVersionDrawSpace = 4;
constexpr Adesk::UInt16 kVersionSignedNumber = 6;
constexpr Adesk::UInt16 kVersionHookModes = 7;

// Records without the modes get them from what the hook length was: none given, the diameter
// multiple (-1), or a length of its own.
Adesk::UInt8 hookModeOfLength(Adesk::Int16 length)
{
    if (length == 0)
        return kHookModeNorm;
    if (length == -1)
        return kHookModeMultiple;
    return kHookModeAsStored;
}

AcDbObjectId validOrNull(const AcDbObjectId& id)
{
    return id.isValid() ? id : AcDbObjectId::kNull;
}

} // namespace

QZTRPosHeraus::QZTRPosHeraus() : BarMark(kDefaultDiameter) {}
QZTRPosHeraus::~QZTRPosHeraus() = default;

Adesk::UInt16 QZTRPosHeraus::grid() const
{
    assertReadEnabled();
    return grid_;
}

Acad::ErrorStatus QZTRPosHeraus::setGrid(Adesk::UInt16 grid)
{
    // Has to stand before the assignment: it files the present state for undo, so a value assigned
    // earlier would be recorded as the old one. The other setters keep the same order.
    assertWriteEnabled();
    grid_ = grid;
    return Acad::eOk;
}

AcGeVector3d QZTRPosHeraus::xAxis() const
{
    assertReadEnabled();
    return xAxis_;
}

Acad::ErrorStatus QZTRPosHeraus::setXAxis(const AcGeVector3d& axis)
{
    assertWriteEnabled();
    xAxis_ = axis;
    return Acad::eOk;
}

AcGeVector3d QZTRPosHeraus::yAxis() const
{
    assertReadEnabled();
    return yAxis_;
}

Acad::ErrorStatus QZTRPosHeraus::setYAxis(const AcGeVector3d& axis)
{
    assertWriteEnabled();
    yAxis_ = axis;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosHeraus::firstHook() const
{
    assertReadEnabled();
    return firstHook_;
}

Acad::ErrorStatus QZTRPosHeraus::setFirstHook(Adesk::Int16 hook)
{
    assertWriteEnabled();
    firstHook_ = hook;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosHeraus::secondHook() const
{
    assertReadEnabled();
    return secondHook_;
}

Acad::ErrorStatus QZTRPosHeraus::setSecondHook(Adesk::Int16 hook)
{
    assertWriteEnabled();
    secondHook_ = hook;
    return Acad::eOk;
}

Adesk::UInt8 QZTRPosHeraus::firstMode() const
{
    assertReadEnabled();
    return firstMode_;
}

Acad::ErrorStatus QZTRPosHeraus::setFirstMode(Adesk::UInt8 mode)
{
    assertWriteEnabled();
    firstMode_ = mode;
    return Acad::eOk;
}

Adesk::UInt8 QZTRPosHeraus::secondMode() const
{
    assertReadEnabled();
    return secondMode_;
}

Acad::ErrorStatus QZTRPosHeraus::setSecondMode(Adesk::UInt8 mode)
{
    assertWriteEnabled();
    secondMode_ = mode;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosHeraus::firstLength() const
{
    assertReadEnabled();
    return firstLength_;
}

Acad::ErrorStatus QZTRPosHeraus::setFirstLength(Adesk::Int16 length)
{
    assertWriteEnabled();
    firstLength_ = length;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosHeraus::secondLength() const
{
    assertReadEnabled();
    return secondLength_;
}

Acad::ErrorStatus QZTRPosHeraus::setSecondLength(Adesk::Int16 length)
{
    assertWriteEnabled();
    secondLength_ = length;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosHeraus::firstDir() const
{
    assertReadEnabled();
    return firstDir_;
}

Adesk::Int16 QZTRPosHeraus::secondDir() const
{
    assertReadEnabled();
    return secondDir_;
}

Acad::ErrorStatus QZTRPosHeraus::setFirstDir(Adesk::Int16 direction)
{
    assertWriteEnabled();
    // The label's text changes sides only when the direction really changes, which is why the old
    // firstDir_ is compared before it is overwritten. Setting the same direction again leaves the
    // label alone.
    if (direction != firstDir_ && !posLaengeIds_.isEmpty())
        flipTextSide(posLaengeIds_.first());
    firstDir_ = direction;
    transformPosVerlegt();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::setSecondDir(Adesk::Int16 direction)
{
    assertWriteEnabled();
    // The second hook belongs to the last label, so posLaengeIds_ has to stay in the order of the
    // segments.
    if (direction != secondDir_ && !posLaengeIds_.isEmpty())
        flipTextSide(posLaengeIds_.last());
    secondDir_ = direction;
    transformPosVerlegt();
    return Acad::eOk;
}

Adesk::Int16 QZTRPosHeraus::posType() const
{
    assertReadEnabled();
    return posType_;
}

Acad::ErrorStatus QZTRPosHeraus::setPosType(Adesk::Int16 type)
{
    assertWriteEnabled();
    posType_ = type;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosHeraus::deltaType() const
{
    assertReadEnabled();
    // Bundles are listed by letter whatever was chosen.
    return hasBundle() ? 1 : deltaType_;
}

Acad::ErrorStatus QZTRPosHeraus::setDeltaType(Adesk::Int16 type)
{
    assertWriteEnabled();
    deltaType_ = type;
    return Acad::eOk;
}

AcDbObjectId QZTRPosHeraus::deltaListe() const
{
    assertReadEnabled();
    return deltaListe_;
}

Acad::ErrorStatus QZTRPosHeraus::setDeltaListe(AcDbObjectId listId)
{
    assertWriteEnabled();
    deltaListe_ = listId;
    return Acad::eOk;
}

AcDbObjectId QZTRPosHeraus::laufMeter() const
{
    assertReadEnabled();
    return laufMeter_;
}

Acad::ErrorStatus QZTRPosHeraus::setLaufMeter(AcDbObjectId runningMeterId)
{
    assertWriteEnabled();
    laufMeter_ = runningMeterId;
    return Acad::eOk;
}

bool QZTRPosHeraus::isRunningMeter() const
{
    return !laufMeter().isNull();
}

AcDbObjectId QZTRPosHeraus::realPolyId() const
{
    assertReadEnabled();
    return realPolyId_;
}

Acad::ErrorStatus QZTRPosHeraus::setRealPolyId(AcDbObjectId outlineId)
{
    assertWriteEnabled();
    realPolyId_ = outlineId;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::createRealPoly()
{
    assertWriteEnabled();
    // An outline in the drawing would outlive a shape that is in none.
    if (objectId().isNull())
        return Acad::eNotInDatabase;
    auto* outline = new AcDbPolyline();
    outline->setVisibility(AcDb::kInvisible);
    AcDbObjectId outlineId;
    if (!appendToModelSpace(outlineId, outline, true)) {
        // Still owned here, as no drawing took it. After a successful append the database owns the
        // outline and it must not be deleted.
        delete outline;
        return Acad::eNoDatabase;
    }
    // Stored before the update, which finds the outline through realPolyId_.
    realPolyId_ = outlineId;
    updateRealPoly();
    return Acad::eOk;
}

void QZTRPosHeraus::updateRealPoly()
{
    assertWriteEnabled();
    ::updateRealPoly(*this, *this, realPolyId_);
}

AcGeVector3d QZTRPosHeraus::getTangentAt(int index, bool reverse) const
{
    assertReadEnabled();
    return barTangentAt(*this, index, reverse);
}

double QZTRPosHeraus::closedHookSetback() const
{
    // The offset is brought to drawing units: an offset of 2 at scale 50 gives 2 * 50 / 1 = 100
    // with unit 1 and 10 with unit 10. A bar that is not closed has no setback.
    return isPosClosed() ? serviceHookOffset() * validDrawingScale(scale_) / validDrawingUnit(unit_) : 0.0;
}

void QZTRPosHeraus::calculateFirstHook()
{
    assertWriteEnabled();
    // shapeValues hands in the present firstLength_ and the result replaces it. Without a lookup
    // from the service, neither the hook nor its length changes.
    if (const HookLengthLookup hookLength = serviceHookLength())
        firstLength_ = static_cast<Adesk::Int16>(placeFirstHook(*this, shapeValues(), hookLength, closedHookSetback()));
}

void QZTRPosHeraus::calculateSecondHook()
{
    assertWriteEnabled();
    if (const HookLengthLookup hookLength = serviceHookLength())
        secondLength_ =
            static_cast<Adesk::Int16>(placeSecondHook(*this, shapeValues(), hookLength, closedHookSetback()));
}

bool QZTRPosHeraus::isPosClosed() const
{
    assertReadEnabled();
    return isBarClosed(*this);
}

bool QZTRPosHeraus::isFirstManuell() const
{
    // 0 and -1 say where a length comes from rather than how long it is (see hookModeOfLength), so
    // a length of its own starts at 1.
    return firstLength() >= 1;
}

bool QZTRPosHeraus::isSecondManuell() const
{
    return secondLength() >= 1;
}

bool QZTRPosHeraus::isTrimPossible() const
{
    return ::isTrimPossible(*this, shapeValues());
}

void QZTRPosHeraus::trimHookEnds()
{
    assertWriteEnabled();
    // When the trim reports no change, labels and hooks are left as they are. Otherwise the bar's
    // ends have changed, and both hooks have to be laid out from them again.
    if (!::trimHookEnds(*this, shapeValues(), serviceBendingRadius()))
        return;
    calculatePosLaenge();
    calculateFirstHook();
    calculateSecondHook();
}

void QZTRPosHeraus::updateFirstHook()
{
    // The hook comes first, so that the segment lengths are worked out from its new vertices and
    // length.
    calculateFirstHook();
    calculatePosLaenge();
}

void QZTRPosHeraus::updateSecondHook()
{
    calculateSecondHook();
    calculatePosLaenge();
}

AcGePoint3dArray QZTRPosHeraus::getCirclePoints() const
{
    assertReadEnabled();
    AcGePoint3dArray points;
    for (const AcGePoint3d& point : circleBarPoints(*this))
        points.append(point);
    return points;
}

void QZTRPosHeraus::calculateCircleBar(double radius)
{
    assertWriteEnabled();
    layCircle(*this, radius);
}

// Works on the bar passed in, so that moveGripOn can try a radius on a copy, while unit and
// overlap come from this shape. The radius is in drawing units; 0 keeps the present one, measured
// from points[0] to points[1], and if that is 0 as well the bar stays untouched.
void QZTRPosHeraus::layCircle(AcDbPolyline& bar, double radius) const
{
    const std::array<AcGePoint3d, 5> points = circleBarPoints(bar);
    if (radius == 0.0)
        radius = points[0].distanceTo(points[1]);
    // The overlap (mm) is what its segment label holds.
    double overlap = 0.0;
    // Labels are indexed by segment. With too few of them, or one that cannot be opened, the
    // circle is laid with overlap 0; a label of 500 mm at unit 10 gives 50 drawing units.
    if (posLaengeIds_.length() > kCircleOverlapSegment) {
        AcDbObjectPointer<QZTRPosLaenge> label(posLaengeIds_[kCircleOverlapSegment], AcDb::kForRead);
        if (label.openStatus() == Acad::eOk)
            overlap = label->startLength() / validDrawingUnit(unit_);
    }
    if (radius > 0.0)
        layCircleBar(bar, points[0], radius, overlap);
}

Adesk::Int32 QZTRPosHeraus::countPosLaenge() const
{
    assertReadEnabled();
    return countPosLaenge_;
}

Acad::ErrorStatus QZTRPosHeraus::setCountPosLaenge(Adesk::Int32 count)
{
    // This count can be set apart from the array, but the next added or removed label and the next
    // read of the record set it back to the array's length.
    assertWriteEnabled();
    countPosLaenge_ = count;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::addPosLaenge(AcDbObjectId labelId)
{
    return addPosLaengeAt(posLaengeIds_.length(), labelId);
}

Acad::ErrorStatus QZTRPosHeraus::addPosLaengeAt(int index, AcDbObjectId labelId)
{
    assertWriteEnabled();
    // A label already listed keeps its place, so the array holds no duplicates from here.
    // Otherwise the index is clamped: with 3 labels, 7 inserts at the end (3) and -1 at the front
    // (0).
    if (!posLaengeIds_.contains(labelId))
        posLaengeIds_.insertAt(std::clamp(index, 0, posLaengeIds_.length()), labelId);
    countPosLaenge_ = posLaengeIds_.length();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::removePosLaenge(AcDbObjectId labelId)
{
    assertWriteEnabled();
    posLaengeIds_.remove(labelId);
    countPosLaenge_ = posLaengeIds_.length();
    return Acad::eOk;
}

AcDbObjectIdArray QZTRPosHeraus::getPosLaengeIds() const
{
    assertReadEnabled();
    return posLaengeIds_;
}

int QZTRPosHeraus::getPosLaengeIdsCount() const
{
    assertReadEnabled();
    return posLaengeIds_.length();
}

AcDbObjectId QZTRPosHeraus::getPosLaengeIdAt(int index) const
{
    assertReadEnabled();
    // Callers keep the index between 0 and getPosLaengeIdsCount() - 1.
    return posLaengeIds_[index];
}

bool QZTRPosHeraus::addNewReactor()
{
    return addNewPosHerausReact(this);
}

AcDbObjectId QZTRPosHeraus::getReactorId() const
{
    return getPosHerausReactId(this);
}

bool QZTRPosHeraus::addToContainer() const
{
    return appendToHerausContainer(objectId());
}

bool QZTRPosHeraus::isInContainer() const
{
    return isInHerausContainer(objectId());
}

AcGeMatrix3d QZTRPosHeraus::getPosHerausMatrix(bool& mirrored) const
{
    assertReadEnabled();
    const BarSystem system = barSystemOf(basePoint_, xAxis_, yAxis_);
    mirrored = system.mirrored;
    return system.matrix;
}

BarShapeValues QZTRPosHeraus::shapeValues() const
{
    assertReadEnabled();
    // A copy of the values as they are now: after a change of hook, direction or length a
    // calculation needs a new one. The unit goes through validDrawingUnit, as everywhere here
    // before it is used as a divisor.
    BarShapeValues values;
    values.posType = posType_;
    values.firstHook = firstHook_;
    values.secondHook = secondHook_;
    values.firstDir = firstDir_;
    values.secondDir = secondDir_;
    values.firstLength = firstLength_;
    values.secondLength = secondLength_;
    values.firstMode = firstMode_;
    values.secondMode = secondMode_;
    values.diameter = diameter_;
    values.unit = validDrawingUnit(unit_);
    return values;
}

int QZTRPosHeraus::getLengthOnIndex(const AcDbPolyline* polyline, int index) const
{
    // The polyline may be another one than the shape itself, which is then measured with this
    // shape's hooks, diameter and unit. Null measures 0.
    if (polyline == nullptr)
        return 0;
    return segmentCutLength(*polyline, index, shapeValues(), serviceBendingRadius());
}

int QZTRPosHeraus::getLengthOnIndex(int index) const
{
    return getLengthOnIndex(this, index);
}

int QZTRPosHeraus::getLengthAt(int index) const
{
    return segmentLengthAlong(*this, index, shapeValues().unit);
}

int QZTRPosHeraus::getLengthForGridAt(int index) const
{
    return segmentLengthForGrid(*this, index, shapeValues().unit);
}

int QZTRPosHeraus::getRadiusOnIndex(int index) const
{
    return segmentRadius(*this, index, shapeValues());
}

double QZTRPosHeraus::getAngleOnIndex(int index) const
{
    return segmentAngle(*this, index, shapeValues());
}

bool QZTRPosHeraus::hasArc() const
{
    assertReadEnabled();
    return hasArcSegment(*this);
}

int QZTRPosHeraus::getSideOnIndex(int index) const
{
    return segmentTextSide(*this, index, shapeValues());
}

double QZTRPosHeraus::getTextAngle(int index, const AcGePoint3d& point) const
{
    assertReadEnabled();
    return segmentTextAngle(*this, index, point);
}

AcGePoint3d QZTRPosHeraus::getPointForLength(int index, int lenType, const AcGePoint3d& point) const
{
    return segmentPointForLength(*this, index, lenType, point, shapeValues());
}

void QZTRPosHeraus::getAbsGeomData(AcGeDoubleArray& values, AcGeDoubleArray& angles, AcDbIntArray& arcFlags,
                                   int variant) const
{
    std::unique_ptr<AcDbPolyline> bar;
    // A negative variant measures the shape itself. From 0 on getDeltaPoly makes a polyline that
    // is owned and deleted here; when it makes none, the caller's arrays stay as they were.
    // Results are appended, so what the arrays held before is kept.
    if (variant >= 0) {
        bar.reset(getDeltaPoly(variant));
        if (bar == nullptr)
            return;
    }
    BendingElements elements;
    const AcDbPolyline& polyline = bar ? *bar : static_cast<const AcDbPolyline&>(*this);
    appendBendingElements(polyline, shapeValues(), serviceBendingRadius(), elements);
    values.append(elements.values);
    angles.append(elements.angles);
    arcFlags.append(elements.arcFlags);
}

void QZTRPosHeraus::getArcParameter(AcGeCircArc3d arc, AcGeVector3d& startTangent, AcGeVector3d& endTangent,
                                    double& radius, double& sweptAngle, int& clockwise) const
{
    const ArcParameter parameter = arcParameter(arc, shapeValues().unit);
    startTangent = parameter.startTangent;
    endTangent = parameter.endTangent;
    radius = parameter.radius;
    sweptAngle = parameter.sweptAngle;
    clockwise = parameter.clockwise ? 1 : 0;
}

void QZTRPosHeraus::getAbsLfmData(AcDbIntArray& pieces, AcDbIntArray& lengths) const
{
    // A null id does not open, so a shape without a running meter leaves both arrays unchanged.
    AcDbObjectPointer<QZTRPosLaufmeter> runningMeter(laufMeter(), AcDb::kForRead);
    if (runningMeter.openStatus() != Acad::eOk)
        return;
    splitRunningMeter(runningMeter->calculateLaufmeter(), static_cast<int>(runningMeter->lfmBasis()), pieces, lengths);
}

AcGePoint3dArray QZTRPosHeraus::getErrorPoints() const
{
    assertReadEnabled();
    AcGePoint3dArray points;
    AcDbObjectPointer<AcDbPolyline> outline(realPolyId_, AcDb::kForRead);
    // An empty result can therefore mean that there is no outline to compare with, as well as that
    // no errors were found.
    if (outline.openStatus() != Acad::eOk)
        return points;
    for (const AcGePoint3d& point :
         barErrorPoints(*this, *outline.object(), shapeValues(), serviceMandrelMultiple(), serviceHookLength()))
        points.append(point);
    return points;
}

void QZTRPosHeraus::saveAs(AcGiWorldDraw* worldDraw, AcDb::SaveType saveType)
{
    // Where this class is not loaded, the host shows the graphics saved for the proxy, so these
    // are drawn segment by segment. Other save types take the polyline's own way.
    if (worldDraw->regenType() == kAcGiSaveWorldDrawForProxy)
        drawSegmentBySegment(*this, worldDraw);
    else
        AcDbPolyline::saveAs(worldDraw, saveType);
}

Adesk::Boolean QZTRPosHeraus::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    KOBAR_ArxService* service = objectsService();
    const Adesk::UInt16 colour = isShownPosition(objectId()) ? kShownShapeColour : colorIndex();
    previewLabel_.draw(worldDraw);
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    drawPreviewPosLaengen(worldDraw);
    // Set after the preview labels, whose drawing may leave other traits behind that the bar would
    // then take on.
    traits.setLayer(layerId());
    traits.setColor(colour);
    traits.setLineWeight(lineWeight());
    if (service != nullptr && service->getIntData(L"showError") > 0) {
        traits.setColor(kErrorColour);
        traits.setFillType(kAcGiFillAlways);
        // Half a millimetre on paper: scale 50 and unit 1 give a radius of 25 drawing units, scale
        // 50 and unit 10 give 2.5. The cast to double keeps the fraction.
        const double radius = validDrawingScale(scale()) / static_cast<double>(validDrawingUnit(unit())) * 0.5;
        const AcGePoint3dArray errors = getErrorPoints();
        for (int i = 0; i < errors.length(); ++i)
            worldDraw->geometry().circle(errors[i], radius, AcGeVector3d::kZAxis);
        traits.setFillType(kAcGiFillNever);
    }
    // The error circles may have changed the colour, so the shape's own is put back before the
    // polyline draws itself.
    traits.setColor(colour);
    return AcDbPolyline::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRPosHeraus::subTransformBy(const AcGeMatrix3d& xform)
{
    // A locked shape stays where it is and still answers eOk, so a caller cannot tell from the
    // status whether it moved.
    if (lockedTransform())
        return Acad::eOk;
    // The trial on a copy is spared for matrices that cannot lengthen the bar. It comes before any
    // change, so a refusal leaves vertices, axes and labels as they were.
    if (mayLengthen(xform)) {
        const std::unique_ptr<AcDbPolyline> moved = barGeometry(*this);
        if (moved->transformBy(xform) == Acad::eOk && refusesBarOf(*moved))
            return Acad::eInvalidInput;
    }
    const Acad::ErrorStatus status = AcDbPolyline::subTransformBy(xform);
    if (status != Acad::eOk)
        return status;
    // The base point takes the whole matrix, the axes no translation: a move by (100, 0, 0) shifts
    // basePoint_ by 100 and leaves an x axis of (1, 0, 0), while scaling by 2 makes that axis (2,
    // 0, 0).
    basePoint_.transformBy(xform);
    xAxis_.transformBy(xform);
    yAxis_.transformBy(xform);
    // Mirroring swaps the sides of the bar, so a direction of 1 becomes -1. This has to happen
    // before the hooks are laid out below, or they would turn to the wrong side.
    if (isMirrorMatrix(xform)) {
        firstDir_ = static_cast<Adesk::Int16>(-firstDir_);
        secondDir_ = static_cast<Adesk::Int16>(-secondDir_);
    }
    // A shape of the drawing lays its hooks out from the bar as reading the drawing does, rather
    // than carrying them with the matrix, whose rounding differs in the last digits. A drag copy
    // is never read back: it spares the hook table its every step.
    if (!objectId().isNull()) {
        calculateFirstHook();
        calculateSecondHook();
    }
    // By now the shape itself has moved, with its hooks. One that leaves its drawing space ends
    // here with eOk, and its labels and outline are not taken along.
    if (leavesDrawSpace(xform))
        return Acad::eOk;
    transformBezHeraus(xform);
    transformPosLaenge(xform);
    // A drag copy can hold the same outline id as the shape it was copied from, whose outline must
    // not follow the drag.
    if (!objectId().isNull())
        updateRealPoly();
    return Acad::eOk;
}

bool QZTRPosHeraus::refusesBarOf(const AcDbPolyline& edited) const
{
    // Measures the polyline passed in and not this shape, so that an edit can be judged before it
    // is made.
    return refusesBarLength(barLengthAlong(edited, validDrawingUnit(unit_)), !objectId().isNull());
}

Acad::ErrorStatus QZTRPosHeraus::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(shapeGripPoints(*this, posType_ == kPosTypeCircleBar));
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::subGetGripPoints(AcDbGripDataPtrArray&, double, int, const AcGeVector3d&, int) const
{
    // With this answer the host falls back on the overload above and its plain grip points.
    return Acad::eNotImplementedYet;
}

bool QZTRPosHeraus::moveGripOn(AcDbPolyline& bar, int grip, const AcGeVector3d& offset) const
{
    const double unit = validDrawingUnit(unit_);
    if (posType_ != kPosTypeCircleBar)
        return moveBarVertex(bar, grip, offset, kClosestVertexMm / unit);
    const AcGePoint3dArray points = shapeGripPoints(bar, true);
    // Grip 0 is the centre of a circle bar and sets no radius; moving it is left to
    // subMoveGripPointsAt.
    if (grip <= 0 || grip >= points.length())
        return false;
    // At unit 10, a grip pulled to 3 drawing units from the centre means 30 mm; that is raised to
    // 40 mm and laid with radius 4. The lower limit also keeps 0 from layCircle, which would take
    // it as the present radius.
    const double radius = std::max(kSmallestCircleRadiusMm, (points[grip] + offset).distanceTo(points[0]) * unit);
    layCircle(bar, radius / unit);
    return true;
}

Acad::ErrorStatus QZTRPosHeraus::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // Tried on a copy and before assertWriteEnabled, so a refused move neither changes the shape
    // nor files anything for undo. The first index alone decides; further grips in the list are
    // not looked at.
    if (const std::unique_ptr<AcDbPolyline> moved = barGeometry(*this);
        indices.length() > 0 && moveGripOn(*moved, indices[0], offset) && refusesBarOf(*moved))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    if (indices.length() == 0)
        return Acad::eOk;
    const int grip = indices[0];
    if (posType_ != kPosTypeCircleBar) {
        moveGripOn(*this, grip, offset);
    } else if (grip > 0) {
        if (!moveGripOn(*this, grip, offset))
            return Acad::eOk;
    } else {
        // The centre grip carries the whole circle along, so its radius stays and the base point
        // has to take the same offset. The length check above does not reject this, since
        // moveGripOn returns false for grip 0.
        moveAllVertices(*this, offset);
        basePoint_ += offset;
    }
    // The hooks start from the end vertices that have just moved, and the placements are brought
    // up to date after them so that they take over the finished shape.
    calculateFirstHook();
    calculateSecondHook();
    transformPosVerlegt();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(shapeStretchPoints(*this, posType_ == kPosTypeCircleBar));
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // A shape other than a circle bar stretches as a whole or not at all: with 8 vertices, 8 - 4 =
    // 4 points have to be given, and 3 are refused. A circle bar moves with any number.
    if (posType() != kPosTypeCircleBar && indices.length() != static_cast<int>(numVerts()) - 4)
        return Acad::eNotApplicable;
    AcGeMatrix3d move;
    move.setToTranslation(offset);
    // Goes through transformBy, so that the lock, the hooks, the labels and the outline are
    // handled as in any other move.
    return transformBy(move);
}

Acad::ErrorStatus QZTRPosHeraus::copyFrom(const AcRxObject* other)
{
    const Acad::ErrorStatus status = AcDbObject::copyFrom(other);
    if (status != Acad::eOk)
        return status;
    // The fields have been copied by now; the lock then turns the copy down through the status.
    return lockedTransform() ? Acad::eNotApplicable : Acad::eOk;
}

Adesk::Boolean QZTRPosHeraus::isClosed() const
{
    // The polyline with its hooks counts as open even when the ends of the bar meet; isPosClosed
    // is the test for that.
    return false;
}

Acad::ErrorStatus QZTRPosHeraus::getSplitCurves(const AcGeDoubleArray&, AcDbVoidPtrArray&) const
{
    // Refused, so that commands which cut curves do not replace the shape by pieces without its
    // bar data.
    return Acad::eNotApplicable;
}

Acad::ErrorStatus QZTRPosHeraus::getSplitCurves(const AcGePoint3dArray&, AcDbVoidPtrArray&) const
{
    return Acad::eNotApplicable;
}

Acad::ErrorStatus QZTRPosHeraus::subErase(Adesk::Boolean erasing)
{
    // While this command runs erasing is refused, but taking an erasure back (erasing false) still
    // passes.
    if (erasing && getCommandNames() == L"BLOCKERASE")
        return Acad::eNotApplicable;
    return AcDbPolyline::subErase(erasing);
}

Acad::ErrorStatus QZTRPosHeraus::subExplode(AcDbVoidPtrArray&) const
{
    // Exploding a polyline yields plain lines and arcs, which would carry neither hooks nor
    // position data.
    return Acad::eNotApplicable;
}

Acad::ErrorStatus QZTRPosHeraus::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                Adesk::Boolean isPrimary) const
{
    const Acad::ErrorStatus status = BarMark::subWblockClone(owner, clone, idMap, isPrimary);
    // The copy starts without a running meter, so isRunningMeter is false for it. The cast gives
    // null when no clone was made, and then there is nothing to clear.
    if (QZTRPosHeraus* copy = QZTRPosHeraus::cast(clone))
        copy->setLaufMeter(AcDbObjectId::kNull);
    return status;
}

Acad::ErrorStatus QZTRPosHeraus::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                  AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const
{
    // Succeeds without adding points: intersections projected onto a plane are not offered.
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHeraus::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                                  AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    // Marker 0 stands for the whole entity, so the intersection is not limited to the segment the
    // caller named.
    return AcDbPolyline::subIntersectWith(other, intType, points, 0, 0);
}

Acad::ErrorStatus QZTRPosHeraus::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // Follows the polyline's own fields and precedes all of the shape's, because dwgInFields has
    // to know the version before it can tell which fields come next.
    filer->writeItem(kPosHerausVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(xAxis_);
    filer->writeItem(yAxis_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    filer->writeItem(number_);
    filer->writeItem(multi_);
    filer->writeItem(diameter_);
    filer->writeItem(grid_);
    filer->writeItem(firstHook_);
    filer->writeItem(secondHook_);
    filer->writeItem(firstDir_);
    filer->writeItem(secondDir_);
    filer->writeItem(firstLength_);
    filer->writeItem(secondLength_);
    filer->writeItem(firstMode_);
    filer->writeItem(secondMode_);
    filer->writeItem(bezHeraus_);
    filer->writeItem(deltaListe_);
    filer->writeItem(deltaType_);
    filer->writeItem(posType_);
    // Filed as Adesk::Int32, the width dwgInFields reads. The count comes before two other ids,
    // and the label ids themselves close the record.
    filer->writeItem(static_cast<Adesk::Int32>(posLaengeIds_.length()));
    filer->writeItem(laufMeter_);
    filer->writeItem(realPolyId_);
    for (int i = 0; i < posLaengeIds_.length(); ++i)
        filer->writeItem(AcDbHardPointerId(posLaengeIds_[i]));
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRPosHeraus::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbPolyline::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    // Undo reads into a shape that already has labels, and since the loop below appends, they
    // would be listed twice.
    posLaengeIds_.removeAll();
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kPosHerausVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&basePoint_);
    filer->readItem(&xAxis_);
    filer->readItem(&yAxis_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    // A record of version 3 goes straight from the unit to the number. Reading these two from it
    // would use up the number's data and shift everything after it.
    if (version >= kVersionDrawSpace) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    // The flag says in which of two forms the record holds the number; versions up to 5 have the
    // older one.
    readNumber(filer, version >= kVersionSignedNumber);
    filer->readItem(&multi_);
    filer->readItem(&diameter_);
    filer->readItem(&grid_);
    filer->readItem(&firstHook_);
    filer->readItem(&secondHook_);
    filer->readItem(&firstDir_);
    filer->readItem(&secondDir_);
    filer->readItem(&firstLength_);
    filer->readItem(&secondLength_);
    if (version >= kVersionHookModes) {
        filer->readItem(&firstMode_);
        filer->readItem(&secondMode_);
    } else {
        // A record of version 6 with a first hook and length -1 gets kHookModeMultiple, one with
        // length 150 gets kHookModeAsStored. This needs the length as filed, before
        // calculateFirstHook replaces it. A side without a hook keeps its mode.
        if (firstHook_ > kHookNone)
            firstMode_ = hookModeOfLength(firstLength_);
        if (secondHook_ > kHookNone)
            secondMode_ = hookModeOfLength(secondLength_);
    }
    filer->readItem(&bezHeraus_);
    filer->readItem(&deltaListe_);
    filer->readItem(&deltaType_);
    filer->readItem(&posType_);
    Adesk::Int32 count = 0;
    filer->readItem(&count);
    filer->readItem(&laufMeter_);
    if (version >= kVersionRealPoly) {
        filer->readItem(&realPolyId_);
        realPolyId_ = validOrNull(realPolyId_);
    }
    // A damaged count must not read on forever: reading past the record's end fails the filer.
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardPointerId labelId;
        filer->readItem(&labelId);
        if (labelId.isValid())
            posLaengeIds_.append(labelId);
    }
    // Taken from the array and not from the filed count, as invalid ids are skipped: 5 filed with
    // 1 invalid leave 4.
    countPosLaenge_ = posLaengeIds_.length();
    // Undo and copying come through here with other filers and must get back just what was filed,
    // so repairs are left to a complete read from a drawing file. Records below version 3 hold no
    // outline id, which the flag passes on.
    if (filer->filerType() == AcDb::kFileFiler && filer->filerStatus() == Acad::eOk) {
        setClosed(false);
        repairOnceRead(version < kVersionRealPoly);
    }
    return filer->filerStatus();
}
